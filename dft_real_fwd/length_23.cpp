// Real forward DFT of length 23 into CCS, Pack and Perm: RaderWinograd_23_R
// (g = 5, g^-1 = 14; schemes/rader_real_prime.h). The convolution of length
// 22 = 2 x 11: one fold over the pairs x[n], x[23 - n]; the pair sums s_q
// through a cyclic convolution of length 11 with the even bins of the
// spectrum (the real parts), the pair differences with alternating signs
// e_q through one with the odd bins (the imaginary parts). Each convolution
// of length 11:
//   a forward DFT of length 11 by direct evaluation over the symmetric
//     pairs A_t = c_t + c_(11-t), M_t = c_t - c_(11-t) (the products of
//     DirectSymmetric_11_R; cosine sums in the order t = 2, 1, 5, 3, 4 after
//     the data value, sine sums in an order of their own for each j);
//   the products Z_j = S_j*beta_(2j) and W_j = E_j*i*conj(beta_(11-2j)),
//     D_c = x[0] - S_0/22 and D_s = -(sqrt(23)/22)*E_0;
//   an inverse DFT of length 11 with real output by Rader's algorithm for 11
//     with generator 2 (RaderWinograd_11_H: fold, two DFTs of length 5, 18
//     products with the inner spectrum, recombination, an inverse step of
//     length 5), its F1 formed (T- + cA*h3) - cB*h1 in the sine transform.
// X[14^m mod 23] = y_c[m] + i*(-1)^m*y_s[m]; Im X[11], X[7], X[10], X[5]
// are formed as 0 - s*v. A value written with a leading minus is held
// negated and used with the opposite operation. In 32f every formula with a
// product is one step in double rounded once; every other sum, and every
// output, is single. Table: |cos| of 4pi/11, 2pi/11, 10pi/11, 6pi/11,
// 8pi/11, sin of 10pi/11, 4pi/11, 2pi/11, 6pi/11, 8pi/11, 1/22, the
// spectrum magnitudes of bins 1 to 10 (Im first for bins 8 and 9),
// sqrt(23)/22, cA, cB, sA, sB, 1/10, the inner spectrum magnitudes
// sigma1, rho1, rho2, sigma2, rho3, sigma3, rho4, sigma4, sqrt(11)/10, then
// the scale values. Seven values are printed one unit from the double
// nearest to their formula: |Im beta_5|, |Re beta_6|, |Im beta_9|, rho4 and
// sqrt(11)/10 above it, |Im beta_7| and rho2 below it.
#include <cmath>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_real_fwd/length_23.cpp";

std::vector<RaderRealConstant> constants() {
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

// The signs of Re B[k] and Im B[k], k = 1..10.
const char* kReSigns = "+++++++--+";
const char* kImSigns = "-+++++--+-";

std::string S(int i) { return std::to_string(i); }

// The signed constant of cos(2*pi*m/11) or sin(2*pi*m/11) as a term
// "+ cs1*" / "- sn3*".
std::string trig(bool sine, int m) {
  m = ((m % 11) + 11) % 11;
  const int r = m <= 5 ? m : 11 - m;
  const double v = sine ? sin2pi_f64(m, 11) : cos2pi_f64(m, 11);
  return std::string(v < 0 ? "- " : "+ ") + (sine ? "sn" : "cs") + S(r) + "*";
}

// The inverse DFT of length 11 with real output on D and (a_j, b_j):
// values named with the prefix P, outputs P + "y0" .. P + "y10".
void inverse11(std::vector<std::string>& v, const std::string& P, const std::string& D, const std::string& a,
               const std::string& b, bool sine) {
  auto A = [&](int j) { return a + S(j); };
  auto Bv = [&](int j) { return b + S(j); };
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

RaderRealForm form() {
  RaderRealForm f;
  f.prime = rader_real_prime(23, 5, 14);
  std::vector<std::string>& v = f.values;
  // Stage 1, pairs.
  for (int n = 1; n <= 11; ++n) {
    const std::string a = "x" + S(n), b = "x" + S(23 - n);
    v.push_back("u" + S(n) + " = " + a + " + " + b);
    v.push_back("d" + S(n) + " = " + a + " - " + b);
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
      std::string re = C + "Re" + S(j) + " = " + c0;
      for (int t : {2, 1, 5, 3, 4}) re += " " + trig(false, j * t) + C + "A" + S(t);
      v.push_back(re);
      // Im C_j = -(sum of sin(2*pi*j*t/11)*M_t), the terms in the order of j.
      std::string im;
      for (int i = 0; i < 5; ++i) {
        const int t = sine_order[j][i];
        std::string tr = trig(true, j * t);
        if (i == 0) tr = tr[0] == '-' ? "-" + tr.substr(2) : tr.substr(2);
        else tr = " " + tr;
        im += tr + C + "M" + S(t);
      }
      v.push_back(C + "Im" + S(j) + " = -(" + im + ")");
    }
  }
  // Stage 3, the products with the kernel spectrum.
  auto sg = [](const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; };
  for (int j = 1; j <= 5; ++j) {
    // Z_j = S_j*beta_(2j).
    const int k = 2 * j;
    const std::string K = S(k), J = S(j);
    const int rs = sg(kReSigns, k), is = sg(kImSigns, k);
    auto sgn = [](int s, bool first) { return first ? (s < 0 ? std::string("-") : std::string("")) : (s < 0 ? std::string(" - ") : std::string(" + ")); };
    v.push_back("ZRe" + J + " = " + sgn(rs, true) + "br" + K + "*sRe" + J + sgn(-is, false) + "bi" + K + "*sIm" + J);
    v.push_back("ZIm" + J + " = " + sgn(is, true) + "bi" + K + "*sRe" + J + sgn(rs, false) + "br" + K + "*sIm" + J);
  }
  for (int j = 1; j <= 5; ++j) {
    // W_j = E_j*i*conj(beta_(11-2j)).
    const int k = 11 - 2 * j;
    const std::string K = S(k), J = S(j);
    const int rs = sg(kReSigns, k), is = sg(kImSigns, k);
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
    f.outputs.push_back({Slot::re(bin[m]), "(cy" + S(m) + ")*s"});
    f.outputs.push_back({Slot::im(bin[m]), neg[m] ? "0 - s*(sy" + S(m) + ")" : "(sy" + S(m) + ")*s"});
  }
  return f;
}

KernelSpec length23(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 23, p, kFile, "RaderWinograd_23_R");
  expect_spectrum_signs(23, kReSigns, kImSigns);
  add_rader_real_constants(K, constants());
  run_rader_real_prime(K, form(), imag_slots({5, 7, 10, 11}));
  // 242 products, 300 additions and 4 sign changes, 23 scale products; 94
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 242, 94, 0), 300 + 4, 242 + 23);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 23, kFile, length23);

}  // namespace
}  // namespace qfxgen
