// The table of RaderWinograd_23_R with the root w23^2 as the real forward
// kernel of length 46 holds it; the kernels of length 47 run the same module
// on the squares and the non-squares modulo 47 and hold the same values.
#ifndef QFX_DFT_REAL_FWD_LENGTH_46_H
#define QFX_DFT_REAL_FWD_LENGTH_46_H

#include <vector>

#include "schemes/rader_real_prime.h"

namespace qfxgen {

// The 46 constants of the rotated module in table order, each with its
// formula's value, its printed value and the units in the last place
// between them: the 11-point cosines and sines, k0 = 1/22, the magnitudes
// of the spectrum of w23^(2*14^q) over 22 (bins 1 to 10), k11 =
// sqrt(23)/22, the 5-point constants, r0 = 1/10, the inner 11-point
// spectrum over 10, i0 = sqrt(11)/10.
std::vector<RaderRealConstant> rader_winograd_23_r2_constants();

}  // namespace qfxgen

#endif
