// The arrangement of the real forward kernels of length 58 as a value: the
// Hartley kernel of length 58 forms its cosine and sine sums by it.
#ifndef QFX_DFT_REAL_FWD_LENGTH_58_H
#define QFX_DFT_REAL_FWD_LENGTH_58_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// GoodThomas_2x29_R: Butterflies_2_R, then RaderWinograd_29_R with the root
// w29^2 on both columns.
RaderFactorReal good_thomas_2x29_r();

}  // namespace qfxgen

#endif
