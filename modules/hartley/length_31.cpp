// RaderHartley_31: the 31-point Rader Hartley module of the Hartley kernel
// of length 31, which the Hartley kernel of length 62 runs with the root
// w31^2 on each of its two classes, on the pairs it forms itself.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

#include <stdexcept>

#include "schemes/butterflies.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

// Supplies the length-30 transforms behind a 31-point Rader convolution in two forms. One
// describes the forward and inverse transforms as nested Good-Thomas splits, 30 = 2 x 15 and 15 =
// 3 x 5, and leaves the arithmetic to the modules it combines. The other builds a 15-value forward
// row directly: five 3-point steps feed a real five-point step and a complex one. Both take their
// 3-point constants from the table as C1_3 and S1_3.
RaderHartleyForm rader_hartley_31_form(Prec p) {
  RaderHartleyForm f;
  f.p = 31;
  f.g = 3;
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  // The suffix keeps the 3-point C1 and S1 apart from the five-point constants of the same names;
  // the map c3 below points the inverse at the same two entries.
  three.constant_suffix = "_3";
  const GoodThomasR fifteen{3,
                            5,
                            direct_symmetric_r(3, three, ConjugateForm::Negated),
                            direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated),
                            direct_symmetric_5_complex(),
                            {}};
  const GoodThomasR thirty{
      2,
      15,
      butterflies_2_r(),
      good_thomas_r_module(fifteen),
      good_thomas_complex(3, 5, direct_symmetric_3_complex("C1_3", "S1_3"), direct_symmetric_5_complex()),
      {}};
  f.forward = good_thomas_r_module(thirty);
  const std::map<std::string, std::string> c3 = {{"half", "C1_3"}, {"h", "S1_3"}};
  GoodThomasH rows{3, 5, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {}, c3),
                   direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {}, c3),
                   direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns))};
  if (p == Prec::F32) rows.dc_imag_in_steps = {1, 2};
  GoodThomasH outer{2, 15, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                    good_thomas_h_module(rows)};
  outer.complex_columns = {1, 2, 3, 8, 9, 10, 11};
  f.inverse = good_thomas_h_module(outer);
  return f;
}

namespace {

HeldValue sum(RealKernel& K, const std::vector<SumTerm>& t) { return held_sum(K, t); }

// Returns bins 0..7 of a real row of 15; the others follow as conjugates of 15-k. The root w15^2
// is built into the order in which bins are stored.
RaderForward rows15(RealKernel& K, const std::vector<HeldValue>& w, int row, bool wide_dc) {
  if (w.size() != 15) throw std::runtime_error(K.kernel().name + ": a row of RaderHartley_31 has 15 values");
  // DirectSymmetric_3_R on the groups (w[3i], w[3i+5], w[3i+10]).
  HeldValue X[5];
  HeldComplex Z[5];
  for (int i = 0; i < 5; ++i) {
    // Stepping by 3 and 5 mod 15 makes the two stages independent, so no twiddles stand between
    // them; i = 4 reads w[12], w[2] and w[7].
    const HeldValue y0 = w[3 * i % 15], y1 = w[(3 * i + 5) % 15], y2 = w[(3 * i + 10) % 15];
    const HeldValue a = sum(K, {term(y1), term(y2)}), b = sum(K, {term(y1), term(y2, -1)});
    X[i] = sum(K, {term(y0), term(a)});
    Z[i] = {sum(K, {term(y0), term("C1_3", a, -1)}), negated(sum(K, {term("S1_3", b)}))};
  }
  RaderForward F;
  F.A.resize(8);
  // DirectSymmetric_5_R on column 0: bins 0, 3, 6.
  const HeldValue a0 = sum(K, {term(X[1]), term(X[4])}), a1 = sum(K, {term(X[3]), term(X[2])});
  const HeldValue b0 = sum(K, {term(X[1]), term(X[4], -1)}), b1 = sum(K, {term(X[3]), term(X[2], -1)});
  // Row 1 leaves this bin in `unrounded` and A[0] unset, so whoever takes the row must look there;
  // row 0 rounds it even with wide_dc.
  if (wide_dc && row == 1) F.unrounded[0].re = rader_winograd_sum_in_step(K, {term(a0), term(a1), term(X[0])});
  else F.A[0].re = sum(K, {term(a0), term(a1), term(X[0])});
  // With the root w15^2, bin 3 turns by 2*3*3i/15 = 18i/15, which is i/5 of a turn mod 1, so it is
  // the first five-point bin; bin 6 is the second.
  F.A[3] = {sum(K, {term("C1", a0), term("C2", a1, -1), term(X[0])}), sum(K, {term("S2", b1), term("S1", b0, -1)})};
  F.A[6] = {sum(K, {term(X[0]), term("C2", a0, -1), term("C1", a1)}),
            negated(sum(K, {term("S2", b0), term("S1", b1)}))};
  // The complex DirectSymmetric_5 on column 1: bins 5, 8, 11, 14, 2 of the
  // row (8, 11 and 14 as the conjugates of 7, 4 and 1).
  const std::vector<HeldComplex> Y = direct_symmetric_5_complex()(K, {Z[0], Z[1], Z[2], Z[3], Z[4]},
                                                                  ModuleCall{1, false, 1});
  // Bin k comes from five-point output 2k mod 5: 5 gives 0, 8 gives 1, 11 gives 2, 14 gives 3 and
  // 2 gives 4.
  F.A[5] = Y[0];
  F.A[7] = conj(Y[1]);
  F.A[4] = conj(Y[2]);
  F.A[1] = conj(Y[3]);
  F.A[2] = Y[4];
  if (wide_dc) {
    // Y[0] = (Z0 + (Z1 + Z4)) + (Z3 + Z2), part by part, its two last
    // additions in double.
    UnroundedBin& b = F.unrounded[5];
    for (bool im : {false, true}) {
      auto part = [im](const HeldComplex& z) { return im ? z.im : z.re; };
      const HeldValue s1 = sum(K, {term(part(Z[1])), term(part(Z[4]))});
      const HeldValue s2 = sum(K, {term(part(Z[3])), term(part(Z[2]))});
      const Sg<Wide> v = rader_winograd_sum_in_step(K, {term(part(Z[0])), term(s1), term(s2)});
      if (im) b.im = v;
      else b.re = v;
    }
    // Emptied so that bin 5 is held in its unrounded form alone.
    F.A[5] = {};
  }
  return F;
}

}  // namespace

// The row number arrives in call.column, and call.power is not read, so the root cannot be changed
// through the call.
Module<RaderRowForm> rader_hartley_31_rows(bool wide_dc) {
  return {"", 15, [wide_dc](RealKernel& K, const std::vector<HeldValue>& w, const ModuleCall& call) {
            return rows15(K, w, call.column, wide_dc);
          }};
}

}  // namespace qfxgen
