// Complex DFT of length 4: Butterflies_4 with the root -i (forward) or +i
// (inverse, outputs 1 and 3 exchanged).
// 32fc: scalar code, any address, the product by i folded into the final
// additions. 64fc: both paths in one function; i*d by exchanging the halves
// of d and flipping the new real half with the sign mask (-0.0, +0.0).
#include "schemes/butterflies.h"
#include "algebra/kernel.h"

QFX_COMPLEX_RECIPE(4) {
  ComplexKernel d(4, dir, p);
  d.scheme = "Butterflies_4";
  d.paths = p == Prec::F32 ? Paths::AnyAddress : Paths::InlineTwo;
  if (p == Prec::F64) d.constants = {sign_mask()};  // table: (1, 1), sign mask, 1/sqrt(4), 1/4
  d.printed_rsqrt = "0.5";
  d.printed_recip = "0.25";
  const int r = dir == Direction::Forward ? 1 : 3;
  d.transform = {d.scheme, d.length(), [r](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    auto y = butterflies_4(L, std::array<CVal, 4>{x[0], x[1], x[2], x[3]}, r);
    return std::vector<CVal>(y.begin(), y.end());
  }};
  return d;
}
