/*
 * Builds real-input forward kernels of odd prime length from output sums written as text. The
 * constructor of DirectSymmetricR folds the inputs into named pair sums and differences, and check
 * compares each nonzero output's text with the cosines or sines of its angles before the kernel
 * emits it. Constants must be added to the kernel first, because parsing asks it which names are
 * constants.
 */
#include "direct_symmetric_real.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

DirectSymmetricR::DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root)
    : K_(K), p_(static_cast<int>(v.size())), r_(root) {
  const int g = smallest_primitive_root(p_);
  // By Fermat's theorem g^(p-2) is the inverse of g modulo the prime p.
  const long ginv = power_mod(g, p_ - 2, p_);
  names_["x0"] = v[0];
  long lead = 1;
  // The leaders are the first m powers of the inverse root, no two of which are equal or opposite,
  // so each pair occurs once. For p = 7, g = 3 and its inverse 5 give 1, 5, 4, hence a0 = x1 + x6,
  // a1 = x5 + x2, a2 = x4 + x3.
  for (int q = 0; q < m(); ++q) {
    leaders_.push_back(static_cast<int>(lead));
    const int n = static_cast<int>(lead), partner = p_ - n;
    names_["a" + std::to_string(q)] = K.label(K.add(v[n], v[partner]), "a" + std::to_string(q));
    names_["b" + std::to_string(q)] = K.label(K.sub(v[n], v[partner]), "b" + std::to_string(q));
    lead = (lead * ginv) % p_;
  }
}

void DirectSymmetricR::add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                                     const std::vector<std::string>& printed) {
  if (order.size() != printed.size()) throw std::runtime_error("a printed value for every constant");
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string& c = order[i];
    const int j = std::stoi(c.substr(1));
    double v;
    // Cosines are stored as magnitudes and their signs stay in the formulas; the sines of j = 1..m
    // are positive anyway.
    if (c[0] == 'C') v = std::fabs(cos2pi_f64(j, p));
    else if (c[0] == 'S') v = sin2pi_f64(j, p);
    else throw std::runtime_error("unknown constant " + c);
    K.constant(c, printed_f64(c + " of " + std::to_string(p), v, printed[i]));
  }
}

void DirectSymmetricR::check(const std::string& formula, bool imag, int k, bool negated) const {
  const SumExpr e = parse_sum(formula, [this](const std::string& n) { return K_.has_constant(n); });
  const std::string where = "DirectSymmetric_" + std::to_string(p_) + "_R, " + (imag ? "Im" : "Re") + " X[" +
                            std::to_string(k) + "] = " + formula + ": ";
  std::vector<int> seen(m(), 0);
  bool x0 = false;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) throw std::runtime_error(where + "no groups in a direct sum");
    // A minus in front of the whole output turns every term, so the sign is judged after it.
    const int sign = negated ? -t.sign : t.sign;
    if (t.name == "x0") {
      if (imag || !t.constant.empty() || sign < 0 || x0) throw std::runtime_error(where + "x0 misplaced");
      x0 = true;
      continue;
    }
    const char kind = t.name[0];
    const int q = std::stoi(t.name.substr(1));
    if (q < 0 || q >= m() || kind != (imag ? 'b' : 'a') || t.constant.empty())
      throw std::runtime_error(where + "term " + t.name + " does not belong here");
    ++seen[q];
    Folded f = fold_angle(static_cast<long>(r_) * k * leaders_[q], p_);
    const char want_c = imag ? 'S' : 'C';
    // The forward root has the negative sine, hence the minus. For p = 7, root 1, k = 1 and q = 1
    // the angle 5 folds to 2, giving -C2*a1 in Re and +S2*b1 in Im.
    const int want_sign = imag ? -f.sin_sign : f.cos_sign;
    if (t.constant != std::string(1, want_c) + std::to_string(f.index) || sign != want_sign)
      throw std::runtime_error(where + "term of " + t.name + " should be " + (want_sign > 0 ? "+" : "-") + want_c +
                               std::to_string(f.index));
  }
  if (!imag && !x0) throw std::runtime_error(where + "x0 is missing");
  for (int q = 0; q < m(); ++q)
    if (seen[q] != 1) throw std::runtime_error(where + "pair " + std::to_string(q) + " not used once");
}

KernelSpec direct_symmetric_real_kernel(int p, Format fmt, Prec prec, const std::string& recipe,
                                        const std::vector<std::string>& constants,
                                        const std::vector<std::string>& printed,
                                        const std::vector<DirectRealOutput>& outputs) {
  RealKernel K(Family::RealForward, fmt, p, prec, recipe, "DirectSymmetric_" + std::to_string(p) + "_R");
  DirectSymmetricR::add_constants(K, p, constants, printed);
  std::vector<int> v;
  for (int i = 0; i < p; ++i) v.push_back(K.x(i));
  DirectSymmetricR ds(K, v);
  for (const DirectRealOutput& o : outputs) {
    // X[0] is a sum without constants, whereas check demands a constant on each pair term, so it
    // is not passed through check.
    if (o.slot.k != 0) {
      const OutputText t = parse_output(o.text);
      ds.check(t.sum, o.slot.kind == Slot::Im, o.slot.k, t.negated);
    }
    K.out(o.slot, o.text, ds.names());
  }
  // For p = 7, m = 3: six outputs of three products each make 2*3*3 = 18.
  const int m = (p - 1) / 2;
  // Every Re X[k] and Im X[k] but X[0] is one step with m products, scaled in
  // double.
  return expect_steps(K.finish(), 2 * m * m, 2 * m, 2 * m);
}

}  // namespace qfxgen
