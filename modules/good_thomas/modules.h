// The GoodThomas modules that several kernels run, one file per length
// (modules/good_thomas/length_NN.cpp): the complex forms that the Rader
// kernels run as their inner DFTs (single-precision forms on values in
// registers, good_thomas_f32 with a LaneSource, which then equal the complex
// kernels of those lengths at flag 2 bit for bit), and the real-input
// arrangements _R that the real forward and Hartley kernels share.
#ifndef QFX_MODULES_GOOD_THOMAS_MODULES_H
#define QFX_MODULES_GOOD_THOMAS_MODULES_H

#include <vector>

#include "schemes/good_thomas_composite.h"
#include "schemes/rader_factor_real.h"

namespace qfxgen {

// ---- length 15
// GoodThomas_5x3 exactly as the 15-point single-precision kernels compute it
// (the same module forms and sums); its modules name the entries "cos(pi/5)",
// "cos(2pi/5)", "sin(pi/5)", "sin(2pi/5)", "half" and "sin(pi/3)".
// CooleyTukey_4x15 (modules/cooley_tukey/) runs it.
GoodThomasForm good_thomas_5x3_f32();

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
GtModule good_thomas_2x11_direct_symmetric_11();

// ---- length 26
// GoodThomas_13x2_R of the real forward kernels of length 26: their table,
// modules, negated outputs and counts. The Hartley kernel of length 26 forms
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_13x2_r();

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
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_19x2_r();

// ---- length 39
// GoodThomas_13x3_R of the real forward kernels of length 39: their table,
// modules, negated outputs and counts. The Hartley kernel of length 39 forms
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_13x3_r();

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
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_13x4_r();

// ---- length 57
// GoodThomas_19x3_R of the real forward kernels of length 57: their table,
// modules, negated outputs and counts. The Hartley kernel of length 57 forms
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_19x3_r();

// ---- length 58
// GoodThomas_2x29_R: Butterflies_2_R, then RaderWinograd_29_R with the root
// w29^2 on both columns. The Hartley kernel of length 58 forms its cosine and
// sine sums by it.
RaderFactorReal good_thomas_2x29_r();

}  // namespace qfxgen

#endif
