// The real forward kernels of length 50 (GoodThomas 25x2): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(50)

QFX_STEPS(50, ConstantAndAlternatingInputsGiveTheStatedValues) {
  for (const Stated& c : {
           Stated{50, 1.0, false, {{0, 50.0}}},
           Stated{50, 1.0, true, {{50, 50.0}}},
       })
    expect_stated(c);
}

QFX_STEPS(50, ConstantInputAtFlag4GivesTheStatedBinZero) {
  expect_printed_bin_zero({50, 7.0710678118654755, 7.07106829f});
}

}  // namespace
