// The arrangement of the real forward kernel of length 52 as a value: the
// Hartley kernel of length 52 forms its cosine and sine sums by it
// (rader_factor_real_module).
#ifndef QFX_DFT_REAL_FWD_LENGTH_52_H
#define QFX_DFT_REAL_FWD_LENGTH_52_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// GoodThomas_13x4_R of the real forward kernels of length 52: their table,
// modules, negated outputs and counts.
RaderFactorReal good_thomas_13x4_r();

}  // namespace qfxgen

#endif
