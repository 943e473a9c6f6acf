#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"
// Real forward DFT of length 11 into CCS, Pack and Perm: DirectSymmetric_11_R.
// Pairs in the order (1, 10), (6, 5), (3, 8), (7, 4), (9, 2). Each formula is
// evaluated from left to right; X[0] is single precision, every other output
// one step (in 32f in double, scaled in double, rounded once). Table: C1, C5,
// C3, C4, C2, S5, S1, S3, S4, S2, then the scale values.

QFX_REAL_RECIPE(RealForward, 11) {
  return direct_symmetric_r_kernel(
      direct_symmetric_11_r_form(), fmt, p, QFX_RECIPE, {"C1", "C5", "C3", "C4", "C2", "S5", "S1", "S3", "S4", "S2"},
      {"0.8412535328311812", "0.9594929736144974", "0.14231483827328514", "0.6548607339452851", "0.41541501300188644",
       "0.28173255684142967", "0.5406408174555976", "0.9898214418809327", "0.7557495743542583", "0.9096319953545183"},
      {
          {Slot::re(0), "(a0 + a1 + a2 + a3 + a4 + x0)*s"},
          {Slot::re(1), "(C1*a0 - C5*a1 - C3*a2 - C4*a3 + C2*a4 + x0)*s"},
          {Slot::im(1), "(S5*b1 - S1*b0 - S3*b2 + S4*b3 + S2*b4)*s"},
          {Slot::re(2), "(C2*a0 + C1*a1 - C5*a2 - C3*a3 - C4*a4 + x0)*s"},
          {Slot::im(2), "(S5*b2 - S2*b0 - S1*b1 - S3*b3 + S4*b4)*s"},
          {Slot::re(3), "(x0 - C3*a0 - C4*a1 + C2*a2 + C1*a3 - C5*a4)*s"},
          {Slot::im(3), "0 - s*(S3*b0 - S4*b1 - S2*b2 - S1*b3 + S5*b4)"},
          {Slot::re(4), "(x0 - C4*a0 + C2*a1 + C1*a2 - C5*a3 - C3*a4)*s"},
          {Slot::im(4), "(S5*b3 - S4*b0 - S2*b1 - S1*b2 - S3*b4)*s"},
          {Slot::re(5), "(x0 - C5*a0 - C3*a1 - C4*a2 + C2*a3 + C1*a4)*s"},
          {Slot::im(5), "(S3*b1 - S5*b0 - S4*b2 - S2*b3 - S1*b4)*s"},
      });
}
