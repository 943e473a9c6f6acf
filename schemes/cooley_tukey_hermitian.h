// CooleyTukey in RealOutputForm with a radix-3 last stage: N = 3*R. The
// half spectrum Y[0 .. N/2] (inner values doubled) is split by the residue c
// of k modulo 3 into the subsequences Y[c + 3j], j = 0 .. R-1:
//   residue 0 is Hermitian of length R and goes through an R-point
//     real-output module: a[m], m = 0 .. R-1, real;
//   residue 1 goes through a complex R-point inverse DFT: z[m];
//   residue 2 is the conjugate mirror of residue 1 and is not formed;
//   z[m] is rotated by 2 pi m/N, the imaginary part formed already times
//     h = sin(pi/3) with the folded constants (h*S, h*C) of the table, the
//     real part Re = C*Re z - S*Im z; for m = 0 no rotation, H0 = h*Im z[0];
//   column m: the 3-point real-output module on (a[m], Re Z_m, H_m):
//     y[m] = a[m] + Re Z_m; t = a[m] - half*Re Z_m; y[m+R] = t - H_m,
//     y[m+2R] = t + H_m.
// A negative cosine is a table magnitude: the rotated real part is held as
// its negative R' = |C|*Re z + S*Im z and the later sums exchange addition
// and subtraction; the folded imaginary part is (h*S)*Re z - (h*|C|)*Im z.
//
// With the rotation r (prime to N) every root is raised to r: the residue
// modules run with r, the rotations are by 2 pi r m/N, and the last stage
// uses exp(+2 pi i r/3).
//
// Values are held values (schemes/real_values.h); modules return values and
// never store.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_H
#define QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/good_thomas_hermitian.h"
#include "schemes/real_values.h"

namespace qfxgen {

struct CooleyTukeyH {
  int r = 0;                      // R, the length of the residue transforms
  HalfSpectrumModule residue0;    // R points, real output, on Y[3j]
  InverseComplexModule residue1;  // R points, complex, on Y[1 + 3j]
  // In single precision, H0 = h*(first + second) as one double expression
  // of the two summands of Im z[0] (the residue-1 module does not form it).
  bool wide_h0 = false;
};

// The N real outputs y[0 .. N-1] of the half spectrum Y (not scaled).
std::vector<HeldValue> cooley_tukey_hermitian(RealKernel& K, const CooleyTukeyH& form, const std::vector<HeldComplex>& Y,
                                              int r);
HalfSpectrumModule cooley_tukey_hermitian_module(const CooleyTukeyH& form);

// Multiplication by exp(+2 pi i m/n): Re = C*Re u - S*Im u, Im = S*Re u +
// C*Im u, each one product step; C and S the table's magnitudes and signs.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n);

// The complex inverse DFT of length 9 by CooleyTukey 3 x 3: DirectSymmetric_3
// (inverse) over (V[c], V[c+3], V[c+6]) for c = 0, 1, 2; F_c(mu) rotated by
// 2 pi r c mu/9 for c, mu = 1, 2; then for each mu DirectSymmetric_3 over c,
// whose output q is z[mu + 3q]. `im0` as for InverseComplexModule.
InverseComplexModule cooley_tukey_3x3_inverse();

// CooleyTukey_9_H: residue 0 by DirectSymmetric_3_H (its Im Y[3] undoubled
// and multiplied by sqrt(3), or doubled and multiplied by h), residue 1 by
// the complex DirectSymmetric_3.
CooleyTukeyH cooley_tukey_9_h(SineInput residue0_sine = SineInput::Undoubled);
// CooleyTukey_27_H: residue 0 by CooleyTukey_9_H, residue 1 by the complex
// 3 x 3 inverse DFT, H0 as one double expression in single precision.
CooleyTukeyH cooley_tukey_27_h(SineInput bin9_sine = SineInput::Undoubled);

// The transform constants of the length-9 kernels in table order: 0.5,
// sqrt(3), h, cos and sin of 2*pi/9 and 4*pi/9, h*sin and h*cos of 2*pi/9
// and 4*pi/9 (the folded ones the double products of the stored values).
std::vector<InverseConstant> cooley_tukey_9_h_constants();
// Those of length 27: the length-9 ones, |cos| and sin of 8*pi/9, |cos| and
// sin of 2*pi*m/27 for m = 1, 4, 7, 2, 5, 8, then h*sin and h*|cos| of
// 2*pi*m/27 for m = 1, 2, 4, 5, 7, 8.
std::vector<InverseConstant> cooley_tukey_27_h_constants();

}  // namespace qfxgen

#endif
