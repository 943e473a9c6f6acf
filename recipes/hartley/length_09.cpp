// Hartley transform of length 9: the real forward CooleyTukey_9_R with the
// conjugate root, then the last step of HartleyFromDFT.
//  1. DirectSymmetric_3_R on (x[c]; x[c+3], x[c+6]), c = 0, 1, 2:
//     Pc = x[c+3] + x[c+6], Qc = x[c+3] - x[c+6], Tc = x[c] + Pc,
//     Rc = x[c] - 0.5*Pc, Jc = h*Qc.
//  2. Real column: U = T1 + T2, V = T1 - T2; C[0] = T0 + U,
//     C[3] = T0 - 0.5*U, S[3] = h*V.
//  3. Twiddles: A1 = g1*R1 - s1*J1, B1 = g1*J1 + s1*R1, A2, B2 likewise
//     with g2, s2 (angles 2*pi/9 and 4*pi/9).
//  4. Complex DirectSymmetric_3 over the classes: Sa = A1 + A2,
//     Sb = B1 + B2, Da = A1 - A2, Db = B1 - B2; C[1] = R0 + Sa,
//     S[1] = J0 + Sb; M = R0 - 0.5*Sa, K = J0 - 0.5*Sb, G = h*Db, E = h*Da;
//     C[2] = M + G, C[4] = M - G, S[4] = K + E, I[2] = K - E.
//  5. H[1], H[8] from S[1]; H[2] = C[2] - I[2], H[7] = C[2] + I[2]; H[3],
//     H[6] from S[3]; H[4], H[5] from S[4].
// Table: h = sin(pi/3), 0.5, g1, s1, g2, s2, then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 9) {
  RealKernel K(Family::Hartley, Format::CCS, 9, p, QFX_RECIPE, "CooleyTukey_9_R + HartleyFromDFT");
  add_table_constants(K, {{"S1", sin2pi_f64(1, 3), "0.8660254037844386"},
                          {"C1", 0.5, "0.5"},
                          {"c1_9", cos2pi_f64(1, 9), "0.76604444311897801"},
                          {"s1_9", sin2pi_f64(1, 9), "0.64278760968653936"},
                          {"c2_9", cos2pi_f64(2, 9), "0.17364817766693036"},
                          {"s2_9", sin2pi_f64(2, 9), "0.98480775301220802"}});
  run_hartley_from_dft(K, cooley_tukey_r_module(cooley_tukey_9_r()), -1, "SISS");
  return expect_hartley_counts(K.finish(), 20, 40, 22, 16);
}
