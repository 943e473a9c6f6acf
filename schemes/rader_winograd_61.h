// RaderWinograd_61: Rader's DFT of length 61 (g = 2, a[q] = x[2^q mod 61])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. Forward half: the DFT of length 60 of a by GoodThomas_3x4x5 (Good's
//      map q = 20*r3 + 15*r4 + 12*r5 mod 60 on both sides): 3-point modules
//      on the cosets of {1, 13, 47} (root w3^2), Butterflies_4 on the three
//      streams over the cosets of order 12 (root w4^3, their differences left
//      as parts), 5-point modules (root w5^2) on every real-coefficient
//      sequence: A[0], A[30] and C_k, S_k with A[k] = C_k - i*S_k.
//   2. Products: E0 = x[0] - A[0]/60, Y30 = A[30]*sqrt(61)/60 and, for
//      k = 1..29, R_k = (2/60)(Re B*C_k + Im B*S_k), I_k = (2/60)(Im B*C_k -
//      Re B*S_k) by the stored magnitudes, the signs in the additions;
//      X[0] = x[0] + A[0].
//   3. Even half P[m] = x[0] + sum over even k of Y[k] w60^(-km): the bins k
//      and k + 30 joined (E0 +- Y30; R_k +- R_(30-k), I_k -+ I_(30-k) for
//      k = 2..14), then for the even m and for the odd m (the latter times
//      (-1)^(k/2)) a DFT of length 15 with conjugate roots over a mirrored
//      sequence, Good-Thomas 3 x 5: the 3-point modules over the bins k,
//      k + 10, k + 20 mod 30 (a pair of mirrored triples as one module on
//      its two parts), the 5-point modules over the classes k mod 10.
//   4. Odd half i*Q[m] = sum over odd k of Y[k] w60^(-km): Z_j = Y[j] +
//      Y[j+30] and T_j = w60^j*(Y[j] - Y[j+30]) for the odd j (one rotation
//      per pair j, 30 - j; j = 5 with the sin(pi/3) of its 3-point module
//      merged), then two sums of length 15, over Z for the even m and over T
//      for the odd m: 3-point modules over j mod 3 on the triples j, j + 10,
//      j + 20, 5-point modules over j mod 5, the sign (-1)^mu.
//      The rotations take |cos| and |sin| of 2*pi*j/60 from the table by
//      value (Rcf::rotate): the 5-point entries serve j = 3 and 9.
//   5. X[31^m], X[61 - 31^m] = P[m] +- i*Q[m].
// The direction enters only through the multipliers' signs (the inverse
// takes (-1)^k B[k]): every product and sum is the same node, the odd-bin
// values change sign, and the inverse stores at 31^m what the forward
// stores at 61 - 31^m.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_61_H
#define QFX_SCHEMES_RADER_WINOGRAD_61_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

struct Winograd61Consts {
  std::string half, h;                  // 0.5, sin(pi/3)
  std::string c1, c2, s1, s2;           // cos(2pi/5), cos(pi/5), sin(2pi/5), sin(pi/5)
  std::string inv60, root61;            // 1/60, sqrt(61)/60
  std::array<TrigRef, 29> re, im;       // 2|Re B[k]|/60, 2|Im B[k]|/60 with the direction's signs
  std::string h_half, h_h;              // sin(pi/3)*0.5 and sin(pi/3)*sin(pi/3), the stored products
};

// The form of the forward half on the constants above.
GoodThomasForm good_thomas_3x4x5_f64(const Winograd61Consts& c);

void rader_winograd_61(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd61Consts& c);

}  // namespace qfxgen

#endif
