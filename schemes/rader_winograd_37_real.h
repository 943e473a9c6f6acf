// RaderWinograd_37_R: Rader's DFT of length 37 (g = 2, g^-1 = 19) on real
// input, in RealInputForm (X[0] to X[18]). The DFT of length 36 of the
// Rader sequence a[q] = x[2^q mod 37] is split GoodThomas 4 x 9 (input index
// q = 9*q1 + 4*j, output index k = 9*k1 + 4*k2, mod 36):
//   F1. a transform of length 4 on each coset (a[b], a[b+9], a[b+18],
//       a[b+27]) of the subgroup {1, 31, 36, 6}, b = 4j: U0[j] = s0 + s1,
//       U2[j] = s0 - s1, U1[j] = (d0, -d1) from the pair sums and
//       differences;
//   F2. three transforms of length 9 with the root exp(-2*pi*i*4/9), each
//       CooleyTukey 3 x 3: three-point steps over (y[c]; y[c+3], y[c+6]),
//       the twiddles by -160, +40, +40 and +80 degrees, three-point steps
//       over (T0[j]; T1[j], T2[j]); on the real U0 and U2 only the outputs
//       0, 1, 3, 4, 7 are formed;
//   products: t0 = x0 - K0*A[0], P18 = K18*A[18], and for k = 1 .. 17 the
//       two parts Pr_k, Pi_k of 2*A[k]*B[k]/36 by the magnitudes Kr<k> and
//       Ki<k> (A[k] or conj A[36-k], whichever bin is formed);
//   B1. the bins of four real-valued back transforms of length 9: R0, R1
//       (the real parts, from t0 +- P18 and the bins 4n +- (18 + 4n)) and
//       I0, I1 (the imaginary parts, from the odd bins 9 + 4n);
//   B2. each back transform: class 0 (bins 0, 3, 6) around its pivot,
//       class 1 (bins 1, 4, 7) by a three-point step, and the three pivot
//       outputs rotated by their angles, r by the stored products of
//       sqrt(3)/2 with the rotation's cosine and sine.
// Every sum is evaluated in the written association; a value written with a
// minus is held negative and its sign goes into the sums that use it. A few
// differences are taken the negative way round (held negative), so that the
// imaginary parts come out with the signs the kernels store: the real parts
// Pr_k of the odd bins, C[2] of I1 and r of the pivot j = 1 of I0; the last
// difference of each imaginary part gives it its stored sign. In
// single precision each value with a product is one DoubleProductRule step
// rounded once; Im F[0] of the class-1 step (and in I1 also Re F[0]) is a
// sum of two single values formed in double that enters its products
// unrounded; every other sum is single.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_37_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_37_REAL_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The 52 algorithm constants, in table order: h = 1/2, q = sqrt(3)/2,
// c20, s20, c40, s40, c80, s80 (cos and sin of pi/9, 2pi/9, 4pi/9), K0 =
// 1/36, the magnitudes Kr<k> = 2*|Re B[k]|/36 and Ki<k> = 2*|Im B[k]|/36 for
// k = 1 .. 17 (each pair in its table order), K18 = sqrt(37)/36, and the
// products of q with c80, s80, s20, c20, h, q, c40, s40 (qc80 .. qs40).
const std::vector<std::string>& rader_winograd_37_r_constant_names();
// A constant's value by its formula: the exact value rounded once; each
// q-product the double product of the two stored factors.
double rader_winograd_37_r_constant(const std::string& name);

// The module on x[0..36] (plain root only; the kernel must hold the
// constants above). Bins 0 to 18: Re X[k] the cosine sums, Im X[k] the
// sine sums; Im X[n] is held negative for n = 3, 5, 6, 7, 11, 13, 14, 17.
// `last` is accepted for the RealModule signature; no output of the module
// ends in a product.
RealSpectrum rader_winograd_37_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

}  // namespace qfxgen

#endif
