// RaderWinograd_23 in single precision (FourLaneSplit, one module per lane)
// with the root w23^r, as a module value, with its 11-point module
// RaderWinograd_11 (root exp(+2*pi*i*2/11)) and the 5-point modules inside.
//
// Rader order of generator 5, a[q] = z[5^q mod 23]; the fold s[q], d[q] =
// a[q] +/- a[q + 11]. The length-22 transform in cosine sums C_j and sine
// sums S_j: DirectSymmetric_11 on s at the even j and on d at the odd j
// (pair values e[m] +/- e[11 - m], m = 1..5, each sum from e[0] (cosine) or
// its first term left to right over m); T = s[0] + the five pair sums,
// A[11] = d[0] - (d1 - d10) + (d2 - d9) - ...; Z[0] = z[0] + T.
// Products: M_j = rho_j*C_j + mu_j*S_j, N_j = mu_j*C_j - rho_j*S_j
// (rho_j, mu_j = 2 Re B_r[j]/22, 2 Im B_r[j]/22); z[0] - (1/22)*T and
// Pi[11] = i*(Im B_r[11]/22)*A[11].
// Inverse length-22 transform as GoodThomas 2 x 11: for c = 0, 1 the pair
// values W_c[b] +/- W_c[11 - b] = M_2b +/- (-1)^c i*N_(11-2b),
// i*N_2b - (-1)^c M_(11-2b) (b = 1..5) and h0 = (z[0] - T/22) +/- Pi[11]
// feed the 11-point module, whose outputs are Z[12^r mod 23] (c = 0) and
// Z[23 - 12^r mod 23] (c = 1).
// The 11-point module (generator 2, sigma[q], delta[q] the pair values of
// the indices 2^q mod 11): two RaderWinograd_5 on sigma and on
// (delta0, -delta1, delta2, -delta3, delta4) give G[0], G[5] and
// phi_l, psi_l (G[l] = phi_l - i*psi_l); K_l = kappa_l*phi_l +
// lambda_l*psi_l and -L_l = kappa_l*psi_l + (-lambda_l)*phi_l with the
// signed stored values; h0 - G[0]/10 and (-sqrt(11)/10)*G[5]; two inverse
// DirectSymmetric_5 on the even and on the odd bins; H[0] = h0 + G[0] and
// H[6^t], H[11 - 6^t] = V_even[t mod 5] +/- V_odd[t mod 5].
// 234 products and 322 additions per part.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_23_ROTATED_H
#define QFX_SCHEMES_RADER_WINOGRAD_23_ROTATED_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// Table entries of the module (four equal lanes), by name: "cos<m>",
// "sin<m>" = |cos(2pi*m/11)|, sin(2pi*m/11) (m = 1..5), "1/22",
// "rho<j>", "mu<j>" = |2 Re B_r[j]/22|, |2 Im B_r[j]/22| (j = 1..10),
// "sqrt23/22", the 5-point "1/4", "-sin4pi/5", "-sin2pi/5", "sin2pi/5",
// "sqrt5/4", "cospi/5", "cos2pi/5", "sin4pi/5", and the signed 11-point
// values "1/10", "kappa<l>", "lambda<l>", "-lambda<l>" (l = 1..4, of the
// spectrum of exp(+2*pi*i*2/11)) and "-sqrt11/10". `printed` is the value as
// the documentation prints it; `digits` > 0 checks it to that many
// significant digits only (a short print), 0 exactly.
TableEntry w23_entry_f32(const std::string& name, int r, const std::string& printed, int digits = 0);

// The module's outputs Z[0..22] for the root w23^power, in natural order.
std::vector<V4> rader_winograd_23_f32(FourLane& F, const std::vector<V4>& z, int power);

}  // namespace qfxgen

#endif
