/*
 * Builds real inverse transforms of odd composite length as nodes in the graph of one RealKernel.
 * Formula texts go through written(), which turns them into additions, subtractions and products;
 * the prime modules supply its operands under the names x0, aj and bj, and cooley_tukey_h chains
 * such modules into two stages. Signs travel beside the nodes in the held values and are settled
 * when terms are joined. The constant table must be in place before a module runs, because parsing
 * a formula and checking its coefficients both look names up in it.
 */
#include "cooley_tukey_hermitian_sq.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {
namespace hermitian_sq {

// ------------------------------------------------------------ written formulas

namespace {

// The sum so far of a written formula: its node and the sign it stands for.
// Terms join by the sign rule of held_sum: magnitudes add where the signs
// agree, else the negative one is subtracted from the positive one.
struct Acc {
  Graph& g;
  // A node of -1 means that no term has been joined yet; sign has a meaning only after the first
  // join.
  int node = -1;
  int sign = 0;
  // The first term is taken as it is, so a leading minus costs no operation. Joining -a, -b, +c
  // gives add(a, b) held negative, then sub(c, a + b) held positive.
  void join(int x, int xsign) {
    if (node < 0) {
      node = x;
      sign = xsign;
    } else if (xsign == sign) {
      node = g.add(node, x);
    } else if (sign > 0) {
      node = g.sub(node, x);
    } else {
      // The operands swap so that the result becomes positive. From here on the sum cannot turn
      // negative again, so only a sum whose terms are all negative ends with sign -1.
      node = g.sub(x, node);
      sign = +1;
    }
  }
};

// Runs before an operand's node index enters an operation, so that the message can name the
// formula at fault.
void expect_value(RealKernel& K, const HeldValue& v, const std::string& text) {
  if (v.node < 0) throw std::runtime_error(K.spec().name + ": '" + text + "' takes an absent value");
  if (v.open) throw std::runtime_error(K.spec().name + ": '" + text + "' takes an open step value");
}

}  // namespace

// The terms are walked twice: the first pass has to know whether a product occurs anywhere before
// the first operand is fetched. In "x0 - C2*a1 + C1*a2" the term x0 comes ahead of the products,
// yet it must be widened with them.
HeldValue written(RealKernel& K, const std::string& text, const std::map<std::string, StepValue>& ops) {
  const SumExpr e = parse_sum(text, [&K](const std::string& n) { return K.has_constant(n); });
  bool products = false;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) throw std::runtime_error(K.spec().name + ": '" + text + "': operands, not groups, are written");
    if (!t.constant.empty()) products = true;
  }
  // A step of a single-precision kernel runs in double on widened operands
  // and is rounded once; everything else is in the element precision.
  const bool wide = products && K.prec() == Prec::F32;
  auto operand = [&](const HeldValue& v) {
    expect_value(K, v, text);
    return wide ? K.widen(v.node).node : v.node;
  };
  Graph& g = K.graph();
  Acc acc{g};
  for (const SumExpr::Term& t : e.terms) {
    auto it = ops.find(t.name);
    if (it == ops.end()) throw std::runtime_error(K.spec().name + ": '" + text + "' has no operand " + t.name);
    const StepValue& sv = it->second;
    int node, sign;
    if (products && !sv.terms.empty()) {
      // The operand's own plain sum, formed inside the step.
      Acc inner{g};
      for (const SumTerm& st : sv.terms) {
        if (!st.constant.empty()) throw std::runtime_error(K.spec().name + ": a summed operand holds a product");
        // The sign of the term and the sign its value is held with multiply: a subtracted term
        // that is held negative is added.
        inner.join(operand(st.v), st.sign * (st.v.neg ? -1 : 1));
      }
      // The group keeps its own sign until the outer join. If it came out negative and the formula
      // subtracts it, the two signs give +1 and the magnitude is added.
      node = inner.node;
      sign = inner.sign;
    } else {
      node = operand(sv.v);
      sign = sv.v.neg ? -1 : 1;
    }
    // The product is taken on the bare node; its sign is applied only in the join, so no negation
    // node is needed.
    if (!t.constant.empty()) node = g.mul(node, g.constant(t.constant));
    acc.join(node, t.sign * sign);
  }
  // A negative total is returned as its magnitude with neg set, and whoever takes the value next
  // absorbs the sign.
  HeldValue r;
  r.node = wide ? K.round(Wide{acc.node}) : acc.node;
  r.neg = acc.sign < 0;
  return r;
}

// With e = 8 and n = 25 the angle is 115.2 degrees: the cosine is negative and the sine positive,
// so both terms of the real part carry a minus and the part is held negated, while the imaginary
// part is a difference.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long e, long n) {
  const TableTrig c = table_cos(K, e, n), s = table_sin(K, e, n);
  HeldComplex v;
  v.re = held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, -s.sign)});
  v.im = held_sum(K, {term(s.entry, u.re, s.sign), term(c.entry, u.im, c.sign)});
  return v;
}

// ------------------------------------------------------------ the prime modules

namespace {

// Returns the first element of the named table entry; an unknown name throws.
double table_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& t : K.graph().table)
    if (t.name == name) return t.value.at(0);
  throw std::runtime_error(K.spec().name + ": no constant " + name);
}

// Checks one written sum: the coefficient of every name (x0, a_j, b_j) is
// sign * constant, which must equal `want(name)` exactly (the constants are
// the correctly rounded magnitudes of the exact cosines and sines), and every
// name of `names` occurs once.
void check_sum(RealKernel& K, const std::string& what, const std::string& text, const std::vector<std::string>& names,
               const std::function<double(const std::string&)>& want) {
  const SumExpr e = parse_sum(text, [&K](const std::string& n) { return K.has_constant(n); });
  std::map<std::string, int> seen;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) throw std::runtime_error(what + " '" + text + "': no groups");
    const double coef = t.sign * (t.constant.empty() ? 1.0 : table_value(K, t.constant));
    // The comparison is exact, with no tolerance. A name of the wrong kind makes want() return
    // NAN, which differs from every number, so it is rejected here too.
    if (coef != want(t.name))
      throw std::runtime_error(what + " '" + text + "': the term of " + t.name + " has the wrong constant or sign");
    ++seen[t.name];
  }
  for (const std::string& n : names)
    if (seen[n] != 1) throw std::runtime_error(what + " '" + text + "': " + n + " is not used once");
  // Catches names with a finite wanted value that still do not belong, such as a4 in a form of
  // length 5. The lookup seen[n] above adds no entries that could upset this count, since a
  // missing name has already thrown.
  if (seen.size() != names.size()) throw std::runtime_error(what + " '" + text + "': a term that does not belong");
}

std::string nm(char c, int j) { return std::string(1, c) + std::to_string(j); }

}  // namespace

// The wanted coefficients follow from the angle j*k/p. For p = 5, k = 2 the term a2 has
// cos(2*pi*4/5) = +C1 and b2 has sin(2*pi*4/5) = -S1, which is why the second sums end in + C1*a2
// and - S1*b2. The order of the terms is not checked.
void check_forms(RealKernel& K, int p, const SumForms& f) {
  const int m = (p - 1) / 2;
  const std::string what = "DirectSymmetric_" + std::to_string(p) + " form";
  if (static_cast<int>(f.cos.size()) != m || static_cast<int>(f.sin.size()) != m)
    throw std::runtime_error(what + ": a cosine and a sine sum for every output pair");
  std::vector<std::string> xa{"x0"}, b;
  for (int j = 1; j <= m; ++j) {
    xa.push_back(nm('a', j));
    b.push_back(nm('b', j));
  }
  check_sum(K, what, f.y0, xa, [](const std::string& n) { return n == "x0" || n[0] == 'a' ? 1.0 : NAN; });
  for (int k = 1; k <= m; ++k) {
    check_sum(K, what, f.cos[k - 1], xa, [&](const std::string& n) {
      if (n == "x0") return 1.0;
      return n[0] == 'a' ? cos2pi_f64(static_cast<long>(std::stoi(n.substr(1))) * k, p) : NAN;
    });
    check_sum(K, what, f.sin[k - 1], b, [&](const std::string& n) {
      return n[0] == 'b' ? sin2pi_f64(static_cast<long>(std::stoi(n.substr(1))) * k, p) : NAN;
    });
  }
}

namespace {

// Brings r into 0 .. p-1, negative values included: -1 becomes 4 for p = 5. A multiple of p
// becomes 0, whose gcd with p is p, and is refused.
int root_power(int r, int p, const char* what) {
  r = ((r % p) + p) % p;
  if (std::gcd(r, p) != 1) throw std::runtime_error(std::string(what) + ": root power not prime to the length");
  return r;
}

}  // namespace

// The closure holds copies of p and f, so the module outlives this call. The forms are checked
// when the module runs, because only then is there a kernel whose table holds the constants. The
// imaginary part of bins[0] is not read.
OutputModule direct_symmetric_h(int p, const SumForms& f) {
  return [p, f](RealKernel& K, const std::vector<StepComplex>& bins, int r) {
    const int m = (p - 1) / 2;
    if (static_cast<int>(bins.size()) != m + 1) throw std::runtime_error("DirectSymmetric_H: wrong number of bins");
    r = root_power(r, p, "DirectSymmetric_H");
    check_forms(K, p, f);
    std::map<std::string, StepValue> ops{{"x0", bins[0].re}};
    for (int j = 1; j <= m; ++j) {
      ops[nm('a', j)] = bins[j].re;
      ops[nm('b', j)] = bins[j].im;
    }
    std::vector<HeldValue> plain(p);
    plain[0] = written(K, f.y0, ops);
    for (int k = 1; k <= m; ++k) {
      // Outputs k and p - k share these two sums and differ only in the sign of u.
      const HeldValue t = written(K, f.cos[k - 1], ops), u = written(K, f.sin[k - 1], ops);
      plain[k] = held_sum(K, {term(t), term(u, -1)});
      plain[p - k] = held_sum(K, {term(t), term(u)});
    }
    std::vector<HeldValue> y(p);
    // As r is prime to p, this index visits every plain output once. For p = 5, r = 2 the outputs
    // are plain 0, 2, 4, 1, 3.
    for (int n = 0; n < p; ++n) y[n] = plain[(static_cast<long>(r) * n) % p];
    return y;
  };
}

ColumnModule direct_symmetric_inverse(int p, const SumForms& f) {
  return [p, f](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    const int m = (p - 1) / 2;
    if (static_cast<int>(z.size()) != p) throw std::runtime_error("DirectSymmetric (inverse): wrong number of inputs");
    r = root_power(r, p, "DirectSymmetric (inverse)");
    check_forms(K, p, f);
    using Part = HeldValue HeldComplex::*;
    StepComplex y0;
    std::vector<HeldComplex> A(m + 1), B(m + 1);
    // The same forms run first on the real and then on the imaginary parts; the two meet only in
    // the pair outputs below, through the factor i on B.
    for (Part part : {&HeldComplex::re, &HeldComplex::im}) {
      std::map<std::string, StepValue> ops{{"x0", step_value(z[0].*part)}};
      for (int j = 1; j <= m; ++j) {
        ops[nm('a', j)] = step_value(held_sum(K, {term(z[j].*part), term(z[p - j].*part)}));
        ops[nm('b', j)] = step_value(held_sum(K, {term(z[j].*part), term(z[p - j].*part, -1)}));
      }
      StepValue& out = part == &HeldComplex::re ? y0.re : y0.im;
      out.v = written(K, f.y0, ops);
      // The terms of Z[0] in their written order, for a kernel that forms
      // this sum inside the steps that take it.
      const SumExpr e = parse_sum(f.y0, [&K](const std::string& n) { return K.has_constant(n); });
      // check_forms has already held every coefficient of y0 to +1, so nothing is lost by passing
      // on the operands without a constant, which written() would refuse inside a group.
      for (const SumExpr::Term& t : e.terms) out.terms.push_back(term(ops.at(t.name).v, t.sign));
      for (int k = 1; k <= m; ++k) {
        A[k].*part = written(K, f.cos[k - 1], ops);
        B[k].*part = written(K, f.sin[k - 1], ops);
      }
    }
    std::vector<StepComplex> plain(p);
    plain[0] = y0;
    for (int k = 1; k <= m; ++k) {
      plain[k] = step_complex({held_sum(K, {term(A[k].re), term(B[k].im, -1)}), held_sum(K, {term(A[k].im), term(B[k].re)})});
      plain[p - k] =
          step_complex({held_sum(K, {term(A[k].re), term(B[k].im)}), held_sum(K, {term(A[k].im), term(B[k].re, -1)})});
    }
    std::vector<StepComplex> y(p);
    for (int n = 0; n < p; ++n) y[n] = plain[(static_cast<long>(r) * n) % p];
    return y;
  };
}

// ------------------------------------------------------------ the two stages

std::vector<HeldValue> cooley_tukey_h(RealKernel& K, const CooleyTukeyH& ct, const std::vector<HeldComplex>& y,
                                      int r) {
  // For N = 25, half is 12 and y holds 13 bins. With odd factors no bin other than 0 is its own
  // mirror, so the inner bins pair up completely.
  const int n1 = ct.n1, n2 = ct.n2, n = n1 * n2, half = n / 2;
  if (n1 % 2 == 0 || n2 % 2 == 0) throw std::runtime_error("CooleyTukey_H: odd factors only");
  if (static_cast<int>(y.size()) != half + 1) throw std::runtime_error("CooleyTukey_H: wrong number of bins");
  // A power prime to n1*n2 is prime to each factor, so the reduced powers r % n1 and r % n2 handed
  // to the inner modules pass their own checks.
  r = root_power(r, n, "CooleyTukey_H");
  // U[k]: the doubled bin k, a bin above N/2 the conjugate of bin N - k.
  auto U = [&](int k) {
    // For N = 25, residue 2 at j = 4 asks for bin 22, which is above 12 and comes back as the
    // conjugate of bin 3. Bin 0 is refused because it is not doubled like the others.
    k %= n;
    if (k == 0) throw std::runtime_error("CooleyTukey_H: bin 0 is the real term");
    return k <= half ? y[k] : conj(y[n - k]);
  };

  // First stage, residue 0: Y[0] and the bins n2*j, j = 1 .. n1/2.
  std::vector<StepComplex> b0(n1 / 2 + 1);
  b0[0].re = step_value(y[0].re);
  // n2*j stays at or below N/2 here (at most 10 for N = 25), so this residue needs no conjugate.
  for (int j = 1; j <= n1 / 2; ++j) b0[j] = step_complex(U(n2 * j));
  const std::vector<HeldValue> A = ct.residue0(K, b0, r % n1);
  if (static_cast<int>(A.size()) != n1) throw std::runtime_error("CooleyTukey_H: residue 0 gives n1 values");

  // Residues c = 1 .. n2/2 and their twiddles exp(+2*pi*i*r*c*m/N).
  std::vector<std::vector<StepComplex>> C(n2 / 2 + 1);
  for (int c = 1; c <= n2 / 2; ++c) {
    std::vector<HeldComplex> v;
    for (int j = 0; j < n1; ++j) v.push_back(U(c + n2 * j));
    C[c] = ct.residues(K, v, r % n1);
    if (static_cast<int>(C[c].size()) != n1) throw std::runtime_error("CooleyTukey_H: a residue gives n1 values");
    // Once its terms are cleared, an operand enters the products of the last stage as its already
    // rounded value v; one that keeps them is summed again inside each step with products.
    C[c][0].re.terms.clear();
    if (!ct.dc_imag_in_steps) C[c][0].im.terms.clear();
    // Output 0 has twiddle angle 0 and is left unrotated, which also lets it keep its terms. For r
    // = 1, c = 2, m = 4, N = 25 the exponent is 8; the product is formed in long before the
    // reduction.
    for (int m = 1; m < n1; ++m)
      C[c][m] = step_complex(rotate_inverse(K, held(C[c][m]), (static_cast<long>(r) * c * m) % n, n));
  }

  // Last stage: column m over the classes, output q is y[m + n1*q].
  std::vector<HeldValue> out(n);
  std::vector<int> set(n, 0);
  for (int m = 0; m < n1; ++m) {
    std::vector<StepComplex> bins(n2 / 2 + 1);
    bins[0].re = step_value(A[m]);
    for (int c = 1; c <= n2 / 2; ++c) bins[c] = C[c][m];
    const std::vector<HeldValue> col = ct.columns(K, bins, r % n2);
    if (static_cast<int>(col.size()) != n2) throw std::runtime_error("CooleyTukey_H: a column gives n2 values");
    for (int q = 0; q < n2; ++q) {
      // With n1 = n2 = 5, output q = 2 of column m = 3 lands at y[13]. Since m < n1, no two pairs
      // (m, q) share an index; the counts in set hold the index map to that.
      out[m + n1 * q] = col[q];
      ++set[m + n1 * q];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("CooleyTukey_H: output " + std::to_string(i) + " not formed once");
  return out;
}

// Lets a two-stage transform serve as a real-output module inside another one. held() drops the
// terms of the bins, so grouped sums enter by their value v.
OutputModule cooley_tukey_h_module(const CooleyTukeyH& ct) {
  return [ct](RealKernel& K, const std::vector<StepComplex>& bins, int r) {
    std::vector<HeldComplex> y;
    for (const StepComplex& b : bins) y.push_back(held(b));
    return cooley_tukey_h(K, ct, y, r);
  };
}

// ------------------------------------------------------------ forms

SumForms direct_symmetric_5_kernel_forms() {
  // Texts are evaluated from left to right, so the order of the terms fixes the order of the
  // additions and hence the rounding. Reordering passes check_forms but can change results.
  return {"a1 + a2 + x0", {"C1*a1 - C2*a2 + x0", "x0 - C2*a1 + C1*a2"}, {"S1*b1 + S2*b2", "S2*b1 - S1*b2"}};
}

SumForms direct_symmetric_5_column_forms() {
  return {"x0 + a1 + a2", {"C1*a1 + x0 - C2*a2", "x0 - C2*a1 + C1*a2"}, {"S1*b1 + S2*b2", "S2*b1 - S1*b2"}};
}

SumForms direct_symmetric_5_complex_forms() {
  return {"a1 + x0 + a2", {"C1*a1 + x0 - C2*a2", "x0 - C2*a1 + C1*a2"}, {"S1*b1 + S2*b2", "S2*b1 - S1*b2"}};
}

// Both orders carry the same coefficients: in the second cosine sum a2 has cos(2*pi*4/7) = -C3 and
// a3 has cos(2*pi*6/7) = +C1 either way. Only the place of the bin 3 terms moves.
SumForms direct_symmetric_7_kernel_forms(bool ccs_order) {
  if (ccs_order)
    return {"a1 + a3 + a2 + x0",
            {"C1*a1 - C3*a3 - C2*a2 + x0", "x0 - C2*a1 + C1*a3 - C3*a2", "x0 - C3*a1 - C2*a3 + C1*a2"},
            {"S1*b1 + S3*b3 + S2*b2", "S2*b1 - S1*b3 - S3*b2", "S3*b1 + S2*b3 - S1*b2"}};
  return {"a1 + a2 + a3 + x0",
          {"C1*a1 - C2*a2 - C3*a3 + x0", "x0 - C2*a1 - C3*a2 + C1*a3", "x0 - C3*a1 + C1*a2 - C2*a3"},
          {"S1*b1 + S2*b2 + S3*b3", "S2*b1 - S3*b2 - S1*b3", "S3*b1 - S1*b2 + S2*b3"}};
}

SumForms direct_symmetric_7_sum_forms() {
  // CosSum_m(x0; a1, a2, a3) and SinSum_m(b1, b2, b3).
  return {"x0 + a1 + a2 + a3",
          {"C1*a1 + x0 - C2*a2 - C3*a3", "x0 - C2*a1 - C3*a2 + C1*a3", "x0 - C3*a1 + C1*a2 - C2*a3"},
          {"S1*b1 + S2*b2 + S3*b3", "S2*b1 - S3*b2 - S1*b3", "S3*b1 - S1*b2 + S2*b3"}};
}

CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  // Both stages have the same length, so the three modules draw on one set of constants, C1, C2,
  // S1 and S2.
  ct.n1 = ct.n2 = 5;
  ct.residue0 = direct_symmetric_h(5, direct_symmetric_5_kernel_forms());
  ct.residues = direct_symmetric_inverse(5, direct_symmetric_5_complex_forms());
  ct.columns = direct_symmetric_h(5, direct_symmetric_5_column_forms());
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 7;
  // ccs_order reaches this module alone; the residues and the columns keep one order.
  ct.residue0 = direct_symmetric_h(7, direct_symmetric_7_kernel_forms(ccs_order));
  ct.residues = direct_symmetric_inverse(7, direct_symmetric_7_sum_forms());
  ct.columns = direct_symmetric_h(7, direct_symmetric_7_sum_forms());
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

// ------------------------------------------------------------ kernels

KernelSpec cooley_tukey_h_kernel(const HermitianKernel& d, Format fmt, Prec prec, const std::string& recipe) {
  RealKernel K(Family::RealInverse, fmt, d.n, prec, recipe, d.scheme);
  // Must come before the module is run: written() and check_forms() find their constants in this
  // table and throw without them.
  real_inverse_table(K, d.constants);
  store_real_outputs(K, cooley_tukey_h(K, d.module, read_half_spectrum(K).bins, 1));
  return expect_inverse_counts(K.finish(), d.counts);
}

}  // namespace hermitian_sq
}  // namespace qfxgen
