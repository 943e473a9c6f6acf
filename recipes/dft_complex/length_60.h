// The single-precision form of the complex DFT of length 60, CooleyTukey_4x15
// around GoodThomas_5x3, as a value: the single-precision Rader kernel of 61
// runs it unscaled on values in registers as its inner DFT
// (four_lane_cooley_tukey with the chain's `source` set to the values it
// holds), which then equals the kernel of length 60 at flag 2 (forward) bit
// for bit.
#ifndef QFX_DFT_COMPLEX_LENGTH_60_H
#define QFX_DFT_COMPLEX_LENGTH_60_H

#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// GoodThomas_5x3 exactly as the 15-point single-precision kernels compute it
// (the same module forms and sums); its modules name the entries "cos(pi/5)",
// "cos(2pi/5)", "sin(pi/5)", "sin(2pi/5)", "half" and "sin(pi/3)".
GoodThomasForm good_thomas_5x3_f32();

// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_4x15_f32_constants.
FourLaneChain cooley_tukey_4x15_f32(Direction dir);
// The transform constants of the kernel of length 60 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_4x15_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
