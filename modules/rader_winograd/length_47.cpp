// RaderWinograd_47: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 47 run, and
// the real-input form RaderWinograd_47_R with its table, which the real
// forward and Hartley kernels of length 47 run.
#include "modules/rader_winograd/modules.h"

#include <cctype>
#include <iterator>
#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_47
// RaderWinograd_47: Rader's DFT of length 47 (g = 5, a[q] = x[5^q mod 47]) in
// RealCoefficientForm (double precision), on Rcf values. The cyclic
// convolution of length 46 runs through the DFT of length 46, split 23 x 2:
//   1. The two rows of 23, the squares c_S[r] = x[25^r mod 47] and the
//      non-squares c_N[r] = x[47 - (25^r mod 47)] (the pairs r, 23 - r of a
//      row are x[n], x[1/n]), each through the forward 23-point piece:
//      RaderWinograd_23 with the root w23^2 up to its output pairs,
//      P[0] and P[k] - i*Q[k] = sum over r of c[r]*w23^(2rk).
//   2. The 2-point step: C_2k = P_S + P_N, C_(23-2k) = P_S - P_N,
//      S_2k = Q_S + Q_N, S_(23-2k) = Q_N - Q_S; A[K] = C_K - i*S_K.
//   3. The products with the kernel spectrum B over 46: D = x[0] - C_0/46,
//      T = C_23*sqrt(47)/46 (times the sign of -Im B[23]), and for
//      K = 1..22 U_K = rho_K*C_K + tau_K*S_K, V_K = rho_K*S_K - tau_K*C_K
//      (rho, tau = 2 Re B[K]/46, 2 Im B[K]/46, stored as magnitudes).
//   4. Two inverse 23-point pieces, RaderWinograd_23 with the root w23^-1
//      entered after its fold: z = D with the pair values (U_2k, V_2k) gives
//      p[m], z = T with (V_(23-2k), U_(23-2k)) gives q[m] (m = 0..22), the
//      pair differences carried times i, so that the piece's output pairs are
//      plain sums and differences.
//   5. X[0] = x[0] + C_0; X[n], X[47 - n] = p[m] -+ i*q[m], n the square
//      among 19^m and 47 - 19^m.
// The direction enters only through the signs of the spectrum B (the inverse
// kernel takes the conjugate kernel sequence, (-1)^K*B[K]).

void rader_winograd_47(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd47Consts& c) {
  if (x.size() != 47) throw std::runtime_error("RaderWinograd_47 needs 47 inputs");
  // The forward pieces on the squares and on the non-squares.
  Winograd23Parts f[2];
  for (int h = 0; h < 2; ++h) {
    std::vector<SV> row(23);
    for (int r = 0; r < 23; ++r) {
      const int n = static_cast<int>(power_mod(25, r, 47));
      row[r] = x[h == 0 ? n : 47 - n];
    }
    f[h] = rader_winograd_23_parts(R, row, c.forward);
  }
  // The 2-point step. A piece's pair (a, b) of the index 2^m is
  // F[2^m], F[23 - 2^m] = a +- i*b, so that for k = 1..11 P[k] = a and
  // Q[k] = -b where k = 2^m, Q[k] = b where k = 23 - 2^m.
  std::array<SV, 24> C;
  std::array<SV, 23> S;
  C[0] = R.add(f[0].y0, f[1].y0);
  C[23] = R.sub(f[0].y0, f[1].y0);
  for (int m = 0; m < 11; ++m) {
    if (f[0].k[m] != f[1].k[m]) throw std::runtime_error("47: the forward pieces' pairs differ in order");
    const bool low = f[0].k[m] <= 11;
    const int k = low ? f[0].k[m] : 23 - f[0].k[m];
    const Pair& s = f[0].pairs[m];
    const Pair& n = f[1].pairs[m];
    const SV qs = low ? R.neg(s.b) : s.b, qn = low ? R.neg(n.b) : n.b;
    C[2 * k] = R.add(s.a, n.a);
    C[23 - 2 * k] = R.sub(s.a, n.a);
    S[2 * k] = R.add(qs, qn);
    S[23 - 2 * k] = R.sub(qn, qs);
  }
  // The products with the kernel spectrum over 46.
  const SV D = R.sub(x[0], R.mul(C[0], c.inv46));
  const SV T = R.mul(C[23], c.t23.entry, c.t23.sign);
  std::array<SV, 23> U, V;
  for (int K = 1; K <= 22; ++K) {
    const Pair uv = rader_bin_product(R, C[K], S[K], c.rho[K - 1], c.tau[K - 1]);
    U[K] = uv.a;
    V[K] = uv.b;
  }
  // The inverse pieces: o[m] = z + sum over k of (u[k]*cos(2pi*mk/23) +
  // v[k]*sin(2pi*mk/23)), the pair 2^j, 23 - 2^j taking u and v of its
  // folded index (v negated where 2^j > 11).
  auto inverse_piece = [&](SV z, const std::array<SV, 12>& u, const std::array<SV, 12>& v) {
    std::vector<SV> uu(11), vv(11);
    for (int j = 0; j < 11; ++j) {
      const int r = static_cast<int>(power_mod(2, j, 23));
      const int fr = r <= 11 ? r : 23 - r;
      uu[j] = u[fr];
      vv[j] = r <= 11 ? v[fr] : R.neg(v[fr]);
    }
    const Winograd23Parts p = rader_winograd_23_folded(R, z, uu, vv, c.inverse);
    std::array<SV, 23> o;
    o[0] = p.y0;
    for (int m = 0; m < 11; ++m) {
      o[p.k[m]] = R.add(p.pairs[m].a, p.pairs[m].b);
      o[23 - p.k[m]] = R.sub(p.pairs[m].a, p.pairs[m].b);
    }
    return o;
  };
  std::array<SV, 12> ue, ve, uo, vo;
  for (int k = 1; k <= 11; ++k) {
    ue[k] = U[2 * k];
    ve[k] = V[2 * k];
    uo[k] = V[23 - 2 * k];
    vo[k] = U[23 - 2 * k];
  }
  const std::array<SV, 23> p = inverse_piece(D, ue, ve);
  const std::array<SV, 23> q = inverse_piece(T, uo, vo);
  out.real(0, R.add(x[0], C[0]));
  for (int m = 0; m < 23; ++m) {
    const int a = static_cast<int>(power_mod(19, m, 47));
    const int n = power_mod(a, 23, 47) == 1 ? a : 47 - a;
    out.pair(n, Pair{p[m], R.neg(q[m])});
  }
}

// ---- RaderWinograd_47_R
// RaderWinograd_47_R: Rader's DFT of length 47 (g = 5, g^-1 = 19) on real
// input, in RealInputForm (X[0] to X[23]). The convolution of length 46 runs
// through the Good-Thomas map 46 = 2 x 23 of the Rader exponent
// (q = 23*q1 + 2*j, n = 5^q = (-1)^q1 * 25^j):
//   1. u0[j] = x[25^j mod 47] (the squares), u1[j] = x[47 - 25^j mod 47]
//      (the non-squares), j = 0 .. 22;
//   2. a forward transform of length 23 with the root w23^2 on each
//      (RaderWinograd_23_R rotated by 2; the one on u1 may complete some
//      operands of its products inside their steps);
//   3. the 2-point stage A[0] = U0[0] + U1[0], A[23] = U0[0] - U1[0],
//      A[2k] = U0[k] + U1[k], A[23 - 2k] = conj(U0[k] - U1[k]);
//   4. X[0] = A[0] + x[0];
//   5. the products with the kernel spectrum over 46: Q[k] = A[k]*2B[k]/46
//      by the magnitudes Kr<k>, Ki<k> (k = 1 .. 22), z0 = x[0] - K0*A[0]
//      and zI = -(K23*A[23]), its sign carried by the sums that use it;
//   6. two backward transforms of length 23 (the core of RaderWinograd_23_H
//      on an undoubled half spectrum): yR from z0 and Q[2j], yI from zI and
//      (Im Q[23 - 2j], Re Q[23 - 2j]), j = 1 .. 11;
//   7. X[28^m mod 47] = yR[m] + i*yI[m], a bin above 23 stored as the
//      conjugate of its mirror.

const char* const kRaderWinograd47ReSigns = "+-++++--++-+++++-+---+";
const char* const kRaderWinograd47ImSigns = "--+--+-+--++-++++-+-++";

std::string rader_winograd_47_r_pair(int k, bool imag) { return (imag ? "Ki" : "Kr") + std::to_string(k); }

namespace {

constexpr int kP = 47, kQ = 23;

// A RaderWinogradRForm's constant names replaced as `names` maps them (whole
// names only), so that one table entry serves two modules that name it
// differently.
RaderWinogradRForm renamed_constants(RaderWinogradRForm f, const std::map<std::string, std::string>& names) {
  auto is_name_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto rename = [&](std::string& line) {
    std::string out;
    size_t i = 0;
    while (i < line.size()) {
      if (!is_name_char(line[i])) {
        out += line[i++];
        continue;
      }
      size_t j = i;
      while (j < line.size() && is_name_char(line[j])) ++j;
      const std::string word = line.substr(i, j - i);
      auto it = names.find(word);
      out += it == names.end() ? word : it->second;
      i = j;
    }
    line = out;
  };
  for (std::string& v : f.values) rename(v);
  for (RaderWinogradROutput& o : f.outputs) rename(o.text);
  return f;
}

// The table of RaderWinograd_47_R as the real forward and Hartley kernels
// of length 47 hold it.

// Entries 46 to 91: the spectrum of length 46 of the kernel sequence
// w47^(19^q).
const PrintedEntry kSpectrum47[] = {
    {"K0", "0.021739130434782608", 0},    {"Kr1", "0.28804350746847646", 0},  {"Ki1", "0.07666693363263026", -1},
    {"Ki2", "0.29794106172777834", 0},    {"Kr2", "0.008832023771285981", 0}, {"Kr3", "0.08964948259048151", -1},
    {"Ki3", "0.2842707357056497", 0},     {"Kr4", "0.05154770209002699", 1},  {"Ki4", "0.29358084971028037", 0},
    {"Kr5", "0.1404413091327298", -1},     {"Ki5", "0.2629127604291154", 0},   {"Kr6", "0.15748304001523897", 0},
    {"Ki6", "0.2530730586509181", 0},     {"Kr7", "0.19511817463101316", 0},  {"Ki7", "0.2253348149666044", 0},
    {"Kr8", "0.0646717110823977", 0},     {"Ki8", "0.2909715633752674", 0},   {"Kr9", "0.1703926151559494", 0},
    {"Ki9", "0.24456745001673655", 0},    {"Kr10", "0.298054979041257", 1},   {"Ki10", "0.003179681758961217", 0},
    {"Ki11", "0.001021139083650161", 0},  {"Kr11", "0.2980701900263497", 0},  {"Kr12", "0.22698775350731962", 1},
    {"Ki12", "0.19319275520855517", 0},   {"Kr13", "0.27472693761815065", 0}, {"Ki13", "0.11563732379437512", -1},
    {"Kr14", "0.17896581968978056", -1},   {"Ki14", "0.23836550985857277", 1}, {"Kr15", "0.2625439499857037", 0},
    {"Ki15", "0.14112956895447787", 0},   {"Kr16", "0.06103657603519695", 0}, {"Ki16", "0.29175574937483584", 0},
    {"Ki17", "0.009675329189254478", -1},  {"Kr17", "0.29791486856558863", 0}, {"Kr18", "0.2977690620997712", 0},
    {"Ki18", "0.01343378441076761", 0},   {"Ki19", "0.2130217041310005", 0},  {"Kr19", "0.20849132949956667", 0},
    {"Kr20", "0.19315799475712483", -1},   {"Ki20", "0.22701733407116498", 0}, {"Ki21", "0.2917498199755859", 0},
    {"Kr21", "0.061064911787258154", 0},  {"Kr22", "0.0076334157217799615", -1}, {"Ki22", "0.297974179874349", 0},
    {"K23", "0.14903596957393572", -1},
};

// Entries 92 to 111: the spectrum of length 22 of the backward transforms,
// in the names of the real inverse kernel of length 23.
const PrintedEntry kSpectrum23[] = {
    {"im1", "0.4304011613922187", 0},   {"re1", "0.06955203016683642", 0},  {"re2", "0.04453017869194607", 0},
    {"im2", "0.43370463199482034", 0},  {"im3", "0.33652924658242556", 0},  {"re3", "0.27718353274096963", 0},
    {"re4", "0.37256465572342584", 0},  {"im4", "0.22644695169903334", 0},  {"re5", "0.43594373606982356", 0},
    {"im5", "0.005975249750696168", 1}, {"re6", "0.1664104262200474", 1},   {"im6", "0.4029766924691319", 0},
    {"im7", "0.39895629616237027", -1}, {"re7", "0.17583093692664623", 0},  {"re8", "0.005134227435360646", 0},
    {"im8", "0.43595445213547385", 0},  {"re9", "0.028555549440596593", 0}, {"im9", "0.435048532033203", 1},
    {"re10", "0.4300007996022861", 0},  {"im10", "0.07198581089002037", 0},
};

// The forward module of length 23 names 1/22 and sqrt(23)/22 as the
// backward one does: one entry each serves all four transforms.
const std::map<std::string, std::string> kShared = {{"k0", "M0"}, {"k11", "Mh"}};

}  // namespace

std::vector<TableConstant> rader_winograd_47_r_constants() {
  std::vector<TableConstant> c = rader_winograd_23_r2_constants();
  for (TableConstant& e : c) {
    auto it = kShared.find(e.name);
    if (it != kShared.end()) e.name = it->second;
  }
  for (const PrintedEntry& e : kSpectrum47) {
    const std::string n = e.name;
    const double v = n == "K0"    ? rader_real_spectrum(47, 0, false)
                     : n == "K23" ? rader_real_spectrum(47, 23, true)
                                  : rader_real_spectrum(47, std::stoi(n.substr(2)), n[1] == 'i');
    c.push_back({n, v, e.value, e.ulps});
  }
  for (const PrintedEntry& e : kSpectrum23)
    c.push_back({e.name, rader_winograd_h_constant(23, e.name), e.value, e.ulps});
  return c;
}

Module<RealInputForm> rader_winograd_47_r_module(bool sine_sums) {
  const std::set<int> reversed = {5, 7, 10, 11};
  const RaderWinogradRForm rotated =
      rader_winograd_r_form(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  const Module<RealInputForm> squares = rader_winograd_r_module(renamed_constants(rotated, kShared), 2, {}, reversed);
  const Module<RealInputForm> non_squares =
      rader_winograd_r_module(renamed_constants(rader_winograd_23_r_sums_in_steps(rotated), kShared), 2, {}, reversed);
  const RaderWinogradHProgram backward = rader_winograd_23_h_program(1, true);
  RaderCosetsR f;
  f.p = kP, f.square = 25, f.output = 28;
  // The forward transforms of u0 and u1 (the one of u1 completes some
  // operands of its products inside their steps) with the root w23^2.
  f.forward = [squares, non_squares](RealKernel& K, const std::vector<HeldValue>& u, int coset) {
    return (coset == 0 ? squares : non_squares)(K, u, ModuleCall{2});
  };
  f.zero = "K0", f.half = "K23";
  f.entry = rader_winograd_47_r_pair;
  f.re_signs = kRaderWinograd47ReSigns, f.im_signs = kRaderWinograd47ImSigns;
  // The same program for both backward transforms, on an undoubled half
  // spectrum.
  f.backward = [backward](RealKernel& K, HeldValue z, std::vector<HeldComplex> bins, bool) {
    bins[0].re = z;
    return rader_winograd_h(K, hermitian_spectrum(kQ, bins), backward);
  };
  f.sine_sums = sine_sums;
  return {"RaderWinograd_47_R", 47, [f](RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
    if (call.power != 1) throw std::runtime_error("RaderWinograd_47_R: only the plain root is built");
    return rader_cosets_r(K, f, x);
  }};
}

}  // namespace qfxgen
