// Hartley transform of length 2: Butterflies_2_R, whose two real bins are the
// two outputs: H[0] = (x0 + x1)*s, H[1] = (x0 - x1)*s. No transform constant;
// table: 1/sqrt(2) (in 64f the quotient 0.7071067811865475, one unit below
// the nearest double), 1/2, 1.
#include "schemes/butterflies.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 2) {
  RealKernel K(Family::Hartley, Format::CCS, 2, p, QFX_RECIPE, "Butterflies_2_R");
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.7071067811865475", "0.5");
  run_hartley_from_dft(K, butterflies_2_r(), -1, "");
  return expect_hartley_counts(K.finish(), 0, 2, 0, 0);
}
