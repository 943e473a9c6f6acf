// RaderWinograd_43: Rader's DFT of length 43 (g = 3, a[q] = x[3^q mod 43])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. The forward DFT of length 42 of a by the form of the double-precision
//      kernel of length 42 (GoodThomas_2x7x3: the butterflies a[e] +- a[e+21]
//      are the fold over the mirror pairs x[n], x[43 - n]; the 7-point modules
//      on the sums and on the differences; the 3-point modules over the
//      cosets of the subgroup of order 14), its values up to the output
//      pairs: C[k], S[k] with A[k] = C[k] - i*S[k], k = 0..21.
//   2. Multipliers of the spectrum B over 42: D = x[0] - C[0]/42;
//      E[k] = rho[k]*C[k] + sigma[k]*S[k], F[k] = sigma[k]*C[k] - rho[k]*S[k]
//      (rho = 2 Re B/42, sigma = 2 Im B/42) for k = 1..20, bin 7 forming F
//      only; T = tau*C[21] (tau = Im B[21]/42). Then Y[k] = (E + i*F)/2,
//      Y[42 - k] = +-(E - i*F)/2 (even, odd k), Y[21] = i*T.
//   3. Even bins, P[m] = D + sum over even k of (E cos + F sin)(2*pi*km/42):
//      Good-Thomas 7 x 3 over j = k/2 (j = 3*j1 + 7*j2, m = 3*m1 + 7*m2 mod
//      21): the 7-point module (root w7^3) of j2 = 0 on D and the pairs
//      E[6, 12, 18] (sums), F (differences, i*F); the module of j2 = 1 on
//      H = E +- i*F of the bins 14, 20, 26, 32, 38, 2, 8 (twice Y), its parts
//      with real and with imaginary coefficients apart; the 3-point modules
//      (root w3) over j2, whose pair is the real part of the j2 = 1 output
//      (sum) and its imaginary part (difference, i times it): the module of
//      j2 = 2 is the mirror of j2 = 1 and is not formed.
//   4. Odd bins, i*Q[m] = sum over odd k of Y[k] w42^(km): k = r + 14t,
//      m = l + 3u. For the classes r = 1, 3, 5 the 3-point module over t on
//      H = (E, F) or (-E, F) of the mirrored bins (twice Y), then the
//      rotations by w42^(r*l); class 7 (bins 7, 21, 35) merged:
//      v[0] = F7 + T, v[1] = (F7/2 - T) - h*E7, v[2] = -((F7/2 - T) + h*E7)
//      with h*E7 from the merged constants; for each l the 7-point module
//      (root w7) over the classes 7, 9, 11, 13, 1, 3, 5, whose pairs are the
//      imaginary parts of V_r (sums) and minus their real parts
//      (differences); output u is (-1)^u*i*Q[l + 3u].
//      The rotations take |cos| and |sin| of 2*pi*r*l/42 from the table by
//      value (Rcf::rotate): the 7-point entries serve r = 3.
//   5. X[0] = x[0] + C[0]; X[3^m], X[43 - 3^m] = P[m] +- i*Q[m].
// The direction enters only through the multipliers' signs (the inverse
// takes (-1)^k B[k]): every product and sum is the same node, the odd-bin
// values change sign, and X[3^m] of the inverse is the forward's X[43 - 3^m].
#ifndef QFX_SCHEMES_RADER_WINOGRAD_43_H
#define QFX_SCHEMES_RADER_WINOGRAD_43_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

struct Winograd43Consts {
  GoodThomasForm first;             // the DFT of length 42 (its whole 3-point modules with the real sine)
  std::array<std::string, 3> cos7;  // |cos(2*pi*m/7)|, m = 1, 2, 3
  std::array<std::string, 3> sin7;  // sin(2*pi*m/7)
  std::string half, h;              // 0.5, sin(pi/3)
  std::string inv42;                // 1/42
  std::array<TrigRef, 20> rho, sigma;  // |2 Re B[k]/42|, |2 Im B[k]/42| with the direction's signs
  TrigRef tau;                      // |Im B[21]/42| with its sign
  TrigRef hrho7, hsigma7;           // sin(pi/3)*|rho[7]|, sin(pi/3)*|sigma[7]| with the signs of rho, sigma
};

void rader_winograd_43(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd43Consts& c);

}  // namespace qfxgen

#endif
