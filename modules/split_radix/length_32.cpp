// The 32-point SplitRadix modules: the transform constants of the
// real-output module, those of length 16 first.
#include "modules/split_radix/modules.h"

#include "gen/constants.h"

namespace qfxgen {

std::vector<TableConstant> split_radix_32_h_constants() {
  std::vector<TableConstant> v = split_radix_16_h_constants();
  v.push_back({"cos_pi_16", cos2pi_f64(1, 32), "0.9807852804032304"});
  v.push_back({"sin_pi_16", sin2pi_f64(1, 32), "0.19509032201612828"});
  v.push_back({"sin_3pi_16", sin2pi_f64(3, 32), "0.5555702330196022"});
  v.push_back({"cos_3pi_16", cos2pi_f64(3, 32), "0.8314696123025452"});
  return v;
}

}  // namespace qfxgen
