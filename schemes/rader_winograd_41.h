// RaderWinograd_41: Rader's DFT of length 41 (g = 6, a[q] = x[6^q mod 41])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. Input transform GoodThomas_5x8 (q = 8*i1 + 5*i2, k = 8*k1 + 5*k2 mod
//      40): for each i2 one RaderWinograd_5 module (root w5^3) over the
//      coset a[5*i2 + 8*i1], i1 = 0..4, of the subgroup {1, 10, 18, 16, 37}:
//      the bin-0 sum, the cosine parts t + d (k1 = 2, 3) and t - d (k1 = 1,
//      4), the sine parts s72*d1 + s36*d2 and s36*d1 - s72*d2; five
//      CooleyTukey_2x4 modules (root w8^5) over i2, one per kind of part;
//      the cosine-part and sine-part outputs of the same k1 added and
//      subtracted pairwise: C_0, C_20 and C_k, S_k with A[k] = C_k - i*S_k.
//   2. Products: T_0 = x[0] - C_0/40, T_20 = (sqrt(41)/40)*C_20 and, for
//      k = 1..19, U_k = rho*C_k + iota*S_k, V_k = iota*C_k - rho*S_k
//      (rho, iota = 2 Re B[k]/40, 2 Im B[k]/40 of the forward spectrum; the
//      table holds magnitudes, the signs go into the additions).
//   3. Even bins P_m: Good-Thomas 4 x 5 over j = k/2 (j = 5*j1 + 4*j2,
//      m = 5*m1 + 4*m2 mod 20), the 4-point modules first (class 0 on T_0,
//      T_20, U_10, V_10; the classes j2 = 1, 2 on the doubled bins U + i*V,
//      their mirror classes not formed), then DirectSymmetric_5 (root w5^4)
//      over j2 for each m1.
//   4. Odd bins Q_m = i*(cos(2*pi*m/40)*(G_A + (-1)^m G_B) - sin(2*pi*m/40)*
//      (H_A - (-1)^m H_B)) at r = m mod 5: RaderWinograd_5 on the Ut and on
//      the Vt of the groups A (bins 1 + 8t) and B (bins 19 + 8t), the sums
//      and differences of each part of A with the same part of B, G and H
//      per (r, parity of m) with their lanes exchanged once, then the
//      products with the signed pairs (-c, +c) and one addition; m = 0, 10
//      take i alone, m = 5, 15 one product by sqrt(2)/2 (i by the sign mask).
//   5. X[0] = x[0] + C_0; X[6^m], X[41 - 6^m] = P_m + Q_m, P_m - Q_m.
// The inverse kernel runs the same graph with its outputs n and 41 - n
// exchanged (RcfOutputs::direct mirrors them).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_41_H
#define QFX_SCHEMES_RADER_WINOGRAD_41_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

struct Winograd41Consts {
  std::string quarter, s72, s36, ch;  // 1/4, sin(2pi/5), sin(pi/5), sqrt(5)/4
  std::string r2;                     // sqrt(2)/2
  std::string inv40, root41;          // 1/40, sqrt(41)/40
  std::string c72, c36;               // cos(2pi/5), cos(pi/5)
  std::array<TrigRef, 19> rho, iota;  // |2 Re B[k]/40|, |2 Im B[k]/40| with the forward signs
  // The signed pairs (-c, +c) of the rotations are found in the table by
  // their magnitudes |cos(2*pi*m/40)| and |sin(2*pi*m/40)|.
};

void rader_winograd_41(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd41Consts& c);

}  // namespace qfxgen

#endif
