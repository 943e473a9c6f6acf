// Hartley transform of length 53: RaderCosSin (g = 2, n = 26;
// schemes/hartley.h) with every transform built from 13-point
// Rader-Winograd modules, then the last step of HartleyFromDFT.
//   Cosine spectrum, GoodThomas 26 = 13x2, the 13-point modules first:
//     module b (b = 0, 1) on y_b[j] = a[(2j + 13b) mod 26] is
//     RaderWinograd_13_R with the root w13^2, U_b[k1] (k1 = 0..6); then
//     A[0], A[13] = U_0[0] +- U_1[0], A[2k1] = U_0[k1] + U_1[k1] and
//     A[13 - 2k1] = conj(U_0[k1] - U_1[k1]).
//   Sine spectrum by the parity of the Rader index with alternating signs:
//     V_e = RaderWinograd_13_R with the plain root on f_e[mu] =
//     (-1)^mu*e[2mu + e]; for j = 0..5, kappa = 6 - j, the rotation
//     T = exp(-2*pi*i*(2j+1)/52)*conj(V_1[kappa]), E[2j+1] =
//     conj(V_0[kappa]) + T, E[25-2j] = V_0[kappa] - conj(T);
//     E[13] = V_0[0] - i*V_1[0].
//   Products: P[k] = (2/52)*B[2k]*A[k] (k = 1..12), P13 = (sqrt(53)/52)*A[13],
//     Q[k] = (2/52)*i*B[k]*E[k] for the odd k.
//   Both inverses on Good's map 52 = 13x4, m = (4*nu + 13*lambda) mod 52,
//   the root w13^-4 (exp(+2*pi*i*4/13)) in all three modules:
//     Ev = RaderWinograd_13_H on (z, P2, P4, .., P12), Od = RaderWinograd_13_H
//     on (P13, conj P11, conj P9, .., conj P1), W = RaderWinograd_13 (the
//     form of 72 products, length-4 stage first; modules/rader_winograd/length_13.cpp)
//     on G[f] = Q[(4f + 13) mod 52] (a bin above 25 the conjugate of its
//     mirror); at m = 4nu C = Ev(nu) + Od(nu), S = Re W(nu); at
//     m = 4nu + 13 C = Ev(nu) - Od(nu), S = -Im W(nu); k = 2^-m mod 53.
// In 32f each step with a product is one DoubleProductRule step rounded
// once, as the modules' own kernels run them; in W the last additions of
// G6, S02 and S13 are formed in double and enter their products unrounded.
// Table (100 doubles, then the scale values): 0.5, sqrt(3)/2, 1/12; the
// rotation-2 magnitudes of the bins 1 to 5 (Re, Im); sqrt(13)/12;
// (sqrt(3)/2)^2 = 0.7499999999999999; sqrt(3)/4; the rotation-1 magnitudes
// of the bins 1, 2, 4, 5 (Re, Im; bin 3 is that of rotation 2); cos and sin
// of 2*pi*(2j+1)/52 (j = 0..5); 1/52; the pairs of the bins 1 to 25 of B
// (Im first for k = 1, 3, 11, 13, 15, 17, 21, 23, 25); sqrt(53)/52; the
// rotation-9 magnitudes of the bins 1, 2, 4, 5 (Re, Im); sqrt(3)/2 times the
// Im and Re magnitudes of bin 4 and of bin 2 of rotation 9.
#include <cmath>
#include <map>
#include <stdexcept>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/hartley.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

std::string S(int v) { return std::to_string(v); }

// The table as stored: each entry's name and value.
struct Table {
  std::vector<std::pair<std::string, double>> entries;
  // The entry among `names` that holds `value` (to one unit in the last
  // place): a module's constant taken from the shared table.
  std::string holding(double value, const std::vector<std::string>& names, const std::string& what) const {
    for (const std::string& n : names)
      for (const auto& [e, v] : entries)
        if (e == n && (v == value || std::nextafter(v, value) == value)) return e;
    throw std::runtime_error("length 53: no entry holds " + what);
  }
};

Table add_constants(RealKernel& K) {
  const double s3 = sin2pi_f64(1, 3);
  auto h13 = [](const std::string& n) { return rader_winograd_13_h_constant(n, 4); };
  auto r13 = [](int r, const std::string& n) { return rader_winograd_13_r_module_constant(r, n); };
  auto B = [](const std::string& n) { return rader_cos_sin_constant(53, n); };
  // Entries 8 and 9 (bin 3 of rotation 2) serve the inverse modules as their
  // bin 3: named as the real-output module names the magnitude each holds.
  const double r2re3 = r13(2, "kr3"), r2im3 = r13(2, "ki3");
  const bool re3_first = std::fabs(h13("re3") - r2re3) < 1e-15;
  if (std::fabs(h13(re3_first ? "im3" : "re3") - r2im3) > 1e-15)
    throw std::runtime_error("length 53: bin 3 differs between the rotations");
  std::vector<TableConstant> c = {
      {"half", 0.5, ""},
      {"h", s3, "0.8660254037844386"},
      {"M0", 1.0 / 12, "0.08333333333333333"},
      {"r2re1", r13(2, "kr1"), "0.28694259545128514", -1},
      {"r2im1", r13(2, "ki1"), "0.5279915321544382", -1},
      {"r2re2", r13(2, "kr2"), ""},
      {"r2im2", r13(2, "ki2"), ""},
      {re3_first ? "re3" : "im3", r2re3, "0.1741386011521359"},
      {re3_first ? "im3" : "re3", r2im3, "0.5751407294740031"},
      {"r2re4", r13(2, "kr4"), ""},
      {"r2im4", r13(2, "ki4"), ""},
      {"r2re5", r13(2, "kr5"), ""},
      {"r2im5", r13(2, "ki5"), ""},
      {"M6", h13("M6"), "0.3004626062886657", -1},
  };
  // (sqrt(3)/2)^2 and sqrt(3)/4 as the double products of the stored values.
  c.push_back({"qq", s3 * s3, "0.7499999999999999"});
  c.push_back({"q4", 0.5 * s3, "0.4330127018922193"});
  for (int k : {1, 2, 4, 5}) {
    c.push_back({"r1re" + S(k), r13(1, "kr" + S(k)), k == 1 ? "0.5124953431658732" : ""});
    c.push_back({"r1im" + S(k), r13(1, "ki" + S(k)), k == 1 ? "0.31378278210316923" : ""});
  }
  for (int j = 0; j < 6; ++j) {
    c.push_back({"c" + S(2 * j + 1), cos2pi_f64(2 * j + 1, 52), j == 0 ? "0.992708874098054" : ""});
    c.push_back({"s" + S(2 * j + 1), sin2pi_f64(2 * j + 1, 52), j == 0 ? "0.12053668025532305" : ""});
  }
  c.push_back({"k0", B("k0"), "0.019230769230769232"});
  // The printed Re magnitude of bin 1 lies one unit above the nearest double.
  add_spectrum_pairs(c, 25, "kr", "ki", {1, 3, 11, 13, 15, 17, 21, 23, 25}, B,
                     {{"kr1", "0.25351105895921316", 1}, {"ki1", "0.11888864474491956"},
                      {"kr2", "0.2471500091242084"}, {"ki2", "0.13160258300584013"}});
  c.push_back({"kn", B("kn"), "0.14000211325539458"});
  // Rotation 9: the real-output module's magnitudes, named as it names them
  // and stored in the order Re, Im of B_9 (entries 89 to 96).
  std::vector<std::string> h_names = {"re1", "im1", "re2", "im2", "re3", "im3", "re4", "im4", "re5", "im5"};
  for (int k : {1, 2, 4, 5}) {
    const double re = r13(9, "kr" + S(k)), im = r13(9, "ki" + S(k));
    std::string nre, nim;
    for (const std::string& n : h_names) {
      if (n.back() - '0' != k) continue;
      if (std::fabs(h13(n) - re) < 1e-15) nre = n;
      if (std::fabs(h13(n) - im) < 1e-15) nim = n;
    }
    if (nre.empty() || nim.empty() || nre == nim) throw std::runtime_error("length 53: rotation 9, bin " + S(k));
    // The printed magnitudes of bin 1 lie one unit below the nearest doubles.
    c.push_back({nre, h13(nre), k == 1 ? "0.015496188988565052" : "", k == 1 ? -1 : 0});
    c.push_back({nim, h13(nim), k == 1 ? "0.6007253775544543" : "", k == 1 ? -1 : 0});
  }
  std::map<std::string, double> stored;
  for (const TableConstant& e : c) stored[e.name] = e.value;
  // s times the Im and the Re magnitude of bin 4, then of bin 2, of
  // rotation 9 (double products of the stored values).
  auto s_times = [&](int k, bool imag) {
    const double v = r13(9, std::string(imag ? "ki" : "kr") + S(k));
    for (const std::string& n : {"re" + S(k), "im" + S(k)})
      if (std::fabs(stored.at(n) - v) < 1e-15) return std::make_pair("h" + n, s3 * stored.at(n));
    throw std::runtime_error("length 53: rotation 9, bin " + S(k));
  };
  const std::pair<std::string, double> pre[4] = {s_times(4, true), s_times(4, false), s_times(2, true),
                                                 s_times(2, false)};
  const char* printed[4] = {"0.13791403737609248", "0.5018097763375671", "0.5203737100750359",
                            "0.00667346956805653"};
  const int ulps[4] = {-1, 0, -1, 1};
  for (int i = 0; i < 4; ++i) c.push_back({pre[i].first, pre[i].second, printed[i], ulps[i]});
  add_table_constants(K, c);
  Table t;
  for (const TableConstant& e : c) t.entries.push_back({e.name, e.value});
  return t;
}

// The table entry of each constant of RaderWinograd_13_R with the root w13^r.
RaderWinograd13RealOptions real_module_entries(const Table& t, int r) {
  RaderWinograd13RealOptions o;
  o.held_signs = true;
  o.entries = {{"half", "half"}, {"c3", "h"}, {"k0", "M0"}, {"k6", "M6"}, {"h", "q4"}, {"t", "qq"}};
  const std::string own = "r" + S(r);
  for (int k = 1; k <= 5; ++k)
    for (const char* part : {"kr", "ki"}) {
      const std::string n = part + S(k);
      o.entries[n] = t.holding(rader_winograd_13_r_module_constant(r, n), {own + "re" + S(k), own + "im" + S(k), "re3", "im3"},
                               "rotation " + S(r) + " " + n);
    }
  return o;
}

RaderCosSinForm form(const Table& t) {
  RaderCosSinForm f;
  f.p = 53;
  f.g = 2;
  const Module<RealInputForm> U = rader_winograd_13_r_module(2, {}, real_module_entries(t, 2));
  const Module<RealInputForm> V = rader_winograd_13_r_module(1, {}, real_module_entries(t, 1));
  f.forward_modules = [U, V](RealKernel& K, HeldFormulas& v) {
    auto bind = [&](const std::string& N, const RealSpectrum& X) {
      for (int k = 0; k <= 6; ++k) {
        v.bind(N + S(k) + "r", X[k].re);
        if (k > 0) v.bind(N + S(k) + "i", X[k].im);
      }
    };
    for (int b = 0; b < 2; ++b) {
      std::vector<HeldValue> y;
      for (int j = 0; j < 13; ++j) y.push_back(v.at("a" + S((2 * j + 13 * b) % 26)));
      bind("U" + S(b) + "_", U(K, y, ModuleCall{2}));
    }
    for (int e = 0; e < 2; ++e) {
      std::vector<HeldValue> y;
      for (int mu = 0; mu < 13; ++mu) {
        const HeldValue x = v.at("e" + S(2 * mu + e));
        y.push_back(mu % 2 ? negated(x) : x);
      }
      bind("V" + S(e) + "_", V(K, y, ModuleCall{1}));
    }
  };
  std::vector<std::string>& w = f.forward;
  w.insert(w.end(), {"A0 = U0_0r + U1_0r", "A13 = U0_0r - U1_0r"});
  for (int k = 1; k <= 6; ++k) {
    const std::string u0 = "U0_" + S(k), u1 = "U1_" + S(k), p = "A" + S(2 * k), m = "A" + S(13 - 2 * k);
    w.insert(w.end(), {p + "r = " + u0 + "r + " + u1 + "r", p + "i = " + u0 + "i + " + u1 + "i",
                       m + "r = " + u0 + "r - " + u1 + "r", m + "i = " + u0 + "i - " + u1 + "i"});
  }
  for (int j = 0; j < 6; ++j) {
    const std::string v0 = "V0_" + S(6 - j), v1 = "V1_" + S(6 - j), T = "T" + S(j), c = "c" + S(2 * j + 1),
                      s = "s" + S(2 * j + 1), lo = "E" + S(2 * j + 1), hi = "E" + S(25 - 2 * j);
    // T = (c - i*s)*(a - i*b) for V_1 = a + i*b.
    w.insert(w.end(), {T + "r = " + c + "*" + v1 + "r - " + s + "*" + v1 + "i",
                       T + "i = -(" + s + "*" + v1 + "r + " + c + "*" + v1 + "i)",
                       lo + "r = " + v0 + "r + " + T + "r", lo + "i = " + T + "i - " + v0 + "i",
                       hi + "r = " + v0 + "r - " + T + "r", hi + "i = " + v0 + "i + " + T + "i"});
  }
  f.a0 = "A0";
  for (int k = 1; k <= 12; ++k) {
    const bool conj = k % 2 != 0;  // A[13 - 2k1]
    f.cosine.push_back({k, "A" + S(k) + "r", (conj ? "-A" : "A") + S(k) + "i"});
  }
  f.cosine.push_back({13, "A13", ""});
  for (int k = 1; k <= 25; k += 2)
    f.sine.push_back(k == 13 ? RaderCosSinBin{13, "V0_0r", "-V1_0r"} : RaderCosSinBin{k, "E" + S(k) + "r", "E" + S(k) + "i"});

  RaderWinograd13Entries we;
  we.half = "half", we.s = "h", we.inv12 = "M0", we.root13 = "M6";
  const std::vector<std::string> h_names = {"re1", "im1", "re2", "im2", "re3", "im3", "re4", "im4", "re5", "im5"};
  for (int k = 1; k <= 5; ++k) {
    we.re[k - 1] = t.holding(rader_winograd_13_r_module_constant(9, "kr" + S(k)), h_names, "rotation 9 kr" + S(k));
    we.im[k - 1] = t.holding(rader_winograd_13_r_module_constant(9, "ki" + S(k)), h_names, "rotation 9 ki" + S(k));
  }
  we.s_re4 = "h" + we.re[3], we.s_im4 = "h" + we.im[3], we.s_re2 = "h" + we.re[1], we.s_im2 = "h" + we.im[1];
  f.inverse_modules = [we](RealKernel& K, HeldFormulas& v) {
    auto P = [&](int k) { return HeldComplex{v.at("RP" + S(k)), v.at("IP" + S(k))}; };
    std::vector<HeldComplex> ev(7), od(7);
    ev[0] = {v.at("z"), {}};
    od[0] = {v.at("P13"), {}};
    for (int j = 1; j <= 6; ++j) ev[j] = P(2 * j), od[j] = conj(P(13 - 2 * j));
    const std::vector<HeldValue> Ev = rader_winograd_13_h_raised(K, hermitian_spectrum(13, ev), 4);
    const std::vector<HeldValue> Od = rader_winograd_13_h_raised(K, hermitian_spectrum(13, od), 4);
    std::vector<HeldComplex> G;
    for (int f = 0; f < 13; ++f) {
      const int b = (4 * f + 13) % 52;
      const int k = b <= 25 ? b : 52 - b;
      const HeldComplex q = {v.at("RQ" + S(k)), v.at("IQ" + S(k))};
      G.push_back(b <= 25 ? q : conj(q));
    }
    const std::vector<HeldComplex> W = rader_winograd_13(K, G, 9, we);
    for (int nu = 0; nu < 13; ++nu) {
      v.bind("Ev" + S(nu), Ev[nu]);
      v.bind("Od" + S(nu), Od[nu]);
      v.bind("WR" + S(nu), W[nu].re);
      v.bind("WI" + S(nu), W[nu].im);
    }
  };
  // The outputs of each nu: k = 2^-m mod 53 at m = 4nu and at m = 4nu + 13.
  const int k_at[13][2] = {{1, 23},  {10, 18}, {47, 21}, {46, 51}, {36, 33}, {42, 12}, {49, 14},
                           {13, 34}, {24, 22}, {28, 8},  {15, 27}, {44, 5},  {16, 50}};
  for (int nu = 0; nu < 13; ++nu) {
    const int m = 4 * nu, m2 = (4 * nu + 13) % 52;
    f.inverse.push_back("C" + S(m) + "_ = Ev" + S(nu) + " + Od" + S(nu));
    f.inverse.push_back("C" + S(m2) + "_ = Ev" + S(nu) + " - Od" + S(nu));
    f.outputs.push_back({m, k_at[nu][0], "C" + S(m) + "_", "WR" + S(nu)});
    f.outputs.push_back({m2, k_at[nu][1], "C" + S(m2) + "_", "-WI" + S(nu)});
  }
  return f;
}

// Checks how many products each table entry takes part in.
KernelSpec expect_products_by_entry(KernelSpec k, const std::map<std::string, int>& want) {
  const Graph& g = k.graph;
  const std::vector<char> live = g.live();
  std::map<std::string, int> n;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const Node& v = g.nodes[i];
    if (!live[i] || v.op != Op::Mul) continue;
    for (int o : {v.a, v.b})
      if (g.nodes[o].op == Op::Const) ++n[g.table[g.nodes[o].entry].name];
  }
  for (const auto& [entry, count] : want)
    if (n[entry] != count)
      throw std::runtime_error(k.name + ": " + std::to_string(n[entry]) + " products by " + entry + ", documented " +
                               std::to_string(count));
  return k;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 53) {
  RealKernel K(Family::Hartley, Format::CCS, 53, p, QFX_RECIPE, "RaderCosSin + HartleyFromDFT");
  const Table t = add_constants(K);
  run_rader_cos_sin(K, form(t));
  // The products by constant: 0.5 76 times, sqrt(3)/2 64, 1/12 and
  // sqrt(13)/12 8, the bin-3 pair 16 each, the other rotation-2 and
  // rotation-1 magnitudes, 0.75 and sqrt(3)/4 4 each, the rotations 2 each,
  // 1/52 and sqrt(53)/52 once, the pairs of B twice, the rotation-9
  // magnitudes of the bins 1 and 5 8 times, of the bins 2 and 4 4 times,
  // and the premultiplied ones 4 times.
  std::map<std::string, int> uses = {{"half", 76}, {"h", 64}, {"M0", 8}, {"M6", 8}, {"re3", 16}, {"im3", 16},
                                     {"qq", 4},    {"q4", 4}, {"k0", 1}, {"kn", 1}};
  for (int k : {1, 2, 4, 5})
    for (const std::string r : {"r2", "r1"}) uses[r + "re" + S(k)] = 4, uses[r + "im" + S(k)] = 4;
  for (int j = 0; j < 6; ++j) uses["c" + S(2 * j + 1)] = 2, uses["s" + S(2 * j + 1)] = 2;
  for (int k = 1; k <= 25; ++k) uses["kr" + S(k)] = 2, uses["ki" + S(k)] = 2;
  for (int k : {1, 2, 4, 5}) uses["re" + S(k)] = uses["im" + S(k)] = k == 1 || k == 5 ? 8 : 4;
  for (const char* e : {"hre2", "him2", "hre4", "him4"}) uses[e] = 4;
  // 450 products and 892 additions; in 32f 237 additions in double and 292
  // steps rounded once (29 in each RaderWinograd_13_R, 30 in each
  // RaderWinograd_13_H, 26 per part in W, 12 rotation parts, z and the 51
  // spectrum products).
  return expect_products_by_entry(
      expect_double_additions(expect_counts(expect_steps(K.finish(), 450, 292, 0), 892, 450 + 53), 237), uses);
}
