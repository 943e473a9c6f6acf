// The real inverse kernels of length 44 (GoodThomas_4x11_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(44)
QFX_STEPS(44, TheMultipliersOf44AreThePrintedOnes) {
  good_thomas_twiddles::TheMultipliersOf44AreThePrintedOnes();
}
QFX_STEPS(44, TheBinElevenOf44GivesItsExactValues) {
  good_thomas_twiddles::TheBinElevenOf44GivesItsExactValues();
}

}  // namespace
