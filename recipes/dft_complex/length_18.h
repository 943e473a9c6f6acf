// The single-precision form of the complex DFT of length 18, CooleyTukey_6x3,
// as a value: the single-precision Rader kernel of 19 runs it unscaled on
// values in registers as its inner DFT (four_lane_cooley_tukey with the
// chain's `source` set to the values it holds), which then equals the kernel
// of length 18 at flag 2 bit for bit.
#ifndef QFX_DFT_COMPLEX_LENGTH_18_H
#define QFX_DFT_COMPLEX_LENGTH_18_H

#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_6x3_f32_constants.
FourLaneChain cooley_tukey_6x3_f32(Direction dir);
// The transform constants of the kernel of length 18 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_6x3_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
