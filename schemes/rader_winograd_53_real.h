// RaderWinograd_53_R: Rader's DFT of length 53 (g = 2, g^-1 = 27) on real
// input, in RealInputForm (X[0] to X[26]).
//   1. Symmetric pairs s[q], d[q] = x[2^q] +- x[53 - 2^q], q = 0..25 (the
//      fold over {1, 52}); s[q + 26] = s[q], d[q + 26] = -d[q].
//   2. The DFT of length 52 of a[q] = x[2^q] by GoodThomas_R 4 x 13, the
//      4-point stage first (q = 13*q1 + 4*n, k = 13*k1 + 4*j): columns
//      c0[n] = s[4n] + s[4n+13], c2[n] = s[4n] - s[4n+13] and
//      c1[n] = d[4n] - i*d[4n+13]; RaderWinograd_13_R with the root w13^4 on
//      c0 (A[0], A[4j]) and on c2 (A[26], A[26 + 4j]); the complex
//      RaderWinograd_13 of 72 products (length-4 stage first) with the root
//      w13^4 on c1 (A[13 + 4j]).
//   3. X[0] = x[0] + A[0], D = x[0] - A[0]/52, 2 Re Y[k], 2 Im Y[k] = the
//      products of A[k] with 2 B[k]/52 (k = 1..25), Y[26] = A[26]*sqrt(53)/52.
//   4. Even bins (real parts): GoodThomas 2 x 13 on k/2, the 2-point stage
//      first: E_m1[0] = D +- Y[26], 2E_m1[j] = 2Y[4j] +- conj(2Y[26 - 4j]);
//      RaderWinograd_13_H with the root exp(+2*pi*i*2/13) on each:
//      Re X[27^m], m = 13*m1 + 2*m2 mod 26.
//   5. Odd bins (imaginary parts): 2M[k], 2P[k] = 2Y[k] -+ conj(2Y[26 - k])
//      for k = 1, 3, .., 11, P[k] turned by w52^k; the anti-Hermitian
//      sequences Q_0 = M, Q_1 = P*w52^k on the slots k = 13 + 2j mod 26, and
//      RaderWinograd_13_H with the root exp(+2*pi*i/13) on the half of each
//      -i*Q: Im X[27^m] = (-1)^m'*O_0[m'] (m = 2m'), (-1)^m'*O_1[m']
//      (m = 2m' - 1).
// Every sum is a written sum over held values (algebra/layouts.h); in
// single precision each value with a product is one DoubleProductRule step.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_53_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_53_REAL_H

#include <string>
#include <vector>

#include "schemes/rader_real_prime.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The 108 transform constants in table order, each with its formula's value
// (correctly rounded), its printed value where one is given, and the units
// in the last place between them.
std::vector<RaderRealConstant> rader_winograd_53_r_constants();

// The module on x[0..52] (plain root only; the kernel must hold the
// constants above under their names). `last` is accepted for the
// RealModule signature: no output of the module ends in a product.
RealSpectrum rader_winograd_53_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

}  // namespace qfxgen

#endif
