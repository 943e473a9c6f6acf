// Complex DFT of length 2, both directions and precisions: Butterflies_2.
// The forward and inverse kernels compute the same sums and differ only in
// the scale that each flag selects.
#include "schemes/butterflies.h"
#include "algebra/kernel.h"

QFX_COMPLEX_RECIPE(2) {
  ComplexKernel d(2, dir, p);
  d.scheme = "Butterflies_2";
  // 32fc: scalar, any address; 64fc: both paths in one function.
  d.paths = p == Prec::F32 ? Paths::AnyAddress : Paths::InlineTwo;
  d.printed_rsqrt = p == Prec::F32 ? "0.70710677" : "0.7071067811865475";
  d.printed_recip = "0.5";
  d.transform = {d.scheme, d.length(), [](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    auto y = butterflies_2(L, std::array<CVal, 2>{x[0], x[1]});
    return std::vector<CVal>(y.begin(), y.end());
  }};
  return d;
}
