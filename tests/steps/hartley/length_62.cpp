// Hartley transform of length 62: the two rotated 31-point modules: their stored spectrum,
// the middle impulse, alternating signs and the kernel against its formulas, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "steps.h"
#include "prime_formulas.h"

namespace {

// The 31-point module with its root rotated by r = 2, as the Hartley kernel
// of length 62 runs it on each class from u0 and the pairs P[j], D[j]
// (j = 1..15): Rader order 3^q, the rows U_i = a[2i] + a[2i+15] and
// V_i = a[2i] - a[2i+15] (a pair sum, and a pair difference with its
// sign), each through the DFT of length 15 by Good's map 3 x 5 with the
// root w15^2 (A[2k] from U, A[15 - 2k] the conjugate of bin k of V), the
// products with (2/30)*B[l] (the printed magnitudes with the signs of the
// spectrum's parts), K = u0 - A[0]/30 and N = (sqrt(31)/30)*A[15], the
// inverse by 2 x 3 x 5, and T[3^-m] the inverse's output m. `wide`: A[5],
// A[10] and A[15] keep their two last additions in double and enter their
// products unrounded (the odd class in 32f); in 32f the sine steps of the
// 5-point rows 0 of the inverse take the two imaginary parts of their
// 3-point outputs 0 as sums formed in double.
const double kSpectrum62[15][2] = {{0, 0},
                                   {0.33864910406415932, -0.15196895108646355},
                                   {-0.29980901846811486, 0.21884316352804659},
                                   {0.019498333867134416, -0.37067181273221128},
                                   {0.36656149916337921, 0.058399016334812731},
                                   {0.25800692409527648, 0.26685240283098827},
                                   {0.2970284107916672, 0.22260256278927781},
                                   {0.2807510255436077, -0.24280988331200667},
                                   {0.35531525594489755, -0.1073724670043011},
                                   {0.008505491359144194, 0.37108682864596165},
                                   {0.34172056927689409, 0.1449304326594425},
                                   {-0.36539376648991023, 0.06530829340975558},
                                   {-0.35709323166839874, 0.10130252550848416},
                                   {-0.3312534027537607, -0.16747824020401147},
                                   {0.24856765991323951, 0.27566627690567069}};
const double kC1_5 = 0.30901699437494745, kC2_5 = 0.80901699437494745, kS1_5 = 0.95105651629515353,
             kS2_5 = 0.58778525229247314;

// One row's DFT of length 15 (3-point steps on (w[3i], w[3i+5], w[3i+10]),
// then the 5-point steps on their outputs 0 and 1): bins 0..7 as doubles
// (each a rounded value, but the wide sums). `wide0`, `wide5`: bins 0 and 5
// left as sums in double.
template <class E>
void row15(const E* w, bool wide0, bool wide5, double* re, double* im) {
  const double s3 = 0.8660254037844386;
  E X[5];
  Cx<E> Z[5];
  for (int i = 0; i < 5; ++i) {
    const E y0 = w[3 * i % 15], y1 = w[(3 * i + 5) % 15], y2 = w[(3 * i + 10) % 15];
    const E a = y1 + y2, b = y1 - y2;
    X[i] = y0 + a;
    Z[i] = {st<E>(D(y0) - 0.5 * D(a)), -st<E>(s3 * D(b))};
  }
  {
    const E a0 = X[1] + X[4], a1 = X[3] + X[2], b0 = X[1] - X[4], b1 = X[3] - X[2];
    re[0] = wide0 ? (D(a0) + D(a1)) + D(X[0]) : D(E(E(a0 + a1) + X[0]));
    im[0] = 0;
    re[3] = D(st<E>((kC1_5 * D(a0) - kC2_5 * D(a1)) + D(X[0])));
    im[3] = D(st<E>(kS2_5 * D(b1) - kS1_5 * D(b0)));
    re[6] = D(st<E>((D(X[0]) - kC2_5 * D(a0)) + kC1_5 * D(a1)));
    im[6] = -D(st<E>(kS2_5 * D(b0) + kS1_5 * D(b1)));
  }
  // The complex 5-point step, part by part.
  double Y0[2];
  E R1[2], R2[2], E1[2], E2[2];
  for (int part = 0; part < 2; ++part) {
    E g[5];
    for (int i = 0; i < 5; ++i) g[i] = part ? Z[i].i : Z[i].r;
    const E a0 = g[1] + g[4], a1 = g[3] + g[2], b0 = g[1] - g[4], b1 = g[3] - g[2];
    Y0[part] = wide5 ? (D(g[0]) + D(a0)) + D(a1) : D(E(E(g[0] + a0) + a1));
    R1[part] = st<E>((kC1_5 * D(a0) + D(g[0])) - kC2_5 * D(a1));
    R2[part] = st<E>((D(g[0]) - kC2_5 * D(a0)) + kC1_5 * D(a1));
    E1[part] = st<E>(kS1_5 * D(b0) - kS2_5 * D(b1));
    E2[part] = st<E>(kS2_5 * D(b0) + kS1_5 * D(b1));
  }
  // Bins 5, 8, 11, 14, 2 of the row: Y0, Y1 = R1 - i*E1, Y2 = R2 - i*E2,
  // Y3 = R2 + i*E2, Y4 = R1 + i*E1; 8, 11, 14 kept as the conjugates 7, 4, 1.
  re[5] = Y0[0], im[5] = Y0[1];
  re[7] = D(E(R1[0] + E1[1])), im[7] = -D(E(R1[1] - E1[0]));
  re[4] = D(E(R2[0] + E2[1])), im[4] = -D(E(R2[1] - E2[0]));
  re[1] = D(E(R2[0] - E2[1])), im[1] = -D(E(R2[1] + E2[0]));
  re[2] = D(E(R1[0] - E1[1])), im[2] = D(E(R1[1] + E1[0]));
}

// The real-output 5-point step of the inverse on (r0, bin 1, bin 2); b1, b2
// as doubles (a rounded value, or a sum formed in double).
template <class E>
void inverse5(E r0, E a1, double b1, E a2, double b2, E* y) {
  y[0] = (r0 + a1) + a2;
  const E t1 = st<E>((kC1_5 * D(a1) + D(r0)) - kC2_5 * D(a2)), u1 = st<E>(kS1_5 * b1 + kS2_5 * b2);
  const E t2 = st<E>((D(r0) - kC2_5 * D(a1)) + kC1_5 * D(a2)), u2 = st<E>(kS2_5 * b1 - kS1_5 * b2);
  y[1] = t1 - u1, y[4] = t1 + u1, y[2] = t2 - u2, y[3] = t2 + u2;
}

// The real-output DFT of length 15 with the root power 2 of a half
// spectrum W[0..7] (doubled inner bins), by 3 x 5: the 3-point steps on the
// bins (0, 5), (3, 8, 13) and (6, 11, 1), then the 5-point steps on their
// outputs; y[(5*j + 3*n) mod 15] is output n of row j.
template <class E>
void inverse15(E W0, const Cx<E>* W, bool in_steps, E* out) {
  const double s3 = 0.8660254037844386;
  E B0[3];
  Cx<E> B[3][3];
  double dc[3];  // Im of the complex columns' outputs 0, unrounded
  {
    const E t = st<E>(D(W0) - 0.5 * D(W[5].r)), u = st<E>(s3 * D(W[5].i));
    B0[0] = W0 + W[5].r, B0[1] = t - u, B0[2] = t + u;
  }
  for (int c = 1; c <= 2; ++c) {
    const Cx<E> z0 = c == 1 ? W[3] : W[6], z1 = c == 1 ? conj(W[7]) : conj(W[4]), z2 = c == 1 ? conj(W[2]) : W[1];
    const Cx<E> a = z1 + z2, b = z1 - z2;
    const Cx<E> A = {st<E>(D(z0.r) - 0.5 * D(a.r)), st<E>(D(z0.i) - 0.5 * D(a.i))};
    const Cx<E> Bs = {st<E>(s3 * D(b.r)), st<E>(s3 * D(b.i))};
    B[0][c] = z0 + a;
    dc[c] = D(z0.i) + D(a.i);
    B[1][c] = {A.r - Bs.i, A.i + Bs.r};
    B[2][c] = {A.r + Bs.i, A.i - Bs.r};
  }
  for (int j = 0; j < 3; ++j) {
    E y[5];
    const bool wide = in_steps && j == 0;
    inverse5<E>(B0[j], B[j][1].r, wide ? dc[1] : D(B[j][1].i), B[j][2].r, wide ? dc[2] : D(B[j][2].i), y);
    for (int n = 0; n < 5; ++n) out[(5 * j + 3 * n) % 15] = y[n];
  }
}

template <class E>
std::vector<E> module31_rotated2(E u0, const E* P, const E* Dj, bool wide) {
  const bool f32 = sizeof(E) == 4;
  E U[15], V[15];
  long m = 1;
  for (int i = 0; i < 15; ++i, m = m * 9 % 31) {  // m = 3^(2i) mod 31
    const int j = static_cast<int>(m <= 15 ? m : 31 - m);
    U[i] = P[j];
    V[i] = m <= 15 ? Dj[j] : -Dj[j];
  }
  double Ar[16], Ai[16], re[8], im[8];
  row15<E>(U, false, wide, re, im);
  for (int k = 0; k <= 7; ++k) Ar[2 * k] = re[k], Ai[2 * k] = im[k];
  row15<E>(V, wide, wide, re, im);
  Ar[15] = re[0], Ai[15] = 0;
  for (int k = 1; k <= 7; ++k) Ar[15 - 2 * k] = re[k], Ai[15 - 2 * k] = -im[k];
  const E A0 = static_cast<E>(Ar[0]);
  const E T0 = A0 + u0, z = st<E>(D(u0) - (1.0 / 30) * D(A0)), N = st<E>(0.18559214542766739 * Ar[15]);
  // X[k] = A[k]*(2/30)*B[k]: the half spectrum of the inverse.
  Cx<E> X[16];
  for (int k = 1; k <= 14; ++k) {
    const double br = kSpectrum62[k][0], bi = kSpectrum62[k][1];
    X[k] = {st<E>(br * Ar[k] - bi * Ai[k]), st<E>(br * Ai[k] + bi * Ar[k])};
  }
  auto at = [&](int k) { return k <= 15 ? X[k] : conj(X[30 - k]); };
  // The 2-point step on (z, N) and on the bin pairs (2c, 15 + 2c), c the
  // column 1, 2, 3, 11, 10, 9, 8 of the 15-point halves 1 .. 7.
  Cx<E> S[8], Dd[8];
  const int col[8] = {0, 1, 2, 3, 11, 10, 9, 8};
  for (int k2 = 1; k2 <= 7; ++k2) {
    const int c = col[k2];
    Cx<E> p = at(2 * c % 30), q = at((15 + 2 * c) % 30);
    if (c != k2) p = conj(p), q = conj(q);
    S[k2] = p + q, Dd[k2] = p - q;
  }
  E y[2][15];
  inverse15<E>(z + N, S, f32, y[0]);
  inverse15<E>(z - N, Dd, f32, y[1]);
  std::vector<E> T(31);
  T[0] = T0;
  long k = 1;
  for (int mm = 0; mm < 30; ++mm, k = k * 21 % 31) {  // 21 = 3^-1 mod 31
    // Output mm of the inverse is element (15*j1 + 2*j2) mod 30 of its halves.
    int j1 = -1, j2 = -1;
    for (int a = 0; a < 2 && j1 < 0; ++a)
      for (int b = 0; b < 15; ++b)
        if ((15 * a + 2 * b) % 30 == mm) j1 = a, j2 = b;
    if (j1 == 0)
      T[k] = y[0][j2];
    else
      T[k] = y[1][j2];
  }
  return T;
}

// Length 62: the pairs p(n), d(n), the rotated module on the even class
// (u0 = x[0], P[j] = p(2j), D[j] = d(2j)) and on the odd class
// (u0 = x[31], P[j] = p(31-2j), D[j] = -d(31-2j); in 32f with the sums in
// double), then the two-point stage on Good's output map. Unscaled.
template <class E>
std::vector<E> formulas62(const std::vector<E>& x) {
  E p[31], d[31];
  for (int n = 1; n <= 30; ++n) p[n] = x[n] + x[62 - n], d[n] = x[n] - x[62 - n];
  E P0[16], D0[16], P1[16], D1[16];
  for (int j = 1; j <= 15; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[31 - 2 * j], D1[j] = -d[31 - 2 * j];
  }
  const std::vector<E> T0 = module31_rotated2<E>(x[0], P0, D0, false);
  const std::vector<E> T1 = module31_rotated2<E>(x[31], P1, D1, sizeof(E) == 4);
  std::vector<E> H(62);
  for (int k1 = 0; k1 < 31; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 31) % 62] = T0[k1] - T1[k1];
  }
  return H;
}
// The stored spectrum of the rotated 31-point module within one unit in the
// last place of its definition, (2/30) times the DFT of length 30 of
// cas(2*pi*2*3^-t/31), evaluated here in extended precision; the signs of
// its parts are those the products take.
QFX_STEPS(62, SpectrumWithinOneUnitOfItsDefinition) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int l = 1; l <= 14; ++l) {
    long double re = 0, im = 0;
    long f = 1;  // 3^-t mod 31
    for (int t = 0; t < 30; ++t, f = f * 21 % 31) {
      const long double a = 2 * pi * 2 * f / 31;
      const long double v = qfxtest::cos_ext(a) + qfxtest::sin_ext(a);
      re += v * qfxtest::cos_ext(2 * pi * t * l / 30);
      im -= v * qfxtest::sin_ext(2 * pi * t * l / 30);
    }
    const double want[2] = {static_cast<double>(2 * re / 30), static_cast<double>(2 * im / 30)};
    for (int c = 0; c < 2; ++c) {
      const double got = kSpectrum62[l][c];
      EXPECT_LE(std::fabs(got - want[c]), std::nextafter(std::fabs(want[c]), 1.0) - std::fabs(want[c]))
          << "B[" << l << "] part " << c;
    }
  }
}

// x[31] = 1 alone is u0 of the odd class: T_1 = 1 at every k1 and T_0 = 0.
QFX_STEPS(62, ImpulseAtTheMiddleAlternatesExactly) {
  check_middle_impulse<float>(62);
  check_middle_impulse<double>(62);
}

template <class E>
void check_alternating() {
  std::vector<E> x(62);
  for (int n = 0; n < 62; ++n) x[n] = n % 2 ? E(-1) : E(1);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> y = run<E>(62, x, flag);
    const E want = E(62) * scale<E>(62, flag);
    for (int k = 0; k < 62; ++k) {
      if (k == 31)
        EXPECT_TRUE(qfxtest::same_bits(y[k], want)) << name_of(62, sizeof(E) == 4) << " flag " << flag;
      else
        EXPECT_TRUE(qfxtest::positive_zero(y[k])) << name_of(62, sizeof(E) == 4) << " flag " << flag << " H[" << k
                                                  << "] " << y[k];
    }
  }
}

// x[n] = (-1)^n: the even class is all 1 and the odd class all -1, each
// module gives 31 at k1 = 0 and exact zeros elsewhere with the signs of its
// input, so H[31] = 62 times the scale and every other output is +0.0.
QFX_STEPS(62, AlternatingSignsGiveOnlyTheMiddle) {
  check_alternating<float>();
  check_alternating<double>();
}

// The odd class's module in 32f without its sums in double: the formulas
// with those five values rounded, which the kernel must not repeat.
std::vector<float> formulas62_rounded(const std::vector<float>& x) {
  float p[31], d[31];
  for (int n = 1; n <= 30; ++n) p[n] = x[n] + x[62 - n], d[n] = x[n] - x[62 - n];
  float P0[16], D0[16], P1[16], D1[16];
  for (int j = 1; j <= 15; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[31 - 2 * j], D1[j] = -d[31 - 2 * j];
  }
  const std::vector<float> T0 = module31_rotated2<float>(x[0], P0, D0, false);
  const std::vector<float> T1 = module31_rotated2<float>(x[31], P1, D1, false);
  std::vector<float> H(62);
  for (int k1 = 0; k1 < 31; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 31) % 62] = T0[k1] - T1[k1];
  }
  return H;
}

QFX_STEPS(62, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(62, formulas62<float>);
  check_formulas<double>(62, formulas62<double>);
  // The sums in double of the odd class are seen in the outputs: rounding
  // them changes some of the 32f results.
  std::mt19937 gen(62);
  int differ = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(62, true, gen, trial % 2);
    const std::vector<float> x(xd.begin(), xd.end());
    const std::vector<float> y = run<float>(62, x, 8), r = formulas62_rounded(x);
    for (int k = 0; k < 62; ++k) differ += !qfxtest::same_bits(y[k], r[k]);
  }
  EXPECT_GT(differ, 0);
}

}  // namespace
