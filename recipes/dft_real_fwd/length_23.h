// The constants of the real-input Rader module of length 23 as values: the
// real inverse kernels of length 47 run the same module on their cosine and
// sine sequences and hold its constants in their tables.
#ifndef QFX_DFT_REAL_FWD_LENGTH_23_H
#define QFX_DFT_REAL_FWD_LENGTH_23_H

#include <vector>

#include "schemes/rader_real_prime.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 23, in its
// table order (the form is rader_winograd_23_r_form()).
std::vector<RaderRealConstant> rader_winograd_23_r_constants();

}  // namespace qfxgen

#endif
