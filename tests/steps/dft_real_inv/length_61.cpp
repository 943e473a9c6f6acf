// The real inverse kernels of length 61 (RaderWinograd_61_H): the cases of
// rader_good_thomas.h.
#include <gtest/gtest.h>

#include "rader_good_thomas.h"
#include "steps.h"

namespace {

QFX_STEPS(61, EveryOutputIsItsWrittenSteps) {
  using namespace rader_good_thomas;
  qfxtest::expect_unscaled_models(61, 6101, 6102, model61<float>, model61<double>);
}
QFX_RADER_GOOD_THOMAS_INVERSE_STEPS(61)

}  // namespace
