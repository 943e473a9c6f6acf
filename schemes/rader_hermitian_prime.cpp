/*
 * Turns a Hermitian half spectrum of prime length p into p real outputs by treating the non-zero
 * bins as a cyclic convolution of length p-1. The bins are reordered by powers of a primitive
 * root, the module's forward step transforms them, the products with the kernel spectrum follow,
 * and the module's inverse step yields the outputs in the order of the inverse powers. Module and
 * frame exchange values through one map of names, so the names are the contract and a missing one
 * throws. Spectrum constants are positive magnitudes whose signs are looked up separately. The row
 * builders at the end form short transforms of odd length for use inside modules.
 */
#include "rader_hermitian_prime.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

// The non-zero part of B[h]: the real part for even h, the imaginary one
// for odd h.
bool last_is_imag(int p) { return ((p - 1) / 2) % 2 == 1; }

// A constant name -> (k, imag); false for M0.
bool pair_of(int p, const std::string& name, int& k, bool& imag) {
  // For p = 29, h is 14: "re13" is accepted, while "re14" is refused because the middle bin has
  // one non-zero part and goes by "Mh". k and imag may be overwritten even when the result is
  // false.
  const int h = (p - 1) / 2;
  if (name == "Mh") {
    k = h;
    imag = last_is_imag(p);
    return true;
  }
  if (name.size() > 2 && (name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0)) {
    k = std::stoi(name.substr(2));
    imag = name[0] == 'i';
    if (k >= 1 && k < h) return true;
  }
  return false;
}

// Looks up without inserting: operator[] would quietly create an empty value for a misspelt name.
HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_H: the program forms no value " + name);
  return it->second;
}

void put(RealKernel& K, HeldNames& v, const std::string& name, HeldValue h) {
  K.label(h.node, name);
  v[name] = h;
}

}  // namespace

// Runs the steps in list order, so a formula may use the names of earlier steps, and a repeated
// name replaces the earlier value. A step takes one of three routes: an alias that forms nothing,
// an ordinary formula, or a formula with one operand summed inside the step.
void run_rader_steps(RealKernel& K, HeldNames& v, const std::vector<RaderStep>& steps) {
  for (const RaderStep& s : steps) {
    // "-formula": the value held as the negative of the formula's.
    const bool neg = !s.formula.empty() && s.formula[0] == '-';
    // The leading minus covers the whole rest, not the first term: "-a + b" forms a + b and holds
    // it as -(a + b).
    const std::string formula = neg ? s.formula.substr(1) : s.formula;
    const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
    if (e.terms.size() == 1 && !e.terms[0].group && e.terms[0].constant.empty()) {
      // A name for a value already held (a part of a complex value).
      v[s.name] = neg ? negated(at(v, e.terms[0].name)) : at(v, e.terms[0].name);
      continue;
    }
    if (s.in_step.empty()) {
      define(K, v, s.name, formula);
      if (neg) v[s.name] = negated(v[s.name]);
      continue;
    }
    // in_step reads "name: sum"; the name is the operand of the formula that the sum stands in
    // for.
    const size_t colon = s.in_step.find(':');
    if (colon == std::string::npos) throw std::runtime_error(K.kernel().name + ": '" + s.in_step + "' names no sum");
    std::string bound = s.in_step.substr(0, colon);
    while (!bound.empty() && bound.back() == ' ') bound.pop_back();
    const SumExpr sum = parse_sum(s.in_step.substr(colon + 1), [](const std::string&) { return false; });
    std::vector<SumTerm> terms;
    for (const SumExpr::Term& t : sum.terms) {
      if (t.group) throw std::runtime_error(K.kernel().name + ": a group in a sum formed in the step");
      terms.push_back(term(at(v, t.name), t.sign));
    }
    // The bound name only carries the terms; the step takes their sum.
    HeldNames names = v;
    // The binding goes into a copy of the map, so the placeholder never reaches v; the result
    // alone is copied back below.
    names[bound] = terms.front().v;
    define(K, names, s.name, formula, {{bound, terms}});
    v[s.name] = neg ? negated(names.at(s.name)) : names.at(s.name);
  }
}

std::string rader_pair_name(bool imag, int k) { return (imag ? "im" : "re") + std::to_string(k); }

// M0 is -B[0]/(p-1) = 1/(p-1), for p = 29 1/28. Bins 1 .. h-1 carry the factor 2 because each also
// stands for its conjugate mirror p-1-k; bin h is its own mirror, so Mh takes the factor 1. The
// absolute value drops the sign, which rader_hermitian_sign supplies for the same p, k and r; both
// must be asked with the same root power.
double rader_hermitian_constant(int p, const std::string& name, int r) {
  const long L = p - 1;
  double v = 0;
  int k = 0;
  bool imag = false;
  if (name == "M0") v = rader_inverse_spectrum_f64(p, r, 0, false, -1, L);  // B[0] = -1
  else if (pair_of(p, name, k, imag))
    v = std::fabs(rader_inverse_spectrum_f64(p, r, k, imag, name == "Mh" ? 1 : 2, L));
  else throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H has no constant " + name);
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

int rader_hermitian_sign(int p, int k, bool imag, int r) {
  const double v = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderWinograd_H: a vanishing part of the kernel spectrum");
  return v < 0 ? -1 : +1;
}

// Returns |t1 * t2|, each factor the sine or cosine of 2*pi*m/n. The product is taken in 256 bits
// and rounded to double once, which multiplying two rounded doubles would not give. Reducing m
// modulo n keeps the angle small without changing the value: m = 8, n = 7 gives the angle of m =
// 1.
double trig_product_f64(bool sin1, long m1, long n1, bool sin2, long m2, long n2) {
  mpfr_t a, b;
  mpfr_inits2(256, a, b, static_cast<mpfr_ptr>(nullptr));
  auto trig = [](mpfr_t x, bool sine, long m, long n) {
    mpfr_const_pi(x, MPFR_RNDN);
    mpfr_mul_si(x, x, 2 * (m % n), MPFR_RNDN);
    mpfr_div_si(x, x, n, MPFR_RNDN);
    if (sine) mpfr_sin(x, x, MPFR_RNDN);
    else mpfr_cos(x, x, MPFR_RNDN);
  };
  trig(a, sin1, m1, n1);
  trig(b, sin2, m2, n2);
  mpfr_mul(a, a, b, MPFR_RNDN);
  mpfr_abs(a, a, MPFR_RNDN);
  const double d = mpfr_get_d(a, MPFR_RNDN);
  mpfr_clears(a, b, static_cast<mpfr_ptr>(nullptr));
  return d;
}

// Position q holds g^q mod p; for p = 29, g = 2 the order begins 1, 2, 4, 8, 16, 3.
std::vector<int> rader_input_bins(int p) {
  std::vector<int> k;
  for (int q = 0; q < p - 1; ++q) k.push_back(static_cast<int>(power_mod(smallest_primitive_root(p), q, p)));
  return k;
}

std::vector<int> rader_output_indices(int p) {
  // By Fermat's little theorem g^(p-2) is the inverse of g modulo the prime p; for p = 29, g = 2
  // it is 15, and the list begins 1, 15, 22.
  const long ginv = power_mod(smallest_primitive_root(p), p - 2, p);
  std::vector<int> n;
  for (int m = 0; m < p - 1; ++m) n.push_back(static_cast<int>(power_mod(ginv, m, p)));
  return n;
}

// Forms x[0 .. p-1] in natural order. The module's forward must leave A0r and the parts of A[1] ..
// A[h] in the map, save those it lists in parts_in_steps, and its inverse must leave y0 .. y(p-2).
// A0r itself cannot be listed there, since Z0 and x[0] both read it as a held value.
std::vector<HeldValue> rader_hermitian_prime(RealKernel& K, const HermitianSpectrum& Y,
                                             const RaderHermitianPrime& module) {
  const int p = module.p, h = (p - 1) / 2, r = module.r;
  if (Y.length != p) throw std::runtime_error(K.kernel().name + ": RaderWinograd_" + std::to_string(p) + "_H of another length");
  HeldNames v{{"X0", Y.bins[0].re}};
  for (int k = 1; k <= h; ++k) {
    v["R" + std::to_string(k)] = Y.bins[k].re;
    v["I" + std::to_string(k)] = Y.bins[k].im;
  }
  const std::vector<int> bins = rader_input_bins(p);
  // Half the sequence is enough, because g^h = -1 mod p makes a[q+h] the conjugate of a[q]. A
  // power above h is read from its mirror bin: for p = 29, q = 4 the power 16 becomes bin 13 with
  // the imaginary part negated.
  for (int q = 0; q < h; ++q) {
    const int kq = bins[q], j = kq <= h ? kq : p - kq;
    v["aR" + std::to_string(q)] = Y.bins[j].re;
    v["aI" + std::to_string(q)] = kq <= h ? Y.bins[j].im : negated(Y.bins[j].im);
  }
  module.forward(K, v);

  // The forward bins formed inside the product steps: their terms.
  std::map<std::string, std::vector<SumTerm>> summed;
  for (const auto& [name, formula] : module.parts_in_steps) {
    // A part is either held or summed in its steps; having both would leave two differently
    // rounded versions of one value.
    if (v.count(name)) throw std::runtime_error(K.kernel().name + ": " + name + " is formed inside its steps");
    const bool neg = !formula.empty() && formula[0] == '-';
    SumExpr e = parse_sum(neg ? formula.substr(1) : formula, [](const std::string&) { return false; });
    // "-(a + b)" parses to a single group once the minus is gone; unwrapping it gives the plain
    // terms, to each of which the minus is then applied.
    if (e.terms.size() == 1 && e.terms[0].group) e = *e.terms[0].group;
    std::vector<SumTerm>& terms = summed[name];
    for (const SumExpr::Term& t : e.terms) {
      if (t.group || !t.constant.empty()) throw std::runtime_error(K.kernel().name + ": " + name + " is a plain sum");
      terms.push_back(term(at(v, t.name), neg ? -t.sign : t.sign));
    }
  }
  // One product step: the sum of the signed products of the given parts.
  auto product_step = [&](const std::vector<std::pair<std::string, std::string>>& factors, const std::vector<int>& signs) {
    std::vector<SumTerm> plain;
    bool inside = false;
    for (size_t j = 0; j < factors.size(); ++j)
      if (summed.count(factors[j].second)) inside = true;
    // With every operand held, a plain sum of products will do; the formula text below serves
    // operands that are summed inside the step.
    if (!inside) {
      for (size_t j = 0; j < factors.size(); ++j)
        plain.push_back(term(factors[j].first, at(v, factors[j].second), signs[j]));
      return held_sum(K, plain);
    }
    // "c0*u0 +- c1*u1", a term of positive sign first; with every sign
    // negative, the step of the positive terms held negated. A summed
    // operand keeps its own terms, so that every step that takes it forms
    // the same sum.
    const bool all_negative = std::all_of(signs.begin(), signs.end(), [](int s) { return s < 0; });
    // Signs {-1, +1} give "c1*u1 - c0*u0"; signs {-1, -1} give "c0*u0 + c1*u1", held negated. The
    // u names keep the original index j, so reordering cannot pair a constant with the wrong
    // operand.
    std::vector<size_t> order;
    for (size_t j = 0; j < factors.size(); ++j)
      if (all_negative || signs[j] > 0) order.push_back(j);
    for (size_t j = 0; j < factors.size(); ++j)
      if (!all_negative && signs[j] < 0) order.push_back(j);
    HeldNames names;
    InStepSums in_step;
    std::string formula;
    for (size_t n = 0; n < order.size(); ++n) {
      const size_t j = order[n];
      const std::string u = "u" + std::to_string(j);
      const bool minus = !all_negative && signs[j] < 0;
      formula += (n ? (minus ? " - " : " + ") : "") + factors[j].first + "*" + u;
      auto it = summed.find(factors[j].second);
      if (it == summed.end()) {
        names[u] = at(v, factors[j].second);
        continue;
      }
      names[u] = it->second.front().v;  // the name only binds; the step takes the sum
      in_step[u] = it->second;
    }
    const HeldValue h = held_formula(K, formula, names, in_step);
    return all_negative ? negated(h) : h;
  };

  auto cname = [&module](const std::string& name) {
    // A module may rename constants to suit its kernel's table; a name it does not list is used
    // unchanged.
    auto it = module.constant_names.find(name);
    return it == module.constant_names.end() ? name : it->second;
  };
  // Products with the kernel spectrum.
  put(K, v, "Z0", held_sum(K, {term(at(v, "X0")), term(cname("M0"), at(v, "A0r"), -1)}));
  const int sh = rader_hermitian_sign(p, h, last_is_imag(p), r);
  const std::string Ah = "A" + std::to_string(h);
  // For odd h both A[h] and B[h] are purely imaginary, and i*a * i*b = -a*b, hence -sh. For even
  // h, as with p = 29, both are real and the sign stays.
  put(K, v, "Yh",
      last_is_imag(p) ? product_step({{cname("Mh"), Ah + "i"}}, {-sh}) : product_step({{cname("Mh"), Ah + "r"}}, {sh}));
  // The complex product A[k]*B[k]: al = Re A*Re B - Im A*Im B and be = Re A*Im B + Im A*Re B. As
  // the table holds magnitudes, the signs of B move into the sign lists, and the minus of the real
  // part turns si into -si.
  for (int k = 1; k < h; ++k) {
    const std::string i = std::to_string(k), re = cname(rader_pair_name(false, k)), im = cname(rader_pair_name(true, k));
    const std::string ar = "A" + i + "r", ai = "A" + i + "i";
    const int sr = rader_hermitian_sign(p, k, false, r), si = rader_hermitian_sign(p, k, true, r);
    put(K, v, "al" + i, product_step({{re, ar}, {im, ai}}, {sr, -si}));
    put(K, v, "be" + i, product_step({{im, ar}, {re, ai}}, {si, sr}));
  }
  module.inverse(K, v);

  std::vector<HeldValue> x(p);
  define(K, v, "x0", "X0 + A0r");
  x[0] = v.at("x0");
  const std::vector<int> out = rader_output_indices(p);
  // y[m] belongs at index g^-m mod p; for p = 29, y1 lands in x[15]. These indices cover 1 .. p-1
  // once each, and x[0] was set above.
  for (int m = 0; m < p - 1; ++m) x[out[m]] = at(v, "y" + std::to_string(m));
  return x;
}

// ---------------------------------------------------------------- DirectSymmetric rows

namespace {

std::string idx(const std::string& name, const char* part, int i) { return name + part + std::to_string(i); }

}  // namespace

// Real-input rows for odd L. Pairing v[u] with v[L-u] lets the cosine rows use the sums and the
// sine rows the differences, so M = (L-1)/2 rows of each kind suffice. Bin j is cos_rows[j-1] -
// i*sin_rows[j-1]; the caller applies that minus.
DirectRows direct_symmetric_rows_r(RealKernel& K, const std::vector<HeldValue>& v, const std::string& name,
                                   bool form_sum) {
  const int L = static_cast<int>(v.size()), M = (L - 1) / 2;
  std::vector<HeldValue> sv(M + 1), dv(M + 1);
  for (int u = 1; u <= M; ++u) {
    sv[u] = held_sum(K, {term(v[u]), term(v[L - u])});
    K.label(sv[u].node, idx(name, "s", u));
    dv[u] = held_sum(K, {term(v[u]), term(v[L - u], -1)});
    K.label(dv[u].node, idx(name, "d", u));
  }
  DirectRows out;
  out.pair_sums.assign(sv.begin() + 1, sv.end());
  out.sum = v[0];
  // Without form_sum, out.sum is just v[0], unlabelled so that the input keeps its own name, and
  // the caller completes bin 0 from pair_sums.
  if (form_sum) {
    for (int u = 1; u <= M; ++u) out.sum = held_sum(K, {term(out.sum), term(sv[u])});
    K.label(out.sum.node, name + "0");
  }
  for (int j = 1; j <= M; ++j) {
    std::vector<SumTerm> c{term(v[0])}, s;
    for (int u = 1; u <= M; ++u) {
      // For L = 7, u = 2, j = 3 the product is 6: the cosine equals that of 1 and the sine is its
      // negative, so a table of magnitudes needs the sign returned beside the entry.
      const TableTrig tc = table_cos(K, static_cast<long>(u) * j, L), ts = table_sin(K, static_cast<long>(u) * j, L);
      c.push_back(term(tc.entry, sv[u], tc.sign));
      s.push_back(term(ts.entry, dv[u], ts.sign));
    }
    out.cos_rows.push_back(held_sum(K, c));
    K.label(out.cos_rows.back().node, idx(name, "c", j));
    out.sin_rows.push_back(held_sum(K, s));
    K.label(out.sin_rows.back().node, idx(name, "n", j));
  }
  return out;
}

// Real outputs from the base w0 and bins 1 .. M, where bins[j-1] is frequency j. Each bin
// contributes Re*cos - Im*sin, so outputs m and L-m share both rows and differ in the sign of the
// sine row. base_last changes the order of addition and thus the rounding, not the exact sum.
std::vector<HeldValue> direct_symmetric_rows_h(RealKernel& K, HeldValue w0, const std::vector<HeldComplex>& bins,
                                               const std::string& name, bool base_last) {
  const int M = static_cast<int>(bins.size()), L = 2 * M + 1;
  std::vector<HeldValue> w(L);
  // With base_last the sum starts from bins[0], so at least one bin is required and the loop goes
  // on from index 1.
  w[0] = base_last ? bins[0].re : w0;
  for (size_t j = base_last ? 1 : 0; j < bins.size(); ++j) w[0] = held_sum(K, {term(w[0]), term(bins[j].re)});
  if (base_last) w[0] = held_sum(K, {term(w[0]), term(w0)});
  K.label(w[0].node, name + "0");
  for (int m = 1; m <= M; ++m) {
    std::vector<SumTerm> c, s;
    if (!base_last) c.push_back(term(w0));
    for (int j = 1; j <= M; ++j) {
      const TableTrig tc = table_cos(K, static_cast<long>(j) * m, L), ts = table_sin(K, static_cast<long>(j) * m, L);
      c.push_back(term(tc.entry, bins[j - 1].re, tc.sign));
      s.push_back(term(ts.entry, bins[j - 1].im, ts.sign));
    }
    if (base_last) c.push_back(term(w0));
    const HeldValue cm = held_sum(K, c), sm = held_sum(K, s);
    K.label(cm.node, idx(name, "c", m));
    K.label(sm.node, idx(name, "n", m));
    w[m] = held_sum(K, {term(cm), term(sm, -1)});
    w[L - m] = held_sum(K, {term(cm), term(sm)});
  }
  return w;
}

// Complex transform with the root exp(+2*pi*i/L). A pair z[f], z[L-f] contributes (sum)*cos +
// i*(difference)*sin, so the rows are formed once for v and reused for L-v.
std::vector<HeldComplex> direct_symmetric_rows_inverse(RealKernel& K, const std::vector<HeldComplex>& z,
                                                       const std::string& name, bool form_sum,
                                                       std::vector<HeldComplex>* pair_sums) {
  const int L = static_cast<int>(z.size()), M = (L - 1) / 2;
  std::vector<HeldComplex> ps(M + 1), pd(M + 1);
  for (int f = 1; f <= M; ++f) {
    ps[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re)}), held_sum(K, {term(z[f].im), term(z[L - f].im)})};
    pd[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re, -1)}),
             held_sum(K, {term(z[f].im), term(z[L - f].im, -1)})};
  }
  // Hands over the pair sums so that a caller passing form_sum false can form output 0 itself;
  // out[0] is then z[0] alone.
  if (pair_sums) pair_sums->assign(ps.begin() + 1, ps.end());
  std::vector<HeldComplex> out(L);
  out[0] = z[0];
  if (form_sum) {
    for (int f = 1; f <= M; ++f)
      out[0] = {held_sum(K, {term(out[0].re), term(ps[f].re)}), held_sum(K, {term(out[0].im), term(ps[f].im)})};
    K.label(out[0].re.node, name + "0r");
    K.label(out[0].im.node, name + "0i");
  }
  for (int v = 1; v <= M; ++v) {
    std::vector<SumTerm> cr{term(z[0].re)}, ci{term(z[0].im)}, sr, si;
    for (int f = 1; f <= M; ++f) {
      const TableTrig tc = table_cos(K, static_cast<long>(f) * v, L), ts = table_sin(K, static_cast<long>(f) * v, L);
      cr.push_back(term(tc.entry, ps[f].re, tc.sign));
      ci.push_back(term(tc.entry, ps[f].im, tc.sign));
      sr.push_back(term(ts.entry, pd[f].re, ts.sign));
      si.push_back(term(ts.entry, pd[f].im, ts.sign));
    }
    const HeldComplex c{held_sum(K, cr), held_sum(K, ci)}, s{held_sum(K, sr), held_sum(K, si)};
    // c + i*s: multiplying s by i turns it into (-s.im, s.re). Output L-v is c - i*s, as the sine
    // changes sign there.
    out[v] = {held_sum(K, {term(c.re), term(s.im, -1)}), held_sum(K, {term(c.im), term(s.re)})};
    out[L - v] = {held_sum(K, {term(c.re), term(s.im)}), held_sum(K, {term(c.im), term(s.re, -1)})};
  }
  return out;
}

}  // namespace qfxgen
