// The double-precision 13-point modules of the complex DFT of length 52
// (RaderWinograd_13 with the root w13^4, the cofactor of GoodThomas_13x4) as
// a value: the double-precision Rader kernel of 53 runs the same modules,
// with the same table entries, in its forward DFT of length 52.
#ifndef QFX_DFT_COMPLEX_LENGTH_52_H
#define QFX_DFT_COMPLEX_LENGTH_52_H

#include <vector>

#include "schemes/rader_winograd_13_parts.h"

namespace qfxgen {

// The module constants in the table order of the kernel of length 52 of
// direction `dir`: 1/2, sin(pi/3), 1/12, the five magnitude pairs of
// B_4 (the imaginary part first at bin 1 forward), sqrt(13)/12, then
// 3/4 and sqrt(3)/4 (forward; the inverse holds them in the other order).
std::vector<TableEntry> winograd13_root4_f64_constants(Direction dir);
// The module on those entries (the root w13^4; the inverse kernel takes the
// forward outputs mirrored).
Winograd13Roots winograd13_root4_f64();

}  // namespace qfxgen

#endif
