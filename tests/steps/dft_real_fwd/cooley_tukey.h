// The real forward Cooley-Tukey kernels of lengths 9, 25, 27 and 49: the
// values special inputs give exactly (zeros, signed zeros, impulses,
// constants) and the sign forms of the imaginary parts, checked in every
// length's file; the rounding points and associations of the single- and
// double-precision arithmetic of the real column of 25, 27 and 49 against
// an independent evaluation of its written forms.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_COOLEY_TUKEY_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_COOLEY_TUKEY_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

#include "steps.h"

namespace {


using qfxtest::Cx;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

using qfxtest::Packed;
const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

inline int ccs_size(int n) { return n + 1; }  // odd lengths

inline std::string name_of(Packed fmt, int n, bool f32) {
  return qfxtest::export_name(qfxtest::forward_family(fmt), n, f32 ? "32f" : "64f");
}

// Runs a kernel; the output as doubles, one per element the format writes,
// and the element after them (which must stay untouched).
inline std::vector<double> run(Packed fmt, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const int size = fmt == Packed::CCS ? ccs_size(n) : n;
  void* fn = qfxtest::export_address(name_of(fmt, n, f32));
  EXPECT_NE(fn, nullptr) << name_of(fmt, n, f32);
  std::vector<double> y(size + 1);
  if (!fn) return y;
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(size + 1, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK);
    for (int i = 0; i <= size; ++i) y[i] = out[i];
  } else {
    std::vector<double> out(size + 1, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK);
    y = out;
  }
  EXPECT_EQ(y[size], 7.0) << "element after the output written";
  y.pop_back();
  return y;
}

inline std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return run(Packed::CCS, n, f32, x, flag);
}

using qfxtest::positive_zero;
// Results of either precision compared as doubles (a float widens exactly).
inline bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

// The scale value of the table in the element precision, by the library's
// flag rule for the forward transforms.
inline double scale(int n, bool f32, int32_t flag) {
  using qfxtest::ScaleFamily;
  return f32 ? static_cast<double>(qfxtest::stored_scale<float>(ScaleFamily::Forward, flag, n))
             : qfxtest::stored_scale<double>(ScaleFamily::Forward, flag, n);
}

inline std::vector<double> random_input(int n, bool f32, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x(n);
  for (double& v : x) v = f32 ? static_cast<float>(u(gen)) : u(gen);
  return x;
}

// ---------------------------------------------------------------- exact values of special inputs

// Zeros in: +0.0 in every output, also the imaginary parts formed as 0 - s*v
// and those formed as s*v.
inline void zero_input_gives_positive_zeros_everywhere(int n) {
  for (bool f32 : {false, true})
    for (Packed fmt : kFormats)
      for (int32_t flag : {1, 2, 4, 8}) {
        const std::vector<double> y = run(fmt, n, f32, std::vector<double>(n, 0.0), flag);
        for (size_t i = 0; i < y.size(); ++i)
          EXPECT_TRUE(positive_zero(y[i])) << name_of(fmt, n, f32) << " element " << i << " flag " << flag;
      }
}

inline void negative_zero_input_gives_negative_x0_and_positive_zeros_elsewhere(int n) {
  for (bool f32 : {false, true})
    for (int32_t flag : {1, 8}) {
      const std::vector<double> y = ccs(n, f32, std::vector<double>(n, -0.0), flag);
      EXPECT_TRUE(y[0] == 0.0 && std::signbit(y[0])) << n << " X[0]";
      for (size_t i = 1; i < y.size(); ++i) EXPECT_TRUE(positive_zero(y[i])) << n << " element " << i;
    }
}

inline void only_x0_gives_real_parts_x0_times_s_and_positive_zero_imaginary_parts(int n) {
  for (bool f32 : {false, true})
    for (int32_t flag : {1, 2, 4}) {
      std::vector<double> x(n, 0.0);
      x[0] = f32 ? 1.0 : 0.1;
      const std::vector<double> y = ccs(n, f32, x, flag);
      const double s = scale(n, f32, flag);
      const double want = f32 ? static_cast<double>(static_cast<float>(x[0]) * static_cast<float>(s)) : x[0] * s;
      for (int k = 0; k <= n / 2; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], want)) << n << " Re X[" << k << "] flag " << flag;
        EXPECT_TRUE(positive_zero(y[2 * k + 1])) << n << " Im X[" << k << "] flag " << flag;
      }
    }
}

// Every 3-point module receives three equal values: u - 0.5*(v + w) and
// v - w are exactly zero, so no residue reaches any bin but X[0].
inline void constant_input_leaves_only_x0(int n) {
  for (bool f32 : {false, true})
    for (double a : {1.5, -0.7, 3.0e-3})
      for (int32_t flag : {1, 2, 4, 8}) {
        const std::vector<double> y = ccs(n, f32, std::vector<double>(n, a), flag);
        EXPECT_NE(y[0], 0.0);
        for (size_t i = 1; i < y.size(); ++i)
          EXPECT_TRUE(positive_zero(y[i])) << n << " element " << i << " a " << a << " flag " << flag;
      }
}

// x[c] = 1 runs through the twiddles of subsequence c (a wrong sign of any
// of them shows here); x[c] for c a multiple of the second factor only
// through the first-stage module of subsequence 0 and the second stage.
inline void impulses_give_the_roots_of_their_position(int n) {
  for (bool f32 : {false, true})
    for (int c = 1; c < n; ++c) {
      std::vector<double> x(n, 0.0);
      x[c] = 1.0;
      const std::vector<double> y = ccs(n, f32, x, 2);
      std::vector<Cx> got, want;
      for (int k = 0; k <= n / 2; ++k) {
        got.push_back(Cx(y[2 * k], y[2 * k + 1]));
        want.push_back(qfxtest::root(static_cast<long>(c) * k, n, -1));
      }
      EXPECT_LT(qfxtest::relative_error(got, want), f32 ? 3e-7L : 3e-15L) << n << " impulse at " << c;
    }
}

// ---------------------------------------------------------------- the real column of 25, 27 and 49

// X[0] and the bins r1*k2 of the real column: the real-input module of the
// second stage on the outputs 0 of the first-stage modules, its products
// scaled in double in 32f. Each length writes its forms.
struct RealColumn {
  int n, r1, r2;
  // The outputs 0 of the first stage (element precision) from the input.
  std::function<std::vector<double>(const std::vector<double>&, bool f32)> zeros;
  // The column's CCS entries (bin, Re, Im) from those, with the scale s.
  std::function<std::vector<double>(const std::vector<double>&, bool f32, double s)> column;
};

inline double f(bool f32, double v) { return f32 ? static_cast<double>(static_cast<float>(v)) : v; }
// Element-precision sum and difference.
inline double add(bool f32, double a, double b) { return f32 ? static_cast<float>(static_cast<float>(a) + static_cast<float>(b)) : a + b; }
inline double sub(bool f32, double a, double b) { return f32 ? static_cast<float>(static_cast<float>(a) - static_cast<float>(b)) : a - b; }

inline std::vector<RealColumn> real_columns() {
  std::vector<RealColumn> v;
  // 25: outputs 0 of DirectSymmetric_5_R, (a0 + a1) + y0; the column-0 form.
  v.push_back({25, 5, 5,
               [](const std::vector<double>& x, bool f32) {
                 std::vector<double> u;
                 for (int c = 0; c < 5; ++c) {
                   const double a0 = add(f32, x[c + 5], x[c + 20]), a1 = add(f32, x[c + 15], x[c + 10]);
                   u.push_back(add(f32, add(f32, a0, a1), x[c]));
                 }
                 return u;
               },
               [](const std::vector<double>& u, bool f32, double s) {
                 const double C1 = 0.30901699437494745, C2 = 0.8090169943749475, S2 = 0.5877852522924731,
                              S1 = 0.9510565162951535;
                 const double a0 = add(f32, u[1], u[4]), a1 = add(f32, u[3], u[2]);
                 const double b0 = sub(f32, u[1], u[4]), b1 = sub(f32, u[3], u[2]);
                 const double x0 = f(f32, add(f32, add(f32, u[0], a0), a1) * s);
                 return std::vector<double>{0,  x0,
                                            5,  f(f32, ((C1 * a0 + u[0]) - C2 * a1) * s),
                                            5,  f(f32, (S2 * b1 - S1 * b0) * s),
                                            10, f(f32, ((u[0] - C2 * a0) + C1 * a1) * s),
                                            10, f(f32, 0.0 - s * (S2 * b0 + S1 * b1))};
               }});
  // 49: outputs 0 of DirectSymmetric_7_R, F0; the real column with G0 and C1a.
  v.push_back({49, 7, 7,
               [](const std::vector<double>& x, bool f32) {
                 std::vector<double> u;
                 for (int c = 0; c < 7; ++c) {
                   const double A1 = add(f32, x[c + 7], x[c + 42]), A2 = add(f32, x[c + 35], x[c + 14]),
                                A3 = add(f32, x[c + 28], x[c + 21]);
                   u.push_back(add(f32, add(f32, add(f32, A1, A2), A3), x[c]));
                 }
                 return u;
               },
               [](const std::vector<double>& g, bool f32, double s) {
                 const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191,
                              s2 = 0.9749279121818236, s1 = 0.7818314824680298, s3 = 0.4338837391175581;
                 const double A1 = add(f32, g[1], g[6]), A2 = add(f32, g[5], g[2]), A3 = add(f32, g[4], g[3]);
                 const double E1 = sub(f32, g[1], g[6]), E2 = sub(f32, g[5], g[2]), E3 = sub(f32, g[4], g[3]);
                 const double x0 = f(f32, add(f32, add(f32, add(f32, g[0], A1), A2), A3) * s);
                 return std::vector<double>{0,  x0,
                                            7,  f(f32, (((c1 * A1 + g[0]) - c2 * A2) - c3 * A3) * s),
                                            7,  f(f32, ((s2 * E2 - s1 * E1) + s3 * E3) * s),
                                            14, f(f32, (((g[0] - c2 * A1) - c3 * A2) + c1 * A3) * s),
                                            14, f(f32, 0.0 - s * ((s2 * E1 + s3 * E2) + s1 * E3)),
                                            21, f(f32, (((g[0] - c3 * A1) + c1 * A2) - c2 * A3) * s),
                                            21, f(f32, ((s2 * E3 - s3 * E1) - s1 * E2) * s)};
               }});
  // 27: outputs 0 of the 9-point modules, P'_0 + (P'_1 + P'_2) with
  // P'_c = y[c] + (y[c+3] + y[c+6]) on the subsequence; DirectSymmetric_3_R.
  v.push_back({27, 9, 3,
               [](const std::vector<double>& x, bool f32) {
                 std::vector<double> u;
                 for (int c = 0; c < 3; ++c) {
                   double P[3];
                   for (int q = 0; q < 3; ++q) {
                     const int i = c + 3 * q;
                     P[q] = add(f32, x[i], add(f32, x[i + 9], x[i + 18]));
                   }
                   u.push_back(add(f32, P[0], add(f32, P[1], P[2])));
                 }
                 return u;
               },
               [](const std::vector<double>& u, bool f32, double s) {
                 const double a = add(f32, u[1], u[2]), b = sub(f32, u[1], u[2]);
                 return std::vector<double>{0, f(f32, add(f32, u[0], a) * s), 9,
                                            f(f32, (u[0] - 0.5 * a) * s), 9,
                                            f(f32, 0.0 - s * (0.8660254037844386 * b))};
               }});
  return v;
}

// The real column of length n against its forms, bit for bit, in both
// precisions at flags 1, 2 and 4; in *differs, how many of its
// single-precision outputs at flags 1 and 4 a rounding before the scale
// would change.
inline void real_column_follows_its_forms(int n, int* differs) {
  const std::vector<RealColumn> columns = real_columns();
  const RealColumn& rc = *std::find_if(columns.begin(), columns.end(), [n](const RealColumn& c) { return c.n == n; });
  int& single_scale_differs = *differs;
  for (bool f32 : {false, true}) {
    std::mt19937 gen(rc.n + f32);
    for (int trial = 0; trial < 500; ++trial) {
      const std::vector<double> x = random_input(rc.n, f32, gen);
      for (int32_t flag : {1, 2, 4}) {
        const double s = scale(rc.n, f32, flag);
        const std::vector<double> y = ccs(rc.n, f32, x, flag);
        const std::vector<double> want = rc.column(rc.zeros(x, f32), f32, s);
        // Entries: X[0], then (bin, Re) and (bin, Im) alternately.
        ASSERT_TRUE(same_bits(y[0], want[1])) << rc.n << " X[0] flag " << flag;
        for (size_t e = 2; e < want.size(); e += 2) {
          const int bin = static_cast<int>(want[e]);
          const bool imag = (e / 2) % 2 == 0;
          const int pos = 2 * bin + (imag ? 1 : 0);
          ASSERT_TRUE(same_bits(y[pos], want[e + 1]))
              << rc.n << (f32 ? " 32f" : " 64f") << (imag ? " Im" : " Re") << " X[" << bin << "] flag " << flag
              << ": " << y[pos] << " vs " << want[e + 1];
          if (f32 && flag != 2) {
            // The same value rounded first and scaled in single precision.
            const double unscaled = rc.column(rc.zeros(x, f32), f32, 1.0)[e + 1];
            const float single = static_cast<float>(unscaled) * static_cast<float>(s);
            single_scale_differs += !same_bits(single, y[pos]);
          }
        }
      }
    }
  }
}

// The checks of every length of this header, registered by its file.
#define QFX_COOLEY_TUKEY_REAL_FORWARD_STEPS(N)                                                             \
  QFX_STEPS(N, ZeroInputGivesPositiveZerosEverywhere) { zero_input_gives_positive_zeros_everywhere(N); }  \
  QFX_STEPS(N, NegativeZeroInputGivesNegativeX0AndPositiveZerosElsewhere) {                                \
    negative_zero_input_gives_negative_x0_and_positive_zeros_elsewhere(N);                                 \
  }                                                                                                        \
  QFX_STEPS(N, OnlyX0GivesRealPartsX0TimesSAndPositiveZeroImaginaryParts) {                                \
    only_x0_gives_real_parts_x0_times_s_and_positive_zero_imaginary_parts(N);                              \
  }                                                                                                        \
  QFX_STEPS(N, ImpulsesGiveTheRootsOfTheirPosition) { impulses_give_the_roots_of_their_position(N); }

}  // namespace

#endif
