// The real inverse kernels of length 31 (RaderWinograd_31_H): the cases of
// rader_prime_factor.h.
#include <gtest/gtest.h>

#include "rader_prime_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(31, EveryOutputIsItsWrittenSteps) {
  using namespace rader_prime_factor;
  qfxtest::expect_unscaled_models(31, 3101, 3102, model31<float>, model31<double>);
}
QFX_STEPS(31, LegendreImaginaryPartsGiveUnitOutputsAtFlag4) {
  rader_prime_factor::LegendreImaginaryPartsGiveUnitOutputsAtFlag4();
}

}  // namespace
