// Real inverse DFT of length 13 from CCS, Pack and Perm: RaderWinograd_13_H
// (schemes/rader_winograd.h): the doubled bins in the order of the
// powers of 2, 3-point transforms over the cosets of {1, 3, 9} into the
// frequencies of the cyclic convolution of length 12, one complex product
// per frequency pair, 3-point real-output transforms into the outputs in
// Rader order. The three formats perform the same computation. In 32f the
// 30 assignments with a transform constant are the steps.
// Table: 2.0, then the eighteen values below as printed, then the scale
// values. Three lie one unit below the double nearest to their rule:
// M6 = sqrt(13)/12, im2 and re5. hre2, him2, hre4, him4 are the double
// products of the stored h and the stored re2, im2, re4, im4 (so him2 is
// also one unit below h*im2 rounded from the exact values).
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5", 0},
    {"h", "0.8660254037844386", 0},
    {"M0", "0.08333333333333333", 0},
    {"M6", "0.3004626062886657", -1},
    {"re1", "0.5124953431658732", 0},
    {"im1", "0.31378278210316923", 0},
    {"re2", "0.5165207806234897", 0},
    {"im2", "0.30711137115908277", -1},
    {"re3", "0.5751407294740031", 0},
    {"im3", "0.1741386011521359", 0},
    {"re4", "0.15180597207438773", 0},
    {"im4", "0.5814344829416822", 0},
    {"re5", "0.6004772719326652", -1},
    {"im5", "0.02319821121153658", 0},
    {"hre2", "0.4473201176025111", 0},
    {"him2", "0.26596624921483725", 0},
    {"hre4", "0.13146782826261083", 0},
    {"him4", "0.5035370328637666", 0},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 13) {
  RealKernel K(Family::RealInverse, fmt, 13, p, QFX_RECIPE, "RaderWinograd_13_H");
  real_inverse_table(K, printed_in_order("length 13", rader_winograd_13_h_constant_names(), kConstants,
                                         rader_winograd_13_h_rule(kConstants, 1)));
  store_real_outputs(K, rader_winograd_13_h(K, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {80, 44, 12, 13, 22, 39, 30});
}
