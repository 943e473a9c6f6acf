// The arrangement of the real forward kernel of length 39 as a value: the
// Hartley kernel of length 39 forms its cosine and sine sums by it
// (rader_factor_real_module).
#ifndef QFX_DFT_REAL_FWD_LENGTH_39_H
#define QFX_DFT_REAL_FWD_LENGTH_39_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// GoodThomas_13x3_R of the real forward kernels of length 39: their table,
// modules, negated outputs and counts.
RaderFactorReal good_thomas_13x3_r();

}  // namespace qfxgen

#endif
