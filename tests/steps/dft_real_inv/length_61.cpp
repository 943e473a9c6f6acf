// The real inverse kernels of length 61 (RaderWinograd_61_H): the cases of
// rader_good_thomas.h.
#include <gtest/gtest.h>

#include "rader_good_thomas.h"
#include "steps.h"

namespace {

QFX_STEPS(61, EveryOutputIsItsWrittenSteps) {
  using namespace rader_good_thomas;
  qfxtest::for_random_spectra(61, 6101, [](const Spectrum& X, const std::string& what) {
    expect_model61<float>(X, what);
    expect_model61<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(61, 6102, [](const Spectrum& X, const std::string& what) {
    expect_model61<float>(X, what);
    expect_model61<double>(X, what);
  });
}
QFX_STEPS(61, ALoneX0GivesTheStoredScaleValues) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 61) rader_good_thomas::ALoneX0GivesTheStoredScaleValues(row);
}
QFX_STEPS(61, TheStatedSpectrumGivesItsSingleOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 61) rader_good_thomas::TheStatedSpectrumGivesItsSingleOutputs(row);
}
QFX_STEPS(61, FlatRealPartsGiveExactOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 61) rader_good_thomas::FlatRealPartsGiveExactOutputs(row);
}
QFX_STEPS(61, SpecialValuesReachTheirOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 61) rader_good_thomas::SpecialValuesReachTheirOutputs(row);
}
QFX_STEPS(61, ZeroSpectraGiveTheirZeroSigns) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 61) rader_good_thomas::ZeroSpectraGiveTheirZeroSigns(row);
}

}  // namespace
