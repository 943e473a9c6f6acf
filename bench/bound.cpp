#include "bound.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace qfxbench {
namespace {

#if defined(__x86_64__)
// The calibration loops are written in assembly so that the instructions,
// their registers and the loop's alignment are the same in every build:
// fourteen chains in xmm0-xmm13, each its own register (so that neither the
// latency of one instruction nor spills limit the loop), xmm14 = 0 and
// xmm15 = 1.0000001 as the other operand (not 1, so that nothing could fold
// a multiplication away; the values stay normal over any run).
#define QFX_ADD(k) "addps %%xmm14, %%xmm" #k "\n\t"
#define QFX_MUL(k) "mulps %%xmm15, %%xmm" #k "\n\t"
#define QFX_SHUF(k) "shufps $0x1b, %%xmm" #k ", %%xmm" #k "\n\t"
#define QFX_UNPACK(k) "unpcklps %%xmm14, %%xmm" #k "\n\t"
// Conversions between the precisions, from a register and from memory (a
// kernel's conversion of loaded elements may be printed either way, and the
// two forms need different execution units on some processors).
#define QFX_WIDEN(k) "cvtps2pd %%xmm14, %%xmm" #k "\n\t"
#define QFX_WIDEN_MEM(k) "cvtps2pd (%1), %%xmm" #k "\n\t"
#define QFX_NARROW(k) "cvtpd2ps %%xmm14, %%xmm" #k "\n\t"
#define QFX_LOOP(name, body)                                                                              \
  void name(long n) {                                                                                     \
    asm volatile(                                                                                         \
        "xorps %%xmm14, %%xmm14\n\tmovss %2, %%xmm15\n\tshufps $0, %%xmm15, %%xmm15\n\t"                  \
        "xorps %%xmm0, %%xmm0\n\txorps %%xmm1, %%xmm1\n\txorps %%xmm2, %%xmm2\n\txorps %%xmm3, %%xmm3\n\t"  \
        "xorps %%xmm4, %%xmm4\n\txorps %%xmm5, %%xmm5\n\txorps %%xmm6, %%xmm6\n\txorps %%xmm7, %%xmm7\n\t"  \
        "xorps %%xmm8, %%xmm8\n\txorps %%xmm9, %%xmm9\n\txorps %%xmm10, %%xmm10\n\t"                      \
        "xorps %%xmm11, %%xmm11\n\txorps %%xmm12, %%xmm12\n\txorps %%xmm13, %%xmm13\n\t"                  \
        ".p2align 6\n"                                                                                    \
        "1:\n\t" body "dec %0\n\tjnz 1b\n\t"                                                              \
        : "+r"(n)                                                                                         \
        : "r"(buf), "m"(kNearOne)                                                                         \
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", \
          "xmm12", "xmm13", "xmm14", "xmm15", "cc", "memory");                                             \
  }

const float kNearOne = 1.0000001f;
// Scratch memory of the load and store loops.
alignas(64) float buf[64 * 4];

#define QFX_A8 QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_ADD(4) QFX_ADD(5) QFX_ADD(6) QFX_ADD(7)
#define QFX_M8 QFX_MUL(0) QFX_MUL(1) QFX_MUL(2) QFX_MUL(3) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6) QFX_MUL(7)
#define QFX_S8 QFX_SHUF(0) QFX_SHUF(1) QFX_SHUF(2) QFX_SHUF(3) QFX_SHUF(4) QFX_SHUF(5) QFX_SHUF(6) QFX_SHUF(7)

// One kind alone.
QFX_LOOP(add8, QFX_A8)
QFX_LOOP(add14, QFX_A8 QFX_ADD(8) QFX_ADD(9) QFX_ADD(10) QFX_ADD(11) QFX_ADD(12) QFX_ADD(13))
QFX_LOOP(mul8, QFX_M8)
QFX_LOOP(mul14, QFX_M8 QFX_MUL(8) QFX_MUL(9) QFX_MUL(10) QFX_MUL(11) QFX_MUL(12) QFX_MUL(13))
QFX_LOOP(shuf8, QFX_S8)
QFX_LOOP(shuf12, QFX_S8 QFX_SHUF(8) QFX_SHUF(9) QFX_SHUF(10) QFX_SHUF(11))
QFX_LOOP(unpack14, QFX_UNPACK(0) QFX_UNPACK(1) QFX_UNPACK(2) QFX_UNPACK(3) QFX_UNPACK(4) QFX_UNPACK(5)
                       QFX_UNPACK(6) QFX_UNPACK(7) QFX_UNPACK(8) QFX_UNPACK(9) QFX_UNPACK(10) QFX_UNPACK(11)
                           QFX_UNPACK(12) QFX_UNPACK(13))
// Two kinds together, 1:1 (X on the even chains, Y on the odd ones), 2:1
// and 1:2 (Y on every third chain).
#define QFX_ALTERNATE12(X, Y) X(0) Y(1) X(2) Y(3) X(4) Y(5) X(6) Y(7) X(8) Y(9) X(10) Y(11)
#define QFX_ALTERNATE14(X, Y) QFX_ALTERNATE12(X, Y) X(12) Y(13)
#define QFX_TWO_TO_ONE(X, Y) X(0) X(1) Y(2) X(3) X(4) Y(5) X(6) X(7) Y(8) X(9) X(10) Y(11)
QFX_LOOP(add6_mul6, QFX_ALTERNATE12(QFX_ADD, QFX_MUL))
QFX_LOOP(add7_mul7, QFX_ALTERNATE14(QFX_ADD, QFX_MUL))
QFX_LOOP(add8_mul4, QFX_TWO_TO_ONE(QFX_ADD, QFX_MUL))
QFX_LOOP(add4_mul8, QFX_TWO_TO_ONE(QFX_MUL, QFX_ADD))
QFX_LOOP(add6_shuf6, QFX_ALTERNATE12(QFX_ADD, QFX_SHUF))
QFX_LOOP(add7_unpack7, QFX_ALTERNATE14(QFX_ADD, QFX_UNPACK))
QFX_LOOP(add8_shuf4, QFX_TWO_TO_ONE(QFX_ADD, QFX_SHUF))
QFX_LOOP(mul6_shuf6, QFX_ALTERNATE12(QFX_MUL, QFX_SHUF))
QFX_LOOP(mul7_unpack7, QFX_ALTERNATE14(QFX_MUL, QFX_UNPACK))
QFX_LOOP(mul8_shuf4, QFX_TWO_TO_ONE(QFX_MUL, QFX_SHUF))
// All three. The grouped order (each kind's chains side by side) is the
// one this processor was seen to run at four instructions a cycle; the
// interleaved ones stay at about three and a half.
QFX_LOOP(add4_mul4_shuf4, QFX_ADD(0) QFX_MUL(1) QFX_SHUF(2) QFX_ADD(3) QFX_MUL(4) QFX_SHUF(5) QFX_ADD(6)
                              QFX_MUL(7) QFX_SHUF(8) QFX_ADD(9) QFX_MUL(10) QFX_SHUF(11))
QFX_LOOP(add4_mul4_shuf4_grouped, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6)
                                      QFX_MUL(7) QFX_SHUF(8) QFX_SHUF(9) QFX_SHUF(10) QFX_SHUF(11))
QFX_LOOP(add5_mul5_shuf4_grouped, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_ADD(4) QFX_MUL(5) QFX_MUL(6)
                                      QFX_MUL(7) QFX_MUL(8) QFX_MUL(9) QFX_SHUF(10) QFX_SHUF(11) QFX_SHUF(12)
                                          QFX_SHUF(13))
QFX_LOOP(add5_mul5_unpack4, QFX_ADD(0) QFX_MUL(1) QFX_UNPACK(2) QFX_ADD(3) QFX_MUL(4) QFX_UNPACK(5) QFX_ADD(6)
                                QFX_MUL(7) QFX_UNPACK(8) QFX_ADD(9) QFX_MUL(10) QFX_UNPACK(11) QFX_ADD(12)
                                    QFX_MUL(13))
QFX_LOOP(add6_mul4_shuf4, QFX_ADD(0) QFX_MUL(1) QFX_SHUF(2) QFX_ADD(3) QFX_ADD(4) QFX_MUL(5) QFX_SHUF(6) QFX_ADD(7)
                              QFX_ADD(8) QFX_MUL(9) QFX_SHUF(10) QFX_ADD(11) QFX_MUL(12) QFX_SHUF(13))
QFX_LOOP(add4_mul6_shuf4, QFX_MUL(0) QFX_ADD(1) QFX_SHUF(2) QFX_MUL(3) QFX_MUL(4) QFX_ADD(5) QFX_SHUF(6) QFX_MUL(7)
                              QFX_MUL(8) QFX_ADD(9) QFX_SHUF(10) QFX_MUL(11) QFX_ADD(12) QFX_SHUF(13))
QFX_LOOP(add4_mul4_unpack6, QFX_ADD(0) QFX_MUL(1) QFX_UNPACK(2) QFX_ADD(3) QFX_MUL(4) QFX_UNPACK(5) QFX_ADD(6)
                                QFX_MUL(7) QFX_UNPACK(8) QFX_ADD(9) QFX_MUL(10) QFX_UNPACK(11) QFX_UNPACK(12)
                                    QFX_UNPACK(13))

// Conversions alone, with the arithmetic, with shuffles and with both.
#define QFX_14(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13)
QFX_LOOP(widen14, QFX_14(QFX_WIDEN))
QFX_LOOP(widen_mem14, QFX_14(QFX_WIDEN_MEM))
QFX_LOOP(narrow14, QFX_14(QFX_NARROW))
QFX_LOOP(add4_mul4_widen4, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6)
                               QFX_MUL(7) QFX_WIDEN(8) QFX_NARROW(9) QFX_WIDEN(10) QFX_NARROW(11))
QFX_LOOP(add4_mul4_widen_mem6, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6)
                                   QFX_MUL(7) QFX_WIDEN_MEM(8) QFX_WIDEN_MEM(9) QFX_WIDEN_MEM(10)
                                       QFX_WIDEN_MEM(11) QFX_WIDEN_MEM(12) QFX_WIDEN_MEM(13))
QFX_LOOP(add2_mul2_widen8, QFX_ADD(0) QFX_ADD(1) QFX_MUL(2) QFX_MUL(3) QFX_WIDEN(4) QFX_NARROW(5) QFX_WIDEN(6)
                               QFX_NARROW(7) QFX_WIDEN_MEM(8) QFX_WIDEN_MEM(9) QFX_WIDEN_MEM(10) QFX_WIDEN_MEM(11))
QFX_LOOP(shuf6_widen6, QFX_ALTERNATE12(QFX_SHUF, QFX_WIDEN))
QFX_LOOP(shuf6_widen_mem6, QFX_ALTERNATE12(QFX_SHUF, QFX_WIDEN_MEM))
QFX_LOOP(unpack7_widen_mem7, QFX_ALTERNATE14(QFX_UNPACK, QFX_WIDEN_MEM))
QFX_LOOP(shuf8_widen_mem4, QFX_TWO_TO_ONE(QFX_SHUF, QFX_WIDEN_MEM))
QFX_LOOP(shuf4_widen_mem8, QFX_TWO_TO_ONE(QFX_WIDEN_MEM, QFX_SHUF))
QFX_LOOP(add3_mul3_shuf4_widen4, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_MUL(3) QFX_MUL(4) QFX_MUL(5) QFX_SHUF(6)
                                     QFX_SHUF(7) QFX_SHUF(8) QFX_SHUF(9) QFX_WIDEN(10) QFX_NARROW(11)
                                         QFX_WIDEN(12) QFX_NARROW(13))
QFX_LOOP(add3_mul3_shuf4_widen_mem4, QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_MUL(3) QFX_MUL(4) QFX_MUL(5)
                                         QFX_SHUF(6) QFX_SHUF(7) QFX_SHUF(8) QFX_SHUF(9) QFX_WIDEN_MEM(10)
                                             QFX_WIDEN_MEM(11) QFX_WIDEN_MEM(12) QFX_WIDEN_MEM(13))
QFX_LOOP(add2_mul2_shuf5_widen_mem5, QFX_ADD(0) QFX_ADD(1) QFX_MUL(2) QFX_MUL(3) QFX_SHUF(4) QFX_SHUF(5)
                                         QFX_SHUF(6) QFX_SHUF(7) QFX_SHUF(8) QFX_WIDEN_MEM(9) QFX_WIDEN_MEM(10)
                                             QFX_WIDEN_MEM(11) QFX_WIDEN_MEM(12) QFX_WIDEN_MEM(13))

// Arithmetic, shuffles, loads and stores together: the arithmetic on the
// chains xmm0-xmm11, loads from the first 256 bytes of `buf` into xmm12 and
// xmm13 (no chain: a load waits on nothing), stores of xmm14 and xmm15 to
// the next 256 bytes. Where loads and stores pass the same four-wide issue
// of the floating-point unit as the arithmetic (see bound.h), these loops
// run at four instructions a cycle, as the arithmetic alone does.
#define QFX_LOAD(k, offset) "movaps " #offset "(%1), %%xmm" #k "\n\t"
#define QFX_STORE(k, offset) "movaps %%xmm" #k ", 256+" #offset "(%1)\n\t"
#define QFX_A4M4 QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_ADD(3) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6) QFX_MUL(7)
#define QFX_L2S2 QFX_LOAD(12, 0) QFX_LOAD(13, 16) QFX_STORE(14, 0) QFX_STORE(15, 16)
QFX_LOOP(add4_mul4_shuf4_load2_store2,
         QFX_A4M4 QFX_SHUF(8) QFX_SHUF(9) QFX_SHUF(10) QFX_SHUF(11) QFX_L2S2)
QFX_LOOP(add4_mul4_load2_store2, QFX_A4M4 QFX_L2S2)
QFX_LOOP(add4_mul4_load4, QFX_A4M4 QFX_LOAD(12, 0) QFX_LOAD(13, 16) QFX_LOAD(12, 32) QFX_LOAD(13, 48))
QFX_LOOP(add5_mul5_load2_store2,
         QFX_A4M4 QFX_ADD(8) QFX_MUL(9) QFX_L2S2)
// Mostly memory: where loads and stores issue beside the arithmetic, this
// mix runs fastest, and the best rate of these loops is what the kernels'
// mix of kinds could reach at most.
QFX_LOOP(add2_mul2_load4_store2, QFX_ADD(0) QFX_ADD(1) QFX_MUL(4) QFX_MUL(5) QFX_LOAD(12, 0) QFX_LOAD(13, 16)
                                     QFX_LOAD(12, 32) QFX_LOAD(13, 48) QFX_STORE(14, 0) QFX_STORE(15, 16))
QFX_LOOP(add3_mul3_shuf3_load2_store1,
         QFX_ADD(0) QFX_ADD(1) QFX_ADD(2) QFX_MUL(4) QFX_MUL(5) QFX_MUL(6) QFX_SHUF(8) QFX_SHUF(9)
             QFX_SHUF(10) QFX_LOAD(12, 0) QFX_LOAD(13, 16) QFX_STORE(14, 0))

void loads(long n) {
  for (long i = 0; i < n; ++i) {
    const float* p = buf + (i & 7) * 32;
    __m128 a0 = _mm_load_ps(p), a1 = _mm_load_ps(p + 4), a2 = _mm_load_ps(p + 8), a3 = _mm_load_ps(p + 12),
           a4 = _mm_load_ps(p + 16), a5 = _mm_load_ps(p + 20), a6 = _mm_load_ps(p + 24), a7 = _mm_load_ps(p + 28);
    asm volatile("" : : "x"(a0), "x"(a1), "x"(a2), "x"(a3), "x"(a4), "x"(a5), "x"(a6), "x"(a7));
  }
}

void stores(long n) {
  const __m128 v = _mm_set1_ps(2);
  for (long i = 0; i < n; ++i) {
    float* p = buf + (i & 7) * 32;
    _mm_store_ps(p, v); _mm_store_ps(p + 4, v); _mm_store_ps(p + 8, v); _mm_store_ps(p + 12, v);
    _mm_store_ps(p + 16, v); _mm_store_ps(p + 20, v); _mm_store_ps(p + 24, v); _mm_store_ps(p + 28, v);
    asm volatile("" : : : "memory");
  }
}

// One chain of dependent instructions in xmm0 (sixteen an iteration; the
// loop's counter runs beside it): each iteration takes sixteen latencies.
#define QFX_4(X) X X X X
#define QFX_16(X) QFX_4(X) QFX_4(X) QFX_4(X) QFX_4(X)
QFX_LOOP(add_chain, QFX_16(QFX_ADD(0)))
QFX_LOOP(mul_chain, QFX_16(QFX_MUL(0)))
QFX_LOOP(shuf_chain, QFX_16(QFX_SHUF(0)))
#define QFX_CONVERT_PAIR "cvtps2pd %%xmm0, %%xmm0\n\tcvtpd2ps %%xmm0, %%xmm0\n\t"
QFX_LOOP(convert_chain, QFX_4(QFX_CONVERT_PAIR) QFX_4(QFX_CONVERT_PAIR))
// xmm0 stored and loaded back from the same 16 bytes, eight times an
// iteration: each load waits for the store before it, whose value waits for
// the load before that, so each pair takes one forwarding round trip. (The
// bytes are apart from those the other loops use.)
#define QFX_ROUND_TRIP "movaps %%xmm0, 512(%1)\n\tmovaps 512(%1), %%xmm0\n\t"
QFX_LOOP(forward_chain, QFX_4(QFX_ROUND_TRIP) QFX_4(QFX_ROUND_TRIP))

// The rate each loop feeds: one of the members of Rates.
enum Kind {
  kAdd, kMul, kShuffle, kAddMul, kAddShuffle, kMulShuffle, kArith, kConvert, kArithConvert, kShuffleConvert,
  kAllConvert, kLoad, kStore, kIssue, kKinds
};

struct Loop {
  void (*run)(long);
  int per_iteration;  // instructions of its kinds in one iteration
  Kind kind;
};

const Loop kLoops[] = {
    {add8, 8, kAdd},
    {add14, 14, kAdd},
    {mul8, 8, kMul},
    {mul14, 14, kMul},
    {shuf8, 8, kShuffle},
    {shuf12, 12, kShuffle},
    {unpack14, 14, kShuffle},
    {add6_mul6, 12, kAddMul},
    {add7_mul7, 14, kAddMul},
    {add8_mul4, 12, kAddMul},
    {add4_mul8, 12, kAddMul},
    {add6_shuf6, 12, kAddShuffle},
    {add7_unpack7, 14, kAddShuffle},
    {add8_shuf4, 12, kAddShuffle},
    {mul6_shuf6, 12, kMulShuffle},
    {mul7_unpack7, 14, kMulShuffle},
    {mul8_shuf4, 12, kMulShuffle},
    {add4_mul4_shuf4, 12, kArith},
    {add4_mul4_shuf4_grouped, 12, kArith},
    {add5_mul5_shuf4_grouped, 14, kArith},
    {add5_mul5_unpack4, 14, kArith},
    {add6_mul4_shuf4, 14, kArith},
    {add4_mul6_shuf4, 14, kArith},
    {add4_mul4_unpack6, 14, kArith},
    {widen14, 14, kConvert},
    {widen_mem14, 14, kConvert},
    {narrow14, 14, kConvert},
    {add4_mul4_widen4, 12, kArithConvert},
    {add4_mul4_widen_mem6, 14, kArithConvert},
    {add2_mul2_widen8, 12, kArithConvert},
    {shuf6_widen6, 12, kShuffleConvert},
    {shuf6_widen_mem6, 12, kShuffleConvert},
    {unpack7_widen_mem7, 14, kShuffleConvert},
    {shuf8_widen_mem4, 12, kShuffleConvert},
    {shuf4_widen_mem8, 12, kShuffleConvert},
    {add3_mul3_shuf4_widen4, 14, kAllConvert},
    {add3_mul3_shuf4_widen_mem4, 14, kAllConvert},
    {add2_mul2_shuf5_widen_mem5, 14, kAllConvert},
    {loads, 8, kLoad},
    {stores, 8, kStore},
    {add4_mul4_shuf4_load2_store2, 16, kIssue},
    {add4_mul4_load2_store2, 12, kIssue},
    {add4_mul4_load4, 12, kIssue},
    {add5_mul5_load2_store2, 14, kIssue},
    {add3_mul3_shuf3_load2_store1, 12, kIssue},
    {add2_mul2_load4_store2, 10, kIssue},
};

// The latency loops: their rates are one over the latencies.
enum LatencyKind { kAddLatency, kMulLatency, kShuffleLatency, kConvertLatency, kForward, kLatencyKinds };
struct LatencyLoop {
  void (*run)(long);
  int per_iteration;  // dependent steps in one iteration
  LatencyKind kind;
};
const LatencyLoop kLatencyLoops[] = {
    {add_chain, 16, kAddLatency},
    {mul_chain, 16, kMulLatency},
    {shuf_chain, 16, kShuffleLatency},
    {convert_chain, 16, kConvertLatency},
    {forward_chain, 8, kForward},
};
#endif

}  // namespace

Rates calibrate() {
#if !defined(__x86_64__)
  // The loops need sixteen SSE registers; a 32-bit build has eight. Its rates
  // stay zero, and bound_ns gives no bound.
  return Rates{};
#else
  // A loop at the edge of what the processor issues per cycle does not
  // settle at one speed: in one run it may hold four instructions a cycle,
  // in the next three, as the order in which its instructions were first
  // picked repeats itself. So every loop runs many short times (about 20 us
  // each), the loops taking turns so that a change of clock meets them all
  // alike, and each rate is the best of any try of any loop of its kind:
  // the fastest the processor was seen to issue that mix.
  constexpr int kTries = 200;
  constexpr long kIterations = 20000;
  double best[kKinds] = {};
  for (int t = 0; t < kTries; ++t) {
    for (const Loop& loop : kLoops) {
      const auto t0 = std::chrono::steady_clock::now();
      loop.run(kIterations);
      const auto t1 = std::chrono::steady_clock::now();
      const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count();
      best[loop.kind] = std::max(best[loop.kind], loop.per_iteration * kIterations / ns);
    }
  }
  Rates r;
  r.add = best[kAdd];
  r.mul = best[kMul];
  r.shuffle = best[kShuffle];
  r.add_mul = best[kAddMul];
  r.add_shuffle = best[kAddShuffle];
  r.mul_shuffle = best[kMulShuffle];
  r.arith = best[kArith];
  r.convert = best[kConvert];
  r.arith_convert = best[kArithConvert];
  r.shuffle_convert = best[kShuffleConvert];
  r.all_convert = best[kAllConvert];
  r.load = best[kLoad];
  r.store = best[kStore];
  r.issue = best[kIssue];
  return r;
#endif
}

Latencies calibrate_latencies() {
#if !defined(__x86_64__)
  return Latencies{};
#else
  // As calibrate(): many short runs (about 30 us each), the loops taking
  // turns, and each latency the least any try reached (a chain cannot run
  // faster than its latencies; interruptions only make a try slower).
  constexpr int kTries = 200;
  constexpr long kIterations = 2000;
  double least[kLatencyKinds];
  std::fill(least, least + kLatencyKinds, 1e300);
  for (int t = 0; t < kTries; ++t) {
    for (const LatencyLoop& loop : kLatencyLoops) {
      const auto t0 = std::chrono::steady_clock::now();
      loop.run(kIterations);
      const auto t1 = std::chrono::steady_clock::now();
      const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count();
      least[loop.kind] = std::min(least[loop.kind], ns / (double(loop.per_iteration) * kIterations));
    }
  }
  Latencies l;
  l.add = least[kAddLatency];
  l.mul = least[kMulLatency];
  l.shuffle = least[kShuffleLatency];
  l.convert = least[kConvertLatency];
  l.forward = least[kForward];
  return l;
#endif
}

double chain_bound_ns(const Counts& c, const Latencies& l) {
  if (!(l.add > 0) || c.path_adds < 0) return 0;  // not calibrated, or no chain
  return double(c.path_adds) * l.add + double(c.path_muls) * l.mul + double(c.path_shuffles) * l.shuffle +
         double(c.path_converts) * l.convert + l.forward;
}

const std::map<std::string, Counts>& runtime_counts() {
  static const std::map<std::string, Counts> counts = [] {
    std::map<std::string, Counts> m;
    const char* path = std::getenv("QFX_RUNTIME_COUNTS");
    if (!path) return m;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string name;
      Counts c;
      if (fields >> name >> c.adds >> c.muls >> c.shuffles >> c.loads >> c.stores) m[name] = c;
    }
    return m;
  }();
  return counts;
}

double copy_ns(size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes, 0);
  std::memcpy(to.data(), from.data(), bytes);  // the pages mapped before timing
  double best = 1e300;
  for (int rep = 0; rep < 3; ++rep) {
    const auto t0 = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    asm volatile("" : : "r"(to.data()) : "memory");
    best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

double runtime_bound_ns(const std::string& name, long n, int bytes, const Rates& r) {
  const auto& counts = runtime_counts();
  const auto it = counts.find(name);
  if (it == counts.end()) return 0;
  const double bound = bound_ns(it->second, r);
  if (bound == 0) return 0;  // not calibrated
  const size_t array = static_cast<size_t>(n) * bytes;
  return array >= kCopiedFrom ? std::max(bound, copy_ns(array)) : bound;
}

const std::map<std::string, Counts>& kernel_counts() {
  static const std::map<std::string, Counts> counts = {
#define QFX_KERNEL_COUNTS(name, adds, muls, shuffles, converts, loads, stores, path_adds, path_muls, path_shuffles, \
                          path_converts)                                                                      \
  {name, {adds, muls, shuffles, converts, loads, stores, path_adds, path_muls, path_shuffles, path_converts}},
#include "kernel_counts.inc"
#undef QFX_KERNEL_COUNTS
  };
  return counts;
}

double bound_ns(const Counts& c, const Rates& r) {
  if (!(r.add > 0)) return 0;  // not calibrated (a 32-bit build)
  const double a = double(c.adds), m = double(c.muls), s = double(c.shuffles), v = double(c.converts);
  return std::max({a / r.add, m / r.mul, s / r.shuffle, double(c.loads) / r.load, double(c.stores) / r.store,
                   (a + m) / r.add_mul, (a + s) / r.add_shuffle, (m + s) / r.mul_shuffle, (a + m + s) / r.arith,
                   v / r.convert, (a + m + v) / r.arith_convert, (s + v) / r.shuffle_convert,
                   (a + m + s + v) / r.all_convert,
                   (a + m + s + v + double(c.loads) + double(c.stores)) / r.issue});
}

}  // namespace qfxbench
