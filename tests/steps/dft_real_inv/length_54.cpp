// The real inverse kernels of length 54 (GoodThomas_27x2_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CLASSES_INVERSE_STEPS(54)
QFX_STEPS(54, ImaginaryPartsThatMeetSqrt3GiveItExactly) {
  good_thomas_classes::ImaginaryPartsThatMeetSqrt3GiveItExactly();
}
QFX_STEPS(54, UndoubledImaginaryPartsDoNotOverflowAtTheDoubling) {
  good_thomas_classes::UndoubledImaginaryPartsDoNotOverflowAtTheDoubling();
}

}  // namespace
