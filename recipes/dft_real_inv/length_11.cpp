// Real inverse DFT of length 11 from CCS, Pack and Perm: RaderWinograd_11_H
// (schemes/rader_winograd.h): the doubled bins in the order of the
// powers of 2, two 5-point transforms into the even and odd frequencies of
// the cyclic convolution of length 10, one complex product per frequency
// pair, two 5-point real-output transforms into the outputs in Rader order.
// The three formats perform the same computation. In 32f the 26 assignments
// with a transform constant are the steps.
// Table: 2.0, then the fourteen values below as printed, then the scale
// values. Three lie one unit from the double nearest to their rule:
// M5 = sqrt(11)/10 above, re2 below, re4 above.
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.30901699437494745", 0}, {"c2", "0.8090169943749475", 0}, {"s1", "0.9510565162951535", 0},
    {"s2", "0.5877852522924731", 0},  {"M0", "0.1", 0},                {"M5", "0.33166247903554", +1},
    {"re1", "0.19106037559687397", 0}, {"im1", "0.635213297150478", 0}, {"re2", "0.527221112864967", -1},
    {"im2", "0.4025393125514894", 0}, {"re3", "0.5082556049431003", 0}, {"im3", "0.4262349587304204", 0},
    {"re4", "0.4140324199662142", +1}, {"im4", "0.5182443007085755", 0},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 11) {
  RealKernel K(Family::RealInverse, fmt, 11, p, QFX_RECIPE, "RaderWinograd_11_H");
  real_inverse_table(K, printed_in_order("length 11", rader_winograd_11_h_constant_names(), kConstants,
                                         [](const std::string& name) { return rader_winograd_11_h_constant(name); }));
  store_real_outputs(K, rader_winograd_11_h(K, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {68, 50, 10, 11, 18, 31, 26});
}
