#include "butterflies.h"

#include <stdexcept>

namespace qfxgen {

std::array<CVal, 2> butterflies_2(ComplexLayout& L, const std::array<CVal, 2>& y) {
  return {L.add(y[0], y[1]), L.sub(y[0], y[1])};
}

std::array<CVal, 4> butterflies_4(ComplexLayout& L, const std::array<CVal, 4>& y, int r) {
  if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
  CVal a = L.add(y[0], y[2]);
  CVal b = L.sub(y[0], y[2]);
  CVal c = L.add(y[1], y[3]);
  CVal d = L.sub(y[1], y[3]);
  CVal y0 = L.add(a, c);
  CVal y2 = L.sub(a, c);
  const int s1 = r == 1 ? -1 : +1;  // Y1 = b - i*d for the forward root
  CVal y1 = L.add_i(b, d, s1);
  CVal y3 = L.add_i(b, d, -s1);
  return {y0, y1, y2, y3};
}

}  // namespace qfxgen
