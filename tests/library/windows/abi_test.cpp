// Checks that only the 32-bit Windows build needs: every export is stdcall
// with the argument bytes its kind has (it removes exactly those from the
// stack and keeps the callee-saved registers), every export works when it is
// entered on a stack that is aligned to 4 bytes only, the core library's
// allocator follows the same convention, and the DLL carries its version
// resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "qfxsyn.h"
#include "stack_probe.h"

namespace {

using qfxtest::ArgKind;
using qfxtest::ProbeCall;
using qfxtest::Row;

// Argument bytes of each kind of export, as the calling convention fixes them.
int expected_arg_bytes(ArgKind k) {
  switch (k) {
    case ArgKind::Kernel: return 12;
    case ArgKind::Generic: return 16;
    case ArgKind::WhtKernel: return 16;
    case ArgKind::WhtGeneric: return 20;
    case ArgKind::WhtBufferSize: return 8;
    case ArgKind::Dct4GetSize: return 8;
    case ArgKind::Dct4Init: return 12;
    case ArgKind::Dct4InitAlloc: return 8;
    case ArgKind::Dct4: return 12;
    case ArgKind::Dct4Free: return 4;
    case ArgKind::Version: return 0;
  }
  return -1;
}

uint32_t word(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// Calls fn with up to five 32-bit arguments the way compiled code calls a
// stdcall function: the reference the probed calls are compared with.
uint32_t normal_call(void* fn, const std::vector<uint32_t>& a) {
  typedef uint32_t(__stdcall * F0)();
  typedef uint32_t(__stdcall * F1)(uint32_t);
  typedef uint32_t(__stdcall * F2)(uint32_t, uint32_t);
  typedef uint32_t(__stdcall * F3)(uint32_t, uint32_t, uint32_t);
  typedef uint32_t(__stdcall * F4)(uint32_t, uint32_t, uint32_t, uint32_t);
  typedef uint32_t(__stdcall * F5)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
  switch (a.size()) {
    case 0: return reinterpret_cast<F0>(fn)();
    case 1: return reinterpret_cast<F1>(fn)(a[0]);
    case 2: return reinterpret_cast<F2>(fn)(a[0], a[1]);
    case 3: return reinterpret_cast<F3>(fn)(a[0], a[1], a[2]);
    case 4: return reinterpret_cast<F4>(fn)(a[0], a[1], a[2], a[3]);
    case 5: return reinterpret_cast<F5>(fn)(a[0], a[1], a[2], a[3], a[4]);
  }
  ADD_FAILURE() << "no call form for " << a.size() << " arguments";
  return 0;
}

// A byte buffer on a 16-byte boundary.
class Aligned {
 public:
  explicit Aligned(size_t bytes) : store_(bytes + 16) {}
  unsigned char* data() {
    uintptr_t p = reinterpret_cast<uintptr_t>(store_.data());
    return reinterpret_cast<unsigned char*>((p + 15) & ~uintptr_t(15));
  }
  size_t size() const { return store_.size() - 16; }

 private:
  std::vector<unsigned char> store_;
};

void fill_random(unsigned char* p, int scalars, int scalar_bytes, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int i = 0; i < scalars; ++i) {
    double v = u(gen);
    if (scalar_bytes == 4) {
      float f = static_cast<float>(v);
      std::memcpy(p + 4 * i, &f, 4);
    } else {
      std::memcpy(p + 8 * i, &v, 8);
    }
  }
}

// The entry of another family of the same type (the DCT-IV plan functions).
void* sibling(const Row& r, const char* family) {
  return qfxtest::export_address(qfxtest::entry_name(family, r.type));
}

const int kDct4Length = 64;

// One call of an export with valid arguments, or with arguments that it
// rejects: builds fresh arrays and plans for every run, and collects what the
// call leaves behind (status, output array, sizes written) as bytes.
class CallCase {
 public:
  CallCase(const Row& row, bool valid) : row_(row), valid_(valid), fn_(qfxtest::export_address(row.name)) {}
  void* fn() const { return fn_; }

  // The status an invalid call must return.
  int32_t rejected_status() const {
    switch (row_.kind) {
      case ArgKind::Generic: case ArgKind::WhtGeneric: case ArgKind::WhtBufferSize: case ArgKind::Dct4GetSize:
        return QFX_STATUS_BAD_SIZE;
      default: return QFX_STATUS_NULL_POINTER;
    }
  }
  bool has_invalid_form() const { return row_.kind != ArgKind::Version; }

  // The status a valid call must return: a generic entry of a family with no
  // kernel built yet reports the length as unsupported.
  int32_t accepted_status() const {
    if (row_.kind == ArgKind::Generic && !generic_kernel()) return QFX_STATUS_BAD_SIZE;
    return QFX_STATUS_OK;
  }

  // Whether the call takes a source and a destination array.
  bool takes_arrays() const {
    switch (row_.kind) {
      case ArgKind::Kernel: case ArgKind::WhtKernel: case ArgKind::Generic: case ArgKind::WhtGeneric:
      case ArgKind::Dct4:
        return true;
      default: return false;
    }
  }

  // Runs the call: through the probe at the given stack offset, or (offset
  // -1) as compiled code calls it, with the arrays (if any) array_offset
  // bytes past a 16-byte boundary. Returns the observable result.
  std::vector<unsigned char> run(int offset, ProbeCall* probe_out = nullptr, int array_offset = 0) {
    Aligned src_area(8192 * 8 + 64), dst_area(8192 * 8 + 64), block(1 << 16);
    std::memset(dst_area.data(), 0xa5, dst_area.size());
    unsigned char* const src = src_area.data() + array_offset;
    unsigned char* const dst = dst_area.data() + array_offset;
    int32_t size = -12345;
    void* plan = nullptr;
    void* made_plan = nullptr;
    std::vector<uint32_t> args;
    std::vector<unsigned char> seen;
    int out_bytes = 0;

    switch (row_.kind) {
      case ArgKind::Kernel: case ArgKind::WhtKernel: {
        fill_random(src, row_.in_scalars, row_.scalar_bytes, 7u + row_.number);
        out_bytes = row_.out_scalars * row_.scalar_bytes;
        const uint32_t s = valid_ ? word(src) : 0, d = valid_ ? word(dst) : 0;
        args = {s, d, 4};
        if (row_.kind == ArgKind::WhtKernel) args.push_back(0);
        break;
      }
      case ArgKind::Generic: {
        const Row* k = generic_kernel();
        const int n = k ? k->number : 2;
        if (k) {
          fill_random(src, k->in_scalars, k->scalar_bytes, 11u + n);
          out_bytes = k->out_scalars * k->scalar_bytes;
        }
        args = valid_ ? std::vector<uint32_t>{word(src), word(dst), uint32_t(n), 4}
                      : std::vector<uint32_t>{0, 0, 1000, 4};
        break;
      }
      case ArgKind::WhtGeneric: {
        fill_random(src, 32, row_.scalar_bytes, 13u);
        out_bytes = 32 * row_.scalar_bytes;
        args = valid_ ? std::vector<uint32_t>{word(src), word(dst), 5, 4, 0}
                      : std::vector<uint32_t>{0, 0, 99, 4, 0};
        break;
      }
      case ArgKind::WhtBufferSize: case ArgKind::Dct4GetSize: {
        const uint32_t number = row_.kind == ArgKind::WhtBufferSize ? (valid_ ? 10 : 99) : (valid_ ? kDct4Length : 3);
        args = {number, word(&size)};
        break;
      }
      case ArgKind::Dct4Init: {
        if (valid_) {
          auto get_size = reinterpret_cast<QfxStatus(__stdcall*)(int32_t, int32_t*)>(sibling(row_, "DCT4GetSize"));
          int32_t need = 0;
          if (!get_size || get_size(kDct4Length, &need) != QFX_STATUS_OK || need > int32_t(block.size())) {
            ADD_FAILURE() << "no plan size for " << row_.name;
            return {};
          }
          args = {word(&plan), uint32_t(kDct4Length), word(block.data())};
        } else {
          args = {0, uint32_t(kDct4Length), 0};
        }
        break;
      }
      case ArgKind::Dct4InitAlloc:
        args = {valid_ ? word(&plan) : 0, uint32_t(kDct4Length)};
        break;
      case ArgKind::Dct4: case ArgKind::Dct4Free: {
        if (valid_) {
          auto init = reinterpret_cast<QfxStatus(__stdcall*)(void**, int32_t)>(sibling(row_, "DCT4InitAlloc"));
          if (!init || init(&made_plan, kDct4Length) != QFX_STATUS_OK) {
            ADD_FAILURE() << "no plan for " << row_.name;
            return {};
          }
        }
        if (row_.kind == ArgKind::Dct4) {
          fill_random(src, kDct4Length, row_.scalar_bytes, 17u);
          out_bytes = kDct4Length * row_.scalar_bytes;
          args = valid_ ? std::vector<uint32_t>{word(src), word(dst), word(made_plan)}
                        : std::vector<uint32_t>{0, 0, 0};
        } else {
          args = {word(made_plan)};
        }
        break;
      }
      case ArgKind::Version:
        break;
    }

    uint32_t result;
    if (offset < 0) {
      result = normal_call(fn_, args);
    } else {
      ProbeCall c;
      c.fn = fn_;
      c.args = args.data();
      c.nargs = static_cast<int32_t>(args.size());
      c.offset = offset;
      result = qfxtest::probe_call(c);
      if (probe_out) *probe_out = c;
    }

    auto put = [&seen](const void* p, size_t n) {
      const unsigned char* b = static_cast<const unsigned char*>(p);
      seen.insert(seen.end(), b, b + n);
    };
    put(&result, 4);
    put(dst, out_bytes);
    if (row_.kind == ArgKind::WhtBufferSize || row_.kind == ArgKind::Dct4GetSize) put(&size, 4);
    if (row_.kind == ArgKind::Dct4Init) {
      // Where the plan starts within the caller's block.
      const int32_t at = plan ? int32_t(static_cast<unsigned char*>(plan) - block.data()) : -1;
      put(&at, 4);
    }
    if (row_.kind == ArgKind::Dct4InitAlloc) {
      const bool made = plan != nullptr;
      put(&made, 1);
      auto release = reinterpret_cast<QfxStatus(__stdcall*)(void*)>(sibling(row_, "DCT4Free"));
      if (plan && release) release(plan);
    }
    if (row_.kind == ArgKind::Dct4 && made_plan) {
      auto release = reinterpret_cast<QfxStatus(__stdcall*)(void*)>(sibling(row_, "DCT4Free"));
      if (release) release(made_plan);
    }
    return seen;
  }

 private:
  // The first built kernel of a generic entry's family and type, if any.
  const Row* generic_kernel() const {
    for (const Row& r : qfxtest::export_rows())
      if (r.built && r.kind == ArgKind::Kernel && std::strcmp(r.family, row_.family) == 0 &&
          std::strcmp(r.type, row_.type) == 0)
        return &r;
    return nullptr;
  }

  const Row& row_;
  bool valid_;
  void* fn_;
};

std::vector<Row> all_built_rows() {
  std::vector<Row> out;
  for (const Row& r : qfxtest::export_rows())
    if (r.built) out.push_back(r);
  return out;
}

// ---------------------------------------------------------------- the probe itself

uint32_t __cdecl cdecl_three(uint32_t a, uint32_t b, uint32_t c) { return a + b + c; }
uint32_t __stdcall stdcall_two(uint32_t a, uint32_t b) { return a * b; }

TEST(StackProbe, MeasuresTheBytesACalleeRemoves) {
  const uint32_t args[3] = {2, 3, 4};
  struct Case { void* fn; int nargs; uint32_t result; uint32_t removed; };
  const Case cases[] = {
      {reinterpret_cast<void*>(&cdecl_three), 3, 9, 0},  // the caller removes a cdecl call's arguments
      {reinterpret_cast<void*>(&stdcall_two), 2, 6, 8},
  };
  for (const Case& k : cases) {
    for (int offset : {0, 4, 8, 12}) {
      ProbeCall c;
      c.fn = k.fn;
      c.args = args;
      c.nargs = k.nargs;
      c.offset = offset;
      EXPECT_EQ(qfxtest::probe_call(c), k.result);
      EXPECT_EQ(c.esp_before % 16, uint32_t(offset));
      EXPECT_EQ(c.esp_after - c.esp_before, k.removed) << "offset " << offset;
      EXPECT_EQ(c.esi_after, qfxtest::kProbeEsi);
      EXPECT_EQ(c.edi_after, qfxtest::kProbeEdi);
      EXPECT_EQ(c.ebp_after, c.ebp_before);
    }
  }
}

// ---------------------------------------------------------------- every export

class EveryExport : public ::testing::TestWithParam<Row> {};

TEST_P(EveryExport, IsFoundByItsPlainName) {
  const Row& r = GetParam();
  EXPECT_NE(qfxtest::export_address(r.name), nullptr);
  const std::string decorated = qfxtable::decorated_name(r.name, expected_arg_bytes(r.kind));
  EXPECT_EQ(qfxtest::export_address(decorated), nullptr) << decorated;
}

TEST_P(EveryExport, RemovesExactlyItsArgumentBytesAndKeepsCalleeSavedRegisters) {
  const Row& r = GetParam();
  for (bool valid : {true, false}) {
    CallCase call(r, valid);
    ASSERT_NE(call.fn(), nullptr);
    if (!valid && !call.has_invalid_form()) continue;
    ProbeCall c;
    const std::vector<unsigned char> seen = call.run(0, &c);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(c.esp_after - c.esp_before, uint32_t(expected_arg_bytes(r.kind))) << (valid ? "valid" : "rejected");
    EXPECT_EQ(c.esi_after, qfxtest::kProbeEsi);
    EXPECT_EQ(c.edi_after, qfxtest::kProbeEdi);
    EXPECT_EQ(c.ebp_after, c.ebp_before);
    int32_t status;
    std::memcpy(&status, seen.data(), 4);
    if (!valid) {
      EXPECT_EQ(status, call.rejected_status()) << "arguments taken in another order?";
    } else if (r.kind != ArgKind::Version) {
      EXPECT_EQ(status, call.accepted_status());
    }
  }
}

TEST_P(EveryExport, GivesTheSameResultOnAStackAlignedToFourBytesOnly) {
  const Row& r = GetParam();
  CallCase call(r, true);
  ASSERT_NE(call.fn(), nullptr);
  const std::vector<unsigned char> reference = call.run(-1);
  ASSERT_FALSE(reference.empty());
  for (int offset : {0, 4, 8, 12}) {
    ProbeCall c;
    EXPECT_EQ(call.run(offset, &c), reference) << "ESP at the call " << offset << " modulo 16";
    EXPECT_EQ(c.esp_before % 16, uint32_t(offset));
  }
}

// The same with arrays off a 16-byte boundary, so that the unaligned paths
// (a kernel's twin, an unaligned function of its own) run on such a stack
// too: each function that spills a 16-byte vector must realign for itself.
TEST_P(EveryExport, GivesTheSameResultWithMisalignedArraysOnAStackAlignedToFourBytesOnly) {
  const Row& r = GetParam();
  CallCase call(r, true);
  ASSERT_NE(call.fn(), nullptr);
  if (!call.takes_arrays()) GTEST_SKIP() << "no arrays";
  const std::vector<unsigned char> aligned = call.run(-1);
  for (int array_offset : {4, 8}) {
    const std::vector<unsigned char> reference = call.run(-1, nullptr, array_offset);
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(reference, aligned) << "arrays " << array_offset << " bytes off";
    for (int offset : {0, 4, 8, 12}) {
      ProbeCall c;
      EXPECT_EQ(call.run(offset, &c, array_offset), reference)
          << "arrays " << array_offset << " bytes off, ESP at the call " << offset << " modulo 16";
      EXPECT_EQ(c.esp_before % 16, uint32_t(offset));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryExport, ::testing::ValuesIn(all_built_rows()),
                         [](const ::testing::TestParamInfo<Row>& p) { return qfxtest::row_name(p.param); });

// ---------------------------------------------------------------- the core library

TEST(CoreLibrary, AllocatorIsStdcallUnderPlainNames) {
  HMODULE core = GetModuleHandleA("qfxcore-7.0.dll");
  ASSERT_NE(core, nullptr);
  void* alloc = reinterpret_cast<void*>(GetProcAddress(core, "qfxMalloc"));
  void* release = reinterpret_cast<void*>(GetProcAddress(core, "qfxFree"));
  ASSERT_NE(alloc, nullptr);
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(GetProcAddress(core, "qfxMalloc@4"), nullptr);
  for (int offset : {0, 4, 8, 12}) {
    const uint32_t size = 1000;
    ProbeCall c;
    c.fn = alloc;
    c.args = &size;
    c.nargs = 1;
    c.offset = offset;
    const uint32_t block = qfxtest::probe_call(c);
    EXPECT_EQ(c.esp_after - c.esp_before, 4u);
    ASSERT_NE(block, 0u);
    EXPECT_EQ(block % 16, 0u);
    std::memset(reinterpret_cast<void*>(block), 0x3c, size);
    for (uint32_t arg : {block, 0u}) {  // qfxFree accepts null
      ProbeCall f;
      f.fn = release;
      f.args = &arg;
      f.nargs = 1;
      f.offset = offset;
      qfxtest::probe_call(f);
      EXPECT_EQ(f.esp_after - f.esp_before, 4u);
    }
  }
}

// ---------------------------------------------------------------- version resource

std::string query_string(const std::vector<char>& info, const char* key) {
  char* value = nullptr;
  UINT len = 0;
  const std::string path = std::string("\\StringFileInfo\\040904B0\\") + key;
  if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &len) || !value) return "<none>";
  return std::string(value);
}

TEST(VersionResource, NamesTheFileAndItsVersion) {
  HMODULE lib = GetModuleHandleA("qfxsynq5-7.0.dll");
  ASSERT_NE(lib, nullptr);
  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(lib, path, MAX_PATH), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u) << path;
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 7);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), 0);
  EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), 205);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 570);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_DLL));
  EXPECT_EQ(query_string(info, "FileVersion"), "7.0.205.570");
  EXPECT_EQ(query_string(info, "ProductVersion"), "7.0 build 205.85");
  EXPECT_EQ(query_string(info, "OriginalFilename"), "qfxsynq5-7.0.dll");
  // The record the library returns agrees with its file's resource.
  const QfxLibVersion* v = qfxsynGetLibVersion();
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), v->versionMajor);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), v->buildRevision);
  EXPECT_EQ(query_string(info, "ProductVersion"), v->versionText);
}

}  // namespace
