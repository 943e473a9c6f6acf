// The real inverse kernels of length 41 (RaderWinograd_41_H): the cases of
// rader_channels.h.
#include <gtest/gtest.h>

#include "rader_channels.h"
#include "steps.h"

namespace {

QFX_STEPS(41, EveryOutputIsItsWrittenSteps) {
  using namespace rader_channels;
  qfxtest::expect_unscaled_models(41, 4101, 4102, model41<float>, model41<double>);
}
QFX_STEPS(41, TheComputedPairsMeetThePrintedOnes) {
  rader_channels::TheComputedPairsMeetThePrintedOnes();
}

}  // namespace
