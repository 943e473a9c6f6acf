// The real inverse kernels of length 56 (GoodThomas_8x7_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CLASSES_INVERSE_STEPS(56)

}  // namespace
