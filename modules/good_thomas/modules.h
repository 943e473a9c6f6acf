// The GoodThomas modules that several kernels run, one file per length
// (modules/good_thomas/length_NN.cpp): the real-input arrangements _R that
// the real forward and Hartley kernels share.
#ifndef QFX_MODULES_GOOD_THOMAS_MODULES_H
#define QFX_MODULES_GOOD_THOMAS_MODULES_H

#include "schemes/rader_factor_real.h"

namespace qfxgen {

// ---- length 26
// GoodThomas_13x2_R of the real forward kernels of length 26: their table,
// modules, negated outputs and counts. The Hartley kernel of length 26 forms
// its cosine and sine sums by it (rader_factor_real_module).
RaderFactorReal good_thomas_13x2_r();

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

// ---- length 52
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
