// Real inverse DFT of length 23 from CCS, Pack and Perm: RaderWinograd_23_H
// (schemes/rader_winograd.h), g = 5, g^-1 = 14. Both transforms of
// length 22 are prime-factor transforms 2 x 11 whose 2-point stage costs
// nothing: the even forward bins are DirectSymmetric_11_R of the doubled
// real parts r[q], the odd ones DirectSymmetric_11_R of
// t[q] = (-1)^q * 2 Im a[q] (A[11-2j] = i*conj T[j]); the inverse transform
// is DirectSymmetric_11_H of Z0 and the even products (e) and of Y[11] and
// the conjugates of the odd products (o), joined as
// y[m] = e(m) + (-1)^m o(m), y[m+11] = e(m) - (-1)^m o(m). Every row of the
// four 11-point modules is one step. The three formats perform the same
// computation.
// Table: 2.0 (64f), the magnitudes of cos(2*pi*u/11) and then of
// sin(2*pi*u/11) for u = 1, 5, 3, 4, 2, 1/22, the ten pairs of the kernel
// spectrum in the order below, sqrt(23)/22; then the scale values. Four
// pair constants lie one unit from the double nearest to their rule:
// im5, re6 and im9 above, im7 below.
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealInverse, 23) {
  RealKernel K(Family::RealInverse, fmt, 23, p, QFX_RECIPE, "RaderWinograd_23_H");
  real_inverse_table(K, rader_winograd_23_h_constants());
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), rader_winograd_23_h_program(1)));
  // 284 additions and subtractions, 242 products, 22 doublings, 23 scale
  // products, 36 table entries; in 32f 67 widenings and 62 roundings.
  // The additions and subtractions as totals per precision: 83 single and
  // 201 double in 32f.
  InverseCounts want{284, 242, 22, 23, 36, 67, 62};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 83 : 0,
                                         p == Prec::F32 ? 201 : 284);
}
