#ifndef QFXGEN_SELFTEST_H
#define QFXGEN_SELFTEST_H

#include <vector>

#include "kernel.h"

namespace qfxgen {

// Kernels that exercise every emitter form; compiled into a test, not into
// the library.
std::vector<KernelSpec> selftest_kernels();

}  // namespace qfxgen

#endif
