// RaderHartley_11: the eleven-point Hartley module with the rotation r, in
// PairInputForm (schemes/hartley_good_thomas.h), for the GoodThomasHartley
// kernels whose last stage it is.
//
// Z[k] = sum over n of y[n] cas(2*pi*r*n*k/11). With g = 2, a[q] = y[2^q],
// the inputs s_q = a[q] + a[q+5] and d_q = a[q] - a[q+5] (c_q = 2^q mod 11
// = 1, 2, 4, 8, 5) come ready made from the stage before (position 8 is the
// pair of position 3 read from its partner: s = A_3, d = -B_3), and
// Z[2^-m] = y[0] + (a conv b)[m], b[q] = cas(2*pi*r*2^-q/11):
//   forward, 2 x 5: the five-point step on (s_0 .. s_4) gives A[0], A[2],
//     A[4]; on (d_0, -d_1, d_2, -d_3, d_4) it gives A[5], conj A[3],
//     conj A[1]. The step: P1 = e1 + e4, P2 = e2 + e3, Q1 = e1 - e4,
//     Q2 = e2 - e3; F0 = (e0 + P1) + P2; Re F1 = (e0 + c1*P1) - c2*P2;
//     Re F2 = (e0 - c2*P1) + c1*P2; Im F1 = -(s1*Q1 + s2*Q2);
//     Im F2 = -(s2*Q1 - s1*Q2);
//   products, B = DFT10(b): Y0 = y[0] - k0*A[0] (k0 = 1/10),
//     Y5 = k5*A[5] (k5 = B[5]/10), Y[k] = A[k]*(2*B[k]/10) for k = 1 .. 4
//     (Re = Re A*Re - Im A*Im, Im = Re A*Im + Im A*Re, one step each);
//     Z[0] = y[0] + A[0];
//   inverse, 2 x 5: even group Z0 = Y0 + Y5, W1 = Y1 + conj Y4,
//     W2 = Y2 + conj Y3; odd group Z0 = Y0 - Y5, W1 = conj Y4 - Y1,
//     W2 = Y2 - conj Y3; in each ua = (Z0 - c2*Re W2) + c1*Re W1,
//     va = s1*Im W1 + s2*Im W2, ub = (Z0 + c1*Re W2) - c2*Re W1,
//     vb = s1*Im W2 - s2*Im W1 and the outputs (Z0 + Re W2) + Re W1,
//     ua - va, ua + va, ub + vb, ub - vb: the even group's at Z[1], Z[3],
//     Z[4], Z[9], Z[5], the odd group's at Z[10], Z[8], Z[7], Z[2], Z[6].
// The table holds magnitudes; the signs of the rotated spectrum decide
// between addition and subtraction. 50 products, 68 additions and
// subtractions; in single precision 33 of the additions are inside the
// product steps.
#ifndef QFX_SCHEMES_RADER_HARTLEY_11_H
#define QFX_SCHEMES_RADER_HARTLEY_11_H

#include <string>
#include <vector>

#include "schemes/hartley_good_thomas.h"

namespace qfxgen {

// The table names of the module's constants: the five-point c1 = cos(2*pi/5),
// c2 = cos(pi/5), s1 = sin(2*pi/5), s2 = sin(pi/5), and the spectrum
// magnitudes "k0" (1/10), "k5" (|B[5]|/10), "br<k>", "bi<k>"
// (|2*Re B[k]/10|, |2*Im B[k]/10|, k = 1 .. 4).
struct RaderHartley11Names {
  std::string c1 = "C1", c2 = "C2", s1 = "S1", s2 = "S2";
};

// The signed spectrum value of a name of the rotation r, computed with
// MPFR and rounded once to double: "k0" = -B[0]/10, "k5" = B[5]/10,
// "br<k>" = 2*Re B[k]/10, "bi<k>" = 2*Im B[k]/10.
double rader_hartley_11_multiplier(int r, const std::string& name);

// A spectrum constant as the text prints it, `ulps` units in the last place
// from the formula's magnitude (positive: above).
struct PrintedMultiplier {
  std::string name, printed;
  int ulps = 0;
};
// Adds the magnitudes of the rotation r to the table in the order given.
void add_rader_hartley_11_constants(RealKernel& K, int r, const std::vector<PrintedMultiplier>& c);

// The module; it runs with any root power r prime to 11 whose constants the
// table holds.
HartleyPairModule rader_hartley_11(const RaderHartley11Names& names = {});

}  // namespace qfxgen

#endif
