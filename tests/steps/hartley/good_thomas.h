// The Hartley kernels of the GoodThomas scheme as their tests write out
// their formulas (each named value one operation in the element precision,
// or one step computed in double from the operands and rounded once), and
// the check of a kernel's outputs against them.
#ifndef QFX_TEST_STEPS_HARTLEY_GOOD_THOMAS_H
#define QFX_TEST_STEPS_HARTLEY_GOOD_THOMAS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::ScaleFamily;

inline std::string name_of(int n, bool f32) { return qfxtest::export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs a kernel on x (rounded to its precision); what it wrote, as doubles.
template <class T>
std::vector<double> run(int n, const std::vector<double>& x, int32_t flag, bool in_place = false) {
  const bool f32 = sizeof(T) == 4;
  void* fn = qfxtest::export_address(name_of(n, f32));
  EXPECT_NE(fn, nullptr) << name_of(n, f32);
  if (!fn) return std::vector<double>(n);
  typedef QfxStatus(QFXSYN_CALL * Fn)(const T*, T*, int32_t);
  std::vector<T> in(x.begin(), x.end()), out(n, T(7));
  T* dst = in_place ? in.data() : out.data();
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(in.data(), dst, flag), QFX_STATUS_OK);
  return std::vector<double>(dst, dst + n);
}

template <class T>
std::vector<double> values(int n, unsigned seed) {
  const std::vector<T> v = qfxtest::uniform_values<T>(n, seed);
  return std::vector<double>(v.begin(), v.end());
}

// ---------------------------------------------------------------- formulas
//
// Outputs written out here from the kernels' formulas, independently of the
// generator: each named value one operation in the element precision T, or
// one step computed in double from the T operands and rounded to T once.
// Both precisions, bit for bit: in 64f the order of every sum shows, in 32f
// the rounding points.
template <class T>
struct Model {
  static T r(double v) { return static_cast<T>(v); }
  static double d(T v) { return static_cast<double>(v); }
};

const double kS3 = 0.8660254037844386;

// The outputs H[stride*k] of the kernel of length n at flags 1 and 8
// against formulas(x, s), bit for bit, on the inputs of seeds 1 .. 20
// (stride 1: every output).
template <class T>
void expect_formulas(int n, int stride, std::vector<T> (*formulas)(const std::vector<T>&, T)) {
  qfxtest::steps::Trials trials;
  for (unsigned seed = 1; seed <= 20; ++seed) trials.seeds.push_back(seed);
  trials.flags = {1, 8};
  qfxtest::steps::expect_trials<T>(
      name_of(n, sizeof(T) == 4), trials,
      [&](const qfxtest::steps::Trial& t) {
        return formulas(qfxtest::uniform_values<T>(n, t.seed),
                        qfxtest::stored_scale<T>(ScaleFamily::Undirected, t.flag, n));
      },
      [&](const qfxtest::steps::Trial& t) {
        const std::vector<T> x = qfxtest::uniform_values<T>(n, t.seed);
        const std::vector<double> h = run<T>(n, std::vector<double>(x.begin(), x.end()), t.flag);
        std::vector<T> picked;
        for (size_t k = 0; k < h.size(); k += stride) picked.push_back(static_cast<T>(h[k]));
        return picked;
      },
      [stride](size_t k) { return "H[" + std::to_string(stride * k) + "]"; });
}

}  // namespace

#endif
