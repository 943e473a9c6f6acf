// The fixed-length Hartley kernels as their tests call them: one kernel run
// on values exact in its precision, the stored scale of a flag, and the
// checks of the values every Hartley length fixes exactly (zeros of either
// sign, an impulse at x[0], a constant input) and of a kernel that forms its
// cosine and sine sums with the operations of the real forward kernel of its
// length.
#ifndef QFX_TEST_HARTLEY_KERNELS_H
#define QFX_TEST_HARTLEY_KERNELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "scale.h"

namespace qfxtest {
namespace hartley {

inline std::string name_of(int n, bool f32) { return export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs the Hartley kernel of length n on x; what it wrote.
template <class E>
std::vector<E> run(int n, const std::vector<E>& x, int32_t flag) {
  const std::string name = name_of(n, sizeof(E) == 4);
  void* fn = export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<E> y(n, E(7));
  if (!fn) return y;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(x.data(), y.data(), flag), QFX_STATUS_OK) << name;
  return y;
}

template <class E>
E scale(int n, int32_t flag) {
  return stored_scale<E>(ScaleFamily::Undirected, flag, n);
}

// All +0.0 gives +0.0 everywhere; all -0.0 gives -0.0 in H[0] and +0.0
// everywhere else; at every flag.
template <class E>
void expect_zeros(int n) {
  const std::string name = name_of(n, sizeof(E) == 4);
  for (int32_t flag : kFlags) {
    const std::vector<E> pos = run<E>(n, std::vector<E>(n, E(0)), flag);
    const std::vector<E> neg = run<E>(n, std::vector<E>(n, -E(0)), flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(positive_zero(pos[k])) << name << " +0: H[" << k << "] flag " << flag;
      if (k == 0)
        EXPECT_TRUE(neg[0] == 0 && std::signbit(neg[0])) << name << " -0: H[0] flag " << flag;
      else
        EXPECT_TRUE(positive_zero(neg[k])) << name << " -0: H[" << k << "] flag " << flag;
    }
  }
}

// x[0] = v alone: every output is v times the stored scale, rounded once.
template <class E>
void expect_impulse(int n) {
  const std::string name = name_of(n, sizeof(E) == 4);
  for (int32_t flag : kFlags)
    for (E v : {E(1), E(-0.75), E(3.5e-3)}) {
      std::vector<E> x(n, E(0));
      x[0] = v;
      const std::vector<E> y = run<E>(n, x, flag);
      const E want = v * scale<E>(n, flag);
      for (int k = 0; k < n; ++k)
        EXPECT_TRUE(same_bits(y[k], want)) << name << " x[0] = " << v << ": H[" << k << "] flag " << flag;
    }
}

// x[j] = 1 for every j: H[0] is n times the stored scale, rounded once, and
// every other output is +0.0, at every flag.
template <class E>
void expect_ones(int n) {
  const std::string name = name_of(n, sizeof(E) == 4);
  for (int32_t flag : kFlags) {
    const std::vector<E> y = run<E>(n, std::vector<E>(n, E(1)), flag);
    EXPECT_TRUE(same_bits(y[0], E(n) * scale<E>(n, flag))) << name << " H[0] flag " << flag;
    for (int k = 1; k < n; ++k)
      EXPECT_TRUE(positive_zero(y[k])) << name << " H[" << k << "] = " << y[k] << " flag " << flag;
  }
}

// A kernel whose cosine and sine sums are those of the real forward kernel
// of its length before the scale step: at flag 8 (the scale 1, exact) the
// real forward CCS kernel gives C[k] = Re X[k] and S[k] = -Im X[k], and the
// Hartley kernel gives H[0] = C[0], H[N/2] = C[N/2] (even N),
// H[k] = C[k] + S[k] and H[N-k] = C[k] - S[k] in the element precision, bit
// for bit, over random inputs.
template <class E>
void expect_real_forward_sums(int n, int trials) {
  const std::string name = name_of(n, sizeof(E) == 4);
  const std::string fwd = export_name("DFTFwd_RToCCS", n, sizeof(E) == 4 ? "32f" : "64f");
  void* fn = export_address(fwd);
  ASSERT_NE(fn, nullptr) << fwd;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  std::mt19937 gen(4100 + n);
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<double> xd = step_trial_input(n, sizeof(E) == 4, gen, trial % 2);
    const std::vector<E> x(xd.begin(), xd.end());
    std::vector<E> X(2 * (n / 2) + 2, E(7));
    ASSERT_EQ(reinterpret_cast<Fn>(fn)(x.data(), X.data(), 8), QFX_STATUS_OK) << fwd;
    const std::vector<E> H = run<E>(n, x, 8);
    EXPECT_TRUE(same_value(X[0], H[0])) << name << " trial " << trial << " H[0]";
    if (n % 2 == 0) {
      EXPECT_TRUE(same_value(X[n], H[n / 2])) << name << " trial " << trial << " H[" << n / 2 << "]";
    }
    for (int k = 1; 2 * k < n; ++k) {
      const E C = X[2 * k], S = -X[2 * k + 1];
      EXPECT_TRUE(same_value(E(C + S), H[k])) << name << " trial " << trial << " H[" << k << "]";
      EXPECT_TRUE(same_value(E(C - S), H[n - k])) << name << " trial " << trial << " H[" << n - k << "]";
    }
  }
}

// An impulse at x[N/2] of an even length: the element 0 of the second
// module alone, so that H[k] = (-1)^k * s exactly, at every flag.
template <class E>
void expect_alternating_impulse(int n) {
  for (int32_t flag : {1, 2, 4, 8}) {
    std::vector<E> x(n, E(0));
    x[n / 2] = E(1);
    const std::vector<E> y = run<E>(n, x, flag);
    const E s = scale<E>(n, flag);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(same_bits(y[k], k % 2 ? -s : s)) << name_of(n, sizeof(E) == 4) << " flag " << flag << " H[" << k << "] " << y[k];
  }
}

}  // namespace hartley
}  // namespace qfxtest

#endif
