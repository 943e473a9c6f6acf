// RaderWinograd_23: the real-input form _R (its form and spectrum, its
// tables with the plain root and with w23^2), run by the real forward
// kernels of 23, 46 and 47 and the real inverse kernels of 47; the
// real-output form _H with its two transforms of length 22, run by the real
// inverse kernels of 23, 46 and 47 and the real forward kernels of 47; and
// the complex module in single precision with any root, run by the complex
// kernels of 46.
#include "modules/rader_winograd/modules.h"
#include "modules/direct_symmetric/modules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "algebra/signed.h"
#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<TableConstant> rader_winograd_23_r_constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(23, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto B11 = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.84125353283118121"},
      {"cs5", -cos2pi_f64(5, 11), "0.95949297361449737"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.90963199535451833"},
      {"sn1", sin2pi_f64(1, 11), "0.54064081745559756"},
      {"sn3", sin2pi_f64(3, 11), "0.98982144188093268"},
      {"sn4", sin2pi_f64(4, 11), "0.75574957435425827"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.06955203016683642"},
      {"bi1", B(1, true), "0.43040116139221868"},
      {"br2", B(2, false), "0.044530178691946067"},
      {"bi2", B(2, true), "0.43370463199482034"},
      {"br3", B(3, false), "0.27718353274096963"},
      {"bi3", B(3, true), "0.33652924658242556"},
      {"br4", B(4, false), "0.37256465572342584"},
      {"bi4", B(4, true), "0.22644695169903334"},
      {"br5", B(5, false), "0.43594373606982356"},
      {"bi5", B(5, true), "0.0059752497506961677", 1},
      {"br6", B(6, false), "0.1664104262200474", 1},
      {"bi6", B(6, true), "0.40297669246913193"},
      {"br7", B(7, false), "0.17583093692664623"},
      {"bi7", B(7, true), "0.39895629616237027", -1},
      {"bi8", B(8, true), "0.43595445213547385"},
      {"br8", B(8, false), "0.0051342274353606459"},
      {"bi9", B(9, true), "0.43504853203320298", 1},
      {"br9", B(9, false), "0.028555549440596593"},
      {"br10", B(10, false), "0.4300007996022861"},
      {"bi10", B(10, true), "0.071985810890020374"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.80901699437494745"},
      {"sA", sin2pi_f64(1, 5), "0.95105651629515353"},
      {"sB", sin2pi_f64(2, 5), "0.58778525229247314"},
      {"r0", recip_f64(10), "0.10000000000000001"},
      {"sg1", B11(1, true), "0.63521329715047803"},
      {"rh1", B11(1, false), "0.19106037559687397"},
      {"rh2", B11(2, false), "0.52722111286496698", -1},
      {"sg2", B11(2, true), "0.40253931255148939"},
      {"rh3", B11(3, false), "0.50825560494310029"},
      {"sg3", B11(3, true), "0.42623495873042039"},
      {"rh4", B11(4, false), "0.4140324199662142", 1},
      {"sg4", B11(4, true), "0.51824430070857552"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554003", 1},
  };
}

std::vector<TableConstant> rader_winograd_23_r2_constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(23, 2, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto C = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.8412535328311812"},
      {"cs5", -cos2pi_f64(5, 11), "0.9594929736144974"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.9096319953545183"},
      {"sn1", sin2pi_f64(1, 11), "0.5406408174555976"},
      {"sn3", sin2pi_f64(3, 11), "0.9898214418809327"},
      {"sn4", sin2pi_f64(4, 11), "0.7557495743542583"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.17418154463549565"},
      {"bi1", B(1, true), "0.39967916400094217"},
      {"br2", B(2, false), "0.41301011455623665", 1},
      {"bi2", B(2, true), "0.1396613400420585"},
      {"br3", B(3, false), "0.2936565344532715"},
      {"bi3", B(3, true), "0.3222553093449257"},
      {"bi4", B(4, true), "0.42985679697172136"},
      {"br4", B(4, false), "0.07284077652875139"},
      {"bi5", B(5, true), "0.12855275355334156", 1},
      {"br5", B(5, false), "0.4166015292602189"},
      {"br6", B(6, false), "0.2732012886111602"},
      {"bi6", B(6, true), "0.3397700700904962"},
      {"br7", B(7, false), "0.18636627460459212", 1},
      {"bi7", B(7, true), "0.3941449686576057"},
      {"br8", B(8, false), "0.4322477411542684"},
      {"bi8", B(8, true), "0.05696081894716527"},
      {"bi9", B(9, true), "0.15475065017493012"},
      {"br9", B(9, false), "0.4075964682115579"},
      {"br10", B(10, false), "0.40065815943044064", 1},
      {"bi10", B(10, true), "0.1719176660785936"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.8090169943749475"},
      {"sA", sin2pi_f64(1, 5), "0.9510565162951535"},
      {"sB", sin2pi_f64(2, 5), "0.5877852522924731"},
      {"r0", recip_f64(10), "0.1"},
      {"sg1", C(1, true), "0.635213297150478"},
      {"rh1", C(1, false), "0.19106037559687397"},
      {"rh2", C(2, false), "0.527221112864967", -1},
      {"sg2", C(2, true), "0.4025393125514894"},
      {"sg3", C(3, true), "0.4262349587304204"},
      {"rh3", C(3, false), "0.5082556049431003"},
      {"rh4", C(4, false), "0.4140324199662142", 1},
      {"sg4", C(4, true), "0.5182443007085755"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554", 1},
  };
}

namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.8412535328311812", 0},   {"c5", "0.9594929736144974", 0},  {"c3", "0.14231483827328514", 0},
    {"c4", "0.6548607339452851", 0},   {"c2", "0.41541501300188644", 0}, {"s1", "0.5406408174555976", 0},
    {"s5", "0.28173255684142967", 0},  {"s3", "0.9898214418809327", 0},  {"s4", "0.7557495743542583", 0},
    {"s2", "0.9096319953545183", 0},   {"M0", "0.045454545454545456", 0}, {"re1", "0.06955203016683642", 0},
    {"im1", "0.4304011613922187", 0},  {"re2", "0.04453017869194607", 0}, {"im2", "0.43370463199482034", 0},
    {"im3", "0.33652924658242556", 0}, {"re3", "0.27718353274096963", 0}, {"re4", "0.37256465572342584", 0},
    {"im4", "0.22644695169903334", 0}, {"im5", "0.005975249750696168", +1}, {"re5", "0.43594373606982356", 0},
    {"re6", "0.1664104262200474", +1},  {"im6", "0.4029766924691319", 0},  {"re7", "0.17583093692664623", 0},
    {"im7", "0.39895629616237027", -1}, {"re8", "0.005134227435360646", 0}, {"im8", "0.43595445213547385", 0},
    {"im9", "0.435048532033203", +1},   {"re9", "0.028555549440596593", 0}, {"re10", "0.4300007996022861", 0},
    {"im10", "0.07198581089002037", 0}, {"Mh", "0.21799234196875997", 0},
};

std::string num(int k) { return std::to_string(k); }

void forward_with(RealKernel& K, HeldNames& v, bool middle_in_step) {
  std::vector<HeldValue> r, t;
  for (int q = 0; q < 11; ++q) {
    r.push_back(v.at("aR" + num(q)));
    const HeldValue s = v.at("aI" + num(q));
    t.push_back(q % 2 ? negated(s) : s);
  }
  // Even bins: A[0] the sum, A[2j] = cosine row - i*sine row.
  const DirectRows E = direct_symmetric_rows_r(K, r, "Fe");
  v["A0r"] = E.sum;
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(2 * j) + "r"] = E.cos_rows[j - 1];
    v["A" + num(2 * j) + "i"] = negated(E.sin_rows[j - 1]);
  }
  // Odd bins: Im A[11] the sum, A[11-2j] = -(sine row) + i*(cosine row).
  const DirectRows O = direct_symmetric_rows_r(K, t, "Fo", !middle_in_step);
  if (middle_in_step) {
    // M: t[0] and the pair sums, summed inside the product by sqrt(23)/22.
    v["Fo_t0"] = t[0];
    for (int u = 1; u <= 5; ++u) v["Fo_s" + num(u)] = O.pair_sums[u - 1];
  } else {
    v["A11i"] = O.sum;
  }
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(11 - 2 * j) + "i"] = O.cos_rows[j - 1];
    v["A" + num(11 - 2 * j) + "r"] = negated(O.sin_rows[j - 1]);
  }
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false); }

void inverse_with(RealKernel& K, HeldNames& v, bool odd_base_last) {
  std::vector<HeldComplex> even, odd;
  for (int j = 1; j <= 5; ++j) {
    even.push_back({v.at("al" + num(2 * j)), v.at("be" + num(2 * j))});
    odd.push_back({v.at("al" + num(11 - 2 * j)), negated(v.at("be" + num(11 - 2 * j)))});
  }
  const std::vector<HeldValue> e = direct_symmetric_rows_h(K, v.at("Z0"), even, "Ie");
  const std::vector<HeldValue> o = direct_symmetric_rows_h(K, v.at("Yh"), odd, "Io", odd_base_last);
  for (int m = 0; m < 11; ++m) {
    const int sign = m % 2 ? -1 : +1;
    v["y" + num(m)] = held_sum(K, {term(e[m]), term(o[m], sign)});
    v["y" + num(m + 11)] = held_sum(K, {term(e[m]), term(o[m], -sign)});
  }
}

void inverse(RealKernel& K, HeldNames& v) { inverse_with(K, v, false); }

}  // namespace

RaderWinogradHProgram rader_winograd_23_h_program(int r, bool middle_in_step, bool odd_base_last) {
  RaderWinogradHProgram m{23, r, forward, inverse};
  if (odd_base_last) m.inverse = [](RealKernel& k, HeldNames& v) { inverse_with(k, v, true); };
  if (!middle_in_step) return m;
  m.forward = [](RealKernel& k, HeldNames& v) { forward_with(k, v, true); };
  m.parts_in_steps = {{"A11i", "Fo_t0 + Fo_s1 + Fo_s2 + Fo_s3 + Fo_s4 + Fo_s5"}};
  return m;
}

Module<HermitianInputForm> rader_winograd_23_h_module(bool middle_in_step) {
  return {"RaderWinograd_23_H", 23, [middle_in_step](RealKernel& K, const HermitianSpectrum& Y,
                                                     const ModuleCall& call) {
    return rader_winograd_h(K, Y, rader_winograd_23_h_program(call.power, middle_in_step));
  }};
}

std::vector<TableConstant> rader_winograd_23_h_constants() {
  return printed_entries(kConstants, [](const std::string& name) { return rader_winograd_23_h_constant(name); });
}

// ---- the real-input form _R
// RaderWinograd_23_R: the real-input Rader-Winograd DFT of length 23 (g = 5,
// g^-1 = 14) in RealInputForm, as the written form of the frame of
// schemes/rader_winograd.h; the form is described with the kernel of
// length 23 (recipes/dft_real_fwd/length_23.cpp). Its table names: cs1 .. cs5,
// sn1 .. sn5 (the 11-point constants), k0 = 1/22, br1, bi1, ..., br10, bi10
// (2*|Re B[k]|/22, 2*|Im B[k]|/22), k11 = sqrt(23)/22, cA, cB, sA, sB,
// r0 = 1/10, rh1 .. rh4, sg1 .. sg4 (the inner 11-point spectrum), i0 =
// sqrt(11)/10. The form is written for the plain root; the kernels of the
// composite lengths rotate it (schemes/rader_winograd.h).
const char* const kRaderWinograd23ReSigns = "+++++++--+";
const char* const kRaderWinograd23ImSigns = "-+++++--+-";

namespace {

// The signed constant of cos(2*pi*m/11) or sin(2*pi*m/11) as a term
// "+ cs1*" / "- sn3*".
std::string trig(bool sine, int m) {
  m = reduce(m, 11);
  const int r = m <= 5 ? m : 11 - m;
  const double v = sine ? sin2pi_f64(m, 11) : cos2pi_f64(m, 11);
  return std::string(v < 0 ? "- " : "+ ") + (sine ? "sn" : "cs") + num(r) + "*";
}

// The inverse DFT of length 11 with real output on D and (a_j, b_j):
// values named with the prefix P, outputs P + "y0" .. P + "y10".
void inverse11(std::vector<std::string>& v, const std::string& P, const std::string& D, const std::string& a,
               const std::string& b, bool sine) {
  auto A = [&](int j) { return a + num(j); };
  auto Bv = [&](int j) { return b + num(j); };
  const std::string p = P + "p", m = P + "m", pp = P + "pp", mp = P + "mp", q = P + "q", r = P + "r",
                    qp = P + "qp", rp = P + "rp";
  v.insert(v.end(), {
                        p + " = " + A(2) + " + " + A(5), m + " = " + A(2) + " - " + A(5),
                        pp + " = " + A(3) + " + " + A(4), mp + " = " + A(3) + " - " + A(4),
                        q + " = " + Bv(5) + " - " + Bv(2), r + " = " + Bv(2) + " + " + Bv(5),
                        qp + " = " + Bv(3) + " + " + Bv(4), rp + " = " + Bv(3) + " - " + Bv(4),
                        P + "R0 = " + A(1) + " + " + p + " + " + pp,
                        P + "R1 = " + A(1) + " + cA*" + p + " - cB*" + pp,
                        P + "R2 = " + A(1) + " - cB*" + p + " + cA*" + pp,
                        P + "R3 = sA*" + m + " - sB*" + mp,
                        P + "R4 = sB*" + m + " + sA*" + mp,
                        P + "I0 = " + Bv(1) + " + " + q + " + " + qp,
                        P + "I1 = " + Bv(1) + " + cA*" + q + " - cB*" + qp,
                        P + "I2 = " + Bv(1) + " - cB*" + q + " + cA*" + qp,
                        P + "I3 = sA*" + r + " + sB*" + rp,
                        P + "I4 = sA*" + rp + " - sB*" + r,
                        P + "P1 = rh2*" + P + "R1 + sg2*" + P + "R3",
                        P + "P2 = rh2*" + P + "R3 - sg2*" + P + "R1",
                        P + "P3 = rh4*" + P + "R2 + sg4*" + P + "R4",
                        P + "P4 = rh4*" + P + "R4 - sg4*" + P + "R2",
                        P + "Q1 = rh3*" + P + "I1 + sg3*" + P + "I3",
                        P + "Q2 = sg3*" + P + "I1 - rh3*" + P + "I3",
                        P + "Q3 = rh1*" + P + "I2 + sg1*" + P + "I4",
                        P + "Q4 = rh1*" + P + "I4 - sg1*" + P + "I2",
                        P + "T = " + D + " - r0*" + P + "R0",
                        P + "U = i0*" + P + "I0",
                        P + "Tp = " + P + "T + " + P + "U", P + "Tm = " + P + "T - " + P + "U",
                        P + "h1 = " + P + "P1 + " + P + "Q2", P + "h2 = " + P + "P1 - " + P + "Q2",
                        P + "h3 = " + P + "P3 + " + P + "Q4", P + "h4 = " + P + "P3 - " + P + "Q4",
                        P + "h5 = " + P + "P2 - " + P + "Q1", P + "h6 = " + P + "P2 + " + P + "Q1",
                        P + "h7 = " + P + "P4 - " + P + "Q3", P + "h8 = " + P + "P4 + " + P + "Q3",
                        sine ? P + "F1 = " + P + "Tm + cA*" + P + "h3 - cB*" + P + "h1"
                             : P + "F1 = " + P + "Tm - cB*" + P + "h1 + cA*" + P + "h3",
                        P + "F2 = " + P + "Tm + cA*" + P + "h1 - cB*" + P + "h3",
                        P + "F3 = " + P + "Tp - cB*" + P + "h2 + cA*" + P + "h4",
                        P + "F4 = " + P + "Tp + cA*" + P + "h2 - cB*" + P + "h4",
                        P + "G1 = sA*" + P + "h7 - sB*" + P + "h5",
                        P + "G2 = sA*" + P + "h5 + sB*" + P + "h7",
                        P + "G3 = sA*" + P + "h8 - sB*" + P + "h6",
                        P + "G4 = sA*" + P + "h6 + sB*" + P + "h8",
                        P + "y0 = " + P + "R0 + " + D,
                        P + "y1 = " + P + "Tm + " + P + "h1 + " + P + "h3",
                        P + "y10 = " + P + "Tp + " + P + "h2 + " + P + "h4",
                        P + "y3 = " + P + "F1 - " + P + "G1", P + "y4 = " + P + "F1 + " + P + "G1",
                        P + "y9 = " + P + "F2 - " + P + "G2", P + "y5 = " + P + "F2 + " + P + "G2",
                        P + "y7 = " + P + "F3 + " + P + "G3", P + "y8 = " + P + "F3 - " + P + "G3",
                        P + "y2 = " + P + "F4 - " + P + "G4", P + "y6 = " + P + "F4 + " + P + "G4",
                    });
}

}  // namespace

RaderWinogradRForm rader_winograd_23_r_form() {
  RaderWinogradRForm f;
  f.prime = rader_index_maps(23, 5, 14);
  std::vector<std::string>& v = f.values;
  // Stage 1, pairs.
  for (int n = 1; n <= 11; ++n) {
    const std::string a = "x" + num(n), b = "x" + num(23 - n);
    v.push_back("u" + num(n) + " = " + a + " + " + b);
    v.push_back("d" + num(n) + " = " + a + " - " + b);
  }
  // Stage 2, the two DFTs of length 11 over the symmetric pairs.
  v.insert(v.end(), {"sA1 = u5 + u9", "sM1 = u5 - u9", "sA2 = u2 + u11", "sM2 = u2 - u11", "sA3 = u10 + u7",
                     "sM3 = u10 - u7", "sA4 = u4 + u6", "sM4 = u4 - u6", "sA5 = u3 + u8", "sM5 = u3 - u8",
                     "eA1 = d9 - d5", "eM1 = -(d5 + d9)", "eA2 = d2 - d11", "eM2 = d2 + d11", "eA3 = -(d10 + d7)",
                     "eM3 = d7 - d10", "eA4 = d4 + d6", "eM4 = d4 - d6", "eA5 = d3 + d8", "eM5 = d3 - d8"});
  const int sine_order[6][5] = {{}, {5, 2, 1, 3, 4}, {3, 2, 1, 5, 4}, {1, 2, 5, 3, 4}, {2, 1, 5, 3, 4}, {2, 1, 5, 3, 4}};
  for (const char* c : {"s", "e"}) {
    const std::string C = c, c0 = C == "s" ? "u1" : "d1";
    v.push_back(C + "C0 = " + c0 + " + " + C + "A2 + " + C + "A1 + " + C + "A5 + " + C + "A3 + " + C + "A4");
    for (int j = 1; j <= 5; ++j) {
      std::string re = C + "Re" + num(j) + " = " + c0;
      for (int t : {2, 1, 5, 3, 4}) re += " " + trig(false, j * t) + C + "A" + num(t);
      v.push_back(re);
      // Im C_j = -(sum of sin(2*pi*j*t/11)*M_t), the terms in the order of j.
      std::string im;
      for (int i = 0; i < 5; ++i) {
        const int t = sine_order[j][i];
        std::string tr = trig(true, j * t);
        if (i == 0) tr = tr[0] == '-' ? "-" + tr.substr(2) : tr.substr(2);
        else tr = " " + tr;
        im += tr + C + "M" + num(t);
      }
      v.push_back(C + "Im" + num(j) + " = -(" + im + ")");
    }
  }
  // Stage 3, the products with the kernel spectrum.
  auto sg = [](const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; };
  for (int j = 1; j <= 5; ++j) {
    // Z_j = S_j*beta_(2j).
    const int k = 2 * j;
    const std::string K = num(k), J = num(j);
    const int rs = sg(kRaderWinograd23ReSigns, k), is = sg(kRaderWinograd23ImSigns, k);
    auto sgn = [](int s, bool first) { return first ? (s < 0 ? std::string("-") : std::string("")) : (s < 0 ? std::string(" - ") : std::string(" + ")); };
    v.push_back("ZRe" + J + " = " + sgn(rs, true) + "br" + K + "*sRe" + J + sgn(-is, false) + "bi" + K + "*sIm" + J);
    v.push_back("ZIm" + J + " = " + sgn(is, true) + "bi" + K + "*sRe" + J + sgn(rs, false) + "br" + K + "*sIm" + J);
  }
  for (int j = 1; j <= 5; ++j) {
    // W_j = E_j*i*conj(beta_(11-2j)).
    const int k = 11 - 2 * j;
    const std::string K = num(k), J = num(j);
    const int rs = sg(kRaderWinograd23ReSigns, k), is = sg(kRaderWinograd23ImSigns, k);
    auto sgn = [](int s, bool first) { return first ? (s < 0 ? std::string("-") : std::string("")) : (s < 0 ? std::string(" - ") : std::string(" + ")); };
    v.push_back("WRe" + J + " = " + sgn(is, true) + "bi" + K + "*eRe" + J + sgn(-rs, false) + "br" + K + "*eIm" + J);
    v.push_back("WIm" + J + " = " + sgn(rs, true) + "br" + K + "*eRe" + J + sgn(is, false) + "bi" + K + "*eIm" + J);
  }
  v.insert(v.end(), {"Dc = x0 - k0*sC0", "Ds = -(k11*eC0)", "X0 = x0 + sC0"});
  // Stage 4, the two inverse DFTs of length 11.
  inverse11(v, "c", "Dc", "ZRe", "ZIm", false);
  inverse11(v, "s", "Ds", "WRe", "WIm", true);
  // Stage 5: X[14^m mod 23] = y_c[m] + i*(-1)^m*y_s[m], the bins above 11
  // stored as the conjugate of 23 - k.
  const int bin[11] = {1, 9, 11, 7, 6, 8, 3, 4, 10, 2, 5};
  const bool neg[11] = {false, false, true, true, false, false, false, false, true, false, true};
  f.outputs.push_back({Slot::re(0), "(X0)*s"});
  for (int m = 0; m <= 10; ++m) {
    f.outputs.push_back({Slot::re(bin[m]), "(cy" + num(m) + ")*s"});
    f.outputs.push_back({Slot::im(bin[m]), neg[m] ? "0 - s*(sy" + num(m) + ")" : "(sy" + num(m) + ")*s"});
  }
  return f;
}

std::vector<RaderSpectrumEntry> rader_winograd_23_r_spectrum() {
  return rader_spectrum_entries(23, "k0", "br", "bi", "k11");
}

}  // namespace qfxgen

namespace qfxgen {

namespace {

std::string trimmed(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Replaces the value `sum` by its formula inside the product line that uses
// it, "P = c*sum" or "P = -(c*sum)", which becomes "c*(formula)"; a sum held
// negated moves its sign to the product.
void inline_operand(RaderWinogradRForm& f, const std::string& sum) {
  std::vector<std::string>& v = f.values;
  auto named = [&](const std::string& n) {
    for (size_t i = 0; i < v.size(); ++i)
      if (trimmed(v[i].substr(0, v[i].find('='))) == n) return i;
    throw std::runtime_error("RaderWinograd_23_R: no value " + sum);
  };
  const size_t at = named(sum);
  std::string formula = trimmed(v[at].substr(v[at].find('=') + 1));
  bool neg = false;
  if (formula.compare(0, 2, "-(") == 0 && formula.back() == ')') {
    neg = true;
    formula = trimmed(formula.substr(2, formula.size() - 3));
  }
  size_t user = v.size();
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string rhs = v[i].substr(v[i].find('=') + 1);
    const size_t pos = rhs.find("*" + sum);
    if (pos == std::string::npos) continue;
    const size_t after = pos + 1 + sum.size();
    if (after < rhs.size() && (std::isalnum(static_cast<unsigned char>(rhs[after])) || rhs[after] == '_')) continue;
    if (user != v.size()) throw std::runtime_error("RaderWinograd_23_R: " + sum + " used twice");
    user = i;
  }
  if (user == v.size()) throw std::runtime_error("RaderWinograd_23_R: " + sum + " unused");
  const std::string name = trimmed(v[user].substr(0, v[user].find('=')));
  std::string rhs = trimmed(v[user].substr(v[user].find('=') + 1));
  bool pneg = false;
  if (rhs.compare(0, 2, "-(") == 0 && rhs.back() == ')') {
    pneg = true;
    rhs = trimmed(rhs.substr(2, rhs.size() - 3));
  }
  const size_t star = rhs.find('*');
  if (star == std::string::npos || trimmed(rhs.substr(star + 1)) != sum)
    throw std::runtime_error("RaderWinograd_23_R: '" + v[user] + "' is no product of " + sum);
  const std::string product = rhs.substr(0, star) + "*(" + formula + ")";
  v[user] = name + " = " + (pneg != neg ? "-(" + product + ")" : product);
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

RaderWinogradRForm rader_winograd_23_r_sums_in_steps(RaderWinogradRForm f) {
  for (const char* s : {"eC0", "cI0", "sI0"}) inline_operand(f, s);
  return f;
}

// ---- the complex module in single precision
// RaderWinograd_23 in single precision (FourLaneSplit, one module per lane)
// with the root w23^r, as a module value, with its 11-point module
// RaderWinograd_11 (root exp(+2*pi*i*2/11)) and the 5-point modules inside.
//
// Rader order of generator 5, a[q] = z[5^q mod 23]; the fold s[q], d[q] =
// a[q] +/- a[q + 11]. The length-22 transform in cosine sums C_j and sine
// sums S_j: DirectSymmetric_11 on s at the even j and on d at the odd j
// (pair values e[m] +/- e[11 - m], m = 1..5, each sum from e[0] (cosine) or
// its first term left to right over m); T = s[0] + the five pair sums,
// A[11] = d[0] - (d1 - d10) + (d2 - d9) - ...; Z[0] = z[0] + T.
// Products: M_j = rho_j*C_j + mu_j*S_j, N_j = mu_j*C_j - rho_j*S_j
// (rho_j, mu_j = 2 Re B_r[j]/22, 2 Im B_r[j]/22); z[0] - (1/22)*T and
// Pi[11] = i*(Im B_r[11]/22)*A[11].
// Inverse length-22 transform as GoodThomas 2 x 11: for c = 0, 1 the pair
// values W_c[b] +/- W_c[11 - b] = M_2b +/- (-1)^c i*N_(11-2b),
// i*N_2b - (-1)^c M_(11-2b) (b = 1..5) and h0 = (z[0] - T/22) +/- Pi[11]
// feed the 11-point module, whose outputs are Z[12^r mod 23] (c = 0) and
// Z[23 - 12^r mod 23] (c = 1).
// The 11-point module (generator 2, sigma[q], delta[q] the pair values of
// the indices 2^q mod 11): two RaderWinograd_5 on sigma and on
// (delta0, -delta1, delta2, -delta3, delta4) give G[0], G[5] and
// phi_l, psi_l (G[l] = phi_l - i*psi_l); K_l = kappa_l*phi_l +
// lambda_l*psi_l and -L_l = kappa_l*psi_l + (-lambda_l)*phi_l with the
// signed stored values; h0 - G[0]/10 and (-sqrt(11)/10)*G[5]; two inverse
// DirectSymmetric_5 on the even and on the odd bins; H[0] = h0 + G[0] and
// H[6^t], H[11 - 6^t] = V_even[t mod 5] +/- V_odd[t mod 5].
// 234 products and 322 additions per part.
TableEntry w23_entry_f32(const std::string& name, int r, const std::string& printed, int digits) {
  float v;
  auto idx = [&](size_t at) { return std::stoi(name.substr(at)); };
  if (name.rfind("cos", 0) == 0 && name.size() == 4) v = std::fabs(cos2pi_f32(idx(3), 11));
  else if (name.rfind("sin", 0) == 0 && name.size() == 4) v = sin2pi_f32(idx(3), 11);
  else if (name == "1/22") v = recip_f32(22);
  else if (name.rfind("rho", 0) == 0) v = std::fabs(rader_spectrum_root_f32(23, r, idx(3), false, 2, 22));
  else if (name.rfind("mu", 0) == 0) v = std::fabs(rader_spectrum_root_f32(23, r, idx(2), true, 2, 22));
  else if (name == "sqrt23/22") v = std::fabs(rader_spectrum_root_f32(23, r, 11, true, 1, 22));
  else if (name == "1/4") v = 0.25f;
  else if (name == "-sin4pi/5") v = -sin2pi_f32(2, 5);
  else if (name == "-sin2pi/5") v = -sin2pi_f32(1, 5);
  else if (name == "sin2pi/5") v = sin2pi_f32(1, 5);
  else if (name == "sin4pi/5") v = sin2pi_f32(2, 5);
  else if (name == "sqrt5/4") v = std::fabs(rader_spectrum_root_f32(5, 1, 2, false, 1, 4));
  else if (name == "cospi/5") v = -cos2pi_f32(2, 5);
  else if (name == "cos2pi/5") v = cos2pi_f32(1, 5);
  else if (name == "1/10") v = recip_f32(10);
  // The 11-point spectrum of the root exp(+2*pi*i*2/11) = w11^9.
  else if (name.rfind("kappa", 0) == 0) v = rader_spectrum_root_f32(11, 9, idx(5), false, 2, 10);
  else if (name.rfind("lambda", 0) == 0) v = rader_spectrum_root_f32(11, 9, idx(6), true, 2, 10);
  else if (name.rfind("-lambda", 0) == 0) v = -rader_spectrum_root_f32(11, 9, idx(7), true, 2, 10);
  else if (name == "-sqrt11/10") v = rader_spectrum_root_f32(11, 9, 5, true, 1, 10);
  else throw std::runtime_error("no 23-point constant " + name);
  const std::string what = name + " of the 23-point module with the root w23^" + std::to_string(r);
  if (digits > 0) {
    const double p = parse_printed(printed);
    if (std::fabs(v - p) > 0.6 * std::pow(10.0, std::floor(std::log10(std::fabs(p))) - digits + 1))
      throw std::runtime_error(what + ": printed " + printed + " is not " + shortest(v));
  } else {
    printed_f32(what, v, printed);
  }
  return lanes4(name, v);
}

namespace {

using S = Sg<V4>;
using Ops = SignedSums<FourLaneBase>;

// cos(pi*n/11) or sin(pi*n/11) as the magnitude "cos<k>"/"sin<k>" (k = 1..5)
// and its sign.
struct Trig {
  std::string entry;
  int sign;
};
Trig trig11(long n, bool sine) {
  n = reduce(n, 22);
  if (n == 0 || n == 11) throw std::runtime_error("23-point module: a trivial angle");
  // pi*n/11 = 2*pi*k/11 with k = n/2 for even n; for odd n
  // cos(pi*n/11) = -cos(2*pi*k/11), sin(pi*n/11) = sin(2*pi*k/11),
  // k = (11 - n)/2 (mod 11).
  long k;
  int cs = +1, ss = +1;
  if (n % 2 == 0) {
    k = n / 2;
  } else {
    k = (((11 - n) / 2) % 11 + 11) % 11;
    cs = -1;
  }
  if (k > 5) {  // cos(2pi k/11) = cos(2pi (11-k)/11), sin = -sin
    k = 11 - k;
    ss = -ss;
  }
  if (sine) return {"sin" + std::to_string(k), ss * (sin2pi_f64(k, 11) < 0 ? -1 : 1)};
  return {"cos" + std::to_string(k), cs * (cos2pi_f64(k, 11) < 0 ? -1 : 1)};
}

// RaderWinograd_5 on x[0..4]: bin 0, the cosine sums of the bins 1 and 2 and
// the sine sums of the bins 1 and 2 negated, with the signed stored sines.
struct Five {
  S bin0, c1, c2, ns1, ns2;
};
Five rader_winograd_5_f32(Ops& o, const std::array<S, 5>& x) {
  const S p1 = o.add(x[1], x[4]), p2 = o.add(x[2], x[3]), q1 = o.sub(x[1], x[4]), q2 = o.sub(x[2], x[3]);
  const S P = o.add(p1, p2);
  Five f;
  f.bin0 = o.add(x[0], P);
  const S t = o.sub(x[0], o.mul(P, "1/4")), m = o.mul(o.sub(p1, p2), "sqrt5/4");
  f.c1 = o.add(t, m);
  f.c2 = o.sub(t, m);
  f.ns1 = o.add(o.mul_value(q1, "-sin2pi/5"), o.mul_value(q2, "-sin4pi/5"));
  f.ns2 = o.add(o.mul_value(q1, "-sin4pi/5"), o.mul_value(q2, "sin2pi/5"));
  return f;
}

// RaderWinograd_11 with the root exp(+2*pi*i*2/11) on h0 and the pair values
// ps[b] = h[b] + h[11-b], pd[b] = h[b] - h[11-b] (b = 1..5); outputs H[0..10].
std::array<S, 11> rader_winograd_11_f32(Ops& o, S h0, const std::array<S, 6>& ps, const std::array<S, 6>& pd) {
  std::array<S, 5> sg, dl;
  for (int q = 0; q < 5; ++q) {
    const int b = static_cast<int>(power_mod(2, q, 11));
    sg[q] = b <= 5 ? ps[b] : ps[11 - b];
    dl[q] = b <= 5 ? pd[b] : Ops::neg(pd[11 - b]);
  }
  const Five e = rader_winograd_5_f32(o, {sg[0], sg[1], sg[2], sg[3], sg[4]});
  const Five od = rader_winograd_5_f32(o, {dl[0], Ops::neg(dl[1]), dl[2], Ops::neg(dl[3]), dl[4]});
  // G[l] = phi_l - i*psi_l.
  std::array<S, 5> phi, psi;
  phi[2] = e.c1;
  psi[2] = Ops::neg(e.ns1);
  phi[4] = e.c2;
  psi[4] = Ops::neg(e.ns2);
  phi[3] = od.c1;
  psi[3] = od.ns1;
  phi[1] = od.c2;
  psi[1] = od.ns2;
  std::array<S, 5> K, nL;
  for (int l = 1; l <= 4; ++l) {
    const std::string kp = "kappa" + std::to_string(l), lp = "lambda" + std::to_string(l),
                      ln = "-lambda" + std::to_string(l);
    K[l] = o.add(o.mul_value(phi[l], kp), o.mul_value(psi[l], lp));
    nL[l] = o.add(o.mul_value(psi[l], kp), o.mul_value(phi[l], ln));
  }
  const S y0 = o.sub(h0, o.mul(e.bin0, "1/10"));
  const S g5 = o.mul_value(od.bin0, "-sqrt11/10");
  // Even bins: V_even = y0 + inverse 5-point transform of (K_2, i*L_2; K_4, i*L_4).
  std::array<S, 5> ve;
  {
    const S A1 = o.sub(o.add(y0, o.mul(K[2], "cos2pi/5")), o.mul(K[4], "cospi/5"));
    const S A2 = o.add(o.sub(y0, o.mul(K[2], "cospi/5")), o.mul(K[4], "cos2pi/5"));
    const S nB1 = o.add(o.mul(nL[2], "sin2pi/5"), o.mul(nL[4], "sin4pi/5"));
    const S nB2 = o.sub(o.mul(nL[2], "sin4pi/5"), o.mul(nL[4], "sin2pi/5"));
    ve[0] = o.add(y0, o.add(K[2], K[4]));
    ve[1] = o.add(A1, nB1);
    ve[4] = o.sub(A1, nB1);
    ve[2] = o.add(A2, nB2);
    ve[3] = o.sub(A2, nB2);
  }
  // Odd bins: V_odd = i*vo, the inverse 5-point transform of (i*L_3, -K_3;
  // i*L_1, -K_1) on i*g5.
  std::array<S, 5> vo;
  {
    const S L3 = Ops::neg(nL[3]), L1 = Ops::neg(nL[1]);
    const S a1 = o.sub(o.add(g5, o.mul(L3, "cos2pi/5")), o.mul(L1, "cospi/5"));
    const S a2 = o.add(o.sub(g5, o.mul(L3, "cospi/5")), o.mul(L1, "cos2pi/5"));
    const S b1 = o.add(o.mul(K[3], "sin2pi/5"), o.mul(K[1], "sin4pi/5"));
    const S b2 = o.sub(o.mul(K[3], "sin4pi/5"), o.mul(K[1], "sin2pi/5"));
    vo[0] = o.add(g5, o.add(L3, L1));
    vo[1] = o.sub(a1, b1);
    vo[4] = o.add(a1, b1);
    vo[2] = o.sub(a2, b2);
    vo[3] = o.add(a2, b2);
  }
  std::array<S, 11> H;
  H[0] = o.add(h0, e.bin0);
  for (int t = 0; t < 10; ++t) H[power_mod(6, t, 11)] = o.add_i(ve[t % 5], vo[t % 5], t % 2 == 0 ? +1 : -1);
  return H;
}

}  // namespace

std::vector<V4> rader_winograd_23_f32(FourLane& F, const std::vector<V4>& z, int power) {
  power = rader_module_power(23, z.size(), power);
  FourLaneBase base{F};
  Ops o(base);
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_sign(23, power, k, imag); };
  std::array<S, 22> a;
  for (int q = 0; q < 22; ++q) a[q] = S{z[power_mod(5, q, 23)], false};
  std::array<S, 11> s, d;
  rader_fold(o, a, s, d);
  // Pair values of the two halves: e[m] + (-1)^j e[11 - m] for the cosine
  // sums, e[m] - (-1)^j e[11 - m] for the sine sums.
  std::array<S, 6> sp, sm, dp, dm;
  for (int m = 1; m <= 5; ++m) {
    sp[m] = o.add(s[m], s[11 - m]);
    sm[m] = o.sub(s[m], s[11 - m]);
    dp[m] = o.add(d[m], d[11 - m]);
    dm[m] = o.sub(d[m], d[11 - m]);
  }
  std::array<S, 11> C, Sn;
  for (int j = 1; j <= 10; ++j) {
    const bool even = j % 2 == 0;
    const S e0 = even ? s[0] : d[0];
    const std::array<S, 6>& cp = even ? sp : dm;
    const std::array<S, 6>& sq = even ? sm : dp;
    S c = e0, sn{};
    for (int m = 1; m <= 5; ++m) {
      const Trig tc = trig11(static_cast<long>(j) * m, false), ts = trig11(static_cast<long>(j) * m, true);
      c = o.add(c, o.mul(cp[m], tc.entry, tc.sign));
      const S term = o.mul(sq[m], ts.entry, ts.sign);
      sn = m == 1 ? term : o.add(sn, term);
    }
    C[j] = c;
    Sn[j] = sn;
  }
  S T = s[0], A11 = d[0];
  for (int m = 1; m <= 5; ++m) {
    T = o.add(T, sp[m]);
    A11 = m % 2 ? o.sub(A11, dm[m]) : o.add(A11, dm[m]);
  }
  const S z0{z[0], false};
  std::vector<V4> Z(23);
  const S Z0 = o.add(z0, T);
  std::array<S, 11> M, N;
  for (int j = 1; j <= 10; ++j) {
    const std::string rho = "rho" + std::to_string(j), mu = "mu" + std::to_string(j);
    M[j] = o.add(o.mul(C[j], rho, sign(j, false)), o.mul(Sn[j], mu, sign(j, true)));
    N[j] = o.sub(o.mul(C[j], mu, sign(j, true)), o.mul(Sn[j], rho, sign(j, false)));
  }
  const S zp = o.sub(z0, o.mul(T, "1/22"));
  const S p11 = o.mul(A11, "sqrt23/22", sign(11, true));  // Pi[11] = i*p11
  for (int c = 0; c < 2; ++c) {
    const int sc = c == 0 ? +1 : -1;
    std::array<S, 6> ps, pd;
    for (int b = 1; b <= 5; ++b) {
      ps[b] = o.add_i(M[2 * b], N[11 - 2 * b], sc);
      pd[b] = o.add_i(c == 0 ? Ops::neg(M[11 - 2 * b]) : M[11 - 2 * b], N[2 * b], +1);
    }
    const S h0 = o.add_i(zp, p11, sc);
    const std::array<S, 11> H = rader_winograd_11_f32(o, h0, ps, pd);
    for (int r = 0; r < 11; ++r) {
      const int k = static_cast<int>(power_mod(12, r, 23));
      if (H[r].neg) throw std::runtime_error("RaderWinograd_23: an output negated");
      Z[c == 0 ? k : 23 - k] = H[r].v;
    }
  }
  if (Z0.neg) throw std::runtime_error("RaderWinograd_23: Z[0] negated");
  Z[0] = Z0.v;
  return Z;
}

// ---- the complex module on real-coefficient values

std::vector<TableEntry> eleven_point_magnitudes() {
  const char* const cos11[5] = {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514",
                                "0.6548607339452851", "0.9594929736144974"};
  const char* const sin11[5] = {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327",
                                "0.7557495743542583", "0.28173255684142967"};
  std::vector<TableEntry> t;
  for (int m : {2, 1, 5, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "cos" + std::to_string(m), false, m, 11, cos11[m - 1]));
  for (int m : {5, 2, 1, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "sin" + std::to_string(m), true, m, 11, sin11[m - 1]));
  return t;
}

Winograd23Consts winograd23_names() {
  Winograd23Consts c;
  c.eleven = SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}};
  c.inv22 = "1/22";
  c.c1 = "c1";
  c.c2 = "c2";
  c.s1 = "s1";
  c.s2 = "s2";
  c.inv10 = "1/10";
  c.sqrt11 = {"sqrt(11)/10", +1};
  c.kappa1 = {"kappa1", +1};
  c.lambda1 = {"lambda1", +1};
  c.kappa2 = {"kappa2", +1};
  c.lambda2 = {"lambda2", +1};
  c.mu1 = {"mu1", +1};
  c.nu1 = {"nu1", +1};
  c.mu2 = {"mu2", +1};
  c.nu2 = {"nu2", +1};
  return c;
}

void set_spectrum23(Winograd23Consts& c, int r, const std::array<std::string, 11>& re,
                    const std::array<std::string, 11>& im, const std::string& sqrt23) {
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_sign(23, r, k, imag); };
  for (int k = 1; k <= 5; ++k) {
    const int ks = 2 * k, kd = (11 + 2 * k) % 22, ms = ks <= 10 ? ks : 22 - ks, md = kd <= 10 ? kd : 22 - kd;
    c.alpha[k - 1] = {re[ms], sign(ks, false)};
    c.beta[k - 1] = {im[ms], sign(ks, true)};
    c.gamma[k - 1] = {re[md], sign(kd, false)};
    c.delta[k - 1] = {im[md], sign(kd, true)};
  }
  c.b11 = {sqrt23, sign(11, true)};
}

std::vector<Spectrum11Value> spectrum11_values(int r, const std::string& suffix) {
  struct Row {
    const char* name;
    int k;
    bool imag;
    int factor;
  };
  const Row rows[9] = {{"nu2", 1, false, +1},  {"mu2", 1, true, -1},   {"kappa1", 2, false, +1},
                       {"lambda1", 2, true, +1}, {"mu1", 3, false, +1}, {"nu1", 3, true, +1},
                       {"kappa2", 4, false, +1}, {"lambda2", 4, true, +1}, {"sqrt(11)/10", 5, true, -1}};
  std::vector<Spectrum11Value> out;
  for (const Row& w : rows) {
    // The double spectrum value times 2 (once for bin 5) times the double 1/10.
    const double v = w.factor * (w.k == 5 ? 1 : 2) * rader_spectrum_root_f64(11, r, w.k, w.imag, 1, 1) * recip_f64(10);
    out.push_back({w.name + suffix, std::fabs(v), v < 0 ? -1 : +1});
  }
  return out;
}

void set_spectrum11(Winograd23Consts& c, int r, const std::string& suffix) {
  const std::vector<Spectrum11Value> v = spectrum11_values(r, suffix);
  Multiplier* const roles[9] = {&c.nu2, &c.mu2, &c.kappa1, &c.lambda1, &c.mu1, &c.nu1, &c.kappa2, &c.lambda2, &c.sqrt11};
  for (int i = 0; i < 9; ++i) *roles[i] = Multiplier{v[i].name, v[i].sign};
  c.rotation11 = r;
}

namespace {

// DirectSymmetric_5 on five values: Z0 + (s1 + s2), (Z0 + c1*s1) - c2*s2,
// (Z0 - c2*s1) + c1*s2, s1*d1 + s2*d2 and s2*d1 - s1*d2 (the sines times
// the pair differences), s_j = Z_j + Z_(5-j), d_j = Z_j - Z_(5-j).
struct Symmetric5 {
  SV z0, c1, c2, s1, s2;
};
Symmetric5 five_point(Rcf& R, const std::array<SV, 5>& z, const Winograd23Consts& c) {
  const SV sg1 = R.add(z[1], z[4]), dl1 = R.sub(z[1], z[4]), sg2 = R.add(z[2], z[3]), dl2 = R.sub(z[2], z[3]);
  return Symmetric5{R.add(z[0], R.add(sg1, sg2)), R.sub(R.add(z[0], R.mul(sg1, c.c1)), R.mul(sg2, c.c2)),
              R.add(R.sub(z[0], R.mul(sg1, c.c2)), R.mul(sg2, c.c1)), R.add(R.mul(dl1, c.s1), R.mul(dl2, c.s2)),
              R.sub(R.mul(dl1, c.s2), R.mul(dl2, c.s1))};
}

// DirectSymmetric_5_H: z[j] = u0 + sum over t of (a_t*cos(2pi*t*j/5) -
// b_t*sin(2pi*t*j/5)), each formula from left to right: z0 = a1 + a2 + u0,
// C = c1*a1 - c2*a2 + u0, D = u0 - c2*a1 + c1*a2, U = s1*b1 + s2*b2,
// V = s2*b1 - s1*b2; z1, z4 = C -+ U, z2, z3 = D -+ V.
std::array<SV, 5> five_point_h(Rcf& R, SV u0, SV a1, SV a2, SV b1, SV b2, const Winograd23Consts& c) {
  const SV C = R.add(R.sub(R.mul(a1, c.c1), R.mul(a2, c.c2)), u0);
  const SV D = R.add(R.sub(u0, R.mul(a1, c.c2)), R.mul(a2, c.c1));
  const SV U = R.add(R.mul(b1, c.s1), R.mul(b2, c.s2)), V = R.sub(R.mul(b1, c.s2), R.mul(b2, c.s1));
  return {R.add(R.add(a1, a2), u0), R.sub(C, U), R.sub(D, V), R.add(D, V), R.add(C, U)};
}

// RaderWinograd_11_H on the real-coefficient values d, c_k, s_k (k = 1..5):
// out[r], r = 0..10.
std::array<SV, 11> eleven_point_h(Rcf& R, SV d, const std::array<SV, 6>& ck, const std::array<SV, 6>& sk,
                                  const Winograd23Consts& c) {
  // The bins in the order of the powers of 2 modulo 11 (1, 2, 4, 3, 5); the
  // sine of bin 2 enters negated (2^1 = 2 but 2^6 = -2 carries the sine).
  const std::array<int, 5> ka = {1, 2, 4, 3, 5};
  std::array<SV, 5> C, S;
  for (int a = 0; a < 5; ++a) {
    C[a] = ck[ka[a]];
    S[a] = a == 1 ? R.neg(sk[ka[a]]) : sk[ka[a]];
  }
  const Symmetric5 Ch = five_point(R, C, c), Sh = five_point(R, S, c);
  std::array<SV, 11> out;
  out[0] = R.add(d, Ch.z0);
  // The products with the spectrum of the cyclic and the negacyclic
  // convolution of length 5.
  const SV e0 = R.sub(d, R.mul(Ch.z0, c.inv10)), g0 = times(R, Sh.z0, c.sqrt11);
  const SV rho1 = R.add(times(R, Ch.c1, c.kappa1), times(R, Ch.s1, c.lambda1));
  const SV tau1 = R.sub(times(R, Ch.s1, c.kappa1), times(R, Ch.c1, c.lambda1));
  const SV rho2 = R.add(times(R, Ch.c2, c.kappa2), times(R, Ch.s2, c.lambda2));
  const SV tau2 = R.sub(times(R, Ch.s2, c.kappa2), times(R, Ch.c2, c.lambda2));
  const SV rho1p = R.sub(R.neg(times(R, Sh.s1, c.mu1)), times(R, Sh.c1, c.nu1));
  const SV tau1p = R.sub(times(R, Sh.c1, c.mu1), times(R, Sh.s1, c.nu1));
  const SV rho2p = R.sub(times(R, Sh.c2, c.mu2), times(R, Sh.s2, c.nu2));
  const SV tau2p = R.add(times(R, Sh.s2, c.mu2), times(R, Sh.c2, c.nu2));
  // Sum and difference of the two convolution spectra, then the two
  // real-output 5-point transforms: even and odd powers 2^b, b = l mod 5.
  const std::array<SV, 5> op = five_point_h(R, R.add(e0, g0), R.add(rho1, rho1p), R.add(rho2, rho2p),
                                            R.add(tau1, tau1p), R.add(tau2, tau2p), c);
  const std::array<SV, 5> om = five_point_h(R, R.sub(e0, g0), R.sub(rho1, rho1p), R.sub(rho2, rho2p),
                                            R.sub(tau1, tau1p), R.sub(tau2, tau2p), c);
  for (int b = 0; b < 10; ++b) out[power_mod(2, b, 11)] = (b % 2 == 0 ? op : om)[b % 5];
  return out;
}

}  // namespace

Winograd23Parts rader_winograd_23_parts(Rcf& R, const std::vector<SV>& x, const Winograd23Consts& c) {
  if (x.size() != 23) throw std::runtime_error("RaderWinograd_23 needs 23 inputs");
  std::vector<SV> u(11), v(11);
  for (int j = 0; j < 11; ++j) {
    const int n = static_cast<int>(power_mod(2, j, 23));
    u[j] = R.add(x[n], x[23 - n]);
    v[j] = R.sub(x[n], x[23 - n]);
  }
  return rader_winograd_23_folded(R, x[0], u, v, c);
}

Winograd23Parts rader_winograd_23_folded(Rcf& R, SV x0, const std::vector<SV>& u, const std::vector<SV>& v,
                                         const Winograd23Consts& c) {
  if (u.size() != 11 || v.size() != 11) throw std::runtime_error("RaderWinograd_23 needs 11 pair values");
  Winograd23Parts res;
  std::array<int, 11> n;
  for (int j = 0; j < 11; ++j) n[j] = static_cast<int>(power_mod(2, j, 23));
  // DirectSymmetric_11 with the root w11^2 on each channel: output k is
  // cos + sign*i*sin = R_k - i*I_k.
  const SymmetricForm form = direct_symmetric_11_index_pairs_form();
  auto eleven = [&](const std::vector<SV>& w, SV& W0, std::array<SV, 6>& Rk, std::array<SV, 6>& Ik) {
    const std::vector<OutPart<SV>> parts = direct_symmetric_output_parts(R, form, c.eleven, w, 2);
    W0 = parts[0].cos;
    for (int k = 1; k <= 5; ++k) {
      if (!parts[k].has_sin || parts[k].sin_is_i) throw std::runtime_error("RaderWinograd_23: an 11-point part");
      Rk[k] = parts[k].cos;
      Ik[k] = parts[k].sign < 0 ? parts[k].sin : R.neg(parts[k].sin);
    }
  };
  SV U0, V0;
  std::array<SV, 6> Ru, Iu, Rv, Iv;
  eleven(u, U0, Ru, Iu);
  eleven(v, V0, Rv, Iv);
  res.y0 = R.add(x0, U0);
  // Products with the spectrum, the factor 2 of each bin pair inside the
  // multipliers.
  std::array<SV, 6> P, Q, Pd, Qd;
  for (int k = 1; k <= 5; ++k) {
    P[k] = R.add(times(R, Ru[k], c.alpha[k - 1]), times(R, Iu[k], c.beta[k - 1]));
    Q[k] = R.sub(times(R, Ru[k], c.beta[k - 1]), times(R, Iu[k], c.alpha[k - 1]));
    Pd[k] = R.add(times(R, Rv[k], c.gamma[k - 1]), times(R, Iv[k], c.delta[k - 1]));
    Qd[k] = R.sub(times(R, Rv[k], c.delta[k - 1]), times(R, Iv[k], c.gamma[k - 1]));
  }
  const SV du = R.sub(x0, R.mul(U0, c.inv22));
  const SV dv = times(R, V0, c.b11);
  std::array<SV, 6> nPd;
  for (int k = 1; k <= 5; ++k) nPd[k] = R.neg(Pd[k]);
  const std::array<SV, 11> zu = eleven_point_h(R, du, P, Q, c), zv = eleven_point_h(R, dv, Qd, nPd, c);
  // The inner modules deliver the result for 2m at their output 2m/rotation11.
  const long inv_rot = power_mod(c.rotation11, 9, 11);
  for (int m = 0; m < 11; ++m) {
    const long at = (2 * m * inv_rot) % 11;
    res.k[m] = n[m];
    res.pairs[m] = Pair{zu[at], zv[at]};
  }
  return res;
}

void rader_winograd_23(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd23Consts& c) {
  const Winograd23Parts p = rader_winograd_23_parts(R, x, c);
  out.real(0, p.y0);
  for (int m = 0; m < 11; ++m) out.pair(p.k[m], p.pairs[m]);
}

// ---- the rule of the table of RaderWinograd_23_H

double rader_winograd_23_h_constant(const std::string& name, int r) {
  const int u = name.size() == 2 ? name[1] - '0' : 0;
  if (name[0] == 'c' && u > 0) return std::fabs(cos2pi_f64(u, 11));
  if (name[0] == 's' && u > 0) return sin2pi_f64(u, 11);
  return rader_winograd_h_constant(23, name, r);
}
}  // namespace qfxgen
