/*
 * Builds the steps of odd-length DFT modules that fold mirror inputs into sums and differences,
 * for real, Hermitian and complex input. The arithmetic comes as text formulas, which can be
 * overridden, given other constant names or moved to another root power; the real and Hermitian
 * ones are first compared term by term with the cosines and sines of their angles. A root power r
 * only reorders outputs: output k is plain output r*k mod p, and past (p-1)/2 it is the mirror
 * output with its sine part negated. Constants must be in the kernel before a module runs, as the
 * checks look them up by name.
 */
#include "direct_symmetric.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <tuple>

#include "gen/constants.h"

namespace qfxgen {

// Takes the text before the first '=' and drops trailing blanks, so "A1 = y0 - C1*t1" gives "A1".
// Leading blanks stay, so a line must begin with its name.
std::string line_name(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) throw std::runtime_error("form line without '=': " + line);
  std::string n = line.substr(0, eq);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

// Puts each replacement where the old line stood, so the order of the lines, on which
// symmetric_parts_wide depends, is kept. A replacement whose name matches no line throws instead
// of being added.
SymmetricForm SymmetricForm::with(const std::vector<std::string>& replaced) const {
  SymmetricForm f = *this;
  for (const std::string& r : replaced) {
    bool found = false;
    for (std::string& l : f.lines)
      if (line_name(l) == line_name(r)) {
        l = r;
        found = true;
      }
    if (!found) throw std::runtime_error("a form has no value " + line_name(r) + " to replace");
  }
  return f;
}

std::map<std::string, std::string> form_constants(const SymmetricConsts& c) {
  std::map<std::string, std::string> m;
  for (size_t j = 0; j < c.cos.size(); ++j) m["C" + std::to_string(j + 1)] = c.cos[j];
  for (size_t j = 0; j < c.sin.size(); ++j) m["S" + std::to_string(j + 1)] = c.sin[j];
  for (size_t j = 0; j < c.isin.size(); ++j) m["iS" + std::to_string(j + 1)] = c.isin[j];
  return m;
}

bool form_has_i(const SymmetricForm& f) {
  for (const std::string& l : f.lines)
    if (l.find("iS") != std::string::npos) return true;
  return false;
}

namespace {

// Real arithmetic in long double, the constants by their names.
struct NumOps {
  int p;
  long double add(long double a, long double b) { return a + b; }
  long double sub(long double a, long double b) { return a - b; }
  // C names stand for the magnitude of a cosine, so a form carries the sign in its plus or minus:
  // for p = 5, C2 is 0.809 although cos(4*pi/5) is -0.809. An iS name is evaluated as the plain
  // sine without the factor i, which lets check_form compare real coefficients.
  long double mul(long double a, const std::string& name) {
    const bool i = name.compare(0, 2, "iS") == 0;
    const char kind = i ? 'S' : name[0];
    const int j = std::stoi(name.substr(i ? 2 : 1));
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double ang = 2 * pi * j / p;
    return a * (kind == 'C' ? std::fabs(cosl(ang)) : sinl(ang));
  }
};

}  // namespace

// Runs the form once on pseudo-random inputs, seeded with p so that they repeat, and compares Y0,
// A_k and B_k with sums taken from the definition. The result holds for k = 1 .. M the sign with
// which the form delivers B_k, or 0 where it has no such value; a wrong value throws.
std::vector<int> check_form(const SymmetricForm& f) {
  const int p = f.p, M = (p - 1) / 2;
  std::mt19937 gen(static_cast<unsigned>(p));
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<long double> y(p);
  for (long double& v : y) v = u(gen);
  std::map<std::string, long double> values;
  for (int j = 0; j < p; ++j) values["y" + std::to_string(j)] = y[j];
  NumOps ops{p};
  auto is_const = [](const std::string& n) {
    auto digits = [&](size_t from) {
      return n.size() > from && n.find_first_not_of("0123456789", from) == std::string::npos;
    };
    return ((n[0] == 'C' || n[0] == 'S') && digits(1)) || (n.compare(0, 2, "iS") == 0 && digits(2));
  };
  run_lines(ops, f.lines, is_const, [](const std::string& c) { return c; }, values, 0, f.lines.size());
  const long double pi = 3.141592653589793238462643383279502884L, tol = 1e-12L;
  auto fail = [&](const std::string& what) {
    throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + " form: " + what + " is wrong");
  };
  long double y0 = 0;
  for (long double v : y) y0 += v;
  if (std::fabs(values.at("Y0") - y0) > tol) fail("Y0");
  std::vector<int> sigma;
  for (int k = 1; k <= M; ++k) {
    long double a = y[0], b = 0;
    for (int j = 1; j <= M; ++j) {
      a += cosl(2 * pi * j * k / p) * (y[j] + y[p - j]);
      b += sinl(2 * pi * j * k / p) * (y[j] - y[p - j]);
    }
    if (std::fabs(values.at("A" + std::to_string(k)) - a) > tol) fail("A" + std::to_string(k));
    auto it = values.find("B" + std::to_string(k));
    if (it == values.end()) {
      sigma.push_back(0);  // not formed by this form
      continue;
    }
    // Both signs of B_k pass. Whoever joins A_k and B_k has to apply the returned sign, or outputs
    // k and p - k trade places.
    if (std::fabs(it->second - b) < tol) sigma.push_back(+1);
    else if (std::fabs(it->second + b) < tol) sigma.push_back(-1);
    else fail("B" + std::to_string(k));
  }
  return sigma;
}

SymmetricParts<CVal> symmetric_parts_wide(ScalarComplex& L, const std::vector<CVal>& y, const SymmetricForm& f,
                                          const std::map<std::string, std::string>& consts) {
  // The pair values and Y0 in single precision; A_k and B_k in double from
  // the widened values, each rounded once.
  std::map<std::string, CVal> values = form_inputs(y);
  // Splits the form at its first line whose name begins with A or B, the case in which
  // find_first_of returns 0. Lines above it run in single, the rest in double; without such a line
  // the second range is empty.
  size_t first_step = 0;
  while (first_step < f.lines.size() && line_name(f.lines[first_step]).find_first_of("AB") != 0) ++first_step;
  for (size_t i = first_step; i < f.lines.size(); ++i)
    if (line_name(f.lines[i]).find_first_of("AB") != 0)
      throw std::runtime_error("the double steps of a form come last");
  run_form_lines(L, f, consts, values, 0, first_step);
  WideScalar W(L.graph());
  std::map<std::string, CVal> wide;
  for (const auto& [name, v] : values) wide[name] = W.widen(v);
  run_form_lines(W, f, consts, wide, first_step, f.lines.size());
  for (size_t i = first_step; i < f.lines.size(); ++i) {
    const std::string n = line_name(f.lines[i]);
    values[n] = W.narrow(wide.at(n));
    name_value(L.graph(), values[n], n);
  }
  return parts_from<CVal>(f, std::move(values));
}

// ------------------------------------------------------------ pair values

PairModuleParts direct_symmetric_pairs(Rcf& R, const SymmetricTrigNames& c, SV y0, const std::vector<SV>& u,
                                       const std::vector<SV>& d) {
  const int p = c.p, M = (p - 1) / 2;
  if (static_cast<int>(u.size()) != M || static_cast<int>(d.size()) != M || static_cast<int>(c.cos.size()) != M ||
      static_cast<int>(c.sin.size()) != M)
    throw std::runtime_error("DirectSymmetric on pairs: wrong number of pair values or constants");
  PairModuleParts m;
  m.z0 = y0;
  for (int j = 0; j < M; ++j) m.z0 = R.add(m.z0, u[j]);
  for (int k = 1; k <= M; ++k) {
    SV a = y0, b;
    for (int j = 1; j <= M; ++j) {
      // Angles past M fold back onto the M constants with signs. For p = 5 and j = k = 2 the angle
      // 4 uses index 1, with + for the cosine and - for the sine, as sin(8*pi/5) = -sin(2*pi/5).
      const Folded f = fold_angle(static_cast<long>(j) * k, p);
      a = R.add(a, R.mul(u[j - 1], c.cos[f.index - 1], f.cos_sign));
      const SV t = R.mul(d[j - 1], c.sin[f.index - 1], f.sin_sign);
      // b has no start value: the first product becomes the sum, so no addition to zero is spent.
      b = j == 1 ? t : R.add(b, t);
    }
    m.a.push_back(a);
    m.b.push_back(b);
  }
  return m;
}

// Joins the parts as a + b for output k and a - b for p - k, then reorders for the root power. For
// p = 5 and power 2 the outputs 0 .. 4 are the plain outputs 0, 2, 4, 1, 3. The power must not be
// negative, since % would then give a negative index, and must be prime to p, or outputs repeat.
std::vector<SV> direct_symmetric_mirrored_outputs(Rcf& R, const PairModuleParts& m, int p, int power) {
  const int M = (p - 1) / 2;
  std::vector<SV> plain(p);
  plain[0] = m.z0;
  for (int k = 1; k <= M; ++k) {
    plain[k] = R.add(m.a[k - 1], m.b[k - 1]);
    plain[p - k] = R.sub(m.a[k - 1], m.b[k - 1]);
  }
  std::vector<SV> out(p);
  for (int k = 0; k < p; ++k) out[k] = plain[(static_cast<long>(power) * k) % p];
  return out;
}

// The joins of direct_symmetric_mirrored_outputs with the signs exchanged. If the cosine part
// carries a factor i and the sine part does not, i*a - i*b divided by i leaves the a - b formed
// here for output k.
std::vector<SV> direct_symmetric_outputs_over_i(Rcf& R, const PairModuleParts& m, int p, int power) {
  const int M = (p - 1) / 2;
  std::vector<SV> plain(p);
  plain[0] = m.z0;
  for (int k = 1; k <= M; ++k) {
    plain[k] = R.sub(m.a[k - 1], m.b[k - 1]);
    plain[p - k] = R.add(m.a[k - 1], m.b[k - 1]);
  }
  std::vector<SV> out(p);
  for (int k = 0; k < p; ++k) out[k] = plain[(static_cast<long>(power) * k) % p];
  return out;
}

// ------------------------------------------------------------ held values

namespace {

using Part = HeldValue HeldComplex::*;
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

// ------------------------------------------------------------ real input

DirectSymmetricR::DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root, const std::string& suffix,
                                   bool index_order)
    : K_(K), p_(static_cast<int>(v.size())), r_(root), suffix_(suffix) {
  // Pairs are numbered along the powers of the inverse of g, found as g^(p-2) for a prime p. Since
  // g^((p-1)/2) = -1 mod p, the first (p-1)/2 powers meet each pair {n, p-n} once. For p = 7, g =
  // 3 and its inverse 5 give the leaders 1, 5, 4, that is the pairs {1,6}, {5,2}, {4,3}.
  const int g = smallest_primitive_root(p_);
  const long ginv = power_mod(g, p_ - 2, p_);
  names_["x0"] = v[0];
  long lead = 1;
  for (int q = 0; q < m(); ++q) {
    leaders_.push_back(static_cast<int>(lead));
    const int n = static_cast<int>(lead), partner = p_ - n;
    // Index order exchanges the operands of the sum only. The difference stays leader minus
    // partner, because check relies on the sign of b_q: for p = 7, q = 1 gives a1 = v[2] + v[5]
    // but b1 = v[5] - v[2].
    const bool swap = index_order && partner < n;
    names_["a" + std::to_string(q)] =
        K.label(swap ? K.add(v[partner], v[n]) : K.add(v[n], v[partner]), "a" + std::to_string(q));
    names_["b" + std::to_string(q)] = K.label(K.sub(v[n], v[partner]), "b" + std::to_string(q));
    lead = (lead * ginv) % p_;
  }
}

// Appends the suffix to each whole name made of C or S and digits, so that the constants of
// several lengths can stand apart in one kernel: with the suffix _5, "C1*a0 + x0" becomes "C1_5*a0
// + x0".
std::string DirectSymmetricR::with_suffix(const std::string& formula, const std::string& suffix) {
  if (suffix.empty()) return formula;
  std::string out;
  for (size_t i = 0; i < formula.size();) {
    const char c = formula[i];
    const bool start = (c == 'C' || c == 'S') && (i == 0 || !std::isalnum(static_cast<unsigned char>(formula[i - 1])));
    size_t j = i + 1;
    while (start && j < formula.size() && std::isdigit(static_cast<unsigned char>(formula[j]))) ++j;
    const bool name =
        start && j > i + 1 && (j == formula.size() || !std::isalnum(static_cast<unsigned char>(formula[j])));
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

// Adds the constants in the given order, each paired by index with its printed text. A cosine is
// stored as its magnitude, which matches the signs that check expects; a sine keeps its own sign,
// positive for j up to (p-1)/2.
void DirectSymmetricR::add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                                     const std::vector<std::string>& printed, const std::string& suffix) {
  if (order.size() != printed.size()) throw std::runtime_error("a printed value for every constant");
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string& c = order[i];
    const int j = std::stoi(c.substr(1));
    double v;
    if (c[0] == 'C')
      v = std::fabs(cos2pi_f64(j, p));
    else if (c[0] == 'S')
      v = sin2pi_f64(j, p);
    else
      throw std::runtime_error("unknown constant " + c);
    K.constant(c + suffix, printed_f64(c + " of " + std::to_string(p), v, printed[i]));
  }
}

// Holds a formula to output k of the root w^r: x0 once and plain in a real part, and each pair
// once with the constant and sign of its angle. It starts from k and r, not from the plain output
// the text was taken from, so a wrong choice of line or a wrong negation in direct_symmetric_r
// shows up here.
void DirectSymmetricR::check(const std::string& formula, bool imag, int k, bool negated) const {
  const SumExpr e = parse_sum(formula, [this](const std::string& n) { return K_.has_constant(n); });
  const std::string where = "DirectSymmetric_" + std::to_string(p_) + "_R, " + (imag ? "Im" : "Re") + " X[" +
                            std::to_string(k) + "] = " + formula + ": ";
  std::vector<int> seen(m(), 0);
  bool x0 = false;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) throw std::runtime_error(where + "no groups in a direct sum");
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
    // Pair q stands for input leaders_[q], so its angle is r*k*leader. For p = 5 the leaders are 1
    // and 3; with r = 1 and k = 2 the angles 2 and 6 = 1 mod 5 ask for -C2*a0 and +C1*a1 in the
    // real part.
    Folded f = fold_angle(static_cast<long>(r_) * k * leaders_[q], p_);
    const char want_c = imag ? 'S' : 'C';
    // The forward root is exp(-2*pi*i/p), so the sine sum enters the imaginary part with a minus.
    const int want_sign = imag ? -f.sin_sign : f.cos_sign;
    if (t.constant != std::string(1, want_c) + std::to_string(f.index) + suffix_ || sign != want_sign)
      throw std::runtime_error(where + "term of " + t.name + " should be " + (want_sign > 0 ? "+" : "-") + want_c +
                               std::to_string(f.index));
  }
  if (!imag && !x0) throw std::runtime_error(where + "x0 is missing");
  for (int q = 0; q < m(); ++q)
    if (seen[q] != 1) throw std::runtime_error(where + "pair " + std::to_string(q) + " not used once");
}

DirectSymmetricRForm DirectSymmetricRForm::with(const std::vector<std::string>& lines) const {
  DirectSymmetricRForm f = *this;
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
    // A sum wrapped as -( ... ) is kept without the wrapping and with the flag set: "-(S1*b0 +
    // S2*b1)" is stored as "S1*b0 + S2*b1". A line without it clears the flag, so a replacement
    // also replaces the old sign.
    const bool neg = text.compare(0, 2, "-(") == 0 && text.back() == ')';
    f.im[k - 1] = neg ? text.substr(2, text.size() - 3) : text;
    f.im_neg[k - 1] = neg;
  }
  return f;
}

namespace {

// The Reordered imaginary part of a conjugate output (ConjugateForm).

// The Reordered imaginary part of a conjugate output (ConjugateForm).
std::pair<std::string, bool> reordered_negation(RealKernel& K, const std::string& sum, bool neg) {
  // Writes the negative of the value (neg ? -sum : sum) so that the text starts with a positive
  // term where there is one. "S1*b0 - S2*b1" with neg false turns into "S2*b1 - S1*b0" without the
  // flag; "S1*b0 + S2*b1" would have only negative terms, so it comes back unchanged with the flag
  // set.
  const SumExpr e = parse_sum(sum, [&K](const std::string& n) { return K.has_constant(n); });
  struct T {
    int sign, q;
    std::string text;
  };
  std::vector<T> terms;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group || t.constant.empty() || t.name.size() < 2 || t.name[0] != 'b')
      throw std::runtime_error("'" + sum + "' is not a sum of sine products");
    terms.push_back({-t.sign * (neg ? -1 : +1), std::stoi(t.name.substr(1)), t.constant + "*" + t.name});
  }
  std::stable_sort(terms.begin(), terms.end(), [](const T& a, const T& b) { return a.q < b.q; });
  auto first = std::find_if(terms.begin(), terms.end(), [](const T& t) { return t.sign > 0; });
  bool carried_neg = false;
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

// Returns a module that holds its own copy of the form. A call forms the pair values, then for
// each bin k picks, checks and forms the texts of plain output j = r*k mod p. If j lies above m,
// the output is the conjugate of plain output p - j: the real text serves as it is, and
// `conjugate` selects how the imaginary one is negated.
Module<RealInputForm> direct_symmetric_r(int p, const DirectSymmetricRForm& form, ConjugateForm conjugate) {
  const int m = (p - 1) / 2;
  if (form.p != p || static_cast<int>(form.re.size()) != m || static_cast<int>(form.im.size()) != m ||
      static_cast<int>(form.im_neg.size()) != m)
    throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + "_R: a form for every output");
  return {"DirectSymmetric_" + std::to_string(p) + "_R", p, [p, m, form, conjugate](RealKernel& K,
                                                                                    const std::vector<HeldValue>& v,
                                                                                    const ModuleCall& call) {
    const std::string name = "DirectSymmetric_" + std::to_string(p) + "_R";
    if (static_cast<int>(v.size()) != p) throw std::runtime_error(name + ": wrong number of inputs");
    const int r = reduce(call.power, p);
    if (r == 0) throw std::runtime_error(name + ": root power a multiple of p");
    DirectSymmetricR ds(K, positive_nodes(v, name), r, form.constant_suffix, form.sums_in_index_order);
    auto named = [&form](const std::string& f) { return DirectSymmetricR::with_suffix(f, form.constant_suffix); };
    // A sum of the last stage is opened and marked as such instead of being formed as a finished
    // value. The negation travels as a flag and costs no operation here.
    auto step = [&](const std::string& text, bool neg) {
      HeldValue h;
      h.neg = neg;
      if (call.last) {
        h.v.node = K.open(text, ds.names()).node;
        h.v.open = true;
      } else {
        h.v.node = K.value(text, ds.names());
      }
      return h;
    };
    RealSpectrum z(m + 1);
    z[0].re = HeldValue{K.value(named(form.x0), ds.names())};
    name_value(K.graph(), z[0].re, "X0");
    for (int k = 1; k <= m; ++k) {
      // For p = 5 and r = 2, k = 1 gives j = 2, and k = 2 gives j = 4, above m = 2, so it takes
      // the texts of output 1 with the imaginary part negated.
      int j = reduce(static_cast<long>(r) * k, p);
      const bool conj = j > m;
      if (conj) j = p - j;
      const std::string re = named(form.re[j - 1]);
      std::string im = named(form.im[j - 1]);
      bool neg = form.im_neg[j - 1];
      if (conj && conjugate == ConjugateForm::Negated) neg = !neg;
      if (conj && conjugate == ConjugateForm::Reordered) std::tie(im, neg) = reordered_negation(K, im, neg);
      ds.check(re, false, k, false);
      ds.check(im, true, k, neg);
      z[k].re = step(re, false);
      z[k].im = step(im, neg);
      // The labels carry j, the number in the plain form, not the bin k.
      name_value(K.graph(), z[k].re, "Re" + std::to_string(j));
      name_value(K.graph(), z[k].im, "Im" + std::to_string(j));
    }
    return z;
  }};
}

// Builds a whole kernel from one module. The output texts state the same formulas a second time:
// they are turned into form lines and laid over `own`, and if that alters a text or a sign the
// kernel is refused. The comparison is by characters, so even two exchanged terms count as a
// difference.
KernelSpec direct_symmetric_r_kernel(const DirectSymmetricRForm& own, Format fmt, Prec prec, const std::string& recipe,
                                     const std::vector<std::string>& constants, const std::vector<std::string>& printed,
                                     const std::vector<DirectSymmetricROutput>& outputs) {
  const int p = own.p;
  RealKernel K(Family::RealForward, fmt, p, prec, recipe, "DirectSymmetric_" + std::to_string(p) + "_R");
  DirectSymmetricR::add_constants(K, p, constants, printed);
  // The kernel's written outputs are the module's own formulas.
  std::vector<std::string> lines;
  std::set<Slot> negated;
  for (const DirectSymmetricROutput& o : outputs) {
    const OutputText t = parse_output(o.text);
    if (t.negated) negated.insert(o.slot);
    const bool im = o.slot.kind == Slot::Im;
    lines.push_back(o.slot.k == 0 ? "X0 = " + t.sum
                                  : std::string(im ? "Im" : "Re") + std::to_string(o.slot.k) + " = " +
                                        (t.negated ? "-(" + t.sum + ")" : t.sum));
  }
  const DirectSymmetricRForm written = own.with(lines);
  if (written.x0 != own.x0 || written.re != own.re || written.im != own.im || written.im_neg != own.im_neg)
    throw std::runtime_error(K.kernel().name + ": the outputs are not DirectSymmetric_" + std::to_string(p) +
                             "_R's own formulas");
  run_real_forward(K, direct_symmetric_r(p, own, ConjugateForm::Negated), negated);
  const int m = (p - 1) / 2;
  // Every Re X[k] and Im X[k] but X[0] is one step with m products, scaled in
  // double.
  return expect_steps(K.finish(), 2 * m * m, 2 * m, 2 * m);
}

// ------------------------------------------------------------ Hermitian input

namespace {

// The leaves of a formula whose groups stand only first (left to right).
void leaves(const SumExpr& e, std::vector<SumExpr::Term>& out) {
  // Terms keep the sign they have inside their group; this relies on a group standing first, with
  // a plus.
  for (const SumExpr::Term& t : e.terms) {
    if (t.group)
      leaves(*t.group, out);
    else
      out.push_back(t);
  }
}

double table_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name && e.kind == EntryKind::F64x1) return e.value[0];
  throw std::runtime_error(K.kernel().name + ": no transform constant " + name);
}

// Checks a part of DirectSymmetric_p_H: `what` 'x' (y[0]), 't' (cosine part
// of output n) or 'u' (sine part, entering y[n] with -sign).
void check_part(RealKernel& K, const HermitianSpectrum& Y, const std::string& formula, char what, int n, int r,
                int sign) {
  // Each of the three kinds of sum has its own rule. y[0] is r0 and the a_k, all plain; t_n is r0
  // plain and each a_k times cos(2*pi*r*k*n/p); u_n is each b_k times the sine of that angle,
  // without r0. Each bin 1 .. m must appear once.
  const int p = Y.length, m = Y.inner();
  const std::string where = "DirectSymmetric_" + std::to_string(p) + "_H (root power " + std::to_string(r) + ") " +
                            (what == 'x' ? std::string("y[0]") : std::string(1, what) + std::to_string(n)) + " = " +
                            formula + ": ";
  const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
  std::vector<SumExpr::Term> ts;
  leaves(e, ts);
  std::vector<int> seen(m + 1, 0);
  int r0 = 0;
  for (const SumExpr::Term& t : ts) {
    if (t.name == "r0") {
      if (what == 'u' || !t.constant.empty() || t.sign < 0) throw std::runtime_error(where + "r0 misplaced");
      ++r0;
      continue;
    }
    const char kind = t.name.empty() ? '?' : t.name[0];
    const int k = t.name.size() > 1 ? std::stoi(t.name.substr(1)) : 0;
    if (k < 1 || k > m || kind != (what == 'u' ? 'b' : 'a')) throw std::runtime_error(where + t.name + " misplaced");
    ++seen[k];
    if (what == 'x') {
      if (!t.constant.empty() || t.sign < 0) throw std::runtime_error(where + t.name + " enters y[0] plainly");
      continue;
    }
    const long angle = reduce(static_cast<long>(r) * k * n, p);
    double want = what == 't' ? cos2pi_f64(angle, p) : sign * sin2pi_f64(angle, p);
    if (what == 'u' && Y.im_folded[k]) {
      // b_k holds h*2*Im Y[k]: the 3-point sine is +-h, the term +-b_k.
      if (p != 3 || !t.constant.empty() || t.sign != (want > 0 ? 1 : -1))
        throw std::runtime_error(where + "the folded " + t.name + " enters without a constant, with the sine's sign");
      continue;
    }
    if (t.constant.empty()) throw std::runtime_error(where + t.name + " lacks its constant");
    // Bins k and p - k both feed the output, which gives a factor 2. Where b_k does not hold it
    // yet, the constant has to.
    if (what == 'u' && !Y.im_doubled[k]) want *= 2;  // exact
    // The comparison is exact, so the table constant must be the very double that cos2pi_f64 or
    // sin2pi_f64 returns, up to sign and the factor 2.
    if (t.sign * table_value(K, t.constant) != want)
      throw std::runtime_error(where + "the term of " + t.name + " is not " + shortest(want) + " times it");
  }
  if (what != 'u' && r0 != 1) throw std::runtime_error(where + "r0 not once");
  for (int k = 1; k <= m; ++k)
    if (seen[k] != 1) throw std::runtime_error(where + "bin " + std::to_string(k) + " not once");
}

// Replaces whole constant names in a formula.
std::string renamed(const std::string& text, const std::map<std::string, std::string>& constants) {
  // Goes word by word, so C1 does not match inside C10, and a replaced word is not looked at
  // again: a map that exchanges C1 and C2 works in one pass.
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_') {
      size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      const std::string word = text.substr(i, j - i);
      auto it = constants.find(word);
      out += it == constants.end() ? word : it->second;
      i = j;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The plain form with its overrides and renamed constants.
DirectSymmetricHForm plain_with(const DirectSymmetricHForm& plain, const FormOverrides& overrides,
                                const std::map<std::string, std::string>& constants) {
  const int m = static_cast<int>(plain.pairs.size()), p = 2 * m + 1;
  DirectSymmetricHForm form = plain;
  for (const auto& [name, text] : overrides) {
    const int n = name.size() > 1 && name[0] != 'y' ? std::atoi(name.c_str() + 1) : 0;
    if (name == "y0")
      form.x0 = text;
    else if (name[0] == 't' && n >= 1 && n <= m)
      form.pairs[n - 1].t = text;
    else if (name[0] == 'u' && n >= 1 && n <= m) {
      DirectSymmetricHPair& pair = form.pairs[n - 1];
      // An override -( ... ) is stored as the inner sum with the pair's sign reversed, so the
      // negation moves into the joins of t and u and costs no step.
      if (text.size() > 3 && text.compare(0, 2, "-(") == 0 && text.back() == ')') {
        pair.u = text.substr(2, text.size() - 3);
        pair.sign = -pair.sign;
      } else {
        pair.u = text;
      }
    } else {
      throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + "_H has no sum " + name);
    }
  }
  // Renaming comes after the overrides, so overrides are written with the plain constant names
  // too.
  form.x0 = renamed(form.x0, constants);
  for (DirectSymmetricHPair& pair : form.pairs) {
    pair.t = renamed(pair.t, constants);
    pair.u = renamed(pair.u, constants);
  }
  return form;
}

// The form of the root power r from the plain one: output n of r is output
// j = r*n mod p of the plain root; above m it is the second output of the
// pair p - j.
DirectSymmetricHForm rotated_form(const DirectSymmetricHForm& plain, int p, int r) {
  if (reduce(r, p) == 0) throw std::runtime_error("the root power must be prime to p");
  const int m = (p - 1) / 2;
  DirectSymmetricHForm form{plain.x0, {}};
  for (int n = 1; n <= m; ++n) {
    // For p = 5 and r = 2, n = 1 takes pair 2 as it stands, while n = 2 gives j = 4 and takes pair
    // 1 with its sign reversed, which exchanges the outputs t - u and t + u.
    const int j = static_cast<int>(reduce(static_cast<long>(r) * n, p));
    DirectSymmetricHPair pair = plain.pairs[(j <= m ? j : p - j) - 1];
    if (j > m) pair.sign = -pair.sign;
    form.pairs.push_back(pair);
  }
  return form;
}

// Compares texts and signs with the angles of the root power r, so the form must already be
// rotated to r.
void check_h_form(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form, int r) {
  const int m = Y.inner();
  check_part(K, Y, form.x0, 'x', 0, r, +1);
  for (int n = 1; n <= m; ++n) {
    check_part(K, Y, form.pairs[n - 1].t, 't', n, r, +1);
    check_part(K, Y, form.pairs[n - 1].u, 'u', n, r, form.pairs[n - 1].sign);
  }
}

}  // namespace

// Overrides come before the rotation, so their names t_n and u_n mean the outputs of the plain
// root, whatever r is.
DirectSymmetricHForm direct_symmetric_h_form(const DirectSymmetricHForm& plain, int r, const FormOverrides& overrides,
                                             const std::map<std::string, std::string>& constants) {
  return rotated_form(plain_with(plain, overrides, constants), 2 * static_cast<int>(plain.pairs.size()) + 1, r);
}

// Forms y[0], then for each n the cosine sum t and the sine sum u, and joins them as y[n] = t -
// s*u and y[p-n] = t + s*u. The form must already be rotated; r itself serves the check alone.
std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r) {
  const int p = Y.length, m = Y.inner();
  if (p % 2 == 0 || static_cast<int>(form.pairs.size()) != m)
    throw std::runtime_error("DirectSymmetric_H: a form for every output pair of an odd length");
  for (int k = 1; k <= m; ++k)
    if (!Y.im_doubled[k] && p != 3) throw std::runtime_error("DirectSymmetric_H folds the 2 only in length 3");
  check_h_form(K, Y, form, r);
  HeldNames v = spectrum_names(Y);
  // Where the spectrum gives the imaginary value of a bin as terms, these are handed to the u sums
  // under the name b_k. The y0 and t sums use no b_k and get none.
  InStepSums in_step;
  for (const auto& [k, terms] : Y.im_terms) in_step["b" + std::to_string(k)] = terms;
  std::vector<HeldValue> y(p);
  y[0] = define(K, v, "y0", form.x0);
  for (int n = 1; n <= m; ++n) {
    const std::string i = std::to_string(n);
    const HeldValue t = define(K, v, "t" + i, form.pairs[n - 1].t);
    const HeldValue u = define(K, v, "u" + i, form.pairs[n - 1].u, in_step);
    const int s = form.pairs[n - 1].sign;
    y[n] = held_sum(K, {term(t), term(u, -s)});
    y[p - n] = held_sum(K, {term(t), term(u, +s)});
    name_value(K.graph(), y[n], "y" + i);
    name_value(K.graph(), y[p - n], "y" + std::to_string(p - n));
  }
  return y;
}

Module<HermitianInputForm> direct_symmetric_h_module(const DirectSymmetricHForm& form, const FormOverrides& overrides,
                                          const std::map<std::string, std::string>& constants) {
  const int p = 2 * static_cast<int>(form.pairs.size()) + 1;
  // Overrides and constant names are settled once here, while the rotation waits for the call,
  // where the root power is known.
  const DirectSymmetricHForm plain = plain_with(form, overrides, constants);
  return {"DirectSymmetric_" + std::to_string(p) + "_H", p, [p, plain](RealKernel& K, const HermitianSpectrum& Y,
                                                                       const ModuleCall& call) {
    return direct_symmetric_h(K, Y, rotated_form(plain, p, call.power), call.power);
  }};
}

// Runs the sums on both parts of a complex input. imag_overrides are laid over the common
// overrides for the imaginary part alone, so the two parts may use different texts. Y0 and the
// signs are later read from the real part's form only, hence the tests that both forms agree in
// them. The joins follow exp(+2*pi*i/p): Z[n] = A + i*s*B and Z[p-n] = A - i*s*B.
Module<InverseComplexForm> direct_symmetric_inverse(const DirectSymmetricHForm& form, const FormOverrides& overrides,
                                              const std::map<std::string, std::string>& constants,
                                              const FormOverrides& imag_overrides) {
  const int p = 2 * static_cast<int>(form.pairs.size()) + 1;
  const DirectSymmetricHForm plain = plain_with(form, overrides, constants);
  FormOverrides imag_all = overrides;
  for (const auto& [name, text] : imag_overrides) imag_all[name] = text;
  const DirectSymmetricHForm plain_im = plain_with(form, imag_all, constants);
  if (plain_im.x0 != plain.x0) throw std::runtime_error("DirectSymmetric (inverse): one output 0 for both parts");
  for (int n = 0; n < (p - 1) / 2; ++n)
    if (plain_im.pairs[n].sign != plain.pairs[n].sign)
      throw std::runtime_error("DirectSymmetric (inverse): one sign of the sine part for both parts");
  return {"DirectSymmetric_" + std::to_string(p), p, [p, plain, plain_im](RealKernel& K,
                                                                          const std::vector<HeldComplex>& z,
                                                                          const ModuleCall& call) {
    const int m = (p - 1) / 2;
    if (static_cast<int>(z.size()) != p) throw std::runtime_error("DirectSymmetric (inverse): wrong number of inputs");
    if (reduce(call.power, p) == 0) throw std::runtime_error("DirectSymmetric (inverse): root power not prime to p");
    // The sine terms of a complex column are the differences z[j] - z[p-j]:
    // the coefficients of doubled bins.
    check_h_form(K, hermitian_spectrum(p, std::vector<HeldComplex>(m + 1)), plain, 1);
    // Both checks use the root power 1, because this module leaves its forms unrotated and
    // reorders the outputs at the end. The spectrum passed holds no real data; the checks read its
    // length and flags alone.
    check_h_form(K, hermitian_spectrum(p, std::vector<HeldComplex>(m + 1)), plain_im, 1);
    // Each value is formed for the real and then the imaginary part.
    HeldNames v[2];
    // The comparison with im serves as the index: v[0] holds the names of the real part, v[1]
    // those of the imaginary part.
    for (Part P : kParts) v[P == &HeldComplex::im]["r0"] = z[0].*P;
    for (int j = 1; j <= m; ++j)
      for (Part P : kParts)
        v[P == &HeldComplex::im]["a" + std::to_string(j)] = held_sum(K, {term(z[j].*P), term(z[p - j].*P)});
    for (int j = 1; j <= m; ++j)
      for (Part P : kParts)
        v[P == &HeldComplex::im]["b" + std::to_string(j)] = held_sum(K, {term(z[j].*P), term(z[p - j].*P, -1)});
    for (int j = 1; j <= m; ++j)
      for (const char* n : {"a", "b"}) {
        const std::string name = n + std::to_string(j);
        name_value(K.graph(), HeldComplex{v[0].at(name), v[1].at(name)}, name);
      }
    StepComplex y0;
    for (Part P : kParts) {
      const HeldNames& names = v[P == &HeldComplex::im];
      StepValue& out = P == &HeldComplex::re ? y0.re : y0.im;
      out.v = held_formula(K, plain.x0, names);
      // The terms of Z[0] in their written order, for a step that forms this
      // sum inside itself.
      out.terms = held_terms(K, plain.x0, names);
    }
    std::vector<HeldComplex> A(m + 1), B(m + 1);
    for (int n = 1; n <= m; ++n) {
      for (Part P : kParts) {
        const DirectSymmetricHForm& f = P == &HeldComplex::im ? plain_im : plain;
        A[n].*P = held_formula(K, f.pairs[n - 1].t, v[P == &HeldComplex::im]);
      }
      // The imaginary part of the sine sum first: it enters the real output.
      for (Part P : {&HeldComplex::im, &HeldComplex::re}) {
        const DirectSymmetricHForm& f = P == &HeldComplex::im ? plain_im : plain;
        B[n].*P = held_formula(K, f.pairs[n - 1].u, v[P == &HeldComplex::im]);
      }
      name_value(K.graph(), A[n], "t" + std::to_string(n));
      name_value(K.graph(), B[n], "u" + std::to_string(n));
    }
    std::vector<StepComplex> Z(p);
    Z[0] = y0;
    for (int n = 1; n <= m; ++n) {
      // Multiplying B by i turns (re, im) into (-im, re), so the real output takes B.im and the
      // imaginary output B.re, with no product.
      const int s = plain.pairs[n - 1].sign;
      Z[n] = step_complex(
          {held_sum(K, {term(A[n].re), term(B[n].im, -s)}), held_sum(K, {term(A[n].im), term(B[n].re, s)})});
      Z[p - n] = step_complex(
          {held_sum(K, {term(A[n].re), term(B[n].im, s)}), held_sum(K, {term(A[n].im), term(B[n].re, -s)})});
    }
    std::vector<StepComplex> y(p);
    // For p = 5 and power 4 the outputs 1 .. 4 are Z[4], Z[3], Z[2], Z[1], which are the outputs
    // for the conjugate root.
    for (int n = 0; n < p; ++n) y[n] = Z[reduce(static_cast<long>(call.power) * n, p)];
    return y;
  }};
}

// ------------------------------------------------------------ complex, on held values

HeldComplex held_minus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  // P - i*Q: as -i*Q is Q.im - i*Q.re, the factor i costs only an exchange of parts and a sign.
  return {held_sum(K, {term(P.re), term(Q.im)}), held_sum(K, {term(P.im), term(Q.re, -1)})};
}
HeldComplex held_plus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  return {held_sum(K, {term(P.re), term(Q.im, -1)}), held_sum(K, {term(P.im), term(Q.re)})};
}

// Reorders the outputs of a plain complex module for the root w_L^r. A power that shares a factor
// with L would make several k read the same output, hence the gcd test. For L = 8 and r = 3 the
// order is 0, 3, 6, 1, 4, 7, 2, 5.
std::vector<HeldComplex> root_rotated(const std::vector<HeldComplex>& y, int r) {
  const int L = static_cast<int>(y.size());
  if (std::gcd(reduce(r, L), L) != 1) throw std::runtime_error("complex module: root power not prime to the length");
  std::vector<HeldComplex> out(L);
  for (int k = 0; k < L; ++k) out[k] = y[reduce(static_cast<long>(r) * k, L)];
  return out;
}

}  // namespace qfxgen
