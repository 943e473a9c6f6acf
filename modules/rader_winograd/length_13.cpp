// RaderWinograd_13: the 13-point Rader-Winograd module (g = 2) in every form
// the kernels run it, each with any root w13^r. Every form holds the
// magnitudes of the kernel spectrum B_r in the table and carries its signs
// in the choice of addition or subtraction, so that one network serves every
// root:
//   - the complex module on four-lane (single precision) or pair (double
//     precision) values, one body for both, and its GoodThomas stage;
//   - the complex module on real-coefficient values, handing on cosine and
//     sine parts, with the tables of the root w13^4 the kernels of 52 and 53
//     hold (GoodThomas_13x4 runs it, modules/good_thomas/length_52.cpp);
//   - the complex module on the held values of a real kernel;
//   - the pairs-first four-lane form;
//   - the inverse pair-fold form of the real inverse kernels of 39 and 52;
//   - the real-input form _R with any root.
// The real-input form with the plain root and the real-output form _H are
// the frames' programs (schemes/rader_winograd.h).
#include "modules/rader_winograd/modules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

// The sign of the real or the imaginary part of B_r[k], the kernel spectrum
// of the root w13^r (+1 for the vanishing Im B_r[6]); every form takes the
// signs of its products from it.
int spectrum_sign(int r, int k, bool imag) { return rader_spectrum_root_f64(13, r, k, imag, 1, 1) < 0 ? -1 : +1; }

}  // namespace

// ---- the complex module on four-lane or pair values
// RaderWinograd_13 with any root w13^r, as a module value of the composite
// kernels (length 13 times a cofactor r): one body, two forms.
//
// Rader order of generator 2, a[q] = y[2^q mod 13], read as a 4 x 3 array by
// Good's map q = (3i + 4j) mod 12: coset i of the subgroup {1, 3, 9} is
// (c0, c1, c2) = (y[2^(3i)], y[2^(3i+4)], y[2^(3i+8)]), that is (y1, y3, y9),
// (y8, y11, y7), (y12, y10, y4), (y5, y2, y6).
//   Length 3 on each coset: t = c1 + c2; S = c0 + t; D = c0 - 0.5*t;
//     E = s*(c1 - c2) (s = sin(pi/3)).
//   Length 4 across the cosets: A0 = (S0 + S2) + (S1 + S3),
//     G6 = (S0 + S2) - (S1 + S3), S02 = S0 - S2, S13 = S1 - S3;
//     SD, DD = (D0 + D2) +/- (D1 + D3); SE, DE the same on E;
//     U1, U5 = (D0 - D2) -/+ (E1 - E3); V1, V5 = (E0 - E2) +/- (D1 - D3).
//   Y[0] = y0 + A0; T = y0 - A0*(1/12).
//   Products with kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10) and
//   kappa6 = B_r[6]/12 of the kernel spectrum of the root:
//     P6 = kappa6*G6;
//     K4 = Re k4*SD + Im k4*SE, L4 = (s Re k4)*SE - (s Im k4)*SD;
//     K10 = Re k10*DD + Im k10*DE, L10 = (s Re k10)*DE - (s Im k10)*DD;
//     M9r = Re k9*S02 + Im k9*S13, M9i = Im k9*S02 - Re k9*S13;
//     W1r, W1i from kappa1 on (U1, V1), W7r, W7i from kappa7 on (U5, V5).
//   Output pairs Y[k], Y[13 - k] = R +/- i*Q.
//
// Single-precision form (FourLaneSplit, one module per lane; 36 products
// and 88 additions per part): L4, L10 with the constants premultiplied by s;
// H4 = 0.5*K4, H10 = 0.5*K10, Ha = 0.5*(W1i + W7i), Hb = 0.5*(W1r - W7r),
// Sa = s*(W1r + W7r), Sb = s*(W1i - W7i); the cosine parts by the 3-point
// steps h = T + K4, h+- = (T - H4) +/- L4, j = P6 + K10,
// j+- = (P6 - H10) +/- L10 first, then their sums and differences:
//   R1, R5 = h +/- j;  R9, R6 = h+ +/- j+;  R3, R2 = h- +/- j-;
//   Q1 = M9i + (W1i + W7i), Q9, Q3 = (M9i - Ha) +/- Sa,
//   Q5 = M9r + (W1r - W7r), Q6, Q2 = (M9r - Hb) -/+ Sb;
// every output formed whole, Y = R + i*Q.
//
// Double-precision form (RealCoefficientForm; 41 products and 78 additions):
// L4', L10' with the plain constants; the products 0.5*(K4 + K10),
// 0.5*(K4 - K10), s*(L4' + L10'), s*(L4' - L10'), Ha, Hb, Sa, Sb,
// z1 = (s/2)*(W1i - W7i), z2 = (s*s)*(W1r - W7r), z3 = 0.5*(Sb - Hb):
//   R1, R5 = (T +/- P6) + (K4 +/- K10);
//   R9, R3 = ((T + P6) - 0.5*(K4 + K10)) +/- s*(L4' + L10');
//   R6, R2 = ((T - P6) - 0.5*(K4 - K10)) +/- s*(L4' - L10');
//   Q1 = M9i + (W1i + W7i); Q9, Q3 = (M9i - Ha) +/- Sa; Q2 = M9r + (Sb - Hb);
//   Q5, Q6 = (M9r - z3) +/- (z1 + z2);
// Y[0] whole, every pair as its parts R and Q.
//
// The table holds magnitudes; each product carries the sign of its constant
// for the root, and the sums choose addition or subtraction by the signs, so
// the network is the same for every rotation. A module with the root w13^-r
// (an inverse kernel) forms the same nodes as with w13^r: the constants of
// the odd bins change sign, Q changes sign, and its output k is the output
// 13 - k of the root w13^r bit for bit.
std::string w13_name(W13 c) {
  switch (c) {
    case W13::Half: return "half";
    case W13::S: return "s";
    case W13::Inv12: return "inv12";
    case W13::B1re: return "beta1re";
    case W13::B1im: return "beta1im";
    case W13::B2re: return "beta2re";
    case W13::B2im: return "beta2im";
    case W13::B3re: return "beta3re";
    case W13::B3im: return "beta3im";
    case W13::B4re: return "beta4re";
    case W13::B4im: return "beta4im";
    case W13::B5re: return "beta5re";
    case W13::B5im: return "beta5im";
    case W13::Root13: return "sqrt13/12";
    case W13::SB4re: return "s*beta4re";
    case W13::SB4im: return "s*beta4im";
    case W13::SB2re: return "s*beta2re";
    case W13::SB2im: return "s*beta2im";
    case W13::SHalf: return "s/2";
    case W13::SSq: return "s*s";
  }
  throw std::runtime_error("unknown 13-point constant");
}

namespace {

// The spectrum bin and part of a multiplier: beta_k for k = 1..5 are the
// parts of B_r[k]; premultiplied ones carry sqrt(3) (s*2/12 = sqrt(3)/12).
struct BinPart {
  int k;
  bool imag;
};
BinPart bin_part(W13 c) {
  switch (c) {
    case W13::B1re: return {1, false};
    case W13::B1im: return {1, true};
    case W13::B2re: case W13::SB2re: return {2, false};
    case W13::B2im: case W13::SB2im: return {2, true};
    case W13::B3re: return {3, false};
    case W13::B3im: return {3, true};
    case W13::B4re: case W13::SB4re: return {4, false};
    case W13::B4im: case W13::SB4im: return {4, true};
    case W13::B5re: return {5, false};
    case W13::B5im: return {5, true};
    default: throw std::runtime_error("not a spectrum multiplier");
  }
}
bool premultiplied(W13 c) { return c == W13::SB4re || c == W13::SB4im || c == W13::SB2re || c == W13::SB2im; }

}  // namespace

float w13_f32(W13 c, int r) {
  switch (c) {
    case W13::Half: return 0.5f;
    case W13::S: return sin2pi_f32(1, 6);
    case W13::Inv12: return recip_f32(12);
    case W13::Root13: return std::fabs(rader_spectrum_root_f32(13, r, 6, false, 1, 12));
    case W13::SHalf: case W13::SSq: throw std::runtime_error("s/2 and s*s belong to the double form");
    default: {
      const BinPart b = bin_part(c);
      return premultiplied(c) ? std::fabs(rader_spectrum_root_f32(13, r, b.k, b.imag, 1, 12, 3))
                              : std::fabs(rader_spectrum_root_f32(13, r, b.k, b.imag, 2, 12));
    }
  }
}

double w13_f64(W13 c, int r) {
  switch (c) {
    case W13::Half: return 0.5;
    case W13::S: return sin2pi_f64(1, 6);
    case W13::Inv12: return recip_f64(12);
    case W13::Root13: return std::fabs(rader_spectrum_root_f64(13, r, 6, false, 1, 12));
    case W13::SHalf: return sin2pi_f64(1, 6) / 2;
    case W13::SSq: return sin2pi_f64(1, 6) * sin2pi_f64(1, 6);
    default: {
      const BinPart b = bin_part(c);
      return premultiplied(c) ? std::fabs(rader_spectrum_root_f64(13, r, b.k, b.imag, 1, 12, 3))
                              : std::fabs(rader_spectrum_root_f64(13, r, b.k, b.imag, 2, 12));
    }
  }
}

TableEntry w13_entry(Prec p, W13 c, int r, const std::string& printed, int ulps) {
  const std::string what = w13_name(c) + " of the 13-point module with the root w13^" + std::to_string(r);
  if (p == Prec::F32) return lanes4(w13_name(c), printed_f32(what, w13_f32(c, r), printed, ulps));
  return real_pair(w13_name(c), printed_f64(what, w13_f64(c, r), printed, ulps));
}

std::vector<TableEntry> w13_entries(Prec p, int r, const std::vector<PrintedW13>& rows) {
  std::vector<TableEntry> t;
  for (const PrintedW13& row : rows) t.push_back(w13_entry(p, row.c, r, row.printed, row.ulps));
  return t;
}

namespace {

// The signs of the parts of B_r[k] (k = 1, 4, 6, 7, 9, 10).
struct Signs13 {
  int re[13] = {}, im[13] = {};
};
Signs13 signs13(int r) {
  Signs13 s;
  for (int k : {1, 4, 6, 7, 9, 10}) {
    s.re[k] = spectrum_sign(r, k, false);
    s.im[k] = spectrum_sign(r, k, true);
  }
  return s;
}

template <class V>
struct Result13 {
  Sg<V> y0;
  // R[k], Q[k] for k = 1, 2, 3, 5, 6, 9: Y[k] = R + i*Q, Y[13 - k] = R - i*Q.
  std::array<Sg<V>, 13> R, Q;
};

template <class Base>
Result13<typename Base::V> rader_winograd_13_body(Base& base, const std::vector<typename Base::V>& y, int power,
                                                   bool double_form) {
  using V = typename Base::V;
  if (y.size() != 13) throw std::runtime_error("RaderWinograd_13 needs 13 inputs");
  power = reduce(power, 13);
  if (power == 0) throw std::runtime_error("RaderWinograd_13: the root power must be coprime to 13");
  SignedSums<Base> o(base);
  const Signs13 sg = signs13(power);
  auto in = [&](int n) { return Sg<V>{y[n], false}; };
  auto mul = [&](Sg<V> a, W13 c, int sign = +1) { return o.mul(a, w13_name(c), sign); };
  // The values by the names written above (a value named already, such as
  // an input, keeps its name).
  auto name = [&base](const Sg<V>& v, const std::string& n) { name_value(base.layout.graph(), v, n); };

  // Cosets of {1, 3, 9} and the length-3 stage.
  std::array<Sg<V>, 4> S, D, E;
  for (int i = 0; i < 4; ++i) {
    const Sg<V> c0 = in(static_cast<int>(power_mod(2, 3 * i, 13)));
    const Sg<V> c1 = in(static_cast<int>(power_mod(2, (3 * i + 4) % 12, 13)));
    const Sg<V> c2 = in(static_cast<int>(power_mod(2, (3 * i + 8) % 12, 13)));
    const Sg<V> t = o.add(c1, c2);
    S[i] = o.add(c0, t);
    D[i] = o.sub(c0, mul(t, W13::Half));
    E[i] = mul(o.sub(c1, c2), W13::S);
    const std::string c = std::to_string(i);
    name(t, "t" + c), name(S[i], "S" + c), name(D[i], "D" + c), name(E[i], "E" + c);
  }

  // Length-4 stage across the cosets.
  const Sg<V> s02p = o.add(S[0], S[2]), s13p = o.add(S[1], S[3]);
  const Sg<V> A0 = o.add(s02p, s13p), G6 = o.sub(s02p, s13p);
  const Sg<V> S02 = o.sub(S[0], S[2]), S13 = o.sub(S[1], S[3]);
  const Sg<V> d02p = o.add(D[0], D[2]), d13p = o.add(D[1], D[3]);
  const Sg<V> SD = o.add(d02p, d13p), DD = o.sub(d02p, d13p);
  const Sg<V> e02p = o.add(E[0], E[2]), e13p = o.add(E[1], E[3]);
  const Sg<V> SE = o.add(e02p, e13p), DE = o.sub(e02p, e13p);
  const Sg<V> d02m = o.sub(D[0], D[2]), e13m = o.sub(E[1], E[3]);
  const Sg<V> e02m = o.sub(E[0], E[2]), d13m = o.sub(D[1], D[3]);
  const Sg<V> U1 = o.sub(d02m, e13m), U5 = o.add(d02m, e13m);
  const Sg<V> V1 = o.add(e02m, d13m), V5 = o.sub(e02m, d13m);
  name(A0, "A0"), name(G6, "G6"), name(S02, "S02"), name(S13, "S13"), name(SD, "SD"), name(DD, "DD");
  name(SE, "SE"), name(DE, "DE"), name(U1, "U1"), name(U5, "U5"), name(V1, "V1"), name(V5, "V5");

  Result13<V> res;
  res.y0 = o.add(in(0), A0);
  const Sg<V> T = o.sub(in(0), mul(A0, W13::Inv12));
  name(res.y0, "Y0"), name(T, "T");

  // Products with the kernel spectrum.
  const Sg<V> P6 = mul(G6, W13::Root13, sg.re[6]);
  const Sg<V> K4 = o.add(mul(SD, W13::B4re, sg.re[4]), mul(SE, W13::B4im, sg.im[4]));
  const Sg<V> K10 = o.add(mul(DD, W13::B2re, sg.re[10]), mul(DE, W13::B2im, sg.im[10]));
  const W13 l4re = double_form ? W13::B4re : W13::SB4re, l4im = double_form ? W13::B4im : W13::SB4im;
  const W13 l10re = double_form ? W13::B2re : W13::SB2re, l10im = double_form ? W13::B2im : W13::SB2im;
  const Sg<V> L4 = o.sub(mul(SE, l4re, sg.re[4]), mul(SD, l4im, sg.im[4]));
  const Sg<V> L10 = o.sub(mul(DE, l10re, sg.re[10]), mul(DD, l10im, sg.im[10]));
  const Sg<V> M9r = o.add(mul(S02, W13::B3re, sg.re[9]), mul(S13, W13::B3im, sg.im[9]));
  const Sg<V> M9i = o.sub(mul(S02, W13::B3im, sg.im[9]), mul(S13, W13::B3re, sg.re[9]));
  const Sg<V> W1r = o.add(mul(U1, W13::B1re, sg.re[1]), mul(V1, W13::B1im, sg.im[1]));
  const Sg<V> W1i = o.sub(mul(U1, W13::B1im, sg.im[1]), mul(V1, W13::B1re, sg.re[1]));
  const Sg<V> W7r = o.add(mul(U5, W13::B5re, sg.re[7]), mul(V5, W13::B5im, sg.im[7]));
  const Sg<V> W7i = o.sub(mul(U5, W13::B5im, sg.im[7]), mul(V5, W13::B5re, sg.re[7]));
  name(P6, "P6"), name(K4, "K4"), name(K10, "K10"), name(L4, "L4"), name(L10, "L10"), name(M9r, "M9r");
  name(M9i, "M9i"), name(W1r, "W1r"), name(W1i, "W1i"), name(W7r, "W7r"), name(W7i, "W7i");

  // Post-products shared by both forms.
  const Sg<V> w17ip = o.add(W1i, W7i), w17rm = o.sub(W1r, W7r);
  const Sg<V> w17rp = o.add(W1r, W7r), w17im = o.sub(W1i, W7i);
  const Sg<V> Ha = mul(w17ip, W13::Half), Hb = mul(w17rm, W13::Half);
  const Sg<V> Sa = mul(w17rp, W13::S), Sb = mul(w17im, W13::S);
  auto& R = res.R;
  auto& Q = res.Q;
  Q[1] = o.add(M9i, w17ip);
  const Sg<V> m9h = o.sub(M9i, Ha);
  Q[9] = o.add(m9h, Sa);
  Q[3] = o.sub(m9h, Sa);
  name(Ha, "Ha"), name(Hb, "Hb"), name(Sa, "Sa"), name(Sb, "Sb");

  if (!double_form) {
    const Sg<V> H4 = mul(K4, W13::Half), H10 = mul(K10, W13::Half);
    // The 3-point steps (T; K4, L4) and (P6; K10, L10) first, then their
    // sums and differences.
    const Sg<V> h = o.add(T, K4), j = o.add(P6, K10);
    const Sg<V> th = o.sub(T, H4), pj = o.sub(P6, H10);
    const Sg<V> hp = o.add(th, L4), hm = o.sub(th, L4), jp = o.add(pj, L10), jm = o.sub(pj, L10);
    R[1] = o.add(h, j);
    R[5] = o.sub(h, j);
    R[9] = o.add(hp, jp);
    R[6] = o.sub(hp, jp);
    R[3] = o.add(hm, jm);
    R[2] = o.sub(hm, jm);
    Q[5] = o.add(M9r, w17rm);
    const Sg<V> m9b = o.sub(M9r, Hb);
    Q[6] = o.sub(m9b, Sb);
    Q[2] = o.add(m9b, Sb);
    name(H4, "H4"), name(H10, "H10"), name(h, "h"), name(j, "j"), name(hp, "hp"), name(hm, "hm");
    name(jp, "jp"), name(jm, "jm");
  } else {
    const Sg<V> tp = o.add(T, P6), tm = o.sub(T, P6);
    const Sg<V> kp = o.add(K4, K10), km = o.sub(K4, K10);
    R[1] = o.add(tp, kp);
    R[5] = o.add(tm, km);
    const Sg<V> hp = mul(kp, W13::Half), hm = mul(km, W13::Half);
    const Sg<V> lp = mul(o.add(L4, L10), W13::S), lm = mul(o.sub(L4, L10), W13::S);
    const Sg<V> mp = o.sub(tp, hp), mm = o.sub(tm, hm);
    R[9] = o.add(mp, lp);
    R[3] = o.sub(mp, lp);
    R[6] = o.add(mm, lm);
    R[2] = o.sub(mm, lm);
    const Sg<V> sbh = o.sub(Sb, Hb);
    Q[2] = o.add(M9r, sbh);
    const Sg<V> z1 = mul(w17im, W13::SHalf), z2 = mul(w17rm, W13::SSq), z3 = mul(sbh, W13::Half);
    const Sg<V> zz = o.add(z1, z2), centre = o.sub(M9r, z3);
    Q[5] = o.add(centre, zz);
    Q[6] = o.sub(centre, zz);
    name(tp, "tp"), name(tm, "tm"), name(kp, "kp"), name(km, "km"), name(z1, "z1"), name(z2, "z2");
    name(z3, "z3");
  }
  for (int k : {1, 2, 3, 5, 6, 9}) name(R[k], "R" + std::to_string(k)), name(Q[k], "Q" + std::to_string(k));
  return res;
}

// The outputs as parts: Y[0] whole; Y[k] = R + sign*i*Q with the sign of Q
// taken into the join. R is never negated (T leads every sum of R).
template <class V>
std::vector<OutPart<V>> as_parts(const Result13<V>& r) {
  std::vector<OutPart<V>> out(13);
  if (r.y0.neg) throw std::runtime_error("RaderWinograd_13: Y[0] negated");
  out[0].cos = r.y0.v;
  for (int k : {1, 2, 3, 5, 6, 9}) {
    if (r.R[k].neg) throw std::runtime_error("RaderWinograd_13: a real-coefficient part negated");
    const int s = r.Q[k].neg ? -1 : +1;
    out[k] = OutPart<V>{r.R[k].v, r.Q[k].v, true, s, false};
    out[13 - k] = OutPart<V>{r.R[k].v, r.Q[k].v, true, -s, false};
  }
  return out;
}

}  // namespace

std::vector<OutPart<V4>> rader_winograd_13_f32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return as_parts(rader_winograd_13_body(b, y, power, false));
}

std::vector<OutPart<CVal>> rader_winograd_13_f64(ComplexLayout& L, const std::vector<CVal>& y, int power) {
  PairBase b{L};
  return as_parts(rader_winograd_13_body(b, y, power, true));
}

StageModule rader_winograd_13_module() {
  return custom_module(
      13, "RaderWinograd_13",
      [](FourLane& F, const std::vector<V4>& y, const ModuleCall& call) {
        return rader_winograd_13_f32(F, y, call.power);
      },
      [](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
        return rader_winograd_13_f64(L, y, call.power);
      });
}

// ---- the complex module on real-coefficient values
// RaderWinograd_13 in RealCoefficientForm with any root w13^r, handing on
// its cosine and sine parts instead of complete outputs.
//
// The module is the one of the 13-point kernel (schemes/rader_winograd.h):
// a three-point stage on the cosets of {1, 3, 9}, the pair stage over the
// cosets of {1, 3, 4, 9, 10, 12}, the products with 1/12, sqrt(13)/12 and
// the magnitude pairs 2*|Re B_r[k]|/12, 2*|Im B_r[k]|/12 (k = 1..5), and the
// transform of length 12 back with 1/2, sin(pi/3), sqrt(3)/4 and 3/4. Only
// the spectrum B_r depends on the root; its signs are carried by the choice
// of addition or subtraction (Rcf values), so every root runs the same
// network on magnitudes: 41 products and 78 additions and subtractions.
Winograd13Roots winograd13_roots(long r, const std::string& half, const std::string& s, const std::string& inv12,
                                 const std::string& u, const std::string& s_half, const std::string& s_sq,
                                 const std::array<std::string, 5>& re, const std::array<std::string, 5>& im) {
  Winograd13Roots c;
  c.half = half;
  c.s = s;
  c.inv12 = inv12;
  c.s_half = s_half;
  c.s_sq = s_sq;
  // The network below is written for the root w13: each product carries the
  // sign of its part of B_1[k]. Another root flips a product where its part
  // of B_r[k] has the other sign.
  auto relative = [r](int k, bool imag) {
    return spectrum_sign(static_cast<int>(r), k, imag) * spectrum_sign(1, k, imag);
  };
  c.u = TrigRef{u, relative(6, false)};
  for (int k = 1; k <= 5; ++k) {
    c.re[k - 1] = TrigRef{re[k - 1], relative(k, false)};
    c.im[k - 1] = TrigRef{im[k - 1], relative(k, true)};
  }
  return c;
}

Open rader_winograd_13(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c) {
  if (x.size() != 13) throw std::runtime_error("RaderWinograd_13 needs 13 inputs");
  auto add = [&](SV a, SV b) { return R.add(a, b); };
  auto sub = [&](SV a, SV b) { return R.sub(a, b); };
  auto mul = [&](SV a, const std::string& e) { return R.mul(a, e); };
  auto mulm = [&](SV a, const TrigRef& m) { return R.mul(a, m.entry, m.sign); };

  const Winograd13Network<SV> n =
      winograd13_network(x, add, sub, mul, mulm, c.half, c.s, c.inv12, c.s_half, c.s_sq, c.u, c.re, c.im);

  // Y[n] = R + i*K for n = 1, 2, 3, 5 and Y[n] = R - i*K for n = 4, 6.
  Open o;
  o.t = add(x[0], n.a0);
  o.A = {n.r[0], n.r[1], n.r[2], n.r[3], n.r[4], n.r[5]};
  o.B = {R.neg(n.q[0]), R.neg(n.q[1]), R.neg(n.q[2]), n.q[3], R.neg(n.q[4]), n.q[5]};
  return o;
}

// ---- the tables of the root w13^4 (the kernels of 52 and 53)
// RaderWinograd_13 with the root w13^4, as the complex kernels of length 52
// run it (the cofactor of GoodThomas_13x4 and GoodThomas_4x13): its table in
// either precision; the Rader kernels of 53 run the same modules, with the
// same table entries, in their forward DFTs of length 52.

std::vector<TableEntry> rader_winograd_13_root4_f64_constants(Direction dir) {
  // 2*|Re B_4[k]|/12 and 2*|Im B_4[k]|/12 as the tables print them, with
  // the units in the last place each lies from the nearest double.
  const struct {
    const char* printed;
    int ulps;
  } re[5] = {{"0.015496188988565052", -1},
             {"0.007705858903092427", +1},
             {"0.5751407294740031", 0},
             {"0.5794400189009605", 0},
             {"0.3203288761978803", 0}},
    im[5] = {{"0.6007253775544543", -1},
             {"0.6008758031820525", -1},
             {"0.1741386011521359", 0},
             {"0.15924941320823022", -1},
             {"0.5084294662830963", -1}};
  auto part = [](int k, bool imag, const char* printed, int ulps) {
    const std::string name = std::string(imag ? "|Im B4[" : "|Re B4[") + std::to_string(k) + "]|";
    return real_pair(name, printed_f64("2" + name + "/12", std::fabs(rader_spectrum_root_f64(13, 4, k, imag, 2, 12)),
                                       printed, ulps));
  };
  const double s = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  std::vector<TableEntry> t = {real_pair("half", 0.5), real_pair("s3", s),
                               real_pair("inv12", printed_f64("1/12", recip_f64(12), "0.08333333333333333"))};
  for (int k = 1; k <= 5; ++k) {
    TableEntry r = part(k, false, re[k - 1].printed, re[k - 1].ulps);
    TableEntry i = part(k, true, im[k - 1].printed, im[k - 1].ulps);
    const bool im_first = k == 1 && dir == Direction::Forward;
    t.push_back(im_first ? i : r);
    t.push_back(im_first ? r : i);
  }
  t.push_back(real_pair("sqrt13/12", printed_f64("sqrt(13)/12", rader_spectrum_root_f64(13, 4, 6, false, 1, 12),
                                                 "0.3004626062886657", -1)));
  TableEntry s_sq = real_pair("s3*s3", printed_f64("sin(pi/3)^2", s * s, "0.7499999999999999"));
  TableEntry s_half = real_pair("s3/2", printed_f64("sqrt(3)/4", s / 2, "0.4330127018922193"));
  t.push_back(dir == Direction::Forward ? s_sq : s_half);
  t.push_back(dir == Direction::Forward ? s_half : s_sq);
  return t;
}

Winograd13Roots rader_winograd_13_root4_f64() {
  return winograd13_roots(4, "half", "s3", "inv12", "sqrt13/12", "s3/2", "s3*s3",
                          {"|Re B4[1]|", "|Re B4[2]|", "|Re B4[3]|", "|Re B4[4]|", "|Re B4[5]|"},
                          {"|Im B4[1]|", "|Im B4[2]|", "|Im B4[3]|", "|Im B4[4]|", "|Im B4[5]|"});
}

std::vector<TableEntry> rader_winograd_13_root4_f32_constants(Direction dir) {
  std::vector<TableEntry> t = w13_entries(
      Prec::F32, 4,
      {{W13::Half, "0.5"},          {W13::S, "0.866025388"},       {W13::Inv12, "0.0833333358"},
       {W13::B1re, "0.0154961888"}, {W13::B1im, "0.600725353"},    {W13::B2re, "0.00770585891"},
       {W13::B2im, "0.600875795"},  {W13::B3re, "0.575140715"},    {W13::B3im, "0.174138606"},
       {W13::B4re, "0.579439998"},  {W13::B4im, "0.15924941"},     {W13::B5im, "0.508429468"},
       {W13::B5re, "0.320328861"},  {W13::Root13, "0.300462604"},  {W13::SB4re, "0.501809776"},
       {W13::SB4im, "0.137914032"}, {W13::SB2re, "0.00667346967"}, {W13::SB2im, "0.520373702"}});
  // The inverse table holds the pair of bin 5 with its real part first.
  if (dir == Direction::Inverse) std::swap(t[11], t[12]);
  return t;
}

// ---- the complex module on held values of a real kernel
// RaderWinograd_13 on complex values of a real-data kernel (held values, one
// node per part), with any root w13^r: the form with 72 real products, its
// two input stages in the order length 4, then length 3.
//
// Rader order of generator 2, a[q] = y[2^q mod 13], read as a 4 x 3 array by
// Good's map q = (3i + 4j) mod 12: c_j(i) = y[2^(3i + 4j) mod 13], the rows
// i (1, 3, 9), (8, 11, 7), (12, 10, 4), (5, 2, 6), each a coset of {1, 3, 9}.
//   Length 4 down each column j: alpha_j, beta_j = (c_j(0) + c_j(2)) +-
//     (c_j(1) + c_j(3)), gamma_j = c_j(0) - c_j(2), delta_j = c_j(1) - c_j(3).
//   Length 3 across j, on v = alpha, beta, gamma, delta: t = v1 + v2, the sum
//     v0 + t, v0 - 0.5*t and s*(v1 - v2) (s = sin(pi/3)): from alpha A0,
//     SD, SE; from beta G6, DD, DE; from gamma S02, D02, E02; from delta S13,
//     D13, E13; U1, U5 = D02 -+ E13, V1, V5 = E02 +- D13.
//   Y[0] = y0 + A0; T = y0 - A0*(1/12).
//   With kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10) and kappa6 = B_r[6]/12:
//     P6 = kappa6*G6; K4 = Re k4*SD + Im k4*SE, L4 = (s Re k4)*SE -
//     (s Im k4)*SD; K10, L10 the same from kappa10 on DD, DE; M9r = Re k9*S02
//     + Im k9*S13, M9i = Im k9*S02 - Re k9*S13; W1r, W1i from kappa1 on
//     (U1, V1), W7r, W7i from kappa7 on (U5, V5) (Wr = Re k*U + Im k*V,
//     Wi = Im k*U - Re k*V).
//   Sa = s*(W1r + W7r), Sb = s*(W1i - W7i); the halves of K4, K10,
//   W1i + W7i and W1r - W7r enter their first sums inside the step:
//     h = T + K4, h+- = (T - 0.5*K4) +- L4, j = P6 + K10,
//     j+- = (P6 - 0.5*K10) +- L10;
//     R1, R5 = h +- j; R9, R6 = h+ +- j+; R3, R2 = h- +- j-;
//     Q1 = M9i + (W1i + W7i), Q9, Q3 = (M9i - 0.5*(W1i + W7i)) +- Sa,
//     Q5 = M9r + (W1r - W7r), Q6, Q2 = (M9r - 0.5*(W1r - W7r)) -+ Sb;
//   Y[k] = R + i*Q and Y[13 - k] = R - i*Q for (k, R, Q) = (1, R1, Q1),
//   (5, R5, Q5), (9, R9, Q9), (6, R6, Q6), (3, R3, Q3), (2, R2, Q2).
// 36 products and 88 additions per part. In single precision (the
// DoubleProductRule) every value with a product is one step rounded once
// (SD, DD, D02, D13, T, the pairs of products, the first sums of the halves;
// the products by s, P6, Sa and Sb alone); the last additions of G6, S02 and
// S13 are formed in double from their two single operands and enter P6, M9r
// and M9i unrounded. The table holds magnitudes; each product carries the
// sign of its part of B_r in the sum it enters.
namespace {

// The values of one part (real or imaginary) of the module's complex values.
struct Part13 {
  HeldValue Y0;
  HeldValue R[13], Q[13];  // at k = 1, 5, 9, 6, 3, 2
};

}  // namespace

std::vector<HeldComplex> rader_winograd_13(RealKernel& K, const std::vector<HeldComplex>& y, int root,
                                           const RaderWinograd13Entries& c) {
  const int r = reduce(root, 13);
  if (r == 0) throw std::runtime_error("RaderWinograd_13: a root power divisible by 13");
  if (y.size() != 13) throw std::runtime_error("RaderWinograd_13 takes 13 values");
  for (const std::string* e : {&c.half, &c.s, &c.inv12, &c.root13, &c.s_re4, &c.s_im4, &c.s_re2, &c.s_im2})
    if (!K.has_constant(*e)) throw std::runtime_error("RaderWinograd_13: the kernel lacks the constant " + *e);
  for (int k = 0; k < 5; ++k)
    if (!K.has_constant(c.re[k]) || !K.has_constant(c.im[k]))
      throw std::runtime_error("RaderWinograd_13: the kernel lacks a magnitude of bin " + std::to_string(k + 1));
  for (const HeldComplex& v : y)
    if (v.re.v.open || v.im.v.open || absent(v.re) || absent(v.im))
      throw std::runtime_error("RaderWinograd_13 takes rounded complex values");

  // The signs of the parts of B_r[k] (kappa_k = B_r[k]/6).
  auto sign = [&](int k, bool imag) { return spectrum_sign(r, k, imag); };
  // kappa_k as (entry, sign) of its real and imaginary part; the magnitudes
  // of bin k and 12 - k agree, so kappa10, kappa9, kappa7 take those of the
  // bins 2, 3 and 5.
  struct Kappa {
    std::string re, im;
    int sr, si;
  };
  auto kappa = [&](int k) {
    const int b = k <= 6 ? k : 12 - k;
    return Kappa{c.re[b - 1], c.im[b - 1], sign(k, false), sign(k, true)};
  };
  const Kappa k1 = kappa(1), k4 = kappa(4), k7 = kappa(7), k9 = kappa(9), k10 = kappa(10);
  const int s6 = sign(6, false);

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto part = [&](const std::vector<HeldValue>& v, const std::string& tag) {
    auto name = [&](HeldValue h, const std::string& n) {
      K.label(h.v.node, n + tag);
      return h;
    };
    Part13 o;
    // Length 4 down the columns.
    static const int row[4][3] = {{1, 3, 9}, {8, 11, 7}, {12, 10, 4}, {5, 2, 6}};
    HeldValue al[3], be[3], ga[3], de[3];
    for (int j = 0; j < 3; ++j) {
      const HeldValue c0 = v[row[0][j]], c1 = v[row[1][j]], c2 = v[row[2][j]], c3 = v[row[3][j]];
      const HeldValue a02 = sum({term(c0), term(c2)}), a13 = sum({term(c1), term(c3)});
      al[j] = sum({term(a02), term(a13)});
      be[j] = sum({term(a02), term(a13, -1)});
      ga[j] = sum({term(c0), term(c2, -1)});
      de[j] = sum({term(c1), term(c3, -1)});
    }
    // Length 3 across the columns: (v0 - 0.5*t, s*(v1 - v2)) and t.
    struct Three {
      HeldValue t, d, e;
    };
    auto three = [&](const HeldValue* w, const std::string& n) {
      Three x;
      x.t = sum({term(w[1]), term(w[2])});
      x.d = name(sum({term(w[0]), term(c.half, x.t, -1)}), n + "d");
      x.e = name(sum({term(c.s, sum({term(w[1]), term(w[2], -1)}))}), n + "e");
      return x;
    };
    const Three ta = three(al, "a"), tb = three(be, "b"), tg = three(ga, "g"), td = three(de, "t");
    const HeldValue A0 = name(sum({term(al[0]), term(ta.t)}), "A0");
    const Sg<Wide> G6 = rader_winograd_sum_in_step(K, {term(be[0]), term(tb.t)}),
                   S02 = rader_winograd_sum_in_step(K, {term(ga[0]), term(tg.t)}),
                   S13 = rader_winograd_sum_in_step(K, {term(de[0]), term(td.t)});
    const HeldValue SD = ta.d, SE = ta.e, DD = tb.d, DE = tb.e;
    const HeldValue U1 = sum({term(tg.d), term(td.e, -1)}), U5 = sum({term(tg.d), term(td.e)});
    const HeldValue V1 = sum({term(tg.e), term(td.d)}), V5 = sum({term(tg.e), term(td.d, -1)});
    // Output 0 and the base.
    o.Y0 = sum({term(v[0]), term(A0)});
    const HeldValue T = name(sum({term(v[0]), term(c.inv12, A0, -1)}), "T");
    // Products.
    const HeldValue P6 = name(rader_winograd_step(K, {step_term(c.root13, G6, s6)}), "P6");
    const HeldValue K4 = name(sum({term(k4.re, SD, k4.sr), term(k4.im, SE, k4.si)}), "K4");
    const HeldValue L4 = name(sum({term(c.s_re4, SE, k4.sr), term(c.s_im4, SD, -k4.si)}), "L4");
    const HeldValue K10 = name(sum({term(k10.re, DD, k10.sr), term(k10.im, DE, k10.si)}), "K10");
    const HeldValue L10 = name(sum({term(c.s_re2, DE, k10.sr), term(c.s_im2, DD, -k10.si)}), "L10");
    const HeldValue M9r =
        name(rader_winograd_step(K, {step_term(k9.re, S02, k9.sr), step_term(k9.im, S13, k9.si)}), "M9r");
    const HeldValue M9i =
        name(rader_winograd_step(K, {step_term(k9.im, S02, k9.si), step_term(k9.re, S13, -k9.sr)}), "M9i");
    const HeldValue W1r = name(sum({term(k1.re, U1, k1.sr), term(k1.im, V1, k1.si)}), "W1r");
    const HeldValue W1i = name(sum({term(k1.im, U1, k1.si), term(k1.re, V1, -k1.sr)}), "W1i");
    const HeldValue W7r = name(sum({term(k7.re, U5, k7.sr), term(k7.im, V5, k7.si)}), "W7r");
    const HeldValue W7i = name(sum({term(k7.im, U5, k7.si), term(k7.re, V5, -k7.sr)}), "W7i");
    // Post-products and outputs.
    const HeldValue J = sum({term(W1i), term(W7i)}), Dm = sum({term(W1r), term(W7r, -1)});
    const HeldValue Sa = name(sum({term(c.s, sum({term(W1r), term(W7r)}))}), "Sa");
    const HeldValue Sb = name(sum({term(c.s, sum({term(W1i), term(W7i, -1)}))}), "Sb");
    const HeldValue h = sum({term(T), term(K4)}), hm = sum({term(T), term(c.half, K4, -1)});
    const HeldValue hp = sum({term(hm), term(L4)}), hn = sum({term(hm), term(L4, -1)});
    const HeldValue jj = sum({term(P6), term(K10)}), jm = sum({term(P6), term(c.half, K10, -1)});
    const HeldValue jp = sum({term(jm), term(L10)}), jn = sum({term(jm), term(L10, -1)});
    o.R[1] = sum({term(h), term(jj)}), o.R[5] = sum({term(h), term(jj, -1)});
    o.R[9] = sum({term(hp), term(jp)}), o.R[6] = sum({term(hp), term(jp, -1)});
    o.R[3] = sum({term(hn), term(jn)}), o.R[2] = sum({term(hn), term(jn, -1)});
    const HeldValue qa = sum({term(M9i), term(c.half, J, -1)}), qb = sum({term(M9r), term(c.half, Dm, -1)});
    o.Q[1] = sum({term(M9i), term(J)});
    o.Q[9] = sum({term(qa), term(Sa)}), o.Q[3] = sum({term(qa), term(Sa, -1)});
    o.Q[5] = sum({term(M9r), term(Dm)});
    o.Q[6] = sum({term(qb), term(Sb, -1)}), o.Q[2] = sum({term(qb), term(Sb)});
    return o;
  };
  std::vector<HeldValue> re, im;
  for (const HeldComplex& v : y) re.push_back(v.re), im.push_back(v.im);
  const Part13 a = part(re, "r"), b = part(im, "i");
  std::vector<HeldComplex> Y(13);
  Y[0] = {a.Y0, b.Y0};
  // Y[k] = R + i*Q, Y[13-k] = R - i*Q (R = a.R + i*b.R, Q = a.Q + i*b.Q).
  for (int k : {1, 5, 9, 6, 3, 2}) {
    Y[k] = {sum({term(a.R[k]), term(b.Q[k], -1)}), sum({term(b.R[k]), term(a.Q[k])})};
    Y[13 - k] = {sum({term(a.R[k]), term(b.Q[k])}), sum({term(b.R[k]), term(a.Q[k], -1)})};
  }
  return Y;
}

// ---- the pairs-first four-lane form
// RaderWinograd_13_PairsFirst in FourLaneSplit (single precision), one
// module per lane: the 13-point Rader module (g = 2) whose length-12 cyclic
// convolution is split 4 x 3 by q = (3a + 4b) mod 12, n(a, b) =
// 2^((3a + 4b) mod 12) mod 13 (rows (1, 3, 9), (8, 11, 7), (12, 10, 4),
// (5, 2, 6), each a coset of {1, 3, 9}), folding the pairs first:
//   S, D[a][b] = u[n(a, b)] +- u[13 - n(a, b)] (a = 0, 1);
//   P[b], Q[b] = S[0][b] +- S[1][b];
//   3-point steps along b on P, Q, D0 = D[0][.], D1 = D[1][.]:
//     T_s = T0 + (T1 + T2), T_h = T0 - 0.5*(T1 + T2), T_d = s*(T1 - T2);
//   V[0] = u[0] + P_s, F0 = u[0] - P_s*(1/12), Y6 = Q_s*(sqrt(13)/12);
//   with c_k, e_k = 2 Re B_r[k]/12, 2 Im B_r[k]/12 (magnitudes stored, the
//   signs carried by the additions), the bin pairs as sums G and
//   differences H:
//     G3 = i*(c3*D1_s + e3*D0_s),  H3 = c3*D0_s - e3*D1_s,
//     G4 = c4*P_h + e4*P_d,        H4 = i*(e4*P_h - c4*P_d),
//     G2 = c2*Q_h - e2*Q_d,        H2 = i*(c2*Q_d + e2*Q_h),
//     G1 = i*(e1*(D0_h - D1_d) - c1*(D0_d + D1_h)),
//     H1 = c1*(D0_h - D1_d) + e1*(D0_d + D1_h),
//     G5 = i*(c5*(D0_d - D1_h) + e5*(D0_h + D1_d)),
//     H5 = c5*(D0_h + D1_d) - e5*(D0_d - D1_h);
//   along a' = 0..3: R0 = (F0 + Y6) + G3, (F0 - Y6) - i*H3, (F0 + Y6) - G3,
//     (F0 - Y6) + i*H3; R+ = (G4 +- G2) + E+ with E+ = G1 + G5,
//     i*(H1 + H5), -(G1 + G5), -i*(H1 + H5); R- = (H4 -+ H2) + E- with
//     E- = H1 - H5, i*(G1 - G5), -(H1 - H5), -i*(G1 - G5) (the upper sign
//     for even a');
//   along b: V[t0] = R0 + R+, V[t1], V[t2] = (R0 - 0.5*R+) +- i*s*R-,
//     (t0, t1, t2) = (1, 9, 3), (5, 6, 2), (12, 4, 10), (8, 7, 11).
// A factor i is folded into the additions. 76 products, 176 additions and
// subtractions per lane.
namespace {

// A value with a sign and an optional factor i: s * (i if `i`) * v. Sums
// choose addition or subtraction by the signs and fold a factor i into the
// additions; products with stored magnitudes take the constant's sign.
struct T4 {
  V4 v;
  int s = +1;
  bool i = false;
};

class Tagged {
 public:
  explicit Tagged(FourLane& F) : F_(F) {}
  static T4 neg(T4 a) { return {a.v, -a.s, a.i}; }
  static T4 times_i(T4 a) { return a.i ? T4{a.v, -a.s, false} : T4{a.v, a.s, true}; }
  T4 add(T4 a, T4 b) {
    if (a.i == b.i) return {a.s == b.s ? F_.add(a.v, b.v) : F_.sub(a.v, b.v), a.s, a.i};
    // One of the two carries the factor i: a + sign*i*b on the other.
    if (a.i) std::swap(a, b);
    return {F_.add_i(a.v, b.v, a.s * b.s), a.s, false};
  }
  T4 sub(T4 a, T4 b) { return add(a, neg(b)); }
  T4 mul(T4 a, const std::string& entry, int sign = +1) { return {F_.mul(a.v, entry), a.s * sign, a.i}; }

 private:
  FourLane& F_;
};

}  // namespace

std::vector<V4> rader_winograd_13(FourLane& F, const std::vector<V4>& in, int r, const PairsFirst13Consts& c) {
  if (in.size() != 13) throw std::runtime_error("RaderWinograd_13_PairsFirst needs 13 inputs");
  Tagged T(F);
  std::vector<T4> u(13);
  for (int n = 0; n < 13; ++n) u[n] = T4{in[n]};
  static const int kN[4][3] = {{1, 3, 9}, {8, 11, 7}, {12, 10, 4}, {5, 2, 6}};

  // Pair fold, then the second fold of the sums.
  std::array<std::array<T4, 3>, 2> S, D;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 3; ++b) {
      S[a][b] = T.add(u[kN[a][b]], u[13 - kN[a][b]]);
      D[a][b] = T.sub(u[kN[a][b]], u[13 - kN[a][b]]);
    }
  std::array<T4, 3> P, Q;
  for (int b = 0; b < 3; ++b) {
    P[b] = T.add(S[0][b], S[1][b]);
    Q[b] = T.sub(S[0][b], S[1][b]);
  }
  struct Three {
    T4 s, h, d;
  };
  auto three = [&](const std::array<T4, 3>& t) {
    const T4 sum = T.add(t[1], t[2]);
    return Three{T.add(t[0], sum), T.sub(t[0], T.mul(sum, c.half)), T.mul(T.sub(t[1], t[2]), c.s)};
  };
  const Three p = three(P), q = three(Q), d0 = three(D[0]), d1 = three(D[1]);

  // Products. c_k and e_k carry the signs of Re and Im of B_r[k].
  auto cc = [&](T4 v, int k) { return T.mul(v, c.re[k - 1], spectrum_sign(r, k, false)); };
  auto ee = [&](T4 v, int k) { return T.mul(v, c.im[k - 1], spectrum_sign(r, k, true)); };
  std::vector<V4> out(13);
  {
    const T4 v0 = T.add(u[0], p.s);
    if (v0.s < 0 || v0.i) throw std::runtime_error("PairsFirst: V[0] held negated");
    out[0] = v0.v;
  }
  const T4 f0 = T.sub(u[0], T.mul(p.s, c.inv12));
  const T4 y6 = T.mul(q.s, c.u, spectrum_sign(r, 6, false));
  const T4 g3 = Tagged::times_i(T.add(cc(d1.s, 3), ee(d0.s, 3)));
  const T4 h3 = T.sub(cc(d0.s, 3), ee(d1.s, 3));
  const T4 g4 = T.add(cc(p.h, 4), ee(p.d, 4));
  const T4 h4 = Tagged::times_i(T.sub(ee(p.h, 4), cc(p.d, 4)));
  const T4 g2 = T.sub(cc(q.h, 2), ee(q.d, 2));
  const T4 h2 = Tagged::times_i(T.add(cc(q.d, 2), ee(q.h, 2)));
  const T4 x1 = T.sub(d0.h, d1.d), y1 = T.add(d0.d, d1.h);
  const T4 g1 = Tagged::times_i(T.sub(ee(x1, 1), cc(y1, 1)));
  const T4 h1 = T.add(cc(x1, 1), ee(y1, 1));
  const T4 x5 = T.sub(d0.d, d1.h), y5 = T.add(d0.h, d1.d);
  const T4 g5 = Tagged::times_i(T.add(cc(x5, 5), ee(y5, 5)));
  const T4 h5 = T.sub(cc(y5, 5), ee(x5, 5));

  // Output side along a.
  const T4 fp = T.add(f0, y6), fm = T.sub(f0, y6);
  const std::array<T4, 4> r0 = {T.add(fp, g3), T.sub(fm, Tagged::times_i(h3)), T.sub(fp, g3),
                                T.add(fm, Tagged::times_i(h3))};
  const T4 g42p = T.add(g4, g2), g42m = T.sub(g4, g2), h42m = T.sub(h4, h2), h42p = T.add(h4, h2);
  const T4 g15p = T.add(g1, g5), h15p = T.add(h1, h5), h15m = T.sub(h1, h5), g15m = T.sub(g1, g5);
  const std::array<T4, 4> rp = {T.add(g42p, g15p), T.add(g42m, Tagged::times_i(h15p)), T.sub(g42p, g15p),
                                T.sub(g42m, Tagged::times_i(h15p))};
  const std::array<T4, 4> rm = {T.add(h42m, h15m), T.add(h42p, Tagged::times_i(g15m)), T.sub(h42m, h15m),
                                T.sub(h42p, Tagged::times_i(g15m))};

  // Output side along b: the 3-point step on each a'.
  static const int kT[4][3] = {{1, 9, 3}, {5, 6, 2}, {12, 4, 10}, {8, 7, 11}};
  for (int a = 0; a < 4; ++a) {
    const T4 v0 = T.add(r0[a], rp[a]);
    const T4 m = T.sub(r0[a], T.mul(rp[a], c.half));
    const T4 is = Tagged::times_i(T.mul(rm[a], c.s));
    const T4 v1 = T.add(m, is), v2 = T.sub(m, is);
    for (const T4* v : {&v0, &v1, &v2})
      if (v->s < 0 || v->i) throw std::runtime_error("PairsFirst: an output held negated");
    out[kT[a][0]] = v0.v;
    out[kT[a][1]] = v1.v;
    out[kT[a][2]] = v2.v;
  }
  return out;
}

StageModule rader_winograd_13_module(const PairsFirst13Consts& c) {
  return custom_module(13, "RaderWinograd_13_PairsFirst", [c](FourLane& F, const std::vector<V4>& y,
                                                              const ModuleCall& call) {
    const std::vector<V4> v = rader_winograd_13(F, y, call.power, c);
    std::vector<OutPart<V4>> out(13);
    for (int k = 0; k < 13; ++k) out[k].cos = v[k];
    return out;
  });
}

// ---- the inverse pair-fold form
// RaderWinograd_13_PairFold: the complex inverse 13-point module of the
// conjugate-pair bin columns of the real inverse kernels of lengths 39 and
// 52, W[n] = sum over k of Z[k] * exp(+2*pi*i*r*k*n/13), any rotation r.
//
// Rader's algorithm with g = 2: a[q] = Z[2^q mod 13], the cyclic
// convolution of length 12 with b_r[t] = exp(+2*pi*i*r*7^t/13) through
// A[m] = sum over q of a[q] * exp(-2*pi*i*q*m/12) and K_r[m] = DFT(b_r)/12;
// W[7^p mod 13] = Z[0] + c[p], W[0] = Z[0] + A[0]. Every step acts on the
// real and on the imaginary part alike:
//   1. S_q, D_q = a[q] +- a[q+6] (q = 0 .. 5, the pairs Z[k] +- Z[13-k]);
//   2. E_q, F_q = S_q +- S_(q+3) (q = 0, 1, 2);
//   3. triple steps T(u, v, w): u + (v + w), u - 0.5*(v + w),
//      (sqrt(3)/2)*(v - w), on (E_0, E_1, E_2) -> A[0] = sE, hE, tE; on
//      (F_0, -F_1, F_2) -> A[6] = sF, hF, tF; on (D_0, D_4, -D_2) and
//      (D_3, -D_1, -D_5) -> s1, h1, t1 and s2, h2, t2;
//   4. the bin pairs (m, 12 - m) as P +- i*Q: (4, 8) hE, tE; (2, 10) hF,
//      tF; (3, 9) s1, s2; (1, 11) h1 - t2, h2 + t1; (5, 7) h1 + t2, h2 - t1;
//   5. products with a_m = 2|Re K_r[m]|, b_m = 2|Im K_r[m]|:
//      U = a_m*P +- b_m*Q, V = b_m*P +- a_m*Q (the pairs (4, 8) and (2, 10)
//      form V with sqrt(3)/2 folded into the constants); G0 = Z[0] -
//      sE*(1/12), G6 = sF*sqrt(13)/12;
//   6. the inverse triple steps x + U, (x - 0.5*U) +- V on (G0, U, V) of
//      (4, 8) and (G6, U, V) of (2, 10), joined by sum and difference; the
//      U and the V of (1, 11) and (5, 7) joined by sum and difference, then
//      the triple steps on x = V of (3, 9) and x = U of (3, 9), with
//      sqrt(3)/2 after the products; W[k], W[13 - k] the sum and the
//      difference of the two branches (the second turned by i).
// 72 products, 176 additions and subtractions. Signs of K_r are carried by
// the choice of addition or subtraction; the table holds magnitudes.
//
// Single precision (DoubleProductRule): every step with a product is formed
// in double and rounded once; the outer sums of the triples on F and on the
// differences are formed in double and enter their products unrounded
// (sF into G6, s1 and s2 into the products of (3, 9)); every other sum is
// single. Output 0 keeps the terms of Z[0] + sE.
namespace {

using Lane = HeldValue HeldComplex::*;
constexpr Lane kLanes[2] = {&HeldComplex::re, &HeldComplex::im};

HeldValue sum2(RealKernel& K, HeldValue x, HeldValue y, int sign) { return held_sum(K, {term(x), term(y, sign)}); }

// One lane of a triple step T(u, v, w): the sum u + (v + w) (or its terms,
// when it is formed inside the steps that take it), the half-difference
// u - 0.5*(v + w) and the s-difference (sqrt(3)/2)*(v - w).
struct TripleLane {
  HeldValue sum, half, sdiff;
  std::vector<SumTerm> sum_terms;
};
struct Triple {
  TripleLane lane[2];
};

Triple triple(RealKernel& K, const HeldComplex& u, const HeldComplex& v, const HeldComplex& w, bool sum_in_steps) {
  Triple t;
  for (int l = 0; l < 2; ++l) {
    const Lane L = kLanes[l];
    const HeldValue vw = sum2(K, v.*L, w.*L, +1), dw = sum2(K, v.*L, w.*L, -1);
    TripleLane& o = t.lane[l];
    if (sum_in_steps) o.sum_terms = {term(u.*L), term(vw)};
    else o.sum = sum2(K, u.*L, vw, +1);
    o.half = held_sum(K, {term(u.*L), term("half", vw, -1)});
    o.sdiff = held_sum(K, {term("h", dw)});
  }
  return t;
}

}  // namespace

Module<InverseComplexForm> rader_winograd_13_inverse(bool leading_positive) {
  return {"RaderWinograd_13", 13, [leading_positive](RealKernel& K, const std::vector<HeldComplex>& Z,
                                                     const ModuleCall& call) {
    if (Z.size() != 13) throw std::runtime_error("RaderWinograd_13_PairFold: thirteen inputs");
    const int r = reduce(call.power, 13);
    if (r == 0) throw std::runtime_error("RaderWinograd_13_PairFold: root power prime to 13");
    // Signs of Re and Im of K_r[m] (those of B_r[m] = 12 K_r[m]).
    auto sign = [r](int m, bool imag) { return rader_winograd_h_sign(13, m, imag, r); };

    // Rader order and the pair butterflies.
    std::vector<HeldComplex> a(12);
    for (int q = 0, k = 1; q < 12; ++q, k = 2 * k % 13) a[q] = Z[k];
    HeldComplex S[6], D[6], E[3], F[3];
    for (const Lane L : kLanes) {
      for (int q = 0; q < 6; ++q) {
        S[q].*L = sum2(K, a[q].*L, a[q + 6].*L, +1);
        D[q].*L = sum2(K, a[q].*L, a[q + 6].*L, -1);
      }
      for (int q = 0; q < 3; ++q) {
        E[q].*L = sum2(K, S[q].*L, S[q + 3].*L, +1);
        F[q].*L = sum2(K, S[q].*L, S[q + 3].*L, -1);
      }
    }
    // F_4 = -F_1, F_8 = F_2; D_8 = -D_2, D_7 = -D_1, D_11 = -D_5.
    const Triple tE = triple(K, E[0], E[1], E[2], false);
    auto neg = [](const HeldComplex& z) { return HeldComplex{negated(z.re), negated(z.im)}; };
    const Triple T_F = triple(K, F[0], neg(F[1]), F[2], true);
    const Triple T_1 = triple(K, D[0], D[4], neg(D[2]), true);
    const Triple T_2 = triple(K, D[3], neg(D[1]), neg(D[5]), true);

    // The bin pairs: P + i*Q = A[m*], P - i*Q = A[12 - m*]; m the index of
    // the multipliers a_m, b_m.
    struct Pair {
      int m, mstar;
      StepValue P[2], Q[2];
    };
    Pair pairs[5] = {{4, 8, {}, {}}, {2, 2, {}, {}}, {3, 3, {}, {}}, {1, 11, {}, {}}, {5, 7, {}, {}}};
    for (int l = 0; l < 2; ++l) {
      pairs[0].P[l] = {tE.lane[l].half, {}};
      pairs[0].Q[l] = {tE.lane[l].sdiff, {}};
      pairs[1].P[l] = {T_F.lane[l].half, {}};
      pairs[1].Q[l] = {T_F.lane[l].sdiff, {}};
      pairs[2].P[l] = {HeldValue{}, T_1.lane[l].sum_terms};
      pairs[2].Q[l] = {HeldValue{}, T_2.lane[l].sum_terms};
      const TripleLane &d1 = T_1.lane[l], &d2 = T_2.lane[l];
      pairs[3].P[l] = {sum2(K, d1.half, d2.sdiff, -1), {}};
      pairs[3].Q[l] = {sum2(K, d2.half, d1.sdiff, +1), {}};
      pairs[4].P[l] = {sum2(K, d1.half, d2.sdiff, +1), {}};
      pairs[4].Q[l] = {sum2(K, d2.half, d1.sdiff, -1), {}};
    }

    // Products: with K_r[m*] = alpha + i*beta, U = 2(alpha P - beta Q) and
    // V = 2(beta P + alpha Q); C[m*] = (U + iV)/2, and C[12 - m*] is
    // (U - iV)/2 for even m*, (-U + iV)/2 for odd m*.
    HeldComplex U[5], V[5];
    for (int j = 0; j < 5; ++j) {
      const Pair& pr = pairs[j];
      const int sa = sign(pr.mstar, false), sb = sign(pr.mstar, true);
      const std::string m = std::to_string(pr.m);
      const bool folded = pr.m == 2 || pr.m == 4;  // V carries the sqrt(3)/2 of its triple step
      for (int l = 0; l < 2; ++l) {
        const Lane L = kLanes[l];
        const std::string ca = "re" + m, cb = "im" + m, fa = (folded ? "hre" : "re") + m, fb = (folded ? "him" : "im") + m;
        if (!leading_positive) {
          U[j].*L = signed_step(K, {{ca, pr.P[l], sa}, {cb, pr.Q[l], -sb}});
          V[j].*L = signed_step(K, {{fb, pr.P[l], sb}, {fa, pr.Q[l], sa}});
          continue;
        }
        const HeldValue u = signed_step(K, {{ca, pr.P[l], +1}, {cb, pr.Q[l], -sa * sb}});
        const HeldValue w = signed_step(K, {{fb, pr.P[l], +1}, {fa, pr.Q[l], sa * sb}});
        U[j].*L = sa > 0 ? u : negated(u);
        V[j].*L = sb > 0 ? w : negated(w);
      }
    }
    HeldComplex G0, G6;
    const int s6 = sign(6, false);
    for (int l = 0; l < 2; ++l) {
      const Lane L = kLanes[l];
      G0.*L = held_sum(K, {term(Z[0].*L), term("M0", tE.lane[l].sum, -1)});
      G6.*L = signed_step(K, {{"M6", {HeldValue{}, T_F.lane[l].sum_terms}, s6}});
    }

    // Inverse half. ce[p] (p = 0 .. 5) from the even bins, O[p] from the
    // odd ones: W[7^p] = ce[p] + i*O[p], W[7^(p+6)] = ce[p] - i*O[p].
    HeldComplex ce[6], O[6];
    for (const Lane L : kLanes) {
      const HeldValue u48 = U[0].*L, v48 = V[0].*L, u210 = U[1].*L, v210 = V[1].*L;
      const HeldValue o0 = sum2(K, G0.*L, u48, +1);
      const HeldValue hh = held_sum(K, {term(G0.*L), term("half", u48, -1)});
      const HeldValue o1 = sum2(K, hh, v48, +1), o2 = sum2(K, hh, v48, -1);
      const HeldValue q0 = sum2(K, G6.*L, u210, +1);
      const HeldValue hq = held_sum(K, {term(G6.*L), term("half", u210, -1)});
      const HeldValue qp = sum2(K, hq, v210, +1), qm = sum2(K, hq, v210, -1);
      ce[0].*L = sum2(K, o0, q0, +1);
      ce[3].*L = sum2(K, o0, q0, -1);
      ce[1].*L = sum2(K, o1, qp, -1);
      ce[4].*L = sum2(K, o1, qp, +1);
      ce[2].*L = sum2(K, o2, qm, +1);
      ce[5].*L = sum2(K, o2, qm, -1);

      const HeldValue u3 = U[2].*L, v3 = V[2].*L, u1 = U[3].*L, v1 = V[3].*L, u5 = U[4].*L, v5 = V[4].*L;
      const HeldValue su = sum2(K, u1, u5, +1), du = sum2(K, u5, u1, -1);
      const HeldValue sv = sum2(K, v1, v5, +1), dv = sum2(K, v1, v5, -1);
      const HeldValue ha = held_sum(K, {term(v3), term("half", sv, -1)});
      const HeldValue ka = held_sum(K, {term("h", du)});
      const HeldValue hb = held_sum(K, {term(u3), term("half", su, -1)});
      const HeldValue kb = held_sum(K, {term("h", dv)});
      O[0].*L = sum2(K, v3, sv, +1);
      O[4].*L = sum2(K, ha, ka, +1);
      O[2].*L = negated(sum2(K, ha, ka, -1));
      O[3].*L = negated(sum2(K, u3, su, +1));
      O[1].*L = sum2(K, hb, kb, +1);
      O[5].*L = sum2(K, hb, kb, -1);
    }

    std::vector<StepComplex> W(13);
    for (int l = 0; l < 2; ++l) {
      const Lane L = kLanes[l];
      StepValue& w0 = l == 0 ? W[0].re : W[0].im;
      w0 = {sum2(K, Z[0].*L, tE.lane[l].sum, +1), {term(Z[0].*L), term(tE.lane[l].sum)}};
    }
    for (int p = 0, n = 1; p < 6; ++p, n = 7 * n % 13) {
      const HeldComplex plus{sum2(K, ce[p].re, O[p].im, -1), sum2(K, ce[p].im, O[p].re, +1)};
      const HeldComplex minus{sum2(K, ce[p].re, O[p].im, +1), sum2(K, ce[p].im, O[p].re, -1)};
      W[n] = step_complex(plus);
      W[13 - n] = step_complex(minus);
    }
    return W;
  }};
}

// ---- the real-input form _R with any root
// RaderWinograd_13_R with a rotated root w13^r, for the 13-point modules of
// the composite lengths 26, 39 and 52 (root w13^(N/13)).
//
// The module performs the operations of RaderWinograd_13_R with the plain
// root (schemes/rader_winograd.h), in the same association and the
// same precisions, with every spectrum value of the plain kernel sequence
// replaced by the same part (bin, real or imaginary part) of the spectrum
// B_r of the rotated sequence w13^(r*2^-q). The table holds only the
// magnitudes; each sign of B_r is carried by the sums the product enters
// (held_sum: an addition and a subtraction exchange roles, or the operands
// of a subtraction change places), so that every value equals, up to its
// sign, the plain module's value evaluated with the signed rotated values.
// Output m is A[m] = sum over j of a[j]*w13^(r*j*m). Each output is one
// addition or subtraction of two values; where it is a subtraction, the
// module delivers the imaginary part with its own sign or reversed (held
// negative, the difference taken the other way round) as the kernel takes
// it; where it is a sum of two values of one sign, that sign is forced and
// must be the kernel's.
const std::vector<std::string>& rader_winograd_13_r_module_constant_names() {
  static const std::vector<std::string> names = {"half", "c3",  "k0",  "kr1", "ki1", "kr2", "ki2", "kr3",
                                                 "ki3",  "kr4", "ki4", "kr5", "ki5", "k6",  "h",   "t"};
  return names;
}

double rader_winograd_13_r_module_constant(int r, const std::string& name) {
  const double c3 = sin2pi_f64(1, 3);
  if (name == "half") return 0.5;
  if (name == "c3") return c3;
  if (name == "h") return 0.5 * c3;
  if (name == "t") return c3 * c3;
  if (name == "k0") return rader_rotated_multiplier(13, r, 0, false);
  if (name == "k6") return rader_rotated_multiplier(13, r, 6, false);
  if (name.size() == 3 && (name[1] == 'r' || name[1] == 'i') && name[2] >= '1' && name[2] <= '5')
    return rader_rotated_multiplier(13, r, name[2] - '0', name[1] == 'i');
  throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
}

Module<RealInputForm> rader_winograd_13_r_module(int root, const std::set<int>& reversed,
                                      const RaderWinograd13RealOptions& options) {
  const int r = reduce(root, 13);
  if (r == 0) throw std::runtime_error("RaderWinograd_13_R: a root power divisible by 13");
  // The signs of the rotated spectrum, part by part (B_r[0] = -1 for every r).
  int sre[7], sim[7];
  for (int k = 1; k <= 6; ++k) {
    sre[k] = spectrum_sign(r, k, false);
    sim[k] = spectrum_sign(r, k, true);
  }
  for (int m : reversed)
    if (m < 1 || m > 6) throw std::runtime_error("RaderWinograd_13_R has no imaginary output " + std::to_string(m));
  for (const auto& [name, entry] : options.entries) {
    const std::vector<std::string>& names = rader_winograd_13_r_module_constant_names();
    if (std::find(names.begin(), names.end(), name) == names.end())
      throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
  }
  return {"RaderWinograd_13_R", 13, [r, sre, sim, reversed, options](RealKernel& K, const std::vector<HeldValue>& x,
                                                                     const ModuleCall& call) {
    // The table entry of a module constant.
    auto E = [&](const std::string& name) {
      const auto e = options.entries.find(name);
      return e == options.entries.end() ? name : e->second;
    };
    if (x.size() != 13) throw std::runtime_error("RaderWinograd_13_R takes 13 values");
    if (reduce(call.power, 13) != r)
      throw std::runtime_error("RaderWinograd_13_R: made for the root power " + std::to_string(r));
    for (const HeldValue& v : x)
      if ((v.neg && !options.held_signs) || v.v.open)
        throw std::runtime_error("RaderWinograd_13_R takes rounded values held positive");
    for (const std::string& c : rader_winograd_13_r_module_constant_names())
      if (!K.has_constant(E(c))) throw std::runtime_error("RaderWinograd_13_R: the kernel lacks the constant " + E(c));

    auto plus = [&](HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b)}); };
    auto minus = [&](HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b, -1)}); };
    auto name = [&](HeldValue v, const std::string& n) {
      K.label(v.v.node, n);
      return v;
    };
    // Signed spectrum parts: Re B_r[k] and Im B_r[k] as (table entry, sign).
    auto Re = [&](int k) { return std::make_pair(E("kr" + std::to_string(k)), sre[k]); };
    auto Im = [&](int k) { return std::make_pair(E("ki" + std::to_string(k)), sim[k]); };
    // c1*u + c2*v, each c a signed spectrum part times an extra sign.
    auto pair = [&](std::pair<std::string, int> c1, int e1, HeldValue u, std::pair<std::string, int> c2, int e2,
                    HeldValue v) {
      return held_sum(K, {term(c1.first, u, c1.second * e1), term(c2.first, v, c2.second * e2)});
    };

    // Fold: coset j = (u, v, w) = (a[c], a[3c], a[9c]), c = 1, 8, 12, 5.
    const int reps[4] = {1, 8, 12, 5};
    HeldValue S[4], R[4], I[4];
    for (int j = 0; j < 4; ++j) {
      const int c = reps[j];
      const std::string n = std::to_string(j);
      const HeldValue u = x[c], v = x[3 * c % 13], w = x[9 * c % 13];
      const HeldValue p = name(plus(v, w), "p" + n), m = name(minus(v, w), "m" + n);
      S[j] = name(plus(u, p), "S" + n);
      R[j] = name(held_sum(K, {term(u), term(E("half"), p, -1)}), "R" + n);
      I[j] = name(held_sum(K, {term(E("c3"), m)}), "I" + n);
    }

    // 4-point stage: shared partial sums, then the bins.
    const HeldValue S02 = plus(S[0], S[2]), S13 = plus(S[1], S[3]);
    const HeldValue R02 = plus(R[0], R[2]), R13 = plus(R[1], R[3]);
    const HeldValue I02 = plus(I[0], I[2]), I13 = plus(I[1], I[3]);
    const HeldValue R0m2 = minus(R[0], R[2]), I3m1 = minus(I[3], I[1]);
    const HeldValue I2m0 = minus(I[2], I[0]), R1m3 = minus(R[1], R[3]);
    const HeldValue T0 = name(plus(S02, S13), "T0"), T6 = name(minus(S02, S13), "T6");
    const HeldValue P = name(minus(S[0], S[2]), "P"), Q = name(minus(S[1], S[3]), "Q");
    const HeldValue U0 = name(plus(R02, R13), "U0"), V0 = name(plus(I02, I13), "V0");
    const HeldValue U2 = name(minus(R02, R13), "U2"), V2 = name(minus(I13, I02), "V2");
    const HeldValue E1 = name(plus(R0m2, I3m1), "E1"), F1 = name(minus(I2m0, R1m3), "F1");
    const HeldValue E7 = name(minus(R0m2, I3m1), "E7"), F7 = name(plus(I2m0, R1m3), "F7");

    // Product stage: the plain module's products with each plain spectrum
    // part replaced by the signed rotated one.
    const HeldValue x0 = x[0];
    const HeldValue Z0 = name(held_sum(K, {term(x0), term(E("k0"), T0, -1)}), "Z0");
    const HeldValue Z6 = name(held_sum(K, {term(E("k6"), T6, sre[6])}), "Z6");
    const HeldValue g1r = name(pair(Re(1), +1, E1, Im(1), -1, F1), "g1r");
    const HeldValue g1i = name(pair(Re(1), +1, F1, Im(1), +1, E1), "g1i");
    const HeldValue g10r = name(pair(Re(2), +1, U2, Im(2), +1, V2), "g10r");
    const HeldValue g10i = name(pair(Im(2), +1, U2, Re(2), -1, V2), "g10i");
    const HeldValue g9r = name(pair(Re(3), +1, P, Im(3), -1, Q), "g9r");
    const HeldValue g9i = name(pair(Re(3), +1, Q, Im(3), +1, P), "g9i");
    const HeldValue g4r = name(pair(Re(4), +1, U0, Im(4), +1, V0), "g4r");
    const HeldValue g4i = name(pair(Im(4), +1, U0, Re(4), -1, V0), "g4i");
    const HeldValue g7r = name(pair(Im(5), +1, F7, Re(5), +1, E7), "g7r");
    const HeldValue g7i = name(pair(Im(5), +1, E7, Re(5), -1, F7), "g7i");

    // Output stage; a product of a difference takes the difference as a
    // single value.
    const HeldValue Zp = name(plus(Z0, Z6), "Zp"), Zm = name(minus(Z0, Z6), "Zm");
    const HeldValue G = name(plus(g10r, g4r), "G"), H = name(minus(g4r, g10r), "H");
    const HeldValue L1 = name(held_sum(K, {term(Zp), term(E("half"), G, -1)}), "L1");
    const HeldValue M1 = name(held_sum(K, {term(E("c3"), minus(g4i, g10i))}), "M1");
    const HeldValue L2 = name(held_sum(K, {term(Zm), term(E("half"), H, -1)}), "L2");
    const HeldValue M2 = name(held_sum(K, {term(E("c3"), plus(g10i, g4i))}), "M2");
    const HeldValue J = name(plus(g1i, g7i), "J"), W = name(plus(g1r, g7r), "W");
    const HeldValue Dd = name(minus(g1i, g7i), "D");
    const HeldValue O = name(held_sum(K, {term(g9i), term(E("half"), J, -1)}), "O");
    const HeldValue Oc = name(held_sum(K, {term(E("c3"), minus(g7r, g1r))}), "Oc");
    const HeldValue Kv = name(held_sum(K, {term(E("c3"), Dd), term(E("half"), W, -1)}), "K");
    const HeldValue Kq = name(held_sum(K, {term(E("h"), Dd), term(E("t"), W)}), "Kq");
    const HeldValue Kr = name(held_sum(K, {term(E("half"), Kv), term(g9r)}), "Kr");

    // An output a*sa + b*sb: a sum of two values of one sign has that sign;
    // a difference is taken the way round that delivers the part with its
    // own sign, or reversed where the kernel takes it so.
    auto deliver = [&](HeldValue a, int sa, HeldValue b, int sb, bool rev, const std::string& what) {
      const int ea = sa * (a.neg ? -1 : 1), eb = sb * (b.neg ? -1 : 1);
      if (ea == eb) {
        const HeldValue v = held_sum(K, {term(a, sa), term(b, sb)});
        if (options.held_signs) return v;
        if (v.neg != rev)
          throw std::runtime_error("RaderWinograd_13_R: " + what + " comes out " + (v.neg ? "reversed" : "unreversed"));
        return v;
      }
      if (!rev) return held_sum(K, {term(a, sa), term(b, sb)});
      return negated(held_sum(K, {term(a, -sa), term(b, -sb)}));
    };
    auto im = [&](int m, HeldValue a, int sa, HeldValue b, int sb) {
      return deliver(a, sa, b, sb, reversed.count(m) > 0, "Im A[" + std::to_string(m) + "]");
    };
    auto re = [&](int m, HeldValue a, int sa, HeldValue b, int sb) {
      return deliver(a, sa, b, sb, false, "Re A[" + std::to_string(m) + "]");
    };
    return RealSpectrum{
        {re(0, T0, +1, x0, +1), {}},
        {re(1, Zp, +1, G, +1), im(1, g9i, +1, J, +1)},
        {re(2, L2, +1, M2, +1), im(2, Kv, +1, g9r, -1)},
        {re(3, L1, +1, M1, +1), im(3, O, +1, Oc, +1)},
        {re(4, L1, +1, M1, -1), im(4, O, -1, Oc, +1)},
        {re(5, Zm, +1, H, +1), im(5, Kq, +1, Kr, -1)},
        {re(6, L2, +1, M2, -1), im(6, Kr, -1, Kq, -1)},
    };
  }};
}

// ---- the real-output form _H

const std::vector<std::string>& rader_winograd_13_h_constant_names() {
  static const std::vector<std::string> names = {"half", "h",   "M0",  "M6",  "re1",  "im1",  "re2",  "im2", "re3",
                                                 "im3",  "re4", "im4", "re5", "im5", "hre2", "him2", "hre4", "him4"};
  return names;
}

double rader_winograd_13_h_constant(const std::string& name, int r) {
  if (name == "half") return 0.5;
  if (name == "h") return sin2pi_f64(1, 3);
  return rader_winograd_h_multiplier(13, name, r);
}

namespace {

// The program of RaderWinograd_13_H for the root power 1.
const std::vector<RaderWinogradHAssignment>& program_13() {
  // Half sequence in Rader order: y = (a1, a2, a4, a5, a3, a6),
  // z = (b1, b2, b4, -b5, b3, b6) (bin 8 = conj bin 5); cosets of {1, 3, 9}
  // on it: (1, 3, 4) and (5, 2, 6).
  static const std::vector<RaderWinogradHAssignment> program =
      {
          // Real parts: a 3-point transform per coset, their sum and difference.
          {"e1", "a4 + a3"},
          {"P0", "e1 + a1"},
          {"P1", "a1 - e1*half"},
          {"d1", "a4 - a3"},
          {"P2", "d1*h"},
          {"e2", "a6 + a2"},
          {"Q0", "e2 + a5"},
          {"Q1", "a5 - e2*half"},
          {"d2", "a6 - a2"},
          {"Q2", "d2*h"},
          {"Sc", "P1 + Q1"},
          {"Dc", "P1 - Q1"},
          {"Ss", "P2 + Q2"},
          {"Ds", "Q2 - P2"},
          {"S0", "P0 + Q0"},
          {"D0", "P0 - Q0"},
          // Imaginary parts: z[q] turned by exp(+2*pi*i*q/12), q and q + 3
          // added, then a complex 3-point transform with exp(+2*pi*i/3).
          {"U1", "b2*half + b3*h"},
          {"V1", "h*b2 - half*b3"},
          {"V2", "half*b4 - h*b6"},
          {"U2", "b4*h + b6*half"},
          {"V", "V1 + V2"},
          {"U", "U1 + U2"},
          {"T0r", "V + b1"},
          {"T0i", "U - b5"},
          {"Mr", "b1 - V*half"},
          {"Mi", "b5 + U*half"},
          {"Ud", "U1 - U2"},
          {"Nr", "Ud*h"},
          {"Vd", "V1 - V2"},
          {"Ni", "Vd*h"},
          {"T1r", "Mr - Nr"},
          {"T2r", "Mr + Nr"},
          {"T1i", "Ni - Mi"},
          {"T2i", "Mi + Ni"},
          // Multipliers (K4h, K2h already times h for the next stage).
          {"Y0", "r0 - M0*S0"},
          {"Y6", "D0*M6"},
          {"K4r", "re4*Sc - im4*Ss"},
          {"K4h", "Sc*him4 + Ss*hre4"},
          {"K2r", "re2*Dc - im2*Ds"},
          {"K2h", "Dc*him2 + Ds*hre2"},
          {"L1a", "im1*T0r + re1*T0i"},
          {"L1b", "T0r*re1 - T0i*im1"},
          {"L3a", "T2r*re3 - T2i*im3"},
          {"L3b", "im3*T2r + re3*T2i"},
          {"L5a", "T1i*im5 - T1r*re5"},
          {"L5b", "im5*T1r + re5*T1i"},
          // Even part: 3-point real-output transforms on Y0 (frequency 4)
          // and Y6 (frequency 2), their sum and difference.
          {"Ea", "Y0 - K4r*half"},
          {"Eb", "Y0 + K4r"},
          {"Ec", "Ea - K4h"},
          {"Ed", "Ea + K4h"},
          {"Fa", "Y6 - K2r*half"},
          {"Fb", "K2r + Y6"},
          {"Fc", "Fa - K2h"},
          {"Fd", "Fa + K2h"},
          {"G0", "Eb + Fb"},
          {"G3", "Eb - Fb"},
          {"G4", "Ed + Fc"},
          {"G1", "Ed - Fc"},
          {"G2", "Ec + Fd"},
          {"G5", "Ec - Fd"},
          // Odd part.
          {"Ha", "L5b - L1a"},
          {"Hb", "L1b + L5a"},
          {"O3", "L3a - Hb"},
          {"Hg", "L1b - L5a"},
          {"Hc", "Hg*h"},
          {"Hd", "L3a + Hb*half"},
          {"He", "L3b + Ha*half"},
          {"O4", "He + Hc"},
          {"O2", "Hc - He"},
          {"Hh", "L1a + L5b"},
          {"Hf", "Hh*h"},
          {"O5", "Hd - Hf"},
          {"O1", "Hd + Hf"},
          {"O0", "Ha - L3b"},
          // Outputs: G_m, O_m give the pair x[2^m], x[13 - 2^m].
          {"x0", "S0 + r0"},
          {"x1", "O0 + G0"},
          {"x12", "G0 - O0"},
          {"x2", "G1 - O1"},
          {"x11", "O1 + G1"},
          {"x4", "G2 - O2"},
          {"x9", "O2 + G2"},
          {"x8", "O3 + G3"},
          {"x5", "G3 - O3"},
          {"x3", "G4 - O4"},
          {"x10", "O4 + G4"},
          {"x6", "G5 - O5"},
          {"x7", "O5 + G5"},
      };
  return program;
}

// The sign change of a multiplier's terms under the raised root; the
// h-products hre<k>, him<k> change with their multiplier.
int raised_term_sign(int p, const std::string& name, int r) {
  if (name.rfind("hre", 0) == 0 || name.rfind("him", 0) == 0) return rader_winograd_h_root_sign(p, name.substr(1), r);
  return rader_winograd_h_root_sign(p, name, r);
}

// Runs a program with the multipliers of the root power r: a step whose
// multiplier terms change sign takes its terms with their new signs (the
// sign rule of held_sum exchanges its addition or subtraction, or swaps its
// operands, and may hold the value negated for the steps that take it).
// The formula with each constant name that `entries` lists replaced by its
// table entry.
std::string with_entries(const std::string& formula, const std::map<std::string, std::string>& entries) {
  if (entries.empty()) return formula;
  std::string out, word;
  auto flush = [&] {
    const auto e = entries.find(word);
    out += e == entries.end() ? word : e->second;
    word.clear();
  };
  for (char ch : formula) {
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
      word += ch;
      continue;
    }
    flush();
    out += ch;
  }
  flush();
  return out;
}

void run_raised(RealKernel& K, HeldNames& v, const std::vector<RaderWinogradHAssignment>& program, int p, int r,
                const FormOverrides& overrides, const std::map<std::string, std::string>& entries,
                const std::set<std::string>& in_steps) {
  // The module's name of a table entry, for the sign of its component.
  std::map<std::string, std::string> module_name;
  for (const auto& [name, entry] : entries) module_name[entry] = name;
  auto own_name = [&](const std::string& entry) {
    const auto m = module_name.find(entry);
    return m == module_name.end() ? entry : m->second;
  };
  InStepSums summed;
  for (const RaderWinogradHAssignment& a : program) {
    auto own = overrides.find(a.name);
    if (own != overrides.end()) {
      define(K, v, a.name, own->second, summed);
      continue;
    }
    const std::string formula = with_entries(a.formula, entries);
    std::vector<std::string> names;
    std::vector<SumTerm> terms = held_terms(K, formula, v, &names);
    if (in_steps.count(a.name)) {
      // Not formed: the steps that take it form the sum of its terms.
      for (const SumTerm& t : terms)
        if (!t.constant.empty()) throw std::runtime_error(std::string("RaderWinograd_H: ") + a.name + " is no plain sum");
      summed[a.name] = terms;
      v[a.name] = terms.front().v;  // the name only binds
      continue;
    }
    bool flipped = false;
    for (const SumTerm& t : terms)
      if (!t.constant.empty() && raised_term_sign(p, own_name(t.constant), r) < 0) flipped = true;
    if (!flipped) {
      define(K, v, a.name, formula, summed);
      continue;
    }
    // The step with its new signs; a summed operand enters as its terms.
    std::vector<StepFactor> factors;
    for (size_t j = 0; j < terms.size(); ++j) {
      const SumTerm& t = terms[j];
      const int sign = t.constant.empty() ? t.sign : t.sign * raised_term_sign(p, own_name(t.constant), r);
      auto s = summed.find(names[j]);
      factors.push_back({t.constant, {t.v, s == summed.end() ? std::vector<SumTerm>{} : s->second}, sign});
    }
    const HeldValue h = signed_step(K, factors);
    K.label(h.v.node, a.name);
    v[a.name] = h;
  }
}

}  // namespace

std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  HeldNames v = rader_winograd_h_names(K, Y, 13, rader_winograd_13_h_constant_names());
  run_rader_winograd_h_program(K, v, program_13());
  return rotate_outputs(rader_winograd_h_outputs(v, 13), r);
}

std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides, const std::set<std::string>& in_steps,
                                                  const std::map<std::string, std::string>& entries) {
  const std::vector<std::string>& names = rader_winograd_13_h_constant_names();
  for (const auto& e : entries)
    if (std::find(names.begin(), names.end(), e.first) == names.end())
      throw std::runtime_error("RaderWinograd_13_H has no constant " + e.first);
  HeldNames v = rader_winograd_h_names(K, Y, 13, rader_winograd_13_h_constant_names(), entries);
  for (const auto& o : overrides)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const RaderWinogradHAssignment& a) { return o.first == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + o.first);
  for (const std::string& name : in_steps)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const RaderWinogradHAssignment& a) { return name == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + name);
  run_raised(K, v, program_13(), 13, r, overrides, entries, in_steps);
  return rader_winograd_h_outputs(v, 13);
}

// ---- the complex module on pair values with the plain root

std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c) {
  if (x.size() != 13) throw std::runtime_error("RaderWinograd_13 needs 13 inputs");
  auto add = [&](CVal a, CVal b) { return L.add(a, b); };
  auto sub = [&](CVal a, CVal b) { return L.sub(a, b); };
  auto mul = [&](CVal a, const std::string& k) { return L.mul_const(a, k); };

  const Winograd13Network<CVal> n =
      winograd13_network(x, add, sub, mul, mul, c.half, c.s, c.inv12, c.s_half, c.s_sq, c.u, c.c, c.d);

  std::vector<CVal> out(13);
  out[0] = add(x[0], n.a0);
  // X[n] = R + sign*i*K, X[13-n] = R - sign*i*K.
  auto pair = [&](int k, int sign) {
    out[k] = L.add_i(n.r[k - 1], n.q[k - 1], sign);
    out[13 - k] = L.add_i(n.r[k - 1], n.q[k - 1], -sign);
  };
  pair(1, +1);
  pair(2, +1);
  pair(3, +1);
  pair(5, +1);
  pair(4, -1);
  pair(6, -1);
  return out;
}

// ---- the real-input form _R with the plain root

const std::vector<std::string>& rader_winograd_13_r_constant_names() {
  static const std::vector<std::string> names = {"half", "c3", "k0", "a1", "b1", "a2", "b2", "a3",
                                                 "b3",   "a4", "b4", "b5", "a5", "k6", "h",  "t"};
  return names;
}

double rader_winograd_13_r_constant(const std::string& name) {
  // num/den times Re B[k] (imag false) or Im B[k].
  struct Spectral {
    int k;
    bool imag;
    long num, den;
  };
  static const std::map<std::string, Spectral> spectral = {
      {"k0", {0, false, -1, 12}}, {"a1", {1, false, 2, 12}}, {"b1", {1, true, -2, 12}}, {"a2", {2, false, 2, 12}},
      {"b2", {2, true, 2, 12}},   {"a3", {3, false, 2, 12}}, {"b3", {3, true, -2, 12}}, {"a4", {4, false, 2, 12}},
      {"b4", {4, true, 2, 12}},   {"b5", {5, true, 2, 12}},  {"a5", {5, false, -2, 12}}, {"k6", {6, false, 1, 12}},
  };
  double v;
  const double c3 = sin2pi_f64(1, 3);
  if (name == "half") v = 0.5;
  else if (name == "c3") v = c3;
  else if (name == "h") v = 0.5 * c3;
  else if (name == "t") v = c3 * c3;
  else {
    auto it = spectral.find(name);
    if (it == spectral.end()) throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
    const Spectral& s = it->second;
    v = rader_spectrum_f64(13, s.k, s.imag, s.num, s.den);
  }
  return expect_positive_constant(13, name, v);
}

RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  expect_real_module_inputs(K, 13, x, call.power, 1, rader_winograd_13_r_constant_names());

  Bindings v{{"x0", x[0].v.node}};
  // A named value: a plain sum, or a step rounded once.
  auto def = [&](const std::string& name, const std::string& formula) {
    v[name] = K.label(K.value(formula, v), name);
  };
  auto bind = [&](const std::string& name, int node) { v[name] = K.label(node, name); };

  // Fold: coset j = (r, 3r, 9r), r = 2^(3j) mod 13.
  const int reps[4] = {1, 8, 12, 5};
  for (int j = 0; j < 4; ++j) {
    const int r = reps[j];
    const std::string n = std::to_string(j);
    bind("u", x[r].v.node);
    bind("p" + n, K.add(x[3 * r % 13].v.node, x[9 * r % 13].v.node));  // v + w
    bind("m" + n, K.sub(x[3 * r % 13].v.node, x[9 * r % 13].v.node));  // v - w
    def("S" + n, "u + p" + n);
    def("R" + n, "u - half*p" + n);
    def("I" + n, "c3*m" + n);
  }

  // 4-point stage: shared partial sums, then the bins.
  def("S02", "S0 + S2");
  def("S13", "S1 + S3");
  def("R02", "R0 + R2");
  def("R13", "R1 + R3");
  def("I02", "I0 + I2");
  def("I13", "I1 + I3");
  def("R0m2", "R0 - R2");
  def("I3m1", "I3 - I1");
  def("I2m0", "I2 - I0");
  def("R1m3", "R1 - R3");
  def("T0", "S02 + S13");
  def("T6", "S02 - S13");
  def("P", "S0 - S2");
  def("Q", "S1 - S3");
  def("U0", "R02 + R13");
  def("V0", "I02 + I13");
  def("U2", "R02 - R13");
  def("V2", "I13 - I02");
  def("E1", "R0m2 + I3m1");
  def("F1", "I2m0 - R1m3");
  def("E7", "R0m2 - I3m1");
  def("F7", "I2m0 + R1m3");

  // Product stage.
  def("Z0", "x0 - k0*T0");
  def("Z6", "k6*T6");
  def("g1r", "a1*E1 + b1*F1");
  def("g1i", "a1*F1 - b1*E1");
  def("g10r", "a2*U2 + b2*V2");
  def("g10i", "b2*U2 - a2*V2");
  def("g9r", "a3*P + b3*Q");
  def("g9i", "a3*Q - b3*P");
  def("g4r", "a4*U0 + b4*V0");
  def("g4i", "b4*U0 - a4*V0");
  def("g7r", "b5*F7 - a5*E7");
  def("g7i", "b5*E7 + a5*F7");

  // Output stage; a product of a difference takes the difference as a
  // single value.
  def("Zp", "Z0 + Z6");
  def("Zm", "Z0 - Z6");
  def("G", "g10r + g4r");
  def("H", "g4r - g10r");
  def("L1", "Zp - half*G");
  def("g4m10", "g4i - g10i");
  def("M1", "c3*g4m10");
  def("L2", "Zm - half*H");
  def("g10p4", "g10i + g4i");
  def("M2", "c3*g10p4");
  def("J", "g1i + g7i");
  def("W", "g1r + g7r");
  def("D", "g1i - g7i");
  def("O", "g9i - half*J");
  def("g7m1", "g7r - g1r");
  def("Oc", "c3*g7m1");
  def("K", "c3*D - half*W");
  def("Kq", "h*D + t*W");
  def("Kr", "half*K + g9r");

  auto sum = [&](const std::string& s, bool neg = false) { return HeldValue{K.value(s, v), neg}; };
  return {
      {sum("T0 + x0"), {}},
      {sum("Zp + G"), sum("g9i + J")},
      {sum("L2 + M2"), sum("K - g9r")},
      {sum("L1 + M1"), sum("O + Oc")},
      {sum("L1 - M1"), sum("O - Oc", true)},
      {sum("Zm + H"), sum("Kq - Kr")},
      {sum("L2 - M2"), sum("Kr + Kq", true)},
  };
}

// ---- the rule of a kernel's table of RaderWinograd_13_H

std::function<double(const std::string&)> rader_winograd_13_h_rule(const std::vector<PrintedEntry>& table, int r) {
  return [table, r](const std::string& name) {
    // h times a stored multiplier, one double product of the printed values.
    if (name.rfind("hre", 0) == 0 || name.rfind("him", 0) == 0) {
      auto stored = [&](const std::string& n) {
        for (const PrintedEntry& c : table)
          if (n == c.name) return parse_printed(c.value);
        throw std::runtime_error("RaderWinograd_13_H: no printed " + n);
      };
      return stored("h") * stored(name.substr(1));
    }
    return rader_winograd_13_h_constant(name, r);
  };
}
}  // namespace qfxgen
