// RaderWinograd_23_H of the real inverse kernel of length 23 as a value: its
// two transforms of length 22, which the composite real inverse kernels run
// with a raised root (the multipliers of the raised kernel spectrum in the
// same places, schemes/rader_hermitian_prime.h).
#ifndef QFX_DFT_REAL_INV_LENGTH_23_H
#define QFX_DFT_REAL_INV_LENGTH_23_H

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The module with the root power r; the kernel holds the constants of the
// length-23 table under their names, the multipliers those of that root.
// `middle_in_step`: the middle-bin sum M (the zero-frequency output of the
// negacyclic half, its lone term and five pair sums in that order) is
// formed inside its product by sqrt(23)/22 (in double in 32f) instead of
// as a rounded sum. `odd_base_last`: the real-output 11-point module of the
// negacyclic half adds its base Y[11] last to each of its sums.
RaderHermitianPrime rader_winograd_23_h_program(int r, bool middle_in_step = false, bool odd_base_last = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_23_h_module(bool middle_in_step = false);

}  // namespace qfxgen

#endif
