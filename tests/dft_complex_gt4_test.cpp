// Complex DFT kernels of lengths 40, 42 and 44: CooleyTukey_10x4 and
// GoodThomas_8x5, GoodThomas_7x2x3 and GoodThomas_2x7x3, GoodThomas_4x11.
// The exact values and zero signs their documentation states, on both
// paths; the scale step; the relations between the forward and the inverse
// kernels; the accuracy bound of 44; the twins reading nothing outside the
// input next to a guard page; and the kernels of 40 and 42 against the
// steps their documentation writes, bit for bit, with the first stage of
// CooleyTukey_10x4 and the 8-point modules of GoodThomas_8x5 checked
// against the kernels of 10 and 8 whose computations they are.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::same_bits;
using qfxtest::scale_family;

template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

// The kernel on interleaved (re, im) scalars; the output starts as a value
// no kernel writes.
template <class T>
std::vector<T> transform(bool inverse, int n, const std::vector<T>& x, int32_t flag) {
  return qfxtest::run_complex<T>(inverse, n, x, flag, T(-3.5));
}

// The same call with src and dst `so` and `dof` bytes past a 16-byte
// boundary (an offset off the boundary selects the twin).
template <class T>
std::vector<T> transform_at(bool inverse, int n, const std::vector<T>& x, int32_t flag, size_t so, size_t dof) {
  const size_t bytes = 2 * static_cast<size_t>(n) * sizeof(T);
  qfxtest::AlignedBytes s(bytes, so), d(bytes, dof);
  s.put(x);
  d.fill(0x55);
  const std::string name = label<T>(inverse, n);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return {};
  EXPECT_EQ(qfxtest::call_fixed_length(*qfxtest::find_row(name), fn, s.data(), d.data(), flag), QFX_STATUS_OK)
      << name;
  return d.get<T>(2 * n);
}

// The aligned path and the twin (src and dst one scalar off the boundary).
template <class T>
std::vector<std::pair<size_t, size_t>> both_paths() {
  return {{0, 0}, {sizeof(T), sizeof(T)}};
}

struct Kernel {
  int n;
  bool f32;
};
const Kernel kKernels[] = {{40, true}, {40, false}, {42, true}, {42, false}, {44, true}, {44, false}};
std::string kernel_name(const ::testing::TestParamInfo<Kernel>& i) {
  return std::to_string(i.param.n) + (i.param.f32 ? "_32fc" : "_64fc");
}

class CompositeII : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(CompositeII, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(CompositeII, ScaleIsOneMultiplicationByTheStoredValue) {
  // Also: flags 2 and 8 (forward), 1 and 8 (inverse) give the same bits.
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 4000 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 4000 + GetParam().n);
}

template <class T>
void positive_zeros(int n) {
  // +0.0 in every part gives +0.0 in every output, in both directions, on
  // both paths and for every flag.
  const std::vector<T> x(2 * n, T(+0.0));
  for (bool inverse : {false, true})
    for (auto [so, dof] : both_paths<T>())
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = transform_at<T>(inverse, n, x, flag, so, dof);
        for (int i = 0; i < 2 * n; ++i)
          EXPECT_TRUE(same_bits(y[i], T(+0.0)))
              << label<T>(inverse, n) << " offset " << so << " flag " << flag << " scalar " << i;
      }
}

TEST_P(CompositeII, PositiveZerosGivePositiveZeros) {
  if (GetParam().f32) positive_zeros<float>(GetParam().n);
  else positive_zeros<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CompositeII, ::testing::ValuesIn(kKernels), kernel_name);

// The forward kernels' outputs for -0.0 in every part: the scalars that
// hold -0.0, every other scalar +0.0 (40 32fc: the trivial twiddle factors
// of k1 = 0 make Re T_c[0] +0.0 for c = 1, 2, 3).
struct ZeroPattern {
  int n;
  bool f32;
  std::vector<int> negative;
};
const ZeroPattern kNegativeZeros[] = {
    {40, true, {1, 60}}, {40, false, {0, 1}}, {42, true, {0, 1}}, {42, false, {0, 1}}};

template <class T>
void negative_zeros(const ZeroPattern& z) {
  const int n = z.n;
  const std::vector<T> x(2 * n, T(-0.0));
  for (auto [so, dof] : both_paths<T>())
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = transform_at<T>(false, n, x, flag, so, dof);
      for (int i = 0; i < 2 * n; ++i) {
        bool negative = false;
        for (int j : z.negative) negative = negative || j == i;
        EXPECT_TRUE(same_bits(y[i], negative ? T(-0.0) : T(+0.0)))
            << label<T>(false, n) << " offset " << so << " flag " << flag << " scalar " << i << " = " << y[i];
      }
    }
}

TEST(ZeroSigns, ForwardOfNegativeZerosGivesTheStatedPattern) {
  for (const ZeroPattern& z : kNegativeZeros) {
    if (z.f32) negative_zeros<float>(z);
    else negative_zeros<double>(z);
  }
}

template <class T>
void inverse_40_exact() {
  const int n = 40;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
    // All ones: X[0] = 40*s, exactly 0 elsewhere.
    std::vector<T> x(2 * n, T(0));
    for (int j = 0; j < n; ++j) x[2 * j] = 1;
    std::vector<T> y = transform<T>(true, n, x, flag);
    EXPECT_EQ(y[0], static_cast<T>(T(40) * s)) << label<T>(true, n) << " flag " << flag;
    EXPECT_EQ(y[1], T(0)) << label<T>(true, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i) EXPECT_EQ(y[i], T(0)) << label<T>(true, n) << " flag " << flag << " scalar " << i;
    // x[1] = 1: X[10] = i*s, X[20] = -s, X[30] = -i*s exactly.
    x.assign(2 * n, T(0));
    x[2] = 1;
    y = transform<T>(true, n, x, flag);
    const std::array<std::array<T, 3>, 3> want = {{{10, 0, s}, {20, -s, 0}, {30, 0, -s}}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
  }
}

TEST(ExactValues, Inverse40OfOnesAndOfTheSecondImpulse) {
  inverse_40_exact<float>();
  inverse_40_exact<double>();
}

template <class T>
void exact_42() {
  const int n = 42;
  const long double tol = sizeof(T) == 4 ? 4e-6L : 4e-15L;
  std::vector<T> ones(2 * n, T(0));
  for (int j = 0; j < n; ++j) ones[2 * j] = 1;
  // Forward, all ones: (42, +0.0) with the flags 2 and 8, (1, +0.0) with the
  // flag 1, every other output zero up to rounding residues.
  for (int32_t flag : {1, 2, 8}) {
    const std::vector<T> y = transform<T>(false, n, ones, flag);
    EXPECT_TRUE(same_bits(y[0], flag == 1 ? T(1) : T(42))) << label<T>(false, n) << " flag " << flag;
    EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(false, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i)
      EXPECT_LE(fabsl(y[i]), tol) << label<T>(false, n) << " flag " << flag << " scalar " << i;
  }
  const T h = sizeof(T) == 4 ? static_cast<T>(0.86602539f) : static_cast<T>(0.8660254037844386);
  for (int32_t flag : {1, 8}) {
    // Inverse, all ones: X[0] = 42.
    std::vector<T> y = transform<T>(true, n, ones, flag);
    EXPECT_EQ(y[0], T(42)) << label<T>(true, n) << " flag " << flag;
    // Inverse, x[1] = 1.
    std::vector<T> x(2 * n, T(0));
    x[2] = 1;
    y = transform<T>(true, n, x, flag);
    const std::array<std::array<T, 3>, 6> want = {
        {{0, 1, 0}, {21, -1, 0}, {7, 0.5, h}, {14, -0.5, h}, {28, -0.5, -h}, {35, 0.5, -h}}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
    // Inverse, x[21] = 1: X[k] = (-1)^k.
    x.assign(2 * n, T(0));
    x[42] = 1;
    y = transform<T>(true, n, x, flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(y[2 * k], k % 2 ? T(-1) : T(1)) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], T(0)) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
  }
}

TEST(ExactValues, Length42OfOnesAndOfImpulses) {
  exact_42<float>();
  exact_42<double>();
}

template <class T>
void exact_44() {
  const int n = 44;
  const long double pi = 3.141592653589793238462643383279502884L;
  // The ramp x[n] = n at flag 8: the four outputs of additions alone exactly,
  // the others -22 + 22i*cot(pi*k/44) to within rounding.
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = static_cast<T>(j);
  std::vector<T> y = transform<T>(false, n, x, 8);
  const std::array<std::array<T, 3>, 4> want = {{{0, 946, 0}, {22, -22, 0}, {11, -22, 22}, {33, -22, -22}}};
  for (const auto& w : want) {
    const int k = static_cast<int>(w[0]);
    EXPECT_EQ(y[2 * k], w[1]) << label<T>(false, n) << " Re X[" << k << "]";
    EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(false, n) << " Im X[" << k << "]";
  }
  const long double tol = (sizeof(T) == 4 ? 2e-7L : 2e-14L) * 946;
  for (int k = 1; k < n; ++k) {
    if (k == 11 || k == 22 || k == 33) continue;
    EXPECT_LE(fabsl(y[2 * k] + 22), tol) << label<T>(false, n) << " Re X[" << k << "]";
    EXPECT_LE(fabsl(y[2 * k + 1] - 22 / qfxtest::tan_ext(pi * k / n)), tol) << label<T>(false, n) << " Im X[" << k << "]";
  }
  // A constant input: X[0] = 44 with the flags 2 and 8, 1 with the flag 1,
  // imaginary part +0.0; in the inverse direction 44*s.
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    y = transform<T>(false, n, x, flag);
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Forward, flag, n);
    if (flag != 4) {
      EXPECT_TRUE(same_bits(y[0], flag == 1 ? T(1) : T(44))) << label<T>(false, n) << " flag " << flag;
    }
    EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(44) * s))) << label<T>(false, n) << " flag " << flag;
    EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(false, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i)
      EXPECT_LE(fabsl(y[i]), sizeof(T) == 4 ? 1e-5L : 1e-13L) << label<T>(false, n) << " flag " << flag << " " << i;
    const T si = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
    y = transform<T>(true, n, x, flag);
    EXPECT_EQ(y[0], static_cast<T>(T(44) * si)) << label<T>(true, n) << " flag " << flag;
  }
  // x[0] = i: real parts +0.0, imaginary parts s, in both directions.
  x.assign(2 * n, T(0));
  x[1] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      y = transform<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], T(+0.0))) << label<T>(inverse, n) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], s)) << label<T>(inverse, n) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

TEST(ExactValues, Length44OfTheRampConstantsAndTheImaginaryImpulse) {
  exact_44<float>();
  exact_44<double>();
}

template <class T>
void accuracy_44() {
  // Inputs spread over [-1, 1]: every output within 2e-7 (32fc) or 2e-14
  // (64fc) of the exact transform, relative to the largest output magnitude;
  // x[1] = 1 gives s*w^(-+k) to within rounding.
  const int n = 44;
  const long double bound = sizeof(T) == 4 ? 2e-7L : 2e-14L;
  for (bool inverse : {false, true}) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      const std::vector<T> v = qfxtest::uniform_values<T>(2 * n, 440 + seed);
      std::vector<qfxtest::Cx> x(n);
      for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
      const std::vector<qfxtest::Cx> want = qfxtest::dft(x, inverse ? +1 : -1);
      const std::vector<T> y = transform<T>(inverse, n, v, 8);
      std::vector<qfxtest::Cx> got(n);
      for (int k = 0; k < n; ++k) got[k] = {y[2 * k], y[2 * k + 1]};
      EXPECT_LE(qfxtest::relative_error(got, want), bound) << label<T>(inverse, n) << " seed " << seed;
    }
    std::vector<T> x(2 * n, T(0));
    x[2] = 1;
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        const qfxtest::Cx w = s * qfxtest::root(k, n, inverse ? +1 : -1);
        EXPECT_LE(fabsl(y[2 * k] - w.real()), 2 * bound) << label<T>(inverse, n) << " flag " << flag << " k " << k;
        EXPECT_LE(fabsl(y[2 * k + 1] - w.imag()), 2 * bound) << label<T>(inverse, n) << " flag " << flag << " k " << k;
      }
    }
  }
}

TEST(Accuracy, Length44WithinItsStatedBound) {
  accuracy_44<float>();
  accuracy_44<double>();
}

// ---------------------------------------------------------------- reads

template <class T>
void twin_at_guard_page(int n) {
  // The twin (dst off a 16-byte boundary) reads the 2n scalars of src and
  // nothing before or after them, with src ending at, or starting right
  // after, an inaccessible page; the aligned path is the contract suite's.
  const std::vector<T> x = qfxtest::uniform_values<T>(2 * static_cast<size_t>(n), 4200u + n);
  const size_t bytes = x.size() * sizeof(T);
  for (bool inverse : {false, true}) {
    const std::vector<T> want = transform<T>(inverse, n, x, 1);
    const std::string name = label<T>(inverse, n);
    for (qfxtest::Guarded::Side side : {qfxtest::Guarded::Side::End, qfxtest::Guarded::Side::Start}) {
      qfxtest::Guarded src(bytes, side);
      std::memcpy(src.data(), x.data(), bytes);
      src.read_only();
      qfxtest::AlignedBytes dst(bytes, sizeof(T));
      ASSERT_EQ(qfxtest::call_fixed_length(*qfxtest::find_row(name), qfxtest::export_address(name), src.data(),
                                           dst.data(), 1),
                QFX_STATUS_OK);
      const std::vector<T> y = dst.get<T>(x.size());
      for (size_t i = 0; i < y.size(); ++i) EXPECT_TRUE(same_bits(y[i], want[i])) << name << " scalar " << i;
    }
  }
}

TEST(Reads, TheTwinsReadNothingOutsideTheInput) {
  for (int n : {40, 42, 44}) {
    twin_at_guard_page<float>(n);
    twin_at_guard_page<double>(n);
  }
}

// ---------------------------------------------------------------- forward and inverse

// Flags that select the same scale in the two families.
const std::array<std::array<int32_t, 2>, 4> kSameScale = {{{2, 1}, {1, 2}, {4, 4}, {8, 8}}};

template <class T>
void mirrored(int n) {
  // Every root conjugated and no twiddle factors (or only real-coefficient
  // parts before the last step): the inverse kernels form the same sums as
  // the forward kernels, and inverse output k is forward output (N - k) mod N,
  // bit for bit.
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = qfxtest::uniform_values<T>(2 * static_cast<size_t>(n), 60 * seed + n);
    for (const auto& fl : kSameScale) {
      const std::vector<T> f = transform<T>(false, n, x, fl[0]), b = transform<T>(true, n, x, fl[1]);
      for (int k = 0; k < n; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((n - k) % n) + part]))
              << label<T>(true, n) << " flag " << fl[1] << " X[" << k << "] part " << part;
    }
  }
}

TEST(ConjugatedRoots, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  mirrored<double>(40);
  mirrored<double>(42);
  mirrored<double>(44);
  mirrored<float>(42);
  mirrored<float>(44);
}

TEST(ConjugatedRoots, Single40InverseIsTheConjugateForwardOfTheConjugate) {
  // CooleyTukey_10x4: the two directions differ in the sign of every sine
  // term, the twiddle sines included, so the inverse output on x is the
  // conjugate of the forward output on conj(x), up to the sign of exact zeros.
  const int n = 40;
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<float> x = qfxtest::uniform_values<float>(2 * n, 80 * seed);
    std::vector<float> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (const auto& fl : kSameScale) {
      const std::vector<float> f = transform<float>(false, n, xc, fl[0]), b = transform<float>(true, n, x, fl[1]);
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(b[2 * k], f[2 * k]) << label<float>(true, n) << " flag " << fl[1] << " Re X[" << k << "]";
        EXPECT_EQ(b[2 * k + 1], -f[2 * k + 1]) << label<float>(true, n) << " flag " << fl[1] << " Im X[" << k << "]";
      }
    }
  }
}

// ---------------------------------------------------------------- written steps

template <class T>
using Z = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;
using qfxtest::twiddle;

// The nearest value of T to cos(2pi*m/n) and to sin(2pi*m/n), the quarter
// turns exact.
template <class T>
T cos_of(long m, long n) {
  const long r = ((m % n) + n) % n;
  if ((4 * r) % n == 0) return T(std::array<int, 4>{1, 0, -1, 0}[(4 * r) / n]);
  return static_cast<T>(qfxtest::root(r, n, -1).real());
}
template <class T>
T sin_of(long m, long n) {
  const long r = ((m % n) + n) % n;
  if ((4 * r) % n == 0) return T(std::array<int, 4>{0, 1, 0, -1}[(4 * r) / n]);
  return static_cast<T>(-qfxtest::root(r, n, -1).imag());
}

// i*c*v from the exchanged v and the pair (-c, +c).
template <class T>
Z<T> times_ic(Z<T> v, T c) {
  return {v.im * -c, v.re * c};
}

// The 5-point module of both precisions of 40, as the inverse kernels'
// documentation writes it: u1 = z1 + z4, d1 = z1 - z4, u2 = z2 + z3,
// d2 = z3 - z2; V0 = z0 + (u1 + u2); C1 = (z0 - cos(pi/5)*u1) +
// cos(2pi/5)*u2; C2 = (z0 + cos(2pi/5)*u1) - cos(pi/5)*u2; Q1 =
// sin(pi/5)*d1 + sin(2pi/5)*d2; Q2 = sin(2pi/5)*d1 - sin(pi/5)*d2.
template <class T>
struct Five {
  Z<T> V0, C1, C2, Q1, Q2, d1, d2;
};
template <class T>
Five<T> five(const std::array<Z<T>, 5>& z) {
  const T cp = cos_of<T>(1, 10), c2p = cos_of<T>(1, 5), sp = sin_of<T>(1, 10), s2p = sin_of<T>(1, 5);
  const Z<T> u1 = z[1] + z[4], d1 = z[1] - z[4], u2 = z[2] + z[3], d2 = z[3] - z[2];
  return {z[0] + (u1 + u2), (z[0] - cp * u1) + c2p * u2, (z[0] + c2p * u1) - cp * u2, sp * d1 + s2p * d2,
          s2p * d1 - sp * d2, d1, d2};
}

// GoodThomas_5x2, the DFT of length 10 with the direction's root: the
// 5-point modules with the root w5^2 forward (exp(+2pi*i*2/5) inverse) on
// (y0, y2, y4, y6, y8) and (y5, y7, y9, y1, y3): inverse V1, V4 = C1 +/- i*Q1,
// V2, V3 = C2 -/+ i*Q2, forward the conjugate pairing; then
// Y[2a mod 10] = V0[a] + V1[a], Y[(2a + 5) mod 10] = V0[a] - V1[a].
std::array<Z<float>, 10> steps_10(const std::array<Z<float>, 10>& y, bool inverse) {
  std::array<std::array<Z<float>, 5>, 2> V;
  for (int b = 0; b < 2; ++b) {
    std::array<Z<float>, 5> z;
    for (int a = 0; a < 5; ++a) z[a] = y[(2 * a + 5 * b) % 10];
    const Five<float> m = five(z);
    V[b][0] = m.V0;
    V[b][1] = inverse ? plus_i(m.C1, m.Q1) : minus_i(m.C1, m.Q1);
    V[b][4] = inverse ? minus_i(m.C1, m.Q1) : plus_i(m.C1, m.Q1);
    V[b][2] = inverse ? minus_i(m.C2, m.Q2) : plus_i(m.C2, m.Q2);
    V[b][3] = inverse ? plus_i(m.C2, m.Q2) : minus_i(m.C2, m.Q2);
  }
  std::array<Z<float>, 10> Y;
  for (int a = 0; a < 5; ++a) {
    Y[(2 * a) % 10] = V[0][a] + V[1][a];
    Y[(2 * a + 5) % 10] = V[0][a] - V[1][a];
  }
  return Y;
}

// CooleyTukey_10x4: steps_10 on x[c + 4j]; for c = 1, 2, 3 the full twiddle
// products by the nearest floats to cos(2pi*c*k1/40) and -+sin(2pi*c*k1/40)
// (+0.0 for a zero), also for the factors 1 and -+i; the c = 0 values of
// k1 = 8, 9 times 1.0; Butterflies_4 over c: A = T0 + T2, B = T0 - T2,
// C = T1 + T3, D = T1 - T3, X[k1] = A + C, X[k1 + 20] = A - C,
// X[k1 + 10] = B -/+ i*D, X[k1 + 30] = B +/- i*D (forward/inverse).
std::vector<Z<float>> steps_10x4(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 10>, 4> T;
  for (int c = 0; c < 4; ++c) {
    std::array<Z<float>, 10> y;
    for (int j = 0; j < 10; ++j) y[j] = x[c + 4 * j];
    T[c] = steps_10(y, inverse);
    for (int k1 = 0; k1 < 10; ++k1) {
      if (c == 0) {
        if (k1 >= 8) T[c][k1] = {T[c][k1].re * 1.0f, T[c][k1].im * 1.0f};
        continue;
      }
      const float s = sin_of<float>(static_cast<long>(c) * k1, 40);
      T[c][k1] = twiddle(T[c][k1], cos_of<float>(static_cast<long>(c) * k1, 40), (inverse ? s : -s) + 0.0f);
    }
  }
  std::vector<Z<float>> X(40);
  for (int k1 = 0; k1 < 10; ++k1) {
    const Z<float> A = T[0][k1] + T[2][k1], B = T[0][k1] - T[2][k1], C = T[1][k1] + T[3][k1], D = T[1][k1] - T[3][k1];
    X[k1] = A + C;
    X[k1 + 20] = A - C;
    X[k1 + 10] = inverse ? plus_i(B, D) : minus_i(B, D);
    X[k1 + 30] = inverse ? minus_i(B, D) : plus_i(B, D);
  }
  return X;
}

// GoodThomas_8x5, inverse, as its documentation writes it: column m takes
// y[j] = x[(5j + 8m) mod 40]; CooleyTukey_2x4 with the root exp(+2pi*i*5/8):
// a_j, b_j = y[j] +/- y[j+4]; e = h*b1 - h*b3, f = h*b1 + h*b3; P0 =
// (a0 + a2) + (a1 + a3), P4 = (a0 + a2) - (a1 + a3), P2 = a0 - a2,
// S2 = a1 - a3, P1 = b0 - e, P3 = b0 + e, S1 = b2 - f, S3 = -(b2 + f); then
// the 5-point modules with the root exp(+2pi*i*3/5) over m: rows 0 and 4
// with i*Q1, i*Q2 from the exchanged differences and the signed pairs,
// Z1, Z4 = C1 -/+ i*Q1, Z2, Z3 = C2 +/- i*Q2; rows 1..3 from their P and S
// modules joined crosswise, X[k], X[40 - k] = R +/- i*I.
struct CtEight {
  Z<double> P[5], S[4];  // P0..P4, S1..S3
};
CtEight eight(const std::array<Z<double>, 8>& y) {
  const double h = 0.7071067811865476;
  Z<double> a[4], b[4];
  for (int j = 0; j < 4; ++j) {
    a[j] = y[j] + y[j + 4];
    b[j] = y[j] - y[j + 4];
  }
  const Z<double> hb1 = h * b[1], hb3 = h * b[3], e = hb1 - hb3, f = hb1 + hb3;
  CtEight o;
  o.P[0] = (a[0] + a[2]) + (a[1] + a[3]);
  o.P[4] = (a[0] + a[2]) - (a[1] + a[3]);
  o.P[2] = a[0] - a[2];
  o.S[2] = a[1] - a[3];
  o.P[1] = b[0] - e;
  o.P[3] = b[0] + e;
  o.S[1] = b[2] - f;
  o.S[3] = -(b[2] + f);
  return o;
}

std::vector<Z<double>> steps_8x5_inverse(const std::vector<Z<double>>& x, bool) {
  const double sp = 0.5877852522924731, s2p = 0.9510565162951535;
  std::array<CtEight, 5> col;
  for (int m = 0; m < 5; ++m) {
    std::array<Z<double>, 8> y;
    for (int j = 0; j < 8; ++j) y[j] = x[(5 * j + 8 * m) % 40];
    col[m] = eight(y);
  }
  auto over_m = [&](auto value) {
    std::array<Z<double>, 5> z;
    for (int m = 0; m < 5; ++m) z[m] = value(col[m]);
    return five(z);
  };
  std::vector<Z<double>> X(40);
  for (int k1 : {0, 4}) {
    const Five<double> r = over_m([&](const CtEight& c) { return c.P[k1]; });
    const Z<double> iQ1 = times_ic(r.d1, sp) + times_ic(r.d2, s2p), iQ2 = times_ic(r.d1, s2p) - times_ic(r.d2, sp);
    const std::array<Z<double>, 5> Zk = {r.V0, r.C1 - iQ1, r.C2 + iQ2, r.C2 - iQ2, r.C1 + iQ1};
    for (int k2 = 0; k2 < 5; ++k2) X[(5 * k1 + 8 * k2) % 40] = Zk[k2];
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Five<double> p = over_m([&](const CtEight& c) { return c.P[k1]; });
    const Five<double> s = over_m([&](const CtEight& c) { return c.S[k1]; });
    auto join = [&](int k, Z<double> R, Z<double> I) {
      X[k % 40] = plus_i(R, I);
      X[(40 - k % 40) % 40] = minus_i(R, I);
    };
    join(5 * k1, p.V0, s.V0);
    join(5 * k1 + 8, p.C1 + s.Q1, s.C1 - p.Q1);
    join(5 * k1 + 32, p.C1 - s.Q1, s.C1 + p.Q1);
    join(5 * k1 + 16, p.C2 - s.Q2, s.C2 + p.Q2);
    join(5 * k1 + 24, p.C2 + s.Q2, s.C2 - p.Q2);
  }
  return X;
}

// DirectSymmetric_7 as the inverse documentation of 42 writes it (root
// exp(-2pi*i/7); the forward root exchanges the members of each pair).
template <class T>
std::array<Z<T>, 7> seven(const std::array<Z<T>, 7>& y, bool inverse_root) {
  // The table values as the documentation prints them.
  const bool f = sizeof(T) == 4;
  const T c1 = f ? T(0.62348980f) : T(0.6234898018587335), c2 = f ? T(0.22252093f) : T(0.2225209339563144);
  const T c3 = f ? T(0.90096885f) : T(0.9009688679024191), s1 = f ? T(0.78183150f) : T(0.7818314824680298);
  const T s2 = f ? T(0.97492790f) : T(0.9749279121818236), s3 = f ? T(0.43388373f) : T(0.4338837391175581);
  const Z<T> u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3],
             e3 = y[4] - y[3];
  const Z<T> C0 = ((u2 + u3) + u1) + y[0];
  const Z<T> C1 = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  const Z<T> C2 = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  const Z<T> C3 = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  const Z<T> T1 = (s2 * e2 - s1 * d1) + s3 * e3;
  const Z<T> T2 = s2 * d1 + (s3 * e2 + s1 * e3);
  const Z<T> T3 = s2 * e3 - (s3 * d1 + s1 * e2);
  std::array<Z<T>, 7> Y;
  Y[0] = C0;
  Y[1] = plus_i(C1, T1);
  Y[6] = minus_i(C1, T1);
  Y[2] = minus_i(C2, T2);
  Y[5] = plus_i(C2, T2);
  Y[3] = plus_i(C3, T3);
  Y[4] = minus_i(C3, T3);
  if (!inverse_root)
    for (int p = 1; p <= 3; ++p) std::swap(Y[p], Y[7 - p]);
  return Y;
}

// DirectSymmetric_3 with the root exp(-2pi*i/3) (inverse_root) or its
// conjugate: S = A1 + A2, E = A1 - A2, Z0 = A0 + S, H = A0 - 0.5*S, D = h*E,
// Z1, Z2 = H -/+ i*D (exchanged for the conjugate root).
template <class T>
std::array<Z<T>, 3> three(Z<T> A0, Z<T> A1, Z<T> A2, bool inverse_root) {
  const T h = sizeof(T) == 4 ? static_cast<T>(0.86602539f) : static_cast<T>(0.8660254037844386);
  const Z<T> S = A1 + A2, E = A1 - A2, H = A0 - T(0.5) * S, D = h * E;
  if (inverse_root) return {A0 + S, minus_i(H, D), plus_i(H, D)};
  return {A0 + S, plus_i(H, D), minus_i(H, D)};
}

// GoodThomas_7x2x3: for each (j1, j3) the 7-point module over
// x[(21*j1 + 6*j2 + 14*j3) mod 42]; the butterflies over j1; the 3-point
// modules over j3, X[b], X[b + 14], X[b + 28] with b = (21*k1 + 6*k2) mod 42.
// Every module's root is the conjugate of the inverse's in the forward
// direction.
std::vector<Z<float>> steps_7x2x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<std::array<Z<float>, 7>, 3>, 2> Y;  // [j1][j3][k2]
  for (int j1 = 0; j1 < 2; ++j1)
    for (int j3 = 0; j3 < 3; ++j3) {
      std::array<Z<float>, 7> y;
      for (int j2 = 0; j2 < 7; ++j2) y[j2] = x[(21 * j1 + 6 * j2 + 14 * j3) % 42];
      Y[j1][j3] = seven(y, inverse);
    }
  std::vector<Z<float>> X(42);
  for (int k2 = 0; k2 < 7; ++k2)
    for (int k1 = 0; k1 < 2; ++k1) {
      std::array<Z<float>, 3> B;
      for (int j3 = 0; j3 < 3; ++j3) B[j3] = k1 == 0 ? Y[0][j3][k2] + Y[1][j3][k2] : Y[0][j3][k2] - Y[1][j3][k2];
      const std::array<Z<float>, 3> o = three(B[0], B[1], B[2], inverse);
      const int b = (21 * k1 + 6 * k2) % 42;
      for (int k3 = 0; k3 < 3; ++k3) X[(b + 14 * k3) % 42] = o[k3];
    }
  return X;
}

// GoodThomas_2x7x3, inverse, as its documentation writes it: the
// butterflies B_0[m], B_1[m] = x[m] +/- x[m + 21] (m even); the 7-point
// modules (k1, j3) on B_k1[(6*j2 + 14*j3) mod 42] up to C0..C3, T1..T3; the
// 3-point steps over j3 on the C0 (i*D from the exchanged E and (-h, +h))
// and on the C and the T of each k2 apart, joined into X[k] = R + i*I,
// X[42 - k] = R - i*I.
struct SevenParts {
  Z<double> C[4], T[4];  // C0..C3, T1..T3
};
SevenParts seven_parts(const std::array<Z<double>, 7>& y) {
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  const Z<double> u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3],
                  e3 = y[4] - y[3];
  SevenParts o;
  o.C[0] = ((u2 + u3) + u1) + y[0];
  o.C[1] = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  o.C[2] = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  o.C[3] = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  o.T[1] = (s2 * e2 - s1 * d1) + s3 * e3;
  o.T[2] = s2 * d1 + (s3 * e2 + s1 * e3);
  o.T[3] = s2 * e3 - (s3 * d1 + s1 * e2);
  return o;
}

std::vector<Z<double>> steps_2x7x3_inverse(const std::vector<Z<double>>& x, bool) {
  const double h = 0.8660254037844386;
  std::array<std::array<SevenParts, 3>, 2> M;  // [k1][j3]
  for (int k1 = 0; k1 < 2; ++k1)
    for (int j3 = 0; j3 < 3; ++j3) {
      std::array<Z<double>, 7> y;
      for (int j2 = 0; j2 < 7; ++j2) {
        const int m = (6 * j2 + 14 * j3) % 42;
        y[j2] = k1 == 0 ? x[m] + x[(m + 21) % 42] : x[m] - x[(m + 21) % 42];
      }
      M[k1][j3] = seven_parts(y);
    }
  std::vector<Z<double>> X(42);
  auto join = [&](int k, Z<double> R, Z<double> I) {
    X[k % 42] = plus_i(R, I);
    X[(42 - k % 42) % 42] = minus_i(R, I);
  };
  for (int k1 = 0; k1 < 2; ++k1) {
    const auto& m = M[k1];
    const Z<double> S = m[1].C[0] + m[2].C[0], E = m[1].C[0] - m[2].C[0], H = m[0].C[0] - 0.5 * S;
    const Z<double> iD = times_ic(E, h);
    X[21 * k1] = m[0].C[0] + S;
    X[21 * k1 + 14] = H - iD;
    X[(21 * k1 + 28) % 42] = H + iD;
    for (int k2 = 1; k2 <= 3; ++k2) {
      const double g = k2 == 2 ? -1.0 : 1.0;
      auto steps3 = [&](const Z<double>& v0, const Z<double>& v1, const Z<double>& v2, Z<double>& Sx, Z<double>& Hx,
                        Z<double>& Dx) {
        Sx = v0 + (v1 + v2);
        Hx = v0 - 0.5 * (v1 + v2);
        Dx = h * (v1 - v2);
      };
      Z<double> SC, HC, DC, ST, HT, DT;
      steps3(m[0].C[k2], m[1].C[k2], m[2].C[k2], SC, HC, DC);
      steps3(m[0].T[k2], m[1].T[k2], m[2].T[k2], ST, HT, DT);
      auto gz = [&](Z<double> v) { return g > 0 ? v : -v; };
      const int b = (21 * k1 + 6 * k2) % 42;
      join(b, SC, gz(ST));
      join(b + 14, g > 0 ? HC + DT : HC - DT, gz(HT) - DC);
      join(b + 28, g > 0 ? HC - DT : HC + DT, gz(HT) + DC);
    }
  }
  return X;
}

template <class T>
std::vector<Z<T>> step_input(int n, unsigned seed) {
  // Random values, with exact zeros of both signs in the even seeds.
  const std::vector<T> v = qfxtest::uniform_values<T>(2 * static_cast<size_t>(n), seed);
  std::vector<Z<T>> x(n);
  for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  if (seed % 2 == 0)
    for (int j = 0; j < n; j += 3) x[j] = {j % 2 ? T(-0.0) : T(0.0), x[j].im};
  return x;
}

template <class T>
void expect_steps(int n, bool inverse, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  for (unsigned seed : {11u, 12u, 13u, 14u}) {
    const std::vector<Z<T>> x = step_input<T>(n, seed + 20 * n);
    const std::vector<Z<T>> want = steps(x, inverse);
    const std::vector<T> in = qfxtest::interleaved(x);
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, in, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(want[k].re * s)))
            << label<T>(inverse, n) << " seed " << seed << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(want[k].im * s)))
            << label<T>(inverse, n) << " seed " << seed << " flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

TEST(WrittenSteps, CooleyTukey10x4InBothDirections) {
  expect_steps<float>(40, false, steps_10x4);
  expect_steps<float>(40, true, steps_10x4);
}

TEST(WrittenSteps, CooleyTukey10x4FirstStageIsTheKernelOf10) {
  // The written GoodThomas_5x2 is the computation of the kernels of 10 before
  // their scale step (forward flag 2, inverse flag 1: the scale 1).
  for (bool inverse : {false, true})
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      const std::vector<Z<float>> x = step_input<float>(10, 100 + seed);
      std::array<Z<float>, 10> y;
      for (int j = 0; j < 10; ++j) y[j] = x[j];
      const std::array<Z<float>, 10> want = steps_10(y, inverse);
      const std::vector<float> got = transform<float>(inverse, 10, qfxtest::interleaved(x), inverse ? 1 : 2);
      for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(same_bits(got[2 * k], want[k].re)) << label<float>(inverse, 10) << " seed " << seed << " " << k;
        EXPECT_TRUE(same_bits(got[2 * k + 1], want[k].im)) << label<float>(inverse, 10) << " seed " << seed << " " << k;
      }
    }
}

// The forward double kernel is the inverse one mirrored (ConjugatedRoots).
TEST(WrittenSteps, GoodThomas8x5OverCooleyTukey2x4) { expect_steps<double>(40, true, steps_8x5_inverse); }

TEST(WrittenSteps, GoodThomas8x5EightPointModulesAreTheKernelOf8) {
  // The 8-point module with the root exp(+2pi*i*5/8) (forward: its conjugate)
  // joined, P_k1 + i*S_k1 (forward P_k1 - i*S_k1), is output 5*k1 mod 8 of
  // the kernel of 8 at the scale 1.
  for (bool inverse : {false, true})
    for (unsigned seed : {1u, 3u, 5u}) {
      const std::vector<Z<double>> x = step_input<double>(8, 200 + seed);
      std::array<Z<double>, 8> y;
      for (int j = 0; j < 8; ++j) y[j] = x[j];
      const CtEight e = eight(y);
      const std::vector<double> got = transform<double>(inverse, 8, qfxtest::interleaved(x), inverse ? 1 : 2);
      for (int k1 = 0; k1 < 8; ++k1) {
        Z<double> want;
        if (k1 == 0 || k1 == 4) want = e.P[k1];
        else if (k1 < 4) want = inverse ? plus_i(e.P[k1], e.S[k1]) : minus_i(e.P[k1], e.S[k1]);
        else want = inverse ? minus_i(e.P[8 - k1], e.S[8 - k1]) : plus_i(e.P[8 - k1], e.S[8 - k1]);
        const int k = (5 * k1) % 8;
        EXPECT_TRUE(same_bits(got[2 * k], want.re)) << label<double>(inverse, 8) << " seed " << seed << " " << k;
        EXPECT_TRUE(same_bits(got[2 * k + 1], want.im)) << label<double>(inverse, 8) << " seed " << seed << " " << k;
      }
    }
}

TEST(WrittenSteps, GoodThomas7x2x3InBothDirections) {
  expect_steps<float>(42, false, steps_7x2x3);
  expect_steps<float>(42, true, steps_7x2x3);
}

TEST(WrittenSteps, GoodThomas2x7x3) { expect_steps<double>(42, true, steps_2x7x3_inverse); }

}  // namespace
