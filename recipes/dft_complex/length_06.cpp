// Complex DFT of length 6, both directions, each with a twin for misaligned
// arrays: GoodThomas_2x3. 2-point modules on (x0, x3), (x2, x5), (x4, x1),
// then DirectSymmetric_3 with the root w3^2 on the three sums and on the
// three differences; output (k1, k2) is X[(3*k1 + 2*k2) mod 6]. The inverse
// kernel computes the same values and stores at k what the forward kernel
// stores at (6 - k) mod 6.
// 32fc (FourLaneSplit): the 2-point modules in lanes 0..2, a transpose into
// rows (sum_j, diff_j, 0, 0), the 3-point modules in lanes 0 and 1; outputs
// interleaved as (X0, X3), (X2, X5), (X4, X1). Table: 1/2, sin(pi/3) (four
// lanes each), then 1/sqrt(6), 1/6, 1.
// 64fc: each 3-point module forms i*Q at once from the exchanged difference
// and the signed pair. Table: (1, 1), 1/2, (-sin(pi/3), +sin(pi/3)),
// 1/sqrt(6), 1/6.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/good_thomas/modules.h"

QFX_COMPLEX_RECIPE(6) {
  ComplexKernel d(6, dir, p);
  d.scheme = "GoodThomas_2x3";
  if (p == Prec::F32) {
    d.constants = {lanes4("half", 0.5f), lanes4("sin3", sin2pi_f32(1, 3))};
    d.four_lane = {d.scheme, d.length(), [dir](FourLane& F, const OwnLoads&, const ModuleCall&) {
      GoodThomasConsts32 c;
      c.half = "half";
      c.sin3 = "sin3";
      return in_direction(dir, 6, good_thomas_2x3_f32(F, loads(F, {0, 1, 2, 3, 4, 5}), c));
    }};
  } else {
    d.constants = {real_pair("half", 0.5), signed_pair("isin", sin2pi_f64(1, 3))};
    d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      return good_thomas_2x3_f64(L, x, "half", "isin", dir);
    }};
  }
  // 8 products with transform constants and 36 additions; in four lanes,
  // 4 multiplications and 3 for the scale.
  return p == Prec::F32 ? d.counts(-1, 4 * (4 + 3)) : d.counts(36, 8 + 12);
}
