// Hashes of the results of every built transform on fixed inputs: every
// fixed-length DFT kernel for each flag, every Walsh-Hadamard kernel for each
// flag, and DCT-IV plans of 2 to 2^14 points. The native build writes them;
// the Windows build compares its own results with that file, so both builds
// must agree bit for bit (NaN-free inputs, so no NaN payload enters).
//
// One exception: a DCT-IV plan of 64 points or more fills its twiddle tables
// from the platform's own double-precision sine and cosine, whose last bit may
// differ between C libraries, and with it the last bits of the results. Those
// plans are compared only within one build (two runs agree); across the
// builds their accuracy and their stages are checked by the DCT-IV tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "buffers.h"
#include "exports.h"
#include "qfxsyn.h"

namespace {

using qfxtest::Row;

uint64_t fnv1a(const void* data, size_t bytes, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Deterministic values in [-1, 1) with some exact zeros of both signs.
template <class T>
std::vector<T> inputs(size_t n, uint32_t seed) {
  std::vector<T> v(n);
  uint32_t s = seed * 2654435761u + 12345u;
  for (size_t i = 0; i < n; ++i) {
    s = s * 1664525u + 1013904223u;
    if ((s >> 28) == 0) v[i] = (s & 0x100) ? T(-0.0) : T(0.0);
    else v[i] = static_cast<T>(static_cast<int32_t>(s) / 2147483648.0);
  }
  return v;
}

// 16-byte aligned copies of the input and room for the output.
template <class T>
uint64_t run_kernel(void* fn, const Row& r, int32_t flag, const std::vector<T>& in) {
  qfxtest::AlignedBytes src(in.size() * sizeof(T)), dst(qfxtest::out_bytes(r));
  src.put(in);
  EXPECT_EQ(qfxtest::call_fixed_length(r, fn, src.data(), dst.data(), flag), QFX_STATUS_OK) << r.name;
  return fnv1a(dst.data(), dst.size());
}

template <class T, class Plan, class InitFn, class RunFn, class FreeFn>
uint64_t run_dct4(int32_t length, InitFn init, RunFn run, FreeFn release) {
  Plan* plan = nullptr;
  EXPECT_EQ(init(&plan, length), QFX_STATUS_OK) << length;
  if (!plan) return 0;
  const std::vector<T> in = inputs<T>(length, static_cast<uint32_t>(length));
  std::vector<T> out(length);
  EXPECT_EQ(run(in.data(), out.data(), plan), QFX_STATUS_OK) << length;
  EXPECT_EQ(release(plan), QFX_STATUS_OK);
  return fnv1a(out.data(), out.size() * sizeof(T));
}

#if !QFX_HASH_WRITE
// A DCT-IV plan whose twiddle tables come from the C library's sine and
// cosine: every length from 64 up (the shorter ones use the library's own
// constants only).
bool uses_platform_sine(const std::string& key) {
  const size_t slash = key.find('/');
  if (key.rfind("qfxsDCT4_", 0) != 0 || slash == std::string::npos) return false;
  return std::stol(key.substr(slash + 1)) >= 64;
}
#endif

std::map<std::string, uint64_t> compute_hashes() {
  std::map<std::string, uint64_t> h;
  for (const Row& r : qfxtest::fixed_length_rows()) {
    void* fn = qfxtest::export_address(r.name);
    EXPECT_NE(fn, nullptr) << r.name;
    if (!fn) continue;
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::string key = std::string(r.name) + "/flag" + std::to_string(flag);
      if (r.scalar_bytes == 4) h[key] = run_kernel(fn, r, flag, inputs<float>(r.in_scalars, r.number * 31 + flag));
      else h[key] = run_kernel(fn, r, flag, inputs<double>(r.in_scalars, r.number * 31 + flag));
    }
  }
  if (qfxtest::find_row("qfxsDCT4_32f")->built) {
    for (int32_t length = 2; length <= (1 << 14); length *= 2) {
      h["qfxsDCT4_32f/" + std::to_string(length)] =
          run_dct4<Qfx32f, QfxDCT4Spec_32f>(length, qfxsDCT4InitAlloc_32f, qfxsDCT4_32f, qfxsDCT4Free_32f);
      h["qfxsDCT4_64f/" + std::to_string(length)] =
          run_dct4<Qfx64f, QfxDCT4Spec_64f>(length, qfxsDCT4InitAlloc_64f, qfxsDCT4_64f, qfxsDCT4Free_64f);
    }
  }
  return h;
}

TEST(ResultHashes, AgreeWithTheNativeBuild) {
  const std::map<std::string, uint64_t> ours = compute_hashes();
  ASSERT_FALSE(ours.empty());
#if QFX_HASH_WRITE
  // The same calls on the same data give the same bits.
  EXPECT_EQ(compute_hashes(), ours);
  std::ofstream out(QFX_HASH_FILE);
  ASSERT_TRUE(out) << "cannot write " << QFX_HASH_FILE;
  for (const auto& [name, hash] : ours) out << name << " " << hash << "\n";
#else
  std::ifstream in(QFX_HASH_FILE);
  ASSERT_TRUE(in) << "no hashes of the native build at " << QFX_HASH_FILE;
  std::map<std::string, uint64_t> native;
  std::string name;
  uint64_t hash;
  while (in >> name >> hash) native[name] = hash;
  ASSERT_EQ(native.size(), ours.size()) << "the builds export different transforms";
  int compared = 0;
  for (const auto& [key, value] : native) {
    auto it = ours.find(key);
    ASSERT_NE(it, ours.end()) << key;
    if (uses_platform_sine(key)) continue;
    EXPECT_EQ(it->second, value) << key << " differs from the native build";
    ++compared;
  }
  EXPECT_GT(compared, 0);
#endif
}

}  // namespace
