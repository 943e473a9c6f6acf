// GoodThomas_7x3_R: DirectSymmetric_7_R on the rows (its constants named
// with the suffix _7), DirectSymmetric_3_R on the real column and the
// complex DirectSymmetric_3 on the other; run by the real forward and
// Hartley kernels of length 21.
#include "modules/good_thomas/modules.h"

#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

GoodThomasR good_thomas_7x3_r(ConjugateForm rows) {
  DirectSymmetricRForm seven = direct_symmetric_7_r_form();
  seven.constant_suffix = "_7";
  GoodThomasR form;
  form.n1 = 7, form.n2 = 3;
  form.first = direct_symmetric_r(7, seven, rows);
  form.second_real = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated);
  form.second_complex = direct_symmetric_3_complex();
  return form;
}

}  // namespace qfxgen
