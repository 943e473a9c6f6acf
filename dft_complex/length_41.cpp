// Complex DFT of length 41, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_41 (FourLaneSplit), g = 6 (6^-1 = 7):
// a[q] = x[6^q mod 41] = x1, x6, x36, x11, x25, x27, x39, x29, x10, x19, x32,
// x28, x4, x24, x21, x3, x18, x26, x33, x34, x40, x35, x5, x30, x16, x14, x2,
// x12, x31, x22, x9, x13, x37, x17, x20, x38, x23, x15, x8, x7.
// 1. First inner DFT CooleyTukey_10x4, the operations of the single-precision
//    kernel of length 40 without its scale step: lane c of vector j holds
//    a[c + 4j]; GoodThomas_5x2 per lane; transposes to the lane groups
//    k1 = 0..3, 4..7, 8, 9; the twiddles w40^(c*k1) as full complex
//    products (c = 0 of the group 8, 9 times (1, 1, 0, 0)); Butterflies_4
//    over c: A[k1 + 10*k2] in lane k1 of the group (k2, k1 group).
// 2. x[0] read last; X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0).
// 3. Y[k] = A[k]*C[k] on the twelve bin groups in the order k2 = 0..3, then
//    the groups 0..3, 4..7, 8, 9; group 0 as Re A*Re C + Im A*(-Im C); then
//    Y[0] += x[0]*(1, 0, 0, 0).
// 4. Second inner DFT CooleyTukey_4x10: Butterflies_4 over the rows k2 of
//    each bin group, the twiddles w40^(k1*m1) from the same rows (lane k1;
//    m1 = 0 of the group 8, 9 times (1, 1, 0, 0)), transposes to lane m1,
//    GoodThomas_5x2 over k1 per lane: Z[m1 + 4*m2] in lane m1 of vector m2.
// 5. X[6^m mod 41] = s*Z[m], X[0] = s*(x[0] + A[0]), X[0] first.
// Table: cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5), the 19 further
// vectors of the kernel of length 40 (forward rows, both directions), the
// lane constant (1, 0, 0, 0), Re C, -Im C, Im C of the bins 0..3, then Re C
// and Im C of each further bin group (inverse: (-1)^k*C[k]); 1/sqrt(41),
// 1/41, 1.
#include <tuple>

#include "dft_complex/length_40.h"
#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_prime_nested.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_complex/length_41.cpp";

// The inner DFTs of length 40: the kernel form, then its stages reversed.
RaderNestedForms inner41() {
  const FourLaneChain ch = cooley_tukey_10x4_f32(Direction::Forward);
  return RaderNestedForms{
      [ch](FourLane& F, const LaneSource& in) {
        FourLaneChain c = ch;
        c.source = in;
        // Bin groups k2 = 0..3, each as k1 = 0..3, 4..7, 8, 9.
        return lane_bins_in_order(four_lane_cooley_tukey(F, c), {0, 4, 8, 10, 14, 18, 20, 24, 28, 30, 34, 38});
      },
      [ch](FourLane& F, const LaneBins& y) { return four_lane_cooley_tukey_reversed(F, ch, y); }};
}

KernelSpec length41_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 41;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "RaderComplex_41 (CooleyTukey_10x4, CooleyTukey_4x10)";
  d.paths = Paths::UnalignedTwin;
  // The forward spectrum as printed (the exact values to eight decimals; C[20]
  // and the inverse values (-1)^k*C[k] as floats).
  check_rader_spectrum_decimals(41, {{0, "-0.025", ""},
                                     {1, "-0.13104947", "-0.09192952"},
                                     {2, "0.14992663", "0.05609818"},
                                     {5, "-0.06417448", "-0.14665141"},
                                     {8, "0.04460786", "0.15373724"},
                                     {39, "0.13104947", "-0.09192952"}});
  check_rader_spectrum_values(41, {{0, "-0.025", ""},
                                   {20, "0.160078108", ""},
                                   {1, "-0.131049469", "-0.091929518"},
                                   {2, "0.149926633", "0.056098185"},
                                   {19, "-0.086091839", "0.134956270"}});
  // The spectrum is documented as computed in double and rounded to float:
  // that equals the single rounding for every bin.
  for (int k = 0; k < 40; ++k)
    for (bool im : {false, true})
      if (static_cast<float>(rader_spectrum_f64(41, k, im, 1, 40)) != rader_spectrum_f32(41, k, im, 1, 40))
        throw std::runtime_error("C[" + std::to_string(k) + "] of 41 rounds twice to another float");
  d.constants = cooley_tukey_10x4_f32_constants(Direction::Forward);
  d.constants[0] = printed_lanes(d.constants[0], {"0.809017003", "0.809017003", "0.809017003", "0.809017003"});
  d.constants[1] = printed_lanes(d.constants[1], {"0.309017003", "0.309017003", "0.309017003", "0.309017003"});
  d.constants[2] = printed_lanes(d.constants[2], {"0.587785244", "0.587785244", "0.587785244", "0.587785244"});
  d.constants[3] = printed_lanes(d.constants[3], {"0.951056540", "0.951056540", "0.951056540", "0.951056540"});
  d.constants[6] = printed_lanes(d.constants[6], {"1", "0.987688363", "0.951056540", "0.891006529"});
  d.constants[7] = printed_lanes(d.constants[7], {"0", "-0.156434461", "-0.309017003", "-0.453990489"});
  d.constants.push_back(rader_complex_unit());
  const RaderNestedForms inner = inner41();
  for (const TableEntry& e : rader_nested_spectrum(41, dir, inner, d.constants)) d.constants.push_back(e);
  d.printed_rsqrt = "0.156173766";
  d.printed_recip = "0.0243902430";
  d.four_lane = [inner](FourLane& F) { return rader_nested_f32(F, 41, inner); };
  KernelSpec k = complex_kernel(d, kFile);
  // 213 four-lane multiplications (70 in each inner DFT, 4 by the lane
  // constant, 48 in the spectrum products, 21 by s) and 328 additions and
  // subtractions (150 in each inner DFT, 28 in the products and x[0]).
  return expect_counts(k, 4 * 328, 4 * 213);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_41_32fc", kFile, [] { return length41_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_41_32fc", kFile, [] { return length41_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
