// The real inverse kernels of length 19 (RaderWinograd_19_H): the cases of
// rader_winograd.h.
#include <gtest/gtest.h>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_STEPS(19, EveryOutputIsTheWrittenStepsBitForBit) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 19) rader_winograd::EveryOutputIsTheWrittenStepsBitForBit(row);
}
QFX_STEPS(19, SignedZeroSpectraGiveTheDocumentedZeros) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 19) rader_winograd::SignedZeroSpectraGiveTheDocumentedZeros(row);
}
QFX_STEPS(19, RealAndImaginarySpectraGiveSymmetricOutputs) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 19) rader_winograd::RealAndImaginarySpectraGiveSymmetricOutputs(row);
}
QFX_STEPS(19, SpectraOfOneBinGiveTheirCosineOrSine) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 19) rader_winograd::SpectraOfOneBinGiveTheirCosineOrSine(row);
}

}  // namespace
