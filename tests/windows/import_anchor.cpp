// Linked into every Windows test program: makes it import the transform
// library, so that the library is loaded at start even in programs that reach
// its exports only by name (GetModuleHandleA + GetProcAddress), as the Linux
// test programs have it loaded through their link.
#include "qfxsyn.h"

extern "C" {
extern const void* const qfx_test_import_anchor;
const void* const qfx_test_import_anchor = reinterpret_cast<const void*>(&qfxsynGetLibVersion);
}
