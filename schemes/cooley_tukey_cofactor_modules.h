// CooleyTukey modules in RealCoefficientForm whose root is a Good's cofactor
// power, written in the inverse direction's roots with every sum in the order
// the kernels that embed them fix:
// - the 9-point CooleyTukey_3x3 with the root e^(+2*pi*i*5/9) on one channel
//   of real-coefficient values (the second stage of GoodThomas_5x9);
// - the 16-point CooleyTukey_2x2x4 with the root e^(+2*pi*i*3/16) (the first
//   stage of GoodThomas_16x3).
// Both deliver cosine parts and sine parts; no product by i is formed. Run
// on the same values, the forward kernel with the conjugate roots forms the
// same sums with every sine part of the other sign, so a forward kernel takes
// the same graph and stores at k what the inverse stores at N - k
// (rcf_inverse_transform).
#ifndef QFX_SCHEMES_COOLEY_TUKEY_COFACTOR_MODULES_H
#define QFX_SCHEMES_COOLEY_TUKEY_COFACTOR_MODULES_H

#include <array>
#include <string>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// Table names of the 9-point module's constants: 0.5, h = sin(pi/3),
// g1 = cos(pi/9), d1 = sin(pi/9), g2 = cos(2pi/9), d2 = sin(2pi/9).
struct NineConsts {
  std::string half, h, g1, d1, g2, d2;
};

// F[t] = sum over m of v[m]*w^(m*t), w = e^(+2*pi*i*5/9), of a real-coefficient
// channel v: F[0] = E, F[t] = R[t] + i*J[t], F[9 - t] = R[t] - i*J[t]
// (t = 1..4).
//  1. c = 0, 1, 2: sp = v[c+3] + v[c+6], dp = v[c+3] - v[c+6],
//     sigma_c = v[c] + sp, T_c = v[c] - 0.5*sp, S_c = h*dp;
//  2. G1 = g1*T_1 + d1*S_1, H1 = g1*S_1 - d1*T_1, G2 = g2*T_2 + d2*S_2,
//     H2 = d2*T_2 - g2*S_2;
//  3. D = G2 - G1, Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2, M = T_0 - 0.5*D,
//     L = 0.5*Hs + S_0, ss = sigma_1 + sigma_2;
//  4. E = sigma_0 + ss; R1 = T_0 + D, J1 = Hs - S_0; R2 = M - h*Hd,
//     J2 = L + h*Gs; R3 = sigma_0 - 0.5*ss, J3 = h*(sigma_2 - sigma_1);
//     R4 = M + h*Hd, J4 = h*Gs - L.
// `whole`: J3 is not formed; d12 = sigma_1 - sigma_2 is, for the product
// i*h*d12 from the exchanged d12 and (-h, +h) (i*J3 = -i*h*d12).
struct NinePoint {
  SV E;
  std::array<SV, 5> R, J;  // [1..4]
  SV d12;
};
NinePoint rcf_ct_3x3_root5(Rcf& R, const std::array<SV, 9>& v, const NineConsts& c, bool whole);

// Table names of the 16-point module's constants: r2 = sqrt(1/2),
// s8 = sin(pi/8), c8 = cos(pi/8).
struct SixteenConsts {
  std::string r2, s8, c8;
};

// Y[k] = sum over j of y[j]*w^(j*k), w = e^(+2*pi*i*3/16), as C[k] (k = 0..8)
// and S[k] (k = 1..7) with Y[k] = C[k] + i*S[k], Y[16 - k] = C[k] - i*S[k]:
//  e[j] = y[j] + y[j+8], d[j] = y[j] - y[j+8] (j = 0..7); co_j = c8*d[j],
//  si_j = s8*d[j] (j = 1, 3, 5, 7), h_j = r2*d[j] (j = 2, 6),
//  g1 = r2*(e[1] - e[5]), g3 = r2*(e[3] - e[7]); the twiddled quarters as
//  (real-coefficient part, imaginary-coefficient part):
//  f'[0..3] = (d0, -d4), (si1 + co5, co1 - si5), (h6 - h2, h2 + h6),
//             (-(co3 + si7), co7 - si3);
//  e'[j] = (e[j] + e[j+4], 0); e''[0..3] = (e0 - e4, 0), (-g1, g1),
//             (0, -(e2 - e6)), (g3, g3);
//  then Butterflies_4 with the root w^4 = -i on each quarter (p = z0 + z2,
//  q = z0 - z2, r = z1 + z3, t = z1 - z3; V0 = p + r, V2 = p - r,
//  V1 = q - i*t, V3 = q + i*t), output k3 of the quarter (h1, h2) being
//  Y[h1 + 2*h2 + 4*k3]. The quarter f'' = (d0, d4), (si5 - co1,
//  -(si1 + co5)), (h2 - h6, h2 + h6), (co7 - si3, -(co3 + si7)) of Y[3 + 4*k3]
//  holds the same values with other signs, and its outputs are the partners of
//  those of f': one radix-4 module serves both. Zero parts take no addition
//  and equal values are formed once (58 additions and subtractions).
struct SixteenPoint {
  std::array<SV, 9> C;
  std::array<SV, 8> S;  // [1..7]
};
SixteenPoint rcf_ct_2x2x4_root3(Rcf& R, const std::array<SV, 16>& y, const SixteenConsts& c);

// The transform of a double-precision kernel whose body sets the outputs of
// the inverse direction; the forward kernel (every root conjugated, the same
// sums) takes output k from the body's output N - k.
ComplexTransform rcf_inverse_transform(int n, Direction dir, RcfBody body);

}  // namespace qfxgen

#endif
