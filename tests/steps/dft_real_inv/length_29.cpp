// The real inverse kernels of length 29 (RaderWinograd_29_H): the cases of
// rader_channels.h.
#include <gtest/gtest.h>

#include "rader_channels.h"
#include "steps.h"

namespace {

QFX_STEPS(29, EveryOutputIsItsWrittenSteps) {
  using namespace rader_channels;
  qfxtest::for_random_spectra(29, 2901, [](const Spectrum& X, const std::string& what) {
    expect_model29<float>(X, what);
    expect_model29<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(29, 2902, [](const Spectrum& X, const std::string& what) {
    expect_model29<float>(X, what);
    expect_model29<double>(X, what);
  });
}

}  // namespace
