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
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "call_list.h"
#include "qfxsyn.h"

namespace {

using qfxtest::Call;
using qfxtest::ThreadMemory;

constexpr int kThreads = 8;
// Rounds of two kinds, one after the other. In a staggered round each thread
// starts at its own place in the list, so that different exports overlap. In
// a round together all threads go through the list in the same order, meeting
// every kBlock calls and making each call kRepeats times, so that the same
// export (and the same shared plan) runs on several threads at once.
constexpr int kRounds = 4;
constexpr size_t kBlock = 16;
constexpr int kRepeats = 8;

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
  // The plans of 2 to 32 points are built once and shared by all threads.
  qfxtest::CallList list(qfxtest::kLongestShareablePlan);
  std::vector<Call>& calls = list.calls;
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
