// Complex DFT of length 54: ones, the two directions, real inputs, and the
// forward kernels' written steps in both precisions, bit for bit.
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
#include "two_factor.h"

namespace {

template <class T>
void check_ones_54() {
  // x[n] = 1 for every n: X[0] = 54*s exactly and every other output zero
  // exactly, both directions.
  const std::vector<T> x = [] {
    std::vector<T> v(108, T(0));
    for (int n = 0; n < 54; ++n) v[2 * n] = 1;
    return v;
  }();
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 54);
      const std::vector<T> y = run_complex<T>(inverse, 54, x, flag);
      EXPECT_EQ(y[0], static_cast<T>(54 * s)) << name(inverse, 54, sizeof(T) == 4) << " flag " << flag;
      for (int i = 1; i < 108; ++i)
        EXPECT_EQ(y[i], T(0)) << name(inverse, 54, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
    }
}

QFX_STEPS(54, OnesGiveTheSumInBinZeroAndExactZerosElsewhere) {
  check_ones_54<float>();
  check_ones_54<double>();
}

QFX_STEPS(54, InverseIsTheForwardKernelWithConjugatedRoots) {
  check_conjugated<float>(54);
  check_conjugated<double>(54);
}

QFX_STEPS(54, RealInputGivesExactConjugatePairsInDoublePrecision) {
  for (bool inverse : {false, true}) check_real_input_conjugate_pairs<double>(inverse, 54);
}

// DirectSymmetric_3: total, t and d; outputs 1, 2 = t +/- i*d for the root
// exp(+2pi*i/3) (`plus`), t -/+ i*d for exp(-2pi*i/3).
template <class T>
struct Sums3 {
  Cx<T> sum, t, d;
};
template <class T>
Sums3<T> direct3(Cx<T> a, Cx<T> b, Cx<T> c) {
  const T h = sin2pi<T>(1, 6);
  const Cx<T> s = b + c;
  return {a + s, a - T(0.5) * s, h * (b - c)};
}
template <class T>
void outputs3(const Sums3<T>& s, bool plus, Cx<T> out[3]) {
  out[0] = s.sum;
  out[1] = plus ? plus_i(s.t, s.d) : minus_i(s.t, s.d);
  out[2] = plus ? minus_i(s.t, s.d) : plus_i(s.t, s.d);
}

// Forward 54 in single precision: per residue class r the 18-point
// GoodThomas_2x9 (butterflies V_s +/- V_(s+9), module input m of module 1
// the difference negated where 2m mod 18 >= 9, CooleyTukey_3x3 with the
// root w9^2 and 3-point root exp(+2pi*i/3)), the twiddles w54^(r*k), the
// 3-point modules over r with the root w3; X[k + 18*k'].
std::vector<Cx<float>> forward54_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C F[3][18];
  for (int r = 0; r < 3; ++r) {
    C bp[9], bm[9];
    for (int s = 0; s < 9; ++s) {
      bp[s] = x[3 * s + r] + x[3 * (s + 9) + r];
      bm[s] = x[3 * s + r] - x[3 * (s + 9) + r];
    }
    for (int k1 = 0; k1 < 2; ++k1) {
      C u[9];
      for (int m = 0; m < 9; ++m) {
        const int p = 2 * m % 18;
        u[m] = k1 == 0 ? bp[p % 9] : p < 9 ? bm[p] : -bm[p - 9];
      }
      C Z[3][3];
      for (int m = 0; m < 3; ++m) outputs3(direct3(u[m], u[m + 3], u[m + 6]), true, Z[m]);
      for (int m = 1; m < 3; ++m)
        for (int j = 1; j < 3; ++j)
          Z[m][j] = qfxtest::twiddle(Z[m][j], cos2pi<float>(2 * m * j, 9), -sin2pi<float>(2 * m * j, 9));
      for (int j = 0; j < 3; ++j) {
        C o[3];
        outputs3(direct3(Z[0][j], Z[1][j], Z[2][j]), true, o);
        for (int jp = 0; jp < 3; ++jp) F[r][(9 * k1 + 2 * (j + 3 * jp)) % 18] = o[jp];
      }
    }
  }
  std::vector<C> X(54);
  for (int k = 0; k < 18; ++k) {
    const C t1 = qfxtest::twiddle(F[1][k], cos2pi<float>(k, 54), -sin2pi<float>(k, 54) + 0.0f);
    const C t2 = qfxtest::twiddle(F[2][k], cos2pi<float>(2 * k, 54), -sin2pi<float>(2 * k, 54) + 0.0f);
    C o[3];
    outputs3(direct3(F[0][k], t1, t2), false, o);
    for (int kp = 0; kp < 3; ++kp) X[k + 18 * kp] = o[kp];
  }
  return X;
}

// A value with real-coefficient parts: re + i*im.
struct Parts {
  Cx<double> re, im;
};
// (a + i*b)*exp(-2pi*i*m/n): a*cos + b*sin, b*cos - a*sin.
Parts rotate(Parts z, int m, int n) {
  const double c = cos2pi<double>(m, n), s = sin2pi<double>(m, n);
  return {c * z.re + s * z.im, c * z.im - s * z.re};
}
// The 3-point module with the root exp(+2pi*i/3) on values with parts:
// outputs 0, 1, 2 from the modules on the real and on the imaginary parts.
void parts3(const Parts z[3], Parts out[3]) {
  const Sums3<double> a = direct3(z[0].re, z[1].re, z[2].re), b = direct3(z[0].im, z[1].im, z[2].im);
  out[0] = {a.sum, b.sum};
  out[1] = {a.t - b.d, b.t + a.d};
  out[2] = {a.t + b.d, b.t - a.d};
}

// The forward 27-point module with the root w27^2 as written: the parts
// (R, I) of Y[K] = R + i*I for every K (partners included).
std::vector<Parts> forward_module27(const Cx<double> u[27]) {
  typedef Cx<double> C;
  std::vector<Parts> Y(27);
  auto pair = [&](int K, Parts p) {
    Y[K] = p;
    Y[(27 - K) % 27] = {p.re, -p.im};
  };
  C A[9];
  Parts W[9];
  for (int c = 0; c < 9; ++c) {
    const Sums3<double> s = direct3(u[c], u[c + 9], u[c + 18]);
    A[c] = s.sum;
    W[c] = c == 0 ? Parts{s.t, s.d} : rotate(Parts{s.t, s.d}, 2 * c, 27);
  }
  // Column 0: the 9-point module over A.
  Sums3<double> a0[3];
  for (int c2 = 0; c2 < 3; ++c2) a0[c2] = direct3(A[c2], A[c2 + 3], A[c2 + 6]);
  {
    const Sums3<double> r0 = direct3(a0[0].sum, a0[1].sum, a0[2].sum);
    Y[0] = {r0.sum, C{0, 0}};
    const C y9 = plus_i(r0.t, r0.d), y18 = minus_i(r0.t, r0.d);
    Y[9] = {y9, C{0, 0}};
    Y[18] = {y18, C{0, 0}};
    Parts z[3], o[3];
    for (int c2 = 0; c2 < 3; ++c2) z[c2] = c2 == 0 ? Parts{a0[0].t, a0[0].d} : rotate(Parts{a0[c2].t, a0[c2].d}, 2 * c2, 9);
    parts3(z, o);
    for (int k2 = 0; k2 < 3; ++k2) pair(3 * (1 + 3 * k2), o[k2]);
  }
  // Column 1: the 9-point module over W = P + i*Q.
  Sums3<double> oP[3], oQ[3];
  for (int c2 = 0; c2 < 3; ++c2) {
    oP[c2] = direct3(W[c2].re, W[c2 + 3].re, W[c2 + 6].re);
    oQ[c2] = direct3(W[c2].im, W[c2 + 3].im, W[c2 + 6].im);
  }
  {
    const Parts z[3] = {{oP[0].sum, oQ[0].sum}, {oP[1].sum, oQ[1].sum}, {oP[2].sum, oQ[2].sum}};
    Parts o[3];
    parts3(z, o);
    for (int k2 = 0; k2 < 3; ++k2) pair(1 + 3 * (3 * k2), o[k2]);
  }
  Parts DP[3], DQ[3];
  for (int which = 0; which < 2; ++which) {
    const Sums3<double>* o = which == 0 ? oP : oQ;
    Parts z[3];
    for (int c2 = 0; c2 < 3; ++c2) z[c2] = c2 == 0 ? Parts{o[0].t, o[0].d} : rotate(Parts{o[c2].t, o[c2].d}, 2 * c2, 9);
    parts3(z, which == 0 ? DP : DQ);
  }
  for (int k2 = 0; k2 < 3; ++k2) {
    const int Kp = 1 + 3 * k2;
    const Parts p = DP[k2], q = DQ[k2];
    pair(1 + 3 * Kp, {p.re - q.im, p.im + q.re});
    pair(1 + 3 * (9 - Kp), {p.re + q.im, q.re - p.im});
  }
  return Y;
}

// Forward 54 in double precision: the butterflies on Good's pairs, the
// 27-point modules on the sums and the differences, X[(27*k1 + 2K) mod 54]
// = R + i*I (K = 9, 18: t +/- i*d as formed).
std::vector<Cx<double>> forward54_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  C u[2][27];
  for (int m = 0; m < 27; ++m) {
    const int p = 2 * m % 54, q = (2 * m + 27) % 54;
    u[0][m] = x[p] + x[q];
    u[1][m] = x[p] - x[q];
  }
  std::vector<C> X(54);
  for (int k1 = 0; k1 < 2; ++k1) {
    const std::vector<Parts> Y = forward_module27(u[k1]);
    for (int K = 0; K < 27; ++K) {
      const int k = (27 * k1 + 2 * K) % 54;
      X[k] = (K == 0 || K == 9 || K == 18) ? Y[K].re : plus_i(Y[K].re, Y[K].im);
    }
  }
  return X;
}

QFX_STEPS(54, ForwardOf54InBothPrecisions) {
  check_steps<float>(false, 54, forward54_steps32);
  check_steps<double>(false, 54, forward54_steps64);
}

}  // namespace
