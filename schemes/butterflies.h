// Butterflies: the transforms of lengths 2 and 4 by additions and
// subtractions only; also the 2- and 4-point stages of larger kernels. Written
// once for every layout: `L` is a ComplexLayout (values CVal) or a FourLane
// (values V4, four modules at once); both provide add, sub and add_i.
#ifndef QFX_SCHEMES_BUTTERFLIES_H
#define QFX_SCHEMES_BUTTERFLIES_H

#include <array>
#include <stdexcept>

#include "algebra/layouts.h"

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

// The same 4-point DFT formed one half at a time: the even outputs first
// (a, c, Y0, Y2), then the odd ones (b, d, Y1, Y3). Only the outputs in
// `want` are formed, and a half with no wanted output forms nothing; the
// others are left default-constructed.
template <class L, class V>
std::array<V, 4> butterflies_4_by_halves(L& ops, const std::array<V, 4>& y, int r,
                                         std::array<bool, 4> want = {{true, true, true, true}}) {
  if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
  std::array<V, 4> out{};
  if (want[0] || want[2]) {
    const V a = ops.add(y[0], y[2]), c = ops.add(y[1], y[3]);
    if (want[0]) out[0] = ops.add(a, c);
    if (want[2]) out[2] = ops.sub(a, c);
  }
  if (want[1] || want[3]) {
    const V b = ops.sub(y[0], y[2]), d = ops.sub(y[1], y[3]);
    const int s1 = r == 1 ? -1 : +1;
    if (want[1]) out[1] = ops.add_i(b, d, s1);
    if (want[3]) out[3] = ops.add_i(b, d, -s1);
  }
  return out;
}

}  // namespace qfxgen

#endif
