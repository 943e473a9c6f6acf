// Calls from eight threads at once. Any export may run on any thread at the
// same time as any other, as long as the calls write no memory another one
// reads or writes: every DFT and Hartley kernel and generic entry, every
// Walsh-Hadamard kernel and generic entry (orders 8 to 13 with a work area of
// the caller's and with none, so that they allocate one), the work-area size
// queries, and the DCT-IV (plans of 2 to 32 points shared by all threads,
// longer plans built, run and released by each thread on its own). Each
// thread has its own arrays, work areas and long plans, and every call must
// give the bits the same call gave on one thread before the others started.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "dct4_api.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"

namespace {

using qfxtest::AlignedBytes;
using qfxtest::ArgKind;
using qfxtest::Row;

constexpr int kThreads = 8;
// Rounds of two kinds, one after the other. In a staggered round each thread
// starts at its own place in the list, so that different exports overlap. In
// a round together all threads go through the list in the same order, meeting
// every kBlock calls and making each call kRepeats times, so that the same
// export (and the same shared plan) runs on several threads at once.
constexpr int kRounds = 4;
constexpr size_t kBlock = 16;
constexpr int kRepeats = 8;
constexpr int32_t kFlags[] = {1, 2, 4, 8};

// Generic DFT entries are called at these lengths: small and large, powers
// of two, primes and composites.
constexpr int kGenericLengths[] = {2, 3, 5, 8, 13, 16, 23, 31, 32, 47, 53, 57, 59, 62, 64};
// DCT-IV plans of 2 to 32 points are only read by a transform; longer ones
// hold work buffers and serve one call at a time.
constexpr int32_t kLongestSharedPlan = 32;
constexpr int32_t kLongestOwnPlan = 1 << 14;

typedef QfxStatus(QFXSYN_CALL* GenericFn)(const void* src, void* dst, int32_t length, int32_t flag);
typedef QfxStatus(QFXSYN_CALL* WhtGenericFn)(const void* src, void* dst, int32_t order, int32_t flag, Qfx8u* buffer);
typedef QfxStatus(QFXSYN_CALL* SizeFn)(int32_t number, int32_t* size);

// The memory a call is given: its input (a copy of the call's), room for its
// output, and its work area (a Walsh-Hadamard buffer or a DCT-IV plan block;
// null where the call takes none).
struct Arrays {
  const void* src;
  void* dst;
  Qfx8u* work;
};

// One call of the list: what it runs, its input, and the output bytes it
// gave on one thread.
struct Call {
  std::string label;  // export, flag, length or order, and how the call is made
  size_t out_bytes = 0;
  size_t work_bytes = 0;
  std::function<QfxStatus(const Arrays&)> run;
  std::vector<unsigned char> input;
  std::vector<unsigned char> expected;
};

// Bytes of `count` scalars of 4 or 8 bytes, uniform in [-1, 1].
std::vector<unsigned char> input_bytes(int count, int scalar_bytes, unsigned seed) {
  const std::vector<double> v = qfxtest::uniform_values<double>(static_cast<size_t>(count), seed);
  std::vector<unsigned char> bytes(static_cast<size_t>(count) * scalar_bytes);
  for (int i = 0; i < count; ++i)
    qfxtest::store_scalar(&bytes[static_cast<size_t>(i) * scalar_bytes], scalar_bytes, v[i]);
  return bytes;
}

void* address_of(const std::string& name) {
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

// ---------------------------------------------------------------- the calls

// Every fixed-length DFT and Hartley kernel with each flag.
void add_dft_kernels(std::vector<Call>& calls) {
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel)) {
    auto fn = reinterpret_cast<qfxtest::KernelFn>(address_of(r.name));
    if (!fn) continue;
    for (int32_t flag : kFlags) {
      Call c;
      c.label = std::string(r.name) + " flag " + std::to_string(flag);
      c.out_bytes = qfxtest::out_bytes(r);
      c.input = input_bytes(r.in_scalars, r.scalar_bytes, static_cast<unsigned>(calls.size()));
      c.run = [fn, flag](const Arrays& a) { return fn(a.src, a.dst, flag); };
      calls.push_back(std::move(c));
    }
  }
}

// Every generic DFT and Hartley entry at a spread of lengths, with each flag.
void add_dft_generic_entries(std::vector<Call>& calls) {
  for (const Row& g : qfxtest::built_rows(ArgKind::Generic)) {
    auto fn = reinterpret_cast<GenericFn>(address_of(g.name));
    if (!fn) continue;
    for (int32_t length : kGenericLengths) {
      const Row* k = qfxtest::row_of(g.family, length, g.type);
      if (!k || !k->built) continue;
      for (int32_t flag : kFlags) {
        Call c;
        c.label = std::string(g.name) + " length " + std::to_string(length) + " flag " + std::to_string(flag);
        c.out_bytes = qfxtest::out_bytes(*k);
        c.input = input_bytes(k->in_scalars, k->scalar_bytes, static_cast<unsigned>(calls.size()));
        c.run = [fn, length, flag](const Arrays& a) { return fn(a.src, a.dst, length, flag); };
        calls.push_back(std::move(c));
      }
    }
  }
}

// The work-area size of a Walsh-Hadamard order, as the size query of the
// type reports it.
size_t wht_work_bytes(const std::string& type, int order) {
  auto query = reinterpret_cast<SizeFn>(address_of(qfxtest::entry_name("WHTGetBufferSize", type)));
  int32_t size = -1;
  if (!query) return 0;
  EXPECT_EQ(query(order, &size), QFX_STATUS_OK) << type << " order " << order;
  EXPECT_GE(size, 0) << type << " order " << order;
  return size > 0 ? static_cast<size_t>(size) : 0;
}

// Every Walsh-Hadamard kernel, and each generic entry at every order, with
// each flag: orders 1 to 7 take no work area, orders 8 to 13 are called with
// their own buffer of the queried size (on a 16-byte boundary) and with none
// (the kernel then takes one from the core library).
void add_wht(std::vector<Call>& calls) {
  for (const Row& r : qfxtest::built_rows(ArgKind::WhtKernel)) {
    const Row* g = qfxtest::row_of("WHT", 0, r.type);
    auto kernel = reinterpret_cast<qfxtest::WhtKernelFn>(address_of(r.name));
    auto entry = g && g->built ? reinterpret_cast<WhtGenericFn>(address_of(g->name)) : nullptr;
    const int32_t order = r.number;
    const size_t work = wht_work_bytes(r.type, order);
    for (bool own_buffer : {false, true}) {
      if (own_buffer && work == 0) continue;
      const std::string how = own_buffer ? ", own buffer" : ", no buffer";
      for (int32_t flag : kFlags) {
        Call c;
        c.out_bytes = qfxtest::out_bytes(r);
        c.work_bytes = own_buffer ? work : 0;
        c.input = input_bytes(r.in_scalars, r.scalar_bytes, static_cast<unsigned>(calls.size()));
        if (kernel) {
          c.label = std::string(r.name) + " flag " + std::to_string(flag) + how;
          c.run = [kernel, flag](const Arrays& a) { return kernel(a.src, a.dst, flag, a.work); };
          calls.push_back(c);
        }
        if (entry) {
          c.label = std::string(g->name) + " order " + std::to_string(order) + " flag " + std::to_string(flag) + how;
          c.run = [entry, order, flag](const Arrays& a) { return entry(a.src, a.dst, order, flag, a.work); };
          calls.push_back(std::move(c));
        }
      }
    }
  }
}

// The size queries of a kind at each order or length (`of`): their output is
// the size they report.
void add_size_queries(std::vector<Call>& calls, ArgKind kind, const char* of, const std::vector<int32_t>& numbers) {
  for (const Row& q : qfxtest::built_rows(kind)) {
    auto fn = reinterpret_cast<SizeFn>(address_of(q.name));
    if (!fn) continue;
    for (int32_t number : numbers) {
      Call c;
      c.label = std::string(q.name) + " " + of + " " + std::to_string(number);
      c.out_bytes = sizeof(int32_t);
      c.run = [fn, number](const Arrays& a) { return fn(number, static_cast<int32_t*>(a.dst)); };
      calls.push_back(std::move(c));
    }
  }
}

// The DCT-IV functions of one precision, and the transform's export name.
template <class T>
struct Dct4 : qfxtest::Dct4Api<T> {
  static std::string name() { return std::string("qfxsDCT4_") + qfxtest::Dct4Api<T>::type; }
};

// Plans built by the library, released at the end of the test.
template <class T>
struct AllocatedPlans {
  std::vector<typename Dct4<T>::Plan*> plans;
  ~AllocatedPlans() {
    for (auto* p : plans) Dct4<T>::release(p);
  }
};

// DCT-IV transforms: plans of 2 to 32 points built once and used by every
// thread; from 64 points on, each call builds a plan of its own (allocated by
// the library, or in the thread's own block of the queried size), runs it
// and releases it.
template <class T>
void add_dct4(std::vector<Call>& calls, AllocatedPlans<T>& shared) {
  using A = Dct4<T>;
  for (int32_t length = 2; length <= kLongestOwnPlan; length *= 2) {
    Call c;
    c.out_bytes = length * sizeof(T);
    c.input = input_bytes(length, sizeof(T), static_cast<unsigned>(calls.size()));
    const std::string label = A::name() + " length " + std::to_string(length);
    if (length <= kLongestSharedPlan) {
      typename A::Plan* plan = nullptr;
      EXPECT_EQ(A::alloc(&plan, length), QFX_STATUS_OK) << label;
      if (!plan) continue;
      shared.plans.push_back(plan);
      c.label = label + ", plan shared by all threads";
      c.run = [plan](const Arrays& a) { return A::run(a.src, a.dst, plan); };
      calls.push_back(std::move(c));
      continue;
    }
    c.label = label + ", own plan allocated";
    c.run = [length](const Arrays& a) {
      typename A::Plan* plan = nullptr;
      QfxStatus s = A::alloc(&plan, length);
      if (s != QFX_STATUS_OK) return s;
      s = A::run(a.src, a.dst, plan);
      const QfxStatus released = A::release(plan);
      return s != QFX_STATUS_OK ? s : released;
    };
    calls.push_back(c);

    int32_t size = 0;
    EXPECT_EQ(A::size(length, &size), QFX_STATUS_OK) << label;
    if (size <= 0) continue;
    c.label = label + ", own plan in caller memory";
    c.work_bytes = static_cast<size_t>(size);
    c.run = [length](const Arrays& a) {
      typename A::Plan* plan = nullptr;
      const QfxStatus s = A::init(&plan, length, a.work);
      return s != QFX_STATUS_OK ? s : A::run(a.src, a.dst, plan);
    };
    calls.push_back(std::move(c));
  }
}

// ---------------------------------------------------------------- running them

// A thread's own memory for every call of the list: one input and one output
// array, large enough for any call, and a work area per call that takes one.
struct ThreadMemory {
  AlignedBytes src, dst;
  std::vector<AlignedBytes> work;
  explicit ThreadMemory(const std::vector<Call>& calls) {
    size_t in = 0, out = 0;
    for (const Call& c : calls) {
      in = std::max(in, c.input.size());
      out = std::max(out, c.out_bytes);
    }
    src = AlignedBytes(in);
    dst = AlignedBytes(out);
    for (const Call& c : calls) work.emplace_back(c.work_bytes);
  }
  // Runs call i on this memory; the output bytes not written keep a fill.
  QfxStatus run(const std::vector<Call>& calls, size_t i) {
    const Call& c = calls[i];
    if (!c.input.empty()) std::memcpy(src.data(), c.input.data(), c.input.size());
    std::memset(dst.data(), 0xA5, c.out_bytes);
    return c.run(Arrays{src.data(), dst.data(), c.work_bytes ? work[i].data() : nullptr});
  }
};

// Releases the threads waiting for it together, once all have arrived.
class Barrier {
 public:
  explicit Barrier(int count) : count_(count) {}
  void arrive_and_wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    const long generation = generation_;
    if (++waiting_ == count_) {
      waiting_ = 0;
      ++generation_;
      released_.notify_all();
      return;
    }
    released_.wait(lock, [&] { return generation_ != generation; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  const int count_;
  int waiting_ = 0;
  long generation_ = 0;
};

// What one thread found: the number of calls that failed or differed from
// the one-thread result, and a description of the first few.
struct Findings {
  long failures = 0;
  std::vector<std::string> first;
  void add(const std::string& what) {
    if (first.size() < 10) first.push_back(what);
    ++failures;
  }
};

// Runs call i on thread t's own memory and compares its output with the
// one-thread result.
void run_and_check(int t, int round, const std::vector<Call>& calls, size_t i, ThreadMemory& memory, Findings& found) {
  const Call& c = calls[i];
  const QfxStatus s = memory.run(calls, i);
  if (s == QFX_STATUS_OK && std::equal(c.expected.begin(), c.expected.end(), memory.dst.data())) return;
  const std::string where = c.label + ", thread " + std::to_string(t) + ", round " + std::to_string(round);
  if (s != QFX_STATUS_OK) {
    found.add(where + ": status " + std::to_string(s));
    return;
  }
  const auto differ = std::mismatch(c.expected.begin(), c.expected.end(), memory.dst.data());
  found.add(where + ": differs from the one-thread result from byte " +
            std::to_string(differ.first - c.expected.begin()) + " on");
}

// Thread t's part: kRounds rounds over the whole list, rounds together and
// staggered rounds in turn, each round begun by all threads at once.
void run_thread(int t, const std::vector<Call>& calls, ThreadMemory& memory, Barrier& barrier, Findings& found) {
  const size_t n = calls.size();
  for (int round = 0; round < kRounds; ++round) {
    barrier.arrive_and_wait();
    if (round % 2 == 0) {
      for (size_t block = 0; block < n; block += kBlock) {
        if (block > 0) barrier.arrive_and_wait();
        for (size_t i = block; i < std::min(n, block + kBlock); ++i)
          for (int r = 0; r < kRepeats; ++r) run_and_check(t, round, calls, i, memory, found);
      }
    } else {
      const size_t first = t * n / kThreads;
      for (size_t k = 0; k < n; ++k) run_and_check(t, round, calls, (first + k) % n, memory, found);
    }
  }
}

TEST(Threads, EveryTransformGivesTheBitsOfOneThread) {
  std::vector<Call> calls;
  add_dft_kernels(calls);
  add_dft_generic_entries(calls);
  add_wht(calls);
  std::vector<int32_t> orders, lengths;
  for (int32_t k = 1; k <= 13; ++k) orders.push_back(k);
  for (int32_t l = 2; l <= kLongestOwnPlan; l *= 2) lengths.push_back(l);
  add_size_queries(calls, ArgKind::WhtBufferSize, "order", orders);
  add_size_queries(calls, ArgKind::Dct4GetSize, "length", lengths);
  AllocatedPlans<float> plans32;
  AllocatedPlans<double> plans64;
  if (qfxtest::is_built("qfxsDCT4_32f")) add_dct4<float>(calls, plans32);
  if (qfxtest::is_built("qfxsDCT4_64f")) add_dct4<double>(calls, plans64);
  ASSERT_FALSE(calls.empty());

  // The one-thread results.
  ThreadMemory alone(calls);
  for (size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(alone.run(calls, i), QFX_STATUS_OK) << calls[i].label;
    calls[i].expected.assign(alone.dst.data(), alone.dst.data() + calls[i].out_bytes);
  }

  std::vector<std::unique_ptr<ThreadMemory>> memory;
  for (int t = 0; t < kThreads; ++t) memory.push_back(std::make_unique<ThreadMemory>(calls));
  std::vector<Findings> found(kThreads);
  Barrier barrier(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back(run_thread, t, std::cref(calls), std::ref(*memory[t]), std::ref(barrier), std::ref(found[t]));
  for (std::thread& th : threads) th.join();

  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(found[t].failures, 0) << "calls of thread " << t << " that failed or differ, of "
                                    << calls.size() * kRounds / 2 * (kRepeats + 1);
    for (const std::string& what : found[t].first) ADD_FAILURE() << what;
  }
}

}  // namespace
