// CooleyTukeyHartley of length 27 as a module: the computation of the
// 27-point Hartley kernel as a sequence of steps whose constants follow from
// its root power, so that a composite kernel can run it with the root
// raised (every cosine and sine replaced by its image, sin(pi/3) by its
// negative, 0.5 kept), and with its first two rotation steps taking their
// inputs as double sums.
//
// For the root power r (1 or 2, sigma = +1 or -1 the sign of sin(2*pi*r/3)):
//   class 0 (y[3m]): CooleyTukeyHartley_9 with the root power r on the
//     pairs A_j = y[3j] + y[27-3j], B_j = y[3j] - y[27-3j];
//   class pair 1/2: z[m] = p[3m+1] + i*q[3m+1]; CooleyTukey_3x3: the
//     complex DirectSymmetric_3 F_c of (z[c], z[c+3], z[c+6]), F_c[k1]
//     times w_9^(r*c*k1) (one step per part), then for each k1 the complex
//     DirectSymmetric_3 over c, whose output k2 is Z[k1 + 3*k2];
//   twiddles, j = 1..8, t = 2*pi*r*j/27: P = cos(t)*Re Z[j] + sin(t)*Im Z[j],
//     Q' = (h*cos(t))*Im Z[j] - (h*sin(t))*Re Z[j] (h folded into the
//     constants); j = 0: P = Re Z[0] and
//     Q'[0] = h*(Im F_0[0] + (Im F_1[0] + Im F_2[0])), the outer sum added
//     in double inside the step (Im Z[0] is never rounded);
//   combination: H[j] = A0[j] + P[j]; T = A0[j] - 0.5*P[j];
//     H[j+9] = T + sigma*Q'[j], H[j+18] = T - sigma*Q'[j].
// `wide_rotations`: the steps of the twiddles j = 1 and 2 take Re Z[j] and
// Im Z[j] (each F_0 + (F_1 + F_2) of its column) as double sums of the
// single values, unrounded.
#ifndef QFX_SCHEMES_HARTLEY_COOLEY_TUKEY_27_H
#define QFX_SCHEMES_HARTLEY_COOLEY_TUKEY_27_H

#include <string>

#include "schemes/hartley_good_thomas.h"

namespace qfxgen {

// `half` and `h` name the table entries of 0.5 and sin(2*pi/3); every other
// constant (cosines and sines of multiples of 2*pi/27 and 2*pi/9 and their
// double products with h) is found in the table by value.
HartleyRealModule cooley_tukey_hartley_27(const std::string& half, const std::string& h, bool wide_rotations);

}  // namespace qfxgen

#endif
