// A list of calls that reaches every export but the version query, each at
// its work: every DFT and Hartley kernel and generic entry with each flag,
// every Walsh-Hadamard kernel and generic entry (orders 8 to 13 with a work
// area of the caller's and with none, so that they allocate one), the
// work-area size queries, and the DCT-IV transforms of 2 to 2^14 points, each
// call building its plan (by the library or in caller memory), running and
// releasing it, but for the short plans a list may build once and share among
// its calls (CallList). Each call holds its own input; the memory it runs on
// (ThreadMemory) belongs to whoever runs it, so that several threads can go
// through one list at once.
#ifndef QFX_TEST_CALL_LIST_H
#define QFX_TEST_CALL_LIST_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "buffers.h"
#include "dct4_api.h"
#include "exports.h"
#include "qfxsyn.h"

namespace qfxtest {

// DCT-IV plans of 2 to 32 points are only read by a transform, so one plan
// can serve several calls at once; longer ones hold work buffers and serve
// one call at a time.
constexpr int32_t kLongestShareablePlan = 32;

// The memory a call is given: its input (a copy of the call's), room for its
// output, and its work area (a Walsh-Hadamard buffer or a DCT-IV plan block;
// null where the call takes none).
struct Arrays {
  const void* src;
  void* dst;
  Qfx8u* work;
};

// One call of the list: what it runs, its input, and the output bytes it
// is expected to give (filled in by whoever runs the list).
struct Call {
  std::string label;  // export, flag, length or order, and how the call is made
  size_t out_bytes = 0;
  size_t work_bytes = 0;
  std::function<QfxStatus(const Arrays&)> run;
  std::vector<unsigned char> input;
  std::vector<unsigned char> expected;
};

// The DCT-IV functions of one precision, and the transform's export name.
template <class T>
struct Dct4 : Dct4Api<T> {
  static std::string name() { return std::string("qfxsDCT4_") + Dct4Api<T>::type; }
};

// Plans built by the library when the list is made, released with the list.
template <class T>
struct AllocatedPlans {
  std::vector<typename Dct4<T>::Plan*> plans;
  AllocatedPlans() = default;
  AllocatedPlans(const AllocatedPlans&) = delete;
  AllocatedPlans& operator=(const AllocatedPlans&) = delete;
  ~AllocatedPlans() {
    for (auto* p : plans) Dct4<T>::release(p);
  }
};

// The whole list, with the shared DCT-IV plans its calls run: plans of up
// to `longest_shared_plan` points (at most kLongestShareablePlan; 0 for
// none, every plan is then built by its call) are built by the library when
// the list is made and only run by their calls.
struct CallList {
  std::vector<Call> calls;
  AllocatedPlans<float> plans32;
  AllocatedPlans<double> plans64;
  explicit CallList(int32_t longest_shared_plan);
};

// Memory for every call of a list: one input and one output array, large
// enough for any call, and a work area per call that takes one.
struct ThreadMemory {
  AlignedBytes src, dst;
  std::vector<AlignedBytes> work;
  explicit ThreadMemory(const std::vector<Call>& calls);
  // Runs call i on this memory; the output bytes not written keep a fill.
  QfxStatus run(const std::vector<Call>& calls, size_t i);
};

}  // namespace qfxtest

#endif
