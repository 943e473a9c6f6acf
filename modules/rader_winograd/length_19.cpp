// RaderWinograd_19: the real-input form _R (its table, form and spectrum,
// with the plain or a rotated root), run by the real forward and Hartley
// kernels of 19, 38 and 57, and the real-output form _H with its two
// transforms of length 18, run by the real inverse kernels of 19, 38 and 57.
#include "modules/rader_winograd/modules.h"

#include <iterator>
#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"
#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_19_r_constants() {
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

RaderRealForm rader_winograd_19_r_form() {
  RaderRealForm f;
  f.prime = rader_real_prime(19, 2, 10);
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
  std::vector<RaderSpectrumEntry> e{{"R0", 0, false}};
  for (int k = 1; k <= 8; ++k) {
    e.push_back({"R" + std::to_string(k), k, false});
    e.push_back({"I" + std::to_string(k), k, true});
  }
  e.push_back({"I9", 9, true});
  for (int k : {3, 6}) {
    e.push_back({"qR" + std::to_string(k), k, false});
    e.push_back({"qI" + std::to_string(k), k, true});
  }
  return e;
}

std::vector<RaderRealConstant> rader_winograd_19_r_rotated_constants(int r,
                                                                     const std::vector<RaderWinograd19Printed>& table) {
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
    for (const RaderWinograd19Printed& e : table)
      if (e.name == name) return parse_printed(e.printed);
    throw std::runtime_error("RaderWinograd_19_R: the table lacks " + name);
  };
  std::vector<RaderRealConstant> c;
  for (const RaderWinograd19Printed& e : table) {
    if (fixed.count(e.name)) {
      const Fixed& f = fixed.at(e.name);
      c.push_back({e.name, f.rule, e.printed.empty() ? f.printed : e.printed, e.ulps});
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
    c.push_back({e.name, v, e.printed, e.ulps});
  }
  return c;
}

namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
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

double rule(const std::string& name) {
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
  return rader_hermitian_constant(19, name);
}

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

RaderHermitianPrime rader_winograd_19_h_program(int r, bool sums_in_steps) {
  RaderHermitianPrime m{19, r, [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kForward); },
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

HermitianModule rader_winograd_19_h_module(bool sums_in_steps) {
  return [sums_in_steps](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return rader_hermitian_prime(K, Y, rader_winograd_19_h_program(r, sums_in_steps));
  };
}

std::vector<InverseConstant> rader_winograd_19_h_constants() {
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  return table;
}

}  // namespace qfxgen
