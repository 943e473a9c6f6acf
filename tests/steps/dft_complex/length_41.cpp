// Complex DFT of length 41: in single precision the kernel of 40
// (CooleyTukey_10x4) as the first inner DFT, then the written steps; in
// double precision RaderWinograd_41 as written; bit for bit.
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
#include "power_mod.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_inner_kernels.h"

namespace {

// DirectSymmetric_5 of the 40-point kernel with the root w5^2:
// u1 = z1 + z4, d1 = z1 - z4, u2 = z2 + z3, d2 = z3 - z2; V0 = z0 + (u1 + u2);
// A1 = (z0 + cos(2pi/5)*u1) - cos(pi/5)*u2, A2 = (z0 - cos(pi/5)*u1) +
// cos(2pi/5)*u2; B1 = sin(2pi/5)*d1 - sin(pi/5)*d2, B2 = sin(pi/5)*d1 +
// sin(2pi/5)*d2; outputs V0, A2 - i*B2, A1 + i*B1, A1 - i*B1, A2 + i*B2.
std::array<Cf, 5> five(const std::array<Cf, 5>& z) {
  const float cp5 = 0.809017003f, c2p5 = 0.309017003f, sp5 = 0.587785244f, s2p5 = 0.951056540f;
  const Cf u1 = z[1] + z[4], d1 = z[1] - z[4], u2 = z[2] + z[3], d2 = z[3] - z[2];
  const Cf V0 = z[0] + (u1 + u2);
  const Cf A1 = (z[0] + c2p5 * u1) - cp5 * u2, A2 = (z[0] - cp5 * u1) + c2p5 * u2;
  const Cf B1 = s2p5 * d1 - sp5 * d2, B2 = sp5 * d1 + s2p5 * d2;
  return {V0, qfxtest::minus_i(A2, B2), qfxtest::plus_i(A1, B1), qfxtest::minus_i(A1, B1), qfxtest::plus_i(A2, B2)};
}

// GoodThomas_5x2: the 5-point modules on v0, v2, v4, v6, v8 and on v5, v7,
// v9, v1, v3, then Y[2e mod 10] = V0[e] + V1[e], Y[(2e + 5) mod 10] = V0[e] - V1[e].
std::array<Cf, 10> ten(const std::array<Cf, 10>& v) {
  const std::array<Cf, 5> V0 = five({v[0], v[2], v[4], v[6], v[8]}), V1 = five({v[5], v[7], v[9], v[1], v[3]});
  std::array<Cf, 10> y;
  for (int e = 0; e < 5; ++e) {
    y[2 * e % 10] = V0[e] + V1[e];
    y[(2 * e + 5) % 10] = V0[e] - V1[e];
  }
  return y;
}

// CooleyTukey_4x10 on Y: for each c = 0..9 Butterflies_4 (forward) over
// Y[c + 10j], outputs m1 = 1..3 times w40^(c*m1) as full complex products
// (factor 1 included), then GoodThomas_5x2 over c: Z[m1 + 4*m2].
std::vector<Cf> ct_4x10(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 10>, 4> U;
  for (int c = 0; c < 10; ++c) {
    const Cf a = Y[c] + Y[c + 20], b = Y[c] - Y[c + 20], cc = Y[c + 10] + Y[c + 30], d = Y[c + 10] - Y[c + 30];
    const Cf B[4] = {a + cc, qfxtest::minus_i(b, d), a - cc, qfxtest::plus_i(b, d)};
    U[0][c] = B[0];
    for (int m1 = 1; m1 < 4; ++m1) U[m1][c] = qfxtest::twiddle(B[m1], cos_f(c * m1, 40), msin_f(c * m1, 40));
  }
  std::vector<Cf> Z(40);
  for (int m1 = 0; m1 < 4; ++m1) {
    const std::array<Cf, 10> z = ten(U[m1]);
    for (int m2 = 0; m2 < 10; ++m2) Z[m1 + 4 * m2] = z[m2];
  }
  return Z;
}
// The first inner DFT is the kernel of length 40 (CooleyTukey_10x4) bit for
// bit; the second runs its modules and twiddles in the order 4, 10.
QFX_STEPS(41, SingleKernelOfFortyThenTheWrittenStepsBitForBit) { expect_written_steps(41, 6, ct_4x10); }

using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

using Cd = qfxtest::StepCx<double>;

using qfxtest::power_mod;

using qfxtest::times_i;

// 2*B[k]/40 of 41 for the forward kernel sequence exp(-2*pi*i*7^q/41)
// (7 = 6^-1), angles reduced exactly, rounded once to double.
std::array<double, 2> spectrum41(int k, long num) {
  const long n = 40, M = 41 * n;
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long r = (power_mod(7, q, 41) * n + (q * k % n) * 41) % M;
    re += qfxtest::cos_ext(2 * kPi * r / M);
    im -= qfxtest::sin_ext(2 * kPi * r / M);
  }
  return {static_cast<double>(num * re / n), static_cast<double>(num * im / n)};
}

double cs(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2 * kPi * m / n)); }
double sn(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2 * kPi * m / n)); }

// The constants: rho_k, iota_k with their signs (rho_10 as printed, one unit
// above the nearest double), the module constants and the rotations.
struct Consts41 {
  double rho[20], iota[20];
  double root41, s72 = sn(1, 5), s36 = sn(1, 10), c72 = cs(1, 5), c36 = cs(1, 10);
  double ch = std::sqrt(5.0) / 4, r2 = cs(1, 8);
  Consts41() {
    for (int k = 1; k < 20; ++k) {
      const std::array<double, 2> b = spectrum41(k, 2);
      rho[k] = b[0];
      iota[k] = b[1];
    }
    rho[10] = std::copysign(0.10597392847320844, rho[10]);
    root41 = spectrum41(20, 1)[0];
  }
};

// RaderWinograd_5 with the plain root: Y1, Y4 = ca -+ i*sa, Y2, Y3 = cb -+ i*sb.
struct Five {
  Cd z0, ca, cb, sa, sb;
};
Five five(const Consts41& c, const std::array<Cd, 5>& u) {
  const Cd p1 = u[1] + u[4], d1 = u[1] - u[4], p2 = u[2] + u[3], d2 = u[2] - u[3];
  const Cd s = p1 + p2, t = u[0] - 0.25 * s, d = c.ch * (p1 - p2);
  return {u[0] + s, t + d, t - d, c.s72 * d1 + c.s36 * d2, c.s36 * d1 - c.s72 * d2};
}

// Real-coefficient parts of a complex value: v = re + i*im, each a Cd of
// the two channels.
struct Pr {
  Cd re, im;
};

// The 8-point DFT with the root w8^5 of a real-coefficient sequence:
// outputs k2 = 0..4. Butterflies of c and c + 4; d1*w8^5 = r2*d1*(-1 + i),
// d2*w8^10 = -i*d2, d3*w8^15 = r2*d3*(1 + i); 4-point butterflies.
std::array<Pr, 5> eight(const Consts41& c, const std::array<Cd, 8>& y) {
  Cd s[4], d[4];
  for (int i = 0; i < 4; ++i) {
    s[i] = y[i] + y[i + 4];
    d[i] = y[i] - y[i + 4];
  }
  const Cd s02 = s[0] + s[2], s13 = s[1] + s[3];
  const Cd g1 = c.r2 * d[1], g3 = c.r2 * d[3], u = g1 - g3, v = g1 + g3;
  const Cd zero{0.0, 0.0};
  return {Pr{s02 + s13, zero}, Pr{d[0] - u, v - d[2]}, Pr{s[0] - s[2], -(s[1] - s[3])}, Pr{d[0] + u, d[2] + v},
          Pr{s02 - s13, zero}};
}

// The forward kernel from its steps.
std::vector<double> rader41_steps(const std::vector<double>& x, int32_t flag) {
  static const Consts41 c;
  const int p = 41;
  auto a = [&](int q) {
    const long e = power_mod(6, q % 40, p);
    return Cd{x[2 * e], x[2 * e + 1]};
  };
  // Input transform: the coset modules, the 8-point modules over i2.
  std::array<std::array<Cd, 8>, 5> part;
  for (int i2 = 0; i2 < 8; ++i2) {
    std::array<Cd, 5> u;
    for (int i1 = 0; i1 < 5; ++i1) u[i1] = a(8 * i1 + 5 * i2);
    const Five f = five(c, u);
    part[0][i2] = f.z0;
    part[1][i2] = f.cb;  // k1 = 1: cb + i*sb, k1 = 4: cb - i*sb
    part[2][i2] = f.sb;
    part[3][i2] = f.ca;  // k1 = 2: ca - i*sa, k1 = 3: ca + i*sa
    part[4][i2] = f.sa;
  }
  std::array<std::array<Pr, 5>, 5> D;
  for (int kind = 0; kind < 5; ++kind) D[kind] = eight(c, part[kind]);
  Cd C[21], S[21];
  bool have[21] = {};
  auto put = [&](int k, Pr v) {
    k %= 40;
    const int b = k <= 20 ? k : 40 - k;
    if (have[b]) return;
    have[b] = true;
    C[b] = v.re;
    S[b] = k <= 20 ? -v.im : v.im;
  };
  for (int k2 = 0; k2 < 5; ++k2) {
    put(5 * k2, D[0][k2]);
    const Pr dc = D[1][k2], ds = D[2][k2], ec = D[3][k2], es = D[4][k2];
    const bool pure = k2 == 0 || k2 == 4;  // the 8-point bins 0 and 4 are real
    put(8 + 5 * k2, pure ? Pr{dc.re, ds.re} : Pr{dc.re - ds.im, dc.im + ds.re});
    put(32 + 5 * k2, pure ? Pr{dc.re, -ds.re} : Pr{dc.re + ds.im, dc.im - ds.re});
    put(16 + 5 * k2, pure ? Pr{ec.re, -es.re} : Pr{ec.re + es.im, ec.im - es.re});
    put(24 + 5 * k2, pure ? Pr{ec.re, es.re} : Pr{ec.re - es.im, ec.im + es.re});
  }
  // Products.
  const Cd x0{x[0], x[1]};
  const Cd X0 = x0 + C[0], T0 = x0 - (1.0 / 40) * C[0], T20 = c.root41 * C[20];
  Cd U[20], V[20];
  for (int k = 1; k < 20; ++k) {
    U[k] = c.rho[k] * C[k] + c.iota[k] * S[k];
    V[k] = c.iota[k] * C[k] - c.rho[k] * S[k];
  }
  // Even bins: 4-point modules over j1, DirectSymmetric_5 over j2.
  auto twice_y = [&](int k) { return k < 20 ? Pr{U[k], V[k]} : Pr{U[40 - k], -V[40 - k]}; };
  const Cd e0 = T0 + T20, e1 = T0 - T20;
  const Cd F0[4] = {e0 + U[10], e1 + V[10], e0 - U[10], e1 - V[10]};
  Pr F[3][4];
  for (int j2 = 1; j2 <= 2; ++j2) {
    Pr z[4];
    for (int j1 = 0; j1 < 4; ++j1) z[j1] = twice_y(2 * ((5 * j1 + 4 * j2) % 20));
    const Pr A{z[0].re + z[2].re, z[0].im + z[2].im}, B{z[0].re - z[2].re, z[0].im - z[2].im};
    const Pr Cc{z[1].re + z[3].re, z[1].im + z[3].im}, Dd{z[1].re - z[3].re, z[1].im - z[3].im};
    F[j2][0] = {A.re + Cc.re, A.im + Cc.im};
    F[j2][2] = {A.re - Cc.re, A.im - Cc.im};
    F[j2][1] = {B.re + Dd.im, B.im - Dd.re};  // B - i*D
    F[j2][3] = {B.re - Dd.im, B.im + Dd.re};  // B + i*D
  }
  Cd P[20];
  for (int m1 = 0; m1 < 4; ++m1) {
    const Cd y0 = F0[m1];
    const Cd u1 = F[1][m1].re, u2 = F[2][m1].re, d1 = F[1][m1].im, d2 = F[2][m1].im;
    Cd plain[5];
    plain[0] = (y0 + u1) + u2;
    const Cd A1 = (y0 + c.c72 * u1) - c.c36 * u2, B1 = c.s72 * d1 + c.s36 * d2;
    const Cd A2 = (y0 - c.c36 * u1) + c.c72 * u2, B2 = c.s36 * d1 - c.s72 * d2;
    plain[1] = A1 + B1;
    plain[4] = A1 - B1;
    plain[2] = A2 + B2;
    plain[3] = A2 - B2;
    for (int m2 = 0; m2 < 5; ++m2) P[(5 * m1 + 4 * m2) % 20] = plain[(4 * m2) % 5];
  }
  // Odd bins: the groups 1 + 8t and 19 + 8t, Ut = +-U (the sign of the
  // mirrored bins), Vt = V.
  Five M[2][2];
  for (int g = 0; g < 2; ++g) {
    std::array<Cd, 5> ut, vt;
    for (int t = 0; t < 5; ++t) {
      const int k = ((g == 0 ? 1 : 19) + 8 * t) % 40;
      ut[t] = k < 20 ? U[k] : -U[40 - k];
      vt[t] = k < 20 ? V[k] : V[40 - k];
    }
    M[g][0] = five(c, ut);
    M[g][1] = five(c, vt);
  }
  Cd Q[20];
  for (int m = 0; m < 20; ++m) {
    const int r = m % 5;
    // 2M[r] = H[r] + i*G[r] of each group (H[0] = z0 of Ut, G[0] = z0 of Vt;
    // r = 1, 4: H = ca_U +- sa_V, G = ca_V -+ sa_U; r = 2, 3 the same with cb,
    // sb); G_A + (-1)^m G_B and H_A - (-1)^m H_B from the sums and the
    // differences of the two groups' parts.
    auto combined = [&](bool want_g) {
      const bool odd = m % 2 == 1;
      const bool plus = want_g != odd;  // G even, H odd: A + B
      auto part = [&](Cd Five::*f, int ch) {
        return plus ? M[0][ch].*f + M[1][ch].*f : M[0][ch].*f - M[1][ch].*f;
      };
      switch (r) {
        case 0: return want_g ? part(&Five::z0, 1) : part(&Five::z0, 0);
        case 1: return want_g ? part(&Five::ca, 1) - part(&Five::sa, 0) : part(&Five::ca, 0) + part(&Five::sa, 1);
        case 4: return want_g ? part(&Five::ca, 1) + part(&Five::sa, 0) : part(&Five::ca, 0) - part(&Five::sa, 1);
        case 2: return want_g ? part(&Five::cb, 1) - part(&Five::sb, 0) : part(&Five::cb, 0) + part(&Five::sb, 1);
        default: return want_g ? part(&Five::cb, 1) + part(&Five::sb, 0) : part(&Five::cb, 0) - part(&Five::sb, 1);
      }
    };
    const Cd G = combined(true), H = combined(false);
    if (m == 0) Q[m] = times_i(G);
    else if (m == 10) Q[m] = -times_i(H);
    else if (m == 5) Q[m] = times_i(c.r2 * (G - H));
    else if (m == 15) Q[m] = -times_i(c.r2 * (G + H));
    else Q[m] = times_i(cs(m, 40) * G - sn(m, 40) * H);
  }
  std::vector<Cd> X(p);
  X[0] = X0;
  for (int m = 0; m < 20; ++m) {
    const long n = power_mod(6, m, p);
    X[n] = P[m] + Q[m];
    X[p - n] = P[m] - Q[m];
  }
  const double s = qfxtest::stored_scale<double>(scale_family(false), flag, p);
  for (Cd& z : X) z = s * z;
  return qfxtest::interleaved(X);
}

QFX_STEPS(41, DoubleWrittenStepsBitForBit) { qfxtest::steps::expect_forward_steps_bitwise(41, 4101, rader41_steps); }

}  // namespace
