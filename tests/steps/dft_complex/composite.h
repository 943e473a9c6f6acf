// The calls and trials shared by the models of the composite complex kernels
// of 40, 42 and 44: the kernel on both paths (aligned and the twin), the
// twin beside a guard page, the factors of the twiddle tables, and random
// inputs with exact zeros of both signs.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_COMPOSITE_H
#define QFX_TEST_STEPS_DFT_COMPLEX_COMPOSITE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "guarded.h"
#include "steps.h"
#include "step_names.h"

namespace {

template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

// The kernel on interleaved (re, im) scalars; the output starts as a value
// no kernel writes.
template <class T>
std::vector<T> transform(bool inverse, int n, const std::vector<T>& x, int32_t flag) {
  return qfxtest::run_complex<T>(inverse, n, x, flag, T(-3.5));
}

// The same call with src and dst `so` and `dof` bytes past a 16-byte
// boundary (an offset off the boundary selects the twin).
template <class T>
std::vector<T> transform_at(bool inverse, int n, const std::vector<T>& x, int32_t flag, size_t so, size_t dof) {
  const size_t bytes = 2 * static_cast<size_t>(n) * sizeof(T);
  qfxtest::AlignedBytes s(bytes, so), d(bytes, dof);
  s.put(x);
  d.fill(0x55);
  const std::string name = label<T>(inverse, n);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return {};
  EXPECT_EQ(qfxtest::call_fixed_length(*qfxtest::find_row(name), fn, s.data(), d.data(), flag), QFX_STATUS_OK)
      << name;
  return d.get<T>(2 * n);
}

// The aligned path and the twin (src and dst one scalar off the boundary).
template <class T>
std::vector<std::pair<size_t, size_t>> both_paths() {
  return {{0, 0}, {sizeof(T), sizeof(T)}};
}

template <class T>
void twin_at_guard_page(int n) {
  // The twin (dst off a 16-byte boundary) reads the 2n scalars of src and
  // nothing before or after them, with src ending at, or starting right
  // after, an inaccessible page; the aligned path is the contract suite's.
  const std::vector<T> x = qfxtest::uniform_values<T>(2 * static_cast<size_t>(n), 4200u + n);
  const size_t bytes = x.size() * sizeof(T);
  for (bool inverse : {false, true}) {
    const std::vector<T> want = transform<T>(inverse, n, x, 1);
    const std::string name = label<T>(inverse, n);
    for (qfxtest::Guarded::Side side : {qfxtest::Guarded::Side::End, qfxtest::Guarded::Side::Start}) {
      qfxtest::Guarded src(bytes, side);
      std::memcpy(src.data(), x.data(), bytes);
      src.read_only();
      qfxtest::AlignedBytes dst(bytes, sizeof(T));
      ASSERT_EQ(qfxtest::call_fixed_length(*qfxtest::find_row(name), qfxtest::export_address(name), src.data(),
                                           dst.data(), 1),
                QFX_STATUS_OK);
      const std::vector<T> y = dst.get<T>(x.size());
      for (size_t i = 0; i < y.size(); ++i) EXPECT_TRUE(same_bits(y[i], want[i])) << name << " scalar " << i;
    }
  }
}

template <class T>
using Z = qfxtest::StepCx<T>;

// The nearest value of T to cos(2pi*m/n) and to sin(2pi*m/n), the quarter
// turns exact.
template <class T>
T cos_of(long m, long n) {
  const long r = ((m % n) + n) % n;
  if ((4 * r) % n == 0) return T(std::array<int, 4>{1, 0, -1, 0}[(4 * r) / n]);
  return static_cast<T>(qfxtest::root(r, n, -1).real());
}
template <class T>
T sin_of(long m, long n) {
  const long r = ((m % n) + n) % n;
  if ((4 * r) % n == 0) return T(std::array<int, 4>{0, 1, 0, -1}[(4 * r) / n]);
  return static_cast<T>(-qfxtest::root(r, n, -1).imag());
}

// i*c*v from the exchanged v and the pair (-c, +c).
template <class T>
Z<T> times_ic(Z<T> v, T c) {
  return {v.im * -c, v.re * c};
}

// Every output against the steps (before the scale) on four inputs at every
// flag.
template <class T>
void expect_steps(int n, bool inverse, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  const qfxtest::steps::Trials trials{{11u + 20 * n, 12u + 20 * n, 13u + 20 * n, 14u + 20 * n}};
  qfxtest::steps::expect_complex_steps<T>(
      inverse, n, trials, [n](unsigned seed) { return qfxtest::signed_zero_input<T>(n, seed); },
      [&](const std::vector<Z<T>>& x) { return steps(x, inverse); });
}

}  // namespace

#endif
