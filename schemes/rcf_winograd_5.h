// RaderWinograd_5 on five real-coefficient values (root w5), the form of the
// 5-point modules of the double-precision kernels of lengths 25, 50 and 41.
#ifndef QFX_SCHEMES_RCF_WINOGRAD_5_H
#define QFX_SCHEMES_RCF_WINOGRAD_5_H

#include <array>
#include <string>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// s1 = y1 + y4, s2 = y2 + y3, d1 = y1 - y4, d2 = y2 - y3, T = s1 + s2
// (formed once); F = y0 + T, t = y0 - T*quarter, u = (s1 - s2)*root5,
// P1 = t + u, P2 = t - u, S1 = d1*sin1 + d2*sin2, S2 = d1*sin2 - d2*sin1
// (quarter = 1/4, root5 = sqrt(5)/4, sin1 = sin(2pi/5), sin2 = sin(4pi/5)).
// Bins 1 and 4 are P1 -+ i*S1, bins 2 and 3 are P2 -+ i*S2.
struct Winograd5Names {
  std::string quarter, root5, sin1, sin2;
};
struct Winograd5 {
  SV F, P1, P2, S1, S2;
};
Winograd5 rcf_winograd_5(Rcf& R, const std::array<SV, 5>& y, const Winograd5Names& c);

}  // namespace qfxgen

#endif
