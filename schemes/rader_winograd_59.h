// RaderWinograd_59: Rader's DFT of length 59 (g = 2, a[q] = x[2^q mod 59]) in
// RealCoefficientForm (double precision). The cyclic convolution of length 58
// runs through the DFT of length 58, GoodThomas 29 x 2:
//   1. The rows of the squares u[j] = x[4^j mod 59] and of the non-squares
//      v[j] = x[59 - (4^j mod 59)] (the positions j, 29 - j of a row hold
//      x[n], x[1/n]) through RaderWinograd_29 with the root w29^2 up to its
//      output pairs: D and P(f) - i*Q(f) = sum over j of y[j]*w29^(2jf).
//   2. The 2-point stage: A0 = Du + Dv, A[29] = Du - Dv, C_2f = Pu + Pv,
//      S_2f = Qu + Qv, C_(29-2f) = Pu - Pv, S_(29-2f) = -(Qu - Qv).
//   3. The bin products with B/58: t0 = x[0] - A0/58, r0 = A[29]*Im B[29]/58,
//      and for k = 1..28 2U_k, 2V_k = 2(C_k Re B + S_k Im B)/58,
//      2(C_k Im B - S_k Re B)/58 (stored magnitudes, signs by the choice of
//      addition or subtraction).
//   4. RaderWinograd_29_HalfSpectrum on the even bins (a0 = t0, c_j = U_2j,
//      d_j = V_2j) and on the odd bins (a0 = r0, c_j = V_(29-2j),
//      d_j = U_(29-2j)): out(m) = a0 + 2*sum over j = 1..14 of
//      (c_j*cos(2pi*jm/29) - d_j*sin(2pi*jm/29)), the cosine part P and the
//      sine part R of the output pair of the square n = 29^m mod 59.
//   5. X[0] = x[0] + A0; X[n], X[59 - n] = P +- i*R.
// The half-spectrum module: bins j = 2^s (s = 0..13) of the doubled parts
// C(s), D(s); out(0) = a0 + Sc, a0' = a0 - Sc/28 (Sc the sum of the C(s));
// out(2^-t) a cyclic correlation of length 28 with exp(2pi*i*2^u/29) through
// the DFT of length 28 split 4 x 7 (s = 21*alpha + 8r): the even bins from
// DirectSymmetric_7 on C(8r) +- C(8r - 7), the bins 1 mod 4 from the
// rotations of z_r = D(8r) + i*D(8r - 7) by w7^(2r) and DirectSymmetric_7 on
// their two parts; the products with the spectrum over 28 (bin pairs
// doubled); the 4-point steps over the bins of one residue mod 7 (a0' joined
// in the residue 0) and four inverse DirectSymmetric_7, one per residue
// mod 4, giving out(2^-t) at t = 21*alpha + 8r.
// The direction enters only through the signs of B.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_59_H
#define QFX_SCHEMES_RADER_WINOGRAD_59_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/rader_prime_long.h"

namespace qfxgen {

struct Winograd59Consts {
  Winograd29Consts forward;           // the forward modules (root w29^2)
  std::string inv58;                  // 1/58
  std::array<TrigRef, 28> re, im;     // 2|Re B[k]|/58, 2|Im B[k]|/58 with the direction's signs
  TrigRef b29;                        // sqrt(59)/58 with the sign of Im B[29]
  // The half-spectrum modules: 1/28, the spectrum M(k) = 2*H(-k)/28 of
  // h[u] = exp(2pi*i*2^u/29) at the bins k = 1..27 (entry and sign of its real
  // and imaginary part), bin 14 (H(14)/28, real).
  std::string inv28;
  std::array<TrigRef, 28> mre, mim;
  TrigRef m14;
};

void rader_winograd_59(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd59Consts& c);

}  // namespace qfxgen

#endif
