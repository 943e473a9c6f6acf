// The formulas of the prime Hartley kernels and of the kernels that run two
// rotated prime modules, as their tests write them out (operands, order,
// rounding points and the printed constants): DoubleProductRule steps, the
// real DFT of length 11 and its real-output inverse, complex 3-point steps,
// and the trial of every output at every flag against them.
#ifndef QFX_TEST_STEPS_HARTLEY_PRIME_FORMULAS_H
#define QFX_TEST_STEPS_HARTLEY_PRIME_FORMULAS_H

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "hartley_kernels.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::ScaleFamily;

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



// cos(2*pi*m/11) and sin(2*pi*m/11) from the magnitudes of the table of
// length 23, signed.
inline double cos11(long m) {
  static const double c[6] = {1, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                              0.9594929736144974};
  m %= 11;
  const long t = m <= 5 ? m : 11 - m;
  return (t == 3 || t == 4 || t == 5) ? -c[t] : c[t];
}
inline double sin11(long m) {
  static const double s[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                              0.28173255684142967};
  m %= 11;
  return m <= 5 ? s[m] : -s[11 - m];
}

// The real-input DFT of length 11 by its pair sums and differences: V0 and
// Re V[k], Im V[k] (k = 1..5), each part one step with its terms in pair
// order, Im V[k] the negated sine sum.
template <class E>
void forward11(const E* v, E& V0, E* re, E* im) {
  E s[6], d[6];
  for (int t = 1; t <= 5; ++t) s[t] = v[t] + v[11 - t], d[t] = v[t] - v[11 - t];
  V0 = ((((v[0] + s[1]) + s[2]) + s[3]) + s[4]) + s[5];
  for (int k = 1; k <= 5; ++k) {
    double c = D(v[0]), sn = 0;
    for (int t = 1; t <= 5; ++t) c += cos11(t * k) * D(s[t]);
    sn = sin11(k) * D(d[1]);
    for (int t = 2; t <= 5; ++t) sn += sin11(t * k) * D(d[t]);
    re[k] = st<E>(c), im[k] = st<E>(-sn);
  }
}

// The real-output evaluation of length 11 from z and the bins (re, im):
// y(0) = z + the re; X = z + sum cos*re, Y = sum sin*im (each one step);
// y(m) = X - Y, y(11-m) = X + Y.
template <class E>
void inverse11(E z, const E* re, const E* im, E* y) {
  y[0] = ((((z + re[1]) + re[2]) + re[3]) + re[4]) + re[5];
  for (int m = 1; m <= 5; ++m) {
    double X = D(z), Y = sin11(m) * D(im[1]);
    for (int k = 1; k <= 5; ++k) X += cos11(m * k) * D(re[k]);
    for (int k = 2; k <= 5; ++k) Y += sin11(m * k) * D(im[k]);
    const E Xe = st<E>(X), Ye = st<E>(Y);
    y[m] = Xe - Ye, y[11 - m] = Xe + Ye;
  }
}

// A complex value of the 37-point formulas.
template <class E>
struct Cx {
  E r, i;
};
template <class E>
Cx<E> conj(Cx<E> z) {
  return {z.r, -z.i};
}
template <class E>
Cx<E> operator+(Cx<E> a, Cx<E> b) {
  return {a.r + b.r, a.i + b.i};
}
template <class E>
Cx<E> operator-(Cx<E> a, Cx<E> b) {
  return {a.r - b.r, a.i - b.i};
}
// c0 - 0.5*p and s3*m of a 3-point DFT, each part one step.
template <class E>
Cx<E> half_step(Cx<E> c0, Cx<E> p) {
  return {st<E>(D(c0.r) - 0.5 * D(p.r)), st<E>(D(c0.i) - 0.5 * D(p.i))};
}
template <class E>
Cx<E> s3_step(Cx<E> m) {
  const double s3 = 0.8660254037844386;
  return {st<E>(s3 * D(m.r)), st<E>(s3 * D(m.i))};
}
// The complex 3-point DFT of (c0, c1, c2): out[0] = c0 + (c1 + c2); with the
// root exp(-2*pi*i/3) out[1] = T1 - i*T2, out[2] = T1 + i*T2, with the
// conjugate root the two exchanged.
template <class E>
void dft3(Cx<E> c0, Cx<E> c1, Cx<E> c2, bool inverse, Cx<E>* out) {
  const Cx<E> p = c1 + c2, T1 = half_step(c0, p), T2 = s3_step(c1 - c2);
  const Cx<E> minus = {T1.r + T2.i, T1.i - T2.r}, plus = {T1.r - T2.i, T1.i + T2.r};
  out[0] = c0 + p;
  out[1] = inverse ? plus : minus;
  out[2] = inverse ? minus : plus;
}
// z rotated by the angle of cosine c and sine s, each part one step.
template <class E>
Cx<E> rotate(Cx<E> z, double c, double s) {
  return {st<E>(c * D(z.r) - s * D(z.i)), st<E>(s * D(z.r) + c * D(z.i))};
}

// Every output of the kernel at every flag against its formulas times the
// stored scale, on 40 inputs of step_trial_input. Random values fix every
// bit; where exact zeros meet (the trials 2 and 3 of every 4), the sign of a
// zero result depends on how the kernel orients each difference, which its
// formulas leave open: the value must still agree.
template <class E>
void check_formulas(int n, std::vector<E> (*formulas)(const std::vector<E>&)) {
  std::mt19937 gen(1000 + n);
  std::vector<std::vector<E>> inputs;
  qfxtest::steps::Trials random, with_zeros;
  with_zeros.zero_of_either_sign = true;
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, sizeof(E) == 4, gen, trial);
    inputs.emplace_back(xd.begin(), xd.end());
    (trial % 4 < 2 ? random : with_zeros).seeds.push_back(trial);
  }
  for (const qfxtest::steps::Trials* trials : {&random, &with_zeros})
    qfxtest::steps::expect_trials<E>(
        name_of(n, sizeof(E) == 4), *trials,
        [&](const qfxtest::steps::Trial& t) {
          std::vector<E> H = formulas(inputs[t.seed]);
          for (E& v : H) v = v * scale<E>(n, t.flag);
          return H;
        },
        [&](const qfxtest::steps::Trial& t) { return run<E>(n, inputs[t.seed], t.flag); },
        [](size_t k) { return "H[" + std::to_string(k) + "]"; });
}

template <class E>
void check_middle_impulse(int n) {
  for (int32_t flag : qfxtest::kFlags) {
    std::vector<E> x(n, E(0));
    x[n / 2] = E(1);
    const std::vector<E> y = run<E>(n, x, flag);
    const E s = scale<E>(n, flag);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(y[k], k % 2 ? -s : s)) << name_of(n, sizeof(E) == 4) << " flag " << flag
                                                             << " H[" << k << "]";
  }
}

// A constant input of ones at flag 8: H[0] = N exactly, every other output
// within bound of zero.
template <class E>
void check_constant(int n, double bound) {
  const std::vector<E> y = run<E>(n, std::vector<E>(n, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(n))) << name_of(n, sizeof(E) == 4) << " H[0] " << y[0];
  for (int k = 1; k < n; ++k)
    EXPECT_LE(std::fabs(static_cast<double>(y[k])), bound) << name_of(n, sizeof(E) == 4) << " H[" << k << "]";
}

}  // namespace

#endif
