// The real inverse kernels of length 25 (CooleyTukey_25_H): the cases of
// cooley_tukey_squares.h.
#include <gtest/gtest.h>

#include "cooley_tukey_squares.h"
#include "steps.h"

namespace {

QFX_SQUARES_INVERSE_STEPS(25)
QFX_STEPS(25, PackAndPermAgreeAndCcsOf25InDouble) {
  squares::PackAndPermAgreeAndCcsOf25InDouble();
}
QFX_STEPS(25, SingleCcsDiffersOnlyInTheSineStepsOfColumnZero) {
  squares::SingleCcsDiffersOnlyInTheSineStepsOfColumnZero();
}

}  // namespace
