// The symmetric modules of the prime-factor kernels of 22, 28 and 33 as
// their models form them (the 3-, 7- and 11-point sums with real
// coefficients), the printed constants, and the trials of those kernels.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_PRIME_FACTOR_H
#define QFX_TEST_STEPS_DFT_COMPLEX_PRIME_FACTOR_H

#include <cstdlib>
#include <utility>
#include <vector>

#include "complex_kernels.h"
#include "steps.h"

namespace {

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

// A constant as the kernel's documentation prints it, in the precision.
template <class T>
T printed(const char* f32, const char* f64) {
  return sizeof(T) == 4 ? T(std::strtof(f32, nullptr)) : T(std::strtod(f64, nullptr));
}

// The model's unscaled outputs against the kernel, for four inputs and the
// flags that scale.
template <class T>
void check_steps(bool inverse, int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&)) {
  std::vector<unsigned> seeds;
  for (unsigned s : {5u, 6u, 7u, 8u}) seeds.push_back(300 * s + n + (inverse ? 1 : 0));
  qfxtest::steps::expect_complex_steps<T>(inverse, n, {seeds, {1, 2, 4}}, steps);
}

// A symmetric module's values with real coefficients: Y0, the cosine sums
// A_k = y0 + sum_j cos(2pi*j*k/p)*(y_j + y_(p-j)) and the sine sums
// B_k = sum_j sin(2pi*j*k/p)*(y_j - y_(p-j)), k = 1..(p-1)/2, each formed in
// the order of its recipe (a sum that the recipe forms negated is negated
// here: the same bits wherever it is not zero).
template <class T>
struct Parts {
  int p;
  Cx<T> y0;
  std::vector<Cx<T>> A, B;  // index k, 0 unused
};

// Output k of the module with the root w_p^r (r a power of the forward root).
template <class T>
Cx<T> output(const Parts<T>& m, int r, int k) {
  const int j = static_cast<int>((static_cast<long>(r) * k) % m.p);
  if (j == 0) return m.y0;
  return 2 * j < m.p ? minus_i(m.A[j], m.B[j]) : plus_i(m.A[m.p - j], m.B[m.p - j]);
}

// The cosine part and the sine part of output k for the root w_p^r, with
// output = cos - i*sin.
template <class T>
std::pair<Cx<T>, Cx<T>> cos_sin(const Parts<T>& m, int r, int k) {
  const int j = static_cast<int>((static_cast<long>(r) * k) % m.p);
  return 2 * j < m.p ? std::pair{m.A[j], m.B[j]} : std::pair{m.A[m.p - j], -m.B[m.p - j]};
}

template <class T>
Parts<T> three_point(Cx<T> y0, Cx<T> y1, Cx<T> y2) {
  const T half = T(0.5), h = printed<T>("0.866025388", "0.8660254037844386");
  const Cx<T> t = y1 + y2, u = y1 - y2;
  return {3, y0 + t, {{}, y0 - half * t}, {{}, h * u}};
}

// The 7-point module of length 28: the building-block kernel's sums.
template <class T>
Parts<T> seven_point(const Cx<T>* y) {
  const T c1 = printed<T>("0.623489797", "0.6234898018587335"), c2 = printed<T>("0.222520933", "0.2225209339563144"),
          c3 = printed<T>("0.90096885", "0.9009688679024191");
  const T s1 = printed<T>("0.781831503", "0.7818314824680298"), s2 = printed<T>("0.974927902", "0.9749279121818236"),
          s3 = printed<T>("0.433883727", "0.4338837391175581");
  const Cx<T> t1 = y[1] + y[6], d1 = y[1] - y[6], t2 = y[2] + y[5], d2 = y[2] - y[5], t3 = y[3] + y[4],
              d3 = y[3] - y[4];
  Parts<T> m{7, y[0] + (t1 + (t2 + t3)), std::vector<Cx<T>>(4), std::vector<Cx<T>>(4)};
  m.A[1] = y[0] + c1 * t1 - c2 * t2 - c3 * t3;
  m.B[1] = s1 * d1 + s2 * d2 + s3 * d3;
  m.A[2] = y[0] - c2 * t1 - c3 * t2 + c1 * t3;
  m.B[2] = s2 * d1 - (s3 * d2 + s1 * d3);
  m.A[3] = y[0] - c3 * t1 + c1 * t2 - c2 * t3;
  m.B[3] = s3 * d1 - s1 * d2 + s2 * d3;
  return m;
}

// The 11-point module of lengths 22 and 33: the building-block forward
// kernel's sums, with its own reversed differences e_j (forward 33) or with
// every difference d_j = y_j - y_(11-j) (22, inverse 33).
template <class T>
Parts<T> eleven_point(const Cx<T>* y, bool index_pairs) {
  T c[6], s[6];
  const char* f32[2][5] = {{"0.841253519", "0.415415019", "0.142314836", "0.654860735", "0.959492981"},
                           {"0.540640831", "0.909631968", "0.989821434", "0.755749583", "0.281732559"}};
  const char* f64[2][5] = {
      {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514", "0.6548607339452851", "0.9594929736144974"},
      {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327", "0.7557495743542583", "0.28173255684142967"}};
  for (int m = 1; m <= 5; ++m) {
    c[m] = printed<T>(f32[0][m - 1], f64[0][m - 1]);
    s[m] = printed<T>(f32[1][m - 1], f64[1][m - 1]);
  }
  Cx<T> t[6], d[6];
  for (int j = 1; j <= 5; ++j) {
    t[j] = y[j] + y[11 - j];
    d[j] = y[j] - y[11 - j];
  }
  Parts<T> m{11, y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2])))), std::vector<Cx<T>>(6), std::vector<Cx<T>>(6)};
  m.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  m.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  m.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  m.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  m.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  if (index_pairs) {
    m.B[1] = s[5] * d[5] + s[1] * d[1] + s[3] * d[3] + (s[4] * d[4] + s[2] * d[2]);
    m.B[2] = -(s[5] * d[3] - (s[2] * d[1] - s[1] * d[5]) + s[3] * d[4] - s[4] * d[2]);
    m.B[3] = s[3] * d[1] + s[4] * d[5] - s[2] * d[3] + s[1] * d[4] - s[5] * d[2];
    m.B[4] = s[5] * d[4] + (s[4] * d[1] - (s[2] * d[5] - s[1] * d[3])) - s[3] * d[2];
    m.B[5] = s[3] * d[5] + s[5] * d[1] + s[4] * d[3] - s[2] * d[4] - s[1] * d[2];
  } else {
    const Cx<T> e2 = y[9] - y[2], e4 = y[7] - y[4], e5 = y[6] - y[5];
    m.B[1] = -(s[5] * e5 - s[1] * d[1] - s[3] * d[3] + (s[4] * e4 + s[2] * e2));
    m.B[2] = -(s[5] * d[3] - (s[2] * d[1] + s[1] * e5) - s[3] * e4 + s[4] * e2);
    m.B[3] = s[3] * d[1] - s[4] * e5 - s[2] * d[3] - s[1] * e4 + s[5] * e2;
    m.B[4] = -(s[5] * e4 - (s[4] * d[1] + (s[2] * e5 + s[1] * d[3])) - s[3] * e2);
    m.B[5] = -(s[3] * e5 - s[5] * d[1] - s[4] * d[3] - s[2] * e4 - s[1] * e2);
  }
  return m;
}

}  // namespace

#endif
