// RaderWinograd_19 in single precision (FourLaneSplit, one module per lane)
// with any root w19^r, as a module value of the composite kernels.
//
// Rader order of generator 2, a[q] = y[2^q mod 19]; s = sin(pi/3). Values in
// pair form (P, Q) stand for P + j*Q with a formal unit j.
// Forward transform of length 18 as GoodThomas 9 x 2, the nine-point
// transforms first: e_h[t] = a[(2t + 9h) mod 18] (h = 0: the squares);
//   3-point steps on (e[v], e[v+3], e[v+6]): u = e1 + e2, T = e0 + u,
//   P = e0 - 0.5*u, Q = s*(e1 - e2) (bin 0 T, bin 2 P + j*Q);
//   the bin 2 of v = 1, 2 rotated by 80 and 160 degrees:
//   (P cos + Q sin, Q cos + P*(-sin)) with the stored signed constants;
//   3-point steps across v: on T the nine-point bins 0, 3 (u - j*w), 6; on
//   the pairs the bins 2, 5 (M - j*D), 8 (M + j*D);
//   the 2-point stage across h: bin k = E_0[k mod 9] + (-1)^k E_1[k mod 9],
//   A_0 and A_9 from the bins 0, the pairs (C_k, -S_k) of k = 1..4 and
//   (C_(9-k), S_(9-k)) of the bins k + 9.
// Products: U_k = c_k*C_k + d_k*S_k, V_k = d_k*C_k - c_k*S_k (c_k, d_k =
// 2 Re B_r[k]/18, 2 Im B_r[k]/18, k = 1..8); Z = y0 - A_0*(1/18);
// W = (B_r[9]/(18i))*A_9 (+-sqrt(19)/18); Y[0] = y0 + A_0.
// Inverse transform: the 2-point butterflies join bin k (even) with bin
// k + 9, the pair of the odd bin k' = 9 - k, into one value for the even
// outputs m, (U_k + i*V_k', V_k + i*U_k'), and one for the odd outputs,
// (-(U_k - i*V_k'), V_k - i*U_k'); the bases Z + i*W and Z - i*W. Two
// nine-point transforms by 3 x 3 follow, on the couples kappa = k/2:
//   first 3-point steps over the group of the bins 1, 4, 7 (the couples of
//   k = 2, 8 and the conjugate of k = 4): t = X4 + conj X2, G0 = X1 + t,
//   M = X1 - 0.5*t, D = s*(X4 - conj X2), G1, G2 = M +/- j*D; over the
//   group of the bins 0, 3, 6 (the base and the couple of k = 6);
//   last 3-point steps, one per output group m', on the group-0 value x and
//   the projections of G[m'] on its twiddle direction:
//   even outputs (m mod 9 = m' + 3m''): angles 0, 40, 80 degrees,
//     A = c*cos - s_c*sin, sB = (s sin)*c + (s cos)*s_c, outputs x + A,
//     x - 0.5*A -/+ sB (the plain 3-point step where the angle is 0);
//   odd outputs (m = (2j + 9) mod 18, j = m' + 3m''): angles 80 and 160
//     degrees, A = c*cos + s_c*sin, sB = (s cos)*s_c + (-s sin)*c, outputs
//     x - A, x + 0.5*A +/- sB; for m' = 0 and for the couple of k = 6 the
//     direction of 60 degrees: A = 0.5*c + s*s_c,
//     B = (sqrt(3)/4)*s_c + (-3/4)*c, outputs x - 0.5*A + B, x + A,
//     x - 0.5*A - B.
// Output m goes to Y[10^m mod 19]. 116 products and 186 additions per part;
// the multipliers' signs follow the spectrum of the root, the network is the
// same for every root.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_19_ROTATED_H
#define QFX_SCHEMES_RADER_WINOGRAD_19_ROTATED_H

#include <string>
#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// Table entries of the module (four equal lanes), by name: "half", "s",
// "cos80", "-sin80", "sin80", "cos160", "-sin160", "sin160", "inv18",
// "c<k>", "d<k>" = |2 Re B_r[k]/18|, |2 Im B_r[k]/18| (k = 1..8),
// "sqrt19/18", "-3/4", "sqrt3/4", "cos40", "sin40", "-cos80", "cos20",
// "-s*sin20", "s*cos20", "-s*sin40", "s*cos40", "-s*sin80", "s*cos80",
// "-s*cos80"; each the float nearest to its exact value and equal to its
// printed value.
TableEntry w19_entry_f32(const std::string& name, int r, const std::string& printed);

// The module's outputs for the root w19^power, every output whole.
std::vector<OutPart<V4>> rader_winograd_19_parts32(FourLane& F, const std::vector<V4>& y, int power);

// The module as a GoodThomas stage (single precision).
GtModule rader_winograd_19_module32();

}  // namespace qfxgen

#endif
