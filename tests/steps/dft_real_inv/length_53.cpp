// The real inverse kernels of length 53 (RaderWinograd_53_H): the cases of
// rader_good_thomas.h.
#include <gtest/gtest.h>

#include "rader_good_thomas.h"
#include "steps.h"

namespace {

QFX_STEPS(53, EveryOutputIsItsWrittenSteps) {
  using namespace rader_good_thomas;
  qfxtest::for_random_spectra(53, 5301, [](const Spectrum& X, const std::string& what) {
    expect_model53<float>(X, what);
    expect_model53<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(53, 5302, [](const Spectrum& X, const std::string& what) {
    expect_model53<float>(X, what);
    expect_model53<double>(X, what);
  });
}
QFX_STEPS(53, ALoneX0GivesTheStoredScaleValues) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 53) rader_good_thomas::ALoneX0GivesTheStoredScaleValues(row);
}
QFX_STEPS(53, TheStatedSpectrumGivesItsSingleOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 53) rader_good_thomas::TheStatedSpectrumGivesItsSingleOutputs(row);
}
QFX_STEPS(53, FlatRealPartsGiveExactOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 53) rader_good_thomas::FlatRealPartsGiveExactOutputs(row);
}
QFX_STEPS(53, SpecialValuesReachTheirOutputs) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 53) rader_good_thomas::SpecialValuesReachTheirOutputs(row);
}
QFX_STEPS(53, ZeroSpectraGiveTheirZeroSigns) {
  for (const auto& row : rader_good_thomas::kStated)
    if (row.p == 53) rader_good_thomas::ZeroSpectraGiveTheirZeroSigns(row);
}

}  // namespace
