// The real inverse kernels of length 55 (GoodThomas_5x11_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CLASSES_INVERSE_STEPS(55)

}  // namespace
