// The 16-point SplitRadix modules: the transform constants of the
// real-output module, those of length 8 first.
#include "modules/split_radix/modules.h"

#include "gen/constants.h"

namespace qfxgen {

std::vector<TableConstant> split_radix_16_h_constants() {
  std::vector<TableConstant> v = split_radix_8_h_constants();
  v.push_back({"cos_pi_8", cos2pi_f64(1, 16), "0.9238795325112867"});
  v.push_back({"sin_pi_8", sin2pi_f64(1, 16), "0.3826834323650898"});
  return v;
}

}  // namespace qfxgen
