// The real inverse kernels of length 19 (RaderWinograd_19_H): the cases of
// rader_winograd.h.
#include <gtest/gtest.h>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_INVERSE_STEPS(19)

}  // namespace
