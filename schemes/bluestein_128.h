// The two pairs of 128-point transforms of Bluestein_59 (N = 59, M = 128),
// both CooleyTukey with the factors 8 and 16: DFTs of length 8 over the
// stride-16 subsequences (CooleyTukey_4x2), 4x4 transposes, the twiddles of
// order 128, DFTs of length 16 over the subsequences (CooleyTukey_4x4). The
// first transform has the root exp(+2*pi*i/128) and omits all work on the
// zero extension a[60..127]; the second has exp(-2*pi*i/128) and forms the
// outputs 0..59 only. The spectrum pairs hold four ascending bins from
// 16*rev3(p mod 8) + 4*(p div 8), rev3 reversing three bits.
#ifndef QFX_SCHEMES_BLUESTEIN_128_H
#define QFX_SCHEMES_BLUESTEIN_128_H

#include "schemes/bluestein.h"

namespace qfxgen {

// CooleyTukey_4x2x4x4, the transforms of the forward kernel: the 8-point
// stage with its eighth-root products of two multipliers each (their
// imaginary parts held negated where the root gives -i*E), the length-16
// stage with the splats of cos(pi/8) and sin(pi/8).
BluesteinTransforms cooley_tukey_4x2x4x4_bluestein();

// PaddedTransform_128 and TruncatedTransform_128, the transforms of the
// inverse kernel: the second's 8-point stage runs over the spectrum products
// of each residue modulo 16 in bit-reversed order, right after them.
BluesteinTransforms padded_truncated_128_bluestein();

}  // namespace qfxgen

#endif
