/*
 * Builds a 4-point complex transform with the root +i in two step orders, and a composite of
 * length n1*n2 that runs one module over n2 groups and another over the n1 columns of their
 * outputs. The composite passes the column index k1 to the second module, which is how the 4-point
 * module can choose its order per column.
 */
#include "four_point_columns.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {
namespace {

HeldValue sum2(RealKernel& K, HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); }
int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

}  // namespace

ComplexModule butterflies_4_plus_i(const std::set<int>& reversed) {
  return [reversed](RealKernel& K, const std::vector<HeldComplex>& z, int r, int column) {
    if (z.size() != 4) throw std::runtime_error("Butterflies_4 takes 4 values");
    if (reduce(r, 4) != 3) throw std::runtime_error("Butterflies_4: only the root w4^3");
    const HeldValue ar = sum2(K, z[0].re, z[2].re, +1), br = sum2(K, z[1].re, z[3].re, +1);
    const HeldValue cr = sum2(K, z[0].re, z[2].re, -1), dr = sum2(K, z[1].re, z[3].re, -1);
    const HeldValue ai = sum2(K, z[0].im, z[2].im, +1), bi = sum2(K, z[1].im, z[3].im, +1);
    std::vector<HeldComplex> W(4);
    W[0].re = sum2(K, ar, br, +1);
    W[2].re = sum2(K, ar, br, -1);
    W[0].im = sum2(K, ai, bi, +1);
    if (!reversed.count(column)) {
      const HeldValue ci = sum2(K, z[0].im, z[2].im, -1), di = sum2(K, z[1].im, z[3].im, -1);
      W[2].im = sum2(K, ai, bi, -1);
      W[1] = {sum2(K, cr, di, -1), sum2(K, ci, dr, +1)};
      W[3] = {sum2(K, cr, di, +1), sum2(K, ci, dr, -1)};
      return W;
    }
    // The formulas below put a minus on differences of the imaginary inputs by hand, so they
    // require inputs held positive.
    for (const HeldComplex& v : z)
      if (v.im.neg) throw std::runtime_error("Butterflies_4: a reversed column of negated values");
    const HeldValue cq = sum2(K, z[2].im, z[0].im, -1), dq = sum2(K, z[3].im, z[1].im, -1);
    W[2].im = negated(sum2(K, bi, ai, -1));
    // cq = -ci and dq = -di, so the values equal those of the other branch: cr + dq = cr - di, and
    // -(cq - dr) = ci + dr.
    W[1] = {sum2(K, cr, dq, +1), negated(sum2(K, cq, dr, -1))};
    W[3] = {sum2(K, cr, dq, -1), negated(sum2(K, cq, dr, +1))};
    return W;
  };
}

ComplexModule good_thomas_complex_by_column(int n1, int n2, ComplexModule first, ComplexModule second) {
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas: factors not coprime");
  return [n1, n2, first, second](RealKernel& K, const std::vector<HeldComplex>& y, int root, int column) {
    const int L = n1 * n2, c1 = L / n1, c2 = L / n2;
    if (static_cast<int>(y.size()) != L) throw std::runtime_error("GoodThomas: wrong number of values");
    // Each stage's root is rotated by the other factor. For n1 = 3, n2 = 4 and root 1, r1 = 4 mod
    // 3 = 1 and r2 = 3 mod 4 = 3, the power that the 4-point module above accepts.
    const int r1 = reduce(static_cast<long>(c1) * root, n1), r2 = reduce(static_cast<long>(c2) * root, n2);
    std::vector<std::vector<HeldComplex>> groups;
    for (int i2 = 0; i2 < n2; ++i2) {
      std::vector<HeldComplex> g;
      // With the inputs at c1*i1 + c2*i2 and the outputs at c1*k1 + c2*k2, the cross terms of the
      // exponent are multiples of L, so no twiddle factors stand between the stages.
      for (int i1 = 0; i1 < n1; ++i1) g.push_back(y[(c1 * i1 + c2 * i2) % L]);
      groups.push_back(first(K, g, r1, column));
      if (static_cast<int>(groups.back().size()) != n1) throw std::runtime_error("GoodThomas: first module's outputs");
    }
    std::vector<HeldComplex> out(L);
    for (int k1 = 0; k1 < n1; ++k1) {
      std::vector<HeldComplex> col;
      for (int i2 = 0; i2 < n2; ++i2) col.push_back(groups[i2][k1]);
      const std::vector<HeldComplex> z = second(K, col, r2, k1);
      if (static_cast<int>(z.size()) != n2) throw std::runtime_error("GoodThomas: second module's outputs");
      for (int k2 = 0; k2 < n2; ++k2) out[(c1 * k1 + c2 * k2) % L] = z[k2];
    }
    return out;
  };
}

}  // namespace qfxgen
