/*
 * Builds the DFT of N = n1*n2 values from smaller modules by the prime-factor method, for real
 * input and for complex values. Good's index map spreads the input over n2 groups, the first
 * module runs on each group, and the second module runs across the groups for one output index at
 * a time. The same map places the results, which needs coprime factors to reach each position
 * once. The real version works on half spectra and checks which bins have been filled, since two
 * index pairs may fold onto one bin.
 */
#include "good_thomas_real.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {
namespace {

// The remainder of a negative number is not positive in C++, so n is added before the second
// remainder: reduce(-1, 5) is (-1 + 5) % 5 = 4.
int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

}  // namespace

RealSpectrum good_thomas_real(RealKernel& K, const GoodThomasR& form, const std::vector<HeldValue>& x, int root,
                              bool last) {
  const int n1 = form.n1, n2 = form.n2, N = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_R: factors not coprime");
  if (static_cast<int>(x.size()) != N) throw std::runtime_error("GoodThomas_R: wrong number of values");
  const int c1 = N / n1, c2 = N / n2;
  // Each module gets its own root power. For n1 = 3, n2 = 4 and root 1, c1 = 4 and c2 = 3 give r1
  // = 4 mod 3 = 1 and r2 = 3 mod 4 = 3.
  const int r1 = reduce(static_cast<long>(c1) * root, n1), r2 = reduce(static_cast<long>(c2) * root, n2);
  const int h1 = n1 / 2;
  auto group_name = [&](int i2) {
    return i2 < static_cast<int>(form.groups.size()) ? form.groups[i2] : "g" + std::to_string(i2) + "_";
  };

  // First stage: every output component of every group a rounded value.
  std::vector<std::vector<HeldComplex>> col(h1 + 1);
  for (int i2 = 0; i2 < n2; ++i2) {
    std::vector<HeldValue> y;
    for (int i1 = 0; i1 < n1; ++i1) y.push_back(x[(c1 * i1 + c2 * i2) % N]);
    // The caller's `last` is not passed on, because these outputs still feed the second stage.
    const RealSpectrum bins = form.first(K, y, r1, false);
    if (static_cast<int>(bins.size()) != h1 + 1) throw std::runtime_error("GoodThomas_R: first module's outputs");
    for (int k1 = 0; k1 <= h1; ++k1) {
      const bool real_bin = k1 == 0 || 2 * k1 == n1;
      // The second stage picks its module by column index alone, so the presence of an imaginary
      // part has to agree with that index here.
      if (real_bin != absent(bins[k1].im)) throw std::runtime_error("GoodThomas_R: a real bin with an imaginary part");
      const std::string g = group_name(i2) + std::to_string(k1);
      K.label(bins[k1].re.node, real_bin ? g : "Re" + g);
      if (!real_bin) K.label(bins[k1].im.node, "Im" + g);
      col[k1].push_back(bins[k1]);
    }
  }

  // Second stage and Good's output map.
  RealSpectrum X(N / 2 + 1);
  std::vector<char> set(N / 2 + 1, 0);
  for (int k1 = 0; k1 <= h1; ++k1) {
    const bool real_col = k1 == 0 || 2 * k1 == n1;
    std::vector<HeldComplex> out;
    if (real_col) {
      std::vector<HeldValue> re;
      for (const HeldComplex& z : col[k1]) re.push_back(z.re);
      out = form.second_real(K, re, r2, last);
    } else {
      out = form.second_complex(K, col[k1], r2, k1);
    }
    const size_t want = real_col ? n2 / 2 + 1 : n2;
    if (out.size() != want) throw std::runtime_error("GoodThomas_R: second module's outputs");
    for (int k2 = 0; k2 < static_cast<int>(out.size()); ++k2) {
      const int k = (c1 * k1 + c2 * k2) % N;
      // With n1 = 3 and n2 = 4, k1 = k2 = 1 gives k = 4 + 3 = 7, above N/2 = 6, so the output is
      // stored conjugated as bin 5.
      const int at = k <= N / 2 ? k : N - k;
      if (set[at]++) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at) + " formed twice");
      X[at] = k > N / 2 ? conj(out[k2]) : out[k2];
      const bool real_bin = at == 0 || 2 * at == N;
      if (real_bin != absent(X[at].im)) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at));
    }
  }
  for (int k = 0; k <= N / 2; ++k)
    if (!set[k]) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(k) + " not formed");
  return X;
}

RealModule good_thomas_real_module(const GoodThomasR& form) {
  return [form](RealKernel& K, const std::vector<HeldValue>& x, int root, bool last) {
    return good_thomas_real(K, form, x, root, last);
  };
}

ComplexModule good_thomas_complex(int n1, int n2, ComplexModule first, ComplexModule second, SecondColumn told) {
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas: factors not coprime");
  return [n1, n2, first, second, told](RealKernel& K, const std::vector<HeldComplex>& y, int root, int column) {
    const int L = n1 * n2, c1 = L / n1, c2 = L / n2;
    if (static_cast<int>(y.size()) != L) throw std::runtime_error("GoodThomas: wrong number of values");
    const int r1 = reduce(static_cast<long>(c1) * root, n1), r2 = reduce(static_cast<long>(c2) * root, n2);
    std::vector<std::vector<HeldComplex>> groups;
    for (int i2 = 0; i2 < n2; ++i2) {
      std::vector<HeldComplex> g;
      for (int i1 = 0; i1 < n1; ++i1) g.push_back(y[(c1 * i1 + c2 * i2) % L]);
      groups.push_back(first(K, g, r1, column));
      if (static_cast<int>(groups.back().size()) != n1) throw std::runtime_error("GoodThomas: first module's outputs");
    }
    std::vector<HeldComplex> out(L);
    for (int k1 = 0; k1 < n1; ++k1) {
      std::vector<HeldComplex> col;
      for (int i2 = 0; i2 < n2; ++i2) col.push_back(groups[i2][k1]);
      // `told` changes just the column number handed to `second`, not its data or root power.
      const std::vector<HeldComplex> z = second(K, col, r2, told == SecondColumn::OutputIndex ? k1 : column);
      if (static_cast<int>(z.size()) != n2) throw std::runtime_error("GoodThomas: second module's outputs");
      for (int k2 = 0; k2 < n2; ++k2) out[(c1 * k1 + c2 * k2) % L] = z[k2];
    }
    return out;
  };
}

}  // namespace qfxgen
