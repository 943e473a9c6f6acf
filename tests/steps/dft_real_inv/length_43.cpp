// The real inverse kernels of length 43 (RaderWinograd_43_H): the cases of
// rader_prime_factor.h.
#include <gtest/gtest.h>

#include "rader_prime_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(43, EveryOutputIsItsWrittenSteps) {
  using namespace rader_prime_factor;
  qfxtest::for_random_spectra(43, 4301, [](const Spectrum& X, const std::string& what) {
    expect_model43<float>(X, what);
    expect_model43<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(43, 4302, [](const Spectrum& X, const std::string& what) {
    expect_model43<float>(X, what);
    expect_model43<double>(X, what);
  });
}
QFX_STEPS(43, TheComputedPairsMeetThePrintedOnes) {
  rader_prime_factor::TheComputedPairsMeetThePrintedOnes();
}

}  // namespace
