// Hartley transform of length 13: RaderCosSin (g = 2, n = 6;
// schemes/hartley.h), then the last step of HartleyFromDFT.
// Rader order a = (u1, u2, u4, u5, u3, u6), e = (d1, d2, d4, -d5, d3, d6).
//   Cosine spectrum: GoodThomas 6 = 3x2, the 3-point modules first on the
//     triples (a0, a2, a4) and (a3, a5, a1): T0 = t0 + (t1 + t2),
//     T1 = t0 - 0.5*(t1 + t2), T2 = s3*(t1 - t2); then A0 = Te0 + To0,
//     A3 = Te0 - To0, A2 = (Te1 + To1) + i*(Te2 + To2),
//     A1 = (Te1 - To1) + i*(To2 - Te2).
//   Sine spectrum: c0 = d1 + i*d5, c1 = (s3*d2 - 0.5*d3) - i*(0.5*d2 + s3*d3),
//     c2 = (0.5*d4 - s3*d6) - i*(s3*d4 + 0.5*d6), then the complex 3-point
//     DFT with root exp(-2*pi*i/3): E1 = T0, E5 = T1 - i*T2, E9 = T1 + i*T2.
//   Products: P1 = B[2]*A1, P2 = B[4]*A2 (Im parts by the pairs
//     premultiplied by s3), P3 = (sqrt(13)/12)*A3, Q1, Q5, Q9 = i*B[k]*E[k].
//   Cosine inverse, 3x2 again: Ce0 = z + Re P2, h = z - 0.5*Re P2,
//     Ce+- = h +- s3*Im P2; Co0 = P3 + Re P1, h' = P3 - 0.5*Re P1,
//     Co+- = h' -+ s3*Im P1; C(0) = Ce0 + Co0, C(3) = Ce0 - Co0,
//     C(2) = Ce+ + Co+, C(5) = Ce+ - Co+, C(4) = Ce- + Co-, C(1) = Ce- - Co-.
//   Sine inverse: T[j] = Q9 + Q1*w^j + Q5*w^2j, w = exp(2*pi*i/3), as a
//     3-point module; S(4j) = Re T[j], S(4j+3) = -Im T[j].
// In 32f each formula with a product is one step in double rounded once.
// Table: 0.5, s3, 1/12, the pairs of bins 1 .. 5 (Im first in the odd bins),
// sqrt(13)/12, the pair of bin 4 and then of bin 2 times s3 (Im first), then
// the scale values. The stored 2*|Im B[2]|/12 and sqrt(13)/12 lie one unit
// below the doubles nearest to their formulas.
#include "schemes/hartley.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto B = [](const char* name) { return rader_cos_sin_constant(13, name); };
  const double s3 = cos2pi_f64(1, 12);
  // Two values are printed one unit below the double nearest to their
  // formula; the premultiplied pairs are the double products of s3 and the
  // stored pair values.
  const double ki2 = ulps_away(B("ki2"), -1);
  add_table_constants(K, {
                          {"h", 0.5, ""},
                          {"s3", s3, ""},
                          {"k0", B("k0"), ""},
                          {"ki1", B("ki1"), "0.31378278210316923"},
                          {"kr1", B("kr1"), "0.5124953431658732"},
                          {"kr2", B("kr2"), "0.5165207806234897"},
                          {"ki2", B("ki2"), "0.30711137115908277", -1},
                          {"ki3", B("ki3"), ""},
                          {"kr3", B("kr3"), ""},
                          {"kr4", B("kr4"), ""},
                          {"ki4", B("ki4"), ""},
                          {"ki5", B("ki5"), ""},
                          {"kr5", B("kr5"), ""},
                          {"kn", B("kn"), "0.3004626062886657", -1},
                          {"qki4", s3 * B("ki4"), "0.5035370328637666"},
                          {"qkr4", s3 * B("kr4"), "0.13146782826261083"},
                          {"qki2", s3 * ki2, "0.26596624921483725"},
                          {"qkr2", s3 * B("kr2"), "0.4473201176025111"},
                      });
}

RaderCosSinForm form() {
  RaderCosSinForm f;
  f.p = 13;
  f.g = 2;
  f.forward = {
      // Cosine spectrum, the 3-point modules on (a0, a2, a4) and (a3, a5, a1).
      "pe = a2 + a4", "Te0 = a0 + pe", "Te1 = a0 - h*pe", "me = a2 - a4", "Te2 = s3*me",
      "po = a5 + a1", "To0 = a3 + po", "To1 = a3 - h*po", "mo = a5 - a1", "To2 = s3*mo",
      "A0 = Te0 + To0", "A3 = Te0 - To0", "RA2 = Te1 + To1", "IA2 = Te2 + To2", "RA1 = Te1 - To1",
      "IA1 = To2 - Te2",
      // Sine spectrum: the rotated pairs, then the 3-point DFT.
      "Rc1 = s3*d2 - h*d3", "Ic1 = -(h*d2 + s3*d3)", "Rc2 = h*d4 - s3*d6", "Ic2 = -(s3*d4 + h*d6)",
      "cR = Rc1 + Rc2", "cI = Ic1 + Ic2", "RE1 = d1 + cR", "IE1 = d5 + cI", "R1 = d1 - h*cR", "I1 = d5 - h*cI",
      "mR = Rc1 - Rc2", "mI = Ic1 - Ic2", "R2 = s3*mR", "I2 = s3*mI",
      "RE5 = R1 + I2", "IE5 = I1 - R2", "RE9 = R1 - I2", "IE9 = I1 + R2",
  };
  f.a0 = "A0";
  f.cosine = {{1, "RA1", "IA1"}, {2, "RA2", "IA2"}, {3, "A3", ""}};
  f.premultiplied = {1, 2};
  f.sine = {{1, "RE1", "IE1"}, {5, "RE5", "IE5"}, {9, "RE9", "IE9"}};
  f.inverse = {
      // Cosine inverse, 3x2.
      "Ce0 = z + RP2", "he = z - h*RP2", "Cep = he + sIP2", "Cem = he - sIP2",
      "Co0 = P3 + RP1", "ho = P3 - h*RP1", "Cop = ho - sIP1", "Com = ho + sIP1",
      "C0 = Ce0 + Co0", "C3 = Ce0 - Co0", "C2 = Cep + Cop", "C5 = Cep - Cop", "C4 = Cem + Com",
      "C1 = Cem - Com",
      // Sine inverse, the 3-point DFT with root exp(+2*pi*i/3).
      "qR = RQ1 + RQ5", "qI = IQ1 + IQ5", "RT0 = RQ9 + qR", "IT0 = IQ9 + qI", "t1r = RQ9 - h*qR",
      "t1i = IQ9 - h*qI", "dR = RQ1 - RQ5", "dI = IQ1 - IQ5", "t2r = s3*dR", "t2i = s3*dI",
      "RT1 = t1r - t2i", "IT1 = t1i + t2r", "RT2 = t1r + t2i", "IT2 = t1i - t2r",
  };
  f.outputs = {
      {0, 1, "C0", "RT0"}, {3, 5, "C3", "-IT0"}, {4, 9, "C4", "RT1"},
      {7, 6, "C1", "-IT1"}, {8, 3, "C2", "RT2"}, {11, 2, "C5", "-IT2"},
  };
  return f;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 13) {
  RealKernel K(Family::Hartley, Format::CCS, 13, p, QFX_RECIPE, "RaderCosSin + HartleyFromDFT");
  add_constants(K);
  run_rader_cos_sin(K, form());
  // 44 products and 92 additions; in 32f 44 products and 23 additions in
  // double, 30 steps rounded once, 39 single values widened into them.
  return expect_double_additions(expect_hartley_counts(K.finish(), 44, 92, 39, 30), 23);
}
