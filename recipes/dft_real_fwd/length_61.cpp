// Real forward DFT of length 61 into CCS, Pack and Perm: RaderWinograd_61_R
// (g = 2, g^-1 = 31; see modules/rader_winograd/length_61.cpp): the DFT of
// length 60 of the Rader sequence by GoodThomas_3x5x4_R, the products with
// the kernel spectrum over 60 (bins 10 and 20 with the imaginary part
// folded with sin(pi/3)), the even bins through two real-output transforms
// of length 15 and a 2-point step, the odd bins through radix-2
// butterflies over k and 30 - k, six twiddles and the merged one of bin 5,
// and two more real-output transforms of length 15. Every output is a
// single value scaled in single precision; Im X[3], X[4], X[5], X[6], X[8],
// X[10], X[11], X[14], X[17], X[19], X[21], X[27], X[28] and X[29] are
// stored as 0 - s*v.
// Table: the 80 values below as printed, then the scale values. Nine
// spectrum magnitudes lie one unit from the double nearest to their
// formula (declared -1 or 1); qKi20, qKr20, qKi10, qKr10, qh and qq are
// the double products of the stored S1_3 with the stored Ki20, Kr20, Ki10,
// Kr10, C1_3 and S1_3 (qq is 0.7499999999999999, not 0.75).
#include <iterator>
#include <map>
#include <stdexcept>

#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The signs of Re B[k] and Im B[k], k = 1 .. 29.
const char* kReSigns = "+++-++-++++----+++--+--+---+-";
const char* kImSigns = "-+++-+++++++-+-++--+++--++--+";

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 61) {
  expect_spectrum_signs(61, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 61, p, QFX_RECIPE, "RaderWinograd_61_R");
  add_table_constants(K, rader_winograd_61_r_constants());
  run_real_forward(K, {"RaderWinograd_61_R", 61, rader_winograd_61_r},
                   imag_slots({3, 4, 5, 6, 8, 10, 11, 14, 17, 19, 21, 27, 28, 29}));
  // 415 products, 762 additions and 14 sign changes, 61 scale products; 247
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 415, 247, 0), 762 + 14, 415 + 61);
}
