// Real forward DFT of length 40 into CCS, Pack and Perm: GoodThomas_8x5_R.
// Input class b, position j: a_j = x[(5*j + 8*b) mod 40]; output
// X[(5*m + 8*r) mod 40] = Z_m[r], a bin above 20 kept as the conjugate of
// bin 40 - k.
// Stage 1, SplitRadixReal_8 with the root w8^5 on each class, with
// g1 = c*(a1 - a5), g3 = c*(a3 - a7): Y[0] = ((a0 + a4) + (a2 + a6)) +
// ((a1 + a5) + (a3 + a7)), Y[4] the same with the last '+' a '-';
// Y[1] = ((a0 - a4) + (g3 - g1)) + i*((g3 + g1) - (a2 - a6));
// Re Y[2] = (a0 + a4) - (a2 + a6), Q = (a1 + a5) - (a3 + a7) carried for
// -Im Y[2]; Y[3] = ((a0 - a4) - (g3 - g1)) + i*((a2 - a6) + (g3 + g1)).
// Stage 2, root w5^3 over the classes T0..T4 of each column.
// Columns 0 and 4, DirectSymmetric_5_R with p1 = T1 + T4, d1 = T1 - T4,
// p2 = T2 + T3, d2 = T3 - T2: Z[0] = (T0 + p1) + p2,
// Z[1] = ((T0 - c1*p1) + c2*p2) + i*(s2*d1 + s1*d2),
// Z[2] = ((T0 + c2*p1) - c1*p2) + i*(s2*d2 - s1*d1).
// Columns 1 and 3, the complex DirectSymmetric_5 on (Tr, Ti): the pair
// values P1, M1 = T1 - T4, P2, M2 = T3 - T2 of each part;
// A1 = (T0 - c1*P1) + c2*P2, A2 = (T0 + c2*P1) - c1*P2 of each part,
// Br1 = s2*Mr1 + s1*Mr2, Bi1 = s2*Mi1 + s1*Mi2, Br2 = s2*Mr2 - s1*Mr1,
// Bi2 = s1*Mi1 - s2*Mi2; Z[0] = (T0 + P1) + P2, Z[1] = (Ar1 - Bi1,
// Ai1 + Br1), Z[2] = (Ar2 + Bi2, Ai2 + Br2), Z[3] = (Ar2 - Bi2, Ai2 - Br2),
// Z[4] = (Ar1 + Bi1, Ai1 - Br1).
// Column 2, the same on the real parts and the carried H = Q = -Ti:
// Mi1 = H4 - H1, Mi2 = H2 - H3, Hp1 = H1 + H4, Hp2 = H2 + H3,
// Ai1 = (c1*Hp1 - H0) - c2*Hp2, Ai2 = (c1*Hp2 - H0) - c2*Hp1, and
// (H0 + Hp1) + Hp2 carried for -Im Z[0].
// Im X[1], X[3], X[4], X[6], X[9], X[10], X[11], X[12], X[14], X[17] and
// X[19] are written 0 - s*v.
// In 32f g1, g3, the A and B values of the complex columns are steps
// rounded once; the cosine and sine sums of columns 0 and 4 (Re and Im of
// X[4], X[8], X[12], X[16]) are steps scaled in double, Im X[4] and
// Im X[12] subtracted from zero in double, before their one rounding.
// Table: c = cos(pi/4), c1 = cos(pi/5), c2 = cos(2*pi/5), s2 = sin(pi/5),
// s1 = sin(2*pi/5), then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

// SplitRadixReal_8 with the root w8^5.
WrittenModule split_radix_8_root5() {
  return {8,
          5,
          {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"},
          {"d15 = a1 - a5", "d37 = a3 - a7", "g1 = c*d15", "g3 = c*d37",
           "Y0 = ((a0 + a4) + (a2 + a6)) + ((a1 + a5) + (a3 + a7))",
           "Y4 = ((a0 + a4) + (a2 + a6)) - ((a1 + a5) + (a3 + a7))", "ReY1 = (a0 - a4) + (g3 - g1)",
           "ImY1 = (g3 + g1) - (a2 - a6)", "ReY2 = (a0 + a4) - (a2 + a6)", "Q = (a1 + a5) - (a3 + a7)",
           "ReY3 = (a0 - a4) - (g3 - g1)", "ImY3 = (a2 - a6) + (g3 + g1)"},
          {"Y0", "ReY1, ImY1", "ReY2, -Q", "ReY3, ImY3", "Y4"}};
}

// DirectSymmetric_5_R with the root w5^3, on the real columns 0 and 4.
WrittenModule direct_5_r_root3() {
  return {5,
          3,
          {"T0", "T1", "T2", "T3", "T4"},
          {"p1 = T1 + T4", "d1 = T1 - T4", "p2 = T2 + T3", "d2 = T3 - T2", "Z0 = (T0 + p1) + p2",
           "ReZ1 = (T0 - c1*p1) + c2*p2", "ImZ1 = s2*d1 + s1*d2", "ReZ2 = (T0 + c2*p1) - c1*p2",
           "ImZ2 = s2*d2 - s1*d1"},
          {"Z0", "ReZ1, ImZ1", "ReZ2, ImZ2"}};
}

// The complex DirectSymmetric_5 with the root w5^3. `carried`: column 2,
// whose imaginary parts come negated (H = -Ti).
WrittenModule direct_5_root3(bool carried) {
  std::vector<std::string> in, lines = {"Pr1 = Tr1 + Tr4", "Mr1 = Tr1 - Tr4", "Pr2 = Tr2 + Tr3", "Mr2 = Tr3 - Tr2"};
  for (int b = 0; b < 5; ++b)
    in.push_back("Tr" + std::to_string(b) + (carried ? ", -H" : ", Ti") + std::to_string(b));
  if (!carried) {
    lines.insert(lines.end(), {"Pi1 = Ti1 + Ti4", "Mi1 = Ti1 - Ti4", "Pi2 = Ti2 + Ti3", "Mi2 = Ti3 - Ti2"});
  } else {
    lines.insert(lines.end(), {"Hp1 = H1 + H4", "Mi1 = H4 - H1", "Hp2 = H2 + H3", "Mi2 = H2 - H3"});
  }
  lines.insert(lines.end(), {"Ar1 = (Tr0 - c1*Pr1) + c2*Pr2"});
  lines.push_back(carried ? "Ai1 = (c1*Hp1 - H0) - c2*Hp2" : "Ai1 = (Ti0 - c1*Pi1) + c2*Pi2");
  lines.push_back("Ar2 = (Tr0 + c2*Pr1) - c1*Pr2");
  lines.push_back(carried ? "Ai2 = (c1*Hp2 - H0) - c2*Hp1" : "Ai2 = (Ti0 + c2*Pi1) - c1*Pi2");
  lines.insert(lines.end(), {"Br1 = s2*Mr1 + s1*Mr2", "Bi1 = s2*Mi1 + s1*Mi2", "Br2 = s2*Mr2 - s1*Mr1",
                             "Bi2 = s1*Mi1 - s2*Mi2", "Z0r = (Tr0 + Pr1) + Pr2"});
  lines.push_back(carried ? "Z0n = (H0 + Hp1) + Hp2" : "Z0i = (Ti0 + Pi1) + Pi2");
  lines.insert(lines.end(), {"Z1r = Ar1 - Bi1", "Z1i = Ai1 + Br1", "Z2r = Ar2 + Bi2", "Z2i = Ai2 + Br2",
                             "Z3r = Ar2 - Bi2", "Z3i = Ai2 - Br2", "Z4r = Ar1 + Bi1", "Z4i = Ai1 - Br1"});
  return {5, 3, in, lines,
          {carried ? "Z0r, -Z0n" : "Z0r, Z0i", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i", "Z4r, Z4i"}};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 40) {
  RealKernel K(Family::RealForward, fmt, 40, p, QFX_RECIPE, "GoodThomas_8x5_R");
  K.constant("c", printed_f64("cos(pi/4)", cos2pi_f64(1, 8), "0.70710678118654757"));
  K.constant("c1", printed_f64("cos(pi/5)", cos2pi_f64(1, 10), "0.80901699437494745"));
  K.constant("c2", printed_f64("cos(2*pi/5)", cos2pi_f64(1, 5), "0.30901699437494745"));
  K.constant("s2", printed_f64("sin(pi/5)", sin2pi_f64(1, 10), "0.58778525229247314"));
  K.constant("s1", printed_f64("sin(2*pi/5)", sin2pi_f64(1, 5), "0.95105651629515353"));
  real_scale_entries(K, {"0.15811388300841897", "0.025000000000000001"}, {"0.158113882", "0.0250000004"});
  const GoodThomasR form{8,
                         5,
                         written_real(split_radix_8_root5()),
                         written_real(direct_5_r_root3()),
                         written_complex(direct_5_root3(false), {{2, direct_5_root3(true)}}),
                         {"A", "B", "C", "D", "E"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 3, 4, 6, 9, 10, 11, 12, 14, 17, 19}));
  // 74 products in 42 roundings (8 outputs scaled in double), 220 additions
  // and 11 subtractions from zero, 40 scale products.
  return expect_counts(expect_steps(K.finish(), 74, 42, 8), 220 + 11, 74 + 40);
}
