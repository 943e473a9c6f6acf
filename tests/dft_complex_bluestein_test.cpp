// The single-precision complex kernels of lengths 47 and 59 (Bluestein):
// the signs of zero their all-zero inputs give, and every output bit for bit
// against the written steps of each kernel evaluated here in scalar form:
// pre-chirp, the two transforms of the convolution, the filter product,
// post-chirp and scale, with the chirp and the filter spectrum computed from
// their definitions in extended precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "reference.h"
#include "support/bits.h"
#include "support/complex_kernels.h"
#include "support/exports.h"

namespace {

using qfxtest::minus_i;
using qfxtest::plus_i;
using qfxtest::twiddle;
using C = qfxtest::StepCx<float>;

const long double kPi = 3.141592653589793238462643383279502884L;

// cos and sin of 2*pi*r/q, r reduced as an integer, rounded to float; the
// exact zeros of the quarter turns are +0.0.
float cos_turn(long r, long q) {
  // A remainder keeps the sign of r, so q is added and the remainder taken again: r = -5 with q =
  // 96 becomes 91.
  r = ((r % q) + q) % q;
  // At a quarter turn 4r/q is 0 to 3 and picks an exact value: r = 24, q = 96 gives index 1 and
  // cosine 0. Evaluating at a rounded pi/2 would in general leave a tiny nonzero, which changes
  // the signs of zero further on.
  if ((4 * r) % q == 0) return static_cast<float>(std::array<int, 4>{{1, 0, -1, 0}}[4 * r / q]) + 0.0f;
  return static_cast<float>(qfxtest::cos_ext(2 * kPi * r / q));
}
float sin_turn(long r, long q) {
  r = ((r % q) + q) % q;
  // The same choice for the sine: r = 72, q = 96 gives index 3 and exactly -1.
  if ((4 * r) % q == 0) return static_cast<float>(std::array<int, 4>{{0, 1, 0, -1}}[4 * r / q]) + 0.0f;
  return static_cast<float>(qfxtest::sin_ext(2 * kPi * r / q));
}

// The product by a constant u: Re u*Re v - Im u*Im v, Re v*Im u + Im v*Re u.
C mulc(C u, C v) { return {u.re * v.re - u.im * v.im, v.re * u.im + v.im * u.re}; }
// Flips the sign of zeros too: neg of +0.0 is -0.0, whereas 0.0f - a would give +0.0. The two
// forms are not interchangeable here.
C neg(C a) { return {-a.re, -a.im}; }
// -i*(x + i*y) = y - i*x: an exchange and one sign change, with no rounding.
C times_minus_i(C a) { return {a.im, -a.re}; }
using qfxtest::times_i;

// n is the transform length and m the length of the convolution. m must be at least 2n - 1, or the
// two halves of the even filter would overlap: 96 against 93 for 47, 128 against 117 for 59.
struct Kernel {
  int n, m;
  bool inverse;
};

// The chirp: forward exp(-2*pi*i*h*k^2/N) with h = (N + 1)/2, inverse
// exp(+i*pi*k^2/N); +0.0 in both parts from index N on.
C chirp(const Kernel& K, int k) {
  // written_steps does ask for index N itself, where this zero times a zero input gives +0.0 in
  // both parts.
  if (k >= K.n) return {0.0f, 0.0f};
  if (!K.inverse) {
    // 2h = N + 1 is 1 modulo N, so h acts as one half and the exponent can be reduced modulo N in
    // integers, before any rounding. N = 47 has h = 24, and k = 2 gives 96 mod 47 = 2.
    const long r = (static_cast<long>(K.n + 1) / 2 * k * k) % K.n;
    // At k = 0 the negated sine is -0.0; adding +0.0 makes it +0.0, and leaves other values alone.
    return {cos_turn(r, K.n), -sin_turn(r, K.n) + 0.0f};
  }
  // Here the exponent is half a turn per unit, so it repeats only modulo 2N: N = 59, k = 11 gives
  // 121 mod 118 = 3, the angle 2*pi*3/118.
  const long r = (static_cast<long>(k) * k) % (2 * K.n);
  return {cos_turn(r, 2 * K.n), sin_turn(r, 2 * K.n)};
}

// H[j] = (1/M)*sum over the even filter of conj(c[m])*exp(-2*pi*i*m*j/M).
C filter(const Kernel& K, int j) {
  // The term m = 0 is conj(c[0]) = 1, so the sum starts there.
  long double re = 1, im = 0;
  for (int m = 1; m < K.n; ++m) {
    long double a;
    // a is the angle of conj(c[m]), hence the sign opposite to the chirp's in both directions.
    if (!K.inverse) a = 2 * kPi * ((static_cast<long>(K.n + 1) / 2 * m * m) % K.n) / K.n;
    else a = -kPi * ((static_cast<long>(m) * m) % (2 * K.n)) / K.n;
    // Filter entries m and M - m are equal, so their two exponentials add up to 2*cos(2*pi*m*j/M),
    // and the loop needs only m below N.
    const long double w = 2 * qfxtest::cos_ext(2 * kPi * ((static_cast<long>(m) * j) % K.m) / K.m);
    re += qfxtest::cos_ext(a) * w;
    im += qfxtest::sin_ext(a) * w;
  }
  // Dividing here puts the 1/M of the convolution into the filter; neither transform applies a
  // scale of its own.
  re /= K.m;
  im /= K.m;
  // Sums that cancel in exact arithmetic leave a residue far below a float's precision here; it is
  // replaced by +0.0 so that its sign cannot reach the products.
  auto f = [](long double v) { return std::fabs(static_cast<double>(v)) < 1e-15 ? 0.0f : static_cast<float>(v); };
  return {f(re), f(im)};
}

// ------------------------------------------------------------ 12 x 8 (inverse 47)

std::vector<C> first_12x8(const std::vector<C>& a) {
  // Positive-exponent transform of 96 points at index c + 8r: twelve points over r, twiddles, then
  // eight points over c. Rows 6 to 11 are padding and are not read. h is cos 45 degrees, s3 is cos
  // 30 degrees, which is also sin 60 degrees.
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  const C zero{0.0f, 0.0f};
  std::vector<C> U(96);
  std::array<std::array<C, 12>, 8> T;
  for (int c = 0; c < 8; ++c) {
    auto row = [&](int r) { return a[c + 8 * r]; };
    // X[q] is the three-point transform of rows (4i + 3q) mod 12 for i = 0, 1, 2: rows 0, 4, 8,
    // then 3, 7, 11, then 6, 10, 2, then 9, 1, 5. This index map needs no twiddles between the
    // factors 3 and 4.
    std::array<std::array<C, 3>, 4> X;
    {
      const C x0 = row(0), x1 = row(4), t = x0 - 0.5f * x1, u = s3 * x1;
      X[0] = {x0 + x1, plus_i(t, u), minus_i(t, u)};
    }
    // Rows 7 and 11 are padding, so each output is row 3 itself, with no arithmetic.
    X[1] = {row(3), row(3), row(3)};
    {
      // Row 2 is the last member of its group and the other two are padding. The differences from
      // an explicit zero matter: zero - x2 is +0.0 for x2 = +0.0, where a negation would give
      // -0.0.
      const C x2 = row(2), d = zero - x2, t = zero - 0.5f * x2, u = s3 * d;
      X[2] = {x2, plus_i(t, u), minus_i(t, u)};
    }
    {
      const C s = row(1) + row(5), d = row(1) - row(5), t = zero - 0.5f * s, u = s3 * d;
      X[3] = {s, plus_i(t, u), minus_i(t, u)};
    }
    for (int m = 0; m < 3; ++m) {
      const C S02 = X[0][m] + X[2][m], D02 = X[0][m] - X[2][m], S13 = X[1][m] + X[3][m], D13 = X[1][m] - X[3][m];
      const C o[4] = {S02 + S13, minus_i(D02, D13), S02 - S13, plus_i(D02, D13)};
      // The output k = (4m + 3*r2) mod 12 is m modulo 3 and -r2 modulo 4, which is why o[1] takes
      // minus_i although the exponent is positive: m = 1, r2 = 1 gives k = 7, and 7 mod 4 = 3.
      for (int r2 = 0; r2 < 4; ++r2) T[c][(4 * m + 3 * r2) % 12] = o[r2];
    }
  }
  for (int r = 0; r < 12; ++r) {
    C Z[8];
    // Column 0 is copied, not multiplied by 1 + 0i, since that product can change the sign of a
    // zero.
    for (int c = 0; c < 8; ++c) Z[c] = c == 0 ? T[c][r] : twiddle(T[c][r], cos_turn(c * r, 96), sin_turn(c * r, 96));
    const C e0 = Z[0] + Z[4], e1 = Z[0] - Z[4], e2 = Z[2] + Z[6], e3 = Z[2] - Z[6];
    const C o0 = Z[1] + Z[5], o1 = Z[1] - Z[5], o2 = Z[3] + Z[7], o3 = Z[3] - Z[7];
    const C E0 = e0 + e2, E2 = e0 - e2, O0 = o0 + o2, O2 = o0 - o2;
    const C E1 = plus_i(e1, e3), E3 = minus_i(e1, e3), O1 = plus_i(o1, o3), O3 = minus_i(o1, o3);
    // P1 is O1 times h*(1 + i). P3 is O3 times h*(-1 - i), a quarter turn past the root wanted for
    // output 3, so the output list takes it back with minus_i(E3, P3) and plus_i for output 7.
    const float a1 = O1.re * h, b1 = O1.im * h, a3 = O3.re * -h, b3 = O3.im * h;
    const C P1{a1 - b1, a1 + b1}, P3{a3 + b3, a3 - b3};
    const C out[8] = {E0 + O0, E1 + P1, plus_i(E2, O2), minus_i(E3, P3), E0 - O0, E1 - P1, minus_i(E2, O2), plus_i(E3, P3)};
    for (int k2 = 0; k2 < 8; ++k2) U[r + 12 * k2] = out[k2];
  }
  return U;
}

// The negative-exponent counterpart of first_12x8. All 96 inputs are read, because the filter
// product fills them, but only outputs 0 to 47 are formed.
std::vector<C> second_12x8(const std::vector<C>& P) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  std::vector<C> y(48);
  std::array<std::array<C, 12>, 8> T;
  for (int c = 0; c < 8; ++c) {
    std::array<std::array<C, 3>, 4> X;
    for (int q = 0; q < 4; ++q) {
      // The same (4i + 3q) mod 12 row map as in first_12x8, now with three live members in each
      // group.
      const C x0 = P[c + 8 * ((3 * q) % 12)], x1 = P[c + 8 * ((4 + 3 * q) % 12)], x2 = P[c + 8 * ((8 + 3 * q) % 12)];
      const C s = x1 + x2, d = x1 - x2, t = x0 - 0.5f * s, u = s3 * d;
      X[q] = {x0 + s, minus_i(t, u), plus_i(t, u)};
    }
    for (int m = 0; m < 3; ++m) {
      const C S02 = X[0][m] + X[2][m], D02 = X[0][m] - X[2][m], S13 = X[1][m] + X[3][m], D13 = X[1][m] - X[3][m];
      // With the exponent negated, the -r2 of the output map puts plus_i at o[1].
      const C o[4] = {S02 + S13, plus_i(D02, D13), S02 - S13, minus_i(D02, D13)};
      for (int r2 = 0; r2 < 4; ++r2) T[c][(4 * m + 3 * r2) % 12] = o[r2];
    }
  }
  for (int r = 0; r < 12; ++r) {
    C Z[8];
    for (int c = 0; c < 8; ++c)
      Z[c] = c == 0 ? T[c][r] : twiddle(T[c][r], cos_turn(c * r, 96), -sin_turn(c * r, 96) + 0.0f);
    const C e0 = Z[0] + Z[4], e1 = Z[0] - Z[4], e2 = Z[2] + Z[6], e3 = Z[2] - Z[6];
    const C o0 = Z[1] + Z[5], o1 = Z[1] - Z[5], o2 = Z[3] + Z[7], o3 = Z[3] - Z[7];
    const C E0 = e0 + e2, E2 = e0 - e2, O0 = o0 + o2, O2 = o0 - o2;
    const C E1 = minus_i(e1, e3), E3 = plus_i(e1, e3), O1 = minus_i(o1, o3), O3 = plus_i(o1, o3);
    const float a1 = O1.re * h, b1 = O1.im * h, a3 = O3.re * -h, b3 = O3.im * h;
    const C P1{a1 - b1, a1 + b1}, P3{a3 + b3, a3 - b3};
    // Outputs 4 to 7 of the eight-point step would land at index 48 and above, which post-chirp
    // does not use. P1 carries h*(1 + i), so minus_i turns it into the needed h*(1 - i); P3
    // already has its root.
    const C out[4] = {E0 + O0, minus_i(E1, P1), minus_i(E2, O2), E3 + P3};
    for (int k2 = 0; k2 < 4; ++k2) y[r + 12 * k2] = out[k2];
  }
  return y;
}

// ------------------------------------------------------------ 3 x 4 x 4 x 2 (forward 47)

C t3(C u, int k3, float h) {
  // Multiplies u by exp(-2*pi*i*k3/8) with one addition per part before the product by h. Adding
  // first rounds differently from multiplying first, so the order must stay. k3 = 0 returns u
  // untouched.
  const float s = u.re + u.im, d = u.im - u.re;
  switch (k3) {
    case 1: return {s * h, d * h};
    case 2: return times_minus_i(u);
    case 3: return {d * h, s * -h};
  }
  return u;
}

// Four-point transform in natural order; minus_root selects the exponent -2*pi*i/4, otherwise the
// positive one. Only outputs 1 and 3 differ between the two, and they swap.
std::array<C, 4> dft4(const C z[4], bool minus_root) {
  const C S02 = z[0] + z[2], D02 = z[0] - z[2], S13 = z[1] + z[3], D13 = z[1] - z[3];
  if (minus_root) return {S02 + S13, minus_i(D02, D13), S02 - S13, plus_i(D02, D13)};
  return {S02 + S13, plus_i(D02, D13), S02 - S13, minus_i(D02, D13)};
}

std::vector<C> first_3x4x4x2(const std::vector<C>& a) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  // Negative-exponent transform with index n = c' + 8j + 32i. u1[c] is the three-point step over i
  // with the twiddle exp(-2*pi*i*j*k1/12), j = c/8, already merged in, so each group of eight
  // columns has its own formula. Entries from 48 on are padding.
  std::array<std::array<C, 3>, 32> u1;
  for (int c = 0; c < 32; ++c) {
    const C x0 = a[c];
    if (c < 8) {
      // j = 0: no twiddle, and the third point is padding, which leaves a two-input transform.
      const C x1 = a[c + 32], p = x0 - 0.5f * x1, s = s3 * x1;
      u1[c] = {x0 + x1, minus_i(p, s), plus_i(p, s)};
    } else if (c < 16) {
      // j = 1: the twelfth root merges with the cube roots. For k1 = 1 the factors of x0 and x1
      // become s3 - i/2 and -s3 - i/2, so the sum is s3*d - i*t/2.
      const C x1 = a[c + 32], t = x0 + x1, d = x0 - x1;
      u1[c] = {t, minus_i(s3 * d, 0.5f * t), minus_i(0.5f * t, s3 * d)};
    } else if (c < 24) {
      // j = 2: a[c + 32] is padding too, so only x0 remains, turned by -60 degrees for k1 = 1 and
      // by -120 degrees for k1 = 2.
      u1[c] = {x0, minus_i(0.5f * x0, s3 * x0), minus_i(neg(0.5f * x0), s3 * x0)};
    } else {
      // j = 3: the turns are -90 and -180 degrees, which need no multiplication.
      u1[c] = {x0, times_minus_i(x0), neg(x0)};
    }
  }
  std::array<std::array<C, 12>, 8> u2;  // [c'][K2]
  for (int cp = 0; cp < 8; ++cp)
    for (int k1 = 0; k1 < 3; ++k1) {
      const C z[4] = {u1[cp][k1], u1[cp + 8][k1], u1[cp + 16][k1], u1[cp + 24][k1]};
      const auto o = dft4(z, true);
      for (int k2 = 0; k2 < 4; ++k2) u2[cp][k1 + 3 * k2] = o[k2];
    }
  std::vector<C> A(96);
  for (int K2 = 0; K2 < 12; ++K2) {
    // kappa is K2 moved into -11..0. It differs from K2 by 12, which over c' is an eighth root, so
    // the results simply land 12 places lower and the twiddle angles below are not negative.
    const int kappa = K2 == 0 ? 0 : K2 - 12;
    C v[8];
    for (int cp = 0; cp < 8; ++cp)
      v[cp] = cp == 0 ? u2[cp][K2] : twiddle(u2[cp][K2], cos_turn(-cp * kappa, 96), sin_turn(-cp * kappa, 96));
    std::array<std::array<C, 4>, 2> u3;
    for (int c3 = 0; c3 < 2; ++c3) {
      const C z[4] = {v[c3], v[c3 + 2], v[c3 + 4], v[c3 + 6]};
      u3[c3] = dft4(z, true);
      if (c3 == 1)
        for (int k3 = 0; k3 < 4; ++k3) u3[c3][k3] = t3(u3[c3][k3], k3, h);
    }
    for (int k3 = 0; k3 < 4; ++k3) {
      const int K3 = kappa + 12 * k3;
      // K3 can be negative and wraps modulo 96: K2 = 5 gives kappa = -7, so k3 = 0 fills entries
      // 89 and 41. The sum and the difference are 48 places apart.
      A[(K3 + 96) % 96] = u3[0][k3] + u3[1][k3];
      A[(K3 + 48 + 96) % 96] = u3[0][k3] - u3[1][k3];
    }
  }
  return A;
}

std::vector<C> second_3x4x4x2(const std::vector<C>& Y) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  // Positive-exponent transform over inputs at q' = q'' + 8*j2, with q'' from 0 down to -7. The
  // maps are keyed by these signed indices, so q' runs from -3 to 28 and not from 0 to 31.
  std::map<int, std::array<C, 3>> z1;  // by q'
  for (int t = 0; t < 32; t += 4) {
    // Rounds t/8 up, which keeps q'' = q' - 8*j2 within -7..0: t = 4 gives j2 = 1 and q'' from -4
    // to -7, t = 28 gives j2 = 4.
    const int j2 = (t + 7) / 8;
    for (int l = 0; l < 4; ++l) {
      const int qp = t - l;
      C y[3];
      // Reading the three points rotated by j2 multiplies output m1 by a cube root to the power
      // j2*m1. For q' = 4, j2 = 1 the order is Y[68], Y[4], Y[36].
      for (int p = 0; p < 3; ++p) y[p] = Y[(qp + 32 * (((p - j2) % 3 + 3) % 3) + 96) % 96];
      const C sg = y[1] + y[2], dl = y[1] - y[2], A = y[0] - 0.5f * sg, u = s3 * dl;
      C z[3] = {y[0] + sg, plus_i(A, u), minus_i(A, u)};
      for (int m1 = 0; m1 < 3; ++m1) {
        // The twiddle wanted is a twelfth root, +30 degrees per unit of j2*m1. The rotation
        // already gave +120, so -90 remains: a power of -i, with no multiplication.
        const int e = (j2 * m1) % 4;
        z[m1] = e == 1 ? times_minus_i(z[m1]) : e == 2 ? neg(z[m1]) : e == 3 ? times_i(z[m1]) : z[m1];
      }
      z1[qp] = {z[0], z[1], z[2]};
    }
  }
  std::map<int, std::array<C, 12>> z2;  // by q'' = 0..-7
  for (int qpp = 0; qpp >= -7; --qpp)
    for (int m1 = 0; m1 < 3; ++m1) {
      C z[4];
      // Each q'' has exactly four stored partners: j2 = 0 to 3 for q'' of 0 to -3, and j2 = 1 to 4
      // below that. j2 = 4 takes slot 0, as the four-point step has period 4.
      for (int j2 = 0; j2 <= 4; ++j2)
        if (z1.count(qpp + 8 * j2)) z[j2 % 4] = z1[qpp + 8 * j2][m1];
      const auto o = dft4(z, false);
      for (int m2 = 0; m2 < 4; ++m2) z2[qpp][m1 + 3 * m2] = o[m2];
    }
  std::vector<C> y(48);
  for (int M2 = 0; M2 < 12; ++M2) {
    C v[8];  // |q''|
    // v is indexed by |q''|, which reverses the exponent; hence the conjugate twiddle here and the
    // minus root in the steps below, although the whole transform is positive.
    for (int q = 0; q < 8; ++q)
      v[q] = q == 0 ? z2[0][M2] : twiddle(z2[-q][M2], cos_turn(q * M2, 96), -sin_turn(q * M2, 96) + 0.0f);
    std::array<std::array<C, 4>, 2> z3;
    for (int q3 = 0; q3 < 2; ++q3) {
      const C z[4] = {v[q3], v[q3 + 2], v[q3 + 4], v[q3 + 6]};
      z3[q3] = dft4(z, true);
      if (q3 == 1)
        for (int m3 = 0; m3 < 4; ++m3) z3[q3][m3] = t3(z3[q3][m3], m3, h);
    }
    // Only the sums are kept, since the differences belong to outputs 48 to 95.
    for (int m3 = 0; m3 < 4; ++m3) y[M2 + 12 * m3] = z3[0][m3] + z3[1][m3];
  }
  return y;
}

// ------------------------------------------------------------ 8 x 16, forward 59

// A value whose imaginary part may be held negated (E for -E).
struct Held {
  // im holds the negative of the true imaginary part when neg is set. The magnitude is the same
  // either way, but an exact cancellation is not: -(x - x) is -0.0 while y - y is +0.0, so the
  // helpers follow which form is stored.
  float re, im;
  bool neg = false;
};
Held plain(C a) { return {a.re, a.im, false}; }
Held hadd(Held a, Held b) {
  // Two held values stay held; a mixed pair becomes plain through a subtraction, with the plain
  // part first.
  if (a.neg && b.neg) return {a.re + b.re, a.im + b.im, true};
  if (b.neg) return {a.re + b.re, a.im - b.im};
  if (a.neg) return {a.re + b.re, b.im - a.im};
  return {a.re + b.re, a.im + b.im};
}
Held hsub(Held a, Held b) {
  // The callers are arranged so that this pair does not occur; the failure reports a change that
  // breaks the arrangement.
  if (a.neg && b.neg) ADD_FAILURE() << "difference of two held values";
  if (b.neg) return {a.re - b.re, a.im + b.im};
  // The stored -E minus a plain F is -(E - F) = -E + F, so the stored parts are added and the
  // result stays held.
  if (a.neg) return {a.re - b.re, a.im + b.im, true};
  return {a.re - b.re, a.im - b.im};
}
// a + i*b and a - i*b of plain a.
C hplus_i(Held a, Held b) {
  // For a held b the true imaginary part is -b.im, so a.re - (-b.im) becomes an addition.
  if (a.neg) ADD_FAILURE() << "exchange into a held value";
  return b.neg ? C{a.re + b.im, a.im + b.re} : C{a.re - b.im, a.im + b.re};
}
C hminus_i(Held a, Held b) {
  if (a.neg) ADD_FAILURE() << "exchange into a held value";
  return b.neg ? C{a.re - b.im, a.im - b.re} : C{a.re + b.im, a.im - b.re};
}
C settle(Held a) {
  // An output must be plain by now; a held one would be written with the wrong sign.
  if (a.neg) ADD_FAILURE() << "held output";
  return {a.re, a.im};
}
// The eighth-root product with the multipliers p and q: D + e*i*E.
Held eighth(C x, float p, float q, bool held) {
  // With p = -h, q = h and held set, x = (1, 2) gives re = -3h and stored im = h, so the true
  // value is -3h - i*h, which is x times h*(-1 + i).
  const float al = x.re * p, be = x.im * q;
  return {al - be, al + be, held};
}

std::vector<C> transform_4x2x4x4(const std::vector<C>& in, bool first) {
  // Both 128-point transforms of this kernel: first means positive exponent and padded input,
  // otherwise negative exponent and truncated output. Eight points over t at index c + 16t come
  // first, then twiddles, then sixteen points as four by four.
  const float h = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> G;
  for (int c = 0; c < 16; ++c) {
    if (first) {
      auto row = [&](int t) { return in[c + 16 * t]; };
      const C a = row(0), b = row(1), d = row(2);
      const C R0 = a + d, R2 = a - d, R1 = plus_i(a, d), R3 = minus_i(a, d);
      C S0 = b, S1 = b, S2 = b, S3 = b;
      // Row 3 is read up to index 59, one past the data, where pre-chirp leaves a computed zero.
      // For c of 12 and more it is skipped, and S0 to S3 stay equal to b.
      if (c + 48 <= 59) {
        const C e = row(3);
        S0 = b + e, S2 = b - e, S1 = plus_i(b, e), S3 = minus_i(b, e);
      }
      const Held DE1 = eighth(S1, h, h, false), DE3 = eighth(S3, -h, h, true);
      G[c] = {R0 + S0, settle(hadd(plain(R1), DE1)), plus_i(R2, S2), settle(hadd(plain(R3), DE3)),
              R0 - S0, settle(hsub(plain(R1), DE1)), minus_i(R2, S2), settle(hsub(plain(R3), DE3))};
    } else {
      C s[4], d[4];
      for (int t = 0; t < 4; ++t) s[t] = in[c + 16 * t] + in[c + 16 * (t + 4)], d[t] = in[c + 16 * t] - in[c + 16 * (t + 4)];
      const C R0 = s[0] + s[2], R2 = s[0] - s[2], R1 = minus_i(d[0], d[2]), R3 = plus_i(d[0], d[2]);
      const C S0 = s[1] + s[3], S2 = s[1] - s[3], S1 = minus_i(d[1], d[3]), S3 = plus_i(d[1], d[3]);
      const Held DE1 = eighth(S1, h, -h, true), DE3 = eighth(S3, -h, -h, false);
      G[c] = {R0 + S0, settle(hadd(plain(R1), DE1)), minus_i(R2, S2), settle(hadd(plain(R3), DE3)),
              R0 - S0, settle(hsub(plain(R1), DE1)), plus_i(R2, S2), settle(hsub(plain(R3), DE3))};
    }
  }
  // The truncated output has 60 entries, one more than post-chirp uses; put drops the rest.
  std::vector<C> U(first ? 128 : 60);
  for (int m = 0; m < 8; ++m) {
    C T[16];
    for (int c = 0; c < 16; ++c)
      T[c] = c == 0 ? G[c][m] : twiddle(G[c][m], cos_turn(c * m, 128), (first ? 1 : -1) * sin_turn(c * m, 128) + 0.0f);
    Held Y[4][4];  // [k1][c1]
    for (int c1 = 0; c1 < 4; ++c1) {
      const C e0 = T[c1] + T[c1 + 8], e1 = T[c1] - T[c1 + 8], f0 = T[c1 + 4] + T[c1 + 12], f1 = T[c1 + 4] - T[c1 + 12];
      const C B[4] = {e0 + f0, first ? plus_i(e1, f1) : minus_i(e1, f1), e0 - f0, first ? minus_i(e1, f1) : plus_i(e1, f1)};
      for (int k1 = 0; k1 < 4; ++k1) {
        const float sg = first ? 1.0f : -1.0f;
        const C b = B[k1];
        Held v = plain(b);
        // c1*k1 is the power of the sixteenth root; c8 and s8 are the cosine and sine of 22.5
        // degrees. Power 0 keeps b as it is. Only one of powers 2 and 6 is held in either
        // direction, so for k1 = 2, where both occur, hsub never meets two held values.
        switch (c1 * k1) {
          case 1: v = plain(twiddle(b, c8, sg * s8)); break;
          case 2: v = eighth(b, h, sg * h, !first); break;
          case 3: v = plain(twiddle(b, s8, sg * c8)); break;
          case 4: v = plain(first ? times_i(b) : times_minus_i(b)); break;
          case 6: v = eighth(b, -h, sg * h, first); break;
          case 9: v = plain(twiddle(b, -c8, -sg * s8)); break;
        }
        Y[k1][c1] = v;
      }
    }
    for (int k1 = 0; k1 < 4; ++k1) {
      const Held g0 = hadd(Y[k1][0], Y[k1][2]), g1 = hsub(Y[k1][0], Y[k1][2]);
      const Held g2 = hadd(Y[k1][1], Y[k1][3]), g3 = hsub(Y[k1][1], Y[k1][3]);
      auto put = [&](int kp, C v) {
        // Indices past the end are dropped: in the truncated case m = 4, kp = 7 is entry 60.
        if (m + 8 * kp < static_cast<int>(U.size())) U[m + 8 * kp] = v;
      };
      put(k1, settle(hadd(g0, g2)));
      if (first) {
        put(k1 + 8, settle(hsub(g0, g2)));
        put(k1 + 4, hplus_i(g1, g3));
        put(k1 + 12, hminus_i(g1, g3));
      } else {
        // k1 + 8 and k1 + 12 would start at entry 64, so the truncated transform leaves them out.
        put(k1 + 4, hminus_i(g1, g3));
      }
    }
  }
  return U;
}

// ------------------------------------------------------------ 8 x 16, inverse 59

std::vector<C> padded_128(const std::vector<C>& u) {
  // The same positive-exponent transform of padded input as for forward 59, but with the
  // eighth-root products written out in plain form. The two differ in operand order and in where
  // signs are applied, so they are not merged.
  const float w = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> A;
  for (int c = 0; c < 16; ++c) {
    const C a0 = u[c], a1 = u[c + 16], a2 = u[c + 32];
    const C e0 = a0 + a2, e2 = a0 - a2, e1 = plus_i(a0, a2), e3 = minus_i(a0, a2);
    C o0 = a1, o1 = a1, o2 = a1, o3 = a1;
    // As in transform_4x2x4x4, index 59 counts as live, and beyond it the odd outputs are just a1.
    if (c + 48 <= 59) {
      const C a3 = u[c + 48];
      o0 = a1 + a3, o2 = a1 - a3, o1 = plus_i(a1, a3), o3 = minus_i(a1, a3);
    }
    const C d1{w * o1.re - w * o1.im, w * o1.re + w * o1.im};
    const C d3{-w * o3.re - w * o3.im, w * o3.re - w * o3.im};
    A[c] = {e0 + o0, e1 + d1, plus_i(e2, o2), e3 + d3, e0 - o0, e1 - d1, minus_i(e2, o2), e3 - d3};
  }
  std::vector<C> U(128);
  for (int k1 = 0; k1 < 8; ++k1) {
    C t[16];
    for (int c = 0; c < 16; ++c) t[c] = c == 0 ? A[c][k1] : twiddle(A[c][k1], cos_turn(c * k1, 128), sin_turn(c * k1, 128));
    C P[8], D[8];
    for (int c = 0; c < 8; ++c) P[c] = t[c] + t[c + 8], D[c] = t[c] - t[c + 8];
    C W[4][4];
    for (int r = 0; r < 4; ++r) {
      const C E[4] = {P[r] + P[r + 4], plus_i(D[r], D[r + 4]), P[r] - P[r + 4], minus_i(D[r], D[r + 4])};
      for (int q = 0; q < 4; ++q) {
        const C e = E[q];
        switch (r * q) {
          case 0: W[r][q] = e; break;
          case 1: W[r][q] = twiddle(e, c8, s8); break;
          case 2: W[r][q] = C{w * e.re - w * e.im, w * e.re + w * e.im}; break;
          case 3: W[r][q] = twiddle(e, s8, c8); break;
          case 4: W[r][q] = times_i(e); break;
          // The imaginary part is formed negated and then flipped. w*e.re - w*e.im would agree
          // except on exact cancellation, where it gives +0.0 and this gives -0.0.
          case 6: W[r][q] = C{-w * e.re - w * e.im, -(-w * e.re + w * e.im)}; break;
          case 9: W[r][q] = twiddle(e, -c8, -s8); break;
        }
      }
    }
    for (int q = 0; q < 4; ++q) {
      const C F = W[0][q] + W[2][q], Fp = W[0][q] - W[2][q], G = W[1][q] + W[3][q], Gp = W[1][q] - W[3][q];
      const int L = k1 + 8 * q;
      // Outputs a quarter of the length apart: k1 = 1, q = 2 has L = 17 and fills entries 17, 81,
      // 49 and 113.
      U[L] = F + G, U[L + 64] = F - G, U[L + 32] = plus_i(Fp, Gp), U[L + 96] = minus_i(Fp, Gp);
    }
  }
  return U;
}

std::vector<C> truncated_128(const std::vector<C>& V) {
  // Negative-exponent transform of all 128 filter products, returning entries 0 to 59. The first
  // step pairs inputs 64 apart, then combines even and odd rows.
  const float w = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> D;
  for (int c = 0; c < 16; ++c) {
    C P[4], Q[4];
    for (int e = 0; e < 4; ++e) P[e] = V[c + 16 * e] + V[c + 16 * e + 64], Q[e] = V[c + 16 * e] - V[c + 16 * e + 64];
    C G[2][4];
    for (int s = 0; s < 2; ++s)
      G[s][0] = P[s] + P[s + 2], G[s][2] = P[s] - P[s + 2], G[s][1] = minus_i(Q[s], Q[s + 2]), G[s][3] = plus_i(Q[s], Q[s + 2]);
    // sig1 is the negated imaginary part of G[1][1]*h*(1 - i), so D[c] subtracts it where the
    // other terms add; tau3 has its true sign and is added.
    const float x1 = G[1][1].re * w, y1 = G[1][1].im * -w, rho1 = x1 - y1, sig1 = x1 + y1;
    const float x3 = G[1][3].re * -w, y3 = G[1][3].im * -w, rho3 = x3 - y3, tau3 = x3 + y3;
    D[c] = {G[0][0] + G[1][0], C{G[0][1].re + rho1, G[0][1].im - sig1}, C{G[0][2].re + G[1][2].im, G[0][2].im - G[1][2].re},
            C{G[0][3].re + rho3, G[0][3].im + tau3}, G[0][0] - G[1][0], C{G[0][1].re - rho1, G[0][1].im + sig1},
            C{G[0][2].re - G[1][2].im, G[0][2].im + G[1][2].re}, C{G[0][3].re - rho3, G[0][3].im - tau3}};
  }
  std::vector<C> t(60);
  for (int r = 0; r < 8; ++r) {
    C W[16];
    for (int c = 0; c < 16; ++c)
      W[c] = c == 0 ? D[c][r] : twiddle(D[c][r], cos_turn(c * r, 128), -sin_turn(c * r, 128) + 0.0f);
    C Ap[4][4];
    // Kept across the c0 loop because the p = 2 output below needs the sum before its negation.
    float sigma12 = 0;  // sigma of A'[1, 2]
    for (int c0 = 0; c0 < 4; ++c0) {
      const C E0 = W[c0] + W[c0 + 8], E1 = W[c0] - W[c0 + 8], F0 = W[c0 + 4] + W[c0 + 12], F1 = W[c0 + 4] - W[c0 + 12];
      const C A[4] = {E0 + F0, minus_i(E1, F1), E0 - F0, plus_i(E1, F1)};
      for (int p = 0; p < 4; ++p) {
        const C a = A[p];
        switch (c0 * p) {
          case 0: Ap[c0][p] = a; break;
          case 1: Ap[c0][p] = twiddle(a, c8, -s8); break;
          case 2: {
            const float x = a.re * w, y = a.im * -w;
            Ap[c0][p] = C{x - y, -(x + y)};
            // Power 2 is also reached by c0 = 2, p = 1, so the test on c0 keeps that value from
            // overwriting this one.
            if (c0 == 1) sigma12 = x + y;
            break;
          }
          case 3: Ap[c0][p] = twiddle(a, s8, -c8); break;
          case 4: Ap[c0][p] = C{a.im, -a.re}; break;
          case 6: {
            const float x = a.re * -w, y = a.im * -w;
            Ap[c0][p] = C{x - y, x + y};
            break;
          }
          case 9: Ap[c0][p] = twiddle(a, -c8, s8); break;
        }
      }
    }
    for (int p = 0; p < 4; ++p) {
      const C R0 = Ap[0][p] + Ap[2][p], R1 = Ap[0][p] - Ap[2][p], S0 = Ap[1][p] + Ap[3][p], S1 = Ap[1][p] - Ap[3][p];
      t[r + 8 * p] = R0 + S0;
      // For p = 3 the upper output is r + 56, which passes the end from r = 4 on.
      if (r + 8 * p + 32 >= 60) continue;
      if (p == 2) {
        // N is the negative of S1.im, so R1.re - N has the value minus_i would give. The two can
        // differ in the sign of a zero: for R1.re = -0.0 and N = +0.0 this stays -0.0.
        const float N = sigma12 + Ap[3][2].im;
        t[r + 48] = C{R1.re - N, R1.im - S1.re};
      } else {
        t[r + 8 * p + 32] = minus_i(R1, S1);
      }
    }
  }
  return t;
}

// ------------------------------------------------------------ the kernels

struct Case {
  const char* name;
  Kernel k;
  std::function<std::vector<C>(const std::vector<C>&)> first, second;
  // Output indices whose real or imaginary part is -0.0 for all-zero input; those not listed must
  // give +0.0.
  std::vector<int> re_negative_zeros, im_negative_zeros;
  // Chirp and filter values as printed: (index, real part, imaginary part).
  std::vector<std::tuple<int, float, float>> printed_chirp, printed_filter;
};

std::vector<Case> cases() {
  return {
      {"qfxsDFTFwd_CToC_47_32fc", {47, 96, false}, first_3x4x4x2, second_3x4x4x2,
       {1, 3, 8, 12, 16, 17, 30, 31, 35, 39, 44, 46}, {6, 9, 13, 18, 19, 20, 27, 28, 29, 34, 38, 41},
       {{0, 1.0f, 0.0f}},
       {{0, -0.010416667f, 0.14282614f}, {48, 0.010416667f, 0.0f}}},
      {"qfxsDFTInv_CToC_47_32fc", {47, 96, true}, first_12x8, second_12x8, {5, 6, 11, 15, 18, 20, 28, 34, 38},
       {7, 8, 12, 16, 21, 23, 25, 30, 33, 37, 43, 44, 45, 46},
       {{0, 1.0f, 0.0f}, {1, 0.99776685f, 0.066792637f}},
       {{0, 0.010416667f, 0.0f}, {1, 0.092094481f, -0.098588899f}, {48, -0.010416667f, -0.14282614f}}},
      {"qfxsDFTFwd_CToC_59_32fc", {59, 128, false}, [](const std::vector<C>& a) { return transform_4x2x4x4(a, true); },
       [](const std::vector<C>& a) { return transform_4x2x4x4(a, false); },
       {1, 3, 5, 8, 11, 14, 18, 19, 26, 27, 28, 29, 30, 31, 32, 33, 40, 41, 45, 48, 51, 54, 56, 58}, {6, 15, 20, 39, 44, 53},
       {{0, 1.0f, 0.0f}, {1, -0.99858272f, 0.053222176f}, {2, 0.9774034f, -0.21138263f}},
       {{0, -0.0078125f, -0.1200179f}, {64, 0.0078125f, 0.0f}, {1, 0.0073656319f, -0.014689296f},
        {32, -0.062802821f, 0.046743587f}}},
      {"qfxsDFTInv_CToC_59_32fc", {59, 128, true}, padded_128, truncated_128, {6, 7, 13, 17, 20, 23, 25, 35, 44, 49},
       {8, 9, 14, 18, 21, 26, 28, 30, 32, 37, 40, 43, 47, 48, 54, 55, 56, 57, 58},
       {{0, 1.0f, 0.0f}, {1, 0.99858272f, 0.053222176f}, {2, 0.97740340f, 0.21138263f}, {3, 0.88735205f, 0.46109250f}},
       {{0, 0.0078125f, 0.0f}, {1, 0.076958112f, -0.080892779f}, {2, 0.012266474f, -0.011565371f},
        {3, 0.074355751f, -0.051511489f}, {16, -0.10714191f, 0.064145602f}, {32, -0.062802821f, -0.046743587f},
        {64, -0.0078125f, 0.12001790f}}},
  };
}

// The written steps: pre-chirp, the first transform over the padded input,
// the filter product, the second transform, post-chirp, scale.
std::vector<float> written_steps(const Case& c, const std::vector<float>& x, float s) {
  const Kernel& K = c.k;
  std::vector<C> a(K.m, C{0.0f, 0.0f});
  // The loop includes index N, so that entry is a computed product of zeros; later entries keep
  // the initial +0.0.
  for (int n = 0; n <= K.n; ++n) a[n] = mulc(chirp(K, n), n < K.n ? C{x[2 * n], x[2 * n + 1]} : C{0.0f, 0.0f});
  const std::vector<C> A = c.first(a);
  std::vector<C> Y(K.m);
  // The filter is evaluated from its sum for each j, about N*M extended-precision terms per call,
  // so this model is slow by design of its definition and shares no table with the kernel.
  for (int j = 0; j < K.m; ++j) Y[j] = mulc(filter(K, j), A[j]);
  const std::vector<C> y = c.second(Y);
  std::vector<float> out;
  for (int k = 0; k < K.n; ++k) {
    const C v = mulc(chirp(K, k), y[k]);
    out.push_back(v.re * s);
    out.push_back(v.im * s);
  }
  return out;
}

// The kernel on x, with src and dst `offset` bytes past a 16-byte boundary
// (in place when `in_place`).
std::vector<float> run(const Case& c, const std::vector<float>& x, int32_t flag, int offset, bool in_place) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const Qfx32fc*, Qfx32fc*, int32_t);
  Fn fn = reinterpret_cast<Fn>(qfxtest::export_address(c.name));
  EXPECT_NE(fn, nullptr) << c.name;
  if (!fn) return {};
  const size_t n = x.size();
  // The buffers are shared by successive calls. The longest case needs 59 * 2 * 4 = 472 bytes plus
  // the offset.
  alignas(16) static unsigned char src_mem[1024 + 16], dst_mem[1024 + 16];
  float* src = reinterpret_cast<float*>(src_mem + offset);
  float* dst = in_place ? src : reinterpret_cast<float*>(dst_mem + offset);
  std::memcpy(src, x.data(), n * sizeof(float));
  // The fill makes an output the kernel skipped show up as -7 instead of a value left from an
  // earlier call.
  if (!in_place)
    for (size_t i = 0; i < n; ++i) dst[i] = -7.0f;
  EXPECT_EQ(fn(reinterpret_cast<const Qfx32fc*>(src), reinterpret_cast<Qfx32fc*>(dst), flag), QFX_STATUS_OK);
  return std::vector<float>(dst, dst + n);
}

class Bluestein : public ::testing::TestWithParam<Case> {};

TEST_P(Bluestein, EveryOutputIsTheWrittenStepsBitForBit) {
  const Case& c = GetParam();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<float> x = qfxtest::interleaved_input<float>(c.k.n, 4700 + seed);
    for (int32_t flag : qfxtest::kFlags) {
      const float s = qfxtest::stored_scale<float>(qfxtest::scale_family(c.k.inverse), flag, c.k.n);
      const std::vector<float> want = written_steps(c, x, s);
      const std::vector<float> got = run(c, x, flag, 0, false);
      for (size_t i = 0; i < want.size(); ++i)
        ASSERT_TRUE(qfxtest::same_value(want[i], got[i]))
            << c.name << " seed " << seed << " flag " << flag << " scalar " << i << ": " << got[i] << " want " << want[i];
    }
  }
}

TEST_P(Bluestein, ZeroInputGivesTheChirpSignsOfZero) {
  const Case& c = GetParam();
  const std::set<int> re(c.re_negative_zeros.begin(), c.re_negative_zeros.end());
  const std::set<int> im(c.im_negative_zeros.begin(), c.im_negative_zeros.end());
  for (float z : {+0.0f, -0.0f})
    for (int32_t flag : qfxtest::kFlags)
      for (int offset : {0, 4, 8})
        for (bool in_place : {false, true}) {
          const std::vector<float> x(2 * c.k.n, z);
          const std::vector<float> got = run(c, x, flag, offset, in_place);
          // The model is run at scale 1.0f for each flag, since the expected signs of zero do not
          // depend on the flag.
          const std::vector<float> model = written_steps(c, x, 1.0f);
          for (int k = 0; k < c.k.n; ++k) {
            const std::string at = std::string(c.name) + " input " + std::to_string(z) + " flag " + std::to_string(flag) +
                                   " offset " + std::to_string(offset) + (in_place ? " in place" : "") + " X[" +
                                   std::to_string(k) + "]";
            // The expectation ignores z: inputs of +0.0 and of -0.0 must give the same signs.
            EXPECT_TRUE(qfxtest::same_bits(got[2 * k], re.count(k) ? -0.0f : +0.0f)) << at << " re " << got[2 * k];
            EXPECT_TRUE(qfxtest::same_bits(got[2 * k + 1], im.count(k) ? -0.0f : +0.0f)) << at << " im " << got[2 * k + 1];
            EXPECT_TRUE(qfxtest::same_bits(model[2 * k], got[2 * k])) << at << " re, written steps";
            EXPECT_TRUE(qfxtest::same_bits(model[2 * k + 1], got[2 * k + 1])) << at << " im, written steps";
          }
        }
}

TEST_P(Bluestein, ChirpAndFilterOfTheWrittenStepsAreThePrintedOnes) {
  // The chirp and the filter spectrum the written steps use, from their
  // definitions, against the values printed for each kernel, and the
  // symmetries the kernels' tables rest on.
  const Case& c = GetParam();
  const Kernel& K = c.k;
  for (const auto& [k, re, im] : c.printed_chirp) {
    EXPECT_TRUE(qfxtest::same_bits(chirp(K, k).re, re)) << "c[" << k << "]";
    EXPECT_TRUE(qfxtest::same_bits(chirp(K, k).im, im)) << "c[" << k << "]";
  }
  for (const auto& [j, re, im] : c.printed_filter) {
    EXPECT_TRUE(qfxtest::same_bits(filter(K, j).re, re)) << "H[" << j << "]";
    EXPECT_TRUE(qfxtest::same_bits(filter(K, j).im, im)) << "H[" << j << "]";
  }
  // Forward, (N - n)^2 equals n^2 modulo N, so the values match. Inverse, the square modulo 2N
  // moves by N because N is odd, which is half a turn and flips both signs.
  for (int n = 1; n < K.n; ++n) {
    const C a = chirp(K, n), b = chirp(K, K.n - n);
    const float sg = K.inverse ? -1.0f : 1.0f;
    EXPECT_TRUE(qfxtest::same_bits(a.re, sg * b.re) && qfxtest::same_bits(a.im, sg * b.im)) << n;
  }
  for (int j = 1; j < K.m; ++j) {
    const C a = filter(K, j), b = filter(K, K.m - j);
    EXPECT_TRUE(qfxtest::same_bits(a.re, b.re) && qfxtest::same_bits(a.im, b.im)) << j;
    // Guards against the flush to zero in filter having removed a real part.
    EXPECT_NE(a.re, 0.0f) << j;
  }
}

TEST_P(Bluestein, ScaleIsTheLastStep) {
  // Flags 1 and 8 (or 2 and 8) agree, and the other flags' outputs are the
  // flag-8 output times the stored scale, rounded once, in both directions.
  if (GetParam().k.inverse) GTEST_SKIP() << "the forward case checks both directions";
  qfxtest::expect_scale_is_the_last_step<float>(GetParam().k.n, 59 + GetParam().k.n);
}

TEST_P(Bluestein, ImpulseGivesTheScaleWithinRounding) {
  const Case& c = GetParam();
  std::vector<float> x(2 * c.k.n, 0.0f);
  x[0] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    // A unit impulse transforms to 1 at each output, so only flags whose stored scale is 1 can be
    // compared with 1.
    if (qfxtest::stored_scale<float>(qfxtest::scale_family(c.k.inverse), flag, c.k.n) != 1.0f) continue;
    const std::vector<float> got = run(c, x, flag, 0, false);
    for (int k = 0; k < c.k.n; ++k) {
      EXPECT_NEAR(got[2 * k], 1.0f, 2.1e-7f) << c.name << " flag " << flag << " X[" << k << "]";
      EXPECT_NEAR(got[2 * k + 1], 0.0f, 2.1e-7f) << c.name << " flag " << flag << " X[" << k << "]";
    }
  }
}

TEST_P(Bluestein, NonFiniteInputReachesEveryOutput) {
  const Case& c = GetParam();
  // First, middle and last input. Each output depends on each input through the convolution, and
  // an infinity turns into NaN where it meets a zero factor or an opposite infinity, as with the
  // zero imaginary part of c[0].
  for (int at : {0, c.k.n / 2, c.k.n - 1})
    for (float v : {INFINITY, NAN}) {
      std::vector<float> x = qfxtest::interleaved_input<float>(c.k.n, 31);
      x[2 * at + 1] = v;
      const std::vector<float> got = run(c, x, 8, 0, false);
      for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(std::isnan(got[i])) << c.name << " input " << at << " scalar " << i;
    }
}

std::vector<Case> built_cases() {
  std::vector<Case> out;
  for (const Case& c : cases())
    if (qfxtest::is_built(c.name)) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Lengths47And59, Bluestein, ::testing::ValuesIn(built_cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
