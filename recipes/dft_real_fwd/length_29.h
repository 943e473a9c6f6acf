// The real-input Rader module of length 29 as a value: the Hartley kernel of
// length 29 runs the same module for its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_29_H
#define QFX_DFT_REAL_FWD_LENGTH_29_H

#include <vector>

#include "schemes/rader_real_prime.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 29, in its
// table order, and the module's form (its values and its outputs).
std::vector<RaderRealConstant> rader_winograd_29_r_constants();
RaderRealForm rader_winograd_29_r_form();

}  // namespace qfxgen

#endif
