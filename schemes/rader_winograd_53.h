// RaderWinograd_53 in RealCoefficientForm (double precision), generator 2:
//   a[q] = x[2^q mod 53]; its DFT of length 52 by GoodThomas_13x4
//   (schemes/rader_winograd_13_parts.h) as cosine parts C_k (k = 0..26) and
//   sine parts S_k (k = 1..25);
//   X[0] = x[0] + C_0; D = x[0] - C_0*(1/52); W = C_26*(sqrt(53)/52);
//   U_k = (2 Re B[k]/52)*C_k + (2 Im B[k]/52)*S_k,
//   V_k = (2 Im B[k]/52)*C_k - (2 Re B[k]/52)*S_k (k = 1..25);
//   the even bins by Good-Thomas 2 x 13: the pairs (4*kappa, 26 - 4*kappa)
//   give R+-, I+- and D +- W, then two 13-point modules in real-output form
//   with the root w13^(-2) give the real-coefficient parts P_l (l = 0..25);
//   the odd bins 1 + 4m (mod 52, a bin above 26 through its partner) by two
//   RaderWinograd_13 with the root w13^(-1) on U' and V', joined into
//   Zr_j = CU_j - SV_j and Zim_j = SU_j + CV_j, then twisted by the 52nd
//   roots: R1_j = sin(phi_j)*Zr_j + cos(phi_j)*Zim_j, R2_j = cos(phi_j)*Zr_j
//   - sin(phi_j)*Zim_j, phi_j = 2*pi*j/52, each product formed on the
//   exchanged halves with a signed pair, so that it is i*R1, i*R2 at once;
//   X[2^(-j)], X[53 - 2^(-j)] = P_j +- i*R1_j and X[2^(-(j+13))],
//   X[53 - 2^(-(j+13))] = P_(j+13) +- i*R2_j (j = 0: i*Zim_0, i*Zr_0 by the
//   sign mask).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_53_H
#define QFX_SCHEMES_RADER_WINOGRAD_53_H

#include <array>
#include <string>
#include <vector>

#include "schemes/rader_winograd_13_parts.h"

namespace qfxgen {

// The 13-point module in real-output form with the root w13^(-2) on the
// Hermitian half spectrum (e, r_kappa, i_kappa), kappa = 1..6:
// out[l] = e + sum over kappa of r_kappa*cos(4*pi*kappa*l/13) -
// i_kappa*sin(4*pi*kappa*l/13), l = 0..12. Cosine side over the cosets of
// {1, 5, 8, 12} ({1, 5}, {4, 6}, {3, 2}), the sine side turned by pi/3,
// products with the magnitudes c[k-1], d[k-1] = 2*|Re B_2[k]|/12,
// 2*|Im B_2[k]|/12, and 3-point steps over the cosets of {1, 3, 9} of the
// output index: 46 products and 80 additions and subtractions.
struct RealOutput13Consts {
  std::string half, s, inv12, u;
  std::array<std::string, 5> c, d;
};
std::vector<SV> rcf_real_output_13(Rcf& R, SV e, const std::array<SV, 6>& r, const std::array<SV, 6>& i,
                                   const RealOutput13Consts& c);

struct Winograd53Consts {
  Winograd13Roots forward;  // the modules of the DFT of length 52, root w13^4
  Winograd13Roots odd;      // the odd-bin modules, root w13^(-1)
  RealOutput13Consts even;  // the even-bin modules, root w13^(-2)
  std::string inv52, c26;   // 1/52, sqrt(53)/52
  std::array<TrigRef, 25> re, im;  // 2*|Re B[k]|/52, 2*|Im B[k]|/52 with the signs of B[k]
  // The signed pairs (-cos(2*pi*t/52), +cos) and (-sin, +sin), t = 1..6 and 8
  // (index t; the others unused).
  std::array<std::string, 9> icos, isin;
};

// The forward transform of length 53 into `out` (the inverse kernel takes
// the outputs mirrored).
void rader_winograd_53(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd53Consts& c);

}  // namespace qfxgen

#endif
