// The real inverse kernels of length 13 (RaderWinograd_13_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(13)
QFX_STEPS(13, Length13WithRealSpectrumGivesEqualPairs) {
  one_module::Length13WithRealSpectrumGivesEqualPairs();
}

}  // namespace
