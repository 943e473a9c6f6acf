// The real inverse kernels of length 23 (RaderWinograd_23_H): the cases of
// rader_winograd.h.
#include <gtest/gtest.h>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_STEPS(23, EveryOutputIsTheWrittenStepsBitForBit) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 23) rader_winograd::EveryOutputIsTheWrittenStepsBitForBit(row);
}
QFX_STEPS(23, SignedZeroSpectraGiveTheDocumentedZeros) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 23) rader_winograd::SignedZeroSpectraGiveTheDocumentedZeros(row);
}
QFX_STEPS(23, RealAndImaginarySpectraGiveSymmetricOutputs) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 23) rader_winograd::RealAndImaginarySpectraGiveSymmetricOutputs(row);
}
QFX_STEPS(23, SpectraOfOneBinGiveTheirCosineOrSine) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 23) rader_winograd::SpectraOfOneBinGiveTheirCosineOrSine(row);
}

}  // namespace
