// Hartley transform of length 14 = 2*7: the pair-class arrangement (whole-
// length pairs, the 2-point step on them, 7-point cosine and sine sums over
// the classes (2, 5), (4, 3), (6, 1)), then the last step of HartleyFromDFT.
// w+ = x0 + x7, w- = x0 - x7, p[j] = x[j] + x[14-j], q[j] = x[j] - x[14-j];
// for class i = (e, o): a_i = p_e + p_o, b_i = q_e - q_o, d_i = p_e - p_o,
// u_i = q_e + q_o. The sums of the representatives are checked below as
// written; H[0] = (((w+ + a1) + a2) + a3)*s, H[7] = (((w- + d1) + d2) + d3)*s.
// Table: |cos(4*pi/7)|, |cos(6*pi/7)|, cos(2*pi/7), sin(4*pi/7),
// sin(6*pi/7), sin(2*pi/7), then the scale values.
#include "gen/constants.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

// k, C[k], S[k]; H[k] = (C + S)*s, H[14-k] = (C - S)*s. c1, c2, c3 are the
// magnitudes of cos(2*pi/7), cos(4*pi/7), cos(6*pi/7); s1, s2, s3 the sines.
const std::vector<PairClassSums> kSums = {
    {2, "wp - c2*a1 - c3*a2 + c1*a3", "s2*b1 - s3*b2 - s1*b3"},
    {10, "wp - c3*a1 + c1*a2 - c2*a3", "s3*b1 - s1*b2 + s2*b3"},
    {8, "wp + c1*a1 - c2*a2 - c3*a3", "s1*b1 + s2*b2 + s3*b3"},
    {9, "wm - c2*d1 - c3*d2 + c1*d3", "s2*u1 - s3*u2 - s1*u3"},
    {3, "wm - c3*d1 + c1*d2 - c2*d3", "s3*u1 - s1*u2 + s2*u3"},
    {1, "wm + c1*d1 - c2*d2 - c3*d3", "s1*u1 + s2*u2 + s3*u3"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 14) {
  RealKernel K(Family::Hartley, Format::CCS, 14, p, QFX_RECIPE, "pair classes 2x7 + HartleyFromDFT");
  add_table_constants(K, {{"c2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                          {"c3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                          {"c1", cos2pi_f64(1, 7), "0.6234898018587335"},
                          {"s2", sin2pi_f64(2, 7), "0.9749279121818236"},
                          {"s3", sin2pi_f64(3, 7), "0.4338837391175581"},
                          {"s1", sin2pi_f64(1, 7), "0.7818314824680298"}});
  run_hartley_pair_classes(K, kSums, "wp + a1 + a2 + a3", "wm + d1 + d2 + d3", "SSSIII");
  return expect_hartley_counts(K.finish(), 36, 74, 14, 12);
}
