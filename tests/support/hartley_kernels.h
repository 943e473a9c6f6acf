// The Hartley kernels of one length as the tests of their arithmetic call
// them: the kernel run on values exact in its precision, the stored scale,
// and the outputs that every prime length fixes exactly (zeros of either
// sign, an impulse at x[0], a constant input).
#ifndef QFX_TEST_HARTLEY_KERNELS_H
#define QFX_TEST_HARTLEY_KERNELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "scale.h"

namespace qfxtest {
namespace hartley {

inline std::string name_of(int n, bool f32) { return export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs the Hartley kernel of length n on x; what it wrote.
template <class E>
std::vector<E> run(int n, const std::vector<E>& x, int32_t flag) {
  void* fn = export_address(name_of(n, sizeof(E) == 4));
  EXPECT_NE(fn, nullptr) << name_of(n, sizeof(E) == 4);
  std::vector<E> y(n, E(7));
  if (!fn) return y;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(x.data(), y.data(), flag), QFX_STATUS_OK);
  return y;
}

// The scale value the kernel stores for a flag, in its element precision.
template <class E>
E scale(int n, int32_t flag) {
  return stored_scale<E>(ScaleFamily::Undirected, flag, n);
}

// All +0.0 gives +0.0 everywhere; all -0.0 gives -0.0 in H[0] only.
template <class E>
void check_zeros(int n) {
  for (int32_t flag : kFlags) {
    const std::vector<E> pos = run<E>(n, std::vector<E>(n, E(0)), flag);
    const std::vector<E> neg = run<E>(n, std::vector<E>(n, -E(0)), flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(positive_zero(pos[k])) << name_of(n, sizeof(E) == 4) << " +0: H[" << k << "] flag " << flag;
      if (k == 0)
        EXPECT_TRUE(neg[0] == 0 && std::signbit(neg[0])) << name_of(n, sizeof(E) == 4) << " -0: H[0] flag " << flag;
      else
        EXPECT_TRUE(positive_zero(neg[k])) << name_of(n, sizeof(E) == 4) << " -0: H[" << k << "] flag " << flag;
    }
  }
}

// x[0] = v alone: every output is v times the stored scale, rounded once.
template <class E>
void check_impulse(int n) {
  for (int32_t flag : kFlags)
    for (E v : {E(1), E(-0.75), E(3.5e-3)}) {
      std::vector<E> x(n, E(0));
      x[0] = v;
      const std::vector<E> y = run<E>(n, x, flag);
      const E want = v * scale<E>(n, flag);
      for (int k = 0; k < n; ++k)
        EXPECT_TRUE(same_bits(y[k], want)) << name_of(n, sizeof(E) == 4) << " H[" << k << "] flag " << flag;
    }
}

// x[j] = 1 for every j: H[0] is n times the stored scale, rounded once, and
// every other output is +0.0, at every flag.
template <class E>
void check_ones(int n) {
  for (int32_t flag : kFlags) {
    const std::vector<E> y = run<E>(n, std::vector<E>(n, E(1)), flag);
    EXPECT_TRUE(same_bits(y[0], E(n) * scale<E>(n, flag))) << name_of(n, sizeof(E) == 4) << " H[0] flag " << flag;
    for (int k = 1; k < n; ++k)
      EXPECT_TRUE(positive_zero(y[k])) << name_of(n, sizeof(E) == 4) << " H[" << k << "] = " << y[k] << " flag "
                                       << flag;
  }
}

}  // namespace hartley
}  // namespace qfxtest

#endif
