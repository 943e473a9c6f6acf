// The real inverse kernels of length 16 (CooleyTukey_16_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_STEPS(16, EveryOutputIsTheStepsInTheElementPrecision) {
  split_radix::EveryOutputIsTheStepsInTheElementPrecision(16);
}
QFX_STEPS(16, MirrorPairsOfEqualOrOppositeBins) {
  split_radix::MirrorPairsOfEqualOrOppositeBins(16);
}
QFX_STEPS(16, AccurateForEveryFlagAndFormat) {
  split_radix::AccurateForEveryFlagAndFormat(16);
}
QFX_STEPS(16, RealBinsAloneGiveConstantAndAlternatingOutputs) {
  split_radix::RealBinsAloneGiveConstantAndAlternatingOutputs(16);
}
QFX_STEPS(16, RotationsAreOneStepPerPart) {
  split_radix::RotationsAreOneStepPerPart();
}

}  // namespace
