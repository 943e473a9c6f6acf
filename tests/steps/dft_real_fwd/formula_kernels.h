// The real forward kernels as the tests of their written-out formulas
// (formula_checks.h, written_formulas.h) call them: the formats, a kernel
// run on values exact in its precision with what it wrote read back as
// doubles, the stored scale of a flag, and the arithmetic the formulas are
// evaluated in.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_FORMULA_KERNELS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_FORMULA_KERNELS_H

#include <cstdint>
#include <vector>

#include "packed.h"
#include "real_forward_kernels.h"
#include "real_steps.h"
#include "steps.h"

namespace {

using qfxtest::steps::each_precision;

using Fmt = qfxtest::real_forward::Fmt;
using qfxtest::real_forward::kFormats;

// Runs a kernel; returns what it wrote as doubles (exact in its precision),
// all of the format's scalars (zeros where the kernel is missing, which the
// run reports).
inline std::vector<double> run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  std::vector<double> y = qfxtest::real_forward::run(f, n, f32, x, flag).raw;
  y.resize(qfxtest::packed_scalars(f, n));
  return y;
}

// The stored scale value of a flag, by the library's flag rule for the
// forward transforms.
using qfxtest::real_forward::scale;

// DoubleProductRule (the arithmetic of the written steps, real_steps.h).
template <class E>
using Rule = qfxtest::StepRule<E>;

}  // namespace

#endif
