// What the written-step tests of the real inverse kernels of 47 and 59
// share: the names of the held-sign arithmetic (signed_magnitude_steps.h), of the sums
// and terms of rader_squares_steps.h, of the spectra of real_spectrum.h and of
// the quadruple-precision spectrum helpers, brought into a test by
// `using namespace qfxtest::square_sequences;`; and the steps around the
// kernels' two inner modules: the doubled bins in the order of the squares,
// the products with the kernel spectrum, the scale, the trial spectra and
// the check of every output against the steps.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_SQUARE_SEQUENCES_H
#define QFX_TEST_STEPS_DFT_REAL_INV_SQUARE_SEQUENCES_H

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "signed_magnitude_steps.h"
#include "quad_spectrum.h"
#include "rader_squares_steps.h"
#include "real_spectrum.h"

namespace qfxtest {
namespace square_sequences {

using qfxtest::flip;
using qfxtest::hsum;
using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::t;
using qfxtest::tw;
using qfxtest::Wv;
using qfxtest::rader_squares_steps::add;
using qfxtest::rader_squares_steps::chain;
using qfxtest::rader_squares_steps::sub;
using qfxtest::rader_squares_steps::ts;

template <class E>
using V = qfxtest::Hv<E>;
template <class E>
using T = qfxtest::Ht<E>;
template <class E>
using Z = qfxtest::rader_squares_steps::Z<E>;

using qfxtest::quad::kPi;
using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;

// The doubled inner bins 2 Re X[r_q], 2 Im X[r_q] of the spectrum of length
// n in the order of the squares r_q = root^q mod n (q = 0 .. (n - 3)/2, a
// bin above (n - 1)/2 as the conjugate of its mirror), and X[0].
template <class E>
struct SquareSequences {
  V<E> x0;
  std::vector<V<E>> u, v;
};
template <class E>
SquareSequences<E> square_sequences(int n, long root, const Spectrum& X) {
  const int h = (n - 1) / 2;
  SquareSequences<E> o{{static_cast<E>(X.re[0]), false}, std::vector<V<E>>(h), std::vector<V<E>>(h)};
  std::vector<V<E>> R(h + 1), I(h + 1);
  for (int k = 1; k <= h; ++k) {
    R[k] = {static_cast<E>(X.re[k]) * E(2), false};
    I[k] = {static_cast<E>(X.im[k]) * E(2), false};
  }
  for (int q = 0; q < h; ++q) {
    const int rq = static_cast<int>(pmod(root, q, n)), j = rq <= h ? rq : n - rq;
    o.u[q] = R[j];
    o.v[q] = rq <= h ? I[j] : flip(I[j]);
  }
  return o;
}

// The multipliers of the kernel spectrum B of the inverse kernel of length
// n with the root (rader_spectrum), each as the kernel prints it: m0 =
// Re B[0]/(n - 1); re[j], im[j] = 2 |Re B[j]|, 2 |Im B[j]| /(n - 1) with the
// signs sr[j], si[j] (j = 1 .. h - 1, h = (n - 1)/2), printed as the pair
// level[j], the real part first at even j and second at odd j; mh =
// |Im B[h]|/(n - 1) with the sign sh.
template <class Consts>
void kernel_multipliers(int n, long root, const double (*level)[2], double m0, double mh, Consts& k) {
  const int h = (n - 1) / 2;
  Quad re, im;
  rader_spectrum(n, root, +1, 1, 0, re, im);
  k.m0 = printed(m0, re / (n - 1));
  for (int j = 1; j < h; ++j) {
    rader_spectrum(n, root, +1, 1, j, re, im);
    k.sr[j] = sign_of(re), k.si[j] = sign_of(im);
    const bool odd = j % 2;
    k.re[j] = printed(level[j][odd ? 1 : 0], re * 2 / (n - 1));
    k.im[j] = printed(level[j][odd ? 0 : 1], im * 2 / (n - 1));
  }
  rader_spectrum(n, root, +1, 1, h, re, im);
  k.sh = sign_of(im);
  k.mh = printed(mh, im / (n - 1));
}

// The products of the bins k = 1 .. h - 1 of the length 2h = n - 1 with the
// kernel spectrum: al = re*Ar + im*Ai and be = im*Ar + re*Ai with the
// signs of Re B[k] and Im B[k] (C.re, C.im, C.sr, C.si).
template <class E, class Consts>
void spectrum_products(const Consts& C, int h, const V<E>* Ar, const V<E>* Ai, V<E>* al, V<E>* be) {
  for (int k = 1; k < h; ++k) {
    al[k] = hsum<E>({t(C.re[k], Ar[k], C.sr[k]), t(C.im[k], Ai[k], -C.si[k])});
    be[k] = hsum<E>({t(C.im[k], Ar[k], C.si[k]), t(C.re[k], Ai[k], C.sr[k])});
  }
}

// The bins of length 2h = n - 1 from the transforms U, Vs of the two square
// sequences: A[2j] = U[j], A[h - 2j] = i conj V[j] (j = 1 .. (h - 1)/2),
// A[h] = i V[0]; their products al, be with the kernel spectrum
// (spectrum_products), z0 = x0 - m0*U[0] and yh = mh*V[0] with the sign sh.
template <class E>
struct BinProducts {
  V<E> z0, yh;
  std::vector<V<E>> al, be;
};
template <class E, class Consts>
BinProducts<E> bin_products(const Consts& C, int h, const V<E>& x0, const std::vector<Z<E>>& U,
                            const std::vector<Z<E>>& Vs) {
  std::vector<V<E>> Ar(h), Ai(h);
  for (int j = 1; j <= (h - 1) / 2; ++j) {
    Ar[2 * j] = U[j].re, Ai[2 * j] = U[j].im;
    Ar[h - 2 * j] = Vs[j].im, Ai[h - 2 * j] = Vs[j].re;
  }
  BinProducts<E> o{hsum<E>({t(x0), t(C.m0, U[0].re, -1)}), hsum<E>({t(C.mh, Vs[0].re, -C.sh)}),
                   std::vector<V<E>>(h), std::vector<V<E>>(h)};
  spectrum_products<E>(C, h, Ar.data(), Ai.data(), o.al.data(), o.be.data());
  return o;
}

// The outputs s*m of values that must all be held positive.
template <class E>
std::vector<E> scaled_outputs(const std::vector<V<E>>& x, E s) {
  std::vector<E> out(x.size());
  for (size_t n = 0; n < x.size(); ++n) {
    EXPECT_FALSE(x[n].neg) << "x[" << n << "] held negated";
    out[n] = x[n].m * s;
  }
  return out;
}

// Spectra of length n of random values, of zeros of either sign, and of a
// mix of zeros, ones and random values, each exact in the precision; from
// the trial `zeros_from` on, all +0.0 and then all -0.0 (x[0] then -0.0,
// every other output +0.0).
inline Spectrum trial_spectrum(int n, std::mt19937& gen, int trial, bool f32, int zeros_from) {
  const int h = (n - 1) / 2 + 1;
  std::vector<double> a = qfxtest::step_trial_input(2 * h, f32, gen, trial);
  if (trial >= zeros_from)
    for (double& v : a) v = trial == zeros_from + 1 ? -0.0 : 0.0;
  Spectrum X(n);
  for (int k = 0; k < h; ++k) X.re[k] = a[2 * k], X.im[k] = k ? a[2 * k + 1] : 0.0;
  return X;
}

// Every output of every format of the kernels of length n against
// outputs(X) scaled, on `trials` trial spectra from std::mt19937(seed).
template <class E, class Outputs>
void expect_steps(int n, unsigned seed, int trials, int zeros_from, const Outputs& outputs) {
  std::mt19937 gen(seed);
  for (int trial = 0; trial < trials; ++trial) {
    const Spectrum X = trial_spectrum(n, gen, trial, sizeof(E) == 4, zeros_from);
    qfxtest::expect_inverse_outputs<E>(n, X, "trial " + std::to_string(trial),
                                       [&](Packed, E s) { return scaled_outputs<E>(outputs(X), s); });
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace square_sequences
}  // namespace qfxtest

// Registers the check of every output of length N against the file's
// outputs<E> in each precision: `trials` trial spectra from the seed
// 100 N + 1 + sizeof(E), the zero spectra from the trial `zeros_from` on.
#define QFX_SQUARE_SEQUENCES_STEPS(N, trials, zeros_from)                                                    \
  QFX_STEPS(N, EveryOutputIsItsWrittenStepBitForBitIn64f) {                                                  \
    ::qfxtest::square_sequences::expect_steps<double>(N, 100 * N + 1 + sizeof(double), trials, zeros_from,   \
                                                      outputs<double>);                                      \
  }                                                                                                          \
  QFX_STEPS(N, EveryOutputIsItsWrittenStepBitForBitIn32f) {                                                  \
    ::qfxtest::square_sequences::expect_steps<float>(N, 100 * N + 1 + sizeof(float), trials, zeros_from,     \
                                                     outputs<float>);                                        \
  }

#endif
