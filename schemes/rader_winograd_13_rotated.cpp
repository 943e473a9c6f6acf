/*
 * Computes the 13-point DFT with root w13^power through one templated network, and supplies the
 * names, values and table entries of its constants. The body runs over FourLane in a single form
 * and over ComplexLayout in a double form; in exact arithmetic both give the same outputs, but
 * they multiply by s = sin(pi/3) at different places and order the last steps differently.
 * Magnitudes come from the table and signs from signs13, and they meet in each product. The
 * results are pairs R, Q, which as_parts spreads over the outputs k and 13 - k.
 */
#include "rader_winograd_13_rotated.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

// These strings tie the table to the network: w13_entry names its entries with them, and the body
// looks up each product's constant through the same function. The root is not part of the name, so
// entries for two roots would carry equal names.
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
// A premultiplied constant maps to the same bin and part as its plain form, SB4im like B4im;
// premultiplied() then decides the scale. Constants that are not spectrum parts have to be handled
// before this call, or it throws.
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

// Gives a magnitude: fabs drops the sign, which the body puts back from signs13 for its own root.
// SHalf and SSq throw because the body uses them in its double branch only.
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

namespace {

// The signs of the parts of B_r[k] (k = 1, 4, 6, 7, 9, 10).
struct Signs13 {
  int re[13] = {}, im[13] = {};
};
Signs13 signs13(int r) {
  Signs13 s;
  // These are the bins whose signs the body reads. Bins 10, 9 and 7 go with the magnitudes B2, B3
  // and B5, as 12 - 10 = 2, 12 - 9 = 3 and 12 - 7 = 5. The other elements stay 0, which is not a
  // usable sign.
  for (int k : {1, 4, 6, 7, 9, 10}) {
    s.re[k] = rader_spectrum_root_f64(13, r, k, false, 1, 1) < 0 ? -1 : +1;
    s.im[k] = rader_spectrum_root_f64(13, r, k, true, 1, 1) < 0 ? -1 : +1;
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
  // Negative powers are brought into range as well: -1 becomes 12. With residue 0 every root would
  // be 1, and the spectrum constants, such as sqrt(13)/12 for bin 6, would not hold.
  power = ((power % 13) + 13) % 13;
  if (power == 0) throw std::runtime_error("RaderWinograd_13: the root power must be coprime to 13");
  SignedSums<Base> o(base);
  const Signs13 sg = signs13(power);
  auto in = [&](int n) { return Sg<V>{y[n], false}; };
  auto mul = [&](Sg<V> a, W13 c, int sign = +1) { return o.mul(a, w13_name(c), sign); };

  // Cosets of {1, 3, 9} and the length-3 stage.
  std::array<Sg<V>, 4> S, D, E;
  for (int i = 0; i < 4; ++i) {
    // The indices are 2 to the powers 3i, 3i + 4 and 3i + 8, exponents mod 12. For i = 3 the
    // exponents 9, 1 and 5 give the inputs 5, 2 and 6.
    const Sg<V> c0 = in(static_cast<int>(power_mod(2, 3 * i, 13)));
    const Sg<V> c1 = in(static_cast<int>(power_mod(2, (3 * i + 4) % 12, 13)));
    const Sg<V> c2 = in(static_cast<int>(power_mod(2, (3 * i + 8) % 12, 13)));
    const Sg<V> t = o.add(c1, c2);
    S[i] = o.add(c0, t);
    D[i] = o.sub(c0, mul(t, W13::Half));
    E[i] = mul(o.sub(c1, c2), W13::S);
  }

  // Length-4 stage across the cosets.
  const Sg<V> s02p = o.add(S[0], S[2]), s13p = o.add(S[1], S[3]);
  // A0 sums all inputs but y[0]. G6 takes the inputs 1, 3, 4, 9, 10, 12 (cosets 0 and 2) minus the
  // other six.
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

  Result13<V> res;
  res.y0 = o.add(in(0), A0);
  // The kernel's bin 0 is the sum of the twelve nontrivial roots, -1 for each allowed power, so
  // this product needs no sign from sg.
  const Sg<V> T = o.sub(in(0), mul(A0, W13::Inv12));

  // Products with the kernel spectrum.
  const Sg<V> P6 = mul(G6, W13::Root13, sg.re[6]);
  const Sg<V> K4 = o.add(mul(SD, W13::B4re, sg.re[4]), mul(SE, W13::B4im, sg.im[4]));
  const Sg<V> K10 = o.add(mul(DD, W13::B2re, sg.re[10]), mul(DE, W13::B2im, sg.im[10]));
  // In the single form L4 and L10 already contain s. In the double form they do not, and s is
  // applied later to L4 + L10 and L4 - L10. This choice and the branch on double_form below have
  // to stay in step, or s is lost or applied twice.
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
  } else {
    // Here T and P6 are joined first and the 3-point steps follow. R[9] becomes (T + P6) - (K4 +
    // K10)/2 + s*(L4 + L10), the value the other branch reaches by adding hp and jp.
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
    // With sbh = s*w17im - w17rm/2, centre is M9r - (s/2)*w17im + w17rm/4. Adding zz cancels the
    // w17im terms and leaves M9r + w17rm, since s*s + 1/4 = 1; subtracting it gives M9r - s*w17im
    // - w17rm/2. These match Q[5] and Q[6] of the single form.
    const Sg<V> z1 = mul(w17im, W13::SHalf), z2 = mul(w17rm, W13::SSq), z3 = mul(sbh, W13::Half);
    const Sg<V> zz = o.add(z1, z2), centre = o.sub(M9r, z3);
    Q[5] = o.add(centre, zz);
    Q[6] = o.sub(centre, zz);
  }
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
    // A negated Q costs no operation: its sign passes into the part, with the opposite sign for 13
    // - k. The six k and their partners 12, 11, 10, 8, 7, 4 fill out[1] to out[12].
    const int s = r.Q[k].neg ? -1 : +1;
    out[k] = OutPart<V>{r.R[k].v, r.Q[k].v, true, s, false};
    out[13 - k] = OutPart<V>{r.R[k].v, r.Q[k].v, true, -s, false};
  }
  return out;
}

}  // namespace

// This form needs the SB4 and SB2 entries in the kernel's table; the double form below needs SHalf
// and SSq instead.
std::vector<OutPart<V4>> rader_winograd_13_parts32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return as_parts(rader_winograd_13_body(b, y, power, false));
}

std::vector<OutPart<CVal>> rader_winograd_13_parts64(ComplexLayout& L, const std::vector<CVal>& y, int power) {
  PairBase b{L};
  return as_parts(rader_winograd_13_body(b, y, power, true));
}

GtModule rader_winograd_13_module() {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 13;
  m.name = "RaderWinograd_13";
  m.parts32 = [](FourLane& F, const std::vector<V4>& y, int power) { return rader_winograd_13_parts32(F, y, power); };
  m.parts64 = [](ComplexLayout& L, const std::vector<CVal>& y, int power, bool) {
    return rader_winograd_13_parts64(L, y, power);
  };
  return m;
}

}  // namespace qfxgen
