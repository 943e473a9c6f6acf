// Complex DFT of length 12, both directions, each with a twin for misaligned
// arrays. The inverse kernel computes the same values and stores at k what
// the forward kernel stores at (12 - k) mod 12.
// 32fc (FourLaneSplit): GoodThomas_4x3: 4-point modules with the root +i in
// lanes 0..2 on (x0, x3, x6, x9), (x4, x7, x10, x1), (x8, x11, x2, x5); a
// transpose; 3-point modules with the root w3 in lanes 0..3; outputs
// (X0, X3, X6, X9), (X4, X7, X10, X1), (X8, X11, X2, X5). Table: 1/2,
// sin(pi/3) (four lanes each), then 1/sqrt(12), 1/12, 1.
// 64fc: GoodThomas_3x4: 3-point modules with the root w3 on (x0, x4, x8),
// (x3, x7, x11), (x6, x10, x2), (x9, x1, x5), their Q with real coefficients;
// the 4-point stage with the root +i on like values, one product by i per
// output pair. Table: (1, 1), 1/2, sin(pi/3), sign mask, 1/sqrt(12), 1/12.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/good_thomas/modules.h"
#include "schemes/direct_symmetric.h"

QFX_COMPLEX_RECIPE(12) {
  ComplexKernel d(12, dir, p);
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_4x3";
    d.constants = {lanes4("half", 0.5f), lanes4("sin3", sin2pi_f32(1, 3))};
    d.four_lane = {d.scheme, d.length(), [dir](FourLane& F, const OwnLoads&, const ModuleCall&) {
      GoodThomasConsts32 c;
      c.half = "half";
      c.sin3 = "sin3";
      return in_direction(dir, 12, good_thomas_4x3_f32(F, loads(F, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), c));
    }};
  } else {
    d.scheme = "GoodThomas_3x4";
    d.constants = {real_pair("half", 0.5),
                   real_pair("sin3", printed_f64("sin(pi/3)", sin2pi_f64(1, 3), "0.8660254037844386")),
                   sign_mask()};
    d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      return in_direction(dir, good_thomas_3x4_f64(L, x, "half", "sin3"));
    }};
  }
  return d;
}
