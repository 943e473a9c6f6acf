// Complex DFT of length 48: a constant, alternating and quarter-turn
// inputs, the stated accuracy, and CooleyTukey_4x12 (single precision) and
// GoodThomas_16x3 over CooleyTukey_2x2x4 (double precision) against their
// written steps.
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
#include "direct_symmetric_trials.h"

namespace {

QFX_STEPS(48, ConstantInputGivesNTimesTheScaleAndPositiveZeros) {
  for (bool inverse : {false, true}) {
    constant_input<float>(inverse, 48);
    constant_input<double>(inverse, 48);
  }
  // The double-precision scale 1/sqrt(48) is one unit above the nearest
  // double, and so is 48 times it.
  std::vector<double> ones(96, 0.0);
  for (int j = 0; j < 48; ++j) ones[2 * j] = 1;
  const std::vector<double> y = run_complex<double>(false, 48, ones, 4);
  EXPECT_TRUE(same_bits(y[0], 6.9282032302755105));
  EXPECT_TRUE(same_bits(qfxtest::stored_scale<double>(qfxtest::ScaleFamily::Forward, 4, 48), 0.14433756729740646));
}
template <class T>
void alternating_48() {
  // x[n] = (-1)^n: X[24] = 48*s, every other output exactly 0.
  std::vector<T> x(96, T(0));
  for (int j = 0; j < 48; ++j) x[2 * j] = j % 2 ? T(-1) : T(1);
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Forward, flag, 48);
    const std::vector<T> y = run_complex<T>(false, 48, x, flag);
    for (int k = 0; k < 48; ++k) {
      EXPECT_EQ(y[2 * k], k == 24 ? static_cast<T>(T(48) * s) : T(0))
          << name(false, 48, sizeof(T) == 4) << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], T(0)) << name(false, 48, sizeof(T) == 4) << " Im X[" << k << "]";
    }
  }
}

QFX_STEPS(48, AlternatingInputGivesOnlyTheMiddleOutput) {
  alternating_48<float>();
  alternating_48<double>();
}

template <class T>
void quarter_turns_48() {
  // Inverse, x[1] = 1: X[12] = i*s, X[24] = -s, X[36] = -i*s exactly.
  std::vector<T> x(96, T(0));
  x[2] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, 48);
    const std::vector<T> y = run_complex<T>(true, 48, x, flag);
    const std::string what = name(true, 48, sizeof(T) == 4) + " flag " + std::to_string(flag);
    EXPECT_EQ(y[24], T(0)) << what;
    EXPECT_EQ(y[25], s) << what;
    EXPECT_EQ(y[48], -s) << what;
    EXPECT_EQ(y[49], T(0)) << what;
    EXPECT_EQ(y[72], T(0)) << what;
    EXPECT_EQ(y[73], -s) << what;
  }
}

QFX_STEPS(48, InverseTurnsTheSecondImpulseByQuarterTurns) {
  quarter_turns_48<float>();
  quarter_turns_48<double>();
}
QFX_STEPS(48, WithinTheStatedAccuracy) { expect_stated_accuracy(48); }

// CooleyTukey_4x12: Butterflies_4 on x[c + 12j] (s1 = a + e, d1 = a - e,
// s2 = b + f, d2 = b - f; Y0 = s1 + s2, Y2 = s1 - s2, Y1 = d1 - i*d2,
// Y3 = d1 + i*d2, inverse Y1 and Y3 exchanged); the twiddles w48^(c*k1) as
// full products for c = 1..11; GoodThomas_3x4 over c: DirectSymmetric_3 on
// (T[3h], T[3h + 4], T[3h + 8]) (indices mod 12) with the root w3 (inverse
// w3^2), then Butterflies_4 over h with the root w4^3 (inverse w4):
// u = D0 + D2, v = D0 - D2, w = D1 + D3, z = D1 - D3, Z0 = u + w,
// Z2 = u - w, Z1 = v + i*z, Z3 = v - i*z (inverse Z1, Z3 exchanged); output
// k2 of module t is X[k1 + 4*((4t + 3*k2) mod 12)].
std::vector<Z<float>> steps_4x12(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 4>, 12> T;
  for (int c = 0; c < 12; ++c) {
    const Z<float> a = x[c], b = x[c + 12], e = x[c + 24], f = x[c + 36];
    const Z<float> s1 = a + e, d1 = a - e, s2 = b + f, d2 = b - f;
    T[c] = {s1 + s2, minus_i(d1, d2), s1 - s2, plus_i(d1, d2)};
    if (inverse) std::swap(T[c][1], T[c][3]);
    if (c == 0) continue;
    for (int k1 = 0; k1 < 4; ++k1) {
      const Z<float> w = root32(static_cast<long>(c) * k1, 48, inverse);
      T[c][k1] = twiddle(T[c][k1], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(48);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::array<std::array<Z<float>, 3>, 4> D;
    for (int h = 0; h < 4; ++h)
      D[h] = ds3(T[(3 * h) % 12][k1], T[(3 * h + 4) % 12][k1], T[(3 * h + 8) % 12][k1], inverse ? 2 : 1);
    for (int t = 0; t < 3; ++t) {
      const Z<float> u = D[0][t] + D[2][t], v = D[0][t] - D[2][t], w = D[1][t] + D[3][t], z = D[1][t] - D[3][t];
      std::array<Z<float>, 4> V = {u + w, plus_i(v, z), u - w, minus_i(v, z)};
      if (inverse) std::swap(V[1], V[3]);
      for (int k2 = 0; k2 < 4; ++k2) X[k1 + 4 * ((4 * t + 3 * k2) % 12)] = V[k2];
    }
  }
  return X;
}
// CooleyTukey_2x2x4 with the root e^(+2pi*i*3/16) on y[0..15], a value
// written as the pair (R, I) = R + i*I of real-coefficient values:
// e[j], d[j] = y[j] +/- y[j+8]; co_j = cos(pi/8)*d[j], si_j = sin(pi/8)*d[j]
// (j odd), h_j = sqrt(1/2)*d[j] (j = 2, 6), g1 = sqrt(1/2)*(e1 - e5),
// g3 = sqrt(1/2)*(e3 - e7); f' = (d0, -d4), (si1 + co5, co1 - si5),
// (h6 - h2, h2 + h6), (-(co3 + si7), co7 - si3); e' = (e[j] + e[j+4], 0);
// e'' = (e0 - e4, 0), (-g1, g1), (0, -(e2 - e6)), (g3, g3); Butterflies_4
// with the root -i on each quarter; C[k], S[k] with Y[k] = C + i*S.
struct Rc {
  Z<double> R, I;
};
Rc operator+(Rc a, Rc b) { return {a.R + b.R, a.I + b.I}; }
Rc operator-(Rc a, Rc b) { return {a.R - b.R, a.I - b.I}; }

void sixteen(const std::array<Z<double>, 16>& y, std::array<Z<double>, 9>& C, std::array<Z<double>, 8>& S) {
  const double r2 = printed<double>("0.7071067811865476"), s8 = printed<double>("0.3826834323650898");
  const double c8 = printed<double>("0.9238795325112867");
  Z<double> e[8], d[8];
  for (int j = 0; j < 8; ++j) {
    e[j] = y[j] + y[j + 8];
    d[j] = y[j] - y[j + 8];
  }
  auto co = [&](int j) { return c8 * d[j]; };
  auto si = [&](int j) { return s8 * d[j]; };
  const Z<double> h2 = r2 * d[2], h6 = r2 * d[6], g1 = r2 * (e[1] - e[5]), g3 = r2 * (e[3] - e[7]);
  // Butterflies_4 with the root -i on the quarter z: V0 = p + r, V1 = q - i*t,
  // V2 = p - r, V3 = q + i*t (-i*t = (I(t), -R(t))).
  auto radix4 = [](const std::array<Rc, 4>& z) {
    const Rc p = z[0] + z[2], q = z[0] - z[2], r = z[1] + z[3], t = z[1] - z[3];
    return std::array<Rc, 4>{p + r, q + Rc{t.I, -t.R}, p - r, q + Rc{-t.I, t.R}};
  };
  const std::array<Rc, 4> Yf = radix4({Rc{d[0], -d[4]}, Rc{si(1) + co(5), co(1) - si(5)}, Rc{h6 - h2, h2 + h6},
                                       Rc{-(co(3) + si(7)), co(7) - si(3)}});
  // e' and e'' have zero parts: written without the additions of zeros.
  Z<double> E[4];
  for (int j = 0; j < 4; ++j) E[j] = e[j] + e[j + 4];
  const Z<double> p = E[0] + E[2], q = E[0] - E[2], r = E[1] + E[3], t = E[1] - E[3];
  const Z<double> a0 = e[0] - e[4], b2 = e[2] - e[6];
  C[0] = p + r;
  C[8] = p - r;
  C[4] = q;
  S[4] = -t;
  // e'': p = (a0, -b2), q = (a0, b2), r = (g3 - g1, g1 + g3),
  // t = (-(g1 + g3), g1 - g3); Y2 = p + r, Y6 = q - i*t.
  C[2] = a0 - (g1 - g3);
  S[2] = -(b2 - (g1 + g3));
  C[6] = a0 + (g1 - g3);
  S[6] = b2 + (g1 + g3);
  C[1] = Yf[0].R;
  S[1] = Yf[0].I;
  C[5] = Yf[1].R;
  S[5] = Yf[1].I;
  C[7] = Yf[2].R;  // Y9 = C7 - i*S7
  S[7] = -Yf[2].I;
  C[3] = Yf[3].R;  // Y13 = C3 - i*S3
  S[3] = -Yf[3].I;
}

// GoodThomas_16x3, inverse: the 16-point modules on x[(3j + 16m) mod 48],
// then DirectSymmetric_3 over m per row k1 (rows 1..7 on C and S: P, Q of
// X[3k1], X[3k1 + 16], X[3k1 + 32]; rows 0 and 8 with i*Q from the exchanged
// dC times (-sin(pi/3), +sin(pi/3))); X[k], X[48 - k] = P +/- i*Q.
std::vector<Z<double>> steps_16x3(const std::vector<Z<double>>& x) {
  const double h = printed<double>("0.8660254037844386");
  std::array<std::array<Z<double>, 9>, 3> C;
  std::array<std::array<Z<double>, 8>, 3> S;
  for (int m = 0; m < 3; ++m) {
    std::array<Z<double>, 16> y;
    for (int j = 0; j < 16; ++j) y[j] = x[(3 * j + 16 * m) % 48];
    sixteen(y, C[m], S[m]);
  }
  std::vector<Z<double>> X(48);
  auto pair = [&](int k, Z<double> P, Z<double> Q) {
    X[k % 48] = plus_i(P, Q);
    X[(48 - k % 48) % 48] = minus_i(P, Q);
  };
  for (int k1 : {0, 8}) {
    const Z<double> tC = C[1][k1] + C[2][k1], dC = C[1][k1] - C[2][k1];
    X[3 * k1] = C[0][k1] + tC;
    const Z<double> mC = C[0][k1] - 0.5 * tC, iQ = {dC.im * -h, dC.re * h};
    X[3 * k1 + 16] = mC + iQ;
    X[(3 * k1 + 32) % 48] = mC - iQ;
  }
  for (int k1 = 1; k1 <= 7; ++k1) {
    const Z<double> tC = C[1][k1] + C[2][k1], dC = C[1][k1] - C[2][k1];
    const Z<double> tS = S[1][k1] + S[2][k1], dS = S[1][k1] - S[2][k1];
    pair(3 * k1, C[0][k1] + tC, S[0][k1] + tS);
    const Z<double> mC = C[0][k1] - 0.5 * tC, mS = S[0][k1] - 0.5 * tS, rC = h * dC, rS = h * dS;
    pair(3 * k1 + 16, mC - rS, mS + rC);
    pair(3 * k1 + 32, mC + rS, mS - rC);
  }
  return X;
}
std::vector<Z<double>> inverse_only_16x3(const std::vector<Z<double>>& x, bool) { return steps_16x3(x); }
QFX_STEPS(48, CooleyTukey4x12InBothDirections) {
  expect_steps<float>(48, false, true, steps_4x12);
  expect_steps<float>(48, true, true, steps_4x12);
}
// The 16-point module's zero parts and shared values may be held with either
// sign; only exact zeros would tell the forms apart, so the input has none.
QFX_STEPS(48, GoodThomas16x3OverCooleyTukey2x2x4) { expect_steps<double>(48, true, false, inverse_only_16x3); }

QFX_STEPS(48, SixteenPointModulesAreTheSixteenPointKernelOnItsColumnReordered) {
  // Forward: with input only in column g (x[(3m + 16g) mod 48]), the
  // 3-point stage adds zeros to the column's outputs, so X[(3q) mod 48] is
  // output q of the column's 16-point module, which is the 16-point kernel's
  // output q on z[11m mod 16] (3*11 = 1 mod 16), bit for bit.
  for (int g = 0; g < 3; ++g)
    for (unsigned seed : {1u, 2u}) {
      const std::vector<double> v = qfxtest::uniform_values<double>(32, 160 * seed + g);
      std::vector<double> x(96, 0.0), z16(32);
      for (int m = 0; m < 16; ++m) {
        const int e = (3 * m + 16 * g) % 48;
        x[2 * e] = v[2 * m];
        x[2 * e + 1] = v[2 * m + 1];
      }
      for (int m = 0; m < 16; ++m) {
        z16[2 * m] = v[2 * ((11 * m) % 16)];
        z16[2 * m + 1] = v[2 * ((11 * m) % 16) + 1];
      }
      const std::vector<double> y = run_complex<double>(false, 48, x, 8), w = run_complex<double>(false, 16, z16, 8);
      for (int q = 0; q < 16; ++q)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(y[2 * ((3 * q) % 48) + part], w[2 * q + part]))
              << "column " << g << " seed " << seed << " output " << q << " part " << part;
    }
}

}  // namespace
