// Every generated kernel against the generator's own evaluation of its
// operation graph, bit for bit: a difference is a fault of the emitter or of
// the compiler flags, not of a recipe. The inputs include signed zeros,
// infinities, NaNs and subnormal values. NaNs are compared as NaNs: which NaN
// payload an operation passes on depends on operand order, which the compiler
// may swap in commutative operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "exports.h"
#include "qfxsyn.h"

namespace {

using qfxtest::KernelFn;

struct Record {
  std::string name;
  uint32_t scalar_bytes = 0;
  int32_t flag = 0;
  std::vector<unsigned char> in, out;
};

std::vector<Record> load_records(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<Record> recs;
  if (!f) return recs;
  char magic[8];
  f.read(magic, 8);
  if (std::memcmp(magic, "QFXVEC01", 8) != 0) return recs;
  auto u32 = [&f] {
    uint32_t v = 0;
    f.read(reinterpret_cast<char*>(&v), 4);
    return v;
  };
  const uint32_t count = u32();
  for (uint32_t i = 0; i < count && f; ++i) {
    Record r;
    r.name.resize(u32());
    f.read(&r.name[0], static_cast<std::streamsize>(r.name.size()));
    r.scalar_bytes = u32();
    r.flag = static_cast<int32_t>(u32());
    const uint32_t n_in = u32(), n_out = u32();
    r.in.resize(n_in * r.scalar_bytes);
    r.out.resize(n_out * r.scalar_bytes);
    f.read(reinterpret_cast<char*>(r.in.data()), static_cast<std::streamsize>(r.in.size()));
    f.read(reinterpret_cast<char*>(r.out.data()), static_cast<std::streamsize>(r.out.size()));
    recs.push_back(std::move(r));
  }
  return recs;
}

// Index of the first scalar that differs (a NaN matches any NaN), or -1.
long first_difference(const unsigned char* got, const std::vector<unsigned char>& want, uint32_t bytes) {
  for (size_t i = 0; i < want.size() / bytes; ++i)
    if (!qfxtest::same_scalar(&want[i * bytes], got + i * bytes, static_cast<int>(bytes))) return static_cast<long>(i);
  return -1;
}

// Runs every record's kernel on aligned and misaligned arrays; returns how
// many records each kernel has.
template <class Find>
std::map<std::string, int> check_records(const std::vector<Record>& recs, Find find) {
  std::map<std::string, int> per_kernel;
  for (const Record& r : recs) {
    auto fn = reinterpret_cast<KernelFn>(find(r.name));
    EXPECT_NE(fn, nullptr) << r.name;
    if (!fn) continue;
    ++per_kernel[r.name];
    for (size_t offset : {0, 4, 8}) {
      if (offset % r.scalar_bytes) continue;
      qfxtest::AlignedBytes src(r.in.size(), offset), dst(r.out.size(), offset);
      src.put(r.in);
      dst.fill(0xee);
      EXPECT_EQ(fn(src.data(), dst.data(), r.flag), QFX_STATUS_OK) << r.name;
      long at = first_difference(dst.data(), r.out, r.scalar_bytes);
      EXPECT_EQ(at, -1) << r.name << " flag " << r.flag << " offset " << offset << ": output scalar " << at
                        << " differs from the interpreter";
    }
  }
  return per_kernel;
}

TEST(KernelBits, EveryGeneratedKernelMatchesTheInterpreter) {
  const std::vector<Record> recs = load_records(QFX_GEN_DIR "/kernel_vectors.bin");
  ASSERT_FALSE(recs.empty()) << "no interpreter results in " QFX_GEN_DIR "/kernel_vectors.bin";
  std::map<std::string, int> per_kernel =
      check_records(recs, [](const std::string& name) { return qfxtest::export_address(name); });
  // Every generated kernel has results in the file.
  for (const qfxtest::Row& row : qfxtest::export_rows())
    if (row.built && row.kind == qfxtest::ArgKind::Kernel) {
      EXPECT_GT(per_kernel[row.name], 0) << row.name;
    }
}

struct QfxSelftestEntry {
  const char* name;
  void* fn;
};
extern "C" const QfxSelftestEntry qfx_selftest_entries[];

TEST(KernelBits, EmitterFormsMatchTheInterpreter) {
  const std::vector<Record> recs = load_records(QFX_GEN_DIR "/selftest_vectors.bin");
  ASSERT_FALSE(recs.empty());
  auto find = [](const std::string& name) -> void* {
    for (const QfxSelftestEntry* e = qfx_selftest_entries; e->name; ++e)
      if (name == e->name) return e->fn;
    return nullptr;
  };
  std::map<std::string, int> per_kernel = check_records(recs, find);
  for (const QfxSelftestEntry* e = qfx_selftest_entries; e->name; ++e) EXPECT_GT(per_kernel[e->name], 0) << e->name;
}

}  // namespace
