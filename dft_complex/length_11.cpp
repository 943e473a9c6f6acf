// Complex DFT of length 11.
// 64fc, both directions, with a twin for misaligned arrays: DirectSymmetric_11
// with the sums grouped as the 11-point module fixes them (t_j the pair sums,
// d_1, d_3 and the reversed differences e_2, e_4, e_5; A_k and the sine sums
// W_k of the direction's own kernel); X[k], X[11-k] = A_k +/- i*W_k for
// k = 1, 2, 4, 5 and X[3], X[8] = A_3 -/+ i*W_3, each i*W formed once by the
// exchange and the sign mask. Table: (1, 1), |cos(2*pi*m/11)| for m = 1, 5,
// 3, 4, 2, sin(2*pi*m/11) for m = 5, 1, 3, 4, 2 (inverse: 1, 5, 3, 4, 2),
// sign mask, 1/sqrt(11), 1/11.
#include <cmath>

#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {
namespace {

KernelSpec length11_64(Direction dir) {
  ComplexKernelDecl d;
  d.length = 11;
  d.dir = dir;
  d.prec = Prec::F64;
  d.scheme = "DirectSymmetric_11";
  d.paths = Paths::UnalignedTwin;
  const char* printed_cos[6] = {"", "0.84125353283118121", "0.41541501300188644", "0.14231483827328514",
                                "0.6548607339452851", "0.95949297361449737"};
  const char* printed_sin[6] = {"", "0.54064081745559756", "0.90963199535451833", "0.98982144188093268",
                                "0.75574957435425827", "0.28173255684142967"};
  auto cos_entry = [&](int m) {
    return real_pair("cos" + std::to_string(m),
                     printed_f64("|cos(2pi*" + std::to_string(m) + "/11)|", std::fabs(cos2pi_f64(m, 11)), printed_cos[m]));
  };
  auto sin_entry = [&](int m) {
    return real_pair("sin" + std::to_string(m),
                     printed_f64("sin(2pi*" + std::to_string(m) + "/11)", sin2pi_f64(m, 11), printed_sin[m]));
  };
  for (int m : {1, 5, 3, 4, 2}) d.constants.push_back(cos_entry(m));
  const std::array<int, 5> sin_order =
      dir == Direction::Forward ? std::array<int, 5>{5, 1, 3, 4, 2} : std::array<int, 5>{1, 5, 3, 4, 2};
  for (int m : sin_order) d.constants.push_back(sin_entry(m));
  d.constants.push_back(sign_mask());
  d.transform = [dir](ComplexLayout& L, const std::vector<CVal>& x) {
    SymmetricConsts c;
    for (int m = 1; m <= 5; ++m) {
      c.cos.push_back("cos" + std::to_string(m));
      c.sin.push_back("sin" + std::to_string(m));
    }
    std::array<CVal, 11> y;
    for (int k = 0; k < 11; ++k) y[k] = x[k];
    auto z = direct_symmetric_11(L, y, c, dir);
    return std::vector<CVal>(z.begin(), z.end());
  };
  return complex_kernel(d, "dft_complex/length_11.cpp");
}

const RecipeRegistrar kFwd64("qfxsDFTFwd_CToC_11_64fc", "dft_complex/length_11.cpp",
                             [] { return length11_64(Direction::Forward); });
const RecipeRegistrar kInv64("qfxsDFTInv_CToC_11_64fc", "dft_complex/length_11.cpp",
                             [] { return length11_64(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
