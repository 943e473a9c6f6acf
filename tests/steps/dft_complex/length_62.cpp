// Complex DFT of length 62: the middle impulse, signed zeros, constant and
// even inputs, the inverse on exchanged parts, and the single-precision
// forward kernel (CooleyTukey_31x2) against its written steps, bit for bit.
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

QFX_RADER_FACTOR_TWO_STEPS(62)

using qfxtest::times_i;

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

QFX_STEPS(62, SinglePrecisionForwardKernelFollowsItsWrittenSteps) {
  qfxtest::steps::expect_trials<float>(
      name(false, 62, true), {{1381u, 1382u, 1383u, 1384u}},
      [](const qfxtest::steps::Trial& t) { return steps62(interleaved_input<float>(62, t.seed), t.flag); },
      [](const qfxtest::steps::Trial& t) { return run_complex<float>(false, 62, interleaved_input<float>(62, t.seed), t.flag); },
      qfxtest::steps::complex_scalar);
}

}  // namespace
