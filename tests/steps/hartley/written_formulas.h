// The small Hartley kernels' formulas as their tests write them out
// (operands, order of evaluation, the sine value each pair forms, rounding
// points and printed constants), and the checks of a kernel against its
// formulas in both precisions and at every flag.
#ifndef QFX_TEST_STEPS_HARTLEY_WRITTEN_FORMULAS_H
#define QFX_TEST_STEPS_HARTLEY_WRITTEN_FORMULAS_H

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "hartley_kernels.h"
#include "qfxsyn.h"
#include "scale.h"

namespace {

using qfxtest::hartley::name_of;
using qfxtest::hartley::run;
// The stored scale of a flag, by the library's flag rule for the undirected
// transforms.
using qfxtest::hartley::scale;

// ---------------------------------------------------------------- formulas
//
// DoubleProductRule: a step with a product is evaluated in double from the
// element values widened exactly and rounded once (st); every other sum,
// the last step C +- S and the scale are element-precision operations.

inline double D(float v) { return v; }
inline double D(double v) { return v; }
template <class E>
E st(double v) {
  return static_cast<E>(v);
}

// Unscaled H[0 .. N-1] of the formulas.
template <class E>
using H = std::vector<E>;

template <class E>
void expect_formulas(int n, const std::vector<E>& x, H<E> (*formulas)(const std::vector<E>&), const char* what) {
  const H<E> h = formulas(x);
  for (int32_t flag : {1, 2, 4, 8}) {
    const E s = scale<E>(n, flag);
    std::vector<E> want(n);
    for (int k = 0; k < n; ++k) want[k] = h[k] * s;
    EXPECT_TRUE(qfxtest::bits_equal(want, run(n, x, flag))) << what << ", flag " << flag;
  }
}

template <class E>
std::vector<E> random_values(int n, std::mt19937& gen, double range) {
  std::uniform_real_distribution<double> u(-range, range);
  std::vector<E> x(n);
  for (E& v : x) v = static_cast<E>(u(gen));
  return x;
}

// Every output of both precisions at every flag against the formulas, on
// 200 inputs of mixed magnitudes (so that sums round and cancel).
inline void expect_every_output_is_its_formula(int n, H<float> (*f32)(const std::vector<float>&),
                                               H<double> (*f64)(const std::vector<double>&)) {
  std::mt19937 gen(n * 13);
  for (int trial = 0; trial < 200; ++trial) {
    const double range = trial % 3 == 0 ? 1e3 : 1.0;
    expect_formulas(n, random_values<float>(n, gen, range), f32, "32f");
    expect_formulas(n, random_values<double>(n, gen, range), f64, "64f");
    if (::testing::Test::HasFailure()) return;
  }
}

// The 32f formulas round each step once to single. The same formulas
// evaluated in double throughout and rounded only at the end give other
// bits for some inputs of every length with products: the kernels round
// where their steps end, and the comparison above sees it.
inline void expect_single_steps_rounded_once_from_double(int n, H<double> (*f64)(const std::vector<double>&)) {
  std::mt19937 gen(n * 17);
  int differ = 0;
  for (int trial = 0; trial < 200 && differ == 0; ++trial) {
    std::vector<float> x = random_values<float>(n, gen, 1.0);
    const std::vector<float> y = run(n, x, 8);
    std::vector<double> xd(x.begin(), x.end());
    const H<double> h = f64(xd);
    for (int k = 0; k < n; ++k) {
      const float in_double = static_cast<float>(h[k]);
      if (!qfxtest::same_bits(in_double, y[k])) ++differ;
    }
  }
  EXPECT_GT(differ, 0) << "the kernel agrees with a double-precision evaluation everywhere";
}

// x[n] = 0.75: H[0] = 0.75*N within rounding; the other outputs exactly +0.0
// (exact_zeros) or within 1e-14 of zero.
inline void expect_constant_gives_n_times_it_at_h0(int n, bool exact_zeros) {
  const double c = 0.75;
  std::vector<double> x(n, c);
  const std::vector<double> y = run(n, x, 8);
  EXPECT_NEAR(y[0], n * c, 1e-15 * n);
  for (int k = 1; k < n; ++k) {
    if (exact_zeros) EXPECT_TRUE(qfxtest::same_bits(y[k], 0.0)) << "H[" << k << "]";
    else EXPECT_NEAR(y[k], 0.0, 1e-14) << "H[" << k << "]";
  }
}

// Lengths 10 and 14 by the rows of their tables: C[k] = w +- terms, S[k] the
// sine terms, left to right, over the class values.
struct Row2P {
  int k;
  double c[3], s[3];  // signed coefficients of the classes
};

template <class E>
H<E> formulas2p(const std::vector<E>& x, int P, const std::vector<Row2P>& rows) {
  const int n = 2 * P, m = (P - 1) / 2;
  const E wp = x[0] + x[P], wm = x[0] - x[P];
  std::vector<E> p(P), q(P), a, b, d, u;
  for (int j = 1; j < P; ++j) p[j] = x[j] + x[n - j], q[j] = x[j] - x[n - j];
  for (int i = 1; i <= m; ++i) {
    const int e = 2 * i, o = P - 2 * i;
    a.push_back(p[e] + p[o]), b.push_back(q[e] - q[o]), d.push_back(p[e] - p[o]), u.push_back(q[e] + q[o]);
  }
  H<E> h(n);
  E h0 = wp, hp = wm;
  for (int i = 0; i < m; ++i) h0 = h0 + a[i], hp = hp + d[i];
  h[0] = h0, h[P] = hp;
  for (const Row2P& r : rows) {
    const bool even = r.k % 2 == 0;
    double c = D(even ? wp : wm), s = 0;
    for (int i = 0; i < m; ++i) {
      c += r.c[i] * D(even ? a[i] : d[i]);
      s = i == 0 ? r.s[0] * D(even ? b[0] : u[0]) : s + r.s[i] * D(even ? b[i] : u[i]);
    }
    const E Ck = st<E>(c), Sk = st<E>(s);
    h[r.k] = Ck + Sk;
    h[n - r.k] = Ck - Sk;
  }
  return h;
}

// N = 2P: half-symmetric and alternating inputs.
template <class E>
void expect_half_symmetry(int n, std::mt19937& gen) {
  const int P = n / 2;
  for (int sign : {+1, -1}) {
    // x[n + P] = sign * x[n]: z = 0 (sign +1) leaves only even outputs,
    // y = 0 (sign -1) only odd ones; the others are exact zeros.
    std::vector<E> x = random_values<E>(n, gen, 1.0);
    for (int j = 0; j < P; ++j) x[j + P] = sign > 0 ? x[j] : -x[j];
    const std::vector<E> y = run(n, x, 8);
    for (int k = (sign > 0 ? 1 : 0); k < n; k += 2)
      EXPECT_TRUE(qfxtest::same_bits(y[k], E(0))) << (sign > 0 ? "z = 0" : "y = 0") << ": H[" << k << "]";
  }
}

inline void expect_half_symmetric_inputs_give_exact_zeros(int n) {
  std::mt19937 gen(n);
  expect_half_symmetry<float>(n, gen);
  expect_half_symmetry<double>(n, gen);
}

inline void expect_the_alternating_input_gives_ns_at_hp(int n) {
  const int P = n / 2;
  for (int32_t flag : {1, 4, 8}) {
    std::vector<double> x(n);
    for (int j = 0; j < n; ++j) x[j] = j % 2 ? -1.0 : 1.0;
    const std::vector<double> y = run(n, x, flag);
    EXPECT_TRUE(qfxtest::same_bits(y[P], n * scale<double>(n, flag))) << "flag " << flag;
    for (int k = 0; k < n; k += 2) EXPECT_TRUE(qfxtest::same_bits(y[k], 0.0)) << "H[" << k << "]";
    for (int k = 1; k < n; k += 2) {
      if (k == P) continue;
      EXPECT_NEAR(y[k], 0.0, 1e-14) << "H[" << k << "]";
    }
  }
}

}  // namespace

#endif
