// Complex DFT of length 58 (GoodThomas_2x29): the middle impulse, signed
// zeros, constant and even inputs, the inverse on exchanged parts, and the
// single-precision kernels against their written steps, bit for bit.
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

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_factor_two.h"

namespace {

QFX_RADER_FACTOR_TWO_STEPS(58)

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

QFX_STEPS(58, SinglePrecisionKernelsFollowTheirWrittenSteps) {
  for (bool inverse : {false, true})
    qfxtest::steps::expect_trials<float>(
        name(inverse, 58, true), {{1231u, 1232u, 1233u, 1234u}},
        [&](const qfxtest::steps::Trial& t) { return steps58(interleaved_input<float>(58, t.seed), inverse, t.flag); },
        [&](const qfxtest::steps::Trial& t) {
          return run_complex<float>(inverse, 58, interleaved_input<float>(58, t.seed), t.flag);
        },
        qfxtest::steps::complex_scalar);
}

}  // namespace
