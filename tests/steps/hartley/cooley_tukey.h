// The Hartley kernels of the SplitRadix and CooleyTukey schemes and of the
// GoodThomas kernels whose models follow their written steps: the calls,
// the split-radix model of the levels, the real forward bins, the class-0
// inputs, and the check of a kernel against its model.
#ifndef QFX_TEST_STEPS_HARTLEY_COOLEY_TUKEY_H
#define QFX_TEST_STEPS_HARTLEY_COOLEY_TUKEY_H

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "cos_table.h"
#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::Cx;

template <class T>
const char* type_name() {
  return sizeof(T) == 4 ? "32f" : "64f";
}

template <class T>
std::string hartley_name(int n) {
  return qfxtest::export_name("Hartley", n, type_name<T>());
}

template <class T>
std::vector<T> run(int n, const std::vector<T>& x, int32_t flag) {
  const std::string name = hartley_name<T>(n);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<T> dst(n, static_cast<T>(7));
  if (!fn) return dst;
  EXPECT_EQ(reinterpret_cast<qfxtest::KernelFn>(fn)(x.data(), dst.data(), flag), QFX_STATUS_OK) << name;
  return dst;
}

template <class T>
T stored(int32_t flag, int n) {
  return qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Undirected, flag, n);
}

template <class T>
std::vector<T> random_input(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<T> x(n);
  for (T& v : x) v = static_cast<T>(u(gen));
  return x;
}

// H[k] = s * sum over n of x[n]*cas(2*pi*n*k/N), in extended precision.
template <class T>
std::vector<long double> definition(const std::vector<T>& x, long double s) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n, 0.0L);
  for (long k = 0; k < n; ++k) {
    long double acc = 0.0L;
    for (long m = 0; m < n; ++m) {
      const Cx r = qfxtest::root(m * k, n, +1);
      acc += static_cast<long double>(x[m]) * (r.real() + r.imag());
    }
    h[k] = acc * s;
  }
  return h;
}

// Every output of the kernel at every flag against model(x) times the
// stored scale, on 20 random inputs drawn from seed: the same values (a
// random input gives no exact zeros whose signs the model leaves open).
template <class T>
void check_model(int n, unsigned seed, std::vector<T> (*model)(const std::vector<T>&)) {
  std::mt19937 gen(seed + sizeof(T));
  std::vector<std::vector<T>> inputs;
  qfxtest::steps::Trials trials;
  trials.zero_of_either_sign = true;
  for (unsigned trial = 0; trial < 20; ++trial) {
    inputs.push_back(random_input<T>(n, gen));
    trials.seeds.push_back(trial);
  }
  qfxtest::steps::expect_trials<T>(
      hartley_name<T>(n), trials,
      [&](const qfxtest::steps::Trial& t) {
        std::vector<T> want = model(inputs[t.seed]);
        for (T& v : want) v = v * stored<T>(t.flag, n);
        return want;
      },
      [&](const qfxtest::steps::Trial& t) { return run(n, inputs[t.seed], t.flag); },
      [](size_t k) { return "H[" + std::to_string(k) + "]"; });
}

// ---------------------------------------------------------------- the split-radix model

// The stored cosines of the 64th parts of a turn and the signed cosines and
// sines taken from them.
using qfxtest::table_cos;
using qfxtest::table_sin;

template <class T>
struct Z {
  T re, im;
};

template <class T>
struct Cplx {
  T re, im;
};

// One DoubleProductRule step: the products of single values by double
// constants summed in double, rounded once (in 64f the double expression).
template <class T>
T step2(double c, T a, double s, T b) {
  return static_cast<T>(c * static_cast<double>(a) + s * static_cast<double>(b));
}
template <class T>
T step1(double c, T a) {
  return static_cast<T>(c * static_cast<double>(a));
}

// z times w_l^m: no operation at angle 0, an exchange at pi/2, the two
// products by cos(pi/4) rounded alone at odd multiples of pi/4, else a
// rotation of one step per component.
// `pi4_steps` false: the odd multiples of pi/4 as full rotations instead (a
// form the kernels must not take; the tests check that it is told apart).
template <class T, bool pi4_steps = true>
Z<T> rotate(Z<T> z, long m, long l) {
  m = ((m % l) + l) % l;
  if (m == 0) return z;
  if (4 * m == l) return {z.im, -z.re};
  const double c = table_cos(m, l), s = table_sin(m, l);
  if (pi4_steps && (8 * m) % l == 0) {
    const T pa = step1(std::fabs(c), z.re), pb = step1(std::fabs(c), z.im);
    const T ca = c < 0 ? -pa : pa, sa = s < 0 ? -pa : pa, cb = c < 0 ? -pb : pb, sb = s < 0 ? -pb : pb;
    return {ca + sb, cb - sa};
  }
  return {step2(c, z.re, s, z.im), step2(c, z.im, -s, z.re)};
}

template <class T, bool pi4_steps = true>
std::vector<Z<T>> dif(const std::vector<Z<T>>& z) {
  const size_t L = z.size();
  if (L == 1) return z;
  const size_t h = L / 2;
  std::vector<Z<T>> S(h), D(h), out(L);
  for (size_t m = 0; m < h; ++m) {
    S[m] = {z[m].re + z[m + h].re, z[m].im + z[m + h].im};
    D[m] = rotate<T, pi4_steps>(Z<T>{z[m].re - z[m + h].re, z[m].im - z[m + h].im}, static_cast<long>(m), static_cast<long>(L));
  }
  const std::vector<Z<T>> a = dif<T, pi4_steps>(S), b = dif<T, pi4_steps>(D);
  for (size_t k = 0; k < h; ++k) out[2 * k] = a[k], out[2 * k + 1] = b[k];
  return out;
}

// The level of length L on x[(N/L)*m]; `shifted`: the level whose odd part
// takes the shift 2*pi*(4m+1)/L into its first decimation stage.
template <class T, bool pi4_steps = true>
std::vector<T> level(const std::vector<T>& x, int L, int shifted) {
  const int N = static_cast<int>(x.size()), t = N / L;
  if (L == 2) return {x[0] + x[t], x[0] - x[t]};
  const std::vector<T> E = level<T, pi4_steps>(x, L / 2, shifted);
  const int q = L / 4;
  std::vector<Z<T>> z(q), Y(q);
  for (int j = 0; j < q; ++j) {
    const int n = t * (4 * j + 1), l = n < N / 2 ? n : N - n;
    const T p = x[l] + x[N - l], d = x[l] - x[N - l];
    z[j] = {p, n < N / 2 ? d : -d};
  }
  if (L == shifted) {
    const int h = q / 2;
    std::vector<Z<T>> S(h), D(h);
    for (int m = 0; m < h; ++m) {
      S[m] = {z[m].re + z[m + h].re, z[m].im + z[m + h].im};
      D[m] = rotate<T, pi4_steps>(Z<T>{z[m].re - z[m + h].re, z[m].im - z[m + h].im}, 4 * m + 1, L);
    }
    const std::vector<Z<T>> a = dif<T, pi4_steps>(S), b = dif<T, pi4_steps>(D);
    for (int k = 0; k < h; ++k) Y[2 * k] = rotate<T, pi4_steps>(a[k], k, L / 2), Y[2 * k + 1] = rotate<T, pi4_steps>(b[k], k, L / 2);
  } else {
    const std::vector<Z<T>> Zs = dif<T, pi4_steps>(z);
    for (int k = 0; k < q; ++k) Y[k] = rotate<T, pi4_steps>(Zs[k], k, L);
  }
  std::vector<T> out(L);
  for (int k = 0; k < q; ++k) {
    out[k] = E[k] + Y[k].re, out[k + L / 2] = E[k] - Y[k].re;
    out[k + q] = E[k + q] + Y[k].im, out[k + q + L / 2] = E[k + q] - Y[k].im;
  }
  return out;
}

template <class T>
void check_split_radix_model(int n, int shifted) {
  std::mt19937 gen(n * 3 + sizeof(T));
  bool told_apart = false;
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(n, gen);
    const std::vector<T> h = level(x, n, shifted);
    if (h != level<T, false>(x, n, shifted)) told_apart = true;
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(n, x, flag);
      for (int k = 0; k < n; ++k)
        ASSERT_EQ(got[k], h[k] * stored<T>(flag, n)) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
    }
  }
  // In 32f the inputs tell the rounding points of the products by
  // cos(pi/4) apart (in 64f the two forms are the same operations).
  if (sizeof(T) == 4) {
    EXPECT_TRUE(told_apart) << hartley_name<T>(n);
  }
}

// ---------------------------------------------------------------- lengths by the real forward bins

// C[k] = Re X[k] and S[k] = -Im X[k] of the real forward kernel (CCS, flag
// 8); each Hartley output is their sum or difference, then the scale.
// `other`: bins whose sums the Hartley kernel associates otherwise (checked
// to be close only).
template <class T>
void check_from_real_forward(int n, const std::vector<int>& other = {}) {
  void* fwd = qfxtest::export_address(qfxtest::export_name("DFTFwd_RToCCS", n, type_name<T>()));
  ASSERT_NE(fwd, nullptr);
  std::mt19937 gen(n * 7 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(n, gen);
    std::vector<T> ccs(n + 2);
    ASSERT_EQ(reinterpret_cast<qfxtest::KernelFn>(fwd)(x.data(), ccs.data(), 8), QFX_STATUS_OK);
    std::vector<T> want(n);
    want[0] = ccs[0];
    if (n % 2 == 0) want[n / 2] = ccs[n];
    std::vector<bool> exact(n, true);
    for (int k = 1; 2 * k < n; ++k) {
      const T C = ccs[2 * k], S = -ccs[2 * k + 1];
      want[k] = C + S, want[n - k] = C - S;
    }
    for (int k : other) exact[k] = exact[n - k] = false;
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(n, x, flag);
      for (int k = 0; k < n; ++k) {
        const T w = want[k] * stored<T>(flag, n);
        if (exact[k]) ASSERT_EQ(got[k], w) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
        else EXPECT_NEAR(got[k], w, (sizeof(T) == 4 ? 1e-5 : 1e-13) * stored<T>(flag, n)) << "H[" << k << "]";
      }
    }
  }
}

// The 5-point Hartley computation of class 0 of length 25, in the element
// precision (each cosine and sine sum one double step in 32f).
template <class T>
std::vector<T> hartley5(const T y[5]) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  const T a0 = y[1] + y[4], a1 = y[2] + y[3], b0 = y[1] - y[4], b1 = y[2] - y[3];
  const double d0 = y[0];
  const T C1 = static_cast<T>(d0 + c1 * static_cast<double>(a0) - c2 * static_cast<double>(a1));
  const T C2 = static_cast<T>(d0 - c2 * static_cast<double>(a0) + c1 * static_cast<double>(a1));
  const T S1 = static_cast<T>(s1 * static_cast<double>(b0) + s2 * static_cast<double>(b1));
  const T S2 = static_cast<T>(s2 * static_cast<double>(b0) - s1 * static_cast<double>(b1));
  return {(a0 + a1) + y[0], C1 + S1, C2 + S2, C2 - S2, C1 - S1};
}

// An input only in class 0 (multiples of R): the outputs repeat with period
// M, H[j + M*g] = A0[j]*s exactly; for 25 A0 is the 5-point computation.
template <class T>
void check_class0_only(int n, int R) {
  const int M = n / R;
  std::mt19937 gen(n + 77);
  std::vector<T> x(n, T(0));
  const std::vector<T> v = random_input<T>(M, gen);
  for (int m = 0; m < M; ++m) x[R * m] = v[m];
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(n, x, flag);
    for (int k = M; k < n; ++k) EXPECT_TRUE(qfxtest::same_bits(h[k], h[k % M])) << hartley_name<T>(n) << " H[" << k << "]";
    if (n == 25) {
      const std::vector<T> a = hartley5(v.data());
      for (int j = 0; j < M; ++j) EXPECT_EQ(h[j], a[j] * stored<T>(flag, n)) << hartley_name<T>(n) << " H[" << j << "]";
    }
  }
}


}  // namespace

#endif
