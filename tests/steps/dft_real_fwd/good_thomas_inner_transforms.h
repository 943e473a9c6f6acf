// The real forward kernels of lengths 40 (GoodThomas 8x5 over the 8-point
// split radix with the root w8^5), 42 (7x3x2), 44 (11x4), 45 (5x9 over the
// 9-point Cooley-Tukey module with the root w9^5), 48 (16x3 over the
// 16-point split radix with the root w16^3) and 50 (25x2 over the 25-point
// Cooley-Tukey module with the root w25^2): their written steps evaluated
// here independently (operands, order of evaluation, the negated values
// carried in place of imaginary parts, the sign forms s*v and 0 - s*v, the
// values formed in double in single precision), the alternative forms the
// kernels must not take, the checks every one of them runs (every output
// bit for bit in both precisions, every flag and format; the formats
// agreeing also on infinities and NaNs; impulses, zeros, in place and
// constant inputs) and the stated values each length's file lists.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_INNER_TRANSFORMS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_INNER_TRANSFORMS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;


// A value that reaches an output: its single value `v`, or a step `w` still
// in double (`wide`); `carried`: the value is the negation of the output
// component it stands for.
template <class E>
struct Out {
  E v = E(0);
  double w = 0.0;
  bool wide = false, carried = false;
};
template <class E>
Out<E> one(E v, bool carried = false) {
  Out<E> o;
  o.v = v, o.carried = carried;
  return o;
}
template <class E>
Out<E> wide(double w, bool carried = false) {
  Out<E> o;
  o.w = w, o.wide = true, o.carried = carried;
  return o;
}

// A complex module output.
template <class E>
struct Bin {
  Out<E> re, im;
};

// Good's output map of a two-factor kernel: bin k of module output Z, taken
// directly or as the conjugate of bin N - k. The stored form follows the
// sign in which the value is carried: s*v where the stored component is the
// carried value, 0 - s*v where it is its negation.
template <class E>
void store(std::vector<E>& out, int n, int k, const Bin<E>& z, const Rule<E>& r, bool has_im = true) {
  const bool conj = k > n / 2;
  const int b = conj ? n - k : k;
  auto put = [&](E& to, const Out<E>& o, bool negate) {
    const bool neg = negate != o.carried;
    if (o.wide)
      to = neg ? r.wide_neg(o.w) : r.wide(o.w);
    else
      to = neg ? r.neg(o.v) : r.one(o.v);
  };
  put(out[2 * b], z.re, false);
  if (has_im) put(out[2 * b + 1], z.im, conj);
}

// Alternatives to the written forms, for the tests that tell them apart.
// 40: the eight column-0 and column-4 outputs rounded before a scaling in
// single precision (ScaledSingle); Re Y[1] and Re Y[3] of the 8-point
// modules from the standalone orientation g1 - g3 (StandaloneTwiddle);
// column 2 of stage 2 on the true imaginary parts, in the form of columns
// 1 and 3 (TrueImag). 42: Im Y[3] of the 7-point modules as the negated
// standalone sum -((s2*e3 - s3*e1) - s1*e2) (StandaloneIm3). 44: column 3 of stage 2 on the true imaginary parts,
// in the form of the other complex columns (TrueImag). 45: Re and Im of
// X[15] rounded before a scaling in single precision (ScaledSingle). 48: Re and Im of
// X[8] and X[16] rounded before a scaling in single precision
// (ScaledSingle); columns 3, 6 and 7 on the true imaginary parts (TrueImag).
enum class Alt { None, ScaledSingle, StandaloneTwiddle, TrueImag, StandaloneIm3 };

// ---------------------------------------------------------------- length 40

// GoodThomas_R 8 x 5: SplitRadixReal_8 with the root w8^5 on the classes,
// then 5-point modules with the root w5^3 on the columns.
template <class E>
std::vector<E> steps40(const std::vector<E>& x, const Rule<E>& r, Alt alt) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c = cos_pi(1, 4), c1 = cos_pi(1, 5), c2 = cos_pi(2, 5), s2 = sin_pi(1, 5), s1 = sin_pi(2, 5);
  // Stage 1: Y[m][b], m = 0..4; column 2 carries Q = -Im.
  Bin<E> Y[5][5];
  for (int b = 0; b < 5; ++b) {
    E a[8];
    for (int j = 0; j < 8; ++j) a[j] = x[(5 * j + 8 * b) % 40];
    const E g1 = step(c * D(a[1] - a[5])), g3 = step(c * D(a[3] - a[7]));
    const E s04 = a[0] + a[4], d04 = a[0] - a[4], s26 = a[2] + a[6], d26 = a[2] - a[6];
    const E s15 = a[1] + a[5], s37 = a[3] + a[7];
    Y[0][b] = {one(E((s04 + s26) + (s15 + s37))), {}};
    Y[4][b] = {one(E((s04 + s26) - (s15 + s37))), {}};
    if (alt == Alt::StandaloneTwiddle) {
      Y[1][b] = {one(E(d04 - (g1 - g3))), one(E((g3 + g1) - d26))};
      Y[3][b] = {one(E(d04 + (g1 - g3))), one(E(d26 + (g3 + g1)))};
    } else {
      Y[1][b] = {one(E(d04 + (g3 - g1))), one(E((g3 + g1) - d26))};
      Y[3][b] = {one(E(d04 - (g3 - g1))), one(E(d26 + (g3 + g1)))};
    }
    Y[2][b] = {one(E(s04 - s26)), one(E(s15 - s37), true)};
  }
  std::vector<E> out(42, E(0));
  // Columns 0 and 4: DirectSymmetric_5_R, the weighted sums outputs in double.
  for (int m : {0, 4}) {
    E T[5];
    for (int b = 0; b < 5; ++b) T[b] = Y[m][b].re.v;
    const E p1 = T[1] + T[4], d1 = T[1] - T[4], p2 = T[2] + T[3], d2 = T[3] - T[2];
    const double re1 = D(T[0]) - c1 * D(p1) + c2 * D(p2), im1 = s2 * D(d1) + s1 * D(d2);
    const double re2 = D(T[0]) + c2 * D(p1) - c1 * D(p2), im2 = s2 * D(d2) - s1 * D(d1);
    store(out, 40, 5 * m, {one(E((T[0] + p1) + p2)), {}}, r, false);
    if (alt == Alt::ScaledSingle) {
      store(out, 40, 5 * m + 8, {one(step(re1)), one(step(im1))}, r);
      store(out, 40, 5 * m + 16, {one(step(re2)), one(step(im2))}, r);
    } else {
      store(out, 40, 5 * m + 8, {wide<E>(re1), wide<E>(im1)}, r);
      store(out, 40, 5 * m + 16, {wide<E>(re2), wide<E>(im2)}, r);
    }
  }
  // Columns 1, 2, 3: the complex DirectSymmetric_5.
  for (int m = 1; m <= 3; ++m) {
    E Tr[5], Ti[5];
    for (int b = 0; b < 5; ++b) Tr[b] = Y[m][b].re.v, Ti[b] = Y[m][b].im.v;
    const bool carried = m == 2 && alt != Alt::TrueImag;
    if (m == 2 && !carried)
      for (E& t : Ti) t = -t;
    const E Pr1 = Tr[1] + Tr[4], Mr1 = Tr[1] - Tr[4], Pr2 = Tr[2] + Tr[3], Mr2 = Tr[3] - Tr[2];
    const E Ar1 = step(D(Tr[0]) - c1 * D(Pr1) + c2 * D(Pr2)), Ar2 = step(D(Tr[0]) + c2 * D(Pr1) - c1 * D(Pr2));
    const E Br1 = step(s2 * D(Mr1) + s1 * D(Mr2)), Br2 = step(s2 * D(Mr2) - s1 * D(Mr1));
    E Ai1, Ai2, Mi1, Mi2, Z0i;
    if (!carried) {
      const E Pi1 = Ti[1] + Ti[4], Pi2 = Ti[2] + Ti[3];
      Mi1 = Ti[1] - Ti[4], Mi2 = Ti[3] - Ti[2];
      Ai1 = step(D(Ti[0]) - c1 * D(Pi1) + c2 * D(Pi2));
      Ai2 = step(D(Ti[0]) + c2 * D(Pi1) - c1 * D(Pi2));
      Z0i = (Ti[0] + Pi1) + Pi2;
    } else {  // H = -Ti
      const E* H = Ti;
      const E Hp1 = H[1] + H[4], Hp2 = H[2] + H[3];
      Mi1 = H[4] - H[1], Mi2 = H[2] - H[3];
      Ai1 = step(c1 * D(Hp1) - D(H[0]) - c2 * D(Hp2));
      Ai2 = step(c1 * D(Hp2) - D(H[0]) - c2 * D(Hp1));
      Z0i = (H[0] + Hp1) + Hp2;  // -Im Z[0]
    }
    const E Bi1 = step(s2 * D(Mi1) + s1 * D(Mi2)), Bi2 = step(s1 * D(Mi1) - s2 * D(Mi2));
    const Bin<E> Z[5] = {{one(E((Tr[0] + Pr1) + Pr2)), one(Z0i, carried)},
                         {one(E(Ar1 - Bi1)), one(E(Ai1 + Br1))},
                         {one(E(Ar2 + Bi2)), one(E(Ai2 + Br2))},
                         {one(E(Ar2 - Bi2)), one(E(Ai2 - Br2))},
                         {one(E(Ar1 + Bi1)), one(E(Ai1 - Br1))}};
    for (int q = 0; q < 5; ++q) store(out, 40, (5 * m + 8 * q) % 40, Z[q], r);
  }
  return out;
}

// ---------------------------------------------------------------- length 42

// The 3-point steps with the root w3^2 on (y0, y1, y2), complex: Z[0..2].
template <class E>
void three_point_root2(const Bin<E> y[3], Bin<E> Z[3], double h) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const E sr = y[1].re.v + y[2].re.v, si = y[1].im.v + y[2].im.v;
  const E tr = step(D(y[0].re.v) - 0.5 * D(sr)), ti = step(D(y[0].im.v) - 0.5 * D(si));
  const E ur = step(h * D(E(y[1].re.v - y[2].re.v))), ui = step(h * D(E(y[1].im.v - y[2].im.v)));
  Z[0] = {one(E(y[0].re.v + sr)), one(E(y[0].im.v + si))};
  Z[1] = {one(E(tr - ui)), one(E(ti + ur))};
  Z[2] = {one(E(tr + ui)), one(E(ti - ur))};
}

// GoodThomas_R 7 x 3 x 2: DirectSymmetric_7_R with the root w7^6, the
// 3-point modules with the root w3^2, the 2-point butterflies.
template <class E>
std::vector<E> steps42(const std::vector<E>& x, const Rule<E>& r, Alt alt) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c1 = cos_pi(2, 7), c2 = cos_pi(3, 7), c3 = cos_pi(1, 7), s1 = sin_pi(2, 7), s2 = sin_pi(4, 7),
               s3 = sin_pi(6, 7), h = sin_pi(1, 3);
  // Stage 1: Y[k1][m][q].
  Bin<E> Y[4][3][2];
  for (int m = 0; m < 3; ++m)
    for (int q = 0; q < 2; ++q) {
      E u[7];
      for (int j = 0; j < 7; ++j) u[j] = x[(6 * j + 14 * m + 21 * q) % 42];
      const E a1 = u[1] + u[6], a2 = u[5] + u[2], a3 = u[4] + u[3];
      const E e1 = u[1] - u[6], e2 = u[5] - u[2], e3 = u[4] - u[3];
      const double x0 = D(u[0]);
      Y[0][m][q] = {one(E(((a1 + a2) + a3) + u[0])), {}};
      Y[1][m][q] = {one(step(c1 * D(a1) - c2 * D(a2) - c3 * D(a3) + x0)),
                    one(step(s1 * D(e1) - s2 * D(e2) - s3 * D(e3)))};
      Y[2][m][q] = {one(step(x0 - c2 * D(a1) - c3 * D(a2) + c1 * D(a3))),
                    one(step(s2 * D(e1) + s3 * D(e2) + s1 * D(e3)))};
      Y[3][m][q] = {one(step(x0 - c3 * D(a1) + c1 * D(a2) - c2 * D(a3))),
                    one(alt == Alt::StandaloneIm3 ? E(-step(s2 * D(e3) - s3 * D(e1) - s1 * D(e2)))
                                                  : step(s3 * D(e1) + s1 * D(e2) - s2 * D(e3)))};
    }
  // Stage 2: Z[k1][k2][q]; column 0 real (Z[0][2] not formed).
  Bin<E> Z[4][3][2];
  for (int q = 0; q < 2; ++q) {
    const E y0 = Y[0][0][q].re.v, y1 = Y[0][1][q].re.v, y2 = Y[0][2][q].re.v;
    const E sg = y1 + y2;
    Z[0][0][q] = {one(E(y0 + sg)), one(E(0))};
    Z[0][1][q] = {one(step(D(y0) - 0.5 * D(sg))), one(step(h * D(E(y1 - y2))))};
    for (int k1 = 1; k1 <= 3; ++k1) {
      const Bin<E> y[3] = {Y[k1][0][q], Y[k1][1][q], Y[k1][2][q]};
      Bin<E> z[3];
      three_point_root2(y, z, h);
      for (int k2 = 0; k2 < 3; ++k2) Z[k1][k2][q] = z[k2];
    }
  }
  // Stage 3 and the output map.
  std::vector<E> out(44, E(0));
  for (int k1 = 0; k1 <= 3; ++k1)
    for (int k2 = 0; k2 < 3; ++k2) {
      if (k1 == 0 && k2 == 2) continue;
      const Bin<E>& P = Z[k1][k2][0];
      const Bin<E>& Q = Z[k1][k2][1];
      const bool real = k1 == 0 && k2 == 0;
      store(out, 42, (6 * k1 + 14 * k2) % 42, {one(E(P.re.v + Q.re.v)), one(E(P.im.v + Q.im.v))}, r, !real);
      store(out, 42, (6 * k1 + 14 * k2 + 21) % 42, {one(E(P.re.v - Q.re.v)), one(E(P.im.v - Q.im.v))}, r, !real);
    }
  return out;
}

// ---------------------------------------------------------------- length 44

// GoodThomas_R 11 x 4: DirectSymmetric_11_R with the root w11^4 on the
// classes, then the 4-point butterflies with the root +i on the columns.
template <class E>
std::vector<E> steps44(const std::vector<E>& x, const Rule<E>& r, Alt alt) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  // c_e = |cos(2*pi*e/11)|, s_e = sin(2*pi*e/11).
  double c[6], s[6];
  for (int e = 1; e <= 5; ++e) c[e] = std::fabs(cos_pi(2 * e, 11)), s[e] = sin_pi(2 * e, 11);
  // Stage 1: Y[m][cl], m = 0..5; column 3 carries J = -Im.
  Bin<E> Y[6][4];
  for (int cl = 0; cl < 4; ++cl) {
    E y[11];
    for (int j = 0; j < 11; ++j) y[j] = x[(4 * j + 11 * cl) % 44];
    const E a1 = y[1] + y[10], b1 = y[1] - y[10], a6 = y[6] + y[5], b6 = y[6] - y[5], a3 = y[3] + y[8],
            b3 = y[3] - y[8], a7 = y[7] + y[4], b7 = y[7] - y[4], a9 = y[9] + y[2], b9 = y[9] - y[2];
    const double y0 = D(y[0]);
    Y[0][cl] = {one(E(a1 + a6 + a3 + a7 + a9 + y[0])), {}};
    Y[1][cl] = {one(step(y0 - c[4] * D(a1) + c[2] * D(a6) + c[1] * D(a3) - c[5] * D(a7) - c[3] * D(a9))),
                one(step(s[5] * D(b7) - s[4] * D(b1) - s[2] * D(b6) - s[1] * D(b3) - s[3] * D(b9)))};
    Y[2][cl] = {one(step(y0 - c[3] * D(a1) - c[4] * D(a6) + c[2] * D(a3) + c[1] * D(a7) - c[5] * D(a9))),
                one(step(s[3] * D(b1) - s[4] * D(b6) - s[2] * D(b3) - s[1] * D(b7) + s[5] * D(b9)))};
    Y[3][cl] = {one(step(c[1] * D(a1) - c[5] * D(a6) - c[3] * D(a3) - c[4] * D(a7) + c[2] * D(a9) + y0)),
                one(step(s[1] * D(b1) - s[5] * D(b6) + s[3] * D(b3) - s[4] * D(b7) - s[2] * D(b9)), true)};
    Y[4][cl] = {one(step(y0 - c[5] * D(a1) - c[3] * D(a6) - c[4] * D(a3) + c[2] * D(a7) + c[1] * D(a9))),
                one(step(s[3] * D(b6) - s[5] * D(b1) - s[4] * D(b3) - s[2] * D(b7) - s[1] * D(b9)))};
    Y[5][cl] = {one(step(c[2] * D(a1) + c[1] * D(a6) - c[5] * D(a3) - c[3] * D(a7) - c[4] * D(a9) + y0)),
                one(step(s[2] * D(b1) + s[1] * D(b6) - s[5] * D(b3) + s[3] * D(b7) - s[4] * D(b9)))};
  }
  std::vector<E> out(46, E(0));
  {  // column 0: Butterflies_4_R
    const E u0 = Y[0][0].re.v, u1 = Y[0][1].re.v, u2 = Y[0][2].re.v, u3 = Y[0][3].re.v;
    store(out, 44, 0, {one(E((u0 + u2) + (u1 + u3))), {}}, r, false);
    store(out, 44, 11, {one(E(u0 - u2)), one(E(u1 - u3))}, r);
    store(out, 44, 22, {one(E((u0 + u2) - (u1 + u3))), {}}, r, false);
  }
  for (int m = 1; m <= 5; ++m) {
    E R[4], I[4];
    for (int cl = 0; cl < 4; ++cl) R[cl] = Y[m][cl].re.v, I[cl] = Y[m][cl].im.v;
    const E sr02 = R[0] + R[2], dr02 = R[0] - R[2], sr13 = R[1] + R[3], dr13 = R[1] - R[3];
    Bin<E> Z[4];
    if (m != 3 || alt == Alt::TrueImag) {
      if (m == 3)
        for (E& v : I) v = -v;
      const E si02 = I[0] + I[2], di02 = I[0] - I[2], si13 = I[1] + I[3], di13 = I[1] - I[3];
      Z[0] = {one(E(sr02 + sr13)), one(E(si02 + si13))};
      Z[1] = {one(E(dr02 - di13)), one(E(di02 + dr13))};
      Z[2] = {one(E(sr02 - sr13)), one(E(si02 - si13))};
      Z[3] = {one(E(dr02 + di13)), one(E(di02 - dr13))};
    } else {  // on the carried J
      const E* J = I;
      Z[0] = {one(E(sr02 + sr13)), one(E((J[0] + J[2]) + (J[1] + J[3])), true)};
      Z[1] = {one(E(dr02 - (J[3] - J[1]))), one(E((J[2] - J[0]) + dr13))};
      Z[2] = {one(E(sr02 - sr13)), one(E((J[1] + J[3]) - (J[0] + J[2])))};
      Z[3] = {one(E(dr02 + (J[3] - J[1]))), one(E((J[2] - J[0]) - dr13))};
    }
    for (int q = 0; q < 4; ++q) store(out, 44, (4 * m + 11 * q) % 44, Z[q], r);
  }
  return out;
}

// ---------------------------------------------------------------- length 45

// GoodThomas_R 5 x 9: DirectSymmetric_5_R with the root w5^4 on the
// classes, then the 9-point modules with the root w9^5 on the columns.
template <class E>
std::vector<E> steps45(const std::vector<E>& x, const Rule<E>& r, Alt alt) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c1 = cos_pi(2, 5), c2 = cos_pi(1, 5), sA = sin_pi(2, 5), sB = sin_pi(1, 5), r3 = sin_pi(1, 3);
  const double cp = cos_pi(1, 9), sp = sin_pi(1, 9), c29 = cos_pi(2, 9), s29 = sin_pi(2, 9), c49 = cos_pi(4, 9),
               s49 = sin_pi(4, 9);
  // Stage 1: Y[k1][m].
  Bin<E> Y[3][9];
  for (int m = 0; m < 9; ++m) {
    E a[5];
    for (int j = 0; j < 5; ++j) a[j] = x[(9 * j + 5 * m) % 45];
    const E s1 = a[1] + a[4], d1 = a[1] - a[4], s2 = a[3] + a[2], d2 = a[3] - a[2];
    const double a0 = D(a[0]);
    Y[0][m] = {one(E((s1 + s2) + a[0])), {}};
    Y[1][m] = {one(step(c1 * D(s1) - c2 * D(s2) + a0)), one(step(sA * D(d1) - sB * D(d2)))};
    Y[2][m] = {one(step(a0 - c2 * D(s1) + c1 * D(s2))), one(step(sB * D(d1) + sA * D(d2)))};
  }
  std::vector<E> out(46, E(0));
  {  // column 0: CooleyTukey_9_R
    E y[9], U[3], R[3], Q[3];
    for (int m = 0; m < 9; ++m) y[m] = Y[0][m].re.v;
    for (int c = 0; c < 3; ++c) {
      const E S = y[c + 3] + y[c + 6], Dd = y[c + 3] - y[c + 6];
      U[c] = y[c] + S, R[c] = step(D(y[c]) - 0.5 * D(S)), Q[c] = step(r3 * D(Dd));
    }
    const E A = U[1] + U[2], B = U[1] - U[2];
    const E P1 = step(cp * D(R[1]) + sp * D(Q[1])), M1 = step(sp * D(R[1]) - cp * D(Q[1]));
    const E P2 = step(c29 * D(R[2]) + s29 * D(Q[2])), M2 = step(c29 * D(Q[2]) - s29 * D(R[2]));
    const E Ea = P2 - P1, Eb = M1 + M2, Ga = P1 + P2, Gb = M1 - M2;
    const E Kr = step(D(R[0]) - 0.5 * D(Ea)), Ki = step(D(Q[0]) - 0.5 * D(Eb));
    const E rGb = step(r3 * D(Gb)), rGa = step(r3 * D(Ga));
    const double re3 = D(U[0]) - 0.5 * D(A), im3 = r3 * D(B);
    store(out, 45, 0, {one(E(U[0] + A)), {}}, r, false);
    store(out, 45, 5, {one(E(R[0] + Ea)), one(E(Q[0] + Eb))}, r);
    if (alt == Alt::ScaledSingle)
      store(out, 45, 15, {one(step(re3)), one(step(im3))}, r);
    else
      store(out, 45, 15, {wide<E>(re3), wide<E>(im3)}, r);
    store(out, 45, 20, {one(E(Kr - rGb)), one(E(Ki - rGa))}, r);
    store(out, 45, 35, {one(E(Kr + rGb)), one(E(Ki + rGa))}, r);
  }
  for (int k1 = 1; k1 <= 2; ++k1) {  // the complex CooleyTukey_3x3
    struct C {
      E re, im;
    };
    C y[9], U[3][3];
    for (int m = 0; m < 9; ++m) y[m] = {Y[k1][m].re.v, Y[k1][m].im.v};
    for (int c = 0; c < 3; ++c) {
      const C S = {y[c + 3].re + y[c + 6].re, y[c + 3].im + y[c + 6].im};
      const C Dd = {y[c + 3].re - y[c + 6].re, y[c + 3].im - y[c + 6].im};
      const C H = {step(D(y[c].re) - 0.5 * D(S.re)), step(D(y[c].im) - 0.5 * D(S.im))};
      const C V = {step(r3 * D(Dd.re)), step(r3 * D(Dd.im))};
      U[c][0] = {y[c].re + S.re, y[c].im + S.im};
      U[c][1] = {H.re - V.im, H.im + V.re};
      U[c][2] = {H.re + V.im, H.im - V.re};
    }
    auto tw = [&](const C& u, double co, double si) {
      return C{step(co * D(u.re) + si * D(u.im)), step(co * D(u.im) - si * D(u.re))};
    };
    const E P = step(cp * D(U[1][1].re) + sp * D(U[1][1].im)), M = step(sp * D(U[1][1].re) - cp * D(U[1][1].im));
    const C T12 = tw(U[1][2], c29, s29), T21 = tw(U[2][1], c29, s29), T22 = tw(U[2][2], c49, s49);
    Bin<E> Z[9];
    auto three = [&](int a, const C& t0, const C& t1, const C& t2) {
      const C Ev = {t1.re + t2.re, t1.im + t2.im}, G = {t1.re - t2.re, t1.im - t2.im};
      const C K = {step(D(t0.re) - 0.5 * D(Ev.re)), step(D(t0.im) - 0.5 * D(Ev.im))};
      const C rG = {step(r3 * D(G.re)), step(r3 * D(G.im))};
      Z[a] = {one(E(t0.re + Ev.re)), one(E(t0.im + Ev.im))};
      Z[a + 3] = {one(E(K.re - rG.im)), one(E(K.im + rG.re))};
      Z[a + 6] = {one(E(K.re + rG.im)), one(E(K.im - rG.re))};
    };
    three(0, U[0][0], U[1][0], U[2][0]);
    three(2, U[0][2], T12, T22);
    {  // a = 1 on the carried P
      const C t0 = U[0][1];
      const E Ea = T21.re - P, Eb = M + T21.im, Ga = P + T21.re, Gb = M - T21.im;
      const E Kr = step(D(t0.re) - 0.5 * D(Ea)), Ki = step(D(t0.im) - 0.5 * D(Eb));
      const E rGb = step(r3 * D(Gb)), rGa = step(r3 * D(Ga));
      Z[1] = {one(E(t0.re + Ea)), one(E(t0.im + Eb))};
      Z[4] = {one(E(Kr - rGb)), one(E(Ki - rGa))};
      Z[7] = {one(E(Kr + rGb)), one(E(Ki + rGa))};
    }
    for (int k2 = 0; k2 < 9; ++k2) store(out, 45, (9 * k1 + 5 * k2) % 45, Z[k2], r);
  }
  return out;
}

// ---------------------------------------------------------------- length 48

// GoodThomas_R 16 x 3: SplitRadixReal_16 with the root w16^3 on the
// classes, then the 3-point modules with the root w3 on the columns.
template <class E>
std::vector<E> steps48(const std::vector<E>& x, const Rule<E>& r, Alt alt) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c4 = cos_pi(1, 4), s8 = sin_pi(1, 8), c8 = cos_pi(1, 8), c3 = sin_pi(1, 3);
  // Stage 1: A[k][c], k = 0..8; the outputs 3, 6, 7 carry -Im.
  Bin<E> A[9][3];
  for (int cl = 0; cl < 3; ++cl) {
    E y[16], p[8], q[8];
    for (int j = 0; j < 16; ++j) y[j] = x[(3 * j + 16 * cl) % 48];
    for (int j = 0; j < 8; ++j) p[j] = y[j] + y[j + 8], q[j] = y[j] - y[j + 8];
    const E a = p[0] + p[4], b = p[0] - p[4], e = p[2] + p[6], f = p[2] - p[6], E0 = a + e, E4 = a - e;
    const E g = p[1] + p[5], h = p[3] + p[7], G = g + h, H = g - h;
    const E r6 = step(c4 * D(q[6])), r2 = step(c4 * D(q[2])), m3 = step(c4 * D(E(p[3] - p[7]))),
            m1 = step(c4 * D(E(p[1] - p[5])));
    const E u1 = r6 - r2, u2 = r6 + r2, z1 = m3 - m1, z2 = m3 + m1;
    const E T0 = q[0] - u1, T1 = q[0] + u1, T2 = q[4] + u2, T3 = q[4] - u2;
    const E P1 = step(s8 * D(q[1]) + c8 * D(q[5])), Q1 = step(s8 * D(q[5]) - c8 * D(q[1]));
    const E P3 = step(c8 * D(q[3]) + s8 * D(q[7])), Q3 = step(s8 * D(q[3]) - c8 * D(q[7]));
    const E D1 = P1 - P3, D2 = P1 + P3, D3 = Q1 + Q3, D4 = Q1 - Q3;
    A[0][cl] = {one(E(E0 + G)), {}};
    A[1][cl] = {one(E(T1 + D1)), one(E(T3 + D3))};
    A[2][cl] = {one(E(b + z1)), one(E(f - z2))};
    A[3][cl] = {one(E(T0 + D4)), one(E(T2 - D2), true)};
    A[4][cl] = {one(E4), one(H)};
    A[5][cl] = {one(E(T0 - D4)), one(E(T2 + D2))};
    A[6][cl] = {one(E(b - z1)), one(E(f + z2), true)};
    A[7][cl] = {one(E(T1 - D1)), one(E(T3 - D3), true)};
    A[8][cl] = {one(E(E0 - G)), {}};
  }
  std::vector<E> out(50, E(0));
  for (int k1 : {0, 8}) {  // DirectSymmetric_3_R
    const E a0 = A[k1][0].re.v, a1 = A[k1][1].re.v, a2 = A[k1][2].re.v;
    const E sg = a1 + a2, dg = a1 - a2;
    const double re1 = D(a0) - 0.5 * D(sg), m = c3 * D(dg);
    store(out, 48, 3 * k1, {one(E(a0 + sg)), {}}, r, false);
    if (alt == Alt::ScaledSingle)
      store(out, 48, (3 * k1 + 16) % 48, {one(step(re1)), one(step(m), true)}, r);
    else
      store(out, 48, (3 * k1 + 16) % 48, {wide<E>(re1), wide<E>(m, true)}, r);
  }
  for (int k1 = 1; k1 <= 7; ++k1) {  // the complex DirectSymmetric_3
    E ra[3], ia[3];
    for (int cl = 0; cl < 3; ++cl) ra[cl] = A[k1][cl].re.v, ia[cl] = A[k1][cl].im.v;
    const bool carried = A[k1][0].im.carried && alt != Alt::TrueImag;
    if (A[k1][0].im.carried && !carried)
      for (E& v : ia) v = -v;
    const E sr = ra[1] + ra[2], dr = ra[1] - ra[2];
    const E tr = step(D(ra[0]) - 0.5 * D(sr)), mr = step(c3 * D(dr));
    E di, ti, y0i;
    if (carried) {  // n = -Im
      const E si = ia[1] + ia[2];
      di = ia[2] - ia[1], y0i = ia[0] + si, ti = step(0.5 * D(si) - D(ia[0]));
    } else {
      const E si = ia[1] + ia[2];
      di = ia[1] - ia[2], y0i = ia[0] + si, ti = step(D(ia[0]) - 0.5 * D(si));
    }
    const E mi = step(c3 * D(di));
    const Bin<E> Y[3] = {{one(E(ra[0] + sr)), one(y0i, carried)},
                         {one(E(tr + mi)), one(E(ti - mr))},
                         {one(E(tr - mi)), one(E(ti + mr))}};
    for (int k2 = 0; k2 < 3; ++k2) store(out, 48, (3 * k1 + 16 * k2) % 48, Y[k2], r);
  }
  return out;
}

// ---------------------------------------------------------------- length 50

// A value as the kernels carry it where the sign in which it is held is
// theirs to choose (the twiddles of the 25-point module with their
// constants held as magnitudes, and the sums after them): `v` stands for
// the value, or for its negation when `neg`.
template <class E>
struct Held {
  E v = E(0);
  bool neg = false;
};
// One term of a sum: sign * value, or sign * k * value for a constant k.
template <class E>
struct Term {
  Held<E> x;
  double k = 0.0;  // 0: no product
  int sign = +1;
};
// A sum in its written order by the sign rule of the kernels: the
// magnitudes of two operands are added when their signs agree (the result
// keeping that sign), else the negative one is subtracted from the positive
// one (the result positive). With a product, one step: in double from the
// widened values, rounded once.
template <class E>
Held<E> held_sum(const std::vector<Term<E>>& ts) {
  bool product = false;
  for (const Term<E>& t : ts) product = product || t.k != 0.0;
  auto run = [&](auto zero) {
    using A = decltype(zero);
    A acc = zero;
    int sg = 0;
    for (size_t i = 0; i < ts.size(); ++i) {
      const Term<E>& t = ts[i];
      const A m = t.k != 0.0 ? static_cast<A>(std::fabs(t.k) * static_cast<double>(t.x.v)) : static_cast<A>(t.x.v);
      const int e = t.sign * (t.x.neg ? -1 : 1) * (t.k < 0 ? -1 : 1);
      if (i == 0) {
        acc = m, sg = e;
      } else if (e == sg) {
        acc = acc + m;
      } else if (sg > 0) {
        acc = acc - m;
      } else {
        acc = m - acc, sg = +1;
      }
    }
    return Held<E>{static_cast<E>(acc), sg < 0};
  };
  return product ? run(0.0) : run(E(0));
}
template <class E>
struct HeldC {
  Held<E> re, im;
};

// GoodThomas_R 25 x 2: CooleyTukey_25_R with the root w25^2 on the even
// and the odd samples, then the 2-point butterflies.
template <class E>
std::vector<E> steps50(const std::vector<E>& x, const Rule<E>& r, Alt) {
  const double c1 = cos_pi(1, 5), c2 = cos_pi(2, 5), s2 = sin_pi(4, 5), s1 = sin_pi(2, 5);
  auto pos = [](E v) { return Held<E>{v, false}; };
  // The 25-point module with the root w25^2: outputs 0..12.
  auto module = [&](const E* y) {
    // Stage 1: Z[c][k1], k1 = 0..2.
    HeldC<E> Z[5][3];
    for (int c = 0; c < 5; ++c) {
      Held<E> a[5];
      for (int j = 0; j < 5; ++j) a[j] = pos(y[c + 5 * j]);
      const Held<E> p1 = held_sum<E>({{a[1]}, {a[4]}}), d1 = held_sum<E>({{a[1]}, {a[4], 0.0, -1}});
      const Held<E> p2 = held_sum<E>({{a[2]}, {a[3]}}), d2 = held_sum<E>({{a[3]}, {a[2], 0.0, -1}});
      Z[c][0] = {held_sum<E>({{p1}, {p2}, {a[0]}}), {}};
      Z[c][1] = {held_sum<E>({{a[0]}, {p1, c1, -1}, {p2, c2}}), held_sum<E>({{d1, s2}, {d2, s1}})};
      Z[c][1].im.neg = !Z[c][1].im.neg;  // -(s2*d1 + s1*d2)
      Z[c][2] = {held_sum<E>({{p1, c2}, {p2, c1, -1}, {a[0]}}), held_sum<E>({{d1, s1}, {d2, s2, -1}})};
    }
    HeldC<E> Y[25];
    // Column 0: the Z_0(0) term first in Y[0] and Re Y[10].
    {
      const Held<E> z0 = Z[0][0].re;
      const Held<E> q1 = held_sum<E>({{Z[1][0].re}, {Z[4][0].re}}), e1 = held_sum<E>({{Z[1][0].re}, {Z[4][0].re, 0.0, -1}});
      const Held<E> q2 = held_sum<E>({{Z[2][0].re}, {Z[3][0].re}}), e2 = held_sum<E>({{Z[3][0].re}, {Z[2][0].re, 0.0, -1}});
      Y[0] = {held_sum<E>({{z0}, {q1}, {q2}}), {}};
      Y[5] = {held_sum<E>({{z0}, {q1, c1, -1}, {q2, c2}}), held_sum<E>({{e1, s2}, {e2, s1}})};
      Y[5].im.neg = !Y[5].im.neg;
      Y[10] = {held_sum<E>({{z0}, {q1, c2}, {q2, c1, -1}}), held_sum<E>({{e1, s1}, {e2, s2, -1}})};
    }
    // Columns 1 and 2: twiddles w25^(2*c*k1), then the complex 5-point module.
    for (int k1 = 1; k1 <= 2; ++k1) {
      HeldC<E> t[5];
      t[0] = Z[0][k1];
      for (int c = 1; c < 5; ++c) {
        const int e = (2 * c * k1) % 25;
        const double co = cos_pi(2 * e, 25), si = sin_pi(2 * e, 25);
        const HeldC<E>& u = Z[c][k1];
        t[c] = {held_sum<E>({{u.re, co}, {u.im, si}}), held_sum<E>({{u.im, co}, {u.re, si, -1}})};
      }
      HeldC<E> Y0, R1, R2, E1, E2;
      for (Held<E> HeldC<E>::*P : {&HeldC<E>::re, &HeldC<E>::im}) {
        const Held<E> g0 = t[0].*P, g1 = t[1].*P, g2 = t[2].*P, g3 = t[3].*P, g4 = t[4].*P;
        const Held<E> a0 = held_sum<E>({{g1}, {g4}}), a1 = held_sum<E>({{g3}, {g2}});
        const Held<E> b0 = held_sum<E>({{g1}, {g4, 0.0, -1}}), b1 = held_sum<E>({{g3}, {g2, 0.0, -1}});
        Y0.*P = held_sum<E>({{g0}, {a0}, {a1}});
        R1.*P = held_sum<E>({{a0, c2}, {g0}, {a1, c1, -1}});  // (T0 + c2*P1) - c1*P2
        R2.*P = held_sum<E>({{g0}, {a0, c1, -1}, {a1, c2}});  // (T0 - c1*P1) + c2*P2
        E1.*P = held_sum<E>({{b0, s1}, {b1, s2, -1}});        // s1*M1 - s2*M2
        E2.*P = held_sum<E>({{b0, s2}, {b1, s1}});            // s2*M1 + s1*M2
      }
      // A - i*B and A + i*B; with the root w5^2 output k is the plain one 2k mod 5.
      auto minus_i = [](const HeldC<E>& A, const HeldC<E>& B) {
        return HeldC<E>{held_sum<E>({{A.re}, {B.im}}), held_sum<E>({{A.im}, {B.re, 0.0, -1}})};
      };
      auto plus_i = [](const HeldC<E>& A, const HeldC<E>& B) {
        return HeldC<E>{held_sum<E>({{A.re}, {B.im, 0.0, -1}}), held_sum<E>({{A.im}, {B.re}})};
      };
      const HeldC<E> out[5] = {Y0, minus_i(R2, E2), plus_i(R1, E1), minus_i(R1, E1), plus_i(R2, E2)};
      for (int k2 = 0; k2 < 5; ++k2) Y[k1 + 5 * k2] = out[k2];
    }
    std::vector<HeldC<E>> half(13);
    for (int k = 0; k <= 12; ++k) {
      const int b = k % 5 <= 2 ? k : 25 - k;  // formed directly, or as the conjugate
      half[k] = Y[b];
      if (b != k) half[k].im.neg = !half[k].im.neg;
    }
    return half;
  };
  E ev[25], od[25];
  for (int m = 0; m < 25; ++m) ev[m] = x[2 * m], od[m] = x[(2 * m + 25) % 50];
  const std::vector<HeldC<E>> Ev = module(ev), Od = module(od);
  std::vector<E> out(52, E(0));
  auto put = [&](E& to, const Held<E>& h, bool conj) { to = h.neg != conj ? r.neg(h.v) : r.one(h.v); };
  put(out[0], held_sum<E>({{Ev[0].re}, {Od[0].re}}), false);
  put(out[50], held_sum<E>({{Ev[0].re}, {Od[0].re, 0.0, -1}}), false);
  for (int q = 1; q <= 12; ++q) {
    put(out[4 * q], held_sum<E>({{Ev[q].re}, {Od[q].re}}), false);
    put(out[4 * q + 1], held_sum<E>({{Ev[q].im}, {Od[q].im}}), false);
    const int k = 25 - 2 * q;
    put(out[2 * k], held_sum<E>({{Ev[q].re}, {Od[q].re, 0.0, -1}}), false);
    put(out[2 * k + 1], held_sum<E>({{Ev[q].im}, {Od[q].im, 0.0, -1}}), true);
  }
  return out;
}

// The models of this header's lengths; a search that tells a form apart
// checks the CCS kernel over up to 200000 trials, at flag 1 on the first
// four of each eight and flag 2 on the rest.
const Models<Alt> models{{{40, steps40<float>, steps40<double>}, {42, steps42<float>, steps42<double>},
                          {44, steps44<float>, steps44<double>}, {45, steps45<float>, steps45<double>},
                          {48, steps48<float>, steps48<double>}, {50, steps50<float>, steps50<double>}},
                         {200000, false, false, 2}};

inline void impulses_zeros_and_in_place(int n, bool f32) {
  // x = (1, 0, ...): Re X[k] = s, Im X[k] = +0.0. x = 0: +0.0 everywhere,
  // the outputs written 0 - s*v included. x = -0.0: -0.0 in Re X[0], +0.0
  // elsewhere. In place: the same bits as into a separate array.
  enum Input { Impulse, Zero, NegZero };
  for (Input in : {Impulse, Zero, NegZero}) {
    std::vector<double> x(n, in == NegZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = 1.0;
    for (int32_t flag : qfxtest::kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          if (std::isnan(y[c]) && f != Fmt::CCS) continue;
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = s;
          if (in == NegZero && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", input " << in
                                             << ", flag " << flag << ": " << y[c];
        }
      }
    }
  }
  std::mt19937 gen(n + 5);
  for (Fmt f : kFormats) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 0);
    const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
    const int size = qfxtest::packed_scalars(f, n);
    std::vector<double> got;
    if (f32) {
      std::vector<float> buf(std::max(size, n), 0.0f);
      std::copy(x.begin(), x.end(), buf.begin());
      ASSERT_EQ(reinterpret_cast<Fn32>(qfxtest::export_address(name))(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      got.assign(buf.begin(), buf.begin() + size);
    } else {
      std::vector<double> buf(std::max(size, n), 0.0);
      std::copy(x.begin(), x.end(), buf.begin());
      ASSERT_EQ(reinterpret_cast<Fn64>(qfxtest::export_address(name))(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      got.assign(buf.begin(), buf.begin() + size);
    }
    EXPECT_TRUE(qfxtest::bits_equal(run(f, n, f32, x, 4).raw, got)) << name;
  }
}

inline void constant_input_gives_n_times_s_at_bin_zero(int n, bool f32) {
  // x = 1: Re X[0] = N*s (exactly N at flags 2 and 8, 1 at flag 1), and
  // every other element what the written steps give: +0.0 where their
  // sums cancel exactly.
  const std::vector<double> x(n, 1.0);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> y = ccs(n, f32, x, flag), want = models.written(n, f32, x, flag);
    const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    EXPECT_EQ(y[0], f32 ? static_cast<double>(static_cast<float>(n * s)) : n * s) << "flag " << flag;
    if (flag == 1) {
      EXPECT_EQ(y[0], 1.0);
    }
    EXPECT_TRUE(qfxtest::bits_equal(want, y)) << "flag " << flag;
  }
}

// The values the kernels' documentation states for a constant or an
// alternating input at flag 2, in both precisions: the listed CCS elements,
// +0.0 in every other one.
struct Stated {
  int n;
  double value;      // x[n] = value, or value*(-1)^n
  bool alternating;
  std::vector<std::pair<int, double>> elements;  // CCS element, value
};

// ---------------------------------------------------------------- stated values

inline void expect_stated(const Stated& c) {
  for (bool f32 : {false, true}) {
    std::vector<double> x(c.n);
    for (int i = 0; i < c.n; ++i) x[i] = c.alternating && i % 2 ? -c.value : c.value;
    for (Fmt f : kFormats) {
      const std::vector<double> y = run(f, c.n, f32, x, 2).ccs;
      for (int e = 0; e < ccs_size(c.n); ++e) {
        if (std::isnan(y[e]) && f != Fmt::CCS) continue;
        double want = 0.0;
        for (const auto& [at, v] : c.elements)
          if (at == e) want = v;
        EXPECT_TRUE(same_bits(y[e], want)) << "length " << c.n << (f32 ? " 32f " : " 64f ") << qfxtest::packed_name(f)
                                           << (c.alternating ? " alternating " : " constant ") << c.value
                                           << ", CCS element " << e << ": " << y[e] << " against " << want;
      }
    }
  }
}

// x = 1 at flag 4: Re X[0] = N*s with s the stored 1/sqrt(N) of the
// element precision, as the kernels' documentation prints it (no single
// value where f32 is 0).
struct PrintedBinZero {
  int n;
  double f64;
  float f32;
};
inline void expect_printed_bin_zero(const PrintedBinZero& c) {
  const std::vector<double> x(c.n, 1.0);
  EXPECT_EQ(ccs(c.n, false, x, 4)[0], c.f64) << "length " << c.n << " 64f";
  if (c.f32 != 0.0f) {
    EXPECT_EQ(static_cast<float>(ccs(c.n, true, x, 4)[0]), c.f32) << "length " << c.n << " 32f";
  }
}

// The checks of every length of this header, registered by its file.
#define QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(N)                                          \
  QFX_WRITTEN_STEPS_AND_FORMATS_CASES(N)                                                   \
  QFX_EACH_PRECISION_CASE(N, ImpulsesZerosAndInPlace, impulses_zeros_and_in_place(N, f32)) \
  QFX_EACH_PRECISION_CASE(N, ConstantInputGivesNTimesSAtBinZero,                           \
                          constant_input_gives_n_times_s_at_bin_zero(N, f32))

}  // namespace

#endif
