// The 23-point cosine-and-sine module of the Hartley kernel of length 23 as
// a value: the Hartley kernel of length 46 runs it with the root w23^2.
#ifndef QFX_HARTLEY_LENGTH_23_H
#define QFX_HARTLEY_LENGTH_23_H

#include "schemes/rader_cos_sin.h"

namespace qfxgen {

// RaderCosSin_23 with the plain root; the kernel's table must hold the
// eleven-point cosines and sines, which the form finds by value.
RaderCosSinForm rader_cos_sin_23_form(RealKernel& K);

}  // namespace qfxgen

#endif
