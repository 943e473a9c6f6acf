// GoodThomas_2x9 as a four-lane module: the 18-point DFT of the first level
// of CooleyTukey_18x3 (length 54, single precision), one 18-point transform
// per lane, in the direction's root (forward w18, inverse w18^-1).
// Good's map s = (9*s1 + 2*s2) mod 18 in, k = (9*k1 + 2*K) mod 18 out:
//   1. Butterflies_2 on (V_s, V_(s+9)), s = 0..8: sums and differences.
//   2. Input m of the 9-point module k1 is V_p + (-1)^k1 * V_p' with
//      p = 2m mod 18, p' = (2m + 9) mod 18: the sum of the pair, or its
//      difference V_s - V_(s+9) (s = min(p, p')), taken negated where p >= 9;
//      the sign of a negated difference is carried into the additions and
//      subtractions of the 3-point module that takes it.
//   3. CooleyTukey_3x3 with the root nu = w9^2 (inverse w9^-2):
//      DirectSymmetric_3 with the root nu^3 on (m, m + 3, m + 6), m = 0, 1, 2
//      (s = b + c, Y0 = a + s, t = a - (1/2)*s, d = sin(pi/3)*(b - c)); output
//      j of the module at m times nu^(m*j) (m, j = 1, 2) as a full complex
//      product with the rows of nu, nu^2 and nu^4 (re*C - im*S, re*S + im*C,
//      the same constant in every lane); DirectSymmetric_3 with the root nu^3
//      over m; output j + 3*j' is bin (9*k1 + 2*(j + 3*j')) mod 18.
// Outputs are in natural order of the 18 bins.
#ifndef QFX_SCHEMES_GOOD_THOMAS_2X9_LANES_H
#define QFX_SCHEMES_GOOD_THOMAS_2X9_LANES_H

#include <array>
#include <string>
#include <utility>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// `half`, `s3`: four-lane 1/2 and sin(pi/3); `nu_rows`: the (cosine,
// sine) rows of nu, nu^2, nu^4 with the signs of the direction.
FlModule fl_good_thomas_2x9(Direction dir, const std::string& half, const std::string& s3,
                            const std::array<std::pair<std::string, std::string>, 3>& nu_rows);

}  // namespace qfxgen

#endif
