// The models and the trial shared by the complex kernels of 55, 56, 60 and
// 63: roots reduced exactly, the plain 7-point module, and every output of
// a kernel at every flag against its steps' unscaled outputs.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_SEVEN_POINT_H
#define QFX_TEST_STEPS_DFT_COMPLEX_SEVEN_POINT_H

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "reference.h"
#include "steps.h"
#include "step_names.h"

namespace {

template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

template <class T>
inline T cos2pi(long m, long n) {
  return static_cast<T>(qfxtest::cos_ext(2 * kPi * (m % n) / n));
}
template <class T>
T sin2pi(long m, long n) {
  return static_cast<T>(qfxtest::sin_ext(2 * kPi * (m % n) / n));
}

// Every output of a kernel at every flag against the steps' unscaled
// outputs `want` on the input x, scaled once.
template <class T>
void expect_steps(bool inverse, int n, const std::vector<Cx<T>>& x, const std::vector<Cx<T>>& want) {
  qfxtest::steps::expect_complex_steps<T>(
      inverse, n, {{0u}}, [&](unsigned) { return x; }, [&](const std::vector<Cx<T>>&) { return want; });
}

// The 7-point module of both 56-point kernels: Y0 and the plain cosine and
// sine sums A[j], B[j] (j = 1..3), plain output j = A - i*B, 7 - j = A + i*B.
template <class T>
struct Seven {
  Cx<T> y0, A[4], B[4];
  // Output k of the module with the root w7^r.
  Cx<T> out(int r, int k) const {
    const int j = r * k % 7;
    if (j == 0) return y0;
    return j <= 3 ? minus_i(A[j], B[j]) : plus_i(A[7 - j], B[7 - j]);
  }
};
template <class T>
Seven<T> seven(const Cx<T> y[7]) {
  const T c1 = cos2pi<T>(1, 7), c2 = -cos2pi<T>(2, 7), c3 = -cos2pi<T>(3, 7);
  const T s1 = sin2pi<T>(1, 7), s2 = sin2pi<T>(2, 7), s3 = sin2pi<T>(3, 7);
  const Cx<T> t1 = y[1] + y[6], t2 = y[2] + y[5], t3 = y[3] + y[4];
  const Cx<T> d1 = y[1] - y[6], d2 = y[2] - y[5], d3 = y[3] - y[4];
  Seven<T> m;
  m.y0 = ((t2 + t3) + t1) + y[0];
  m.A[1] = ((y[0] + c1 * t1) - c2 * t2) - c3 * t3;
  m.A[2] = ((y[0] - c2 * t1) - c3 * t2) + c1 * t3;
  m.A[3] = ((y[0] - c3 * t1) + c1 * t2) - c2 * t3;
  m.B[1] = (s1 * d1 + s2 * d2) + s3 * d3;
  m.B[2] = s2 * d1 - (s3 * d2 + s1 * d3);
  m.B[3] = (s3 * d1 - s1 * d2) + s2 * d3;
  return m;
}

}  // namespace

#endif
