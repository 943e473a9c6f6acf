// RaderWinograd_31_R: Rader's DFT of length 31 (g = 3) on real input, in
// RealInputForm (X[0] to X[15]). The cyclic convolution of length 30 runs
// through a prime-factor DFT 3 x 2 x 5 of the Rader sequence a[q] = x[3^q]
// (input index q = 10*q3 + 15*q2 + 6*q5 mod 30, bin <k mod 3, k mod 2,
// k mod 5>), the products with the kernel spectrum over 30, and the inverse
// prime-factor DFT:
//   1. a 3-point step on each coset row (a[c], a[c+10], a[c+20]):
//      u = y1 + y2, S = y0 + u, R = y0 - h*u, D = q*(y1 - y2);
//   2. the pairing of row (0, q5) with row (1, q5) (x[n] with x[31-n]):
//      S+-, R+-, D+-;
//   3. 5-point stages: on the real sequences S+ and S- (bins 0, 6, 12 and
//      15, 21, 27), on the complex ones R - i*D (bins 10, 16, 22, 28, 4 and
//      25, 1, 7, 13, 19);
//   4. the products: G = A*2B/30 on the even bins, A*2B/(30i) on the odd
//      ones, each component two products by the magnitudes of 2*Re B/30 and
//      2*Im B/30; bins 10 and 25 give Re G and sqrt(3)/2 * Im G from the
//      folded constants; H0 = x0 - A[0]/30, H15 = -(sqrt(31)/30)*A[15];
//   5. the inverse 3-point stage per group (even, odd) and class (k5 = 0,
//      {1, 4}, {2, 3});
//   6. the inverse 5-point stage per group and m3, the even group giving
//      Re X[r], the odd group Im X[r], r = 3^-(10*m3 + 6*m5) mod 31.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; the imaginary parts of U(0) of classes 1 and 2 are sums of
// two single values kept in double, which enter the sine products of the
// inverse 5-point stage at m3 = 0 unrounded.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_31_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_31_REAL_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The 40 algorithm constants of the module, in table order: h, q, c1, c2,
// s2, s1, K0, the spectrum magnitudes Ki1, Kr1, Kr2, Ki2, ..., Ki14, Kr14
// (Krj = 2*|Re B[j]|/30, Kij = 2*|Im B[j]|/30, each serving bins j and
// 30 - j), K15 = sqrt(31)/30, and the folded qKi10, qKr10, qKr5, qKi5.
const std::vector<std::string>& rader_winograd_31_r_constant_names();
// A constant's value by its formula: exact values rounded once, the folded
// ones the double product of q and the stored magnitude.
double rader_winograd_31_r_constant(const std::string& name);

// The module on x[0..30] with the plain root. Bins 0 to 15; Im X[3], Im X[6],
// Im X[11], Im X[12], Im X[13] and Im X[15] are held negative.
RealSpectrum rader_winograd_31_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

// The module with the root w31^r inside a composite kernel: the operations
// of the plain module with the magnitudes of the spectrum B_r of
// w31^(r*21^q) in the table, the signs of its parts in the choice of sum or
// difference where a product enters, and the held signs carried on by the
// sums. `wide_dc`: in single precision the zero-frequency outputs of the
// 5-point lines other than that of the whole-coset sums (Re A[5], Im A[5],
// Re A[10], Im A[10] and A[15]) are formed in double from the line's y0,
// y1 + y4 and y2 + y3, and enter their products unrounded.
RealModule rader_winograd_31_r_rotated(int r, bool wide_dc);

}  // namespace qfxgen

#endif
