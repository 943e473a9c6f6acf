// Walsh-Hadamard kernels of orders 8 to 13: passes through a work area (the
// caller's buffer, or one block from qfxMalloc for the call). Each kernel
// runs its aligned path itself and hands a src or dst off a 16-byte boundary
// to its unaligned function WHTUnaligned_<K>_<type>.
//
// Two passes (rows of N1, then columns of N2; column steps as row distances):
//   order  type  N1   N2  pass-2 steps (element spans)
//   8      32f   32    8  {32,64} {128}
//   8      64f   32    8  {32} {64,128}
//   9      32f   64    8  {64,128} {256}
//   9      64f   32   16  {32,64} {128,256}
//   10     32f   64   16  {64,128} {256,512}
//   10     64f  128    8  {128} {256,512}
//   11     32f   64   32  {64} {128,256} {512,1024}
// Three passes (N1 x 8 x N3, outer blocks of B = 8 N1; pass-3 steps as block
// distances):
//   order  type  N1   N3  pass-3 steps (element spans)
//   11     64f   32    8  {256,512} {1024}
//   12     32f   64    8  {512,1024} {2048}
//   12     64f   32   16  {256,512} {1024,2048}
//   13     32f   64   16  {512,1024} {2048,4096}
//   13     64f  128    8  {1024,2048} {4096}
#include "qfxsyn.h"
#include "wht/wht_kernels.h"

namespace qfx::wht {
namespace {

using Wht8_32f = TwoPass<float, 8, 32, Steps<StepPair<1>, Step<4>>>;
using Wht8_64f = TwoPass<double, 8, 32, Steps<Step<1>, StepPair<2>>>;
using Wht9_32f = TwoPass<float, 9, 64, Steps<StepPair<1>, Step<4>>>;
using Wht9_64f = TwoPass<double, 9, 32, Steps<StepPair<1>, StepPair<4>>>;
using Wht10_32f = TwoPass<float, 10, 64, Steps<StepPair<1>, StepPair<4>>>;
using Wht10_64f = TwoPass<double, 10, 128, Steps<Step<1>, StepPair<2>>>;
using Wht11_32f = TwoPass<float, 11, 64, Steps<Step<1>, StepPair<2>, StepPair<8>>>;

using Wht11_64f = ThreePass<double, 11, 32, Steps<StepPair<1>, Step<4>>>;
using Wht12_32f = ThreePass<float, 12, 64, Steps<StepPair<1>, Step<4>>>;
using Wht12_64f = ThreePass<double, 12, 32, Steps<StepPair<1>, StepPair<4>>>;
using Wht13_32f = ThreePass<float, 13, 64, Steps<StepPair<1>, StepPair<4>>>;
using Wht13_64f = ThreePass<double, 13, 128, Steps<StepPair<1>, Step<4>>>;

}  // namespace

#define QFX_WHT_UNALIGNED_LARGE(twin, T, K, Passes)                                            \
  __attribute__((noinline)) int32_t twin(const T* src, T* dst, int32_t flag, uint8_t* buffer) { \
    return large_kernel<T, K, Passes, UnalignedPath>(src, dst, flag, buffer);                  \
  }

QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_8_32f, float, 8, Wht8_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_8_64f, double, 8, Wht8_64f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_9_32f, float, 9, Wht9_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_9_64f, double, 9, Wht9_64f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_10_32f, float, 10, Wht10_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_10_64f, double, 10, Wht10_64f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_11_32f, float, 11, Wht11_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_11_64f, double, 11, Wht11_64f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_12_32f, float, 12, Wht12_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_12_64f, double, 12, Wht12_64f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_13_32f, float, 13, Wht13_32f)
QFX_WHT_UNALIGNED_LARGE(WHTUnaligned_13_64f, double, 13, Wht13_64f)

#undef QFX_WHT_UNALIGNED_LARGE

}  // namespace qfx::wht

#define QFX_WHT_LARGE(name, twin, T, K, Passes)                                                   \
  QFX_EXPORT QfxStatus QFX_CALL name(const T* src, T* dst, int32_t flag, Qfx8u* buffer) {         \
    if (!qfx::aligned16(src) || !qfx::aligned16(dst)) return qfx::wht::twin(src, dst, flag, buffer); \
    return qfx::wht::large_kernel<T, K, qfx::wht::Passes, qfx::wht::AlignedPath>(src, dst, flag, buffer); \
  }

QFX_WHT_LARGE(qfxsWHT_8_32f, WHTUnaligned_8_32f, Qfx32f, 8, Wht8_32f)
QFX_WHT_LARGE(qfxsWHT_8_64f, WHTUnaligned_8_64f, Qfx64f, 8, Wht8_64f)
QFX_WHT_LARGE(qfxsWHT_9_32f, WHTUnaligned_9_32f, Qfx32f, 9, Wht9_32f)
QFX_WHT_LARGE(qfxsWHT_9_64f, WHTUnaligned_9_64f, Qfx64f, 9, Wht9_64f)
QFX_WHT_LARGE(qfxsWHT_10_32f, WHTUnaligned_10_32f, Qfx32f, 10, Wht10_32f)
QFX_WHT_LARGE(qfxsWHT_10_64f, WHTUnaligned_10_64f, Qfx64f, 10, Wht10_64f)
QFX_WHT_LARGE(qfxsWHT_11_32f, WHTUnaligned_11_32f, Qfx32f, 11, Wht11_32f)
QFX_WHT_LARGE(qfxsWHT_11_64f, WHTUnaligned_11_64f, Qfx64f, 11, Wht11_64f)
QFX_WHT_LARGE(qfxsWHT_12_32f, WHTUnaligned_12_32f, Qfx32f, 12, Wht12_32f)
QFX_WHT_LARGE(qfxsWHT_12_64f, WHTUnaligned_12_64f, Qfx64f, 12, Wht12_64f)
QFX_WHT_LARGE(qfxsWHT_13_32f, WHTUnaligned_13_32f, Qfx32f, 13, Wht13_32f)
QFX_WHT_LARGE(qfxsWHT_13_64f, WHTUnaligned_13_64f, Qfx64f, 13, Wht13_64f)

#undef QFX_WHT_LARGE
