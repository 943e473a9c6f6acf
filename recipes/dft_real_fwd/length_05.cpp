#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"
// Real forward DFT of length 5 into CCS, Pack and Perm: DirectSymmetric_5_R.
// Pairs in the order (1, 4), (3, 2): a_q = leader + partner, b_q = leader -
// partner. Each formula is evaluated from left to right; X[0] is single
// precision, every other output one step (in 32f in double, scaled in double,
// rounded once). Table: C1, C2, S2, S1, then the scale values.

QFX_REAL_RECIPE(RealForward, 5) {
  return direct_symmetric_r_kernel(
      direct_symmetric_5_r_form(), fmt, p, QFX_RECIPE, {"C1", "C2", "S2", "S1"},
      {"0.30901699437494745", "0.8090169943749475", "0.5877852522924731", "0.9510565162951535"},
      {
          {Slot::re(0), "(a0 + a1 + x0)*s"},
          {Slot::re(1), "(C1*a0 - C2*a1 + x0)*s"},
          {Slot::im(1), "(S2*b1 - S1*b0)*s"},
          {Slot::re(2), "(x0 - C2*a0 + C1*a1)*s"},
          {Slot::im(2), "0 - s*(S2*b0 + S1*b1)"},
      });
}
