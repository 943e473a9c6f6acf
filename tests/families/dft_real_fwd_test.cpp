// The real forward DFT kernels into CCS, Pack and Perm: accuracy against the
// extended-precision definition for every built kernel and flag, the three
// formats holding the same bits, the scale step and its sign forms, and the
// exact values that the kernels' formulas fix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_lengths.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::Cx;
using qfxtest::ArgKind;
using qfxtest::Row;

// Kernels are looked up by name as void* and cast to one of these according to f32. Nothing checks
// the cast, so parameter types and calling convention must match the exported function exactly.
typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

using Fmt = qfxtest::Packed;
// The order matters: TheThreeFormatsHoldTheSameBits indexes its results by position in this array,
// with element 0, CCS, as the reference for the other two.
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};
const char* fmt_name(Fmt f) { return qfxtest::packed_name(f); }

std::string name_of(Fmt f, int n, bool f32) {
  return qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
}

bool is_f32(const Row& r) { return std::string(r.type) == "32f"; }

// Reverse lookup from a row's family to its format, by comparing against the family name of each
// entry of kFormats. A family that matches none of them throws, so a wrong row cannot pass as one
// of the formats.
Fmt format_of(const Row& r) {
  for (Fmt f : kFormats)
    if (qfxtest::forward_family(f) == r.family) return f;
  throw std::runtime_error(std::string("not a real forward family: ") + r.family);
}

// Where a format keeps Re X[k] (imag = false) or Im X[k]; -1 if nowhere.
int position(Fmt f, int n, int k, bool imag) {
  const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
  return imag ? s.im : s.re;
}

int format_size(Fmt f, int n) { return qfxtest::packed_scalars(f, n); }

// Runs a kernel on doubles (exact in its precision); returns its output as
// doubles, one per written element.
std::vector<double> run(const std::string& name, int n, bool f32, const std::vector<double>& x, int32_t flag,
                        int out_size) {
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<double> y(out_size);
  if (f32) {
    // The output starts as 7.0, so an element the kernel leaves unwritten shows up as 7 and not as
    // a plausible zero. Narrowing x loses nothing only if its values are already floats, which
    // random_input ensures for f32.
    std::vector<float> in(x.begin(), x.end()), out(out_size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK);
    // Widening a float to double is exact and keeps the sign of zero, so the bit comparisons made
    // on these doubles are as strict as comparisons of the floats.
    for (int i = 0; i < out_size; ++i) y[i] = out[i];
  } else {
    std::vector<double> out(out_size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK);
    y = out;
  }
  (void)n;
  return y;
}

std::vector<double> run(const Row& r, const std::vector<double>& x, int32_t flag) {
  return run(r.name, r.number, is_f32(r), x, flag, r.out_scalars);
}

std::vector<double> random_input(int n, bool f32, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x(n);
  // For f32 the draw is rounded to single before it is stored, so that the reference transform and
  // the kernel start from the same numbers and the input conversion adds no error.
  for (double& v : x) v = f32 ? static_cast<float>(u(gen)) : u(gen);
  return x;
}

long double scale_for(int n, int32_t flag) { return qfxtest::exact_scale(qfx::ScaleFamily::Forward, flag, n); }

using qfxtest::same_bits;
using qfxtest::positive_zero;

std::vector<Row> real_forward_rows() {
  std::vector<Row> rows;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
  // family with this prefix must also be known to format_of, which throws otherwise.
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel))
    if (std::string(r.family).rfind("DFTFwd_RTo", 0) == 0) rows.push_back(r);
  return rows;
}

class RealForward : public ::testing::TestWithParam<Row> {};

TEST_P(RealForward, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const int n = r.number;
  const Fmt f = format_of(r);
  // About two and a half float epsilons (1.19e-7 each) and thirteen and a half double epsilons
  // (2.2e-16 each).
  const long double tol = is_f32(r) ? 3e-7L : 3e-15L;
  std::mt19937 gen(n * 31 + (is_f32(r) ? 1 : 2));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<double> x = random_input(n, is_f32(r), gen);
    std::vector<Cx> xc(x.begin(), x.end());
    // The reference is computed once per trial without a scale; each flag's exact scale is
    // multiplied in below.
    const std::vector<Cx> exact = qfxtest::dft(xc, -1);
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> y = run(r, x, flag);
      std::vector<Cx> got, want;
      // Real input makes X[N-k] the conjugate of X[k], so bins 0 to n/2 determine the whole
      // spectrum: k = 0, 1, 2 for both n = 4 and n = 5.
      for (int k = 0; k <= n / 2; ++k) {
        const int pr = position(f, n, k, false), pi = position(f, n, k, true);
        // Where the format has no slot for an imaginary part, that part is zero by definition
        // (X[0], and X[N/2] for even N), so 0.0 stands in for it.
        got.push_back(Cx(y[pr], pi >= 0 ? y[pi] : 0.0));
        want.push_back(exact[k] * scale_for(n, flag));
      }
      EXPECT_LT(qfxtest::relative_error(got, want), tol) << "flag " << flag;
    }
  }
}

TEST_P(RealForward, Flags2And8GiveTheSameBits) {
  const Row& r = GetParam();
  std::mt19937 gen(r.number + 100);
  const std::vector<double> x = random_input(r.number, is_f32(r), gen);
  const std::vector<double> a = run(r, x, 2), b = run(r, x, 8);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same_bits(a[i], b[i])) << i;
}

TEST_P(RealForward, ScaledOutputsAreTheUnscaledOnesTimesTheStoredScale) {
  // 64f: every output at flags 1 and 4 is the flag-2 output times the stored
  // scale value, rounded once. 32f: only the outputs scaled in single
  // precision: X[0] always, every output of lengths 2 and 4 (no products).
  const Row& r = GetParam();
  const int n = r.number;
  const Fmt f = format_of(r);
  std::mt19937 gen(n + 200);
  const std::vector<double> x = random_input(n, is_f32(r), gen);
  // Flag 2 applies no scale, which makes its outputs the factors that the other two flags
  // multiply.
  const std::vector<double> one = run(r, x, 2);
  for (int32_t flag : {1, 4}) {
    const std::vector<double> y = run(r, x, flag);
    const double s64 = qfxtest::stored_scale<double>(qfx::ScaleFamily::Forward, flag, n);
    const float s32 = qfxtest::stored_scale<float>(qfx::ScaleFamily::Forward, flag, n);
    for (int k = 0; k <= n / 2; ++k)
      for (bool imag : {false, true}) {
        const int p = position(f, n, k, imag);
        // Skips parts without a slot, and the imaginary parts that CCS stores as constant zeros;
        // CcsZerosArePositiveWhateverTheInput covers those.
        if (p < 0 || (f == Fmt::CCS && imag && (k == 0 || 2 * k == n))) continue;
        // Other single-precision outputs may be scaled in double before their one rounding, as in
        // the length 3 test below. Their flag-2 value is already rounded to single, so scaling it
        // here would round twice and could miss by a bit.
        if (is_f32(r) && k != 0 && n != 2 && n != 4) continue;
        // Im X[1] of length 4 is 0 - s*d: the negated product.
        const bool negated = n == 4 && k == 1 && imag;
        // Undoes the kernel's 0 - d to recover d, scales that, and subtracts from zero again. With
        // d = 0.5 and s = 0.25, one[p] is -0.5, base 0.5, the product 0.125 and want -0.125.
        // Subtracting from 0.0 turns a zero product into +0.0, where a plain negation of +0.0
        // would give -0.0.
        const double base = negated ? -one[p] : one[p];
        // The outer cast forces the product to single precision even where the compiler evaluates
        // float expressions in a wider type.
        double want = is_f32(r) ? static_cast<float>(static_cast<float>(base) * s32) : base * s64;
        if (negated) want = 0.0 - want;
        EXPECT_TRUE(same_bits(y[p], want)) << "flag " << flag << (imag ? " Im" : " Re") << " X[" << k << "]";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, RealForward, ::testing::ValuesIn(real_forward_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

// ---------------------------------------------------------------- formats

class RealForwardLength : public ::testing::TestWithParam<qfxtest::RealLength> {};

TEST_P(RealForwardLength, TheThreeFormatsHoldTheSameBits) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 7 + f32);
  for (int trial = 0; trial < 5; ++trial) {
    const std::vector<double> x = random_input(n, f32, gen);
    for (int32_t flag : {1, 2, 4, 8}) {
      std::vector<std::vector<double>> y;
      for (Fmt f : kFormats) y.push_back(run(name_of(f, n, f32), n, f32, x, flag, format_size(f, n)));
      for (int k = 0; k <= n / 2; ++k)
        for (bool imag : {false, true}) {
          // CCS has a slot for both parts of every bin, so c needs no check for -1, unlike p
          // below.
          const int c = position(Fmt::CCS, n, k, imag);
          for (int f = 1; f < 3; ++f) {
            const int p = position(kFormats[f], n, k, imag);
            if (p < 0) continue;
            EXPECT_TRUE(same_bits(y[f][p], y[0][c])) << fmt_name(kFormats[f]) << (imag ? " Im" : " Re") << " X["
                                                     << k << "], flag " << flag;
          }
        }
      // For odd lengths and for 2 the Pack and Perm layouts coincide, so the arrays must agree
      // element by element. For other even lengths only the comparison by bin above applies.
      if (n % 2 == 1 || n == 2) {
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(y[1][i], y[2][i])) << "Pack and Perm differ at " << i;
      }
    }
  }
}

TEST_P(RealForwardLength, CcsZerosArePositiveWhateverTheInput) {
  const auto [n, f32] = GetParam();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> x(n);
  // The pattern repeats NaN, -inf, -0.0. Since x[0] is NaN, any value computed from all inputs
  // would be NaN too, so +0.0 can appear only if the kernel writes it as a constant.
  for (int i = 0; i < n; ++i) x[i] = i % 3 == 0 ? std::nan("") : i % 3 == 1 ? -inf : -0.0;
  for (int32_t flag : {1, 8}) {
    const std::vector<double> y = run(name_of(Fmt::CCS, n, f32), n, f32, x, flag, format_size(Fmt::CCS, n));
    EXPECT_TRUE(positive_zero(y[1])) << "Im X[0]";
    if (n % 2 == 0) {
      // For n = 4 the CCS array has 6 elements and Im X[2] is the last, y[5].
      EXPECT_TRUE(positive_zero(y[n + 1])) << "Im X[N/2]";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLength, RealForwardLength,
                         ::testing::ValuesIn(qfxtest::ccs_lengths(real_forward_rows(), format_of)),
                         qfxtest::real_length_name);

// ---------------------------------------------------------------- values the formulas fix

std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return run(name_of(Fmt::CCS, n, f32), n, f32, x, flag, format_size(Fmt::CCS, n));
}

TEST(RealForwardValues, ImpulseAtX1GivesTheStoredConstantsWithTheirSigns) {
  struct Case {
    int n, k;
    double re, im;
  };
  // A one at x[1] transforms to cos and -sin of 2*pi*k/n. For n = 7, k = 2 the angle is about
  // 102.9 degrees, hence both parts are negative. The other inputs are zero, so the stored
  // constants come through unrounded and can be compared bit for bit.
  const Case cases[] = {
      {3, 1, -0.5, -0.8660254037844386},
      {7, 2, -0.2225209339563144, -0.9749279121818236},  // -C2, -S2
      {5, 1, 0.30901699437494745, -0.9510565162951535},  // C1, -S1
  };
  for (const Case& c : cases)
    for (bool f32 : {false, true})
      for (int32_t flag : {2, 8}) {
        std::vector<double> x(c.n, 0.0);
        x[1] = 1.0;
        const std::vector<double> y = ccs(c.n, f32, x, flag);
        const double re = f32 ? static_cast<float>(c.re) : c.re, im = f32 ? static_cast<float>(c.im) : c.im;
        EXPECT_TRUE(same_bits(y[2 * c.k], re)) << c.n << (f32 ? " 32f" : " 64f");
        EXPECT_TRUE(same_bits(y[2 * c.k + 1], im)) << c.n << (f32 ? " 32f" : " 64f");
      }
}

TEST(RealForwardValues, OnlyX0GivesRealPartsX0TimesSAndZeroImaginaryParts) {
  for (int n : {2, 3, 4, 5, 7, 11})
    for (bool f32 : {false, true}) {
      // A length that is not built in this precision is passed over without a failure.
      if (!qfxtest::export_address(name_of(Fmt::CCS, n, f32))) continue;
      std::vector<double> x(n, 0.0);
      x[0] = -3.25;
      const std::vector<double> y = ccs(n, f32, x, 1);
      // The scale is rounded to the element precision first and the product after it, the order
      // the kernel must follow. For n = 4 this is -3.25 * 0.25 = -0.8125.
      const double want = f32 ? static_cast<float>(-3.25f * static_cast<float>(1.0L / n)) : -3.25 * (1.0 / n);
      for (int k = 0; k <= n / 2; ++k) {
        EXPECT_EQ(y[2 * k], want) << n << " Re X[" << k << "]";
        EXPECT_TRUE(positive_zero(y[2 * k + 1])) << n << " Im X[" << k << "]";
      }
    }
}

TEST(RealForwardValues, SymmetricInputGivesPositiveZeroImaginaryParts) {
  // x[n] = x[N-n] in the lengths computed from the input pairs directly
  // (Butterflies_4_R, DirectSymmetric_p_R): every pair difference is zero,
  // and each imaginary part, also one formed as 0 - s*v, is +0.0. (Where
  // twiddled columns cancel, only to rounding, the parts are residues.)
  for (int n : {4, 3, 5, 7, 11})
    for (bool f32 : {false, true})
      for (Fmt f : kFormats) {
        std::mt19937 gen(n);
        std::vector<double> x = random_input(n, f32, gen);
        // The second half of the loop copies equal values back. For n = 5 it sets x[4] = x[1] and
        // x[3] = x[2], and the last two steps change nothing.
        for (int i = 1; i < n; ++i) x[n - i] = x[i];
        for (int32_t flag : {1, 2, 4, 8}) {
          const std::vector<double> y = run(name_of(f, n, f32), n, f32, x, flag, format_size(f, n));
          // The bound leaves out k = 0 and, for even n, k = n/2, whose imaginary parts have no
          // slot in Pack and Perm; a position of -1 would index before the array. For n = 4 only k
          // = 1 remains.
          for (int k = 1; k < (n + 1) / 2; ++k)
            EXPECT_TRUE(positive_zero(y[position(f, n, k, true)]))
                << n << " " << fmt_name(f) << " Im X[" << k << "], flag " << flag;
        }
      }
}

TEST(RealForwardValues, Length4WithEqualOddInputsHasPositiveZeroImX1) {
  for (bool f32 : {false, true})
    for (Fmt f : kFormats) {
      // Re X[1] is x0 - x2 = 1.5 - 0.25 = 1.25, exact at the unscaled flag 8. Im X[1] comes from
      // x1 - x3 = 0, and negating that zero instead of subtracting it from 0 would give -0.0.
      const std::vector<double> x = {1.5, -2.0, 0.25, -2.0};
      const std::vector<double> y = run(name_of(f, 4, f32), 4, f32, x, 8, format_size(f, 4));
      EXPECT_TRUE(positive_zero(y[position(f, 4, 1, true)])) << fmt_name(f);
      EXPECT_EQ(y[position(f, 4, 1, false)], 1.25) << fmt_name(f);
    }
}

TEST(RealForwardValues, Length3SinglePrecisionStepsRoundOnceAfterTheScale) {
  // Re X[1] = round((x0 - 0.5*a0)*s) in double with s the float 1/3 and a0
  // the single sum; Im X[1] = round(0 - s*(sin(pi/3)*b0)). Single-precision
  // products differ for some of these inputs, so the test tells the two apart.
  const double s = static_cast<float>(1.0L / 3);
  EXPECT_EQ(s, 0.3333333432674408);
  std::mt19937 gen(3);
  int single_differs = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<double> x = random_input(3, true, gen);
    const std::vector<double> y = ccs(3, true, x, 1);
    const float a0 = static_cast<float>(x[1]) + static_cast<float>(x[2]);
    const float b0 = static_cast<float>(x[1]) - static_cast<float>(x[2]);
    // The double literal 0.5 and the double s keep every step in double, so the cast is the only
    // rounding to single.
    const float re = static_cast<float>((x[0] - 0.5 * a0) * s);
    const float im = static_cast<float>(0.0 - s * (0.8660254037844386 * b0));
    ASSERT_TRUE(same_bits(y[2], static_cast<double>(re))) << trial;
    ASSERT_TRUE(same_bits(y[3], static_cast<double>(im))) << trial;
    const float single = (static_cast<float>(x[0]) - 0.5f * a0) * static_cast<float>(s);
    single_differs += single != re;
  }
  // If no trial separated the two ways of computing, the bit checks above would pass for either
  // one and prove nothing about the precision used.
  EXPECT_GT(single_differs, 0);
}

TEST(RealForwardValues, Length5RealPartsFollowTheirWrittenOrder) {
  // Re X[1] = (C1*a0 - C2*a1) + x0 and Re X[2] = (x0 - C2*a0) + C1*a1, from
  // left to right, in 64f at flag 2.
  const double C1 = 0.30901699437494745, C2 = 0.8090169943749475;
  std::mt19937 gen(5);
  int regrouped_differs = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<double> x = random_input(5, false, gen);
    const std::vector<double> y = ccs(5, false, x, 2);
    const double a0 = x[1] + x[4], a1 = x[3] + x[2];
    // C++ evaluates this from left to right, as the kernel must. Compiling this test with
    // reassociation or with contraction into fused multiply-adds could change the expected bits.
    ASSERT_TRUE(same_bits(y[2], C1 * a0 - C2 * a1 + x[0])) << trial;
    ASSERT_TRUE(same_bits(y[4], x[0] - C2 * a0 + C1 * a1)) << trial;
    regrouped_differs += (x[0] + C1 * a0) - C2 * a1 != y[2];
  }
  // Confirms that the inputs are sensitive to grouping: at least one trial must give another
  // result when x0 is added before the C2 product is subtracted.
  EXPECT_GT(regrouped_differs, 0);
}

}  // namespace
