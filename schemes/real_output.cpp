/*
 * Builds the operation graph of real inverse kernels and checks the finished graph against
 * documented counts. A value travels as a node plus a sign: one held negative stands for minus its
 * node, so a sign change costs no operation and is settled when a sum is joined. Bins come in
 * through read_half_spectrum, may be regrouped by spectrum_part, pass through the sums and product
 * steps, and leave through store_real_outputs, which takes only rounded values held positive. The
 * RealKernel is the shared state. Constants must be in its table before a formula naming them is
 * parsed, because the parser asks the table which names are constants.
 */
#include "real_output.h"

#include <stdexcept>

namespace qfxgen {

// ---------------------------------------------------------------- table

void real_inverse_table(RealKernel& K, const std::vector<InverseConstant>& constants) {
  // (n + 1)/2 - 1 counts the bins strictly between 0 and n/2: 0 for n = 1 and 2, 1 for n = 3 and
  // 4, 2 for n = 5. With none of them nothing is doubled, so the table gets no doubling entry.
  const bool doubling = (K.length() + 1) / 2 - 1 > 0;
  const bool f32 = K.prec() == Prec::F32;
  // The doubling entry comes before the listed constants in double and after them in single
  // precision, so the order of these calls fixes the table layout.
  if (doubling && !f32) K.doubling();
  for (const InverseConstant& c : constants)
    K.constant(c.name, c.printed.empty() ? c.computed
                                         : printed_f64(K.kernel().name + " " + c.name, c.computed, c.printed, c.ulps));
  if (doubling && f32) K.doubling();
}

// ---------------------------------------------------------------- spectrum

HeldComplex HermitianSpectrum::at(int k) const {
  // Brings any index, negative ones included, into 0..length-1. For length 5, at(-1) becomes index
  // 4 and returns the conjugate of bin 1.
  k = ((k % length) + length) % length;
  if (k <= length / 2) return bins.at(k);
  return conj(bins.at(length - k));
}

HermitianSpectrum hermitian_spectrum(int length, const std::vector<HeldComplex>& bins) {
  if (static_cast<int>(bins.size()) != length / 2 + 1)
    throw std::runtime_error("a half spectrum of length " + std::to_string(length) + " has " +
                             std::to_string(length / 2 + 1) + " bins");
  HermitianSpectrum Y;
  Y.length = length;
  Y.bins = bins;
  // By default every imaginary part counts as doubled and none as folded; a caller that differs
  // changes the flags afterwards, as read_half_spectrum does.
  Y.im_doubled.assign(bins.size(), 1);
  Y.im_folded.assign(bins.size(), 0);
  return Y;
}

// Bin k of the part is bin first + stride*k of Y, taken modulo n. With n = 15, first = 5, stride =
// 3, k = 1 this gives j = 8, above n/2 = 7, so the value is the conjugate of stored bin src = 7.
HermitianSpectrum spectrum_part(const HermitianSpectrum& Y, int length, int first, int stride) {
  const int n = Y.length;
  HermitianSpectrum P = hermitian_spectrum(length, std::vector<HeldComplex>(length / 2 + 1));
  for (int k = 0; k <= length / 2; ++k) {
    const int j = static_cast<int>(((first + static_cast<long>(stride) * k) % n + n) % n);
    const int src = j <= n / 2 ? j : n - j;
    P.bins[k] = Y.at(j);
    // The flags describe how the stored bin is held, which conjugation leaves alone, so they are
    // read at src and not at j.
    P.im_doubled[k] = Y.im_doubled.at(src);
    P.im_folded[k] = Y.im_folded.at(src);
    auto terms = Y.im_terms.find(src);
    if (terms != Y.im_terms.end()) {
      // The terms of the bin's imaginary part go with it, negated with a
      // conjugate bin.
      if (k == 0 || 2 * k == length) throw std::runtime_error("a real bin of a part summed in steps");
      // A copy, since the signs may be flipped below while Y keeps its own terms for other parts.
      std::vector<SumTerm> t = terms->second;
      if (j != src)
        for (SumTerm& s : t) s.sign = -s.sign;
      P.im_terms[k] = t;
    }
  }
  return P;
}

HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im) {
  const int n = K.length();
  HermitianSpectrum Y = hermitian_spectrum(n, std::vector<HeldComplex>(n / 2 + 1));
  for (int k : undoubled_im)
    if (k < 1 || k > Y.inner())
      throw std::runtime_error(K.kernel().name + ": bin " + std::to_string(k) + " is not inner");
  // Bins 0 and n/2 (the latter only for even n) are real: only their real slots are read, and they
  // are not doubled.
  Y.bins[0].re.node = K.in(Slot::re(0));
  if (n % 2 == 0) Y.bins[n / 2].re.node = K.in(Slot::re(n / 2));
  for (int k = 1; k <= Y.inner(); ++k) {
    const std::string i = std::to_string(k);
    Y.bins[k].re.node = K.label(K.mul_elem(K.in(Slot::re(k)), kDoublingEntry), "a" + i);
    if (undoubled_im.count(k)) {
      // A bin listed in undoubled_im keeps its imaginary part as read, and the cleared flag tells
      // later steps that the factor 2 is still owed. Its real part is doubled all the same.
      Y.bins[k].im.node = K.in(Slot::im(k));
      Y.im_doubled[k] = 0;
    } else {
      Y.bins[k].im.node = K.label(K.mul_elem(K.in(Slot::im(k)), kDoublingEntry), "b" + i);
    }
  }
  return Y;
}

// ---------------------------------------------------------------- sums

namespace {

// Appends the leaves of a parsed sum in written order, with out and leaf_names kept parallel. A
// group is allowed only in front and without a constant, because only then does evaluating the
// flat list from left to right give the written grouping: (a + b) + c is a + b + c, but a + (b +
// c) is not.
void flatten(RealKernel& K, const SumExpr& e, const HeldNames& names, std::vector<SumTerm>& out,
             std::vector<std::string>& leaf_names) {
  for (size_t i = 0; i < e.terms.size(); ++i) {
    const SumExpr::Term& t = e.terms[i];
    if (t.group) {
      if (i != 0 || !t.constant.empty())
        throw std::runtime_error(K.kernel().name + ": '" + e.text + "': a group only as the first term");
      flatten(K, *t.group, names, out, leaf_names);
      continue;
    }
    auto it = names.find(t.name);
    if (it == names.end()) throw std::runtime_error(K.kernel().name + ": '" + e.text + "' has no value " + t.name);
    out.push_back({it->second, t.constant, t.sign});
    leaf_names.push_back(t.name);
  }
}

// The sum so far of a step written over operands: its node and the sign it
// stands for, joined by the sign rule of held_sum.
struct Acc {
  Graph& g;
  // A negative node means that nothing has been joined yet. Otherwise the sum so far equals sign *
  // node.
  int node = -1;
  int sign = 0;
  // Equal signs add the magnitudes and keep the sign; unlike signs subtract the negative side from
  // the positive one, giving a positive result. So -a joined with -b holds a + b with sign -1, and
  // -a joined with +b becomes b - a with sign +1.
  void join(int x, int xsign) {
    if (node < 0) {
      node = x;
      sign = xsign;
    } else if (xsign == sign) {
      node = g.add(node, x);
    } else if (sign > 0) {
      node = g.sub(node, x);
    } else {
      node = g.sub(x, node);
      sign = +1;
    }
  }
};

// A step with products whose operands of `in_step` enter as the plain sums
// of their terms: widened operands (single precision), the products and
// sums in the written order, one rounding.
HeldValue step_with_sums(RealKernel& K, const std::string& formula, const std::vector<SumTerm>& terms,
                         const std::vector<std::string>& leaf_names, const InStepSums& in_step) {
  const bool wide = K.prec() == Prec::F32;
  auto operand = [&](const HeldValue& v) {
    if (v.node < 0 || v.open) throw std::runtime_error(K.kernel().name + ": '" + formula + "' takes no value");
    return wide ? K.widen(v.node).node : v.node;
  };
  Graph& g = K.graph();
  Acc acc{g};
  for (size_t i = 0; i < terms.size(); ++i) {
    const SumTerm& t = terms[i];
    int node, sign;
    auto it = in_step.find(leaf_names[i]);
    if (it != in_step.end()) {
      // The operand's own sum is formed first, at the working precision and without rounding; its
      // sign is carried apart, so the product below sees only the node.
      Acc inner{g};
      for (const SumTerm& st : it->second) {
        if (!st.constant.empty()) throw std::runtime_error(K.kernel().name + ": a summed operand holds a product");
        inner.join(operand(st.v), st.sign * (st.v.neg ? -1 : 1));
      }
      node = inner.node;
      sign = inner.sign;
    } else {
      node = operand(t.v);
      sign = t.v.neg ? -1 : 1;
    }
    if (!t.constant.empty()) node = g.mul(node, g.constant(t.constant));
    // The term's written sign and the sign its operand is held with multiply here; two negatives
    // join as a positive term.
    acc.join(node, t.sign * sign);
  }
  HeldValue r;
  // In single precision this is the step's only rounding; in double the last node is already the
  // result.
  r.node = wide ? K.round(Wide{acc.node}) : acc.node;
  r.neg = acc.sign < 0;
  return r;
}

}  // namespace

// Whether the formula is "-(sum)" as a whole.
bool negated_group(const std::string& f) {
  if (f.size() < 4 || f[0] != '-' || f[1] != '(' || f.back() != ')') return false;
  int depth = 0;
  // The parenthesis opened at index 1 must close at the very last character. "-(a + b)" passes,
  // while "-(a) + (b)" closes at index 3 and is rejected although it starts and ends alike.
  for (size_t i = 1; i < f.size(); ++i) {
    depth += f[i] == '(' ? 1 : f[i] == ')' ? -1 : 0;
    if (depth == 0) return i + 1 == f.size();
  }
  return false;
}

HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names, const InStepSums& in_step) {
  // "-(sum)": the sum held negated, its difference taken the other way round.
  if (negated_group(formula)) return negated(held_formula(K, formula.substr(2, formula.size() - 3), names, in_step));
  const SumExpr e = parse_sum(formula, [&K](const std::string& n) { return K.has_constant(n); });
  std::vector<SumTerm> terms;
  std::vector<std::string> leaf_names;
  flatten(K, e, names, terms, leaf_names);
  // The sums of in_step are used only in a formula that also has a product. A formula without
  // constants goes to held_sum with the values bound in names, so those bindings matter there.
  bool products = false, summed = false;
  for (size_t i = 0; i < terms.size(); ++i) {
    if (!terms[i].constant.empty()) products = true;
    if (in_step.count(leaf_names[i])) summed = true;
  }
  if (products && summed) return step_with_sums(K, formula, terms, leaf_names, in_step);
  return held_sum(K, terms);
}

// Sums factors of the form sign * constant * operand in one step. If no operand is itself a sum,
// held_sum takes the terms directly; otherwise a formula over the temporary names u0, u1, ... is
// written and evaluated.
HeldValue signed_step(RealKernel& K, const std::vector<StepFactor>& f) {
  bool inside = false, all_negative = true;
  for (const StepFactor& x : f) {
    if (!x.x.terms.empty()) inside = true;
    if (x.sign > 0) all_negative = false;
  }
  if (!inside) {
    std::vector<SumTerm> terms;
    for (const StepFactor& x : f) terms.push_back(term(x.constant, x.x.v, x.sign));
    return held_sum(K, terms);
  }
  // Positive factors go first so that the formula needs no leading minus: signs -, +, - give the
  // order 1, 0, 2 and the text c1*u0 - c0*u1 - c2*u2. If all are negative, the magnitudes are
  // added in the given order and the result is negated at the end.
  std::vector<size_t> order;
  for (size_t j = 0; j < f.size(); ++j)
    if (all_negative || f[j].sign > 0) order.push_back(j);
  for (size_t j = 0; j < f.size(); ++j)
    if (!all_negative && f[j].sign < 0) order.push_back(j);
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t n = 0; n < order.size(); ++n) {
    const StepFactor& x = f[order[n]];
    const std::string u = "u" + std::to_string(n);
    formula += (n ? (!all_negative && x.sign < 0 ? " - " : " + ") : "") + x.constant + "*" + u;
    if (x.x.terms.empty()) {
      names[u] = x.x.v;
      continue;
    }
    names[u] = x.x.terms.front().v;  // the name only binds; the step takes the sum
    in_step[u] = x.x.terms;
  }
  const HeldValue h = held_formula(K, formula, names, in_step);
  return all_negative ? negated(h) : h;
}

// Binds the result under its name for later formulas, so definitions must come in order of
// dependence; a formula naming a value not yet bound throws.
HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula,
                 const InStepSums& in_step) {
  HeldValue v = held_formula(K, formula, names, in_step);
  K.label(v.node, name);
  names[name] = v;
  return v;
}

// Multiplies u by c + i*s: Re = c*Re u - s*Im u, Im = s*Re u + c*Im u. The signs of c and s travel
// beside their table entries, so a negative cosine turns its term into a subtraction.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  return {held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, -s.sign)}),
          held_sum(K, {term(s.entry, u.re, s.sign), term(c.entry, u.im, c.sign)})};
}

// ---------------------------------------------------------------- modules

std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r) {
  const int L = static_cast<int>(plain.size());
  std::vector<HeldValue> y(L);
  // Output n is the plain output r*n mod L: for L = 5 and r = 2 the order is 0, 2, 4, 1, 3. This
  // is a permutation only when r is prime to L. The second reduction makes a negative r valid.
  for (int n = 0; n < L; ++n) y[n] = plain[((static_cast<long>(r) * n) % L + L) % L];
  return y;
}

void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y) {
  if (static_cast<int>(y.size()) != K.length()) throw std::runtime_error(K.kernel().name + ": one value per output");
  for (int n = 0; n < K.length(); ++n) {
    // A value held negative or still open has no node equal to the output itself, so storing its
    // node would give a wrong result.
    if (y[n].neg || y[n].open)
      throw std::runtime_error(K.kernel().name + ": output " + std::to_string(n) + " is not a rounded positive value");
    K.out(Slot::at(n), y[n].node);
  }
}

// ---------------------------------------------------------------- checks

void expect_hermitian_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula,
                            const Bindings& b) {
  // Compares node numbers, not numerical values: the formula must lead to the very node that v
  // holds.
  if (v.neg || v.open || K.value(formula, b) != v.node)
    throw std::runtime_error(K.kernel().name + ": " + what + " is not formed as " + formula);
}

int expect_formed(RealKernel& K, const std::string& what, const std::string& formula, const Bindings& b) {
  // Evaluating the formula must add no node to the graph; growth means that some operation in it
  // had not been formed before.
  const size_t before = K.graph().nodes.size();
  const int v = K.value(formula, b);
  if (K.graph().nodes.size() != before)
    throw std::runtime_error(K.kernel().name + ": " + what + " = " + formula + " is not a value of the module");
  return v;
}

// ---------------------------------------------------------------- counts

InverseCounts inverse_counts(const KernelSpec& k) {
  const Graph& g = k.graph;
  const std::vector<char> live = g.live();
  // The table size counts every entry, whether or not a live node uses it; the operation counts
  // below take live nodes only.
  InverseCounts c{0, 0, 0, 0, static_cast<int>(g.table.size()), 0, 0, {0, 0, 0, 0}};
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Add:
      case Op::Sub: {
        // Additions and products count lanes, so a two-lane node counts twice, while widenings and
        // roundings count nodes. The split adds the same lanes, so its four parts sum to
        // additions.
        c.additions += n.lanes;
        int& part = n.prec == Prec::F32 ? (n.op == Op::Add ? c.split.single_add : c.split.single_sub)
                                        : (n.op == Op::Add ? c.split.double_add : c.split.double_sub);
        part += n.lanes;
        break;
      }
      case Op::Widen: ++c.widenings; break;
      case Op::Narrow: ++c.roundings; break;
      case Op::Mul: {
        const Node& a = g.nodes[n.a];
        const Node& b = g.nodes[n.b];
        auto scale = [&](const Node& v) { return v.op == Op::Scale || (v.op == Op::Widen && g.nodes[v.a].op == Op::Scale); };
        if (scale(a) || scale(b)) {
          // A product with the scale value, in double where an output is
          // scaled in double.
          c.scale_products += n.lanes;
        } else if (a.op == Op::Const || b.op == Op::Const) {
          const int e = a.op == Op::Const ? a.entry : b.entry;
          if (g.table[e].name == kDoublingEntry) c.doublings += n.lanes;
          else c.products += n.lanes;
        } else {
          throw std::runtime_error(k.name + ": a product of two data values");
        }
        break;
      }
      default: break;
    }
  }
  return c;
}

KernelSpec expect_inverse_counts(KernelSpec k, const InverseCounts& want) {
  // The step check needs a stated product count, and a stated rounding count too unless the kernel
  // is double.
  if (want.products >= 0 && (want.roundings >= 0 || k.graph.io == Prec::F64))
    k = expect_steps(k, want.products, want.roundings, 0);
  InverseCounts got = inverse_counts(k);
  if (k.graph.io == Prec::F64) {
    if (got.widenings != 0 || got.roundings != 0) throw std::runtime_error(k.name + ": a double kernel widens");
    // A double kernel has neither widenings nor roundings, as just checked, so the documented
    // numbers are copied over and the final comparison passes on them.
    got.widenings = want.widenings;
    got.roundings = want.roundings;
  }
  // What is not stated is not checked.
  for (auto f : {&InverseCounts::additions, &InverseCounts::products, &InverseCounts::doublings,
                 &InverseCounts::scale_products, &InverseCounts::table_entries, &InverseCounts::widenings,
                 &InverseCounts::roundings})
    if (want.*f < 0) got.*f = want.*f;
  auto text = [](const InverseCounts& c) {
    return std::to_string(c.additions) + " additions, " + std::to_string(c.products) + " products, " +
           std::to_string(c.doublings) + " doublings, " + std::to_string(c.scale_products) + " scale products, " +
           std::to_string(c.table_entries) + " table entries, " + std::to_string(c.widenings) + " widenings, " +
           std::to_string(c.roundings) + " roundings";
  };
  for (auto f : {&AddSubCounts::single_add, &AddSubCounts::single_sub, &AddSubCounts::double_add,
                 &AddSubCounts::double_sub}) {
    // A negative entry of the split is not stated and is skipped, as with the totals.
    if (want.split.*f < 0) continue;
    if (got.split.*f != want.split.*f)
      throw std::runtime_error(k.name + ": additions/subtractions in single " + std::to_string(got.split.single_add) +
                               "/" + std::to_string(got.split.single_sub) + ", in double " +
                               std::to_string(got.split.double_add) + "/" + std::to_string(got.split.double_sub) +
                               "; documented " + std::to_string(want.split.single_add) + "/" +
                               std::to_string(want.split.single_sub) + ", " + std::to_string(want.split.double_add) +
                               "/" + std::to_string(want.split.double_sub));
  }
  if (got.additions != want.additions || got.products != want.products || got.doublings != want.doublings ||
      got.scale_products != want.scale_products || got.table_entries != want.table_entries ||
      got.widenings != want.widenings || got.roundings != want.roundings)
    throw std::runtime_error(k.name + ": " + text(got) + "; documented " + text(want));
  return k;
}

// Checks additions and subtractions together for each precision, counted in lanes; a negative
// total is not checked. The kernel is returned unchanged so that checks can be chained.
KernelSpec expect_inverse_precision_totals(KernelSpec k, int single, int dbl) {
  const AddSubCounts got = inverse_counts(k).split;
  const int s = got.single_add + got.single_sub, d = got.double_add + got.double_sub;
  if ((single >= 0 && s != single) || (dbl >= 0 && d != dbl))
    throw std::runtime_error(k.name + ": " + std::to_string(s) + " additions and subtractions in single, " +
                             std::to_string(d) + " in double; documented " + std::to_string(single) + ", " +
                             std::to_string(dbl));
  return k;
}

}  // namespace qfxgen
