// Real forward DFT of length 41 into CCS, Pack and Perm: RaderWinograd_41_R
// (g = 6, g^-1 = 7; see modules/rader_winograd/length_41.cpp): the 5-point
// stage over the cosets of {1, 10, 18, 16, 37}, the 8-point transforms over
// the rows (5 x 8 without twiddle factors), the products with the kernel
// spectrum over 40, the even bins through the inverse prime-factor
// transform 4 x 5 and the odd bins in four classes of five outputs. Every
// output is a single value scaled in single precision; Im X[3], X[4], X[5],
// X[7], X[8], X[9], X[13], X[15] and X[19] are stored as 0 - s*v.
// Table: the 49 values below as printed, then the scale values; the ten
// spectrum magnitudes declared 1 lie one unit above the double nearest to
// their formula.
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The signs of Re B[k] and Im B[k], k = 1 .. 19.
const char* kReSigns = "-+-+-+-+--+--++++--";
const char* kImSigns = "-+-+--+++-+--+-++-+";

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 41) {
  expect_spectrum_signs(41, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 41, p, QFX_RECIPE, "RaderWinograd_41_R");
  add_table_constants(K, rader_winograd_41_r_constants());
  run_real_forward(K, {"RaderWinograd_41_R", 41, rader_winograd_41_r}, imag_slots({3, 4, 5, 7, 8, 9, 13, 15, 19}));
  // 242 products, 444 additions and 9 sign changes, 41 scale products; 128
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 242, 128, 0), 444 + 9, 242 + 41);
}
