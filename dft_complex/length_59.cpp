// Complex DFT of length 59, single precision, both directions: Bluestein_59
// (schemes/bluestein.h) with the convolution length 128; the aligned and the
// unaligned path in one function, reading one table.
//
// Forward: chirp c[n] = exp(-2*pi*i*30*n^2/59) = (-1)^n*exp(-i*pi*n^2/59);
// the 128-point transforms CooleyTukey_4x2x4x4 (schemes/bluestein_128.h).
// Inverse: chirp c[n] = exp(+i*pi*n^2/59) (InvChirp_59); PaddedTransform_128,
// the spectrum product InvFilterSpectrum_128 with the 8-point stage of
// TruncatedTransform_128 right after it, then its twiddles and truncated
// 16-point transforms.
// Spectrum pair p holds the bins 16*rev3(p mod 8) + 4*(p div 8) + l: 0, 64,
// 32, 96, 16, 80, 48, 112, 4, 68, ...
// Table: 15 chirp pairs, the transforms' first block (forward: +-sqrt(1/2),
// the twiddle rows of the first transform in the column order 8, 4, 12, 1,
// 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15 with the splats +-cos(pi/8),
// +-sin(pi/8); inverse: +-sqrt(1/2), the rows of c = 1..15, the splats), the
// 32 filter pairs, the second transform's sine rows; 1/sqrt(59), 1/59, 1.
#include <stdexcept>

#include "schemes/bluestein.h"
#include "schemes/bluestein_128.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_complex/length_59.cpp";

const TableEntry& pool_entry(const BluesteinTransforms& T, const std::string& name) {
  for (const TableEntry& e : T.pool.entries())
    if (e.name == T.pool.at(name)) return e;
  throw std::runtime_error("length 59: no entry " + name);
}

KernelSpec length59_32(Direction dir) {
  const bool fwd = dir == Direction::Forward;
  BluesteinDecl d;
  d.form = {59, 128, dir};
  d.transforms = fwd ? cooley_tukey_4x2x4x4_bluestein() : padded_truncated_128_bluestein();
  d.scheme = fwd ? "Bluestein_59 (CooleyTukey_4x2x4x4)" : "Bluestein_59 (PaddedTransform_128, TruncatedTransform_128)";
  d.paths = Paths::InlineTwo;
  const BluesteinTransforms& T = d.transforms;
  if (fwd) {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"-0.99858272", "0.053222176"}}}, {2, {{"0.9774034", "-0.21138263"}}}};
    d.printed_filter = {{0, {{"-0.0078125", "-0.1200179"}}}, {64, {{"0.0078125", "0"}}},
                        {1, {{"0.0073656319", "-0.014689296"}}}, {32, {{"-0.062802821", "0.046743587"}}}};
    printed_lanes(pool_entry(T, "C1_0"), {"1", "0.99879545", "0.99518472", "0.989176512"});
    printed_lanes(pool_entry(T, "Sp1_0"), {"0", "0.0490676761", "0.0980171412", "0.146730468"});
    printed_lanes(pool_entry(T, "C8_1"), {"0", "-0.382683426", "-0.707106769", "-0.923879504"});
    printed_lanes(pool_entry(T, "Sm8_1"), {"-1", "-0.923879504", "-0.707106769", "-0.382683426"});
  } else {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"0.99858272", "0.053222176"}}}, {2, {{"0.97740340", "0.21138263"}}},
                       {3, {{"0.88735205", "0.46109250"}}}};
    d.printed_filter = {{0, {{"0.0078125", "0"}}}, {1, {{"0.076958112", "-0.080892779"}}},
                        {2, {{"0.012266474", "-0.011565371"}}}, {3, {{"0.074355751", "-0.051511489"}}},
                        {16, {{"-0.10714191", "0.064145602"}}}, {32, {{"-0.062802821", "-0.046743587"}}},
                        {64, {{"-0.0078125", "0.12001790"}}}};
    printed_lanes(pool_entry(T, "C1_0"), {"1.0", "0.99879545", "0.99518472", "0.98917651"});
    printed_lanes(pool_entry(T, "Sp1_0"), {"0", "0.049067676", "0.098017141", "0.14673047"});
    printed_lanes(pool_entry(T, "C15_1"), {"-0.98078525", "-0.85772860", "-0.29028466", "0.42755508"});
    printed_lanes(pool_entry(T, "Sm15_1"), {"-0.19509032", "0.51410276", "0.95694035", "0.90398932"});
  }
  d.printed_rsqrt = "0.13018891";
  d.printed_recip = "0.016949153";
  return expect_counts(bluestein_kernel(d, kFile), 4 * 1126, 4 * 645);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_59_32fc", kFile, [] { return length59_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_59_32fc", kFile, [] { return length59_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
