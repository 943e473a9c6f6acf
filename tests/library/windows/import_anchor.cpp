// Linked into every Windows test program: makes it import the transform
// library, so that the library is loaded at start even in programs that reach
// its exports only by name (GetModuleHandleA + GetProcAddress), as the Linux
// test programs have it loaded through their link.
#include "qfxsyn.h"

extern "C" {
extern const void* const qfx_test_import_anchor;
const void* const qfx_test_import_anchor = reinterpret_cast<const void*>(&qfxsynGetLibVersion);
}

// The tests' references compute in long double. A 32-bit Windows process
// starts with the x87 unit rounding to 53 bits, which makes long double no
// more precise than double; the references need its full 64-bit significand.
// (The library itself computes in SSE registers, which this does not touch.)
#include <float.h>

namespace {
struct ExtendedPrecision {
  ExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
} const kExtendedPrecision;
}  // namespace
