// The version query: the address of one constant record built into the
// library.
#include "qfx_frame.h"
#include "qfxsyn.h"

namespace {

const char kLibraryName[] = "qfxsynq5-7.0.dll";
const char kVersionText[] = "7.0 build 205.85";
const char kBuildDate[] = "Nov 26 2011";

const QfxLibVersion kVersion = {7, 0, 205, 570, {'q', '5', '\0', '\0'}, kLibraryName, kVersionText, kBuildDate};

}  // namespace

QFX_EXPORT const QfxLibVersion* QFX_CALL qfxsynGetLibVersion(void) { return &kVersion; }
