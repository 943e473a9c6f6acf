// RaderWinograd_29 in single precision (FourLaneSplit), the 29-point stage
// of the kernels of length 58: each lane carries its own transform (the
// kernel puts two in lanes 0 and 1), every operation is one four-lane step
// with a broadcast constant. With the generator 2 the cyclic convolution of
// length 28 runs as
//   four forward 7-point halves over the cosets of the fourth powers
//       (position t of coset c: a[(21*c + 8*t) mod 28]): Z_c, P_c[k2],
//       Q_c[k2] with Y_c[k2], Y_c[7 - k2] = P -/+ i*Q, never formed;
//   the forward 4-point stage (root -i) to A[0], A[14] and, for every pair
//       of bins {k, 28 - k}, F(k) = (A[k] + A[28 - k])/2 and
//       G(k) = i*(A[k] - A[28 - k])/2, bin k = (7*k1 + 4*k2) mod 28;
//   Y[0] = y[0] + A[0]; C'[0] = y[0] - A[0]/28, C[14] = B[14]/28*A[14];
//       per pair H1 = rho*F + sigma*G, H2 = sigma*F - rho*G (rho, sigma =
//       2*Re B[k]/28, 2*Im B[k]/28), the pair's sum and difference being
//       H1 and i*H2 for even k, i*H2 and H1 for odd k;
//   the inverse 4-point stage (root i) to E[m1, 0] and the pair values
//       E[m1, k2] +/- E[m1, 7 - k2];
//   four backward 7-point halves; output m2 of the half m1 is
//       Y[2^(-m) mod 29], m = (21*m1 + 8*m2) mod 28.
// The spectrum is that of the root w29^r (its conjugate in the inverse
// direction, which turns B[k] into (-1)^k*B[k]); the table holds magnitudes
// and every sign lives in the choice of addition or subtraction.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_29_LANES_H
#define QFX_SCHEMES_RADER_WINOGRAD_29_LANES_H

#include <array>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// Entry names: the 7-point magnitudes c1 = cos(2pi/7), c2 = -cos(4pi/7),
// c3 = -cos(6pi/7), s1, s2, s3 = sin(2pi/7), sin(4pi/7), sin(6pi/7); inv28 =
// 1/28; rho[k-1], sigma[k-1] = 2*|Re B[k]|/28, 2*|Im B[k]|/28 (k = 1..13);
// c14 = sqrt(29)/28.
struct Winograd29LaneConsts {
  std::string c1, c2, c3, s1, s2, s3, inv28, c14;
  std::array<std::string, 13> rho, sigma;
};

// y[n] (n = 0..28), one complex value per lane; returns Y[j], j = 0..28.
std::vector<V4> rader_winograd_29_lanes(FourLane& F, const std::vector<V4>& y, int rotation, Direction dir,
                                        const Winograd29LaneConsts& c);

}  // namespace qfxgen

#endif
