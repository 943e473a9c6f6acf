// Complex DFT of length 5, both directions: DirectSymmetric_5.
// t1 = x1 + x4, t2 = x2 + x3, d1 = x1 - x4, d2' = x3 - x2;
// A_1 = (x0 + cos(2pi/5)*t1) - |cos(4pi/5)|*t2,
// A_2 = (x0 - |cos(4pi/5)|*t1) + cos(2pi/5)*t2;
// forward X1, X4 = A_1 -/+ i*B_1 and X2, X3 = A_2 -/+ i*B_2; the inverse
// exchanges the members of each pair.
// 32fc: scalar code at any address, DoubleProductRule: X0 = (x0 + t1) + t2
// in single; B_1 = sin(2pi/5)*d1 - sin(4pi/5)*d2', B_2 = sin(4pi/5)*d1 +
// sin(2pi/5)*d2' and the A_k formed per component in double and rounded once.
// Table: double cos(2pi/5), |cos(4pi/5)|, sin(2pi/5), sin(4pi/5), then the
// single scale values.
// 64fc, with a twin for misaligned arrays: X0 = x0 + (t1 + t2); the sine
// products as i*sin*d from the exchanged differences and signed pairs:
// u = i*sin(4pi/5)*d2', v = i*sin(2pi/5)*d1, u' = i*sin(4pi/5)*d1,
// v' = i*sin(2pi/5)*d2'; b1 = u - v, b2 = u' + v'; forward X1 = A_1 + b1,
// X4 = A_1 - b1, X2 = A_2 - b2, X3 = A_2 + b2. Table: (1, 1), cos(2pi/5),
// |cos(4pi/5)|, then the signed pairs of sin(4pi/5) and sin(2pi/5) (the
// inverse: sin(2pi/5) first), 1/sqrt(5), 1/5.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE(5) {
  ComplexKernel d(5, dir, p);
  d.scheme = "DirectSymmetric_5";
  const double c1 = printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745");
  const double c2 = printed_f64("-cos(4pi/5)", -cos2pi_f64(2, 5), "0.8090169943749475");
  const double s1 = printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535");
  const double s2 = printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), "0.5877852522924731");
  const int power = root_power(1, dir, 5);
  if (p == Prec::F32) {
    d.paths = Paths::AnyAddress;
    d.constants = {scalar_f64("cos1", c1), scalar_f64("cos2", c2), scalar_f64("sin1", s1), scalar_f64("sin2", s2)};
    d.transform = {d.scheme, d.length(), [power](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      auto& S = dynamic_cast<ScalarComplex&>(L);
      const SymmetricConsts c{{"cos1", "cos2"}, {"sin1", "sin2"}, {}};
      SymmetricParts<CVal> P =
          symmetric_parts_wide(S, x, direct_symmetric_5_form(SineForm::Real, ZeroSum::InOrder), form_constants(c));
      return symmetric_join(S, P, power);
    }};
  } else {
    d.constants = {real_pair("cos1", c1), real_pair("cos2", c2)};
    if (dir == Direction::Forward)
      d.constants.insert(d.constants.end(), {signed_pair("isin2", s2), signed_pair("isin1", s1)});
    else
      d.constants.insert(d.constants.end(), {signed_pair("isin1", s1), signed_pair("isin2", s2)});
    d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      const SymmetricConsts c{{"cos1", "cos2"}, {}, {"isin1", "isin2"}};
      auto y = direct_symmetric_5(L, std::array<CVal, 5>{x[0], x[1], x[2], x[3], x[4]}, c, SineForm::SignedPair,
                                  ZeroSum::PairsFirst, 1, dir);
      return std::vector<CVal>(y.begin(), y.end());
    }};
  }
  // 16 products with transform constants and 10 scale products, 32 additions.
  return d.counts(32, 26);
}
