// Complex DFT of length 42, both directions and precisions, each with a twin
// for misaligned arrays, over the coprime factors 7, 2 and 3 without twiddle
// factors. Good's map with the cofactors 6, 21 and 14 on both sides: input
// x[(6a + 21b + 14c) mod 42], output X(p, q, r) = X[(6p + 21q + 14r) mod 42].
// Forward roots: the 7-point modules w7^6, the butterflies w2, the 3-point
// modules w3^2; the inverse kernels conjugate every root (w7, w3) and are
// otherwise the forward kernels: the same stages, module forms, lane groups
// and counts, two sines of the tables in the other order.
// The three factors are a two-factor form 14 x 3 whose first module is a
// two-factor form of its own: x[(3*j1 + 14*c) mod 42] is input j1 of column
// c, the 14-point column output k1 goes to the 3-point module k1, whose
// output r is X[(3*k1 + 14*r) mod 42].
//
// The modules, the same operations and association in both precisions and
// both directions (as the inverse kernels' documentation writes them; the
// forward one leaves the order of the sums free):
// DirectSymmetric_7 on y0..y6 (c1 = cos(2pi/7), c2 = -cos(4pi/7),
// c3 = -cos(6pi/7), s_m = sin(2pi*m/7)):
//   u1 = y1 + y6, d1 = y1 - y6, u2 = y5 + y2, e2 = y5 - y2, u3 = y4 + y3,
//   e3 = y4 - y3;
//   C0 = ((u2 + u3) + u1) + y0; C1 = ((c1*u1 + y0) - c2*u2) - c3*u3;
//   C2 = ((y0 - c2*u1) - c3*u2) + c1*u3; C3 = ((y0 - c3*u1) + c1*u2) - c2*u3;
//   T1 = (s2*e2 - s1*d1) + s3*e3; T2 = s2*d1 + (s3*e2 + s1*e3);
//   T3 = s2*e3 - (s3*d1 + s1*e2);
//   with the root w7 (inverse): Y1, Y6 = C1 +/- i*T1, Y2, Y5 = C2 -/+ i*T2,
//   Y3, Y4 = C3 +/- i*T3; the root w7^6 (forward) exchanges each pair.
// DirectSymmetric_3 on A0, A1, A2 (h = sin(pi/3)): S = A1 + A2,
//   E = A1 - A2, Z0 = A0 + S, H = A0 - 0.5*S, D = h*E; with the root w3
//   (inverse) Z1, Z2 = H -/+ i*D; w3^2 (forward) exchanges them.
//
// 32fc: GoodThomas_7x2x3 (FourLaneSplit). Stage 1: one DirectSymmetric_7
// per j1 = b (two passes), lane c = 0, 1, 2 holding the module (b, c) and
// lane 3 +0.0; every element read with one 8-byte load. Stage 2: the
// butterflies across the two passes, lane by lane, for each p. A 4x4
// transpose per lane group; stage 3: DirectSymmetric_3 of the modules
// m = 0..3, 4..7, 8..11 and 12, 13 (lanes 2, 3 +0.0), module m being the
// 14-point output m (p = 4m mod 7, q = m mod 2), outputs X[3m], X[3m + 14],
// X[3m + 28]. Two outputs of neighbouring modules per scaled vector, each
// stored with one 8-byte store: 21 products by s.
// Table: c1, c2, c3, then forward s2, s1 and inverse s1, s2, then s3, 0.5, h
// (four lanes each); 1/sqrt(42), 1/42, 1.
//
// 64fc: GoodThomas_2x7x3 (RealCoefficientForm). The butterflies on
// (x[e], x[e + 21]) for the even e; DirectSymmetric_7 on each of the six
// columns (q, c) without its last step (C0, C_p and T_p apart); the 3-point
// module over c on the C0 of each q as on any complex values, with
// i*h*E from the exchanged E and (-h, +h); on the C_p and on the T_p apart
// (SC, HC, DC and ST, HT, DT), joined crosswise into the output pairs
// X[k], X[42 - k] = R +/- i*I with R = SC, HC -/+ DT, I = ST, HT +/- DC (the
// signs by output), one lane exchange and the sign mask per pair.
// Table: (1, 1), c1, c2, c3, then forward s1, s2 and inverse s2, s1, then
// s3, 0.5, h, the sign mask, (-h, +h), 1/sqrt(42), 1/42.
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE(42) {
  ComplexKernel d(42, dir, p);
  d.constants = good_thomas_7x2x3_constants(p, dir);
  GoodThomasForm f;
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_7x2x3 (DirectSymmetric_7, Butterflies_2, DirectSymmetric_3)";
    f = good_thomas_7x2x3_f32();
    d.printed_rsqrt = "0.15430336";
    d.printed_recip = "0.023809524";
  } else {
    d.scheme = "GoodThomas_2x7x3 (Butterflies_2, DirectSymmetric_7, DirectSymmetric_3)";
    f = good_thomas_2x7x3_f64();
    d.printed_rsqrt = "0.1543033499620919";
    d.printed_recip = "0.023809523809523808";
  }
  set_good_thomas(d, f);
  // 32fc: 196 four-lane additions and subtractions (2 x 60 in the 7-point
  // passes, 28 butterflies, 4 x 12 in the 3-point groups) and 109
  // multiplications (2 x 36, 4 x 4, 21 by s). 64fc: 306 two-lane additions
  // and subtractions and 178 multiplications (108 in the 7-point modules,
  // 28 in the 3-point steps, 42 by s).
  return p == Prec::F32 ? d.counts(4 * 196, 4 * 109) : d.counts(2 * 306, 2 * 178);
}
