// The real inverse kernels of length 8 (CooleyTukey_8_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_INVERSE_STEPS(8)
QFX_STEPS(8, OneBinAloneGivesTheRootsTimesTwo) {
  split_radix::OneBinAloneGivesTheRootsTimesTwo();
}
QFX_STEPS(8, Length8RoundsPAndQBeforeTheirDifference) {
  split_radix::Length8RoundsPAndQBeforeTheirDifference();
}

}  // namespace
