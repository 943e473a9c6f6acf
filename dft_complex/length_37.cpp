// Complex DFT of length 37.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_37
// (g = 2, a[q] = x[2^q mod 37] = x1, x2, x4, x8, x16, x32, x27, x17, x34,
// x31, x25, x13, x26, x15, x30, x23, x9, x18, x36, x35, x33, x29, x21, x5,
// x10, x20, x3, x6, x12, x24, x11, x22, x7, x14, x28, x19). The first inner
// DFT is the single-precision kernel of length 36 (GoodThomas_4x9) on a,
// unscaled: Butterflies_4 over j1 on the lane groups j2 = 0..3, 4..7 and 8,
// transposes, four CooleyTukey_3x3 (root w9^4) in the lanes k1; vector pair
// k2 = 0..8 holds the bins (9*k1 + 4*k2) mod 36 in its lanes k1.
// X0 = A0*1 + x0*1; Y = A*C with C = B/36 (inverse: (-1)^k*C[k]), pair 0
// as Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT
// GoodThomas_9x4 on the products where they stand: the same CooleyTukey_3x3
// modules over k2 in each lane k1, transposes to the lane groups m2 = 0..3,
// 4..7 and 8, Butterflies_4 over k1; output m = (9*m1 + 4*m2) mod 36 goes to
// X[2^m mod 37]. Table: 0.5, sin(pi/3), the real and the imaginary parts of
// w9^4, w9^8, w9^7 (four lanes each), (1, 0, 0, 0), pair 0: Re C, -Im C,
// Im C; pairs 1..8: Re C, Im C; then 1/sqrt(37), 1/37, 1.
#include <stdexcept>
#include <string>
#include <vector>

#include "dft_complex/length_36.h"
#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/good_thomas_composite.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_prime_long.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

KernelSpec length37_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 37;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "RaderComplex_37 (GoodThomas_4x9, GoodThomas_9x4)";
  d.paths = Paths::UnalignedTwin;
  // Both inner DFTs are forward DFTs of length 36: the forward kernel's
  // constants in its table order, in either direction.
  const std::vector<TableEntry> modules = good_thomas_4x9_f32_constants(Direction::Forward);
  const char* printed[8] = {"0.5",         "0.866025388", "-0.939692616", "-0.342020154",
                            "0.766044438", "0.642787635", "0.173648179",  "0.98480773"};
  for (int i = 0; i < 8; ++i)
    d.constants.push_back(printed_lanes(modules[i], {printed[i], printed[i], printed[i], printed[i]}));
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_4x9_f32();
  const GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}});
  const RaderLongForms inner{
      [f](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, f, Direction::Forward); },
      [r](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, r, Direction::Forward); }};
  const std::vector<std::array<int, 4>> bins = rader_long_bins(37, inner, d.constants);
  for (const TableEntry& e : rader_long_spectrum(37, dir, bins, {0, 1, 2, 3, 4, 5, 6, 7, 8})) d.constants.push_back(e);
  // C[0] = -1/36, C[18] = sqrt(37)/36 and the inverse spectrum
  // (-1)^k*C[k] at the bins 4, 9 and 13 (Im D[13] = 0.03602964 is printed
  // to eight places only, not as the float).
  printed_f32("C[0] of 37", rader_spectrum_f32(37, 0, false, 1, 36), "-0.027777778");
  printed_f32("C[18] of 37", rader_spectrum_f32(37, 18, false, 1, 36), "0.16896562");
  const struct {
    int k;
    const char *re, *im;
  } inverse_printed[] = {{4, "0.15517580", "0.06685696"}, {9, "0.10921514", "0.12892415"}, {13, "0.16507952", nullptr}};
  for (const auto& v : inverse_printed) {
    const float sign = v.k % 2 ? -1.0f : 1.0f;
    printed_f32("Re D[" + std::to_string(v.k) + "] of 37", sign * rader_spectrum_f32(37, v.k, false, 1, 36), v.re);
    if (v.im)
      printed_f32("Im D[" + std::to_string(v.k) + "] of 37", sign * rader_spectrum_f32(37, v.k, true, 1, 36), v.im);
  }
  d.printed_rsqrt = "0.164398983";
  d.printed_recip = "0.0270270277";
  d.four_lane = [inner](FourLane& F) { return rader_complex_long_f32(F, 37, inner); };
  // 141 four-lane products (40 in each inner DFT, 36 spectrum products, 4 by
  // the lane mask, 21 by s) and 278 additions and subtractions.
  return expect_counts(complex_kernel(d, "dft_complex/length_37.cpp"), 4 * 278, 4 * 141);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_37_32fc", "dft_complex/length_37.cpp",
                             [] { return length37_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_37_32fc", "dft_complex/length_37.cpp",
                             [] { return length37_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
