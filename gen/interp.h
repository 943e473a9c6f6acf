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
std::vector<double> interpret(const Graph& g, const std::vector<double>& input, int scale_entry);

}  // namespace qfxgen

#endif
