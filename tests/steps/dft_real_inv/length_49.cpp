// The real inverse kernels of length 49 (CooleyTukey_49_H): the cases of
// cooley_tukey_squares.h.
#include <gtest/gtest.h>

#include "cooley_tukey_squares.h"
#include "steps.h"

namespace {

QFX_STEPS(49, EveryOutputIsTheWrittenStepsBitForBit) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 49) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::EveryOutputIsTheWrittenStepsBitForBit(c);
    }
}
QFX_STEPS(49, ZerosImpulsesAndSingleBins) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 49) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::ZerosImpulsesAndSingleBins(c);
    }
}
QFX_STEPS(49, FlagsScaleOnceInTheElementPrecision) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 49) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::FlagsScaleOnceInTheElementPrecision(c);
    }
}
QFX_STEPS(49, AccurateAgainstTheDefinition) {
  for (const squares::Case& c : squares::all_cases())
    if (c.n == 49) {
      SCOPED_TRACE(squares::name_of(c.f, c.n, c.f32));
      squares::AccurateAgainstTheDefinition(c);
    }
}
QFX_STEPS(49, Ccs49InDoubleSumsClassZeroInItsOwnOrder) {
  squares::Ccs49InDoubleSumsClassZeroInItsOwnOrder();
}

}  // namespace
