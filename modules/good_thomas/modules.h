// The GoodThomas modules that several kernels run, one file per length
// (modules/good_thomas/length_NN.cpp): the complex forms that the Rader
// kernels run as their inner DFTs (single-precision forms on values in
// registers, good_thomas_f32 with a LaneSource, which then equal the complex
// kernels of those lengths at flag 2 bit for bit), the four-lane forms that
// a CooleyTukey level runs, and the real-input arrangements _R that the real
// forward and Hartley kernels share.
#ifndef QFX_MODULES_GOOD_THOMAS_MODULES_H
#define QFX_MODULES_GOOD_THOMAS_MODULES_H

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

// ---- length 06
// The single-precision forms of the lengths 6, 10 and 12 name their module
// constants here (four equal lanes each). A first form takes the element
// index of each of its inputs and returns its output vectors together with
// the bin each lane holds; a reversed form runs the stages of a first form in
// the reverse order, on vectors laid out as that form's outputs (Y in the
// lanes of its bins), and the bins of its result are the output indices m of
// the forward DFT of length N over Y.
struct GoodThomasConsts32 {
  std::string half, sin3;              // 3-point: 1/2, sin(pi/3)
  std::string cos1, cos2, sin1, sin2;  // 5-point: cos(2pi/5), cos(pi/5), sin(2pi/5), sin(pi/5)
};
// DirectSymmetric_3 with the root w3^r in four lanes on the entries half and
// sin3 (the 3-point modules of the forms of 6 and 12).
std::array<V4, 3> direct_symmetric_3_f32(FourLane& F, std::array<V4, 3> y, const GoodThomasConsts32& c, int r);
// Appends the entries of those modules as the single-precision Rader kernels
// of 7 and 13 list them (four equal lanes): half = 1/2, then sin3 =
// sin(pi/3), equal to the kernel's printed text; returns their names.
GoodThomasConsts32 direct_symmetric_3_f32_constants(const std::string& sin3, std::vector<TableEntry>& table);
// GoodThomas_2x3: 2-point modules in lanes 0..2 on the inputs (y0, y3),
// (y2, y5), (y4, y1); a transpose into rows (sum_j, diff_j, 0, 0); 3-point
// modules with the root w3^2 per lane. Bins: (0 | 3), (2 | 5), (4 | 1).
LaneBins good_thomas_2x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);
// GoodThomas_3x2 (reversed): 3-point modules (root w3^2) in lanes 0 and 1 of
// the three vectors; a transpose into two vectors whose lanes 0..2 hold the
// module outputs; 2-point modules across them. Bins: (0, 2, 4) and (3, 5, 1).
LaneBins good_thomas_3x2_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c);
// GoodThomas_2x3 in RealCoefficientForm: 2-point modules on (x0, x3),
// (x2, x5), (x4, x1), then DirectSymmetric_3 (root w3^2, i*Q from the
// signed pair) on the sums and on the differences. Outputs in natural order
// for the direction's root. consts: half, isin = (-sin(pi/3), +sin(pi/3)).
std::vector<CVal> good_thomas_2x3_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& isin, Direction dir);

// ---- length 10
// GoodThomas_5x2: 5-point modules (root w5^2) in lanes 0 and 1 on
// (e0, e2, e4, e6, e8) and (e5, e7, e9, e1, e3); a transpose; 2-point modules
// of k1 = 0..3 in one pair of vectors and of k1 = 4 in lane 0 of a second.
// Bins: (0, 2, 4, 6), (8), (5, 7, 9, 1), (3).
LaneBins good_thomas_5x2_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);
// GoodThomas_2x5 (reversed): 2-point modules lane by lane on the vector
// pairs (y[0], y[2]) and (y[1], y[3]); a transpose into the five inputs of
// two 5-point modules (root w5^2; lane 0 the sums, lane 1 the differences).
// Bins: (2*k2 | 5 + 2*k2) mod 10 for the output vector k2.
LaneBins good_thomas_2x5_f32(FourLane& F, const std::array<V4, 4>& y, const GoodThomasConsts32& c);
// GoodThomas_5x2 with RaderWinograd_5 modules (root w5^2) on (x0, x2, x4, x6,
// x8) and (x5, x7, x9, x1, x3) and a 2-point stage on like values, the
// products by i last, one per output pair. Forward outputs, natural order.
std::vector<CVal> good_thomas_5x2_f64(ComplexLayout& L, const std::vector<CVal>& x, const Winograd5Consts& c);

// ---- length 12
// GoodThomas_4x3: 4-point modules (root +i) in lanes 0..2 on
// (e0, e3, e6, e9), (e4, e7, e10, e1), (e8, e11, e2, e5); a transpose;
// 3-point modules (root w3) in lanes 0..3. Bins: (0, 3, 6, 9),
// (4, 7, 10, 1), (8, 11, 2, 5).
LaneBins good_thomas_4x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);
// GoodThomas_3x4 (reversed): 3-point modules (root w3) in lanes 0..3; a
// transpose; 4-point modules (root +i) over the lanes. Bins:
// (4*k1 + 3*k2) mod 12 in lane k1 of the output vector k2.
LaneBins good_thomas_3x4_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c);
// GoodThomas_3x4 in RealCoefficientForm: DirectSymmetric_3 (root w3, Q with
// real coefficients) on (x0, x4, x8), (x3, x7, x11), (x6, x10, x2),
// (x9, x1, x5); the 4-point stage (root +i) on like values, one product by i
// per output pair. Forward outputs, natural order. consts: half,
// sin = sin(pi/3).
std::vector<CVal> good_thomas_3x4_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& sin);

// ---- length 15
// GoodThomas_5x3 exactly as the 15-point single-precision kernels compute it
// (the same module forms and sums); its modules name the entries "cos(pi/5)",
// "cos(2pi/5)", "sin(pi/5)", "sin(2pi/5)", "half" and "sin(pi/3)".
// CooleyTukey_4x15 (modules/cooley_tukey/) runs it.
GoodThomasForm good_thomas_5x3_f32();

// ---- length 18
// GoodThomas_2x9 in four lanes, one 18-point transform per lane with the
// direction's root: the first level of CooleyTukey_18x3 (the
// single-precision kernels of 54). `half`, `s3`: four-lane 1/2 and
// sin(pi/3); `nu_rows`: the (cosine, sine) rows of nu, nu^2, nu^4
// (nu = w9^2) with the signs of the direction. Outputs in natural order.
Module<LaneForm> fl_good_thomas_2x9(Direction dir, const std::string& half, const std::string& s3,
                                    const std::array<std::pair<std::string, std::string>, 3>& nu_rows);

// ---- length 22
// GoodThomas_2x11 in single precision, run by the Rader kernel of 23 (with
// the forward single-precision table). Its modules name the entries of
// good_thomas_2x11_constants.
GoodThomasForm good_thomas_2x11_f32();
// The transform constants of the kernels of length 22 of precision `p` in
// their table order (the order of the sine rows differs by direction and
// precision; the double-precision kernels run GoodThomas_11x2 on the same
// entries and end with the sign mask).
std::vector<TableEntry> good_thomas_2x11_constants(Prec p, Direction dir);
// The 11-point module of both forms: DirectSymmetric_11 on the entries
// cos1 .. cos5 and sin1 .. sin5.
StageModule good_thomas_2x11_direct_symmetric_11();
// GoodThomas_11x2 of the double-precision kernels: that 11-point module on
// the columns, then Butterflies_2.
GoodThomasForm good_thomas_11x2_f64();

// ---- length 26
// GoodThomas_13x2_R of the real forward kernels of length 26: their table,
// modules, negated outputs and counts. The Hartley kernel of length 26 forms
// its cosine and sine sums by it (good_thomas_rader_r_module) and lists the
// same table entries in an order of its own (in_table_order).
GoodThomasRaderR good_thomas_13x2_r();

// ---- length 28
// GoodThomas_4x7, run by the single-precision Rader kernel of 29 and by the
// complex kernels of 28 in both precisions; its modules name the entries of
// good_thomas_4x7_constants.
GoodThomasForm good_thomas_4x7_f32();
// The transform constants of the kernels of length 28 of precision `p` in
// their table order (the order of the sine rows differs by direction and
// precision; the double-precision table ends with the sign mask).
std::vector<TableEntry> good_thomas_4x7_constants(Prec p, Direction dir);

// ---- length 30
// GoodThomas_5x2x3 in single precision, run by the Rader kernel of 31: the
// form 10 x 3, its 10-point module the form 5 x 2; its modules name the
// entries of good_thomas_5x2x3_f32_constants.
GoodThomasForm good_thomas_5x2x3_f32();
// The transform constants of the kernel of length 30 in its table order
// (the order of the sine rows differs by direction).
std::vector<TableEntry> good_thomas_5x2x3_f32_constants(Direction dir);

// ---- length 36
// GoodThomas_4x9 in single precision, run by the Rader kernel of 37; its
// modules name the entries of good_thomas_4x9_f32_constants.
GoodThomasForm good_thomas_4x9_f32();
// The transform constants of the kernel of length 36 in its table order
// (the twiddles' imaginary parts differ by direction).
std::vector<TableEntry> good_thomas_4x9_f32_constants(Direction dir);
// GoodThomas_4x9 in double precision (CooleyTukey_3x3 on real-coefficient
// rows); `whole_form`: the rows of whole values take i*sin(pi/3)*TB from the
// signed pair "ih" (the form of the kernels of 36), else they are formed as
// every other row: every output as its cosine part and its sine part in
// real coefficients, the whole rows' 9-point modules keeping sin(pi/3)*TB of
// chain 0 as it is, with no product by i; the double-precision Rader kernel
// of 37 runs that form as the forward half of its convolution. Its modules
// name the entries half, h, c9a, s9a, c9b, s9b (0.5, sin(pi/3), cos and sin
// of pi/9 and 2pi/9).
GoodThomasForm good_thomas_4x9_f64(bool whole_form);

// ---- length 38
// GoodThomas_19x2_R of the real forward kernels of length 38: their table,
// modules, negated outputs and counts. The Hartley kernel of length 38 forms
// its cosine and sine sums by it (good_thomas_rader_r_module).
GoodThomasRaderR good_thomas_19x2_r();

// ---- length 39
// GoodThomas_13x3_R of the real forward kernels of length 39: their table,
// modules, negated outputs and counts. The Hartley kernel of length 39 forms
// its cosine and sine sums by it (good_thomas_rader_r_module) and lists the
// same table entries in an order of its own (in_table_order).
GoodThomasRaderR good_thomas_13x3_r();

// ---- length 42
// GoodThomas_7x2x3 in single precision, run by the Rader kernel of 43 as the
// first inner DFT of its convolution (with the direction's root). The form
// never stores: its result is LaneBins, each lane's bin its output index.
// The form 14 x 3 whose first module is GoodThomas_7x2 lane by lane: the
// 7-point modules (j1 = 0, then 1) and the butterflies with the columns
// j3 = 0, 1, 2 in lanes 0..2 (input i of lane j3 is element
// (3*i + 14*j3) mod 42 of the source, lane 3 +0.0), a transpose, and the
// 3-point modules m = 0..13 in the lane groups 0..3, 4..7, 8..11, 12, 13,
// whose outputs are X[3m], X[3m + 14] and X[3m + 28] (mod 42). Its modules
// name the entries of good_thomas_7x2x3_constants.
GoodThomasForm good_thomas_7x2x3_f32();
// The transform constants of the kernels of length 42 of precision `p` in
// their table order (the forward single-precision and the inverse
// double-precision tables hold sin(4pi/7) before sin(2pi/7); the
// double-precision table ends with the sign mask and "ih").
std::vector<TableEntry> good_thomas_7x2x3_constants(Prec p, Direction dir);
// The double-precision form GoodThomas_2x7x3 (RealCoefficientForm): the form
// 14 x 3 whose first module is GoodThomas_2x7 (the butterflies, then the
// 7-point modules), the 3-point modules on whole values with i*h*E from the
// exchanged E and the signed pair "ih". The double-precision Rader kernel of
// 43 runs its values (good_thomas_parts64) up to the output pairs. Its
// modules name the entries c1, c2, c3, s1, s2, s3, half, h and ih.
GoodThomasForm good_thomas_2x7x3_f64();

// ---- length 52
// GoodThomas_4x13 in single precision: Butterflies_4 first, the
// single-precision RaderWinograd_13 with the root w13^4 in the lanes k4 (its
// table rader_winograd_13_root4_f32_constants, modules/rader_winograd/); the
// single-precision Rader kernel of 53 runs it, with the forward table, as its
// first inner DFT.
GoodThomasForm good_thomas_4x13_f32();
// GoodThomas_13x4_R of the real forward kernels of length 52: their table,
// modules, negated outputs and counts. The Hartley kernel of length 52 forms
// its cosine and sine sums by it (good_thomas_rader_r_module) and lists the
// same table entries in an order of its own (in_table_order).
GoodThomasRaderR good_thomas_13x4_r();
// The parts of a DFT of length 52: X[k] = C[k] - i*S[k] and X[52-k] =
// C[k] + i*S[k] for k = 0..26 (S[0] and S[26] absent).
struct Parts52 {
  std::vector<SV> C, S;
};

// GoodThomas_13x4 on real-coefficient values: the modules of the rows
// n4 = 0..3 on y[n13] = x[(4*n13 + 13*n4) mod 52] with the root w13^4 (the
// constants `c`), then the 4-point butterflies (root w4) over the rows, on
// the whole values of column 0 and on the cosine and on the sine parts of
// the columns 1..6 apart, each pairing the row j with the row j + 2 first.
// Output k = (4*k13 + 13*k4) mod 52.
Parts52 good_thomas_13x4(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c);

// ---- length 57
// GoodThomas_19x3_R of the real forward kernels of length 57: their table,
// modules, negated outputs and counts. The Hartley kernel of length 57 forms
// its cosine and sine sums by it (good_thomas_rader_r_module).
GoodThomasRaderR good_thomas_19x3_r();

// ---- length 58
// GoodThomas_2x29_R: Butterflies_2_R, then RaderWinograd_29_R with the root
// w29^2 on both columns. The Hartley kernel of length 58 forms its cosine and
// sine sums by it.
GoodThomasRaderR good_thomas_2x29_r();

// ---- length 21
// GoodThomas_7x3_R of the real forward and Hartley kernels of length 21:
// DirectSymmetric_7_R on the rows, its constants named with the suffix _7
// and its conjugate outputs in the form `rows`; DirectSymmetric_3_R on the
// real column and the complex DirectSymmetric_3 on the other.
GoodThomasR good_thomas_7x3_r(ConjugateForm rows);

// ---- length 24
// GoodThomas_3x8_R of the real forward and Hartley kernels of length 24:
// DirectSymmetric_3_R with the root w3^2 on the columns (its conjugate
// outputs negated), then `column0` (SplitRadixReal_8, run with the root
// w8^3) on the real column and the complex CooleyTukey_2x4 (radix 2 with
// the twiddles w8^(3n)) on the other.
GoodThomasR good_thomas_3x8_r(Module<RealInputForm> column0);

// ---- length 60
// GoodThomas_3x5x4_R on real input with the plain root w60: GoodThomas_R
// 3 x 20 over DirectSymmetric_3_R and GoodThomas 5 x 4, the 3-point
// constants named C1_3, S1_3, the 5-point ones C1_5, C2_5, S1_5, S2_5.
Module<RealInputForm> good_thomas_3x5x4_r();

}  // namespace qfxgen

#endif
