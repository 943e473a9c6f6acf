// The work-area size query of the Walsh-Hadamard kernels.
#include "qfxsyn.h"
#include "qfx_frame.h"
#include "wht/wht_tables.h"

namespace {

QfxStatus buffer_size(const int32_t* table, int32_t order, int32_t* size) {
  // order - 1 as unsigned: 0, negative orders and orders above 13 all fail.
  if (static_cast<uint32_t>(order) - 1u > 12u) return qfx::StatusBadSize;
  if (size == nullptr) return qfx::StatusNullPointer;
  *size = table[order];
  return qfx::StatusOk;
}

}  // namespace

QFX_EXPORT QfxStatus QFX_CALL qfxsWHTGetBufferSize_32f(int32_t order, int32_t* size) {
  return buffer_size(qfx::wht::kWorkBytes32f, order, size);
}

QFX_EXPORT QfxStatus QFX_CALL qfxsWHTGetBufferSize_64f(int32_t order, int32_t* size) {
  return buffer_size(qfx::wht::kWorkBytes64f, order, size);
}
