// GoodThomas_3x5x4_R: GoodThomas_R 3 x 20 whose 20-point stage is
// GoodThomas 5 x 4 (its root w20^3 gives the 5-point modules w5^2 and the
// 4-point modules w4^3 = +i); run by the real forward kernel of length 60
// and by RaderWinograd_61_R as the DFT of length 60 of its Rader sequence.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "schemes/good_thomas.h"

namespace qfxgen {

Module<RealInputForm> good_thomas_3x5x4_r() {
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  // The root w5^2 takes the plain outputs 2 and 4 = conj 1; F0 and the
  // cosine sum of plain output 1 add y0 first.
  DirectSymmetricRForm five = direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = x0 + C1*a0 - C2*a1"});
  five.constant_suffix = "_5";
  const Module<RealInputForm> five_re = direct_symmetric_r(5, five, ConjugateForm::Reordered);
  const Module<RealInputForm> five_im = direct_symmetric_r(5, five, ConjugateForm::Negated);
  const GoodThomasR twenty{5, 4, five_re, butterflies_4_r(), butterflies_4_plus_i(), {"F", "G", "H", "I"}};
  const GoodThomasR form{3,
                         20,
                         direct_symmetric_r(3, three, ConjugateForm::Negated),
                         good_thomas_r_module(twenty),
                         good_thomas_complex(5, 4, complex_of(five_re, five_im), butterflies_4_plus_i({1, 2, 3}),
                                             SecondColumn::OutputIndex),
                         {}};
  return good_thomas_r_module(form);
}

}  // namespace qfxgen
