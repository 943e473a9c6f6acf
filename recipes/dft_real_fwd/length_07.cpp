#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"
// Real forward DFT of length 7 into CCS, Pack and Perm: DirectSymmetric_7_R.
// Pairs in the order (1, 6), (5, 2), (4, 3). Each formula is evaluated from
// left to right; X[0] is single precision, every other output one step (in
// 32f in double, scaled in double, rounded once). Table: C1, C2, C3, S2, S1,
// S3, then the scale values.

QFX_REAL_RECIPE(RealForward, 7) {
  return direct_symmetric_r_kernel(direct_symmetric_7_r_form(), fmt, p, QFX_RECIPE,
                                   {"C1", "C2", "C3", "S2", "S1", "S3"},
                                   {"0.6234898018587335", "0.2225209339563144", "0.9009688679024191",
                                    "0.9749279121818236", "0.7818314824680298", "0.4338837391175581"},
                                   {
                                       {Slot::re(0), "(a0 + a1 + a2 + x0)*s"},
                                       {Slot::re(1), "(C1*a0 - C2*a1 - C3*a2 + x0)*s"},
                                       {Slot::im(1), "(S2*b1 - S1*b0 + S3*b2)*s"},
                                       {Slot::re(2), "(x0 - C2*a0 - C3*a1 + C1*a2)*s"},
                                       {Slot::im(2), "0 - s*(S2*b0 + S3*b1 + S1*b2)"},
                                       {Slot::re(3), "(x0 - C3*a0 + C1*a1 - C2*a2)*s"},
                                       {Slot::im(3), "(S2*b2 - S3*b0 - S1*b1)*s"},
                                   });
}
