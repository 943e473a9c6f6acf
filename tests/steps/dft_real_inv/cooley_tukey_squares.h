// The real inverse kernels of lengths 25 and 49 (Cooley-Tukey 5x5 and 7x7 on
// the Hermitian half spectrum): every output bit for bit against a scalar
// evaluation of the written steps (their association, their rounding points
// in single precision, and the sums that the single-precision CCS kernels
// add in double), where the formats agree and where they may not, the
// values of single bins, zeros and flags, and the accuracy against the
// extended-precision inverse definition.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_COOLEY_TUKEY_SQUARES_H
#define QFX_TEST_STEPS_DFT_REAL_INV_COOLEY_TUKEY_SQUARES_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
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
namespace squares {

using qfxtest::Cx;
using qfxtest::Packed;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};
const int kLengths[] = {25, 49};

// A half spectrum X[0 .. N/2] (odd N); Im X[0] is never read.
struct Spectrum {
  std::vector<double> re, im;
  explicit Spectrum(int n) : re(n / 2 + 1, 0.0), im(n / 2 + 1, 0.0) {}
};

std::string name_of(Packed f, int n, bool f32) {
  return qfxtest::export_name(qfxtest::inverse_family(f), n, f32 ? "32f" : "64f");
}

// Runs a kernel on the spectrum packed into its format (the CCS element of
// Im X[0] holding `ccs_im0`); the outputs as doubles.
template <class T>
std::vector<T> run(Packed f, int n, const Spectrum& x, int32_t flag, double ccs_im0 = 0.0) {
  const bool f32 = sizeof(T) == 4;
  void* fn = qfxtest::export_address(name_of(f, n, f32));
  EXPECT_NE(fn, nullptr) << name_of(f, n, f32);
  std::vector<T> src(qfxtest::packed_scalars(f, n), T(0)), dst(n + 1, T(7));
  if (!fn) return dst;
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    src[s.re] = static_cast<T>(x.re[k]);
    if (k > 0) src[s.im] = static_cast<T>(x.im[k]);
  }
  if (f == Packed::CCS) src[1] = static_cast<T>(ccs_im0);
  QfxStatus st;
  if (f32) st = reinterpret_cast<Fn32>(fn)(reinterpret_cast<const Qfx32f*>(src.data()), reinterpret_cast<Qfx32f*>(dst.data()), flag);
  else st = reinterpret_cast<Fn64>(fn)(reinterpret_cast<const Qfx64f*>(src.data()), reinterpret_cast<Qfx64f*>(dst.data()), flag);
  EXPECT_EQ(st, QFX_STATUS_OK);
  EXPECT_EQ(dst[n], T(7)) << "element after the output written";
  dst.pop_back();
  return dst;
}

// Random spectra with values of different magnitudes (so that the sums round
// differently in different orders), already representable in T.
template <class T>
Spectrum random_spectrum(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int> e(-6, 6);
  Spectrum x(n);
  for (int k = 0; k <= n / 2; ++k) {
    x.re[k] = static_cast<T>(std::ldexp(u(gen), e(gen)));
    if (k > 0) x.im[k] = static_cast<T>(std::ldexp(u(gen), e(gen)));
  }
  return x;
}

// ---------------------------------------------------------------- the written steps, evaluated directly

// A value of the element type T; a step is a double expression of widened
// operands rounded to T once (exact widening, and no rounding in between in
// double precision either).
template <class T>
inline double W(T v) {
  return static_cast<double>(v);
}
template <class T>
struct C {
  T re, im;
};

// The table constants as the kernels print them.
namespace k25 {
const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
// cos and sin of 2*pi*j/25, signed, for j = 0 .. 8.
const double tc[9] = {1, 0.9685831611286311, 0.8763066800438636, 0.7289686274214116, 0.5358267949789967, 0, 0.06279051952931337, 0, -0.42577929156507266};
const double ts[9] = {0, 0.2486898871648548, 0.48175367410171527, 0.6845471059286887, 0.8443279255020151, 0, 0.9980267284282716, 0, 0.9048270524660196};
}  // namespace k25

namespace k49 {
const double C1 = 0.6234898018587335, C2 = 0.2225209339563144, C3 = 0.9009688679024191;
const double S1 = 0.7818314824680298, S2 = 0.9749279121818236, S3 = 0.4338837391175581;
double tcos(int e) {
  switch (e) {
    case 1: return 0.9917900138232462;
    case 2: return 0.9672948630390295;
    case 3: return 0.9269167573460217;
    case 4: return 0.8713187041233893;
    case 5: return 0.8014136218679566;
    case 6: return 0.7183493500977276;
    case 8: return 0.518392568310525;
    case 9: return 0.40478334312239383;
    case 10: return 0.28452758663103245;
    case 12: return 0.03205157757165517;
    case 15: return -0.3453650544213076;
    case 18: return -0.6723008902613168;
  }
  ADD_FAILURE() << "no twiddle " << e;
  return 0;
}
double tsin(int e) {
  switch (e) {
    case 1: return 0.12787716168450602;
    case 2: return 0.2536545839095074;
    case 3: return 0.37526700487937414;
    case 4: return 0.4907175520039379;
    case 5: return 0.598110530491216;
    case 6: return 0.6956825506034864;
    case 8: return 0.8551427630053462;
    case 9: return 0.9144126230158125;
    case 10: return 0.9586678530366606;
    case 12: return 0.9994862162006879;
    case 15: return 0.9384684220497604;
    case 18: return 0.7402779970753155;
  }
  ADD_FAILURE() << "no twiddle " << e;
  return 0;
}
// CosSum_m(u0; u1, u2, u3) and SinSum_m(t1, t2, t3) in double.
double cos_sum(int m, double u0, double u1, double u2, double u3) {
  if (m == 1) return ((C1 * u1 + u0) - C2 * u2) - C3 * u3;
  if (m == 2) return ((u0 - C2 * u1) - C3 * u2) + C1 * u3;
  return ((u0 - C3 * u1) + C1 * u2) - C2 * u3;
}
double sin_sum(int m, double t1, double t2, double t3) {
  if (m == 1) return (S1 * t1 + S2 * t2) + S3 * t3;
  if (m == 2) return (S2 * t1 - S3 * t2) - S1 * t3;
  return (S3 * t1 - S1 * t2) + S2 * t3;
}
}  // namespace k49

// The doubled bin j of a half spectrum of length n held in T (a bin above
// n/2 the conjugate of its mirror).
template <class T>
C<T> doubled(const Spectrum& x, int n, int j) {
  const T two = 2;
  if (j <= n / 2) return {two * static_cast<T>(x.re[j]), two * static_cast<T>(x.im[j])};
  return {two * static_cast<T>(x.re[n - j]), -(two * static_cast<T>(x.im[n - j]))};
}

// Length 25 before the scale; `wide_dc`: the single-precision CCS form.
template <class T>
std::vector<T> model25(const Spectrum& x, bool wide_dc) {
  using namespace k25;
  const T r0 = static_cast<T>(x.re[0]);
  T A[5];
  {
    const C<T> y5 = doubled<T>(x, 25, 5), y10 = doubled<T>(x, 25, 10);
    const T a1 = y5.re, a2 = y10.re, b1 = y5.im, b2 = y10.im;
    A[0] = (a1 + a2) + r0;
    const T t1 = static_cast<T>((c1 * W(a1) - c2 * W(a2)) + W(r0)), u1 = static_cast<T>(s1 * W(b1) + s2 * W(b2));
    A[1] = t1 - u1;
    A[4] = t1 + u1;
    const T t2 = static_cast<T>((W(r0) - c2 * W(a1)) + c1 * W(a2)), u2 = static_cast<T>(s2 * W(b1) - s1 * W(b2));
    A[2] = t2 - u2;
    A[3] = t2 + u2;
  }
  C<T> Cc[3][5];
  double dc_wide[3] = {0, 0, 0};
  for (int c = 1; c <= 2; ++c) {
    C<T> V[5];
    for (int j = 0; j < 5; ++j) V[j] = doubled<T>(x, 25, c + 5 * j);
    const C<T> G1{V[1].re + V[4].re, V[1].im + V[4].im}, D1{V[1].re - V[4].re, V[1].im - V[4].im};
    const C<T> G2{V[2].re + V[3].re, V[2].im + V[3].im}, D2{V[2].re - V[3].re, V[2].im - V[3].im};
    C<T> B[5];
    B[0] = {(G1.re + V[0].re) + G2.re, (G1.im + V[0].im) + G2.im};
    dc_wide[c] = (W(G1.im) + W(V[0].im)) + W(G2.im);
    const C<T> K1{static_cast<T>((c1 * W(G1.re) + W(V[0].re)) - c2 * W(G2.re)),
                  static_cast<T>((c1 * W(G1.im) + W(V[0].im)) - c2 * W(G2.im))};
    const C<T> K2{static_cast<T>((W(V[0].re) - c2 * W(G1.re)) + c1 * W(G2.re)),
                  static_cast<T>((W(V[0].im) - c2 * W(G1.im)) + c1 * W(G2.im))};
    const T L1 = static_cast<T>(s1 * W(D1.im) + s2 * W(D2.im)), M1 = static_cast<T>(s1 * W(D1.re) + s2 * W(D2.re));
    const T L2 = static_cast<T>(s2 * W(D1.im) - s1 * W(D2.im)), M2 = static_cast<T>(s2 * W(D1.re) - s1 * W(D2.re));
    B[1] = {K1.re - L1, K1.im + M1};
    B[4] = {K1.re + L1, K1.im - M1};
    B[2] = {K2.re - L2, K2.im + M2};
    B[3] = {K2.re + L2, K2.im - M2};
    Cc[c][0] = B[0];
    for (int m = 1; m < 5; ++m) {
      const int j = c * m;
      Cc[c][m] = {static_cast<T>(tc[j] * W(B[m].re) - ts[j] * W(B[m].im)),
                  static_cast<T>(ts[j] * W(B[m].re) + tc[j] * W(B[m].im))};
    }
  }
  std::vector<T> y(25);
  for (int m = 0; m < 5; ++m) {
    const T Am = A[m];
    const C<T> P = Cc[1][m], Q = Cc[2][m];
    y[m] = (Am + P.re) + Q.re;
    const T t1 = static_cast<T>((c1 * W(P.re) + W(Am)) - c2 * W(Q.re));
    const T t2 = static_cast<T>((W(Am) - c2 * W(P.re)) + c1 * W(Q.re));
    T u1 = static_cast<T>(s1 * W(P.im) + s2 * W(Q.im)), u2 = static_cast<T>(s2 * W(P.im) - s1 * W(Q.im));
    if (m == 0 && wide_dc) {
      u1 = static_cast<T>(s1 * dc_wide[1] + s2 * dc_wide[2]);
      u2 = static_cast<T>(s2 * dc_wide[1] - s1 * dc_wide[2]);
    }
    y[m + 5] = t1 - u1;
    y[m + 20] = t1 + u1;
    y[m + 10] = t2 - u2;
    y[m + 15] = t2 + u2;
  }
  return y;
}

// Length 49 before the scale; `ccs`: the class-0 order of the CCS kernels;
// `wide_dc`: the single-precision CCS form.
template <class T>
std::vector<T> model49(const Spectrum& x, bool ccs, bool wide_dc) {
  using namespace k49;
  const T x0 = static_cast<T>(x.re[0]);
  T Y0[7];
  {
    const C<T> d7 = doubled<T>(x, 49, 7), d14 = doubled<T>(x, 49, 14), d21 = doubled<T>(x, 49, 21);
    const T a1 = d7.re, a2 = d14.re, a3 = d21.re, b1 = d7.im, b2 = d14.im, b3 = d21.im;
    const double X = W(x0);
    T A[4], B[4];
    if (ccs) {
      Y0[0] = ((a1 + a3) + a2) + x0;
      A[1] = static_cast<T>(((C1 * W(a1) - C3 * W(a3)) - C2 * W(a2)) + X);
      A[2] = static_cast<T>(((X - C2 * W(a1)) + C1 * W(a3)) - C3 * W(a2));
      A[3] = static_cast<T>(((X - C3 * W(a1)) - C2 * W(a3)) + C1 * W(a2));
      B[1] = static_cast<T>((S1 * W(b1) + S3 * W(b3)) + S2 * W(b2));
      B[2] = static_cast<T>((S2 * W(b1) - S1 * W(b3)) - S3 * W(b2));
      B[3] = static_cast<T>((S3 * W(b1) + S2 * W(b3)) - S1 * W(b2));
    } else {
      Y0[0] = ((a1 + a2) + a3) + x0;
      A[1] = static_cast<T>(((C1 * W(a1) - C2 * W(a2)) - C3 * W(a3)) + X);
      A[2] = static_cast<T>(cos_sum(2, X, W(a1), W(a2), W(a3)));
      A[3] = static_cast<T>(cos_sum(3, X, W(a1), W(a2), W(a3)));
      for (int m = 1; m <= 3; ++m) B[m] = static_cast<T>(sin_sum(m, W(b1), W(b2), W(b3)));
    }
    for (int m = 1; m <= 3; ++m) {
      Y0[m] = A[m] - B[m];
      Y0[7 - m] = A[m] + B[m];
    }
  }
  C<T> Z[4][7];
  double dc_wide[4] = {0, 0, 0, 0};
  for (int c = 1; c <= 3; ++c) {
    const C<T> w0 = doubled<T>(x, 49, c);
    C<T> P[4], M[4];
    for (int j = 1; j <= 3; ++j) {
      const C<T> u = doubled<T>(x, 49, c + 7 * j), v = doubled<T>(x, 49, 7 * j - c);
      P[j] = {u.re + v.re, u.im - v.im};
      M[j] = {u.re - v.re, u.im + v.im};
    }
    C<T> Y[7];
    Y[0] = {((w0.re + P[1].re) + P[2].re) + P[3].re, ((w0.im + P[1].im) + P[2].im) + P[3].im};
    dc_wide[c] = ((W(w0.im) + W(P[1].im)) + W(P[2].im)) + W(P[3].im);
    for (int m = 1; m <= 3; ++m) {
      const C<T> A{static_cast<T>(cos_sum(m, W(w0.re), W(P[1].re), W(P[2].re), W(P[3].re))),
                   static_cast<T>(cos_sum(m, W(w0.im), W(P[1].im), W(P[2].im), W(P[3].im)))};
      const C<T> B{static_cast<T>(sin_sum(m, W(M[1].re), W(M[2].re), W(M[3].re))),
                   static_cast<T>(sin_sum(m, W(M[1].im), W(M[2].im), W(M[3].im)))};
      Y[m] = {A.re - B.im, A.im + B.re};
      Y[7 - m] = {A.re + B.im, A.im - B.re};
    }
    Z[c][0] = Y[0];
    for (int m = 1; m < 7; ++m) {
      const int e = c * m;
      Z[c][m] = {static_cast<T>(tcos(e) * W(Y[m].re) - tsin(e) * W(Y[m].im)),
                 static_cast<T>(tsin(e) * W(Y[m].re) + tcos(e) * W(Y[m].im))};
    }
  }
  std::vector<T> y(49);
  for (int m = 0; m < 7; ++m) {
    const T z0 = Y0[m];
    y[m] = ((z0 + Z[1][m].re) + Z[2][m].re) + Z[3][m].re;
    for (int q = 1; q <= 3; ++q) {
      const T A = static_cast<T>(cos_sum(q, W(z0), W(Z[1][m].re), W(Z[2][m].re), W(Z[3][m].re)));
      T B = static_cast<T>(sin_sum(q, W(Z[1][m].im), W(Z[2][m].im), W(Z[3][m].im)));
      if (m == 0 && wide_dc) B = static_cast<T>(sin_sum(q, dc_wide[1], dc_wide[2], dc_wide[3]));
      y[m + 7 * q] = A - B;
      y[m + 49 - 7 * q] = A + B;
    }
  }
  return y;
}

template <class T>
std::vector<T> model(int n, Packed f, const Spectrum& x, int32_t flag) {
  const bool f32 = sizeof(T) == 4, ccs = f == Packed::CCS;
  std::vector<T> y = n == 25 ? model25<T>(x, ccs && f32) : model49<T>(x, ccs, ccs && f32);
  const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
  for (T& v : y) v = v * s;
  return y;
}

struct Case {
  int n;
  Packed f;
  bool f32;
};

std::vector<Case> all_cases() {
  std::vector<Case> c;
  for (int n : kLengths)
    for (Packed f : kFormats)
      for (bool f32 : {true, false}) c.push_back({n, f, f32});
  return c;
}

template <class T>
void expect_model(const Case& c, unsigned seed) {
  std::mt19937 gen(seed);
  for (int t = 0; t < 200; ++t) {
    const Spectrum x = random_spectrum<T>(c.n, gen);
    for (int32_t flag : {1, 2, 4}) {
      ASSERT_TRUE(qfxtest::bits_equal(model<T>(c.n, c.f, x, flag), run<T>(c.f, c.n, x, flag)))
          << "input " << t << ", flag " << flag;
    }
  }
}

inline void EveryOutputIsTheWrittenStepsBitForBit(const Case& param) {
  const Case c = param;
  if (c.f32) expect_model<float>(c, 25u + c.n);
  else expect_model<double>(c, 49u + c.n);
}

// ---------------------------------------------------------------- values of special spectra

template <class T>
void expect_special(const Case& c) {
  const int n = c.n;
  for (int32_t flag : {1, 2, 4, 8}) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
    // All zero: +0.0 everywhere (Im X[0] in CCS holding a NaN changes nothing).
    Spectrum x(n);
    for (T v : run<T>(c.f, n, x, flag, NAN)) EXPECT_TRUE(v == 0 && !std::signbit(v)) << "flag " << flag;
    // X[0] alone: every output is X[0]*s exactly.
    x.re[0] = 0.75;
    for (T v : run<T>(c.f, n, x, flag, NAN)) EXPECT_EQ(v, static_cast<T>(T(0.75) * s)) << "flag " << flag;
  }
  // A single inner bin, real or imaginary: 2*cos and -2*sin of its angle,
  // through every path of the first stage and every twiddle.
  const double tol = sizeof(T) == 4 ? 4e-6 : 8e-15;
  for (int k = 1; k <= n / 2; ++k)
    for (bool imag : {false, true}) {
      Spectrum x(n);
      (imag ? x.im : x.re)[k] = 1;
      const std::vector<T> y = run<T>(c.f, n, x, 1);
      for (int i = 0; i < n; ++i) {
        const Cx w = qfxtest::root(static_cast<long>(k) * i, n, +1);
        const long double want = imag ? -2 * w.imag() : 2 * w.real();
        EXPECT_NEAR(y[i], static_cast<double>(want), tol) << (imag ? "Im" : "Re") << " X[" << k << "], x[" << i << "]";
      }
    }
}

inline void ZerosImpulsesAndSingleBins(const Case& param) {
  const Case c = param;
  if (c.f32) expect_special<float>(c);
  else expect_special<double>(c);
}

// Flags 1 and 8 are the same bits; flags 2 and 4 scale the unscaled outputs
// once more by the table's 1/N and 1/sqrt(N) in the element precision.
template <class T>
void expect_flags(const Case& c) {
  std::mt19937 gen(7);
  const T recip = c.n == 25 ? T(0.04) : T(1) / T(49), rsqrt = c.n == 25 ? T(0.2) : T(1) / T(7);
  for (int t = 0; t < 20; ++t) {
    const Spectrum x = random_spectrum<T>(c.n, gen);
    const std::vector<T> y1 = run<T>(c.f, c.n, x, 1), y8 = run<T>(c.f, c.n, x, 8);
    const std::vector<T> y2 = run<T>(c.f, c.n, x, 2), y4 = run<T>(c.f, c.n, x, 4);
    EXPECT_TRUE(qfxtest::bits_equal(y1, y8));
    for (int i = 0; i < c.n; ++i) {
      EXPECT_TRUE(qfxtest::same_bits(y2[i], static_cast<T>(y1[i] * recip))) << "x[" << i << "]";
      EXPECT_TRUE(qfxtest::same_bits(y4[i], static_cast<T>(y1[i] * rsqrt))) << "x[" << i << "]";
    }
  }
}

inline void FlagsScaleOnceInTheElementPrecision(const Case& param) {
  const Case c = param;
  if (c.f32) expect_flags<float>(c);
  else expect_flags<double>(c);
}

// Against the inverse definition in extended precision, every flag.
template <class T>
void expect_accuracy(const Case& c) {
  const long double bound = sizeof(T) == 4 ? 5e-7L : 1.2e-15L;
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  long double worst = 0;
  for (int t = 0; t < 50; ++t) {
    Spectrum x(c.n);
    for (int k = 0; k <= c.n / 2; ++k) {
      x.re[k] = static_cast<T>(u(gen));
      if (k > 0) x.im[k] = static_cast<T>(u(gen));
    }
    std::vector<Cx> X(c.n);
    for (int k = 0; k <= c.n / 2; ++k) {
      X[k] = Cx(x.re[k], k ? x.im[k] : 0.0);
      if (k) X[c.n - k] = std::conj(X[k]);
    }
    const std::vector<Cx> ref = qfxtest::dft(X, +1);
    for (int32_t flag : {1, 2, 4, 8}) {
      const long double s = qfxtest::exact_scale(qfxtest::ScaleFamily::Inverse, flag, c.n);
      std::vector<long double> want(c.n);
      for (int i = 0; i < c.n; ++i) want[i] = ref[i].real() * s;
      const std::vector<T> y = run<T>(c.f, c.n, x, flag);
      std::vector<long double> got(y.begin(), y.end());
      const long double e = qfxtest::relative_error(got, want);
      worst = std::fmax(worst, e);
      EXPECT_LE(e, bound) << "input " << t << ", flag " << flag;
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", static_cast<double>(worst));
  ::testing::Test::RecordProperty("worst_relative_error", text);
}

inline void AccurateAgainstTheDefinition(const Case& param) {
  const Case c = param;
  if (c.f32) expect_accuracy<float>(c);
  else expect_accuracy<double>(c);
}

// ---------------------------------------------------------------- where the formats agree

// Pack and Perm are one layout for odd N and one computation: the same bits
// always. Length 25 in double: CCS too.
inline void PackAndPermAgreeAndCcsOf25InDouble() {
  std::mt19937 gen(3);
  for (int n : kLengths)
    for (int t = 0; t < 50; ++t) {
      const Spectrum x = random_spectrum<double>(n, gen);
      EXPECT_TRUE(qfxtest::bits_equal(run<double>(Packed::Pack, n, x, 1), run<double>(Packed::Perm, n, x, 1)));
      EXPECT_TRUE(qfxtest::bits_equal(run<float>(Packed::Pack, n, x, 1), run<float>(Packed::Perm, n, x, 1)));
      if (n == 25) {
        EXPECT_TRUE(qfxtest::bits_equal(run<double>(Packed::CCS, n, x, 1), run<double>(Packed::Pack, n, x, 1)));
      }
    }
}

// The single-precision CCS kernels form the imaginary parts of the zero
// outputs of the complex first-stage modules in double inside the sine steps
// of column 0, so they may differ from Pack only in the outputs of column 0
// that take those steps (x[5], x[10], x[15], x[20]; x[7], .., x[42]); they do
// differ there for some spectra. Length 49 with its class-0 bins zero (where
// the class-0 orders of CCS and Pack give the same exact values).
inline void SingleCcsDiffersOnlyInTheSineStepsOfColumnZero() {
  for (int n : kLengths) {
    const int p = n == 25 ? 5 : 7;
    std::mt19937 gen(5);
    int differing = 0;
    for (int t = 0; t < 400; ++t) {
      Spectrum x = random_spectrum<float>(n, gen);
      if (n == 49)
        for (int k : {7, 14, 21}) x.re[k] = x.im[k] = 0;
      const std::vector<float> ccs = run<float>(Packed::CCS, n, x, 1), pack = run<float>(Packed::Pack, n, x, 1);
      bool differs = false;
      for (int i = 0; i < n; ++i) {
        if (i % p == 0 && i != 0) {
          differs = differs || !qfxtest::same_bits(ccs[i], pack[i]);
          continue;
        }
        EXPECT_TRUE(qfxtest::same_bits(ccs[i], pack[i])) << "length " << n << ", x[" << i << "]";
      }
      differing += differs;
      if (n == 49) {
        EXPECT_TRUE(qfxtest::bits_equal(run<double>(Packed::CCS, n, x, 1), run<double>(Packed::Pack, n, x, 1)));
      }
    }
    EXPECT_GT(differing, 0) << "length " << n;
  }
}

// Length 49 in double, only X[0] and the class-0 bins X[7], X[14], X[21]
// set: the outputs are the class-0 module's values, which the CCS kernels
// sum in the bin order 1, 3, 2 and the Pack kernels in the order 1, 2, 3;
// the two round differently for some spectra.
inline void Ccs49InDoubleSumsClassZeroInItsOwnOrder() {
  std::mt19937 gen(9);
  int differing = 0;
  for (int t = 0; t < 200; ++t) {
    Spectrum x(49);
    Spectrum y = random_spectrum<double>(49, gen);
    x.re[0] = y.re[0];
    for (int k : {7, 14, 21}) {
      x.re[k] = y.re[k];
      x.im[k] = y.im[k];
    }
    differing += !qfxtest::bits_equal(run<double>(Packed::CCS, 49, x, 1), run<double>(Packed::Pack, 49, x, 1));
  }
  EXPECT_GT(differing, 0);
}

// Runs check on every case (format and precision) of length n, each failure
// naming its kernel.
template <class Check>
void for_each_case(int n, Check check) {
  for (const Case& c : all_cases())
    if (c.n == n) {
      SCOPED_TRACE(name_of(c.f, c.n, c.f32));
      check(c);
    }
}

}  // namespace squares
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_SQUARES_INVERSE_STEPS(n)                                           \
  QFX_STEPS(n, EveryOutputIsTheWrittenStepsBitForBit) {                        \
    squares::for_each_case(n, squares::EveryOutputIsTheWrittenStepsBitForBit); \
  }                                                                            \
  QFX_STEPS(n, ZerosImpulsesAndSingleBins) {                                   \
    squares::for_each_case(n, squares::ZerosImpulsesAndSingleBins);            \
  }                                                                            \
  QFX_STEPS(n, FlagsScaleOnceInTheElementPrecision) {                          \
    squares::for_each_case(n, squares::FlagsScaleOnceInTheElementPrecision);   \
  }                                                                            \
  QFX_STEPS(n, AccurateAgainstTheDefinition) {                                 \
    squares::for_each_case(n, squares::AccurateAgainstTheDefinition);          \
  }

#endif
