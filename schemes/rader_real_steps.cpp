/*
 * Builds graph nodes for sums and products held in the step precision and rounded once, and for
 * the two-point stage that joins two coset spectra. A running sum is a node with its sign beside
 * it, and additions and subtractions are chosen so that no negation node is needed. The unrounded
 * result of wide_sum can enter wide_step, but only as the operand of a product.
 */
#include "rader_real_steps.h"

#include <stdexcept>


namespace qfxgen {

namespace {

// Effective sign of a term.
int effective(int sign, bool neg) { return sign * (neg ? -1 : 1); }

// acc (sign as) combined with v of effective sign e by the held_sum rule.
void accumulate(Graph& g, int& acc, int& as, int v, int e) {
  // A node below 0 marks the empty sum. If 3 is held as the negative of its value and v is +5, the
  // last branch forms 5 - 3 = 2 and the sum turns positive.
  if (acc < 0) {
    acc = v;
    as = e;
  } else if (e == as) {
    acc = g.add(acc, v);
  } else if (as > 0) {
    acc = g.sub(acc, v);
  } else {
    acc = g.sub(v, acc);
    as = +1;
  }
}

}  // namespace

WideHeld wide_pair_sum(RealKernel& K, HeldValue a, HeldValue b, int sign_b) {
  return wide_sum(K, {term(a), term(b, sign_b)});
}

WideHeld wide_sum(RealKernel& K, const std::vector<SumTerm>& terms) {
  if (terms.size() < 2) throw std::runtime_error(K.kernel().name + ": a double sum of one value");
  Graph& g = K.graph();
  int acc = -1, as = 0;
  for (const SumTerm& t : terms) {
    if (absent(t.v) || t.v.open || !t.constant.empty())
      throw std::runtime_error(K.kernel().name + ": a double sum takes rounded values and no products");
    accumulate(g, acc, as, K.widen(t.v.node).node, effective(t.sign, t.v.neg));
  }
  return {acc, as < 0};
}

HeldValue wide_step(RealKernel& K, const std::vector<WideTerm>& terms) {
  Graph& g = K.graph();
  int acc = -1, as = 0;
  bool product = false;
  for (const WideTerm& t : terms) {
    int node;
    bool neg;
    if (t.wide.node >= 0) {
      if (t.constant.empty()) throw std::runtime_error(K.kernel().name + ": a double sum enters only products");
      node = t.wide.node;
      neg = t.wide.neg;
    } else {
      if (absent(t.v) || t.v.open) throw std::runtime_error(K.kernel().name + ": a step of an absent value");
      node = K.widen(t.v.node).node;
      neg = t.v.neg;
    }
    if (!t.constant.empty()) {
      if (!K.has_constant(t.constant)) throw std::runtime_error(K.kernel().name + ": no constant " + t.constant);
      node = g.mul(node, g.constant(t.constant));
      product = true;
    }
    accumulate(g, acc, as, node, effective(t.sign, neg));
  }
  // An empty term list ends here too, so the start value -1 of acc never reaches the rounding.
  if (!product) throw std::runtime_error(K.kernel().name + ": a step without a product");
  return HeldValue{K.round(Wide{acc}), as < 0};
}

std::vector<HeldComplex> rader_coset_butterflies(RealKernel& K, const RealSpectrum& U0, const RealSpectrum& U1, int q) {
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  // A[0] and A[q] get real parts only. For q = 5, k = 1 fills A[2] and A[3], and k = 2 fills A[4]
  // and A[1].
  std::vector<HeldComplex> A(q + 1);
  A[0].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re)}), "ReA0");
  A[q].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re, -1)}), "ReA" + std::to_string(q));
  for (int k = 1; 2 * k < q; ++k) {
    A[2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re)}), held_sum(K, {term(U0[k].im), term(U1[k].im)})};
    A[q - 2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re, -1)}), held_sum(K, {term(U1[k].im), term(U0[k].im, -1)})};
  }
  for (int k = 1; k < q; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    name(A[k].im, "ImA" + std::to_string(k));
  }
  return A;
}

}  // namespace qfxgen
