// The real forward DFT kernels as the tests of their written steps call them:
// one kernel of a format run on values exact in its precision, its output
// read back in CCS order, the stored scale, and the checks that every such
// test runs over its lengths (every output against the written steps in
// every format and flag; the formats agreeing on infinities and NaNs).
#ifndef QFX_TEST_REAL_FORWARD_KERNELS_H
#define QFX_TEST_REAL_FORWARD_KERNELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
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
#include "steps.h"

namespace qfxtest {
namespace real_forward {

using Fmt = Packed;
inline constexpr Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

// Scalars of the CCS array: Re and Im of X[0] .. X[floor(N/2)].
inline int ccs_size(int n) { return 2 * (n / 2) + 2; }

// What a kernel wrote (`raw`) and the same in CCS order, the elements the
// format does not hold left NaN.
struct Result {
  std::vector<double> raw, ccs;
};

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

inline Result run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = export_name(forward_family(f), n, f32 ? "32f" : "64f");
  void* fn = export_address(name);
  Result r;
  r.ccs.assign(ccs_size(n), std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return r;
  const int size = packed_scalars(f, n);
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
    const Slots s = packed_slots(f, n, k);
    if (s.re >= 0) r.ccs[2 * k] = r.raw[s.re];
    if (s.im >= 0) r.ccs[2 * k + 1] = r.raw[s.im];
  }
  return r;
}

inline std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return run(Fmt::CCS, n, f32, x, flag).ccs;
}

// Whether the format holds CCS element c (Im X[0] and, for even N,
// Im X[N/2] live only in CCS).
inline bool holds(Fmt f, int n, int c) {
  const Slots s = packed_slots(f, n, c / 2);
  return (c % 2 ? s.im : s.re) >= 0;
}

template <class E>
E scale(int n, int32_t flag) {
  return stored_scale<E>(ScaleFamily::Forward, flag, n);
}

// v times the stored scale of the flag, rounded once to the element
// precision.
inline double times_s(int n, bool f32, double v, int32_t flag) {
  return f32 ? static_cast<double>(static_cast<float>(v) * scale<float>(n, flag)) : v * scale<double>(n, flag);
}

// The rule of the written steps (StepRule of real_steps.h): a step is
// evaluated in double from the element values widened exactly, in the
// written order, and rounded once (nothing to round in 64f); a plain sum
// stays in the element precision. An output that is a single value is
// scaled in the element precision (one, neg); one still a step is scaled in
// double before its one rounding (wide, wide_neg).
template <class E>
using Rule = StepRule<E>;

// The table constants: cos(j*pi/m) and sin(j*pi/m), the angle reduced
// exactly, rounded once to double.
inline double cos_pi(int j, int m) { return static_cast<double>(root(j, 2 * m, 1).real()); }
inline double sin_pi(int j, int m) { return static_cast<double>(root(j, 2 * m, 1).imag()); }

// A length in one precision: the parameter of the tests run over lengths.
struct Case {
  int n;
  bool f32;
};
inline std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
}
template <class Lengths>
std::vector<Case> cases(const Lengths& lengths) {
  std::vector<Case> c;
  for (int n : lengths) c.push_back({n, true}), c.push_back({n, false});
  return c;
}

// The written steps' CCS array as doubles: steps(x, rule) evaluated in the
// element precision with the rule of the flag's stored scale.
template <class Steps>
std::vector<double> written(int n, bool f32, const std::vector<double>& x, int32_t flag, const Steps& steps) {
  if (f32) {
    const std::vector<float> y = steps(std::vector<float>(x.begin(), x.end()), StepRule<float>{scale<float>(n, flag)});
    return std::vector<double>(y.begin(), y.end());
  }
  return steps(x, StepRule<double>{scale<double>(n, flag)});
}

// Every output of every format and flag against the written steps, bit for
// bit, over `trials` inputs of step_trial_input (the trials' seeds index
// them, their formats index kFormats). written_ccs(x, flag) gives the CCS
// array the steps write; the scalars a format does not hold are left out.
template <class Written>
void expect_written_steps(int n, bool f32, const Written& written_ccs, int trials = 400) {
  std::mt19937 gen(n * 31 + f32);
  std::vector<std::vector<double>> inputs;
  steps::Trials t;
  for (int trial = 0; trial < trials; ++trial) {
    inputs.push_back(step_trial_input(n, f32, gen, trial));
    t.seeds.push_back(trial);
  }
  t.formats = {0, 1, 2};
  auto held = [n](Fmt f, std::vector<double> v) {
    for (int c = 0; c < ccs_size(n); ++c)
      if (!holds(f, n, c)) v[c] = 0.0;
    return v;
  };
  steps::expect_trials<double>(
      export_name(forward_family(Fmt::CCS), n, f32 ? "32f" : "64f") + " (format 0 CCS, 1 Pack, 2 Perm)", t,
      [&](const steps::Trial& tr) { return held(kFormats[tr.format], written_ccs(inputs[tr.seed], tr.flag)); },
      [&](const steps::Trial& tr) {
        return held(kFormats[tr.format], run(kFormats[tr.format], n, f32, inputs[tr.seed], tr.flag).ccs);
      },
      [](size_t c) { return std::string(c % 2 ? "Im X[" : "Re X[") + std::to_string(c / 2) + "]"; });
}

// Pack and Perm hold the CCS values in their own positions (for odd N Perm
// is Pack) and the CCS zeros stay +0.0 whatever the input, infinities and
// NaNs included.
inline void expect_formats_agree(int n, bool f32) {
  std::mt19937 gen(n * 7 + f32);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<double> x = step_trial_input(n, f32, gen, trial);
    if (trial % 2) x[gen() % n] = trial % 4 == 1 ? inf : -inf;
    if (trial % 5 == 4) x[gen() % n] = nan;
    for (int32_t flag : kFlags) {
      const Result c = run(Fmt::CCS, n, f32, x, flag);
      EXPECT_TRUE(same_bits(c.raw[1], 0.0)) << "Im X[0], trial " << trial;
      if (n % 2 == 0) {
        EXPECT_TRUE(same_bits(c.raw[n + 1], 0.0)) << "Im X[N/2], trial " << trial;
      }
      const Result pack = run(Fmt::Pack, n, f32, x, flag), perm = run(Fmt::Perm, n, f32, x, flag);
      if (n % 2) {
        EXPECT_TRUE(bits_equal(pack.raw, perm.raw)) << "trial " << trial;
      }
      for (int e = 0; e < ccs_size(n); ++e) {
        if (e == 1 || (n % 2 == 0 && e == n + 1)) continue;
        EXPECT_TRUE(same_value(c.ccs[e], pack.ccs[e])) << "Pack, CCS element " << e << ", trial " << trial;
        EXPECT_TRUE(same_value(c.ccs[e], perm.ccs[e])) << "Perm, CCS element " << e << ", trial " << trial;
      }
    }
  }
}

// x[n] = x[N-n]: every imaginary part exactly +0.0. x[n] = -x[N-n]: every
// real part, Re X[0] included, exactly s*x[0]. Over 40 inputs of
// step_trial_input from std::mt19937(seed), every flag.
inline void expect_symmetric_inputs(int n, bool f32, unsigned seed) {
  std::mt19937 gen(seed);
  for (int trial = 0; trial < 40; ++trial) {
    const bool anti = trial % 2;
    std::vector<double> x = step_trial_input(n, f32, gen, 0);
    for (int i = 1; i <= n / 2; ++i) x[n - i] = anti ? -x[i] : x[i];
    for (int32_t flag : kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      const double want = times_s(n, f32, x[0], flag);
      for (int k = 0; k <= n / 2; ++k) {
        if (anti) {
          EXPECT_TRUE(same_bits(y[2 * k], want)) << "antisymmetric Re X[" << k << "], flag " << flag;
        } else {
          EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "symmetric Im X[" << k << "], flag " << flag;
        }
      }
    }
  }
}

// x[1] = 1 alone at flag 2: every bin the root w^k, within tol.
inline void expect_impulse_at_x1(int n, bool f32, double tol) {
  std::vector<double> x(n, 0.0);
  x[1] = 1.0;
  const std::vector<double> y = ccs(n, f32, x, 2);
  for (int k = 0; k <= n / 2; ++k) {
    const Cx w = root(k, n, -1);
    EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "]";
    EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "]";
  }
}

// An input x[0] = x0, every other element `rest`, and the CCS array it
// must give: Re X[0] = re0, every other real part re, every imaginary part
// +0.0.
struct PointInput {
  std::string what;
  double x0, rest, re0, re;
};

// The impulses x[0] = 1 and x[0] = v (every Re X[k] the impulse times s)
// and the inputs all +0.0 and all -0.0 (-0.0 only in Re X[0]).
inline std::vector<PointInput> impulses_and_zeros(int n, bool f32, int32_t flag, double v) {
  return {{"impulse", 1.0, 0.0, times_s(n, f32, 1.0, flag), times_s(n, f32, 1.0, flag)},
          {"impulse " + std::to_string(v), v, 0.0, times_s(n, f32, v, flag), times_s(n, f32, v, flag)},
          {"+0.0", 0.0, 0.0, 0.0, 0.0},
          {"-0.0", -0.0, -0.0, -0.0, 0.0}};
}

// The constant inputs c whose multiples up to n*c are exact: Re X[0] =
// (n*c)*s, every other element +0.0.
inline void add_constants(int n, bool f32, int32_t flag, std::initializer_list<double> cs,
                          std::vector<PointInput>& ins) {
  for (double c : cs) ins.push_back({"constant", c, c, times_s(n, f32, n * c, flag), 0.0});
}

// Every element each format holds of the outputs of the inputs, bit for bit.
inline void expect_point_inputs(int n, bool f32, int32_t flag, const std::vector<PointInput>& ins) {
  for (const PointInput& in : ins) {
    std::vector<double> x(n, in.rest);
    x[0] = in.x0;
    for (Fmt f : kFormats) {
      const std::vector<double> y = run(f, n, f32, x, flag).ccs;
      for (int c = 0; c < ccs_size(n); ++c) {
        if (!holds(f, n, c)) continue;
        const double want = c == 0 ? in.re0 : c % 2 == 0 ? in.re : 0.0;
        EXPECT_TRUE(same_bits(y[c], want)) << packed_name(f) << " element " << c << ", " << in.what << " " << in.rest
                                           << ", flag " << flag << ": " << y[c] << " against " << want;
      }
    }
  }
}

// Inputs uniform in [-1, 1], 20 of step_trial_input from
// std::mt19937(seed + f32) in each precision: the largest error relative to
// the largest output magnitude, against the extended-precision transform
// scaled exactly, at every flag and in every format (a part the format does
// not hold counted as 0), below the bound of the precision.
inline void expect_accuracy(int n, long double f32_bound, long double f64_bound, unsigned seed) {
  for (bool f32 : {false, true}) {
    std::mt19937 gen(seed + f32);
    for (int trial = 0; trial < 20; ++trial) {
      const std::vector<double> x = step_trial_input(n, f32, gen, 0);
      const std::vector<Cx> exact = dft(std::vector<Cx>(x.begin(), x.end()), -1);
      for (int32_t flag : kFlags)
        for (Fmt f : kFormats) {
          const std::vector<double> y = run(f, n, f32, x, flag).ccs;
          const long double s = exact_scale(ScaleFamily::Forward, flag, n);
          std::vector<Cx> got, want;
          for (int k = 0; k <= n / 2; ++k) {
            got.push_back({y[2 * k], holds(f, n, 2 * k + 1) ? y[2 * k + 1] : 0.0});
            want.push_back(exact[k] * s);
          }
          EXPECT_LT(relative_error(got, want), f32 ? f32_bound : f64_bound)
              << "length " << n << (f32 ? " 32f " : " 64f ") << packed_name(f) << " flag " << flag;
        }
    }
  }
}

// A kernel that scales no output in double: the output at flag 1 or 4 is
// the flag-2 output times the stored scale rounded once to the element
// precision (0 - s*v and s*(0 - v) agree bit for bit), and flags 2 and 8
// agree; over `trials` inputs of step_trial_input from std::mt19937(seed).
inline void expect_flags_scale_once(int n, bool f32, int trials, unsigned seed) {
  std::mt19937 gen(seed);
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<double> x = step_trial_input(n, f32, gen, trial);
    const std::vector<double> two = ccs(n, f32, x, 2);
    EXPECT_TRUE(bits_equal(two, ccs(n, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        if (c == 1) continue;
        const double want = times_s(n, f32, two[c], flag);
        EXPECT_TRUE(same_bits(y[c], want)) << "element " << c << ", flag " << flag << ", trial " << trial;
      }
    }
  }
}

// A search for inputs on which the written steps and another form give
// other bits: at most `trials` inputs from std::mt19937(n * 1000 + alt * 10 +
// f32), `alt` numbering the other form; the `fixtures` are tried first.
// every_format checks every format's output, not only the CCS kernel's (the
// scalars a format does not hold left out); `allowed` names the CCS
// elements the two forms may differ in (empty: any).
struct FormSearch {
  int alt;
  int trials = 200000;
  bool every_format = false;
  std::vector<int> allowed;
  std::vector<std::vector<double>> fixtures;
};

// Finds up to eight inputs that tell the forms apart; on each the kernel
// gives the written bits. input(gen, trial) is a trial's input (trial from
// 0; the fixtures have the trials below 0), flag_of(trial) its flag, and
// forms(x, flag, other) the CCS array of the written steps (other false) or
// of the other form. Returns how many were found.
template <class Input, class FlagOf, class Forms>
int told_apart(int n, bool f32, const FormSearch& search, Input input, FlagOf flag_of, Forms forms) {
  std::mt19937 gen(n * 1000 + search.alt * 10 + f32);
  int found = 0;
  const int first = -static_cast<int>(search.fixtures.size());
  for (int trial = first; trial < search.trials && found < 8; ++trial) {
    const std::vector<double> x = trial < 0 ? search.fixtures[trial - first] : input(gen, trial);
    const int32_t flag = flag_of(trial);
    const std::vector<double> want = forms(x, flag, false), other = forms(x, flag, true);
    if (bits_equal(want, other)) continue;
    ++found;
    for (Fmt f : kFormats) {
      if (f != Fmt::CCS && !search.every_format) continue;
      const std::vector<double> got = run(f, n, f32, x, flag).ccs;
      for (int c = 0; c < ccs_size(n); ++c) {
        if (!holds(f, n, c)) continue;
        EXPECT_TRUE(same_bits(got[c], want[c])) << packed_name(f) << " CCS element " << c << ", trial " << trial;
      }
    }
    for (int c = 0; c < ccs_size(n); ++c) {
      if (search.allowed.empty() || same_bits(want[c], other[c])) continue;
      bool ok = false;
      for (int e : search.allowed) ok = ok || e == c;
      EXPECT_TRUE(ok) << "the forms differ in CCS element " << c << ", trial " << trial;
    }
  }
  return found;
}

}  // namespace real_forward
}  // namespace qfxtest

#endif
