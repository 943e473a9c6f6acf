// The complex DirectSymmetric_5 with the root w5 in the term order of the
// single-precision complex kernel of length 5, as a complex module of a
// GoodThomas_R second stage. Per part (real and imaginary alike):
//   A1 = Y1 + Y4, A2 = Y2 + Y3, B1 = Y1 - Y4, B2 = Y3 - Y2,
//   Z[0] = (Y0 + A1) + A2,
//   P1 = (f1*A1 + Y0) - f2*A2, P2 = (Y0 - f2*A1) + f1*A2;
// sine parts T1 = g1*Im B1 - g2*Im B2, T2 = g2*Im B1 + g1*Im B2 (for the
// real outputs), U1 = g2*Re B2 - g1*Re B1, U2 = g2*Re B1 + g1*Re B2 (for the
// imaginary outputs);
//   Z[1] = (Re P1 + T1, Im P1 + U1), Z[4] = (Re P1 - T1, Im P1 - U1),
//   Z[2] = (Re P2 + T2, Im P2 - U2), Z[3] = (Re P2 - T2, Im P2 + U2).
// Every sum follows the sign rule of held_sum: a column whose imaginary
// parts are held negative forms the differences B of them the other way
// round (the true values) and keeps A and Z[0] negative. In the column
// `p1_y0_first` the imaginary part of P1 is formed (Y0 - f2*A2) + f1*A1.
// In single precision each P, T and U is one step rounded once.
#ifndef QFX_SCHEMES_FIVE_POINT_COLUMNS_H
#define QFX_SCHEMES_FIVE_POINT_COLUMNS_H

#include <string>

#include "algebra/layouts.h"

namespace qfxgen {

// f1 = cos(2*pi/5), f2 = |cos(4*pi/5)|, g1 = sin(2*pi/5), g2 = sin(4*pi/5):
// the table entries' names.
struct FivePointConstants {
  std::string f1, f2, g1, g2;
};
ComplexModule direct_symmetric5_columns(const FivePointConstants& c, int p1_y0_first);

}  // namespace qfxgen

#endif
