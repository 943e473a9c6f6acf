// Real forward DFT of length 19 into CCS, Pack and Perm: RaderWinograd_19_R
// (g = 2, g^-1 = 10; schemes/rader_real_prime.h). The convolution of length
// 18 in three phases:
//   fold: stage F1 over the cosets (n; 7n, 11n) of {1, 7, 11}, a DFT of
//     length 3 each (n = 1, 4, 16 the squares Q, 18, 15, 3 the non-squares
//     N); stage F2 over the squares and the non-squares, two radix-3 steps
//     whose coset-difference branch keeps frequency 2 with the twiddles
//     s10 - i*c10 and -c20 - i*s20; stage F3 across the halves, giving
//     A[0 .. 9] (for k = 1, 3, 4, 5, 7 the negated imaginary part held);
//   products: 2*Y[k] for k = 1..8 by the spectrum magnitudes, bins 3 and 6
//     with one part by the constants premultiplied by q = sqrt(3)/2;
//   unfold: a real-output inverse DFT of length 9 in two radix-3 steps for
//     the real parts (even bins) and for the imaginary parts (odd bins), the
//     outputs in triples over the cosets of {1, 7, 11}.
// Im X[3], X[5], X[6], X[8] are formed as 0 - s*v. In 32f every formula
// with a product is one step in double rounded once (the sums P2i + F84
// and P1r + R57 formed in double inside the product by q that takes them);
// every other sum, and every output, is single. Table: h, q, s10, c10, s20,
// c20, R0, R1, I1, R2, I2, I3, R3, R4, I4, I5, R5, R6, I6, R7, I7, R8, I8,
// I9, qI6, qR6, c40, s40, qc40, qs40, qs10, qc10, qR3, qI3, qc20, qs20 (the
// q-products the double products of the stored values), then the scale
// values (1/sqrt(19) one unit below the nearest double). Eleven spectrum
// values are printed one unit from the double nearest to their formula:
// R1, I1, I3, R3, R4, I4, I6, I7, R8, I8 below it, I9 above it.
#include "recipes/dft_real_fwd/length_19.h"

#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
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

RaderRealForm form() {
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

KernelSpec length19(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 19, p, QFX_RECIPE, "RaderWinograd_19_R");
  expect_spectrum_signs(19, "-+++--++", "-+++++--");
  add_rader_real_constants(K, constants());
  run_rader_real_prime(K, form(), imag_slots({3, 5, 6, 8}));
  // 108 products, 164 additions and 4 sign changes, 19 scale products; 76
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 108, 76, 0), 164 + 4, 108 + 19);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 19, QFX_RECIPE, length19);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_19_r_constants() { return constants(); }
RaderRealForm rader_winograd_19_r_form() { return form(); }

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

}  // namespace qfxgen

namespace qfxgen {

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

}  // namespace qfxgen
