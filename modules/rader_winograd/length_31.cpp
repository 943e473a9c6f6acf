// RaderWinograd_31: the real-output form _H with its two transforms of
// length 30, run by the real inverse kernels of 31 and 62; the real-input
// form _R with the plain or any root, run by the real forward kernels of 31
// and 62; and the complex module in single precision, run by the complex
// kernels of 62.
#include "modules/rader_winograd/modules.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

constexpr int kP = 31;

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5", 0},
    {"h", "0.8660254037844386", 0},
    {"c1", "0.8090169943749475", 0},   // cos(pi/5)
    {"c2", "0.30901699437494745", 0},  // cos(2*pi/5)
    {"s1", "0.5877852522924731", 0},   // sin(pi/5)
    {"s2", "0.9510565162951535", 0},   // sin(2*pi/5)
    {"M0", "0.03333333333333333", 0},
    {"im1", "0.03988273291964531", 0},
    {"re1", "0.3690354256607867", 0},
    {"re2", "0.3711833750943932", 0},
    {"im2", "0.0008245188371257438", 0},
    {"re3", "0.3113406289275034", -1},
    {"im3", "0.20210094150400285", 0},
    {"re4", "0.057732967694591485", 0},
    {"im4", "0.36666699090448956", 0},
    {"re5", "0.26685240283098827", 0},
    {"im5", "0.2580069240952765", 0},
    {"re6", "0.30349444463155195", 0},
    {"im6", "0.21370283071490567", 0},
    {"im7", "0.36985241937462743", 0},
    {"re7", "0.031416009621091305", 0},
    {"re8", "0.2243441278127178", -1},
    {"im8", "0.2957152178933792", 0},
    {"im9", "0.35029620511956006", 0},
    {"re9", "0.12276133942171241", 0},
    {"re10", "0.3417205692768941", 0},
    {"im10", "0.1449304326594425", 0},
    {"im11", "0.05080100546858957", 0},
    {"re11", "0.3676914951710987", 0},
    {"re12", "0.3484386235098738", 0},
    {"im12", "0.127938670558679", 0},
    {"re13", "0.05921312239730459", -1},
    {"im13", "0.36643087194413576", 0},
    {"re14", "0.18536257780875892", 1},
    {"im14", "0.3215874570406464", 0},
    {"Mh", "0.1855921454276674", 0},
};

// The cosets 2^j * {1, 5, 25} of the squares: the member 2^j, then the pair
// 5*2^j, 25*2^j (modulo 31).
const int kCosets[5][3] = {{1, 5, 25}, {2, 10, 19}, {4, 20, 7}, {8, 9, 14}, {16, 18, 28}};

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("length 31: no value " + name);
  return it->second;
}

// 2 Re X[n] and 2 Im X[n] for 1 <= n <= 30 (n above 15 as the conjugate of
// its mirror).
HeldValue cosine_entry(const HeldNames& v, int n) { return take(v, "R" + std::to_string(n <= 15 ? n : kP - n)); }
HeldValue sine_entry(const HeldNames& v, int n) {
  return n <= 15 ? take(v, "I" + std::to_string(n)) : negated(take(v, "I" + std::to_string(kP - n)));
}

// The real 15-point transform V[k] = sum over t of c[t] * exp(-2*pi*i*t*k/15)
// of c[t] = value(9^t mod 31), k = 0 .. 14: a 3-point module per coset (its
// output 1 is e0 - 0.5*(e1 + e2) + i*h*(e1 - e2)), then a 5-point module over
// the cosets with the root exp(+2*pi*i/5): V[k] is output k mod 5 of the
// module of the class k mod 3 (class 2 the conjugate of class 1).
// `presums`: the module forms the complex output 0 of its 5-point stage (and,
// with `real_sum` too, the real sum) inside the products that take them; the
// terms go into `sums` by name and V[0] (V[10], V[5]) stay unformed.
std::vector<HeldComplex> forward_15(RealKernel& K, const HeldNames& v, HeldValue (*value)(const HeldNames&, int),
                                    const std::string& name, HeldNames* presums = nullptr, bool real_sum = false) {
  std::vector<HeldValue> sums;
  std::vector<HeldComplex> bins;
  for (int j = 0; j < 5; ++j) {
    const DirectRows t =
        direct_symmetric_rows_r(K, {value(v, kCosets[j][0]), value(v, kCosets[j][1]), value(v, kCosets[j][2])},
                                name + "g" + std::to_string(j));
    sums.push_back(t.sum);
    bins.push_back({t.cos_rows[0], t.sin_rows[0]});
  }
  const DirectRows real = direct_symmetric_rows_r(K, sums, name + "r", !(presums && real_sum));
  std::vector<HeldComplex> pairs;
  const std::vector<HeldComplex> cplx = direct_symmetric_rows_inverse(K, bins, name + "c", !presums, &pairs);
  if (presums) {
    HeldNames& t = *presums;
    t[name + "c_z0r"] = bins[0].re;
    t[name + "c_z0i"] = bins[0].im;
    for (int f = 1; f <= 2; ++f) {
      t[name + "c_p" + std::to_string(f) + "r"] = pairs[f - 1].re;
      t[name + "c_p" + std::to_string(f) + "i"] = pairs[f - 1].im;
    }
    if (real_sum) {
      t[name + "r_v0"] = sums[0];
      for (int u = 1; u <= 2; ++u) t[name + "r_s" + std::to_string(u)] = real.pair_sums[u - 1];
    }
  }
  std::vector<HeldComplex> W0(5);
  W0[0] = {real.sum, HeldValue{}};
  for (int m = 1; m <= 2; ++m) {
    W0[m] = {real.cos_rows[m - 1], real.sin_rows[m - 1]};
    W0[5 - m] = conj(W0[m]);
  }
  std::vector<HeldComplex> V(15);
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 0) V[k] = W0[k % 5];
    else if (k % 3 == 1) V[k] = cplx[k % 5];
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 2) V[k] = conj(V[15 - k]);
  return V;
}

// One half of the inverse transform: e(r) for r = 0 .. 14 (e(0) real), the
// real 15-point transform y[u] = e(0) + sum over r = 1 .. 7 of
// Re(e(r) * exp(+2*pi*i*r*u/15)), u = 0 .. 14. With r = 10a + 6b mod 15
// the root factors as exp(+2*pi*i*2au/3) * exp(+2*pi*i*2bu/5).
std::vector<HeldValue> inverse_15(RealKernel& K, const std::vector<HeldComplex>& e, const std::string& name) {
  // Group {0, 5, 10}: DirectSymmetric_3_H on e(0) and e(10).
  const HeldValue c = e[0].re;
  const HeldComplex b = e[10];
  std::vector<HeldValue> T0(3);
  T0[0] = held_sum(K, {term(c), term(b.re)});
  const HeldValue centre = held_sum(K, {term(c), term("half", b.re, -1)});
  const HeldValue odd = held_sum(K, {term("h", b.im)});
  T0[1] = held_sum(K, {term(centre), term(odd)});
  T0[2] = held_sum(K, {term(centre), term(odd, -1)});
  K.label(centre.v.node, name + "k");
  K.label(odd.v.node, name + "j");
  // Groups {6, 11, 1} and {12, 2, 7}: complex 3-point modules with the
  // root exp(+2*pi*i/3), output c for the class u = c mod 3.
  const std::vector<HeldComplex> z1 = {e[6], e[11], e[1]}, z2 = {e[12], e[2], e[7]};
  const std::vector<HeldComplex> T1 = direct_symmetric_rows_inverse(K, z1, name + "a");
  const std::vector<HeldComplex> T2 = direct_symmetric_rows_inverse(K, z2, name + "b");
  // The imaginary parts of output 0 as the sums of their terms.
  auto im0_terms = [&K](const std::vector<HeldComplex>& z) {
    const HeldValue ps = held_sum(K, {term(z[1].im), term(z[2].im)});
    return std::vector<SumTerm>{term(z[0].im), term(ps)};
  };

  std::vector<HeldValue> y(15);
  for (int cls = 0; cls < 3; ++cls) {
    std::vector<HeldValue> w;
    if (cls != 0) {
      w = direct_symmetric_rows_h(K, T0[cls], {T1[cls], T2[cls]}, name + "o" + std::to_string(cls));
    } else {
      // DirectSymmetric_5_H with J1, J2 formed inside the sine rows.
      const std::string n5 = name + "o0";
      HeldNames names{{"w0", T0[0]}, {"R1", T1[0].re}, {"R2", T2[0].re}, {"J1", T1[0].im}, {"J2", T2[0].im}};
      const InStepSums in_step{{"J1", im0_terms(z1)}, {"J2", im0_terms(z2)}};
      w.assign(5, HeldValue{});
      w[0] = held_sum(K, {term(T0[0]), term(T1[0].re), term(T2[0].re)});
      K.label(w[0].v.node, n5 + "0");
      for (int m = 1; m <= 2; ++m) {
        const TableTrig c1 = table_cos(K, m, 5), c2 = table_cos(K, 2 * m, 5);
        const TableTrig s1 = table_sin(K, m, 5), s2 = table_sin(K, 2 * m, 5);
        const HeldValue cm = held_sum(K, {term(T0[0]), term(c1.entry, T1[0].re, c1.sign), term(c2.entry, T2[0].re, c2.sign)});
        if (s1.sign < 0) throw std::runtime_error("length 31: a sine row opens with a negative term");
        const std::string sm_text =
            s1.entry + "*J1 " + (s2.sign < 0 ? "- " : "+ ") + s2.entry + "*J2";
        const HeldValue sm = held_formula(K, sm_text, names, in_step);
        K.label(cm.v.node, n5 + "c" + std::to_string(m));
        K.label(sm.v.node, n5 + "n" + std::to_string(m));
        w[m] = held_sum(K, {term(cm), term(sm, -1)});
        w[5 - m] = held_sum(K, {term(cm), term(sm)});
      }
    }
    // Output m of the 5-point module is u with u = cls mod 3, 2u = m mod 5.
    for (int m = 0; m < 5; ++m)
      for (int u = 0; u < 15; ++u)
        if (u % 3 == cls && (2 * u) % 5 == m) y[u] = w[m];
  }
  return y;
}

void forward_with(RealKernel& K, HeldNames& v, bool presums) {
  HeldNames terms;
  const std::vector<HeldComplex> C = forward_15(K, v, cosine_entry, "C", presums ? &terms : nullptr);
  const std::vector<HeldComplex> S = forward_15(K, v, sine_entry, "S", presums ? &terms : nullptr, true);
  for (const auto& t : terms) v[t.first] = t.second;
  auto put = [&v, presums](const std::string& name, HeldValue h) {
    // A[5], A[10] and A[15] are formed inside their products.
    if (presums && (name == "A5r" || name == "A5i" || name == "A10r" || name == "A10i" || name == "A15i")) return;
    if (absent(h)) throw std::runtime_error("length 31: " + name + " is not formed");
    v[name] = h;
  };
  // Even bins from the cosine sequence, odd bins i times the sine one.
  for (int k = 0; k < 15; k += 2) {
    put("A" + std::to_string(k) + "r", C[k].re);
    if (k > 0) put("A" + std::to_string(k) + "i", C[k].im);
  }
  for (int k = 1; k <= 15; k += 2) {
    const HeldComplex s = S[k % 15];
    if (k < 15) put("A" + std::to_string(k) + "r", negated(s.im));
    put("A" + std::to_string(k) + "i", s.re);
  }
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false); }

void inverse(RealKernel& K, HeldNames& v) {
  // The full spectrum of the products: 2Y[k] = al_k + i*be_k, k = 1 .. 14,
  // a bin above 15 the conjugate of its mirror.
  auto bin = [&v](int k) -> HeldComplex {
    const int j = k <= 15 ? k : 30 - k;
    const HeldComplex z{take(v, "al" + std::to_string(j)), take(v, "be" + std::to_string(j))};
    return k <= 15 ? z : conj(z);
  };
  std::vector<HeldComplex> E(15), O(15);
  const HeldValue z0 = take(v, "Z0"), yh = take(v, "Yh");
  E[0] = {held_sum(K, {term(z0), term(yh)}), HeldValue{}};
  O[0] = {held_sum(K, {term(z0), term(yh, -1)}), HeldValue{}};
  K.label(E[0].re.v.node, "E0");
  K.label(O[0].re.v.node, "O0");
  for (int r = 2; r < 15; r += 2) {
    const HeldComplex even = bin(r), odd = bin(r + 15);
    E[r] = {held_sum(K, {term(even.re), term(odd.re)}), held_sum(K, {term(even.im), term(odd.im)})};
    O[r] = {held_sum(K, {term(even.re), term(odd.re, -1)}), held_sum(K, {term(even.im), term(odd.im, -1)})};
    K.label(E[r].re.v.node, "E" + std::to_string(r) + "r");
    K.label(E[r].im.v.node, "E" + std::to_string(r) + "i");
    K.label(O[r].re.v.node, "O" + std::to_string(r) + "r");
    K.label(O[r].im.v.node, "O" + std::to_string(r) + "i");
  }
  for (int r = 1; r < 15; r += 2) {
    E[r] = conj(E[15 - r]);
    O[r] = conj(O[15 - r]);
  }
  const std::vector<HeldValue> yE = inverse_15(K, E, "e"), yO = inverse_15(K, O, "d");
  // y[2u] is x[7^u] and y[2u + 15] is x[31 - 7^u].
  for (int u = 0; u < 15; ++u) {
    v["y" + std::to_string(2 * u)] = yE[u];
    v["y" + std::to_string((2 * u + 15) % 30)] = yO[u];
  }
}

}  // namespace

RaderWinogradHProgram rader_winograd_31_h_program(int r, bool presums) {
  RaderWinogradHProgram m{kP, r, forward, inverse};
  if (!presums) return m;
  m.forward = [](RealKernel& k, HeldNames& v) { forward_with(k, v, true); };
  // A[10] = V_C[10] and A[5] = i*conj V_S[10]: the complex output 0 of the
  // 5-point stage; A[15] = i*V_S[0]: the real sum.
  m.parts_in_steps = {{"A10r", "Cc_z0r + Cc_p1r + Cc_p2r"}, {"A10i", "Cc_z0i + Cc_p1i + Cc_p2i"},
                      {"A5r", "Sc_z0i + Sc_p1i + Sc_p2i"},  {"A5i", "Sc_z0r + Sc_p1r + Sc_p2r"},
                      {"A15i", "Sr_v0 + Sr_s1 + Sr_s2"}};
  return m;
}

Module<HermitianInputForm> rader_winograd_31_h_module(bool presums) {
  return {"RaderWinograd_31_H", 31, [presums](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
    return rader_winograd_h(K, Y, rader_winograd_31_h_program(call.power, presums));
  }};
}

std::vector<TableConstant> rader_winograd_31_h_constants() {
  return printed_entries(kConstants, [](const std::string& name) { return rader_winograd_31_h_constant(name); });
}

// ---- the real-input form _R
// RaderWinograd_31_R: Rader's DFT of length 31 (g = 3) on real input, in
// RealInputForm (X[0] to X[15]). The cyclic convolution of length 30 runs
// through a prime-factor DFT 3 x 2 x 5 of the Rader sequence a[q] = x[3^q]
// (input index q = 10*q3 + 15*q2 + 6*q5 mod 30, bin <k mod 3, k mod 2,
// k mod 5>), the products with the kernel spectrum over 30, and the inverse
// prime-factor DFT:
//   1. a 3-point step on each coset row (a[c], a[c+10], a[c+20]):
//      u = y1 + y2, S = y0 + u, R = y0 - h*u, D = q*(y1 - y2);
//   2. the pairing of row (0, q5) with row (1, q5) (x[n] with x[31-n]):
//      S+-, R+-, D+-;
//   3. 5-point stages: on the real sequences S+ and S- (bins 0, 6, 12 and
//      15, 21, 27), on the complex ones R - i*D (bins 10, 16, 22, 28, 4 and
//      25, 1, 7, 13, 19);
//   4. the products: G = A*2B/30 on the even bins, A*2B/(30i) on the odd
//      ones, each component two products by the magnitudes of 2*Re B/30 and
//      2*Im B/30; bins 10 and 25 give Re G and sqrt(3)/2 * Im G from the
//      folded constants; H0 = x0 - A[0]/30, H15 = -(sqrt(31)/30)*A[15];
//   5. the inverse 3-point stage per group (even, odd) and class (k5 = 0,
//      {1, 4}, {2, 3});
//   6. the inverse 5-point stage per group and m3, the even group giving
//      Re X[r], the odd group Im X[r], r = 3^-(10*m3 + 6*m5) mod 31.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; the imaginary parts of U(0) of classes 1 and 2 are sums of
// two single values kept in double, which enter the sine products of the
// inverse 5-point stage at m3 = 0 unrounded.
namespace {

// The spectrum magnitude entries: name -> (B index, imaginary part).
const std::map<std::string, std::pair<int, bool>>& spectral() {
  static const std::map<std::string, std::pair<int, bool>> m = [] {
    std::map<std::string, std::pair<int, bool>> r;
    for (int j = 1; j <= 14; ++j) {
      r["Kr" + std::to_string(j)] = {j, false};
      r["Ki" + std::to_string(j)] = {j, true};
    }
    return r;
  }();
  return m;
}

// The magnitude entries of bin k (those of B[min(k, 30 - k)]).
std::string kr(int k) { return "Kr" + std::to_string(k <= 15 ? k : 30 - k); }
std::string ki(int k) { return "Ki" + std::to_string(k <= 15 ? k : 30 - k); }

}  // namespace

const std::vector<std::string>& rader_winograd_31_r_constant_names() {
  static const std::vector<std::string> names = {
      "h",    "q",    "c1",   "c2",   "s2",    "s1",    "K0",   "Ki1",  "Kr1",  "Kr2",
      "Ki2",  "Kr3",  "Ki3",  "Kr4",  "Ki4",   "Ki5",   "Kr5",  "Kr6",  "Ki6",  "Kr7",
      "Ki7",  "Ki8",  "Kr8",  "Kr9",  "Ki9",   "Kr10",  "Ki10", "Kr11", "Ki11", "Kr12",
      "Ki12", "Kr13", "Ki13", "Ki14", "Kr14",  "K15",   "qKi10", "qKr10", "qKr5", "qKi5"};
  return names;
}

double rader_winograd_31_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 3);
  double v;
  if (name == "h") v = 0.5;
  else if (name == "q") v = q;
  else if (name == "c1") v = cos2pi_f64(1, 5);
  else if (name == "c2") v = cos2pi_f64(1, 10);
  else if (name == "s2") v = sin2pi_f64(1, 10);
  else if (name == "s1") v = sin2pi_f64(1, 5);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K15") v = rader_real_spectrum(kP, 15, true);
  else if (name == "qKi10") v = q * rader_real_spectrum(kP, 10, true);
  else if (name == "qKr10") v = q * rader_real_spectrum(kP, 10, false);
  else if (name == "qKr5") v = q * rader_real_spectrum(kP, 5, false);
  else if (name == "qKi5") v = q * rader_real_spectrum(kP, 5, true);
  else {
    auto it = spectral().find(name);
    if (it == spectral().end()) throw std::runtime_error("RaderWinograd_31_R has no constant " + name);
    v = rader_real_spectrum(kP, it->second.first, it->second.second);
  }
  return expect_positive_constant(kP, name, v);
}

namespace {

// The sign of Re B_r[k] or Im B_r[k], B_r the spectrum of w31^(r*21^q).
int spectrum_sign(int r, int k, bool imag) {
  const double v = rader_spectrum_root_f64(kP, r, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderWinograd_31_R: a zero part of the spectrum");
  return v < 0 ? -1 : +1;
}

RealSpectrum module31(RealKernel& K, const std::vector<HeldValue>& x, int root, int r, bool wide_dc) {
  expect_real_module_inputs(K, kP, x, root, r, rader_winograd_31_r_constant_names());

  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  const RaderIndexMaps P = rader_index_maps(kP, 3, 21);
  const std::vector<int>& a = P.order;

  // 1. Three-point stage over the cosets of {1, 5, 25}: row (q2, q5).
  HeldValue S[2][5], R[2][5], D[2][5];
  for (int q2 = 0; q2 < 2; ++q2)
    for (int q5 = 0; q5 < 5; ++q5) {
      const int c = (15 * q2 + 6 * q5) % 30;
      const HeldValue y0 = x[a[c]], y1 = x[a[(c + 10) % 30]], y2 = x[a[(c + 20) % 30]];
      const std::string n = std::to_string(q2) + std::to_string(q5);
      const HeldValue u = name(sum({term(y1), term(y2)}), "u" + n);
      S[q2][q5] = name(sum({term(y0), term(u)}), "S" + n);
      R[q2][q5] = name(sum({term(y0), term("h", u, -1)}), "R" + n);
      const HeldValue d = sum({term(y1), term(y2, -1)});
      D[q2][q5] = name(sum({term("q", d)}), "D" + n);
    }

  // 2. Pairing of the rows (0, q5) and (1, q5).
  HeldValue Sp[5], Sm[5], Rp[5], Rm[5], Dp[5], Dm[5];
  for (int j = 0; j < 5; ++j) {
    const std::string n = std::to_string(j);
    Sp[j] = name(sum({term(S[0][j]), term(S[1][j])}), "Sp" + n);
    Sm[j] = name(sum({term(S[0][j]), term(S[1][j], -1)}), "Sm" + n);
    Rp[j] = name(sum({term(R[0][j]), term(R[1][j])}), "Rp" + n);
    Rm[j] = name(sum({term(R[0][j]), term(R[1][j], -1)}), "Rm" + n);
    Dp[j] = name(sum({term(D[0][j]), term(D[1][j])}), "Dp" + n);
    Dm[j] = name(sum({term(D[0][j]), term(D[1][j], -1)}), "Dm" + n);
  }

  // 3. Five-point stage, root exp(-2*pi*i/5).
  std::map<int, HeldComplex> A;
  // With wide_dc the zero-frequency outputs of the lines other than Sp stay
  // sums in double: W[k] (re) and WI[k] (the imaginary part, held negated).
  std::map<int, Sg<Wide>> W, WI;
  auto dc = [&](HeldValue y0, HeldValue e1, HeldValue e2, bool line_wide, Sg<Wide>& w) {
    if (line_wide) {
      w = rader_winograd_sum_in_step(K, {term(y0), term(e1), term(e2)});
      return HeldValue{};
    }
    return sum({term(y0), term(e1), term(e2)});
  };
  auto real5 = [&](const HeldValue* y, int k0, int k1, int k2) {
    const HeldValue e1 = sum({term(y[1]), term(y[4])}), o1 = sum({term(y[1]), term(y[4], -1)});
    const HeldValue e2 = sum({term(y[2]), term(y[3])}), o2 = sum({term(y[3]), term(y[2], -1)});
    A[k0] = {dc(y[0], e1, e2, wide_dc && k0 != 0, W[k0]), {}};
    A[k1] = {sum({term("c1", e1), term(y[0]), term("c2", e2, -1)}), sum({term("s2", o2), term("s1", o1, -1)})};
    A[k2] = {sum({term(y[0]), term("c2", e1, -1), term("c1", e2)}),
             negated(sum({term("s2", o1), term("s1", o2)}))};
  };
  auto complex5 = [&](const HeldValue* Rj, const HeldValue* Dj, const std::array<int, 5>& k) {
    const HeldValue eR1 = sum({term(Rj[1]), term(Rj[4])}), oR1 = sum({term(Rj[1]), term(Rj[4], -1)});
    const HeldValue eR2 = sum({term(Rj[2]), term(Rj[3])}), oR2 = sum({term(Rj[3]), term(Rj[2], -1)});
    const HeldValue eD1 = sum({term(Dj[1]), term(Dj[4])}), oD1 = sum({term(Dj[4]), term(Dj[1], -1)});
    const HeldValue eD2 = sum({term(Dj[2]), term(Dj[3])}), oD2 = sum({term(Dj[2]), term(Dj[3], -1)});
    A[k[0]] = {dc(Rj[0], eR1, eR2, wide_dc, W[k[0]]), negated(dc(Dj[0], eD1, eD2, wide_dc, WI[k[0]]))};
    WI[k[0]].neg = !WI[k[0]].neg;
    const HeldValue al1 = sum({term("c1", eR1), term(Rj[0]), term("c2", eR2, -1)});
    const HeldValue al2 = sum({term(Rj[0]), term("c2", eR1, -1), term("c1", eR2)});
    const HeldValue be1 = sum({term("c2", eD2), term(Dj[0], -1), term("c1", eD1, -1)});
    const HeldValue be2 = sum({term("c2", eD1), term(Dj[0], -1), term("c1", eD2, -1)});
    const HeldValue ga1 = sum({term("s1", oD1), term("s2", oD2, -1)});
    const HeldValue ga2 = sum({term("s2", oD1), term("s1", oD2)});
    const HeldValue de1 = sum({term("s2", oR2), term("s1", oR1, -1)});
    const HeldValue de2 = sum({term("s2", oR1), term("s1", oR2)});
    A[k[1]] = {sum({term(al1), term(ga1)}), sum({term(be1), term(de1)})};
    A[k[4]] = {sum({term(al1), term(ga1, -1)}), sum({term(be1), term(de1, -1)})};
    A[k[2]] = {sum({term(al2), term(ga2)}), sum({term(be2), term(de2, -1)})};
    A[k[3]] = {sum({term(al2), term(ga2, -1)}), sum({term(be2), term(de2)})};
  };
  real5(Sp, 0, 6, 12);
  real5(Sm, 15, 21, 27);
  complex5(Rp, Dp, {10, 16, 22, 28, 4});
  complex5(Rm, Dm, {25, 1, 7, 13, 19});
  for (auto& [k, z] : A) {
    if (!absent(z.re)) name(z.re, "ReA" + std::to_string(k));
    if (!absent(z.im)) name(z.im, "ImA" + std::to_string(k));
  }

  // 4. Products with the kernel spectrum: G = A*2B/30 (even bins) or
  // A*2B/(30i) (odd bins), the signs of B in the choice of sum or difference.
  std::map<int, HeldComplex> G;
  for (int k : {6, 12, 16, 22, 28, 4, 21, 27, 1, 7, 13, 19}) {
    const HeldComplex& z = A.at(k);
    const int sr = spectrum_sign(r, k, false), si = spectrum_sign(r, k, true);
    if (k % 2 == 0)
      G[k] = {sum({term(kr(k), z.re, sr), term(ki(k), z.im, -si)}),
              sum({term(ki(k), z.re, si), term(kr(k), z.im, sr)})};
    else
      G[k] = {sum({term(ki(k), z.re, si), term(kr(k), z.im, sr)}),
              sum({term(ki(k), z.im, si), term(kr(k), z.re, -sr)})};
  }
  // A step of products of A[k] (or of its sums in double).
  auto step = [&](int k, const std::vector<std::tuple<std::string, bool, int>>& t) {
    if (!wide_dc) {
      std::vector<SumTerm> terms;
      for (const auto& [c, im, sign] : t) terms.push_back(term(c, im ? A.at(k).im : A.at(k).re, sign));
      return sum(terms);
    }
    std::vector<RaderWinogradStepTerm> terms;
    for (const auto& [c, im, sign] : t) terms.push_back(step_term(c, im ? WI.at(k) : W.at(k), sign));
    return rader_winograd_step(K, terms);
  };
  {
    const int sr = spectrum_sign(r, 10, false), si = spectrum_sign(r, 10, true);
    G[10] = {step(10, {{"Kr10", false, sr}, {"Ki10", true, -si}}),
             step(10, {{"qKi10", false, si}, {"qKr10", true, sr}})};  // t10 = q*Im G[10]
  }
  {
    const int sr = spectrum_sign(r, 25, false), si = spectrum_sign(r, 25, true);
    G[25] = {step(25, {{"Ki5", false, si}, {"Kr5", true, sr}}),
             step(25, {{"qKi5", true, si}, {"qKr5", false, -sr}})};  // t25 = q*Im G[25]
  }
  for (auto& [k, z] : G) {
    name(z.re, "ReG" + std::to_string(k));
    name(z.im, (k == 10 || k == 25 ? "t" : "ImG") + std::to_string(k));
  }
  const HeldValue H0 = name(sum({term(x[0]), term("K0", A.at(0).re, -1)}), "H0");
  const HeldValue H15 = name(step(15, {{"K15", false, spectrum_sign(r, 15, true)}}), "H15");

  // 5. Inverse three-point stage, per group and class: U[class][m3], the
  // imaginary part of U(0) of classes 1 and 2 a sum kept in double.
  struct Group {
    HeldValue E[3];
    HeldComplex U1[3], U2[3];
    Sg<Wide> I1_0, I2_0;
  };
  auto class0 = [&](HeldValue H, const HeldComplex& g, HeldValue* E) {
    E[0] = sum({term(H), term(g.re)});
    const HeldValue hh = sum({term(H), term("h", g.re, -1)});
    E[1] = sum({term(hh), term(g.im, -1)});
    E[2] = sum({term(hh), term(g.im)});
  };
  auto class12 = [&](const HeldComplex& Z0, const HeldComplex& Z1, const HeldComplex& Z2, HeldComplex* U,
                     Sg<Wide>& I0) {
    const HeldValue sr = sum({term(Z1.re), term(Z2.re)}), si = sum({term(Z1.im), term(Z2.im)});
    const HeldValue dr = sum({term(Z1.re), term(Z2.re, -1)}), di = sum({term(Z1.im), term(Z2.im, -1)});
    U[0].re = sum({term(Z0.re), term(sr)});
    I0 = rader_winograd_sum_in_step(K, {term(Z0.im), term(si)});
    const HeldValue hr = sum({term(Z0.re), term("h", sr, -1)}), hi = sum({term(Z0.im), term("h", si, -1)});
    const HeldValue tr = sum({term("q", di)}), ti = sum({term("q", dr)});
    U[1] = {sum({term(hr), term(tr, -1)}), sum({term(hi), term(ti)})};
    U[2] = {sum({term(hr), term(tr)}), sum({term(hi), term(ti, -1)})};
  };
  Group even, odd;
  class0(H0, G.at(10), even.E);
  class12(G.at(6), G.at(16), conj(G.at(4)), even.U1, even.I1_0);
  class12(G.at(12), G.at(22), conj(G.at(28)), even.U2, even.I2_0);
  class0(H15, G.at(25), odd.E);
  class12(G.at(21), G.at(1), conj(G.at(19)), odd.U1, odd.I1_0);
  class12(G.at(27), G.at(7), conj(G.at(13)), odd.U2, odd.I2_0);

  // 6. Inverse five-point stage and the output order.
  const std::vector<int>& km = P.out;
  RealSpectrum X(16);
  X[0].re = sum({term(A.at(0).re), term(x[0])});
  auto place = [&](bool odd_group, int m3, int m5, HeldValue v) {
    const int r = km[(10 * m3 + 6 * m5) % 30];
    HeldComplex& z = X[r <= 15 ? r : kP - r];
    if (odd_group) z.im = r <= 15 ? v : negated(v);
    else z.re = v;
  };
  for (int grp = 0; grp < 2; ++grp) {
    const Group& g = grp ? odd : even;
    for (int m3 = 0; m3 < 3; ++m3) {
      const HeldValue E = g.E[m3], R1 = g.U1[m3].re, R2 = g.U2[m3].re;
      const HeldValue e0 = sum({term(E), term(R1), term(R2)});
      const HeldValue e1 = sum({term("c1", R1), term(E), term("c2", R2, -1)});
      const HeldValue e2 = grp == 1 && m3 == 0 ? sum({term("c1", R2), term(E), term("c2", R1, -1)})
                                               : sum({term(E), term("c2", R1, -1), term("c1", R2)});
      HeldValue f1, f2;
      if (m3 == 0) {
        f1 = rader_winograd_step(K, {step_term("s1", g.I1_0), step_term("s2", g.I2_0)});
        f2 = rader_winograd_step(K, {step_term("s1", g.I2_0), step_term("s2", g.I1_0, -1)});
      } else {
        const HeldValue I1 = g.U1[m3].im, I2 = g.U2[m3].im;
        f1 = sum({term("s1", I1), term("s2", I2)});
        f2 = sum({term("s1", I2), term("s2", I1, -1)});
      }
      place(grp, m3, 0, e0);
      place(grp, m3, 1, sum({term(e1), term(f1, -1)}));
      place(grp, m3, 4, sum({term(e1), term(f1)}));
      place(grp, m3, 2, sum({term(e2), term(f2)}));
      place(grp, m3, 3, sum({term(e2), term(f2, -1)}));
    }
  }
  return X;
}

}  // namespace

RealSpectrum rader_winograd_31_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  return module31(K, x, call.power, 1, false);
}

Module<RealInputForm> rader_winograd_31_r_module(int r, bool wide_dc) {
  return {"RaderWinograd_31_R", 31, [r, wide_dc](RealKernel& K, const std::vector<HeldValue>& x,
                                                 const ModuleCall& call) {
    return module31(K, x, call.power, r, wide_dc);
  }};
}

// ---- the complex module in single precision
// RaderWinograd_31 in single precision (FourLaneSplit), the 31-point stage
// of the kernels of length 62: each lane carries its own transform, every
// operation is one four-lane step with a broadcast constant. With the
// generator 3 the inputs are folded over the pairs {n, 31 - n} into a sum
// part s[q] and a difference part d[q] = (-1)^q*(y[3^q] - y[3^(q+15)]),
// each a cyclic convolution of length 15 computed on the 3 x 5 array
// z[(5*r + 3*c) mod 15]:
//   forward 3-point steps per column (F0, Fc, Fs), forward 5-point steps
//       per row (RaderWinograd_5 on the row F0, DirectSymmetric_5 on the
//       rows Fc and Fs), the bins Ck, Sk (k = 0..7) from the row results;
//   Pk = R*Ck + I*Sk, Qk = R*Sk - I*Ck with R, I = 2*Re K/30, 2*Im K/30,
//       K = B[2k] (sum part) or B[2k + 15] (difference part); bin 5 forms
//       sin(pi/3)*Q5 (sum part) and sin(pi/3)*P5 (difference part) by the
//       merged constants; Zs = y[0] - C0/30, Zd = (Im B[15]/30)*C0;
//   inverse 3-point steps per column (the difference part on P' = -Q,
//       Q' = P) and inverse 5-point steps per row, os[m] and w[m] for
//       m = (5*r + 3*c) mod 15;
//   Y[n], Y[31 - n] = os[m] +/- (-1)^m*i*w[m], n = 21^m mod 31.
// In the difference part the imaginary parts of row 1 and the real parts
// of row 2 (the other two parts in the inverse direction) group the
// 5-point sums as (X0 + Xc2) + Xc1 and (cos(2pi/5)*Xc1 + cos(4pi/5)*Xc2)
// + X0. The spectrum is that of w31 (conjugated in the inverse direction);
// the table holds magnitudes, except the two negated sines of the
// RaderWinograd_5 form.
namespace {

using S = Sg<V4TimesI>;

// ((t0 + t1) + t2) formed in the real parts on one order of the three terms
// and in the imaginary parts on another, each part by the positive-first rule
// of LanePartBase (that of V4TimesIBase); both orders give the same held sign.
S grouped3(FourLane& F, const std::array<S, 3>& re, const std::array<S, 3>& im) {
  SignedSums<LanePartBase> parts(LanePartBase{F.graph()});
  auto sum = [&](const std::array<S, 3>& t, bool imag) {
    for (const S& v : t)
      if (v.v.e != 0) throw std::runtime_error("RaderWinograd_31: a grouped sum of values times i");
    auto part = [imag](const S& v) { return Sg<LanePart>{{imag ? v.v.v.im : v.v.v.re}, v.neg}; };
    return parts.add(parts.add(part(t[0]), part(t[1])), part(t[2]));
  };
  const Sg<LanePart> r = sum(re, false), i = sum(im, true);
  if (r.neg != i.neg) throw std::runtime_error("RaderWinograd_31: the parts of a grouped sum held with other signs");
  return S{{V4{r.v.node, i.v.node}, 0}, r.neg};
}

}  // namespace

std::vector<V4> rader_winograd_31_f32(FourLane& F, const std::vector<V4>& y, Direction dir,
                                      const RaderWinograd31Consts& c) {
  if (y.size() != 31) throw std::runtime_error("RaderWinograd_31 needs 31 inputs");
  SignedSums<V4TimesIBase> ops(V4TimesIBase{F});
  auto add = [&](S a, S b) { return ops.add(a, b); };
  auto sub = [&](S a, S b) { return ops.sub(a, b); };
  auto mul = [&](S a, const std::string& k) { return ops.mul(a, k, +1); };
  const auto neg = SignedSums<V4TimesIBase>::neg;
  auto of = [](V4 v) { return S{{v, 0}, false}; };
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long root = dir == Direction::Forward ? 1 : 30;
  auto sign = [root](int j, bool imag) { return rader_spectrum_root_sign(31, root, j % 30, imag); };

  // 1. Fold over the pairs {n, 31 - n}.
  S s[15], d[15];
  for (int q = 0; q < 15; ++q) {
    const int n = static_cast<int>(power_mod(3, q, 31));
    s[q] = add(of(y[n]), of(y[31 - n]));
    d[q] = q % 2 == 0 ? sub(of(y[n]), of(y[31 - n])) : sub(of(y[31 - n]), of(y[n]));
  }

  // Per part (0: sums, 1: differences): the 15-point transform's bins
  // C[k], Sn[k] (k = 0..7).
  struct Bins {
    S C[8], Sn[8];
  };
  Bins bins[2];
  for (int part = 0; part < 2; ++part) {
    const S* z = part == 0 ? s : d;
    // 3. Forward 3-point steps per column.
    S F0[5], Fc[5], Fs[5];
    for (int col = 0; col < 5; ++col) {
      const S z0 = z[(3 * col) % 15], z1 = z[(5 + 3 * col) % 15], z2 = z[(10 + 3 * col) % 15];
      const S p = add(z1, z2);
      F0[col] = add(z0, p);
      Fc[col] = sub(z0, mul(p, c.half));
      Fs[col] = mul(sub(z2, z1), c.h);
    }
    // 4. Forward 5-point steps per row.
    struct Row {
      S dc, c1, c2, s1, s2;
    };
    auto winograd5 = [&](const S* x) {
      const S u = add(x[1], x[4]), v = add(x[2], x[3]), e1 = sub(x[1], x[4]), e2 = sub(x[2], x[3]);
      Row r;
      const S t = add(v, u);
      r.dc = add(x[0], t);
      const S H = sub(x[0], mul(t, c.quarter));
      const S M = mul(sub(v, u), c.root5);
      r.c1 = sub(H, M);
      r.c2 = add(H, M);
      r.s1 = add(mul(e1, c.sin2), ops.mul(e2, c.nsin1, -1));
      r.s2 = sub(ops.mul(e1, c.nsin1, -1), ops.mul(e2, c.nsin2, -1));
      return r;
    };
    auto symmetric5 = [&](const S* x) {
      const S u = add(x[1], x[4]), v = add(x[2], x[3]), e1 = sub(x[1], x[4]), e2 = sub(x[2], x[3]);
      Row r;
      r.dc = add(add(v, u), x[0]);
      r.c1 = add(sub(x[0], mul(v, c.cos2)), mul(u, c.cos1));
      r.c2 = sub(add(x[0], mul(v, c.cos1)), mul(u, c.cos2));
      r.s1 = add(mul(e1, c.sin2), mul(e2, c.sin1));
      r.s2 = sub(mul(e1, c.sin1), mul(e2, c.sin2));
      return r;
    };
    const Row r0 = winograd5(F0), rc = symmetric5(Fc), rs = symmetric5(Fs);
    // 5. Bins.
    Bins& b = bins[part];
    b.C[0] = r0.dc;
    b.C[1] = add(rc.c1, rs.s1);
    b.Sn[1] = sub(rc.s1, rs.c1);
    b.C[2] = sub(rc.c2, rs.s2);
    b.Sn[2] = add(rc.s2, rs.c2);
    b.C[3] = r0.c2;
    b.Sn[3] = neg(r0.s2);
    b.C[4] = sub(rc.c1, rs.s1);
    b.Sn[4] = neg(add(rc.s1, rs.c1));
    b.C[5] = rc.dc;
    b.Sn[5] = rs.dc;
    b.C[6] = r0.c1;
    b.Sn[6] = r0.s1;
    b.C[7] = add(rc.c2, rs.s2);
    b.Sn[7] = sub(rc.s2, rs.c2);
  }

  std::vector<V4> out(31);
  const S y0 = of(y[0]);
  out[0] = plain(add(y0, bins[0].C[0]), "RaderWinograd_31 output 0");

  // 6. Multipliers: for bin k the spectrum value K = B[2k] (sums) or
  // B[2k + 15] (differences), whose magnitudes are those of B[j] with
  // j = 2k or 15 - 2k.
  S P[2][8], Q[2][8], Zs, Zd, hQ5, hP5;
  Zs = add(y0, ops.mul(bins[0].C[0], c.inv30, sign(0, false)));
  Zd = ops.mul(bins[1].C[0], c.c15, sign(15, true));
  for (int part = 0; part < 2; ++part)
    for (int k = 1; k <= 7; ++k) {
      const int K = part == 0 ? 2 * k : 2 * k + 15, j = part == 0 ? 2 * k : 15 - 2 * k;
      const int sr = sign(K, false), si = sign(K, true);
      const S& Ck = bins[part].C[k];
      const S& Sk = bins[part].Sn[k];
      const std::string &re = c.re[j - 1], &im = c.im[j - 1];
      if (part == 0 && k == 5) {
        P[0][5] = add(ops.mul(Ck, re, sr), ops.mul(Sk, im, si));
        hQ5 = sub(ops.mul(Sk, c.hp5, sr), ops.mul(Ck, c.hq5, si));
      } else if (part == 1 && k == 5) {
        hP5 = add(ops.mul(Ck, c.hr5, sr), ops.mul(Sk, c.hi5, si));
        Q[1][5] = sub(ops.mul(Sk, re, sr), ops.mul(Ck, im, si));
      } else {
        P[part][k] = add(ops.mul(Ck, re, sr), ops.mul(Sk, im, si));
        Q[part][k] = sub(ops.mul(Sk, re, sr), ops.mul(Ck, im, si));
      }
    }

  // 7., 8. Inverse 3-point steps per column, inverse 5-point steps per row.
  S o[2][15];
  for (int part = 0; part < 2; ++part) {
    // P', Q' and the ready product sin(pi/3)*(-Q'5).
    S Pp[8], Qp[8];
    for (int k = 1; k <= 7; ++k) {
      if (k == 5) continue;
      Pp[k] = part == 0 ? P[0][k] : neg(Q[1][k]);
      Qp[k] = part == 0 ? Q[0][k] : P[1][k];
    }
    const S Z = part == 0 ? Zs : Zd;
    const S P5 = part == 0 ? P[0][5] : neg(Q[1][5]);
    const S hq = part == 0 ? neg(hQ5) : neg(hP5);
    // DirectSymmetric_3 on p0, p1 and the product h*p2: rows 0, 1, 2.
    struct Col {
      S r[3];
    };
    auto three = [&](S p0, S p1, S hp2) {
      Col cl;
      cl.r[0] = add(p0, p1);
      const S m = sub(p0, mul(p1, c.half));
      cl.r[1] = add(m, hp2);
      cl.r[2] = sub(m, hp2);
      return cl;
    };
    auto three_p = [&](S p0, S p1, S p2) { return three(p0, p1, mul(p2, c.h)); };
    const Col X0 = three(Z, P5, hq);
    const Col Xc1 = three_p(Pp[6], add(Pp[1], Pp[4]), add(Qp[1], Qp[4]));
    const Col Xs1 = three_p(Qp[6], sub(Qp[1], Qp[4]), sub(Pp[4], Pp[1]));
    const Col Xc2 = three_p(Pp[3], add(Pp[7], Pp[2]), sub(Qp[7], Qp[2]));
    const Col Xs2 = three_p(neg(Qp[3]), add(Qp[7], Qp[2]), sub(Pp[2], Pp[7]));
    for (int r = 0; r < 3; ++r) {
      const S x0 = X0.r[r], xc1 = Xc1.r[r], xc2 = Xc2.r[r], xs1 = Xs1.r[r], xs2 = Xs2.r[r];
      // The parts that take the other groupings: in the difference part the
      // imaginary parts of row 1 and the real parts of row 2 (exchanged in
      // the inverse direction).
      bool special_re = false, special_im = false;
      if (part == 1 && r > 0) {
        const bool row1 = r == 1, fwd = dir == Direction::Forward;
        special_im = row1 == fwd;
        special_re = !special_im;
      }
      const S a2 = mul(xc2, c.cos2), b1 = mul(xc1, c.cos1);  // cos(4pi/5)*Xc2 negated, cos(2pi/5)*Xc1
      const std::array<S, 3> dc_n{xc1, xc2, x0}, dc_s{x0, xc2, xc1};
      const std::array<S, 3> c1_n{x0, neg(a2), b1}, c1_s{b1, neg(a2), x0};
      const S dc = grouped3(F, special_re ? dc_s : dc_n, special_im ? dc_s : dc_n);
      const S cs1 = grouped3(F, special_re ? c1_s : c1_n, special_im ? c1_s : c1_n);
      const S cs2 = sub(add(x0, mul(xc2, c.cos1)), mul(xc1, c.cos2));
      const S ss1 = add(mul(xs1, c.sin2), mul(xs2, c.sin1));
      const S ss2 = sub(mul(xs1, c.sin1), mul(xs2, c.sin2));
      const S col[5] = {dc, add(cs1, ss1), add(cs2, ss2), sub(cs2, ss2), sub(cs1, ss1)};
      for (int cc = 0; cc < 5; ++cc) o[part][(5 * r + 3 * cc) % 15] = col[cc];
    }
  }

  // 9. Outputs.
  for (int m = 0; m < 15; ++m) {
    const int n = static_cast<int>(power_mod(21, m, 31));
    const S w = times_i(m % 2 ? neg(o[1][m]) : o[1][m]);
    out[n] = plain(add(o[0][m], w), "RaderWinograd_31 output " + std::to_string(n));
    out[31 - n] = plain(sub(o[0][m], w), "RaderWinograd_31 output " + std::to_string(31 - n));
  }
  return out;
}

// ---- the complex module on pair values

RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 31) throw std::runtime_error("RaderWinograd_31 needs 31 inputs");
  const long root = dir == Direction::Forward ? rotation : 31 - rotation;
  SignedOps ops(PairBase{L});
  auto add = [&](SignedCVal a, SignedCVal b) { return ops.add(a, b); };
  auto sub = [&](SignedCVal a, SignedCVal b) { return ops.sub(a, b); };
  auto mul = [&](SignedCVal a, const std::string& k, int sign) { return ops.mul(a, k, sign); };
  const auto neg = SignedOps::neg;
  const std::vector<int> e = rader_order(31);
  std::vector<SignedCVal> a(30);
  for (int q = 0; q < 30; ++q) a[q] = SignedCVal{x[e[q]]};

  // Fold over the cosets of {1, 25, 5}: class c = q mod 10, members u_t with
  // q mod 3 = t: t0 = u0 + (u1 + u2), t1 = u0 - 0.5*(u1 + u2),
  // t2 = sin(pi/3)*(u1 - u2); outputs 1 and 2 are t1 -/+ i*t2.
  SignedCVal t0[10], t1[10], t2[10];
  for (int cl = 0; cl < 10; ++cl) {
    SignedCVal u[3];
    for (int q = cl; q < 30; q += 10) u[q % 3] = a[q];
    const SignedCVal p = add(u[1], u[2]);
    t0[cl] = add(u[0], p);
    t1[cl] = sub(u[0], mul(p, c.half, +1));
    t2[cl] = mul(sub(u[1], u[2]), c.h, +1);
  }
  // 5-point modules over q mod 5 within the squares (classes 0, 6, 2, 8, 4)
  // and the non-squares (5, 1, 7, 3, 9), on t0, t1 and t2 apart: output k5
  // is Ac[k5] - i*Bs[k5].
  struct Five {
    SignedCVal ac[5], bs[5];
    bool has_bs[5];
  };
  auto five = [&](const SignedCVal y[5]) {
    const SignedCVal p1 = add(y[1], y[4]), p2 = add(y[2], y[3]), d1 = sub(y[1], y[4]), d2 = sub(y[3], y[2]);
    Five f;
    f.ac[0] = add(y[0], add(p1, p2));
    const SignedCVal A1 = sub(add(y[0], mul(p1, c.c1, +1)), mul(p2, c.c2, +1));
    const SignedCVal A2 = add(sub(y[0], mul(p1, c.c2, +1)), mul(p2, c.c1, +1));
    const SignedCVal B1 = sub(mul(d1, c.s1, +1), mul(d2, c.s2, +1));
    const SignedCVal B2 = add(mul(d1, c.s2, +1), mul(d2, c.s1, +1));
    f.ac[1] = f.ac[4] = A1;
    f.ac[2] = f.ac[3] = A2;
    f.bs[1] = B1;
    f.bs[4] = neg(B1);
    f.bs[2] = B2;
    f.bs[3] = neg(B2);
    f.has_bs[0] = false;
    for (int j = 1; j < 5; ++j) f.has_bs[j] = true;
    return f;
  };
  const int coset[2][5] = {{0, 6, 2, 8, 4}, {5, 1, 7, 3, 9}};
  Five F[3][2];  // [t0, t1, t2][squares, non-squares]
  for (int h = 0; h < 2; ++h) {
    SignedCVal y0[5], y1[5], y2[5];
    for (int j = 0; j < 5; ++j) {
      y0[j] = t0[coset[h][j]];
      y1[j] = t1[coset[h][j]];
      y2[j] = t2[coset[h][j]];
    }
    F[0][h] = five(y0);
    F[1][h] = five(y1);
    F[2][h] = five(y2);
  }
  // The parts of output (k3, k5) of one coset: A = Xr - i*Xs.
  auto part = [&](int k3, int k5, int h, SignedCVal* xr, SignedCVal* xs, bool* has_s) {
    const Five& f0 = F[0][h];
    const Five& f1 = F[1][h];
    const Five& f2 = F[2][h];
    if (k3 == 0) {
      *xr = f0.ac[k5];
      *has_s = f0.has_bs[k5];
      if (*has_s) *xs = f0.bs[k5];
      return;
    }
    *has_s = true;
    const int sgn = k3 == 1 ? +1 : -1;  // t1 -/+ i*t2
    if (k5 == 0) {
      *xr = f1.ac[0];
      *xs = sgn > 0 ? f2.ac[0] : neg(f2.ac[0]);
      return;
    }
    // (Ac1 - i*Bs1) -/+ i*(Ac2 - i*Bs2) = (Ac1 -/+ Bs2) - i*(Bs1 +/- Ac2).
    *xr = sgn > 0 ? sub(f1.ac[k5], f2.bs[k5]) : add(f1.ac[k5], f2.bs[k5]);
    *xs = sgn > 0 ? add(f1.bs[k5], f2.ac[k5]) : sub(f1.bs[k5], f2.ac[k5]);
  };
  // 2-point stage: R_k and S_k, A[k] = R_k - i*S_k.
  std::vector<SignedCVal> R(16), S(16);
  for (int k = 0; k <= 15; ++k) {
    SignedCVal r0, s0, r1, s1;
    bool h0, h1;
    part(k % 3, k % 5, 0, &r0, &s0, &h0);
    part(k % 3, k % 5, 1, &r1, &s1, &h1);
    const bool odd = k % 2 == 1;
    R[k] = odd ? sub(r0, r1) : add(r0, r1);
    if (h0) S[k] = odd ? sub(s0, s1) : add(s0, s1);
  }

  // Products: W = x0 - R_0/30, O = (Im B[15]/30)*R_15, and for k = 1..14
  // E_k = (2/30)(Re B*R_k + Im B*S_k), F_k = (2/30)(Im B*R_k - Re B*S_k);
  // for the bins 10 and 5 the products that meet sin(pi/3) next, G_10 =
  // sin(pi/3)*F_10 and G_5 = sin(pi/3)*E_5, take the merged constants.
  auto sgn = [root](int k, bool imag) { return rader_spectrum_root_sign(31, root, k, imag); };
  const SignedCVal Wv = sub(SignedCVal{x[0]}, mul(R[0], c.inv30, +1));
  const SignedCVal Ov = mul(R[15], c.c15, sgn(15, true));
  std::vector<SignedCVal> E(15), Fv(15);
  SignedCVal G10, G5;
  for (int k = 1; k <= 14; ++k) {
    const int sr = sgn(k, false), si = sgn(k, true);
    const std::string &re = c.re[k - 1], &im = c.im[k - 1];
    if (k == 5)
      G5 = add(mul(R[k], c.hre5, sr), mul(S[k], c.him5, si));
    else
      E[k] = add(mul(R[k], re, sr), mul(S[k], im, si));
    if (k == 10) {
      G10 = sub(mul(R[k], c.him10, si), mul(S[k], c.hre10, sr));
    } else {
      Fv[k] = sub(mul(R[k], im, si), mul(S[k], re, sr));
    }
  }

  // Output stage 1: 3-point modules over the bin groups {g, g + 10, g + 20},
  // centre the bin with k mod 3 = 0. The value of bin k is (E_k + i*F_k)/2
  // for k = 1..14 and (-1)^k*(E - i*F)/2 of bin 30 - k otherwise; a group
  // and its mirror (bins 30 - k) are one computation: T[g][m3] as its
  // real-coefficient part Tr and the factor Ti of i, doubled.
  SignedCVal Tr[10][3], Ti[10][3];
  // Group 0 (bins 0, 10, 20): W + E_10, W - 0.5*E_10 +/- G_10.
  {
    const SignedCVal m = sub(Wv, mul(E[10], c.half, +1));
    Tr[0][0] = add(Wv, E[10]);
    Tr[0][1] = add(m, G10);
    Tr[0][2] = sub(m, G10);
  }
  // Group 5 (bins 15, 25, 5; bin 25 is -(E_5 - i*F_5)/2): i*(O + F_5) and
  // i*(O - 0.5*F_5 +/- G_5).
  {
    const SignedCVal m = sub(Ov, mul(Fv[5], c.half, +1));
    Ti[5][0] = add(Ov, Fv[5]);
    Ti[5][1] = add(m, G5);
    Ti[5][2] = sub(m, G5);
  }
  // The mirrored pairs of groups: g = 1, 2, 3, 4 with 10 - g. The doubled
  // value of bin k of group g in terms of (E, F): bins k <= 14 give (E_k,
  // F_k), bins k > 14 give (-1)^k*(E_(30-k), -F_(30-k)).
  auto bin_value = [&](int k, SignedCVal* er, SignedCVal* fi) {
    if (k <= 14) {
      *er = E[k];
      *fi = Fv[k];
    } else {
      const int j = 30 - k;
      *er = j % 2 ? neg(E[j]) : E[j];
      *fi = j % 2 ? Fv[j] : neg(Fv[j]);
    }
  };
  for (int g = 1; g <= 4; ++g) {
    int kk[3];  // the bins of the group by k mod 3
    for (int k = g; k < 30; k += 10) kk[k % 3] = k;
    SignedCVal er[3], fi[3];
    for (int t = 0; t < 3; ++t) bin_value(kk[t], &er[t], &fi[t]);
    // T[m3] = Y0 + Y1*w^m3 + Y2*w^(2*m3), w = exp(-2*pi*i/3):
    // Tr = e0 + (e1 + e2), e0 - 0.5*(e1 + e2) +/- h*(f1 - f2);
    // Ti = f0 + (f1 + f2), f0 - 0.5*(f1 + f2) -/+ h*(e1 - e2).
    const SignedCVal ep = add(er[1], er[2]), fm = sub(fi[1], fi[2]);
    const SignedCVal fp = add(fi[1], fi[2]), em = sub(er[1], er[2]);
    Tr[g][0] = add(er[0], ep);
    const SignedCVal mr = sub(er[0], mul(ep, c.half, +1)), hr = mul(fm, c.h, +1);
    Tr[g][1] = add(mr, hr);
    Tr[g][2] = sub(mr, hr);
    Ti[g][0] = add(fi[0], fp);
    const SignedCVal mi = sub(fi[0], mul(fp, c.half, +1)), hi = mul(em, c.h, +1);
    Ti[g][1] = sub(mi, hi);
    Ti[g][2] = add(mi, hi);
  }
  // The mirror group 10 - g: its bins are 30 - k, so its T is
  // (-1)^g * conj(T of g): Tr -> (-1)^g*Tr, Ti -> -(-1)^g*Ti.
  for (int g = 6; g <= 9; ++g) {
    const int m = 10 - g;
    for (int t = 0; t < 3; ++t) {
      Tr[g][t] = m % 2 ? neg(Tr[m][t]) : Tr[m][t];
      Ti[g][t] = m % 2 ? Ti[m][t] : neg(Ti[m][t]);
    }
  }
  // Output stage 2: for each m3, the 5-point modules over k5 of the even
  // groups (0, 6, 2, 8, 4) giving Ev and of the odd groups (5, 1, 7, 3, 9)
  // giving Od, the factor of i; pairs (k5, 5 - k5) of groups are mirrors.
  // Even: Ev[m5] = T0 + sum over the pairs of (Tr*cos + Ti*sin) (doubled
  // halves); odd: Od[m5] = Ti5 + sum of (Ti*cos - Tr*sin).
  std::vector<SignedCVal> Ev(15), Od(15);
  auto crt15 = [](int m3, int m5) {
    for (int m = 0; m < 15; ++m)
      if (m % 3 == m3 && m % 5 == m5) return m;
    return -1;
  };
  for (int m3 = 0; m3 < 3; ++m3) {
    for (int h = 0; h < 2; ++h) {
      const int g1 = coset[h][1], g2 = coset[h][2];
      // centre, and the representatives of the pairs k5 = 1 and 2.
      const SignedCVal ctr = h == 0 ? Tr[0][m3] : Ti[5][m3];
      // For the even groups the cosine terms take Tr, the sine terms Ti;
      // for the odd groups the cosine terms Ti, the sine terms -Tr.
      const SignedCVal c1v = h == 0 ? Tr[g1][m3] : Ti[g1][m3], c2v = h == 0 ? Tr[g2][m3] : Ti[g2][m3];
      const SignedCVal s1v = h == 0 ? Ti[g1][m3] : neg(Tr[g1][m3]), s2v = h == 0 ? Ti[g2][m3] : neg(Tr[g2][m3]);
      // The 5-point sums: V0 = ctr + c1v + c2v; C1 = ctr + c1*c1v - c2*c2v,
      // C2 = ctr - c2*c1v + c1*c2v; S1 = s1*s1v + s2*s2v, S2 = s2*s1v - s1*s2v;
      // outputs m5 = 1, 4: C1 +/- S1; m5 = 2, 3: C2 +/- S2.
      const SignedCVal V0 = add(add(ctr, c1v), c2v);
      const SignedCVal C1 = sub(add(ctr, mul(c1v, c.c1, +1)), mul(c2v, c.c2, +1));
      const SignedCVal C2 = add(sub(ctr, mul(c1v, c.c2, +1)), mul(c2v, c.c1, +1));
      const SignedCVal S1 = add(mul(s1v, c.s1, +1), mul(s2v, c.s2, +1));
      const SignedCVal S2 = sub(mul(s1v, c.s2, +1), mul(s2v, c.s1, +1));
      std::vector<SignedCVal>& out = h == 0 ? Ev : Od;
      out[crt15(m3, 0)] = V0;
      out[crt15(m3, 1)] = add(C1, S1);
      out[crt15(m3, 4)] = sub(C1, S1);
      out[crt15(m3, 2)] = add(C2, S2);
      out[crt15(m3, 3)] = sub(C2, S2);
    }
  }

  // Output pairs: Z[m] = Ev + (-1)^(m mod 2)*i*Od for the residues of m.
  RaderPairs out;
  if (R[0].neg) throw std::runtime_error("RaderWinograd_31: A[0] held negated");
  out.y0 = L.add(x[0], R[0].v);
  out.re.resize(16);
  out.im.resize(16);
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;  // the m with residues of j and m mod 2 = 0
    if (Ev[j].neg) throw std::runtime_error("RaderWinograd_31: Ev held negated");
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    out.re[k] = Ev[j];
    out.im[k] = n == k ? Od[j] : neg(Od[j]);
  }
  return out;
}

std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c) {
  const RaderPairs r = rader_winograd_31_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(31);
  std::vector<CVal> out(31);
  out[0] = r.y0;
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    const SignedCVal& im = r.im[k];
    // X[n], X[31 - n] = Ev +/- i*Od.
    const int first = n == k ? sign_of(im) : -sign_of(im);
    out[n] = L.add_i(r.re[k].v, im.v, first);
    out[31 - n] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

Winograd31Consts rader_winograd_31_constants(int rotation, Direction dir, const std::set<int>& imag_first,
                                             const Winograd31Printed& printed, std::vector<TableEntry>& table) {
  const std::string of = " of RaderWinograd_31 (w31^" + std::to_string(rotation) + ")";
  const double h = printed_f64("sin(pi/3)" + of, sin2pi_f64(1, 3), printed.h);
  table.push_back(real_pair("half", 0.5));
  table.push_back(real_pair("h", h));
  table.push_back(real_pair("c1", printed_f64("cos(2pi/5)" + of, cos2pi_f64(1, 5), printed.c1)));
  table.push_back(real_pair("c2", printed_f64("cos(pi/5)" + of, -cos2pi_f64(2, 5), printed.c2)));
  table.push_back(real_pair("s2", printed_f64("sin(pi/5)" + of, sin2pi_f64(2, 5), printed.s2)));
  table.push_back(real_pair("s1", printed_f64("sin(2pi/5)" + of, sin2pi_f64(1, 5), printed.s1)));
  table.push_back(real_pair("inv30", printed_f64("1/30" + of, recip_f64(30), printed.inv30)));
  Winograd31Consts c;
  c.half = "half";
  c.h = "h";
  c.c1 = "c1";
  c.c2 = "c2";
  c.s1 = "s1";
  c.s2 = "s2";
  c.inv30 = "inv30";
  c.c15 = "c15";
  c.hre10 = "hre10";
  c.him10 = "him10";
  c.hre5 = "hre5";
  c.him5 = "him5";
  for (int k = 1; k <= 14; ++k) {
    c.re[k - 1] = "re" + std::to_string(k);
    c.im[k - 1] = "im" + std::to_string(k);
    const bool i_first = imag_first.count(k) > 0;
    for (bool imag : {i_first, !i_first}) {
      const std::string name = (imag ? "im" : "re") + std::to_string(k);
      double v = std::fabs(rader_spectrum_root_f64(kP, rotation, k, imag, 2, 30));
      const auto it = printed.magnitudes.find(name);
      if (it != printed.magnitudes.end()) v = printed_f64(name + of, v, it->second.text, it->second.ulps);
      table.push_back(real_pair(name, v));
    }
  }
  const double c15 = std::fabs(rader_spectrum_root_f64(kP, rotation, 15, true, 1, 30));
  table.push_back(real_pair("c15", printed_f64("sqrt(31)/30" + of, c15, printed.c15)));
  // The products by sin(pi/3) of the stored magnitudes of the bins 10 and 5,
  // each the double product of the two stored factors.
  auto merged = [&](const std::string& name, int k, bool imag, const std::string& text) {
    const std::string base = (imag ? "im" : "re") + std::to_string(k);
    double m = 0;
    for (const TableEntry& t : table)
      if (t.name == base) m = t.value[0];
    return real_pair(name, printed_f64("sin(pi/3)*" + base + of, h * m, text));
  };
  table.push_back(merged("him10", 10, true, printed.him10));
  table.push_back(merged("hre10", 10, false, printed.hre10));
  const TableEntry hre5 = merged("hre5", 5, false, printed.hre5);
  const TableEntry him5 = merged("him5", 5, true, printed.him5);
  table.push_back(dir == Direction::Forward ? hre5 : him5);
  table.push_back(dir == Direction::Forward ? him5 : hre5);
  return c;
}

// ---- the rule of the table of RaderWinograd_31_H

double rader_winograd_31_h_constant(const std::string& name, int r) {
  if (name == "half") return 0.5;
  if (name == "h") return sin2pi_f64(1, 3);
  if (name == "c1") return -cos2pi_f64(2, 5);
  if (name == "c2") return cos2pi_f64(1, 5);
  if (name == "s1") return sin2pi_f64(2, 5);
  if (name == "s2") return sin2pi_f64(1, 5);
  return rader_winograd_h_constant(kP, name, r);
}
}  // namespace qfxgen
