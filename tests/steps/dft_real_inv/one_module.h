// The real inverse kernels of lengths 2, 3, 4, 5, 7, 11 and 13 against
// scalar models of their formulas: every doubling, step and association as
// written, in both precisions (in 32f each step formed in double from the
// widened single values and rounded once), bit for bit; the printed
// constants as stored; the bins that overflow when doubled; and the values
// that single bins give.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_ONE_MODULE_H
#define QFX_TEST_STEPS_DFT_REAL_INV_ONE_MODULE_H

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "rader_winograd_11.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace one_module {

using qfxtest::same_bits;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

// A half spectrum as read: re[k] for k = 0 .. N/2, im[k] (0 where absent).
template <class T>
struct Spectrum {
  std::vector<T> re, im;
};

template <class T>
std::vector<T> run(Fmt f, int n, const Spectrum<T>& X, int32_t flag) {
  const bool f32 = sizeof(T) == 4;
  const std::string name = qfxtest::export_name(qfxtest::inverse_family(f), n, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<T> in(qfxtest::packed_scalars(f, n), T(0)), out(n, T(7));
  if (!fn) return out;
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    in[s.re] = X.re[k];
    if (k != 0 && 2 * k != n) in[s.im] = X.im[k];
  }
  QfxStatus st;
  if (f32)
    st = reinterpret_cast<Fn32>(fn)(reinterpret_cast<const Qfx32f*>(in.data()), reinterpret_cast<Qfx32f*>(out.data()),
                                    flag);
  else
    st = reinterpret_cast<Fn64>(fn)(reinterpret_cast<const Qfx64f*>(in.data()), reinterpret_cast<Qfx64f*>(out.data()),
                                    flag);
  EXPECT_EQ(st, QFX_STATUS_OK) << name;
  return out;
}

template <class T>
Spectrum<T> random_spectrum(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Spectrum<T> X{std::vector<T>(n / 2 + 1), std::vector<T>(n / 2 + 1, T(0))};
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = static_cast<T>(u(gen));
    if (k != 0 && 2 * k != n) X.im[k] = static_cast<T>(u(gen));
  }
  return X;
}

// ---------------------------------------------------------------- models

// W widens a single value exactly (a step's operand), R rounds a step's
// double result once; in 64f both are the identity.
inline double W(double v) { return v; }
template <class T>
T R(double v) {
  return static_cast<T>(v);
}

template <class T>
std::vector<T> model2(const Spectrum<T>& X) {
  return {X.re[0] + X.re[1], X.re[0] - X.re[1]};
}

template <class T>
std::vector<T> model3(const Spectrum<T>& X) {
  const T r0 = X.re[0], a1 = T(2) * X.re[1], i1 = X.im[1];  // Im X[1] is not doubled
  const T x0 = a1 + r0;
  const T t = R<T>(W(r0) - 0.5 * W(a1));
  const T u = R<T>(1.7320508075688772 * W(i1));
  return {x0, t - u, t + u};
}

template <class T>
std::vector<T> model4(const Spectrum<T>& X) {
  const T p = X.re[0] + X.re[2], q = X.re[0] - X.re[2], a1 = T(2) * X.re[1], b1 = T(2) * X.im[1];
  return {p + a1, q - b1, p - a1, q + b1};
}

template <class T>
std::vector<T> model5(const Spectrum<T>& X) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  const T r0 = X.re[0];
  const T a1 = T(2) * X.re[1], a2 = T(2) * X.re[2], b1 = T(2) * X.im[1], b2 = T(2) * X.im[2];
  const T x0 = (a1 + a2) + r0;
  const T t1 = R<T>((c1 * W(a1) - c2 * W(a2)) + W(r0)), u1 = R<T>(s1 * W(b1) + s2 * W(b2));
  const T t2 = R<T>((W(r0) - c2 * W(a1)) + c1 * W(a2)), u2 = R<T>(s2 * W(b1) - s1 * W(b2));
  return {x0, t1 - u1, t2 - u2, t2 + u2, t1 + u1};
}

// Length 7: the CCS kernels take the bin terms in the order 1, 3, 2, the
// Pack and Perm kernels in the order 1, 2, 3.
template <class T>
std::vector<T> model7(const Spectrum<T>& X, bool ccs) {
  const double C1 = 0.6234898018587335, C2 = 0.2225209339563144, C3 = 0.9009688679024191;
  const double S1 = 0.7818314824680298, S2 = 0.9749279121818236, S3 = 0.4338837391175581;
  const T r0 = X.re[0];
  const T a1 = T(2) * X.re[1], a2 = T(2) * X.re[2], a3 = T(2) * X.re[3];
  const T b1 = T(2) * X.im[1], b2 = T(2) * X.im[2], b3 = T(2) * X.im[3];
  const double R0 = W(r0), A1 = W(a1), A2 = W(a2), A3 = W(a3), B1 = W(b1), B2 = W(b2), B3 = W(b3);
  T x0, t[4], u[4];
  if (ccs) {
    x0 = ((a1 + a3) + a2) + r0;
    t[1] = R<T>(((C1 * A1 - C3 * A3) - C2 * A2) + R0);
    u[1] = R<T>((S1 * B1 + S3 * B3) + S2 * B2);
    t[2] = R<T>(((R0 - C2 * A1) + C1 * A3) - C3 * A2);
    u[2] = R<T>((S2 * B1 - S1 * B3) - S3 * B2);
    t[3] = R<T>(((R0 - C3 * A1) - C2 * A3) + C1 * A2);
    u[3] = R<T>((S3 * B1 + S2 * B3) - S1 * B2);
  } else {
    x0 = ((a1 + a2) + a3) + r0;
    t[1] = R<T>(((C1 * A1 - C2 * A2) - C3 * A3) + R0);
    u[1] = R<T>((S1 * B1 + S2 * B2) + S3 * B3);
    t[2] = R<T>(((R0 - C2 * A1) - C3 * A2) + C1 * A3);
    u[2] = R<T>((S2 * B1 - S3 * B2) - S1 * B3);
    t[3] = R<T>(((R0 - C3 * A1) + C1 * A2) - C2 * A3);
    u[3] = R<T>((S3 * B1 - S1 * B2) + S2 * B3);
  }
  std::vector<T> x(7);
  x[0] = x0;
  for (int n = 1; n <= 3; ++n) {
    x[n] = t[n] - u[n];
    x[7 - n] = t[n] + u[n];
  }
  return x;
}

// RaderWinograd_11_H with the multipliers the length-11 kernel prints.
template <class T>
std::vector<T> model11(const Spectrum<T>& X) {
  const rader_winograd_11::Multipliers m{{0, 0.19106037559687397, 0.527221112864967, 0.5082556049431003,
                                          0.4140324199662142},
                                         {0, 0.635213297150478, 0.4025393125514894, 0.4262349587304204,
                                          0.5182443007085755},
                                         0.33166247903554};
  T a[6], b[6];
  for (int k = 1; k <= 5; ++k) {
    a[k] = T(2) * X.re[k];
    b[k] = T(2) * X.im[k];
  }
  return rader_winograd_11::rader_winograd_11_h<T>(X.re[0], a, b, m);
}

template <class T>
std::vector<T> model13(const Spectrum<T>& X) {
  const double half = 0.5, h = 0.8660254037844386, M0 = 0.08333333333333333, M6 = 0.3004626062886657;
  const double re1 = 0.5124953431658732, im1 = 0.31378278210316923, re2 = 0.5165207806234897,
               im2 = 0.30711137115908277, re3 = 0.5751407294740031, im3 = 0.1741386011521359,
               re4 = 0.15180597207438773, im4 = 0.5814344829416822, re5 = 0.6004772719326652,
               im5 = 0.02319821121153658;
  const double hre2 = 0.4473201176025111, him2 = 0.26596624921483725, hre4 = 0.13146782826261083,
               him4 = 0.5035370328637666;
  T a[7], b[7];
  for (int k = 1; k <= 6; ++k) {
    a[k] = T(2) * X.re[k];
    b[k] = T(2) * X.im[k];
  }
  const T r0 = X.re[0];
  // Real parts.
  const T e1 = a[4] + a[3], P0 = e1 + a[1], P1 = R<T>(W(a[1]) - W(e1) * half), d1 = a[4] - a[3];
  const T P2 = R<T>(W(d1) * h);
  const T e2 = a[6] + a[2], Q0 = e2 + a[5], Q1 = R<T>(W(a[5]) - W(e2) * half), d2 = a[6] - a[2];
  const T Q2 = R<T>(W(d2) * h);
  const T Sc = P1 + Q1, Dc = P1 - Q1, Ss = P2 + Q2, Ds = Q2 - P2, S0 = P0 + Q0, D0 = P0 - Q0;
  // Imaginary parts.
  const T U1 = R<T>(W(b[2]) * half + W(b[3]) * h), V1 = R<T>(h * W(b[2]) - half * W(b[3]));
  const T V2 = R<T>(half * W(b[4]) - h * W(b[6])), U2 = R<T>(W(b[4]) * h + W(b[6]) * half);
  const T V = V1 + V2, U = U1 + U2, T0r = V + b[1], T0i = U - b[5];
  const T Mr = R<T>(W(b[1]) - W(V) * half), Mi = R<T>(W(b[5]) + W(U) * half);
  const T Ud = U1 - U2, Nr = R<T>(W(Ud) * h), Vd = V1 - V2, Ni = R<T>(W(Vd) * h);
  const T T1r = Mr - Nr, T2r = Mr + Nr, T1i = Ni - Mi, T2i = Mi + Ni;
  // Multipliers.
  const T Y0 = R<T>(W(r0) - M0 * W(S0)), Y6 = R<T>(W(D0) * M6);
  const T K4r = R<T>(re4 * W(Sc) - im4 * W(Ss)), K4h = R<T>(W(Sc) * him4 + W(Ss) * hre4);
  const T K2r = R<T>(re2 * W(Dc) - im2 * W(Ds)), K2h = R<T>(W(Dc) * him2 + W(Ds) * hre2);
  const T L1a = R<T>(im1 * W(T0r) + re1 * W(T0i)), L1b = R<T>(W(T0r) * re1 - W(T0i) * im1);
  const T L3a = R<T>(W(T2r) * re3 - W(T2i) * im3), L3b = R<T>(im3 * W(T2r) + re3 * W(T2i));
  const T L5a = R<T>(W(T1i) * im5 - W(T1r) * re5), L5b = R<T>(im5 * W(T1r) + re5 * W(T1i));
  // Even part.
  const T Ea = R<T>(W(Y0) - W(K4r) * half), Eb = Y0 + K4r, Ec = Ea - K4h, Ed = Ea + K4h;
  const T Fa = R<T>(W(Y6) - W(K2r) * half), Fb = K2r + Y6, Fc = Fa - K2h, Fd = Fa + K2h;
  const T G0 = Eb + Fb, G3 = Eb - Fb, G4 = Ed + Fc, G1 = Ed - Fc, G2 = Ec + Fd, G5 = Ec - Fd;
  // Odd part.
  const T Ha = L5b - L1a, Hb = L1b + L5a, O3 = L3a - Hb, Hg = L1b - L5a, Hc = R<T>(W(Hg) * h);
  const T Hd = R<T>(W(L3a) + W(Hb) * half), He = R<T>(W(L3b) + W(Ha) * half);
  const T O4 = He + Hc, O2 = Hc - He, Hh = L1a + L5b, Hf = R<T>(W(Hh) * h);
  const T O5 = Hd - Hf, O1 = Hd + Hf, O0 = Ha - L3b;
  std::vector<T> x(13);
  x[0] = S0 + r0;
  x[1] = O0 + G0;
  x[12] = G0 - O0;
  x[2] = G1 - O1;
  x[11] = O1 + G1;
  x[4] = G2 - O2;
  x[9] = O2 + G2;
  x[8] = O3 + G3;
  x[5] = G3 - O3;
  x[3] = G4 - O4;
  x[10] = O4 + G4;
  x[6] = G5 - O5;
  x[7] = O5 + G5;
  return x;
}

template <class T>
std::vector<T> model(int n, Fmt f, const Spectrum<T>& X) {
  switch (n) {
    case 2: return model2(X);
    case 3: return model3(X);
    case 4: return model4(X);
    case 5: return model5(X);
    case 7: return model7(X, f == Fmt::CCS);
    case 11: return model11(X);
    case 13: return model13(X);
  }
  ADD_FAILURE() << "no model of length " << n;
  return {};
}

// The scale value the kernels store for a flag, by the library's flag rule
// for the inverse transforms.
template <class T>
T stored(int n, int32_t flag) {
  return qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
}

template <class T>
void expect_model(int n, int trials, unsigned seed) {
  std::mt19937 gen(seed);
  for (int trial = 0; trial < trials; ++trial) {
    const Spectrum<T> X = random_spectrum<T>(n, gen);
    for (Fmt f : kFormats) {
      const std::vector<T> want = model(n, f, X);
      for (int32_t flag : {8, 2, 4}) {
        const std::vector<T> got = run(f, n, X, flag);
        for (int i = 0; i < n; ++i) {
          const T w = want[i] * stored<T>(n, flag);
          ASSERT_TRUE(same_bits(got[i], w)) << qfxtest::packed_name(f) << " x[" << i << "] flag " << flag
                                            << " trial " << trial << ": " << got[i] << " vs " << w;
        }
      }
    }
  }
}

inline void SinglePrecisionKernelsFollowTheirStepsBitForBit(int param) { expect_model<float>(param, 500, 1); }

inline void DoublePrecisionKernelsFollowTheirSumsBitForBit(int param) { expect_model<double>(param, 500, 2); }

// The models tell the written associations apart: a single-precision
// product or a regrouped sum would give other bits for some of these
// spectra, and the CCS and Pack orders of length 7 differ.
inline void TheModelsSeparateTheVariants() {
  std::mt19937 gen(3);
  int single_step = 0, regrouped = 0, orders7 = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const Spectrum<float> X = random_spectrum<float>(3, gen);
    const float a1 = 2.0f * X.re[1];
    single_step += model3(X)[1] != (X.re[0] - 0.5f * a1) - 1.7320508075688772f * X.im[1];
    const Spectrum<double> Y = random_spectrum<double>(7, gen);
    orders7 += model7(Y, true) != model7(Y, false);
    const Spectrum<double> Z = random_spectrum<double>(5, gen);
    const double c1 = 0.30901699437494745, c2 = 0.8090169943749475;
    const double a = 2 * Z.re[1], b = 2 * Z.re[2];
    regrouped += (c1 * a - c2 * b) + Z.re[0] != (Z.re[0] + c1 * a) - c2 * b;
  }
  EXPECT_GT(single_step, 0);
  EXPECT_GT(regrouped, 0);
  EXPECT_GT(orders7, 0);
}

// ---------------------------------------------------------------- edge values

inline void Length7CcsDiffersFromPackInTheLastBitsOnly() {
  std::mt19937 gen(7);
  int differ = 0;
  for (int trial = 0; trial < 500; ++trial) {
    const Spectrum<double> X = random_spectrum<double>(7, gen);
    const std::vector<double> c = run(Fmt::CCS, 7, X, 8), p = run(Fmt::Pack, 7, X, 8);
    for (int i = 0; i < 7; ++i) {
      differ += !same_bits(c[i], p[i]);
      EXPECT_NEAR(c[i], p[i], 1e-14) << i;
    }
  }
  EXPECT_GT(differ, 0);
}

// A bin whose doubling overflows: 2*v is infinite, and the outputs are what
// the formulas make of it (infinity where it enters alone, NaN where two
// infinities of opposite signs meet); an undoubled imaginary part of length
// 3 (the 2 folded into sqrt(3)) stays finite.
struct Overflow {
  int n;
  std::vector<int> big_re, big_im;  // bins set to the large value
  const char* want;                 // per output: + (+inf), - (-inf), N (NaN), f (finite)
};

template <class T>
void expect_overflow(const Overflow& c) {
  const T big = sizeof(T) == 4 ? T(1.8e38) : T(1e308);
  Spectrum<T> X{std::vector<T>(c.n / 2 + 1, T(0)), std::vector<T>(c.n / 2 + 1, T(0))};
  X.re[0] = T(1);
  for (int k : c.big_re) X.re[k] = big;
  for (int k : c.big_im) X.im[k] = big;
  ASSERT_TRUE(std::isinf(T(2) * big));
  const std::vector<T> want = model(c.n, Fmt::CCS, X);
  for (Fmt f : kFormats) {
    const std::vector<T> got = run(f, c.n, X, 8);
    for (int i = 0; i < c.n; ++i) {
      const char w = c.want[i];
      const std::string where = std::to_string(c.n) + " " + qfxtest::packed_name(f) + " x[" + std::to_string(i) + "]";
      if (w == 'N') EXPECT_TRUE(std::isnan(got[i])) << where << " = " << got[i];
      else if (w == 'f') EXPECT_TRUE(std::isfinite(got[i])) << where << " = " << got[i];
      else EXPECT_EQ(got[i], w == '+' ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity())
               << where;
      EXPECT_TRUE(qfxtest::same_value(want[i], got[i])) << where;
    }
  }
}

inline void ABinThatOverflowsWhenDoubledGivesInfinitiesAndNaNs() {
  const Overflow cases[] = {
      {4, {1}, {}, "+f-f"},            // x[0] = p + inf, x[2] = p - inf; x[1], x[3] do not use a1
      {5, {1}, {}, "++--+"},           // t1 = c1*inf + ..., t2 = r0 - c2*inf
      {5, {1, 2}, {}, "+NNNN"},        // t1 = c1*inf - c2*inf, t2 = -c2*inf + c1*inf
      {3, {1}, {}, "+--"},             // t = r0 - 0.5*inf
      {3, {}, {1}, "fff"},             // sqrt(3)*Im X[1], undoubled, stays finite
      {7, {2}, {}, "+--++--"},         // t_n gets cos(4*pi*n/7)*inf: -, -, + for n = 1, 2, 3
  };
  for (const Overflow& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.n));
    expect_overflow<double>(c);
    expect_overflow<float>(c);
  }
}

inline void Length11WithBin3AloneIsItsCosineAndSine() {
  // Bin 3's imaginary part enters the odd frequencies negated (bin 8 is its
  // conjugate in Rader order).
  Spectrum<double> X{std::vector<double>(6, 0.0), std::vector<double>(6, 0.0)};
  X.re[3] = 0.375;
  X.im[3] = -0.8125;
  for (Fmt f : kFormats) {
    const std::vector<double> y = run(f, 11, X, 8);
    for (int n = 0; n < 11; ++n) {
      const long double a = 2.0L * 3.14159265358979323846264338327950288L * 3 * n / 11;
      const long double want = 2 * (0.375L * qfxtest::cos_ext(a) + 0.8125L * qfxtest::sin_ext(a));
      EXPECT_NEAR(static_cast<double>(want), y[n], 2e-15) << qfxtest::packed_name(f) << " x[" << n << "]";
    }
  }
}

inline void Length13WithRealSpectrumGivesEqualPairs() {
  // No imaginary part: the odd part O_m is zero and x[n] = x[13-n] exactly.
  std::mt19937 gen(13);
  for (int trial = 0; trial < 50; ++trial) {
    Spectrum<float> Xf = random_spectrum<float>(13, gen);
    Spectrum<double> Xd = random_spectrum<double>(13, gen);
    for (int k = 0; k <= 6; ++k) Xf.im[k] = 0, Xd.im[k] = 0;
    for (Fmt f : kFormats) {
      const std::vector<float> yf = run(f, 13, Xf, 1);
      const std::vector<double> yd = run(f, 13, Xd, 1);
      for (int n = 1; n < 13; ++n) {
        EXPECT_TRUE(same_bits(yf[n], yf[13 - n])) << "32f x[" << n << "]";
        EXPECT_TRUE(same_bits(yd[n], yd[13 - n])) << "64f x[" << n << "]";
      }
    }
  }
}

}  // namespace one_module
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_ONE_MODULE_INVERSE_STEPS(n)                                        \
  QFX_STEPS_OF(n, one_module, SinglePrecisionKernelsFollowTheirStepsBitForBit) \
  QFX_STEPS_OF(n, one_module, DoublePrecisionKernelsFollowTheirSumsBitForBit)

#endif
