// The real inverse kernels of length 11 (RaderWinograd_11_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(11)
QFX_STEPS(11, Length11WithBin3AloneIsItsCosineAndSine) {
  one_module::Length11WithBin3AloneIsItsCosineAndSine();
}

}  // namespace
