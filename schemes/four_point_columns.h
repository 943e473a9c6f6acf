// The complex Butterflies_4 with the root w4^3 = +i as a complex module of a
// GoodThomas_R last stage, and the GoodThomas composite whose second module
// is told which output of the first stage it transforms.
//
// Butterflies_4 with the root +i on z0..z3: per part a = z0 + z2,
// b = z1 + z3, c = z0 - z2, d = z1 - z3; W[0] = a + b, W[2] = a - b,
// W[1] = (Re c - Im d, Im c + Re d), W[3] = (Re c + Im d, Im c - Re d),
// every sum by the sign rule of held_sum (imaginary parts held negative give
// a and b negative, c and d the true differences, taken the other way
// round). In a column of `reversed` the imaginary parts, held positive, go
// through c' = Im z2 - Im z0 and d' = Im z3 - Im z1 (carried for -Im c,
// -Im d): W[1] = (Re c + d', -(c' - Re d)), W[3] = (Re c - d', -(c' + Re d)),
// W[2] = (a - b, -(Im b - Im a)), each carried negative where written so.
#ifndef QFX_SCHEMES_FOUR_POINT_COLUMNS_H
#define QFX_SCHEMES_FOUR_POINT_COLUMNS_H

#include <set>

#include "algebra/layouts.h"

namespace qfxgen {

ComplexModule butterflies_4_plus_i(const std::set<int>& reversed = {});

// GoodThomas on complex values of length L = n1*n2 (coprime), as
// good_thomas_complex (schemes/good_thomas_real.h), except that `second`
// receives as its column the output index k1 of the groups it transforms.
ComplexModule good_thomas_complex_by_column(int n1, int n2, ComplexModule first, ComplexModule second);

}  // namespace qfxgen

#endif
