// Complex DFT of length 50: signed zeros, the two directions, real and even
// inputs, and the kernels' written steps in both precisions, bit for bit.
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
void check_signed_zeros_50() {
  // Forward: +0.0 everywhere gives +0.0 everywhere. -0.0 everywhere keeps
  // the sign only in X[0]: both parts in double precision; in single
  // precision only the imaginary part, the real part of the columns 1..4
  // having gone through the twiddle re*1 - im*(+0.0) = (-0.0) - (-0.0).
  const bool f32 = sizeof(T) == 4;
  for (T z : {T(+0.0), T(-0.0)}) {
    const std::vector<T> x(100, z);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(false, 50, x, flag);
      for (int i = 0; i < 100; ++i) {
        const bool keeps = std::signbit(z) && (f32 ? i == 1 : i < 2);
        EXPECT_TRUE(same_bits(y[i], keeps ? T(-0.0) : T(+0.0)))
            << name(false, 50, f32) << " input " << z << " flag " << flag << " scalar " << i << " = " << y[i];
      }
    }
  }
}

QFX_STEPS(50, ForwardOfSignedZerosKeepsTheSignOnlyInTheSum) {
  check_signed_zeros_50<float>();
  check_signed_zeros_50<double>();
}

QFX_STEPS(50, SinglePrecisionInverseIsTheForwardKernelWithConjugatedRoots) { check_conjugated<float>(50); }

QFX_STEPS(50, DoublePrecisionDirectionsAgreeToRounding) {
  // The double-precision directions group one or two sums of the 25-point
  // module differently: inverse X[k] is forward X[(50 - k) mod 50] to within
  // a few units of rounding (not necessarily bit for bit).
  for (unsigned seed : {4u, 5u}) {
    const std::vector<double> x = interleaved_input<double>(50, 80 * seed);
    const std::vector<double> f = run_complex<double>(false, 50, x, 8), b = run_complex<double>(true, 50, x, 8);
    double big = 0;
    for (double v : f) big = std::max(big, std::fabs(v));
    for (int k = 0; k < 50; ++k)
      for (int part = 0; part < 2; ++part)
        EXPECT_NEAR(b[2 * k + part], f[2 * ((50 - k) % 50) + part], 2e-15 * big) << "output " << k << " part " << part;
  }
}
QFX_STEPS(50, RealInputGivesExactConjugatePairsInDoublePrecision) {
  for (bool inverse : {false, true}) check_real_input_conjugate_pairs<double>(inverse, 50);
}

QFX_STEPS(50, EvenOnesGiveTheSumInBinsZeroAndTwentyFive) {
  // x[2m] = 1, odd elements 0: the 25-point module of the even elements gets
  // all ones (its bin 0 is 25 exactly, every other bin zero to rounding), the
  // module of the odd elements nothing; so X[0] = X[25] = 25*s exactly.
  std::vector<double> x(100, 0.0);
  for (int m = 0; m < 25; ++m) x[4 * m] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, 50);
      const std::vector<double> y = run_complex<double>(inverse, 50, x, flag);
      for (int k = 0; k < 50; ++k) {
        if (k == 0 || k == 25) {
          EXPECT_EQ(y[2 * k], 25 * s) << name(inverse, 50, false) << " flag " << flag << " Re X[" << k << "]";
          EXPECT_EQ(y[2 * k + 1], 0.0) << name(inverse, 50, false) << " flag " << flag << " Im X[" << k << "]";
        } else {
          EXPECT_NEAR(y[2 * k], 0.0, 1e-14) << name(inverse, 50, false) << " flag " << flag << " Re X[" << k << "]";
          EXPECT_NEAR(y[2 * k + 1], 0.0, 1e-14) << name(inverse, 50, false) << " flag " << flag << " Im X[" << k << "]";
        }
      }
    }
}
// The 5-point constants: c1 = cos(2pi/5), c2 = cos(pi/5), s1 = sin(2pi/5),
// s2 = sin(4pi/5).
template <class T>
struct Five {
  T c1 = cos2pi<T>(1, 5), c2 = cos2pi<T>(1, 10), s1 = sin2pi<T>(1, 5), s2 = sin2pi<T>(2, 5);
};

// DirectSymmetric_5 of the length-50 kernels: the total, the cosine sums
// C1, C2 and the sine sums T1, T2 of the root w5. `grouped`: the total as
// (a0 + s1) + s2; `c1_grouped`: C1 = a0 + (c1*s1 - c2*s2).
template <class T>
struct Sums5 {
  Cx<T> sum, C1, C2, T1, T2;
};
template <class T>
Sums5<T> direct5(const Cx<T> a[5], bool grouped = false, bool c1_grouped = false) {
  const Five<T> k;
  const Cx<T> s1 = a[1] + a[4], s2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[2] - a[3];
  Sums5<T> r;
  r.sum = grouped ? (a[0] + s1) + s2 : a[0] + (s1 + s2);
  r.C1 = c1_grouped ? a[0] + (k.c1 * s1 - k.c2 * s2) : (a[0] + k.c1 * s1) - k.c2 * s2;
  r.C2 = (a[0] - k.c2 * s1) + k.c1 * s2;
  r.T1 = k.s1 * d1 + k.s2 * d2;
  r.T2 = k.s2 * d1 - k.s1 * d2;
  return r;
}

// The five outputs of a DirectSymmetric_5 with the root w5^r (forward) or
// its conjugate: output k is the plain module's output r*k mod 5.
template <class T>
void outputs5(const Sums5<T>& s, int r, bool inverse, Cx<T> out[5]) {
  Cx<T> plain[5];
  plain[0] = s.sum;
  plain[1] = inverse ? plus_i(s.C1, s.T1) : minus_i(s.C1, s.T1);
  plain[4] = inverse ? minus_i(s.C1, s.T1) : plus_i(s.C1, s.T1);
  plain[2] = inverse ? plus_i(s.C2, s.T2) : minus_i(s.C2, s.T2);
  plain[3] = inverse ? minus_i(s.C2, s.T2) : plus_i(s.C2, s.T2);
  for (int k = 0; k < 5; ++k) out[k] = plain[r * k % 5];
}

// Forward 50 in single precision: GoodThomas_5x2 on the columns x[c + 5j],
// the twiddles w50^(c*k1) on the columns 1..4 (the bin 0 by 1 and +0.0),
// DirectSymmetric_5 over c; X[k1 + 10*k2].
std::vector<Cx<float>> forward50_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C u[5][10];
  for (int c = 0; c < 5; ++c) {
    C e[5], o[5], M0[5], M1[5];
    for (int a = 0; a < 5; ++a) {
      e[a] = x[c + 5 * ((2 * a) % 10)];
      o[a] = x[c + 5 * ((2 * a + 5) % 10)];
    }
    outputs5(direct5(e), 2, false, M0);
    outputs5(direct5(o), 2, false, M1);
    for (int a = 0; a < 5; ++a) {
      u[c][(2 * a) % 10] = M0[a] + M1[a];
      u[c][(2 * a + 5) % 10] = M0[a] - M1[a];
    }
  }
  for (int c = 1; c < 5; ++c)
    for (int k1 = 0; k1 < 10; ++k1)
      u[c][k1] = qfxtest::twiddle(u[c][k1], cos2pi<float>(c * k1, 50), -sin2pi<float>(c * k1, 50) + 0.0f);
  std::vector<C> X(50);
  for (int k1 = 0; k1 < 10; ++k1) {
    const C t[5] = {u[0][k1], u[1][k1], u[2][k1], u[3][k1], u[4][k1]};
    C out[5];
    outputs5(direct5(t), 1, false, out);
    for (int k2 = 0; k2 < 5; ++k2) X[k1 + 10 * k2] = out[k2];
  }
  return X;
}

// RaderWinograd_5 of the 25-point module: total, t -/+ u and the sine sums.
struct Winograd5 {
  Cx<double> F, P1, P2, S1, S2;
};
Winograd5 winograd5(const Cx<double> a[5]) {
  const Five<double> k;
  const double quarter = 0.25, r5 = 0.5590169943749475;
  const Cx<double> s1 = a[1] + a[4], s2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[2] - a[3];
  const Cx<double> T = s1 + s2, t = a[0] - quarter * T, u = r5 * (s1 - s2);
  return {a[0] + T, t + u, t - u, k.s1 * d1 + k.s2 * d2, k.s2 * d1 - k.s1 * d2};
}

// One output pair of a double-precision module: Y[k] = R - i*J (forward
// sign) and its partner.
struct RJ {
  int k;
  Cx<double> R, J;
};

// The forward CooleyTukey_5x5_W with the root w25^2 on y[0..24], as written:
// the column modules, the eight rotations, RaderWinograd_5 over the column
// sums, DirectSymmetric_5 on A1, B1, A2 and B2 (B2 with the total and C1
// grouped), and the parts of the 13 representative bins.
std::vector<RJ> forward_module25(const Cx<double> y[25]) {
  typedef Cx<double> C;
  Winograd5 col[5];
  for (int c = 0; c < 5; ++c) {
    const C a[5] = {y[c], y[c + 5], y[c + 10], y[c + 15], y[c + 20]};
    col[c] = winograd5(a);
  }
  C A1[5], B1[5], A2[5], B2[5], F[5];
  for (int c = 0; c < 5; ++c) {
    F[c] = col[c].F;
    const C P1 = col[c].P1, P2 = col[c].P2, S1 = col[c].S1, S2 = col[c].S2;
    if (c == 0) {
      A1[0] = P2, B1[0] = S2, A2[0] = P1, B2[0] = S1;
      continue;
    }
    const double ct1 = cos2pi<double>(2 * c, 25), st1 = sin2pi<double>(2 * c, 25);
    const double ct2 = cos2pi<double>(4 * c, 25), st2 = sin2pi<double>(4 * c, 25);
    A1[c] = ct1 * P2 - st1 * S2;
    B1[c] = st1 * P2 + ct1 * S2;
    A2[c] = ct2 * P1 + st2 * S1;
    B2[c] = ct2 * S1 - st2 * P1;
  }
  const Winograd5 h = winograd5(F);
  const Sums5<double> a1 = direct5(A1), b1 = direct5(B1), a2 = direct5(A2), b2 = direct5(B2, true, true);
  auto cv = [](const Sums5<double>& d, int b) { return b == 0 ? d.sum : (b == 1 || b == 4) ? d.C2 : d.C1; };
  auto sv = [](const Sums5<double>& d, int b) {
    return b == 1 ? d.T2 : b == 2 ? -d.T1 : b == 3 ? d.T1 : -d.T2;
  };
  std::vector<RJ> out = {{0, h.F, C{0, 0}}, {5, h.P2, h.S2}, {10, h.P1, -h.S1}};
  out.push_back({1, a1.sum, b1.sum});
  out.push_back({2, a2.sum, -b2.sum});
  for (int b = 1; b < 5; ++b) {
    out.push_back({1 + 5 * b, cv(a1, b) - sv(b1, b), sv(a1, b) + cv(b1, b)});
    out.push_back({2 + 5 * b, cv(a2, b) + sv(b2, b), sv(a2, b) - cv(b2, b)});
  }
  return out;
}

// GoodThomas_25x2 around two modules that give the parts of Y[k] = R + sg*i*J
// (sg = -1 forward, +1 inverse): the two-point stage on the parts and the
// output pairs X[k], X[50 - k].
std::vector<Cx<double>> good_thomas_25x2(const std::vector<Cx<double>>& x, std::vector<RJ> (*module)(const Cx<double>*),
                                         int sg) {
  typedef Cx<double> C;
  C y[2][25];
  for (int b = 0; b < 2; ++b)
    for (int m = 0; m < 25; ++m) y[b][m] = x[(2 * m + 25 * b) % 50];
  const std::vector<RJ> E = module(y[0]), O = module(y[1]);
  std::vector<C> X(50);
  auto join = [&](int k, C R, C J) {
    X[k % 50] = sg < 0 ? minus_i(R, J) : plus_i(R, J);
    X[(50 - k % 50) % 50] = sg < 0 ? plus_i(R, J) : minus_i(R, J);
  };
  for (size_t i = 0; i < E.size(); ++i) {
    const int k = E[i].k;
    if (k == 0) {
      X[0] = E[i].R + O[i].R;
      X[25] = E[i].R - O[i].R;
      continue;
    }
    join(2 * k, E[i].R + O[i].R, E[i].J + O[i].J);
    join(2 * k + 25, E[i].R - O[i].R, E[i].J - O[i].J);
  }
  return X;
}

std::vector<Cx<double>> forward50_steps64(const std::vector<Cx<double>>& x) {
  return good_thomas_25x2(x, [](const Cx<double>* y) { return forward_module25(y); }, -1);
}

// The inverse CooleyTukey_5x5 with the root w25^-2 as the inverse kernel
// writes it: C1 = M - D, C2 = M + D, S1 = s2*d1 - s1*d2,
// S2 = -(s1*d1 + s2*d2); rotations P = C*cos - S*sin, Q = C*sin + S*cos by
// 4pi*c*k1/25; the second-stage sums FC1 = (a0 - c2*s1) + c1*s2,
// FC2 = (a0 + c1*s1) - c2*s2, FS1 = s2*d1 - s1*d2, FS2 = -(s1*d1 + s2*d2),
// every total a0 + (s1 + s2) but the one of the Q module of k1 = 2,
// (a0 + s1) + s2; R = FC - GS, I = FS + GC, Y = R + i*I.
std::vector<RJ> inverse_module25(const Cx<double>* y) {
  typedef Cx<double> C;
  const Five<double> k;
  const double quarter = 0.25, r5 = 0.5590169943749475;
  struct Sums {
    C O0, C1, C2, S1, S2;
  };
  auto winograd = [&](const C a[5]) {
    const C s1 = a[1] + a[4], d1 = a[1] - a[4], s2 = a[2] + a[3], d2 = a[2] - a[3];
    const C T = s1 + s2, M = a[0] - quarter * T, D = r5 * (s1 - s2);
    return Sums{a[0] + T, M - D, M + D, k.s2 * d1 - k.s1 * d2, -(k.s1 * d1 + k.s2 * d2)};
  };
  auto direct = [&](const C a[5], bool grouped) {
    const C s1 = a[1] + a[4], d1 = a[1] - a[4], s2 = a[2] + a[3], d2 = a[2] - a[3];
    return Sums{grouped ? (a[0] + s1) + s2 : a[0] + (s1 + s2), (a[0] - k.c2 * s1) + k.c1 * s2,
                (a[0] + k.c1 * s1) - k.c2 * s2, k.s2 * d1 - k.s1 * d2, -(k.s1 * d1 + k.s2 * d2)};
  };
  Sums col[5];
  for (int c = 0; c < 5; ++c) {
    const C a[5] = {y[c], y[c + 5], y[c + 10], y[c + 15], y[c + 20]};
    col[c] = winograd(a);
  }
  C O0[5], P[3][5], Q[3][5];
  for (int c = 0; c < 5; ++c) {
    O0[c] = col[c].O0;
    for (int k1 = 1; k1 <= 2; ++k1) {
      const C Cc = k1 == 1 ? col[c].C1 : col[c].C2, S = k1 == 1 ? col[c].S1 : col[c].S2;
      if (c == 0) {
        P[k1][0] = Cc;
        Q[k1][0] = S;
        continue;
      }
      const double ct = cos2pi<double>(2 * c * k1, 25), st = sin2pi<double>(2 * c * k1, 25);
      P[k1][c] = ct * Cc - st * S;
      Q[k1][c] = st * Cc + ct * S;
    }
  }
  const Sums H = winograd(O0);
  // Forward-sign parts: Y = R - i*J with J = -I.
  std::vector<RJ> out = {{0, H.O0, C{0, 0}}, {5, H.C1, -H.S1}, {10, H.C2, -H.S2}};
  for (int k1 = 1; k1 <= 2; ++k1) {
    const Sums Fm = direct(P[k1], false), Gm = direct(Q[k1], k1 == 2);
    auto parts = [](const Sums& s, int k2, C& c, C& sn, bool& has_sin) {
      has_sin = k2 != 0;
      c = k2 == 0 ? s.O0 : (k2 == 1 || k2 == 4) ? s.C1 : s.C2;
      sn = k2 == 1 ? s.S1 : k2 == 2 ? s.S2 : k2 == 3 ? -s.S2 : -s.S1;
    };
    for (int k2 = 0; k2 < 5; ++k2) {
      C fc, fs, gc, gs;
      bool fh, gh;
      parts(Fm, k2, fc, fs, fh);
      parts(Gm, k2, gc, gs, gh);
      const C R = fh ? fc - gs : fc, I = fh ? fs + gc : gc;
      out.push_back({k1 + 5 * k2, R, -I});
    }
  }
  return out;
}

std::vector<Cx<double>> inverse50_steps64(const std::vector<Cx<double>>& x) {
  // The module's parts carry the forward sign (J = -I), so that the join
  // R + i*I is R - i*J at the representative's own index.
  return good_thomas_25x2(x, inverse_module25, -1);
}

QFX_STEPS(50, ForwardOf50InBothPrecisions) {
  check_steps<float>(false, 50, forward50_steps32);
  check_steps<double>(false, 50, forward50_steps64);
}

QFX_STEPS(50, InverseOf50InDoublePrecision) { check_steps<double>(true, 50, inverse50_steps64); }

}  // namespace
