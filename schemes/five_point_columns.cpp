/*
 * Forms a 5-point complex transform from the symmetric pairs Y1, Y4 and Y2, Y3: their sums give
 * the cosine parts P, their differences the sine parts T and U, and bins k and 5 - k are one
 * cosine part plus and minus one sine part. The column number affects nothing but the term order
 * of one imaginary part.
 */
#include "five_point_columns.h"

#include <stdexcept>

namespace qfxgen {

ComplexModule direct_symmetric5_columns(const FivePointConstants& c, int p1_y0_first) {
  return [c, p1_y0_first](RealKernel& K, const std::vector<HeldComplex>& y, int r, int column) {
    if (y.size() != 5) throw std::runtime_error("DirectSymmetric_5 takes 5 values");
    if (((r % 5) + 5) % 5 != 1) throw std::runtime_error("DirectSymmetric_5: only the root w5");
    HeldComplex A1, A2, B1, B2, Z0, P1, P2;
    for (HeldValue HeldComplex::*P : {&HeldComplex::re, &HeldComplex::im}) {
      A1.*P = held_sum(K, {term(y[1].*P), term(y[4].*P)});
      A2.*P = held_sum(K, {term(y[2].*P), term(y[3].*P)});
      B1.*P = held_sum(K, {term(y[1].*P), term(y[4].*P, -1)});
      B2.*P = held_sum(K, {term(y[3].*P), term(y[2].*P, -1)});
      const HeldValue Y0 = y[0].*P;
      Z0.*P = held_sum(K, {term(Y0), term(A1.*P), term(A2.*P)});
      // The same three terms as in the other branch with Y0 leading: the exact value is equal, the
      // rounding may differ.
      if (P == &HeldComplex::im && column == p1_y0_first)
        P1.*P = held_sum(K, {term(Y0), term(c.f2, A2.*P, -1), term(c.f1, A1.*P)});
      else
        P1.*P = held_sum(K, {term(c.f1, A1.*P), term(Y0), term(c.f2, A2.*P, -1)});
      P2.*P = held_sum(K, {term(Y0), term(c.f2, A1.*P, -1), term(c.f1, A2.*P)});
    }
    // Bin 1 needs -i*(g1*B1 - g2*B2) = T1 + i*U1 and bin 2 needs -i*(g2*B1 + g1*B2) = T2 - i*U2,
    // so U2 enters below with the opposite sign.
    const HeldValue T1 = held_sum(K, {term(c.g1, B1.im), term(c.g2, B2.im, -1)});
    const HeldValue T2 = held_sum(K, {term(c.g2, B1.im), term(c.g1, B2.im)});
    const HeldValue U1 = held_sum(K, {term(c.g2, B2.re), term(c.g1, B1.re, -1)});
    const HeldValue U2 = held_sum(K, {term(c.g2, B1.re), term(c.g1, B2.re)});
    auto sum2 = [&K](HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); };
    std::vector<HeldComplex> Z(5);
    Z[0] = Z0;
    Z[1] = {sum2(P1.re, T1, +1), sum2(P1.im, U1, +1)};
    Z[4] = {sum2(P1.re, T1, -1), sum2(P1.im, U1, -1)};
    Z[2] = {sum2(P2.re, T2, +1), sum2(P2.im, U2, -1)};
    Z[3] = {sum2(P2.re, T2, -1), sum2(P2.im, U2, +1)};
    return Z;
  };
}

}  // namespace qfxgen
