// RaderWinograd_31 in single precision (FourLaneSplit), the 31-point stage
// of the kernels of length 62: each lane carries its own transform, every
// operation is one four-lane step with a broadcast constant. With the
// generator 3 the inputs are folded over the pairs {n, 31 - n} into a sum
// part s[q] and a difference part d[q] = (-1)^q*(y[3^q] - y[3^(q+15)]),
// each a cyclic convolution of length 15 computed on the 3 x 5 array
// z[(5*r + 3*c) mod 15]:
//   forward 3-point steps per column (F0, Fc, Fs), forward 5-point steps
//       per row (RaderWinograd_5 on the row F0, DirectSymmetric_5 on the
//       rows Fc and Fs), the bins Ck, Sk (k = 0..7) from the row results;
//   Pk = R*Ck + I*Sk, Qk = R*Sk - I*Ck with R, I = 2*Re K/30, 2*Im K/30,
//       K = B[2k] (sum part) or B[2k + 15] (difference part); bin 5 forms
//       sin(pi/3)*Q5 (sum part) and sin(pi/3)*P5 (difference part) by the
//       merged constants; Zs = y[0] - C0/30, Zd = (Im B[15]/30)*C0;
//   inverse 3-point steps per column (the difference part on P' = -Q,
//       Q' = P) and inverse 5-point steps per row, os[m] and w[m] for
//       m = (5*r + 3*c) mod 15;
//   Y[n], Y[31 - n] = os[m] +/- (-1)^m*i*w[m], n = 21^m mod 31.
// In the difference part the imaginary parts of row 1 and the real parts
// of row 2 (the other two parts in the inverse direction) group the
// 5-point sums as (X0 + Xc2) + Xc1 and (cos(2pi/5)*Xc1 + cos(4pi/5)*Xc2)
// + X0. The spectrum is that of w31 (conjugated in the inverse direction);
// the table holds magnitudes, except the two negated sines of the
// RaderWinograd_5 form.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_31_LANES_H
#define QFX_SCHEMES_RADER_WINOGRAD_31_LANES_H

#include <array>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// Entry names: half = 1/2, h = sin(pi/3), quarter = 1/4, nsin1 =
// -sin(pi/5), nsin2 = -sin(2pi/5), sin2 = sin(2pi/5), root5 = sqrt(5)/4,
// cos1 = cos(2pi/5), cos2 = -cos(4pi/5), sin1 = sin(pi/5), inv30 = 1/30;
// re[j-1], im[j-1] = 2*|Re B[j]|/30, 2*|Im B[j]|/30 (j = 1..14); c15 =
// sqrt(31)/30; hq5 = sin(pi/3)*2*|Im B[10]|/30 and hp5 =
// sin(pi/3)*2*|Re B[10]|/30 (the sum part's sin(pi/3)*Q5), hr5, hi5 =
// sin(pi/3)*2*|Re B[5]|/30, sin(pi/3)*2*|Im B[5]|/30 (the difference
// part's sin(pi/3)*P5).
struct Winograd31LaneConsts {
  std::string half, h, quarter, nsin1, nsin2, sin2, root5, cos1, cos2, sin1, inv30, c15, hq5, hp5, hr5, hi5;
  std::array<std::string, 14> re, im;
};

// y[n] (n = 0..30), one complex value per lane; returns Y[k], k = 0..30.
std::vector<V4> rader_winograd_31_lanes(FourLane& F, const std::vector<V4>& y, Direction dir,
                                        const Winograd31LaneConsts& c);

}  // namespace qfxgen

#endif
