#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"
// Real forward DFT of length 3 into CCS, Pack and Perm: DirectSymmetric_3_R.
// One pair (1, 2): a0 = x1 + x2, b0 = x1 - x2. X[0] is single precision; in
// 32f Re X[1] and Im X[1] are each one step in double, scaled in double and
// rounded once. Table: C1 = 1/2, S1 = sin(pi/3), then the scale values.

QFX_REAL_RECIPE(RealForward, 3) {
  return direct_symmetric_r_kernel(direct_symmetric_3_r_form(), fmt, p, QFX_RECIPE, {"C1", "S1"},
                                   {"0.5", "0.8660254037844386"},
                                   {
                                       {Slot::re(0), "(x0 + a0)*s"},
                                       {Slot::re(1), "(x0 - C1*a0)*s"},
                                       {Slot::im(1), "0 - s*(S1*b0)"},
                                   });
}
