// GoodThomas_3x2, the 6-point level of the four-lane chains CooleyTukey_6x3
// (length 18) and CooleyTukey_4x6 (length 24).
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

StageModule good_thomas_3x2_module(const SymmetricConsts& c3) {
  GoodThomasForm six =
      good_thomas_form(direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), c3), butterflies_2_module());
  return good_thomas_module(six);
}

}  // namespace qfxgen
