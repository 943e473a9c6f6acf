// RaderWinograd_19_H of the real inverse kernel of length 19 as a value: its
// two transforms of length 18, which the composite real inverse kernels run
// with a raised root (the multipliers of the raised kernel spectrum in the
// same places, schemes/rader_hermitian_prime.h).
#ifndef QFX_DFT_REAL_INV_LENGTH_19_H
#define QFX_DFT_REAL_INV_LENGTH_19_H

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The module with the root power r; the kernel holds the constants of the
// length-19 table under their names, the multipliers those of that root.
// `sums_in_steps`: Re A[1], Im A[1], Re A[2], Im A[2] and Im A[9], each the
// sum of two values, are formed inside their products with the kernel
// spectrum (in double in 32f) instead of as rounded sums.
RaderHermitianPrime rader_winograd_19_h_program(int r, bool sums_in_steps = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_19_h_module(bool sums_in_steps = false);

}  // namespace qfxgen

#endif
