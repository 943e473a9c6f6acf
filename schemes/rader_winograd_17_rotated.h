// RaderWinograd_17 in single precision (FourLaneSplit, one module per lane)
// with any root w17^r, as a module value of the composite kernels.
//
// Rader order of generator 3, a[q] = y[3^q mod 17] (1, 3, 9, 10, 13, 5, 15,
// 11, 16, 14, 8, 7, 4, 12, 2, 6); eta = sqrt(1/2), g1 = cos(pi/8),
// g3 = sin(pi/8). The length-16 transform in cosine sums C[k] and sine sums
// S[k]:
//   s[q], d[q] = a[q] +/- a[q+8]; t[q], e[q] = s[q] +/- s[q+4];
//   r0 = t0 + t2, r1 = t1 + t3, C4 = t0 - t2, S4 = t1 - t3; C0, C8 = r0 +/- r1;
//   h = eta*e1 - eta*e3, h' = eta*e1 + eta*e3; C2, C6 = e0 +/- h,
//   S2 = e2 + h', S6 = h' - e2;
//   eps = eta*d2 - eta*d6, eps' = eta*d2 + eta*d6; E1, E3 = d0 +/- eps,
//   F1 = d4 + eps', F3 = eps' - d4;
//   psi1 = g1*d1 - g3*d5, psi5 = g3*d1 + g1*d5, psi3 = g3*d3 - g1*d7,
//   psi7 = g1*d3 + g3*d7; K1, L3 = psi1 +/- psi3; L1, K3 = psi5 +/- psi7;
//   C1, C7 = E1 +/- K1; C3, C5 = E3 +/- K3; S1 = F1 + L1, S7 = L1 - F1,
//   S3 = F3 + L3, S5 = L3 - F3;
// Y[0] = y0 + C0. Products with rho_k, sigma_k = 2 Re B_r[k]/16,
// 2 Im B_r[k]/16: U[k] = rho*C + sigma*S, V[k] = sigma*C - rho*S (k = 1..7);
// W0 = y0 - (1/16)*C0, W8 = (B_r[8]/16)*C8 (+-sqrt(17)/16).
// Even part: A+-, = W0 +/- W8; G+-, H+- = U2 +/- U6, V2 +/- V6;
//   lambda = eta*G-, lambda' = eta*H+; kappa+ = lambda + lambda',
//   kappa- = lambda' - lambda; Z1, Z2 = A+ +/- U4; Z3, Z4 = A- +/- V4;
//   P0, P4 = Z1 +/- G+; P2, P6 = Z2 -/+ H-; P7, P3 = Z3 +/- kappa+;
//   P5, P1 = Z4 +/- kappa-.
// Odd part: U17+-, U35+-, V17+-, V35+-; Q0 = V17+ + V35+, Q4 = U17- - U35-;
//   l = eta*(U17- + U35-), l' = eta*(V17+ - V35+); Q2, Q6 = l +/- l';
//   phi1, phi3 = U35+ +/- V17-; phi2, phi4 = U17+ +/- V35-;
//   Q1 = g1*phi1 + g3*phi2, Q5 = g1*phi2 - g3*phi1, Q7 = g1*phi3 + g3*phi4,
//   Q3 = g1*phi4 - g3*phi3.
// Output pair m: Y[b], Y[17 - b] = P[m] +/- i*Q[m], b = 3^(-m) mod 17.
// Where a formula subtracts a product of g1 or g3 that no other sum uses,
// the product is formed with the stored negative constant and added (the
// products by eta of h, h', eps and eps' serve both sums of their pair). 54 products and 132
// additions per part; the multipliers' signs follow the spectrum of the root,
// and the network is the same for every root.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_17_ROTATED_H
#define QFX_SCHEMES_RADER_WINOGRAD_17_ROTATED_H

#include <string>
#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// Table entries of the module (four equal lanes): "eta", "-eta", "g1", "-g3",
// "g3", "-g1", "inv16" and, for the root w17^r, "rho<k>", "sigma<k>" =
// |2 Re B_r[k]/16|, |2 Im B_r[k]/16| (k = 1..7) and "sqrt17/16"; `printed`
// gives the value of each as the kernel's documentation prints it, in the
// order the entries are listed (the spectral ones as the table orders them).
TableEntry w17_entry_f32(const std::string& name, int r, const std::string& printed);

// The module's outputs for the root w17^power, every output whole.
std::vector<OutPart<V4>> rader_winograd_17_parts32(FourLane& F, const std::vector<V4>& y, int power);

// The module as a GoodThomas stage (single precision).
GtModule rader_winograd_17_module32();

}  // namespace qfxgen

#endif
