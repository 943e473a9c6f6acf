// The real inverse kernels of length 32 (CooleyTukey_32_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_STEPS(32, EveryOutputIsTheStepsInTheElementPrecision) {
  split_radix::EveryOutputIsTheStepsInTheElementPrecision(32);
}
QFX_STEPS(32, MirrorPairsOfEqualOrOppositeBins) {
  split_radix::MirrorPairsOfEqualOrOppositeBins(32);
}
QFX_STEPS(32, AccurateForEveryFlagAndFormat) {
  split_radix::AccurateForEveryFlagAndFormat(32);
}
QFX_STEPS(32, RealBinsAloneGiveConstantAndAlternatingOutputs) {
  split_radix::RealBinsAloneGiveConstantAndAlternatingOutputs(32);
}

}  // namespace
