// Complex DFT of length 47, single precision, both directions: Bluestein_47
// (schemes/bluestein.h) with the convolution length 96, each kernel with a
// twin for misaligned arrays.
//
// Forward: chirp c[n] = (-1)^n*exp(-i*pi*n^2/47) = exp(-2*pi*i*24*n^2/47);
// the 96-point transforms CooleyTukey_3x4x4x2 (schemes/bluestein_96.h), the
// spectrum pairs holding four consecutive bins in descending order from
// K0 = 0, 64, 32, 72, 40, 8, 48, 16, 80, 24, 88, 56, 92, 60, 28, 68, 36, 4,
// 44, 12, 76, 20, 84, 52.
// Table: 12 chirp pairs, the 43 constants of the transforms' first block,
// the 24 filter pairs, the 17 negated sines of the inverse transform;
// 1/sqrt(47), 1/47, 1.
//
// Inverse: chirp c[n] = exp(+i*pi*n^2/47); the 96-point transforms
// CooleyTukey_12x8, the spectrum pairs ascending from the bins 0, 32, 64, 24,
// 56, 88, 48, 80, 16, 72, 8, 40, 4, 36, 68, 28, 60, 92, 52, 84, 20, 76, 12, 44.
// Table: 12 chirp pairs, 1/2, sqrt(3)/2, the 41 twiddle rows and splats of
// the first transform, the 24 filter pairs, the 17 sines of the second
// transform; 1/sqrt(47), 1/47, 1.
#include "schemes/bluestein.h"
#include "schemes/bluestein_96.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_complex/length_47.cpp";

KernelSpec length47_32(Direction dir) {
  const bool fwd = dir == Direction::Forward;
  BluesteinDecl d;
  d.form = {47, 96, dir};
  d.transforms = fwd ? cooley_tukey_3x4x4x2_bluestein() : cooley_tukey_12x8_bluestein();
  d.scheme = fwd ? "Bluestein_47 (CooleyTukey_3x4x4x2)" : "Bluestein_47 (CooleyTukey_12x8)";
  d.paths = Paths::UnalignedTwin;
  if (fwd) {
    d.printed_chirp = {{0, {{"1", "0"}}}};
    d.printed_filter = {{0, {{"-0.010416667", "0.14282614"}}}, {48, {{"0.010416667", "0"}}}};
    d.printed_rsqrt = "0.145864993";
    d.printed_recip = "0.0212765951";
  } else {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"0.99776685", "0.066792637"}}}};
    d.printed_filter = {{0, {{"0.010416667", "0"}}}, {1, {{"0.092094481", "-0.098588899"}}}, {48, {{"-0.010416667", "-0.14282614"}}}};
    printed_lanes(d.transforms.pool.entries().at(2), {"1", "0.965925813", "0.866025388", "0.707106769"});
    printed_lanes(d.transforms.pool.entries().at(3), {"0", "0.258819044", "0.5", "0.707106769"});
    d.printed_rsqrt = "0.14586499";
    d.printed_recip = "0.021276595";
  }
  // The forward kernel carries the sign changes of its first stage (-i*x0,
  // -x0 and -(1/2)*x0 on the columns 16..31) into the additions of the
  // second stage instead of forming twelve negations.
  return expect_counts(bluestein_kernel(d, kFile), 4 * (fwd ? 808 - 12 : 808), 4 * 464);
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_47_32fc", kFile, [] { return length47_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_47_32fc", kFile, [] { return length47_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
