// Internal conventions shared by every exported function of the library:
// the export decoration, the calling convention, the status values and the
// normalisation flag rule. Public prototypes live in the generated qfxsyn.h.
#ifndef QFX_FRAME_H
#define QFX_FRAME_H

#include <stdint.h>

// On 32-bit Windows every export is stdcall. Win32 callers keep only 4-byte
// stack alignment while the kernels spill 16-byte vectors: the library code
// of that build is compiled to assume a 4-byte aligned stack everywhere and
// to keep no alignment at calls (QFX_STACK_ALIGN_AS_NEEDED, see
// CMakeLists.txt), so GCC realigns exactly the functions that keep a 16-byte
// vector on the stack. Compiled without those options, every export realigns
// the stack on entry. Everywhere else the platform's C convention is used.
#if defined(_WIN32) && defined(__i386__)
#define QFX_CALL __attribute__((stdcall))
#if defined(QFX_STACK_ALIGN_AS_NEEDED)
#define QFX_ENTRY_ATTR
#else
#define QFX_ENTRY_ATTR __attribute__((force_align_arg_pointer))
#endif
#define QFX_VISIBLE
#else
#define QFX_CALL
#define QFX_ENTRY_ATTR
#define QFX_VISIBLE __attribute__((visibility("default")))
#endif

// Put in front of the definition of every exported function.
#define QFX_EXPORT extern "C" QFX_VISIBLE QFX_ENTRY_ATTR

namespace qfx {

enum Status : int32_t {
  StatusOk = 0,
  StatusBadPlan = -5,
  StatusBadSize = -6,
  StatusNullPointer = -8,
  StatusBadFlag = -16,
};

// The four valid normalisation flags, compared as whole 32-bit values.
enum Flag : int32_t { FlagFwdScale = 1, FlagInvScale = 2, FlagSqrtScale = 4, FlagNoScale = 8 };

// Which of a kernel's three scale values {1/sqrt(N), 1/N, 1} a flag selects,
// by transform family; -1 for an invalid flag. The flag is compared with
// 8, 4, 1 and 2 in this order.
enum class ScaleFamily { Forward, Inverse, Undirected };
enum ScaleIndex : int { ScaleInvSqrtN = 0, ScaleInvN = 1, ScaleOne = 2, ScaleInvalid = -1 };

inline int scale_index(ScaleFamily fam, int32_t flag) {
  if (flag == 8) return ScaleOne;
  if (flag == 4) return ScaleInvSqrtN;
  if (flag == 1) return fam == ScaleFamily::Inverse ? ScaleOne : ScaleInvN;
  if (flag == 2) return fam == ScaleFamily::Forward ? ScaleOne : ScaleInvN;
  return ScaleInvalid;
}

inline bool aligned16(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 15u) == 0; }

}  // namespace qfx

#endif
