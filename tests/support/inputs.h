// Test inputs drawn from a seeded generator, so that every run and every
// build sees the same values.
#ifndef QFX_TEST_INPUTS_H
#define QFX_TEST_INPUTS_H

#include <cstddef>
#include <random>
#include <vector>

namespace qfxtest {

// count values uniform in [-1, 1] from std::mt19937(seed), each drawn as a
// double and rounded to T.
template <class T>
std::vector<T> uniform_values(size_t count, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<T> x(count);
  for (T& v : x) v = static_cast<T>(u(gen));
  return x;
}

}  // namespace qfxtest

#endif
