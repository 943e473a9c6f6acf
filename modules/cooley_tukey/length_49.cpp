// The 49-point forms: DirectSymmetric_7 as the open module of the chain
// CooleyTukey_7x7 of the double-precision kernels of 49, CooleyTukey_49_R and
// CooleyTukey_49_H.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

namespace {

// DirectSymmetric_7 in the order of the 49-point kernels.
SymmetricForm form_7(bool o2_left) {
  SymmetricForm f = direct_symmetric_7_form().with({"Y0 = t2 + t3 + t1 + y0", "A1 = C1*t1 + y0 - C2*t2 - C3*t3"});
  if (o2_left) f = f.with({"B2 = S2*d1 - S3*d2 - S1*d3"});
  return f;
}

}  // namespace

Open cooley_tukey_7x7_radix7_f64(Rcf& R, const std::array<SV, 7>& f, const Open7Consts& c, bool o2_left) {
  return rcf_open(R, {f.begin(), f.end()}, form_7(o2_left),
                  {{"C1", c.g1}, {"C2", c.g2}, {"C3", c.g3}, {"S1", c.s1}, {"S2", c.s2}, {"S3", c.s3}});
}

CooleyTukeyR cooley_tukey_49_r() {
  // The real column forms G0 = ((g0 + A1) + A2) + A3 and
  // C1a = ((c1*A1 + g0) - c2*A2) - c3*A3.
  const DirectSymmetricRForm column0 =
      direct_symmetric_7_r_form().with({"X0 = x0 + a0 + a1 + a2", "Re1 = C1*a0 + x0 - C2*a1 - C3*a2"});
  return {7, 7, direct_symmetric_r(7, direct_symmetric_7_r_form(), ConjugateForm::Negated),
          direct_symmetric_r(7, column0, ConjugateForm::Negated), direct_symmetric_7_complex(2)};
}

CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 7;
  ct.residue0 = direct_symmetric_h_module(
      direct_symmetric_7_h_form(ccs_order ? DirectSymmetricHOrder::Bins132 : DirectSymmetricHOrder::Bins123));
  ct.residues = direct_symmetric_inverse(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns));
  ct.columns = direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns));
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

}  // namespace qfxgen
