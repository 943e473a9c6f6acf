// The complex DFT kernels: accuracy against the extended-precision
// definition for every built kernel and flag, the forward and inverse
// relations, and the exact values of the butterfly kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <complex>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::complex_dft_name;
using qfxtest::Cx;
using qfxtest::ArgKind;
using qfxtest::Row;

using qfxtest::ComplexFn32;
using qfxtest::ComplexFn64;

bool is_f32(const Row& r) { return std::string(r.type) == "32fc"; }
bool is_inverse(const Row& r) { return std::string(r.family) == "DFTInv_CToC"; }
// Largest error over the largest output allowed against the definition.
long double accuracy_bound(const Row& r) { return is_f32(r) ? 3e-7L : 3e-14L; }

// Runs a complex kernel on long double input rounded to its precision.
std::vector<Cx> run(const Row& r, const std::vector<Cx>& x, int32_t flag, QfxStatus* status = nullptr) {
  const int n = r.number;
  std::vector<Cx> y(n);
  void* fn = qfxtest::export_address(r.name);
  QfxStatus st;
  if (is_f32(r)) {
    std::vector<Qfx32fc> in(n), out(n);
    for (int i = 0; i < n; ++i) in[i] = {static_cast<float>(x[i].real()), static_cast<float>(x[i].imag())};
    st = reinterpret_cast<ComplexFn32>(fn)(in.data(), out.data(), flag);
    for (int i = 0; i < n; ++i) y[i] = Cx(out[i].re, out[i].im);
  } else {
    std::vector<Qfx64fc> in(n), out(n);
    for (int i = 0; i < n; ++i) in[i] = {static_cast<double>(x[i].real()), static_cast<double>(x[i].imag())};
    st = reinterpret_cast<ComplexFn64>(fn)(in.data(), out.data(), flag);
    for (int i = 0; i < n; ++i) y[i] = Cx(out[i].re, out[i].im);
  }
  if (status) *status = st;
  return y;
}

// The input as the kernel sees it, rounded to its precision.
std::vector<Cx> rounded(const Row& r, const std::vector<Cx>& x) {
  std::vector<Cx> y(x.size());
  for (size_t i = 0; i < x.size(); ++i)
    y[i] = is_f32(r) ? Cx(static_cast<float>(x[i].real()), static_cast<float>(x[i].imag()))
                     : Cx(static_cast<double>(x[i].real()), static_cast<double>(x[i].imag()));
  return y;
}

std::vector<Row> complex_rows() {
  std::vector<Row> rows;
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel))
    if (std::string(r.family).find("_CToC") != std::string::npos) rows.push_back(r);
  return rows;
}

class ComplexKernel : public ::testing::TestWithParam<Row> {};

TEST_P(ComplexKernel, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const long double tol = accuracy_bound(r);
  std::mt19937 gen(r.number * 7919 + (is_f32(r) ? 1 : 2));
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<Cx> x(r.number);
    for (Cx& v : x) v = Cx(u(gen), u(gen));
    x = rounded(r, x);
    const std::vector<Cx> exact = qfxtest::dft(x, is_inverse(r) ? +1 : -1);
    for (int32_t flag : {1, 2, 4, 8}) {
      std::vector<Cx> want(exact);
      for (Cx& v : want) v *= qfxtest::exact_scale(qfxtest::scale_family(r), flag, r.number);
      QfxStatus st;
      const std::vector<Cx> got = run(r, x, flag, &st);
      ASSERT_EQ(st, QFX_STATUS_OK);
      EXPECT_LT(qfxtest::relative_error(got, want), tol) << "flag " << flag;
    }
  }
}

TEST_P(ComplexKernel, UnitImpulseGivesThePowersOfTheRoot) {
  const Row& r = GetParam();
  // The single-precision Rader kernel of 53 runs two inner DFTs of length 52
  // (four rounded stages each) around the spectrum products, and the
  // single-precision kernels of 47 and 59 (Bluestein) two transforms of
  // length 96 or 128 between their two chirp products: their impulse
  // responses lie up to 4e-7 from the roots.
  const bool long_chain = is_f32(r) && (r.number == 53 || r.number == 47 || r.number == 59);
  const long double tol = long_chain ? 4e-7L : accuracy_bound(r);
  for (int n = 0; n < r.number; ++n) {
    std::vector<Cx> x(r.number, Cx(0, 0));
    x[n] = 1;
    const std::vector<Cx> got = run(r, x, 8);
    for (int k = 0; k < r.number; ++k)
      EXPECT_LT(std::abs(got[k] - qfxtest::root(static_cast<long>(n) * k, r.number, is_inverse(r) ? 1 : -1)), tol)
          << "impulse at " << n << ", output " << k;
  }
}

TEST_P(ComplexKernel, ForwardThenInverseGivesTheInputBack) {
  const Row& r = GetParam();
  if (is_inverse(r)) GTEST_SKIP() << "checked from the forward kernel";
  const Row* inv = qfxtest::find_row(complex_dft_name(true, r.number, is_f32(r)));
  if (!inv || !inv->built) GTEST_SKIP() << "no inverse kernel of this length yet";
  const long double tol = is_f32(r) ? 1e-6L : 1e-14L;
  std::mt19937 gen(r.number);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<Cx> x(r.number);
  for (Cx& v : x) v = Cx(u(gen), u(gen));
  x = rounded(r, x);
  // Flag pairs that return the input; 8 then 8 returns N times the input.
  for (auto [f1, f2, factor] : {std::tuple{1, 1, 1.0L}, {2, 2, 1.0L}, {4, 4, 1.0L}, {8, 8, 1.0L * r.number}}) {
    std::vector<Cx> back = run(*inv, run(r, x, f1), f2);
    std::vector<Cx> want(x);
    for (Cx& v : want) v *= factor;
    EXPECT_LT(qfxtest::relative_error(back, want), tol) << "flags " << f1 << ", " << f2;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, ComplexKernel, ::testing::ValuesIn(complex_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

// ---------------------------------------------------------------- every length and precision

// One length and precision: the forward and the inverse kernel.
struct Pair {
  int n;
  bool f32;
};

std::vector<Pair> pairs() {
  std::vector<Pair> v;
  for (const Row& r : complex_rows())
    if (!is_inverse(r) && qfxtest::is_built(complex_dft_name(true, r.number, is_f32(r)))) v.push_back({r.number, is_f32(r)});
  return v;
}

std::string pair_label(const ::testing::TestParamInfo<Pair>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

std::string pair_name(bool inverse, const Pair& p) { return complex_dft_name(inverse, p.n, p.f32); }

void PrintTo(const Pair& p, std::ostream* os) { *os << p.n << (p.f32 ? " 32fc" : " 64fc"); }

using qfxtest::run_complex;
using qfxtest::same_bits;

// The kernel with src and dst `offset` bytes past a 16-byte boundary: 0 is
// the aligned path, one scalar off it the twin.
template <class T>
std::vector<T> run_at(bool inverse, int n, const std::vector<T>& x, int32_t flag, size_t offset) {
  const size_t bytes = 2 * static_cast<size_t>(n) * sizeof(T);
  qfxtest::AlignedBytes src(bytes, offset), dst(bytes, offset);
  src.put(x);
  dst.fill(0x55);
  const std::string name = complex_dft_name(inverse, n, sizeof(T) == 4);
  EXPECT_EQ(qfxtest::call_fixed_length(*qfxtest::find_row(name), qfxtest::export_address(name), src.data(),
                                       dst.data(), flag),
            QFX_STATUS_OK)
      << name;
  return dst.get<T>(2 * n);
}

class EveryLength : public ::testing::TestWithParam<Pair> {
 protected:
  // The single-precision kernels of 47 and 59 (Bluestein) give the exact
  // values within rounding only (their own suite states them).
  bool exact_values() const { return !(GetParam().f32 && (GetParam().n == 47 || GetParam().n == 59)); }
};

// Runs f<float> or f<double> for the pair's precision.
#define QFX_BY_PRECISION(f, ...) \
  (GetParam().f32 ? f<float>(__VA_ARGS__) : f<double>(__VA_ARGS__))

TEST_P(EveryLength, ImpulseAtZeroGivesTheScaleAndPositiveZero) {
  if (!exact_values()) GTEST_SKIP() << "exact within rounding only";
  QFX_BY_PRECISION(qfxtest::expect_impulse_gives_scale_and_positive_zero, GetParam().n);
}

TEST_P(EveryLength, ScaleIsOneMultiplicationByTheStoredValue) {
  QFX_BY_PRECISION(qfxtest::expect_scale_is_the_last_step, GetParam().n, 77 + GetParam().n);
}

// x[0] = c, all else 0: every output is c times the stored scale, rounded
// once, in both parts.
template <class T>
void check_impulse_value(int n) {
  for (auto [re, im] : {std::pair{3.25, -1.5}, {3.25, -0.1}}) {
    std::vector<T> x(2 * n, T(0));
    x[0] = T(re);
    x[1] = T(im);
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const T s = qfxtest::stored_scale<T>(qfxtest::scale_family(inverse), flag, n);
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        const std::string what = complex_dft_name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
        for (int k = 0; k < n; ++k) {
          EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(x[0] * s))) << what << " Re X[" << k << "]";
          EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(x[1] * s))) << what << " Im X[" << k << "]";
        }
      }
  }
}

TEST_P(EveryLength, ImpulseAtZeroIsScaledOnceInEveryOutput) {
  if (!exact_values()) GTEST_SKIP() << "exact within rounding only";
 QFX_BY_PRECISION(check_impulse_value, GetParam().n); }

template <class T>
void check_positive_zeros(int n) {
  for (bool inverse : {false, true})
    for (size_t offset : {size_t(0), sizeof(T)})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_at<T>(inverse, n, std::vector<T>(2 * n, T(+0.0)), flag, offset);
        for (int i = 0; i < 2 * n; ++i)
          EXPECT_TRUE(same_bits(y[i], T(+0.0))) << complex_dft_name(inverse, n, sizeof(T) == 4) << " offset "
                                                << offset << " flag " << flag << " scalar " << i << " = " << y[i];
      }
}

TEST_P(EveryLength, PositiveZerosGivePositiveZeros) {
  if (!exact_values()) GTEST_SKIP() << "exact within rounding only";
 QFX_BY_PRECISION(check_positive_zeros, GetParam().n); }

// x[n] = c for every n: X[0] = (N*c)*s rounded once in each part (+0.0
// beside a real c), every other output near zero.
template <class T>
void check_constant_input(int n) {
  const double tol = sizeof(T) == 4 ? 3e-7 : 1e-15;
  for (auto [re, im] : {std::pair{1.0, 0.0}, {2.5, 0.0}, {1.0, 1.0}}) {
    std::vector<T> x(2 * n, T(0));
    for (int j = 0; j < n; ++j) {
      x[2 * j] = T(re);
      x[2 * j + 1] = T(im);
    }
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const T s = qfxtest::stored_scale<T>(qfxtest::scale_family(inverse), flag, n);
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        const std::string what = complex_dft_name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
        EXPECT_TRUE(same_bits(y[0], static_cast<T>(static_cast<T>(n * re) * s))) << what << " Re X[0] = " << y[0];
        EXPECT_TRUE(same_bits(y[1], static_cast<T>(static_cast<T>(n * im) * s))) << what << " Im X[0] = " << y[1];
        for (int i = 2; i < 2 * n; ++i) EXPECT_LE(std::fabs(y[i]), tol * n * re * s) << what << " scalar " << i;
      }
  }
}

TEST_P(EveryLength, ConstantInputGivesBinZeroExactly) {
  if (!exact_values()) GTEST_SKIP() << "exact within rounding only";
 QFX_BY_PRECISION(check_constant_input, GetParam().n); }

// x[j] = w^(-j*k0) (forward) or w^(j*k0) (inverse) gives N in output k0
// and the noise of the precision elsewhere, for every k0.
template <class T>
void check_pure_tones(int n) {
  const long double tol = (sizeof(T) == 4 ? 3e-7L : 3e-14L) * n;
  for (bool inverse : {false, true})
    for (int k0 = 0; k0 < n; ++k0) {
      std::vector<T> x(2 * n);
      for (int j = 0; j < n; ++j) {
        const long double a = 2 * qfxtest::steps::kPi * ((static_cast<long>(j) * k0) % n) / n;
        x[2 * j] = static_cast<T>(qfxtest::cos_ext(a));
        x[2 * j + 1] = static_cast<T>(inverse ? -qfxtest::sin_ext(a) : qfxtest::sin_ext(a));
      }
      const std::vector<T> y = run_complex<T>(inverse, n, x, inverse ? 1 : 2);
      for (int k = 0; k < n; ++k) {
        const std::complex<long double> want(k == k0 ? n : 0, 0), got(y[2 * k], y[2 * k + 1]);
        EXPECT_LT(std::abs(got - want), tol) << complex_dft_name(inverse, n, sizeof(T) == 4) << " k0 " << k0
                                             << " X[" << k << "]";
      }
    }
}

TEST_P(EveryLength, PureToneGivesNInItsOwnOutput) { QFX_BY_PRECISION(check_pure_tones, GetParam().n); }

// Bounds tighter than the precision's, where a kernel states them (0: none
// stated): the error against the exact transform at every flag relative to
// the largest output, forward and inverse; the impulse at one against the
// roots at flag 8, per part; every impulse against the roots at flag 8 and
// at the flag of 1/N, relative to the scale; the round trip at the flag
// pairs (1, 1), (2, 2) and (4, 4), per scalar.
struct StatedBounds {
  Pair p;
  double forward, inverse, roots, impulses, round_trip;
};
const StatedBounds kStatedBounds[] = {
    {{41, false}, 1.5e-15, 1.5e-15, 1e-15, 0, 2e-15}, {{43, false}, 1.5e-15, 1.5e-15, 1e-15, 0, 2e-15},
    {{47, false}, 2e-15, 2e-15, 1e-15, 0, 2e-15},     {{59, false}, 2e-15, 2e-15, 1e-15, 0, 2e-15},
    {{61, false}, 2e-15, 2e-15, 1e-15, 0, 2e-15},     {{51, false}, 1e-15, 1e-15, 0, 1e-15, 0},
    {{51, true}, 3e-7, 3e-7, 0, 4e-7, 0},             {{52, false}, 6e-16, 6e-16, 0, 1e-15, 0},
    {{52, true}, 2e-7, 2e-7, 0, 3e-7, 0},             {{53, false}, 2e-14, 1e-15, 0, 1e-15, 0},
    {{53, true}, 3e-7, 3e-7, 0, 4e-7, 0},             {{57, false}, 1e-15, 1e-15, 0, 1e-15, 0},
    {{57, true}, 3e-7, 3e-7, 0, 4e-7, 0}};

template <class T>
void check_stated_bounds(const Pair& pr, const StatedBounds& b) {
  const int p = pr.n;
  for (unsigned seed = 0; seed < 8; ++seed) {
    const std::vector<T> v = qfxtest::interleaved_input<T>(p, 53 * p + seed);
    std::vector<Cx> x(p);
    for (int j = 0; j < p; ++j) x[j] = Cx(v[2 * j], v[2 * j + 1]);
    for (bool inverse : {false, true}) {
      const std::vector<Cx> exact = qfxtest::dft(x, inverse ? 1 : -1);
      for (int32_t flag : qfxtest::kFlags) {
        const long double s = qfxtest::stored_scale<T>(qfxtest::scale_family(inverse), flag, p);
        const std::vector<T> y = run_complex<T>(inverse, p, v, flag);
        std::vector<Cx> got(p), want(p);
        for (int k = 0; k < p; ++k) {
          got[k] = Cx(y[2 * k], y[2 * k + 1]);
          want[k] = s * exact[k];
        }
        EXPECT_LT(qfxtest::relative_error(got, want), inverse ? b.inverse : b.forward)
            << pair_name(inverse, pr) << " flag " << flag << " seed " << seed;
      }
    }
  }
  if (b.roots > 0) {
    std::vector<T> impulse(2 * p, T(0));
    impulse[2] = 1;
    for (bool inverse : {false, true}) {
      const std::vector<T> y = run_complex<T>(inverse, p, impulse, 8);
      for (int k = 0; k < p; ++k) {
        const Cx w = qfxtest::root(k, p, inverse ? 1 : -1);
        EXPECT_LE(std::fabs(y[2 * k] - static_cast<T>(w.real())), b.roots) << pair_name(inverse, pr) << " Re X[" << k << "]";
        EXPECT_LE(std::fabs(y[2 * k + 1] - static_cast<T>(w.imag())), b.roots)
            << pair_name(inverse, pr) << " Im X[" << k << "]";
      }
    }
  }
  if (b.impulses > 0)
    for (bool inverse : {false, true})
      for (int32_t flag : {8, inverse ? 2 : 1}) {
        const long double s = qfxtest::exact_scale(qfxtest::scale_family(inverse), flag, p);
        for (int m = 1; m < p; ++m) {
          std::vector<T> x(2 * p, T(0));
          x[2 * m] = 1;
          const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
          long double err = 0;
          for (int k = 0; k < p; ++k) {
            const Cx want = s * qfxtest::root(static_cast<long>(m) * k, p, inverse ? 1 : -1);
            err = std::fmax(err, std::abs(Cx(y[2 * k], y[2 * k + 1]) - want));
          }
          EXPECT_LT(err, b.impulses * s) << pair_name(inverse, pr) << " flag " << flag << " impulse at " << m;
        }
      }
  if (b.round_trip > 0) {
    const std::vector<T> x = qfxtest::interleaved_input<T>(p, 7 * p);
    for (int32_t flag : {1, 2, 4}) {
      const std::vector<T> back = run_complex<T>(true, p, run_complex<T>(false, p, x, flag), flag);
      for (int i = 0; i < 2 * p; ++i)
        EXPECT_LE(std::fabs(back[i] - x[i]), b.round_trip) << pair_name(false, pr) << " flag " << flag << " scalar " << i;
    }
  }
}

TEST_P(EveryLength, WithinTheStatedBounds) {
  for (const StatedBounds& b : kStatedBounds)
    if (b.p.n == GetParam().n && b.p.f32 == GetParam().f32) {
      QFX_BY_PRECISION(check_stated_bounds, GetParam(), b);
      return;
    }
  GTEST_SKIP() << "no stated bounds";
}

// ---------------------------------------------------------------- the two directions

// The inverse output k against the forward output (N - k) mod N at flags of
// the same scale: bit for bit where the inverse kernel is the forward kernel
// with every root conjugated, else (and at the listed outputs of a kernel
// that associates them otherwise) within the rounding of the precision.
template <class T>
void check_mirror(const Pair& p, const std::vector<int>& differ, double differ_tol, bool bitwise) {
  const int n = p.n;
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = qfxtest::interleaved_input<T>(n, 40 * seed + n);
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, x, ff), b = run_complex<T>(true, n, x, fi);
      T largest = 0;
      for (T v : f) largest = std::max(largest, T(std::fabs(v)));
      for (int k = 0; k < n; ++k) {
        const bool listed = std::find(differ.begin(), differ.end(), k) != differ.end();
        for (int part = 0; part < 2; ++part) {
          const T inv = b[2 * k + part], fwd = f[2 * ((n - k) % n) + part];
          if (bitwise && !listed)
            EXPECT_TRUE(same_bits(inv, fwd)) << pair_name(true, p) << " flag " << fi << " X[" << k << "] part "
                                             << part << ": " << inv << " vs " << fwd;
          else if (listed)
            EXPECT_NEAR(inv, fwd, differ_tol) << pair_name(true, p) << " flag " << fi << " X[" << k << "] part " << part;
          else
            EXPECT_LE(std::fabs(inv - fwd), 4 * std::numeric_limits<T>::epsilon() * largest)
                << pair_name(true, p) << " flag " << fi << " X[" << k << "] part " << part;
        }
      }
    }
  }
}

// The kernels whose inverse is not the mirrored forward bit for bit, and the
// kernels that are but for the listed outputs.
const Pair kMirrorToRounding[] = {{9, true},  {18, true}, {24, true}, {25, true}, {27, true}, {32, true},
                                  {36, true}, {38, true}, {45, true}, {47, true}, {48, true}, {49, true},
                                  {50, true}, {54, true}, {57, true}, {58, true}, {59, true}, {60, true},
                                  {62, true}, {63, true}, {64, true}, {11, false}, {50, false}};
struct MirrorDiffers {
  Pair p;
  std::vector<int> outputs;
  double tol;  // absolute, at the listed outputs
};
const MirrorDiffers kMirrorDiffers[] = {{{25, false}, {2, 8, 12, 13, 17, 23}, 1e-14},
                                        {{49, false}, {11, 17, 32, 38}, 1e-14}};

bool listed(const Pair& p, const Pair* begin, const Pair* end) {
  return std::any_of(begin, end, [&](const Pair& q) { return q.n == p.n && q.f32 == p.f32; });
}

TEST_P(EveryLength, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  const Pair& p = GetParam();
  std::vector<int> differ;
  double differ_tol = 0;
  for (const MirrorDiffers& m : kMirrorDiffers)
    if (m.p.n == p.n && m.p.f32 == p.f32) differ = m.outputs, differ_tol = m.tol;
  const bool bitwise = !listed(p, std::begin(kMirrorToRounding), std::end(kMirrorToRounding));
  QFX_BY_PRECISION(check_mirror, p, differ, differ_tol, bitwise);
}

// inverse(x) = conj(forward(conj(x))) bit for bit at flags of the same
// scale: the two directions differ only in the sign of every sine term.
template <class T>
void check_conjugated(const Pair& p) {
  const int n = p.n;
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = qfxtest::interleaved_input<T>(n, 70 * seed + n);
    std::vector<T> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, xc, ff), b = run_complex<T>(true, n, x, fi);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(b[2 * k], f[2 * k])) << pair_name(true, p) << " flag " << fi << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(b[2 * k + 1], T(-f[2 * k + 1]))) << pair_name(true, p) << " flag " << fi << " Im X["
                                                               << k << "]";
      }
    }
  }
}

// The kernels whose directions differ in more than the sines' signs.
const Pair kNotConjugated[] = {{19, true}, {37, true},  {47, true},  {59, true},  {61, true},
                               {62, true}, {11, false}, {25, false}, {49, false}, {50, false}};

TEST_P(EveryLength, InverseIsTheConjugatedForwardOfTheConjugatedInput) {
  if (listed(GetParam(), std::begin(kNotConjugated), std::end(kNotConjugated)))
    GTEST_SKIP() << "the directions differ in more than the sines' signs";
  QFX_BY_PRECISION(check_conjugated, GetParam());
}

// ---------------------------------------------------------------- zeros and real inputs

// -0.0 in every part: -0.0 exactly in the stated scalars of each direction,
// +0.0 in every other scalar (all of them where rest_stated).
struct ZeroPattern {
  Pair p;
  bool inverse;
  std::vector<int> negative;
  bool rest_stated;
};

// Where -0.0 survives only in the sum, X[0], the pattern is {0, 1}; these
// kernels state another.
const ZeroPattern kZeroPatterns[] = {
    // 32fc: the products by the lane constants 1 and 0 make Re X[0] +0.0.
    {{18, true}, true, {1, 12}, true},
    // X[0] = (+0.0, -0.0): the twiddle product of lane 0 by 1 + 0i makes the
    // real parts of the rows c = 1..5 +0.0.
    {{24, true}, true, {1}, false},
    {{25, true}, false, {1}, true},
    {{25, true}, true, {1}, true},
    {{27, true}, false, {1, 36}, true},
    {{27, true}, true, {1, 18}, true},
    // The trivial twiddle factors of k1 = 0 make Re T_c[0] +0.0 for c = 1, 2, 3.
    {{40, true}, false, {1, 60}, true},
    {{45, true}, false, {1, 60}, true},  // Im X[0], Re X[30]
    {{48, true}, false, {1, 88}, true},  // Im X[0], Re X[44]
    // The twiddle of k = 0 turns V[0] = (-0, -0) into (+0, -0): X[0] =
    // U[0] + V'[0] = (+0, -0) and X[23] = U[0] - V'[0] = (-0, +0).
    {{46, true}, false, {1, 46}, true},
    {{46, true}, true, {1, 46}, true},
    // Im X[0] and Re X[N/2] after the twiddle of the CooleyTukey form, whose
    // products by +0.0 meet the negative zeros.
    {{62, true}, false, {1, 62}, true},
    {{62, true}, true, {1, 62}, true},
};

// The kernels where -0.0 survives in more than X[0] and no pattern is stated.
const Pair kZerosNotOnlyInTheSum[] = {{8, true},  {9, true},  {16, true}, {17, true}, {18, true}, {19, true},
                                      {24, true}, {25, true}, {27, true}, {32, true}, {40, true}, {41, true},
                                      {45, true}, {46, true}, {47, true}, {48, true}, {49, true}, {50, true},
                                      {54, true}, {56, true}, {59, true}, {60, true}, {61, true}, {62, true},
                                      {64, true}};

template <class T>
void check_zero_pattern(const Pair& p, bool inverse, const std::vector<int>& negative, bool rest_stated) {
  const int n = p.n;
  for (size_t offset : {size_t(0), sizeof(T)})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_at<T>(inverse, n, std::vector<T>(2 * n, T(-0.0)), flag, offset);
      for (int i = 0; i < 2 * n; ++i) {
        const bool neg = std::find(negative.begin(), negative.end(), i) != negative.end();
        if (!neg && !rest_stated && i >= 2) continue;
        EXPECT_TRUE(same_bits(y[i], neg ? T(-0.0) : T(+0.0)))
            << pair_name(inverse, p) << " offset " << offset << " flag " << flag << " scalar " << i << " = " << y[i];
      }
    }
}

TEST_P(EveryLength, NegativeZerosGiveTheStatedSignsOfZero) {
  const Pair& p = GetParam();
  int checked = 0;
  for (const ZeroPattern& z : kZeroPatterns)
    if (z.p.n == p.n && z.p.f32 == p.f32) {
      QFX_BY_PRECISION(check_zero_pattern, p, z.inverse, z.negative, z.rest_stated);
      ++checked;
    }
  if (checked > 0) return;
  if (listed(p, std::begin(kZerosNotOnlyInTheSum), std::end(kZerosNotOnlyInTheSum)))
    GTEST_SKIP() << "-0.0 survives in more than X[0] and no pattern is stated";
  for (bool inverse : {false, true}) QFX_BY_PRECISION(check_zero_pattern, p, inverse, {0, 1}, true);
}

// Zeros of every sign combination, (r0, i0) in every input: +0.0 outside
// X[0] (the spectrum products of zeros are summed with a positive zero) and
// in X[0] = x[0] + A[0] the sign the arithmetic gives: A[0] alone sums the
// inputs' zeros; where the first inner DFT also multiplies by 1 + 0i,
// Re(v*(1 + 0i)) = r0*1 - i0*0 is -0.0 only for (-0.0, +0.0) and
// Im = r0*0 + i0*1 only for (-0.0, -0.0).
struct ZeroCombinations {
  Pair p;
  bool unit_twiddles;
};
const ZeroCombinations kZeroCombinations[] = {{{41, true}, true},   {{43, true}, false},  {{61, true}, true},
                                              {{41, false}, false}, {{43, false}, false}, {{47, false}, false},
                                              {{59, false}, false}, {{61, false}, false}};

template <class T>
void check_zero_combinations(const Pair& pr, bool unit_twiddles) {
  const int p = pr.n;
  for (bool re_neg : {false, true})
    for (bool im_neg : {false, true}) {
      std::vector<T> x(2 * p);
      for (int j = 0; j < p; ++j) {
        x[2 * j] = re_neg ? T(-0.0) : T(+0.0);
        x[2 * j + 1] = im_neg ? T(-0.0) : T(+0.0);
      }
      const bool x0_re_neg = unit_twiddles ? re_neg && !im_neg : re_neg;
      const bool x0_im_neg = unit_twiddles ? re_neg && im_neg : im_neg;
      for (bool inverse : {false, true})
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
          for (int i = 0; i < 2 * p; ++i) {
            const bool neg = (i == 0 && x0_re_neg) || (i == 1 && x0_im_neg);
            EXPECT_TRUE(same_bits(y[i], neg ? T(-0.0) : T(+0.0)))
                << pair_name(inverse, pr) << " flag " << flag << " input (" << (re_neg ? "-0" : "+0") << ", "
                << (im_neg ? "-0" : "+0") << "), scalar " << i << " = " << y[i];
          }
        }
    }
}

TEST_P(EveryLength, ZerosOfEachSignCombinationFollowTheFrame) {
  for (const ZeroCombinations& z : kZeroCombinations)
    if (z.p.n == GetParam().n && z.p.f32 == GetParam().f32) {
      QFX_BY_PRECISION(check_zero_combinations, GetParam(), z.unit_twiddles);
      return;
    }
  GTEST_SKIP() << "no stated combinations";
}

// x[n] = c for every n, c with few significant bits: X[0] = (N*c)*s rounded
// once in each part and +0.0 in every other scalar (the bins' sums cancel
// exactly, and no sum of zeros gives -0.0), at every flag.
template <class T>
void check_constant_cancels(int n, bool any_value) {
  const T values[][2] = {{0, 0}, {1, 0}, {0, 1}, {T(2.5), T(-0.75)}};
  for (const auto& c : values) {
    if (!any_value && c[0] == T(2.5)) continue;
    std::vector<T> x(2 * n);
    for (int j = 0; j < n; ++j) {
      x[2 * j] = c[0];
      x[2 * j + 1] = c[1];
    }
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const T s = qfxtest::stored_scale<T>(qfxtest::scale_family(inverse), flag, n);
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        const std::string what = complex_dft_name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag) +
                                 " c = (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ")";
        EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * c[0] * s))) << what << " Re X[0] = " << y[0];
        EXPECT_TRUE(same_bits(y[1], static_cast<T>(T(n) * c[1] * s))) << what << " Im X[0] = " << y[1];
        for (int i = 2; i < 2 * n; ++i) EXPECT_TRUE(same_bits(y[i], T(+0.0))) << what << " scalar " << i << " = " << y[i];
      }
  }
}

// The kernels whose bins do not cancel a constant exactly.
const Pair kConstantNotCancelled[] = {{14, true},  {21, true},  {22, true},  {23, true},  {28, true},  {29, true},
                                      {33, true},  {35, true},  {42, true},  {43, true},  {44, true},  {46, true},
                                      {47, true},  {49, true},  {55, true},  {56, true},  {58, true},  {59, true},
                                      {7, false},  {11, false}, {14, false}, {21, false}, {22, false}, {23, false},
                                      {28, false}, {29, false}, {33, false}, {42, false}, {43, false}, {44, false},
                                      {46, false}, {47, false}, {49, false}, {55, false}, {56, false}, {58, false},
                                      {59, false}, {63, false}};

// The kernels whose bins cancel any constant of few significant bits, not
// only 1 and i.
const Pair kConstantCancelsAnyValue[] = {{51, true}, {51, false}, {52, true}, {52, false},
                                         {53, true}, {53, false}, {57, true}, {57, false}};

TEST_P(EveryLength, ConstantInputCancelsOutsideBinZero) {
  if (listed(GetParam(), std::begin(kConstantNotCancelled), std::end(kConstantNotCancelled)))
    GTEST_SKIP() << "the bins' sums do not cancel exactly";
  QFX_BY_PRECISION(check_constant_cancels, GetParam().n,
                   listed(GetParam(), std::begin(kConstantCancelsAnyValue), std::end(kConstantCancelsAnyValue)));
}

// The forward kernel on a real input: X[k] and X[N-k] are exact complex
// conjugates and Im X[0] is zero.
template <class T>
void check_real_input(int n) {
  for (unsigned seed : {1u, 2u, 3u}) {
    std::vector<T> x = qfxtest::interleaved_input<T>(n, 900 + seed + n);
    for (int j = 0; j < n; ++j) x[2 * j + 1] = 0;
    for (int32_t flag : {1, 4, 8}) {
      const std::vector<T> y = run_complex<T>(false, n, x, flag);
      EXPECT_EQ(y[1], T(0)) << complex_dft_name(false, n, sizeof(T) == 4);
      for (int k = 1; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], y[2 * (n - k)])) << complex_dft_name(false, n, sizeof(T) == 4) << " Re X[" << k << "]";
        EXPECT_EQ(y[2 * k + 1], -y[2 * (n - k) + 1]) << complex_dft_name(false, n, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
  }
}

// The single-precision kernels whose real input gives no exact pairs.
const Pair kRealInputUnpaired[] = {{9, true},  {18, true}, {19, true}, {24, true}, {25, true}, {27, true},
                                   {32, true}, {36, true}, {37, true}, {38, true}, {45, true}, {47, true},
                                   {48, true}, {49, true}, {50, true}, {54, true}, {57, true}, {58, true},
                                   {59, true}, {60, true}, {61, true}, {63, true}, {64, true}};

TEST_P(EveryLength, RealInputGivesExactConjugatePairs) {
  if (listed(GetParam(), std::begin(kRealInputUnpaired), std::end(kRealInputUnpaired)))
    GTEST_SKIP() << "no exact pairs";
  QFX_BY_PRECISION(check_real_input, GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, EveryLength, ::testing::ValuesIn(pairs()), pair_label);

}  // namespace
