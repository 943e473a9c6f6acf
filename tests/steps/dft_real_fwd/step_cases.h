// How the headers of the real forward steps register a check that runs in
// both precisions: one line a case, in place of a QFX_STEPS body around
// each_precision.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_STEP_CASES_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_STEP_CASES_H

#include "steps.h"

// Registers the case Name of length N: `check`, a call on N and f32, in
// each precision (single first).
#define QFX_EACH_PRECISION_CASE(N, Name, check) \
  QFX_STEPS(N, Name) { ::qfxtest::steps::each_precision([](bool f32) { check; }); }

#endif
