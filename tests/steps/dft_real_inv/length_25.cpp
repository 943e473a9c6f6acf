// The real inverse kernels of length 25 (CooleyTukey_25_H): the cases of
// cooley_tukey_squares.h.
#include <gtest/gtest.h>

#include "cooley_tukey_squares.h"
#include "steps.h"

namespace {

QFX_STEPS(25, EveryOutputIsTheWrittenStepsBitForBit) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 25) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::EveryOutputIsTheWrittenStepsBitForBit(c);
    }
}
QFX_STEPS(25, ZerosImpulsesAndSingleBins) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 25) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::ZerosImpulsesAndSingleBins(c);
    }
}
QFX_STEPS(25, FlagsScaleOnceInTheElementPrecision) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 25) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::FlagsScaleOnceInTheElementPrecision(c);
    }
}
QFX_STEPS(25, AccurateAgainstTheDefinition) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 25) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::AccurateAgainstTheDefinition(c);
    }
}
QFX_STEPS(25, PackAndPermAgreeAndCcsOf25InDouble) {
  squares::PackAndPermAgreeAndCcsOf25InDouble();
}
QFX_STEPS(25, SingleCcsDiffersOnlyInTheSineStepsOfColumnZero) {
  squares::SingleCcsDiffersOnlyInTheSineStepsOfColumnZero();
}

}  // namespace
