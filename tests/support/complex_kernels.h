// The complex DFT kernels as the tests call them, on interleaved (re, im)
// scalars, and the complex arithmetic in which the tests write out the
// kernels' steps.
#ifndef QFX_TEST_COMPLEX_KERNELS_H
#define QFX_TEST_COMPLEX_KERNELS_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace qfxtest {

// A complex kernel's type in each precision.
typedef QfxStatus(QFXSYN_CALL* ComplexFn32)(const Qfx32fc*, Qfx32fc*, int32_t);
typedef QfxStatus(QFXSYN_CALL* ComplexFn64)(const Qfx64fc*, Qfx64fc*, int32_t);

// One kernel on interleaved (re, im) scalars; the output starts as fill.
template <class T>
std::vector<T> run_complex(bool inverse, int n, const std::vector<T>& x, int32_t flag, T fill = T(-7)) {
  const std::string name = complex_dft_name(inverse, n, sizeof(T) == 4);
  void* fn = export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<T> y(2 * n, fill);
  if (!fn) return y;
  QfxStatus st;
  if constexpr (sizeof(T) == 4)
    st = reinterpret_cast<ComplexFn32>(fn)(reinterpret_cast<const Qfx32fc*>(x.data()), reinterpret_cast<Qfx32fc*>(y.data()),
                                    flag);
  else
    st = reinterpret_cast<ComplexFn64>(fn)(reinterpret_cast<const Qfx64fc*>(x.data()), reinterpret_cast<Qfx64fc*>(y.data()),
                                    flag);
  EXPECT_EQ(st, QFX_STATUS_OK) << name;
  return y;
}

// n complex values as interleaved (re, im) scalars.
template <class T>
std::vector<T> interleaved_input(int n, unsigned seed) {
  return uniform_values<T>(2 * static_cast<size_t>(n), seed);
}

inline ScaleFamily scale_family(bool inverse) { return inverse ? ScaleFamily::Inverse : ScaleFamily::Forward; }

// x[0] = 1 in both directions and with every flag: every output is (s, 0)
// exactly, s the stored scale, and the imaginary zeros are +0.0.
template <class T>
void expect_impulse_gives_scale_and_positive_zero(int n) {
  std::vector<T> x(2 * n, T(0));
  x[0] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : kFlags) {
      const std::string name = complex_dft_name(inverse, n, sizeof(T) == 4);
      const T s = stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], s)) << name << " flag " << flag << " Re X[" << k << "] = " << y[2 * k];
        EXPECT_TRUE(same_bits(y[2 * k + 1], T(+0.0)))
            << name << " flag " << flag << " Im X[" << k << "] = " << y[2 * k + 1];
      }
    }
}

// The scale is the last operation on every value: on the input drawn from
// seed, the flag-8 output times the stored scale, rounded once, is the
// output of each flag, in both directions.
template <class T>
void expect_scale_is_the_last_step(int n, unsigned seed) {
  const std::vector<T> x = interleaved_input<T>(n, seed);
  for (bool inverse : {false, true}) {
    const std::string name = complex_dft_name(inverse, n, sizeof(T) == 4);
    const std::vector<T> one = run_complex<T>(inverse, n, x, 8);
    for (int32_t flag : {1, 2, 4}) {
      const T s = stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], static_cast<T>(one[i] * s))) << name << " flag " << flag << " scalar " << i;
    }
  }
}

// A complex value of the element precision; every operation rounds once.
template <class T>
struct StepCx {
  T re, im;
};
template <class T>
StepCx<T> operator+(StepCx<T> a, StepCx<T> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class T>
StepCx<T> operator-(StepCx<T> a, StepCx<T> b) {
  return {a.re - b.re, a.im - b.im};
}
template <class T>
StepCx<T> operator-(StepCx<T> a) {
  return {-a.re, -a.im};
}
template <class T>
StepCx<T> operator*(T c, StepCx<T> a) {
  return {c * a.re, c * a.im};
}
// a + i*b and a - i*b, the product by i folded into the additions.
template <class T>
StepCx<T> plus_i(StepCx<T> a, StepCx<T> b) {
  return {a.re - b.im, a.im + b.re};
}
template <class T>
StepCx<T> minus_i(StepCx<T> a, StepCx<T> b) {
  return {a.re + b.im, a.im - b.re};
}
// i*v: the halves exchanged, the new real half negated (exact).
template <class T>
StepCx<T> times_i(StepCx<T> v) {
  return {-v.im, v.re};
}
// The full twiddle product: re*C - im*S, re*S + im*C.
template <class T>
StepCx<T> twiddle(StepCx<T> y, T c, T s) {
  return {y.re * c - y.im * s, y.re * s + y.im * c};
}

// The same n values as complex numbers.
template <class T>
std::vector<StepCx<T>> complex_input(int n, unsigned seed) {
  const std::vector<T> v = interleaved_input<T>(n, seed);
  std::vector<StepCx<T>> x(n);
  for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  return x;
}

// Complex values as interleaved (re, im) scalars.
template <class T>
std::vector<T> interleaved(const std::vector<StepCx<T>>& x) {
  std::vector<T> v;
  for (const StepCx<T>& c : x) v.insert(v.end(), {c.re, c.im});
  return v;
}


// Interleaved (re, im) scalars as complex values.
template <class T>
std::vector<StepCx<T>> as_step_complex(const std::vector<T>& v) {
  std::vector<StepCx<T>> x(v.size() / 2);
  for (size_t j = 0; j < x.size(); ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  return x;
}

// n random complex values (interleaved_input of seed); at the even seeds
// every third value from x[0] on has a real part of zero, +0.0 at the even
// and -0.0 at the odd indices.
template <class T>
std::vector<StepCx<T>> signed_zero_input(int n, unsigned seed) {
  std::vector<StepCx<T>> x = as_step_complex(interleaved_input<T>(n, seed));
  if (seed % 2 == 0)
    for (int j = 0; j < n; j += 3) x[j] = {j % 2 ? T(-0.0) : T(0.0), x[j].im};
  return x;
}

// The double-precision kernel of length n on interleaved x, with src and dst
// placed the given number of bytes past a 16-byte boundary; dst starts as
// fill.
inline std::vector<double> run_complex_64fc_at(bool inverse, int n, const std::vector<double>& x, int32_t flag,
                                               size_t src_off, size_t dst_off) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const Qfx64fc*, Qfx64fc*, int32_t);
  const std::string name = complex_dft_name(inverse, n, false);
  void* fn = export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<double> y(x.size(), -7.0);
  if (!fn) return y;
  AlignedBytes src(x.size() * sizeof(double), src_off), dst(x.size() * sizeof(double), dst_off);
  src.put(x);
  dst.put(y);
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(src.as<const Qfx64fc>(), dst.as<Qfx64fc>(), flag), QFX_STATUS_OK) << name;
  return dst.get<double>(x.size());
}

}  // namespace qfxtest

#endif
