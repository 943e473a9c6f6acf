/*
 * Builds two real-input modules as closures that put their arithmetic into the kernel's graph when
 * run: a split into 2 x L points for odd L, and a 27-point transform as three 9-point modules
 * followed by 3-point ones. In single precision some values travel unrounded: three_open_zero
 * leaves its output 0 as a double sum, the 9-point module hands it on as output 1, and
 * open_twiddle takes it and rounds once after the rotation. An open value must therefore reach
 * open_twiddle and no other step. Both modules count how often each half-spectrum bin is written
 * and throw unless it is exactly once.
 */
#include "cooley_tukey_27_wide.h"

#include <stdexcept>

#include "schemes/cooley_tukey_real.h"
#include "schemes/real_modules.h"

namespace qfxgen {
namespace {

// The remainder of a negative r is negative in C++, so n is added before the second remainder: r =
// -1, n = 27 gives 26.
int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

// A double value and the sign it stands for.
struct WideSigned {
  int node;
  int sign;
};
// Accumulates signed double terms by the sign rule of held_sum.
WideSigned accumulate(Graph& g, const std::vector<WideSigned>& terms) {
  // The result is negative only if all terms are: (-a, -b) gives the node a + b with sign -1,
  // while (-a, +b) gives b - a with sign +1. An empty list returns node -1, which is no valid
  // operand.
  WideSigned acc{-1, 0};
  for (const WideSigned& t : terms) {
    if (acc.node < 0) acc = t;
    else if (t.sign == acc.sign) acc.node = g.add(acc.node, t.node);
    else if (acc.sign > 0) acc.node = g.sub(acc.node, t.node);
    else acc = {g.sub(t.node, acc.node), +1};
  }
  return acc;
}

// a + p of two rounded held values as a double sum of their widened values,
// left open.
HeldValue open_sum(RealKernel& K, HeldValue a, HeldValue p) {
  // Both operands get widened below, so a part that is already an open double is refused.
  if (a.open || p.open) throw std::runtime_error(K.kernel().name + ": an open value in a double sum");
  const WideSigned s = accumulate(K.graph(), {{K.widen(a.node).node, a.neg ? -1 : 1},
                                              {K.widen(p.node).node, p.neg ? -1 : 1}});
  HeldValue v;
  v.node = s.node;
  v.neg = s.sign < 0;
  v.open = true;
  return v;
}

// u times w_n^m on open double parts, the terms in the order of twiddle():
// (cos*a + sin*b) + i*(cos*b - sin*a), each part rounded once.
HeldComplex open_twiddle(RealKernel& K, const HeldComplex& u, long m, long n) {
  Graph& g = K.graph();
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  auto prod = [&](const std::string& e, HeldValue v, int sign) {
    // The node is used as a double operand without widening, so both parts of u must be open.
    return WideSigned{g.mul(v.node, g.constant(e)), sign * (v.neg ? -1 : 1)};
  };
  auto rounded = [&](WideSigned w) {
    HeldValue v;
    v.node = K.round(Wide{w.node});
    v.neg = w.sign < 0;
    return v;
  };
  HeldComplex v;
  v.re = rounded(accumulate(g, {prod(c.entry, u.re, c.sign), prod(s.entry, u.im, s.sign)}));
  v.im = rounded(accumulate(g, {prod(c.entry, u.im, c.sign), prod(s.entry, u.re, -s.sign)}));
  return v;
}

// The complex DirectSymmetric_3 of the 9-point module with its output 0
// left as an open double sum: S = B + C, D = B - C, M = A - c1*S, T = s1*D;
// output 1 = (Re M + Im T, Im M - Re T), output 2 = (Re M - Im T,
// Im M + Re T) before the root.
ComplexModule three_open_zero(const std::string& c1, const std::string& s1) {
  return [c1, s1](RealKernel& K, const std::vector<HeldComplex>& g, int r, int) {
    if (g.size() != 3) throw std::runtime_error("DirectSymmetric_3 takes 3 values");
    HeldComplex Y0, M, T;
    for (HeldValue HeldComplex::*P : {&HeldComplex::re, &HeldComplex::im}) {
      const HeldValue S = held_sum(K, {term(g[1].*P), term(g[2].*P)});
      const HeldValue D = held_sum(K, {term(g[1].*P), term(g[2].*P, -1)});
      Y0.*P = open_sum(K, g[0].*P, S);
      M.*P = held_sum(K, {term(g[0].*P), term(c1, S, -1)});
      T.*P = held_sum(K, {term(s1, D)});
    }
    const HeldComplex minus{held_sum(K, {term(M.re), term(T.im)}), held_sum(K, {term(M.im), term(T.re, -1)})};
    const HeldComplex plus{held_sum(K, {term(M.re), term(T.im, -1)}), held_sum(K, {term(M.im), term(T.re)})};
    // The inputs do not depend on the root; r = 2 mod 3 conjugates it, which only exchanges
    // outputs 1 and 2.
    if (reduce(r, 3) == 1) return std::vector<HeldComplex>{Y0, minus, plus};
    return std::vector<HeldComplex>{Y0, plus, minus};
  };
}

}  // namespace

RealModule good_thomas_2_r(RealModule on_sums, RealModule on_differences) {
  return [on_sums, on_differences](RealKernel& K, const std::vector<HeldValue>& x, int root, bool last) {
    const int N = static_cast<int>(x.size()), L = N / 2;
    if (N % 4 != 2) throw std::runtime_error("GoodThomas_R 2 x L: L odd");
    std::vector<HeldValue> u, d;
    for (int m = 0; m < L; ++m) {
      const RealSpectrum b = butterflies_2_r()(K, {x[(2 * m) % N], x[(2 * m + L) % N]}, 1, false);
      u.push_back(b[0].re);
      d.push_back(b[1].re);
    }
    // The inputs sit at even steps 2*m, and w_N^2 = w_L, hence the doubled root for both halves.
    const int r = reduce(2L * root, L);
    const RealSpectrum A = on_sums(K, u, r, last), B = on_differences(K, d, r, last);
    RealSpectrum X(L + 1);
    std::vector<int> set(L + 1, 0);
    auto put = [&](int k, const HeldComplex& v) {
      k = reduce(k, N);
      const int at = k <= L ? k : N - k;
      X[at] = k <= L ? v : conj(v);
      ++set[at];
    };
    // For N = 54 the sums fill the even bins 0 to 26; the differences start at 27, and 29 folds to
    // 25, down to 53, which folds to 1.
    for (int k2 = 0; k2 <= L / 2; ++k2) {
      put(2 * k2, A.at(k2));
      put(L + 2 * k2, B.at(k2));
    }
    for (int k = 0; k <= L; ++k)
      if (set[k] != 1) throw std::runtime_error("GoodThomas_R 2 x L: bin " + std::to_string(k) + " not formed once");
    return X;
  };
}

RealModule cooley_tukey_27_r_wide(const std::string& c1, const std::string& s1) {
  return [c1, s1](RealKernel& K, const std::vector<HeldValue>& y, int root, bool last) {
    if (K.prec() == Prec::F64) return cooley_tukey_real(K, cooley_tukey_27_r(), y, root, last);
    if (y.size() != 27) throw std::runtime_error("CooleyTukey_27_R takes 27 values");
    const int r = reduce(root, 27);
    // The exponents r*c*k1 and the inner roots r % 9 and r % 3 permute the bins only when r is
    // prime to 3.
    if (r % 3 == 0) throw std::runtime_error("CooleyTukey_27_R: root power not prime to 27");
    const RealModule ds3 = direct_symmetric_r(3, ConjugateForm::Negated);
    const CooleyTukeyReal nine = cooley_tukey_9_r();
    CooleyTukeyReal nine_open = nine;
    nine_open.columns = three_open_zero(c1, s1);
    // The 9-point modules on y[c + 3*m].
    std::vector<RealSpectrum> u(3);
    // Subsequence 0 gets no twiddle, so nothing would round an open output there; it runs the
    // plain module.
    for (int c = 0; c < 3; ++c) {
      std::vector<HeldValue> sub;
      for (int m = 0; m < 9; ++m) sub.push_back(y[c + 3 * m]);
      u[c] = cooley_tukey_real(K, c == 0 ? nine : nine_open, sub, r % 9, false);
    }
    RealSpectrum z(14);
    std::vector<int> set(14, 0);
    auto put = [&](int bin, const HeldComplex& v) {
      if (bin <= 13) z[bin] = v, ++set[bin];
      else z[27 - bin] = conj(v), ++set[27 - bin];
    };
    // Column 0 is real, so its third output, bin 18, is the conjugate of bin 9 and is not stored.
    // Only this final stage receives `last`.
    const RealSpectrum w = ds3(K, {u[0][0].re, u[1][0].re, u[2][0].re}, r % 3, last);
    put(0, w[0]);
    put(9, w[1]);
    const ComplexModule three = direct_symmetric3_complex(c1, s1);
    for (int k1 = 1; k1 <= 4; ++k1) {
      std::vector<HeldComplex> col{u[0][k1]};
      for (int c = 1; c < 3; ++c) {
        const long m = (static_cast<long>(r) * c * k1) % 27;
        // Only output 1 of the 9-point modules is open; the others are already rounded and take
        // the ordinary twiddle. Here c*k1 is at most 8, so m is never 0.
        col.push_back(k1 == 1 ? open_twiddle(K, u[c][k1], m, 27) : twiddle(K, u[c][k1], m, 27));
      }
      const std::vector<HeldComplex> out = three(K, col, r % 3, k1);
      // Column 4 gives bins 4, 13 and 22, the last kept as the conjugate in bin 5; columns 1 to 4
      // thus cover every bin but 0 and 9.
      for (int k2 = 0; k2 < 3; ++k2) put(k1 + 9 * k2, out[k2]);
    }
    for (int k = 0; k <= 13; ++k)
      if (set[k] != 1) throw std::runtime_error("CooleyTukey_27_R: bin " + std::to_string(k) + " not formed once");
    return z;
  };
}

}  // namespace qfxgen
