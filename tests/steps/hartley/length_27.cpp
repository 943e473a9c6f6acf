// Hartley transform of length 27: CooleyTukey: class 0 alone, the first folded sine and every
// output against the written steps, bit for bit.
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

QFX_STEPS(27, ClassZeroAloneRepeatsWithPeriodM) {
  check_class0_only<float>(27, 3);
  check_class0_only<double>(27, 3);
}
// Length 27 with only pair differences in the class pair (x[n] = -x[27-n]
// for n = 1, 2 mod 3, zero in class 0): every P and A0 is zero, and
// H[9] = -H[18] = Q'[0]*s with Q'[0] = h*(Im F_0[0] + (Im F_1[0] + Im F_2[0])),
// Im F_c[0] = v[c] + (v[c+3] + v[c+6]); in 32f the last addition is done in
// double inside the product step.
template <class T>
void check_q0_27(bool& distinguishes) {
  const double h = 0.8660254037844386;
  std::mt19937 gen(2727 + sizeof(T));
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<T> v = random_input<T>(9, gen);
    std::vector<T> x(27, T(0));
    for (int m = 0; m < 9; ++m) {
      const int n = 3 * m + 1;
      x[n] = v[m] / 2, x[27 - n] = -v[m] / 2;
    }
    T F[3];
    for (int c = 0; c < 3; ++c) F[c] = v[c] + (v[c + 3] + v[c + 6]);
    const T q0 = static_cast<T>(h * (static_cast<double>(F[0]) + static_cast<double>(F[1] + F[2])));
    const T single = static_cast<T>(h * static_cast<double>(F[0] + (F[1] + F[2])));
    if (q0 != single) distinguishes = true;
    for (int32_t flag : qfxtest::kFlags) {
      const T s = stored<T>(flag, 27);
      const std::vector<T> out = run(27, x, flag);
      EXPECT_EQ(out[9], q0 * s) << hartley_name<T>(27) << " flag " << flag;
      EXPECT_EQ(out[18], -q0 * s) << hartley_name<T>(27) << " flag " << flag;
    }
  }
}


// Length 27 by its written steps: class 0 by CooleyTukeyHartley_9, the
// class pair by CooleyTukey_3x3, the twiddles of 27 with h folded into the
// second component, the 3-point combination; Q'[0] adds its last two
// summands in double.
template <class T>
std::vector<T> model27(const std::vector<T>& x) {
  const double h = 0.8660254037844386;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  auto trig = [](long m, long n, bool sine) {
    const Cx r = qfxtest::root(m, n, +1);
    return static_cast<double>(sine ? r.imag() : r.real());
  };
  auto ds3 = [&](Cplx<T> z0, Cplx<T> z1, Cplx<T> z2, Cplx<T> out[3], T* im0a, T* im0b) {
    const Cplx<T> S{z1.re + z2.re, z1.im + z2.im}, D{z1.re - z2.re, z1.im - z2.im};
    out[0] = {z0.re + S.re, im0a ? T(0) : z0.im + S.im};
    if (im0a) *im0a = z0.im, *im0b = S.im;
    const Cplx<T> M{sg(d(z0.re) - 0.5 * d(S.re)), sg(d(z0.im) - 0.5 * d(S.im))};
    const Cplx<T> Tt{sg(h * d(D.re)), sg(h * d(D.im))};
    out[1] = {M.re + Tt.im, M.im - Tt.re};
    out[2] = {M.re - Tt.im, M.im + Tt.re};
  };
  // P + i*Q' with Q' = h*Q, the folded constants the products of the doubles.
  auto folded = [&](Cplx<T> z, long m, long n) {
    const double c = trig(m, n, false), s = trig(m, n, true);
    return Cplx<T>{sg(c * d(z.re) + s * d(z.im)), sg((h * c) * d(z.im) - (h * s) * d(z.re))};
  };
  // Class 0.
  T y[9];
  for (int m = 0; m < 9; ++m) y[m] = x[3 * m];
  const T B0 = y[0] + (y[3] + y[6]), T0 = sg(d(y[0]) - 0.5 * d(y[3] + y[6])), D0 = sg(h * d(y[3] - y[6]));
  const T B[3] = {B0, T0 + D0, T0 - D0};
  Cplx<T> zp[3], Zp[3];
  for (int m = 0; m < 3; ++m) {
    const int n = 3 * (3 * m + 1);
    zp[m] = {x[n] + x[27 - n], x[n] - x[27 - n]};
  }
  ds3(zp[0], zp[1], zp[2], Zp, nullptr, nullptr);
  T A0[9];
  for (int j = 0; j < 3; ++j) {
    const Cplx<T> w = j == 0 ? Cplx<T>{Zp[0].re, sg(h * d(Zp[0].im))} : folded(Zp[j], j, 9);
    A0[j] = B[j] + w.re;
    const T t = sg(d(B[j]) - 0.5 * d(w.re));
    A0[j + 3] = t + w.im, A0[j + 6] = t - w.im;
  }
  // The class pair.
  Cplx<T> z[9], F[3][3], Z[9];
  for (int m = 0; m < 9; ++m) {
    const int n = 3 * m + 1;
    z[m] = {x[n] + x[27 - n], x[n] - x[27 - n]};
  }
  for (int c = 0; c < 3; ++c) ds3(z[c], z[c + 3], z[c + 6], F[c], nullptr, nullptr);
  for (int c = 1; c < 3; ++c)
    for (int k1 = 1; k1 < 3; ++k1) {
      const double co = trig(c * k1, 9, false), si = trig(c * k1, 9, true);
      const Cplx<T> f = F[c][k1];
      F[c][k1] = {sg(co * d(f.re) + si * d(f.im)), sg(co * d(f.im) - si * d(f.re))};
    }
  T im0a = 0, im0b = 0;
  for (int k1 = 0; k1 < 3; ++k1) {
    Cplx<T> out[3];
    ds3(F[0][k1], F[1][k1], F[2][k1], out, k1 == 0 ? &im0a : nullptr, k1 == 0 ? &im0b : nullptr);
    for (int k2 = 0; k2 < 3; ++k2) Z[k1 + 3 * k2] = out[k2];
  }
  std::vector<T> H(27);
  for (int j = 0; j < 9; ++j) {
    const Cplx<T> w = j == 0 ? Cplx<T>{Z[0].re, sg(h * (d(im0a) + d(im0b)))} : folded(Z[j], j, 27);
    H[j] = A0[j] + w.re;
    const T t = sg(d(A0[j]) - 0.5 * d(w.re));
    H[j + 9] = t + w.im, H[j + 18] = t - w.im;
  }
  return H;
}


QFX_STEPS(27, IsItsWrittenSteps) {
  check_model<float>(27, 2700, model27<float>);
  check_model<double>(27, 2700, model27<double>);
}
QFX_STEPS(27, FirstFoldedSineIsOneDoubleStep) {
  bool distinguishes = false;
  check_q0_27<float>(distinguishes);
  EXPECT_TRUE(distinguishes) << "no input told the double sum from the single one";
  bool unused = false;
  check_q0_27<double>(unused);
}

}  // namespace
