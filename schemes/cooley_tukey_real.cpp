#include "cooley_tukey_real.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/direct_symmetric_real.h"

namespace qfxgen {

// ------------------------------------------------------------ DirectSymmetric_p_R

DirectForms direct_forms(int p) {
  switch (p) {
    case 3: return {"x0 + a0", {"x0 - C1*a0"}, {"S1*b0"}, {true}};
    case 5:
      return {"a0 + a1 + x0",
              {"C1*a0 - C2*a1 + x0", "x0 - C2*a0 + C1*a1"},
              {"S2*b1 - S1*b0", "S2*b0 + S1*b1"},
              {false, true}};
    case 7:
      return {"a0 + a1 + a2 + x0",
              {"C1*a0 - C2*a1 - C3*a2 + x0", "x0 - C2*a0 - C3*a1 + C1*a2", "x0 - C3*a0 + C1*a1 - C2*a2"},
              {"S2*b1 - S1*b0 + S3*b2", "S2*b0 + S3*b1 + S1*b2", "S2*b2 - S3*b0 - S1*b1"},
              {false, true, false}};
  }
  throw std::runtime_error("no direct forms of length " + std::to_string(p));
}

RealModule direct_symmetric_real(int p, const DirectForms& forms) {
  const int m = (p - 1) / 2;
  if (static_cast<int>(forms.re.size()) != m || static_cast<int>(forms.im.size()) != m ||
      static_cast<int>(forms.im_neg.size()) != m)
    throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + "_R: a form for every output");
  return [p, m, forms](RealKernel& K, const std::vector<HeldValue>& v, int r, bool last) {
    if (static_cast<int>(v.size()) != p) throw std::runtime_error("DirectSymmetric_R: wrong number of inputs");
    r = ((r % p) + p) % p;
    if (r == 0) throw std::runtime_error("DirectSymmetric_R: root power a multiple of p");
    std::vector<int> nodes;
    for (const HeldValue& h : v) {
      if (h.neg || h.open) throw std::runtime_error("DirectSymmetric_R takes rounded values held positive");
      nodes.push_back(h.node);
    }
    DirectSymmetricR ds(K, nodes, r);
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
    z[0].re = HeldValue{K.value(forms.x0, ds.names())};
    for (int k = 1; k <= m; ++k) {
      // Output k of the rotated module is the plain output r*k mod p, or
      // the conjugate of the plain output p - (r*k mod p).
      int kk = static_cast<int>((static_cast<long>(r) * k) % p);
      const bool conjugate = kk > m;
      if (conjugate) kk = p - kk;
      const std::string& re = forms.re[kk - 1];
      const std::string& im = forms.im[kk - 1];
      const bool neg = forms.im_neg[kk - 1] != conjugate;
      ds.check(re, false, k, false);
      ds.check(im, true, k, neg);
      z[k].re = step(re, false);
      z[k].im = step(im, neg);
    }
    return z;
  };
}

// ------------------------------------------------------------ complex modules

namespace {

using Part = HeldValue HeldComplex::*;
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

// Y = P - i*Q and its partner P + i*Q.
HeldComplex minus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  return {held_sum(K, {term(P.re), term(Q.im)}), held_sum(K, {term(P.im), term(Q.re, -1)})};
}
HeldComplex plus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q) {
  return {held_sum(K, {term(P.re), term(Q.im, -1)}), held_sum(K, {term(P.im), term(Q.re)})};
}

void expect_size(const std::vector<HeldComplex>& g, size_t n, const char* what) {
  if (g.size() != n) throw std::runtime_error(std::string(what) + ": wrong number of inputs");
}

}  // namespace

ComplexModule direct_symmetric3_complex() {
  return [](RealKernel& K, const std::vector<HeldComplex>& g, int) {
    expect_size(g, 3, "DirectSymmetric_3");
    HeldComplex Y0, M, T;
    for (Part P : kParts) {
      const HeldValue S = held_sum(K, {term(g[1].*P), term(g[2].*P)});
      const HeldValue D = held_sum(K, {term(g[1].*P), term(g[2].*P, -1)});
      Y0.*P = held_sum(K, {term(g[0].*P), term(S)});
      M.*P = held_sum(K, {term(g[0].*P), term("C1", S, -1)});
      T.*P = held_sum(K, {term("S1", D)});
    }
    return std::vector<HeldComplex>{Y0, minus_i(K, M, T), plus_i(K, M, T)};
  };
}

ComplexModule direct_symmetric5_complex() {
  return [](RealKernel& K, const std::vector<HeldComplex>& g, int) {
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
      E1.*P = held_sum(K, {term("S1", b0), term("S2", b1, -1)});
      E2.*P = held_sum(K, {term("S2", b0), term("S1", b1)});
    }
    return std::vector<HeldComplex>{Y0, minus_i(K, R1, E1), minus_i(K, R2, E2), plus_i(K, R2, E2),
                                    plus_i(K, R1, E1)};
  };
}

ComplexModule direct_symmetric7_complex(int c1b_column) {
  return [c1b_column](RealKernel& K, const std::vector<HeldComplex>& g, int column) {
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
      if (imag)  // Im Q3 = M3 = (s3*E1 + s1*E2) - s2*E3
        Q[2].*part = held_sum(K, {term("S3", E1), term("S1", E2), term("S2", E3, -1)});
      else  // Re Q3 = -N3, N3 = (s2*E3 - s3*E1) - s1*E2
        Q[2].*part = held_sum(K, {term("S2", E3, -1), term("S3", E1), term("S1", E2)});
    }
    std::vector<HeldComplex> y(7);
    y[0] = Y0;
    for (int k = 1; k <= 3; ++k) {
      y[k] = minus_i(K, P[k - 1], Q[k - 1]);
      y[7 - k] = plus_i(K, P[k - 1], Q[k - 1]);
    }
    return y;
  };
}

// ------------------------------------------------------------ the two stages

RealSpectrum cooley_tukey_real(RealKernel& K, const CooleyTukeyReal& ct, const std::vector<HeldValue>& y, int r,
                               bool last) {
  const int r1 = ct.r1, r2 = ct.r2, n = r1 * r2;
  if (r1 % 2 == 0 || r2 % 2 == 0) throw std::runtime_error("CooleyTukey_R: odd factors only");
  if (static_cast<int>(y.size()) != n) throw std::runtime_error("CooleyTukey_R: wrong number of inputs");
  r = ((r % n) + n) % n;
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_R: root power not prime to the length");
  const int h1 = r1 / 2, h2 = r2 / 2;

  // First stage: subsequence c is y[c + r2*j], j = 0 .. r1-1.
  std::vector<RealSpectrum> u(r2);
  for (int c = 0; c < r2; ++c) {
    std::vector<HeldValue> sub;
    for (int j = 0; j < r1; ++j) sub.push_back(y[c + r2 * j]);
    u[c] = ct.first(K, sub, r % r1, false);
  }

  RealSpectrum z(n / 2 + 1);
  std::vector<int> set(n / 2 + 1, 0);
  auto put = [&](int bin, const HeldComplex& v) {
    if (bin <= n / 2) {
      z[bin] = v;
      ++set[bin];
    } else {
      z[n - bin] = conj(v);
      ++set[n - bin];
    }
  };

  // Column 0: the real outputs 0 of the subsequences.
  std::vector<HeldValue> col0;
  for (int c = 0; c < r2; ++c) col0.push_back(u[c][0].re);
  const RealSpectrum w = ct.column0(K, col0, r % r2, last);
  for (int k2 = 0; k2 <= h2; ++k2) put(r1 * k2, w[k2]);

  // Columns k1 = 1 .. r1/2: twiddles w_N^(r*c*k1), then the complex module,
  // whose rotated output k2 is its plain output r*k2 mod r2.
  for (int k1 = 1; k1 <= h1; ++k1) {
    std::vector<HeldComplex> col;
    for (int c = 0; c < r2; ++c)
      col.push_back(c == 0 ? u[0][k1] : twiddle(K, u[c][k1], (static_cast<long>(r) * c * k1) % n, n));
    const std::vector<HeldComplex> out = ct.columns(K, col, k1);
    for (int k2 = 0; k2 < r2; ++k2) put(k1 + r1 * k2, out[(static_cast<long>(r) * k2) % r2]);
  }
  for (int k = 0; k <= n / 2; ++k)
    if (set[k] != 1) throw std::runtime_error("CooleyTukey_R: bin " + std::to_string(k) + " not formed once");
  return z;
}

RealModule cooley_tukey_real_module(const CooleyTukeyReal& ct) {
  return [ct](RealKernel& K, const std::vector<HeldValue>& y, int r, bool last) {
    return cooley_tukey_real(K, ct, y, r, last);
  };
}

CooleyTukeyReal cooley_tukey_9_r() {
  const RealModule ds3 = direct_symmetric_real(3, direct_forms(3));
  return {3, 3, ds3, ds3, direct_symmetric3_complex()};
}

CooleyTukeyReal cooley_tukey_27_r() {
  return {9, 3, cooley_tukey_real_module(cooley_tukey_9_r()), direct_symmetric_real(3, direct_forms(3)),
          direct_symmetric3_complex()};
}

CooleyTukeyReal cooley_tukey_25_r() {
  // Column 0 forms Y0 = (y0 + a0) + a1 and Re Y1 = (C1*a0 + y0) - C2*a1.
  DirectForms column0 = direct_forms(5);
  column0.x0 = "x0 + a0 + a1";
  column0.re[0] = "C1*a0 + x0 - C2*a1";
  return {5, 5, direct_symmetric_real(5, direct_forms(5)), direct_symmetric_real(5, column0),
          direct_symmetric5_complex()};
}

CooleyTukeyReal cooley_tukey_49_r() {
  // The real column forms G0 = ((g0 + A1) + A2) + A3 and
  // C1a = ((c1*A1 + g0) - c2*A2) - c3*A3.
  DirectForms column0 = direct_forms(7);
  column0.x0 = "x0 + a0 + a1 + a2";
  column0.re[0] = "C1*a0 + x0 - C2*a1 - C3*a2";
  return {7, 7, direct_symmetric_real(7, direct_forms(7)), direct_symmetric_real(7, column0),
          direct_symmetric7_complex(2)};
}

// ------------------------------------------------------------ kernels

KernelSpec cooley_tukey_real_kernel(const CooleyTukeyRealKernel& d, Format fmt, Prec prec, const std::string& recipe) {
  RealKernel K(Family::RealForward, fmt, d.n, prec, recipe, d.scheme);
  for (const PrintedConstant& c : d.constants)
    K.constant(c.name, printed_f64(c.name + " of length " + std::to_string(d.n), c.value, c.printed));
  std::vector<HeldValue> x;
  for (int i = 0; i < d.n; ++i) x.push_back(HeldValue{K.x(i)});
  const RealSpectrum z = cooley_tukey_real(K, d.module, x, 1, true);

  auto put = [&K](Slot s, const HeldValue& v) {
    if (v.open) K.out(s, Wide{v.node}, v.neg);
    else K.out(s, v.node, v.neg);
  };
  std::string wrong;
  for (int k = 0; k <= d.n / 2; ++k) {
    if (z[k].re.neg) wrong += " Re X[" + std::to_string(k) + "] held negative;";
    put(Slot::re(k), z[k].re);
    if (k == 0) continue;
    const bool want = std::find(d.negated_imag.begin(), d.negated_imag.end(), k) != d.negated_imag.end();
    if (z[k].im.neg != want) wrong += " Im X[" + std::to_string(k) + "] " + (want ? "not " : "") + "negated;";
    put(Slot::im(k), z[k].im);
  }
  if (!wrong.empty()) throw std::runtime_error(K.spec().name + ": sign forms differ:" + wrong);
  return expect_steps(K.finish(), d.products, d.steps, d.double_scaled);
}

}  // namespace qfxgen
