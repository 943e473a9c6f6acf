// The generic entries: one unsigned range test of the length (or order),
// then the call of the kernel of that length through a constant table, with
// the caller's arguments unchanged and the kernel's status returned as is.
#include <stdint.h>

#include "qfx_frame.h"
#include "qfxsyn.h"

namespace {

typedef QfxStatus(QFX_CALL* QfxKernel_32fc)(const Qfx32fc*, Qfx32fc*, int32_t);
typedef QfxStatus(QFX_CALL* QfxKernel_64fc)(const Qfx64fc*, Qfx64fc*, int32_t);
typedef QfxStatus(QFX_CALL* QfxKernel_32f)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFX_CALL* QfxKernel_64f)(const Qfx64f*, Qfx64f*, int32_t);
typedef QfxStatus(QFX_CALL* QfxWhtKernel_32f)(const Qfx32f*, Qfx32f*, int32_t, Qfx8u*);
typedef QfxStatus(QFX_CALL* QfxWhtKernel_64f)(const Qfx64f*, Qfx64f*, int32_t, Qfx8u*);

// Stands in the tables for the lengths whose kernels the library does not
// have yet: the length is unsupported.
template <class T>
QfxStatus QFX_CALL unbuilt(const T*, T*, int32_t) { return qfx::StatusBadSize; }
template <class T>
QfxStatus QFX_CALL unbuilt_wht(const T*, T*, int32_t, Qfx8u*) { return qfx::StatusBadSize; }

[[maybe_unused]] constexpr QfxKernel_32fc qfx_unbuilt_32fc = unbuilt<Qfx32fc>;
[[maybe_unused]] constexpr QfxKernel_64fc qfx_unbuilt_64fc = unbuilt<Qfx64fc>;
[[maybe_unused]] constexpr QfxKernel_32f qfx_unbuilt_32f = unbuilt<Qfx32f>;
[[maybe_unused]] constexpr QfxKernel_64f qfx_unbuilt_64f = unbuilt<Qfx64f>;
[[maybe_unused]] constexpr QfxWhtKernel_32f qfx_unbuilt_wht_32f = unbuilt_wht<Qfx32f>;
[[maybe_unused]] constexpr QfxWhtKernel_64f qfx_unbuilt_wht_64f = unbuilt_wht<Qfx64f>;

}  // namespace

#define QFX_GENERIC_DFT(name, T, table)                                                     \
  QFX_EXPORT QfxStatus QFX_CALL name(const T* src, T* dst, int32_t length, int32_t flag) { \
    const uint32_t index = static_cast<uint32_t>(length) - 2u;                              \
    if (index > 62u) return qfx::StatusBadSize;                                             \
    return table[index](src, dst, flag);                                                    \
  }

#define QFX_GENERIC_WHT(name, T, table)                                                                    \
  QFX_EXPORT QfxStatus QFX_CALL name(const T* src, T* dst, int32_t order, int32_t flag, Qfx8u* buffer) { \
    const uint32_t index = static_cast<uint32_t>(order) - 1u;                                             \
    if (index > 12u) return qfx::StatusBadSize;                                                           \
    return table[index](src, dst, flag, buffer);                                                          \
  }

#include "generic_tables.inc"
