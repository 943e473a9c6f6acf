#include "call_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "bits.h"
#include "inputs.h"

namespace qfxtest {

namespace {

// The flags every DFT, Hartley and Walsh-Hadamard call is made with.
constexpr int32_t kCallFlags[] = {1, 2, 4, 8};
// Generic DFT entries are called at these lengths: small and large, powers
// of two, primes and composites.
constexpr int kGenericLengths[] = {2, 3, 5, 8, 13, 16, 23, 31, 32, 47, 53, 57, 59, 62, 64};
// The DCT-IV transforms run plans of 2 to this many points.
constexpr int32_t kLongestListedPlan = 1 << 14;

typedef QfxStatus(QFXSYN_CALL* GenericFn)(const void* src, void* dst, int32_t length, int32_t flag);
typedef QfxStatus(QFXSYN_CALL* WhtGenericFn)(const void* src, void* dst, int32_t order, int32_t flag, Qfx8u* buffer);
typedef QfxStatus(QFXSYN_CALL* SizeFn)(int32_t number, int32_t* size);

// Bytes of `count` scalars of 4 or 8 bytes, uniform in [-1, 1].
std::vector<unsigned char> input_bytes(int count, int scalar_bytes, unsigned seed) {
  const std::vector<double> v = uniform_values<double>(static_cast<size_t>(count), seed);
  std::vector<unsigned char> bytes(static_cast<size_t>(count) * scalar_bytes);
  for (int i = 0; i < count; ++i) store_scalar(&bytes[static_cast<size_t>(i) * scalar_bytes], scalar_bytes, v[i]);
  return bytes;
}

// The address of an export of the transform library; a test failure where
// there is none.
void* address_of(const std::string& name) {
  void* fn = export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

// The work-area size of a Walsh-Hadamard order, as the size query of the
// type reports it.
size_t wht_work_bytes(const std::string& type, int order) {
  auto query = reinterpret_cast<SizeFn>(address_of(entry_name("WHTGetBufferSize", type)));
  int32_t size = -1;
  if (!query) return 0;
  EXPECT_EQ(query(order, &size), QFX_STATUS_OK) << type << " order " << order;
  EXPECT_GE(size, 0) << type << " order " << order;
  return size > 0 ? static_cast<size_t>(size) : 0;
}

// Every fixed-length DFT and Hartley kernel with each flag.
void add_dft_kernels(std::vector<Call>& calls) {
  for (const Row& r : built_rows(ArgKind::Kernel)) {
    auto fn = reinterpret_cast<KernelFn>(address_of(r.name));
    if (!fn) continue;
    for (int32_t flag : kCallFlags) {
      Call c;
      c.label = std::string(r.name) + " flag " + std::to_string(flag);
      c.out_bytes = out_bytes(r);
      c.input = input_bytes(r.in_scalars, r.scalar_bytes, static_cast<unsigned>(calls.size()));
      c.run = [fn, flag](const Arrays& a) { return fn(a.src, a.dst, flag); };
      calls.push_back(std::move(c));
    }
  }
}

// Every generic DFT and Hartley entry at kGenericLengths, with each flag.
void add_dft_generic_entries(std::vector<Call>& calls) {
  for (const Row& g : built_rows(ArgKind::Generic)) {
    auto fn = reinterpret_cast<GenericFn>(address_of(g.name));
    if (!fn) continue;
    for (int32_t length : kGenericLengths) {
      const Row* k = row_of(g.family, length, g.type);
      if (!k || !k->built) continue;
      for (int32_t flag : kCallFlags) {
        Call c;
        c.label = std::string(g.name) + " length " + std::to_string(length) + " flag " + std::to_string(flag);
        c.out_bytes = out_bytes(*k);
        c.input = input_bytes(k->in_scalars, k->scalar_bytes, static_cast<unsigned>(calls.size()));
        c.run = [fn, length, flag](const Arrays& a) { return fn(a.src, a.dst, length, flag); };
        calls.push_back(std::move(c));
      }
    }
  }
}

// Every Walsh-Hadamard kernel, and each generic entry at every order, with
// each flag: orders 1 to 7 take no work area, orders 8 to 13 are called with
// their own buffer of the queried size (on a 16-byte boundary) and with none
// (the kernel then takes one from the core library).
void add_wht(std::vector<Call>& calls) {
  for (const Row& r : built_rows(ArgKind::WhtKernel)) {
    const Row* g = row_of("WHT", 0, r.type);
    auto kernel = reinterpret_cast<WhtKernelFn>(address_of(r.name));
    auto entry = g && g->built ? reinterpret_cast<WhtGenericFn>(address_of(g->name)) : nullptr;
    const int32_t order = r.number;
    const size_t work = wht_work_bytes(r.type, order);
    for (bool own_buffer : {false, true}) {
      if (own_buffer && work == 0) continue;
      const std::string how = own_buffer ? ", own buffer" : ", no buffer";
      for (int32_t flag : kCallFlags) {
        Call c;
        c.out_bytes = out_bytes(r);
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
  for (const Row& q : built_rows(kind)) {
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

// DCT-IV transforms of 2 to kLongestListedPlan points. Plans of up to
// `longest_shared` points (at most kLongestShareablePlan) are built by the
// library now, kept in `shared` and only run by their calls; for every
// longer length there are two calls, each building a plan of its own (one
// allocated by the library, one in the call's work area of the queried
// size), running it and releasing it.
template <class T>
void add_dct4(std::vector<Call>& calls, AllocatedPlans<T>& shared, int32_t longest_shared) {
  using A = Dct4<T>;
  for (int32_t length = 2; length <= kLongestListedPlan; length *= 2) {
    Call c;
    c.out_bytes = length * sizeof(T);
    c.input = input_bytes(length, sizeof(T), static_cast<unsigned>(calls.size()));
    const std::string label = A::name() + " length " + std::to_string(length);
    if (length <= std::min(longest_shared, kLongestShareablePlan)) {
      typename A::Plan* plan = nullptr;
      EXPECT_EQ(A::alloc(&plan, length), QFX_STATUS_OK) << label;
      if (!plan) continue;
      shared.plans.push_back(plan);
      c.label = label + ", shared plan";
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

}  // namespace

CallList::CallList(int32_t longest_shared_plan) {
  add_dft_kernels(calls);
  add_dft_generic_entries(calls);
  add_wht(calls);
  std::vector<int32_t> orders, lengths;
  for (int32_t k = 1; k <= 13; ++k) orders.push_back(k);
  for (int32_t l = 2; l <= kLongestListedPlan; l *= 2) lengths.push_back(l);
  add_size_queries(calls, ArgKind::WhtBufferSize, "order", orders);
  add_size_queries(calls, ArgKind::Dct4GetSize, "length", lengths);
  if (is_built("qfxsDCT4_32f")) add_dct4<float>(calls, plans32, longest_shared_plan);
  if (is_built("qfxsDCT4_64f")) add_dct4<double>(calls, plans64, longest_shared_plan);
}

ThreadMemory::ThreadMemory(const std::vector<Call>& calls) {
  size_t in = 0, out = 0;
  for (const Call& c : calls) {
    in = std::max(in, c.input.size());
    out = std::max(out, c.out_bytes);
  }
  src = AlignedBytes(in);
  dst = AlignedBytes(out);
  for (const Call& c : calls) work.emplace_back(c.work_bytes);
}

QfxStatus ThreadMemory::run(const std::vector<Call>& calls, size_t i) {
  const Call& c = calls[i];
  if (!c.input.empty()) std::memcpy(src.data(), c.input.data(), c.input.size());
  std::memset(dst.data(), 0xA5, c.out_bytes);
  return c.run(Arrays{src.data(), dst.data(), c.work_bytes ? work[i].data() : nullptr});
}

}  // namespace qfxtest
