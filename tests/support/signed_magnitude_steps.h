// The held-sign arithmetic in which the tests of the real-input Rader
// kernels evaluate the kernels' written steps: a value is carried as a
// magnitude and whether it stands for the negative of it, a written sum is
// evaluated from left to right adding magnitudes of agreeing effective
// signs and subtracting the negative one from the positive one otherwise,
// and a sum with a product is one step in double from the widened
// magnitudes, rounded once. Only the sign of a zero depends on the carrying.
#ifndef QFX_TEST_SIGNED_MAGNITUDE_STEPS_H
#define QFX_TEST_SIGNED_MAGNITUDE_STEPS_H

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_forward_kernels.h"

namespace qfxtest {

// ScaleStep of an output that is a single value: s*v, or 0 - s*v.
template <class E>
struct HeldRule {
  E s;
  E one(E v) const { return v * s; }
  E neg(E v) const { return E(0) - v * s; }
};

// A value: its magnitude `m` and whether it stands for -m.
template <class E>
struct Hv {
  E m;
  bool neg;
};
template <class E>
Hv<E> flip(Hv<E> v) {
  return {v.m, !v.neg};
}
// A sum of two single values kept in double (its magnitude and sign).
struct Wv {
  double m;
  bool neg;
};
// One term of a sum: sign * v, or sign * c * v with c a table magnitude
// (c = 0: no product); `w` set: the operand is the double sum *w.
template <class E>
struct Ht {
  Hv<E> v;
  int sign;
  double c;
  const Wv* w;
};
template <class E>
Ht<E> t(Hv<E> v, int sign = 1) {
  return {v, sign, 0.0, nullptr};
}
template <class E>
Ht<E> t(double c, Hv<E> v, int sign = 1) {
  return {v, sign, c, nullptr};
}
template <class E>
Ht<E> tw(double c, const Wv& w, int sign = 1) {
  return {{E(0), false}, sign, c, &w};
}
// A sum without products in the element precision; with products one step
// in double, rounded once (and, where `wide` is given, also returned in
// *wide as it stands in double).
template <class E>
Hv<E> hsum(const std::vector<Ht<E>>& terms, double* wide = nullptr) {
  bool products = false;
  for (const Ht<E>& x : terms) products = products || x.c != 0.0;
  auto run = [&](auto acc0) {
    using T = decltype(acc0);
    T acc = 0;
    int sign = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
      const Ht<E>& x = terms[i];
      const double wm = x.w ? x.w->m : static_cast<double>(x.v.m);
      const T v = x.c != 0.0 ? static_cast<T>(x.c * wm) : static_cast<T>(x.v.m);
      const int e = x.sign * ((x.w ? x.w->neg : x.v.neg) ? -1 : 1);
      if (i == 0) acc = v, sign = e;
      else if (e == sign) acc = acc + v;
      else if (sign > 0) acc = acc - v;
      else acc = v - acc, sign = +1;
    }
    return std::pair<T, int>(acc, sign);
  };
  if (!products) {
    const auto [acc, sign] = run(E(0));
    return {acc, sign < 0};
  }
  const auto [acc, sign] = run(0.0);
  if (wide) *wide = acc;
  return {static_cast<E>(acc), sign < 0};
}
// a + sign_b*b formed in double from two single values by the same rule.
template <class E>
Wv wsum(Hv<E> a, Hv<E> b, int sign_b = 1) {
  const double am = a.m, bm = b.m;
  const int ea = a.neg ? -1 : 1, eb = sign_b * (b.neg ? -1 : 1);
  if (ea == eb) return {am + bm, ea < 0};
  return ea > 0 ? Wv{am - bm, false} : Wv{bm - am, false};
}

template <class E>
struct Hc {
  Hv<E> re, im;
};
template <class E>
Hc<E> conj(Hc<E> z) {
  return {z.re, flip(z.im)};
}

// The output of one held value by its ScaleStep: s*m when held positive,
// 0 - s*m when held negative.
template <class E>
E scaled(const HeldRule<E>& r, Hv<E> v) {
  return v.neg ? r.neg(v.m) : r.one(v.m);
}

// A real forward kernel run on values exact in its precision: what it wrote
// and the same in CCS order (the elements the format does not hold NaN).
using RealForwardResult = real_forward::Result;
inline RealForwardResult run_real_forward(Packed f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return real_forward::run(f, n, f32, x, flag);
}

}  // namespace qfxtest

#endif
