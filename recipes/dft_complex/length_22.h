// The single-precision form of the complex DFT of length 22, GoodThomas_2x11,
// as a value: the single-precision Rader kernel of 23 runs it unscaled on
// values in registers (good_thomas_f32 with a LaneSource) as its inner DFT,
// which then equals the kernel of length 22 at flag 2 bit for bit.
#ifndef QFX_DFT_COMPLEX_LENGTH_22_H
#define QFX_DFT_COMPLEX_LENGTH_22_H

#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The form; its modules name the entries of good_thomas_2x11_f32_constants.
GoodThomasForm good_thomas_2x11_f32();
// The transform constants of the kernel of length 22 in its table order
// (the order of the sine rows differs by direction).
std::vector<TableEntry> good_thomas_2x11_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
