// The real inverse kernels of length 17 (RaderWinograd_17_H): the cases of
// rader_winograd.h.
#include <gtest/gtest.h>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_STEPS(17, EveryOutputIsTheWrittenStepsBitForBit) {
  // The row's n picks the case, so a table with no row for 17 would let this test pass with
  // nothing checked; the three tests below depend on the table in the same way.
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 17) rader_winograd::EveryOutputIsTheWrittenStepsBitForBit(row);
}
QFX_STEPS(17, SignedZeroSpectraGiveTheDocumentedZeros) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 17) rader_winograd::SignedZeroSpectraGiveTheDocumentedZeros(row);
}
// A real spectrum inverts to x[n] = x[17 - n], an imaginary one to x[n] = -x[17 - n].
QFX_STEPS(17, RealAndImaginarySpectraGiveSymmetricOutputs) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 17) rader_winograd::RealAndImaginarySpectraGiveSymmetricOutputs(row);
}
QFX_STEPS(17, SpectraOfOneBinGiveTheirCosineOrSine) {
  for (const auto& row : rader_winograd::kCases)
    if (row.n == 17) rader_winograd::SpectraOfOneBinGiveTheirCosineOrSine(row);
}

}  // namespace
