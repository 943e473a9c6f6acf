// The real inverse kernels of length 30 (GoodThomas_3x10_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_DIRECT_ROWS_INVERSE_STEPS(30)
QFX_STEPS(30, UndoubledImaginaryPartsMeetSqrt3) {
  good_thomas_direct_rows::UndoubledImaginaryPartsMeetSqrt3();
}

}  // namespace
