/*
 * Writes the 11-point DFT as formula strings, for complex input in two sign conventions and for
 * real input, and supplies its constants as table entries. Five mirrored pairs feed five cosine
 * sums, which do not depend on the direction, and five sine sums, which do. The pairs are mostly
 * taken in the order 1, 5, 3, 4, 2, and parentheses mark terms to be added first, so both are part
 * of the result's rounding.
 */
#include "modules/direct_symmetric/modules.h"

#include <string>

#include "schemes/good_thomas.h"

namespace qfxgen {

// Differences 2, 4 and 5 are reversed and named e. The coefficient follows from j*k modulo 11: for
// k = 3 and j = 2 the product 6 is -5, which gives -S5 on y2 - y9 and so +S5*e2 in B3. Each sine
// sum of the other direction is the exact negative of its Forward counterpart, in its own
// grouping.
SymmetricForm direct_symmetric_11_form(Direction dir) {
  SymmetricForm f{
      11,
      {"t1 = y1 + y10", "t2 = y2 + y9", "t3 = y3 + y8", "t4 = y4 + y7", "t5 = y5 + y6", "d1 = y1 - y10", "d3 = y3 - y8",
       "e2 = y9 - y2", "e4 = y7 - y4", "e5 = y6 - y5", "Y0 = y0 + (t1 + (t5 + (t3 + (t4 + t2))))",
       "A1 = C1*t1 + y0 - C5*t5 - C3*t3 - C4*t4 + C2*t2", "A2 = C2*t1 + C1*t5 + y0 - C5*t3 - C3*t4 - C4*t2",
       "A3 = y0 - C3*t1 - C4*t5 + (C2*t3 + C1*t4) - C5*t2", "A4 = y0 - C4*t1 + (C2*t5 + C1*t3) - C5*t4 - C3*t2",
       "A5 = y0 - C5*t1 - C3*t5 - C4*t3 + (C2*t4 + C1*t2)"}};
  // The sine sums of the direction's own kernel.
  if (dir == Direction::Forward)
    f.lines.insert(f.lines.end(),
                   {"B1 = S5*e5 - S1*d1 - S3*d3 + (S4*e4 + S2*e2)", "B2 = S5*d3 - (S2*d1 + S1*e5) - S3*e4 + S4*e2",
                    "B3 = S3*d1 - S4*e5 - S2*d3 - S1*e4 + S5*e2", "B4 = S5*e4 - (S4*d1 + (S2*e5 + S1*d3)) - S3*e2",
                    "B5 = S3*e5 - S5*d1 - S4*d3 - S2*e4 - S1*e2"});
  else
    f.lines.insert(f.lines.end(),
                   {"B1 = S1*d1 - S5*e5 + S3*d3 - S4*e4 - S2*e2", "B2 = S2*d1 + S1*e5 - S5*d3 + S3*e4 - S4*e2",
                    "B3 = S4*e5 - S3*d1 + (S2*d3 + S1*e4) - S5*e2", "B4 = S4*d1 + (S2*e5 + S1*d3) - S5*e4 + S3*e2",
                    "B5 = S5*d1 - S3*e5 + (S4*d3 + (S2*e4 + S1*e2))"});
  return f;
}

// The cosine lines are copied by their first letter, Y or A, so a change to them in the form above
// carries over here. This needs the same t names in both forms and no pair line starting with
// those capitals.
SymmetricForm direct_symmetric_11_index_pairs_form() {
  SymmetricForm f{11,
                  {"t1 = y1 + y10", "t2 = y2 + y9", "t3 = y3 + y8", "t4 = y4 + y7", "t5 = y5 + y6", "d1 = y1 - y10",
                   "d2 = y2 - y9", "d3 = y3 - y8", "d4 = y4 - y7", "d5 = y5 - y6"}};
  // Y0 and the cosine sums as they stand.
  for (const std::string& l : direct_symmetric_11_form(Direction::Forward).lines)
    if (l[0] == 'Y' || l[0] == 'A') f.lines.push_back(l);
  // B1, B4 and B5 began with a reversed difference and so have the opposite sign to the Forward
  // sums; B2 and B3 keep theirs.
  f.lines.insert(f.lines.end(),
                 {"B1 = S5*d5 + S1*d1 + S3*d3 + (S4*d4 + S2*d2)", "B2 = S5*d3 - (S2*d1 - S1*d5) + S3*d4 - S4*d2",
                  "B3 = S3*d1 + S4*d5 - S2*d3 + S1*d4 - S5*d2", "B4 = S5*d4 + (S4*d1 - (S2*d5 - S1*d3)) - S3*d2",
                  "B5 = S3*d5 + S5*d1 + S4*d3 - S2*d4 - S1*d2"});
  return f;
}

// The indices 0 to 4 stand for the pairs 1, 5, 3, 4, 2, with b1, b3 and b4 reversed like e5, e4
// and e2. Only the third sine sum has a positive b0 term, and only its flag is true.
DirectSymmetricRForm direct_symmetric_11_r_form() {
  return {11,
          "a0 + a1 + a2 + a3 + a4 + x0",
          {"C1*a0 - C5*a1 - C3*a2 - C4*a3 + C2*a4 + x0", "C2*a0 + C1*a1 - C5*a2 - C3*a3 - C4*a4 + x0",
           "x0 - C3*a0 - C4*a1 + C2*a2 + C1*a3 - C5*a4", "x0 - C4*a0 + C2*a1 + C1*a2 - C5*a3 - C3*a4",
           "x0 - C5*a0 - C3*a1 - C4*a2 + C2*a3 + C1*a4"},
          {"S5*b1 - S1*b0 - S3*b2 + S4*b3 + S2*b4", "S5*b2 - S2*b0 - S1*b1 - S3*b3 + S4*b4",
           "S3*b0 - S4*b1 - S2*b2 - S1*b3 + S5*b4", "S5*b3 - S4*b0 - S2*b1 - S1*b2 - S3*b4",
           "S3*b1 - S5*b0 - S4*b2 - S2*b3 - S1*b4"},
          {false, false, true, false, false},
          "",
          false};
}

namespace {

// |cos(2pi*m/11)| and sin(2pi*m/11), m = 1..5, as the kernels'
// documentation prints them (single, double).
const char* const kCos[5][2] = {{"0.841253519", "0.8412535328311812"},
                                {"0.415415019", "0.41541501300188644"},
                                {"0.142314836", "0.14231483827328514"},
                                {"0.654860735", "0.6548607339452851"},
                                {"0.959492981", "0.9594929736144974"}};
// These sines need no sign, because 2pi*m/11 stays below pi for m up to 5. The cosines of m = 3,
// 4, 5 are negative, so the formulas subtract C3, C4 and C5.
const char* const kSin[5][2] = {{"0.540640831", "0.5406408174555976"},
                                {"0.909631968", "0.9096319953545183"},
                                {"0.989821434", "0.9898214418809327"},
                                {"0.755749583", "0.7557495743542583"},
                                {"0.281732559", "0.28173255684142967"}};

}  // namespace

// Row m - 1 is read directly, so m must be 1 to 5. For example, F32 with sine set and m = 2 gives
// the name sin2 and the text 0.909631968; a precision other than F32 takes the second column.
TableEntry direct_symmetric_11_constant(Prec p, bool sine, int m) {
  return module_magnitude(p, (sine ? "sin" : "cos") + std::to_string(m), sine, m, 11,
                          (sine ? kSin : kCos)[m - 1][p == Prec::F32 ? 0 : 1]);
}

}  // namespace qfxgen
