// Complex DFT of length 8, forward.
// 32fc: CooleyTukey_4x2 in FourLaneSplit: vector j holds x[2j + c] in lane
// c = 0, 1; a radix-4 module over j in every lane; a transpose into E (c = 0)
// and O (c = 1), lanes k1; the twiddle step on O alone with Cw = (1, c8, 0,
// -c8), Sw = (0, -c8, -1, -c8); X[k1] = E + T, X[k1 + 4] = E - T.
#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/complex_kernel.h"

namespace qfxgen {
namespace {

KernelSpec length8_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 8;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "CooleyTukey_4x2";
  d.paths = Paths::UnalignedTwin;
  const float c8 = cos2pi_f32(1, 8);
  const float sg = dir == Direction::Forward ? -1.0f : 1.0f;  // sign of the sines
  d.constants = {{"Cw", EntryKind::F32x4, {1.0, c8, 0.0, -c8}},
                 {"Sw", EntryKind::F32x4, {0.0, sg * c8, sg * 1.0f, sg * c8}}};
  d.printed_rsqrt = "0.35355338";
  d.printed_recip = "0.125";
  const int r = dir == Direction::Forward ? 1 : 3;
  d.four_lane = [r](FourLane& F) {
    std::array<V4, 4> v;
    for (int j = 0; j < 4; ++j) v[j] = F.load({2 * j, 2 * j + 1, -1, -1});
    std::array<V4, 4> y = butterflies_4(F, v, r);
    std::array<V4, 4> t = F.transpose(y);
    V4 e = t[0];
    V4 o = F.twiddle(t[1], "Cw", "Sw");
    F.store_scaled(F.add(e, o), {0, 1, 2, 3});
    F.store_scaled(F.sub(e, o), {4, 5, 6, 7});
  };
  return complex_kernel(d, "dft_complex/length_08.cpp");
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_8_32fc", "dft_complex/length_08.cpp",
                             [] { return length8_32(Direction::Forward); });

}  // namespace
}  // namespace qfxgen
