// The single-precision form of the complex DFT of length 40, CooleyTukey_10x4,
// as a value: the single-precision Rader kernel of 41 runs it unscaled on
// values in registers as the first inner DFT of its convolution
// (four_lane_cooley_tukey with the chain's `source` set to the values it
// holds; lane c of the first level takes input c + 4*j), which then equals
// the kernel of length 40 at flag 2 (forward) bit for bit. The chain never
// stores: its result is LaneBins, each lane's bin its output index.
#ifndef QFX_DFT_COMPLEX_LENGTH_40_H
#define QFX_DFT_COMPLEX_LENGTH_40_H

#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// The chain with the root of direction `dir` (source unset: loads from src):
// GoodThomas_5x2 over the lanes c = 0..3 (x[c + 4j]), the full twiddle
// products w40^(+-c*k1) in the lane groups k1 = 0..3, 4..7 and 8, 9, and
// Butterflies_4 over c. Its modules and twiddle rows name the entries of
// cooley_tukey_10x4_f32_constants.
FourLaneChain cooley_tukey_10x4_f32(Direction dir);
// The transform constants of the kernel of length 40 in its table order:
// cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5); the twiddle rows of c = 2, 1,
// 3 for k1 = 0..3 and for k1 = 4..7 (cosines, then sines with the sign of
// the direction: -sin forward, +sin inverse); (1, 1, 0, 0); the rows of
// k1 = 8, 9.
std::vector<TableEntry> cooley_tukey_10x4_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
