#include "good_thomas_hermitian.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

int mod(long a, int n) { return static_cast<int>(((a % n) + n) % n); }

void expect_inputs(const std::vector<HeldComplex>& y, size_t n, const char* what) {
  if (y.size() != n) throw std::runtime_error(std::string(what) + ": wrong number of inputs");
}

int rotation(int r, int l, const char* what) {
  r = mod(r, l);
  if (std::gcd(r, l) != 1) throw std::runtime_error(std::string(what) + ": rotation not prime to the length");
  return r;
}

// A table constant's value by name.
double table_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name) return e.value.at(0);
  throw std::runtime_error(K.spec().name + ": no table constant " + name);
}

// The double value of a written sum over the given values and the kernel's
// constants (for checking a form against the mathematics).
struct DoubleOps {
  RealKernel& K;
  double add(double a, double b) { return a + b; }
  double sub(double a, double b) { return a - b; }
  double mul(double a, const std::string& c) { return a * table_value(K, c); }
};

double evaluate_form(RealKernel& K, const std::string& text, const std::map<std::string, double>& v) {
  const SumExpr e = parse_sum(text, [&K](const std::string& n) { return K.has_constant(n); });
  DoubleOps ops{K};
  return eval_sum(ops, e, v, [](const std::string& c) { return c; });
}

}  // namespace

// ------------------------------------------------------------ real-output modules

HalfSpectrumModule butterflies_2_h() {
  return [](RealKernel& K, const std::vector<HeldComplex>& Y, int) {
    expect_inputs(Y, 2, "Butterflies_2_H");
    return std::vector<HeldValue>{held_sum(K, {term(Y[0].re), term(Y[1].re)}),
                                  held_sum(K, {term(Y[0].re), term(Y[1].re, -1)})};
  };
}

HalfSpectrumModule butterflies_4_h() {
  return [](RealKernel& K, const std::vector<HeldComplex>& Y, int r) {
    expect_inputs(Y, 3, "Butterflies_4_H");
    r = rotation(r, 4, "Butterflies_4_H");
    const HeldValue s = held_sum(K, {term(Y[0].re), term(Y[2].re)});
    const HeldValue d = held_sum(K, {term(Y[0].re), term(Y[2].re, -1)});
    // 2 Re(Y1 w^n) with w = i^r: n = 1 gives -Im Y1 (r = 1) or +Im Y1 (r = 3).
    const int sign = r == 1 ? -1 : +1;
    return std::vector<HeldValue>{held_sum(K, {term(Y[1].re), term(s)}), held_sum(K, {term(Y[1].im, sign), term(d)}),
                                  held_sum(K, {term(s), term(Y[1].re, -1)}),
                                  held_sum(K, {term(d), term(Y[1].im, -sign)})};
  };
}

HalfSpectrumModule direct_symmetric_3_h(SineInput sine) {
  return [sine](RealKernel& K, const std::vector<HeldComplex>& Y, int r) {
    expect_inputs(Y, 2, "DirectSymmetric_3_H");
    r = rotation(r, 3, "DirectSymmetric_3_H");
    const HeldValue y0 = held_sum(K, {term(Y[0].re), term(Y[1].re)});
    const HeldValue t = held_sum(K, {term(Y[0].re), term("half", Y[1].re, -1)});
    HeldValue u = Y[1].im;
    if (sine == SineInput::Undoubled) u = held_sum(K, {term("sq3", Y[1].im)});
    if (sine == SineInput::Doubled) u = held_sum(K, {term("h", Y[1].im)});
    // y[n] = t - u*sin(2 pi r n/3)/sin(pi/3): n = 1 gives t - u for r = 1.
    const int sign = r == 1 ? -1 : +1;
    return std::vector<HeldValue>{y0, held_sum(K, {term(t), term(u, sign)}), held_sum(K, {term(t), term(u, -sign)})};
  };
}

FivePointHForm five_point_h_form_10() {
  FivePointHForm f;
  f.cos_freq1 = "c1*a0 + x0 - c2*a1";
  f.cos_freq2 = "x0 - c2*a0 + c1*a1";
  f.sin_freq1 = "s1*b0 + s2*b1";
  f.sin_freq2 = "s1*b1 - s2*b0";
  f.sin_freq2_negated = true;
  return f;
}

HalfSpectrumModule direct_symmetric_5_h(const FivePointHForm& form) {
  return [form](RealKernel& K, const std::vector<HeldComplex>& Y, int r) {
    expect_inputs(Y, 3, "DirectSymmetric_5_H");
    r = rotation(r, 5, "DirectSymmetric_5_H");
    for (const HeldComplex& y : {Y[1], Y[2]})
      if (y.re.neg || y.im.neg) throw std::runtime_error("DirectSymmetric_5_H takes values held positive");
    if (Y[0].re.neg) throw std::runtime_error("DirectSymmetric_5_H takes values held positive");
    const Bindings names{{"x0", Y[0].re.node}, {"a0", Y[1].re.node}, {"a1", Y[2].re.node},
                         {"b0", Y[1].im.node}, {"b1", Y[2].im.node}};
    const std::string* cos_text[2] = {&form.cos_freq1, &form.cos_freq2};
    const std::string* sin_text[2] = {&form.sin_freq1, &form.sin_freq2};
    const bool sin_neg[2] = {form.sin_freq1_negated, form.sin_freq2_negated};

    // Each written sum against the mathematics at a test point.
    const std::map<std::string, double> at{{"x0", 0.3}, {"a0", -1.7}, {"a1", 2.9}, {"b0", 0.61}, {"b1", -1.3}};
    for (int f = 1; f <= 2; ++f) {
      const double c = 0.3 + (-1.7) * std::cos(2 * M_PI * f / 5) + 2.9 * std::cos(4 * M_PI * f / 5);
      const double s = 0.61 * std::sin(2 * M_PI * f / 5) + (-1.3) * std::sin(4 * M_PI * f / 5);
      const double got_c = evaluate_form(K, *cos_text[f - 1], at);
      const double got_s = evaluate_form(K, *sin_text[f - 1], at) * (sin_neg[f - 1] ? -1 : 1);
      if (std::fabs(got_c - c) > 1e-12 || std::fabs(got_s - s) > 1e-12)
        throw std::runtime_error(K.spec().name + ": a 5-point form is not the transform at frequency " +
                                 std::to_string(f));
    }

    std::vector<HeldValue> y(5);
    y[0] = held_sum(K, {term(Y[0].re), term(Y[1].re), term(Y[2].re)});
    bool done[3] = {false, false, false};
    for (int n = 1; n <= 4; ++n) {
      // Output n and its partner 5 - n share the cosine and sine sums of the
      // frequency f = r*n mod 5 folded into 1 .. 2.
      int f = mod(static_cast<long>(r) * n, 5);
      const bool upper = f > 2;
      if (upper) f = 5 - f;
      if (done[f]) continue;
      done[f] = true;
      const HeldValue t{K.value(*cos_text[f - 1], names)};
      HeldValue u{K.value(*sin_text[f - 1], names)};
      if (sin_neg[f - 1]) u = negated(u);
      // y = t - sin-sum at f = r*n, t + sin-sum at 5 - f; u held as the sine sum.
      const int sign_n = upper ? +1 : -1;
      y[n] = held_sum(K, {term(t), term(u, sign_n)});
      y[5 - n] = held_sum(K, {term(t), term(u, -sign_n)});
    }
    return y;
  };
}

// ------------------------------------------------------------ complex modules

namespace {

using Part = HeldValue HeldComplex::*;
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

InverseComplexModule butterflies_2_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& z, int, HeldSumParts* im0) {
    expect_inputs(z, 2, "Butterflies_2");
    std::vector<HeldComplex> Z(2);
    for (Part P : kParts) {
      if (!(P == &HeldComplex::im && im0)) Z[0].*P = held_sum(K, {term(z[0].*P), term(z[1].*P)});
      Z[1].*P = held_sum(K, {term(z[0].*P), term(z[1].*P, -1)});
    }
    if (im0) *im0 = {z[0].im, z[1].im};
    return Z;
  };
}

InverseComplexModule direct_symmetric_3_inverse(bool g_first) {
  return [g_first](RealKernel& K, const std::vector<HeldComplex>& z, int r, HeldSumParts* im0) {
    expect_inputs(z, 3, "DirectSymmetric_3");
    r = rotation(r, 3, "DirectSymmetric_3");
    HeldComplex G, D, Z0, T;
    for (Part P : kParts) G.*P = held_sum(K, {term(z[1].*P), term(z[2].*P)});
    for (Part P : kParts) D.*P = held_sum(K, {term(z[1].*P), term(z[2].*P, -1)});
    for (Part P : kParts) {
      if (P == &HeldComplex::im && im0) continue;
      Z0.*P = g_first ? held_sum(K, {term(G.*P), term(z[0].*P)}) : held_sum(K, {term(z[0].*P), term(G.*P)});
    }
    if (im0) *im0 = g_first ? HeldSumParts{G.im, z[0].im} : HeldSumParts{z[0].im, G.im};
    for (Part P : kParts) T.*P = held_sum(K, {term(z[0].*P), term("half", G.*P, -1)});
    const HeldValue hi = held_sum(K, {term("h", D.im)});
    const HeldValue hr = held_sum(K, {term("h", D.re)});
    // T + i*h*D for the root exp(+2 pi i/3), T - i*h*D for its square.
    const HeldComplex plus{held_sum(K, {term(T.re), term(hi, -1)}), held_sum(K, {term(T.im), term(hr)})};
    const HeldComplex minus{held_sum(K, {term(T.re), term(hi)}), held_sum(K, {term(T.im), term(hr, -1)})};
    return r == 1 ? std::vector<HeldComplex>{Z0, plus, minus} : std::vector<HeldComplex>{Z0, minus, plus};
  };
}

// ------------------------------------------------------------ the scheme

std::vector<HeldValue> good_thomas_hermitian(RealKernel& K, const GoodThomasH& form, const std::vector<HeldComplex>& X) {
  const int n1 = form.n1, n2 = form.n2, n = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_H: factors not coprime");
  if (static_cast<int>(X.size()) != n / 2 + 1) throw std::runtime_error("GoodThomas_H: wrong half spectrum");
  auto bin = [&](int k) { return k <= n / 2 ? X[k] : conj(X[n - k]); };
  auto self_conjugate = [&](int k2) { return k2 == 0 || 2 * k2 == n2; };

  // First stage: A[j1][k2] for k2 = 0 .. floor(n2/2).
  std::vector<std::vector<HeldComplex>> A(n1, std::vector<HeldComplex>(n2 / 2 + 1));
  for (int k2 = 0; k2 <= n2 / 2; ++k2) {
    std::vector<HeldComplex> col;
    for (int k1 = 0; k1 < n1; ++k1) col.push_back(bin((n2 * k1 + n1 * k2) % n));
    if (self_conjugate(k2)) {
      col.resize(n1 / 2 + 1);
      const std::vector<HeldValue> a = form.first_real(K, col, n2);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = {a[j1], HeldValue{}};
    } else {
      const std::vector<HeldComplex> a = form.first_complex(K, col, n2, nullptr);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = a[j1];
    }
  }

  // Last stage and the output map.
  std::vector<HeldValue> x(n);
  std::vector<int> set(n, 0);
  for (int j1 = 0; j1 < n1; ++j1) {
    const std::vector<HeldValue> y = form.last(K, A[j1], n1);
    for (int j2 = 0; j2 < n2; ++j2) {
      const int idx = (n2 * j1 + n1 * j2) % n;
      x[idx] = y[j2];
      ++set[idx];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("GoodThomas_H: output " + std::to_string(i) + " not formed once");
  return x;
}

}  // namespace qfxgen
