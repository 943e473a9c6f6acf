// The real-input Rader module of length 41 as a value: the Hartley kernel of
// length 41 runs the same module for its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_41_H
#define QFX_DFT_REAL_FWD_LENGTH_41_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_41_real.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 41, in its
// table order, each with its formula's value, its printed value and the
// units in the last place between them; the module is rader_winograd_41_r
// (schemes/rader_winograd_41_real.h).
std::vector<RaderRealConstant> rader_winograd_41_r_constants();

}  // namespace qfxgen

#endif
