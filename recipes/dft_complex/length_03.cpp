// Complex DFT of length 3, both directions: DirectSymmetric_3.
// t = x1 + x2, d = x1 - x2; X0 = x0 + t; A = x0 - t*(1/2); B = sin(pi/3)*d;
// forward X1 = A - i*B, X2 = A + i*B; the inverse exchanges the two.
// 32fc: scalar code at any address, DoubleProductRule: A and B formed per
// component in double from double constants and rounded once; the pair,
// X0 and the final combinations in single. Table: double 1/2, double
// sin(pi/3), then the single scale values.
// 64fc: both paths in one function; i*sin(pi/3)*d at once from the exchanged
// d and the signed pair (-sin(pi/3), +sin(pi/3)). Table: (1, 1), (1/2, 1/2),
// (-sin(pi/3), +sin(pi/3)), 1/sqrt(3), 1/3.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE(3) {
  ComplexKernel d(3, dir, p);
  d.scheme = "DirectSymmetric_3";
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 3), "0.8660254037844386");
  const int power = root_power(1, dir, 3);
  if (p == Prec::F32) {
    d.paths = Paths::AnyAddress;
    d.constants = {scalar_f64("half", 0.5), scalar_f64("sin", s3)};
    d.transform = {d.scheme, d.length(), [power](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      auto& S = dynamic_cast<ScalarComplex&>(L);
      const SymmetricConsts c{{"half"}, {"sin"}, {}};
      SymmetricParts<CVal> P = symmetric_parts_wide(S, x, direct_symmetric_3_form(SineForm::Real), form_constants(c));
      return symmetric_join(S, P, power);
    }};
  } else {
    d.paths = Paths::InlineTwo;
    d.printed_rsqrt = "0.5773502691896258";
    d.constants = {real_pair("half", 0.5), signed_pair("isin", s3)};
    d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      const SymmetricConsts c{{"half"}, {}, {"isin"}};
      auto y = direct_symmetric_3(L, std::array<CVal, 3>{x[0], x[1], x[2]}, c, SineForm::SignedPair, 1, dir);
      return std::vector<CVal>(y.begin(), y.end());
    }};
  }
  // 4 products with transform constants and 6 scale products, 12 additions.
  return d.counts(12, 10);
}
