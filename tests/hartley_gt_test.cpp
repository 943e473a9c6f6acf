// The Hartley kernels built by the prime-factor Hartley scheme (lengths 12,
// 15, 18, 20, 28, 30, 35, 36, 40, 42, 45, 48, 54, 56, 60): accuracy against
// the definition H[k] = s * sum x[n] cas(2*pi*n*k/N) in both precisions and
// every flag; the values the scheme fixes exactly (an impulse at x[0],
// inputs confined to the classes of one stage, symmetric and antisymmetric
// inputs, the parity split of length 30, the scale values of length 48); an
// impulse at every element, which checks each element's position in the
// input map and each output's index; in-place calls; outputs of lengths 12,
// 18, 28, 40, 48 and 56 bit for bit against their formulas written out here; and
// the double sums of the class-1 module of length 54 in 32f.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::ScaleFamily;

// The lengths of the scheme, with the factors in stage order.
struct Case {
  int n;
  std::vector<int> factors;
};
const Case kCases[] = {
    {12, {3, 4}},
    {15, {3, 5}},
    {18, {2, 9}},
    {20, {5, 4}},
    {28, {4, 7}},
    {30, {3, 5, 2}},
    {35, {5, 7}},
    {36, {4, 9}},
    {40, {5, 8}},
    {42, {2, 3, 7}},
    {45, {5, 9}},
    {48, {16, 3}},
    {54, {27, 2}},
    {56, {8, 7}},
    {60, {4, 3, 5}},
};

std::string name_of(int n, bool f32) { return qfxtest::export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs a kernel on x (rounded to its precision); what it wrote, as doubles.
template <class T>
std::vector<double> run(int n, const std::vector<double>& x, int32_t flag, bool in_place = false) {
  const bool f32 = sizeof(T) == 4;
  void* fn = qfxtest::export_address(name_of(n, f32));
  EXPECT_NE(fn, nullptr) << name_of(n, f32);
  if (!fn) return std::vector<double>(n);
  typedef QfxStatus(QFXSYN_CALL * Fn)(const T*, T*, int32_t);
  std::vector<T> in(x.begin(), x.end()), out(n, T(7));
  T* dst = in_place ? in.data() : out.data();
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(in.data(), dst, flag), QFX_STATUS_OK);
  return std::vector<double>(dst, dst + n);
}

// cas(2*pi*m/n), the angle reduced exactly first.
long double cas(long m, long n) {
  const qfxtest::Cx w = qfxtest::root(m, n, -1);
  return w.real() - w.imag();
}

std::vector<long double> definition(const std::vector<double>& x, long double s) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n);
  for (long k = 0; k < n; ++k) {
    long double acc = 0;
    for (long i = 0; i < n; ++i) acc += static_cast<long double>(x[i]) * cas(i * k, n);
    h[k] = s * acc;
  }
  return h;
}

template <class T>
std::vector<double> values(int n, unsigned seed) {
  const std::vector<T> v = qfxtest::uniform_values<T>(n, seed);
  return std::vector<double>(v.begin(), v.end());
}

class HartleyGoodThomas : public ::testing::TestWithParam<Case> {};

// Every flag in both precisions against the definition; flags 1 and 2 give
// the same bits.
TEST_P(HartleyGoodThomas, MatchesTheDefinitionForEveryFlag) {
  const int n = GetParam().n;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(ScaleFamily::Undirected, flag, n);
      const std::vector<double> x32 = values<float>(n, seed), x64 = values<double>(n, seed);
      EXPECT_LT(qfxtest::relative_error(run<float>(n, x32, flag), definition(x32, s)), 2e-6L)
          << n << " 32f flag " << flag;
      EXPECT_LT(qfxtest::relative_error(run<double>(n, x64, flag), definition(x64, s)), 5e-15L)
          << n << " 64f flag " << flag;
    }
    const std::vector<double> x = values<float>(n, seed);
    const std::vector<double> a = run<float>(n, x, 1), b = run<float>(n, x, 2);
    const std::vector<double> c = run<double>(n, x, 1), d = run<double>(n, x, 2);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::same_bits(a[k], b[k])) << n << " 32f k " << k;
      EXPECT_TRUE(qfxtest::same_bits(c[k], d[k])) << n << " 64f k " << k;
    }
  }
}

// An impulse at x[0]: every cosine sum is exactly 1 and every sine sum and
// pair value exactly 0, so every output is the stored scale value itself.
TEST_P(HartleyGoodThomas, ImpulseAtZeroGivesTheScaleExactly) {
  const int n = GetParam().n;
  std::vector<double> x(n, 0.0);
  x[0] = 1.0;
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> a = run<float>(n, x, flag), b = run<double>(n, x, flag);
    const float s32 = qfxtest::stored_scale<float>(ScaleFamily::Undirected, flag, n);
    const double s64 = qfxtest::stored_scale<double>(ScaleFamily::Undirected, flag, n);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(a[k], s32) << n << " 32f flag " << flag << " k " << k;
      EXPECT_EQ(b[k], s64) << n << " 64f flag " << flag << " k " << k;
    }
  }
}

// An impulse at every element: H[k] = cas(2*pi*k*n/N) to rounding. A wrong
// position of an element or a wrong output index moves whole rows.
TEST_P(HartleyGoodThomas, ImpulseAtEveryElementGivesItsCas) {
  const int n = GetParam().n;
  for (int e = 0; e < n; ++e) {
    std::vector<double> x(n, 0.0);
    x[e] = 1.0;
    const std::vector<double> a = run<float>(n, x, 8), b = run<double>(n, x, 8);
    for (int k = 0; k < n; ++k) {
      const double want = static_cast<double>(cas(static_cast<long>(e) * k, n));
      EXPECT_NEAR(a[k], want, 4e-7) << n << " 32f impulse " << e << " k " << k;
      EXPECT_NEAR(b[k], want, 1e-15) << n << " 64f impulse " << e << " k " << k;
    }
  }
}

// A symmetric input makes every q zero: H[k] = H[N-k] to rounding. An
// antisymmetric one makes every p zero: H[0] = 0 exactly, H[N-k] = -H[k].
TEST_P(HartleyGoodThomas, SymmetricAndAntisymmetricInputs) {
  const int n = GetParam().n;
  const std::vector<double> r = values<float>(n, 11);
  std::vector<double> sym(n), anti(n);
  for (int i = 0; i < n; ++i) {
    const int j = (n - i) % n;
    sym[i] = static_cast<float>(r[i] + r[j]);
    anti[i] = i == j ? 0.0 : static_cast<float>(r[i] - r[j]);
  }
  for (bool f32 : {true, false}) {
    const double tol = f32 ? 2e-6 : 1e-14;
    const std::vector<double> hs = f32 ? run<float>(n, sym, 8) : run<double>(n, sym, 8);
    const std::vector<double> ha = f32 ? run<float>(n, anti, 8) : run<double>(n, anti, 8);
    EXPECT_EQ(ha[0], 0.0) << n << (f32 ? " 32f" : " 64f");
    for (int k = 1; k < n; ++k) {
      EXPECT_NEAR(hs[k], hs[n - k], tol * n) << n << " k " << k;
      EXPECT_NEAR(ha[k], -ha[n - k], tol * n) << n << " k " << k;
    }
  }
}

// An input that is zero outside the first stage's class 0 (the elements
// n = 0 mod N/F1) leaves every later module with u[0] alone: the outputs
// repeat with the period F1, exactly.
TEST_P(HartleyGoodThomas, FirstStageClassZeroRepeatsExactly) {
  const Case& c = GetParam();
  const int n = c.n, f1 = c.factors[0], m1 = n / f1;
  const std::vector<double> r = values<float>(n, 5);
  std::vector<double> x(n, 0.0);
  for (int j = 0; j < f1; ++j) x[m1 * j] = r[j];
  for (bool f32 : {true, false}) {
    const std::vector<double> h = f32 ? run<float>(n, x, 1) : run<double>(n, x, 1);
    for (int k = f1; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(h[k], h[k % f1])) << n << (f32 ? " 32f" : " 64f") << " k " << k;
  }
}

// In place: the same bits as separate arrays.
TEST_P(HartleyGoodThomas, InPlaceGivesTheSameBits) {
  const int n = GetParam().n;
  const std::vector<double> x = values<float>(n, 9);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> a = run<float>(n, x, flag), b = run<float>(n, x, flag, true);
    const std::vector<double> c = run<double>(n, x, flag), d = run<double>(n, x, flag, true);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::same_bits(a[k], b[k])) << n << " 32f k " << k;
      EXPECT_TRUE(qfxtest::same_bits(c[k], d[k])) << n << " 64f k " << k;
    }
  }
}

// Length 30 ends with a Hartley 2 over j3, the parity of the element: an
// input zero at every odd index gives H[k + 15] = H[k], one zero at every
// even index H[k + 15] = -H[k], exactly, since the last stage only adds and
// subtracts the two 5-point outputs.
TEST(HartleyGoodThomas30, LastStageSplitsByParity) {
  const int n = 30;
  const std::vector<double> r = values<float>(n, 21);
  for (int parity : {0, 1}) {
    std::vector<double> x(n, 0.0);
    for (int i = parity; i < n; i += 2) x[i] = r[i];
    for (bool f32 : {true, false}) {
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<double> h = f32 ? run<float>(n, x, flag) : run<double>(n, x, flag);
        for (int k = 0; k < 15; ++k) {
          const double want = parity == 0 ? h[k] : -h[k];
          EXPECT_TRUE(qfxtest::same_bits(h[k + 15], want))
              << (f32 ? "32f" : "64f") << " parity " << parity << " flag " << flag << " k " << k;
        }
      }
    }
  }
}

// The 64f table of length 48 holds 1/sqrt(48) as the quotient of 1 by the
// double square root, one unit above the nearest double; the 32f table the
// nearest singles of 1/sqrt(48) and 1/48. An impulse at x[0] shows them.
TEST(HartleyGoodThomas48, ScaleValues) {
  std::vector<double> x(48, 0.0);
  x[0] = 1.0;
  const std::vector<double> a = run<double>(48, x, 4), b = run<float>(48, x, 4), c = run<float>(48, x, 1);
  for (int k = 0; k < 48; ++k) {
    EXPECT_EQ(a[k], 0.14433756729740646) << k;
    EXPECT_EQ(b[k], 0.14433756470680237) << k;
    EXPECT_EQ(c[k], 0.02083333395421505) << k;
  }
}

// Length 54 runs the same 27-point module (root squared) on class 0 (the
// even elements) and on class 1 (x[(2j + 27) mod 54]), except that in 32f
// the class-1 module forms the inputs of its first two rotations as double
// sums. The same 27 values placed in either class therefore give the same
// even outputs bit for bit in 64f, and in 32f the same outputs up to
// rounding, with the last bits differing for some inputs.
TEST(HartleyGoodThomas54, ClassOneRotationsTakeDoubleSums) {
  const int n = 54;
  int differing = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<double> y = values<float>(27, 100 + seed);
    std::vector<double> x0(n, 0.0), x1(n, 0.0);
    for (int j = 0; j < 27; ++j) {
      x0[2 * j] = y[j];
      x1[(2 * j + 27) % n] = y[j];
    }
    const std::vector<double> a0 = run<double>(n, x0, 8), a1 = run<double>(n, x1, 8);
    const std::vector<double> b0 = run<float>(n, x0, 8), b1 = run<float>(n, x1, 8);
    bool differs = false;
    for (int k = 0; k < n; k += 2) {
      EXPECT_TRUE(qfxtest::same_bits(a0[k], a1[k])) << "64f seed " << seed << " k " << k;
      EXPECT_NEAR(b0[k], b1[k], 4e-6) << "32f seed " << seed << " k " << k;
      differs = differs || !qfxtest::same_bits(b0[k], b1[k]);
    }
    differing += differs;
  }
  EXPECT_GT(differing, 0) << "the class-1 rotations round like the class-0 ones";
}

// ---------------------------------------------------------------- formulas

// Outputs written out here from the kernels' formulas, independently of the
// generator: each named value one operation in the element precision T, or
// one step computed in double from the T operands and rounded to T once.
// Both precisions, bit for bit: in 64f the order of every sum shows, in 32f
// the rounding points.
template <class T>
struct Model {
  static T r(double v) { return static_cast<T>(v); }
  static double d(T v) { return static_cast<double>(v); }
};

const double kS3 = 0.8660254037844386;

// Length 12 in full: 3 x 4, the Hartley 3 on the classes 0 and 2, the
// complex 3 on the pair 1/3, then the Hartley 4 with the root cubed.
template <class T>
std::vector<T> length12_formulas(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto hartley3 = [](T u0, T u1, T u2, T h[3]) {
    const T a = u1 + u2, b = u1 - u2;
    const T C = M::r(M::d(u0) - 0.5 * M::d(a)), S = M::r(kS3 * M::d(b));
    h[0] = u0 + a, h[1] = C + S, h[2] = C - S;
  };
  T h0[3], h2[3];
  hartley3(x[0], x[4], x[8], h0);
  hartley3(x[6], x[10], x[2], h2);
  const T zr[3] = {T(x[3] + x[9]), T(x[7] + x[5]), T(x[11] + x[1])};
  const T zi[3] = {T(x[3] - x[9]), T(x[7] - x[5]), T(x[11] - x[1])};
  const T Pr = zr[1] + zr[2], Pi = zi[1] + zi[2], Dr = zr[1] - zr[2], Di = zi[1] - zi[2];
  const T Cr = M::r(M::d(zr[0]) - 0.5 * M::d(Pr)), Ci = M::r(M::d(zi[0]) - 0.5 * M::d(Pi));
  const T Er = M::r(kS3 * M::d(Dr)), Ei = M::r(kS3 * M::d(Di));
  const T A[3] = {T(zr[0] + Pr), T(Cr + Ei), T(Cr - Ei)};
  const T B[3] = {T(zi[0] + Pi), T(Ci - Er), T(Ci + Er)};
  std::vector<T> H(12);
  for (int k1 = 0; k1 < 3; ++k1) {
    const T a = h0[k1] + h2[k1], b = h0[k1] - h2[k1];
    const T h[4] = {T(a + A[k1]), T(b - B[k1]), T(a - A[k1]), T(b + B[k1])};
    for (int k2 = 0; k2 < 4; ++k2) H[(4 * k1 + 3 * k2) % 12] = h[k2] * s;
  }
  return H;
}

// Length 28, the outputs of k1 = 0 (H[4*k2]): the stage-1 values at k1 = 0
// are plain sums; then the Hartley 7 with the root power 4, u0 first and
// the pairs in position order.
template <class T>
std::vector<T> length28_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  const int pairs[3][4] = {{4, 11, 18, 25}, {8, 15, 22, 1}, {12, 19, 26, 5}};
  const T u0 = (x[0] + x[14]) + (x[7] + x[21]);
  T a[4], b[4];
  for (int c = 0; c < 3; ++c) {
    T p[4], q[4];
    for (int j = 0; j < 4; ++j) p[j] = x[pairs[c][j]] + x[28 - pairs[c][j]], q[j] = x[pairs[c][j]] - x[28 - pairs[c][j]];
    a[c + 1] = (p[0] + p[2]) + (p[1] + p[3]);
    b[c + 1] = (q[0] + q[2]) + (q[1] + q[3]);
  }
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  const double ua = M::d(u0);
  const double A1 = M::d(a[1]), A2 = M::d(a[2]), A3 = M::d(a[3]), B1 = M::d(b[1]), B2 = M::d(b[2]), B3 = M::d(b[3]);
  // c(4jk/7), sn(4jk/7) for k = 1, 2, 3.
  const T C[4] = {T(), M::r(((ua - c3 * A1) + c1 * A2) - c2 * A3), M::r(((ua + c1 * A1) - c2 * A2) - c3 * A3),
                  M::r(((ua - c2 * A1) - c3 * A2) + c1 * A3)};
  const T S[4] = {T(), M::r((-s3 * B1 + s1 * B2) - s2 * B3), M::r((s1 * B1 + s2 * B2) + s3 * B3),
                  M::r((-s2 * B1 + s3 * B2) + s1 * B3)};
  std::vector<T> H(7);
  H[0] = T(T(T(u0 + a[1]) + a[2]) + a[3]) * s;
  for (int k = 1; k <= 3; ++k) H[k] = T(C[k] + S[k]) * s, H[7 - k] = T(C[k] - S[k]) * s;
  return H;
}

// Length 56, the outputs of k1 = 0 (H[8*k2]): class 0 and the pairs at
// k1 = 0 are plain sums; then the 7-point stage in its own order.
template <class T>
std::vector<T> length56_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto y = [&](int j) { return x[(7 * j) % 56]; };
  const T x0 = T(T(y(2) + y(6)) + T(y(0) + y(4))) + T(T(y(1) + y(7)) + T(y(3) + y(5)));
  double a[4], q[4];
  for (int c = 1; c <= 3; ++c) {
    T u[8], dd[8];
    for (int j = 0; j < 8; ++j) {
      const int n = (7 * j + 8 * c) % 56;
      u[j] = x[n] + x[56 - n], dd[j] = x[n] - x[56 - n];
    }
    a[c] = M::d(T(T(u[0] + u[4]) + T(u[2] + u[6])) + T(T(u[1] + u[5]) + T(u[3] + u[7])));
    q[c] = M::d(T(T(dd[0] + dd[4]) + T(dd[2] + dd[6])) + T(T(dd[1] + dd[5]) + T(dd[3] + dd[7])));
  }
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915;
  const double s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  const double x0d = M::d(x0);
  const T C[4] = {T(), M::r((((c1 * a[1]) + x0d) - (c2 * a[2])) - (c3 * a[3])),
                  M::r(((x0d - (c2 * a[1])) - (c3 * a[2])) + (c1 * a[3])),
                  M::r(((x0d - (c3 * a[1])) + (c1 * a[2])) - (c2 * a[3]))};
  const T S[4] = {T(), M::r(((s1 * q[1]) + (s2 * q[2])) + (s3 * q[3])),
                  M::r(((s2 * q[1]) - (s1 * q[3])) - (s3 * q[2])),
                  M::r(((s3 * q[1]) - (s1 * q[2])) + (s2 * q[3]))};
  std::vector<T> H(7);
  H[0] = T(T(T(x0 + M::r(a[1])) + M::r(a[2])) + M::r(a[3])) * s;
  for (int k = 1; k <= 3; ++k) H[k] = T(C[k] + S[k]) * s, H[7 - k] = T(C[k] - S[k]) * s;
  return H;
}

// Length 18, the outputs of k1 = 0 (H[2*k2]): the stage-1 values at k1 = 0
// are plain sums; then CooleyTukeyHartley_9 with the root power 2 (sigma =
// -1; twiddle angles 2*pi*2/9 and 2*pi*4/9, sin(2*pi/3) folded into the
// constants of R).
template <class T>
std::vector<T> length18_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto p = [&](int n) { return T(x[n] + x[18 - n]); };
  auto q = [&](int n) { return T(x[n] - x[18 - n]); };
  const T u0 = x[0] + x[9];
  T a[5], b[5];
  for (int j = 1; j <= 4; ++j) a[j] = p(2 * j) + p(2 * j + 9), b[j] = q(2 * j) + q(2 * j + 9);
  // G: the Hartley 3 of the positions 0, 3, 6 with the conjugate root.
  const T Cg = M::r(M::d(u0) - 0.5 * M::d(a[3])), Sg = M::r(kS3 * M::d(b[3]));
  const T G[3] = {T(u0 + a[3]), T(Cg - Sg), T(Cg + Sg)};
  // Z: the complex 3 with the conjugate root of (a1 + i*b1, a4 + i*b4, a2 - i*b2).
  const T zr[3] = {a[1], a[4], a[2]}, zi[3] = {b[1], b[4], T(-b[2])};
  const T Pr = zr[1] + zr[2], Pi = zi[1] + zi[2], Dr = zr[1] - zr[2], Di = zi[1] - zi[2];
  const T Cr = M::r(M::d(zr[0]) - 0.5 * M::d(Pr)), Ci = M::r(M::d(zi[0]) - 0.5 * M::d(Pi));
  const T Er = M::r(kS3 * M::d(Dr)), Ei = M::r(kS3 * M::d(Di));
  const T Zr[3] = {T(zr[0] + Pr), T(Cr - Ei), T(Cr + Ei)}, Zi[3] = {T(zi[0] + Pi), T(Ci + Er), T(Ci - Er)};
  const T ReT[3] = {Zr[0], M::r(0.17364817766693036 * M::d(Zr[1]) + 0.984807753012208 * M::d(Zi[1])),
                    M::r(-0.9396926207859084 * M::d(Zr[2]) + 0.3420201433256687 * M::d(Zi[2]))};
  const T R[3] = {M::r(kS3 * M::d(Zi[0])), M::r(0.1503837331804353 * M::d(Zi[1]) - 0.8528685319524432 * M::d(Zr[1])),
                  M::r(-0.8137976813493737 * M::d(Zi[2]) - 0.2961981327260238 * M::d(Zr[2]))};
  std::vector<T> H(9);
  for (int m = 0; m < 3; ++m) {
    const T V = M::r(M::d(G[m]) - 0.5 * M::d(ReT[m]));
    H[m] = T(G[m] + ReT[m]) * s;
    H[m + 3] = T(V - R[m]) * s;
    H[m + 6] = T(V + R[m]) * s;
  }
  return H;
}

// Length 40, the outputs of k1 = 0 (H[5*k2]): the stage-1 values at k1 = 0
// are plain sums (the 5-point modules' output 0); then SplitRadixHartley_8
// with the root power 5: the position pairs (1, 7), (2, 6), (3, 5) are the
// index pairs (5, 3), (2, 6), (7, 1).
template <class T>
std::vector<T> length40_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto real5 = [&](int n0) {  // the elements n0 + 8*j, j = 0..4
    auto v = [&](int j) { return x[(n0 + 8 * j) % 40]; };
    return T(T(T(v(1) + v(4)) + T(v(3) + v(2))) + v(0));
  };
  auto pair5 = [&](int n0, T& re, T& im) {
    T p[5], q[5];
    for (int j = 0; j < 5; ++j) {
      const int n = (n0 + 8 * j) % 40;
      p[j] = x[n] + x[40 - n], q[j] = x[n] - x[40 - n];
    }
    re = T(p[0] + T(p[1] + p[4])) + T(p[3] + p[2]);
    im = T(q[0] + T(q[1] + q[4])) + T(q[3] + q[2]);
  };
  const T v0 = real5(0), v4 = real5(20);
  T a[4], b[4];
  pair5(5, a[1], b[1]);
  pair5(10, a[2], b[2]);
  pair5(15, a[3], b[3]);
  const T A1 = a[3], B1 = -b[3], A2 = a[2], B2 = b[2], A3 = a[1], B3 = -b[1];
  const T e0 = v0 + v4, e1 = v0 - v4;
  const T E0 = e0 + A2, E2 = e0 - A2, E1 = e1 + B2, E3 = e1 - B2;
  const T O0 = A1 + A3, O2 = B1 - B3;
  const double c8 = 0.7071067811865476;
  const T m1 = M::r(c8 * M::d(T(A1 - A3))), m2 = M::r(c8 * M::d(T(B1 + B3)));
  const T g = m1 + m2, g2 = m1 - m2;
  const T h[8] = {T(E0 + O0), T(E1 + g), T(E2 + O2), T(E3 - g2), T(E0 - O0), T(E1 - g), T(E2 - O2), T(E3 + g2)};
  std::vector<T> H(8);
  for (int k = 0; k < 8; ++k) H[k] = h[k] * s;
  return H;
}

// Length 48 in full: SplitRadixHartley_16 on class 0 and the complex
// CooleyTukey_2x2x2x2 on the pair 1/2, both over the index t = n mod 16,
// then sixteen Hartley 3 with the plain root.
template <class T>
std::vector<T> length48_formulas(const std::vector<T>& x, T s) {
  using M = Model<T>;
  const double c8 = 0.7071067811865476, c16 = 0.9238795325112867, s16 = 0.3826834323650898;
  struct Cx {
    T re, im;
  };
  auto add = [](Cx a, Cx b) { return Cx{T(a.re + b.re), T(a.im + b.im)}; };
  auto sub = [](Cx a, Cx b) { return Cx{T(a.re - b.re), T(a.im - b.im)}; };
  // u times w_16^t in the module's forms.
  auto rot = [&](Cx u, int t) -> Cx {
    if (t == 0) return u;
    if (t == 4) return {u.im, T(-u.re)};
    if (t == 2 || t == 6) {
      const T d = M::r(c8 * M::d(u.re)), e = M::r(c8 * M::d(u.im));
      return t == 2 ? Cx{T(e + d), T(e - d)} : Cx{T(e - d), T(-(d + e))};
    }
    const double c[8] = {0, c16, 0, s16, 0, -s16, 0, -c16}, sn[8] = {0, s16, 0, c16, 0, c16, 0, s16};
    return {M::r(c[t] * M::d(u.re) + sn[t] * M::d(u.im)), M::r(c[t] * M::d(u.im) - sn[t] * M::d(u.re))};
  };
  // Class 0 by index: SplitRadixHartley_16.
  T v[16];
  for (int t = 0; t < 16; ++t) v[t] = x[(33 * t) % 48];
  T P[8], Q[8];
  for (int t = 1; t <= 7; ++t) P[t] = v[t] + v[16 - t], Q[t] = v[t] - v[16 - t];
  auto hartley8 = [&](T u0, T u4, T A1, T B1, T A2, T B2, T A3, T B3, T h[8]) {
    const T e0 = u0 + u4, e1 = u0 - u4;
    const T E0 = e0 + A2, E2 = e0 - A2, E1 = e1 + B2, E3 = e1 - B2, O0 = A1 + A3, O2 = B1 - B3;
    const T m1 = M::r(c8 * M::d(T(A1 - A3))), m2 = M::r(c8 * M::d(T(B1 + B3)));
    const T g = m1 + m2, g2 = m1 - m2;
    h[0] = E0 + O0, h[4] = E0 - O0, h[2] = E2 + O2, h[6] = E2 - O2;
    h[1] = E1 + g, h[5] = E1 - g, h[7] = E3 + g2, h[3] = E3 - g2;
  };
  T He[8];
  hartley8(v[0], v[8], P[2], Q[2], P[4], Q[4], P[6], Q[6], He);
  const Cx w[4] = {{P[1], Q[1]}, {P[5], Q[5]}, {P[7], T(-Q[7])}, {P[3], T(-Q[3])}};
  const Cx a = add(w[0], w[2]), b = sub(w[0], w[2]), c = add(w[1], w[3]), d = sub(w[1], w[3]);
  const Cx Z[4] = {add(a, c), {T(b.re + d.im), T(b.im - d.re)}, sub(a, c), {T(b.re - d.im), T(b.im + d.re)}};
  T h0[16];
  for (int k = 0; k < 4; ++k) {
    const Cx Y = rot(Z[k], k);
    h0[k] = He[k] + Y.re, h0[k + 8] = He[k] - Y.re, h0[k + 4] = He[k + 4] + Y.im, h0[k + 12] = He[k + 4] - Y.im;
  }
  // The pair 1/2 by index: CooleyTukey_2x2x2x2 on p + i*q.
  Cx y[16];
  for (int t = 0; t < 16; ++t) {
    const int n = (16 + 33 * t) % 48;
    y[t] = {T(x[n] + x[48 - n]), T(x[n] - x[48 - n])};
  }
  for (int span = 8; span >= 2; span /= 2) {
    Cx nx[16];
    for (int b0 = 0; b0 < 16; b0 += 2 * span)
      for (int t = 0; t < span; ++t) {
        nx[b0 + t] = add(y[b0 + t], y[b0 + t + span]);
        nx[b0 + t + span] = rot(sub(y[b0 + t], y[b0 + t + span]), t * (8 / span));
      }
    for (int t = 0; t < 16; ++t) y[t] = nx[t];
  }
  Cx Zp[16];
  for (int b0 = 0; b0 < 16; b0 += 2) {
    auto rev = [](int q) { return ((q & 1) << 3) | ((q & 2) << 1) | ((q & 4) >> 1) | ((q & 8) >> 3); };
    Zp[rev(b0)] = add(y[b0], y[b0 + 1]);
    Zp[rev(b0 + 1)] = sub(y[b0], y[b0 + 1]);
  }
  std::vector<T> H(48);
  for (int k1 = 0; k1 < 16; ++k1) {
    const T u0 = h0[k1], A = Zp[k1].re, B = Zp[k1].im;
    const T C = M::r(M::d(u0) - 0.5 * M::d(A)), S = M::r(kS3 * M::d(B));
    H[3 * k1] = T(u0 + A) * s;
    H[(3 * k1 + 16) % 48] = T(C + S) * s;
    H[(3 * k1 + 32) % 48] = T(C - S) * s;
  }
  return H;
}

template <class T>
void expect_formulas(unsigned seed) {
  const bool f32 = sizeof(T) == 4;
  for (int32_t flag : {1, 8}) {
    const T s = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 12);
    const std::vector<T> x12 = qfxtest::uniform_values<T>(12, seed);
    const std::vector<double> h12 = run<T>(12, std::vector<double>(x12.begin(), x12.end()), flag);
    const std::vector<T> w12 = length12_formulas(x12, s);
    for (int k = 0; k < 12; ++k)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h12[k]), w12[k])) << (f32 ? "32f" : "64f") << " N12 k " << k;

    const T s28 = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 28);
    const std::vector<T> x28 = qfxtest::uniform_values<T>(28, seed);
    const std::vector<double> h28 = run<T>(28, std::vector<double>(x28.begin(), x28.end()), flag);
    const std::vector<T> w28 = length28_k1_zero(x28, s28);
    for (int k2 = 0; k2 < 7; ++k2)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h28[4 * k2]), w28[k2]))
          << (f32 ? "32f" : "64f") << " N28 k " << 4 * k2;

    const T s18 = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 18);
    const std::vector<T> x18 = qfxtest::uniform_values<T>(18, seed);
    const std::vector<double> h18 = run<T>(18, std::vector<double>(x18.begin(), x18.end()), flag);
    const std::vector<T> w18 = length18_k1_zero(x18, s18);
    for (int k2 = 0; k2 < 9; ++k2)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h18[2 * k2]), w18[k2]))
          << (f32 ? "32f" : "64f") << " N18 k " << 2 * k2;

    const T s40 = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 40);
    const std::vector<T> x40 = qfxtest::uniform_values<T>(40, seed);
    const std::vector<double> h40 = run<T>(40, std::vector<double>(x40.begin(), x40.end()), flag);
    const std::vector<T> w40 = length40_k1_zero(x40, s40);
    for (int k2 = 0; k2 < 8; ++k2)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h40[5 * k2]), w40[k2]))
          << (f32 ? "32f" : "64f") << " N40 k " << 5 * k2;

    const T s48 = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 48);
    const std::vector<T> x48 = qfxtest::uniform_values<T>(48, seed);
    const std::vector<double> h48 = run<T>(48, std::vector<double>(x48.begin(), x48.end()), flag);
    const std::vector<T> w48 = length48_formulas(x48, s48);
    for (int k = 0; k < 48; ++k)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h48[k]), w48[k])) << (f32 ? "32f" : "64f") << " N48 k " << k;

    const T s56 = qfxtest::stored_scale<T>(ScaleFamily::Undirected, flag, 56);
    const std::vector<T> x56 = qfxtest::uniform_values<T>(56, seed);
    const std::vector<double> h56 = run<T>(56, std::vector<double>(x56.begin(), x56.end()), flag);
    const std::vector<T> w56 = length56_k1_zero(x56, s56);
    for (int k2 = 0; k2 < 7; ++k2)
      EXPECT_TRUE(qfxtest::same_bits(static_cast<T>(h56[8 * k2]), w56[k2]))
          << (f32 ? "32f" : "64f") << " N56 k " << 8 * k2;
  }
}

TEST(HartleyGoodThomasFormulas, OutputsBitForBit) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    expect_formulas<float>(seed);
    expect_formulas<double>(seed);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyGoodThomas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return "N" + std::to_string(i.param.n); });

}  // namespace
