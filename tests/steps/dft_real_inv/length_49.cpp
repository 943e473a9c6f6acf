// The real inverse kernels of length 49 (CooleyTukey_49_H): the cases of
// cooley_tukey_squares.h.
#include <gtest/gtest.h>

#include "cooley_tukey_squares.h"
#include "steps.h"

namespace {

QFX_SQUARES_INVERSE_STEPS(49)
QFX_STEPS(49, Ccs49InDoubleSumsClassZeroInItsOwnOrder) {
  squares::Ccs49InDoubleSumsClassZeroInItsOwnOrder();
}

}  // namespace
