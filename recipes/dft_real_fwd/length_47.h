// The real-input Rader module of length 47 as a value: the Hartley kernel of
// length 47 runs the same module for its cosine and sine sums.
#ifndef QFX_DFT_REAL_FWD_LENGTH_47_H
#define QFX_DFT_REAL_FWD_LENGTH_47_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/real_values.h"

namespace qfxgen {

// The 112 transform constants of the real forward kernel of length 47 in its
// table order, each with its formula's value, its printed value and the
// units in the last place between them.
std::vector<RaderRealConstant> rader_winograd_47_r_constants();
// RaderWinograd_47_R on the 47 inputs (plain root only); the kernel holds
// the constants above under their names.
// `sine_sums`: the sine branch with the opposite sign (RaderWinograd47Parts).
RealModule rader_winograd_47_r_module(bool sine_sums = false);

}  // namespace qfxgen

#endif
