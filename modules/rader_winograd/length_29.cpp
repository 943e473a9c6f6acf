// RaderWinograd_29: the real-input form _R (its table and form), run by the
// real forward and Hartley kernels of 29 and 58 and the real inverse kernels
// of 59; the real-output form _H with its two transforms of length 28, run
// by the real inverse kernels of 29, 58 and 59; and the complex module in
// single precision, run by the complex kernels of 58.
#include "modules/rader_winograd/modules.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<TableConstant> rader_winograd_29_r_constants(int r) {
  if (r == 2) {
    auto B = [](int k, bool imag) { return rader_rotated_multiplier(29, 2, k, imag); };
    return {
        {"c3", -cos2pi_f64(3, 7), "0.9009688679024191"},
        {"c1", cos2pi_f64(1, 7), "0.6234898018587335"},
        {"c2", -cos2pi_f64(2, 7), "0.2225209339563144"},
        {"s3", sin2pi_f64(3, 7), "0.4338837391175581"},
        {"s1", sin2pi_f64(1, 7), "0.7818314824680298"},
        {"s2", sin2pi_f64(2, 7), "0.9749279121818236"},
        {"k0", B(0, false), "0.03571428571428571"},
        {"br1", B(1, false), "0.2104429024827267", -1},
        {"bi1", B(1, true), "0.3219828698364479"},
        {"br2", B(2, false), "0.3298297662985413"},
        {"bi2", B(2, true), "0.19791793485411824"},
        {"br3", B(3, false), "0.384463442096457"},
        {"bi3", B(3, true), "0.012126226322052493"},
        {"br4", B(4, false), "0.3609030660383976"},
        {"bi4", B(4, true), "0.1330720128259635"},
        {"bi5", B(5, true), "0.36147698792300353"},
        {"br5", B(5, false), "0.13150502224471183", -1},
        {"br6", B(6, false), "0.38084126020120657"},
        {"bi6", B(6, true), "0.054028864524680344"},
        {"br7", B(7, false), "0.3777140697119294"},
        {"bi7", B(7, true), "0.07274108340629194", -1},
        {"br8", B(8, false), "0.2786653006997481"},
        {"bi8", B(8, true), "0.26515058713755163"},
        {"bi9", B(9, true), "0.13446199615788765"},
        {"br9", B(9, false), "0.3603875070846735"},
        {"br10", B(10, false), "0.2987602224736464", -1},
        {"bi10", B(10, true), "0.24228395147216553"},
        {"br11", B(11, false), "0.019970959548377194"},
        {"bi11", B(11, true), "0.3841358411398062", -1},
        {"br12", B(12, false), "0.08413784916151361"},
        {"bi12", B(12, true), "0.3753398540149231"},
        {"br13", B(13, false), "0.18008605375739928", -1},
        {"bi13", B(13, true), "0.3398943908268515"},
        {"k14", B(14, false), "0.192327314540518"},
    };
  }
  if (r != 1) throw std::runtime_error("RaderWinograd_29_R: no table for the root w29^" + std::to_string(r));
  auto B = [](int k, bool imag) { return rader_real_spectrum(29, k, imag); };
  return {
      {"c3", -cos2pi_f64(3, 7), "0.90096886790241915"},
      {"c1", cos2pi_f64(1, 7), "0.62348980185873348"},
      {"c2", -cos2pi_f64(2, 7), "0.22252093395631439"},
      {"s3", sin2pi_f64(3, 7), "0.43388373911755812"},
      {"s1", sin2pi_f64(1, 7), "0.78183148246802980"},
      {"s2", sin2pi_f64(2, 7), "0.97492791218182362"},
      {"k0", B(0, false), "0.035714285714285712"},
      {"br1", B(1, false), "0.27681458846490870"},
      {"bi1", B(1, true), "0.26708213584302604", -1},
      {"br2", B(2, false), "0.21129297752958615", -1},
      {"bi2", B(2, true), "0.32142566997698113"},
      {"br3", B(3, false), "0.29302504444220384"},
      {"bi3", B(3, true), "0.24918970083675979"},
      {"br4", B(4, false), "0.32905927019721765", -1},
      {"bi4", B(4, true), "0.19919633623825483"},
      {"br5", B(5, false), "0.26862162181749166"},
      {"bi5", B(5, true), "0.27532091814028564"},
      {"br6", B(6, false), "0.13741940099767344"},
      {"bi6", B(6, true), "0.35927022128602593", 1},
      {"br7", B(7, false), "0.072741083406291943", -1},
      {"bi7", B(7, true), "0.37771406971192939"},
      {"br8", B(8, false), "0.32051157130472302", -1},
      {"bi8", B(8, true), "0.21267702351981235"},
      {"br9", B(9, false), "0.035220206650882144"},
      {"bi9", B(9, true), "0.38303879792644835"},
      {"br10", B(10, false), "0.37569917287106031", -1},
      {"bi10", B(10, true), "0.082518574742117906"},
      {"bi11", B(11, true), "0.28787780453569184"},
      {"br11", B(11, false), "0.25511870438911255"},
      {"br12", B(12, false), "0.087048276593039819", 1},
      {"bi12", B(12, true), "0.37467556794599111", -1},
      {"bi13", B(13, true), "0.37144544568573862", -1},
      {"br13", B(13, false), "0.099937303109461403"},
      {"k14", B(14, false), "0.19232731454051799"},
  };
}

// The signs of Re B[k] and Im B[k], k = 1..13.
const char* const kRaderWinograd29ReSigns = "++++++--++-+-";
const char* const kRaderWinograd29ImSigns = "-+++-+++---++";

RaderWinogradRForm rader_winograd_29_r_form() {
  RaderWinogradRForm f;
  f.prime = rader_index_maps(29, 2, 15);
  std::vector<std::string>& v = f.values;
  auto S = [](int i) { return std::to_string(i); };
  // Stage 1: a DFT of length 7 over each row of the grid.
  for (int c = 0; c < 4; ++c) {
    const std::string C = S(c) + "_";
    for (int r = 0; r < 7; ++r) v.push_back("u" + C + S(r) + " = a" + S((21 * c + 8 * r) % 28));
    for (int r = 1; r <= 3; ++r) {
      const std::string a = "u" + C + S(r), b = "u" + C + S(7 - r);
      v.push_back("s" + C + S(r) + " = " + a + " + " + b);
      v.push_back("d" + C + S(r) + " = " + a + " - " + b);
    }
    auto sub = [&](std::string t) {
      // "s1" -> "s<c>_1" for the pair values, "u0" -> "u<c>_0".
      std::string o;
      for (size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        const bool start = i == 0 || !(std::isalnum(static_cast<unsigned char>(t[i - 1])));
        if (start && (ch == 'p' || ch == 'q' || ch == 'w') && i + 1 < t.size() && std::isdigit(t[i + 1])) {
          o += ch == 'p' ? "s" + C : ch == 'q' ? "d" + C : "u" + C;
          continue;
        }
        o += ch;
      }
      return o;
    };
    // p_r: pair sums, q_r: pair differences, w0: the data value.
    v.push_back(sub("U" + C + "0 = p3 + p1 + p2 + w0"));
    v.push_back(sub("ReU" + C + "1 = w0 - c3*p3 + c1*p1 - c2*p2"));
    v.push_back(sub("ReU" + C + "2 = c1*p3 - c2*p1 - c3*p2 + w0"));
    v.push_back(sub("ReU" + C + "3 = w0 - c2*p3 - c3*p1 + c1*p2"));
    v.push_back(sub("ImU" + C + "1 = -(s3*q3 + s1*q1 + s2*q2)"));
    v.push_back(sub("ImU" + C + "2 = -(-s1*q3 + s2*q1 - s3*q2)"));
    v.push_back(sub("ImU" + C + "3 = -(s2*q3 + s3*q1 - s1*q2)"));
  }
  // Stage 2: radix 4 across the rows. k2 = 0: all real.
  v.insert(v.end(), {"Ep0 = U0_0 + U2_0", "Em0 = U0_0 - U2_0", "Op0 = U1_0 + U3_0", "Om0 = U1_0 - U3_0",
                     "A0 = Ep0 + Op0", "A14 = Ep0 - Op0", "ReA7 = Em0", "ImA7 = -(Om0)"});
  // k2 = 1, 2, 3: (E+) + (O+), (E-) - i*(O-), (E+) - (O+), (E-) + i*(O-);
  // a bin above 14 is formed as the conjugate of its mirror.
  const int bins[4][4] = {{0, 0, 0, 0}, {4, 11, -10, -3}, {8, -13, -6, 1}, {12, -9, -2, 5}};
  for (int k2 = 1; k2 <= 3; ++k2) {
    const std::string K = S(k2);
    for (const char* part : {"Re", "Im"}) {
      const std::string P = part;
      v.push_back("Ep" + P + K + " = " + P + "U0_" + K + " + " + P + "U2_" + K);
      v.push_back("Em" + P + K + " = " + P + "U0_" + K + " - " + P + "U2_" + K);
      v.push_back("Op" + P + K + " = " + P + "U1_" + K + " + " + P + "U3_" + K);
      v.push_back("Om" + P + K + " = " + P + "U1_" + K + " - " + P + "U3_" + K);
    }
    const std::string re[4] = {"EpRe" + K + " + OpRe" + K, "EmRe" + K + " + OmIm" + K, "EpRe" + K + " - OpRe" + K,
                               "EmRe" + K + " - OmIm" + K};
    const std::string im[4] = {"EpIm" + K + " + OpIm" + K, "EmIm" + K + " - OmRe" + K, "EpIm" + K + " - OpIm" + K,
                               "EmIm" + K + " + OmRe" + K};
    for (int k1 = 0; k1 < 4; ++k1) {
      const int b = bins[k2][k1];
      const bool conj = b < 0;
      const std::string k = S(conj ? -b : b);
      v.push_back("ReA" + k + " = " + re[k1]);
      v.push_back("ImA" + k + " = " + (conj ? "-(" + im[k1] + ")" : im[k1]));
    }
  }
  // Stage 3: products with the kernel spectrum.
  v.insert(v.end(), {"X0 = x0 + A0", "t0 = x0 - k0*A0", "P14 = k14*A14", "tp = t0 + P14", "tm = t0 - P14"});
  for (int k = 1; k <= 13; ++k) {
    const std::string K = S(k), br = "br" + K, bi = "bi" + K;
    const bool rp = kRaderWinograd29ReSigns[k - 1] == '+', ip = kRaderWinograd29ImSigns[k - 1] == '+';
    // Re P = Re beta*Re A - Im beta*Im A; Im P = Re beta*Im A + Im beta*Re A.
    v.push_back("RP" + K + " = " + (rp ? "" : "-") + br + "*ReA" + K + (ip ? " - " : " + ") + bi + "*ImA" + K);
    v.push_back("IP" + K + " = " + (rp ? "" : "-") + br + "*ImA" + K + (ip ? " + " : " - ") + bi + "*ReA" + K);
  }
  // Stage 4, the z values of the four groups.
  v.insert(v.end(), {
                        "ERz1r = RP4 + RP10", "ERz1i = IP4 - IP10", "ERz2r = RP8 + RP6", "ERz2i = IP8 - IP6",
                        "ERz3r = RP12 + RP2", "ERz3i = IP12 - IP2",
                        "ORz1r = RP4 - RP10", "ORz1i = IP4 + IP10", "ORz2r = RP8 - RP6", "ORz2i = IP8 + IP6",
                        "ORz3r = RP12 - RP2", "ORz3i = IP12 + IP2",
                        "EIz0 = IP7",
                        "EIz1r = IP11 + IP3", "EIz1i = -(RP11 - RP3)", "EIz2r = IP1 + IP13", "EIz2i = -(RP1 - RP13)",
                        "EIz3r = IP5 + IP9", "EIz3i = -(RP5 - RP9)",
                        "OIz0 = -(RP7)",
                        "N1r = -(RP11 + RP3)", "N1i = -(IP11 - IP3)", "N2r = RP1 + RP13", "N2i = IP1 - IP13",
                        "N3r = RP5 + RP9", "N3i = IP5 - IP9",
                        "OIz1r = c1*N1r + s1*N1i", "OIz1i = c1*N1i - s1*N1r",
                        "OIz2r = -c2*N2r + s2*N2i", "OIz2i = -c2*N2i - s2*N2r",
                        "OIz3r = -c3*N3r + s3*N3i", "OIz3i = -c3*N3i - s3*N3r",
                    });
  // The real-output steps of length 7: y(0), R_t, S_t, y(t) = R_t - S_t,
  // y(7-t) = R_t + S_t. ER and OR take the z terms in the order 1, 2, 3,
  // EI and OI in the order 2, 1, 3; the sine sums 1, 2, 3 but S_3 of EI
  // 2, 3, 1.
  struct Group {
    std::string g, z0;
    bool order213;
  };
  for (const Group& G : {Group{"ER", "tp", false}, Group{"OR", "tm", false}, Group{"EI", "EIz0", true},
                         Group{"OI", "OIz0", true}}) {
    const std::string g = G.g;
    auto zr = [&](int j) { return g + "z" + S(j) + "r"; };
    auto zi = [&](int j) { return g + "z" + S(j) + "i"; };
    // Cosine coefficients of Re z_j in R_t and sine coefficients in S_t.
    const char* cs[4][4] = {{}, {"", "+c1", "-c2", "-c3"}, {"", "-c2", "-c3", "+c1"}, {"", "-c3", "+c1", "-c2"}};
    const char* sn[4][4] = {{}, {"", "+s1", "+s2", "+s3"}, {"", "+s2", "-s3", "-s1"}, {"", "+s3", "-s1", "+s2"}};
    const int order[3] = {G.order213 ? 2 : 1, G.order213 ? 1 : 2, 3};
    std::string y0 = g + "y0 = " + G.z0;
    for (int j : order) y0 += " + " + zr(j);
    v.push_back(y0);
    for (int t = 1; t <= 3; ++t) {
      std::string R = g + "R" + S(t) + " = " + G.z0;
      for (int j : order) R += std::string(" ") + cs[t][j][0] + " " + (cs[t][j] + 1) + "*" + zr(j);
      v.push_back(R);
      const int sorder[3] = {G.g == "EI" && t == 3 ? 2 : 1, G.g == "EI" && t == 3 ? 3 : 2, G.g == "EI" && t == 3 ? 1 : 3};
      std::string Sx;
      for (int i = 0; i < 3; ++i) {
        const int j = sorder[i];
        const char sign = sn[t][j][0];
        if (i == 0) Sx = std::string(sign == '-' ? "-" : "") + (sn[t][j] + 1) + "*" + zi(j);
        else Sx += std::string(" ") + sign + " " + (sn[t][j] + 1) + "*" + zi(j);
      }
      v.push_back(g + "S" + S(t) + " = " + Sx);
      v.push_back(g + "y" + S(t) + " = " + g + "R" + S(t) + " - " + g + "S" + S(t));
      v.push_back(g + "y" + S(7 - t) + " = " + g + "R" + S(t) + " + " + g + "S" + S(t));
    }
  }
  auto out = [](const std::string& y) { return "(" + y + ")*s"; };
  auto neg = [](const std::string& y) { return "0 - s*(" + y + ")"; };
  f.outputs = {
      {Slot::re(0), out("X0")},
      {Slot::re(1), out("ERy0")},  {Slot::im(1), out("EIy0")},  {Slot::re(2), out("ORy6")},
      {Slot::im(2), out("OIy0")},  {Slot::re(3), out("ORy2")},  {Slot::im(3), out("OIy3")},
      {Slot::re(4), out("ERy5")},  {Slot::im(4), neg("EIy5")},  {Slot::re(5), out("ERy6")},
      {Slot::im(5), neg("EIy6")},  {Slot::re(6), out("ERy1")},  {Slot::im(6), neg("EIy1")},
      {Slot::re(7), out("ERy2")},  {Slot::im(7), out("EIy2")},  {Slot::re(8), out("ORy4")},
      {Slot::im(8), neg("OIy5")},  {Slot::re(9), out("ERy4")},  {Slot::im(9), neg("EIy4")},
      {Slot::re(10), out("ORy5")}, {Slot::im(10), neg("OIy6")}, {Slot::re(11), out("ORy3")},
      {Slot::im(11), out("OIy4")}, {Slot::re(12), out("ORy0")}, {Slot::im(12), neg("OIy1")},
      {Slot::re(13), out("ERy3")}, {Slot::im(13), neg("EIy3")}, {Slot::re(14), out("ORy1")},
      {Slot::im(14), out("OIy2")},
  };
  return f;
}

// ---- the real-output form _H
// RaderWinograd_29_H: the two transforms of length 28 of the real-output
// Rader module of 29 (g = 2, g^-1 = 15) on the frame of
// schemes/rader_winograd.h, as a module value for the real inverse
// kernel of 29 and, with the root raised to r, for the hosts that hold a
// 29-point real-output module.
//
// Both transforms are prime-factor transforms 4 x 7 (q = 8u + 7 n4 mod 28)
// whose 4-point stage splits the work into three channels of length 7:
//   sum channel        c[u] = 2 Re a[q0(u)] + 2 Re a[q0(u)+7]  (bins 0, 4, 8, 12)
//   difference channel d[u] = 2 Re a[q0(u)] - 2 Re a[q0(u)+7]  (bins 2, 6, 10, 14)
//   complex channel    e[u] = 2 Im a[q0(u)], o[u] = 2 Im a[q0(u)+1] (odd bins)
// q0(u) = 8u mod 28. o holds the partners 2 Im a[q0(u)+21] one place early
// along u, so its spectrum O is turned back by W[f] = O[f] exp(-2 pi i f/7);
// then xi[f] = E[f] + i W[f], xi[7-f] = conj E[f] + i conj W[f], and
// A[k] = i xi[2k mod 7] (k = 1 mod 4), A[k] = i conj xi[-2k mod 7]
// (k = 3 mod 4), A[4j] = C[j], A[14-4j] = conj D[j]. The complex channel
// runs on the sequences of the conjugate partners, e' = -e and o' = -o
// (2 Im a[q0(u)+14], 2 Im a[q0(u)+15]), so that every value of it is held
// as the negative of the one named here: the sign form whose additions and
// subtractions fall as the kernels of 29 count them.
//
// The inverse transform: a DirectSymmetric_7_H on Z0 and 2Y[4], 2Y[8],
// 2Y[12] (F0), one on Y[14] and conj 2Y[10], conj 2Y[6], conj 2Y[2] (F2) and
// the complex DirectSymmetric_7 in the inverse direction on 2Y[7], 2Y[11],
// conj 2Y[13], conj 2Y[9], conj 2Y[5], conj 2Y[1], 2Y[3] (G); then
// P_m = F0(v) + (-1)^m F2(v), Q_m = Re(i^m G(v)) (v = m mod 7) and
// y[m] = P_m + Q_m, y[m+14] = P_m - Q_m.
//
// Every row of a 7-point module is one step, as is each part of W[f]. The
// multipliers are the magnitudes of cos(2 pi u/7) and sin(2 pi u/7),
// u = 1 .. 3, found in the kernel's table by value, and the kernel-spectrum
// constants of the frame (with the root power r).
namespace {

std::string num(int k) { return std::to_string(k); }

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_29_H: no value " + name);
  return it->second;
}

// 2 Re a[q] and 2 Im a[q] for q = 0 .. 27 (a[q+14] = conj a[q]).
HeldValue re_a(const HeldNames& v, int q) { return take(v, "aR" + num(q % 14)); }
HeldValue im_a(const HeldNames& v, int q) {
  q %= 28;
  return q < 14 ? take(v, "aI" + num(q)) : negated(take(v, "aI" + num(q - 14)));
}

// The spectrum bins 0 .. 3 of a DirectSymmetric_7_R: V[j] = cosine row -
// i * sine row; bin 0 real.
// With `sum_in_step`, bin 0 is not formed: its terms (x[0] and the pair
// sums) go into v as <name>t0, <name>t1 .. <name>t3 for a step that forms
// it inside.
std::vector<HeldComplex> spectrum7(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name,
                                   HeldNames* v = nullptr) {
  const DirectRows r = direct_symmetric_rows_r(K, x, name, v == nullptr);
  if (v) {
    (*v)[name + "t0"] = x[0];
    for (int u = 1; u <= 3; ++u) (*v)[name + "t" + num(u)] = r.pair_sums[u - 1];
  }
  std::vector<HeldComplex> V{{r.sum, HeldValue{}}};
  for (int j = 0; j < 3; ++j) V.push_back({r.cos_rows[j], negated(r.sin_rows[j])});
  return V;
}

void put(HeldNames& v, int k, const HeldComplex& z) {
  v["A" + num(k) + "r"] = z.re;
  if (!absent(z.im)) v["A" + num(k) + "i"] = z.im;
}

// -i*z and -i*conj z.
HeldComplex times_minus_i(const HeldComplex& z) { return {z.im, negated(z.re)}; }
HeldComplex times_minus_i_conj(const HeldComplex& z) { return {negated(z.im), negated(z.re)}; }

void forward_with(RealKernel& K, HeldNames& v, bool a7_in_step, bool a14_in_step) {
  // The complex channel is taken from the conjugate partners a[q+14]:
  // e'[u] = 2 Im a[q0(u)+14] = -e[u] and o'[u] = 2 Im a[q0(u)+15] = -o[u],
  // so that xi' = E' + i W' = -xi and A[k] = -i xi'[..].
  std::vector<HeldValue> c(7), d(7), e(7), o(7);
  for (int u = 0; u < 7; ++u) {
    const int q0 = 8 * u % 28;
    c[u] = held_sum(K, {term(re_a(v, q0)), term(re_a(v, q0 + 7))});
    K.label(c[u].v.node, "c" + num(u));
    d[u] = held_sum(K, {term(re_a(v, q0)), term(re_a(v, q0 + 7), -1)});
    K.label(d[u].v.node, "d" + num(u));
    e[u] = im_a(v, q0 + 14);
    o[u] = im_a(v, q0 + 15);
  }
  const std::vector<HeldComplex> C = spectrum7(K, c, "C"), D = spectrum7(K, d, "D", a14_in_step ? &v : nullptr);
  const std::vector<HeldComplex> E = spectrum7(K, e, "E", a7_in_step ? &v : nullptr),
                                  O = spectrum7(K, o, "O", a7_in_step ? &v : nullptr);
  // W': the spectrum of o'[u-1] = 2 Im a[q0(u)+7] (indices modulo 28).
  std::vector<HeldComplex> W{O[0]};
  for (int f = 1; f <= 3; ++f) {
    W.push_back(twiddle(K, O[f], f, 7));
    K.label(W[f].re.v.node, "W" + num(f) + "r");
    K.label(W[f].im.v.node, "W" + num(f) + "i");
  }
  // xi' = the spectrum of e' + i w'.
  std::vector<HeldComplex> xi(7);
  xi[0] = {E[0].re, W[0].re};
  for (int f = 1; f <= 3; ++f) {
    xi[f] = {held_sum(K, {term(E[f].re), term(W[f].im, -1)}), held_sum(K, {term(E[f].im), term(W[f].re)})};
    xi[7 - f] = {held_sum(K, {term(E[f].re), term(W[f].im)}), held_sum(K, {term(W[f].re), term(E[f].im, -1)})};
  }
  for (int j = 0; j <= 3; ++j) {
    put(v, 4 * j, C[j]);
    if (j != 0 || !a14_in_step) put(v, 14 - 4 * j, j == 0 ? D[0] : conj(D[j]));
  }
  for (int k = 1; k < 14; k += 2)
    if (k != 7 || !a7_in_step)
      put(v, k, k % 4 == 1 ? times_minus_i(xi[2 * k % 7]) : times_minus_i_conj(xi[(28 - 2 * k) % 7]));
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false, false); }

void inverse_with(RealKernel& K, HeldNames& v, bool f2_base_last) {
  auto bin = [&v](int k) -> HeldComplex { return {take(v, "al" + num(k)), take(v, "be" + num(k))}; };
  const std::vector<HeldValue> F0 = direct_symmetric_rows_h(K, take(v, "Z0"), {bin(4), bin(8), bin(12)}, "F0");
  const std::vector<HeldValue> F2 =
      direct_symmetric_rows_h(K, take(v, "Yh"), {conj(bin(10)), conj(bin(6)), conj(bin(2))}, "F2", f2_base_last);
  const std::vector<HeldComplex> G = direct_symmetric_rows_inverse(
      K, {bin(7), bin(11), conj(bin(13)), conj(bin(9)), conj(bin(5)), conj(bin(1)), bin(3)}, "G");
  std::vector<HeldValue> Pplus(7), Pminus(7);
  for (int u = 0; u < 7; ++u) {
    Pplus[u] = held_sum(K, {term(F0[u]), term(F2[u])});
    Pminus[u] = held_sum(K, {term(F0[u]), term(F2[u], -1)});
  }
  for (int m = 0; m < 14; ++m) {
    const int u = m % 7;
    const HeldValue P = m % 2 ? Pminus[u] : Pplus[u];
    // Q_m = Re(i^m G): Re G, -Im G, -Re G, Im G.
    const HeldValue Q = m % 4 == 0 ? G[u].re : m % 4 == 1 ? negated(G[u].im) : m % 4 == 2 ? negated(G[u].re) : G[u].im;
    v["y" + num(m)] = held_sum(K, {term(P), term(Q)});
    v["y" + num(m + 14)] = held_sum(K, {term(P), term(Q, -1)});
  }
}

void inverse(RealKernel& K, HeldNames& v) { inverse_with(K, v, false); }

}  // namespace

RaderWinogradHProgram rader_winograd_29_h(int r) { return {29, r, forward, inverse}; }

RaderWinogradHProgram rader_winograd_29_h_summed(int r, bool a7_in_step, bool f2_base_last) {
  RaderWinogradHProgram m{29, r, forward, inverse};
  if (f2_base_last) m.inverse = [](RealKernel& k, HeldNames& v) { inverse_with(k, v, true); };
  m.forward = [a7_in_step](RealKernel& k, HeldNames& v) { forward_with(k, v, a7_in_step, true); };
  // A[14] = D[0]; A[7] = -i*conj xi'[0] = -(O'[0]) - i*E'[0].
  m.parts_in_steps = {{"A14r", "Dt0 + Dt1 + Dt2 + Dt3"}};
  if (a7_in_step) {
    m.parts_in_steps["A7r"] = "-(Ot0 + Ot1 + Ot2 + Ot3)";
    m.parts_in_steps["A7i"] = "-(Et0 + Et1 + Et2 + Et3)";
  }
  return m;
}

std::vector<NamedConstant> rader_winograd_29_h_trig() {
  std::vector<NamedConstant> t;
  for (int u : {2, 3, 1}) t.push_back({"c" + num(u), std::fabs(cos2pi_f64(u, 7))});
  for (int u : {2, 3, 1}) t.push_back({"s" + num(u), sin2pi_f64(u, 7)});
  return t;
}

// ---- the complex module in single precision
// RaderWinograd_29 in single precision (FourLaneSplit), the 29-point stage
// of the kernels of length 58: each lane carries its own transform (the
// kernel puts two in lanes 0 and 1), every operation is one four-lane step
// with a broadcast constant. With the generator 2 the cyclic convolution of
// length 28 runs as
//   four forward 7-point halves over the cosets of the fourth powers
//       (position t of coset c: a[(21*c + 8*t) mod 28]): Z_c, P_c[k2],
//       Q_c[k2] with Y_c[k2], Y_c[7 - k2] = P -/+ i*Q, never formed;
//   the forward 4-point stage (root -i) to A[0], A[14] and, for every pair
//       of bins {k, 28 - k}, F(k) = (A[k] + A[28 - k])/2 and
//       G(k) = i*(A[k] - A[28 - k])/2, bin k = (7*k1 + 4*k2) mod 28;
//   Y[0] = y[0] + A[0]; C'[0] = y[0] - A[0]/28, C[14] = B[14]/28*A[14];
//       per pair H1 = rho*F + sigma*G, H2 = sigma*F - rho*G (rho, sigma =
//       2*Re B[k]/28, 2*Im B[k]/28), the pair's sum and difference being
//       H1 and i*H2 for even k, i*H2 and H1 for odd k;
//   the inverse 4-point stage (root i) to E[m1, 0] and the pair values
//       E[m1, k2] +/- E[m1, 7 - k2];
//   four backward 7-point halves; output m2 of the half m1 is
//       Y[2^(-m) mod 29], m = (21*m1 + 8*m2) mod 28.
// The spectrum is that of the root w29^r (its conjugate in the inverse
// direction, which turns B[k] into (-1)^k*B[k]); the table holds magnitudes
// and every sign lives in the choice of addition or subtraction.
std::vector<V4> rader_winograd_29_f32(FourLane& F, const std::vector<V4>& y, int rotation, Direction dir,
                                      const RaderWinograd29Consts& c) {
  if (y.size() != 29) throw std::runtime_error("RaderWinograd_29 needs 29 inputs");
  SignedSums<V4TimesIBase> ops(V4TimesIBase{F});
  using S = Sg<V4TimesI>;
  auto add = [&](S a, S b) { return ops.add(a, b); };
  auto sub = [&](S a, S b) { return ops.sub(a, b); };
  auto mul = [&](S a, const std::string& k) { return ops.mul(a, k, +1); };
  const auto neg = SignedSums<V4TimesIBase>::neg;
  auto of = [](V4 v) { return S{{v, 0}, false}; };
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long r = dir == Direction::Forward ? rotation : 29 - rotation;
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_sign(29, r, k, imag); };

  const S y0 = of(y[0]);
  // Forward 7-point halves over the cosets.
  S Z[4], P[4][4], Q[4][4];
  for (int cs = 0; cs < 4; ++cs) {
    S yc[7];
    for (int t = 0; t < 7; ++t) yc[t] = of(y[power_mod(2, (21 * cs + 8 * t) % 28, 29)]);
    S s[4], d[4];
    for (int t = 1; t <= 3; ++t) {
      s[t] = add(yc[t], yc[7 - t]);
      d[t] = sub(yc[t], yc[7 - t]);
    }
    Z[cs] = add(add(add(s[1], s[2]), s[3]), yc[0]);
    P[cs][1] = sub(add(sub(yc[0], mul(s[3], c.c3)), mul(s[1], c.c1)), mul(s[2], c.c2));
    P[cs][2] = sub(sub(add(yc[0], mul(s[3], c.c1)), mul(s[1], c.c2)), mul(s[2], c.c3));
    P[cs][3] = add(sub(sub(yc[0], mul(s[3], c.c2)), mul(s[1], c.c3)), mul(s[2], c.c1));
    Q[cs][1] = add(mul(d[2], c.s2), add(mul(d[3], c.s3), mul(d[1], c.s1)));
    Q[cs][2] = sub(sub(mul(d[1], c.s2), mul(d[3], c.s1)), mul(d[2], c.s3));
    Q[cs][3] = add(mul(d[3], c.s2), sub(mul(d[1], c.s3), mul(d[2], c.s1)));
  }

  // Forward 4-point stage. Column 0.
  const S z02p = add(Z[0], Z[2]), z02m = sub(Z[0], Z[2]), z13p = add(Z[1], Z[3]), z13m = sub(Z[1], Z[3]);
  const S A0 = add(z02p, z13p), A14 = sub(z02p, z13p);
  S Fk[14], Gk[14];
  Fk[7] = z02m;
  Gk[7] = z13m;
  // The column pairs k2, 7 - k2: bin K = (7*k1 + 4*k2) mod 28 of column k2
  // has A[K] = sum over c of (-i)^(c*k1)*(P_c - i*Q_c); the bin 28 - K of
  // column 7 - k2 takes P_c + i*Q_c and k1 negated.
  for (int k2 = 1; k2 <= 3; ++k2) {
    const S Pp = add(P[0][k2], P[2][k2]), Pm = sub(P[0][k2], P[2][k2]);
    const S Pq = add(P[1][k2], P[3][k2]), Pr = sub(P[1][k2], P[3][k2]);
    const S Qp = add(Q[0][k2], Q[2][k2]), Qm = sub(Q[0][k2], Q[2][k2]);
    const S Qq = add(Q[1][k2], Q[3][k2]), Qr = sub(Q[1][k2], Q[3][k2]);
    for (int k1 : {0, 2, 1, 3}) {
      const int K = (7 * k1 + 4 * k2) % 28;
      const bool own = K <= 14;
      const int k = own ? K : 28 - K;
      const int j1 = own ? k1 : (4 - k1) % 4;
      auto sq = [&](S v) { return own ? v : neg(v); };  // Q of the bin's own column
      switch (j1) {
        case 0:
          Fk[k] = add(Pp, Pq);
          Gk[k] = add(sq(Qp), sq(Qq));
          break;
        case 2:
          Fk[k] = sub(Pp, Pq);
          Gk[k] = sub(sq(Qp), sq(Qq));
          break;
        case 1:
          Fk[k] = sub(Pm, sq(Qr));
          Gk[k] = add(sq(Qm), Pr);
          break;
        default:
          Fk[k] = add(Pm, sq(Qr));
          Gk[k] = sub(sq(Qm), Pr);
          break;
      }
    }
  }

  std::vector<V4> out(29);
  out[0] = plain(add(y0, A0), "RaderWinograd_29 output 0");

  // Multiplication step.
  const S C0 = add(y0, ops.mul(A0, c.inv28, sign(0, false)));
  const S C14 = ops.mul(A14, c.c14, sign(14, false));
  S sum[15], diff[15];  // C[k] + C[28 - k], C[k] - C[28 - k]
  for (int k = 1; k <= 13; ++k) {
    const int sr = sign(k, false), si = sign(k, true);
    const S H1 = add(ops.mul(Fk[k], c.rho[k - 1], sr), ops.mul(Gk[k], c.sigma[k - 1], si));
    const S H2 = sub(ops.mul(Fk[k], c.sigma[k - 1], si), ops.mul(Gk[k], c.rho[k - 1], sr));
    sum[k] = k % 2 == 0 ? H1 : times_i(H2);
    diff[k] = k % 2 == 0 ? times_i(H2) : H1;
  }

  // Inverse 4-point stage. Column 0.
  S E0[4], Ep[4][4], Em[4][4];  // [m1][k2]
  {
    const S a = add(C0, C14), b = sub(C0, C14);
    E0[0] = add(a, sum[7]);
    E0[2] = sub(a, sum[7]);
    E0[1] = add(b, times_i(diff[7]));
    E0[3] = sub(b, times_i(diff[7]));
  }
  for (int k2 = 1; k2 <= 3; ++k2) {
    S sp[4], sm[4];
    for (int j = 0; j < 4; ++j) {
      const int K = (7 * j + 4 * k2) % 28;
      const int k = K <= 14 ? K : 28 - K;
      sp[j] = sum[k];
      sm[j] = K <= 14 ? diff[k] : neg(diff[k]);
    }
    const S sp02 = add(sp[0], sp[2]), sm02 = sub(sp[0], sp[2]), sp13 = add(sp[1], sp[3]), sm13 = sub(sp[1], sp[3]);
    const S dp02 = add(sm[0], sm[2]), dm02 = sub(sm[0], sm[2]), dp13 = add(sm[1], sm[3]), dm13 = sub(sm[1], sm[3]);
    Ep[0][k2] = add(sp02, sp13);
    Em[0][k2] = add(dp02, dp13);
    Ep[2][k2] = sub(sp02, sp13);
    Em[2][k2] = sub(dp02, dp13);
    Ep[1][k2] = add(sm02, times_i(dm13));
    Em[1][k2] = add(dm02, times_i(sm13));
    Ep[3][k2] = sub(sm02, times_i(dm13));
    Em[3][k2] = sub(dm02, times_i(sm13));
  }

  // Backward 7-point halves and the output placement.
  for (int m1 = 0; m1 < 4; ++m1) {
    const S e0 = E0[m1];
    const S* p = Ep[m1];
    const S* m = Em[m1];
    S o[7];
    o[0] = add(add(add(p[3], p[2]), p[1]), e0);
    const S R1 = sub(sub(add(mul(p[1], c.c1), e0), mul(p[3], c.c3)), mul(p[2], c.c2));
    const S R2 = sub(add(sub(e0, mul(p[1], c.c2)), mul(p[3], c.c1)), mul(p[2], c.c3));
    const S R3 = add(sub(sub(e0, mul(p[1], c.c3)), mul(p[3], c.c2)), mul(p[2], c.c1));
    S T1, T2, T3;
    if (m1 != 3) {
      T1 = add(mul(m[1], c.s1), add(mul(m[3], c.s3), mul(m[2], c.s2)));
      T2 = sub(sub(mul(m[1], c.s2), mul(m[3], c.s1)), mul(m[2], c.s3));
      T3 = sub(mul(m[2], c.s1), add(mul(m[1], c.s3), mul(m[3], c.s2)));
    } else {
      T1 = add(add(mul(m[1], c.s1), mul(m[3], c.s3)), mul(m[2], c.s2));
      T2 = add(mul(m[1], c.s2), sub(neg(mul(m[3], c.s1)), mul(m[2], c.s3)));
      T3 = neg(sub(add(mul(m[1], c.s3), mul(m[3], c.s2)), mul(m[2], c.s1)));
    }
    o[1] = add(R1, times_i(T1));
    o[6] = sub(R1, times_i(T1));
    o[2] = add(R2, times_i(T2));
    o[5] = sub(R2, times_i(T2));
    o[3] = sub(R3, times_i(T3));
    o[4] = add(R3, times_i(T3));
    for (int m2 = 0; m2 < 7; ++m2) {
      const int mm = (21 * m1 + 8 * m2) % 28;
      const int n = static_cast<int>(power_mod(2, 28 - mm, 29));
      out[n] = plain(o[m2], "RaderWinograd_29 output " + std::to_string(n));
    }
  }
  return out;
}

// ---- the complex module on pair values

RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 29) throw std::runtime_error("RaderWinograd_29 needs 29 inputs");
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long root = dir == Direction::Forward ? rotation : 29 - rotation;
  auto sign = [root](int k, bool imag) { return rader_spectrum_root_sign(29, root, k, imag); };
  SignedOps ops(PairBase{L});
  const TrigMagnitudes& M = c.seven;
  auto add = [&](SignedCVal a, SignedCVal b) { return ops.add(a, b); };
  auto sub = [&](SignedCVal a, SignedCVal b) { return ops.sub(a, b); };
  auto sum = [&](const SignedCVal* start, const std::vector<TrigTerm>& t) { return trig_sum(ops, M, start, t); };
  const std::vector<int> e = rader_order(29);
  std::vector<SignedCVal> a(28);
  for (int q = 0; q < 28; ++q) a[q] = SignedCVal{x[e[q]]};

  // Fold over {1, 28}: the pairs x[n], x[29 - n].
  std::vector<SignedCVal> s(14), d(14);
  rader_fold(ops, a, s, d);
  // Fold the sums over {1, 12, 28, 17}.
  std::vector<SignedCVal> u(7), v(14);
  for (int t = 0; t < 7; ++t) u[t] = add(s[t], s[t + 7]);
  for (int q = 0; q < 14; q += 2) v[q] = sub(s[q], s[(q + 7) % 14]);

  // Analysis: P_k and S_k, A[k] = P_k - i*S_k, k = 0..14.
  std::vector<SignedCVal> P(15), S(15);
  {
    // Bins 0, 4, 8, 12 from u over the pairs (t, 7 - t).
    SignedCVal tp[4], tm[4];
    for (int t = 1; t <= 3; ++t) {
      tp[t] = add(u[t], u[7 - t]);
      tm[t] = sub(u[t], u[7 - t]);
    }
    P[0] = add(add(add(u[0], tp[1]), tp[2]), tp[3]);
    for (int j = 1; j <= 3; ++j) {
      std::vector<TrigTerm> ct, st;
      for (int t = 1; t <= 3; ++t) {
        ct.push_back({tp[t], false, t * j, 7});
        st.push_back({tm[t], true, t * j, 7});
      }
      P[4 * j] = sum(&u[0], ct);
      S[4 * j] = sum(nullptr, st);
    }
  }
  {
    // Bins 2, 6, 10, 14 from v over the pairs (2, 12), (4, 10), (6, 8).
    SignedCVal vp[4], vm[4];
    for (int r = 1; r <= 3; ++r) {
      vp[r] = add(v[2 * r], v[14 - 2 * r]);
      vm[r] = sub(v[2 * r], v[14 - 2 * r]);
    }
    for (int k : {2, 6, 10}) {
      std::vector<TrigTerm> ct, st;
      for (int r = 1; r <= 3; ++r) {
        ct.push_back({vp[r], false, 2 * r * k, 28});
        st.push_back({vm[r], true, 2 * r * k, 28});
      }
      P[k] = sum(&v[0], ct);
      S[k] = sum(nullptr, st);
    }
    // The squares less the non-squares.
    P[14] = add(add(add(v[0], vp[1]), vp[2]), vp[3]);
  }
  {
    // The odd bins from d over the pairs (q, 14 - q).
    SignedCVal Dp[7], Dm[7];
    for (int q = 1; q <= 6; ++q) {
      Dm[q] = sub(d[q], d[14 - q]);
      Dp[q] = add(d[q], d[14 - q]);
    }
    for (int k : {1, 3, 5}) {
      std::vector<TrigTerm> ec, oc, es, os;
      for (int q : {2, 4, 6}) {
        ec.push_back({Dm[q], false, q * k, 28});
        es.push_back({Dp[q], true, q * k, 28});
      }
      for (int q : {1, 3, 5}) {
        oc.push_back({Dm[q], false, q * k, 28});
        os.push_back({Dp[q], true, q * k, 28});
      }
      const SignedCVal E = sum(&d[0], ec), O = sum(nullptr, oc), Es = sum(nullptr, es);
      const SignedCVal d7 = (k % 4 == 1) ? d[7] : SignedOps::neg(d[7]);  // d[7]*sin(pi*k/2)
      const SignedCVal Os = sum(&d7, os);
      P[k] = add(E, O);
      P[14 - k] = sub(E, O);
      S[k] = add(Es, Os);
      S[14 - k] = sub(Os, Es);
    }
    // Bin 7 without a product.
    P[7] = sub(add(sub(d[0], Dm[2]), Dm[4]), Dm[6]);
    S[7] = sub(add(sub(Dp[1], Dp[3]), Dp[5]), d[7]);
  }

  // Products with the spectrum constants (their signs from the spectrum).
  const SignedCVal Y0 = sub(SignedCVal{x[0]}, ops.mul(P[0], c.inv28, +1));
  const SignedCVal Y14 = ops.mul(P[14], c.c14, sign(14, false));
  std::vector<SignedCVal> G(14), H(14);
  for (int k = 1; k <= 13; ++k) {
    const int sr = sign(k, false), si = sign(k, true);
    G[k] = add(ops.mul(P[k], c.re[k - 1], sr), ops.mul(S[k], c.im[k - 1], si));
    H[k] = sub(ops.mul(P[k], c.im[k - 1], si), ops.mul(S[k], c.re[k - 1], sr));
  }

  // Synthesis: R_m (real coefficients) and I_m (the factor of i), m = 0..13.
  std::vector<SignedCVal> R(14), I(14);
  {
    // Even bins.
    const SignedCVal Yp = add(Y0, Y14), Ym = sub(Y0, Y14);
    SignedCVal Gp[7], Gm[7], Hp[7], Hm[7];
    for (int k : {2, 4, 6}) {
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
    }
    R[0] = add(add(add(Yp, Gp[2]), Gp[4]), Gp[6]);
    for (int m : {2, 4, 6}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gp[k], false, k * m, 28});
        st.push_back({Hm[k], true, k * m, 28});
      }
      const SignedCVal C = sum(&Yp, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    for (int m : {1, 3, 5}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gm[k], false, k * m, 28});
        st.push_back({Hp[k], true, k * m, 28});
      }
      const SignedCVal C = sum(&Ym, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    R[7] = sub(add(sub(Ym, Gm[2]), Gm[4]), Gm[6]);
  }
  {
    // Odd bins.
    SignedCVal Gp[6], Gm[6], Hp[6], Hm[6];
    for (int k : {1, 3, 5}) {
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
    }
    // Even m: I_2mu = (-1)^mu*H_7 + sum of Hp_k*cos - Gm_k*sin.
    I[0] = add(add(add(H[7], Hp[1]), Hp[3]), Hp[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      const int m = 2 * mu;
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({Hp[k], false, k * m, 28});
        st.push_back({Gm[k], true, k * m, 28});
      }
      const SignedCVal h7 = mu % 2 ? SignedOps::neg(H[7]) : H[7];
      const SignedCVal T = sum(&h7, ct), Ss = sum(nullptr, st);
      I[m] = sub(T, Ss);
      I[14 - m] = SignedOps::neg(add(T, Ss));
    }
    // Odd m = 2*mu + 1: each pair rotated by pi*k/14 first.
    SignedCVal h[6], g[6];
    for (int k : {1, 3, 5}) {
      h[k] = sum(nullptr, {{Hm[k], false, k, 28}, {SignedOps::neg(Gp[k]), true, k, 28}});
      g[k] = sum(nullptr, {{Hm[k], true, k, 28}, {Gp[k], false, k, 28}});
    }
    I[1] = add(add(add(SignedOps::neg(G[7]), h[1]), h[3]), h[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({h[k], false, k * mu, 14});
        st.push_back({g[k], true, k * mu, 14});
      }
      const SignedCVal g7 = mu % 2 ? G[7] : SignedOps::neg(G[7]);
      const SignedCVal T = sum(&g7, ct), Ss = sum(nullptr, st);
      I[2 * mu + 1] = sub(T, Ss);
      I[15 - 2 * mu] = SignedOps::neg(add(T, Ss));
    }
  }

  // Y[0] = x0 + A0; Y[2^m], Y[29 - 2^m] = R_m +/- i*I_m.
  RaderPairs out;
  if (P[0].neg) throw std::runtime_error("RaderWinograd_29: A[0] held negated");
  out.y0 = L.add(x[0], P[0].v);
  out.re.resize(15);
  out.im.resize(15);
  for (int m = 0; m < 14; ++m) {
    if (R[m].neg) throw std::runtime_error("RaderWinograd_29: R held negated");
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    out.re[k] = R[m];
    out.im[k] = e[m] <= 14 ? I[m] : SignedOps::neg(I[m]);
  }
  return out;
}

std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c) {
  const RaderPairs r = rader_winograd_29_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(29);
  std::vector<CVal> out(29);
  out[0] = r.y0;
  for (int m = 0; m < 14; ++m) {
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    const SignedCVal& im = r.im[k];
    // X[k], X[29 - k] = R +/- i*I in the order X[2^m], X[29 - 2^m].
    const int first = e[m] == k ? sign_of(im) : -sign_of(im);
    out[e[m]] = L.add_i(r.re[k].v, im.v, first);
    out[e[m + 14]] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

Winograd29Consts rader_winograd_29_constants(int rotation, const std::set<int>& imag_first,
                                             const Winograd29Printed& printed, std::vector<TableEntry>& table) {
  const std::string of = " of RaderWinograd_29 (w29^" + std::to_string(rotation) + ")";
  Winograd29Consts c;
  for (bool sine : {false, true})
    for (int m : {3, 1, 2}) {
      const std::string name = (sine ? "sin" : "cos") + std::to_string(m);
      const TableEntry t = module_magnitude(Prec::F64, name, sine, m, 7, (sine ? printed.sin : printed.cos)[m]);
      table.push_back(t);
      c.seven.entries.push_back({name, t.value[0]});
    }
  c.inv28 = "inv28";
  c.c14 = "c14";
  table.push_back(real_pair("inv28", printed_f64("1/28" + of, recip_f64(28), printed.inv28)));
  for (int k = 1; k <= 13; ++k) {
    c.re[k - 1] = "re" + std::to_string(k);
    c.im[k - 1] = "im" + std::to_string(k);
    const bool i_first = imag_first.count(k) > 0;
    for (bool imag : {i_first, !i_first}) {
      const std::string name = (imag ? "im" : "re") + std::to_string(k);
      double v = std::fabs(rader_spectrum_root_f64(29, rotation, k, imag, 2, 28));
      const auto it = printed.magnitudes.find(name);
      if (it != printed.magnitudes.end()) v = printed_f64(name + of, v, it->second.text, it->second.ulps);
      table.push_back(real_pair(name, v));
    }
  }
  const double c14 = std::fabs(rader_spectrum_root_f64(29, rotation, 14, false, 1, 28));
  table.push_back(real_pair("c14", printed_f64("sqrt(29)/28" + of, c14, printed.c14)));
  return c;
}

std::vector<CVal> good_thomas_px2_pairs(ComplexLayout& L, const std::vector<CVal>& x, int p,
                                        const std::function<RaderPairs(const std::vector<CVal>&)>& pairs) {
  const int n = 2 * p;
  std::vector<CVal> y0(p), y1(p);
  for (int u = 0; u < p; ++u) {
    y0[u] = x[2 * u];
    y1[u] = x[(2 * u + p) % n];
  }
  const RaderPairs m0 = pairs(y0);
  const RaderPairs m1 = pairs(y1);
  SignedOps ops(PairBase{L});
  std::vector<CVal> X(n);
  X[0] = L.add(m0.y0, m1.y0);
  X[p] = L.sub(m0.y0, m1.y0);
  for (int k = 1; k <= (p - 1) / 2; ++k) {
    // The module's Y[k] = re + i*im of both inputs, butterflies first.
    const SignedCVal U = ops.add(m0.re[k], m1.re[k]), V = ops.sub(m0.re[k], m1.re[k]);
    const SignedCVal P = ops.add(m0.im[k], m1.im[k]), Q = ops.sub(m0.im[k], m1.im[k]);
    if (U.neg || V.neg) throw std::runtime_error("GoodThomas_" + std::to_string(p) + "x2: a cosine part held negated");
    X[2 * k] = L.add_i(U.v, P.v, sign_of(P));
    X[n - 2 * k] = L.add_i(U.v, P.v, -sign_of(P));
    X[p + 2 * k] = L.add_i(V.v, Q.v, sign_of(Q));
    X[p - 2 * k] = L.add_i(V.v, Q.v, -sign_of(Q));
  }
  return X;
}

}  // namespace qfxgen
