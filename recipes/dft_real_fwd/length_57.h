// The arrangement of the real forward kernel of length 57 as a value: the
// Hartley kernel of length 57 forms its cosine and sine sums by it
// (rader_factor_real_module).
#ifndef QFX_DFT_REAL_FWD_LENGTH_57_H
#define QFX_DFT_REAL_FWD_LENGTH_57_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// GoodThomas_19x3_R of the real forward kernels of length 57: their table,
// modules, negated outputs and counts.
RaderFactorReal good_thomas_19x3_r();

}  // namespace qfxgen

#endif
