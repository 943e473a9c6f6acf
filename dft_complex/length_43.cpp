// Complex DFT of length 43, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_43 (FourLaneSplit), g = 3 (3^-1 = 29), a[q] = x[3^q mod
// 43]. Positions of a length-42 sequence are (3i + 14j) mod 42 (i = 0..13,
// j = 0..2); 3^14 = 36 and 3^28 = 6, so position i of the three j holds the
// triple x[n], x[36n], x[6n].
// 1. Column layout: column i, lane j holds a[(3i + 14j) mod 42], lane 3
//    +0.0; every element read with one 8-byte load, x[0] last.
// 2. First inner DFT GoodThomas_7x2x3, the operations of the
//    single-precision kernel of length 42 without its scale step: the
//    7-point modules (root w7^6) over the columns i = (2*r7 + 7*r2) mod 14
//    for r2 = 0, 1, Butterflies_2 across r2, transposes into the group
//    layout (group j, position i at vector i div 4, lane i mod 4), the
//    3-point modules (root w3^2) across the groups: A[(3i + 14j) mod 42] at
//    position i of group j.
// 3. X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), stored first.
// 4. Y[k] = C[k]*A[k] on the twelve group vectors (group 0, 1, 2, four
//    vectors each); the vector of the bins 0, 3, 6, 9 as
//    Re A*Re C + Im A*(-Im C), then Y[0] += x[0]*(1, 0, 0, 0).
// 5. Second inner DFT GoodThomas_3x7x2: the 3-point modules (root w3^2)
//    across the groups, position i taking Y[3i], Y[3i + 14], Y[3i + 28];
//    transposes into the column layout; the 7-point modules (root w7^6)
//    over the columns 0, 2, ..., 12 and 7, 9, 11, 13, 1, 3, 5; Butterflies_2
//    across r2. Z[(14*k3 + 6*k7 + 21*k2) mod 42] in lane k3 of the vector of
//    (k7, k2).
// 6. X[3^m mod 43] = s*Z[m]: lanes 0, 1 of a result vector as one scaled
//    interleaved vector, lane 2 as a second, one 8-byte store each.
// Table: cos(2pi/7), -cos(4pi/7), -cos(6pi/7), sin(4pi/7), sin(2pi/7),
// sin(6pi/7), 0.5, sin(pi/3) (four lanes each), (1, 0, 0, 0), the multiplier
// rows of the group vectors in order (Re C, -Im C, Im C for the first, Re C
// and Im C for the others; inverse: (-1)^k*C[k], the odd bins in lanes 1
// and 3); 1/sqrt(43), 1/43, 1.
#include <tuple>

#include "dft_complex/length_42.h"
#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/good_thomas_composite.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_prime_nested.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_complex/length_43.cpp";

// The inner DFTs of length 42: the kernel form GoodThomas_7x2x3, then the
// same modules in the stage order 3, 7, 2.
RaderNestedForms inner43() {
  const GoodThomasForm first = good_thomas_7x2x3_f32();
  GoodThomasForm second;
  second.f1 = 3;
  second.f2 = 14;
  second.first = first.second;   // DirectSymmetric_3
  second.second = first.first;   // GoodThomas_7x2 lane by lane
  second.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13}};
  second.rows = {{0, 1, 2}};
  return RaderNestedForms{
      [first](FourLane& F, const LaneSource& in) {
        // Group 0, 1, 2, each as the positions 0..3, 4..7, 8..11, 12, 13.
        return lane_bins_in_order(good_thomas_f32(F, in, first, Direction::Forward),
                                  {0, 12, 24, 36, 14, 26, 38, 8, 28, 40, 10, 22});
      },
      [second](FourLane& F, const LaneBins& y) {
        return good_thomas_f32(F, held_values(y), second, Direction::Forward);
      }};
}

KernelSpec length43_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 43;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "RaderComplex_43 (GoodThomas_7x2x3, GoodThomas_3x7x2)";
  d.paths = Paths::UnalignedTwin;
  check_rader_spectrum_values(43, {{0, "-0.023809524", ""},
                                   {3, "-0.10062429", "-0.11937826"},
                                   {14, "0.115056045", "0.1055392"},
                                   {28, "0.115056045", "-0.1055392"},
                                   {1, "-0.15061888", "0.041114133"},
                                   {21, "", "-0.1561295"}});
  d.constants = good_thomas_7x2x3_f32_constants(Direction::Forward);
  const char* printed[8] = {"0.6234898", "0.22252093", "0.90096885", "0.9749279",
                            "0.7818315", "0.43388373", "0.5",        "0.8660254"};
  for (int i = 0; i < 8; ++i) d.constants[i] = printed_lanes(d.constants[i], std::vector<std::string>(4, printed[i]));
  d.constants.push_back(rader_complex_unit());
  const RaderNestedForms inner = inner43();
  for (const TableEntry& e : rader_nested_spectrum(43, dir, inner, d.constants)) d.constants.push_back(e);
  d.printed_rsqrt = "0.15249857";
  d.printed_recip = "0.023255814";
  d.four_lane = [inner](FourLane& F) { return rader_nested_f32(F, 43, inner); };
  KernelSpec k = complex_kernel(d, kFile);
  // 257 four-lane multiplications (72 in each 7-point stage, 16 in each
  // 3-point stage, 48 in the products, 4 by the lane selector, 29 by s) and
  // 420 additions and subtractions (148 in the 7-point and 2-point stages of
  // each inner DFT, 48 in each 3-point stage, 28 in the products and X[0]).
  return expect_counts(k, 4 * 420, 4 * 257);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_43_32fc", kFile, [] { return length43_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_43_32fc", kFile, [] { return length43_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
