// The real forward DFT kernels of the Rader prime lengths (RaderWinograd_p_R
// with the convolution of length p - 1 through a real DFT of length p - 1):
// every output bit for bit against the kernels' written steps evaluated
// here independently (operands, association, the double-precision steps of
// 32f, the outputs scaled in double, the sign forms s*v and 0 - s*v), in
// both precisions and every flag and format; the values the transform
// fixes (impulses, zeros of either sign, constant, symmetric and
// antisymmetric inputs, the roots of unity); the scale relations between
// flags; the printed table constants against their formulas; and inputs
// that tell the written forms apart from algebraically equal ones.
// Accuracy against the reference, the contract and the interpreter bit test
// run over every export in their own suites.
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
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::same_bits;
using qfxtest::positive_zero;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

int ccs_size(int n) { return n + 1; }

// Runs a kernel on values exact in its precision. Returns what it wrote
// (`raw`) and the same rearranged to CCS order.
struct Result {
  std::vector<double> raw, ccs;
};
Result run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  Result r;
  r.ccs.assign(ccs_size(n), std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return r;
  const int size = qfxtest::packed_scalars(f, n);
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK) << name;
    r.raw.assign(out.begin(), out.end());
  } else {
    std::vector<double> out(size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK) << name;
    r.raw = out;
  }
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    if (s.re >= 0) r.ccs[2 * k] = r.raw[s.re];
    if (s.im >= 0) r.ccs[2 * k + 1] = r.raw[s.im];
  }
  if (f != Fmt::CCS) r.ccs[1] = 0.0;  // Im X[0]: stored by CCS only
  return r;
}

std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return run(Fmt::CCS, n, f32, x, flag).ccs;
}

template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Forward, flag, n);
}

template <class E>
using Rule = qfxtest::StepRule<E>;

// Alternatives to the written forms, for the tests that tell them apart.
// 17: Im X[3], X[5], X[6], X[7] rounded before they are scaled in single
// precision.
enum class Alt { None, ScaledSingle };

// ---------------------------------------------------------------- length 17

struct Constants17 {
  double r = 0.70710678118654757, co = 0.92387953251128674, si = 0.38268343236508978, k0 = 0.0625;
  double kr[8] = {0, 0.29065303754661481, 0.38099117604477362, 0.078140569230692930, 0.31717619283272513,
                  0.11657387483373850, 0.039110758925753275, 0.51036669468398821};
  double ki[8] = {0, 0.42561227868204898, 0.34708892776350603, 0.50943012419791522, 0.40623178445333147,
                  0.50203140509956934, 0.51390208068877441, 0.071769331593241892};
  double k8 = 0.25769410160110379;
};

template <class E>
std::vector<E> steps17(const std::vector<E>& x, const Rule<E>& rl, Alt alt = Alt::None) {
  const Constants17 c;
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E a[16];
  for (int q = 0, n = 1; q < 16; ++q, n = n * 3 % 17) a[q] = x[n];
  E u[8], z[8], e[4], f[4];
  for (int q = 0; q < 8; ++q) u[q] = a[q] + a[q + 8], z[q] = a[q] - a[q + 8];
  for (int q = 0; q < 4; ++q) e[q] = u[q] + u[q + 4], f[q] = u[q] - u[q + 4];
  const E G0 = e[0] + e[2], H0 = e[0] - e[2], G1 = e[1] + e[3], H1 = e[1] - e[3];
  const E A0 = G0 + G1, A8 = G0 - G1;
  E R[8], J[8];
  R[4] = H0, J[4] = H1;
  const E F1 = step(c.r * D(f[1])), F3 = step(c.r * D(f[3]));
  const E FM = F1 - F3, FP = F1 + F3;
  R[2] = f[0] + FM, R[6] = f[0] - FM, J[2] = f[2] + FP, J[6] = FP - f[2];
  const E Z2 = step(c.r * D(z[2])), Z6 = step(c.r * D(z[6]));
  const E ZM = Z2 - Z6, ZP = Z2 + Z6;
  const E Y1 = z[0] + ZM, Y2 = z[0] - ZM, Y3 = z[4] + ZP, Y4 = ZP - z[4];
  const E Q1 = step(c.co * D(z[1]) - c.si * D(z[5])), Q2 = step(c.si * D(z[1]) + c.co * D(z[5]));
  const E Q3 = step(c.si * D(z[3]) - c.co * D(z[7])), Q4 = step(c.co * D(z[3]) + c.si * D(z[7]));
  const E M1 = Q2 + Q4, M2 = Q1 + Q3, M3 = Q1 - Q3, M4 = Q4 - Q2;
  R[1] = Y1 + M2, R[7] = Y1 - M2, J[1] = Y3 + M1, J[7] = M1 - Y3;
  R[5] = Y2 + M4, R[3] = Y2 - M4, J[3] = Y4 + M3, J[5] = Y4 - M3;
  const E t0 = step(D(x[0]) - c.k0 * D(A0)), DC = A0 + x[0];
  E C[9], Dk[8];
  for (int k = 1; k <= 7; ++k) {
    const double kr = c.kr[k], ki = c.ki[k], Rk = D(R[k]), Jk = D(J[k]);
    if (k == 2 || k == 3) {
      C[k] = step(kr * Rk - ki * Jk);
      Dk[k] = step(ki * Rk + kr * Jk);
    } else if (k == 1) {
      C[k] = step(kr * Rk + ki * Jk);
      Dk[k] = step(kr * Jk - ki * Rk);
    } else {
      C[k] = step(kr * Rk + ki * Jk);
      Dk[k] = step(ki * Rk - kr * Jk);
    }
  }
  C[8] = step(c.k8 * D(A8));
  const E T1 = t0 + C[8], T2 = t0 - C[8];
  const E T3 = C[4] + T1, T4 = T1 - C[4], T5 = Dk[4] + T2, T6 = T2 - Dk[4];
  const E T7 = C[2] - C[6], T8 = Dk[2] + Dk[6], T9 = Dk[6] - Dk[2], T10 = C[2] + C[6];
  const E T11 = step(c.r * D(T7)), T12 = step(c.r * D(T9));
  const E T13 = T11 + T12, T14 = T12 - T11;
  const E U1 = Dk[1] + Dk[7], U2 = Dk[1] - Dk[7], U3 = Dk[5] - Dk[3], U4 = Dk[3] + Dk[5];
  const E U5 = C[1] - C[7], U6 = C[1] + C[7], U7 = C[3] + C[5], U8 = C[5] - C[3];
  const E U9 = U1 - U3, U10 = U1 + U3, U11 = U6 - U7, U12 = U6 + U7;
  const E U13 = step(c.r * D(U9)), U14 = step(c.r * D(U11));
  const E U15 = U13 + U14, U16 = U14 - U13;
  const E U17 = U2 - U8, U18 = U2 + U8, U19 = U5 + U4, U20 = U5 - U4;
  const double im3 = c.co * D(U18) + c.si * D(U20), im5 = c.co * D(U20) - c.si * D(U18);
  const double im6 = c.si * D(U19) - c.co * D(U17), im7 = c.si * D(U17) + c.co * D(U19);
  std::vector<E> out(18, E(0));
  out[0] = rl.one(DC);
  const E re[9] = {E(0), T3 + T10, T4 + T8, T5 + T13, T3 - T10, T5 - T13, T6 - T14, T6 + T14, T4 - T8};
  for (int k = 1; k <= 8; ++k) out[2 * k] = rl.one(re[k]);
  out[3] = rl.one(U10);
  out[5] = rl.neg(U16);
  out[9] = rl.neg(U12);
  out[17] = rl.neg(U15);
  if (alt == Alt::ScaledSingle) {
    out[7] = rl.one(step(im3)), out[11] = rl.one(step(im5));
    out[13] = rl.neg(step(im6)), out[15] = rl.neg(step(im7));
  } else {
    out[7] = rl.wide(im3), out[11] = rl.wide(im5);
    out[13] = rl.wide_neg(im6), out[15] = rl.wide_neg(im7);
  }
  return out;
}

// ---------------------------------------------------------------- the lengths

template <class E>
std::vector<E> steps(int n, const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  switch (n) {
    case 17: return steps17(x, r, alt);
  }
  ADD_FAILURE() << "no steps of length " << n;
  return std::vector<E>(ccs_size(n));
}

// The outputs stored as 0 - s*v, and in 32f those scaled in double.
struct Forms {
  int n;
  std::vector<int> negated_im, double_scaled_im;
};
const Forms kForms[] = {
    {17, {2, 4, 6, 7, 8}, {3, 5, 6, 7}},
};
const Forms& forms(int n) {
  for (const Forms& f : kForms)
    if (f.n == n) return f;
  ADD_FAILURE() << "no forms of length " << n;
  return kForms[0];
}
bool listed(const std::vector<int>& v, int k) {
  for (int i : v)
    if (i == k) return true;
  return false;
}

std::vector<double> input(int n, bool f32, std::mt19937& gen, int trial) {
  return qfxtest::step_trial_input(n, f32, gen, trial);
}

// The written steps' CCS array as doubles.
std::vector<double> written(int n, bool f32, const std::vector<double>& x, int32_t flag, Alt alt = Alt::None) {
  if (f32) {
    const std::vector<float> y =
        steps(n, std::vector<float>(x.begin(), x.end()), Rule<float>{scale<float>(n, flag)}, alt);
    return std::vector<double>(y.begin(), y.end());
  }
  return steps(n, x, Rule<double>{scale<double>(n, flag)}, alt);
}

struct Case {
  int n;
  bool f32;
};
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
}
std::vector<Case> all_cases() {
  std::vector<Case> c;
  for (const Forms& f : kForms) c.push_back({f.n, true}), c.push_back({f.n, false});
  return c;
}

class RaderRealForward : public ::testing::TestWithParam<Case> {};

TEST_P(RaderRealForward, EveryOutputIsItsWrittenStepBitForBit) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 31 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> x = input(n, f32, gen, trial);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> want = written(n, f32, x, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> got = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c)
          ASSERT_TRUE(same_bits(got[c], want[c]))
              << qfxtest::packed_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag
              << ", trial " << trial << ": " << got[c] << " against " << want[c];
      }
    }
  }
}

TEST_P(RaderRealForward, ImpulsesAndZeros) {
  // x = (v, 0, ...): Re X[k] = s*v, Im X[k] = +0.0, exactly. x = +0.0:
  // +0.0 everywhere. x = -0.0: -0.0 in Re X[0], +0.0 elsewhere.
  const auto [n, f32] = GetParam();
  enum Input { Impulse, Zero, NegZero };
  for (Input in : {Impulse, Zero, NegZero}) {
    std::vector<double> x(n, in == NegZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = -1.75;
    for (int32_t flag : qfxtest::kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double v = f32 ? static_cast<double>(static_cast<float>(-1.75f * static_cast<float>(s))) : -1.75 * s;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = v;
          if (in == NegZero && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", input " << in
                                             << ", flag " << flag << ": " << y[c];
        }
      }
    }
  }
}

TEST_P(RaderRealForward, SymmetricAndAntisymmetricInputs) {
  // x[n] = x[p - n]: every Im X[k] is +0.0. x[n] = -x[p - n]: every real
  // part, Re X[0] included, is exactly s*x[0].
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 5 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<double> x = input(n, f32, gen, trial % 2 ? 0 : 3);
    const bool anti = trial % 2;
    for (int i = 1; i <= n / 2; ++i) x[n - i] = anti ? -x[i] : x[i];
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double v = f32 ? static_cast<double>(static_cast<float>(x[0]) * static_cast<float>(s)) : x[0] * s;
      for (int k = 0; k <= n / 2; ++k) {
        if (anti) {
          EXPECT_TRUE(same_bits(y[2 * k], v)) << "Re X[" << k << "], flag " << flag << ", trial " << trial;
        } else {
          EXPECT_TRUE(positive_zero(y[2 * k + 1])) << "Im X[" << k << "], flag " << flag << ", trial " << trial;
        }
      }
    }
  }
}

TEST_P(RaderRealForward, NegatedOutputsAreNeverNegativeZero) {
  // The outputs stored as 0 - s*v are +0.0 wherever s*v is a zero of
  // either sign: inputs of signed zeros make many of them zero.
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 11 + f32);
  for (int trial = 0; trial < 200; ++trial) {
    const std::vector<double> x = input(n, f32, gen, 2 + trial % 2);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int k : forms(n).negated_im)
        EXPECT_FALSE(y[2 * k + 1] == 0 && std::signbit(y[2 * k + 1])) << "Im X[" << k << "], trial " << trial;
    }
  }
}

TEST_P(RaderRealForward, FlagsScaleTheFlag2OutputsByTheStoredScale) {
  // Flags 2 and 8 give the same bits. Flags 1 and 4: every output of 64f,
  // and every output of 32f that is not scaled in double, is the flag-2
  // output v (or, where stored 0 - s*v, the negation of v) times the stored
  // scale, rounded once.
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n + 100 * f32);
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<double> x = input(n, f32, gen, trial % 4 == 2 ? 0 : trial);
    const std::vector<double> two = ccs(n, f32, x, 2);
    EXPECT_TRUE(qfxtest::bits_equal(two, ccs(n, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        const bool im = c % 2, neg = im && listed(forms(n).negated_im, c / 2);
        if (c == 1 || (f32 && im && listed(forms(n).double_scaled_im, c / 2))) continue;
        double want;
        if (f32) {
          const float s = scale<float>(n, flag), v = neg ? -static_cast<float>(two[c]) : static_cast<float>(two[c]);
          want = neg ? 0.0f - v * s : v * s;
        } else {
          const double s = scale<double>(n, flag), v = neg ? -two[c] : two[c];
          want = neg ? 0.0 - v * s : v * s;
        }
        EXPECT_TRUE(same_bits(y[c], want)) << "element " << c << ", flag " << flag << ", trial " << trial;
      }
    }
  }
}

TEST_P(RaderRealForward, ImpulseAtX1GivesTheRootsOfUnity) {
  const auto [n, f32] = GetParam();
  std::vector<double> x(n, 0.0);
  x[1] = 1.0;
  for (int32_t flag : {2, 4}) {
    const std::vector<double> y = ccs(n, f32, x, flag);
    const long double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    for (int k = 0; k <= n / 2; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, n, -1) * s;
      const double tol = f32 ? 2e-7 : 2e-15;
      EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "], flag " << flag;
      EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "], flag " << flag;
    }
  }
}

TEST_P(RaderRealForward, InPlaceGivesTheSameBits) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 3 + f32);
  const std::vector<double> x = input(n, f32, gen, 0);
  for (Fmt f : kFormats) {
    const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
    void* fn = qfxtest::export_address(name);
    ASSERT_NE(fn, nullptr) << name;
    const std::vector<double> apart = run(f, n, f32, x, 4).raw;
    const int size = qfxtest::packed_scalars(f, n);
    std::vector<double> got(size);
    if (f32) {
      std::vector<float> buf(n + 1, 0.0f);
      for (int i = 0; i < n; ++i) buf[i] = static_cast<float>(x[i]);
      EXPECT_EQ(reinterpret_cast<Fn32>(fn)(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      for (int i = 0; i < size; ++i) got[i] = buf[i];
    } else {
      std::vector<double> buf(x);
      buf.push_back(0.0);
      EXPECT_EQ(reinterpret_cast<Fn64>(fn)(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      for (int i = 0; i < size; ++i) got[i] = buf[i];
    }
    EXPECT_TRUE(qfxtest::bits_equal(apart, got)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RaderRealForward, ::testing::ValuesIn(all_cases()), case_name);

// ---------------------------------------------------------------- constant inputs

TEST(RaderRealForwardValues, Length17ConstantInputGivesExactZeros) {
  // Every coset difference is zero, A[0] = 16c exactly and t0 = c -
  // (1/16)*16c = 0: Re X[0] = s*(16c + c), every other element +0.0.
  for (bool f32 : {false, true})
    for (double c : {1.0, -3.0, 0.1, 1e30})
      for (int32_t flag : qfxtest::kFlags) {
        const double cc = f32 ? static_cast<float>(c) : c;
        const std::vector<double> y = ccs(17, f32, std::vector<double>(17, cc), flag);
        double want;
        if (f32) {
          const float v = static_cast<float>(cc);
          want = (16.0f * v + v) * scale<float>(17, flag);
        } else {
          want = (16.0 * cc + cc) * scale<double>(17, flag);
        }
        EXPECT_TRUE(same_bits(y[0], want)) << c << ", flag " << flag;
        for (int e = 1; e < 18; ++e) EXPECT_TRUE(positive_zero(y[e])) << c << ", element " << e << ", flag " << flag;
      }
}

// ---------------------------------------------------------------- written forms

// Finds inputs on which the written steps and an alternative form give
// other bits, up to eight of them; on each the kernel must give the written
// bits, and the two forms may differ only in the named CCS elements.
// Returns how many were found.
int told_apart(int n, bool f32, Alt alt, const std::vector<int>& allowed) {
  std::mt19937 gen(n * 1000 + static_cast<int>(alt) * 10 + f32);
  int found = 0;
  for (int trial = 0; trial < 200000 && found < 8; ++trial) {
    const std::vector<double> x = input(n, f32, gen, trial);
    const int32_t flag = trial % 8 < 4 ? 1 : 4;
    const std::vector<double> want = written(n, f32, x, flag), other = written(n, f32, x, flag, alt);
    if (qfxtest::bits_equal(want, other)) continue;
    ++found;
    const std::vector<double> got = ccs(n, f32, x, flag);
    for (int c = 0; c < ccs_size(n); ++c) {
      EXPECT_TRUE(same_bits(got[c], want[c])) << "CCS element " << c << ", trial " << trial;
      if (same_bits(want[c], other[c])) continue;
      bool ok = false;
      for (int e : allowed) ok = ok || e == c;
      EXPECT_TRUE(ok) << "the forms differ in CCS element " << c << ", trial " << trial;
    }
  }
  return found;
}

TEST(RaderRealForwardForms, Length17ScalesTheFourRotatedOutputsInDouble) {
  // 32f: Im X[3], X[5], X[6] and X[7] take the single-precision scale,
  // widened, into their rotation step before its one rounding; rounding the
  // rotation first and scaling in single precision gives other bits for
  // some inputs with flags 1 and 4.
  EXPECT_GT(told_apart(17, true, Alt::ScaledSingle, {7, 11, 13, 15}), 0);
}

// ---------------------------------------------------------------- constants

// The kernel spectrum of p for g and g^-1 in long double: B[k] = sum over q
// of exp(-2*pi*i*g^-q/p) * exp(-2*pi*i*q*k/(p-1)), each angle reduced
// exactly.
qfxtest::Cx spectrum(int p, int ginv, int k) {
  const int L = p - 1;
  qfxtest::Cx sum = 0;
  long gq = 1;
  for (int q = 0; q < L; ++q, gq = gq * ginv % p) sum += qfxtest::root(L * gq + p * q * k % (p * L), p * L, -1);
  return sum;
}

// A printed constant against the exact value of its formula: `ulps` units
// in the last place from the nearest double.
void expect_printed(double printed, long double exact, int ulps, const std::string& what) {
  const double nearest = static_cast<double>(exact);
  double want = nearest;
  for (int u = ulps; u > 0; --u) want = std::nextafter(want, 2.0);
  for (int u = ulps; u < 0; ++u) want = std::nextafter(want, -2.0);
  EXPECT_EQ(printed, want) << what << ": exact " << static_cast<double>(exact);
}

TEST(RaderRealForwardConstants, Length17SpectrumAndTwiddles) {
  // Every value is the double nearest to its formula; the signs of the
  // spectrum are those the products absorb (Re B[k]: - + + + - + +, Im B[k]:
  // - - - + + + +), B[0] = -1 and B[8] = +sqrt(17).
  const Constants17 c;
  const long double pi = acosl(-1.0L);
  expect_printed(c.r, sqrtl(0.5L), 0, "r");
  expect_printed(c.co, cosl(pi / 8), 0, "co");
  expect_printed(c.si, sinl(pi / 8), 0, "si");
  const int re_sign[8] = {0, -1, 1, 1, 1, -1, 1, 1}, im_sign[8] = {0, -1, -1, -1, 1, 1, 1, 1};
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 0).real()), -1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 8).real()), std::sqrt(17.0), 1e-14);
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 8).imag()), 0.0, 1e-14);
  expect_printed(c.k0, 1.0L / 16, 0, "k0");
  expect_printed(c.k8, sqrtl(17.0L) / 16, 0, "k8");
  for (int k = 1; k <= 7; ++k) {
    const qfxtest::Cx B = spectrum(17, 6, k);
    EXPECT_EQ(B.real() < 0 ? -1 : 1, re_sign[k]) << "Re B[" << k << "]";
    EXPECT_EQ(B.imag() < 0 ? -1 : 1, im_sign[k]) << "Im B[" << k << "]";
    expect_printed(c.kr[k], fabsl(B.real()) / 8, 0, "kr" + std::to_string(k));
    expect_printed(c.ki[k], fabsl(B.imag()) / 8, 0, "ki" + std::to_string(k));
  }
}

}  // namespace
