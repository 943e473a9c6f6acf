// The 13-point modules of the complex DFT of length 52 (RaderWinograd_13
// with the root w13^4, the cofactor of GoodThomas_13x4 and GoodThomas_4x13)
// as values: the Rader kernels of 53 run the same modules, with the same
// table entries, in their forward DFTs of length 52.
#ifndef QFX_DFT_COMPLEX_LENGTH_52_H
#define QFX_DFT_COMPLEX_LENGTH_52_H

#include <vector>

#include "schemes/good_thomas_composite.h"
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

// The single-precision kernel's table of direction `dir` (18 four-lane
// entries: 1/2, sin(pi/3), 1/12, the magnitude pairs of B_4 for the bins
// 1..5, sqrt(13)/12, the four products by sin(pi/3)) and its GoodThomas_4x13
// form (Butterflies_4 first, the single-precision RaderWinograd_13 with the
// root w13^4 in the lanes k4); the single-precision Rader kernel of 53 runs
// it, with the forward table, as its first inner DFT.
std::vector<TableEntry> winograd13_root4_f32_constants(Direction dir);
GoodThomasForm good_thomas_4x13_f32();

}  // namespace qfxgen

#endif
