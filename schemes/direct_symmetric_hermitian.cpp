#include "direct_symmetric_hermitian.h"

#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

HeldNames spectrum_names(const HermitianSpectrum& Y) {
  HeldNames names{{"r0", Y.bins[0].re}};
  for (int k = 1; k <= Y.inner(); ++k) {
    names["a" + std::to_string(k)] = Y.bins[k].re;
    names["b" + std::to_string(k)] = Y.bins[k].im;
  }
  if (Y.length % 2 == 0) names["r" + std::to_string(Y.length / 2)] = Y.bins[Y.length / 2].re;
  return names;
}

long mod(long a, long m) { return ((a % m) + m) % m; }

// The leaves of a formula whose groups stand only first (left to right).
void leaves(const SumExpr& e, std::vector<SumExpr::Term>& out) {
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) leaves(*t.group, out);
    else out.push_back(t);
  }
}

double table_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name && e.kind == EntryKind::F64x1) return e.value[0];
  throw std::runtime_error(K.spec().name + ": no transform constant " + name);
}

// Checks a part of DirectSymmetric_p_H: `what` 'x' (y[0]), 't' (cosine part
// of output n) or 'u' (sine part, entering y[n] with -sign).
void check_part(RealKernel& K, const HermitianSpectrum& Y, const std::string& formula, char what, int n, int r,
                int sign) {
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
    if (t.constant.empty()) throw std::runtime_error(where + t.name + " lacks its constant");
    const long angle = mod(static_cast<long>(r) * k * n, p);
    double want = what == 't' ? cos2pi_f64(angle, p) : sign * sin2pi_f64(angle, p);
    if (what == 'u' && !Y.im_doubled[k]) want *= 2;  // exact
    if (t.sign * table_value(K, t.constant) != want)
      throw std::runtime_error(where + "the term of " + t.name + " is not " + shortest(want) + " times it");
  }
  if (what != 'u' && r0 != 1) throw std::runtime_error(where + "r0 not once");
  for (int k = 1; k <= m; ++k)
    if (seen[k] != 1) throw std::runtime_error(where + "bin " + std::to_string(k) + " not once");
}

struct PlainForm {
  const char* x0;
  DirectSymmetricHPair pairs[3];
};

// The formulas of the kernels with the plain root (r0 the real term; a_k,
// b_k the doubled values; length 3 takes Im Y[1] as read).
const PlainForm kForm3 = {"a1 + r0", {{"r0 - half*a1", "sqrt3*b1"}}};
const PlainForm kForm5 = {"(a1 + a2) + r0",
                          {{"(c1*a1 - c2*a2) + r0", "s1*b1 + s2*b2"}, {"(r0 - c2*a1) + c1*a2", "s2*b1 - s1*b2"}}};
const PlainForm kForm7Bins132 = {"((a1 + a3) + a2) + r0",
                                 {{"((C1*a1 - C3*a3) - C2*a2) + r0", "(S1*b1 + S3*b3) + S2*b2"},
                                  {"((r0 - C2*a1) + C1*a3) - C3*a2", "(S2*b1 - S1*b3) - S3*b2"},
                                  {"((r0 - C3*a1) - C2*a3) + C1*a2", "(S3*b1 + S2*b3) - S1*b2"}}};
const PlainForm kForm7Bins123 = {"((a1 + a2) + a3) + r0",
                                 {{"((C1*a1 - C2*a2) - C3*a3) + r0", "(S1*b1 + S2*b2) + S3*b3"},
                                  {"((r0 - C2*a1) - C3*a2) + C1*a3", "(S2*b1 - S3*b2) - S1*b3"},
                                  {"((r0 - C3*a1) + C1*a2) - C2*a3", "(S3*b1 - S1*b2) + S2*b3"}}};

}  // namespace

std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  if (Y.length != 2) throw std::runtime_error("Butterflies_2_H takes a 2-point spectrum");
  HeldNames v = spectrum_names(Y);
  const HeldValue y0 = define(K, v, "y0", "r0 + r1");
  const HeldValue y1 = define(K, v, "y1", "r0 - r1");
  return rotate_outputs({y0, y1}, r);
}

std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  if (Y.length != 4) throw std::runtime_error("Butterflies_4_H takes a 4-point spectrum");
  if (mod(r, 2) != 1) throw std::runtime_error("Butterflies_4_H: the root power must be odd");
  HeldNames v = spectrum_names(Y);
  define(K, v, "p", "r0 + r2");
  define(K, v, "q", "r0 - r2");
  std::vector<HeldValue> y(4);
  y[0] = define(K, v, "y0", "p + a1");
  y[2] = define(K, v, "y2", "p - a1");
  y[1] = define(K, v, "y1", "q - b1");
  y[3] = define(K, v, "y3", "q + b1");
  return rotate_outputs(y, r);
}

DirectSymmetricHForm direct_symmetric_h_form(int p, DirectSymmetricHOrder order, int r) {
  const PlainForm* f = nullptr;
  if (p == 3) f = &kForm3;
  else if (p == 5) f = &kForm5;
  else if (p == 7) f = order == DirectSymmetricHOrder::Bins132 ? &kForm7Bins132 : &kForm7Bins123;
  else throw std::runtime_error("DirectSymmetric_H is written for 3, 5 and 7");
  if (p != 7 && order != DirectSymmetricHOrder::Bins123) throw std::runtime_error("one bin order below 7");
  if (mod(r, p) == 0) throw std::runtime_error("the root power must be prime to p");
  DirectSymmetricHForm form;
  form.x0 = f->x0;
  const int m = (p - 1) / 2;
  for (int n = 1; n <= m; ++n) {
    // Output n of the root power r is output j = r*n mod p of the plain root;
    // above m it is the second output of the pair p - j.
    const int j = static_cast<int>(mod(static_cast<long>(r) * n, p));
    DirectSymmetricHPair pair = f->pairs[(j <= m ? j : p - j) - 1];
    if (j > m) pair.sign = -pair.sign;
    form.pairs.push_back(pair);
  }
  return form;
}

std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r) {
  const int p = Y.length, m = Y.inner();
  if (p % 2 == 0 || static_cast<int>(form.pairs.size()) != m)
    throw std::runtime_error("DirectSymmetric_H: a form for every output pair of an odd length");
  for (int k = 1; k <= m; ++k)
    if (!Y.im_doubled[k] && p != 3) throw std::runtime_error("DirectSymmetric_H folds the 2 only in length 3");
  check_part(K, Y, form.x0, 'x', 0, r, +1);
  for (int n = 1; n <= m; ++n) {
    check_part(K, Y, form.pairs[n - 1].t, 't', n, r, +1);
    check_part(K, Y, form.pairs[n - 1].u, 'u', n, r, form.pairs[n - 1].sign);
  }
  HeldNames v = spectrum_names(Y);
  std::vector<HeldValue> y(p);
  y[0] = define(K, v, "y0", form.x0);
  for (int n = 1; n <= m; ++n) {
    const std::string i = std::to_string(n);
    const HeldValue t = define(K, v, "t" + i, form.pairs[n - 1].t);
    const HeldValue u = define(K, v, "u" + i, form.pairs[n - 1].u);
    const int s = form.pairs[n - 1].sign;
    y[n] = held_sum(K, {term(t), term(u, -s)});
    y[p - n] = held_sum(K, {term(t), term(u, +s)});
  }
  return y;
}

HermitianModule direct_symmetric_h_module(int p, DirectSymmetricHOrder order) {
  return [p, order](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return direct_symmetric_h(K, Y, direct_symmetric_h_form(p, order, r), r);
  };
}

}  // namespace qfxgen
