// A complex kernel called on its scalars held as doubles (exact for floats),
// as the length files of the composite kernels call it.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_CALL_H
#define QFX_TEST_STEPS_DFT_COMPLEX_CALL_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "scale.h"

namespace {

using qfxtest::Guarded;
using qfxtest::ScaleFamily;

typedef qfxtest::KernelFn Fn;

const int kLengths[] = {8, 9, 16, 25, 27, 32, 49, 64};

inline std::string name(int n, bool inverse, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

inline bool built(int n, bool inverse, bool f32) { return qfxtest::is_built(name(n, inverse, f32)); }

inline Fn kernel(int n, bool inverse, bool f32) {
  return reinterpret_cast<Fn>(qfxtest::export_address(name(n, inverse, f32)));
}

// A kernel call on 2n scalars held as doubles (exact for floats), with both
// arrays on a 16-byte boundary.
inline std::vector<double> call(int n, bool inverse, bool f32, const std::vector<double>& in, int32_t flag) {
  alignas(16) unsigned char src[64 * 16], dst[64 * 16];
  const int bytes = f32 ? 4 : 8;
  for (int i = 0; i < 2 * n; ++i) qfxtest::store_scalar(src + i * bytes, bytes, in[i]);
  EXPECT_EQ(kernel(n, inverse, f32)(src, dst, flag), QFX_STATUS_OK) << name(n, inverse, f32);
  std::vector<double> out(2 * n);
  for (int i = 0; i < 2 * n; ++i) out[i] = qfxtest::load_scalar(dst + i * bytes, bytes);
  return out;
}

// Compared as doubles: a float result converts to a double exactly, its
// sign of zero included.
inline bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

// n complex values as interleaved (re, im) scalars of the precision.
inline std::vector<double> random_input(int n, bool f32, unsigned seed) {
  if (!f32) return qfxtest::uniform_values<double>(2 * static_cast<size_t>(n), seed);
  const std::vector<float> x = qfxtest::uniform_values<float>(2 * static_cast<size_t>(n), seed);
  return std::vector<double>(x.begin(), x.end());
}

inline ScaleFamily family(bool inverse) { return inverse ? ScaleFamily::Inverse : ScaleFamily::Forward; }

// The stored scale value of a flag.
inline double scale(int n, bool inverse, bool f32, int32_t flag) {
  return f32 ? qfxtest::stored_scale<float>(family(inverse), flag, n)
             : qfxtest::stored_scale<double>(family(inverse), flag, n);
}

}  // namespace

#endif
