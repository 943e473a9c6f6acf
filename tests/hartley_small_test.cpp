// The Hartley kernels of lengths 2 to 11 and 14: every output bit for bit
// against the kernels' formulas written out here independently (operands,
// order of evaluation, the sine value each pair forms, rounding points and
// printed constants), in both precisions and at every flag; and the exact
// values the formulas fix for impulses, constant, alternating and
// half-symmetric inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "scale.h"

namespace {

// Looks up exported Hartley kernels by name, runs them on generated inputs and compares the
// results with expected outputs computed here. The main path goes from a random input through
// formulas, which picks the function for that length, to an unscaled result that expect_formulas
// multiplies by the flag's stored scale and compares bitwise with what run returns. The other
// tests need no formula table for their expectations: they use inputs whose transform is known in
// advance. Because the comparison is bitwise, the grouping of additions and the places where st
// rounds are part of the expectation, so algebraically equal rewrites can break it.
typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

std::string name_of(int n, bool f32) { return qfxtest::export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Finds the kernel by its export name and runs it out of place. The output starts as sevens, so an
// element the kernel leaves unwritten does not pass for a zero. If the export is absent, the
// failure is recorded and the sevens are returned, still n long, so callers can index the result.
template <class E>
std::vector<E> run(int n, const std::vector<E>& x, int32_t flag) {
  void* fn = qfxtest::export_address(name_of(n, sizeof(E) == 4));
  EXPECT_NE(fn, nullptr) << name_of(n, sizeof(E) == 4);
  std::vector<E> y(n, E(7));
  if (!fn) return y;
  QfxStatus st;
  // An ordinary if compiles both branches for either E, so the pointers go through
  // reinterpret_cast even in the branch that is not taken.
  if (sizeof(E) == 4) st = reinterpret_cast<Fn32>(fn)(reinterpret_cast<const Qfx32f*>(x.data()), reinterpret_cast<Qfx32f*>(y.data()), flag);
  else st = reinterpret_cast<Fn64>(fn)(reinterpret_cast<const Qfx64f*>(x.data()), reinterpret_cast<Qfx64f*>(y.data()), flag);
  EXPECT_EQ(st, QFX_STATUS_OK);
  return y;
}

// The stored scale of a flag, by the library's flag rule for the undirected
// transforms.
template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Undirected, flag, n);
}

// ---------------------------------------------------------------- formulas
//
// DoubleProductRule: a step with a product is evaluated in double from the
// element values widened exactly and rounded once (st); every other sum,
// the last step C +- S and the scale are element-precision operations.

double D(float v) { return v; }
double D(double v) { return v; }
template <class E>
E st(double v) {
  // For float this cast is the one rounding of a step; for double it changes nothing, so the same
  // formula text serves both precisions.
  return static_cast<E>(v);
}

// Unscaled H[0 .. N-1] of the formulas.
template <class E>
using H = std::vector<E>;

template <class E>
H<E> formulas2(const std::vector<E>& x) {
  return {x[0] + x[1], x[0] - x[1]};
}

template <class E>
H<E> formulas3(const std::vector<E>& x) {
  // The pair sum and difference are rounded to E before D widens them. Computing them in double
  // inside the next step would change 32f bits.
  const E t = x[1] + x[2], u = x[1] - x[2];
  const E C = st<E>(D(x[0]) - 0.5 * D(t)), S = st<E>(0.8660254037844386 * D(u));
  return {t + x[0], C + S, C - S};
}

template <class E>
H<E> formulas4(const std::vector<E>& x) {
  const E a = x[0] + x[2], b = x[0] - x[2], c = x[1] + x[3], d = x[1] - x[3];
  return {c + a, d + b, a - c, b - d};
}

template <class E>
H<E> formulas5(const std::vector<E>& x) {
  const double c1 = 0.30901699437494745, c2 = 0.80901699437494745, s1 = 0.95105651629515353,
               s2 = 0.58778525229247314;
  // The second pair is taken as (3, 2), not (2, 3). Its difference therefore carries the sine of
  // 3/5 of a turn, which is -s2, and this gives the minus sign in S1.
  const E a1 = x[1] + x[4], a2 = x[3] + x[2], d1 = x[1] - x[4], d2 = x[3] - x[2];
  const E C0 = (a1 + a2) + x[0];
  // The first coefficient decides where x[0] enters: C1 begins with +c1 and adds x[0] last, while
  // C2 begins with -c2 and so starts from x[0]. Moving x[0] can change the last bit.
  const E C1 = st<E>(((c1 * D(a1)) - (c2 * D(a2))) + D(x[0])), C2 = st<E>((D(x[0]) - (c2 * D(a1))) + (c1 * D(a2)));
  const E S1 = st<E>((s1 * D(d1)) - (s2 * D(d2))), S2 = st<E>((s2 * D(d1)) + (s1 * D(d2)));
  return {C0, C1 + S1, C2 + S2, C2 - S2, C1 - S1};
}

template <class E>
H<E> formulas6(const std::vector<E>& x) {
  const double h = 0.8660254037844386;
  // The input is split into indices 0, 2, 4 and 3, 5, 1, each handled as a 3-point transform; a
  // 2-point step then joins the two.
  const E p0 = x[2] + x[4], q0 = x[2] - x[4], p1 = x[5] + x[1], q1 = x[5] - x[1];
  const E T0 = x[0] + p0, T1 = x[3] + p1;
  const E R0 = st<E>(D(x[0]) - 0.5 * D(p0)), R1 = st<E>(D(x[3]) - 0.5 * D(p1));
  const E J0 = st<E>(h * D(q0)), J1 = st<E>(h * D(q1));
  // I1 and I2 are the sine sums with their sign reversed, which is why H[1] and H[2] subtract them
  // and their mirrors H[5] and H[4] add them.
  const E C0 = T0 + T1, C3 = T0 - T1, C1 = R0 - R1, C2 = R0 + R1, I1 = J1 - J0, I2 = J0 + J1;
  return {C0, C1 - I1, C2 - I2, C3, C2 + I2, C1 + I1};
}

template <class E>
H<E> formulas7(const std::vector<E>& x) {
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915,
               s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  // The pairs run in the order 1, 5, 4 with that index as the minuend, so the signs in the sine
  // sums below belong to the indices 1, 5 and 4.
  const E a1 = x[1] + x[6], a2 = x[5] + x[2], a3 = x[4] + x[3];
  const E d1 = x[1] - x[6], d2 = x[5] - x[2], d3 = x[4] - x[3];
  const double x0 = D(x[0]);
  const E C0 = ((a1 + a2) + a3) + x[0];
  const E C1 = st<E>((((c1 * D(a1)) - (c2 * D(a2))) - (c3 * D(a3))) + x0);
  const E C2 = st<E>(((x0 - (c2 * D(a1))) - (c3 * D(a2))) + (c1 * D(a3)));
  const E C3 = st<E>(((x0 - (c3 * D(a1))) + (c1 * D(a2))) - (c2 * D(a3)));
  const E S1 = st<E>(((s1 * D(d1)) - (s2 * D(d2))) - (s3 * D(d3)));
  const E S2 = st<E>(((s2 * D(d1)) + (s3 * D(d2))) + (s1 * D(d3)));
  const E S3 = st<E>(((s3 * D(d1)) + (s1 * D(d2))) - (s2 * D(d3)));
  return {C0, C1 + S1, C2 + S2, C3 + S3, C3 - S3, C2 - S2, C1 - S1};
}

template <class E>
H<E> formulas8(const std::vector<E>& x) {
  const double r = 0.70710678118654757;
  const E e0 = x[0] + x[4], f0 = x[0] - x[4], e1 = x[1] + x[5], f1 = x[1] - x[5];
  const E e2 = x[2] + x[6], f2 = x[2] - x[6], e3 = x[3] + x[7], f3 = x[3] - x[7];
  // Each product is rounded on its own before U and V are formed. Folding r*f1 - r*f3 into one
  // double step would round once instead of three times in 32f.
  const E P = st<E>(r * D(f1)), Q = st<E>(r * D(f3));
  const E U = P - Q, V = P + Q;
  const E C1 = f0 + U, C3 = f0 - U, S1 = f2 + V, I3 = f2 - V;
  const E C2 = e0 - e2, S2 = e1 - e3, Ev = e0 + e2, O = e1 + e3, C0 = Ev + O, C4 = Ev - O;
  return {C0, C1 + S1, C2 + S2, C3 - I3, C4, C3 + I3, C2 - S2, C1 - S1};
}

template <class E>
H<E> formulas9(const std::vector<E>& x) {
  const double h = 0.8660254037844386, g1 = 0.76604444311897801, o1 = 0.64278760968653936,
               g2 = 0.17364817766693036, o2 = 0.98480775301220802;
  // Three 3-point transforms over x[c], x[c+3], x[c+6]: T is the plain sum, R the cosine part and
  // J the sine part.
  E T[3], R[3], J[3];
  for (int c = 0; c < 3; ++c) {
    const E Pc = x[c + 3] + x[c + 6], Qc = x[c + 3] - x[c + 6];
    T[c] = x[c] + Pc;
    R[c] = st<E>(D(x[c]) - 0.5 * D(Pc));
    J[c] = st<E>(h * D(Qc));
  }
  const E U = T[1] + T[2], V = T[1] - T[2];
  const E C0 = T[0] + U, C3 = st<E>(D(T[0]) - 0.5 * D(U)), S3 = st<E>(h * D(V));
  // Turns column 1 by 40 degrees and, on the next line, column 2 by 80, using the angle-sum rules
  // for cosine and sine. Column 0 needs no turn.
  const E A1 = st<E>((g1 * D(R[1])) - (o1 * D(J[1]))), B1 = st<E>((o1 * D(R[1])) + (g1 * D(J[1])));
  const E A2 = st<E>((g2 * D(R[2])) - (o2 * D(J[2]))), B2 = st<E>((o2 * D(R[2])) + (g2 * D(J[2])));
  const E Sa = A1 + A2, Sb = B1 + B2, Da = A1 - A2, Db = B1 - B2;
  const E C1 = R[0] + Sa, S1 = Sb + J[0];
  const E M = st<E>(D(R[0]) - 0.5 * D(Sa)), K = st<E>(D(J[0]) - 0.5 * D(Sb));
  const E G = st<E>(h * D(Db)), Ee = st<E>(h * D(Da));
  // I2 is the negated sine sum of output 2, whereas S4 has its natural sign; hence C2 - I2 but C4
  // + S4 in the result.
  const E C2 = M + G, C4 = M - G, S4 = K + Ee, I2 = K - Ee;
  return {C0, C1 + S1, C2 - I2, C3 + S3, C4 + S4, C4 - S4, C3 - S3, C2 + I2, C1 - S1};
}

// Length 11 by its rules: pairs in the order m = 1, 6, 3, 7, 9; the
// representatives 1, 2, 4, 8, 5; terms in pair order; a cosine sum with a
// negative first coefficient starts from x0, else adds it last; a sine sum
// starts from its first positively weighted term.
template <class E>
H<E> formulas11(const std::vector<E>& x) {
  // |cos(2*pi*j/11)| and sin(2*pi*j/11), j = 1 .. 5.
  const double C[6] = {0, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                       0.9594929736144974};
  const double S[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                       0.28173255684142967};
  // Folds the index to 1..5, as cosine is equal at m and 11 - m. Only j = 1 and 2 lie below a
  // quarter turn, so the others are negated: m = 24 reduces to 2 and gives +C[2]. A multiple of 11
  // would read the placeholder C[0], but no product k * order[i] is one.
  auto cosv = [&](int m) {
    m %= 11;
    const int j = m <= 5 ? m : 11 - m;
    return j <= 2 ? C[j] : -C[j];
  };
  // Sine changes sign under the same fold: m = 7 gives -S[4].
  auto sinv = [&](int m) {
    m %= 11;
    return m <= 5 ? S[m] : -S[11 - m];
  };
  // Holds one index from each pair {j, 11 - j}. That index is the minuend in q, so sinv(k *
  // order[i]) supplies the matching sign.
  const int order[5] = {1, 6, 3, 7, 9};
  E p[5], q[5];
  for (int i = 0; i < 5; ++i) p[i] = x[order[i]] + x[11 - order[i]], q[i] = x[order[i]] - x[11 - order[i]];
  H<E> h(11);
  h[0] = ((((p[0] + p[1]) + p[2]) + p[3]) + p[4]) + x[0];
  // Together with 11 - k these five cover outputs 1 to 10. Using 3 in place of 8 would reverse the
  // sine signs and so pick another starting term.
  for (int k : {1, 2, 4, 8, 5}) {
    double c;
    if (cosv(k) > 0) {
      c = cosv(k) * D(p[0]);
      for (int i = 1; i < 5; ++i) c += cosv(k * order[i]) * D(p[i]);
      c += D(x[0]);
    } else {
      c = D(x[0]);
      for (int i = 0; i < 5; ++i) c += cosv(k * order[i]) * D(p[i]);
    }
    // The search has no bound because each k used here has a positive term. Only k = 8 moves on: 8
    // * 1 gives a negative sine, then 8 * 6 = 48 reduces to 4, which is positive, so first becomes
    // 1.
    int first = 0;
    while (sinv(k * order[first]) < 0) ++first;
    double s = sinv(k * order[first]) * D(q[first]);
    for (int i = 0; i < 5; ++i)
      if (i != first) s += sinv(k * order[i]) * D(q[i]);
    const E Ck = st<E>(c), Sk = st<E>(s);
    h[k] = Ck + Sk;
    h[11 - k] = Ck - Sk;
  }
  return h;
}

// Lengths 10 and 14 by the rows of their tables: C[k] = w +- terms, S[k] the
// sine terms, left to right, over the class values.
struct Row2P {
  // Each row fills outputs k and 2P - k. The table must name one of each such pair and leave out 0
  // and P, which are summed separately; an output without a row would stay zero.
  int k;
  double c[3], s[3];  // signed coefficients of the classes
};

template <class E>
H<E> formulas2p(const std::vector<E>& x, int P, const std::vector<Row2P>& rows) {
  // P is odd, and m must not exceed 3, the size of the coefficient arrays in a row. For P = 5 only
  // two coefficients are read.
  const int n = 2 * P, m = (P - 1) / 2;
  const E wp = x[0] + x[P], wm = x[0] - x[P];
  std::vector<E> p(P), q(P), a, b, d, u;
  for (int j = 1; j < P; ++j) p[j] = x[j] + x[n - j], q[j] = x[j] - x[n - j];
  for (int i = 1; i <= m; ++i) {
    // Pairs an even index e with the odd index o = P - e; for P = 5 these are (2, 3) and (4, 1).
    // Since o is half a period minus e, its cosine is that of e times (-1)^k and its sine the
    // opposite of that. Even k thus use a and b, odd k use d and u.
    const int e = 2 * i, o = P - 2 * i;
    a.push_back(p[e] + p[o]), b.push_back(q[e] - q[o]), d.push_back(p[e] - p[o]), u.push_back(q[e] + q[o]);
  }
  H<E> h(n);
  E h0 = wp, hp = wm;
  for (int i = 0; i < m; ++i) h0 = h0 + a[i], hp = hp + d[i];
  h[0] = h0, h[P] = hp;
  for (const Row2P& r : rows) {
    const bool even = r.k % 2 == 0;
    double c = D(even ? wp : wm), s = 0;
    for (int i = 0; i < m; ++i) {
      c += r.c[i] * D(even ? a[i] : d[i]);
      // The first sine term is assigned, not added to 0, so the sum starts exactly from that
      // product.
      s = i == 0 ? r.s[0] * D(even ? b[0] : u[0]) : s + r.s[i] * D(even ? b[i] : u[i]);
    }
    const E Ck = st<E>(c), Sk = st<E>(s);
    h[r.k] = Ck + Sk;
    h[n - r.k] = Ck - Sk;
  }
  return h;
}

template <class E>
H<E> formulas10(const std::vector<E>& x) {
  const double c1 = 0.8090169943749475, c2 = 0.30901699437494745, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  // Rows k and k + 5 (mod 10) share coefficients, because the angles are taken at even indices:
  // for index 2, both k = 2 and k = 7 land on 144 degrees, whose cosine is -c1.
  return formulas2p(x, 5,
                    {{2, {-c1, c2}, {s2, -s1}},
                     {6, {c2, -c1}, {s1, s2}},
                     {7, {-c1, c2}, {s2, -s1}},
                     {1, {c2, -c1}, {s1, s2}}});
}

template <class E>
H<E> formulas14(const std::vector<E>& x) {
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  // The rows pair up in the same way, 7 apart: 2 with 9, 10 with 3 and 8 with 1.
  return formulas2p(x, 7,
                    {{2, {-c2, -c3, c1}, {s2, -s3, -s1}},
                     {10, {-c3, c1, -c2}, {s3, -s1, s2}},
                     {8, {c1, -c2, -c3}, {s1, s2, s3}},
                     {9, {-c2, -c3, c1}, {s2, -s3, -s1}},
                     {3, {-c3, c1, -c2}, {s3, -s1, s2}},
                     {1, {c1, -c2, -c3}, {s1, s2, s3}}});
}

template <class E>
H<E> formulas(int n, const std::vector<E>& x) {
  switch (n) {
    case 2: return formulas2(x);
    case 3: return formulas3(x);
    case 4: return formulas4(x);
    case 5: return formulas5(x);
    case 6: return formulas6(x);
    case 7: return formulas7(x);
    case 8: return formulas8(x);
    case 9: return formulas9(x);
    case 10: return formulas10(x);
    case 11: return formulas11(x);
    case 14: return formulas14(x);
  }
  ADD_FAILURE() << "no formulas of length " << n;
  return {};
}

// A length added here also needs a case in formulas, whose fallback returns an empty vector that
// expect_formulas cannot index.
const int kLengths[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14};

template <class E>
void expect_formulas(int n, const std::vector<E>& x, const char* what) {
  const H<E> h = formulas(n, x);
  // The flag affects only the final multiplication, so h is computed once and reused.
  for (int32_t flag : {1, 2, 4, 8}) {
    const E s = scale<E>(n, flag);
    std::vector<E> want(n);
    for (int k = 0; k < n; ++k) want[k] = h[k] * s;
    EXPECT_TRUE(qfxtest::bits_equal(want, run(n, x, flag))) << what << ", flag " << flag;
  }
}

template <class E>
std::vector<E> random_values(int n, std::mt19937& gen, double range) {
  std::uniform_real_distribution<double> u(-range, range);
  std::vector<E> x(n);
  for (E& v : x) v = static_cast<E>(u(gen));
  return x;
}

class HartleySmall : public ::testing::TestWithParam<int> {};

TEST_P(HartleySmall, EveryOutputIsItsFormulaBitForBit) {
  const int n = GetParam();
  // The fixed seed makes a failure repeatable. Both precisions draw from this one generator, so
  // reordering the calls below changes the inputs.
  std::mt19937 gen(n * 13);
  for (int trial = 0; trial < 200; ++trial) {
    // Values of mixed magnitudes, so that sums round and cancel.
    const double range = trial % 3 == 0 ? 1e3 : 1.0;
    expect_formulas(n, random_values<float>(n, gen, range), "32f");
    expect_formulas(n, random_values<double>(n, gen, range), "64f");
    // Stops after the first failing trial, so a broken kernel does not repeat its report for up to
    // 200 inputs.
    if (HasFailure()) return;
  }
}

TEST_P(HartleySmall, SingleStepsAreRoundedOnceFromDouble) {
  // The 32f formulas above round each step once to single. The same
  // formulas evaluated in double throughout and rounded only at the end give
  // other bits for some inputs of every length with products: the kernels
  // round where their steps end, and the comparison above sees it.
  const int n = GetParam();
  if (n == 2 || n == 4) GTEST_SKIP() << "no products";
  std::mt19937 gen(n * 17);
  int differ = 0;
  for (int trial = 0; trial < 200 && differ == 0; ++trial) {
    std::vector<float> x = random_values<float>(n, gen, 1.0);
    const std::vector<float> y = run(n, x, 8);
    // Widening is exact, so both evaluations see the same input and can differ only through
    // rounding inside the steps.
    std::vector<double> xd(x.begin(), x.end());
    const H<double> h = formulas(n, xd);
    for (int k = 0; k < n; ++k) {
      const float in_double = static_cast<float>(h[k]);
      if (!qfxtest::same_bits(in_double, y[k])) ++differ;
    }
  }
  EXPECT_GT(differ, 0) << "the kernel agrees with a double-precision evaluation everywhere";
}

// x[0] enters each output with weight cas(0) = 1 and the other terms are zero. The unscaled
// outputs are exactly 1, leaving just the scale's bits.
TEST_P(HartleySmall, AnImpulseAtX0GivesTheScaleEverywhere) {
  const int n = GetParam();
  for (int32_t flag : {1, 2, 4, 8}) {
    std::vector<float> x32(n, 0.0f);
    std::vector<double> x64(n, 0.0);
    x32[0] = 1.0f, x64[0] = 1.0;
    const std::vector<float> y32 = run(n, x32, flag);
    const std::vector<double> y64 = run(n, x64, flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::same_bits(y32[k], scale<float>(n, flag))) << "32f H[" << k << "], flag " << flag;
      EXPECT_TRUE(qfxtest::same_bits(y64[k], scale<double>(n, flag))) << "64f H[" << k << "], flag " << flag;
    }
  }
}

TEST_P(HartleySmall, AConstantInputGivesNTimesItAtH0) {
  const int n = GetParam();
  const double c = 0.75;
  std::vector<double> x(n, c);
  const std::vector<double> y = run(n, x, 8);
  EXPECT_NEAR(y[0], n * c, 1e-15 * n);
  for (int k = 1; k < n; ++k) {
    // Lengths 2, 3 and 4 cancel exactly: for n = 3, t is 1.5 and C is 0.75 - 0.5 * 1.5 = 0.
    // Lengths such as 5 weight the input by rounded cosines, which can leave a small remainder, so
    // a tolerance is used.
    if (n == 2 || n == 3 || n == 4) EXPECT_TRUE(qfxtest::same_bits(y[k], 0.0)) << "H[" << k << "]";
    else EXPECT_NEAR(y[k], 0.0, 1e-14) << "H[" << k << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleySmall, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// ---------------------------------------------------------------- N = 2P

class HartleyTwoP : public ::testing::TestWithParam<int> {};

template <class E>
void expect_half_symmetry(int n, std::mt19937& gen) {
  const int P = n / 2;
  for (int sign : {+1, -1}) {
    // x[n + P] = sign * x[n]: z = 0 (sign +1) leaves only even outputs,
    // y = 0 (sign -1) only odd ones; the others are exact zeros.
    std::vector<E> x = random_values<E>(n, gen, 1.0);
    // The zeros are exact because the paired sums hold the same operands: for n = 10 and sign +1,
    // x[8] = x[3] and x[7] = x[2], so x[2] + x[8] and x[3] + x[7] round alike and their difference
    // is 0.
    for (int j = 0; j < P; ++j) x[j + P] = sign > 0 ? x[j] : -x[j];
    const std::vector<E> y = run(n, x, 8);
    for (int k = (sign > 0 ? 1 : 0); k < n; k += 2)
      EXPECT_TRUE(qfxtest::same_bits(y[k], E(0))) << (sign > 0 ? "z = 0" : "y = 0") << ": H[" << k << "]";
  }
}

TEST_P(HartleyTwoP, HalfSymmetricInputsGiveExactZeros) {
  std::mt19937 gen(GetParam());
  expect_half_symmetry<float>(GetParam(), gen);
  expect_half_symmetry<double>(GetParam(), gen);
}

TEST_P(HartleyTwoP, TheAlternatingInputGivesNsAtHP) {
  const int n = GetParam(), P = n / 2;
  for (int32_t flag : {1, 4, 8}) {
    std::vector<double> x(n);
    for (int j = 0; j < n; ++j) x[j] = j % 2 ? -1.0 : 1.0;
    const std::vector<double> y = run(n, x, flag);
    // Only small integers are added on the way to H[P], so the sum is exact: for n = 10 it is 2 +
    // 4 + 4 = 10.
    EXPECT_TRUE(qfxtest::same_bits(y[P], n * scale<double>(n, flag))) << "flag " << flag;
    for (int k = 0; k < n; k += 2) EXPECT_TRUE(qfxtest::same_bits(y[k], 0.0)) << "H[" << k << "]";
    // Here rounded cosines must cancel: for n = 10 and k = 1 the sum is 2 + 4 * (0.309 - 0.809),
    // zero only up to rounding. The even outputs above are built from sums that are already
    // exactly zero.
    for (int k = 1; k < n; k += 2)
      if (k != P) EXPECT_NEAR(y[k], 0.0, 1e-14) << "H[" << k << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyTwoP, ::testing::Values(10, 14),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

}  // namespace
