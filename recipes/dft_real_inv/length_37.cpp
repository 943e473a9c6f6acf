// Real inverse DFT of length 37 from CCS, Pack and Perm: RaderWinograd_37_H
// (schemes/rader_winograd.h), g = 2, g^-1 = 19. The cyclic
// convolution of length 36 = 4 x 9.
//
// Forward, even half (the doubled real parts ar[q]): GoodThomas 2 x 9, the
// pairs u[r] = ar[r] + ar[r+9] and v[r] = (-1)^r (ar[r] - ar[r+9]), then
// two real-input 9-point modules, each a CooleyTukey 3 x 3: 3-point steps
// on (x0, x3, x6), (x4, x7, x1), (x2, x5, x8) (the centre first), the
// twiddles w9^4 and w9^2 on the complex values of the triples centred at 4
// and 2, a 3-point step across the triples in the order 0, 4, 2. A[4j] =
// U[j], A[(4j + 18) mod 36] = V[j].
// Forward, odd half (the doubled imaginary parts ai[q]): CooleyTukey 3 x 6.
// For q0 = 0 .. 5 the odd-frequency 3-point step on (ai[q0], ai[q0+6],
// ai[q0+12]): F = ai[q0] - 0.5*p - i*h*(ai[q0+6] + ai[q0+12]) and E = ai[q0]
// + p, p = ai[q0+12] - ai[q0+6]; F' = W^q0 F, then the 6-point DFT over q0
// (GoodThomas, 3-point steps on F'(0, 2, 4) and F'(3, 5, 1) first) for the
// bins 1 mod 6; for the bins 3 mod 6 the sums P_c = E'[c] + E'[c+3] of
// E' = W^(3 q0) E (P_0 = E[0] - i*E[3]) and one 3-point step.
//
// Products: the frame's, bins 6 and 12 forming sqrt(3)/2 times Im 2Y[k]
// from the folded pairs instead of Im 2Y[k].
//
// Inverse: GoodThomas 9 x 4 on k = 9*k1 + 4*k2, the classes k = 0, 2 and
// 1 mod 4, each a 9-point CooleyTukey 3 x 3 whose first steps are 3-point
// steps over bins 12 apart. Even classes: the real group (Z0 with bin 12,
// Y[18] with bin 6) and the complex group (bins 4, 16, 28 or 22, 34, 10)
// turned by exp(+2 pi i rho_c/9), rho = 0, 1, 5, its imaginary part only
// as sqrt(3)/2 times it (the twiddle folded with sqrt(3)/2); E[m] = C0 +-
// C2. Odd class: the groups of bins 9, 13 and 19, the last two turned for
// c = 1, 2 (by 40, 20 and 10, 50 degrees); the sum and the difference of R13
// and R19 (R19 turned by +90 degrees for c = 1, 2) joined with R9 by
// 3-point steps. y[m], y[m+18] = E[m] +- O[m], x[19^m mod 37] = y[m].
//
// In 32f the imaginary parts of the sums of the complex groups 4 and 22
// are formed in double inside their products by sqrt(3)/2; in the CCS
// kernel alone E[q0] (q0 = 1, 2, 4, 5) is formed in double inside the two
// products of its twiddle.
//
// Table: 2.0 (64f), 1/2, sqrt(3)/2, sin 10, cos 10, sin 20, cos 20, cos 40,
// sin 40 degrees, 1/36, the seventeen pairs of the kernel spectrum
// (imaginary part first for k = 3, 5, 6, 7, 9, 10, 15), sqrt(37)/36, the
// eight products of sqrt(3)/2 with the pair of 12 (Im, Re), sin 20, cos 20,
// cos 40, sin 40 and the pair of 6 (Im, Re); then the scale values. Nine
// pair values lie one unit below the nearest double: the real parts of k =
// 1, 5, 12, 16, 17 and the imaginary parts of k = 12, 13, 15, 17.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 37;

const std::map<std::string, std::string> kPrinted = {
    {"half", "0.5"},
    {"h", "0.8660254037844386"},
    {"s10", "0.17364817766693036"},
    {"c10", "0.984807753012208"},
    {"s20", "0.3420201433256687"},
    {"c20", "0.9396926207859084"},
    {"c40", "0.766044443118978"},
    {"s40", "0.6427876096865394"},
    {"M0", "0.027777777777777776"},
    {"re1", "0.2901947258762823"},
    {"im1", "0.1731604803001738"},
    {"re2", "0.19211188317920547"},
    {"im2", "0.27801178968802176"},
    {"re17", "0.33687558817523006"},
    {"im17", "0.02669024083425076"},
    {"Mh", "0.1689656258416172"},
    {"him12", "0.2721588822107601"},
    {"hre12", "0.10759967928361922"},
    {"hs20", "0.2961981327260238"},
    {"hc20", "0.8137976813493737"},
    {"hc40", "0.6634139481689384"},
    {"hs40", "0.5566703992264194"},
    {"him6", "0.284990680667506"},
    {"hre6", "0.06654667595620217"},
};

// Units in the last place from the nearest double.
const std::map<std::string, int> kUlps = {
    {"re1", -1},  {"re5", -1},  {"re12", -1}, {"re16", -1}, {"re17", -1},
    {"im12", -1}, {"im13", -1}, {"im15", -1}, {"im17", -1},
};

// The products of sqrt(3)/2 with another entry: the entry each takes.
const std::map<std::string, std::string> kFolded = {
    {"him12", "im12"}, {"hre12", "re12"}, {"hs20", "s20"}, {"hc20", "c20"},
    {"hc40", "c40"},   {"hs40", "s40"},   {"him6", "im6"}, {"hre6", "re6"},
};

std::vector<std::string> table_names() {
  std::vector<std::string> n = {"half", "h", "s10", "c10", "s20", "c20", "c40", "s40", "M0"};
  const std::vector<int> imag_first = {3, 5, 6, 7, 9, 10, 15};
  for (int k = 1; k <= 17; ++k) {
    const bool im_first = std::find(imag_first.begin(), imag_first.end(), k) != imag_first.end();
    n.push_back(rader_pair_name(im_first, k));
    n.push_back(rader_pair_name(!im_first, k));
  }
  for (const char* c : {"Mh", "him12", "hre12", "hs20", "hc20", "hc40", "hs40", "him6", "hre6"}) n.push_back(c);
  return n;
}

// The value of an entry as stored, before the folded products.
double stored(const std::string& name) {
  double v = 0;
  if (name == "half") v = 0.5;
  else if (name == "h") v = sin2pi_f64(1, 3);
  else if (name == "s10") v = sin2pi_f64(1, 36);
  else if (name == "c10") v = cos2pi_f64(1, 36);
  else if (name == "s20") v = sin2pi_f64(1, 18);
  else if (name == "c20") v = cos2pi_f64(1, 18);
  else if (name == "c40") v = cos2pi_f64(1, 9);
  else if (name == "s40") v = sin2pi_f64(1, 9);
  else v = rader_winograd_h_constant(kP, name);
  const auto ul = kUlps.find(name);
  const int ulps = ul == kUlps.end() ? 0 : ul->second;
  for (int i = 0; i < std::abs(ulps); ++i) v = std::nextafter(v, ulps > 0 ? INFINITY : 0.0);
  return v;
}

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("length 37: no value " + name);
  return it->second;
}

HeldValue add(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b)}); }
HeldValue sub(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b, -1)}); }
// a -+ c*b, one step.
HeldValue less_half(RealKernel& K, HeldValue a, HeldValue b, int sign = -1) {
  return held_sum(K, {term(a), term("half", b, sign)});
}
HeldValue times_h(RealKernel& K, HeldValue a) { return held_sum(K, {term("h", a)}); }

HeldComplex times_i(const HeldComplex& z) { return {negated(z.im), z.re}; }
HeldComplex i_conj(const HeldComplex& z) { return {z.im, z.re}; }  // i * conj z

// The complex 3-point step in the forward direction on (z0, z1, z2): z0 +
// z1 w3^t + z2 w3^2t for t = 0, 1, 2 (the inverse module's outputs 2 and 1).
std::vector<HeldComplex> forward_triple(RealKernel& K, const HeldComplex& z0, const HeldComplex& z1,
                                        const HeldComplex& z2, const std::string& name) {
  const std::vector<HeldComplex> Z = direct_symmetric_rows_inverse(K, {z0, z1, z2}, name);
  return {Z[0], Z[2], Z[1]};
}

// The real-input 9-point module of x[0 .. 8]: U[0] (real) .. U[4].
// `sine_reversed`: the sine term of U[3] is formed as (sqrt(3)/2)*(T2 - T4)
// (the imaginary part held as it is), not as the negative of
// (sqrt(3)/2)*(T4 - T2).
std::vector<HeldComplex> nine_point(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name,
                                    bool sine_reversed) {
  HeldValue T[3];
  HeldComplex Y[3];
  const int centres[3] = {0, 4, 2};
  for (int j = 0; j < 3; ++j) {
    const int c = centres[j];
    const DirectRows r = direct_symmetric_rows_r(K, {x[c], x[(c + 3) % 9], x[(c + 6) % 9]},
                                                 name + "t" + std::to_string(c));
    T[j] = r.sum;
    Y[j] = {r.cos_rows[0], negated(r.sin_rows[0])};
  }
  Y[1] = twiddle(K, Y[1], 4, 9);
  Y[2] = twiddle(K, Y[2], 2, 9);
  const DirectRows s = sine_reversed ? direct_symmetric_rows_r(K, {T[0], T[2], T[1]}, name + "s")
                                     : direct_symmetric_rows_r(K, {T[0], T[1], T[2]}, name + "s");
  const HeldValue im3 = sine_reversed ? s.sin_rows[0] : negated(s.sin_rows[0]);
  const std::vector<HeldComplex> c = forward_triple(K, Y[0], Y[1], Y[2], name + "c");
  // U[1 + 3t] = c[t]; U[2] = conj U[7].
  return {{s.sum, HeldValue{}}, c[0], conj(c[2]), {s.cos_rows[0], im3}, c[1]};
}

void forward(RealKernel& K, HeldNames& v, bool wide_e) {
  std::vector<HeldValue> ar(18), ai(18);
  for (int q = 0; q < 18; ++q) {
    ar[q] = take(v, "aR" + std::to_string(q));
    ai[q] = take(v, "aI" + std::to_string(q));
  }
  // Even half.
  std::vector<HeldValue> u(9), w(9);
  for (int r = 0; r < 9; ++r) {
    u[r] = add(K, ar[r], ar[r + 9]);
    w[r] = r % 2 == 0 ? sub(K, ar[r], ar[r + 9]) : sub(K, ar[r + 9], ar[r]);
  }
  const std::vector<HeldComplex> U = nine_point(K, u, "u", false), V = nine_point(K, w, "v", true);
  auto put = [&v](int k, const HeldComplex& z) {
    v["A" + std::to_string(k) + "r"] = z.re;
    if (!absent(z.im)) v["A" + std::to_string(k) + "i"] = z.im;
  };
  for (int j = 0; j <= 4; ++j) put(4 * j, U[j]);
  put(18, V[0]);
  for (int j = 1; j <= 4; ++j) put(36 - (4 * j + 18), conj(V[j]));

  // Odd half: the 3-point steps over q0, q0 + 6, q0 + 12.
  HeldComplex F[6];
  StepValue E[6];
  for (int q0 = 0; q0 < 6; ++q0) {
    const HeldValue a0 = ai[q0], a6 = ai[q0 + 6], a12 = ai[q0 + 12];
    const HeldValue p = sub(K, a12, a6), s = add(K, a6, a12);
    F[q0] = {less_half(K, a0, p), negated(times_h(K, s))};
    if (wide_e && q0 % 3 != 0) E[q0] = {HeldValue{}, {term(p), term(a0)}};
    else E[q0] = {add(K, p, a0), {}};
  }
  // Bins 1 mod 6.
  HeldComplex Fw[6];
  Fw[0] = F[0];
  for (int q0 = 1; q0 < 6; ++q0) Fw[q0] = twiddle(K, F[q0], q0, 36);
  const std::vector<HeldComplex> L = forward_triple(K, Fw[0], Fw[2], Fw[4], "L");
  const std::vector<HeldComplex> M = forward_triple(K, Fw[3], Fw[5], Fw[1], "M");
  HeldComplex T[6];
  for (int k = 0; k < 6; ++k) {
    const HeldComplex l = L[k % 3], m = M[k % 3];
    T[k] = k % 2 == 0 ? HeldComplex{add(K, l.re, m.re), add(K, l.im, m.im)}
                      : HeldComplex{sub(K, l.re, m.re), sub(K, l.im, m.im)};
  }
  put(1, times_i(T[0]));
  put(7, times_i(T[1]));
  put(13, times_i(T[2]));
  put(17, i_conj(T[3]));
  put(11, i_conj(T[4]));
  put(5, i_conj(T[5]));
  // Bins 3 mod 6: P_1 = E'[1] + E'[4], P_2 = E'[2] + E'[5], each part one
  // step of the two rotated values.
  const HeldComplex P0{E[0].v, negated(E[3].v)};
  const HeldComplex P1{signed_step(K, {{"h", E[1], +1}, {"half", E[4], -1}}),
                       signed_step(K, {{"half", E[1], -1}, {"h", E[4], -1}})};
  const HeldComplex P2{signed_step(K, {{"half", E[2], +1}, {"h", E[5], -1}}),
                       signed_step(K, {{"h", E[2], -1}, {"half", E[5], -1}})};
  const std::vector<HeldComplex> Q = forward_triple(K, P0, P1, P2, "P");
  put(3, times_i(Q[0]));
  put(15, times_i(Q[1]));
  put(9, i_conj(Q[2]));
}

void inverse(RealKernel& K, HeldNames& v) {
  auto bin = [&v](int k) -> HeldComplex {
    k %= 36;
    const int j = k <= 18 ? k : 36 - k;
    const HeldComplex z{take(v, "al" + std::to_string(j)), take(v, "be" + std::to_string(j))};
    return k <= 18 ? z : conj(z);
  };
  // sqrt(3)/2 times Im 2Y[k] of bins 6 and 12 from the folded pairs.
  std::map<int, HeldValue> folded;
  for (int k : {6, 12}) {
    const std::string i = std::to_string(k);
    const int sr = rader_winograd_h_sign(kP, k, false), si = rader_winograd_h_sign(kP, k, true);
    folded[k] = held_sum(K, {term("him" + i, take(v, "A" + i + "r"), si), term("hre" + i, take(v, "A" + i + "i"), sr)});
    K.label(folded[k].v.node, "hbe" + i);
  }
  // A complex group (v(f), v(f+12), v(f+24)) in the inverse direction, and
  // the terms of the imaginary part of its output 0.
  auto group = [&](int f, std::vector<SumTerm>* im0 = nullptr) {
    std::vector<HeldComplex> pairs;
    const std::vector<HeldComplex> G =
        direct_symmetric_rows_inverse(K, {bin(f), bin(f + 12), bin(f + 24)}, "g" + std::to_string(f), true, &pairs);
    if (im0) *im0 = {term(bin(f).im), term(pairs[0].im)};
    return G;
  };

  // Even classes: C[r], r = 0 .. 8, from the real group (H[c]) and the
  // complex group turned by exp(+2 pi i rho_c/9).
  auto even_class = [&](HeldValue centre, int real_bin, int sign, int f, const std::string& name) {
    const HeldValue re = take(v, "al" + std::to_string(real_bin)), hb = folded[real_bin];
    const HeldValue cen = less_half(K, centre, re);
    K.label(cen.v.node, name + "k");
    const HeldValue H[3] = {add(K, centre, re), held_sum(K, {term(cen), term(hb, -sign)}),
                            held_sum(K, {term(cen), term(hb, sign)})};
    std::vector<SumTerm> im0;
    const std::vector<HeldComplex> G = group(f, &im0);
    std::vector<HeldValue> C(9);
    // c = 0: no turn; its sqrt(3)/2 product takes Im G[0] as the sum of its
    // terms.
    const HeldValue hi0 = signed_step(K, {{"h", {HeldValue{}, im0}, +1}});
    const HeldValue k0 = less_half(K, H[0], G[0].re);
    C[0] = add(K, H[0], G[0].re);
    C[3] = sub(K, k0, hi0);
    C[6] = add(K, k0, hi0);
    // c = 1 (40 degrees, r = 1, 4, 7) and c = 2 (200 degrees, r = 5, 8, 2).
    const HeldValue re1 = held_sum(K, {term("c40", G[1].re), term("s40", G[1].im, -1)});
    const HeldValue hi1 = held_sum(K, {term("hs40", G[1].re), term("hc40", G[1].im)});
    const HeldValue re2 = held_sum(K, {term("c20", G[2].re, -1), term("s20", G[2].im)});
    const HeldValue hi2 = held_sum(K, {term("hs20", G[2].re, -1), term("hc20", G[2].im, -1)});
    const HeldValue k1 = less_half(K, H[1], re1), k2 = less_half(K, H[2], re2);
    C[1] = add(K, H[1], re1);
    C[4] = sub(K, k1, hi1);
    C[7] = add(K, k1, hi1);
    C[5] = add(K, H[2], re2);
    C[8] = sub(K, k2, hi2);
    C[2] = add(K, k2, hi2);
    return C;
  };
  // H0[1, 2] = (Z0 - 0.5 Re 2Y[12]) -+ h Im 2Y[12]; H18[1, 2] =
  // (Y[18] - 0.5 Re 2Y[6]) +- h Im 2Y[6].
  const std::vector<HeldValue> C0 = even_class(take(v, "Z0"), 12, +1, 4, "e0");
  const std::vector<HeldValue> C2 = even_class(take(v, "Yh"), 6, -1, 22, "e2");
  std::vector<HeldValue> E(18);
  for (int m = 0; m < 18; ++m) E[m] = m % 2 == 0 ? add(K, C0[m % 9], C2[m % 9]) : sub(K, C0[m % 9], C2[m % 9]);

  // Odd class.
  const std::vector<HeldComplex> G9 = group(9), G13 = group(13), G19 = group(19);
  std::vector<HeldValue> O(18);
  for (int c = 0; c < 3; ++c) {
    const HeldComplex r9 = G9[c];
    HeldComplex r13 = G13[c], r19 = G19[c];
    if (c == 1) {
      r13 = rotate_inverse(K, r13, 1, 9);
      r19 = times_i(rotate_inverse(K, r19, 1, 36));
    } else if (c == 2) {
      r13 = rotate_inverse(K, r13, 1, 18);
      r19 = times_i(rotate_inverse(K, r19, 5, 36));
    }
    const HeldComplex S{add(K, r13.re, r19.re), add(K, r13.im, r19.im)};
    const HeldComplex D{sub(K, r13.re, r19.re), sub(K, r13.im, r19.im)};
    if (c == 0) {
      O[0] = add(K, S.re, r9.re);
      const HeldValue w = less_half(K, r9.re, S.re), hs = times_h(K, S.im);
      O[12] = sub(K, w, hs);
      O[6] = negated(add(K, w, hs));
      O[9] = negated(add(K, D.im, r9.im));
      const HeldValue z = less_half(K, r9.im, D.im), hd = times_h(K, D.re);
      O[3] = add(K, z, hd);
      O[15] = sub(K, z, hd);
    } else if (c == 1) {
      O[1] = negated(add(K, r9.im, S.im));
      const HeldValue z = less_half(K, r9.im, S.im), hs = times_h(K, S.re);
      O[7] = sub(K, z, hs);
      O[13] = negated(add(K, z, hs));
      O[10] = negated(add(K, r9.re, D.re));
      const HeldValue w = less_half(K, r9.re, D.re), hd = times_h(K, D.im);
      O[4] = sub(K, w, hd);
      O[16] = add(K, w, hd);
    } else {
      O[14] = sub(K, S.re, r9.re);
      const HeldValue w = less_half(K, r9.re, S.re, +1), hs = times_h(K, S.im);
      O[8] = add(K, w, hs);
      O[2] = negated(sub(K, w, hs));
      O[5] = sub(K, D.im, r9.im);
      const HeldValue z = less_half(K, r9.im, D.im, +1), hd = times_h(K, D.re);
      O[11] = add(K, z, hd);
      O[17] = negated(sub(K, z, hd));
    }
  }
  for (int m = 0; m < 18; ++m) {
    v["y" + std::to_string(m)] = add(K, E[m], O[m]);
    v["y" + std::to_string(m + 18)] = sub(K, E[m], O[m]);
  }
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 37) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_37_H");
  std::vector<TableConstant> table;
  for (const std::string& name : table_names()) {
    const auto pr = kPrinted.find(name);
    const auto fo = kFolded.find(name);
    const double value = fo != kFolded.end() ? stored("h") * stored(fo->second) : stored(name);
    const auto ul = kUlps.find(name);
    if (pr == kPrinted.end()) {
      table.push_back({name, value, "", 0});
      continue;
    }
    // A printed value is checked against the nearest double of its rule
    // with its offset; a folded product against the product as stored.
    const double nearest = fo != kFolded.end() ? value : (ul == kUlps.end() ? value : rader_winograd_h_constant(kP, name));
    table.push_back({name, nearest, pr->second, ul == kUlps.end() || fo != kFolded.end() ? 0 : ul->second});
  }
  real_inverse_table(K, table);
  const bool wide_e = fmt == Format::CCS && p == Prec::F32;
  const RaderWinogradHProgram module{kP, 1, [wide_e](RealKernel& k, HeldNames& v) { forward(k, v, wide_e); }, inverse};
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 402 additions and subtractions, 236 products by algorithm constants, 36
  // doublings, 37 scale products, 56 table entries; in 32f 164 roundings and
  // 207 widenings in CCS, 211 in Pack and Perm.
  InverseCounts want{402, 236, 36, 37, 56, wide_e ? 207 : 211, 164};
  if (p == Prec::F64) want.split = AddSubCounts{0, 0, 201, 201};
  else want.split = wide_e ? AddSubCounts{151, 124, 50, 77} : AddSubCounts{154, 125, 47, 76};
  return expect_inverse_counts(K.finish(), want);
}
