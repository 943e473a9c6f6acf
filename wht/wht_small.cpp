// Walsh-Hadamard kernels of orders 1 to 7: loop-free, no work area; the
// buffer argument is never looked at.
//
//   order 1, 2           scalar, both types, one path
//   order 3              32f scalar, one path; 64f two lanes, both paths in
//                        the kernel itself
//   orders 4 to 7        32f four lanes, 64f two lanes; the unaligned path
//                        is the function WHTUnaligned_<K>_<type>
#include "qfxsyn.h"
#include "wht/wht_kernels.h"

namespace qfx::wht {

// Unaligned paths of orders 4 to 7: entered by their kernel when src or dst
// is off a 16-byte boundary; they repeat every check.
#define QFX_WHT_UNALIGNED_SMALL(twin, T, K)                                         \
  __attribute__((noinline)) int32_t twin(const T* src, T* dst, int32_t flag) {      \
    return small_kernel<T, K, UnalignedPath>(src, dst, flag);                       \
  }

QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_4_32f, float, 4)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_5_32f, float, 5)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_6_32f, float, 6)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_7_32f, float, 7)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_4_64f, double, 4)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_5_64f, double, 5)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_6_64f, double, 6)
QFX_WHT_UNALIGNED_SMALL(WHTUnaligned_7_64f, double, 7)

#undef QFX_WHT_UNALIGNED_SMALL

}  // namespace qfx::wht

using qfx::aligned16;
namespace wht = qfx::wht;

// ------------------------------------------------------------ one path
#define QFX_WHT_SCALAR(name, T, K)                                                 \
  QFX_EXPORT QfxStatus QFX_CALL name(const T* src, T* dst, int32_t flag, Qfx8u*) { \
    return wht::small_kernel<T, K, wht::ScalarPath>(src, dst, flag);               \
  }

QFX_WHT_SCALAR(qfxsWHT_1_32f, Qfx32f, 1)
QFX_WHT_SCALAR(qfxsWHT_1_64f, Qfx64f, 1)
QFX_WHT_SCALAR(qfxsWHT_2_32f, Qfx32f, 2)
QFX_WHT_SCALAR(qfxsWHT_2_64f, Qfx64f, 2)
QFX_WHT_SCALAR(qfxsWHT_3_32f, Qfx32f, 3)

#undef QFX_WHT_SCALAR

// ------------------------------------------------------------ both paths in one function
QFX_EXPORT QfxStatus QFX_CALL qfxsWHT_3_64f(const Qfx64f* src, Qfx64f* dst, int32_t flag, Qfx8u*) {
  alignas(16) static const double kScale[3] = {wht::ScaleValues<double, 3>::inv_sqrt,
                                               wht::ScaleValues<double, 3>::inv, 1.0};
  const bool aligned = aligned16(src) && aligned16(dst);
  double s;
  if (const int32_t status = wht::check_arguments(src, dst, flag, kScale, s)) return status;
  if (aligned) {
    wht::two_lane_body<3, wht::AlignedPath>(src, dst, s);
  } else {
    wht::two_lane_body<3, wht::UnalignedPath>(src, dst, s);
  }
  return qfx::StatusOk;
}

// ------------------------------------------------------------ aligned path and twin
#define QFX_WHT_TWO_PATH_SMALL(name, twin, T, K)                                   \
  QFX_EXPORT QfxStatus QFX_CALL name(const T* src, T* dst, int32_t flag, Qfx8u*) { \
    if (!aligned16(src) || !aligned16(dst)) return wht::twin(src, dst, flag);      \
    return wht::small_kernel<T, K, wht::AlignedPath>(src, dst, flag);              \
  }

QFX_WHT_TWO_PATH_SMALL(qfxsWHT_4_32f, WHTUnaligned_4_32f, Qfx32f, 4)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_5_32f, WHTUnaligned_5_32f, Qfx32f, 5)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_6_32f, WHTUnaligned_6_32f, Qfx32f, 6)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_7_32f, WHTUnaligned_7_32f, Qfx32f, 7)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_4_64f, WHTUnaligned_4_64f, Qfx64f, 4)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_5_64f, WHTUnaligned_5_64f, Qfx64f, 5)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_6_64f, WHTUnaligned_6_64f, Qfx64f, 6)
QFX_WHT_TWO_PATH_SMALL(qfxsWHT_7_64f, WHTUnaligned_7_64f, Qfx64f, 7)

#undef QFX_WHT_TWO_PATH_SMALL
