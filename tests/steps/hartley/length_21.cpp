// Hartley transform of length 21: GoodThomas_R 7 x 3: every output against its formulas, bit for bit.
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

// Length 21 (GoodThomas_R 7 x 3) in the order its kernel fixes: each output
// of DirectSymmetric_7_R with the root w7^3 is the plain module's output
// 3*k1 mod 7 in the plain module's order (a conjugate with the other sign),
// then DirectSymmetric_3_R on column 0 and the complex DirectSymmetric_3 on
// the columns 1 to 3.
template <class T>
std::vector<T> model21(const std::vector<T>& x) {
  const double C1 = 0.6234898018587335, C2 = 0.2225209339563144, C3 = 0.9009688679024191;
  const double S1 = 0.7818314824680298, S2 = 0.9749279121818236, S3 = 0.4338837391175581;
  const double h = 0.8660254037844386;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  Cplx<T> Y[3][4];
  for (int m2 = 0; m2 < 3; ++m2) {
    T a[7];
    for (int m1 = 0; m1 < 7; ++m1) a[m1] = x[(3 * m1 + 7 * m2) % 21];
    const T p0 = a[1] + a[6], p1 = a[5] + a[2], p2 = a[4] + a[3];
    const T q0 = a[1] - a[6], q1 = a[5] - a[2], q2 = a[4] - a[3];
    const T X0 = ((p0 + p1) + p2) + a[0];
    const T Re1 = sg(((C1 * d(p0) - C2 * d(p1)) - C3 * d(p2)) + d(a[0]));
    const T Re2 = sg(((d(a[0]) - C2 * d(p0)) - C3 * d(p1)) + C1 * d(p2));
    const T Re3 = sg(((d(a[0]) - C3 * d(p0)) + C1 * d(p1)) - C2 * d(p2));
    const T Im1 = sg((S2 * d(q1) - S1 * d(q0)) + S3 * d(q2));
    const T Im2 = -sg((S2 * d(q0) + S3 * d(q1)) + S1 * d(q2));
    const T Im3 = sg((S2 * d(q2) - S3 * d(q0)) - S1 * d(q1));
    Y[m2][0] = {X0, T(0)};
    Y[m2][1] = {Re3, Im3};
    Y[m2][2] = {Re1, -Im1};
    Y[m2][3] = {Re2, Im2};
  }
  std::vector<T> C(11), S(11);
  {
    const T A = Y[0][0].re, B = Y[1][0].re, Cc = Y[2][0].re;
    C[0] = A + (B + Cc);
    C[7] = sg(d(A) - 0.5 * d(B + Cc)), S[7] = sg(h * d(B - Cc));
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Cplx<T> A = Y[0][k1], B = Y[1][k1], Cc = Y[2][k1];
    const Cplx<T> Sm{B.re + Cc.re, B.im + Cc.im}, D{B.re - Cc.re, B.im - Cc.im};
    const Cplx<T> M{sg(d(A.re) - 0.5 * d(Sm.re)), sg(d(A.im) - 0.5 * d(Sm.im))};
    const Cplx<T> E{sg(h * d(D.re)), sg(h * d(D.im))};
    const Cplx<T> Z[3] = {{A.re + Sm.re, A.im + Sm.im}, {M.re + E.im, M.im - E.re}, {M.re - E.im, M.im + E.re}};
    for (int j = 0; j < 3; ++j) {
      const int k = (3 * k1 + 7 * j) % 21;
      if (k <= 10) C[k] = Z[j].re, S[k] = -Z[j].im;
      else C[21 - k] = Z[j].re, S[21 - k] = Z[j].im;
    }
  }
  std::vector<T> H(21);
  H[0] = C[0];
  for (int k = 1; k <= 10; ++k) H[k] = C[k] + S[k], H[21 - k] = C[k] - S[k];
  return H;
}


QFX_STEPS(21, IsItsFormulas) {
  check_model<float>(21, 2121, model21<float>);
  check_model<double>(21, 2121, model21<double>);
}

}  // namespace
