// The real inverse kernels of length 41 (RaderWinograd_41_H): the cases of
// rader_channels.h.
#include <gtest/gtest.h>

#include "rader_channels.h"
#include "steps.h"

namespace {

QFX_STEPS(41, EveryOutputIsItsWrittenSteps) {
  using namespace rader_channels;
  qfxtest::for_random_spectra(41, 4101, [](const Spectrum& X, const std::string& what) {
    expect_model41<float>(X, what);
    expect_model41<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(41, 4102, [](const Spectrum& X, const std::string& what) {
    expect_model41<float>(X, what);
    expect_model41<double>(X, what);
  });
}
QFX_STEPS(41, TheComputedPairsMeetThePrintedOnes) {
  rader_channels::TheComputedPairsMeetThePrintedOnes();
}

}  // namespace
