// The real inverse kernels of length 53 (RaderWinograd_53_H): the cases of
// rader_good_thomas.h.
#include <gtest/gtest.h>

#include "rader_good_thomas.h"
#include "steps.h"

namespace {

QFX_STEPS(53, EveryOutputIsItsWrittenSteps) {
  using namespace rader_good_thomas;
  qfxtest::expect_unscaled_models(53, 5301, 5302, model53<float>, model53<double>);
}
QFX_RADER_GOOD_THOMAS_INVERSE_STEPS(53)

}  // namespace
