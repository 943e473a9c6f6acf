// The real inverse Rader kernels of lengths 47 and 59 (RaderWinograd_47_H
// and RaderWinograd_59_H: the cosine and the sine sequence over the squares
// through real-input Rader modules of the half length, the products with
// the kernel spectrum and real-output modules of the half length with the
// root squared, joined after them for 47 and before them for 59): the
// stored scale values the documentation prints, the flags as the last
// single product, the signs of zero outputs, the outputs that a NaN or an
// infinity reaches, the overflow of the single-precision doubling, the
// symmetries of real and of imaginary spectra bit for bit, the formats
// agreeing, in place, the lone bins and the accuracy of random spectra.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_SQUARES_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_SQUARES_H

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "real_spectrum.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace rader_squares {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::run_inverse;
using qfxtest::same_bits;

struct Length {
  int p;
  // The printed scale values: 1/sqrt(p) and 1/p in 64f and in 32f.
  double rsqrt64, recip64;
  float rsqrt32, recip32;
};

const Length kLengths[] = {
    {47, 0.14586499149789456, 0.02127659574468085, 0.14586499333381653f, 0.021276595070958138f},
    {59, 0.13018891098082389, 0.01694915254237288, 0.13018891215324402f, 0.016949152573943138f},
};

// X0 = 1 and every inner bin 0: each output is the stored scale value.
template <class T>
void expect_scale_values(const Length& L, T rsqrt, T recip) {
  Spectrum X(L.p);
  X.re[0] = 1.0;
  const struct {
    int32_t flag;
    T s;
  } flags[] = {{1, T(1)}, {2, recip}, {4, rsqrt}, {8, T(1)}};
  for (Packed f : qfxtest::kInverseFormats)
    for (const auto& c : flags) {
      const std::vector<T> y = run_inverse<T>(f, L.p, X, c.flag);
      for (int n = 0; n < L.p; ++n)
        EXPECT_TRUE(same_bits(y[n], c.s)) << qfxtest::inverse_run_name(f, L.p, sizeof(T) == 4, c.flag) << " x[" << n
                                          << "] = " << y[n];
    }
}

inline void LoneDcGivesTheStoredScaleValues(const Length& param) {
  const Length& L = param;
  expect_scale_values<double>(L, L.rsqrt64, L.recip64);
  expect_scale_values<float>(L, L.rsqrt32, L.recip32);
}

// The scale is the last operation, a product in the element precision: flag
// 8 gives the bits of flag 1, flags 2 and 4 the flag-1 output times the
// stored scale, rounded once.
template <class T>
void expect_flags_scale_last(int p, unsigned seed) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 10; ++trial) {
    const Spectrum X = qfxtest::random_spectrum(p, rng);
    for (Packed f : qfxtest::kInverseFormats) {
      const std::vector<T> one = run_inverse<T>(f, p, X, 1), eight = run_inverse<T>(f, p, X, 8);
      for (int32_t flag : {2, 4}) {
        const T s = qfxtest::inverse_scale<T>(p, flag);
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        for (int n = 0; n < p; ++n) {
          const std::string name = qfxtest::inverse_run_name(f, p, sizeof(T) == 4, flag) + " x[" + std::to_string(n) + "]";
          EXPECT_TRUE(same_bits(eight[n], one[n])) << name << ": flag 8";
          const T want = one[n] * s;
          EXPECT_TRUE(same_bits(y[n], want)) << name << " = " << y[n] << ", flag 1 times s " << want;
        }
      }
    }
  }
}

inline void TheScaleIsTheLastProduct(const Length& param) {
  expect_flags_scale_last<float>(param.p, 4700 + param.p);
  expect_flags_scale_last<double>(param.p, 4800 + param.p);
}

// Every output takes X0 and every real part; every output but x[0] every
// imaginary part; x[0] no imaginary part. A doubled inner value at or above
// the largest single overflows in 32f: x[0] = +inf and the other outputs
// NaN; half as large it stays finite everywhere.
template <class T>
void expect_special_values(int p) {
  enum Out { Nan, PlusInf, Finite };
  const T nan = std::numeric_limits<T>::quiet_NaN(), inf = std::numeric_limits<T>::infinity();
  struct Case {
    const char* what;
    int part;  // 0: Re X[0], 1: Re X[k], 2: Im X[k]
    int k;
    T value;
    bool alone;
    Out x0, rest;
  };
  const int h = (p - 1) / 2;
  const bool f32 = sizeof(T) == 4;
  const std::vector<Case> cases = {
      {"NaN in Re X[0]", 0, 0, nan, false, Nan, Nan},
      {"NaN in Re X[h]", 1, h, nan, false, Nan, Nan},
      {"NaN in Im X[2]", 2, 2, nan, false, Finite, Nan},
      {"+inf in Im X[h]", 2, h, inf, false, Finite, Nan},
      {"+inf in Re X[0]", 0, 0, inf, false, PlusInf, PlusInf},
      {"Re X[1] overflowing its doubling", 1, 1, f32 ? T(1.71e38) : std::numeric_limits<T>::max(), true, PlusInf, Nan},
      {"Re X[1] of 2^126 (2^1022)", 1, 1, f32 ? T(0x1p126) : T(0x1p1022), true, Finite, Finite},
  };
  auto is = [](T v, Out o) {
    switch (o) {
      case Nan: return std::isnan(v);
      case PlusInf: return v == std::numeric_limits<T>::infinity();
      default: return std::isfinite(v);
    }
  };
  for (const Case& c : cases) {
    Spectrum X(p);
    if (!c.alone)
      for (int k = 0; k <= p / 2; ++k) {
        X.re[k] = 0.25 * ((k % 5) - 2);
        if (k) X.im[k] = 0.125 * ((k % 3) - 1);
      }
    (c.part == 2 ? X.im : X.re)[c.k] = static_cast<double>(c.value);
    for (Packed f : qfxtest::kInverseFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        const std::string name = qfxtest::inverse_run_name(f, p, f32, flag) + " " + c.what;
        EXPECT_TRUE(is(y[0], c.x0)) << name << ": x[0] = " << y[0];
        for (int n = 1; n < p; ++n) EXPECT_TRUE(is(y[n], c.rest)) << name << ": x[" << n << "] = " << y[n];
      }
  }
}

inline void SpecialValuesReachTheirOutputs(const Length& param) {
  expect_special_values<float>(param.p);
  expect_special_values<double>(param.p);
}

}  // namespace rader_squares
}  // namespace

// The cases of this header for one length, registered by its file after the
// trials of its written steps, each on the rows of kLengths of that length.
#define QFX_RADER_SQUARES_INVERSE_STEPS(length)                                          \
  QFX_STEPS_ON_ROWS(length, rader_squares, kLengths, p, LoneDcGivesTheStoredScaleValues) \
  QFX_STEPS_ON_ROWS(length, rader_squares, kLengths, p, TheScaleIsTheLastProduct)        \
  QFX_STEPS_ON_ROWS(length, rader_squares, kLengths, p, SpecialValuesReachTheirOutputs)

#endif
