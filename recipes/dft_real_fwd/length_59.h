// The table of the real-input Rader module of length 59: the Hartley kernel
// of length 59 runs the same module (schemes/rader_winograd_59_real.h) for
// its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_59_H
#define QFX_DFT_REAL_FWD_LENGTH_59_H

#include <vector>

#include "schemes/rader_real_prime.h"

namespace qfxgen {

// The 116 transform constants of the real forward kernel of length 59 in
// its table order, each with its formula's value, its printed value and the
// units in the last place between them.
std::vector<RaderRealConstant> rader_winograd_59_r_constants();

}  // namespace qfxgen

#endif
