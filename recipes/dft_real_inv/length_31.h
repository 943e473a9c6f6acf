// RaderWinograd_31_H of the real inverse kernel of length 31 as a value: its
// two transforms of length 30, which the composite real inverse kernels run
// with a raised root (the multipliers of the raised kernel spectrum in the
// same places, schemes/rader_hermitian_prime.h).
#ifndef QFX_DFT_REAL_INV_LENGTH_31_H
#define QFX_DFT_REAL_INV_LENGTH_31_H

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The module with the root power r; the kernel holds the constants of the
// length-31 table under their names, the multipliers those of that root.
// `presums`: Re A[5], Im A[5], Re A[10], Im A[10] and A[15], each a sum of
// three values of the 5-point stage, are formed inside their products with
// the kernel spectrum (in double in 32f) instead of as rounded sums.
RaderHermitianPrime rader_winograd_31_h_program(int r, bool presums = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_31_h_module(bool presums = false);

}  // namespace qfxgen

#endif
