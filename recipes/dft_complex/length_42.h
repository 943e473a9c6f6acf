// The single-precision form of the complex DFT of length 42,
// GoodThomas_7x2x3, as a value: the single-precision Rader kernel of 43 runs
// it unscaled on values in registers (good_thomas_f32 with a LaneSource and
// the direction's root) as the first inner DFT of its convolution, which
// then equals the kernel of length 42 at flag 2 (forward) bit for bit. The
// form never stores: its result is LaneBins, each lane's bin its output
// index.
#ifndef QFX_DFT_COMPLEX_LENGTH_42_H
#define QFX_DFT_COMPLEX_LENGTH_42_H

#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The form 14 x 3 whose first module is GoodThomas_7x2 lane by lane: the
// 7-point modules (j1 = 0, then 1) and the butterflies with the columns
// j3 = 0, 1, 2 in lanes 0..2 (input i of lane j3 is element
// (3*i + 14*j3) mod 42 of the source, lane 3 +0.0), a transpose, and the
// 3-point modules m = 0..13 in the lane groups 0..3, 4..7, 8..11, 12, 13,
// whose outputs are X[3m], X[3m + 14] and X[3m + 28] (mod 42). Its modules
// name the entries of good_thomas_7x2x3_f32_constants.
GoodThomasForm good_thomas_7x2x3_f32();
// The transform constants of the kernel of length 42 in its table order
// (the two sines sin(2pi/7) and sin(4pi/7) stand in the other order in the
// inverse table).
std::vector<TableEntry> good_thomas_7x2x3_f32_constants(Direction dir);

// The double-precision form GoodThomas_2x7x3 (RealCoefficientForm): the form
// 14 x 3 whose first module is GoodThomas_2x7 (the butterflies, then the
// 7-point modules), the 3-point modules on whole values with i*h*E from the
// exchanged E and the signed pair "ih". The double-precision Rader kernel of
// 43 runs its values (good_thomas_parts64) up to the output pairs. Its
// modules name the entries c1, c2, c3, s1, s2, s3, half, h and ih.
GoodThomasForm good_thomas_2x7x3_f64();

}  // namespace qfxgen

#endif
