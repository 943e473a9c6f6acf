// SplitRadixHartley: the split radix applied to the Hartley sum itself, for
// N = 2^t. The level of length L works on the samples w[m] = x[(N/L)*m]:
//   E = the level of length L/2 on the even samples w[2m];
//   z[j] = p[n] + i*q[n] with n = (N/L)*(4j + 1), j = 0 .. L/4-1, the pair
//     sums and differences of the whole input (p[N-n] = p[n], q[N-n] = -q[n],
//     so only n < N/2 is ever formed);
//   Y[k] = sum over j of z[j]*w_L^((4j + 1)*k), k = 0 .. L/4-1;
//   T[k] = E[k] + O[k], T[k + L/2] = E[k] - O[k] for k = 0 .. L/2-1, with
//     O[k] = Re Y[k] and O[k + L/4] = Im Y[k].
// The level of length 2 is the butterfly w[0] + w[1], w[0] - w[1]. This
// follows from H[k] = E[k mod L/2] + Re(w_L^k * Z[k mod L/4]): each pair
// contributes p[n]*cos + q[n]*sin, and w_L^(L/4) = -i turns the real part
// into the imaginary part for the outputs k + L/4.
//
// The odd part Y of a level is formed in one of two ways:
//   - plain: Z = the complex DFT of length L/4 of z, then Y[k] = Z[k]
//     rotated by 2*pi*k/L;
//   - shifted (a level named in SplitRadixHartleyForm::shifted): one
//     decimation stage with the shift built in, S[m] = z[m] + z[m + L/8] and
//     D[m] = (z[m] - z[m + L/8]) rotated by 2*pi*(4m + 1)/L; then Y[2k] is
//     output k of the DFT of length L/8 of S and Y[2k + 1] that of D, each
//     rotated by 2*pi*k/(L/2).
//
// Rotations (hartley_rotate): angle 0 is no operation, pi/2 and 3*pi/2 an
// exchange of the parts with a sign change, pi a change of both signs; at an odd multiple of pi/4 the two products
// c*a and c*b (c = cos(pi/4)) are steps of their own (each rounded in 32f)
// and their sum and difference are plain operations; any other angle is a
// rotation whose two components are one step each.
//
// Values are held values (algebra/layouts.h); modules return values and
// never store.
#ifndef QFX_SCHEMES_HARTLEY_SPLIT_RADIX_H
#define QFX_SCHEMES_HARTLEY_SPLIT_RADIX_H

#include <set>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// z times w_n^m by the rules above.
HeldComplex hartley_rotate(RealKernel& K, const HeldComplex& z, long m, long n);

// The forward complex DFT of z (length a power of two) by radix-2
// decimation in frequency: S[m] = z[m] + z[m + L/2], D[m] = (z[m] - z[m + L/2])
// rotated by 2*pi*m/L; the even outputs are the DFT of S, the odd outputs
// that of D. For L = 2, 4 and 8 this is Butterflies_2, Butterflies_4 and
// CooleyTukey_2x4 (the product by -i an exchange, d[1] and d[3] two products
// by cos(pi/4) each).
// With the root w_L^r (r odd) every rotation angle is multiplied by r: for
// L = 8 and r = 3, t[n] = (z[n] - z[n+4])*w8^(3n) and the 4-point
// butterflies with the root w4^3.
std::vector<HeldComplex> complex_dft_dif(RealKernel& K, const std::vector<HeldComplex>& z, int root = 1);

struct SplitRadixHartleyForm {
  std::set<int> shifted;  // levels whose odd part takes the shifted form
};

// The pair sums and differences of the whole input, each formed once, on
// first use.
class HartleyPairs {
 public:
  explicit HartleyPairs(const std::vector<HeldValue>& x) : x_(x), p_(x.size()), q_(x.size()) {}
  int n() const { return static_cast<int>(x_.size()); }
  const HeldValue& x(int i) const { return x_.at(i); }
  // p[m] + i*q[m] for 0 < m < N, m != N/2.
  HeldComplex pair(RealKernel& K, int m);

 private:
  std::vector<HeldValue> x_, p_, q_;
};

// T_L[0 .. L-1] (unscaled) of the samples x[(N/L)*m].
std::vector<HeldValue> split_radix_hartley(RealKernel& K, HartleyPairs& pairs, int L,
                                           const SplitRadixHartleyForm& form = {});

// Writes H[0 .. N-1] by ScaleStep (each output one product by s in the
// element precision); every output must be a rounded value held positive.
void write_hartley(RealKernel& K, const std::vector<HeldValue>& h);

}  // namespace qfxgen

#endif
