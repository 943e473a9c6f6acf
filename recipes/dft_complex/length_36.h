// The single-precision form of the complex DFT of length 36, GoodThomas_4x9,
// as a value: the single-precision Rader kernel of 37 runs it unscaled on
// values in registers (good_thomas_f32 with a LaneSource) as its inner DFT,
// which then equals the kernel of length 36 at flag 2 bit for bit. The
// double-precision form as parts, for the double-precision kernel of 37.
#ifndef QFX_DFT_COMPLEX_LENGTH_36_H
#define QFX_DFT_COMPLEX_LENGTH_36_H

#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The form; its modules name the entries of good_thomas_4x9_f32_constants.
GoodThomasForm good_thomas_4x9_f32();
// The transform constants of the kernel of length 36 in its table order
// (the twiddles' imaginary parts differ by direction).
std::vector<TableEntry> good_thomas_4x9_f32_constants(Direction dir);
// The double-precision form with every output as its cosine part and its
// sine part in real coefficients: the whole rows' 9-point modules keep
// sin(pi/3)*TB of chain 0 as it is, with no product by i. Its modules name
// the entries half, h, c9a, s9a, c9b, s9b (0.5, sin(pi/3), cos and sin of
// pi/9 and 2pi/9); the double-precision Rader kernel of 37 runs it as the
// forward half of its convolution.
GoodThomasForm good_thomas_4x9_f64_parts();

}  // namespace qfxgen

#endif
