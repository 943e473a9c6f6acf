// Complex DFT of length 61, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_61 (FourLaneSplit), g = 2 (2^-1 = 31), a[q] = x[2^q mod
// 61] = x1, x2, x4, x8, x16, x32, x3, x6, ..., x23, x46, x31.
// 1. First inner DFT CooleyTukey_4x15, the operations of the
//    single-precision kernel of length 60 without its scale step: lane l of
//    P(j, v) holds a[15j + 4v + l] (lane 3 of v = 3: +0.0); Butterflies_4
//    over j; transposes to one vector Q(c) per subsequence c with lanes
//    k1 = 0..3; Q(c) times T(c) (c = 1..14, lane 0 times 1 + 0i); the
//    15-point GoodThomas_5x3 over c per lane: A[k1 + 4*k2] in lane k1 of
//    G(k2).
// 2. x[0] read last; X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), first out.
// 3. Y[k] = A[k]*F[k] on G(0..14), G(0) as Re A*Re F + Im A*(-Im F); then
//    Y[0] += x[0]*(1, 0, 0, 0).
// 4. Second inner DFT CooleyTukey_15x4: GoodThomas_5x3 over j of G(j) per
//    lane c; output k1 = 1..14 times T(k1), read as w60^(k1*c) in lane c;
//    transposes to lanes k1 = 4v + l (+0.0 past 14); Butterflies_4 over c:
//    Z[k1 + 15*k2].
// 5. X[2^m mod 61] = s*Z[m].
// Table: the rows and module constants of the kernel of length 60 (T(m) for
// m = 3, 12, 9, 6, the four 5-point constants, T(m) for m = 5, 8, 2, 14, 11,
// 10, 13, 7, 4, 1, 0.5 and sin(pi/3); forward rows in both directions), the
// lane selector (1, 0, 0, 0), Re F, -Im F, Im F of the bins 0..3, then Re F
// and Im F of each further group (F = C forward, (-1)^k*C[k] inverse);
// 1/sqrt(61), 1/61, 1.
#include <tuple>

#include "dft_complex/length_60.h"
#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_prime_nested.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_complex/length_61.cpp";

// The inner DFTs of length 60: the kernel form, then its stages reversed.
RaderNestedForms inner61() {
  const FourLaneChain ch = cooley_tukey_4x15_f32(Direction::Forward);
  return RaderNestedForms{[ch](FourLane& F, const LaneSource& in) {
                            FourLaneChain c = ch;
                            c.source = in;
                            return four_lane_cooley_tukey(F, c);
                          },
                          [ch](FourLane& F, const LaneBins& y) { return four_lane_cooley_tukey_reversed(F, ch, y); }};
}

KernelSpec length61_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 61;
  d.dir = dir;
  d.prec = Prec::F32;
  d.scheme = "RaderComplex_61 (CooleyTukey_4x15, CooleyTukey_15x4)";
  d.paths = Paths::UnalignedTwin;
  check_rader_spectrum_values(61, {{0, "-0.0166666675", ""},
                                   {1, "0.104594044", "-0.0774889067"},
                                   {2, "0.102287233", "0.0805094168"},
                                   {3, "0.119461626", "0.0517045893"},
                                   {4, "-0.0179273617", "0.12893042"},
                                   {30, "0.130170822", ""},
                                   {59, "-0.104594044", "-0.0774889067"}});
  d.constants = cooley_tukey_4x15_f32_constants(Direction::Forward);
  // T(12) and T(1) as printed (entries 2, 3 and 30, 31 of the table).
  d.constants[2] = printed_lanes(d.constants[2], {"1", "0.309017003", "-0.809017003", "-0.809017003"});
  d.constants[3] = printed_lanes(d.constants[3], {"0", "-0.95105654", "-0.587785244", "0.587785244"});
  d.constants[30] = printed_lanes(d.constants[30], {"1", "0.994521916", "0.978147626", "0.95105654"});
  d.constants[31] = printed_lanes(d.constants[31], {"0", "-0.104528464", "-0.207911685", "-0.309017003"});
  d.constants[33] = printed_lanes(d.constants[33], {"0.866025388", "0.866025388", "0.866025388", "0.866025388"});
  d.constants.push_back(rader_complex_unit());
  const RaderNestedForms inner = inner61();
  for (const TableEntry& e : rader_nested_spectrum(61, dir, inner, d.constants)) d.constants.push_back(e);
  d.printed_rsqrt = "0.128036886";
  d.printed_recip = "0.0163934417";
  d.four_lane = [inner](FourLane& F) { return rader_nested_f32(F, 61, inner); };
  KernelSpec k = complex_kernel(d, kFile);
  // 345 four-lane multiplications: 124 in each inner DFT (56 twiddle
  // products, 48 in the 5-point and 20 in the 3-point modules), 60 in the
  // spectrum products, 4 by the lane selector, 33 by s; 530 additions and
  // subtractions: the 248 of the kernel of length 60 in each inner DFT, 30
  // in the products, 4 for X[0] and Y[0].
  return expect_counts(k, 4 * 530, 4 * 345);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_61_32fc", kFile, [] { return length61_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_61_32fc", kFile, [] { return length61_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
