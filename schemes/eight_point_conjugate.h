// The 8-point modules with the conjugate root w8^7 that a GoodThomas_R
// second stage of factor 8 over a cofactor 7 (mod 8) runs: the real
// SplitRadixReal_8 on the real column and the complex CooleyTukey_2x4 on
// the complex columns, each written out with its own grouping of every sum.
//
// Real module, inputs T0..T7: E_b = T_b + T_(b+4), F_b = T_b - T_(b+4)
// (b = 0..3), g1 = c*F1, g3 = c*F3 (c = cos(pi/4), one step each);
//   Z[0] = (E0 + E2) + (E1 + E3),   Z[4] = (E0 + E2) - (E1 + E3),
//   Z[1] = (F0 + (g1 - g3), F2 + (g1 + g3)),
//   Z[2] = (E0 - E2, E1 - E3),
//   Z[3] = (F0 - (g1 - g3), -(F2 - (g1 + g3))): the imaginary part of bin 3
//   formed with its operands exchanged and held negative.
// Complex module: Er, Dr of the real parts and Ei, Di of the imaginary parts
// as E, F above; gr1 = c*Dr1, gi1 = c*Di1, gr3 = c*Dr3, gi3 = c*Di3;
// P = gr1 - gi1, Q = gr3 + gi3, R = gr1 + gi1, T = gr3 - gi3;
//   Z[0] = ((Er0 + Er2) + (Er1 + Er3), (Ei0 + Ei2) + (Ei1 + Ei3)),
//   Z[4] = ((Er0 + Er2) - (Er1 + Er3), (Ei0 + Ei2) - (Ei1 + Ei3)),
//   Z[2] = ((Er0 - Er2) - (Ei1 - Ei3), (Ei0 - Ei2) + (Er1 - Er3)),
//   Z[6] = ((Er0 - Er2) + (Ei1 - Ei3), (Ei0 - Ei2) - (Er1 - Er3)),
//   Z[1] = ((Dr0 - Di2) + (P - Q), (Di0 + Dr2) + (R + T)),
//   Z[5] = ((Dr0 - Di2) - (P - Q), (Di0 + Dr2) - (R + T)),
//   Z[3] = ((Dr0 + Di2) - (R - T), (Di0 - Dr2) + (P + Q)),
//   Z[7] = ((Dr0 + Di2) + (R - T), (Di0 - Dr2) - (P + Q)).
// Every sum follows the sign rule of held_sum, so a column whose imaginary
// parts are held negative forms each difference of them the other way round
// (the true value) and keeps its sums negative.
#ifndef QFX_SCHEMES_EIGHT_POINT_CONJUGATE_H
#define QFX_SCHEMES_EIGHT_POINT_CONJUGATE_H

#include <string>

#include "algebra/layouts.h"

namespace qfxgen {

// `c`: the table entry of cos(pi/4). Both take only the root w8^7.
RealModule split_radix_real_8_conjugate(const std::string& c);
ComplexModule cooley_tukey_2x4_conjugate(const std::string& c);

}  // namespace qfxgen

#endif
