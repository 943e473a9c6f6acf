// The real-input Rader module of length 17 as a value: the Hartley kernel of
// length 17 runs the same module for its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_17_H
#define QFX_DFT_REAL_FWD_LENGTH_17_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_17_real.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 17, in its
// table order; the module's form is rader_winograd_17_r_form()
// (schemes/rader_winograd_17_real.h).
std::vector<RaderRealConstant> rader_winograd_17_r_constants();

}  // namespace qfxgen

#endif
