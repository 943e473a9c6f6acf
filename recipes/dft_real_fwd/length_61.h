// The real-input Rader module of length 61 as a value: the Hartley kernel of
// length 61 runs the same module for its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_61_H
#define QFX_DFT_REAL_FWD_LENGTH_61_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_61_real.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 61, in its
// table order, each with its formula's value (for a folded entry the double
// product of the two stored values), its printed value and the units in the
// last place between them; the module is rader_winograd_61_r
// (schemes/rader_winograd_61_real.h).
std::vector<RaderRealConstant> rader_winograd_61_r_constants();

}  // namespace qfxgen

#endif
