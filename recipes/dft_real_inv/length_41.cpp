// Real inverse DFT of length 41 from CCS, Pack and Perm: RaderWinograd_41_H
// (schemes/rader_winograd.h), g = 6, g^-1 = 7.
//
// Forward transform of length 40: the even half (from the doubled real
// parts ar[q]) is GoodThomas 5 x 4: for n = 0 .. 3 a DirectSymmetric_5_R on
// ar[(5n + 8j) mod 40], j = 0 .. 4, then per output k5 = 0, 1, 2 a 4-point
// DFT over n (real butterflies for k5 = 0, complex ones for 1 and 2), output
// t the bin k = k5 mod 5, k = 2t mod 8. The odd half (from the doubled
// imaginary parts ai[q]) is CooleyTukey 5 x 4: for c = 0 .. 3 a
// DirectSymmetric_5_R on ai[c + 8j], then for f = 1, 7, 5 the twiddles
// W^(c f) (W = exp(-2 pi i/40)) and a 4-point DFT over c,
// A[f + 10m] = i sum over c of T_c (-i)^(c m); for f = 5 only m = 0, 1, the
// twiddles W^5 and W^15 one product by cos 45 degrees each.
//
// Inverse transform: GoodThomas 5 x 8 on the bins (5n + 8j) mod 40: row 0 a
// DirectSymmetric_5_H on Z0, 2Y[8], 2Y[16]; row 4 one on Y[20],
// conj 2Y[12], conj 2Y[4]; rows 1 to 3 complex DirectSymmetric_5 in the
// inverse direction; then for each m5 a CooleyTukey_8_H over the rows
// (two products by cos 45 degrees), whose last level forms y[m] and y[m+20]
// together. The three formats perform the same computation.
//
// Table: 2.0 (64f), cos 72, cos 36, sin 36, sin 72, cos 9, sin 9, cos 27,
// sin 27, cos 45 degrees, 1/40, the nineteen pairs of the kernel spectrum
// (imaginary part first for k = 7, 9, 11, 12, 17, 19), sqrt(41)/40; then the
// scale values. Ten pair values lie one unit above the nearest double: the
// real parts of k = 6, 10, 11, 13, 19, the imaginary part of k = 15 and both
// parts of k = 14 and 16.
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

constexpr int kP = 41;

const std::map<std::string, std::string> kPrinted = {
    {"c72", "0.30901699437494745"}, {"c36", "0.8090169943749475"},   {"s36", "0.5877852522924731"},
    {"s72", "0.9510565162951535"},  {"c9", "0.9876883405951378"},    {"s9", "0.15643446504023087"},
    {"c27", "0.8910065241883679"},  {"s27", "0.4539904997395468"},   {"c45", "0.7071067811865476"},
    {"M0", "0.025"},                {"re1", "0.2620989421184033"},   {"im1", "0.1838590344269595"},
    {"re2", "0.29985325557547343"}, {"im2", "0.11219636857220389"},  {"im19", "0.26991254618698857"},
    {"re19", "0.17218367347358107"}, {"Mh", "0.16007810593582122"},
};

// Units in the last place from the nearest double.
const std::map<std::string, int> kUlps = {
    {"re6", +1}, {"re10", +1}, {"re11", +1}, {"re13", +1}, {"re19", +1},
    {"im15", +1}, {"re14", +1}, {"im14", +1}, {"re16", +1}, {"im16", +1},
};

std::vector<std::string> table_names() {
  std::vector<std::string> n = {"c72", "c36", "s36", "s72", "c9", "s9", "c27", "s27", "c45", "M0"};
  const std::vector<int> imag_first = {7, 9, 11, 12, 17, 19};
  for (int k = 1; k <= 19; ++k) {
    const bool im_first = std::find(imag_first.begin(), imag_first.end(), k) != imag_first.end();
    n.push_back(rader_pair_name(im_first, k));
    n.push_back(rader_pair_name(!im_first, k));
  }
  n.push_back("Mh");
  return n;
}

double stored(const std::string& name) {
  double v = 0;
  if (name == "c72") v = cos2pi_f64(1, 5);
  else if (name == "c36") v = cos2pi_f64(1, 10);
  else if (name == "s36") v = sin2pi_f64(1, 10);
  else if (name == "s72") v = sin2pi_f64(1, 5);
  else if (name == "c9") v = cos2pi_f64(1, 40);
  else if (name == "s9") v = sin2pi_f64(1, 40);
  else if (name == "c27") v = cos2pi_f64(3, 40);
  else if (name == "s27") v = sin2pi_f64(3, 40);
  else if (name == "c45") v = cos2pi_f64(1, 8);
  else v = rader_winograd_h_constant(kP, name);
  const auto u = kUlps.find(name);
  const int ulps = u == kUlps.end() ? 0 : u->second;
  for (int i = 0; i < std::abs(ulps); ++i) v = std::nextafter(v, ulps > 0 ? INFINITY : 0.0);
  return v;
}

std::string num(int k) { return std::to_string(k); }

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("length 41: no value " + name);
  return it->second;
}

HeldComplex times_i(const HeldComplex& z) { return {negated(z.im), z.re}; }
HeldComplex neg(const HeldComplex& z) { return {negated(z.re), negated(z.im)}; }

void put(HeldNames& v, int k, const HeldComplex& z) {
  v["A" + num(k) + "r"] = z.re;
  if (!absent(z.im)) v["A" + num(k) + "i"] = z.im;
}

// Bins 0 .. 2 of a DirectSymmetric_5_R: V[j] = cosine row - i sine row.
// `held_negative`: the module runs on the negatives of its inputs and its
// outputs are held as the negatives of its results, the sign form whose
// additions and subtractions fall as the kernels of 41 count them (the even
// modules n = 1, 2, the odd modules c = 2, 3 and the inverse row 4).
std::vector<HeldComplex> five(RealKernel& K, std::vector<HeldValue> x, const std::string& name,
                              bool held_negative = false) {
  if (held_negative)
    for (HeldValue& h : x) h = negated(h);
  const DirectRows r = direct_symmetric_rows_r(K, x, name);
  std::vector<HeldComplex> V{
      {r.sum, HeldValue{}}, {r.cos_rows[0], negated(r.sin_rows[0])}, {r.cos_rows[1], negated(r.sin_rows[1])}};
  if (held_negative)
    for (HeldComplex& z : V) z = {negated(z.re), absent(z.im) ? z.im : negated(z.im)};
  return V;
}

// The complex 4-point DFT Z[t] = sum over n of z[n] (-i)^(n t) by two levels
// of 2-point butterflies.
std::vector<HeldComplex> four(RealKernel& K, const std::vector<HeldComplex>& z) {
  auto add = [&K](HeldValue a, HeldValue b, int s) { return held_sum(K, {term(a), term(b, s)}); };
  const HeldComplex a{add(z[0].re, z[2].re, +1), add(z[0].im, z[2].im, +1)};
  const HeldComplex b{add(z[0].re, z[2].re, -1), add(z[0].im, z[2].im, -1)};
  const HeldComplex c{add(z[1].re, z[3].re, +1), add(z[1].im, z[3].im, +1)};
  const HeldComplex d{add(z[1].re, z[3].re, -1), add(z[1].im, z[3].im, -1)};
  return {{add(a.re, c.re, +1), add(a.im, c.im, +1)},
          {add(b.re, d.im, +1), add(b.im, d.re, -1)},
          {add(a.re, c.re, -1), add(a.im, c.im, -1)},
          {add(b.re, d.im, -1), add(b.im, d.re, +1)}};
}

void forward(RealKernel& K, HeldNames& v) {
  auto ar = [&v](int q) { return take(v, "aR" + num(q % 20)); };
  auto ai = [&v](int q) {
    q %= 40;
    return q < 20 ? take(v, "aI" + num(q)) : negated(take(v, "aI" + num(q - 20)));
  };
  // Even half: the 5-point modules over j, then 4-point DFTs over n.
  std::vector<std::vector<HeldComplex>> E(4);
  for (int n = 0; n < 4; ++n) {
    std::vector<HeldValue> x;
    for (int j = 0; j < 5; ++j) x.push_back(ar((5 * n + 8 * j) % 40));
    E[n] = five(K, x, "E" + num(n), n == 1 || n == 2);
  }
  // Column 0, real: E0 +- E2, E1 +- E3; A[0], A[20], A[10].
  {
    const HeldValue s02 = held_sum(K, {term(E[0][0].re), term(E[2][0].re)});
    const HeldValue d02 = held_sum(K, {term(E[0][0].re), term(E[2][0].re, -1)});
    const HeldValue s13 = held_sum(K, {term(E[1][0].re), term(E[3][0].re)});
    const HeldValue d13 = held_sum(K, {term(E[1][0].re), term(E[3][0].re, -1)});
    put(v, 0, {held_sum(K, {term(s02), term(s13)}), HeldValue{}});
    put(v, 20, {held_sum(K, {term(s02), term(s13, -1)}), HeldValue{}});
    put(v, 10, {d02, negated(d13)});
  }
  // Columns 1 and 2: output t is the bin k = k5 mod 5, k = 2t mod 8.
  for (int k5 = 1; k5 <= 2; ++k5) {
    const std::vector<HeldComplex> Z = four(K, {E[0][k5], E[1][k5], E[2][k5], E[3][k5]});
    for (int t = 0; t < 4; ++t) {
      int k = 0;
      while (k % 5 != k5 || k % 8 != 2 * t) ++k;
      if (k <= 20) put(v, k, Z[t]);
      else put(v, 40 - k, conj(Z[t]));
    }
  }
  // Odd half: the 5-point modules over j for c = 0 .. 3.
  std::vector<std::vector<HeldComplex>> O(4);
  for (int c = 0; c < 4; ++c) {
    std::vector<HeldValue> x;
    for (int j = 0; j < 5; ++j) x.push_back(ai(c + 8 * j));
    O[c] = five(K, x, "O" + num(c), c == 2 || c == 3);
  }
  // f = 1 (k5 = 1) and f = 7 (k5 = 2): twiddles W^(c f), 4-point DFT over c.
  for (int f : {1, 7}) {
    const int k5 = f % 5;
    std::vector<HeldComplex> T{O[0][k5]};
    for (int c = 1; c < 4; ++c) T.push_back(twiddle(K, O[c][k5], c * f, 40));
    const std::vector<HeldComplex> Z = four(K, T);
    for (int m = 0; m < 4; ++m) {
      const int k = f + 10 * m;
      const HeldComplex a = times_i(Z[m]);
      // A[40-k] = -conj A[k] for odd k.
      if (k <= 20) put(v, k, a);
      else put(v, 40 - k, neg(conj(a)));
    }
  }
  // f = 5: the real O_c[0]; u and v the sum and difference of the products
  // of O_1[0] and O_3[0] by cos 45 degrees.
  {
    const HeldValue p1 = held_sum(K, {term("c45", O[1][0].re)}), p3 = held_sum(K, {term("c45", O[3][0].re)});
    K.label(p1.v.node, "p1");
    K.label(p3.v.node, "p3");
    const HeldValue u = held_sum(K, {term(p1), term(p3)}), w = held_sum(K, {term(p1), term(p3, -1)});
    const HeldValue o0 = O[0][0].re, o2 = O[2][0].re;
    put(v, 5, {held_sum(K, {term(o2), term(u)}), held_sum(K, {term(o0), term(w)})});
    put(v, 15, {held_sum(K, {term(u), term(o2, -1)}), held_sum(K, {term(o0), term(w, -1)})});
  }
}

void inverse(RealKernel& K, HeldNames& v) {
  auto bin = [&v](int k) -> HeldComplex {
    k %= 40;
    const int j = k <= 20 ? k : 40 - k;
    const HeldComplex z{take(v, "al" + num(j)), take(v, "be" + num(j))};
    return k <= 20 ? z : conj(z);
  };
  // Rows n = 0 .. 4 over the bins (5n + 8j) mod 40.
  std::vector<std::vector<HeldValue>> Ure(5, std::vector<HeldValue>(5)), Uim(5, std::vector<HeldValue>(5));
  const std::vector<HeldValue> r0 = direct_symmetric_rows_h(K, take(v, "Z0"), {bin(8), bin(16)}, "U0");
  // Row 4 runs on the negatives of its values (see five()).
  const std::vector<HeldValue> r4n =
      direct_symmetric_rows_h(K, negated(take(v, "Yh")), {neg(bin(28)), neg(bin(36))}, "U4");
  for (int m5 = 0; m5 < 5; ++m5) {
    Ure[0][m5] = r0[m5];
    Ure[4][m5] = negated(r4n[m5]);
  }
  for (int n = 1; n <= 3; ++n) {
    std::vector<HeldComplex> z;
    for (int j = 0; j < 5; ++j) z.push_back(bin(5 * n + 8 * j));
    const std::vector<HeldComplex> Z = direct_symmetric_rows_inverse(K, z, "U" + num(n));
    for (int m5 = 0; m5 < 5; ++m5) {
      Ure[n][m5] = Z[m5].re;
      Uim[n][m5] = Z[m5].im;
    }
  }
  // CooleyTukey_8_H per m5: z[m8] = U0 + (-1)^m8 U4 + sum over n of
  // Re(2U_n exp(+2 pi i n m8/8)); the even part from U0, U2, U4, the odd
  // part from U1, U3 with two products by cos 45 degrees.
  for (int m5 = 0; m5 < 5; ++m5) {
    auto add = [&K](HeldValue a, HeldValue b, int s) { return held_sum(K, {term(a), term(b, s)}); };
    const HeldValue P = add(Ure[0][m5], Ure[4][m5], +1), Q = add(Ure[0][m5], Ure[4][m5], -1);
    const HeldValue e[4] = {add(P, Ure[2][m5], +1), add(Q, Uim[2][m5], -1), add(P, Ure[2][m5], -1),
                            add(Q, Uim[2][m5], +1)};
    const HeldValue sr = add(Ure[1][m5], Ure[3][m5], +1), dr = add(Ure[1][m5], Ure[3][m5], -1);
    const HeldValue si = add(Uim[1][m5], Uim[3][m5], +1), di = add(Uim[3][m5], Uim[1][m5], -1);
    const HeldValue pr = held_sum(K, {term("c45", dr)}), ps = held_sum(K, {term("c45", si)});
    K.label(pr.v.node, "t" + num(m5) + "r");
    K.label(ps.v.node, "t" + num(m5) + "i");
    const HeldValue o[4] = {sr, add(pr, ps, -1), di, negated(add(pr, ps, +1))};
    for (int m8 = 0; m8 < 4; ++m8) {
      int m = 0;
      while (m % 5 != m5 || m % 8 != m8) ++m;
      v["y" + num(m)] = add(e[m8], o[m8], +1);
      v["y" + num((m + 20) % 40)] = add(e[m8], o[m8], -1);
    }
  }
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 41) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_41_H");
  std::vector<TableConstant> table;
  for (const std::string& name : table_names()) {
    const auto pr = kPrinted.find(name);
    table.push_back({name, stored(name), pr == kPrinted.end() ? "" : pr->second, 0});
  }
  real_inverse_table(K, table);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), {kP, 1, forward, inverse}));
  // 444 additions and subtractions (228 and 216), 242 products by algorithm
  // constants, 40 doublings, 41 scale products, 53 table entries; in 32f 145
  // widenings and 128 roundings, additions 161 single and 67 double,
  // subtractions 136 single and 80 double.
  InverseCounts want{444, 242, 40, 41, 53, 145, 128};
  want.split = p == Prec::F32 ? AddSubCounts{161, 136, 67, 80} : AddSubCounts{0, 0, 228, 216};
  return expect_inverse_counts(K.finish(), want);
}
