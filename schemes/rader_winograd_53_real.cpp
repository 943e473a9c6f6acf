#include "schemes/rader_winograd_53_real.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_winograd_13_held.h"
#include "schemes/rader_winograd_13_real_rotated.h"
#include "schemes/rader_winograd_13_h_entries.h"
#include "schemes/rader_winograd_hermitian.h"
#include "schemes/real_output.h"

namespace qfxgen {

namespace {

constexpr int kP = 53;

std::string S(int v) { return std::to_string(v); }

// 2*|Re B13[k]|/12 or 2*|Im B13[k]|/12 of b13[t] = w13^(r*7^t), times
// sqrt(3)/2 when `h`.
double b13(int r, int k, bool imag, bool h = false) {
  return std::fabs(h ? rader_spectrum_root_f64(13, r, k, imag, 1, 12, 3) : rader_spectrum_root_f64(13, r, k, imag, 2, 12));
}

// The name of the table entry of a 13-point root r ("w<r>r<k>", "w<r>i<k>")
// and of its product with sqrt(3)/2 ("hw<r>...").
std::string w(int r, int k, bool imag) { return "w" + S(r) + (imag ? "i" : "r") + S(k); }

// The entries of root r's magnitudes in the Part's order of a bin: (Im, Re)
// when `im_first`.
void add_bin(std::vector<RaderRealConstant>& c, int r, int k, bool im_first, const char* p1 = "", int u1 = 0,
             const char* p2 = "", int u2 = 0) {
  for (int i = 0; i < 2; ++i) {
    const bool imag = (i == 0) == im_first;
    c.push_back({w(r, k, imag), b13(r, k, imag), i == 0 ? p1 : p2, i == 0 ? u1 : u2});
  }
}
void add_h_bin(std::vector<RaderRealConstant>& c, int r, int k, bool im_first) {
  for (int i = 0; i < 2; ++i) {
    const bool imag = (i == 0) == im_first;
    c.push_back({"h" + w(r, k, imag), b13(r, k, imag, true), ""});
  }
}

// The entry among the 13-point magnitudes of root r (and the bin-3 pair of
// root 4, which serves every root) that holds `value`.
std::string holding(int r, double value, const std::string& what) {
  for (int k = 1; k <= 5; ++k)
    for (bool imag : {false, true}) {
      const int rr = k == 3 ? 4 : r;
      if (b13(rr, k, imag) == value) return w(rr, k, imag);
    }
  throw std::runtime_error("RaderWinograd_53_R: no entry holds " + what);
}

// The table entry of each constant of RaderWinograd_13_R with the root w13^4.
RaderWinograd13RealOptions real_module_entries() {
  RaderWinograd13RealOptions o;
  o.held_signs = true;
  o.entries = {{"half", "half"}, {"c3", "h"}, {"k0", "M0"}, {"k6", "M6"}, {"h", "q4"}, {"t", "qq"}};
  for (int k = 1; k <= 5; ++k)
    for (const char* part : {"kr", "ki"}) {
      const std::string n = part + S(k);
      o.entries[n] = holding(4, rader_winograd_13_rotated_constant(4, n), "root 4 " + n);
    }
  return o;
}

// The entries of the complex module with the root w13^4.
RaderWinograd13Entries complex_module_entries() {
  RaderWinograd13Entries e;
  e.half = "half", e.s = "h", e.inv12 = "M0", e.root13 = "M6";
  for (int k = 1; k <= 5; ++k) {
    e.re[k - 1] = holding(4, rader_winograd_13_rotated_constant(4, "kr" + S(k)), "root 4 kr" + S(k));
    e.im[k - 1] = holding(4, rader_winograd_13_rotated_constant(4, "ki" + S(k)), "root 4 ki" + S(k));
  }
  e.s_re4 = "h" + e.re[3], e.s_im4 = "h" + e.im[3], e.s_re2 = "h" + e.re[1], e.s_im2 = "h" + e.im[1];
  return e;
}

// The entries of RaderWinograd_13_H with the root exp(+2*pi*i*r/13), held
// as the magnitudes of w13^(13 - r).
std::map<std::string, std::string> hermitian_module_entries(int r) {
  std::map<std::string, std::string> e;
  for (int k = 1; k <= 5; ++k)
    for (const char* part : {"re", "im"}) {
      const std::string n = part + S(k);
      e[n] = holding(13 - r, rader_winograd_h_constant(13, n, r), "exp(+2pi*i*" + S(r) + "/13) " + n);
    }
  for (int k : {2, 4})
    for (const char* part : {"re", "im"}) e["h" + std::string(part) + S(k)] = "h" + e.at(part + S(k));
  return e;
}

}  // namespace

std::vector<RaderRealConstant> rader_winograd_53_r_constants() {
  std::vector<RaderRealConstant> c = {{"half", 0.5, ""}, {"h", sin2pi_f64(1, 3), ""}, {"M0", recip_f64(12), ""}};
  // Root w13^4: bin 1 (Im, Re) as printed, one unit below the nearest
  // doubles, then bins 2 to 5 (Re, Im).
  add_bin(c, 4, 1, true, "0.6007253775544543", -1, "0.015496188988565052", -1);
  for (int k = 2; k <= 5; ++k) add_bin(c, 4, k, false);
  // sqrt(13)/12 = |B13[6]|/12, sqrt(3)/4 (the exact half of the stored
  // sqrt(3)/2) and 3/4.
  c.push_back({"M6", rader_winograd_h_constant(13, "M6"), ""});
  c.push_back({"q4", sin2pi_f64(1, 3) / 2, ""});
  c.push_back({"qq", 0.75, ""});
  add_h_bin(c, 4, 4, false);
  add_h_bin(c, 4, 2, false);
  c.push_back({"k0", rader_real_spectrum(kP, 0, false), "0.019230769230769232"});
  for (int k = 1; k <= 25; ++k) {
    const bool im_first = k == 13 || k == 16 || k == 21 || k == 25;
    // The printed Re magnitude of bin 1 lies one unit above the nearest double.
    const RaderRealConstant re{"kr" + S(k), rader_real_spectrum(kP, k, false), k == 1 ? "0.25351105895921316" : "",
                               k == 1 ? 1 : 0};
    const RaderRealConstant im{"ki" + S(k), rader_real_spectrum(kP, k, true), k == 1 ? "0.11888864474491956" : ""};
    c.push_back(im_first ? im : re);
    c.push_back(im_first ? re : im);
  }
  c.push_back({"kn", rader_real_spectrum(kP, 26, false), "0.14000211325539458"});
  // Root exp(+2*pi*i*2/13) = w13^11.
  add_bin(c, 11, 1, true);
  for (int k : {2, 4, 5}) add_bin(c, 11, k, false);
  add_h_bin(c, 11, 4, true);
  add_h_bin(c, 11, 2, true);
  // The twiddles w52^k of k = 1, 3, 5, 7, 9, 11: cos and sin of 2*pi*k/52
  // for k = 1, 3, 5, then sin and cos of 2*pi*6/52 and of 2*pi*4/52, cos and
  // sin of 2*pi*2/52.
  for (int k : {1, 3, 5}) {
    c.push_back({"c" + S(k), cos2pi_f64(k, 52), ""});
    c.push_back({"s" + S(k), sin2pi_f64(k, 52), ""});
  }
  for (int k : {6, 4}) {
    c.push_back({"s" + S(k), sin2pi_f64(k, 52), ""});
    c.push_back({"c" + S(k), cos2pi_f64(k, 52), ""});
  }
  c.push_back({"c2", cos2pi_f64(2, 52), ""});
  c.push_back({"s2", sin2pi_f64(2, 52), ""});
  // Root exp(+2*pi*i/13) = w13^12.
  add_bin(c, 12, 1, true, "0.31378278210316923");
  add_bin(c, 12, 2, false);
  add_bin(c, 12, 4, false);
  add_bin(c, 12, 5, true);
  add_h_bin(c, 12, 4, true);
  add_h_bin(c, 12, 2, true);
  if (c.size() != 108) throw std::runtime_error("RaderWinograd_53_R: 108 constants");
  return c;
}

RealSpectrum rader_winograd_53_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, kP, x, root, 1, {});
  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };

  // 1. Symmetric pairs.
  HeldValue s[26], d[26];
  for (int q = 0; q < 26; ++q) {
    const int n = static_cast<int>(power_mod(2, q, kP));
    s[q] = name(sum({term(x[n]), term(x[kP - n])}), "s" + S(q));
    d[q] = name(sum({term(x[n]), term(x[kP - n], -1)}), "d" + S(q));
  }
  auto sq = [&](int q) { return s[(q % 52) % 26]; };
  auto dq = [&](int q) { return q % 52 < 26 ? d[q % 52] : negated(d[q % 52 - 26]); };

  // 2. The 4-point stage, then the 13-point stage on the columns.
  std::vector<HeldValue> c0(13), c2(13);
  std::vector<HeldComplex> c1(13);
  for (int n = 0; n < 13; ++n) {
    c0[n] = sum({term(sq(4 * n)), term(sq(4 * n + 13))});
    c2[n] = sum({term(sq(4 * n)), term(sq(4 * n + 13), -1)});
    c1[n] = HeldComplex{dq(4 * n), negated(dq(4 * n + 13))};
  }
  const RealModule real13 = rader_winograd_13_rotated(4, {}, real_module_entries());
  const RealSpectrum C0 = real13(K, c0, 4, false), C2 = real13(K, c2, 4, false);
  const std::vector<HeldComplex> C1 = rader_winograd_13_held(K, c1, 4, complex_module_entries());
  std::vector<HeldComplex> A(27);
  for (int j = 0; j <= 6; ++j) A[4 * j] = C0[j];
  A[26] = C2[0];
  for (int j = 1; j <= 6; ++j) A[26 - 4 * j] = conj(C2[j]);
  for (int j = 0; j < 13; ++j) {
    const int b = (13 + 4 * j) % 52;
    if (b <= 26) A[b] = C1[j];
    else A[52 - b] = conj(C1[j]);
  }
  for (int k = 0; k <= 26; ++k) {
    if (absent(A[k].re) || (k % 26 != 0) == absent(A[k].im))
      throw std::runtime_error("RaderWinograd_53_R: bin " + S(k) + " not formed");
    name(A[k].re, "ReA" + S(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + S(k));
  }

  // 3. X[0] and the products with the kernel spectrum, doubled.
  RealSpectrum X(27);
  X[0].re = sum({term(x[0]), term(A[0].re)});
  const HeldValue D = name(sum({term(x[0]), term("k0", A[0].re, -1)}), "D");
  const HeldValue Y26 = name(sum({term("kn", A[26].re)}), "Y26");
  std::vector<HeldComplex> Y(26);
  for (int k = 1; k <= 25; ++k) {
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Y[k].re = name(sum({term("kr" + S(k), A[k].re, sr), term("ki" + S(k), A[k].im, -si)}), "ReY" + S(k));
    Y[k].im = name(sum({term("ki" + S(k), A[k].re, si), term("kr" + S(k), A[k].im, sr)}), "ImY" + S(k));
  }

  // 4. Even bins: the 2-point stage, then the 13-point real-output modules.
  const std::map<std::string, std::string> even_entries = hermitian_module_entries(2);
  for (int m1 = 0; m1 < 2; ++m1) {
    const int sg = m1 ? -1 : +1;
    std::vector<HeldComplex> E(7);
    E[0].re = sum({term(D), term(Y26, sg)});
    for (int j = 1; j <= 6; ++j) {
      const HeldComplex &a = Y[4 * j], &b = Y[26 - 4 * j];
      E[j] = HeldComplex{sum({term(a.re), term(b.re, sg)}), sum({term(a.im), term(b.im, -sg)})};
    }
    const std::vector<HeldValue> r = rader_winograd_13_h_raised_entries(K, hermitian_spectrum(13, E), 2, even_entries);
    for (int m2 = 0; m2 < 13; ++m2) {
      const int n = static_cast<int>(power_mod(27, (13 * m1 + 2 * m2) % 26, kP));
      X[n <= 26 ? n : kP - n].re = r[m2];
    }
  }

  // 5. Odd bins: M[k] and P[k]*w52^k, then the modules on -i*Q.
  std::vector<HeldComplex> M(12), T(12);
  for (int k = 1; k <= 11; k += 2) {
    const HeldComplex &a = Y[k], &b = Y[26 - k];
    M[k] = HeldComplex{sum({term(a.re), term(b.re, -1)}), sum({term(a.im), term(b.im)})};
    const HeldComplex P{sum({term(a.re), term(b.re)}), sum({term(a.im), term(b.im, -1)})};
    T[k] = twiddle(K, P, k, 52);
  }
  const std::map<std::string, std::string> odd_entries = hermitian_module_entries(1);
  std::vector<HeldValue> O[2];
  for (int mu = 0; mu < 2; ++mu) {
    const std::vector<HeldComplex>& Z = mu ? T : M;
    std::vector<HeldComplex> G(7);
    // Slot 0: -i*M[13] = 2 Im Y[13]; -i*P[13]*w52^13 = -2 Re Y[13]. Slot j:
    // -i*Q[j] = i*conj(Q[13 - j]) = (Im, Re) of the slot 13 - j, k = 13 - 2j.
    G[0].re = mu ? negated(Y[13].re) : Y[13].im;
    for (int j = 1; j <= 6; ++j) G[j] = HeldComplex{Z[13 - 2 * j].im, Z[13 - 2 * j].re};
    // O_1[6] is Im X[14] negated (m = 37, m' = 19): the module delivers it as
    // the difference taken the other way round, held negated, so that the
    // output is a plain s*v.
    const FormOverrides reversed = mu ? FormOverrides{{"x6", "-(O5 - G5)"}} : FormOverrides{};
    O[mu] = rader_winograd_13_h_raised_entries(K, hermitian_spectrum(13, G), 1, odd_entries, reversed);
  }
  for (int m = 0; m < 52; ++m) {
    const int n = static_cast<int>(power_mod(27, m, kP));
    if (n > 26) continue;
    const int mp = m % 2 == 0 ? m / 2 : (m + 1) / 2;
    const HeldValue v = O[m % 2][mp % 13];
    X[n].im = mp % 2 ? negated(v) : v;
  }
  return X;
}

}  // namespace qfxgen
