// Hartley transform of length 63: GoodThomas_R 7 x 9: the impulse at seven and every output against the
// written steps, bit for bit.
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
#include "cooley_tukey.h"

namespace {

// Length 63: an impulse at x[7] reaches the outputs through class 1 of the
// input map alone: H[k] = cas(2*pi*k/9)*s up to rounding.
template <class T>
void check_impulse7_63() {
  std::vector<T> x(63, T(0));
  x[7] = T(1);
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 63);
    const std::vector<T> h = run(63, x, flag);
    for (int k = 0; k < 63; ++k) {
      const Cx r = qfxtest::root(k, 9, +1);
      EXPECT_NEAR(h[k], static_cast<double>((r.real() + r.imag()) * s), sizeof(T) == 4 ? 3e-7 : 1e-15) << "H[" << k << "]";
    }
  }
}

QFX_STEPS(63, ImpulseAtSeven) {
  check_impulse7_63<float>();
  check_impulse7_63<double>();
}


// Length 63 by its written steps (GoodThomas_R 7 x 9): the 7-point modules
// with the root w7^2 (I[1] and I[3] in their own order), the real 9-point
// column and the three complex 3 x 3 columns with the root w9^7, then the
// last step; each named value one step.
template <class T>
std::vector<T> model63(const std::vector<T>& x) {
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915;
  const double s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  const double h = 0.8660254037844386;
  // cos and sin of 2*pi*m/9, signed.
  auto cs9 = [](int m, bool sine) {
    const double c[9] = {1, 0.76604444311897801, 0.17364817766693036, -0.5, -0.93969262078590843,
                         -0.93969262078590843, -0.5, 0.17364817766693036, 0.76604444311897801};
    const double sn[9] = {0, 0.64278760968653936, 0.98480775301220802, 0.8660254037844386, 0.34202014332566871,
                          -0.34202014332566871, -0.8660254037844386, -0.98480775301220802, -0.64278760968653936};
    m = ((m % 9) + 9) % 9;
    return sine ? sn[m] : c[m];
  };
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  // The 7-point modules: Y[r][k1].
  Cplx<T> Y[9][4];
  for (int r = 0; r < 9; ++r) {
    T y[7];
    for (int j = 0; j < 7; ++j) y[j] = x[(9 * j + 7 * r) % 63];
    const T a1 = y[1] + y[6], a2 = y[5] + y[2], a3 = y[4] + y[3];
    const T d1 = y[1] - y[6], d2 = y[5] - y[2], d3 = y[4] - y[3];
    const T C0 = ((a1 + a2) + a3) + y[0];
    const T C1 = sg((((c1 * d(a1)) - (c2 * d(a2))) - (c3 * d(a3))) + d(y[0]));
    const T C2 = sg(((d(y[0]) - (c2 * d(a1))) - (c3 * d(a2))) + (c1 * d(a3)));
    const T C3 = sg(((d(y[0]) - (c3 * d(a1))) + (c1 * d(a2))) - (c2 * d(a3)));
    const T S2 = sg(((s2 * d(d1)) + (s3 * d(d2))) + (s1 * d(d3)));
    const T I1 = sg(((s2 * d(d2)) - (s1 * d(d1))) + (s3 * d(d3)));
    const T I3 = sg(((s2 * d(d3)) - (s3 * d(d1))) - (s1 * d(d2)));
    Y[r][0] = {C0, T(0)};
    Y[r][1] = {C2, -S2};
    Y[r][2] = {C3, -I3};
    Y[r][3] = {C1, -I1};
  }
  std::vector<T> C(32), S(32);
  // Column 0: the real 9-point module with the root w9^7.
  {
    T Tc[3], Rc[3], Jc[3];
    for (int c = 0; c < 3; ++c) {
      const T a = Y[c][0].re, b = Y[c + 3][0].re, e = Y[c + 6][0].re;
      const T P = b + e, Q = b - e;
      Tc[c] = a + P, Rc[c] = sg(d(a) - 0.5 * d(P)), Jc[c] = sg(h * d(Q));
    }
    const T U = Tc[1] + Tc[2], V = Tc[1] - Tc[2];
    C[0] = Tc[0] + U, C[21] = sg(d(Tc[0]) - 0.5 * d(U)), S[21] = sg(h * d(V));
    const double g1 = cs9(7, false), o1 = cs9(7, true), g2 = cs9(14, false), o2 = cs9(14, true);
    const T A1 = sg((g1 * d(Rc[1])) - (o1 * d(Jc[1]))), B1 = sg((o1 * d(Rc[1])) + (g1 * d(Jc[1])));
    const T A2 = sg((g2 * d(Rc[2])) - (o2 * d(Jc[2]))), B2 = sg((o2 * d(Rc[2])) + (g2 * d(Jc[2])));
    const T Sa = A1 + A2, Sb = B1 + B2, Da = A1 - A2, Db = B1 - B2;
    C[7] = Rc[0] + Sa, S[7] = Sb + Jc[0];
    const T M = sg(d(Rc[0]) - 0.5 * d(Sa)), K = sg(d(Jc[0]) - 0.5 * d(Sb)), G = sg(h * d(Db)), E = sg(h * d(Da));
    C[14] = M + G, C[28] = M - G, S[28] = K + E, S[14] = -(K - E);
  }
  auto dft3 = [&](Cplx<T> z0, Cplx<T> z1, Cplx<T> z2, Cplx<T> out[3]) {
    const T sa = z1.re + z2.re, sb = z1.im + z2.im, da = z1.re - z2.re, db = z1.im - z2.im;
    out[0] = {z0.re + sa, z0.im + sb};
    const T ra = sg(d(z0.re) - 0.5 * d(sa)), rb = sg(d(z0.im) - 0.5 * d(sb));
    const T ta = sg(h * d(db)), tb = sg(h * d(da));
    out[1] = {ra + ta, rb - tb};
    out[2] = {ra - ta, rb + tb};
  };
  for (int k1 = 1; k1 <= 3; ++k1) {
    Cplx<T> F[3][3], Z[9];
    for (int c = 0; c < 3; ++c) dft3(Y[c][k1], Y[c + 3][k1], Y[c + 6][k1], F[c]);
    for (int c = 1; c < 3; ++c)
      for (int q = 1; q < 3; ++q) {
        const double co = cs9(7 * c * q, false), si = cs9(7 * c * q, true);
        const Cplx<T> f = F[c][q];
        F[c][q] = {sg((d(f.re) * co) + (d(f.im) * si)), sg((d(f.im) * co) - (d(f.re) * si))};
      }
    for (int q = 0; q < 3; ++q) {
      Cplx<T> out[3];
      dft3(F[0][q], F[1][q], F[2][q], out);
      for (int m = 0; m < 3; ++m) Z[q + 3 * m] = out[m];
    }
    for (int k2 = 0; k2 < 9; ++k2) {
      const int k = (9 * k1 + 7 * k2) % 63;
      if (k <= 31) C[k] = Z[k2].re, S[k] = -Z[k2].im;
      else C[63 - k] = Z[k2].re, S[63 - k] = Z[k2].im;
    }
  }
  std::vector<T> H(63);
  H[0] = C[0];
  for (int k = 1; k <= 31; ++k) H[k] = C[k] + S[k], H[63 - k] = C[k] - S[k];
  return H;
}


QFX_STEPS(63, IsItsWrittenSteps) {
  check_model<float>(63, 6363, model63<float>);
  check_model<double>(63, 6363, model63<double>);
}

}  // namespace
