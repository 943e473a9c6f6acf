// Two forms for the real forward kernel of length 54 = 2 x 27:
//
// good_thomas_2_r: GoodThomas_R over 2 and an odd L with the 2-point factor
// first: Butterflies_2_R on (x[L*h + 2*m]) pairs gives the sums u[m] and the
// differences d[m] (both columns real); `on_sums` and `on_differences` (L
// points, root raised to 2) transform them; output k2 of the sums is
// X[2*k2 mod N], of the differences X[(L + 2*k2) mod N], a bin above N/2
// kept as the conjugate of bin N - k.
//
// cooley_tukey_27_r_wide: CooleyTukey_27_R (CooleyTukey_9_R on y[c + 3*m],
// the twiddles w27^(r*c*k1), DirectSymmetric_3_R and the complex
// DirectSymmetric_3 across c), except that in single precision the outputs 1
// of the 9-point modules of c = 1 and 2 (a + p of their complex 3-point
// steps, both parts) are double sums of the widened a and p, not rounded,
// each formed once and taken by the products of its rotation by w27^r and
// w27^(2r), whose parts are rounded once. In double precision it is
// CooleyTukey_27_R itself.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_27_WIDE_H
#define QFX_SCHEMES_COOLEY_TUKEY_27_WIDE_H

#include "algebra/layouts.h"

namespace qfxgen {

RealModule good_thomas_2_r(RealModule on_sums, RealModule on_differences);
// `c1`, `s1`: the table entries of 0.5 and sin(pi/3).
RealModule cooley_tukey_27_r_wide(const std::string& c1 = "C1", const std::string& s1 = "S1");

}  // namespace qfxgen

#endif
