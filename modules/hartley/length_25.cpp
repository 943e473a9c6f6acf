// CooleyTukeyHartley_25 in the driver's form, which the Hartley kernel of
// length 25 runs.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

namespace qfxgen {

CooleyTukeyHartley cooley_tukey_hartley_25() {
  // Class 0 by the 5-point Hartley computation: C1 = x0 + c1*a0 - c2*a1.
  const DirectSymmetricRForm five = direct_symmetric_5_r_form().with({"Re1 = x0 + C1*a0 - C2*a1"});
  return {5, 5, direct_symmetric_hartley(5, five), plain_parts(direct_symmetric_5_complex()), false, false};
}

}  // namespace qfxgen
