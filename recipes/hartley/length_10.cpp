// Hartley transform of length 10 = 2*5: the pair-class arrangement (whole-
// length pairs, the 2-point step on them, 5-point cosine and sine sums over
// the classes (2, 3), (4, 1)), then the last step of HartleyFromDFT.
// w+ = x0 + x5, w- = x0 - x5, p[j] = x[j] + x[10-j], q[j] = x[j] - x[10-j];
// a1 = p2 + p3, a2 = p4 + p1, b1 = q2 - q3, b2 = q4 - q1, d1 = p2 - p3,
// d2 = p4 - p1, u1 = q2 + q3, u2 = q4 + q1. The sums of the representatives
// are checked below as written; H[0] = ((w+ + a1) + a2)*s,
// H[5] = ((w- + d1) + d2)*s. Table: |cos(4*pi/5)|, cos(2*pi/5),
// sin(4*pi/5), sin(2*pi/5), then the scale values.
#include "gen/constants.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

// k, C[k], S[k]; H[k] = (C + S)*s, H[10-k] = (C - S)*s.
const std::vector<PairClassSums> kSums = {
    {2, "wp - c1*a1 + c2*a2", "s2*b1 - s1*b2"},
    {6, "wp + c2*a1 - c1*a2", "s1*b1 + s2*b2"},
    {7, "wm - c1*d1 + c2*d2", "s2*u1 - s1*u2"},
    {1, "wm + c2*d1 - c1*d2", "s1*u1 + s2*u2"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 10) {
  RealKernel K(Family::Hartley, Format::CCS, 10, p, QFX_RECIPE, "pair classes 2x5 + HartleyFromDFT");
  add_table_constants(K, {{"c1", -cos2pi_f64(2, 5), "0.8090169943749475"},
                          {"c2", cos2pi_f64(1, 5), "0.30901699437494745"},
                          {"s2", sin2pi_f64(2, 5), "0.5877852522924731"},
                          {"s1", sin2pi_f64(1, 5), "0.9510565162951535"}});
  run_hartley_pair_classes(K, kSums, "wp + a1 + a2", "wm + d1 + d2", "SSII");
  return expect_hartley_counts(K.finish(), 16, 42, 10, 8);
}
