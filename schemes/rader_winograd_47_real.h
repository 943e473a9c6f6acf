// RaderWinograd_47_R: Rader's DFT of length 47 (g = 5, g^-1 = 19) on real
// input, in RealInputForm (X[0] to X[23]). The convolution of length 46 runs
// through the Good-Thomas map 46 = 2 x 23 of the Rader exponent
// (q = 23*q1 + 2*j, n = 5^q = (-1)^q1 * 25^j):
//   1. u0[j] = x[25^j mod 47] (the squares), u1[j] = x[47 - 25^j mod 47]
//      (the non-squares), j = 0 .. 22;
//   2. a forward transform of length 23 with the root w23^2 on each
//      (RaderWinograd_23_R rotated by 2; the one on u1 may complete some
//      operands of its products inside their steps);
//   3. the 2-point stage A[0] = U0[0] + U1[0], A[23] = U0[0] - U1[0],
//      A[2k] = U0[k] + U1[k], A[23 - 2k] = conj(U0[k] - U1[k]);
//   4. X[0] = A[0] + x[0];
//   5. the products with the kernel spectrum over 46: Q[k] = A[k]*2B[k]/46
//      by the magnitudes Kr<k>, Ki<k> (k = 1 .. 22), z0 = x[0] - K0*A[0]
//      and zI = -(K23*A[23]), its sign carried by the sums that use it;
//   6. two backward transforms of length 23 (the core of RaderWinograd_23_H
//      on an undoubled half spectrum): yR from z0 and Q[2j], yI from zI and
//      (Im Q[23 - 2j], Re Q[23 - 2j]), j = 1 .. 11;
//   7. X[28^m mod 47] = yR[m] + i*yI[m], a bin above 23 stored as the
//      conjugate of its mirror.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_47_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_47_REAL_H

#include <map>
#include <string>
#include <vector>

#include "schemes/rader_hermitian_prime.h"
#include "schemes/rader_real_prime.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The signs of Re B[k] and Im B[k], k = 1 .. 22, of the kernel spectrum of
// length 46.
extern const char* const kRaderWinograd47ReSigns;
extern const char* const kRaderWinograd47ImSigns;

// The table names of the spectrum of length 46: K0 = 1/46, Kr<k> =
// 2*|Re B[k]|/46, Ki<k> = 2*|Im B[k]|/46, K23 = sqrt(47)/46.
std::string rader_winograd_47_r_pair(int k, bool imag);

// The modules the computation runs: the forward transforms of u0 and u1 and
// the backward transform (the same program for both applications).
struct RaderWinograd47Parts {
  RealModule forward_squares, forward_non_squares;
  RaderHermitianPrime backward;
  // The sine branch with the opposite sign, so that its nodes hold the sine
  // sums S[q] of the squares q (the Hartley kernel).
  bool sine_sums = false;
};

// The module on x[0 .. 46] (plain root only). Im X[k] is held negative for
// the bins that are not squares modulo 47, k = 5, 10, 11, 13, 15, 19, 20,
// 22, 23 (their 0 - s*v); with `sine_sums`, held negative for the squares
// instead.
RealSpectrum rader_winograd_47_r(RealKernel& K, const RaderWinograd47Parts& parts, const std::vector<HeldValue>& x);

// A RaderRealForm's constant names replaced as `names` maps them (whole
// names only), so that one table entry serves two modules that name it
// differently.
RaderRealForm renamed_constants(RaderRealForm f, const std::map<std::string, std::string>& names);

}  // namespace qfxgen

#endif
