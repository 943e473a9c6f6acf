// RaderWinograd_19: the real-input form _R (its table, form and spectrum,
// with the plain or a rotated root), run by the real forward and Hartley
// kernels of 19, 38 and 57; the real-output form _H with its two transforms
// of length 18, run by the real inverse kernels of 19, 38 and 57; and the
// complex module in single precision with any root, run by the complex
// kernels of 38 and 57.
#include "modules/rader_winograd/modules.h"

#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "algebra/signed.h"
#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<TableConstant> rader_winograd_19_r_constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(19, k, imag); };
  const double q = sin2pi_f64(1, 3);
  const double s10 = sin2pi_f64(1, 36), c10 = cos2pi_f64(1, 36), s20 = sin2pi_f64(1, 18), c20 = cos2pi_f64(1, 18);
  const double c40 = cos2pi_f64(1, 9), s40 = sin2pi_f64(1, 9);
  return {
      {"h", 0.5, "0.5"},
      {"q", q, "0.8660254037844386"},
      {"s10", s10, "0.17364817766693036"},
      {"c10", c10, "0.98480775301220802"},
      {"s20", s20, "0.34202014332566871"},
      {"c20", c20, "0.93969262078590843"},
      {"R0", B(0, false), "0.055555555555555552"},
      {"R1", B(1, false), "0.095128106522150105", -1},
      {"I1", B(1, true), "0.47488792844636335", -1},
      {"R2", B(2, false), "0.32553565392043055"},
      {"I2", B(2, true), "0.35860066823859316"},
      {"I3", B(3, true), "0.047335723472012446", -1},
      {"R3", B(3, false), "0.4820033511480486", -1},
      {"R4", B(4, false), "0.36625249372335184", -1},
      {"I4", B(4, true), "0.31690221216645675", -1},
      {"I5", B(5, true), "0.3712153751939134"},
      {"R5", B(5, false), "0.31107402086032515"},
      {"R6", B(6, false), "0.14809047148830959"},
      {"I6", B(6, true), "0.4611259193419277", -1},
      {"R7", B(7, false), "0.48361283902825675"},
      {"I7", B(7, true), "0.026201587005319649", -1},
      {"R8", B(8, false), "0.45767512110071734", -1},
      {"I8", B(8, true), "0.15843416538111837", -1},
      {"I9", B(9, true), "0.24216105241892633", 1},
      {"qI6", q * parse_printed("0.4611259193419277"), "0.39934676049356338"},
      {"qR6", q * parse_printed("0.14809047148830959"), "0.1282501103672912"},
      {"c40", c40, "0.76604444311897801"},
      {"s40", s40, "0.64278760968653936"},
      {"qc40", q * c40, "0.66341394816893839"},
      {"qs40", q * s40, "0.55667039922641937"},
      {"qs10", q * s10, "0.1503837331804353"},
      {"qc10", q * c10, "0.85286853195244317"},
      {"qR3", q * parse_printed("0.4820033511480486"), "0.41742714680344134"},
      {"qI3", q * parse_printed("0.047335723472012446"), "0.04099393903327811"},
      {"qc20", q * c20, "0.81379768134937369"},
      {"qs20", q * s20, "0.2961981327260238"},
  };
}

RaderWinogradRForm rader_winograd_19_r_form() {
  RaderWinogradRForm f;
  f.prime = rader_index_maps(19, 2, 10);
  std::vector<std::string>& v = f.values;
  auto add = [&](std::initializer_list<std::string> l) { v.insert(v.end(), l); };
  // Stage F1: each coset (n; 7n, 11n) through a DFT of length 3.
  for (int n : {1, 4, 16, 18, 15, 3}) {
    const std::string s = std::to_string(n), x = "x" + s, y = "x" + std::to_string(7 * n % 19),
                      z = "x" + std::to_string(11 * n % 19);
    add({"u" + s + " = " + y + " + " + z, "d" + s + " = " + y + " - " + z, "cs" + s + " = " + x + " + u" + s,
         "r" + s + " = " + x + " - h*u" + s, "t" + s + " = q*d" + s});
  }
  // Stage F2: the squares (b0, b1, b2) = (1, 4, 16) and the non-squares
  // (18, 15, 3), two radix-3 steps each.
  struct Half {
    std::string H;
    int b0, b1, b2;
  };
  for (const Half& h : {Half{"Q", 1, 4, 16}, Half{"N", 18, 15, 3}}) {
    const std::string H = h.H, b0 = std::to_string(h.b0), b1 = std::to_string(h.b1), b2 = std::to_string(h.b2);
    add({"e" + H + " = cs" + b1 + " + cs" + b2, "S" + H + " = cs" + b0 + " + e" + H,
         "R" + H + " = cs" + b0 + " - h*e" + H, "cd" + H + " = cs" + b1 + " - cs" + b2, "T" + H + " = q*cd" + H,
         "m1r" + H + " = s10*r" + b1 + " + c10*t" + b1, "m1i" + H + " = s10*t" + b1 + " - c10*r" + b1,
         "m2r" + H + " = s20*t" + b2 + " - c20*r" + b2, "m2n" + H + " = s20*r" + b2 + " + c20*t" + b2,
         "sr" + H + " = m1r" + H + " + m2r" + H, "si" + H + " = m1i" + H + " - m2n" + H,
         "di" + H + " = m1i" + H + " + m2n" + H, "dr" + H + " = m1r" + H + " - m2r" + H,
         "U0r" + H + " = r" + b0 + " + sr" + H, "U0i" + H + " = si" + H + " + t" + b0,
         "hr" + H + " = r" + b0 + " - h*sr" + H, "hi" + H + " = t" + b0 + " - h*si" + H,
         "qdi" + H + " = q*di" + H, "qdr" + H + " = q*dr" + H,
         "U1r" + H + " = hr" + H + " + qdi" + H, "U1i" + H + " = hi" + H + " - qdr" + H,
         "U2r" + H + " = hr" + H + " - qdi" + H, "U2i" + H + " = hi" + H + " + qdr" + H});
  }
  add({
      // Stage F3, the whole group.
      "A0 = SQ + SN", "A9 = SQ - SN", "A1r = U2rQ - U2rN", "A1i = U2iQ - U2iN", "A2r = U0rQ + U0rN",
      "A2i = U0iQ + U0iN", "A3r = RQ - RN", "A3i = TQ - TN", "A4r = U1rQ + U1rN", "A4i = U1iQ + U1iN",
      "A5r = U1rQ - U1rN", "A5i = U1iN - U1iQ", "A6r = RQ + RN", "A6i = TQ + TN", "A7r = U0rQ - U0rN",
      "A7i = U0iQ - U0iN", "A8r = U2rQ + U2rN", "A8i = U2iQ + U2iN",
      "X0 = A0 + x0",
      // Products.
      "y0 = x0 - R0*A0",
      "P1r = R1*A1r + I1*A1i", "P1i = R1*A1i - I1*A1r",
      "P2r = R2*A2r - I2*A2i", "P2i = I2*A2r + R2*A2i",
      "P3i = I3*A3r - R3*A3i", "P3r = qR3*A3r + qI3*A3i",
      "P4r = R4*A4r + I4*A4i", "P4i = I4*A4r - R4*A4i",
      "P5r = I5*A5i - R5*A5r", "P5i = I5*A5r + R5*A5i",
      "P6r = R6*A6r + I6*A6i", "P6i = qI6*A6r - qR6*A6i",
      "P7r = R7*A7r - I7*A7i", "P7i = I7*A7r + R7*A7i",
      "P8r = R8*A8r + I8*A8i", "P8i = R8*A8i - I8*A8r",
      "P9 = I9*A9",
      // Unfold, real parts.
      "G0 = y0 - P6r", "Gh = y0 + h*P6r", "G1 = Gh - P6i", "G2 = Gh + P6i",
      "E48 = P4r + P8r", "P84 = P8r - P4r", "D84 = q*P84", "E = P2r + E48", "Eh = P2r - h*E48",
      "F84 = P8i - P4i", "P48 = P4i + P8i", "S48 = q*P48", "Fh = P2i - h*F84",
      "K1 = Eh + S48", "K2 = Eh - S48", "K3 = Fh + D84", "K4 = Fh - D84",
      "W1 = c40*K1 + s40*K4", "W2 = qc40*K4 - qs40*K1", "W3 = s10*K2 + c10*K3", "W4 = qs10*K3 - qc10*K2",
      "Re1 = G0 + E", "Zr1 = G0 - h*E", "ZZr1 = q*(P2i + F84)",
      "Re2 = G2 + W1", "Zr2 = G2 - h*W1",
      "Re4 = G1 + W3", "Zr4 = G1 - h*W3",
      // Unfold, imaginary parts.
      "J57 = P5i + P7i", "O57 = P5i - P7i", "O = P1i + O57", "Oh = P1i - h*O57",
      "R57 = P5r - P7r", "P57 = P5r + P7r", "S57 = q*P57", "Rh = P1r - h*R57",
      "L1 = Oh - S57", "L2 = Oh + S57", "J = q*J57", "L3 = Rh - J", "L4 = Rh + J",
      "M1 = c20*L1 + s20*L4", "M2 = c40*L2 + s40*L3", "M3 = qc20*L4 - qs20*L1", "M4 = qc40*L3 - qs40*L2",
      "Z3 = h*P3i + P9", "Z0 = P3i - P9", "Z1 = P3r - Z3", "Z2 = Z3 + P3r",
      "Im1 = O + Z0", "Zi1 = Z0 - h*O", "ZZi1 = q*(P1r + R57)",
      "Im2 = M1 - Z1", "Zi2 = h*M1 + Z1",
      "Im4 = M2 - Z2", "Zi4 = h*M2 + Z2",
  });
  f.outputs = {
      {Slot::re(0), "(X0)*s"},
      // Triples (1; 8, 7), (2; 3, 5), (4; 6, 9).
      {Slot::re(1), "(Re1)*s"}, {Slot::re(8), "(Zr1 + ZZr1)*s"}, {Slot::re(7), "(Zr1 - ZZr1)*s"},
      {Slot::re(2), "(Re2)*s"}, {Slot::re(3), "(Zr2 + W2)*s"},   {Slot::re(5), "(Zr2 - W2)*s"},
      {Slot::re(4), "(Re4)*s"}, {Slot::re(6), "(Zr4 + W4)*s"},   {Slot::re(9), "(Zr4 - W4)*s"},
      // Triples (1; 7, 8), (2; 3, 5), (4; 6, 9).
      {Slot::im(1), "(Im1)*s"}, {Slot::im(7), "(Zi1 + ZZi1)*s"}, {Slot::im(8), "0 - s*(Zi1 - ZZi1)"},
      {Slot::im(2), "(Im2)*s"}, {Slot::im(3), "0 - s*(Zi2 + M3)"}, {Slot::im(5), "0 - s*(M3 - Zi2)"},
      {Slot::im(4), "(Im4)*s"}, {Slot::im(6), "0 - s*(Zi4 + M4)"}, {Slot::im(9), "(M4 - Zi4)*s"},
  };
  return f;
}

std::vector<RaderSpectrumEntry> rader_winograd_19_r_spectrum() {
  std::vector<RaderSpectrumEntry> e = rader_spectrum_entries(19, "R0", "R", "I", "I9");
  for (int k : {3, 6}) {
    e.push_back({"qR" + std::to_string(k), k, false});
    e.push_back({"qI" + std::to_string(k), k, true});
  }
  return e;
}

std::vector<TableConstant> rader_winograd_19_r_constants(int r, const std::vector<PrintedEntry>& table) {
  // The root-independent entries: each rule's value and the value as the
  // kernels with a rotated root print it (the products by q the double
  // products of the printed factors).
  struct Fixed {
    double rule;
    const char* printed;
  };
  const double q = sin2pi_f64(1, 3);
  const std::map<std::string, Fixed> fixed = {
      {"h", {0.5, "0.5"}},
      {"q", {q, "0.8660254037844386"}},
      {"s10", {sin2pi_f64(1, 36), "0.17364817766693036"}},
      {"c10", {cos2pi_f64(1, 36), "0.984807753012208"}},
      {"s20", {sin2pi_f64(1, 18), "0.3420201433256687"}},
      {"c20", {cos2pi_f64(1, 18), "0.9396926207859084"}},
      {"c40", {cos2pi_f64(1, 9), "0.766044443118978"}},
      {"s40", {sin2pi_f64(1, 9), "0.6427876096865394"}},
      {"qs10", {q * sin2pi_f64(1, 36), "0.1503837331804353"}},
      {"qc10", {q * cos2pi_f64(1, 36), "0.8528685319524432"}},
      {"qs20", {q * sin2pi_f64(1, 18), "0.2961981327260238"}},
      {"qc20", {q * cos2pi_f64(1, 18), "0.8137976813493737"}},
      {"qc40", {q * cos2pi_f64(1, 9), "0.6634139481689384"}},
      {"qs40", {q * sin2pi_f64(1, 9), "0.5566703992264194"}},
      {"R0", {rader_rotated_multiplier(19, r, 0, false), "0.05555555555555555"}},
  };
  auto stored = [&](const std::string& name) {
    for (const PrintedEntry& e : table)
      if (e.name == name) return parse_printed(e.value);
    throw std::runtime_error("RaderWinograd_19_R: the table lacks " + name);
  };
  std::vector<TableConstant> c;
  for (const PrintedEntry& e : table) {
    if (fixed.count(e.name)) {
      const Fixed& f = fixed.at(e.name);
      c.push_back({e.name, f.rule, e.value.empty() ? f.printed : e.value, e.ulps});
      continue;
    }
    double v;
    if (e.name.size() == 3 && e.name[0] == 'q') {
      // q times a spectrum entry: the double product of the stored values.
      v = parse_printed(fixed.at("q").printed) * stored(e.name.substr(1));
    } else if (e.name == "I9") {
      v = rader_rotated_multiplier(19, r, 9, false);
    } else if (e.name.size() == 2 && (e.name[0] == 'R' || e.name[0] == 'I') && e.name[1] >= '1' && e.name[1] <= '8') {
      v = rader_rotated_multiplier(19, r, e.name[1] - '0', e.name[0] == 'I');
    } else {
      throw std::runtime_error("RaderWinograd_19_R has no constant " + e.name);
    }
    c.push_back({e.name, v, e.value, e.ulps});
  }
  return c;
}

namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5", 0},
    {"s3", "0.8660254037844386", 0},
    {"c40", "0.766044443118978", 0},
    {"s40", "0.6427876096865394", 0},
    {"c80", "0.17364817766693036", 0},
    {"s80", "0.984807753012208", 0},
    {"c20", "0.9396926207859084", 0},
    {"s20", "0.3420201433256687", 0},
    {"M0", "0.05555555555555555", 0},
    {"re1", "0.0951281065221501", -1},
    {"im1", "0.47488792844636335", -1},
    {"re2", "0.32553565392043055", 0},
    {"im2", "0.35860066823859316", 0},
    {"im3", "0.047335723472012446", -1},
    {"re3", "0.4820033511480486", -1},
    {"re4", "0.36625249372335184", -1},
    {"im4", "0.31690221216645675", -1},
    {"im5", "0.3712153751939134", 0},
    {"re5", "0.31107402086032515", 0},
    {"im6", "0.4611259193419277", -1},
    {"re6", "0.1480904714883096", 0},
    {"im7", "0.02620158700531965", -1},
    {"re7", "0.48361283902825675", 0},
    {"re8", "0.45767512110071734", -1},
    {"im8", "0.15843416538111837", -1},
    {"Mh", "0.24216105241892633", +1},
    {"hs80", "0.8528685319524432", 0},
    {"hc80", "0.1503837331804353", 0},
    {"hs20", "0.2961981327260238", -1},
    {"hc20", "0.8137976813493737", 0},
};

// Forward transform of length 18, bins 0 .. 9. r[q] = aR<q>, s[q] = aI<q>.
const std::vector<RaderStep> kForward = {
    // Even half: 3-point steps over q = c, c+3, c+6.
    {"pc0", "aR3 + aR6"},
    {"F0", "aR0 + pc0"},
    {"mc0", "aR3 - aR6"},
    {"P0r", "aR0 - half*pc0"},
    {"P0i", "-s3*mc0"},
    {"pc1", "aR4 + aR7"},
    {"F1", "aR1 + pc1"},
    {"mc1", "aR4 - aR7"},
    {"P1r", "aR1 - half*pc1"},
    {"P1i", "-s3*mc1"},
    {"pc2", "aR5 + aR8"},
    {"F2", "aR2 + pc2"},
    {"mc2", "aR5 - aR8"},
    {"P2r", "aR2 - half*pc2"},
    {"P2i", "-s3*mc2"},
    // Twiddles: Q1 = P1*w(-40), Q2 = P2*w(-80).
    {"Q1r", "c40*P1r + s40*P1i"},
    {"Q1i", "c40*P1i - s40*P1r"},
    {"Q2r", "c80*P2r + s80*P2i"},
    {"Q2i", "c80*P2i - s80*P2r"},
    // Second 3-point steps over c.
    {"fs", "F1 + F2"},
    {"A0r", "F0 + fs"},
    {"A6r", "F0 - half*fs"},
    {"fd", "F1 - F2"},
    {"A6i", "-s3*fd"},
    {"sgr", "Q1r + Q2r"},
    {"sgi", "Q1i + Q2i"},
    {"A2r", "P0r + sgr"},
    {"A2i", "P0i + sgi"},
    {"dlr", "Q1r - Q2r"},
    {"dli", "Q1i - Q2i"},
    {"cr", "P0r - half*sgr"},
    {"ci", "P0i - half*sgi"},
    {"dr", "s3*dlr"},
    {"di", "s3*dli"},
    {"A8r", "cr + di"},
    {"A8i", "ci - dr"},
    {"A4r", "cr - di"},
    {"A4i", "-(ci + dr)"},
    // Odd half: odd-frequency 3-point steps over q = c, c+3, c+6.
    {"dm0", "aI6 - aI3"},
    {"sp0", "aI3 + aI6"},
    {"K0", "aI0 + dm0"},
    {"L0r", "aI0 - half*dm0"},
    {"L0i", "-s3*sp0"},
    {"dm1", "aI7 - aI4"},
    {"sp1", "aI4 + aI7"},
    {"K1", "aI1 + dm1"},
    {"L1r", "aI1 - half*dm1"},
    {"L1i", "-s3*sp1"},
    {"dm2", "aI5 - aI8"},
    {"sp2", "aI5 + aI8"},
    {"K2", "aI2 - dm2"},
    {"L2r", "aI2 + half*dm2"},
    {"L2i", "-s3*sp2"},
    // Twiddles: M1 = L1*w(-20), M2 = L2*w(-40).
    {"M1r", "c20*L1r + s20*L1i"},
    {"M1i", "c20*L1i - s20*L1r"},
    {"M2r", "c40*L2r + s40*L2i"},
    {"M2i", "c40*L2i - s40*L2r"},
    // Second steps: A[1], A[7], A[5] from M; A[3], A[9] from K.
    {"tgr", "M1r + M2r"},
    {"nM2i", "-M2i"},
    {"tgi", "-(nM2i - M1i)"},
    {"Sr", "L0r + tgr"},
    {"Si", "L0i + tgi"},
    {"A1r", "-Si"},
    {"A1i", "Sr"},
    {"tdr", "M1r - M2r"},
    {"tdi", "M1i - M2i"},
    {"ocr", "L0r - half*tgr"},
    {"oci", "L0i - half*tgi"},
    {"odr", "s3*tdr"},
    {"odi", "s3*tdi"},
    {"A7r", "-(oci - odr)"},
    {"A7i", "ocr + odi"},
    {"A5r", "oci + odr"},
    {"A5i", "ocr - odi"},
    {"kd", "K2 - K1"},
    {"ks", "K1 + K2"},
    {"kr", "K0 - half*kd"},
    {"kx", "s3*ks"},
    {"A3r", "kx"},
    {"A3i", "kr"},
    {"A9i", "K0 + kd"},
};

// Inverse transform of length 18 from Z0, Yh = Y[9], 2Y[k] = al_k + i*be_k.
const std::vector<RaderStep> kInverse = {
    // Bins k and 9 - k: U_k = 2Y[k] + conj 2Y[9-k], D_k = 2Y[k] - conj 2Y[9-k].
    {"U0", "Z0 + Yh"},
    {"D0", "Z0 - Yh"},
    {"U1r", "al1 + al8"},
    {"U1i", "be1 - be8"},
    {"D1r", "al1 - al8"},
    {"D1i", "be1 + be8"},
    {"U2r", "al2 + al7"},
    {"U2i", "be2 - be7"},
    {"D2r", "al2 - al7"},
    {"D2i", "be2 + be7"},
    {"U3r", "al3 + al6"},
    {"U3i", "-(be6 - be3)"},
    {"D3r", "al6 - al3"},
    {"D3i", "be3 + be6"},
    {"U4r", "al4 + al5"},
    {"U4i", "be4 - be5"},
    {"D4r", "al4 - al5"},
    {"D4i", "be4 + be5"},
    // Even branch, column 0: S_c = U0 + Re(U_3*W3^c).
    {"S0", "U0 + U3r"},
    {"ec", "U0 - half*U3r"},
    {"eu", "s3*U3i"},
    {"S1", "ec - eu"},
    {"S2", "ec + eu"},
    // Column 1: T_c = conj U_2 + U_1*W3^c + U_4*W3^(2c).
    {"sur", "U1r + U4r"},
    {"sui", "U1i + U4i"},
    {"dur", "U1r - U4r"},
    {"dui", "U1i - U4i"},
    {"T0r", "U2r + sur"},
    {"cnr", "U2r - half*sur"},
    {"cni", "-(U2i + half*sui)"},
    {"xr", "s3*dui"},
    {"xi", "s3*dur"},
    {"T1r", "cnr - xr"},
    {"T1i", "cni + xi"},
    {"T2r", "cnr + xr"},
    {"T2i", "cni - xi"},
    // Group 0: R = T_0, Im T_0 summed inside its product by s3.
    {"eb0", "s3*T0i", "T0i: sui - U2i"},
    {"eg0", "S0 - half*T0r"},
    {"y0", "S0 + T0r"},
    {"y6", "eg0 - eb0"},
    {"y12", "eg0 + eb0"},
    // Group 1: R = T_1*w(-20).
    {"ea1", "c20*T1r + s20*T1i"},
    {"eb1", "hc20*T1i - hs20*T1r"},
    {"eg1", "S1 + half*ea1"},
    {"y2", "eg1 + eb1"},
    {"y8", "eg1 - eb1"},
    {"y14", "S1 - ea1"},
    // Group 2: R = T_2*w(80).
    {"ea2", "c80*T2r - s80*T2i"},
    {"eb2", "hs80*T2r + hc80*T2i"},
    {"eg2", "S2 - half*ea2"},
    {"y4", "eg2 - eb2"},
    {"y10", "eg2 + eb2"},
    {"y16", "S2 + ea2"},
    // Odd branch, column 0: S'_c = D0 + Re(D_3*w(60)*W3^c).
    {"Sp1", "D0 + D3r"},
    {"oc", "D0 - half*D3r"},
    {"ou", "s3*D3i"},
    {"Sp0", "oc - ou"},
    {"Sp2", "oc + ou"},
    // Column 1: T'_c = conj D_2 + D_1*w(60)*W3^c + D_4*w(120)*W3^(2c).
    {"ddr", "D4r - D1r"},
    {"ddi", "D1i - D4i"},
    {"dsr", "D1r + D4r"},
    {"dsi", "D1i + D4i"},
    {"cpr", "D2r - half*ddr"},
    {"cpi", "half*ddi - D2i"},
    {"xpr", "s3*dsi"},
    {"xpi", "s3*dsr"},
    {"Tp0r", "cpr - xpr"},
    {"Tp0i", "cpi + xpi"},
    {"Tp2r", "cpr + xpr"},
    {"Tp2i", "cpi - xpi"},
    {"Tp1r", "D2r + ddr"},
    // Group 0: R = T'_0*w(80).
    {"oa0", "c80*Tp0r - s80*Tp0i"},
    {"ob0", "hs80*Tp0r + hc80*Tp0i"},
    {"og0", "Sp0 - half*oa0"},
    {"y1", "og0 + ob0"},
    {"y7", "Sp0 + oa0"},
    {"y13", "og0 - ob0"},
    // Group 1: R = T'_1 = conj D_2 - D_1 + D_4, Im T'_1 summed inside its
    // product by s3.
    {"ob1", "-s3*Tp1i", "Tp1i: D2i + ddi"},
    {"og1", "Sp1 - half*Tp1r"},
    {"y3", "og1 + ob1"},
    {"y9", "Sp1 + Tp1r"},
    {"y15", "og1 - ob1"},
    // Group 2: R = T'_2*w(-20).
    {"oa2", "c20*Tp2r + s20*Tp2i"},
    {"ob2", "hc20*Tp2i - hs20*Tp2r"},
    {"og2", "Sp2 + half*oa2"},
    {"y5", "Sp2 - oa2"},
    {"y11", "og2 + ob2"},
    {"y17", "og2 - ob2"},
};

}  // namespace

RaderWinogradHProgram rader_winograd_19_h_program(int r, bool sums_in_steps) {
  RaderWinogradHProgram m{19, r, [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kForward); },
                        [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kInverse); }};
  if (!sums_in_steps) return m;
  // The five sums go into the product steps; the program forms neither
  // them nor their other names.
  m.parts_in_steps = {{"A1r", "-(L0i + tgi)"}, {"A1i", "L0r + tgr"}, {"A2r", "P0r + sgr"},
                      {"A2i", "P0i + sgi"},    {"A9i", "K0 + kd"}};
  m.forward = [](RealKernel& k, HeldNames& v) {
    std::vector<RaderStep> steps;
    for (const RaderStep& s : kForward)
      if (s.name != "Sr" && s.name != "Si" && s.name != "A1r" && s.name != "A1i" && s.name != "A2r" &&
          s.name != "A2i" && s.name != "A9i")
        steps.push_back(s);
    run_rader_steps(k, v, steps);
  };
  return m;
}

Module<HermitianInputForm> rader_winograd_19_h_module(bool sums_in_steps) {
  return {"RaderWinograd_19_H", 19, [sums_in_steps](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
    return rader_winograd_h(K, Y, rader_winograd_19_h_program(call.power, sums_in_steps));
  }};
}

std::vector<TableConstant> rader_winograd_19_h_constants() {
  return printed_entries(kConstants, [](const std::string& name) { return rader_winograd_19_h_constant(name); });
}

// ---- the complex module in single precision
// RaderWinograd_19 in single precision (FourLaneSplit, one module per lane)
// with any root w19^r, as a module value of the composite kernels.
//
// Rader order of generator 2, a[q] = y[2^q mod 19]; s = sin(pi/3). Values in
// pair form (P, Q) stand for P + j*Q with a formal unit j.
// Forward transform of length 18 as GoodThomas 9 x 2, the nine-point
// transforms first: e_h[t] = a[(2t + 9h) mod 18] (h = 0: the squares);
//   3-point steps on (e[v], e[v+3], e[v+6]): u = e1 + e2, T = e0 + u,
//   P = e0 - 0.5*u, Q = s*(e1 - e2) (bin 0 T, bin 2 P + j*Q);
//   the bin 2 of v = 1, 2 rotated by 80 and 160 degrees:
//   (P cos + Q sin, Q cos + P*(-sin)) with the stored signed constants;
//   3-point steps across v: on T the nine-point bins 0, 3 (u - j*w), 6; on
//   the pairs the bins 2, 5 (M - j*D), 8 (M + j*D);
//   the 2-point stage across h: bin k = E_0[k mod 9] + (-1)^k E_1[k mod 9],
//   A_0 and A_9 from the bins 0, the pairs (C_k, -S_k) of k = 1..4 and
//   (C_(9-k), S_(9-k)) of the bins k + 9.
// Products: U_k = c_k*C_k + d_k*S_k, V_k = d_k*C_k - c_k*S_k (c_k, d_k =
// 2 Re B_r[k]/18, 2 Im B_r[k]/18, k = 1..8); Z = y0 - A_0*(1/18);
// W = (B_r[9]/(18i))*A_9 (+-sqrt(19)/18); Y[0] = y0 + A_0.
// Inverse transform: the 2-point butterflies join bin k (even) with bin
// k + 9, the pair of the odd bin k' = 9 - k, into one value for the even
// outputs m, (U_k + i*V_k', V_k + i*U_k'), and one for the odd outputs,
// (-(U_k - i*V_k'), V_k - i*U_k'); the bases Z + i*W and Z - i*W. Two
// nine-point transforms by 3 x 3 follow, on the couples kappa = k/2:
//   first 3-point steps over the group of the bins 1, 4, 7 (the couples of
//   k = 2, 8 and the conjugate of k = 4): t = X4 + conj X2, G0 = X1 + t,
//   M = X1 - 0.5*t, D = s*(X4 - conj X2), G1, G2 = M +/- j*D; over the
//   group of the bins 0, 3, 6 (the base and the couple of k = 6);
//   last 3-point steps, one per output group m', on the group-0 value x and
//   the projections of G[m'] on its twiddle direction:
//   even outputs (m mod 9 = m' + 3m''): angles 0, 40, 80 degrees,
//     A = c*cos - s_c*sin, sB = (s sin)*c + (s cos)*s_c, outputs x + A,
//     x - 0.5*A -/+ sB (the plain 3-point step where the angle is 0);
//   odd outputs (m = (2j + 9) mod 18, j = m' + 3m''): angles 80 and 160
//     degrees, A = c*cos + s_c*sin, sB = (s cos)*s_c + (-s sin)*c, outputs
//     x - A, x + 0.5*A +/- sB; for m' = 0 and for the couple of k = 6 the
//     direction of 60 degrees: A = 0.5*c + s*s_c,
//     B = (sqrt(3)/4)*s_c + (-3/4)*c, outputs x - 0.5*A + B, x + A,
//     x - 0.5*A - B.
// Output m goes to Y[10^m mod 19]. 116 products and 186 additions per part;
// the multipliers' signs follow the spectrum of the root, the network is the
// same for every root.
namespace {

// sin(pi/3) times cos or sin of 2*pi*n/d, nearest float to the exact value
// (MPFR through the spectrum helper is not needed: the product of two
// correctly rounded doubles rounded to float differs from the nearest float
// only in halfway cases, which the printed values would show).
float s_times(bool sine, long n, long d) {
  const double s = sin2pi_f64(1, 6);
  return static_cast<float>(s * (sine ? sin2pi_f64(n, d) : cos2pi_f64(n, d)));
}

}  // namespace

TableEntry w19_entry_f32(const std::string& name, int r, const std::string& printed) {
  static const std::map<std::string, float (*)()> fixed = {
      {"half", [] { return 0.5f; }},
      {"s", [] { return sin2pi_f32(1, 6); }},
      {"cos80", [] { return cos2pi_f32(2, 9); }},
      {"-sin80", [] { return -sin2pi_f32(2, 9); }},
      {"sin80", [] { return sin2pi_f32(2, 9); }},
      {"cos160", [] { return cos2pi_f32(4, 9); }},
      {"-sin160", [] { return -sin2pi_f32(4, 9); }},
      {"sin160", [] { return sin2pi_f32(4, 9); }},
      {"inv18", [] { return recip_f32(18); }},
      {"-3/4", [] { return -0.75f; }},
      {"sqrt3/4", [] { return static_cast<float>(sin2pi_f64(1, 6) / 2); }},
      {"cos40", [] { return cos2pi_f32(1, 9); }},
      {"sin40", [] { return sin2pi_f32(1, 9); }},
      {"-cos80", [] { return -cos2pi_f32(2, 9); }},
      {"cos20", [] { return cos2pi_f32(1, 18); }},
      {"-s*sin20", [] { return -s_times(true, 1, 18); }},
      {"s*cos20", [] { return s_times(false, 1, 18); }},
      {"-s*sin40", [] { return -s_times(true, 1, 9); }},
      {"s*cos40", [] { return s_times(false, 1, 9); }},
      {"-s*sin80", [] { return -s_times(true, 2, 9); }},
      {"s*cos80", [] { return s_times(false, 2, 9); }},
      {"-s*cos80", [] { return -s_times(false, 2, 9); }}};
  float v;
  auto it = fixed.find(name);
  if (it != fixed.end()) v = it->second();
  else if (name == "sqrt19/18") v = std::fabs(rader_spectrum_root_f32(19, r, 9, true, 1, 18));
  else if (name.size() == 2 && (name[0] == 'c' || name[0] == 'd'))
    v = std::fabs(rader_spectrum_root_f32(19, r, name[1] - '0', name[0] == 'd', 2, 18));
  else throw std::runtime_error("no 19-point constant " + name);
  return lanes4(name, printed_f32(name + " of the 19-point module with the root w19^" + std::to_string(r), v, printed));
}

namespace {

template <class Base>
std::vector<OutPart<typename Base::V>> rader_winograd_19_body(Base& base, const std::vector<typename Base::V>& y,
                                                              int power) {
  using V = typename Base::V;
  using S = Sg<V>;
  struct Pr {  // P + j*Q
    S p, q;
  };
  power = rader_module_power(19, y.size(), power);
  SignedSums<Base> o(base);
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_sign(19, power, k, imag); };
  auto mul = [&](S a, const std::string& e) { return o.mul(a, e); };     // by a magnitude
  auto mulv = [&](S a, const std::string& e) { return o.mul_value(a, e); };  // by a signed value
  auto pneg = [&](Pr a) { return Pr{SignedSums<Base>::neg(a.p), SignedSums<Base>::neg(a.q)}; };
  auto conj = [&](Pr a) { return Pr{a.p, SignedSums<Base>::neg(a.q)}; };
  auto padd = [&](Pr a, Pr b) { return Pr{o.add(a.p, b.p), o.add(a.q, b.q)}; };
  auto psub = [&](Pr a, Pr b) { return Pr{o.sub(a.p, b.p), o.sub(a.q, b.q)}; };
  auto pmul = [&](Pr a, const std::string& e) { return Pr{mul(a.p, e), mul(a.q, e)}; };
  (void)pneg;

  std::array<S, 18> a;
  for (int q = 0; q < 18; ++q) a[q] = S{y[power_mod(2, q, 19)], false};

  // ---- forward transform of length 18: two nine-point transforms.
  std::array<std::array<Pr, 9>, 2> E;  // nine-point bins 0..8 as pairs (bin 0 with q = 0)
  for (int h = 0; h < 2; ++h) {
    std::array<S, 9> e;
    for (int t = 0; t < 9; ++t) e[t] = a[(2 * t + 9 * h) % 18];
    std::array<S, 3> T;
    std::array<Pr, 3> R;
    for (int v = 0; v < 3; ++v) {
      const S u = o.add(e[v + 3], e[v + 6]);
      T[v] = o.add(e[v], u);
      R[v] = Pr{o.sub(e[v], mul(u, "half")), mul(o.sub(e[v + 3], e[v + 6]), "s")};
    }
    R[1] = Pr{o.add(mulv(R[1].p, "cos80"), mulv(R[1].q, "sin80")), o.add(mulv(R[1].q, "cos80"), mulv(R[1].p, "-sin80"))};
    R[2] = Pr{o.add(mulv(R[2].p, "cos160"), mulv(R[2].q, "sin160")),
              o.add(mulv(R[2].q, "cos160"), mulv(R[2].p, "-sin160"))};
    const S tt = o.add(T[1], T[2]);
    const S u = o.sub(T[0], mul(tt, "half")), w = mul(o.sub(T[1], T[2]), "s");
    E[h][0] = Pr{o.add(T[0], tt), S{}};
    E[h][3] = Pr{u, SignedSums<Base>::neg(w)};
    const Pr rt = padd(R[1], R[2]);
    E[h][2] = padd(R[0], rt);
    const Pr M = psub(R[0], pmul(rt, "half")), D = pmul(psub(R[1], R[2]), "s");
    E[h][5] = Pr{o.add(M.p, D.q), o.sub(M.q, D.p)};  // M - j*D
    E[h][8] = Pr{o.sub(M.p, D.q), o.add(M.q, D.p)};  // M + j*D
    E[h][1] = conj(E[h][8]);
    E[h][4] = conj(E[h][5]);
  }
  // The 2-point stage across h.
  const S A0 = o.add(E[0][0].p, E[1][0].p), A9 = o.sub(E[0][0].p, E[1][0].p);
  std::array<S, 9> C, Sn;
  for (int j = 1; j <= 4; ++j) {
    const bool odd = j % 2 == 1;
    // bin j = E0 + (-1)^j E1 = (C_j, -S_j); bin j + 9 = E0 - (-1)^j E1 =
    // (C_(9-j), S_(9-j)).
    const Pr plus = odd ? psub(E[0][j], E[1][j]) : padd(E[0][j], E[1][j]);
    const Pr minus = odd ? padd(E[0][j], E[1][j]) : psub(E[0][j], E[1][j]);
    C[j] = plus.p;
    Sn[j] = SignedSums<Base>::neg(plus.q);
    C[9 - j] = minus.p;
    Sn[9 - j] = minus.q;
  }

  // ---- products.
  std::array<S, 9> U, Vv;
  for (int k = 1; k <= 8; ++k) {
    const std::string c = "c" + std::to_string(k), d = "d" + std::to_string(k);
    U[k] = o.add(o.mul(C[k], c, sign(k, false)), o.mul(Sn[k], d, sign(k, true)));
    Vv[k] = o.sub(o.mul(C[k], d, sign(k, true)), o.mul(Sn[k], c, sign(k, false)));
  }
  const S y0{y[0], false};
  const S Y0 = o.add(y0, A0);
  const S Z = o.sub(y0, mul(A0, "inv18"));
  const S W = o.mul(A9, "sqrt19/18", sign(9, true));  // B[9]/(18i) = Im B[9]/18

  // ---- inverse transform: the couples (k even, k' = 9 - k), kappa = k/2.
  std::array<Pr, 5> Xe, Xo;
  for (int k = 2; k <= 8; k += 2) {
    const int kp = 9 - k, ka = k / 2;
    Xe[ka] = Pr{o.add_i(U[k], Vv[kp], +1), o.add_i(Vv[k], U[kp], +1)};
    Xo[ka] = Pr{SignedSums<Base>::neg(o.add_i(U[k], Vv[kp], -1)), o.add_i(Vv[k], U[kp], -1)};
  }
  const S ye = o.add_i(Z, W, +1), yo = o.add_i(Z, W, -1);

  // First 3-point steps over the group of the bins 1, 4, 7.
  auto group1 = [&](const std::array<Pr, 5>& X) {
    const Pr x2 = conj(X[2]);
    const Pr t = padd(X[4], x2);
    const Pr G0 = padd(X[1], t);
    const Pr M = psub(X[1], pmul(t, "half")), D = pmul(psub(X[4], x2), "s");
    return std::array<Pr, 3>{G0, Pr{o.sub(M.p, D.q), o.add(M.q, D.p)}, Pr{o.add(M.p, D.q), o.sub(M.q, D.p)}};
  };
  // The direction of 60 degrees: x - 0.5*A + B, x + A, x - 0.5*A - B.
  auto sixty = [&](S x, Pr v) {
    const S A = o.add(mul(v.p, "half"), mul(v.q, "s"));
    const S B = o.add(mul(v.q, "sqrt3/4"), mulv(v.p, "-3/4"));
    const S h = o.sub(x, mul(A, "half"));
    return std::array<S, 3>{o.add(h, B), o.add(x, A), o.sub(h, B)};
  };
  std::vector<S> out(19);
  auto put = [&](int m, S v) { out[power_mod(10, m, 19)] = v; };

  // Even outputs.
  {
    const std::array<Pr, 3> G = group1(Xe);
    const Pr& x3 = Xe[3];
    const S hx = o.sub(ye, mul(x3.p, "half")), sx = mul(x3.q, "s");
    const std::array<S, 3> g0 = {o.add(ye, x3.p), o.sub(hx, sx), o.add(hx, sx)};
    for (int m1 = 0; m1 < 3; ++m1) {
      S A, sB;
      if (m1 == 0) {
        A = G[0].p;
        sB = mul(G[0].q, "s");
      } else {
        const char* cs = m1 == 1 ? "cos40" : "cos80";
        const char* sn = m1 == 1 ? "sin40" : "sin80";
        const char* ssn = m1 == 1 ? "-s*sin40" : "-s*sin80";
        const char* scs = m1 == 1 ? "s*cos40" : "s*cos80";
        A = o.sub(mul(G[m1].p, cs), mul(G[m1].q, sn));
        sB = o.sub(mul(G[m1].q, scs), mulv(G[m1].p, ssn));
      }
      const S h = o.sub(g0[m1], mul(A, "half"));
      const std::array<S, 3> f = {o.add(g0[m1], A), o.sub(h, sB), o.add(h, sB)};
      for (int m2 = 0; m2 < 3; ++m2) {
        const int mu = m1 + 3 * m2;
        put(mu % 2 == 0 ? mu : mu + 9, f[m2]);
      }
    }
  }
  // Odd outputs.
  {
    const std::array<Pr, 3> G = group1(Xo);
    const std::array<S, 3> g0 = sixty(yo, Xo[3]);
    for (int j1 = 0; j1 < 3; ++j1) {
      std::array<S, 3> f;
      if (j1 == 0) {
        f = sixty(g0[0], G[0]);
      } else {
        S A, sB;
        if (j1 == 1) {
          A = o.add(mul(G[1].p, "cos80"), mul(G[1].q, "sin80"));
          sB = o.add(mul(G[1].q, "s*cos80"), mulv(G[1].p, "-s*sin80"));
        } else {
          A = o.add(mulv(G[2].p, "cos160"), mul(G[2].q, "sin160"));
          sB = o.add(o.mul(G[2].q, "s*cos20", -1), mulv(G[2].p, "-s*sin20"));
        }
        const S h = o.add(g0[j1], mul(A, "half"));
        f = {o.sub(g0[j1], A), o.add(h, sB), o.sub(h, sB)};
      }
      for (int j2 = 0; j2 < 3; ++j2) put((2 * (j1 + 3 * j2) + 9) % 18, f[j2]);
    }
  }

  std::vector<OutPart<V>> parts(19);
  out[0] = Y0;
  for (int k = 0; k < 19; ++k) {
    if (out[k].neg) throw std::runtime_error("RaderWinograd_19: output " + std::to_string(k) + " negated");
    parts[k].cos = out[k].v;
  }
  return parts;
}

}  // namespace

std::vector<OutPart<V4>> rader_winograd_19_f32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return rader_winograd_19_body(b, y, power);
}

StageModule rader_winograd_19_module32() {
  return custom_module(19, "RaderWinograd_19", [](FourLane& F, const std::vector<V4>& y, const ModuleCall& call) {
    return rader_winograd_19_f32(F, y, call.power);
  });
}

// ---- the complex module on real-coefficient values

namespace {

// The doubled product 2*F*b of a pair value F = a + i*b with the bin
// multipliers (2|Re B|, 2|Im B| and their signs): (re*a - im*b) + i*(im*a + re*b).
Pair spectrum_product(Rcf& R, const Pair& F, const Multiplier& re, const Multiplier& im) {
  return Pair{R.sub(times(R, F.a, re), times(R, F.b, im)), R.add(times(R, F.a, im), times(R, F.b, re))};
}

// A column of three pair values through a 3-point DFT with the root w3^(-+1):
// out0 = y0 + (y1 + y2), M = y0 - half*(y1 + y2), sD = s3*(y1 - y2);
// `forward`: out1 = M - i*sD, out2 = M + i*sD; else the two exchanged.
std::array<Pair, 3> three_point_column(Rcf& R, const std::array<Pair, 3>& y, const std::string& half,
                                       const std::string& s3, bool forward) {
  const Pair S = R.padd(y[1], y[2]), D = R.psub(y[1], y[2]);
  const Pair M = R.psub(y[0], R.pmul(S, half)), sD = R.pmul(D, s3);
  const Pair minus = R.padd(M, R.pmul_negi(sD)), plus = R.padd(M, R.pmul_i(sD));
  return {R.padd(y[0], S), forward ? minus : plus, forward ? plus : minus};
}

// The merged constants of a rotation by exp(+2*pi*i*j/n): its cosine and
// sine and sin(pi/3) times each.
struct Rotation {
  std::string cs, sn, scs, ssn;
};

// The last 3-point step of a transposed factorisation. Output j of the
// column `col` times exp(+2*pi*i*j/n) (rot[j - 1]; output 0 as it is) gives
// X, its real part, and sY, sin(pi/3) times its imaginary part (with `imag`
// X its imaginary part and sY sin(pi/3) times its real part); with
// t = base[j] - half*X the row is out[j] = base[j] + X, out[j + 3] = t - sY
// (with `imag` sY - t) and out[j + 6] = t + sY.
std::array<SV, 9> rotated_rows(Rcf& R, const std::array<SV, 3>& base, const std::array<Pair, 3>& col,
                               const std::array<Rotation, 2>& rot, const Winograd19Consts& c, bool imag) {
  // Re and Im of (a + i*b)*(cs + i*sn).
  auto re = [&R](const Pair& y, const std::string& cs, const std::string& sn) {
    return R.sub(R.mul(y.a, cs), R.mul(y.b, sn));
  };
  auto im = [&R](const Pair& y, const std::string& cs, const std::string& sn) {
    return R.add(R.mul(y.a, sn), R.mul(y.b, cs));
  };
  std::array<SV, 9> out;
  for (int j = 0; j < 3; ++j) {
    const Pair& y = col[j];
    SV X, sY;
    if (j == 0) {
      X = imag ? y.b : y.a;
      sY = R.mul(imag ? y.a : y.b, c.s3);
    } else if (imag) {
      const Rotation& w = rot[j - 1];
      X = im(y, w.cs, w.sn);
      sY = re(y, w.scs, w.ssn);
    } else {
      const Rotation& w = rot[j - 1];
      X = re(y, w.cs, w.sn);
      sY = im(y, w.scs, w.ssn);
    }
    const SV t = R.sub(base[j], R.mul(X, c.half));
    out[j] = R.add(base[j], X);
    out[j + 3] = imag ? R.sub(sY, t) : R.sub(t, sY);
    out[j + 6] = R.add(t, sY);
  }
  return out;
}

}  // namespace

void rader_winograd_19(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd19Consts& c) {
  if (x.size() != 19) throw std::runtime_error("RaderWinograd_19 needs 19 inputs");
  std::array<SV, 9> u, v;
  for (int q = 0; q < 9; ++q) {
    const SV a = x[power_mod(2, q, 19)], b = x[power_mod(2, q + 9, 19)];
    u[q] = R.add(a, b);
    v[q] = R.sub(a, b);
  }

  // ---- pair sums: F[k] = sum over q of u[q]*w9^(q*k), q = c + 3j, k = k1 + 3*k2.
  std::array<SV, 3> T;
  std::array<Pair, 3> Gam;
  for (int j = 0; j < 3; ++j) {
    const SV p = R.add(u[j + 3], u[j + 6]), d = R.sub(u[j + 6], u[j + 3]);
    T[j] = R.add(u[j], p);
    Gam[j] = Pair{R.sub(u[j], R.mul(p, c.half)), R.mul(d, c.s3)};  // alpha + i*beta
  }
  Gam[1] = R.rotate(Gam[1], 1, 9);
  Gam[2] = R.rotate(Gam[2], 2, 9);
  const SV T12 = R.add(T[1], T[2]);
  const SV F0 = R.add(T[0], T12);
  const Pair F3{R.sub(T[0], R.mul(T12, c.half)), R.mul(R.sub(T[2], T[1]), c.s3)};
  const std::array<Pair, 3> F147 = three_point_column(R, Gam, c.half, c.s3, true);  // F[1], F[4], F[7]
  out.real(0, R.add(x[0], F0));

  // Products: Z0 = x0 - F0/18; the doubled Z[k] = 2*F[k]*B[2k]/18 (B[14] the
  // conjugate of B[4]); of Z[3] the real part and sin(pi/3) times the
  // imaginary part.
  const SV Z0 = R.sub(x[0], R.mul(F0, c.inv18));
  auto conj_of = [](Multiplier m) { return Multiplier{m.entry, -m.sign}; };
  const Pair Z1 = spectrum_product(R, F147[0], c.re[1], c.im[1]);
  const Pair Z4 = spectrum_product(R, F147[1], c.re[7], c.im[7]);
  const Pair Z7 = spectrum_product(R, F147[2], c.re[3], conj_of(c.im[3]));
  const SV R3 = R.sub(times(R, F3.a, c.re[5]), times(R, F3.b, c.im[5]));
  const SV sI3 = R.add(times(R, F3.a, c.s3im6), times(R, F3.b, c.s3re6));

  // The transposed factorisation: P[c + 3j].
  std::array<SV, 3> Yh0;
  {
    const SV t = R.sub(Z0, R.mul(R3, c.half));
    Yh0 = {R.add(Z0, R3), R.sub(t, sI3), R.add(t, sI3)};
  }
  const std::array<Pair, 3> Yh1 = three_point_column(R, {Z1, Z4, Z7}, c.half, c.s3, false);
  // P[j], P[j + 3], P[j + 6]: output j of the column times exp(+2*pi*i*j/9),
  // its real part and sin(pi/3) times its imaginary part from the merged
  // constants, joined with Yh0[j].
  const std::array<SV, 9> P = rotated_rows(
      R, Yh0, Yh1, {{{c.cos40, c.sin40, c.s3cos40, c.s3sin40}, {c.cos80, c.sin80, c.s3cos80, c.s3sin80}}}, c, false);

  // ---- pair differences: G[K] = sum over q of v[q]*w18^(q*K), K odd,
  // K = k1 + 6*k2.
  std::array<SV, 3> W;
  std::array<Pair, 3> Del;
  for (int j = 0; j < 3; ++j) {
    const SV e = R.sub(v[j + 3], v[j + 6]), f = R.add(v[j + 3], v[j + 6]);
    W[j] = R.sub(v[j], e);
    Del[j] = Pair{R.add(v[j], R.mul(e, c.half)), R.neg(R.mul(f, c.s3))};  // gamma - i*delta
  }
  Del[1] = R.rotate(Del[1], 1, 18);
  Del[2] = R.rotate(Del[2], 2, 18);
  const SV e12 = R.sub(W[1], W[2]), f12 = R.add(W[1], W[2]);
  const SV G9 = R.sub(W[0], e12);
  const Pair G3{R.add(W[0], R.mul(e12, c.half)), R.neg(R.mul(f12, c.s3))};
  const std::array<Pair, 3> G1713 = three_point_column(R, Del, c.half, c.s3, true);  // G[1], G[7], G[13]

  // Products by B[K]/18 (B[13] = -conj(B[5])); of bin 3 the imaginary part
  // and sin(pi/3) times the real part; bin 9 by Im B[9]/18 alone.
  const Pair Y1 = spectrum_product(R, G1713[0], c.re[0], c.im[0]);
  const Pair Y7 = spectrum_product(R, G1713[1], c.re[6], c.im[6]);
  const Pair Y13 = spectrum_product(R, G1713[2], conj_of(c.re[4]), c.im[4]);
  const SV I3 = R.add(times(R, G3.a, c.im[2]), times(R, G3.b, c.re[2]));
  const SV sR3 = R.sub(times(R, G3.a, c.s3re3), times(R, G3.b, c.s3im3));
  const SV h9 = times(R, G9, c.b9);

  // Transposed: Om[c + 3j], with O = i*Om the odd part of the convolution.
  std::array<SV, 3> Om3;
  {
    const SV w = R.sub(h9, R.mul(I3, c.half));
    Om3 = {R.add(I3, h9), R.sub(sR3, w), R.add(sR3, w)};
  }
  const std::array<Pair, 3> Gh1 = three_point_column(R, {Y1, Y7, Y13}, c.half, c.s3, false);
  // Om[j], Om[j + 3], Om[j + 6]: output j of the column times
  // exp(+2*pi*i*j/18), its imaginary part and sin(pi/3) times its real part,
  // joined with Om3[j].
  const std::array<SV, 9> Om = rotated_rows(
      R, Om3, Gh1, {{{c.cos20, c.sin20, c.s3cos20, c.s3sin20}, {c.cos40, c.sin40, c.s3cos40, c.s3sin40}}}, c, true);

  for (int r = 0; r < 9; ++r) out.pair(static_cast<int>(power_mod(10, r, 19)), Pair{P[r], Om[r]});
}

Winograd19Consts rader_winograd_19_consts(int root) {
  auto sign = [root](int k, bool imag, long den) {
    return rader_spectrum_root_f64(19, root, k, imag, 1, den) < 0 ? -1 : +1;
  };
  const std::string b = root == 1 ? "B" : "B" + std::to_string(root);
  Winograd19Consts c;
  c.half = "half";
  c.s3 = "s3";
  c.inv18 = "inv18";
  for (int K = 1; K <= 8; ++K) {
    c.re[K - 1] = {"2|Re " + b + "[" + std::to_string(K) + "]|/18", sign(K, false, 1)};
    c.im[K - 1] = {"2|Im " + b + "[" + std::to_string(K) + "]|/18", sign(K, true, 1)};
  }
  c.b9 = {"sqrt(19)/18", sign(9, true, 18)};
  c.s3re3 = {"s3*" + c.re[2].entry, c.re[2].sign};
  c.s3im3 = {"s3*" + c.im[2].entry, c.im[2].sign};
  c.s3re6 = {"s3*" + c.re[5].entry, c.re[5].sign};
  c.s3im6 = {"s3*" + c.im[5].entry, c.im[5].sign};
  c.cos40 = "cos40";
  c.sin40 = "sin40";
  c.cos80 = "cos80";
  c.sin80 = "sin80";
  c.cos20 = "cos20";
  c.sin20 = "sin20";
  c.s3cos40 = "s3*cos40";
  c.s3sin40 = "s3*sin40";
  c.s3cos80 = "s3*cos80";
  c.s3sin80 = "s3*sin80";
  c.s3cos20 = "s3*cos20";
  c.s3sin20 = "s3*sin20";
  return c;
}

std::vector<TableEntry> rader_winograd_19_f32_constants(int r, const Winograd19PrintedF32& printed,
                                                        const std::set<int>& d_first) {
  static const char* const kHead[9] = {"half", "s", "cos80", "-sin80", "sin80", "cos160", "-sin160", "sin160", "inv18"};
  static const char* const kTail[14] = {"sqrt19/18", "-3/4",    "sqrt3/4",  "cos40",   "sin40",    "-cos80",  "cos20",
                                        "-s*sin20",  "s*cos20", "-s*sin40", "s*cos40", "-s*sin80", "s*cos80", "-s*cos80"};
  std::vector<TableEntry> t;
  for (int i = 0; i < 9; ++i) t.push_back(w19_entry_f32(kHead[i], r, printed.head[i]));
  for (int k = 1; k <= 8; ++k) {
    const TableEntry c = w19_entry_f32("c" + std::to_string(k), r, printed.spectrum[k - 1][0]);
    const TableEntry d = w19_entry_f32("d" + std::to_string(k), r, printed.spectrum[k - 1][1]);
    const bool d_is_first = d_first.count(k) > 0;
    t.push_back(d_is_first ? d : c);
    t.push_back(d_is_first ? c : d);
  }
  for (int i = 0; i < 14; ++i) t.push_back(w19_entry_f32(kTail[i], r, printed.tail[i]));
  return t;
}

// ---- the rule of the table of RaderWinograd_19_H

double rader_winograd_19_h_constant(const std::string& name, int r) {
  if (name == "half") return 0.5;
  if (name == "s3") return sin2pi_f64(1, 6);
  // Angles of 20, 40 and 80 degrees: 2*pi*m/18.
  if (name == "c40") return cos2pi_f64(2, 18);
  if (name == "s40") return sin2pi_f64(2, 18);
  if (name == "c80") return cos2pi_f64(4, 18);
  if (name == "s80") return sin2pi_f64(4, 18);
  if (name == "c20") return cos2pi_f64(1, 18);
  if (name == "s20") return sin2pi_f64(1, 18);
  // s3 times the sine and cosine of 80 and 20 degrees.
  if (name == "hs80") return trig_product_f64(true, 1, 6, true, 4, 18);
  if (name == "hc80") return trig_product_f64(true, 1, 6, false, 4, 18);
  if (name == "hs20") return trig_product_f64(true, 1, 6, true, 1, 18);
  if (name == "hc20") return trig_product_f64(true, 1, 6, false, 1, 18);
  return rader_winograd_h_constant(19, name, r);
}
}  // namespace qfxgen
