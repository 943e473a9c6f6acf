// The two pairs of 96-point transforms of Bluestein_47 (N = 47, M = 96).
#ifndef QFX_SCHEMES_BLUESTEIN_96_H
#define QFX_SCHEMES_BLUESTEIN_96_H

#include "schemes/bluestein.h"

namespace qfxgen {

// CooleyTukey_12x8, the transforms of the inverse kernel: the first with the
// root exp(+2*pi*i/96), the second with exp(-2*pi*i/96); DFTs of length 12
// (GoodThomas_3x4, the first pruned to the rows 0..5) over the stride-8
// subsequences, 4x4 transposes, the twiddles w^(c*r), DFTs of length 8
// (CooleyTukey_4x2, the second forming k2 = 0..3 only). Spectrum pairs of
// four ascending bins, for each base b in 0, 24, 48, 72, 4, 28, 52, 76 the
// bins b, b + 32, b + 64.
BluesteinTransforms cooley_tukey_12x8_bluestein();

// CooleyTukey_3x4x4x2, the transforms of the forward kernel: the first with
// the root exp(-2*pi*i/96), the second with its conjugate; radix 3 on stride
// 32 with the factors T1 folded in (the first pruned to its nonzero inputs),
// radix 4 on stride 8, 4x4 transposes, the full remaining twiddle T2, radix 4
// on stride 2, the powers of w8 (T3), radix 2 (the second forming the sums
// only). Output digits of the first and input digits of the second are signed,
// so each spectrum pair holds four consecutive bins in descending order.
BluesteinTransforms cooley_tukey_3x4x4x2_bluestein();

}  // namespace qfxgen

#endif
