// The 64-point SplitRadix modules: the transform constants of the
// real-output module, those of length 32 first.
#include "modules/split_radix/modules.h"

#include "gen/constants.h"

namespace qfxgen {

std::vector<TableConstant> split_radix_64_h_constants() {
  std::vector<TableConstant> v = split_radix_32_h_constants();
  v.push_back({"cos_pi_32", cos2pi_f64(1, 64), "0.9951847266721969"});
  v.push_back({"sin_pi_32", sin2pi_f64(1, 64), "0.0980171403295606"});
  v.push_back({"sin_7pi_32", sin2pi_f64(7, 64), "0.6343932841636455"});
  v.push_back({"cos_7pi_32", cos2pi_f64(7, 64), "0.773010453362737"});
  v.push_back({"cos_5pi_32", cos2pi_f64(5, 64), "0.881921264348355"});
  v.push_back({"sin_5pi_32", sin2pi_f64(5, 64), "0.47139673682599764"});
  v.push_back({"sin_3pi_32", sin2pi_f64(3, 64), "0.2902846772544624"});
  v.push_back({"cos_3pi_32", cos2pi_f64(3, 64), "0.9569403357322088"});
  return v;
}

}  // namespace qfxgen
