// The frame of the single-precision complex kernels of 47 and 59
// (Bluestein) as their models write it: pre-chirp, the first transform of
// the padded input, the filter product, the second transform, post-chirp and
// scale, with the chirp and the filter spectrum from their definitions in
// extended precision; and the checks of each kernel against it.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_BLUESTEIN_H
#define QFX_TEST_STEPS_DFT_COMPLEX_BLUESTEIN_H

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "reference.h"
#include "steps.h"

namespace bluestein {

using qfxtest::steps::kPi;
using qfxtest::minus_i;
using qfxtest::plus_i;
using qfxtest::twiddle;
using C = qfxtest::StepCx<float>;

// cos and sin of 2*pi*r/q, r reduced as an integer, rounded to float; the
// exact zeros of the quarter turns are +0.0.
inline float cos_turn(long r, long q) {
  r = ((r % q) + q) % q;
  if ((4 * r) % q == 0) return static_cast<float>(std::array<int, 4>{{1, 0, -1, 0}}[4 * r / q]) + 0.0f;
  return static_cast<float>(qfxtest::cos_ext(2 * kPi * r / q));
}
inline float sin_turn(long r, long q) {
  r = ((r % q) + q) % q;
  if ((4 * r) % q == 0) return static_cast<float>(std::array<int, 4>{{0, 1, 0, -1}}[4 * r / q]) + 0.0f;
  return static_cast<float>(qfxtest::sin_ext(2 * kPi * r / q));
}

// The product by a constant u: Re u*Re v - Im u*Im v, Re v*Im u + Im v*Re u.
inline C mulc(C u, C v) { return {u.re * v.re - u.im * v.im, v.re * u.im + v.im * u.re}; }
inline C neg(C a) { return {-a.re, -a.im}; }
inline C times_minus_i(C a) { return {a.im, -a.re}; }
using qfxtest::times_i;

struct Kernel {
  int n, m;
  bool inverse;
};

// The chirp: forward exp(-2*pi*i*h*k^2/N) with h = (N + 1)/2, inverse
// exp(+i*pi*k^2/N); +0.0 in both parts from index N on.
inline C chirp(const Kernel& K, int k) {
  if (k >= K.n) return {0.0f, 0.0f};
  if (!K.inverse) {
    const long r = (static_cast<long>(K.n + 1) / 2 * k * k) % K.n;
    return {cos_turn(r, K.n), -sin_turn(r, K.n) + 0.0f};
  }
  const long r = (static_cast<long>(k) * k) % (2 * K.n);
  return {cos_turn(r, 2 * K.n), sin_turn(r, 2 * K.n)};
}

// H[j] = (1/M)*sum over the even filter of conj(c[m])*exp(-2*pi*i*m*j/M).
inline C filter(const Kernel& K, int j) {
  long double re = 1, im = 0;
  for (int m = 1; m < K.n; ++m) {
    long double a;
    if (!K.inverse) a = 2 * kPi * ((static_cast<long>(K.n + 1) / 2 * m * m) % K.n) / K.n;
    else a = -kPi * ((static_cast<long>(m) * m) % (2 * K.n)) / K.n;
    const long double w = 2 * qfxtest::cos_ext(2 * kPi * ((static_cast<long>(m) * j) % K.m) / K.m);
    re += qfxtest::cos_ext(a) * w;
    im += qfxtest::sin_ext(a) * w;
  }
  re /= K.m;
  im /= K.m;
  auto f = [](long double v) { return std::fabs(static_cast<double>(v)) < 1e-15 ? 0.0f : static_cast<float>(v); };
  return {f(re), f(im)};
}

// ------------------------------------------------------------ the kernels

struct Case {
  const char* name;
  Kernel k;
  std::function<std::vector<C>(const std::vector<C>&)> first, second;
  std::vector<int> re_negative_zeros, im_negative_zeros;
  // Chirp and filter values as printed: (index, real part, imaginary part).
  std::vector<std::tuple<int, float, float>> printed_chirp, printed_filter;
};

// The written steps: pre-chirp, the first transform over the padded input,
// the filter product, the second transform, post-chirp, scale.
inline std::vector<float> written_steps(const Case& c, const std::vector<float>& x, float s) {
  const Kernel& K = c.k;
  std::vector<C> a(K.m, C{0.0f, 0.0f});
  for (int n = 0; n <= K.n; ++n) a[n] = mulc(chirp(K, n), n < K.n ? C{x[2 * n], x[2 * n + 1]} : C{0.0f, 0.0f});
  const std::vector<C> A = c.first(a);
  std::vector<C> Y(K.m);
  for (int j = 0; j < K.m; ++j) Y[j] = mulc(filter(K, j), A[j]);
  const std::vector<C> y = c.second(Y);
  std::vector<float> out;
  for (int k = 0; k < K.n; ++k) {
    const C v = mulc(chirp(K, k), y[k]);
    out.push_back(v.re * s);
    out.push_back(v.im * s);
  }
  return out;
}

// The kernel on x, with src and dst `offset` bytes past a 16-byte boundary
// (in place when `in_place`).
inline std::vector<float> run(const Case& c, const std::vector<float>& x, int32_t flag, int offset, bool in_place) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const Qfx32fc*, Qfx32fc*, int32_t);
  Fn fn = reinterpret_cast<Fn>(qfxtest::export_address(c.name));
  EXPECT_NE(fn, nullptr) << c.name;
  if (!fn) return {};
  const size_t n = x.size();
  alignas(16) static unsigned char src_mem[1024 + 16], dst_mem[1024 + 16];
  float* src = reinterpret_cast<float*>(src_mem + offset);
  float* dst = in_place ? src : reinterpret_cast<float*>(dst_mem + offset);
  std::memcpy(src, x.data(), n * sizeof(float));
  if (!in_place)
    for (size_t i = 0; i < n; ++i) dst[i] = -7.0f;
  EXPECT_EQ(fn(reinterpret_cast<const Qfx32fc*>(src), reinterpret_cast<Qfx32fc*>(dst), flag), QFX_STATUS_OK);
  return std::vector<float>(dst, dst + n);
}

inline void expect_every_output_is_the_written_steps_bit_for_bit(const Case& c) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<float> x = qfxtest::interleaved_input<float>(c.k.n, 4700 + seed);
    for (int32_t flag : qfxtest::kFlags) {
      const float s = qfxtest::stored_scale<float>(qfxtest::scale_family(c.k.inverse), flag, c.k.n);
      const std::vector<float> want = written_steps(c, x, s);
      const std::vector<float> got = run(c, x, flag, 0, false);
      for (size_t i = 0; i < want.size(); ++i)
        ASSERT_TRUE(qfxtest::same_value(want[i], got[i]))
            << c.name << " seed " << seed << " flag " << flag << " scalar " << i << ": " << got[i] << " want " << want[i];
    }
  }
}

inline void expect_zero_input_gives_the_chirp_signs_of_zero(const Case& c) {
  const std::set<int> re(c.re_negative_zeros.begin(), c.re_negative_zeros.end());
  const std::set<int> im(c.im_negative_zeros.begin(), c.im_negative_zeros.end());
  for (float z : {+0.0f, -0.0f})
    for (int32_t flag : qfxtest::kFlags)
      for (int offset : {0, 4, 8})
        for (bool in_place : {false, true}) {
          const std::vector<float> x(2 * c.k.n, z);
          const std::vector<float> got = run(c, x, flag, offset, in_place);
          const std::vector<float> model = written_steps(c, x, 1.0f);
          for (int k = 0; k < c.k.n; ++k) {
            const std::string at = std::string(c.name) + " input " + std::to_string(z) + " flag " + std::to_string(flag) +
                                   " offset " + std::to_string(offset) + (in_place ? " in place" : "") + " X[" +
                                   std::to_string(k) + "]";
            EXPECT_TRUE(qfxtest::same_bits(got[2 * k], re.count(k) ? -0.0f : +0.0f)) << at << " re " << got[2 * k];
            EXPECT_TRUE(qfxtest::same_bits(got[2 * k + 1], im.count(k) ? -0.0f : +0.0f)) << at << " im " << got[2 * k + 1];
            EXPECT_TRUE(qfxtest::same_bits(model[2 * k], got[2 * k])) << at << " re, written steps";
            EXPECT_TRUE(qfxtest::same_bits(model[2 * k + 1], got[2 * k + 1])) << at << " im, written steps";
          }
        }
}

inline void expect_chirp_and_filter_of_the_written_steps_are_the_printed_ones(const Case& c) {
  // The chirp and the filter spectrum the written steps use, from their
  // definitions, against the values printed for each kernel, and the
  // symmetries the kernels' tables rest on.
  const Kernel& K = c.k;
  for (const auto& [k, re, im] : c.printed_chirp) {
    EXPECT_TRUE(qfxtest::same_bits(chirp(K, k).re, re)) << "c[" << k << "]";
    EXPECT_TRUE(qfxtest::same_bits(chirp(K, k).im, im)) << "c[" << k << "]";
  }
  for (const auto& [j, re, im] : c.printed_filter) {
    EXPECT_TRUE(qfxtest::same_bits(filter(K, j).re, re)) << "H[" << j << "]";
    EXPECT_TRUE(qfxtest::same_bits(filter(K, j).im, im)) << "H[" << j << "]";
  }
  for (int n = 1; n < K.n; ++n) {
    const C a = chirp(K, n), b = chirp(K, K.n - n);
    const float sg = K.inverse ? -1.0f : 1.0f;
    EXPECT_TRUE(qfxtest::same_bits(a.re, sg * b.re) && qfxtest::same_bits(a.im, sg * b.im)) << n;
  }
  for (int j = 1; j < K.m; ++j) {
    const C a = filter(K, j), b = filter(K, K.m - j);
    EXPECT_TRUE(qfxtest::same_bits(a.re, b.re) && qfxtest::same_bits(a.im, b.im)) << j;
    EXPECT_NE(a.re, 0.0f) << j;
  }
}

inline void expect_impulse_gives_the_scale_within_rounding(const Case& c) {
  std::vector<float> x(2 * c.k.n, 0.0f);
  x[0] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    if (qfxtest::stored_scale<float>(qfxtest::scale_family(c.k.inverse), flag, c.k.n) != 1.0f) continue;
    const std::vector<float> got = run(c, x, flag, 0, false);
    for (int k = 0; k < c.k.n; ++k) {
      EXPECT_NEAR(got[2 * k], 1.0f, 2.1e-7f) << c.name << " flag " << flag << " X[" << k << "]";
      EXPECT_NEAR(got[2 * k + 1], 0.0f, 2.1e-7f) << c.name << " flag " << flag << " X[" << k << "]";
    }
  }
}

inline void expect_non_finite_input_reaches_every_output(const Case& c) {
  for (int at : {0, c.k.n / 2, c.k.n - 1})
    for (float v : {INFINITY, NAN}) {
      std::vector<float> x = qfxtest::interleaved_input<float>(c.k.n, 31);
      x[2 * at + 1] = v;
      const std::vector<float> got = run(c, x, 8, 0, false);
      for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(std::isnan(got[i])) << c.name << " input " << at << " scalar " << i;
    }
}

}  // namespace bluestein

// The checks of every length of this header, over the kernels of its
// file's bluestein::cases() (those of its length that are built),
// registered by that file.
#define QFX_BLUESTEIN_STEPS(N)                                                         \
  QFX_STEPS(N, SingleEveryOutputIsTheWrittenStepsBitForBit) {                          \
    for (const bluestein::Case& c : bluestein::cases())                                \
      bluestein::expect_every_output_is_the_written_steps_bit_for_bit(c);              \
  }                                                                                    \
  QFX_STEPS(N, SingleZeroInputGivesTheChirpSignsOfZero) {                              \
    for (const bluestein::Case& c : bluestein::cases())                                \
      bluestein::expect_zero_input_gives_the_chirp_signs_of_zero(c);                   \
  }                                                                                    \
  QFX_STEPS(N, SingleChirpAndFilterOfTheWrittenStepsAreThePrintedOnes) {               \
    for (const bluestein::Case& c : bluestein::cases())                                \
      bluestein::expect_chirp_and_filter_of_the_written_steps_are_the_printed_ones(c); \
  }                                                                                    \
  QFX_STEPS(N, SingleImpulseGivesTheScaleWithinRounding) {                             \
    for (const bluestein::Case& c : bluestein::cases())                                \
      bluestein::expect_impulse_gives_the_scale_within_rounding(c);                    \
  }                                                                                    \
  QFX_STEPS(N, SingleNonFiniteInputReachesEveryOutput) {                               \
    for (const bluestein::Case& c : bluestein::cases())                                \
      bluestein::expect_non_finite_input_reaches_every_output(c);                      \
  }

#endif
