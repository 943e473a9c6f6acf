// Butterflies: the transforms of lengths 2 and 4 by additions and
// subtractions only; also the 2- and 4-point stages of larger kernels. Written
// once for every layout: `L` is a ComplexLayout (values CVal) or a FourLane
// (values V4, four modules at once); both provide add, sub and add_i.
#ifndef QFX_SCHEMES_BUTTERFLIES_H
#define QFX_SCHEMES_BUTTERFLIES_H

#include <array>
#include <stdexcept>

#include "schemes/complex_layout.h"
#include "schemes/four_lane.h"

namespace qfxgen {

// Y0 = y0 + y1, Y1 = y0 - y1 (the root of order 2 is -1 in both directions).
template <class L, class V>
std::array<V, 2> butterflies_2(L& ops, const std::array<V, 2>& y) {
  return {ops.add(y[0], y[1]), ops.sub(y[0], y[1])};
}

// 4-point DFT with the root w4^r, r = 1 or 3 (w4 = -i forward): a = y0 + y2,
// b = y0 - y2, c = y1 + y3, d = y1 - y3; Y0 = a + c, Y2 = a - c and, for
// r = 1, Y1 = b - i*d, Y3 = b + i*d; r = 3 exchanges outputs 1 and 3.
template <class L, class V>
std::array<V, 4> butterflies_4(L& ops, const std::array<V, 4>& y, int r) {
  if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
  V a = ops.add(y[0], y[2]);
  V b = ops.sub(y[0], y[2]);
  V c = ops.add(y[1], y[3]);
  V d = ops.sub(y[1], y[3]);
  const int s1 = r == 1 ? -1 : +1;  // Y1 = b - i*d for the forward root
  return {ops.add(a, c), ops.add_i(b, d, s1), ops.sub(a, c), ops.add_i(b, d, -s1)};
}

}  // namespace qfxgen

#endif
