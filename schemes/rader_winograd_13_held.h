// RaderWinograd_13 on complex values of a real-data kernel (held values, one
// node per part), with any root w13^r: the form with 72 real products, its
// two input stages in the order length 4, then length 3.
//
// Rader order of generator 2, a[q] = y[2^q mod 13], read as a 4 x 3 array by
// Good's map q = (3i + 4j) mod 12: c_j(i) = y[2^(3i + 4j) mod 13], the rows
// i (1, 3, 9), (8, 11, 7), (12, 10, 4), (5, 2, 6), each a coset of {1, 3, 9}.
//   Length 4 down each column j: alpha_j, beta_j = (c_j(0) + c_j(2)) +-
//     (c_j(1) + c_j(3)), gamma_j = c_j(0) - c_j(2), delta_j = c_j(1) - c_j(3).
//   Length 3 across j, on v = alpha, beta, gamma, delta: t = v1 + v2, the sum
//     v0 + t, v0 - 0.5*t and s*(v1 - v2) (s = sin(pi/3)): from alpha A0,
//     SD, SE; from beta G6, DD, DE; from gamma S02, D02, E02; from delta S13,
//     D13, E13; U1, U5 = D02 -+ E13, V1, V5 = E02 +- D13.
//   Y[0] = y0 + A0; T = y0 - A0*(1/12).
//   With kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10) and kappa6 = B_r[6]/12:
//     P6 = kappa6*G6; K4 = Re k4*SD + Im k4*SE, L4 = (s Re k4)*SE -
//     (s Im k4)*SD; K10, L10 the same from kappa10 on DD, DE; M9r = Re k9*S02
//     + Im k9*S13, M9i = Im k9*S02 - Re k9*S13; W1r, W1i from kappa1 on
//     (U1, V1), W7r, W7i from kappa7 on (U5, V5) (Wr = Re k*U + Im k*V,
//     Wi = Im k*U - Re k*V).
//   Sa = s*(W1r + W7r), Sb = s*(W1i - W7i); the halves of K4, K10,
//   W1i + W7i and W1r - W7r enter their first sums inside the step:
//     h = T + K4, h+- = (T - 0.5*K4) +- L4, j = P6 + K10,
//     j+- = (P6 - 0.5*K10) +- L10;
//     R1, R5 = h +- j; R9, R6 = h+ +- j+; R3, R2 = h- +- j-;
//     Q1 = M9i + (W1i + W7i), Q9, Q3 = (M9i - 0.5*(W1i + W7i)) +- Sa,
//     Q5 = M9r + (W1r - W7r), Q6, Q2 = (M9r - 0.5*(W1r - W7r)) -+ Sb;
//   Y[k] = R + i*Q and Y[13 - k] = R - i*Q for (k, R, Q) = (1, R1, Q1),
//   (5, R5, Q5), (9, R9, Q9), (6, R6, Q6), (3, R3, Q3), (2, R2, Q2).
// 36 products and 88 additions per part. In single precision (the
// DoubleProductRule) every value with a product is one step rounded once
// (SD, DD, D02, D13, T, the pairs of products, the first sums of the halves;
// the products by s, P6, Sa and Sb alone); the last additions of G6, S02 and
// S13 are formed in double from their two single operands and enter P6, M9r
// and M9i unrounded. The table holds magnitudes; each product carries the
// sign of its part of B_r in the sum it enters.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_HELD_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_HELD_H

#include <array>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The table entries the module uses: 1/2, s, 1/12, sqrt(13)/12, the
// magnitudes 2|Re B_r[k]|/12 and 2|Im B_r[k]|/12 (k = 1..5: the parts of
// kappa1, kappa10, kappa9, kappa4, kappa7), and s times those of bins 4 and 2.
struct RaderWinograd13Entries {
  std::string half, s, inv12, root13;
  std::array<std::string, 5> re, im;
  std::string s_re4, s_im4, s_re2, s_im2;
};

// Y[k] = sum over f of y[f]*w13^(r*f*k), k = 0 .. 12.
std::vector<HeldComplex> rader_winograd_13_held(RealKernel& K, const std::vector<HeldComplex>& y, int r,
                                                const RaderWinograd13Entries& c);

}  // namespace qfxgen

#endif
