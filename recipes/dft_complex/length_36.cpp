// Complex DFT of length 36, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_4x9. Column j2 takes x[(9*j1 +
// 4*j2) mod 36] as its input j1 and runs Butterflies_4 with the root w4
// (inverse w4^3); row k1 runs CooleyTukey_3x3 with the root w9^4 (inverse
// w9^5) and writes its output k9 to X[(9*k1 + 4*k9) mod 36].
// FourLaneSplit: the 4-point modules on the columns 0..3, 4..7 and 8 (lanes
// 1..3: +0.0), every output whole; transposes; the four rows in the four
// lanes of one 9-point module.
// The 9-point module on y0..y8 (decimation in frequency): for c = 0, 1, 2 the
// 3-point module on (y[c], y[c+3], y[c+6]): A = y[c+3] + y[c+6], B = y[c+3] -
// y[c+6], Z[c][0] = y[c] + A, H = y[c] - 0.5*A, V = sin(pi/3)*B, forward
// Z[c][1], Z[c][2] = H -/+ i*V (inverse +/-); twiddles T[c][m] = Z[c][m] *
// w9^(r*c*m) (r = 4: w9^4, w9^8, w9^8, w9^7; r = 5: w9^5, w9^1, w9^1, w9^2),
// re*Cw - im*Sw and re*Sw + im*Cw with the twiddle's signed parts from the
// table; for each chain m the same 3-point module over c, its output k2 is
// the module's output m + 3*k2.
// Table (four lanes each): 0.5, sin(pi/3), then the real and the imaginary
// part of the twiddles of (1, 1), (1, 2) and (2, 2): forward cos(8pi/9),
// -sin(8pi/9), cos(2pi/9), sin(2pi/9), cos(4pi/9), sin(4pi/9); inverse the
// imaginary parts negated; then 1/6, 1/36, 1.
// The module form is a value: good_thomas_f32 with this form runs on values
// already in registers (unscaled), as the inner transform of a Rader kernel.
// 64fc (RealCoefficientForm): the 4-point stage forms Y[0], Y[2] whole and
// keeps D02, D13 as rows of their own (the scheme's cosine and sine parts of
// the pair (1, 3)); the 9-point module on the four rows Y[0], Y[2], D02, D13
// forms only the chains m = 0 and 1, every value a real-coefficient value
// R or an imaginary-coefficient value i*q; on Z = H + i*q the twiddle
// cos + i*sin gives H*cos - q*sin and i*(H*sin + q*cos), two products and one
// addition each, with the stored magnitudes and the signs taken by the
// addition or subtraction (values are held in either sign, which changes no
// result); the outputs 8, 5, 2 are the parts of 1, 4, 7 with the other sign
// of i*q. Rows 1 and 3 join D02 and D13 as the scheme's P and Q; the chain-0
// product i*sin(pi/3)*TB of the rows Y[0], Y[2] is the exchanged TB times
// (-h, +h). Table: (1, 1), 0.5, sin(pi/3), cos(pi/9), sin(pi/9),
// cos(2pi/9), sin(2pi/9), the sign mask, (-h, +h), 1/6, 1/36; the same in
// both directions.
#include "modules/good_thomas/modules.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/good_thomas.h"
#include "algebra/signed.h"

QFX_COMPLEX_RECIPE_FOR(36, F32) {
  ComplexKernel d(36, dir, Prec::F32);
  d.scheme = "GoodThomas_4x9 (Butterflies_4, CooleyTukey_3x3)";
  d.constants = good_thomas_4x9_f32_constants(dir);
  d.printed_rsqrt = "0.16666667";
  d.printed_recip = "0.027777778";
  set_good_thomas(d, good_thomas_4x9_f32());
  // 128 four-lane additions (48 in the 4-point stage, 80 in the 9-point
  // module), 40 products by transform constants and 18 by s.
  return d.counts(4 * 128, 4 * (40 + 18));
}

QFX_COMPLEX_RECIPE_FOR(36, F64) {
  ComplexKernel d(36, dir, Prec::F64);
  d.scheme = "GoodThomas_4x9 (Butterflies_4, CooleyTukey_3x3)";
  d.constants = {real_pair("half", 0.5),
                 real_pair("h", sin2pi_f64(1, 3)),
                 real_pair("c9a", cos2pi_f64(1, 18)),
                 real_pair("s9a", sin2pi_f64(1, 18)),
                 real_pair("c9b", cos2pi_f64(1, 9)),
                 real_pair("s9b", sin2pi_f64(1, 9)),
                 sign_mask(),
                 signed_pair("ih", sin2pi_f64(1, 3))};
  d.printed_rsqrt = "0.16666666666666666";
  d.printed_recip = "0.027777777777777776";
  set_good_thomas(d, good_thomas_4x9_f64(true));
  // 464 real additions, 160 products by transform constants, 72 by s.
  return d.counts(464, 160 + 72);
}
