// The real inverse kernels of length 29 (RaderWinograd_29_H): the cases of
// rader_channels.h.
#include <gtest/gtest.h>

#include "rader_channels.h"
#include "steps.h"

namespace {

QFX_STEPS(29, EveryOutputIsItsWrittenSteps) {
  using namespace rader_channels;
  qfxtest::expect_unscaled_models(29, 2901, 2902, model29<float>, model29<double>);
}

}  // namespace
