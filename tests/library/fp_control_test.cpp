// The floating-point control state of the calling thread: MXCSR's rounding
// mode, exception masks, flush-to-zero (FTZ) and denormals-are-zero (DAZ),
// and the x87 control word's rounding and precision control.
//
// Every call leaves it as it found it: under each state of a table, every
// call of the list of tests/support/call_list.h (every export at work, each
// DCT-IV plan built by its call) and the version query, each followed by a
// look at MXCSR (but for its exception flags, which the arithmetic raises)
// and at the x87 control word.
//
// What a DCT-IV plan's twiddle factors depend on: plans of 2 to 32 points
// take them from constant tables; longer ones compute them with the C
// runtime's double-precision sine and cosine of x * pi, the product (and, in
// a 32f plan, the narrowing to float) being the library's own SSE arithmetic,
// rounded in MXCSR's mode. On x86-64 Linux the runtime's sine and cosine
// compute in round-to-nearest whatever MXCSR holds and do not use the x87
// unit; in the 32-bit Windows DLL the runtime linked into it computes them on
// the x87 unit, rounding in the x87 control word's mode. Plans of every
// length from 2 to 65536 points built under each state of a second table and
// run under the default state must give other output bits than plans built
// under the default state exactly for the lengths the table says.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "call_list.h"
#include "dct4_api.h"
#include "inputs.h"
#include "qfxsyn.h"

namespace {

using qfxtest::Call;

// Rounding control, encoded alike in MXCSR (bits 13-14) and the x87 control
// word (bits 10-11).
enum Rounding : unsigned { kNearest = 0, kDown = 1, kUp = 2, kTowardZero = 3 };
const char* const kRoundingNames[] = {"nearest", "down", "up", "toward zero"};

// MXCSR: every exception masked (bits 7-12), no flag raised (bits 0-5).
constexpr unsigned kMxcsrMasks = 0x1f80;
constexpr unsigned kMxcsrFlags = 0x3f;
constexpr unsigned kFtz = 0x8000;
constexpr unsigned kDaz = 0x0040;
constexpr unsigned mxcsr(Rounding r, unsigned extra = 0) { return kMxcsrMasks | r << 13 | extra; }

// The x87 control word: every exception masked (bits 0-5, with bit 6 set as
// fninit sets it), precision control in bits 8-9 (24, 53 or 64 bits).
constexpr unsigned kX87Masks = 0x007f;
constexpr unsigned x87(Rounding r, int precision_bits) {
  return kX87Masks | r << 10 | (precision_bits == 24 ? 0x000u : precision_bits == 53 ? 0x200u : 0x300u);
}

struct ControlState {
  unsigned mxcsr;
  unsigned x87;
};

// The state the test programs start in, the one the library's results are
// stated for: a Linux process's, and a Windows test program's once
// tests/library/windows/import_anchor.cpp has set its x87 precision to 64
// bits (a 32-bit Windows process starts at 53; plans get the same factors
// at either, see kNearestOtherwise).
constexpr ControlState kDefault = {mxcsr(kNearest), x87(kNearest, 64)};

ControlState read_state() {
  uint16_t cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return {_mm_getcsr() & ~kMxcsrFlags, cw};
}

// Sets the state, clearing the exception flags, and returns it as read back.
ControlState write_state(const ControlState& s) {
  const uint16_t cw = static_cast<uint16_t>(s.x87);
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(cw) : "memory");
  _mm_setcsr(s.mxcsr & ~kMxcsrFlags);
  return read_state();
}

bool operator==(const ControlState& a, const ControlState& b) { return a.mxcsr == b.mxcsr && a.x87 == b.x87; }

std::string describe(const ControlState& s) {
  static const char* const kPrecision[] = {"24-bit", "reserved precision", "53-bit", "64-bit"};
  std::ostringstream o;
  o << std::hex << "MXCSR 0x" << s.mxcsr << " (" << kRoundingNames[(s.mxcsr >> 13) & 3]
    << ((s.mxcsr & kFtz) ? ", FTZ" : "") << ((s.mxcsr & kDaz) ? ", DAZ" : "") << "), x87 control word 0x" << s.x87
    << " (" << kRoundingNames[(s.x87 >> 10) & 3] << ", " << kPrecision[(s.x87 >> 8) & 3] << ")";
  return o.str();
}

// Puts the thread's control state back as it found it (its exception flags
// cleared), whatever way the test ends.
class StateGuard {
 public:
  StateGuard() : saved_(read_state()) {}
  ~StateGuard() { write_state(saved_); }
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;

 private:
  const ControlState saved_;
};

// ---------------------------------------------------------------- every call

// Every MXCSR rounding mode, flush-to-zero and denormals-are-zero with one,
// and every x87 rounding mode and precision control.
constexpr ControlState kSweep[] = {
    kDefault,
    {mxcsr(kDown), x87(kUp, 24)},
    {mxcsr(kUp, kFtz | kDaz), x87(kTowardZero, 53)},
    {mxcsr(kTowardZero), x87(kDown, 64)},
    {mxcsr(kNearest), x87(kNearest, 53)},
};

// The version query as a call of the list: its output is the record.
Call version_query() {
  Call c;
  c.label = "qfxsynGetLibVersion";
  c.out_bytes = sizeof(QfxLibVersion);
  c.run = [](const qfxtest::Arrays& a) {
    const QfxLibVersion* v = qfxsynGetLibVersion();
    if (!v) return QfxStatus{QFX_STATUS_NULL_POINTER};
    std::memcpy(a.dst, v, sizeof *v);
    return QfxStatus{QFX_STATUS_OK};
  };
  return c;
}

TEST(FpControl, EveryCallLeavesTheStateAsItFoundIt) {
  StateGuard guard;
  // No shared DCT-IV plans: every plan is built, run and released by a call
  // of the list, under the state of the round.
  qfxtest::CallList list(0);
  std::vector<Call>& calls = list.calls;
  calls.push_back(version_query());
  qfxtest::ThreadMemory memory(calls);

  for (const ControlState& want : kSweep) {
    const ControlState set = write_state(want);
    ASSERT_EQ(set, want) << "set " << describe(want) << ", read back " << describe(set);
    long changed = 0;
    std::vector<std::string> first;
    for (size_t i = 0; i < calls.size(); ++i) {
      const QfxStatus s = memory.run(calls, i);
      const ControlState now = read_state();
      EXPECT_EQ(s, QFX_STATUS_OK) << calls[i].label << " under " << describe(set);
      if (now == set) continue;
      if (first.size() < 5) first.push_back(calls[i].label + " left " + describe(now));
      ++changed;
      write_state(set);
    }
    EXPECT_EQ(changed, 0) << "calls (of " << calls.size() << ") that changed the state they were made under, "
                          << describe(set);
    for (const std::string& what : first) ADD_FAILURE() << what;
  }
}

// ---------------------------------------------- flush-to-zero, denormals-are-zero

// Flush-to-zero acts only on an operation whose result lies below the least
// normal value, denormals-are-zero only on a subnormal operand. The inputs of
// the list are normal (uniform in [-1, 1]) and no operation of a transform
// then rounds below the normal range, so under both, rounding to nearest,
// every call gives the bits it gives under the default state. A subnormal
// input shows that the two are in force: the DFT of a subnormal impulse is
// that value at every frequency under the default state, zero under both.
TEST(FpControl, FlushToZeroAndDenormalsAreZeroChangeOnlySubnormalValues) {
  StateGuard guard;
  const ControlState ftz_daz = {mxcsr(kNearest, kFtz | kDaz), kDefault.x87};
  qfxtest::CallList list(0);
  const std::vector<Call>& calls = list.calls;
  qfxtest::ThreadMemory memory(calls);
  long changed = 0;
  std::vector<std::string> first;
  for (size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(write_state(kDefault), kDefault);
    EXPECT_EQ(memory.run(calls, i), QFX_STATUS_OK) << calls[i].label;
    const std::vector<unsigned char> reference(memory.dst.data(), memory.dst.data() + calls[i].out_bytes);
    ASSERT_EQ(write_state(ftz_daz), ftz_daz);
    EXPECT_EQ(memory.run(calls, i), QFX_STATUS_OK) << calls[i].label << " under " << describe(ftz_daz);
    write_state(kDefault);
    if (std::memcmp(reference.data(), memory.dst.data(), reference.size()) == 0) continue;
    if (first.size() < 5) first.push_back(calls[i].label);
    ++changed;
  }
  EXPECT_EQ(changed, 0) << "calls (of " << calls.size() << ") on normal inputs whose outputs differ under "
                        << describe(ftz_daz) << " from the default state's";
  for (const std::string& what : first) ADD_FAILURE() << what << " differs under " << describe(ftz_daz);

  Qfx32fc x32[8] = {}, y32[8];
  x32[0].re = 0x1p-140f;
  Qfx64f x64[8] = {0x1p-1070}, y64[10];
  for (const ControlState& state : {kDefault, ftz_daz}) {
    const float want32 = state == kDefault ? 0x1p-140f : 0.0f;
    const double want64 = state == kDefault ? 0x1p-1070 : 0.0;
    write_state(state);
    const QfxStatus s32 = qfxsDFTFwd_CToC_8_32fc(x32, y32, QFX_FLAG_NO_DIV);
    const QfxStatus s64 = qfxsDFTFwd_RToCCS_8_64f(x64, y64, QFX_FLAG_NO_DIV);
    write_state(kDefault);
    ASSERT_EQ(s32, QFX_STATUS_OK);
    ASSERT_EQ(s64, QFX_STATUS_OK);
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(y32[k].re, want32) << "qfxsDFTFwd_CToC_8_32fc X[" << k << "] under " << describe(state);
    for (int k = 0; k <= 4; ++k)
      EXPECT_EQ(y64[2 * k], want64) << "qfxsDFTFwd_RToCCS_8_64f X[" << k << "] under " << describe(state);
  }
}

// ---------------------------------------------------------------- plan factors

enum class Precision { k32f, k64f };

// Lengths 2^k as a mask of bit k, for k from 1 to kLongestLog.
constexpr int kLongestLog = 16;
constexpr uint32_t lengths_from(int log) { return ((2u << kLongestLog) - 1) & ~((1u << log) - 1); }
constexpr uint32_t kNone = 0;
// The plans that compute their factors: 64 to 65536 points.
constexpr uint32_t kComputed = lengths_from(6);

// States a plan is built under, in groups that share their expectations.
// x87 rounding directed: only the DLL's sine and cosine see it.
const std::vector<ControlState> kX87Directed = {
    {mxcsr(kNearest), x87(kDown, 64)}, {mxcsr(kNearest), x87(kUp, 64)}, {mxcsr(kNearest), x87(kTowardZero, 64)}};
// MXCSR rounding directed: the product x * pi and the narrowing to float
// round in it on both platforms.
const std::vector<ControlState> kMxcsrDirected = {
    {mxcsr(kDown), x87(kNearest, 64)}, {mxcsr(kUp), x87(kNearest, 64)}, {mxcsr(kTowardZero), x87(kNearest, 64)}};
// Rounding to nearest in both units, with FTZ and DAZ (no factor's
// computation meets a subnormal) or a shorter x87 precision (which the DLL's
// sine and cosine do not round to).
const std::vector<ControlState> kNearestOtherwise = {{mxcsr(kNearest, kFtz | kDaz), x87(kNearest, 64)},
                                                     {mxcsr(kNearest), x87(kNearest, 53)},
                                                     {mxcsr(kNearest), x87(kNearest, 24)}};

// Plans of each length of one precision built under each state of a group:
// the lengths whose plans give other output bits than a plan built under the
// default state, natively and in the Windows DLL.
struct PlanCase {
  const std::vector<ControlState>* built_under;
  Precision precision;
  uint32_t native_differ;
  uint32_t windows_differ;
};

const PlanCase kPlanCases[] = {
    {&kX87Directed, Precision::k32f, kNone, kNone},            // in the DLL, the doubles' rounding to float hides it
    {&kX87Directed, Precision::k64f, kNone, kComputed},        // the DLL's sine and cosine round otherwise
    {&kMxcsrDirected, Precision::k32f, kComputed, kComputed},  // x * pi and the narrowing round otherwise
    {&kMxcsrDirected, Precision::k64f, kComputed, kComputed},  // x * pi rounds otherwise
    {&kNearestOtherwise, Precision::k32f, kNone, kNone},       // nothing rounds otherwise
    {&kNearestOtherwise, Precision::k64f, kNone, kNone},       // nothing rounds otherwise
};

#ifdef _WIN32
uint32_t expected_differ(const PlanCase& c) { return c.windows_differ; }
#else
uint32_t expected_differ(const PlanCase& c) { return c.native_differ; }
#endif

// The output bits of a plan of `length` points built by the library under
// `built_under` and run under the default state on uniform values in
// [-1, 1]; empty where a call fails.
template <class T>
std::vector<T> transform(int32_t length, const ControlState& built_under) {
  using A = qfxtest::Dct4Api<T>;
  const std::vector<T> x = qfxtest::uniform_values<T>(static_cast<size_t>(length), static_cast<unsigned>(length));
  std::vector<T> y(x.size());
  typename A::Plan* plan = nullptr;
  write_state(built_under);
  const QfxStatus built = A::alloc(&plan, length);
  write_state(kDefault);
  EXPECT_EQ(built, QFX_STATUS_OK) << A::type << " length " << length;
  if (built != QFX_STATUS_OK) return {};
  const QfxStatus ran = A::run(x.data(), y.data(), plan);
  EXPECT_EQ(ran, QFX_STATUS_OK) << A::type << " length " << length;
  EXPECT_EQ(A::release(plan), QFX_STATUS_OK) << A::type << " length " << length;
  return ran == QFX_STATUS_OK ? y : std::vector<T>{};
}

// The outputs whose bits differ, of the plans built under `built_under` and
// under the default state (the latter's outputs kept in `reference`).
template <class T>
size_t differing_outputs(int32_t length, const ControlState& built_under, std::vector<T>& reference) {
  if (reference.empty()) reference = transform<T>(length, kDefault);
  const std::vector<T> y = transform<T>(length, built_under);
  if (y.size() != reference.size()) return 0;
  size_t differ = 0;
  for (size_t i = 0; i < y.size(); ++i) differ += std::memcmp(&y[i], &reference[i], sizeof(T)) != 0;
  return differ;
}

TEST(FpControl, PlanFactorsDependOnTheStateOnlyAsStated) {
  StateGuard guard;
  ASSERT_EQ(write_state(kDefault), kDefault) << describe(read_state());
  std::map<int32_t, std::vector<float>> reference32;
  std::map<int32_t, std::vector<double>> reference64;
  for (const PlanCase& c : kPlanCases) {
    const bool f32 = c.precision == Precision::k32f;
    for (const ControlState& state : *c.built_under) {
      for (int log = 1; log <= kLongestLog; ++log) {
        const int32_t length = int32_t{1} << log;
        const size_t differ = f32 ? differing_outputs<float>(length, state, reference32[length])
                                  : differing_outputs<double>(length, state, reference64[length]);
        const bool expected = (expected_differ(c) >> log) & 1;
        EXPECT_EQ(differ != 0, expected)
            << "DCT-IV " << (f32 ? "32f" : "64f") << " length " << length << ", plan built under " << describe(state)
            << ": " << differ << " of " << length
            << " outputs differ from those of a plan built under the default state; expected "
            << (expected ? "some" : "none") << " to";
      }
    }
  }
}

}  // namespace
