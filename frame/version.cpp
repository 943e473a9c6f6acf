// The version query: the address of one constant record built into the
// library.
#include "qfx_frame.h"
#include "qfxsyn.h"
#include "version_record.h"

namespace {

namespace v = qfx::version;
static_assert(sizeof v::kEdition == 3, "the edition code is two characters");

const QfxLibVersion kVersion = {v::kMajor,       v::kMinor,        v::kBuildNumber,
                                v::kBuildRevision, {v::kEdition[0], v::kEdition[1], '\0', '\0'},
                                v::kLibraryName, v::kVersionText, v::kBuildDate};

}  // namespace

QFX_EXPORT const QfxLibVersion* QFX_CALL qfxsynGetLibVersion(void) { return &kVersion; }
