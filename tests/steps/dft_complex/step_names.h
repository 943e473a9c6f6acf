// The names by which the complex length files and the headers of their
// steps write the steps and their checks: the kernels' names and calls, the
// inputs, the bit comparison, the scale family, the steps' constants and
// trials, and the step complex values with their sums and differences with
// i times another and their twiddle products; and the 3-point module of
// those values.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_STEP_NAMES_H
#define QFX_TEST_STEPS_DFT_COMPLEX_STEP_NAMES_H

#include <array>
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

using qfxtest::steps::printed;

inline std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

// DirectSymmetric_3 on (a0, a1, a2) with the root w3^root: S = a1 + a2,
// D = a1 - a2, Y0 = a0 + S, t = a0 - 0.5*S, u = sin(pi/3)*D; root 1:
// Y1 = t - i*u, Y2 = t + i*u; root 2 exchanges them.
template <class T>
std::array<Cx<T>, 3> ds3(Cx<T> a0, Cx<T> a1, Cx<T> a2, int root) {
  const T h = printed<T>(sizeof(T) == 4 ? "0.866025388" : "0.8660254037844386");
  const Cx<T> S = a1 + a2, D = a1 - a2, t = a0 - T(0.5) * S, u = h * D;
  if (root == 1) return {a0 + S, minus_i(t, u), plus_i(t, u)};
  return {a0 + S, plus_i(t, u), minus_i(t, u)};
}

}  // namespace

#endif
