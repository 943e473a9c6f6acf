// The pairs of M-point transforms that the Bluestein kernels run, one file
// per convolution length (modules/bluestein/length_NNN.cpp), on the driver
// of schemes/bluestein.h: each fixes its constants, the placement of the
// spectrum in lane pairs and its stages.
#ifndef QFX_MODULES_BLUESTEIN_MODULES_H
#define QFX_MODULES_BLUESTEIN_MODULES_H

#include "schemes/bluestein.h"

namespace qfxgen {

// ---- length 096
// The two pairs of 96-point transforms of Bluestein_47 (N = 47, M = 96).

// CooleyTukey_12x8, the transforms of the inverse kernel: the first with the
// root exp(+2*pi*i/96), the second with exp(-2*pi*i/96); DFTs of length 12
// (GoodThomas_3x4, the first pruned to the rows 0..5) over the stride-8
// subsequences, 4x4 transposes, the twiddles w^(c*r), DFTs of length 8
// (CooleyTukey_4x2, the second forming k2 = 0..3 only). Spectrum pairs of
// four ascending bins, for each base b in 0, 24, 48, 72, 4, 28, 52, 76 the
// bins b, b + 32, b + 64.
BluesteinTransforms cooley_tukey_12x8();

// CooleyTukey_3x4x4x2, the transforms of the forward kernel: the first with
// the root exp(-2*pi*i/96), the second with its conjugate; radix 3 on stride
// 32 with the factors T1 folded in (the first pruned to its nonzero inputs),
// radix 4 on stride 8, 4x4 transposes, the full remaining twiddle T2, radix 4
// on stride 2, the powers of w8 (T3), radix 2 (the second forming the sums
// only). Output digits of the first and input digits of the second are signed,
// so each spectrum pair holds four consecutive bins in descending order.
BluesteinTransforms cooley_tukey_3x4x4x2();

// ---- length 128
// The two pairs of 128-point transforms of Bluestein_59 (N = 59, M = 128),
// both CooleyTukey with the factors 8 and 16: DFTs of length 8 over the
// stride-16 subsequences (CooleyTukey_4x2), 4x4 transposes, the twiddles of
// order 128, DFTs of length 16 over the subsequences (CooleyTukey_4x4). The
// first transform has the root exp(+2*pi*i/128) and omits all work on the
// zero extension a[60..127]; the second has exp(-2*pi*i/128) and forms the
// outputs 0..59 only. The spectrum pairs hold four ascending bins from
// 16*rev3(p mod 8) + 4*(p div 8), rev3 reversing three bits.

// CooleyTukey_4x2x4x4, the transforms of the forward kernel: the 8-point
// stage with its eighth-root products of two multipliers each (their
// imaginary parts held negated where the root gives -i*E), the length-16
// stage with the splats of cos(pi/8) and sin(pi/8).
BluesteinTransforms cooley_tukey_4x2x4x4();

// PaddedTransform_128 and TruncatedTransform_128, the transforms of the
// inverse kernel: the second's 8-point stage runs over the spectrum products
// of each residue modulo 16 in bit-reversed order, right after them.
BluesteinTransforms padded_truncated_128();

}  // namespace qfxgen

#endif
