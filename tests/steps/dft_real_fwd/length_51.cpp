// The real forward kernels of length 51: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(51)

}  // namespace
