// The real inverse kernels of length 6 (GoodThomas_2x3_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(6)
QFX_STEPS(6, WrittenOutConstantsAreThePrintedOnes) {
  good_thomas_cooley_tukey::WrittenOutConstantsAreThePrintedOnes();
}

}  // namespace
