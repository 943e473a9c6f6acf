// RaderWinograd_23_R: the real-input Rader-Winograd DFT of length 23 (g = 5,
// g^-1 = 14) in RealInputForm, as the written form of the frame of
// schemes/rader_real_prime.h; the form is described with the kernel of
// length 23 (recipes/dft_real_fwd/length_23.cpp). Its table names: cs1 .. cs5,
// sn1 .. sn5 (the 11-point constants), k0 = 1/22, br1, bi1, ..., br10, bi10
// (2*|Re B[k]|/22, 2*|Im B[k]|/22), k11 = sqrt(23)/22, cA, cB, sA, sB,
// r0 = 1/10, rh1 .. rh4, sg1 .. sg4 (the inner 11-point spectrum), i0 =
// sqrt(11)/10. The form is written for the plain root; the kernels of the
// composite lengths rotate it (schemes/rader_real_rotated.h).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_23_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_23_REAL_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_rotated.h"

namespace qfxgen {

// The signs of Re B[k] and Im B[k], k = 1..10, of the plain root.
extern const char* const kRaderWinograd23ReSigns;
extern const char* const kRaderWinograd23ImSigns;

// The module's values and outputs, for the plain root.
RaderRealForm rader_winograd_23_r_form();
// Its spectrum entries k0, br1, bi1, ..., br10, bi10, k11.
std::vector<RaderSpectrumEntry> rader_winograd_23_r_spectrum();

// The form (plain or rotated) with the operands of three product steps
// completed in double precision inside the step instead of being formed as
// plain sums: the bin-0 sum of the pair differences (eC0) in the product by
// sqrt(23)/22, and the sums I0 of the two inverse 11-point transforms in
// their products by sqrt(11)/10.
RaderRealForm rader_winograd_23_r_wide_operands(RaderRealForm f);

}  // namespace qfxgen

#endif
