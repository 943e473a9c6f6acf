// GoodThomas_3x8_R: DirectSymmetric_3_R on the columns, a real-input
// 8-point module on the real column and the complex CooleyTukey_2x4 on the
// other; run by the real forward and Hartley kernels of length 24.
#include "modules/good_thomas/modules.h"

#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

GoodThomasR good_thomas_3x8_r(Module<RealInputForm> column0) {
  GoodThomasR form;
  form.n1 = 3, form.n2 = 8;
  form.first = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated);
  form.second_real = std::move(column0);
  form.second_complex = {"", 8, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    return cooley_tukey_radix2_dif(K, z, call.power);
  }};
  return form;
}

}  // namespace qfxgen
