// GoodThomas_5x3 in single precision, exactly as the 15-point
// single-precision kernels compute it (the same module forms and sums);
// CooleyTukey_4x15 runs it as its 15-point module.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

namespace qfxgen {

GoodThomasForm good_thomas_5x3_f32() {
  // The 5-point constants: C1 = cos(2pi/5), C2 = cos(pi/5), S1 = sin(2pi/5),
  // S2 = sin(pi/5); A1 is t2 and A2 is t1, B1 is u2 and B2 is u1.
  const SymmetricConsts c5{{"cos(2pi/5)", "cos(pi/5)"}, {"sin(2pi/5)", "sin(pi/5)"}, {}};
  const SymmetricConsts c3{{"half"}, {"sin(pi/3)"}, {}};
  return good_thomas_form(direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst), c5),
                          direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), c3));
}

}  // namespace qfxgen
