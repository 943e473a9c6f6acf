#include "good_thomas_real.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "schemes/direct_symmetric_real.h"

namespace qfxgen {

SignedSum signed_sum(SignedValue a, SignedValue b, int op) {
  const int sa = a.sign, sb = op * b.sign;
  const Bindings names{{"u", a.node}, {"v", b.node}};
  if (sa > 0 && sb > 0) return {"u + v", names, +1};
  if (sa > 0) return {"u - v", names, +1};
  if (sb > 0) return {"v - u", names, +1};
  return {"u + v", names, -1};
}

SignedSum negated(SignedSum s) {
  s.sign = -s.sign;
  return s;
}

SignedValue evaluate(RealKernel& K, const SignedSum& s, const std::string& label) {
  if (s.zero()) return {-1, +1};
  return {K.label(K.value(s.sum, s.names), label), s.sign};
}

namespace {

void require_positive(const std::vector<SignedValue>& v, const char* module) {
  for (const SignedValue& x : v)
    if (x.sign < 0) throw std::runtime_error(std::string(module) + " takes values that carry no sign");
}

int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

}  // namespace

// ------------------------------------------------------------ Butterflies

RealModule butterflies_2_r() {
  return [](RealKernel&, const std::vector<SignedValue>& v, int root) {
    if (v.size() != 2) throw std::runtime_error("Butterflies_2_R takes 2 values");
    if (reduce(root, 2) != 1) throw std::runtime_error("Butterflies_2_R: even root power");
    return std::vector<ModuleBin>{{signed_sum(v[0], v[1], +1), {}}, {signed_sum(v[0], v[1], -1), {}}};
  };
}

RealModule butterflies_4_r() {
  return [](RealKernel& K, const std::vector<SignedValue>& v, int root) {
    if (v.size() != 4) throw std::runtime_error("Butterflies_4_R takes 4 values");
    require_positive(v, "Butterflies_4_R");
    const int r = reduce(root, 4);
    if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4_R: root power not prime to 4");
    const Bindings b{{"a", K.label(K.add(v[0].node, v[2].node), "a")},
                     {"b", K.label(K.sub(v[0].node, v[2].node), "b")},
                     {"c", K.label(K.add(v[1].node, v[3].node), "c")},
                     {"d", K.label(K.sub(v[1].node, v[3].node), "d")}};
    ModuleBin x1{{"b", b, +1}, {"d", b, -1}};
    // Root cubed: output 1 is the plain output 3, the conjugate of output 1.
    if (r == 3) x1.im = negated(x1.im);
    return std::vector<ModuleBin>{{{"a + c", b, +1}, {}}, x1, {{"a - c", b, +1}, {}}};
  };
}

// ------------------------------------------------------------ DirectSymmetric_p_R

namespace {

// The plain module's formulas, unscaled, evaluated from left to right; an
// imaginary part with the sign - is the one formed as 0 - s*v.
struct DirectForms {
  std::string x0;
  std::vector<SignedSum> re, im;  // k = 1 .. m (names bound later)
};

const DirectForms& direct_forms(int p) {
  static const std::map<int, DirectForms> forms = {
      {3, {"x0 + a0", {{"x0 - C1*a0", {}, +1}}, {{"S1*b0", {}, -1}}}},
      {5,
       {"a0 + a1 + x0",
        {{"C1*a0 - C2*a1 + x0", {}, +1}, {"x0 - C2*a0 + C1*a1", {}, +1}},
        {{"S2*b1 - S1*b0", {}, +1}, {"S2*b0 + S1*b1", {}, -1}}}},
  };
  auto it = forms.find(p);
  if (it == forms.end()) throw std::runtime_error("no DirectSymmetric_" + std::to_string(p) + "_R module");
  return it->second;
}

// The imaginary part of a conjugate output: the plain formula's terms with
// their signs changed, in pair order, the first positive one in front; when
// every changed term is negative, the sum of their magnitudes carrying -.
SignedSum negated_sine_sum(RealKernel& K, const SignedSum& s) {
  const SumExpr e = parse_sum(s.sum, [&K](const std::string& n) { return K.has_constant(n); });
  struct T {
    int sign, q;
    std::string text;
  };
  std::vector<T> terms;
  for (const SumExpr::Term& t : e.terms) {
    if (t.group || t.constant.empty() || t.name.size() < 2 || t.name[0] != 'b')
      throw std::runtime_error("'" + s.sum + "' is not a sum of sine products");
    terms.push_back({-t.sign * s.sign, std::stoi(t.name.substr(1)), t.constant + "*" + t.name});
  }
  std::stable_sort(terms.begin(), terms.end(), [](const T& a, const T& b) { return a.q < b.q; });
  auto first = std::find_if(terms.begin(), terms.end(), [](const T& t) { return t.sign > 0; });
  int carried = +1;
  if (first == terms.end()) {
    carried = -1;
    for (T& t : terms) t.sign = +1;
  } else {
    std::rotate(terms.begin(), first, first + 1);
  }
  std::string text = terms[0].text;
  for (size_t i = 1; i < terms.size(); ++i) text += (terms[i].sign > 0 ? " + " : " - ") + terms[i].text;
  return {text, s.names, carried};
}

}  // namespace

RealModule direct_symmetric_r(int p) {
  return [p](RealKernel& K, const std::vector<SignedValue>& v, int root) {
    if (static_cast<int>(v.size()) != p) throw std::runtime_error("DirectSymmetric_R: wrong number of values");
    require_positive(v, "DirectSymmetric_R");
    const int r = reduce(root, p);
    if (r == 0) throw std::runtime_error("DirectSymmetric_R: root power not prime to p");
    const DirectForms& f = direct_forms(p);
    std::vector<int> nodes;
    for (const SignedValue& x : v) nodes.push_back(x.node);
    DirectSymmetricR ds(K, nodes, r);
    const int m = ds.m();
    std::vector<ModuleBin> out{{{f.x0, ds.names(), +1}, {}}};
    for (int k1 = 1; k1 <= m; ++k1) {
      const int j = reduce(static_cast<long>(r) * k1, p);
      const int jj = j <= m ? j : p - j;
      ModuleBin b{f.re[jj - 1], f.im[jj - 1]};
      b.re.names = b.im.names = ds.names();
      if (j > m) b.im = negated_sine_sum(K, b.im);
      ds.check(b.re.sum, false, k1, b.re.sign < 0);
      ds.check(b.im.sum, true, k1, b.im.sign < 0);
      out.push_back(b);
    }
    return out;
  };
}

// ------------------------------------------------------------ complex modules

ComplexModule complex_of(RealModule real) {
  return [real](RealKernel& K, const std::vector<SignedValue>& re, const std::vector<SignedValue>& im, int root) {
    if (re.size() != im.size()) throw std::runtime_error("complex module: parts of different lengths");
    const int L = static_cast<int>(re.size()), h = L / 2;
    const std::vector<ModuleBin> R = real(K, re, root), I = real(K, im, root);
    // Each component of R and I becomes a value once, when a sum needs it.
    std::map<std::tuple<int, int, bool>, SignedValue> values;
    auto value = [&](int which, int k, bool imag, bool conj) {
      const auto key = std::make_tuple(which, k, imag);
      auto it = values.find(key);
      if (it == values.end()) {
        const ModuleBin& b = (which == 0 ? R : I)[k];
        const std::string label = std::string(which == 0 ? "R" : "I") + std::to_string(k) + (imag ? "i" : "r");
        it = values.emplace(key, evaluate(K, imag ? b.im : b.re, label)).first;
      }
      SignedValue v = it->second;
      if (conj) v.sign = -v.sign;
      return v;
    };
    std::vector<ModuleBin> out;
    for (int k = 0; k < L; ++k) {
      const bool conj = k > h;
      const int kk = conj ? L - k : k;
      ModuleBin b;
      // Re = Re R[k] - Im I[k]
      if (I[kk].im.zero()) b.re = R[kk].re;
      else b.re = signed_sum(value(0, kk, false, false), value(1, kk, true, conj), -1);
      // Im = Re I[k] + Im R[k]
      if (R[kk].im.zero()) b.im = I[kk].re;
      else b.im = signed_sum(value(1, kk, false, false), value(0, kk, true, conj), +1);
      out.push_back(b);
    }
    return out;
  };
}

// ------------------------------------------------------------ the scheme

std::vector<ModuleBin> good_thomas_real(RealKernel& K, const GoodThomasR& form, const std::vector<SignedValue>& x,
                                        int root) {
  const int n1 = form.n1, n2 = form.n2, N = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_R: factors not coprime");
  if (static_cast<int>(x.size()) != N) throw std::runtime_error("GoodThomas_R: wrong number of values");
  const int c1 = N / n1, c2 = N / n2;
  const int r1 = reduce(static_cast<long>(c1) * root, n1), r2 = reduce(static_cast<long>(c2) * root, n2);
  const int h1 = n1 / 2;
  auto group_name = [&](int i2) {
    return i2 < static_cast<int>(form.groups.size()) ? form.groups[i2] : "g" + std::to_string(i2) + "_";
  };

  // First stage: every output component of every group becomes a value.
  std::vector<std::vector<SignedValue>> col_re(h1 + 1), col_im(h1 + 1);
  for (int i2 = 0; i2 < n2; ++i2) {
    std::vector<SignedValue> y;
    for (int i1 = 0; i1 < n1; ++i1) y.push_back(x[(c1 * i1 + c2 * i2) % N]);
    const std::vector<ModuleBin> bins = form.first(K, y, r1);
    if (static_cast<int>(bins.size()) != h1 + 1) throw std::runtime_error("GoodThomas_R: first module's outputs");
    for (int k1 = 0; k1 <= h1; ++k1) {
      const bool real_bin = k1 == 0 || 2 * k1 == n1;
      if (real_bin != bins[k1].im.zero()) throw std::runtime_error("GoodThomas_R: a real bin with an imaginary part");
      const std::string g = group_name(i2);
      col_re[k1].push_back(evaluate(K, bins[k1].re, real_bin ? g + std::to_string(k1) : "Re" + g + std::to_string(k1)));
      if (!real_bin) col_im[k1].push_back(evaluate(K, bins[k1].im, "Im" + g + std::to_string(k1)));
    }
  }

  // Second stage and Good's output map.
  std::vector<ModuleBin> X(N / 2 + 1);
  std::vector<char> set(N / 2 + 1, 0);
  for (int k1 = 0; k1 <= h1; ++k1) {
    const bool real_col = k1 == 0 || 2 * k1 == n1;
    const std::vector<ModuleBin> out =
        real_col ? form.second_real(K, col_re[k1], r2) : form.second_complex(K, col_re[k1], col_im[k1], r2);
    const size_t want = real_col ? n2 / 2 + 1 : n2;
    if (out.size() != want) throw std::runtime_error("GoodThomas_R: second module's outputs");
    for (int k2 = 0; k2 < static_cast<int>(out.size()); ++k2) {
      const int k = (c1 * k1 + c2 * k2) % N;
      const int at = k <= N / 2 ? k : N - k;
      if (set[at]++) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at) + " formed twice");
      X[at] = out[k2];
      if (k > N / 2) X[at].im = negated(X[at].im);
      const bool real_bin = at == 0 || 2 * at == N;
      if (real_bin != X[at].im.zero()) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at));
    }
  }
  for (int k = 0; k <= N / 2; ++k)
    if (!set[k]) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(k) + " not formed");
  return X;
}

std::set<Slot> store_half_spectrum(RealKernel& K, const std::vector<ModuleBin>& bins) {
  std::set<Slot> neg;
  auto put = [&](Slot s, const SignedSum& v) {
    if (v.sign < 0) neg.insert(s);
    K.out(s, v.sign > 0 ? "(" + v.sum + ")*s" : "0 - s*(" + v.sum + ")", v.names);
  };
  const int N = K.length();
  if (static_cast<int>(bins.size()) != N / 2 + 1) throw std::runtime_error("half spectrum of the wrong size");
  for (int k = 0; k <= N / 2; ++k) {
    put(Slot::re(k), bins[k].re);
    if (k != 0 && 2 * k != N) put(Slot::im(k), bins[k].im);
  }
  return neg;
}

void good_thomas_real_kernel(RealKernel& K, const GoodThomasR& form, const std::set<Slot>& negated_outputs) {
  std::vector<SignedValue> x;
  for (int i = 0; i < K.length(); ++i) x.push_back({K.x(i), +1});
  const std::set<Slot> neg = store_half_spectrum(K, good_thomas_real(K, form, x));
  auto same = [](const Slot& a, const Slot& b) { return !(a < b) && !(b < a); };
  if (neg.size() != negated_outputs.size() ||
      !std::equal(neg.begin(), neg.end(), negated_outputs.begin(), same)) {
    std::string got;
    for (const Slot& s : neg) got += " " + s.text();
    throw std::runtime_error(K.spec().name + ": the outputs formed as 0 - s*v are" + got +
                             ", not the documented ones");
  }
}

}  // namespace qfxgen
