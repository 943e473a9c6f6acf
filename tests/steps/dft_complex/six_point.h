// The models shared by the complex kernels of 18 and 24: DirectSymmetric_3,
// GoodThomas_3x2, the twiddle factors as the single-precision tables print
// them, the real-coefficient joins of the double-precision forms, and their
// trials (random inputs, exact zeros of both signs in every other seed).
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_SIX_POINT_H
#define QFX_TEST_STEPS_DFT_COMPLEX_SIX_POINT_H

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "complex_kernels.h"
#include "steps.h"
#include "step_names.h"

namespace {


template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

template <class T>
using Z = qfxtest::StepCx<T>;

// GoodThomas_3x2 with the root w6^root (1 or 5): the 3-point modules with the
// root w3^(2*root) on (u0, u2, u4) and (u3, u5, u1), then U[2k mod 6] =
// E[k] + O[k], U[(2k + 3) mod 6] = E[k] - O[k].
template <class T>
std::array<Z<T>, 6> gt_3x2(const std::array<Z<T>, 6>& u, int root) {
  const int r3 = (2 * root) % 3;
  const std::array<Z<T>, 3> E = ds3(u[0], u[2], u[4], r3), O = ds3(u[3], u[5], u[1], r3);
  std::array<Z<T>, 6> U;
  for (int k = 0; k < 3; ++k) {
    U[(2 * k) % 6] = E[k] + O[k];
    U[(2 * k + 3) % 6] = E[k] - O[k];
  }
  return U;
}

// The twiddle factors of the single-precision tables as their documentation
// prints them, Re w_N^e and Im w_N^e of the forward direction (the inverse
// tables hold the sines with the other sign).
struct PrintedTwiddle {
  int e;
  const char *re, *im;
};

template <size_t M>
Z<float> factor(const PrintedTwiddle (&w)[M], int e, bool inverse) {
  for (const PrintedTwiddle& p : w)
    if (p.e == e) {
      const float s = printed<float>(p.im);
      return {printed<float>(p.re), inverse ? 0.0f - s : s};  // +0.0 for a zero sine
    }
  ADD_FAILURE() << "no printed factor w^" << e;
  return {0, 0};
}

// A first-stage output of RealCoefficientForm: u = C + sigma*i*S.
struct Split {
  Z<double> C, S;
  int sigma;
};

// The last step of a pair row: X[k], X[N - k] = P +/- sigma*i*Q.
void join(std::vector<Z<double>>& X, int k, Z<double> P, Z<double> Q, int sigma) {
  const int n = static_cast<int>(X.size());
  X[k] = sigma > 0 ? plus_i(P, Q) : minus_i(P, Q);
  X[(n - k) % n] = sigma > 0 ? minus_i(P, Q) : plus_i(P, Q);
}

// Every output of the kernel against its steps (before the scale) on three
// inputs, at the flags that scale.
template <class T>
void expect_steps(int n, bool inverse, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  const qfxtest::steps::Trials trials{{11u + 20 * n, 12u + 20 * n, 13u + 20 * n}, {1, 2, 4}};
  qfxtest::steps::expect_complex_steps<T>(
      inverse, n, trials, [n](unsigned seed) { return qfxtest::signed_zero_input<T>(n, seed); },
      [&](const std::vector<Z<T>>& x) { return steps(x, inverse); });
}

}  // namespace

#endif
