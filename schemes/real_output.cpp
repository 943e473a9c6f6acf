#include "real_output.h"

#include <stdexcept>

namespace qfxgen {

// ---------------------------------------------------------------- table

void real_inverse_table(RealKernel& K, const std::vector<InverseConstant>& constants) {
  const bool doubling = (K.length() + 1) / 2 - 1 > 0;
  const bool f32 = K.prec() == Prec::F32;
  if (doubling && !f32) K.doubling();
  for (const InverseConstant& c : constants)
    K.constant(c.name, c.printed.empty() ? c.computed
                                         : printed_f64(K.spec().name + " " + c.name, c.computed, c.printed, c.ulps));
  if (doubling && f32) K.doubling();
}

// ---------------------------------------------------------------- spectrum

HeldComplex HermitianSpectrum::at(int k) const {
  k = ((k % length) + length) % length;
  if (k <= length / 2) return bins.at(k);
  return conj(bins.at(length - k));
}

HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im) {
  const int n = K.length();
  HermitianSpectrum Y;
  Y.length = n;
  Y.bins.resize(n / 2 + 1);
  Y.im_doubled.assign(n / 2 + 1, 1);
  for (int k : undoubled_im)
    if (k < 1 || k > Y.inner()) throw std::runtime_error(K.spec().name + ": bin " + std::to_string(k) + " is not inner");
  Y.bins[0].re.node = K.in(Slot::re(0));
  if (n % 2 == 0) Y.bins[n / 2].re.node = K.in(Slot::re(n / 2));
  for (int k = 1; k <= Y.inner(); ++k) {
    const std::string i = std::to_string(k);
    Y.bins[k].re.node = K.label(K.mul_elem(K.in(Slot::re(k)), kDoublingEntry), "a" + i);
    if (undoubled_im.count(k)) {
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

void flatten(RealKernel& K, const SumExpr& e, const HeldNames& names, std::vector<SumTerm>& out) {
  for (size_t i = 0; i < e.terms.size(); ++i) {
    const SumExpr::Term& t = e.terms[i];
    if (t.group) {
      if (i != 0 || !t.constant.empty())
        throw std::runtime_error(K.spec().name + ": '" + e.text + "': a group only as the first term");
      flatten(K, *t.group, names, out);
      continue;
    }
    auto it = names.find(t.name);
    if (it == names.end()) throw std::runtime_error(K.spec().name + ": '" + e.text + "' has no value " + t.name);
    out.push_back({it->second, t.constant, t.sign});
  }
}

}  // namespace

HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names) {
  const SumExpr e = parse_sum(formula, [&K](const std::string& n) { return K.has_constant(n); });
  std::vector<SumTerm> terms;
  flatten(K, e, names, terms);
  return held_sum(K, terms);
}

HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula) {
  HeldValue v = held_formula(K, formula, names);
  K.label(v.node, name);
  names[name] = v;
  return v;
}

// ---------------------------------------------------------------- modules

std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r) {
  const int L = static_cast<int>(plain.size());
  std::vector<HeldValue> y(L);
  for (int n = 0; n < L; ++n) y[n] = plain[((static_cast<long>(r) * n) % L + L) % L];
  return y;
}

void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y) {
  if (static_cast<int>(y.size()) != K.length()) throw std::runtime_error(K.spec().name + ": one value per output");
  for (int n = 0; n < K.length(); ++n) {
    if (y[n].neg || y[n].open)
      throw std::runtime_error(K.spec().name + ": output " + std::to_string(n) + " is not a rounded positive value");
    K.out(Slot::at(n), y[n].node);
  }
}

// ---------------------------------------------------------------- counts

InverseCounts inverse_counts(const KernelSpec& k) {
  const Graph& g = k.graph;
  const std::vector<char> live = g.live();
  InverseCounts c{0, 0, 0, 0, static_cast<int>(g.table.size()), 0, 0};
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Add:
      case Op::Sub: c.additions += n.lanes; break;
      case Op::Widen: ++c.widenings; break;
      case Op::Narrow: ++c.roundings; break;
      case Op::Mul: {
        const Node& a = g.nodes[n.a];
        const Node& b = g.nodes[n.b];
        if (a.op == Op::Scale || b.op == Op::Scale) {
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
  if (want.products >= 0 && (want.roundings >= 0 || k.graph.io == Prec::F64))
    k = expect_steps(k, want.products, want.roundings, 0);
  InverseCounts got = inverse_counts(k);
  if (k.graph.io == Prec::F64) {
    if (got.widenings != 0 || got.roundings != 0) throw std::runtime_error(k.name + ": a double kernel widens");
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
  if (got.additions != want.additions || got.products != want.products || got.doublings != want.doublings ||
      got.scale_products != want.scale_products || got.table_entries != want.table_entries ||
      got.widenings != want.widenings || got.roundings != want.roundings)
    throw std::runtime_error(k.name + ": " + text(got) + "; documented " + text(want));
  return k;
}

}  // namespace qfxgen
