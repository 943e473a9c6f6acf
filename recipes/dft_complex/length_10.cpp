// Complex DFT of length 10, both directions, each with a twin for misaligned
// arrays: GoodThomas_5x2, 5-point modules with the root w5^2 on
// (x0, x2, x4, x6, x8) and (x5, x7, x9, x1, x3), then 2-point modules; output
// (k1, k2) is X[(2*k1 + 5*k2) mod 10]. The inverse kernel computes the same
// values and stores at k what the forward kernel stores at (10 - k) mod 10.
// 32fc (FourLaneSplit): DirectSymmetric_5 in lanes 0 and 1, a transpose, the
// 2-point modules of k1 = 0..3 in the lanes of one pair of vectors and of
// k1 = 4 in lane 0 of a second. Table: cos(pi/5), cos(2pi/5), sin(pi/5),
// sin(2pi/5) (four lanes each), then 1/sqrt(10), 1/10, 1.
// 64fc: RaderWinograd_5 modules and a 2-point stage on like values, one
// product by i per output pair. Table: (1, 1), 1/4, sin(2pi/5), sin(4pi/5),
// sqrt(5)/4, sign mask, 1/sqrt(10), 1/10.
#include <cmath>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/direct_symmetric.h"

QFX_COMPLEX_RECIPE(10) {
  ComplexKernel d(10, dir, p);
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_5x2 (DirectSymmetric_5, Butterflies_2)";
    d.constants = {lanes4("cos_pi5", cos2pi_f32(1, 10)), lanes4("cos_2pi5", cos2pi_f32(1, 5)),
                   lanes4("sin_pi5", sin2pi_f32(1, 10)), lanes4("sin_2pi5", sin2pi_f32(1, 5))};
    d.four_lane = {d.scheme, d.length(), [dir](FourLane& F, const OwnLoads&, const ModuleCall&) {
      GoodThomasConsts32 c;
      c.cos1 = "cos_2pi5";
      c.cos2 = "cos_pi5";
      c.sin1 = "sin_2pi5";
      c.sin2 = "sin_pi5";
      return in_direction(dir, 10, good_thomas_5x2_f32(F, loads(F, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), c));
    }};
  } else {
    d.scheme = "GoodThomas_5x2 (RaderWinograd_5, Butterflies_2)";
    const double ch = printed_f64("sqrt(5)/4", std::sqrt(5.0) / 4, "0.5590169943749475");
    d.constants = {real_pair("quarter", 0.25),
                   real_pair("ca", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535")),
                   real_pair("cb", printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), "0.5877852522924731")),
                   real_pair("ch", ch), sign_mask()};
    d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      return in_direction(dir, good_thomas_5x2_f64(L, x, Winograd5Consts{"quarter", "ca", "cb", "ch"}));
    }};
  }
  return d;
}
