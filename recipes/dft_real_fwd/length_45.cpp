// Real forward DFT of length 45 into CCS, Pack and Perm: GoodThomas_5x9_R.
// Input class m: a_j = x[(9*j + 5*m) mod 45]; output X[(9*k1 + 5*k2) mod 45],
// a bin above 22 kept as the conjugate of bin 45 - k.
// Stage 1, DirectSymmetric_5_R with the root w5^4 on each class, with
// s1 = a1 + a4, d1 = a1 - a4, s2 = a3 + a2, d2 = a3 - a2: Y[0] = (s1 + s2) +
// a0, Y[1] = ((c1*s1 - c2*s2) + a0) + i*(sA*d1 - sB*d2),
// Y[2] = ((a0 - c2*s1) + c1*s2) + i*(sB*d1 + sA*d2).
// Stage 2, root w9^5. Column 0, CooleyTukey_9_R: for c = 0, 1, 2
// S_c = y[c+3] + y[c+6], D_c = y[c+3] - y[c+6], U_c = y[c] + S_c,
// R_c = y[c] - 0.5*S_c, Q_c = r3*D_c; A = U_1 + U_2, B = U_1 - U_2,
// Z[0] = U_0 + A, Z[3] = (U_0 - 0.5*A) + i*r3*B; the twiddles
// P1 = cos(pi/9)*R_1 + sin(pi/9)*Q_1 (carried for -Re w9^5*(R_1 + i*Q_1)),
// M1 = sin(pi/9)*R_1 - cos(pi/9)*Q_1, P2 = cos(2*pi/9)*R_2 + sin(2*pi/9)*Q_2,
// M2 = cos(2*pi/9)*Q_2 - sin(2*pi/9)*R_2; Ea = P2 - P1, Eb = M1 + M2,
// Ga = P1 + P2, Gb = M1 - M2; Z[1] = (R_0 + Ea, Q_0 + Eb); Kr = R_0 - 0.5*Ea,
// Ki = Q_0 - 0.5*Eb; Z[4] = (Kr - r3*Gb, Ki - r3*Ga), Z[7] = (Kr + r3*Gb,
// Ki + r3*Ga), output 2 taken as conj Z[7].
// Columns 1 and 2, the complex CooleyTukey_3x3: 3-point steps with the root
// w3^2 on (y[c], y[c+3], y[c+6]): U_c[0] = y[c] + S_c, H_c = y[c] - 0.5*S_c,
// V_c = r3*D_c, U_c[1] = (Re H - Im V, Im H + Re V), U_c[2] = (Re H + Im V,
// Im H - Re V); twiddles w9^5 at (1, 1) (P, M as in column 0), w9 at (1, 2)
// and (2, 1), w9^2 at (2, 2); 3-point steps over c for a = 0, 2:
// E = T_1 + T_2, G = T_1 - T_2, Z[a] = T_0 + E, K = T_0 - 0.5*E,
// Z[a+3] = (Re K - r3*Im G, Im K + r3*Re G), Z[a+6] = (Re K + r3*Im G,
// Im K - r3*Re G); for a = 1 on the carried P: Ea = Re T_2 - P,
// Eb = M + Im T_2, Ga = P + Re T_2, Gb = M - Im T_2, Z[1] = T_0 + Ea + i*Eb,
// K = T_0 - 0.5*(Ea, Eb), Z[4] = (Re K - r3*Gb, Im K - r3*Ga),
// Z[7] = (Re K + r3*Gb, Im K + r3*Ga).
// Im X[1], X[2], X[6], X[7], X[10], X[11], X[12], X[16], X[17], X[21] and
// X[22] are written 0 - s*v.
// In 32f the four weighted sums of each 5-point module, R_c, Q_c, H_c, V_c,
// the twiddle components, K, Kr, Ki and the products by r3 of the second
// 3-point steps are steps rounded once; Re and Im of X[15] (Z[3] of
// column 0) are steps scaled in double before their one rounding.
// Table: c1 = cos(2*pi/5), c2 = cos(pi/5), sA = sin(2*pi/5), sB = sin(pi/5),
// 0.5, r3 = sin(pi/3), cos(pi/9), sin(pi/9), cos(2*pi/9), sin(2*pi/9),
// cos(4*pi/9), sin(4*pi/9), then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

std::string at(const std::string& name, int i) { return name + std::to_string(i); }

// DirectSymmetric_5_R with the root w5^4.
WrittenModule direct_5_r_root4() {
  return {5,
          4,
          {"a0", "a1", "a2", "a3", "a4"},
          {"s1 = a1 + a4", "d1 = a1 - a4", "s2 = a3 + a2", "d2 = a3 - a2", "Y0 = (s1 + s2) + a0",
           "ReY1 = (c1*s1 - c2*s2) + a0", "ReY2 = (a0 - c2*s1) + c1*s2", "ImY1 = sA*d1 - sB*d2",
           "ImY2 = sB*d1 + sA*d2"},
          {"Y0", "ReY1, ImY1", "ReY2, ImY2"}};
}

// CooleyTukey_9_R with the root w9^5, on the real column.
WrittenModule cooley_tukey_9_r_root5() {
  std::vector<std::string> in, lines;
  for (int m = 0; m < 9; ++m) in.push_back(at("y", m));
  for (int c = 0; c < 3; ++c) {
    const std::string y0 = at("y", c), y3 = at("y", c + 3), y6 = at("y", c + 6);
    lines.push_back(at("S", c) + " = " + y3 + " + " + y6);
    lines.push_back(at("D", c) + " = " + y3 + " - " + y6);
    lines.push_back(at("U", c) + " = " + y0 + " + " + at("S", c));
    lines.push_back(at("R", c) + " = " + y0 + " - half*" + at("S", c));
    lines.push_back(at("Q", c) + " = r3*" + at("D", c));
  }
  lines.insert(lines.end(),
               {"A = U1 + U2", "B = U1 - U2", "Z0 = U0 + A", "ReZ3 = U0 - half*A", "ImZ3 = r3*B",
                "P1 = cp9*R1 + sp9*Q1", "M1 = sp9*R1 - cp9*Q1", "P2 = c29*R2 + s29*Q2", "M2 = c29*Q2 - s29*R2",
                "Ea = P2 - P1", "Eb = M1 + M2", "Ga = P1 + P2", "Gb = M1 - M2", "Z1r = R0 + Ea", "Z1i = Q0 + Eb",
                "Kr = R0 - half*Ea", "Ki = Q0 - half*Eb", "rGb = r3*Gb", "rGa = r3*Ga", "Z4r = Kr - rGb",
                "Z4i = Ki - rGa", "Z7r = Kr + rGb", "Z7i = Ki + rGa"});
  return {9, 5, in, lines, {"Z0", "Z1r, Z1i", "Z7r, -Z7i", "ReZ3, ImZ3", "Z4r, Z4i"}};
}

// The complex CooleyTukey_3x3 with the root w9^5, on columns 1 and 2.
WrittenModule cooley_tukey_3x3_root5() {
  std::vector<std::string> in, lines;
  for (int m = 0; m < 9; ++m) in.push_back(at("yr", m) + ", " + at("yi", m));
  // 3-point steps with the root w3^2 over (y[c], y[c+3], y[c+6]).
  for (int c = 0; c < 3; ++c)
    for (const char* part : {"r", "i"}) {
      const std::string p = part;
      const std::string y0 = at("y" + p, c), y3 = at("y" + p, c + 3), y6 = at("y" + p, c + 6);
      lines.push_back(at("S" + p, c) + " = " + y3 + " + " + y6);
      lines.push_back(at("D" + p, c) + " = " + y3 + " - " + y6);
      lines.push_back(at("U0" + p, c) + " = " + y0 + " + " + at("S" + p, c));
      lines.push_back(at("H" + p, c) + " = " + y0 + " - half*" + at("S" + p, c));
      lines.push_back(at("V" + p, c) + " = r3*" + at("D" + p, c));
    }
  for (int c = 0; c < 3; ++c) {
    const std::string n = std::to_string(c);
    lines.insert(lines.end(), {"U1r" + n + " = Hr" + n + " - Vi" + n, "U1i" + n + " = Hi" + n + " + Vr" + n,
                               "U2r" + n + " = Hr" + n + " + Vi" + n, "U2i" + n + " = Hi" + n + " - Vr" + n});
  }
  // Twiddles: w9^5 at (1, 1), its real part carried negated; w9 at (1, 2)
  // and (2, 1); w9^2 at (2, 2).
  lines.insert(lines.end(),
               {"P = cp9*U1r1 + sp9*U1i1", "M = sp9*U1r1 - cp9*U1i1", "T12r = c29*U2r1 + s29*U2i1",
                "T12i = c29*U2i1 - s29*U2r1", "T21r = c29*U1r2 + s29*U1i2", "T21i = c29*U1i2 - s29*U1r2",
                "T22r = c49*U2r2 + s49*U2i2", "T22i = c49*U2i2 - s49*U2r2"});
  // 3-point steps over c for a = 0 and a = 2.
  struct Column {
    std::string a, t0r, t0i, t1r, t1i, t2r, t2i;
  };
  for (const Column& k : {Column{"0", "U0r0", "U0i0", "U0r1", "U0i1", "U0r2", "U0i2"},
                          Column{"2", "U2r0", "U2i0", "T12r", "T12i", "T22r", "T22i"}}) {
    const std::string a = k.a, a3 = std::to_string(std::stoi(a) + 3), a6 = std::to_string(std::stoi(a) + 6);
    lines.insert(lines.end(), {"Er" + a + " = " + k.t1r + " + " + k.t2r, "Ei" + a + " = " + k.t1i + " + " + k.t2i,
                               "Gr" + a + " = " + k.t1r + " - " + k.t2r, "Gi" + a + " = " + k.t1i + " - " + k.t2i,
                               "Z" + a + "r = " + k.t0r + " + Er" + a, "Z" + a + "i = " + k.t0i + " + Ei" + a,
                               "Kr" + a + " = " + k.t0r + " - half*Er" + a, "Ki" + a + " = " + k.t0i + " - half*Ei" + a,
                               "rGr" + a + " = r3*Gr" + a, "rGi" + a + " = r3*Gi" + a,
                               "Z" + a3 + "r = Kr" + a + " - rGi" + a, "Z" + a3 + "i = Ki" + a + " + rGr" + a,
                               "Z" + a6 + "r = Kr" + a + " + rGi" + a, "Z" + a6 + "i = Ki" + a + " - rGr" + a});
  }
  // a = 1, with the carried P = -Re T_1[1].
  lines.insert(lines.end(), {"Ea = T21r - P", "Eb = M + T21i", "Ga = P + T21r", "Gb = M - T21i", "Z1r = U1r0 + Ea",
                             "Z1i = U1i0 + Eb", "Kr1 = U1r0 - half*Ea", "Ki1 = U1i0 - half*Eb", "rGb = r3*Gb",
                             "rGa = r3*Ga", "Z4r = Kr1 - rGb", "Z4i = Ki1 - rGa", "Z7r = Kr1 + rGb", "Z7i = Ki1 + rGa"});
  std::vector<std::string> out;
  for (int k = 0; k < 9; ++k) out.push_back(at("Z", k) + "r, " + at("Z", k) + "i");
  return {9, 5, in, lines, out};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 45) {
  RealKernel K(Family::RealForward, fmt, 45, p, QFX_RECIPE, "GoodThomas_5x9_R");
  K.constant("c1", printed_f64("cos(2*pi/5)", cos2pi_f64(1, 5), "0.30901699437494745"));
  K.constant("c2", printed_f64("cos(pi/5)", cos2pi_f64(1, 10), "0.80901699437494745"));
  K.constant("sA", printed_f64("sin(2*pi/5)", sin2pi_f64(1, 5), "0.95105651629515353"));
  K.constant("sB", printed_f64("sin(pi/5)", sin2pi_f64(1, 10), "0.58778525229247314"));
  K.constant("half", printed_f64("1/2", 0.5, "0.5"));
  K.constant("r3", printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.86602540378443860"));
  K.constant("cp9", printed_f64("cos(pi/9)", cos2pi_f64(1, 18), "0.93969262078590843"));
  K.constant("sp9", printed_f64("sin(pi/9)", sin2pi_f64(1, 18), "0.34202014332566871"));
  K.constant("c29", printed_f64("cos(2*pi/9)", cos2pi_f64(1, 9), "0.76604444311897801"));
  K.constant("s29", printed_f64("sin(2*pi/9)", sin2pi_f64(1, 9), "0.64278760968653936"));
  K.constant("c49", printed_f64("cos(4*pi/9)", cos2pi_f64(2, 9), "0.17364817766693036"));
  K.constant("s49", printed_f64("sin(4*pi/9)", sin2pi_f64(2, 9), "0.98480775301220802"));
  real_scale_entries(K, {"0.14907119849998599", "0.022222222222222223"},
                     {"0.14907120168209076", "0.022222222760319710"});
  const GoodThomasR form{5,
                         9,
                         written_real(direct_5_r_root4()),
                         written_real(cooley_tukey_9_r_root5()),
                         written_complex(cooley_tukey_3x3_root5()),
                         {"A", "B", "C", "D", "E", "F", "G", "H", "I"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 6, 7, 10, 11, 12, 16, 17, 21, 22}));
  // 172 products in 116 roundings (2 outputs scaled in double), 300
  // additions and 11 subtractions from zero, 45 scale products.
  return expect_counts(expect_steps(K.finish(), 172, 116, 2), 300 + 11, 172 + 45);
}
