// Complex DFT of length 52.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_13x4,
// four RaderWinograd_13 modules with the root w13^4 on the rows
// x[(4*n13 + 13*n4) mod 52] first, each handing on Y[0] and its cosine and
// sine parts Cm, Sm (Y[k13] = Cm - i*Sm), then thirteen Butterflies_4 (root
// w4) on the parts: column 0 on the whole values (C[0], C[26], and
// C[13] = c0 - c2, S[13] = c1 - c3), the columns 1..6 on the cosine and the
// sine parts apart, c_j with c_(j+2) first:
//   k4 = 0: C = (c0 + c2) + (c1 + c3), S = (s0 + s2) + (s1 + s3);
//   k4 = 1: C = (c0 - c2) - (s1 - s3), S = (s0 - s2) + (c1 - c3);
//   k4 = 2: C = (c0 + c2) - (c1 + c3), S = (s0 + s2) - (s1 + s3);
//   k4 = 3: C = (c0 - c2) + (s1 - s3), S = (s0 - s2) - (c1 - c3),
// output k = (4*k13 + 13*k4) mod 52; X[k], X[52 - k] = C -/+ i*S for
// k = 1..25 (one exchange and the sign mask), X[0] = C[0], X[26] = C[26].
// The inverse kernel computes the same values and stores at k what the
// forward kernel stores at 52 - k. Table (forward): (1, 1), 1/2,
// sin(pi/3), 1/12, |Im B[1]|, |Re B[1]|, |Re B[2]|, |Im B[2]|, ...,
// |Re B[5]|, |Im B[5]| (each 2*|.|/12 of the rotated spectrum B_4),
// sqrt(13)/12, 3/4 (as sin(pi/3)^2), sqrt(3)/4, sign mask, 1/sqrt(52),
// 1/52; the inverse table holds the pair of bin 1 and the pair 3/4,
// sqrt(3)/4 in the other order.
//
// 32fc, both directions, with a twin for misaligned arrays: GoodThomas_4x13
// (FourLaneSplit), thirteen Butterflies_4 (root w4, inverse w4^-1) on the
// columns x[(13*n4 + 4*n13) mod 52] first, in the lane groups n13 = 0..3,
// 4..7, 8..11 and 12 (lanes 1..3 of the last +0.0); 4x4 transposes; then
// four single-precision RaderWinograd_13 modules with the root w13^4
// (inverse w13^-4), module k4 in lane k4; output k13 of lane k4 is
// X[(13*k4 + 4*k13) mod 52], interleaved, scaled and stored as 8-byte
// elements. Table: 1/2, sin(pi/3), 1/12, the magnitude pairs of B_4 for the
// bins 1..5 (the real part first, except bin 5 forward), sqrt(13)/12,
// s*|Re B4[4]|, s*|Im B4[4]|, s*|Re B4[2]|, s*|Im B4[2]| (each 2*|.|/12);
// 1/sqrt(52), 1/52, 1.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"

#include <cmath>
#include <utility>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(52, F32) {
  ComplexKernel d(52, dir, Prec::F32);
  d.scheme = "GoodThomas_4x13 (Butterflies_4, RaderWinograd_13 with the root w13^4)";
  d.constants = rader_winograd_13_root4_f32_constants(dir);
  d.printed_rsqrt = "0.138675049";
  d.printed_recip = "0.0192307699";
  set_good_thomas(d, good_thomas_4x13_f32());
  // 240 four-lane additions and subtractions (64 in the butterflies, 176 in
  // the modules) and 98 four-lane multiplications (72 in the modules, 26 by
  // the scale); without the idle lanes of the last butterfly group, 912
  // additions and subtractions and 392 multiplications.
  return d.counts(4 * 240, 4 * 98);
}

QFX_COMPLEX_RECIPE_FOR(52, F64) {
  ComplexKernel d(52, dir, Prec::F64);
  d.scheme = "GoodThomas_13x4 (RaderWinograd_13, Butterflies_4)";
  d.constants = rader_winograd_13_root4_f64_constants(dir);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.13867504905630729";
  d.printed_recip = "0.019230769230769232";
  const Winograd13Roots c = rader_winograd_13_root4_f64();
  d.transform = rcf_transform(52, dir, {"GoodThomas_13x4", 52, [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    const Parts52 P = good_thomas_13x4(R, x, c);
    out.direct(0, P.C[0]);
    out.direct(26, P.C[26]);
    for (int k = 1; k <= 25; ++k) out.pair(k, Pair{P.C[k], R.neg(P.S[k])});
  }});
  // 216 two-lane multiplications (164 in the modules, 52 by the scale) and
  // 464 two-lane additions and subtractions (312 in the modules, 102 in the
  // butterflies, 50 in the output pairs).
  return d.counts(2 * 464, 2 * 216);
}
