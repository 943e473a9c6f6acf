// RaderWinograd_61_R: Rader's DFT of length 61 (g = 2, g^-1 = 31) on real
// input, in RealInputForm (X[0] to X[30]):
//   1. the DFT of length 60 of the Rader sequence a[q] = x[2^q mod 61] by
//      GoodThomas_3x5x4_R (the form of the real forward kernel of length
//      60: 3-point, 5-point and 4-point stages, no twiddle factor);
//   2. the products Y[k] = A[k]*2B[k]/60 (k = 1 .. 29), each part two
//      products by the magnitudes of 2*Re B[k]/60 and 2*Im B[k]/60; for
//      k = 10 and 20 the imaginary part is formed as sin(pi/3)*Im Y[k] from
//      the folded constants; Y[0] = x0 - A[0]/60, Y[30] = (sqrt(61)/60)*A[30],
//      X[0] = x0 + A[0];
//   3. the even bins: two real-output transforms of length 15
//      (GoodThomas_3x5_H, 3-point stage first) over the bins k = 0 mod 4
//      (E) and k = 2 mod 4 (F), then Re X = E +- F;
//   4. the odd bins: radix-2 butterflies U_k = Y[k] - conj Y[30-k],
//      V_k = Y[k] + conj Y[30-k], the twiddles exp(2*pi*i*k/60) on V_k (for
//      k = 5 merged with the sin(pi/3) of the 3-point stage), and two
//      real-output transforms of length 15 on -i*U_k and -i*V_k rotated,
//      giving the imaginary parts of the even and of the odd m.
// Every sum is evaluated in the written association; a sign is carried by
// the choice of addition or subtraction, never by an operation of its own.
// In single precision each value with a product is a DoubleProductRule step
// rounded once; in each transform of length 15 the imaginary parts of the
// complex 3-point totals of output 0 are sums kept in double, which enter
// the sine rows of the 5-point module unrounded.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_61_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_61_REAL_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The 80 algorithm constants, in table order: C1_3 = 1/2, S1_3 = sin(pi/3),
// C2_5 = cos(pi/5), C1_5 = cos(2pi/5), S2_5 = sin(pi/5), S1_5 = sin(2pi/5),
// K0 = 1/60, the magnitudes Kr<k> = 2*|Re B[k]|/60 and Ki<k> =
// 2*|Im B[k]|/60 for k = 1 .. 29 (each pair in its table order),
// K30 = sqrt(61)/60, the folded qKi20, qKr20, qKi10, qKr10 (S1_3 times the
// magnitude), the twiddles C6, S6, C42, S42, C66, S66, C78, S78
// (cos and sin of 6, 42, 66 and 78 degrees), qh = S1_3*C1_3 and
// qq = S1_3*S1_3.
const std::vector<std::string>& rader_winograd_61_r_constant_names();
// A constant's value by its formula: exact values rounded once, the folded
// ones the double product of the two stored values.
double rader_winograd_61_r_constant(const std::string& name);

// The module on x[0..60] (plain root only; the kernel must hold the
// constants above). Bins 0 to 30: Re X[k] the cosine sums, Im X[k] the
// sine sums; Im X[n] is held negative for n = 3, 4, 5, 6, 8, 10, 11, 14,
// 17, 19, 21, 27, 28, 29. `last` is accepted for the RealModule signature;
// no output of the module ends in a product.
RealSpectrum rader_winograd_61_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

}  // namespace qfxgen

#endif
