// The half spectra that the tests of the real inverse kernels feed them:
// bins 0 to n/2 of a real signal's spectrum, in double.
#ifndef QFX_TEST_REAL_SPECTRUM_H
#define QFX_TEST_REAL_SPECTRUM_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace qfxtest {

struct Spectrum {
  std::vector<double> re, im;
  explicit Spectrum(int n) : re(n / 2 + 1, 0.0), im(n / 2 + 1, 0.0) {}
};

// Bin 0, and bin n/2 of an even n, have no imaginary part.
inline bool real_bin(int n, int k) { return k == 0 || 2 * k == n; }

// Values uniform in [-scale, scale], the imaginary parts of the real bins 0.
inline Spectrum random_spectrum(int n, std::mt19937& rng, double scale = 1.0) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Spectrum X(n);
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = scale * u(rng);
    X.im[k] = real_bin(n, k) ? 0.0 : scale * u(rng);
  }
  return X;
}

// Values close to each other (near 1, imaginary parts near +-1), so that
// sums cancel inside the steps and an early rounding or another association
// shows in the low bits.
inline Spectrum cancelling_spectrum(int n, std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(-3, 3);
  Spectrum X(n);
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = 1.0 + pick(rng) * 0x1p-23 + pick(rng) * 0x1p-40;
    if (!real_bin(n, k)) X.im[k] = (pick(rng) >= 0 ? 1.0 : -1.0) + pick(rng) * 0x1p-23;
  }
  return X;
}

// The spectrum rounded to E in packed format f; the slots no bin fills hold
// unused.
template <class E>
std::vector<E> pack_spectrum(Packed f, int n, const Spectrum& X, E unused = E(0)) {
  std::vector<E> a(packed_scalars(f, n), unused);
  for (int k = 0; k <= n / 2; ++k) {
    const Slots s = packed_slots(f, n, k);
    if (s.re >= 0) a[s.re] = static_cast<E>(X.re[k]);
    if (s.im >= 0 && !real_bin(n, k)) a[s.im] = static_cast<E>(X.im[k]);
  }
  return a;
}

inline constexpr Packed kInverseFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

inline std::string inverse_kernel_name(Packed f, int n, bool f32) {
  return export_name(inverse_family(f), n, f32 ? "32f" : "64f");
}

inline std::string inverse_run_name(Packed f, int n, bool f32, int32_t flag) {
  return inverse_kernel_name(f, n, f32) + " flag " + std::to_string(flag);
}

// The real inverse kernel of format f on packed scalars; the N outputs.
template <class E>
std::vector<E> run_inverse_packed(Packed f, int n, const std::vector<E>& in, int32_t flag) {
  const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4);
  void* fn = export_address(name);
  std::vector<E> out(n, E(7));
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return out;
  EXPECT_EQ(reinterpret_cast<KernelFn>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK) << name;
  return out;
}

// The kernel on the spectrum rounded to E.
template <class E>
std::vector<E> run_inverse(Packed f, int n, const Spectrum& X, int32_t flag) {
  return run_inverse_packed<E>(f, n, pack_spectrum<E>(f, n, X), flag);
}

template <class E>
E inverse_scale(int n, int32_t flag) {
  return stored_scale<E>(ScaleFamily::Inverse, flag, n);
}

// Every output of the kernel in each format and with each flag against want
// (format, stored scale), bit for bit.
template <class E, class Want>
void expect_inverse_outputs(int n, const Spectrum& X, const std::string& what, Want want_of) {
  for (Packed f : {Packed::CCS, Packed::Pack, Packed::Perm})
    for (int32_t flag : kFlags) {
      const std::vector<E> got = run_inverse<E>(f, n, X, flag);
      const std::vector<E> want = want_of(f, inverse_scale<E>(n, flag));
      for (int i = 0; i < n; ++i)
        EXPECT_TRUE(same_bits(got[i], want[i]))
            << inverse_kernel_name(f, n, sizeof(E) == 4) << " flag " << flag << " " << what << ": x[" << i
            << "] = " << got[i] << ", formula " << want[i];
    }
}

// A unit real or imaginary part of one inner bin of the kernel of format f
// with flag: 2*s*cos and -2*s*sin of 2*pi*k*n/N to within tol, s the stored
// scale.
template <class E>
void expect_inner_bin_impulses(Packed f, int n, int32_t flag, long double tol, const std::string& name) {
  const E s = inverse_scale<E>(n, flag);
  for (int k = 1; 2 * k < n; ++k)
    for (int part = 0; part < 2; ++part) {
      Spectrum Z(n);
      (part ? Z.im : Z.re)[k] = 1;
      const std::vector<E> z = run_inverse<E>(f, n, Z, flag);
      for (int i = 0; i < n; ++i) {
        const Cx w = root(static_cast<long>(k) * i, n, +1);
        const long double want = 2 * static_cast<long double>(s) * (part ? -w.imag() : w.real());
        EXPECT_NEAR(static_cast<double>(z[i]), static_cast<double>(want), static_cast<double>(tol))
            << name << (part ? ": Im X[" : ": Re X[") << k << "] = 1, x[" << i << "]";
      }
    }
}

// All zeros: +0.0 everywhere; with negative_zeros also every part -0.0:
// -0.0 in x[0] only. The kernel of format f with flag.
template <class E>
void expect_zero_spectra(Packed f, int n, int32_t flag, bool negative_zeros, const std::string& name) {
  for (E v : run_inverse<E>(f, n, Spectrum(n), flag)) EXPECT_TRUE(same_bits(v, E(0))) << name << ": zeros give " << v;
  if (!negative_zeros) return;
  Spectrum M(n);
  for (int k = 0; k <= n / 2; ++k) {
    M.re[k] = -0.0;
    if (!real_bin(n, k)) M.im[k] = -0.0;
  }
  const std::vector<E> m = run_inverse<E>(f, n, M, flag);
  for (int i = 0; i < n; ++i)
    EXPECT_TRUE(same_bits(m[i], i == 0 ? -E(0) : E(0))) << name << ": negative zeros give x[" << i << "] = " << m[i];
}

// Only X[0] = a: every output a*s exactly; for even N, only X[N/2] = b:
// (-1)^i b*s exactly, s the stored scale. The kernel of format f with flag.
template <class E>
void expect_lone_real_bins(Packed f, int n, int32_t flag, double a, double b, const std::string& name) {
  const E s = inverse_scale<E>(n, flag);
  Spectrum X(n);
  X.re[0] = a;
  for (E v : run_inverse<E>(f, n, X, flag))
    EXPECT_TRUE(same_bits(v, E(a) * s)) << name << ": X[0] = " << a << " gives " << v;
  if (n % 2) return;
  Spectrum Y(n);
  Y.re[n / 2] = b;
  const std::vector<E> y = run_inverse<E>(f, n, Y, flag);
  for (int i = 0; i < n; ++i)
    EXPECT_TRUE(same_bits(y[i], i % 2 ? -(E(b) * s) : E(b) * s))
        << name << ": X[N/2] = " << b << " gives x[" << i << "] = " << y[i];
}

// Im X[k] = big where that imaginary part meets sqrt(3) undoubled: a value
// whose double overflows gives finite outputs -2*big*sin(2*pi*k*n/N) (with
// zero_at_thirds, exactly 0 at n = 0 mod 3), while the same value in Im
// X[1], a doubled bin, overflows. Flag 8, every format of formats.
template <class E, class Formats>
void expect_undoubled_imaginary_part(const Formats& formats, int n, int k, double big, bool zero_at_thirds = false) {
  for (Packed f : formats) {
    const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4);
    Spectrum X(n);
    X.im[k] = big;
    const std::vector<E> x = run_inverse<E>(f, n, X, 8);
    for (int i = 0; i < n; ++i) {
      const long double want = -2.0L * big * root(static_cast<long>(k) * i, n, +1).imag();
      ASSERT_TRUE(std::isfinite(x[i])) << name << ": Im X[" << k << "] = " << big << ", x[" << i << "]";
      if (zero_at_thirds && i % 3 == 0) {
        EXPECT_EQ(x[i], E(0)) << name << ": x[" << i << "]";
      }
      EXPECT_NEAR(static_cast<double>(x[i] / big), static_cast<double>(want / big), 4e-7)
          << name << ": x[" << i << "]";
    }
    Spectrum Y(n);
    Y.im[1] = big;
    bool overflow = false;
    for (E v : run_inverse<E>(f, n, Y, 8)) overflow = overflow || !std::isfinite(v);
    EXPECT_TRUE(overflow) << name << ": Im X[1] = " << big << " is doubled and overflows";
  }
}

// 40 random spectra from std::mt19937(seed), of magnitudes 2^-28 to 2^28,
// each given to check with its name.
template <class Check>
void for_random_spectra(int n, unsigned seed, Check check) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 40; ++trial) {
    const double mag = std::ldexp(1.0, (trial % 9) * 7 - 28);
    check(random_spectrum(n, rng, mag), "trial " + std::to_string(trial));
  }
}

// 40 cancelling spectra from std::mt19937(seed), each given to check with
// its name.
template <class Check>
void for_cancelling_spectra(int n, unsigned seed, Check check) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 40; ++trial) check(cancelling_spectrum(n, rng), "cancelling trial " + std::to_string(trial));
}

// 20 random spectra from std::mt19937(seed): the output of every format and
// flag within bound (relative) of the extended-precision inverse of the
// values the kernel reads, scaled exactly.
template <class E>
void expect_inverse_accurate(int n, unsigned seed, long double bound) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 20; ++trial) {
    const Spectrum X = random_spectrum(n, rng);
    std::vector<Cx> full(n);
    for (int k = 0; k <= n / 2; ++k) {
      const long double re = static_cast<E>(X.re[k]), im = static_cast<E>(X.im[k]);
      full[k] = {re, im};
      if (!real_bin(n, k)) full[n - k] = {re, -im};
    }
    const std::vector<Cx> x = dft(full, +1);
    for (Packed f : {Packed::CCS, Packed::Pack, Packed::Perm})
      for (int32_t flag : kFlags) {
        const long double s = exact_scale(ScaleFamily::Inverse, flag, n);
        std::vector<Cx> want(n);
        for (int i = 0; i < n; ++i) want[i] = x[i] * s;
        const std::vector<E> got = run_inverse<E>(f, n, X, flag);
        std::vector<Cx> got_c(got.begin(), got.end());
        EXPECT_LT(relative_error(got_c, want), bound) << inverse_kernel_name(f, n, sizeof(E) == 4) << " flag " << flag;
      }
  }
}

// A kernel's written steps as formulas in one precision: the n outputs for
// the spectrum X read in format f, each scaled by the stored scale s.
template <class E>
using InverseFormulas = std::vector<E> (*)(int n, Packed f, const Spectrum& X, E s);

// Every output of the kernels of length n, single precision first, in each
// format and with each flag, bit for bit against the formulas of its
// precision.
inline void expect_formulas_bit_for_bit(int n, const Spectrum& X, const std::string& what, InverseFormulas<float> f32,
                                        InverseFormulas<double> f64) {
  expect_inverse_outputs<float>(n, X, what, [&](Packed f, float s) { return f32(n, f, X, s); });
  expect_inverse_outputs<double>(n, X, what, [&](Packed f, double s) { return f64(n, f, X, s); });
}

// The same on each spectrum of for_random_spectra(n, seed).
inline void expect_formulas_on_random_spectra(int n, unsigned seed, InverseFormulas<float> f32,
                                              InverseFormulas<double> f64) {
  for_random_spectra(n, seed, [&](const Spectrum& X, const std::string& what) {
    expect_formulas_bit_for_bit(n, X, what, f32, f64);
  });
}

// The same on each spectrum of for_cancelling_spectra(n, seed).
inline void expect_formulas_on_cancelling_spectra(int n, unsigned seed, InverseFormulas<float> f32,
                                                  InverseFormulas<double> f64) {
  for_cancelling_spectra(n, seed, [&](const Spectrum& X, const std::string& what) {
    expect_formulas_bit_for_bit(n, X, what, f32, f64);
  });
}

// The 40 random spectra of for_random_spectra(n, random_seed), then the 40
// of for_cancelling_spectra(n, cancelling_seed), each given to check.
template <class Check>
void for_random_then_cancelling_spectra(int n, unsigned random_seed, unsigned cancelling_seed, Check check) {
  for_random_spectra(n, random_seed, check);
  for_cancelling_spectra(n, cancelling_seed, check);
}

// The checks of one spectrum in one precision, check(X, what), or, for a
// check written for several lengths, check(n, X, what): each spectrum of
// both sets given to check32 and then to check64.
using SpectrumCheck = void (*)(const Spectrum& X, const std::string& what);
using LengthSpectrumCheck = void (*)(int n, const Spectrum& X, const std::string& what);

inline void for_random_then_cancelling_spectra(int n, unsigned random_seed, unsigned cancelling_seed,
                                               SpectrumCheck check32, SpectrumCheck check64) {
  for_random_then_cancelling_spectra(n, random_seed, cancelling_seed, [&](const Spectrum& X, const std::string& what) {
    check32(X, what);
    check64(X, what);
  });
}

inline void for_random_then_cancelling_spectra(int n, unsigned random_seed, unsigned cancelling_seed,
                                               LengthSpectrumCheck check32, LengthSpectrumCheck check64) {
  for_random_then_cancelling_spectra(n, random_seed, cancelling_seed, [&](const Spectrum& X, const std::string& what) {
    check32(n, X, what);
    check64(n, X, what);
  });
}

// A model of a kernel's steps in one precision: the n outputs before the
// scale, from the spectrum as the kernel reads it (Re X[k] and Im X[k]
// rounded to E, k = 0 .. n/2).
template <class E>
using InverseModel = std::vector<E> (*)(const std::vector<E>& re, const std::vector<E>& im);

// Every output of the kernels of length n in each format and with each flag
// is the model's output times the stored scale, bit for bit.
template <class E>
void expect_unscaled_model(int n, const Spectrum& X, const std::string& what, InverseModel<E> model) {
  std::vector<E> re(n / 2 + 1), im(n / 2 + 1);
  for (int k = 0; k <= n / 2; ++k) {
    re[k] = static_cast<E>(X.re[k]);
    im[k] = static_cast<E>(X.im[k]);
  }
  const std::vector<E> u = model(re, im);
  expect_inverse_outputs<E>(n, X, what, [&u, n](Packed, E s) {
    std::vector<E> want(n);
    for (int i = 0; i < n; ++i) want[i] = u[i] * s;
    return want;
  });
}

// The same on the spectra of for_random_then_cancelling_spectra, with the
// model of each precision, single first.
inline void expect_unscaled_models(int n, unsigned random_seed, unsigned cancelling_seed, InverseModel<float> model32,
                                   InverseModel<double> model64) {
  for_random_then_cancelling_spectra(n, random_seed, cancelling_seed, [&](const Spectrum& X, const std::string& what) {
    expect_unscaled_model<float>(n, X, what, model32);
    expect_unscaled_model<double>(n, X, what, model64);
  });
}

}  // namespace qfxtest

// Registers the two formula cases of kernel length n against the formulas
// ns::formulas<E>(n, format, X, s): every output, in every format and with
// every flag, bit for bit on the random spectra of several magnitudes of
// for_random_spectra(n, random_seed + n), and on the spectra near 1 of
// for_cancelling_spectra(n, cancelling_seed + n), whose sums cancel inside
// the steps, where a step rounded at another point, or a term taken in
// another order, shows in the last bits.
#define QFX_FORMULA_STEPS_OF(n, ns, random_seed, cancelling_seed)                                                  \
  QFX_STEPS(n, EveryOutputIsItsFormulaBitForBit) {                                                                  \
    ::qfxtest::expect_formulas_on_random_spectra(n, random_seed + n, ns::formulas<float>, ns::formulas<double>);    \
  }                                                                                                                 \
  QFX_STEPS(n, CancellingInputsMatchTheStepsBitForBit) {                                                            \
    ::qfxtest::expect_formulas_on_cancelling_spectra(n, cancelling_seed + n, ns::formulas<float>,                    \
                                                     ns::formulas<double>);                                          \
  }

#endif
