// Complex DFT of length 29.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_29
// (g = 2, a[q] = x[2^q mod 29] = x1, x2, x4, x8, x16, x3, x6, x12, x24, x19,
// x9, x18, x7, x14, x28, x27, x25, x21, x13, x26, x23, x17, x5, x10, x20, x11,
// x22, x15). The first inner DFT is the single-precision kernel of length 28
// (GoodThomas_4x7) on a, unscaled: seven Butterflies_4 on the columns
// q2 = 0..3 and 4..6 (root i), transposes, four DirectSymmetric_7 (root
// w7^4) in the lanes k1; group k2 = 0..6 holds the bins (7*k1 + 4*k2) mod 28
// in its lanes k1. X0 = A0*1 + x0*1; Y = A*C group by group with C = B/28
// (inverse: (-1)^k*C[k], the odd bins negated), group 0 as
// Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT GoodThomas_7x4
// on the groups as they stand: the same DirectSymmetric_7 modules over the
// groups in each lane k1, transposes to the lanes m2 = 0..3 and 4..6, the
// Butterflies_4 with the root i over k1; output m = (4*m1 + 7*m2) mod 28
// goes to X[2^m mod 29]. Table: |cos(6pi/7)|, cos(2pi/7), |cos(4pi/7)|,
// sin(4pi/7), sin(6pi/7), sin(2pi/7) (four lanes each), (1, 0, 0, 0), group
// 0: Re C, -Im C, Im C; groups 1..6: Re C, Im C; then 1/sqrt(29), 1/29, 1.
#include <stdexcept>
#include <string>
#include <vector>

#include "dft_complex/length_28.h"
#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/good_thomas_composite.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_prime_long.h"

namespace qfxgen {
namespace {

KernelSpec length29_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 29;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "RaderComplex_29 (GoodThomas_4x7, GoodThomas_7x4)";
  d.paths = Paths::UnalignedTwin;
  // Both inner DFTs are forward DFTs of length 28: the forward kernel's
  // constants in its table order, in either direction.
  const std::vector<TableEntry> seven = good_thomas_4x7_f32_constants(Direction::Forward);
  const char* printed[6] = {"0.90096885", "0.62348980", "0.22252093", "0.97492790", "0.43388373", "0.78183150"};
  for (int i = 0; i < 6; ++i) d.constants.push_back(printed_lanes(seven[i], {printed[i], printed[i], printed[i], printed[i]}));
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_4x7_f32();
  const GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 5, 6}});
  const RaderLongForms inner{
      [f](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, f, Direction::Forward); },
      [r](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, r, Direction::Forward); }};
  const std::vector<std::array<int, 4>> bins = rader_long_bins(29, inner, d.constants);
  for (const TableEntry& e : rader_long_spectrum(29, dir, bins, {0, 1, 2, 3, 4, 5, 6})) d.constants.push_back(e);
  // C[0] = -1/28 and C[14] = sqrt(29)/28 in both directions; the inverse
  // group 0 holds -Im C = (0, 0.188857034, 0, 0.188857034).
  if (static_cast<float>(d.constants[7].value[0]) != -recip_f32(28)) throw std::runtime_error("C[0] of 29 is not -1/28");
  printed_f32("C[14] of 29", static_cast<float>(d.constants[7].value[2]), "0.192327321");
  if (dir == Direction::Inverse) printed_lanes(d.constants[8], {"0", "0.188857034", "0", "0.188857034"});
  d.printed_rsqrt = "0.18569534";
  d.printed_recip = "0.034482758";
  d.four_lane = [inner](FourLane& F) { return rader_complex_long_f32(F, 29, inner); };
  // 121 four-lane products (36 in each 7-point stage, 28 spectrum products,
  // 4 by the lane mask, 17 by s) and 202 additions and subtractions.
  return expect_counts(complex_kernel(d, "dft_complex/length_29.cpp"), 4 * 202, 4 * 121);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_29_32fc", "dft_complex/length_29.cpp",
                             [] { return length29_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_29_32fc", "dft_complex/length_29.cpp",
                             [] { return length29_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
