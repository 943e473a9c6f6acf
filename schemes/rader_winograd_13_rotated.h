// RaderWinograd_13 with any root w13^r, as a module value of the composite
// kernels (length 13 times a cofactor r): one body, two forms.
//
// Rader order of generator 2, a[q] = y[2^q mod 13], read as a 4 x 3 array by
// Good's map q = (3i + 4j) mod 12: coset i of the subgroup {1, 3, 9} is
// (c0, c1, c2) = (y[2^(3i)], y[2^(3i+4)], y[2^(3i+8)]), that is (y1, y3, y9),
// (y8, y11, y7), (y12, y10, y4), (y5, y2, y6).
//   Length 3 on each coset: t = c1 + c2; S = c0 + t; D = c0 - 0.5*t;
//     E = s*(c1 - c2) (s = sin(pi/3)).
//   Length 4 across the cosets: A0 = (S0 + S2) + (S1 + S3),
//     G6 = (S0 + S2) - (S1 + S3), S02 = S0 - S2, S13 = S1 - S3;
//     SD, DD = (D0 + D2) +/- (D1 + D3); SE, DE the same on E;
//     U1, U5 = (D0 - D2) -/+ (E1 - E3); V1, V5 = (E0 - E2) +/- (D1 - D3).
//   Y[0] = y0 + A0; T = y0 - A0*(1/12).
//   Products with kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10) and
//   kappa6 = B_r[6]/12 of the kernel spectrum of the root:
//     P6 = kappa6*G6;
//     K4 = Re k4*SD + Im k4*SE, L4 = (s Re k4)*SE - (s Im k4)*SD;
//     K10 = Re k10*DD + Im k10*DE, L10 = (s Re k10)*DE - (s Im k10)*DD;
//     M9r = Re k9*S02 + Im k9*S13, M9i = Im k9*S02 - Re k9*S13;
//     W1r, W1i from kappa1 on (U1, V1), W7r, W7i from kappa7 on (U5, V5).
//   Output pairs Y[k], Y[13 - k] = R +/- i*Q.
//
// Single-precision form (FourLaneSplit, one module per lane; 36 products
// and 88 additions per part): L4, L10 with the constants premultiplied by s;
// H4 = 0.5*K4, H10 = 0.5*K10, Ha = 0.5*(W1i + W7i), Hb = 0.5*(W1r - W7r),
// Sa = s*(W1r + W7r), Sb = s*(W1i - W7i); the cosine parts by the 3-point
// steps h = T + K4, h+- = (T - H4) +/- L4, j = P6 + K10,
// j+- = (P6 - H10) +/- L10 first, then their sums and differences:
//   R1, R5 = h +/- j;  R9, R6 = h+ +/- j+;  R3, R2 = h- +/- j-;
//   Q1 = M9i + (W1i + W7i), Q9, Q3 = (M9i - Ha) +/- Sa,
//   Q5 = M9r + (W1r - W7r), Q6, Q2 = (M9r - Hb) -/+ Sb;
// every output formed whole, Y = R + i*Q.
//
// Double-precision form (RealCoefficientForm; 41 products and 78 additions):
// L4', L10' with the plain constants; the products 0.5*(K4 + K10),
// 0.5*(K4 - K10), s*(L4' + L10'), s*(L4' - L10'), Ha, Hb, Sa, Sb,
// z1 = (s/2)*(W1i - W7i), z2 = (s*s)*(W1r - W7r), z3 = 0.5*(Sb - Hb):
//   R1, R5 = (T +/- P6) + (K4 +/- K10);
//   R9, R3 = ((T + P6) - 0.5*(K4 + K10)) +/- s*(L4' + L10');
//   R6, R2 = ((T - P6) - 0.5*(K4 - K10)) +/- s*(L4' - L10');
//   Q1 = M9i + (W1i + W7i); Q9, Q3 = (M9i - Ha) +/- Sa; Q2 = M9r + (Sb - Hb);
//   Q5, Q6 = (M9r - z3) +/- (z1 + z2);
// Y[0] whole, every pair as its parts R and Q.
//
// The table holds magnitudes; each product carries the sign of its constant
// for the root, and the sums choose addition or subtraction by the signs, so
// the network is the same for every rotation. A module with the root w13^-r
// (an inverse kernel) forms the same nodes as with w13^r: the constants of
// the odd bins change sign, Q changes sign, and its output k is the output
// 13 - k of the root w13^r bit for bit.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_ROTATED_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_ROTATED_H

#include <string>
#include <vector>

#include "gen/ir.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The constants of the module, by their table names: "half", "s" = sin(pi/3),
// "inv12", "beta<k>re" and "beta<k>im" = 2|Re B_r[k]|/12 and 2|Im B_r[k]|/12
// for k = 1..5 (the parts of kappa1, kappa10, kappa9, kappa4, kappa7 in
// magnitude), "sqrt13/12", the single-precision form's "s*beta4re",
// "s*beta4im", "s*beta2re", "s*beta2im", and the double-precision form's
// "s/2" and "s*s".
enum class W13 {
  Half, S, Inv12,
  B1re, B1im, B2re, B2im, B3re, B3im, B4re, B4im, B5re, B5im,
  Root13, SB4re, SB4im, SB2re, SB2im, SHalf, SSq
};
std::string w13_name(W13 c);
// The constant for the root w13^r (the magnitudes of r and -r agree): the
// float nearest to its exact value; the double nearest to it, except s/2
// (the stored s halved) and s*s (the double product of the stored s).
float w13_f32(W13 c, int r);
double w13_f64(W13 c, int r);

// A table entry: four equal lanes in single precision, (c, c) in double
// precision; `printed` is the value the kernel's documentation prints, which
// must lie `ulps` units from the computed one.
TableEntry w13_entry(Prec p, W13 c, int r, const std::string& printed, int ulps = 0);

// The module's outputs for the root w13^power: the single-precision form on
// four-lane values (every output whole), the double-precision form on pair
// values (Y[0] whole, each pair as R + sign*i*Q).
std::vector<OutPart<V4>> rader_winograd_13_parts32(FourLane& F, const std::vector<V4>& y, int power);
std::vector<OutPart<CVal>> rader_winograd_13_parts64(ComplexLayout& L, const std::vector<CVal>& y, int power);

// The module as a GoodThomas stage (both forms).
GtModule rader_winograd_13_module();

}  // namespace qfxgen

#endif
