// The real inverse kernels of length 14 (GoodThomas_2x7_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(14)
QFX_STEPS(14, RealBinsGiveSumAndDifference) {
  good_thomas_prime_rows::RealBinsGiveSumAndDifference();
}
QFX_STEPS(14, ScaleValuesOfFlagsFourAndTwo) {
  good_thomas_prime_rows::ScaleValuesOfFlagsFourAndTwo();
}

}  // namespace
