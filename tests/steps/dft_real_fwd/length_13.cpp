// The real forward kernels of length 13 (RaderWinograd_13_R): every output
// against its formulas, the constant and impulse inputs, the roots of unity,
// Im X[5] in its written form and the three printed constants one unit
// below their formula.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "written_formulas.h"
#include "steps.h"

namespace {

QFX_WRITTEN_FORMULAS_STEPS(13)

QFX_STEPS(13, ImpulseAtX1GivesTheRootsOfUnity) {
  // x[1] = 1 enters only coset 0, as its first element: X[k] = s*w^k.
  for (bool f32 : {false, true})
    for (int32_t flag : {1, 2, 4, 8}) {
      std::vector<double> x(13, 0.0);
      x[1] = 1.0;
      const std::vector<double> y = run(Fmt::CCS, 13, f32, x, flag);
      const long double s = f32 ? scale<float>(13, flag) : scale<double>(13, flag);
      for (int k = 0; k <= 6; ++k) {
        const qfxtest::Cx want = qfxtest::root(k, 13, -1) * s;
        const long double tol = f32 ? 3e-7L : 1e-15L;
        EXPECT_NEAR(y[2 * k], static_cast<double>(want.real()), tol) << "Re X[" << k << "], flag " << flag;
        EXPECT_NEAR(y[2 * k + 1], static_cast<double>(want.imag()), tol) << "Im X[" << k << "], flag " << flag;
      }
    }
}

QFX_STEPS(13, ImX5IsKqMinusKrNotTheEqualWMinusG9r) {
  for (bool f32 : {false, true}) {
    std::mt19937 gen(13 + f32);
    int differs = 0;
    for (int trial = 0; trial < 200; ++trial) {
      const std::vector<double> x = qfxtest::step_trial_input(13, f32, gen, 0);
      const std::vector<double> y = run(Fmt::CCS, 13, f32, x, 2);
      double plain;
      if (f32) plain = formulas13(std::vector<float>(x.begin(), x.end()), Rule<float>{1.0f}, {}, true)[11];
      else plain = formulas13(x, Rule<double>{1.0}, {}, true)[11];
      differs += !same_bits(y[11], plain);
    }
    EXPECT_GT(differs, 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(13, ThreePrintedConstantsLieOneUnitBelowTheirFormula) {
  // B[k] = sum over q of exp(-2*pi*i*7^q/13) * exp(-2*pi*i*q*k/12), in
  // extended precision: b2 = 2*Im B[2]/12, a5 = -2*Re B[5]/12 and
  // k6 = B[6]/12 = sqrt(13)/12 are printed one unit below the double nearest
  // to their value; the other spectrum constants are the nearest doubles.
  auto B = [](int k) {
    qfxtest::Cx sum = 0;
    long g = 1;  // 7^q mod 13
    for (int q = 0; q < 12; ++q, g = g * 7 % 13) sum += qfxtest::root(12 * g + 13 * q * k, 156, -1);
    return sum;
  };
  const Constants13 c;
  struct Row {
    const char* name;
    double printed;
    long double exact;
    int below;
  };
  const Row rows[] = {
      {"k0", c.k0, -B(0).real() / 12, 0},     {"a1", c.a1, 2 * B(1).real() / 12, 0},
      {"b1", c.b1, -2 * B(1).imag() / 12, 0}, {"a2", c.a2, 2 * B(2).real() / 12, 0},
      {"b2", c.b2, 2 * B(2).imag() / 12, 1},  {"a3", c.a3, 2 * B(3).real() / 12, 0},
      {"b3", c.b3, -2 * B(3).imag() / 12, 0}, {"a4", c.a4, 2 * B(4).real() / 12, 0},
      {"b4", c.b4, 2 * B(4).imag() / 12, 0},  {"b5", c.b5, 2 * B(5).imag() / 12, 0},
      {"a5", c.a5, -2 * B(5).real() / 12, 1}, {"k6", c.k6, B(6).real() / 12, 1},
  };
  for (const Row& r : rows) {
    const double nearest = static_cast<double>(r.exact);
    EXPECT_EQ(r.printed, r.below ? std::nextafter(nearest, 0.0) : nearest) << r.name;
  }
  EXPECT_EQ(static_cast<double>(sqrtl(13.0L) / 12), std::nextafter(c.k6, 1.0));
  EXPECT_NE(c.t, 0.75);
  EXPECT_EQ(c.t, kC3 * kC3);
  EXPECT_EQ(c.h, 0.5 * kC3);

  // The kernels hold the printed values: with the nearest ones some outputs
  // differ.
  Constants13 nearest = c;
  nearest.b2 = std::nextafter(c.b2, 1.0);
  nearest.a5 = std::nextafter(c.a5, 1.0);
  nearest.k6 = std::nextafter(c.k6, 1.0);
  std::mt19937 gen(1313);
  int differs = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(13, false, gen, 0);
    const std::vector<double> y = run(Fmt::CCS, 13, false, x, 2);
    const std::vector<double> other = formulas13(x, Rule<double>{1.0}, nearest);
    for (int i = 0; i < 14; ++i) differs += !same_bits(y[i], other[i]);
  }
  EXPECT_GT(differs, 0);
}

}  // namespace
