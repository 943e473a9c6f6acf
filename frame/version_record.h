// The values of the version record, in one place: the library's record
// (version.cpp) and the public header's description of it (the generator's
// gen/outputs.cpp) are both made from them. Both builds report the same record,
// the Windows file name included.
#ifndef QFX_VERSION_RECORD_H
#define QFX_VERSION_RECORD_H

namespace qfx::version {

constexpr int kMajor = 7;
constexpr int kMinor = 0;
constexpr int kBuildNumber = 205;
constexpr int kBuildRevision = 570;
constexpr char kEdition[] = "q5";  // stored in four bytes, padded with zero bytes
constexpr char kLibraryName[] = "qfxsynq5-7.0.dll";
constexpr char kVersionText[] = "7.0 build 205.85";
constexpr char kBuildDate[] = "Nov 26 2011";

}  // namespace qfx::version

#endif
