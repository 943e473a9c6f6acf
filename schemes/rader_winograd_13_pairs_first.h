// RaderWinograd_13_PairsFirst in FourLaneSplit (single precision), one
// module per lane: the 13-point Rader module (g = 2) whose length-12 cyclic
// convolution is split 4 x 3 by q = (3a + 4b) mod 12, n(a, b) =
// 2^((3a + 4b) mod 12) mod 13 (rows (1, 3, 9), (8, 11, 7), (12, 10, 4),
// (5, 2, 6), each a coset of {1, 3, 9}), folding the pairs first:
//   S, D[a][b] = u[n(a, b)] +- u[13 - n(a, b)] (a = 0, 1);
//   P[b], Q[b] = S[0][b] +- S[1][b];
//   3-point steps along b on P, Q, D0 = D[0][.], D1 = D[1][.]:
//     T_s = T0 + (T1 + T2), T_h = T0 - 0.5*(T1 + T2), T_d = s*(T1 - T2);
//   V[0] = u[0] + P_s, F0 = u[0] - P_s*(1/12), Y6 = Q_s*(sqrt(13)/12);
//   with c_k, e_k = 2 Re B_r[k]/12, 2 Im B_r[k]/12 (magnitudes stored, the
//   signs carried by the additions), the bin pairs as sums G and
//   differences H:
//     G3 = i*(c3*D1_s + e3*D0_s),  H3 = c3*D0_s - e3*D1_s,
//     G4 = c4*P_h + e4*P_d,        H4 = i*(e4*P_h - c4*P_d),
//     G2 = c2*Q_h - e2*Q_d,        H2 = i*(c2*Q_d + e2*Q_h),
//     G1 = i*(e1*(D0_h - D1_d) - c1*(D0_d + D1_h)),
//     H1 = c1*(D0_h - D1_d) + e1*(D0_d + D1_h),
//     G5 = i*(c5*(D0_d - D1_h) + e5*(D0_h + D1_d)),
//     H5 = c5*(D0_h + D1_d) - e5*(D0_d - D1_h);
//   along a' = 0..3: R0 = (F0 + Y6) + G3, (F0 - Y6) - i*H3, (F0 + Y6) - G3,
//     (F0 - Y6) + i*H3; R+ = (G4 +- G2) + E+ with E+ = G1 + G5,
//     i*(H1 + H5), -(G1 + G5), -i*(H1 + H5); R- = (H4 -+ H2) + E- with
//     E- = H1 - H5, i*(G1 - G5), -(H1 - H5), -i*(G1 - G5) (the upper sign
//     for even a');
//   along b: V[t0] = R0 + R+, V[t1], V[t2] = (R0 - 0.5*R+) +- i*s*R-,
//     (t0, t1, t2) = (1, 9, 3), (5, 6, 2), (12, 4, 10), (8, 7, 11).
// A factor i is folded into the additions. 76 products, 176 additions and
// subtractions per lane.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_PAIRS_FIRST_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_PAIRS_FIRST_H

#include <array>
#include <string>
#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// Table entry names: 1/2, sin(pi/3), 1/12, sqrt(13)/12, and the magnitudes
// 2|Re B_r[k]|/12, 2|Im B_r[k]|/12 (k = 1..5), four equal lanes each.
struct PairsFirst13Consts {
  std::string half, s, inv12, u;
  std::array<std::string, 5> re, im;
};

// Y[k] = sum over n of u[n]*w13^(r*n*k), every output whole.
std::vector<V4> rader_winograd_13_pairs_first(FourLane& F, const std::vector<V4>& u, int r,
                                              const PairsFirst13Consts& c);

// The module as a GoodThomas stage (four-lane form only).
GtModule pairs_first_13_module(const PairsFirst13Consts& c);

}  // namespace qfxgen

#endif
