// Real forward DFT of length 48 into CCS, Pack and Perm: GoodThomas_16x3_R.
// Input class c: y[j] = x[(3*j + 16*c) mod 48]; output
// X[(3*k1 + 16*k2) mod 48], a bin above 24 kept as the conjugate of bin
// 48 - k.
// Stage 1, SplitRadixReal_16 with the root w16^3 on each class:
// p_j = y[j] + y[j+8], q_j = y[j] - y[j+8]; a = p0 + p4, b = p0 - p4,
// e = p2 + p6, f = p2 - p6, E0 = a + e, E4 = a - e, g = p1 + p5, h = p3 + p7,
// G = g + h, H = g - h; A[0] = E0 + G, A[8] = E0 - G, A[4] = E4 + i*H.
// r6 = c4*q6, r2 = c4*q2, m3 = c4*(p3 - p7), m1 = c4*(p1 - p5);
// u1 = r6 - r2, u2 = r6 + r2, z1 = m3 - m1, z2 = m3 + m1;
// A[2] = (b + z1) + i*(f - z2), Re A[6] = b - z1, f + z2 carried for
// -Im A[6]. T0 = q0 - u1, T1 = q0 + u1, T2 = q4 + u2, T3 = q4 - u2.
// P1 = s8*q1 + c8*q5, Q1 = s8*q5 - c8*q1, P3 = c8*q3 + s8*q7,
// Q3 = s8*q3 - c8*q7; D1 = P1 - P3, D2 = P1 + P3, D3 = Q1 + Q3, D4 = Q1 - Q3.
// A[1] = (T1 + D1) + i*(T3 + D3), Re A[7] = T1 - D1 with T3 - D3 carried
// for -Im A[7], Re A[3] = T0 + D4 with T2 - D2 carried for -Im A[3],
// A[5] = (T0 - D4) + i*(T2 + D2).
// Stage 2, root w3 over the classes a_0, a_1, a_2 of each column.
// Columns 0 and 8, DirectSymmetric_3_R: sg = a_1 + a_2, dg = a_1 - a_2;
// Y0 = a_0 + sg, Re Y1 = a_0 - 0.5*sg, c3*dg carried for -Im Y1.
// Columns 1, 2, 4, 5, the complex DirectSymmetric_3: sr, dr, si, di the sums
// and differences of the parts of a_1, a_2; Y0 = (Re a_0 + sr, Im a_0 + si);
// tr = Re a_0 - 0.5*sr, ti = Im a_0 - 0.5*si, mr = c3*dr, mi = c3*di;
// Y1 = (tr + mi, ti - mr), Y2 = (tr - mi, ti + mr). Columns 3, 6, 7 on the
// carried n_c = -Im a_c: si' = n_1 + n_2, di = n_2 - n_1,
// ti = 0.5*si' - n_0, n_0 + si' carried for -Im Y0.
// Im X[1], X[4], X[7], X[9], X[10], X[11], X[13], X[14], X[16], X[17],
// X[18], X[20], X[21] and X[23] are written 0 - s*v.
// In 32f the c4 products, the twiddle components P1, Q1, P3, Q3, and tr,
// ti, mr, mi are steps rounded once; Re and Im of X[8] and X[16] are steps
// scaled in double (Im X[16] subtracted from zero in double) before their
// one rounding.
// Table: c4 = cos(pi/4), s8 = sin(pi/8), c8 = cos(pi/8), 0.5,
// c3 = sin(pi/3), then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

// SplitRadixReal_16 with the root w16^3.
WrittenModule split_radix_16_root3() {
  std::vector<std::string> in, lines;
  for (int j = 0; j < 16; ++j) in.push_back("y" + std::to_string(j));
  for (int j = 0; j < 8; ++j) {
    const std::string a = "y" + std::to_string(j), b = "y" + std::to_string(j + 8);
    lines.push_back("p" + std::to_string(j) + " = " + a + " + " + b);
    lines.push_back("q" + std::to_string(j) + " = " + a + " - " + b);
  }
  lines.insert(lines.end(),
               {"a = p0 + p4", "b = p0 - p4", "e = p2 + p6", "f = p2 - p6", "E0 = a + e", "E4 = a - e",
                "g = p1 + p5", "h = p3 + p7", "G = g + h", "H = g - h", "A0 = E0 + G", "A8 = E0 - G",
                "r6 = c4*q6", "r2 = c4*q2", "dp37 = p3 - p7", "dp15 = p1 - p5", "m3 = c4*dp37", "m1 = c4*dp15",
                "u1 = r6 - r2", "u2 = r6 + r2", "z1 = m3 - m1", "z2 = m3 + m1", "ReA2 = b + z1", "ImA2 = f - z2",
                "ReA6 = b - z1", "N6 = f + z2", "T0 = q0 - u1", "T1 = q0 + u1", "T2 = q4 + u2", "T3 = q4 - u2",
                "P1 = s8*q1 + c8*q5", "Q1 = s8*q5 - c8*q1", "P3 = c8*q3 + s8*q7", "Q3 = s8*q3 - c8*q7",
                "D1 = P1 - P3", "D2 = P1 + P3", "D3 = Q1 + Q3", "D4 = Q1 - Q3", "ReA1 = T1 + D1", "ImA1 = T3 + D3",
                "ReA7 = T1 - D1", "N7 = T3 - D3", "ReA3 = T0 + D4", "N3 = T2 - D2", "ReA5 = T0 - D4",
                "ImA5 = T2 + D2"});
  return {16,
          3,
          in,
          lines,
          {"A0", "ReA1, ImA1", "ReA2, ImA2", "ReA3, -N3", "E4, H", "ReA5, ImA5", "ReA6, -N6", "ReA7, -N7", "A8"}};
}

// DirectSymmetric_3_R with the root w3, on the real columns 0 and 8.
WrittenModule direct_3_r() {
  return {3,
          1,
          {"a0", "a1", "a2"},
          {"sg = a1 + a2", "dg = a1 - a2", "Y0 = a0 + sg", "ReY1 = a0 - half*sg", "m = c3*dg"},
          {"Y0", "ReY1, -m"}};
}

// The complex DirectSymmetric_3 with the root w3; `carried`: columns 3, 6
// and 7, whose imaginary parts come negated (n = -Im).
WrittenModule direct_3(bool carried) {
  std::vector<std::string> lines = {"sr = ra1 + ra2", "dr = ra1 - ra2"};
  if (carried)
    lines.insert(lines.end(), {"si' = n1 + n2", "di = n2 - n1", "Y0r = ra0 + sr", "Y0n = n0 + si'",
                               "tr = ra0 - half*sr", "ti = half*si' - n0"});
  else
    lines.insert(lines.end(), {"si = ia1 + ia2", "di = ia1 - ia2", "Y0r = ra0 + sr", "Y0i = ia0 + si",
                               "tr = ra0 - half*sr", "ti = ia0 - half*si"});
  lines.insert(lines.end(),
               {"mr = c3*dr", "mi = c3*di", "Y1r = tr + mi", "Y1i = ti - mr", "Y2r = tr - mi", "Y2i = ti + mr"});
  if (carried) return {3, 1, {"ra0, -n0", "ra1, -n1", "ra2, -n2"}, lines, {"Y0r, -Y0n", "Y1r, Y1i", "Y2r, Y2i"}};
  return {3, 1, {"ra0, ia0", "ra1, ia1", "ra2, ia2"}, lines, {"Y0r, Y0i", "Y1r, Y1i", "Y2r, Y2i"}};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 48) {
  RealKernel K(Family::RealForward, fmt, 48, p, QFX_RECIPE, "GoodThomas_16x3_R");
  K.constant("c4", printed_f64("cos(pi/4)", cos2pi_f64(1, 8), "0.70710678118654757"));
  K.constant("s8", printed_f64("sin(pi/8)", sin2pi_f64(1, 16), "0.38268343236508978"));
  K.constant("c8", printed_f64("cos(pi/8)", cos2pi_f64(1, 16), "0.92387953251128674"));
  K.constant("half", printed_f64("1/2", 0.5, "0.5"));
  K.constant("c3", printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.86602540378443860"));
  // 64f 1/sqrt(48): 1 over the double square root, one unit above the
  // double nearest to 1/sqrt(48).
  real_scale_entries(K, {"0.14433756729740646", "0.020833333333333332"},
                     {"0.14433756470680237", "0.020833333954215050"});
  const WrittenModule carried = direct_3(true);
  const GoodThomasR form{16,
                         3,
                         written_real(split_radix_16_root3()),
                         written_real(direct_3_r()),
                         written_complex(direct_3(false), {{3, carried}, {6, carried}, {7, carried}}),
                         {"A", "B", "C"}};
  run_real_forward(K, good_thomas_r_module(form),
                   imag_slots({1, 4, 7, 9, 10, 11, 13, 14, 16, 17, 18, 20, 21, 23}));
  // 68 products in 56 roundings (4 outputs scaled in double), 266 additions
  // and 14 subtractions from zero, 48 scale products.
  return expect_counts(expect_steps(K.finish(), 68, 56, 4), 266 + 14, 68 + 48);
}
