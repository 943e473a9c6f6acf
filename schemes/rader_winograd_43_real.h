// RaderWinograd_43_R: Rader's DFT of length 43 (g = 3, g^-1 = 29) on real
// input, in RealInputForm (X[0] to X[21]). The DFT of length 42 of the Rader
// sequence a[q] = x[3^q] is split 2 x 3 x 7 without twiddle factors:
//   1. the fold over {1, 42}: u[q] = a[q] + a[q+21] and d[q], the member of
//      even Rader index minus the one of odd index; the transform of u gives
//      the even bins G[f] = A[2f], that of d the odd bins H[f] = A[2f+21];
//   2. 7-point transforms (root exp(+2*pi*i/7)) of each half's classes
//      c = 0, 1, 2, tau[j] = xi[(7c + 6j) mod 21]: T(m) = C_m + i*S_m;
//   3. 3-point transforms across the classes for m = 0 .. 3;
//   4. the products: rho[f] = G[f]*(alpha + i*beta) of B[2f], nu[f] =
//      H[f]*(beta + i*alpha) of B[21-2f], the imaginary parts of bin 7 with
//      the constants folded with sqrt(3)/2; rho0 = x0 - G[0]/42 and
//      nu0 = -(sqrt(43)/42)*H[0];
//   5. inverse 3-point transforms per half and m;
//   6. inverse 7-point transforms per half and class: y[j] of class c is the
//      output of Rader index h' = 7c + 6j mod 21; Re X[29^h] from the sum
//      half, Im X[29^h] = (-1)^h times the difference half.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; Im W_0(m) (m = 1, 2, 3) of each half is a sum of two single
// values kept in double, which enters the sine sums of class 0 unrounded.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_43_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_43_REAL_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The 54 algorithm constants, in table order: C1 = cos(2pi/7),
// C2 = -cos(4pi/7), C3 = -cos(6pi/7), S1, S2, S3 = sin(2pi*j/7), h = 1/2,
// q = sqrt(3)/2, K0 = 1/42, the magnitudes a<k> = 2*|Re B[k]|/42 and
// b<k> = 2*|Im B[k]|/42 for k = 1 .. 20 (each pair in its table order),
// K21 = sqrt(43)/42, and the folded qb14, qa14, qa7, qb7.
const std::vector<std::string>& rader_winograd_43_r_constant_names();
double rader_winograd_43_r_constant(const std::string& name);

// The module on x[0..42] (plain root only). Bins 0 to 21; Im X[n] is held
// negative for n = 2, 3, 5, 7, 8, 12, 18, 19, 20.
RealSpectrum rader_winograd_43_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

}  // namespace qfxgen

#endif
