// The real inverse kernels of length 23 (RaderWinograd_23_H): the cases of
// rader_winograd.h.
#include <gtest/gtest.h>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_INVERSE_STEPS(23)

}  // namespace
