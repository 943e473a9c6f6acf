// The real inverse kernels of length 64 (CooleyTukey_64_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_STEPS(64, EveryOutputIsTheStepsInTheElementPrecision) {
  split_radix::EveryOutputIsTheStepsInTheElementPrecision(64);
}
QFX_STEPS(64, MirrorPairsOfEqualOrOppositeBins) {
  split_radix::MirrorPairsOfEqualOrOppositeBins(64);
}
QFX_STEPS(64, AccurateForEveryFlagAndFormat) {
  split_radix::AccurateForEveryFlagAndFormat(64);
}
QFX_STEPS(64, RealBinsAloneGiveConstantAndAlternatingOutputs) {
  split_radix::RealBinsAloneGiveConstantAndAlternatingOutputs(64);
}

}  // namespace
