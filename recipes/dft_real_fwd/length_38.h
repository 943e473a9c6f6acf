// The arrangement of the real forward kernel of length 38 as a value: the
// Hartley kernel of length 38 forms its cosine and sine sums by it
// (rader_factor_real_module).
#ifndef QFX_DFT_REAL_FWD_LENGTH_38_H
#define QFX_DFT_REAL_FWD_LENGTH_38_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// GoodThomas_19x2_R of the real forward kernels of length 38: their table,
// modules, negated outputs and counts.
RaderFactorReal good_thomas_19x2_r();

}  // namespace qfxgen

#endif
