// The real forward split-radix kernels of length 32: the exact values of
// special inputs and every output against the scheme step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_REAL_FORWARD_STEPS(32, kNegated32)

}  // namespace
