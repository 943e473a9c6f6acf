// Real forward DFT of length 4 into CCS, Pack and Perm: Butterflies_4_R.
// a = x0 + x2, b = x0 - x2, c = x1 + x3, d = x1 - x3; X[0] = (a + c)*s,
// X[2] = (a - c)*s, Re X[1] = b*s, Im X[1] = 0 - s*d (the product by -i of the
// second radix-2 level as a sign change). No constant products.
#include "gen/frame.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_real_fwd/length_04.cpp";

KernelSpec length4(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 4, p, kFile, "Butterflies_4_R");
  const int x0 = K.x(0), x1 = K.x(1), x2 = K.x(2), x3 = K.x(3);
  const Bindings b{{"a", K.label(K.add(x0, x2), "a")}, {"b", K.label(K.sub(x0, x2), "b")},
                   {"c", K.label(K.add(x1, x3), "c")}, {"d", K.label(K.sub(x1, x3), "d")}};
  K.out(Slot::re(0), "(a + c)*s", b);
  K.out(Slot::re(2), "(a - c)*s", b);
  K.out(Slot::re(1), "(b)*s", b);
  K.out(Slot::im(1), "0 - s*(d)", b);
  return expect_steps(K.finish(), 0, 0, 0);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 4, kFile, length4);

}  // namespace
}  // namespace qfxgen
