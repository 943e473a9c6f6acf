#ifndef QFXGEN_SELFTEST_H
#define QFXGEN_SELFTEST_H

#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

// Kernels that exercise every emitter form; compiled into a test, not into
// the library.
std::vector<KernelSpec> selftest_kernels();

// Checks the comments that name the module instances in the printed source
// of a kernel: each instance of its graph named once in every path, an
// instance inside another after the one around it. Throws otherwise.
void check_instance_comments(const KernelSpec& k, const std::string& source);

}  // namespace qfxgen

#endif
