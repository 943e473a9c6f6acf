/*
 * Writes the 7-point DFT as formula strings for complex, real and Hermitian input, and as a
 * complex module on held values. Three mirrored pairs give three cosine and three sine sums, and
 * sums number k are joined into bins k and 7 - k. Several branches compute one value in different
 * term orders; they are not interchangeable, because the order decides the rounding.
 */
#include "modules/direct_symmetric/modules.h"

#include <stdexcept>

namespace qfxgen {

// The coefficient of pair j in sum k follows from j*k modulo 7. For k = 2 and j = 3 the product 6
// is -1, so t3 takes C1 in A2 and d3 takes -S1 in B2. C2 and C3 are magnitudes of negative
// cosines, hence their minus signs.
SymmetricForm direct_symmetric_7_form() {
  return {7,
          {"t1 = y1 + y6", "d1 = y1 - y6", "t2 = y2 + y5", "d2 = y2 - y5", "t3 = y3 + y4", "d3 = y3 - y4",
           "Y0 = y0 + (t1 + (t2 + t3))", "A1 = y0 + C1*t1 - C2*t2 - C3*t3", "B1 = S1*d1 + S2*d2 + S3*d3",
           "A2 = y0 - C2*t1 - C3*t2 + C1*t3", "B2 = S2*d1 - (S3*d2 + S1*d3)", "A3 = y0 - C3*t1 + C1*t2 - C2*t3",
           "B3 = S3*d1 - S1*d2 + S2*d3"}};
}

// Here b1 and b2 stand for the reversed differences, so their signs are opposite to those of d2
// and d3 above. Only the second sine sum has a positive b0 term, and only its flag is true.
DirectSymmetricRForm direct_symmetric_7_r_form() {
  return {7,
          "a0 + a1 + a2 + x0",
          {"C1*a0 - C2*a1 - C3*a2 + x0", "x0 - C2*a0 - C3*a1 + C1*a2", "x0 - C3*a0 + C1*a1 - C2*a2"},
          {"S2*b1 - S1*b0 + S3*b2", "S2*b0 + S3*b1 + S1*b2", "S2*b2 - S3*b0 - S1*b1"},
          {false, true, false},
          "",
          false};
}

// The exact values are the same in each order. Bins132 takes pair 3 before pair 2 throughout,
// while Columns differs from Bins123 only in where r0 enters the zero sum and the first cosine
// sum.
DirectSymmetricHForm direct_symmetric_7_h_form(DirectSymmetricHOrder order) {
  if (order == DirectSymmetricHOrder::Bins123)
    return {"a1 + a2 + a3 + r0",
            {{"C1*a1 - C2*a2 - C3*a3 + r0", "S1*b1 + S2*b2 + S3*b3"},
             {"r0 - C2*a1 - C3*a2 + C1*a3", "S2*b1 - S3*b2 - S1*b3"},
             {"r0 - C3*a1 + C1*a2 - C2*a3", "S3*b1 - S1*b2 + S2*b3"}}};
  if (order == DirectSymmetricHOrder::Bins132)
    return {"a1 + a3 + a2 + r0",
            {{"C1*a1 - C3*a3 - C2*a2 + r0", "S1*b1 + S3*b3 + S2*b2"},
             {"r0 - C2*a1 + C1*a3 - C3*a2", "S2*b1 - S1*b3 - S3*b2"},
             {"r0 - C3*a1 - C2*a3 + C1*a2", "S3*b1 + S2*b3 - S1*b2"}}};
  if (order == DirectSymmetricHOrder::Columns)
    return {"r0 + a1 + a2 + a3",
            {{"C1*a1 + r0 - C2*a2 - C3*a3", "S1*b1 + S2*b2 + S3*b3"},
             {"r0 - C2*a1 - C3*a2 + C1*a3", "S2*b1 - S3*b2 - S1*b3"},
             {"r0 - C3*a1 + C1*a2 - C2*a3", "S3*b1 - S1*b2 + S2*b3"}}};
  throw std::runtime_error("DirectSymmetric_7_H has no form in this order");
}

namespace {

using Part = HeldValue HeldComplex::*;
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

// Both arguments select groupings only. A c1b_column that matches no call.column leaves the
// imaginary part of P[0] grouped like the real part.
Module<ComplexForm> direct_symmetric_7_complex(int c1b_column, bool q3_exchanged) {
  return {"DirectSymmetric_7", 7, [c1b_column, q3_exchanged](RealKernel& K, const std::vector<HeldComplex>& g,
                                                             const ModuleCall& call) {
    if (g.size() != 7) throw std::runtime_error("DirectSymmetric_7: wrong number of inputs");
    HeldComplex Y0, P[3], Q[3];
    for (Part part : kParts) {
      const HeldValue g0 = g[0].*part;
      const HeldValue A1 = held_sum(K, {term(g[1].*part), term(g[6].*part)});
      const HeldValue A2 = held_sum(K, {term(g[5].*part), term(g[2].*part)});
      const HeldValue A3 = held_sum(K, {term(g[4].*part), term(g[3].*part)});
      const HeldValue E1 = held_sum(K, {term(g[1].*part), term(g[6].*part, -1)});
      // E2 and E3 are taken backwards, as are the sums A2 and A3, so S2*E2 and S3*E3 are
      // subtracted in Q[0].
      const HeldValue E2 = held_sum(K, {term(g[5].*part), term(g[2].*part, -1)});
      const HeldValue E3 = held_sum(K, {term(g[4].*part), term(g[3].*part, -1)});
      const bool imag = part == &HeldComplex::im;
      // G0 = ((g0 + A1) + A2) + A3
      Y0.*part = held_sum(K, {term(g0), term(A1), term(A2), term(A3)});
      if (imag && call.column == c1b_column)  // C1b = ((g0 - c2*A2) + c1*A1) - c3*A3
        P[0].*part = held_sum(K, {term(g0), term("C2", A2, -1), term("C1", A1), term("C3", A3, -1)});
      else  // C1a = ((c1*A1 + g0) - c2*A2) - c3*A3
        P[0].*part = held_sum(K, {term("C1", A1), term(g0), term("C2", A2, -1), term("C3", A3, -1)});
      // C2 = ((g0 - c2*A1) - c3*A2) + c1*A3; C3 = ((g0 - c3*A1) + c1*A2) - c2*A3
      P[1].*part = held_sum(K, {term(g0), term("C2", A1, -1), term("C3", A2, -1), term("C1", A3)});
      P[2].*part = held_sum(K, {term(g0), term("C3", A1, -1), term("C1", A2), term("C2", A3, -1)});
      // Q1 = -N1, N1 = (s2*E2 - s1*E1) + s3*E3; Q2 = N2 = (s2*E1 + s3*E2) + s1*E3
      Q[0].*part = held_sum(K, {term("S2", E2, -1), term("S1", E1), term("S3", E3, -1)});
      Q[1].*part = held_sum(K, {term("S2", E1), term("S3", E2), term("S1", E3)});
      // With q3_exchanged false the imaginary part comes here and the real part goes to the other
      // branch; with true they swap. Both branches have the same exact value.
      if (imag != q3_exchanged)  // M3 = (s3*E1 + s1*E2) - s2*E3
        Q[2].*part = held_sum(K, {term("S3", E1), term("S1", E2), term("S2", E3, -1)});
      else  // -N3, N3 = (s2*E3 - s3*E1) - s1*E2
        Q[2].*part = held_sum(K, {term("S2", E3, -1), term("S3", E1), term("S1", E2)});
    }
    std::vector<HeldComplex> y(7);
    y[0] = Y0;
    // k = 1, 2, 3 fills the bin pairs 1 and 6, 2 and 5, 3 and 4, so together with y[0] each bin is
    // set once.
    for (int k = 1; k <= 3; ++k) {
      y[k] = held_minus_i(K, P[k - 1], Q[k - 1]);
      y[7 - k] = held_plus_i(K, P[k - 1], Q[k - 1]);
    }
    // The bins are in order for the plain root; the sums do not depend on call.power, since a
    // power prime to 7 only reorders them.
    return root_rotated(y, call.power);
  }};
}

}  // namespace qfxgen
