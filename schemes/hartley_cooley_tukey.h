// CooleyTukeyHartley: a radix decomposition of the Hartley sum itself, for
// N = R*M with R odd (R classes of length M):
//   class 0: y0[m] = x[R*m], its Hartley transform A0 of length M;
//   class pair r = 1 .. (R-1)/2: z_r[m] = p[R*m + r] + i*q[R*m + r], the
//     pair sums and differences of the whole input (p[N-n] = p[n],
//     q[N-n] = -q[n]); Z_r = the forward DFT of length M of z_r;
//   twiddles: P_r[j] + i*Q_r[j] = w_N^(r*j)*Z_r[j] (no twiddle at j = 0);
//   combination, j = 0 .. M-1: H[j] = A0[j] + sum over r of P_r[j]; for
//     g = 1 .. (R-1)/2, E = A0[j] + sum over r of cos(2*pi*r*g/R)*P_r[j],
//     F = sum over r of sin(2*pi*r*g/R)*Q_r[j], H[j + M*g] = E + F and
//     H[j + M*(R-g)] = E - F.
// With R = 3 the sine of the combination, h = sin(2*pi/3), may be folded
// into the twiddles (`folded`): Q'[j] = (h*cos)*Im Z[j] - (h*sin)*Re Z[j]
// by the table's product constants, Q'[0] = h*Im Z[0], and F = Q'.
//
// Values are held values (algebra/layouts.h); the modules return values
// and never store. In 32f each cosine or sine sum, each twiddle component
// and each E and F is one DoubleProductRule step; all else is single.
#ifndef QFX_SCHEMES_HARTLEY_COOLEY_TUKEY_H
#define QFX_SCHEMES_HARTLEY_COOLEY_TUKEY_H

#include <functional>
#include <vector>

#include "gen/frame.h"
#include <utility>

#include "schemes/real_modules.h"
#include "algebra/layouts.h"

namespace qfxgen {

// A Hartley transform of a module's length: real values -> H[0 .. L-1],
// unscaled.
using HartleyModule = std::function<std::vector<HeldValue>(RealKernel&, const std::vector<HeldValue>&)>;

// A complex module whose output Z[0] may leave its imaginary part unformed,
// handing its two summands to a later step (`im0` set).
using ComplexModuleParts =
    std::function<std::vector<HeldComplex>(RealKernel&, const std::vector<HeldComplex>&, std::pair<HeldValue, HeldValue>* im0)>;

struct CooleyTukeyHartley {
  int R = 0, M = 0;
  HartleyModule class0;
  ComplexModuleParts pairs;  // length M, root w_M
  bool folded = false;       // R = 3: h folded into the twiddles
  // Folded only: Q'[0] = h*Im Z[0] with the last addition of Im Z[0] done in
  // double inside the step (its two summands from the pair module).
  bool q0_in_double = false;
};

// H[0 .. R*M-1] (unscaled) of the values x (length R*M).
std::vector<HeldValue> cooley_tukey_hartley(RealKernel& K, const CooleyTukeyHartley& ct,
                                            const std::vector<HeldValue>& x);
HartleyModule cooley_tukey_hartley_module(const CooleyTukeyHartley& ct);

// A Hartley module of a small odd prime p from DirectSymmetric_p_R (its
// cosine and sine sums) and the last step.
HartleyModule direct_symmetric_hartley(int p, const DirectRealForm& form);

// A ComplexModule run with the plain root, Z[0] always formed.
ComplexModuleParts plain_parts(ComplexModule m);

// The forward complex DFT of length 9 by CooleyTukey 3 x 3: DirectSymmetric_3
// over (z[c], z[c+3], z[c+6]), F_c[k1] rotated by w9^(c*k1) for c, k1 = 1, 2,
// then for each k1 DirectSymmetric_3 over c, whose output k2 is
// Z[k1 + 3*k2]. `im0`: Im Z[0] = Im F_0[0] + (Im F_1[0] + Im F_2[0]) is not
// formed; its two summands are handed back. With the root w9^r the 3-point
// modules take the root w3^r and the rotations w9^(r*c*k1).
ComplexModuleParts cooley_tukey_3x3_complex(int root = 1);

// The modules of the lengths 25 and 27 (and the 9-point class-0 transform of
// 27).
CooleyTukeyHartley cooley_tukey_hartley_25();
CooleyTukeyHartley cooley_tukey_hartley_9();
CooleyTukeyHartley cooley_tukey_hartley_27();

}  // namespace qfxgen

#endif
