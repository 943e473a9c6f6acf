// The single-precision RaderComplex frame of the complex kernels of 17, 19
// and 23 as their models write it (the Rader order, the spectrum of the
// direction, the products around the inner DFTs), and their trials.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_FRAME_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_FRAME_H

#include <string>
#include <vector>

#include "complex_kernels.h"
#include "power_mod.h"
#include "reference.h"
#include "steps.h"
#include "step_names.h"

namespace {

using qfxtest::power_mod;

// The Rader order g^q mod p.
inline std::vector<int> rader_order(int p, int g) {
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

// C[k] = B[k]/(p - 1) of the direction (forward: B the DFT of length p - 1
// of exp(-2*pi*i*g^(-q)/p); inverse: of its conjugate), in long double with
// the angles reduced as integers, rounded to T.
template <class T>
Cx<T> spectrum(int p, int g, int k, bool inverse) {
  const long n = p - 1, pn = static_cast<long>(p) * n, ginv = power_mod(g, n - 1, p);
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long a = (power_mod(ginv, q, p) * n * (inverse ? -1 : 1) + q * k * p) % pn;
    const long double t = -2 * kPi * static_cast<long double>((a + pn) % pn) / pn;
    re += qfxtest::cos_ext(t);
    im += qfxtest::sin_ext(t);
  }
  return {static_cast<T>(re / n), static_cast<T>(im / n)};
}

// The model's unscaled outputs against the kernel, for three inputs and the
// flags that scale, both directions.
template <class T>
void check_steps(int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&, bool)) {
  for (bool inverse : {false, true}) {
    std::vector<unsigned> seeds;
    for (unsigned s : {5u, 6u, 7u}) seeds.push_back(300 * s + n + (inverse ? 1 : 0));
    qfxtest::steps::expect_complex_steps<T>(inverse, n, {seeds, {1, 2, 4}},
                                            [&](const std::vector<Cx<T>>& x) { return steps(x, inverse); });
  }
}

// The single-precision frame around the inner DFTs: A = the forward kernel
// of length p - 1 at flag 2 on the Rader sequence; X[0] = x[0] + A[0];
// Y[k] = A[k]*C[k] (Re A*Re C - Im A*Im C, Re A*Im C + Im A*Re C);
// Y[0] += x[0]; Z = second(Y); X[g^m] = Z[m].
inline std::vector<Cx<float>> rader_single(const std::vector<Cx<float>>& x, int g, bool inverse,
                                    std::vector<Cx<float>> (*second)(const std::vector<Cx<float>>&)) {
  const int p = static_cast<int>(x.size()), n = p - 1;
  const std::vector<int> e = rader_order(p, g);
  std::vector<Cx<float>> a(n);
  for (int q = 0; q < n; ++q) a[q] = x[e[q]];
  const std::vector<float> Av = run_complex<float>(false, n, interleaved(a), 2);
  std::vector<Cx<float>> Y(n);
  for (int k = 0; k < n; ++k) {
    const Cx<float> A{Av[2 * k], Av[2 * k + 1]}, C = spectrum<float>(p, g, k, inverse);
    Y[k] = {A.re * C.re - A.im * C.im, A.re * C.im + A.im * C.re};
  }
  std::vector<Cx<float>> X(p);
  X[0] = {x[0].re + Av[0], x[0].im + Av[1]};
  Y[0] = Y[0] + x[0];
  const std::vector<Cx<float>> Z = second(Y);
  for (int m = 0; m < n; ++m) X[e[m]] = Z[m];
  return X;
}

}  // namespace

#endif
