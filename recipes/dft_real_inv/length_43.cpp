// Real inverse DFT of length 43 from CCS, Pack and Perm: RaderWinograd_43_H
// (schemes/rader_winograd.h), g = 3, g^-1 = 29. Both transforms of
// length 42 are prime-factor transforms.
//
// Forward: the even half is the DFT of length 21 of c[q] = 2 Re a[q], the
// odd half that of e[u] = 2 Im a[2u mod 42] (A[k] = i E[k mod 21] for odd
// k), each over the Good-Thomas map q = 7*i3 + 3*i7 mod 21: three
// DirectSymmetric_7_R (i3 = 0 .. 2, the elements i7 = 0 .. 6), then per
// output column t of the 7-point modules a 3-point module over i3
// (DirectSymmetric_3_R on the totals, a complex DirectSymmetric_3 on the
// columns 1 .. 3); output s of column t is the bin j = t mod 7, j = s mod 3.
//
// Products: bins 7 and 14 form their imaginary parts with the pair times
// sqrt(3)/2 (hre7, him7, hre14, him14), giving sqrt(3) Im Y[k], the sine
// term of the inverse 3-point step of class 0.
//
// Inverse: y[m] = sum over k of Y[k] exp(+2 pi i k m/42) on
// k = 21 k2 + 28 k3 + 36 k7 mod 42: a 3-point module over k3 for each parity
// k2 and class k7 = 0 .. 3 (class 0 a DirectSymmetric_3_H on Z0 and bin 14,
// or on Y[21] and bin 7), the 2-point step over the parity for each residue
// of m modulo 6, and six DirectSymmetric_7_H over the classes, one per
// residue of m modulo 6.
//
// Table: 2.0 (64f), cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7),
// sin(2pi/7), sin(3pi/7), 0.5, sin(pi/3), 1/42, the twenty pairs of the
// kernel spectrum (imaginary part first for k = 1, 3, 5, 9, 11, 15, 16, 19),
// sqrt(43)/42, the four folded products; then the scale values. Twenty-one
// entries lie one unit from the nearest double (kUlps below): all below but
// the imaginary part of k = 9, one above.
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

constexpr int kP = 43;

// The entries the table prints; the other pair values are the computed ones
// with their offsets of kUlps.
const std::map<std::string, std::string> kPrinted = {
    {"c1", "0.9009688679024191"},    {"c2", "0.6234898018587335"},   {"c3", "0.2225209339563144"},
    {"s1", "0.4338837391175581"},    {"s2", "0.7818314824680298"},   {"s3", "0.9749279121818236"},
    {"half", "0.5"},                 {"h", "0.8660254037844386"},    {"M0", "0.023809523809523808"},
    {"im1", "0.08222826754004824"},  {"re1", "0.30123774821825133"}, {"re20", "0.008407870561774193"},
    {"im20", "0.31214576185951465"}, {"Mh", "0.15612948867385715"},  {"hre14", "0.19928292074129883"},
    {"him14", "0.18279925930237645"}, {"hre7", "0.26941944816959057"}, {"him7", "0.023289754156571713"},
};

// Units in the last place from the nearest double.
const std::map<std::string, int> kUlps = {
    {"re1", -1},  {"re2", -1},  {"re5", -1},  {"re7", -1},  {"re9", -1},  {"re13", -1},  {"re17", -1},
    {"im3", -1},  {"im4", -1},  {"im6", -1},  {"im9", +1},  {"im11", -1}, {"im13", -1},  {"im14", -1},
    {"im16", -1}, {"im17", -1}, {"im18", -1}, {"im19", -1}, {"him14", -1}, {"hre7", -1}, {"him7", -1},
};

std::vector<std::string> table_names() {
  std::vector<std::string> n = {"c1", "c2", "c3", "s1", "s2", "s3", "half", "h", "M0"};
  const std::vector<int> imag_first = {1, 3, 5, 9, 11, 15, 16, 19};
  for (int k = 1; k <= 20; ++k) {
    const bool im_first = std::find(imag_first.begin(), imag_first.end(), k) != imag_first.end();
    n.push_back(rader_pair_name(im_first, k));
    n.push_back(rader_pair_name(!im_first, k));
  }
  for (const char* c : {"Mh", "hre14", "him14", "hre7", "him7"}) n.push_back(c);
  return n;
}

double rule(const std::string& name) {
  if (name == "c1") return -cos2pi_f64(3, 7);
  if (name == "c2") return cos2pi_f64(1, 7);
  if (name == "c3") return -cos2pi_f64(2, 7);
  if (name == "s1") return sin2pi_f64(3, 7);
  if (name == "s2") return sin2pi_f64(1, 7);
  if (name == "s3") return sin2pi_f64(2, 7);
  if (name == "half") return 0.5;
  if (name == "h") return sin2pi_f64(1, 3);
  if (name.size() > 3 && name[0] == 'h' && (name[1] == 'r' || name[1] == 'i'))
    return rader_winograd_h_folded_constant(kP, std::stoi(name.substr(3)), name[1] == 'i');
  return rader_winograd_h_constant(kP, name);
}

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("length 43: no value " + name);
  return it->second;
}

// The index in 0 .. n-1 congruent to a mod 3 and b mod 7 (n = 21).
int crt21(int a, int b) {
  for (int j = 0; j < 21; ++j)
    if (j % 3 == a && j % 7 == b) return j;
  throw std::logic_error("crt21");
}

// The DFT of length 21, bins 0 .. 10, of value(q), q = 0 .. 20, with the
// root exp(-2 pi i/21).
std::vector<HeldComplex> forward_21(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name) {
  // 7-point modules over i7 for each i3: V[i3][t], t = 0 .. 3.
  std::vector<std::vector<HeldComplex>> V(3, std::vector<HeldComplex>(4));
  for (int i3 = 0; i3 < 3; ++i3) {
    std::vector<HeldValue> in;
    for (int i7 = 0; i7 < 7; ++i7) in.push_back(x[(7 * i3 + 3 * i7) % 21]);
    const DirectRows r = direct_symmetric_rows_r(K, in, name + "m" + std::to_string(i3));
    V[i3][0] = {r.sum, HeldValue{}};
    for (int t = 1; t <= 3; ++t) V[i3][t] = {r.cos_rows[t - 1], negated(r.sin_rows[t - 1])};
  }
  std::vector<HeldComplex> C(11);
  std::vector<char> formed(11, 0);
  auto put = [&](int t, int s, HeldComplex z) {
    const int j = crt21(s, t);
    const int i = j <= 10 ? j : 21 - j;
    if (formed[i]) throw std::logic_error("length 43: a bin formed twice");
    C[i] = j <= 10 ? z : conj(z);
    formed[i] = 1;
  };
  // Column 0: the real 3-point module on the totals (output 2 not formed).
  const DirectRows c0 = direct_symmetric_rows_r(K, {V[0][0].re, V[1][0].re, V[2][0].re}, name + "t");
  put(0, 0, {c0.sum, HeldValue{}});
  put(0, 1, {c0.cos_rows[0], negated(c0.sin_rows[0])});
  // Columns 1 .. 3: complex 3-point modules, output s = Z(-s mod 3).
  for (int t = 1; t <= 3; ++t) {
    const std::vector<HeldComplex> Z =
        direct_symmetric_rows_inverse(K, {V[0][t], V[1][t], V[2][t]}, name + "c" + std::to_string(t));
    for (int s = 0; s < 3; ++s) put(t, s, Z[(3 - s) % 3]);
  }
  for (int i = 0; i <= 10; ++i)
    if (!formed[i]) throw std::logic_error("length 43: a bin not formed");
  return C;
}

void forward(RealKernel& K, HeldNames& v) {
  std::vector<HeldValue> c(21), e(21);
  for (int q = 0; q < 21; ++q) c[q] = take(v, "aR" + std::to_string(q));
  for (int u = 0; u < 21; ++u) {
    const int q = 2 * u % 42;
    e[u] = q < 21 ? take(v, "aI" + std::to_string(q)) : negated(take(v, "aI" + std::to_string(q - 21)));
  }
  const std::vector<HeldComplex> C = forward_21(K, c, "C"), E = forward_21(K, e, "E");
  for (int j = 0; j <= 10; ++j) {
    v["A" + std::to_string(2 * j) + "r"] = C[j].re;
    if (j > 0) v["A" + std::to_string(2 * j) + "i"] = C[j].im;
  }
  // A[k] = i E[k] for odd k, E[k] = conj E[21-k] above 10.
  for (int k = 1; k <= 21; k += 2) {
    const HeldComplex z = k == 21 ? E[0] : k <= 10 ? E[k] : conj(E[21 - k]);
    if (k < 21) v["A" + std::to_string(k) + "r"] = negated(z.im);
    v["A" + std::to_string(k) + "i"] = z.re;
  }
}

void inverse(RealKernel& K, HeldNames& v) {
  // sqrt(3) Im Y[k] of bins 7 and 14 from the folded pairs.
  std::map<int, HeldValue> folded;
  for (int k : {7, 14}) {
    const std::string i = std::to_string(k);
    const int sr = rader_winograd_h_sign(kP, k, false), si = rader_winograd_h_sign(kP, k, true);
    folded[k] = held_sum(K, {term("him" + i, take(v, "A" + i + "r"), si), term("hre" + i, take(v, "A" + i + "i"), sr)});
    K.label(folded[k].v.node, "hbe" + i);
  }
  auto bin = [&v](int k) -> HeldComplex {
    k %= 42;
    const int j = k <= 21 ? k : 42 - k;
    const HeldComplex z{take(v, "al" + std::to_string(j)), take(v, "be" + std::to_string(j))};
    return k <= 21 ? z : conj(z);
  };
  // G[k2][c][m3]: the 3-point module of parity k2 and class c at m3.
  HeldComplex G[2][4][3];
  for (int k2 = 0; k2 < 2; ++k2) {
    const std::string gname = std::string(k2 ? "o" : "e");
    // Class 0: the real value (Z0 or Y[21]) and the bin (14 or 7).
    const HeldValue centre0 = take(v, k2 ? "Yh" : "Z0");
    const int b = k2 ? 7 : 14;
    const int k3 = b % 3;  // the bin's place in the group
    const HeldValue a = take(v, "al" + std::to_string(b));
    G[k2][0][0] = {held_sum(K, {term(centre0), term(a)}), HeldValue{}};
    const HeldValue cen = held_sum(K, {term(centre0), term("half", a, -1)});
    K.label(cen.v.node, gname + "k");
    for (int m3 = 1; m3 < 3; ++m3) {
      // Re((a + i b) exp(+2 pi i 2 k3 m3/3)) = -a/2 - sin(..)*b.
      const int s = sin2pi_f64(2 * k3 * m3, 3) < 0 ? -1 : +1;
      G[k2][0][m3] = {held_sum(K, {term(cen), term(folded[b], -s)}), HeldValue{}};
    }
    for (int c = 1; c <= 3; ++c) {
      std::vector<HeldComplex> z;
      for (int j3 = 0; j3 < 3; ++j3) z.push_back(bin(21 * k2 + 28 * j3 + 36 * c));
      const std::vector<HeldComplex> Z = direct_symmetric_rows_inverse(K, z, gname + "g" + std::to_string(c));
      for (int m3 = 0; m3 < 3; ++m3) G[k2][c][m3] = Z[(3 - m3) % 3];
    }
  }
  // 2-point step and the output 7-point modules, one per residue r of m
  // modulo 6 (the even residues add the odd groups, the odd ones subtract).
  for (int r : {0, 3, 4, 1, 2, 5}) {
    const int m3 = r % 3, sign = r % 2 ? -1 : +1;
    auto join = [&](HeldValue x, HeldValue y) { return held_sum(K, {term(x), term(y, sign)}); };
    const HeldValue H0 = join(G[0][0][m3].re, G[1][0][m3].re);
    std::vector<HeldComplex> H;
    for (int c = 1; c <= 3; ++c)
      H.push_back({join(G[0][c][m3].re, G[1][c][m3].re), join(G[0][c][m3].im, G[1][c][m3].im)});
    const std::vector<HeldValue> w = direct_symmetric_rows_h(K, H0, H, "w" + std::to_string(r));
    // w(d) = H0 + sum over c of Re(H_c exp(+2 pi i c d/7)); y[m] takes
    // exp(-2 pi i c m/7), so d = -m mod 7.
    for (int m = r; m < 42; m += 6) v["y" + std::to_string(m)] = w[(7 - m % 7) % 7];
  }
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 43) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_43_H");
  std::vector<TableConstant> table;
  for (const std::string& name : table_names()) {
    const auto pr = kPrinted.find(name);
    const auto ul = kUlps.find(name);
    const int ulps = ul == kUlps.end() ? 0 : ul->second;
    double computed = rule(name);
    if (pr != kPrinted.end()) {
      table.push_back({name, computed, pr->second, ulps});
      continue;
    }
    for (int i = 0; i < std::abs(ulps); ++i) computed = std::nextafter(computed, ulps > 0 ? INFINITY : 0.0);
    table.push_back({name, computed, "", 0});
  }
  real_inverse_table(K, table);
  const RaderWinogradHProgram module{kP, 1, forward, inverse};
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 532 additions and subtractions, 352 products by algorithm constants, 42
  // doublings, 43 scale products, 58 table entries; in 32f 209 widenings and
  // 168 roundings, 283 additions and subtractions in single and 249 in
  // double. Which of them are additions follows from the signs the
  // intermediate values are held with.
  const InverseCounts want{532, 352, 42, 43, 58, 209, 168};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 283 : 0,
                                         p == Prec::F32 ? 249 : 532);
}
