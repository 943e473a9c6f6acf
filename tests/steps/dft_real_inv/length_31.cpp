// The real inverse kernels of length 31 (RaderWinograd_31_H): the cases of
// rader_prime_factor.h.
#include <gtest/gtest.h>

#include "rader_prime_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(31, EveryOutputIsItsWrittenSteps) {
  using namespace rader_prime_factor;
  qfxtest::for_random_spectra(31, 3101, [](const Spectrum& X, const std::string& what) {
    expect_model31<float>(X, what);
    expect_model31<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(31, 3102, [](const Spectrum& X, const std::string& what) {
    expect_model31<float>(X, what);
    expect_model31<double>(X, what);
  });
}
QFX_STEPS(31, LegendreImaginaryPartsGiveUnitOutputsAtFlag4) {
  rader_prime_factor::LegendreImaginaryPartsGiveUnitOutputsAtFlag4();
}

}  // namespace
