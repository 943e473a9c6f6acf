/*
 * Supplies small DFTs as functions that add their nodes to a RealKernel and return the bins. Real
 * modules return only the bins up to half the length, the rest being conjugates; complex_of runs
 * one on the real parts and one on the imaginary parts and joins the results. The direct sums of a
 * prime length are kept as text, one formula per output, and every Re and Im formula is checked
 * against its angles before it becomes a node, so the kernel's constants must exist first. The
 * complex modules of 3, 5 and 7 points form the plain-root outputs and permute them at the end.
 */
#include "real_modules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>
#include <tuple>

#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

// The nodes of rounded values held positive.
std::vector<int> positive_nodes(const std::vector<HeldValue>& v, const std::string& module) {
  std::vector<int> nodes;
  for (const HeldValue& h : v) {
    // Callers go on with bare node numbers, which cannot carry a sign or an open sum, so such a
    // value is refused here instead of losing its flag.
    if (h.neg || h.open) throw std::runtime_error(module + " takes rounded values held positive");
    nodes.push_back(h.node);
  }
  return nodes;
}

}  // namespace

// ------------------------------------------------------------ Butterflies

RealModule butterflies_2_r() {
  return [](RealKernel& K, const std::vector<HeldValue>& v, int r, bool) {
    if (v.size() != 2) throw std::runtime_error("Butterflies_2_R takes 2 values");
    // The root of length 2 is -1 and each odd power of it is -1 again, so an accepted r has no
    // effect on the outputs.
    if (reduce(r, 2) != 1) throw std::runtime_error("Butterflies_2_R: even root power");
    return RealSpectrum{{held_sum(K, {term(v[0]), term(v[1])}), {}}, {held_sum(K, {term(v[0]), term(v[1], -1)}), {}}};
  };
}

RealModule butterflies_4_r() {
  return [](RealKernel& K, const std::vector<HeldValue>& v, int root, bool) {
    if (v.size() != 4) throw std::runtime_error("Butterflies_4_R takes 4 values");
    // Four values held negative: the same sums and differences of the nodes,
    // every result carried negated as well.
    const bool carried = std::all_of(v.begin(), v.end(), [](const HeldValue& h) { return h.neg && !h.open; });
    // The flags are cleared only when all four values are negated. With a mixture they stay set
    // and positive_nodes throws, since one common sign could not describe the results.
    std::vector<HeldValue> pos = v;
    if (carried)
      for (HeldValue& h : pos) h.neg = false;
    const std::vector<int> y = positive_nodes(pos, "Butterflies_4_R");
    const int r = reduce(root, 4);
    if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4_R: root power not prime to 4");
    const int a = K.label(K.add(y[0], y[2]), "a"), b = K.label(K.sub(y[0], y[2]), "b");
    // Output 1 is b - i*d for the plain root, so d is held negated for r = 1 and positive for r =
    // 3; negated inputs turn that around, and r = 1 with carried set gives +d. Output 3 is not
    // returned, being the conjugate of output 1.
    const int c = K.label(K.add(y[1], y[3]), "c"), d = K.label(K.sub(y[1], y[3]), "d");
    // Root cubed: output 1 is the plain output 3, the conjugate of output 1.
    const HeldComplex x1{HeldValue{b, carried}, HeldValue{d, (r == 1) != carried}};
    // The outputs 0 and 2 by the sign rule of held_sum: c - a where both are
    // carried negated.
    const HeldValue A{a, carried}, C{c, carried};
    return RealSpectrum{{held_sum(K, {term(A), term(C)}), {}}, x1, {held_sum(K, {term(A), term(C, -1)}), {}}};
  };
}

// ------------------------------------------------------------ DirectSymmetric_p_R

DirectSymmetricR::DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root, const std::string& suffix,
                                   bool index_order)
    : K_(K), p_(static_cast<int>(v.size())), r_(root), suffix_(suffix) {
  // Input pairs (n, p - n) are numbered by the powers of the inverse of g, each power being the
  // leader of its pair. For p = 7, g = 3 has the inverse 5, so the leaders are 1, 5, 4 and the
  // pairs (1, 6), (5, 2), (4, 3). The formulas' a0, a1, ... and b0, b1, ... rely on this
  // numbering.
  const int g = smallest_primitive_root(p_);
  const long ginv = power_mod(g, p_ - 2, p_);
  names_["x0"] = v[0];
  long lead = 1;
  for (int q = 0; q < m(); ++q) {
    leaders_.push_back(static_cast<int>(lead));
    const int n = static_cast<int>(lead), partner = p_ - n;
    // Only the operands of the sum may be exchanged. The difference stays leader minus partner,
    // because the signs of the sine terms depend on it: for p = 5 and leader 3, a1 may become v[2]
    // + v[3], but b1 remains v[3] - v[2].
    const bool swap = index_order && partner < n;
    names_["a" + std::to_string(q)] =
        K.label(swap ? K.add(v[partner], v[n]) : K.add(v[n], v[partner]), "a" + std::to_string(q));
    names_["b" + std::to_string(q)] = K.label(K.sub(v[n], v[partner]), "b" + std::to_string(q));
    lead = (lead * ginv) % p_;
  }
}

// Appends the suffix to whole names made of C or S and digits, leaving a0, b0 and x0 alone: with
// suffix "x", "C1*a0 - C2*a1" becomes "C1x*a0 - C2x*a1". A name touching another letter or digit
// on either side is copied unchanged.
std::string DirectSymmetricR::with_suffix(const std::string& formula, const std::string& suffix) {
  if (suffix.empty()) return formula;
  std::string out;
  for (size_t i = 0; i < formula.size();) {
    const char c = formula[i];
    const bool start = (c == 'C' || c == 'S') && (i == 0 || !std::isalnum(static_cast<unsigned char>(formula[i - 1])));
    size_t j = i + 1;
    while (start && j < formula.size() && std::isdigit(static_cast<unsigned char>(formula[j]))) ++j;
    const bool name = start && j > i + 1 && (j == formula.size() || !std::isalnum(static_cast<unsigned char>(formula[j])));
    if (name) {
      out += formula.substr(i, j - i) + suffix;
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

void DirectSymmetricR::add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                                     const std::vector<std::string>& printed, const std::string& suffix) {
  if (order.size() != printed.size()) throw std::runtime_error("a printed value for every constant");
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string& c = order[i];
    const int j = std::stoi(c.substr(1));
    double v;
    // The cosine is stored as a magnitude because the formulas write its sign: cos(4pi/5) is about
    // -0.809, C2 holds 0.809 and appears as "- C2*a1". Sines of the indices 1 to (p - 1)/2 are
    // positive already.
    if (c[0] == 'C') v = std::fabs(cos2pi_f64(j, p));
    else if (c[0] == 'S') v = sin2pi_f64(j, p);
    else throw std::runtime_error("unknown constant " + c);
    K.constant(c + suffix, printed_f64(c + " of " + std::to_string(p), v, printed[i]));
  }
}

void DirectSymmetricR::check(const std::string& formula, bool imag, int k, bool negated) const {
  // The kernel's table decides which names count as constants, and a product term without one is
  // rejected below. The order of the terms is not examined, so a form is free to choose its order
  // of summation.
  const SumExpr e = parse_sum(formula, [this](const std::string& n) { return K_.has_constant(n); });
  const std::string where = "DirectSymmetric_" + std::to_string(p_) + "_R, " + (imag ? "Im" : "Re") + " X[" +
                            std::to_string(k) + "] = " + formula + ": ";
  std::vector<int> seen(m(), 0);
  bool x0 = false;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) throw std::runtime_error(where + "no groups in a direct sum");
    // A sum held negated is compared with its signs flipped, that is, by the value it stands for
    // and not by its text.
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
    // The angle of input n in output k is r*k*n modulo p, folded to an index up to (p - 1)/2 and
    // two signs. For p = 5, r = 1, k = 1 and leader 3, the index is 2 with cosine and sine both
    // negative, which demands -C2*a1 in the real part and, through the minus of the forward
    // exponent, +S2*b1 in the imaginary part.
    Folded f = fold_angle(static_cast<long>(r_) * k * leaders_[q], p_);
    const char want_c = imag ? 'S' : 'C';
    const int want_sign = imag ? -f.sin_sign : f.cos_sign;
    if (t.constant != std::string(1, want_c) + std::to_string(f.index) + suffix_ || sign != want_sign)
      throw std::runtime_error(where + "term of " + t.name + " should be " + (want_sign > 0 ? "+" : "-") + want_c +
                               std::to_string(f.index));
  }
  if (!imag && !x0) throw std::runtime_error(where + "x0 is missing");
  // Together with the range test on q this makes every pair appear exactly once, so a term left
  // out or written twice is caught even when its sign and constant are right.
  for (int q = 0; q < m(); ++q)
    if (seen[q] != 1) throw std::runtime_error(where + "pair " + std::to_string(q) + " not used once");
}

DirectRealForm DirectRealForm::with(const std::vector<std::string>& lines) const {
  DirectRealForm f = *this;
  for (const std::string& line : lines) {
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos) throw std::runtime_error("DirectSymmetric_R form line '" + line + "'");
    const std::string name = line.substr(0, eq);
    std::string text = line.substr(eq + 3);
    const int m = (p - 1) / 2;
    if (name == "X0") {
      f.x0 = text;
      continue;
    }
    const bool imag = name.compare(0, 2, "Im") == 0;
    if (!imag && name.compare(0, 2, "Re") != 0) throw std::runtime_error("DirectSymmetric_R has no value " + name);
    const int k = std::stoi(name.substr(2));
    if (k < 1 || k > m) throw std::runtime_error("DirectSymmetric_R has no value " + name);
    if (!imag) {
      f.re[k - 1] = text;
      continue;
    }
    // "Im2 = -(S2*b0 + S1*b1)" stores the sum inside the parentheses and sets im_neg; a line
    // without that wrapping clears the flag, whatever the copied form had.
    const bool neg = text.compare(0, 2, "-(") == 0 && text.back() == ')';
    f.im[k - 1] = neg ? text.substr(2, text.size() - 3) : text;
    f.im_neg[k - 1] = neg;
  }
  return f;
}

// Formulas for the plain root; the last list marks the imaginary parts whose sum is the negative
// of the output. For p = 3, Im X[1] is -S1*(v[1] - v[2]), held as "S1*b0" with true. The order of
// the terms is part of the form: direct_symmetric_real_kernel compares these strings character by
// character.
DirectRealForm direct_real_form(int p) {
  switch (p) {
    case 3: return {3, "x0 + a0", {"x0 - C1*a0"}, {"S1*b0"}, {true}};
    case 5:
      return {5,
              "a0 + a1 + x0",
              {"C1*a0 - C2*a1 + x0", "x0 - C2*a0 + C1*a1"},
              {"S2*b1 - S1*b0", "S2*b0 + S1*b1"},
              {false, true}};
    case 7:
      return {7,
              "a0 + a1 + a2 + x0",
              {"C1*a0 - C2*a1 - C3*a2 + x0", "x0 - C2*a0 - C3*a1 + C1*a2", "x0 - C3*a0 + C1*a1 - C2*a2"},
              {"S2*b1 - S1*b0 + S3*b2", "S2*b0 + S3*b1 + S1*b2", "S2*b2 - S3*b0 - S1*b1"},
              {false, true, false}};
    case 11:
      return {11,
              "a0 + a1 + a2 + a3 + a4 + x0",
              {"C1*a0 - C5*a1 - C3*a2 - C4*a3 + C2*a4 + x0", "C2*a0 + C1*a1 - C5*a2 - C3*a3 - C4*a4 + x0",
               "x0 - C3*a0 - C4*a1 + C2*a2 + C1*a3 - C5*a4", "x0 - C4*a0 + C2*a1 + C1*a2 - C5*a3 - C3*a4",
               "x0 - C5*a0 - C3*a1 - C4*a2 + C2*a3 + C1*a4"},
              {"S5*b1 - S1*b0 - S3*b2 + S4*b3 + S2*b4", "S5*b2 - S2*b0 - S1*b1 - S3*b3 + S4*b4",
               "S3*b0 - S4*b1 - S2*b2 - S1*b3 + S5*b4", "S5*b3 - S4*b0 - S2*b1 - S1*b2 - S3*b4",
               "S3*b1 - S5*b0 - S4*b2 - S2*b3 - S1*b4"},
              {false, false, true, false, false}};
  }
  throw std::runtime_error("no DirectSymmetric_" + std::to_string(p) + "_R module");
}

namespace {

// The Reordered imaginary part of a conjugate output (ConjugateForm).
std::pair<std::string, bool> reordered_negation(RealKernel& K, const std::string& sum, bool neg) {
  const SumExpr e = parse_sum(sum, [&K](const std::string& n) { return K.has_constant(n); });
  struct T {
    int sign, q;
    std::string text;
  };
  std::vector<T> terms;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group || t.constant.empty() || t.name.size() < 2 || t.name[0] != 'b')
      throw std::runtime_error("'" + sum + "' is not a sum of sine products");
    // The sign stored is that of the conjugate's term, the opposite of what sum and neg together
    // stand for. For "S2*b1 - S1*b0" with neg false the terms become -S2*b1 and +S1*b0, and after
    // sorting by pair the result is "S1*b0 - S2*b1", not held negated.
    terms.push_back({-t.sign * (neg ? -1 : +1), std::stoi(t.name.substr(1)), t.constant + "*" + t.name});
  }
  std::stable_sort(terms.begin(), terms.end(), [](const T& a, const T& b) { return a.q < b.q; });
  auto first = std::find_if(terms.begin(), terms.end(), [](const T& t) { return t.sign > 0; });
  bool carried_neg = false;
  // The text must start with a term that is added. If every term is subtracted, all signs are
  // flipped and the result is held negated; otherwise the first added term moves to the front and
  // the others keep their order.
  if (first == terms.end()) {
    carried_neg = true;
    for (T& t : terms) t.sign = +1;
  } else {
    std::rotate(terms.begin(), first, first + 1);
  }
  std::string text = terms[0].text;
  for (size_t i = 1; i < terms.size(); ++i) text += (terms[i].sign > 0 ? " + " : " - ") + terms[i].text;
  return {text, carried_neg};
}

}  // namespace

RealModule direct_symmetric_r(int p, const DirectRealForm& form, ConjugateForm conjugate) {
  const int m = (p - 1) / 2;
  if (form.p != p || static_cast<int>(form.re.size()) != m || static_cast<int>(form.im.size()) != m ||
      static_cast<int>(form.im_neg.size()) != m)
    throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + "_R: a form for every output");
  return [p, m, form, conjugate](RealKernel& K, const std::vector<HeldValue>& v, int root, bool last) {
    const std::string name = "DirectSymmetric_" + std::to_string(p) + "_R";
    if (static_cast<int>(v.size()) != p) throw std::runtime_error(name + ": wrong number of inputs");
    const int r = reduce(root, p);
    if (r == 0) throw std::runtime_error(name + ": root power a multiple of p");
    DirectSymmetricR ds(K, positive_nodes(v, name), r, form.constant_suffix, form.sums_in_index_order);
    auto named = [&form](const std::string& f) { return DirectSymmetricR::with_suffix(f, form.constant_suffix); };
    // With last set, the sums of bins 1 to m stay open and are flagged so; positive_nodes would
    // refuse them as inputs of a further module. X[0] does not pass through here and is always a
    // finished value.
    auto step = [&](const std::string& text, bool neg) {
      HeldValue h;
      h.neg = neg;
      if (last) {
        h.node = K.open(text, ds.names()).node;
        h.open = true;
      } else {
        h.node = K.value(text, ds.names());
      }
      return h;
    };
    RealSpectrum z(m + 1);
    z[0].re = HeldValue{K.value(named(form.x0), ds.names())};
    for (int k = 1; k <= m; ++k) {
      // Output k under the root power r is the plain output r*k mod p, and one beyond m is the
      // conjugate of its mirror. For p = 5, r = 2 and k = 2 the index is 4, so the formulas of
      // output 1 are used with the imaginary part negated.
      int j = reduce(static_cast<long>(r) * k, p);
      const bool conj = j > m;
      if (conj) j = p - j;
      const std::string re = named(form.re[j - 1]);
      std::string im = named(form.im[j - 1]);
      bool neg = form.im_neg[j - 1];
      // Negated keeps the sum as written and flips only the flag, while Reordered writes a new sum
      // with its own flag. Either way the check below works from the original r and k, so it also
      // covers the choice of formula.
      if (conj && conjugate == ConjugateForm::Negated) neg = !neg;
      if (conj && conjugate == ConjugateForm::Reordered) std::tie(im, neg) = reordered_negation(K, im, neg);
      ds.check(re, false, k, false);
      ds.check(im, true, k, neg);
      z[k].re = step(re, false);
      z[k].im = step(im, neg);
    }
    return z;
  };
}

KernelSpec direct_symmetric_real_kernel(int p, Format fmt, Prec prec, const std::string& recipe,
                                        const std::vector<std::string>& constants,
                                        const std::vector<std::string>& printed,
                                        const std::vector<DirectRealOutput>& outputs) {
  RealKernel K(Family::RealForward, fmt, p, prec, recipe, "DirectSymmetric_" + std::to_string(p) + "_R");
  // The constants come first because the check of every formula looks them up in the kernel's
  // table when the module runs.
  DirectSymmetricR::add_constants(K, p, constants, printed);
  // The kernel's written outputs are the module's own formulas.
  const DirectRealForm own = direct_real_form(p);
  std::vector<std::string> lines;
  std::set<Slot> negated;
  for (const DirectRealOutput& o : outputs) {
    const OutputText t = parse_output(o.text);
    if (t.negated) negated.insert(o.slot);
    const bool im = o.slot.kind == Slot::Im;
    lines.push_back(o.slot.k == 0 ? "X0 = " + t.sum
                                  : std::string(im ? "Im" : "Re") + std::to_string(o.slot.k) + " = " +
                                        (t.negated ? "-(" + t.sum + ")" : t.sum));
  }
  // The listed outputs are laid over the module's own form and must leave it unchanged, including
  // term order and negation flags; the kernel is then built from own, never from the listed text.
  const DirectRealForm written = own.with(lines);
  if (written.x0 != own.x0 || written.re != own.re || written.im != own.im || written.im_neg != own.im_neg)
    throw std::runtime_error(K.kernel().name + ": the outputs are not DirectSymmetric_" + std::to_string(p) +
                             "_R's own formulas");
  run_real_forward(K, direct_symmetric_r(p, own, ConjugateForm::Negated), negated);
  // For p = 7, m is 3: three real and three imaginary sums of three products each, hence 18
  // products in 6 steps.
  const int m = (p - 1) / 2;
  // Every Re X[k] and Im X[k] but X[0] is one step with m products, scaled in
  // double.
  return expect_steps(K.finish(), 2 * m * m, 2 * m, 2 * m);
}

// ------------------------------------------------------------ complex modules

ComplexModule complex_of(RealModule real) { return complex_of(real, real); }

ComplexModule complex_of(RealModule on_re, RealModule on_im) {
  return [on_re, on_im](RealKernel& K, const std::vector<HeldComplex>& z, int root, int) {
    const int L = static_cast<int>(z.size()), h = L / 2;
    std::vector<HeldValue> re, im;
    for (const HeldComplex& c : z) re.push_back(c.re), im.push_back(c.im);
    const RealSpectrum R = on_re(K, re, root, false), I = on_im(K, im, root, false);
    auto label = [&K](HeldValue v, const std::string& name) {
      if (!absent(v)) K.label(v.node, name);
    };
    for (int k = 0; k <= h; ++k) {
      const std::string n = std::to_string(k);
      label(R[k].re, "R" + n + "r"), label(R[k].im, "R" + n + "i");
      label(I[k].re, "I" + n + "r"), label(I[k].im, "I" + n + "i");
    }
    std::vector<HeldComplex> out;
    for (int k = 0; k < L; ++k) {
      const bool cj = k > h;
      const HeldComplex r = cj ? conj(R[L - k]) : R[k], i = cj ? conj(I[L - k]) : I[k];
      HeldComplex b;
      // Where a bin has no imaginary part, as bin 0 of the modules above, the other operand is
      // passed on as it is and no node is added.
      b.re = absent(i.im) ? r.re : held_sum(K, {term(r.re), term(i.im, -1)});
      b.im = absent(r.im) ? i.re : held_sum(K, {term(i.re), term(r.im)});
      out.push_back(b);
    }
    return out;
  };
}

namespace {

using Part = HeldValue HeldComplex::*;
// Pointers to the two members let a loop write each step once for the real and once for the
// imaginary part, real part first.
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

// Y = P - i*Q and its partner P + i*Q.
HeldComplex minus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  // Since -i*(a + i*b) = b - i*a, the factor i costs no product: the parts of Q change places and
  // one of them is subtracted.
  return {held_sum(K, {term(P.re), term(Q.im)}), held_sum(K, {term(P.im), term(Q.re, -1)})};
}
HeldComplex plus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  return {held_sum(K, {term(P.re), term(Q.im, -1)}), held_sum(K, {term(P.im), term(Q.re)})};
}

void expect_size(const std::vector<HeldComplex>& g, size_t n, const char* what) {
  if (g.size() != n) throw std::runtime_error(std::string(what) + ": wrong number of inputs");
}

// The outputs with the root w^r: output k is the plain output r*k mod L.
std::vector<HeldComplex> rotated(const std::vector<HeldComplex>& y, int r) {
  // A power sharing a factor with L would repeat some outputs and lose others. For L = 5 and r = 2
  // the result lists the plain outputs 0, 2, 4, 1, 3; output 0 stays first for every accepted r.
  const int L = static_cast<int>(y.size());
  if (std::gcd(reduce(r, L), L) != 1) throw std::runtime_error("complex module: root power not prime to the length");
  std::vector<HeldComplex> out(L);
  for (int k = 0; k < L; ++k) out[k] = y[reduce(static_cast<long>(r) * k, L)];
  return out;
}

}  // namespace

// With im0 given, the imaginary part of output 0 is not summed: its two operands g[0].im and S are
// handed back, that part of Y0 stays a default HeldValue, and the caller has to form the sum. The
// constant c1 is the magnitude of cos(2pi/3), hence the subtraction in M.
std::vector<HeldComplex> direct_symmetric3_complex_values(RealKernel& K, const std::vector<HeldComplex>& g, int r,
                                                          std::pair<HeldValue, HeldValue>* im0, const std::string& c1,
                                                          const std::string& s1) {
  expect_size(g, 3, "DirectSymmetric_3");
  HeldComplex Y0, M, T;
  for (Part P : kParts) {
    const HeldValue S = held_sum(K, {term(g[1].*P), term(g[2].*P)});
    const HeldValue D = held_sum(K, {term(g[1].*P), term(g[2].*P, -1)});
    if (im0 && P == &HeldComplex::im) *im0 = {g[0].*P, S};
    else Y0.*P = held_sum(K, {term(g[0].*P), term(S)});
    M.*P = held_sum(K, {term(g[0].*P), term(c1, S, -1)});
    T.*P = held_sum(K, {term(s1, D)});
  }
  return rotated({Y0, minus_i(K, M, T), plus_i(K, M, T)}, r);
}

ComplexModule direct_symmetric3_complex(const std::string& c1, const std::string& s1) {
  return [c1, s1](RealKernel& K, const std::vector<HeldComplex>& g, int r, int) {
    return direct_symmetric3_complex_values(K, g, r, nullptr, c1, s1);
  };
}

ComplexModule direct_symmetric5_complex(bool e1_im_reversed) {
  return [e1_im_reversed](RealKernel& K, const std::vector<HeldComplex>& g, int r, int) {
    expect_size(g, 5, "DirectSymmetric_5");
    HeldComplex Y0, R1, R2, E1, E2;
    for (Part P : kParts) {
      const HeldValue a0 = held_sum(K, {term(g[1].*P), term(g[4].*P)});
      const HeldValue a1 = held_sum(K, {term(g[3].*P), term(g[2].*P)});
      const HeldValue b0 = held_sum(K, {term(g[1].*P), term(g[4].*P, -1)});
      const HeldValue b1 = held_sum(K, {term(g[3].*P), term(g[2].*P, -1)});
      const HeldValue A0 = g[0].*P;
      Y0.*P = held_sum(K, {term(A0), term(a0), term(a1)});
      R1.*P = held_sum(K, {term("C1", a0), term(A0), term("C2", a1, -1)});
      R2.*P = held_sum(K, {term(A0), term("C2", a0, -1), term("C1", a1)});
      // Both branches give the value S1*b0 - S2*b1. The flag changes only how the imaginary part
      // is formed, as the opposite difference held negated; the real part always takes the second
      // branch.
      if (e1_im_reversed && P == &HeldComplex::im)  // -E1 = S2*b1 - S1*b0, held negated
        E1.*P = negated(held_sum(K, {term("S2", b1), term("S1", b0, -1)}));
      else
        E1.*P = held_sum(K, {term("S1", b0), term("S2", b1, -1)});
      E2.*P = held_sum(K, {term("S2", b0), term("S1", b1)});
    }
    return rotated({Y0, minus_i(K, R1, E1), minus_i(K, R2, E2), plus_i(K, R2, E2), plus_i(K, R1, E1)}, r);
  };
}

// The two parameters select among equal expressions that differ in the order or signs of their
// operands, not in exact value. c1b_column names the column whose imaginary part starts the sum of
// P[0] with g0 instead of C1*A1; if it matches no column, the second order is used throughout.
ComplexModule direct_symmetric7_complex(int c1b_column, bool q3_exchanged) {
  return [c1b_column, q3_exchanged](RealKernel& K, const std::vector<HeldComplex>& g, int r, int column) {
    expect_size(g, 7, "DirectSymmetric_7");
    HeldComplex Y0, P[3], Q[3];
    for (Part part : kParts) {
      const HeldValue g0 = g[0].*part;
      const HeldValue A1 = held_sum(K, {term(g[1].*part), term(g[6].*part)});
      const HeldValue A2 = held_sum(K, {term(g[5].*part), term(g[2].*part)});
      const HeldValue A3 = held_sum(K, {term(g[4].*part), term(g[3].*part)});
      const HeldValue E1 = held_sum(K, {term(g[1].*part), term(g[6].*part, -1)});
      const HeldValue E2 = held_sum(K, {term(g[5].*part), term(g[2].*part, -1)});
      const HeldValue E3 = held_sum(K, {term(g[4].*part), term(g[3].*part, -1)});
      const bool imag = part == &HeldComplex::im;
      // G0 = ((g0 + A1) + A2) + A3
      Y0.*part = held_sum(K, {term(g0), term(A1), term(A2), term(A3)});
      if (imag && column == c1b_column)  // C1b = ((g0 - c2*A2) + c1*A1) - c3*A3
        P[0].*part = held_sum(K, {term(g0), term("C2", A2, -1), term("C1", A1), term("C3", A3, -1)});
      else  // C1a = ((c1*A1 + g0) - c2*A2) - c3*A3
        P[0].*part = held_sum(K, {term("C1", A1), term(g0), term("C2", A2, -1), term("C3", A3, -1)});
      // C2 = ((g0 - c2*A1) - c3*A2) + c1*A3; C3 = ((g0 - c3*A1) + c1*A2) - c2*A3
      P[1].*part = held_sum(K, {term(g0), term("C2", A1, -1), term("C3", A2, -1), term("C1", A3)});
      P[2].*part = held_sum(K, {term(g0), term("C3", A1, -1), term("C1", A2), term("C2", A3, -1)});
      // Q1 = -N1, N1 = (s2*E2 - s1*E1) + s3*E3; Q2 = N2 = (s2*E1 + s3*E2) + s1*E3
      Q[0].*part = held_sum(K, {term("S2", E2, -1), term("S1", E1), term("S3", E3, -1)});
      Q[1].*part = held_sum(K, {term("S2", E1), term("S3", E2), term("S1", E3)});
      // With q3_exchanged false the imaginary part takes the first form and the real part the
      // second; true swaps them. Both amount to S3*E1 + S1*E2 - S2*E3, so only the order of
      // summation differs.
      if (imag != q3_exchanged)  // M3 = (s3*E1 + s1*E2) - s2*E3
        Q[2].*part = held_sum(K, {term("S3", E1), term("S1", E2), term("S2", E3, -1)});
      else  // -N3, N3 = (s2*E3 - s3*E1) - s1*E2
        Q[2].*part = held_sum(K, {term("S2", E3, -1), term("S3", E1), term("S1", E2)});
    }
    std::vector<HeldComplex> y(7);
    y[0] = Y0;
    // Outputs k and 7 - k share one P and one Q and differ only in the sign of i*Q, so three pairs
    // of sums yield six outputs.
    for (int k = 1; k <= 3; ++k) {
      y[k] = minus_i(K, P[k - 1], Q[k - 1]);
      y[7 - k] = plus_i(K, P[k - 1], Q[k - 1]);
    }
    return rotated(y, r);
  };
}

}  // namespace qfxgen
