// Evaluates a kernel graph lane by lane with the same rounded operations the
// emitted code performs, so that its results can be compared with the
// compiled kernels bit for bit.
#ifndef QFXGEN_INTERP_H
#define QFXGEN_INTERP_H

#include <vector>

#include "ir.h"

namespace qfxgen {

// Input and output scalars are held as doubles; in F32 graphs they are exact
// floats. `scale_entry` is the table entry the flag selected.
//
// `denormal_operand`, where given, is set when an operation of the graph
// takes a subnormal operand of its own precision and no NaN operand (an
// addition, subtraction, multiplication, widening or narrowing: where x86
// raises its denormal-operand flag, which C's floating-point environment
// does not name). The interpreter's own conversions between float and
// double raise that flag on the host too, so it is found here, not read.
//
// `least_single`, where given, is set to the least nonzero magnitude among
// the single-precision values the graph forms from its inputs (its
// constants left out; infinity where there is none).
std::vector<double> interpret(const Graph& g, const std::vector<double>& input, int scale_entry,
                              bool* denormal_operand = nullptr, double* least_single = nullptr);

}  // namespace qfxgen

#endif
