// The arithmetic in which the tests of the real forward kernels evaluate the
// kernels' written steps, and the inputs that tell their sign forms apart.
#ifndef QFX_TEST_REAL_STEPS_H
#define QFX_TEST_REAL_STEPS_H

#include <random>
#include <vector>

namespace qfxtest {

// DoubleProductRule: a step is evaluated in double from the element values
// widened exactly and rounded once (nothing to round in 64f); a plain sum
// stays in the element precision. An output that is a single value is
// scaled in the element precision (one, neg: 0 - s*v); one that is still a
// step is scaled, and negated, in double before its one rounding (wide,
// wide_neg).
template <class E>
struct StepRule {
  E s;
  static double D(E v) { return static_cast<double>(v); }
  static E step(double v) { return static_cast<E>(v); }
  E one(E v) const { return v * s; }
  E neg(E v) const { return E(0) - v * s; }
  E wide(double v) const { return static_cast<E>(v * D(s)); }
  E wide_neg(double v) const { return static_cast<E>(0.0 - D(s) * v); }
};

// Trial t % 4: 0 and 1 random values, 2 zeros of random signs only, 3 a mix
// of zeros, ones and random values, each exact in the precision. A
// difference of -0.0 and +0.0 is -0.0 one way round and +0.0 the other, so
// the zeros tell the orientation of a difference and the sign form of an
// output (s*v against 0 - s*v of the reversed difference) apart.
inline std::vector<double> step_trial_input(int n, bool f32, std::mt19937& gen, int trial) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x(n);
  for (double& v : x) {
    v = u(gen);
    if (trial % 4 == 2) v = gen() % 2 ? 0.0 : -0.0;
    if (trial % 4 == 3) {
      const unsigned pick = gen() % 4;
      v = pick == 0 ? 0.0 : pick == 1 ? -0.0 : pick == 2 ? 1.0 : v;
    }
    if (f32) v = static_cast<float>(v);
  }
  return x;
}

}  // namespace qfxtest

#endif
