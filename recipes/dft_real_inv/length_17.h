// RaderWinograd_17_H of the real inverse kernel of length 17 as a value: its
// two transforms of length 16, which the composite real inverse kernels run
// with a raised root (the multipliers of the raised kernel spectrum in the
// same places, schemes/rader_hermitian_prime.h).
#ifndef QFX_DFT_REAL_INV_LENGTH_17_H
#define QFX_DFT_REAL_INV_LENGTH_17_H

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The module with the root power r; the kernel holds the constants c4,
// sqrt2, c8, s8, M0, re<k>, im<k>, Mh of that root. Its bins 2 and 8 take
// their imaginary parts undoubled (their products by sqrt(2) double them),
// or with `doubled_im` doubled like the others (their products by
// sqrt(2)/2, no sqrt2 in the table).
RaderHermitianPrime rader_winograd_17_h_program(int r, bool doubled_im = false);
// The same as a real-output module of a composite (checks the doubling
// marks of its spectrum).
HermitianModule rader_winograd_17_h_module(bool doubled_im = false);

}  // namespace qfxgen

#endif
