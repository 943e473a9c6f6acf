// Complex DFT kernels of the lengths 2*p with a Rader prime p = 29, 31: the
// exact values and zero signs they give, the structure of the Good-Thomas
// map (the two module transforms never mix), the inverse against the
// forward on exchanged parts, and the single-precision kernels against
// their written steps bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
using Cf = qfxtest::StepCx<float>;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

struct Kernel {
  int n;
  bool f32;
  // Good's map on the input: x[N/2] is the second module's y[0].
  bool good_thomas;
  // Every output but X[0] is exactly +0.0 for a constant input (else only
  // the odd outputs and the imaginary parts are exactly zero).
  bool constant_cancels;
  // The scalars that are -0.0 for an input of -0.0 in every part.
  std::vector<int> negative_zeros;
};

const Kernel kKernels[] = {{58, true, true, false, {0, 1}},
                           {58, false, true, false, {0, 1}},
                           {62, true, false, true, {1, 62}},
                           {62, false, true, true, {0, 1}}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class RaderFactorTwo : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(RaderFactorTwo, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(RaderFactorTwo, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 503 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 503 + GetParam().n);
}

// x[N/2] = 1, all else 0: X[k] = (-1)^k*s, exactly where the impulse
// reaches the second module's y[0] only (Good's map), within the precision
// where it passes the modules and the twiddle factors (Cooley-Tukey).
template <class T>
void check_half_impulse(int n, bool exact) {
  std::vector<T> x(2 * n, T(0));
  x[n] = 1;
  const double tol = sizeof(T) == 4 ? 4e-7 : 1e-15;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      const std::string what = name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
      for (int k = 0; k < n; ++k) {
        const T want = k % 2 ? -s : s;
        if (exact) {
          EXPECT_TRUE(same_bits(y[2 * k], want)) << what << " Re X[" << k << "] = " << y[2 * k];
          EXPECT_EQ(y[2 * k + 1], T(0)) << what << " Im X[" << k << "]";
        } else {
          EXPECT_LE(std::fabs(y[2 * k] - want), tol * s) << what << " Re X[" << k << "]";
          EXPECT_LE(std::fabs(y[2 * k + 1]), tol * s) << what << " Im X[" << k << "]";
        }
      }
    }
}

TEST_P(RaderFactorTwo, ImpulseAtTheMiddleAlternates) {
  if (GetParam().f32) check_half_impulse<float>(GetParam().n, GetParam().good_thomas);
  else check_half_impulse<double>(GetParam().n, GetParam().good_thomas);
}

// All parts +0.0 give +0.0 everywhere; all parts -0.0 give -0.0 in the
// listed scalars (sums of negative zeros: X[0] of the Good-Thomas forms;
// Im X[0] and Re X[N/2] after the twiddle of the Cooley-Tukey form, whose
// products by +0.0 meet the negative zeros) and +0.0 elsewhere.
template <class T>
void check_zero_signs(int n, bool negative_zeros, const std::vector<int>& negative) {
  const std::vector<T> x(2 * n, negative_zeros ? T(-0.0) : T(+0.0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i) {
        const bool neg = negative_zeros && std::find(negative.begin(), negative.end(), i) != negative.end();
        const T want = neg ? T(-0.0) : T(+0.0);
        EXPECT_TRUE(same_bits(y[i], want)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i
                                           << " = " << y[i];
      }
    }
}

TEST_P(RaderFactorTwo, PositiveZerosGivePositiveZeros) {
  if (GetParam().f32) check_zero_signs<float>(GetParam().n, false, {});
  else check_zero_signs<double>(GetParam().n, false, {});
}

TEST_P(RaderFactorTwo, NegativeZerosKeepTheirSignOnlyWhereSummedAlone) {
  if (GetParam().f32) check_zero_signs<float>(GetParam().n, true, GetParam().negative_zeros);
  else check_zero_signs<double>(GetParam().n, true, GetParam().negative_zeros);
}

// x[n] = 1: X[0] = N*s rounded once; every imaginary part and the odd
// outputs (the module of the differences, all zero) are exactly zero; the
// even real parts are exactly zero too where bin 0's product cancels y[0]
// exactly, else zero within the precision.
template <class T>
void check_constant_input(int n, bool cancels) {
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  const double tol = sizeof(T) == 4 ? 4e-7 : 4e-15;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      const std::string what = name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * s))) << what << " X[0] = " << y[0];
      for (int k = 1; k < n; ++k) {
        // The kernels whose constant input cancels exactly give +0.0.
        auto zero = [cancels](T v) { return cancels ? same_bits(v, T(+0.0)) : v == T(0); };
        EXPECT_TRUE(zero(y[2 * k + 1])) << what << " Im X[" << k << "] = " << y[2 * k + 1];
        if (k % 2 || cancels) EXPECT_TRUE(zero(y[2 * k])) << what << " Re X[" << k << "] = " << y[2 * k];
        else EXPECT_LE(std::fabs(y[2 * k]), tol * n * s) << what << " Re X[" << k << "]";
      }
    }
}

TEST_P(RaderFactorTwo, ConstantInputGivesBinZeroExactly) {
  if (GetParam().f32) check_constant_input<float>(GetParam().n, GetParam().constant_cancels);
  else check_constant_input<double>(GetParam().n, GetParam().constant_cancels);
}

// Only the even-indexed inputs nonzero: the second module transform works
// on exact zeros (in the single-precision kernel of length 58 both lanes on
// the same values), so X[k] and X[k + N/2] agree bit for bit; a fault that
// mixes the two transforms or the two halves of the output breaks it.
template <class T>
void check_even_inputs_repeat(int n) {
  for (unsigned seed = 0; seed < 3; ++seed) {
    std::vector<T> x = interleaved_input<T>(n, 613 * n + seed);
    for (int j = 1; j < n; j += 2) x[2 * j] = x[2 * j + 1] = T(0);
    for (bool inverse : {false, true}) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, 8);
      for (int k = 0; k < n / 2; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(y[2 * k + part], y[2 * (k + n / 2) + part]))
              << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " X[" << k << "] part " << part;
    }
  }
}

TEST_P(RaderFactorTwo, EvenInputsRepeatInBothHalves) {
  if (GetParam().f32) check_even_inputs_repeat<float>(GetParam().n);
  else check_even_inputs_repeat<double>(GetParam().n);
}

// The inverse at a flag equals the forward at the flag of the same scale on
// the input with its parts exchanged, its output's parts exchanged back.
template <class T>
void check_inverse_on_exchanged_parts(int n) {
  const int32_t inv_flags[] = {1, 2, 4, 8}, fwd_flags[] = {2, 1, 4, 8};
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<T> x = interleaved_input<T>(n, 89 * n + seed);
    std::vector<T> xs(x.size());
    for (int j = 0; j < n; ++j) {
      xs[2 * j] = x[2 * j + 1];
      xs[2 * j + 1] = x[2 * j];
    }
    for (int f = 0; f < 4; ++f) {
      const std::vector<T> inv = run_complex<T>(true, n, x, inv_flags[f]);
      const std::vector<T> fwd = run_complex<T>(false, n, xs, fwd_flags[f]);
      for (int k = 0; k < n; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(inv[2 * k + part], fwd[2 * k + 1 - part]))
              << name(true, n, sizeof(T) == 4) << " flag " << inv_flags[f] << " seed " << seed << " X[" << k
              << "] part " << part;
    }
  }
}

TEST_P(RaderFactorTwo, InverseIsTheForwardOnExchangedParts) {
  if (GetParam().f32) check_inverse_on_exchanged_parts<float>(GetParam().n);
  else check_inverse_on_exchanged_parts<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderFactorTwo, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- written steps

using qfxtest::times_i;

// The single-precision 29-point module with the root w29^2 (w29^-2
// inverse), step by step, on the true signed values (a negation is exact,
// so the signs of the stored magnitudes may be applied as factors +/-1).
std::vector<Cf> module29(const std::vector<Cf>& y, bool inverse) {
  const float C3 = 0.90096885f, C1 = 0.623489797f, C2 = 0.222520933f;
  const float S2 = 0.974927902f, S3 = 0.433883727f, S1 = 0.781831503f;
  const float inv28 = 0.0357142873f, c14 = 0.192327321f;
  // rho(k), sigma(k) and the signs of Re B[k], Im B[k] of the root w29^2.
  const float rho[14] = {0,           0.210442901f, 0.329829752f, 0.384463429f, 0.360903054f,
                         0.131505027f, 0.380841255f, 0.377714068f, 0.278665304f, 0.360387504f,
                         0.298760235f, 0.0199709591f, 0.0841378495f, 0.180086046f};
  const float sigma[14] = {0,            0.321982861f, 0.197917938f, 0.012126226f, 0.133072019f,
                           0.361476988f, 0.0540288649f, 0.0727410838f, 0.265150577f, 0.134461999f,
                           0.242283955f, 0.384135842f, 0.375339866f, 0.339894384f};
  const int re_sign[14] = {0, +1, +1, +1, +1, -1, +1, +1, +1, -1, -1, +1, +1, +1};
  const int im_sign[14] = {0, -1, +1, +1, -1, -1, -1, +1, +1, +1, -1, +1, -1, -1};
  const int coset[4][7] = {{1, 24, 25, 20, 16, 7, 23},
                           {17, 2, 19, 21, 11, 3, 14},
                           {28, 5, 4, 9, 13, 22, 6},
                           {12, 27, 10, 8, 18, 26, 15}};
  // 1. Forward 7-point halves.
  Cf Z[4], P[4][4], Q[4][4];
  for (int c = 0; c < 4; ++c) {
    Cf v[7];
    for (int t = 0; t < 7; ++t) v[t] = y[coset[c][t]];
    const Cf s1 = v[1] + v[6], s2 = v[2] + v[5], s3 = v[3] + v[4];
    const Cf d1 = v[1] - v[6], d2 = v[2] - v[5], d3 = v[3] - v[4];
    Z[c] = ((s1 + s2) + s3) + v[0];
    P[c][1] = ((v[0] - C3 * s3) + C1 * s1) - C2 * s2;
    P[c][2] = ((v[0] + C1 * s3) - C2 * s1) - C3 * s2;
    P[c][3] = ((v[0] - C2 * s3) - C3 * s1) + C1 * s2;
    Q[c][1] = S2 * d2 + (S3 * d3 + S1 * d1);
    Q[c][2] = (S2 * d1 - S1 * d3) - S3 * d2;
    Q[c][3] = S2 * d3 + (S3 * d1 - S1 * d2);
  }
  // 2. Forward 4-point stage; F(k), G(k) by the rows of the bins k = 1..13.
  const Cf A0 = (Z[0] + Z[2]) + (Z[1] + Z[3]), A14 = (Z[0] + Z[2]) - (Z[1] + Z[3]);
  Cf F[14], G[14];
  F[7] = Z[0] - Z[2];
  G[7] = Z[1] - Z[3];
  struct Row {
    int k, column, form;
  };
  // form 0: F = (P0+P2)+(P1+P3), G = (Q0+Q2)+(Q1+Q3); 1: F = (P0+P2)-(P1+P3),
  // G = (Q1+Q3)-(Q0+Q2); 2: F = (P0-P2)+(Q1-Q3), G = (Q0-Q2)-(P1-P3);
  // 3: F = (P0-P2)+(Q1-Q3), G = (P1-P3)-(Q0-Q2); 4: F = (P0-P2)-(Q1-Q3),
  // G = -(Q0-Q2)-(P1-P3); 5: F = (P0-P2)-(Q1-Q3), G = (Q0-Q2)+(P1-P3).
  const Row rows[12] = {{1, 2, 2}, {2, 3, 1},  {3, 1, 3},  {4, 1, 0},  {5, 3, 2},  {6, 2, 1},
                        {8, 2, 0}, {9, 3, 4},  {10, 1, 1}, {11, 1, 5}, {12, 3, 0}, {13, 2, 4}};
  for (const Row& r : rows) {
    const int c = r.column;
    const Cf pp = P[0][c] + P[2][c], pm = P[0][c] - P[2][c], pq = P[1][c] + P[3][c], pr = P[1][c] - P[3][c];
    const Cf qp = Q[0][c] + Q[2][c], qm = Q[0][c] - Q[2][c], qq = Q[1][c] + Q[3][c], qr = Q[1][c] - Q[3][c];
    switch (r.form) {
      case 0: F[r.k] = pp + pq; G[r.k] = qp + qq; break;
      case 1: F[r.k] = pp - pq; G[r.k] = qq - qp; break;
      case 2: F[r.k] = pm + qr; G[r.k] = qm - pr; break;
      case 3: F[r.k] = pm + qr; G[r.k] = pr - qm; break;
      case 4: F[r.k] = pm - qr; G[r.k] = -qm - pr; break;
      default: F[r.k] = pm - qr; G[r.k] = qm + pr; break;
    }
  }
  std::vector<Cf> Y(29);
  // 3. Output 0.
  Y[0] = y[0] + A0;
  // 4. Multiplication step; the inverse negates the odd pairs' multipliers.
  const Cf C0 = y[0] - inv28 * A0;
  const Cf C14 = -(c14 * A14);
  Cf sum[14], diff[14];
  for (int k = 1; k <= 13; ++k) {
    const float sr = (inverse && k % 2 ? -1.0f : 1.0f) * static_cast<float>(re_sign[k]);
    const float si = (inverse && k % 2 ? -1.0f : 1.0f) * static_cast<float>(im_sign[k]);
    const Cf H1 = sr * (rho[k] * F[k]) + si * (sigma[k] * G[k]);
    const Cf H2 = si * (sigma[k] * F[k]) - sr * (rho[k] * G[k]);
    sum[k] = k % 2 ? times_i(H2) : H1;
    diff[k] = k % 2 ? H1 : times_i(H2);
  }
  // 5. Inverse 4-point stage.
  Cf E0[4], Ep[4][4], Em[4][4];
  E0[0] = (C0 + C14) + sum[7];
  E0[2] = (C0 + C14) - sum[7];
  E0[1] = qfxtest::plus_i(C0 - C14, diff[7]);
  E0[3] = qfxtest::minus_i(C0 - C14, diff[7]);
  for (int k2 = 1; k2 <= 3; ++k2) {
    Cf sp[4], sm[4];
    for (int j = 0; j < 4; ++j) {
      const int K = (7 * j + 4 * k2) % 28, k = std::min(K, 28 - K);
      sp[j] = sum[k];
      sm[j] = K == k ? diff[k] : -diff[k];
    }
    Ep[0][k2] = (sp[0] + sp[2]) + (sp[1] + sp[3]);
    Em[0][k2] = (sm[0] + sm[2]) + (sm[1] + sm[3]);
    Ep[2][k2] = (sp[0] + sp[2]) - (sp[1] + sp[3]);
    Em[2][k2] = (sm[0] + sm[2]) - (sm[1] + sm[3]);
    Ep[1][k2] = qfxtest::plus_i(sp[0] - sp[2], sm[1] - sm[3]);
    Em[1][k2] = qfxtest::plus_i(sm[0] - sm[2], sp[1] - sp[3]);
    Ep[3][k2] = qfxtest::minus_i(sp[0] - sp[2], sm[1] - sm[3]);
    Em[3][k2] = qfxtest::minus_i(sm[0] - sm[2], sp[1] - sp[3]);
  }
  // 6., 7. Backward 7-point halves; the half m1 writes coset (4 - m1) mod 4,
  // output m2 to position (7 - m2) mod 7.
  for (int m1 = 0; m1 < 4; ++m1) {
    const Cf e0 = E0[m1], *p = Ep[m1], *m = Em[m1];
    const Cf R1 = ((C1 * p[1] + e0) - C3 * p[3]) - C2 * p[2];
    const Cf R2 = ((e0 - C2 * p[1]) + C1 * p[3]) - C3 * p[2];
    const Cf R3 = ((e0 - C3 * p[1]) - C2 * p[3]) + C1 * p[2];
    Cf T1, T2, T3;
    if (m1 != 3) {
      T1 = S1 * m[1] + (S3 * m[3] + S2 * m[2]);
      T2 = (S2 * m[1] - S1 * m[3]) - S3 * m[2];
      T3 = S1 * m[2] - (S3 * m[1] + S2 * m[3]);
    } else {
      T1 = (S1 * m[1] + S3 * m[3]) + S2 * m[2];
      T2 = S2 * m[1] + (-(S1 * m[3]) - S3 * m[2]);
      T3 = -((S3 * m[1] + S2 * m[3]) - S1 * m[2]);
    }
    const Cf o[7] = {((p[3] + p[2]) + p[1]) + e0,   qfxtest::plus_i(R1, T1),  qfxtest::plus_i(R2, T2),
                     qfxtest::minus_i(R3, T3),      qfxtest::plus_i(R3, T3),  qfxtest::minus_i(R2, T2),
                     qfxtest::minus_i(R1, T1)};
    for (int m2 = 0; m2 < 7; ++m2) Y[coset[(4 - m1) % 4][(7 - m2) % 7]] = o[m2];
  }
  return Y;
}

// GoodThomas_2x29: u, v = x[2b] +/- x[(2b + 29) mod 58], the module on each,
// X[2j] = s*U[j], X[(2j + 29) mod 58] = s*V[j].
std::vector<float> steps58(const std::vector<float>& x, bool inverse, int32_t flag) {
  std::vector<Cf> u(29), v(29);
  for (int b = 0; b < 29; ++b) {
    const Cf e{x[4 * b], x[4 * b + 1]};
    const int o = (2 * b + 29) % 58;
    const Cf d{x[2 * o], x[2 * o + 1]};
    u[b] = e + d;
    v[b] = e - d;
  }
  const std::vector<Cf> U = module29(u, inverse), V = module29(v, inverse);
  const float s = qfxtest::stored_scale<float>(scale_family(inverse), flag, 58);
  std::vector<float> X(116);
  for (int j = 0; j < 29; ++j) {
    const int o = (2 * j + 29) % 58;
    X[4 * j] = s * U[j].re;
    X[4 * j + 1] = s * U[j].im;
    X[2 * o] = s * V[j].re;
    X[2 * o + 1] = s * V[j].im;
  }
  return X;
}

TEST(RaderFactorTwo58, SinglePrecisionKernelsFollowTheirWrittenSteps) {
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<float> x = interleaved_input<float>(58, 1231 + seed);
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<float> want = steps58(x, inverse, flag);
        const std::vector<float> got = run_complex<float>(inverse, 58, x, flag);
        for (int i = 0; i < 116; ++i)
          ASSERT_TRUE(same_bits(got[i], want[i])) << name(inverse, 58, true) << " flag " << flag << " seed " << seed
                                                  << " scalar " << i << ": " << got[i] << " vs " << want[i];
      }
  }
}

// The single-precision 31-point module (root w31), step by step on the true
// signed values; `special` gives, per row r = 1, 2 of the difference part,
// whether its real (bit 0) or imaginary (bit 1) parts take the groupings
// (X0 + Xc2) + Xc1 and (cos(2pi/5)*Xc1 + cos(4pi/5)*Xc2) + X0.
std::vector<Cf> module31(const std::vector<Cf>& y, const int special[3]) {
  const float half = 0.5f, h = 0.8660254f, quarter = 0.25f, nsin1 = -0.58778524f, nsin2 = -0.95105654f;
  const float sin2 = 0.95105654f, root5 = 0.559017f, cos1 = 0.309017f, cos2 = 0.809017f, sin1 = 0.58778524f;
  const float inv30 = 0.033333335f, c15 = 0.18559214f;
  // 2|Re B[j]|/30, 2|Im B[j]|/30 and the signs of Re B[j], Im B[j], j = 0..15.
  const float re[15] = {0,          0.36903542f, 0.37118337f, 0.31134063f, 0.05773297f,
                        0.2668524f, 0.30349445f, 0.03141601f, 0.22434413f, 0.12276134f,
                        0.34172058f, 0.3676915f, 0.34843862f, 0.059213124f, 0.18536258f};
  const float im[15] = {0,           0.039882734f, 0.00082451885f, 0.20210095f, 0.366667f,
                        0.25800693f, 0.21370283f,  0.36985242f,    0.2957152f,  0.3502962f,
                        0.14493044f, 0.050801005f, 0.12793867f,    0.36643088f, 0.32158744f};
  const int re_sign[16] = {-1, -1, +1, +1, +1, +1, +1, +1, -1, +1, +1, +1, +1, -1, -1, 0};
  const int im_sign[16] = {0, +1, -1, -1, +1, -1, -1, +1, +1, +1, +1, +1, +1, -1, +1, -1};
  // B[30 - j] = conj(B[j]) for even j, -conj(B[j]) for odd j.
  auto sr = [&](int j) { return j <= 15 ? re_sign[j] : (j % 2 ? -re_sign[30 - j] : re_sign[30 - j]); };
  auto si = [&](int j) { return j <= 15 ? im_sign[j] : (j % 2 ? im_sign[30 - j] : -im_sign[30 - j]); };
  auto pw = [](long b, int e, long m) {
    long r = 1;
    for (int i = 0; i < e; ++i) r = r * b % m;
    return static_cast<int>(r);
  };
  // 1. Fold.
  Cf s[15], d[15];
  for (int q = 0; q < 15; ++q) {
    const int n = pw(3, q, 31);
    s[q] = y[n] + y[31 - n];
    d[q] = q % 2 == 0 ? y[n] - y[31 - n] : y[31 - n] - y[n];
  }
  Cf C[2][8], Sn[2][8];
  for (int part = 0; part < 2; ++part) {
    const Cf* z = part == 0 ? s : d;
    // 2., 3. The 3 x 5 array and the forward 3-point steps.
    Cf F0[5], Fc[5], Fs[5];
    for (int c = 0; c < 5; ++c) {
      const Cf z0 = z[(3 * c) % 15], z1 = z[(5 + 3 * c) % 15], z2 = z[(10 + 3 * c) % 15];
      F0[c] = z0 + (z1 + z2);
      Fc[c] = z0 - half * (z1 + z2);
      Fs[c] = h * (z2 - z1);
    }
    // 4. Forward 5-point steps.
    struct Row {
      Cf dc, c1, c2, s1, s2;
    };
    auto rw5 = [&](const Cf* x) {
      const Cf u = x[1] + x[4], v = x[2] + x[3], e1 = x[1] - x[4], e2 = x[2] - x[3];
      const Cf t = v + u, H = x[0] - quarter * t, M = root5 * (v - u);
      return Row{x[0] + t, H - M, H + M, sin2 * e1 + -(nsin1 * e2), -(nsin1 * e1) - -(nsin2 * e2)};
    };
    auto ds5 = [&](const Cf* x) {
      const Cf u = x[1] + x[4], v = x[2] + x[3], e1 = x[1] - x[4], e2 = x[2] - x[3];
      return Row{(v + u) + x[0], (x[0] - cos2 * v) + cos1 * u, (x[0] + cos1 * v) - cos2 * u, sin2 * e1 + sin1 * e2,
                 sin1 * e1 - sin2 * e2};
    };
    const Row a = rw5(F0), b = ds5(Fc), c = ds5(Fs);
    // 5. Bins.
    C[part][0] = a.dc;
    C[part][1] = b.c1 + c.s1;
    Sn[part][1] = b.s1 - c.c1;
    C[part][2] = b.c2 - c.s2;
    Sn[part][2] = b.s2 + c.c2;
    C[part][3] = a.c2;
    Sn[part][3] = -a.s2;
    C[part][4] = b.c1 - c.s1;
    Sn[part][4] = -(b.s1 + c.c1);
    C[part][5] = b.dc;
    Sn[part][5] = c.dc;
    C[part][6] = a.c1;
    Sn[part][6] = a.s1;
    C[part][7] = b.c2 + c.s2;
    Sn[part][7] = b.s2 - c.c2;
  }
  std::vector<Cf> Y(31);
  Y[0] = y[0] + C[0][0];
  // 6. Multipliers.
  Cf P[2][8], Q[2][8];
  for (int part = 0; part < 2; ++part)
    for (int k = 1; k <= 7; ++k) {
      const int K = part == 0 ? 2 * k : 2 * k + 15, j = part == 0 ? 2 * k : 15 - 2 * k;
      const float R = static_cast<float>(sr(K)), I = static_cast<float>(si(K));
      const float rm = part == 0 && k == 5 ? 0.2959387f : part == 1 && k == 5 ? 0.23110096f : re[j];
      const float im_m = part == 0 && k == 5 ? 0.12551343f : part == 1 && k == 5 ? 0.22344056f : im[j];
      // Bin 5: sin(pi/3)*Q5 (sums) and sin(pi/3)*P5 (differences) by the
      // merged constants; P5 of the sums and Q5 of the differences plain.
      P[part][k] = R * (rm * C[part][k]) + I * (im_m * Sn[part][k]);
      Q[part][k] = R * (rm * Sn[part][k]) - I * (im_m * C[part][k]);
      if (k == 5 && part == 0) P[0][5] = R * (re[10] * C[0][5]) + I * (im[10] * Sn[0][5]);
      if (k == 5 && part == 1) Q[1][5] = R * (re[5] * Sn[1][5]) - I * (im[5] * C[1][5]);
    }
  const Cf Zs = y[0] - inv30 * C[0][0];
  const Cf Zd = -(c15 * C[1][0]);
  // 7., 8. Inverse 3-point and 5-point steps.
  Cf o[2][15];
  for (int part = 0; part < 2; ++part) {
    Cf Pp[8], Qp[8];
    for (int k = 1; k <= 7; ++k) {
      Pp[k] = part == 0 ? P[0][k] : -Q[1][k];
      Qp[k] = part == 0 ? Q[0][k] : P[1][k];
    }
    // DirectSymmetric_3 rows on p0, p1 and the product h*p2.
    auto three = [&](Cf p0, Cf p1, Cf hp2, Cf* r) {
      r[0] = p0 + p1;
      r[1] = (p0 - half * p1) + hp2;
      r[2] = (p0 - half * p1) - hp2;
    };
    Cf X0[3], Xc1[3], Xs1[3], Xc2[3], Xs2[3];
    // Column 0: h*Q5 (sums) and h*P5 (differences) came ready as Q'5.
    three(part == 0 ? Zs : Zd, Pp[5], -Qp[5], X0);
    three(Pp[6], Pp[1] + Pp[4], h * (Qp[1] + Qp[4]), Xc1);
    three(Qp[6], Qp[1] - Qp[4], h * (Pp[4] - Pp[1]), Xs1);
    three(Pp[3], Pp[7] + Pp[2], h * (Qp[7] - Qp[2]), Xc2);
    three(-Qp[3], Qp[7] + Qp[2], h * (Pp[2] - Pp[7]), Xs2);
    for (int r = 0; r < 3; ++r) {
      const Cf x0 = X0[r], xc1 = Xc1[r], xc2 = Xc2[r], xs1 = Xs1[r], xs2 = Xs2[r];
      const Cf dc_n = (xc1 + xc2) + x0, dc_s = (x0 + xc2) + xc1;
      const Cf c1_n = (x0 - cos2 * xc2) + cos1 * xc1, c1_s = (cos1 * xc1 - cos2 * xc2) + x0;
      const int sp = part == 1 ? special[r] : 0;
      const Cf dc{sp & 1 ? dc_s.re : dc_n.re, sp & 2 ? dc_s.im : dc_n.im};
      const Cf cs1{sp & 1 ? c1_s.re : c1_n.re, sp & 2 ? c1_s.im : c1_n.im};
      const Cf cs2 = (x0 + cos1 * xc2) - cos2 * xc1;
      const Cf ss1 = sin2 * xs1 + sin1 * xs2, ss2 = sin1 * xs1 - sin2 * xs2;
      const Cf col[5] = {dc, cs1 + ss1, cs2 + ss2, cs2 - ss2, cs1 - ss1};
      for (int c = 0; c < 5; ++c) o[part][(5 * r + 3 * c) % 15] = col[c];
    }
  }
  // 9. Outputs.
  for (int m = 0; m < 15; ++m) {
    const int n = pw(21, m, 31);
    const Cf w = m % 2 ? -o[1][m] : o[1][m];
    Y[n] = qfxtest::plus_i(o[0][m], w);
    Y[31 - n] = qfxtest::minus_i(o[0][m], w);
  }
  return Y;
}

// CooleyTukey_31x2: the module on x[2j] and on x[2j + 1], t[k] = w62^k*Y1[k]
// as the full twiddle product (k = 0 included), X[k], X[k + 31] = Y0 +/- t,
// scaled. The forward kernel only (the inverse is checked against it on
// exchanged parts).
std::vector<float> steps62(const std::vector<float>& x, int32_t flag) {
  std::vector<Cf> y0(31), y1(31);
  for (int j = 0; j < 31; ++j) {
    y0[j] = {x[4 * j], x[4 * j + 1]};
    y1[j] = {x[4 * j + 2], x[4 * j + 3]};
  }
  const int special[3] = {0, 2, 1};
  const std::vector<Cf> Y0 = module31(y0, special), Y1 = module31(y1, special);
  const float s = qfxtest::stored_scale<float>(scale_family(false), flag, 62);
  std::vector<float> X(124);
  for (int k = 0; k < 31; ++k) {
    const long double ang = 2 * 3.141592653589793238462643383279502884L * k / 62;
    const Cf t = qfxtest::twiddle(Y1[k], static_cast<float>(qfxtest::cos_ext(ang)), -static_cast<float>(qfxtest::sin_ext(ang)) + 0.0f);
    const Cf a = Y0[k] + t, b = Y0[k] - t;
    X[2 * k] = s * a.re;
    X[2 * k + 1] = s * a.im;
    X[2 * k + 62] = s * b.re;
    X[2 * k + 63] = s * b.im;
  }
  return X;
}

TEST(RaderFactorTwo62, SinglePrecisionForwardKernelFollowsItsWrittenSteps) {
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<float> x = interleaved_input<float>(62, 1381 + seed);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<float> want = steps62(x, flag);
      const std::vector<float> got = run_complex<float>(false, 62, x, flag);
      for (int i = 0; i < 124; ++i)
        ASSERT_TRUE(same_bits(got[i], want[i])) << name(false, 62, true) << " flag " << flag << " seed " << seed
                                                << " scalar " << i << ": " << got[i] << " vs " << want[i];
    }
  }
}

}  // namespace
