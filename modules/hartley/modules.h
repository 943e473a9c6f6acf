// The Hartley modules that several kernels run, one file per length
// (modules/hartley/length_NN.cpp): the prime-length Rader modules that the
// composite Hartley kernels run with a raised root.
#ifndef QFX_MODULES_HARTLEY_MODULES_H
#define QFX_MODULES_HARTLEY_MODULES_H

#include "schemes/rader_cos_sin.h"
#include "schemes/rader_hartley.h"

namespace qfxgen {

// ---- length 23
// RaderCosSin_23 with the plain root; the kernel's table must hold the
// eleven-point cosines and sines, which the form finds by value. The Hartley
// kernel of length 46 runs it with the root w23^2.
RaderCosSinForm rader_cos_sin_23_form(RealKernel& K);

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
RaderHalfForward rader_hartley_31_rows(bool wide_dc);

}  // namespace qfxgen

#endif
