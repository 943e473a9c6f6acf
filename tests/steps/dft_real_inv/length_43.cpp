// The real inverse kernels of length 43 (RaderWinograd_43_H): the cases of
// rader_prime_factor.h.
#include <gtest/gtest.h>

#include "rader_prime_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(43, EveryOutputIsItsWrittenSteps) {
  using namespace rader_prime_factor;
  qfxtest::expect_unscaled_models(43, 4301, 4302, model43<float>, model43<double>);
}
QFX_STEPS(43, TheComputedPairsMeetThePrintedOnes) {
  rader_prime_factor::TheComputedPairsMeetThePrintedOnes();
}

}  // namespace
