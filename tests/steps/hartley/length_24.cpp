// Hartley transform of length 24: GoodThomas_R 3 x 8: every output against its formulas, bit for bit.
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

// Length 24 by its written formulas (GoodThomas_R 3 x 8): the 3-point
// modules with the root w3^2, SplitRadixReal_8 with the root w8^3 on the
// real column, CooleyTukey_2x4 with the root w8^3 on the complex column.
template <class T>
std::vector<T> model24(const std::vector<T>& x) {
  const double h = 0.8660254037844386, c8 = 0.7071067811865476;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  T r[8];
  Cplx<T> z[8];
  for (int m = 0; m < 8; ++m) {
    const T a = x[3 * m], b = x[(3 * m + 8) % 24], c = x[(3 * m + 16) % 24];
    r[m] = a + (b + c);
    z[m] = {sg(d(a) - 0.5 * d(b + c)), sg(h * d(b - c))};
  }
  std::vector<T> C(13), S(13);
  T A[4], B[4];
  for (int n = 0; n < 4; ++n) A[n] = r[n] + r[n + 4], B[n] = r[n] - r[n + 4];
  const T e1 = sg(c8 * d(B[1])), e3 = sg(c8 * d(B[3]));
  C[0] = (A[0] + A[2]) + (A[1] + A[3]), C[12] = (A[0] + A[2]) - (A[1] + A[3]);
  C[6] = A[0] - A[2], S[6] = A[3] - A[1];
  C[3] = B[0] + (e3 - e1), S[3] = (e1 + e3) - B[2];
  C[9] = B[0] - (e3 - e1), S[9] = B[2] + (e1 + e3);
  Cplx<T> sv[4], tv[4];
  for (int n = 0; n < 4; ++n) {
    sv[n] = {z[n].re + z[n + 4].re, z[n].im + z[n + 4].im};
    const Cplx<T> w{z[n].re - z[n + 4].re, z[n].im - z[n + 4].im};
    const T pa = sg(c8 * d(w.re)), pb = sg(c8 * d(w.im));
    if (n == 0) tv[n] = w;
    else if (n == 1) tv[n] = {pb - pa, -(pa + pb)};  // times w8^3
    else if (n == 2) tv[n] = {-w.im, w.re};          // times +i
    else tv[n] = {pa + pb, pb - pa};                 // times w8^9 = w8
  }
  Cplx<T> Z[8];
  auto fly = [&](const Cplx<T> u[4], int first) {  // 4-point butterflies, root w4^3
    const Cplx<T> a{u[0].re + u[2].re, u[0].im + u[2].im}, b{u[0].re - u[2].re, u[0].im - u[2].im};
    const Cplx<T> e{u[1].re + u[3].re, u[1].im + u[3].im}, f{u[1].re - u[3].re, u[1].im - u[3].im};
    Z[first] = {a.re + e.re, a.im + e.im};
    Z[first + 4] = {a.re - e.re, a.im - e.im};
    Z[first + 2] = {b.re - f.im, b.im + f.re};  // b + i*f
    Z[first + 6] = {b.re + f.im, b.im - f.re};  // b - i*f
  };
  fly(sv, 0), fly(tv, 1);
  for (int j = 0; j < 8; ++j) {
    const int k = (8 + 3 * j) % 24;
    if (k <= 12) C[k] = Z[j].re, S[k] = -Z[j].im;
    else C[24 - k] = Z[j].re, S[24 - k] = Z[j].im;
  }
  std::vector<T> H(24);
  H[0] = C[0], H[12] = C[12];
  for (int k = 1; k < 12; ++k) H[k] = C[k] + S[k], H[24 - k] = C[k] - S[k];
  return H;
}


QFX_STEPS(24, IsItsWrittenFormulas) {
  check_model<float>(24, 2424, model24<float>);
  check_model<double>(24, 2424, model24<double>);
}

}  // namespace
