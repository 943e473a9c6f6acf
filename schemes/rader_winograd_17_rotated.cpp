/*
 * Builds the 17-point DFT for any root w17^power with power coprime to 17, as a module on
 * four-lane values. Inputs 1 to 16 are reordered by powers of 3, taken through a length-16
 * transform kept as cosine and sine sums, multiplied by the spectrum and transformed back, while
 * input 0 joins separately. Spectrum constants are stored as magnitudes and their signs are
 * supplied at the multiplication, so one network serves each root. Signs travel beside the values
 * until the outputs are formed.
 */
#include "rader_winograd_17_rotated.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

// The bin number is parsed from the end of a rho or sigma name, so sigma4 reads the imaginary part
// of bin 4. fabs drops the sign that depends on the root; the body supplies it again when it
// multiplies. An unknown name throws.
TableEntry w17_entry_f32(const std::string& name, int r, const std::string& printed) {
  float v;
  if (name == "eta") v = cos2pi_f32(1, 8);
  else if (name == "-eta") v = -cos2pi_f32(1, 8);
  else if (name == "g1") v = cos2pi_f32(1, 16);
  else if (name == "-g1") v = -cos2pi_f32(1, 16);
  else if (name == "g3") v = sin2pi_f32(1, 16);
  else if (name == "-g3") v = -sin2pi_f32(1, 16);
  else if (name == "inv16") v = recip_f32(16);
  else if (name == "sqrt17/16") v = std::fabs(rader_spectrum_root_f32(17, r, 8, false, 1, 16));
  else if (name.rfind("rho", 0) == 0) v = std::fabs(rader_spectrum_root_f32(17, r, std::stoi(name.substr(3)), false, 2, 16));
  else if (name.rfind("sigma", 0) == 0) v = std::fabs(rader_spectrum_root_f32(17, r, std::stoi(name.substr(5)), true, 2, 16));
  else throw std::runtime_error("no 17-point constant " + name);
  return lanes4(name, printed_f32(name + " of the 17-point module with the root w17^" + std::to_string(r), v, printed));
}

namespace {

template <class Base>
std::vector<OutPart<typename Base::V>> rader_winograd_17_body(Base& base, const std::vector<typename Base::V>& y,
                                                              int power) {
  using V = typename Base::V;
  using S = Sg<V>;
  if (y.size() != 17) throw std::runtime_error("RaderWinograd_17 needs 17 inputs");
  // In C++ the remainder keeps the sign of the dividend, so 17 is added before the second
  // reduction: -3 becomes 14. Multiples of 17 end as 0 and are refused, since their root would be
  // 1.
  power = ((power % 17) + 17) % 17;
  if (power == 0) throw std::runtime_error("RaderWinograd_17: the root power must be coprime to 17");
  SignedSums<Base> o(base);
  // Only the sign of the bin matters here, so no scaling by 1/16 is asked for.
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_f64(17, power, k, imag, 1, 1) < 0 ? -1 : +1; };
  auto mul = [&](S a, const std::string& e) { return o.mul(a, e); };
  auto mulneg = [&](S a, const std::string& e) { return o.mul_value(a, e); };

  std::array<S, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = S{y[power_mod(3, q, 17)], false};
  std::array<S, 8> s, d;
  for (int q = 0; q < 8; ++q) {
    s[q] = o.add(a[q], a[q + 8]);
    // a[q + 8] is the mirror input, as 3^8 = -1 mod 17: a[1] is y[3] and a[9] is y[14].
    d[q] = o.sub(a[q], a[q + 8]);
  }
  std::array<S, 4> t, e;
  for (int q = 0; q < 4; ++q) {
    t[q] = o.add(s[q], s[q + 4]);
    e[q] = o.sub(s[q], s[q + 4]);
  }
  // Sn[0] and Sn[8] stay unset and are not read later, because bins 0 and 8 have no sine sum.
  std::array<S, 9> C, Sn;
  const S r0 = o.add(t[0], t[2]), r1 = o.add(t[1], t[3]);
  C[4] = o.sub(t[0], t[2]);
  Sn[4] = o.sub(t[1], t[3]);
  C[0] = o.add(r0, r1);
  C[8] = o.sub(r0, r1);
  // The total of 54 products counts each eta product once although it is written twice: 4 by eta
  // on the way in, 8 by g1 and g3, 28 for bins 1 to 7, 2 for bins 0 and 8, and 12 on the way back.
  const S h = o.sub(mul(e[1], "eta"), mul(e[3], "eta")), hp = o.add(mul(e[1], "eta"), mul(e[3], "eta"));
  C[2] = o.add(e[0], h);
  C[6] = o.sub(e[0], h);
  Sn[2] = o.add(e[2], hp);
  Sn[6] = o.sub(hp, e[2]);
  const S ep = o.sub(mul(d[2], "eta"), mul(d[6], "eta")), epp = o.add(mul(d[2], "eta"), mul(d[6], "eta"));
  const S E1 = o.add(d[0], ep), E3 = o.sub(d[0], ep), F1 = o.add(d[4], epp), F3 = o.sub(epp, d[4]);
  const S psi1 = o.add(mul(d[1], "g1"), mulneg(d[5], "-g3")), psi5 = o.add(mul(d[1], "g3"), mul(d[5], "g1"));
  const S psi3 = o.add(mul(d[3], "g3"), mulneg(d[7], "-g1")), psi7 = o.add(mul(d[3], "g1"), mul(d[7], "g3"));
  const S K1 = o.add(psi1, psi3), L3 = o.sub(psi1, psi3), L1 = o.add(psi5, psi7), K3 = o.sub(psi5, psi7);
  C[1] = o.add(E1, K1);
  C[7] = o.sub(E1, K1);
  C[3] = o.add(E3, K3);
  C[5] = o.sub(E3, K3);
  Sn[1] = o.add(F1, L1);
  Sn[7] = o.sub(L1, F1);
  Sn[3] = o.add(F3, L3);
  Sn[5] = o.sub(L3, F3);
  const S y0{y[0], false};
  const S Y0 = o.add(y0, C[0]);

  std::array<S, 8> U, Vv;
  for (int k = 1; k <= 7; ++k) {
    const std::string rho = "rho" + std::to_string(k), sigma = "sigma" + std::to_string(k);
    U[k] = o.add(o.mul(C[k], rho, sign(k, false)), o.mul(Sn[k], sigma, sign(k, true)));
    Vv[k] = o.sub(o.mul(C[k], sigma, sign(k, true)), o.mul(Sn[k], rho, sign(k, false)));
  }
  // Bin 0 of the spectrum is -1 for each allowed root, so the minus is fixed and needs no sign
  // lookup.
  const S W0 = o.sub(y0, mul(C[0], "inv16"));
  // Bin 8 is a Gauss sum: +sqrt(17) if power is a square mod 17, such as 2, and -sqrt(17) if not,
  // such as 3.
  const S W8 = o.mul(C[8], "sqrt17/16", sign(8, false));

  std::array<S, 8> P, Q;
  {
    // Results m and m + 8 share their even-bin part and have opposite odd-bin parts, so eight P
    // and eight Q cover all sixteen outputs.
    const S Ap = o.add(W0, W8), Am = o.sub(W0, W8);
    const S Gp = o.add(U[2], U[6]), Gm = o.sub(U[2], U[6]), Hp = o.add(Vv[2], Vv[6]), Hm = o.sub(Vv[2], Vv[6]);
    const S lam = mul(Gm, "eta"), lamp = mul(Hp, "eta");
    const S kp = o.add(lam, lamp), km = o.sub(lamp, lam);
    const S Z1 = o.add(Ap, U[4]), Z2 = o.sub(Ap, U[4]), Z3 = o.add(Am, Vv[4]), Z4 = o.sub(Am, Vv[4]);
    P[0] = o.add(Z1, Gp);
    P[4] = o.sub(Z1, Gp);
    P[2] = o.sub(Z2, Hm);
    P[6] = o.add(Z2, Hm);
    P[7] = o.add(Z3, kp);
    P[3] = o.sub(Z3, kp);
    P[5] = o.add(Z4, km);
    P[1] = o.sub(Z4, km);
  }
  {
    const S U17p = o.add(U[1], U[7]), U17m = o.sub(U[1], U[7]), U35p = o.add(U[3], U[5]), U35m = o.sub(U[3], U[5]);
    const S V17p = o.add(Vv[1], Vv[7]), V17m = o.sub(Vv[1], Vv[7]), V35p = o.add(Vv[3], Vv[5]),
            V35m = o.sub(Vv[3], Vv[5]);
    Q[0] = o.add(V17p, V35p);
    Q[4] = o.sub(U17m, U35m);
    const S l = mul(o.add(U17m, U35m), "eta"), lp = mul(o.sub(V17p, V35p), "eta");
    Q[2] = o.add(l, lp);
    Q[6] = o.sub(l, lp);
    const S f1 = o.add(U35p, V17m), f2 = o.add(U17p, V35m), f3 = o.sub(U35p, V17m), f4 = o.sub(U17p, V35m);
    Q[1] = o.add(mul(f1, "g1"), mul(f2, "g3"));
    Q[5] = o.add(mul(f2, "g1"), mulneg(f1, "-g3"));
    Q[7] = o.add(mul(f3, "g1"), mul(f4, "g3"));
    Q[3] = o.add(mul(f4, "g1"), mulneg(f3, "-g3"));
  }

  std::vector<OutPart<V>> out(17);
  if (Y0.neg) throw std::runtime_error("RaderWinograd_17: Y[0] negated");
  out[0].cos = Y0.v;
  for (int m = 0; m < 8; ++m) {
    // P is handed over without a sign, so a negated P cannot be expressed and must stop here. A
    // negated Q is allowed, because sq carries its sign.
    if (P[m].neg) throw std::runtime_error("RaderWinograd_17: a real-coefficient part negated");
    // The outer % 16 turns m = 0 into exponent 0. For m = 1, 3^15 mod 17 = 6, so P[1] and Q[1]
    // give outputs 6 and 11.
    const int b = static_cast<int>(power_mod(3, (16 - m) % 16, 17));
    const int sq = Q[m].neg ? -1 : +1;
    out[b] = OutPart<V>{P[m].v, Q[m].v, true, sq, false};
    out[17 - b] = OutPart<V>{P[m].v, Q[m].v, true, -sq, false};
  }
  return out;
}

}  // namespace

std::vector<OutPart<V4>> rader_winograd_17_parts32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return rader_winograd_17_body(b, y, power);
}

GtModule rader_winograd_17_module32() {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 17;
  m.name = "RaderWinograd_17";
  // The root power is passed through at each call, so one module value serves different rotations.
  m.parts32 = [](FourLane& F, const std::vector<V4>& y, int power) { return rader_winograd_17_parts32(F, y, power); };
  return m;
}

}  // namespace qfxgen
