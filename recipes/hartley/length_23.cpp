// Hartley transform of length 23: the module RaderCosSin_23 (g = 5, n = 11;
// schemes/rader_cos_sin.h), then the last step of HartleyFromDFT.
// Rader order r = 1, 5, 2, 10, 4, 3, 8, 6, 7, 11, 9 with sigma negative at
// q = 5, 7, 8. Because n is odd the sine half takes the sign-alternated
// sequence f[q] = (-1)^q*e[q], whose DFT F of length 11 gives E[k] =
// conj F[(11-k)/2] for k = 1, 3, 5, 7, 9 and E[11] = F[0].
//   A and F: DirectSymmetric_11_R, pair sums s_t = v[t] + v[11-t] and
//     differences d_t = v[t] - v[11-t]; V0 = v0 + s1 + ... + s5;
//     Re V[k] = v0 + sum_t cos(2*pi*tk/11)*s_t, Im V[k] = -sum_t
//     sin(2*pi*tk/11)*d_t, each one step with its terms in t order.
//   Products P[k] = B[2k]*A[k] (k = 1..5), Q[k] = i*B[k]*E[k] (k odd),
//     Q11 = (sqrt(23)/22)*F0.
//   Cosine inverse DirectSymmetric_11_H: C(0) = z + sum Re P[k];
//     X = z + sum_k cos(2*pi*mk/11)*Re P[k], Y = sum_k sin(2*pi*mk/11)*Im P[k],
//     C(m) = X - Y, C(11-m) = X + Y. Sine inverse the same with Q11 for z
//     and G[j] = conj Q[11-2j] for P[j]; its S'(m) = (-1)^m*S(m).
//   Output, k = 5^-m mod 23: even m, H[k] = C(m) + S'(m),
//     H[23-k] = C(m) - S'(m); odd m, H[23-k] = C(m) + S'(m), H[k] = C(m) - S'(m).
// In 32f each output of a direct symmetric evaluation with products is one
// step in double rounded once, as are z, Q11 and each part of a product.
// Table: |cos(2*pi*t/11)| and then sin(2*pi*t/11) for t = 1, 5, 3, 4, 2,
// 1/22, the pairs of the bins 1 to 10 (Im first for k = 1, 3, 7),
// sqrt(23)/22, then the scale values.
#include "recipes/hartley/length_23.h"
#include "schemes/hartley_rader_real.h"
#include "schemes/rader_cos_sin.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

std::string S(int v) { return std::to_string(v); }

void add_constants(RealKernel& K) {
  auto B = [](const std::string& name) { return rader_cos_sin_constant(23, name); };
  std::vector<RaderRealConstant> c = {
      {"C1", cos2pi_f64(1, 11), "0.8412535328311812"},  {"C5", -cos2pi_f64(5, 11), "0.9594929736144974"},
      {"C3", -cos2pi_f64(3, 11), "0.14231483827328514"},       {"C4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"C2", cos2pi_f64(2, 11), "0.41541501300188644"},        {"S1", sin2pi_f64(1, 11), "0.5406408174555976"},
      {"S5", sin2pi_f64(5, 11), "0.28173255684142967"},        {"S3", sin2pi_f64(3, 11), "0.9898214418809327"},
      {"S4", sin2pi_f64(4, 11), "0.7557495743542583"},         {"S2", sin2pi_f64(2, 11), "0.9096319953545183"},
      {"k0", B("k0"), ""},
  };
  for (int k = 1; k <= 10; ++k) {
    const bool im_first = k == 1 || k == 3 || k == 7;
    const RaderRealConstant re{"kr" + S(k), B("kr" + S(k)), k == 1 ? "0.06955203016683642" : ""};
    const RaderRealConstant im{"ki" + S(k), B("ki" + S(k)), k == 1 ? "0.4304011613922187" : ""};
    c.push_back(im_first ? im : re);
    c.push_back(im_first ? re : im);
  }
  c.push_back({"kn", B("kn"), "0.21799234196875997"});
  add_rader_cos_sin_constants(K, c);
}

// The magnitude's name and the sign of cos or sin(2*pi*m/11).
std::string trig(RealKernel& K, bool sine, long m, int& sign) {
  const TableTrig t = sine ? table_sin(K, m, 11) : table_cos(K, m, 11);
  sign = t.sign;
  return t.entry;
}

// "first +- c*v1 +- c*v2 ...": the terms of one output of a direct
// symmetric evaluation in index order; `first` empty for a sine part (its
// first term then carries its own sign).
std::string terms(RealKernel& K, bool sine, int k, const std::string& first, const std::vector<std::string>& v) {
  std::string t = first;
  for (int j = 1; j <= 5; ++j) {
    int sign;
    const std::string c = trig(K, sine, static_cast<long>(j) * k, sign);
    if (t.empty()) t = (sign < 0 ? "-" : "") + c + "*" + v[j];
    else t += (sign < 0 ? " - " : " + ") + c + "*" + v[j];
  }
  return t;
}

// DirectSymmetric_11_R on v0 .. v10 (names): V0, RV1 .. RV5, IV1 .. IV5.
void forward11(RealKernel& K, std::vector<std::string>& out, const std::string& V, const std::vector<std::string>& v) {
  std::vector<std::string> s(6), d(6);
  for (int t = 1; t <= 5; ++t) {
    s[t] = V + "s" + S(t), d[t] = V + "d" + S(t);
    out.push_back(s[t] + " = " + v[t] + " + " + v[11 - t]);
    out.push_back(d[t] + " = " + v[t] + " - " + v[11 - t]);
  }
  out.push_back(V + "0 = " + v[0] + " + " + s[1] + " + " + s[2] + " + " + s[3] + " + " + s[4] + " + " + s[5]);
  for (int k = 1; k <= 5; ++k) {
    out.push_back("R" + V + S(k) + " = " + terms(K, false, k, v[0], s));
    out.push_back("I" + V + S(k) + " = -(" + terms(K, true, k, "", d) + ")");
  }
}

// DirectSymmetric_11_H from the real z and the bins (re[j], im[j]), j = 1..5:
// out0 = z + the re[j]; X_m, Y_m; y(m) = X - Y, y(11-m) = X + Y.
void inverse11(RealKernel& K, std::vector<std::string>& out, const std::string& Y, const std::string& z,
               const std::vector<std::string>& re, const std::vector<std::string>& im) {
  out.push_back(Y + "0 = " + z + " + " + re[1] + " + " + re[2] + " + " + re[3] + " + " + re[4] + " + " + re[5]);
  for (int m = 1; m <= 5; ++m) {
    out.push_back(Y + "X" + S(m) + " = " + terms(K, false, m, z, re));
    out.push_back(Y + "Y" + S(m) + " = " + terms(K, true, m, "", im));
    out.push_back(Y + S(m) + " = " + Y + "X" + S(m) + " - " + Y + "Y" + S(m));
    out.push_back(Y + S(11 - m) + " = " + Y + "X" + S(m) + " + " + Y + "Y" + S(m));
  }
}

}  // namespace

RaderCosSinForm rader_cos_sin_23_form(RealKernel& K) {
  RaderCosSinForm f;
  f.p = 23;
  f.g = 5;
  std::vector<std::string> a, e;
  for (int q = 0; q < 11; ++q) a.push_back("a" + S(q));
  // f[q] = (-1)^q e[q], held negated at odd q.
  for (int q = 0; q < 11; ++q) f.forward.push_back("f" + S(q) + " = " + (q % 2 ? "-(e" + S(q) + ")" : "e" + S(q)));
  for (int q = 0; q < 11; ++q) e.push_back("f" + S(q));
  forward11(K, f.forward, "A", a);
  forward11(K, f.forward, "F", e);
  f.a0 = "A0";
  for (int k = 1; k <= 5; ++k) f.cosine.push_back({k, "RA" + S(k), "IA" + S(k)});
  for (int k = 1; k <= 9; k += 2) f.sine.push_back({k, "RF" + S((11 - k) / 2), "-IF" + S((11 - k) / 2)});
  f.sine.push_back({11, "F0", ""});
  // Cosine inverse from (z, P[1..5]); sine inverse from (Q11, G[1..5]),
  // G[j] = conj Q[11-2j].
  std::vector<std::string> rp{""}, ip{""}, rg{""}, ig{""};
  for (int k = 1; k <= 5; ++k) {
    rp.push_back("RP" + S(k)), ip.push_back("IP" + S(k));
    f.inverse.push_back("RG" + S(k) + " = RQ" + S(11 - 2 * k));
    f.inverse.push_back("IG" + S(k) + " = -(IQ" + S(11 - 2 * k) + ")");
    rg.push_back("RG" + S(k)), ig.push_back("IG" + S(k));
  }
  inverse11(K, f.inverse, "Cs", "z", rp, ip);
  inverse11(K, f.inverse, "Sp", "Q11", rg, ig);
  // m = 0..10, k = 5^-m mod 23; odd m delivers at m + 11 (k -> 23 - k).
  const int k_of[11] = {1, 14, 12, 7, 6, 15, 3, 19, 13, 21, 18};
  for (int m = 0; m < 11; ++m)
    f.outputs.push_back({m % 2 ? m + 11 : m, m % 2 ? 23 - k_of[m] : k_of[m], "Cs" + S(m), "Sp" + S(m)});
  return f;
}

namespace {

KernelSpec length23(Format, Prec p) {
  RealKernel K(Family::Hartley, Format::CCS, 23, p, QFX_RECIPE, "RaderCosSin_23 + HartleyFromDFT");
  add_constants(K);
  run_rader_cos_sin(K, rader_cos_sin_23_form(K));
  // 242 products and 306 additions; in 32f 242 products and 201 additions
  // in double, 62 steps rounded once.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 242, 62, 0), 306, 242 + 23), 201);
}

const RealRecipeRegistrar kRecipes(Family::Hartley, 23, QFX_RECIPE, length23);

}  // namespace
}  // namespace qfxgen
