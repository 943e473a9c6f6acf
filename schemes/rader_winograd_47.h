// RaderWinograd_47: Rader's DFT of length 47 (g = 5, a[q] = x[5^q mod 47]) in
// RealCoefficientForm (double precision), on Rcf values. The cyclic
// convolution of length 46 runs through the DFT of length 46, split 23 x 2:
//   1. The two rows of 23, the squares c_S[r] = x[25^r mod 47] and the
//      non-squares c_N[r] = x[47 - (25^r mod 47)] (the pairs r, 23 - r of a
//      row are x[n], x[1/n]), each through the forward 23-point piece:
//      RaderWinograd_23 with the root w23^2 up to its output pairs,
//      P[0] and P[k] - i*Q[k] = sum over r of c[r]*w23^(2rk).
//   2. The 2-point step: C_2k = P_S + P_N, C_(23-2k) = P_S - P_N,
//      S_2k = Q_S + Q_N, S_(23-2k) = Q_N - Q_S; A[K] = C_K - i*S_K.
//   3. The products with the kernel spectrum B over 46: D = x[0] - C_0/46,
//      T = C_23*sqrt(47)/46 (times the sign of -Im B[23]), and for
//      K = 1..22 U_K = rho_K*C_K + tau_K*S_K, V_K = rho_K*S_K - tau_K*C_K
//      (rho, tau = 2 Re B[K]/46, 2 Im B[K]/46, stored as magnitudes).
//   4. Two inverse 23-point pieces, RaderWinograd_23 with the root w23^-1
//      entered after its fold: z = D with the pair values (U_2k, V_2k) gives
//      p[m], z = T with (V_(23-2k), U_(23-2k)) gives q[m] (m = 0..22), the
//      pair differences carried times i, so that the piece's output pairs are
//      plain sums and differences.
//   5. X[0] = x[0] + C_0; X[n], X[47 - n] = p[m] -+ i*q[m], n the square
//      among 19^m and 47 - 19^m.
// The direction enters only through the signs of the spectrum B (the inverse
// kernel takes the conjugate kernel sequence, (-1)^K*B[K]).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_47_H
#define QFX_SCHEMES_RADER_WINOGRAD_47_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/rader_winograd_prime.h"

namespace qfxgen {

struct Winograd47Consts {
  Winograd23Consts forward;           // the forward pieces: root w23^2
  Winograd23Consts inverse;           // the inverse pieces: root w23^-1
  std::string inv46;                  // 1/46
  std::array<TrigRef, 22> rho, tau;   // |rho_K|, |tau_K| with the signs of the direction's B
  TrigRef t23;                        // sqrt(47)/46 with the sign of -Im B[23]
};

void rader_winograd_47(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd47Consts& c);

}  // namespace qfxgen

#endif
