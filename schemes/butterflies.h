// Butterflies: the transforms of lengths 2 and 4 by additions and
// subtractions only; also the 2- and 4-point stages of larger kernels.
#ifndef QFX_SCHEMES_BUTTERFLIES_H
#define QFX_SCHEMES_BUTTERFLIES_H

#include <array>

#include "schemes/complex_layout.h"

namespace qfxgen {

// Y0 = y0 + y1, Y1 = y0 - y1 (the root of order 2 is -1 in both directions).
std::array<CVal, 2> butterflies_2(ComplexLayout& L, const std::array<CVal, 2>& y);

// 4-point DFT with the root w4^r, r = 1 or 3 (w4 = -i forward): a = y0 + y2,
// b = y0 - y2, c = y1 + y3, d = y1 - y3; Y0 = a + c, Y2 = a - c and, for
// r = 1, Y1 = b - i*d, Y3 = b + i*d; r = 3 exchanges outputs 1 and 3.
std::array<CVal, 4> butterflies_4(ComplexLayout& L, const std::array<CVal, 4>& y, int r);

}  // namespace qfxgen

#endif
