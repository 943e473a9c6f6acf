// The real inverse kernels of length 50 (GoodThomas_25x2_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CLASSES_INVERSE_STEPS(50)
QFX_STEPS(50, WrittenOutConstantsAreThePrintedOnes) {
  good_thomas_classes::WrittenOutConstantsAreThePrintedOnes();
}
QFX_STEPS(50, NegativeZerosGiveMinusZeroInTheFirstOutputOnly) {
  good_thomas_classes::NegativeZerosGiveMinusZeroInTheFirstOutputOnly();
}
QFX_STEPS(50, ClassSpectraRepeatWithTheirModulesPeriod) {
  good_thomas_classes::ClassSpectraRepeatWithTheirModulesPeriod();
}

}  // namespace
