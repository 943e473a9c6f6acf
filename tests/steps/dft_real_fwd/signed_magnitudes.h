// Values as the real kernels carry them: a magnitude and whether it stands
// for the value's negative, so that tables hold magnitudes and the signs go
// into the choice between addition and subtraction. A written sum is
// evaluated from left to right: at each addition or subtraction the
// magnitudes are added when the effective signs agree (the result keeping
// that sign), else the negative one is subtracted from the positive one
// (the result positive). With a product by a table constant the sum is one
// step in double from the widened magnitudes, rounded once (nothing to
// round in double precision); without, a sum in the element precision.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_SIGNED_MAGNITUDES_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_SIGNED_MAGNITUDES_H

#include <initializer_list>
#include <utility>
#include <vector>

namespace qfxtest {

template <class E>
struct Held {
  E m;
  bool neg = false;
};
template <class E>
Held<E> flip(Held<E> v) {
  return {v.m, !v.neg};
}

// One term: sign * v, or sign * c * v with c > 0 a table magnitude.
template <class E>
struct HeldTerm {
  Held<E> v;
  int sign = 1;
  double c = 0.0;
};
template <class E>
HeldTerm<E> ht(Held<E> v, int sign = 1) {
  return {v, sign, 0.0};
}
template <class E>
HeldTerm<E> ht(double c, Held<E> v, int sign = 1) {
  return {v, sign, c};
}

template <class E>
Held<E> held_sum(const std::vector<HeldTerm<E>>& terms) {
  bool products = false;
  for (const HeldTerm<E>& t : terms) products = products || t.c != 0.0;
  auto run = [&](auto zero) {
    using T = decltype(zero);
    T acc = zero;
    int sign = 0;
    bool first = true;
    for (const HeldTerm<E>& t : terms) {
      const T v = t.c != 0.0 ? static_cast<T>(t.c * static_cast<double>(t.v.m)) : static_cast<T>(t.v.m);
      const int e = t.sign * (t.v.neg ? -1 : 1);
      if (first) acc = v, sign = e, first = false;
      else if (e == sign) acc = acc + v;
      else if (sign > 0) acc = acc - v;
      else acc = v - acc, sign = +1;
    }
    return std::pair<T, int>(acc, sign);
  };
  if (!products) {
    const auto r = run(E(0));
    return {r.first, r.second < 0};
  }
  const auto r = run(0.0);
  return {static_cast<E>(r.first), r.second < 0};
}
template <class E>
Held<E> held_sum(std::initializer_list<HeldTerm<E>> terms) {
  return held_sum<E>(std::vector<HeldTerm<E>>(terms));
}

// The same value with its difference taken the other way round: every
// term's sign changed, the result held with the other sign.
template <class E>
Held<E> held_sum_reversed(std::initializer_list<HeldTerm<E>> terms) {
  std::vector<HeldTerm<E>> other(terms);
  for (HeldTerm<E>& t : other) t.sign = -t.sign;
  return flip(held_sum<E>(other));
}

// c*(su*u + sv*v): the sum of the two values formed by the same rule in
// double from the widened magnitudes, not rounded before its product by the
// table magnitude c; the product rounded once.
template <class E>
Held<E> held_product_of_sum(double c, Held<E> u, int su, Held<E> v, int sv) {
  const Held<double> s = held_sum<double>({ht(Held<double>{static_cast<double>(u.m), u.neg}, su),
                                           ht(Held<double>{static_cast<double>(v.m), v.neg}, sv)});
  return {static_cast<E>(c * s.m), s.neg};
}

}  // namespace qfxtest

#endif
