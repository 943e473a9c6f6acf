// The real inverse kernels of length 8 (CooleyTukey_8_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_STEPS(8, EveryOutputIsTheStepsInTheElementPrecision) {
  split_radix::EveryOutputIsTheStepsInTheElementPrecision(8);
}
QFX_STEPS(8, MirrorPairsOfEqualOrOppositeBins) {
  split_radix::MirrorPairsOfEqualOrOppositeBins(8);
}
QFX_STEPS(8, AccurateForEveryFlagAndFormat) {
  split_radix::AccurateForEveryFlagAndFormat(8);
}
QFX_STEPS(8, OneBinAloneGivesTheRootsTimesTwo) {
  split_radix::OneBinAloneGivesTheRootsTimesTwo();
}
QFX_STEPS(8, RealBinsAloneGiveConstantAndAlternatingOutputs) {
  split_radix::RealBinsAloneGiveConstantAndAlternatingOutputs(8);
}
QFX_STEPS(8, Length8RoundsPAndQBeforeTheirDifference) {
  split_radix::Length8RoundsPAndQBeforeTheirDifference();
}

}  // namespace
