// The names by which the complex length files and the headers of their
// steps write the steps and their checks: the kernels' names and calls, the
// inputs, the bit comparison, the scale family, the steps' constants and
// trials, and the step complex values with their sums and differences with
// i times another and their twiddle products.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_STEP_NAMES_H
#define QFX_TEST_STEPS_DFT_COMPLEX_STEP_NAMES_H

#include <string>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::complex_dft_name;
using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
using qfxtest::ScaleFamily;
using qfxtest::steps::expect_complex_steps;
using qfxtest::steps::kPi;
using qfxtest::steps::rounded;
using qfxtest::steps::Trials;
template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;
using qfxtest::twiddle;

inline std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

}  // namespace

#endif
