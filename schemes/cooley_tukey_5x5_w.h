// CooleyTukey_5x5_W: the 25-point module of GoodThomas_25x2 (length 50,
// double precision), decimation in frequency 5 by 5 with the root w25^2
// (inverse w25^-2) in RealCoefficientForm:
//   1. RaderWinograd_5 on every column c (y[c + 5j], j = 0..4):
//      F = y0 + (s1 + s2), t = y0 - (s1 + s2)*(1/4), u = (sqrt(5)/4)*(s1 - s2),
//      P1 = t + u, P2 = t - u, S1 = sin(2pi/5)*d1 + sin(4pi/5)*d2,
//      S2 = sin(4pi/5)*d1 - sin(2pi/5)*d2 (s1 = y1 + y4, s2 = y2 + y3,
//      d1 = y1 - y4, d2 = y2 - y3); with the root w5^2 the column's bins 1..4
//      are P2 - i*S2, P1 + i*S1, P1 - i*S1, P2 + i*S2.
//   2. Eight real rotations (columns 1..4, bins 1 and 2; column 0 takes none):
//      A1 = cos(t1)*P2 - sin(t1)*S2, B1 = sin(t1)*P2 + cos(t1)*S2 (t1 = 4pi*c/25),
//      A2 = cos(t2)*P1 + sin(t2)*S1, B2 = cos(t2)*S1 - sin(t2)*P1 (t2 = 8pi*c/25);
//      one rotation serves the bins a and 5 - a of the column.
//   3. RaderWinograd_5 over the column sums F_c; DirectSymmetric_5 over each
//      of the sequences A1, B1, A2, B2: SUM = V0 + (s1 + s2),
//      C1 = (V0 + cos(2pi/5)*s1) - cos(pi/5)*s2, C2 = (V0 - cos(pi/5)*s1) + cos(2pi/5)*s2,
//      T1 = sin(2pi/5)*d1 + sin(4pi/5)*d2, T2 = sin(4pi/5)*d1 - sin(2pi/5)*d2.
//   4. The output parts Y[k] = R[k] - i*J[k] (k = 0..12, partner
//      Y[25 - k] = R[k] + i*J[k]): one addition or subtraction of a cosine
//      output of one sequence and a sine output of the other.
// The two directions form the same values (the inverse's output k is the
// forward form's output 25 - k on the same sums) except in two places, which
// each direction fixes for itself:
// - forward: the module on B2 sums SUM = (V0 + s1) + s2 and
//   C1 = V0 + (cos(2pi/5)*s1 - cos(pi/5)*s2);
// - inverse: only that module's total is grouped (V0 + s1) + s2, and the
//   rotation of bin 2 forms its sine part as sin(t2)*P1 - cos(t2)*S1 (the
//   negated B2) with the sine product first.
// The module is a GtModule for GoodThomas stage 1; it accepts the root powers
// 2 (forward) and 23 (inverse) of w25.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_5X5_W_H
#define QFX_SCHEMES_COOLEY_TUKEY_5X5_W_H

#include <string>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// Table names of the module's constants; the rotation magnitudes
// |cos(2pi*m/25)|, |sin(2pi*m/25)| are found in the table by value.
struct Winograd25Consts {
  std::string quarter;  // 1/4
  std::string root5;    // sqrt(5)/4
  std::string s1, s2;   // sin(2pi/5), sin(4pi/5)
  std::string c1, c2;   // cos(2pi/5), cos(pi/5)
};

GtModule cooley_tukey_5x5_w_module(const Winograd25Consts& c);

// The DirectSymmetric_5 form of the length-50 kernels: s1 = y1 + y4,
// s2 = y2 + y3, d1 = y1 - y4, d2 = y2 - y3, Y0 = y0 + (s1 + s2),
// A1 = (y0 + C1*s1) - C2*s2, A2 = (y0 - C2*s1) + C1*s2, B1 = S1*d1 + S2*d2,
// B2 = S2*d1 - S1*d2 (C1 = cos(2pi/5), C2 = cos(pi/5), S1 = sin(2pi/5),
// S2 = sin(4pi/5)).
SymmetricForm index_pairs_form_5();

}  // namespace qfxgen

#endif
