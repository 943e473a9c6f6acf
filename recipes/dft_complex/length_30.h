// The single-precision form of the complex DFT of length 30,
// GoodThomas_5x2x3, as a value: the single-precision Rader kernel of 31 runs
// it unscaled on values in registers (good_thomas_f32 with a LaneSource) as
// its inner DFT, which then equals the kernel of length 30 at flag 2 bit for
// bit.
#ifndef QFX_DFT_COMPLEX_LENGTH_30_H
#define QFX_DFT_COMPLEX_LENGTH_30_H

#include <vector>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The form (10 x 3, its 10-point module the form 5 x 2); its modules name
// the entries of good_thomas_5x2x3_f32_constants.
GoodThomasForm good_thomas_5x2x3_f32();
// The transform constants of the kernel of length 30 in its table order
// (the order of the sine rows differs by direction).
std::vector<TableEntry> good_thomas_5x2x3_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
