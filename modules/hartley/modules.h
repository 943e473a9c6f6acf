// The Hartley modules of fixed length, one file per length
// (modules/hartley/length_NN.cpp): the split-radix and Cooley-Tukey Hartley
// modules that the composite Hartley kernels run inside GoodThomasHartley
// (8, 9, 16), the 11-point RaderHartley module, and the prime-length Rader modules that
// the composite Hartley kernels run with a raised root (23, 31). The drivers
// they plug into are in schemes/hartley.h.
#ifndef QFX_MODULES_HARTLEY_MODULES_H
#define QFX_MODULES_HARTLEY_MODULES_H

#include <string>
#include <vector>

#include "schemes/hartley.h"

namespace qfxgen {

// ---- length 8
// SplitRadixHartley_8 in PairInputForm. The position pair (j, 8-j) is the
// index pair (t, 8-t), t = r*j mod 8, with A_t = A_j, B_t = B_j for t < 4
// and A_(8-t) = A_j, B_(8-t) = -B_j for t > 4; over the index:
// e0 = v0 + v4, e1 = v0 - v4; E0 = e0 + A_2, E2 = e0 - A_2, E1 = e1 + B_2,
// E3 = e1 - B_2; O0 = A_1 + A_3, O2 = B_1 - B_3; m1 = c8*(A_1 - A_3),
// m2 = c8*(B_1 + B_3), each rounded on its own; g = m1 + m2, g' = m1 - m2;
// h0 = E0 + O0, h4 = E0 - O0, h2 = E2 + O2, h6 = E2 - O2, h1 = E1 + g,
// h5 = E1 - g, h7 = E3 + g', h3 = E3 - g'. `c8` names sqrt(1/2).
Module<PairInputForm> split_radix_hartley_8(const std::string& c8);
// The same module on real inputs over the index: the index pairs (t, 8-t)
// formed first, A_t = v[t] + v[8-t], B_t = v[t] - v[8-t].
Module<HartleyRealInputForm> split_radix_hartley_8_real(const std::string& c8);

// ---- length 9
// CooleyTukeyHartley_9 as the driver's form (R = M = 3, h folded): the
// class-0 transform of the 27-point module.
CooleyTukeyHartley cooley_tukey_hartley_9();

// CooleyTukeyHartley_9 (PairInputForm, decimation in time 3 x 3): G is the
// Hartley 3 of the positions 0, 3, 6; Z the complex 3 (the module `z3`,
// whose constants 0.5 and sin(2*pi/3) are the table entries `half` and
// `s3`) of z = (A_1 + i*B_1, A_4 + i*B_4, A_2 - i*B_2); twiddles
// Re T(m) = c(r*m/9)*Re Z(m) + sn(r*m/9)*Im Z(m) and
// R(m) = (s3*c)*Im Z(m) - (s3*sn)*Re Z(m) (folded constants, found by
// value), R(0) = s3*Im Z(0); outputs h(m) = G(m) + Re T(m),
// V = G(m) - 0.5*Re T(m), h(m+3) = V + sigma*R(m), h(m+6) = V - sigma*R(m).
Module<PairInputForm> cooley_tukey_hartley_9(Module<ComplexForm> z3, const std::string& half, const std::string& s3);

// ---- length 11
// RaderHartley_11: the eleven-point Hartley module with the rotation r, in
// PairInputForm, for the GoodThomasHartley kernels whose last stage it is.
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

// Adds the magnitudes of the rotation r to the table in the order given,
// each checked against its printed value (`ulps`: from the formula's
// magnitude).
void add_rader_hartley_11_constants(RealKernel& K, int r, const std::vector<PrintedEntry>& c);

// The module; it runs with any root power r prime to 11 whose constants the
// table holds.
Module<PairInputForm> rader_hartley_11(const RaderHartley11Names& names = {});

// ---- length 16
// The modules of length 16 take their inputs over the index: position j
// of a module with the root power r has the index t = r*j mod 16, and the
// module is the plain transform of the values by index.
//
// SplitRadixHartley_16 on real inputs: P_t = v[t] + v[16-t],
// Q_t = v[t] - v[16-t] (t = 1..7); He = SplitRadixHartley_8 of v0, v8 and
// the pairs (P_2, Q_2), (P_4, Q_4), (P_6, Q_6); Z = the complex
// Butterflies_4 of w = (P_1 + i*Q_1, P_5 + i*Q_5, P_7 - i*Q_7,
// P_3 - i*Q_3); Y(k) = w_16^k * Z(k): k = 1, 3 one step per part (two
// products), k = 2 the products d = c8*Re Z(2), e = c8*Im Z(2) rounded
// each, Re Y(2) = e + d, Im Y(2) = e - d; h(k) = He(k) + Re Y(k),
// h(k+8) = He(k) - Re Y(k), h(k+4) = He(k+4) + Im Y(k),
// h(k+12) = He(k+4) - Im Y(k), k = 0..3.
Module<HartleyRealInputForm> split_radix_hartley_16(const std::string& c8);

// ---- length 23
// RaderCosSin_23 with the plain root; the kernel's table must hold the
// eleven-point cosines and sines, which the form finds by value. The Hartley
// kernel of length 46 runs it with the root w23^2.
RaderCosSinForm rader_cos_sin_23_form(RealKernel& K);

// ---- length 25
// CooleyTukeyHartley_25 as the driver's form: R = M = 5, the class 0 by the
// 5-point Hartley computation (C1 = x0 + c1*a0 - c2*a1), the class pairs by
// the complex DirectSymmetric_5.
CooleyTukeyHartley cooley_tukey_hartley_25();

// ---- length 27
// CooleyTukeyHartley_27 as the driver's form: R = 3 classes of M = 9, the
// class 0 by cooley_tukey_hartley_9(), the class pair by CooleyTukey_3x3,
// h folded into the twiddles and Q'[0] formed in double.
CooleyTukeyHartley cooley_tukey_hartley_27();

// CooleyTukeyHartley of length 27 as a module: the computation of the
// 27-point Hartley kernel as a sequence of steps whose constants follow from
// its root power, so that a composite kernel can run it with the root
// raised (every cosine and sine replaced by its image, sin(pi/3) by its
// negative, 0.5 kept), and with its first two rotation steps taking their
// inputs as double sums.
//
// For the root power r (1 or 2, sigma = +1 or -1 the sign of sin(2*pi*r/3)):
//   class 0 (y[3m]): CooleyTukeyHartley_9 with the root power r on the
//     pairs A_j = y[3j] + y[27-3j], B_j = y[3j] - y[27-3j];
//   class pair 1/2: z[m] = p[3m+1] + i*q[3m+1]; CooleyTukey_3x3: the
//     complex DirectSymmetric_3 F_c of (z[c], z[c+3], z[c+6]), F_c[k1]
//     times w_9^(r*c*k1) (one step per part), then for each k1 the complex
//     DirectSymmetric_3 over c, whose output k2 is Z[k1 + 3*k2];
//   twiddles, j = 1..8, t = 2*pi*r*j/27: P = cos(t)*Re Z[j] + sin(t)*Im Z[j],
//     Q' = (h*cos(t))*Im Z[j] - (h*sin(t))*Re Z[j] (h folded into the
//     constants); j = 0: P = Re Z[0] and
//     Q'[0] = h*(Im F_0[0] + (Im F_1[0] + Im F_2[0])), the outer sum added
//     in double inside the step (Im Z[0] is never rounded);
//   combination: H[j] = A0[j] + P[j]; T = A0[j] - 0.5*P[j];
//     H[j+9] = T + sigma*Q'[j], H[j+18] = T - sigma*Q'[j].
// `wide_rotations`: the steps of the twiddles j = 1 and 2 take Re Z[j] and
// Im Z[j] (each F_0 + (F_1 + F_2) of its column) as double sums of the
// single values, unrounded.
// `half` and `h` name the table entries of 0.5 and sin(2*pi/3); every other
// constant (cosines and sines of multiples of 2*pi/27 and 2*pi/9 and their
// double products with h) is found in the table by value.
Module<HartleyRealInputForm> cooley_tukey_hartley_27(const std::string& half, const std::string& h,
                                                     bool wide_rotations);

// ---- length 31
// RaderHartley_31 with the plain root: the forward transform of length 30
// on the 30 values a[q] = x[3^q] and the inverse transform, in the
// precision's form. The kernel's table must hold C1_3, S1_3, C1, C2, S1, S2
// and the spectrum entries of its root.
RaderHartleyForm rader_hartley_31_form(Prec p);

// The forward form of one row of the module on pair inputs (U for row 0, V
// for row 1; RaderHartleyForm::half): GoodThomas_3x5_R with the root w15^2,
// the operations of the transforms of length 15 inside the plain form, on
// values of either held sign. `wide_dc`: the zero-frequency outputs of the
// 5-point steps other than that of the U row's whole sum (A[10], A[5] and
// A[15] of the module) are left as sums formed in double of their three
// rounded partial sums, for the products that take them. The Hartley kernel
// of length 62 runs the module with the root w31^2 on each of its two
// classes, on the pairs it forms itself.
Module<RaderRowForm> rader_hartley_31_rows(bool wide_dc);

}  // namespace qfxgen

#endif
