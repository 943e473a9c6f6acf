// RaderWinograd_5 on five real-coefficient values (root w5), the form of the
// 5-point modules of the double-precision kernels of lengths 25, 50 and 41.
#include "modules/rader_winograd/modules.h"

namespace qfxgen {

// Folds y[k] with y[5-k]: the sums yield F and the cosine parts P1, P2, the differences the sine
// parts S1, S2, with no factor i applied.
Winograd5 rader_winograd_5(Rcf& R, const std::array<SV, 5>& y, const Winograd5Names& c) {
  const SV s1 = R.add(y[1], y[4]), s2 = R.add(y[2], y[3]);
  const SV d1 = R.sub(y[1], y[4]), d2 = R.sub(y[2], y[3]);
  const SV T = R.add(s1, s2);  // formed once
  Winograd5 w;
  w.F = R.add(y[0], T);
  // With a = cos(2*pi/5) and b = cos(4*pi/5), a*s1 + b*s2 = (a+b)/2*T + (a-b)/2*(s1-s2), about
  // -0.25*T + 0.559*(s1-s2): two products replace four.
  const SV t = R.sub(y[0], R.mul(T, c.quarter));
  const SV u = R.mul(R.sub(s1, s2), c.root5);
  w.P1 = R.add(t, u);
  w.P2 = R.sub(t, u);
  w.S1 = R.add(R.mul(d1, c.sin1), R.mul(d2, c.sin2));
  w.S2 = R.sub(R.mul(d1, c.sin2), R.mul(d2, c.sin1));
  return w;
}

Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c) {
  CVal s1 = L.add(y[1], y[4]), d1 = L.sub(y[1], y[4]);
  CVal s2 = L.add(y[2], y[3]), d2 = L.sub(y[2], y[3]);
  CVal s12 = L.add(s1, s2);
  Winograd5Parts P;
  P.z0 = L.add(y[0], s12);
  CVal t = L.sub(y[0], L.mul_const(s12, c.quarter));
  CVal m = L.mul_const(L.sub(s1, s2), c.ch);
  P.m_plus = L.add(t, m);
  P.m_minus = L.sub(t, m);
  P.e = L.add(L.mul_const(d1, c.ca), L.mul_const(d2, c.cb));
  // Opposite in sign to S2 of the real-coefficient overload, which subtracts the d2 product, so
  // joins cannot be copied between them.
  P.f = L.sub(L.mul_const(d2, c.ca), L.mul_const(d1, c.cb));
  return P;
}

}  // namespace qfxgen
