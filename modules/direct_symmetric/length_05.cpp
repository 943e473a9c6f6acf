/*
 * Writes the 5-point DFT as formula strings for complex, real and Hermitian input, and as two
 * modules that compute it on held values. Each one folds the inputs into sums and differences of
 * mirrored pairs, forms two cosine and two sine sums, and joins them into bins 1 and 4 and bins 2
 * and 3. The constants are magnitudes, so the minus of cos(4*pi/5) stands in the formulas. Term
 * order matters, since regrouping changes the rounding.
 */
#include "modules/direct_symmetric/modules.h"

#include <stdexcept>

namespace qfxgen {

// Because d2 runs backwards, S2*d2 enters B1 with a minus and S1*d2 enters B2 with a plus. The
// argument `zero` changes only the grouping of Y0, not its exact value.
SymmetricForm direct_symmetric_5_form(SineForm sine, ZeroSum zero) {
  SymmetricForm f{5,
                  {"t1 = y1 + y4", "t2 = y2 + y3", "d1 = y1 - y4", "d2 = y3 - y2",
                   zero == ZeroSum::PairsFirst ? "Y0 = y0 + (t1 + t2)" : "Y0 = y0 + t1 + t2", "A1 = y0 + C1*t1 - C2*t2",
                   "A2 = y0 - C2*t1 + C1*t2"}};
  // In the other branch B1 has the opposite sign to the Real B1, while B2 keeps its sign.
  if (sine == SineForm::Real)
    f.lines.insert(f.lines.end(), {"B1 = S1*d1 - S2*d2", "B2 = S2*d1 + S1*d2"});
  else
    f.lines.insert(f.lines.end(), {"B1 = iS2*d2 - iS1*d1", "B2 = iS2*d1 + iS1*d2"});
  return f;
}

// The flags run parallel to the sine sums: true stands with the sum whose b0 term is positive,
// false with the one written negated.
DirectSymmetricRForm direct_symmetric_5_r_form() {
  return {5,
          "a0 + a1 + x0",
          {"C1*a0 - C2*a1 + x0", "x0 - C2*a0 + C1*a1"},
          {"S2*b1 - S1*b0", "S2*b0 + S1*b1"},
          {false, true},
          "",
          false};
}

// The two orders differ only in where r0 enters the zero sum and the first cosine sum. Here b2 is
// a difference in index order, so its signs are opposite to those of d2 in the complex form.
DirectSymmetricHForm direct_symmetric_5_h_form(DirectSymmetricHOrder order) {
  if (order == DirectSymmetricHOrder::Bins123)
    return {"a1 + a2 + r0", {{"C1*a1 - C2*a2 + r0", "S1*b1 + S2*b2"}, {"r0 - C2*a1 + C1*a2", "S2*b1 - S1*b2"}}};
  if (order == DirectSymmetricHOrder::Columns)
    return {"r0 + a1 + a2", {{"C1*a1 + r0 - C2*a2", "S1*b1 + S2*b2"}, {"r0 - C2*a1 + C1*a2", "S2*b1 - S1*b2"}}};
  throw std::runtime_error("DirectSymmetric_5_H has no form in this order");
}

std::map<std::string, std::string> direct_symmetric_5_lower_case() {
  return {{"C1", "c1"}, {"C2", "c2"}, {"S1", "s1"}, {"S2", "s2"}};
}

namespace {

using Part = HeldValue HeldComplex::*;
// The constants are real and act on both parts alike, so one loop body serves both.
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

Module<ComplexForm> direct_symmetric_5_complex(bool e1_im_reversed) {
  return {"DirectSymmetric_5", 5, [e1_im_reversed](RealKernel& K, const std::vector<HeldComplex>& g,
                                                   const ModuleCall& call) {
    if (g.size() != 5) throw std::runtime_error("DirectSymmetric_5: wrong number of inputs");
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
      // Both branches give the same E1: for b0 = 2 and b1 = 1 this one forms S2 - 2*S1 and negates
      // it to 2*S1 - S2.
      if (e1_im_reversed && P == &HeldComplex::im)  // -E1 = S2*b1 - S1*b0, held negated
        E1.*P = negated(held_sum(K, {term("S2", b1), term("S1", b0, -1)}));
      else
        E1.*P = held_sum(K, {term("S1", b0), term("S2", b1, -1)});
      E2.*P = held_sum(K, {term("S2", b0), term("S1", b1)});
    }
    // The list holds bins 0 to 4 for the plain root. No sum above uses call.power, because a power
    // prime to 5 only reorders the bins.
    return root_rotated(
        {Y0, held_minus_i(K, R1, E1), held_minus_i(K, R2, E2), held_plus_i(K, R2, E2), held_plus_i(K, R1, E1)},
        call.power);
  }};
}

Module<ComplexForm> direct_symmetric_5_columns(const DirectSymmetric5Constants& c, int p1_y0_first) {
  return {"DirectSymmetric_5", 5, [c, p1_y0_first](RealKernel& K, const std::vector<HeldComplex>& y,
                                                   const ModuleCall& call) {
    if (y.size() != 5) throw std::runtime_error("DirectSymmetric_5 takes 5 values");
    // The signs below are fixed for w5 and the result is not rotated afterwards, so another power
    // must stop here.
    if (reduce(call.power, 5) != 1) throw std::runtime_error("DirectSymmetric_5: only the root w5");
    HeldComplex A1, A2, B1, B2, Z0, P1, P2;
    for (HeldValue HeldComplex::*P : {&HeldComplex::re, &HeldComplex::im}) {
      A1.*P = held_sum(K, {term(y[1].*P), term(y[4].*P)});
      A2.*P = held_sum(K, {term(y[2].*P), term(y[3].*P)});
      B1.*P = held_sum(K, {term(y[1].*P), term(y[4].*P, -1)});
      B2.*P = held_sum(K, {term(y[3].*P), term(y[2].*P, -1)});
      const HeldValue Y0 = y[0].*P;
      Z0.*P = held_sum(K, {term(Y0), term(A1.*P), term(A2.*P)});
      if (P == &HeldComplex::im && call.column == p1_y0_first)
        P1.*P = held_sum(K, {term(Y0), term(c.f2, A2.*P, -1), term(c.f1, A1.*P)});
      else
        P1.*P = held_sum(K, {term(c.f1, A1.*P), term(Y0), term(c.f2, A2.*P, -1)});
      P2.*P = held_sum(K, {term(Y0), term(c.f2, A1.*P, -1), term(c.f1, A2.*P)});
    }
    // The factor -i swaps the parts of a sine sum, so imaginary differences feed the real outputs
    // and real differences the imaginary ones.
    const HeldValue T1 = held_sum(K, {term(c.g1, B1.im), term(c.g2, B2.im, -1)});
    const HeldValue T2 = held_sum(K, {term(c.g2, B1.im), term(c.g1, B2.im)});
    // U1 already carries the minus of -i and U2 does not, which is why Z[1] adds U1 but Z[2]
    // subtracts U2.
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
  }};
}

}  // namespace qfxgen
