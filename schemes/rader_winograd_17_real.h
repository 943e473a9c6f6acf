// RaderWinograd_17_R: the real-input Rader-Winograd DFT of length 17 (g = 3,
// g^-1 = 6) in RealInputForm, as the written form of the frame of
// schemes/rader_real_prime.h. The convolution of length 16 runs through a
// real DFT of length 16 of a[q] = x[3^q mod 17] by four radix-2
// decimation-in-frequency stages (fold chain 2, 4, 8, the whole group), 30
// products with the spectrum magnitudes, and radix-2 stages back: the real
// parts from the even bins, the imaginary parts from the odd bins. Its
// table names: r = cos(pi/4), co = cos(pi/8), si = sin(pi/8), k0 = 1/16,
// kr1, ki1, ..., kr7, ki7 (2*|Re B[k]|/16, 2*|Im B[k]|/16), k8 =
// sqrt(17)/16. The form is written for the plain root; the kernels of the
// composite lengths rotate it (schemes/rader_real_rotated.h).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_17_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_17_REAL_H

#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_rotated.h"

namespace qfxgen {

// The module's values and outputs, for the plain root.
RaderRealForm rader_winograd_17_r_form();
// Its spectrum entries k0, kr1, ki1, ..., kr7, ki7, k8.
std::vector<RaderSpectrumEntry> rader_winograd_17_r_spectrum();

}  // namespace qfxgen

#endif
