// The results of every export, pinned across commits. tests/golden/ holds
// what the library computed when the files were last written
// (scripts/golden.sh): results.tsv, a hash of the statuses and outputs of
// every export on fixed inputs of eight kinds at every valid flag, and
// graphs.tsv, the fingerprint of every generated kernel's graph and table
// (the generator writes the current ones into the generated directory). A
// change of any result, or of any kernel's operations, fails here with the
// export or kernel named; a commit that changes results on purpose rewrites
// both files and says why.
//
// Each results row has two hashes: of the raw bits, and of the bits with
// every NaN replaced by one canonical NaN. Which NaN an operation on NaNs
// returns depends on the order of its operands in the compiled instruction,
// which the compiler may choose; so a difference in the canonical hash fails,
// one in the raw hash alone is reported.
//
// A DCT-IV plan of 64 points or more fills its twiddle tables from the
// platform's own sine and cosine, whose last bit may differ between C
// libraries: those rows are compared on the native platform only.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "buffers.h"
#include "dct4_api.h"
#include "exports.h"
#include "qfxsyn.h"

#ifndef QFX_GOLDEN_DIR
#error "QFX_GOLDEN_DIR names the folder of the committed golden files"
#endif

namespace {

using qfxtest::AlignedBytes;
using qfxtest::ArgKind;
using qfxtest::Dct4Api;
using qfxtest::Row;

// ------------------------------------------------------------ hashing

struct Digest {
  uint64_t raw = 1469598103934665603ull;
  uint64_t canonical = 1469598103934665603ull;
  bool operator==(const Digest& o) const { return raw == o.raw && canonical == o.canonical; }
};

void absorb(uint64_t& h, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

bool is_nan(const unsigned char* p, int bytes) {
  if (bytes == 4) {
    uint32_t u;
    std::memcpy(&u, p, 4);
    return (u & 0x7f800000u) == 0x7f800000u && (u & 0x007fffffu) != 0;
  }
  uint64_t u;
  std::memcpy(&u, p, 8);
  return (u & 0x7ff0000000000000ull) == 0x7ff0000000000000ull && (u & 0x000fffffffffffffull) != 0;
}

// A status and the elements of an array of scalars of `bytes` bytes each.
void absorb_status(Digest& d, int32_t status) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&status);
  absorb(d.raw, p, 4);
  absorb(d.canonical, p, 4);
}
void absorb_scalars(Digest& d, const unsigned char* p, size_t count, int bytes) {
  static const unsigned char nan32[4] = {0x00, 0x00, 0xc0, 0x7f};
  static const unsigned char nan64[8] = {0, 0, 0, 0, 0, 0, 0xf8, 0x7f};
  absorb(d.raw, p, count * bytes);
  for (size_t i = 0; i < count; ++i, p += bytes)
    absorb(d.canonical, is_nan(p, bytes) ? (bytes == 4 ? nan32 : nan64) : p, bytes);
}

// ------------------------------------------------------------ inputs

// The kinds of input every transform is run on.
enum class Kind { Uniform, WideRange, SignedZeros, SmallIntegers, Impulse, Subnormals, Infinities, NaNs };
const Kind kKinds[] = {Kind::Uniform,       Kind::WideRange, Kind::SignedZeros, Kind::SmallIntegers,
                       Kind::Impulse,       Kind::Subnormals, Kind::Infinities,  Kind::NaNs};

struct Lcg {
  uint32_t s;
  explicit Lcg(uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) {}
  uint32_t next() {
    s = s * 1664525u + 1013904223u;
    return s ^ (s >> 15);
  }
};

// A scalar of `bytes` bytes from its sign, unbiased exponent and the high
// bits of a fraction, as a bit pattern (no floating-point arithmetic, so the
// inputs are the same in every build, NaNs and subnormals included).
uint64_t compose(int bytes, bool negative, int exponent, uint64_t fraction) {
  if (bytes == 4)
    return (negative ? 0x80000000u : 0u) | (static_cast<uint64_t>(exponent + 127) << 23) | (fraction >> 41);
  return (negative ? 0x8000000000000000ull : 0ull) | (static_cast<uint64_t>(exponent + 1023) << 52) |
         (fraction >> 12);
}
uint64_t zero_bits(int bytes, bool negative) { return negative ? (bytes == 4 ? 0x80000000u : 1ull << 63) : 0; }
uint64_t small_integer_bits(int bytes, int v) {
  if (v == 0) return 0;
  const bool negative = v < 0;
  uint64_t m = static_cast<uint64_t>(negative ? -v : v);
  int e = 0;
  while ((m >> (e + 1)) != 0) ++e;
  // The fraction: the bits of m below its leading one, at the top of 64 bits.
  const uint64_t fraction = e == 0 ? 0 : (m & ((1ull << e) - 1)) << (64 - e);
  return compose(bytes, negative, e, fraction);
}

// `count` scalars of `bytes` bytes of one kind; the seed varies them between
// exports.
std::vector<unsigned char> make_input(Kind kind, size_t count, int bytes, uint32_t seed) {
  Lcg rng(seed * 8u + static_cast<uint32_t>(kind));
  auto fraction = [&rng] { return (static_cast<uint64_t>(rng.next()) << 32) | rng.next(); };
  std::vector<uint64_t> v(count, 0);
  const int max_exp = bytes == 4 ? 100 : 900;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t r = rng.next();
    const bool neg = (r & 1) != 0;
    switch (kind) {
      case Kind::Uniform:
        v[i] = compose(bytes, neg, -1 - static_cast<int>((r >> 1) % 6), fraction());
        break;
      case Kind::WideRange:
        v[i] = compose(bytes, neg, static_cast<int>((r >> 1) % (2 * max_exp + 1)) - max_exp, fraction());
        break;
      case Kind::SignedZeros:
        v[i] = zero_bits(bytes, neg);
        break;
      case Kind::SmallIntegers:
        v[i] = small_integer_bits(bytes, static_cast<int>((r >> 1) % 17) - 8);
        break;
      case Kind::Impulse:
        v[i] = 0;
        break;
      case Kind::Subnormals:
        // Half subnormal (exponent field 0, fraction not), half the smallest normals.
        if ((r >> 1) & 1) v[i] = zero_bits(bytes, neg) | (fraction() >> (bytes == 4 ? 41 : 12)) | 1;
        else v[i] = compose(bytes, neg, bytes == 4 ? -126 : -1022, fraction());
        break;
      case Kind::Infinities:
        if ((r >> 1) % 5 == 0) v[i] = compose(bytes, neg, bytes == 4 ? 128 : 1024, 0);
        else v[i] = compose(bytes, neg, -1 - static_cast<int>((r >> 4) % 6), fraction());
        break;
      case Kind::NaNs:
        if ((r >> 1) % 6 == 0) {
          // Quiet NaNs of both signs with distinct payloads, and now and then
          // a signalling one.
          const uint64_t payload = (static_cast<uint64_t>(rng.next()) << 20 | (i + 1)) & (bytes == 4 ? 0x3fffff : 0x7ffffffffffffull);
          const bool quiet = (r >> 4) % 4 != 0;
          const uint64_t exp_all = bytes == 4 ? 0x7f800000u : 0x7ff0000000000000ull;
          const uint64_t quiet_bit = bytes == 4 ? 0x400000u : 0x8000000000000ull;
          v[i] = zero_bits(bytes, neg) | exp_all | (quiet ? quiet_bit : 0) | (payload | 1);
        } else {
          v[i] = compose(bytes, neg, -1 - static_cast<int>((r >> 4) % 6), fraction());
        }
        break;
    }
  }
  if (kind == Kind::Impulse && count > 0) v[(count * 2) / 5] = small_integer_bits(bytes, 1);
  std::vector<unsigned char> out(count * bytes);
  for (size_t i = 0; i < count; ++i) {
    if (bytes == 4) {
      const uint32_t u = static_cast<uint32_t>(v[i]);
      std::memcpy(&out[i * 4], &u, 4);
    } else {
      std::memcpy(&out[i * 8], &v[i], 8);
    }
  }
  return out;
}

// ------------------------------------------------------------ calls

typedef QfxStatus(QFXSYN_CALL* GenericFn)(const void* src, void* dst, int32_t length, int32_t flag);
typedef QfxStatus(QFXSYN_CALL* WhtGenericFn)(const void* src, void* dst, int32_t order, int32_t flag, Qfx8u* buffer);
typedef QfxStatus(QFXSYN_CALL* SizeFn)(int32_t number, int32_t* size);

const int32_t kFlags[] = {1, 2, 4, 8};
// Bytes written before each call where the outputs go, so that a call that
// writes less (or nothing, on an error) shows in the hash too.
constexpr unsigned char kFill = 0xa5;

// One call on an input of every kind: (src, dst) -> status, the outputs
// hashed after each call.
template <class Call>
Digest over_kinds(size_t in_scalars, size_t out_scalars, int bytes, uint32_t seed, Call call) {
  Digest d;
  for (Kind kind : kKinds) {
    AlignedBytes src(in_scalars * bytes), dst(out_scalars * bytes);
    src.put(make_input(kind, in_scalars, bytes, seed));
    dst.fill(kFill);
    absorb_status(d, call(src.data(), dst.data()));
    absorb_scalars(d, dst.data(), out_scalars, bytes);
  }
  return d;
}

using Results = std::map<std::string, Digest>;

std::string key(const std::string& name, const std::string& what) { return name + "/" + what; }

void fixed_length(const Row& r, Results& out) {
  void* fn = qfxtest::export_address(r.name);
  ASSERT_NE(fn, nullptr) << r.name;
  for (int32_t flag : kFlags)
    out[key(r.name, "flag" + std::to_string(flag))] =
        over_kinds(r.in_scalars, r.out_scalars, r.scalar_bytes, static_cast<uint32_t>(r.number * 131 + flag),
                   [&](const void* s, void* d) { return qfxtest::call_fixed_length(r, fn, s, d, flag); });
}

// A generic entry at every length or order its family has, and at lengths
// on either side that it must refuse.
void generic(const Row& r, Results& out) {
  void* fn = qfxtest::export_address(r.name);
  ASSERT_NE(fn, nullptr) << r.name;
  const bool wht = r.kind == ArgKind::WhtGeneric;
  const std::string family = wht ? "WHT" : r.family;
  const int lo = wht ? 1 : 2, hi = wht ? 13 : 64;
  const Row* largest = qfxtest::row_of(family, hi, r.type);
  ASSERT_NE(largest, nullptr) << r.name;
  for (int32_t flag : kFlags) {
    Digest d;
    for (int32_t n = lo - 2; n <= hi + 1; ++n) {
      // A length the entry refuses gets the arrays of the largest one.
      const Row* k = qfxtest::row_of(family, n, r.type);
      const Row& shape = k && k->kind == largest->kind && k->built ? *k : *largest;
      const Digest one = over_kinds(shape.in_scalars, shape.out_scalars, shape.scalar_bytes,
                                    static_cast<uint32_t>(n * 131 + flag), [&](const void* s, void* dst) {
                                      return wht ? reinterpret_cast<WhtGenericFn>(fn)(s, dst, n, flag, nullptr)
                                                 : reinterpret_cast<GenericFn>(fn)(s, dst, n, flag);
                                    });
      absorb(d.raw, reinterpret_cast<const unsigned char*>(&one.raw), 8);
      absorb(d.canonical, reinterpret_cast<const unsigned char*>(&one.canonical), 8);
    }
    out[key(r.name, "flag" + std::to_string(flag))] = d;
  }
}

// A size query at every order or length it takes and at some it refuses.
void size_query(const Row& r, Results& out) {
  void* fn = qfxtest::export_address(r.name);
  ASSERT_NE(fn, nullptr) << r.name;
  std::vector<int32_t> numbers = {-1, 0, 3, 6, 100};
  if (r.kind == ArgKind::WhtBufferSize) {
    for (int32_t k = 1; k <= 14; ++k) numbers.push_back(k);
  } else {
    for (int32_t k = 0; k <= 27; ++k) numbers.push_back(int32_t(1) << k);
  }
  Digest d;
  for (int32_t n : numbers) {
    int32_t size = -12345;
    absorb_status(d, reinterpret_cast<SizeFn>(fn)(n, &size));
    absorb_status(d, size);
  }
  out[r.name] = d;
}

constexpr int32_t kLargestDct4 = 1 << 16;

// The DCT-IV of every length 2 to 2^16 through an allocated plan and through
// one in caller memory, and the statuses of building and releasing plans.
template <class T>
void dct4(Results& out) {
  using A = Dct4Api<T>;
  const std::string t = A::type;
  Digest alloc_statuses, free_statuses;
  for (int32_t n = 2; n <= kLargestDct4; n *= 2) {
    const std::string len = std::to_string(n);
    typename A::Plan* plan = nullptr;
    absorb_status(alloc_statuses, A::alloc(&plan, n));
    ASSERT_NE(plan, nullptr) << t << " " << n;
    out[key("qfxsDCT4_" + t, len)] = over_kinds(n, n, sizeof(T), static_cast<uint32_t>(n),
                                                [&](const void* s, void* d) { return A::run(s, d, plan); });
    absorb_status(free_statuses, A::release(plan));

    int32_t bytes = 0;
    ASSERT_EQ(A::size(n, &bytes), QFX_STATUS_OK) << t << " " << n;
    AlignedBytes block(static_cast<size_t>(bytes));
    typename A::Plan* in_block = nullptr;
    const QfxStatus init = A::init(&in_block, n, block.data());
    Digest d = over_kinds(n, n, sizeof(T), static_cast<uint32_t>(n + 1),
                          [&](const void* s, void* dst) { return A::run(s, dst, in_block); });
    absorb_status(d, init);
    out[key("qfxsDCT4Init_" + t, len)] = d;
    // A plan in caller memory is not the library's to release.
    absorb_status(free_statuses, A::release(in_block));
  }
  // Lengths the plans refuse.
  for (int32_t n : {0, 1, 3, 48, -64}) {
    typename A::Plan* plan = nullptr;
    absorb_status(alloc_statuses, A::alloc(&plan, n));
    absorb_status(alloc_statuses, plan == nullptr ? 0 : 1);
  }
  absorb_status(free_statuses, A::release(nullptr));
  out["qfxsDCT4InitAlloc_" + t] = alloc_statuses;
  out["qfxsDCT4Free_" + t] = free_statuses;
}

void version(Results& out) {
  const QfxLibVersion* v = qfxsynGetLibVersion();
  ASSERT_NE(v, nullptr);
  std::ostringstream text;
  text << v->versionMajor << " " << v->versionMinor << " " << v->buildNumber << " " << v->buildRevision << " "
       << std::string(v->editionCode, 4).c_str() << "|" << v->libraryName << "|" << v->versionText << "|"
       << v->buildDateText;
  Digest d;
  const std::string s = text.str();
  absorb(d.raw, reinterpret_cast<const unsigned char*>(s.data()), s.size());
  absorb(d.canonical, reinterpret_cast<const unsigned char*>(s.data()), s.size());
  out["qfxsynGetLibVersion"] = d;
}

Results compute() {
  Results out;
  for (const Row& r : qfxtest::export_rows()) {
    if (!r.built) continue;
    switch (r.kind) {
      case ArgKind::Kernel:
      case ArgKind::WhtKernel: fixed_length(r, out); break;
      case ArgKind::Generic:
      case ArgKind::WhtGeneric: generic(r, out); break;
      case ArgKind::WhtBufferSize:
      case ArgKind::Dct4GetSize: size_query(r, out); break;
      default: break;  // the DCT-IV plan functions and the version query below
    }
  }
  dct4<float>(out);
  dct4<double>(out);
  version(out);
  return out;
}

#if defined(_WIN32)
// Rows whose results may differ in the last bits between C libraries.
bool uses_platform_sine(const std::string& k) {
  if (k.rfind("qfxsDCT4", 0) != 0) return false;
  const size_t slash = k.rfind('/');
  return slash != std::string::npos && std::stol(k.substr(slash + 1)) >= 64;
}
#endif

std::string hex(uint64_t v) {
  static const char* digits = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
  return s;
}

std::string golden_path(const char* file) { return std::string(QFX_GOLDEN_DIR) + "/" + file; }

// Rows of a tab-separated file by their first field; lines starting with #
// are comments.
std::map<std::string, std::vector<std::string>> read_rows(const std::string& path) {
  std::map<std::string, std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, '\t')) fields.push_back(f);
    if (!fields.empty()) rows[fields[0]] = fields;
  }
  return rows;
}

TEST(Golden, ResultsMatchTheCommittedHashes) {
  const Results ours = compute();
  ASSERT_FALSE(ours.empty());
  if (const char* target = std::getenv("QFX_GOLDEN_WRITE")) {
    // Rewriting the file: the same calls must give the same bits again.
    EXPECT_TRUE(compute() == ours) << "two runs of the same calls differ";
    std::ofstream out(target, std::ios::binary);
    ASSERT_TRUE(out) << "cannot write " << target;
    out << "# export/case\traw bits\tNaNs canonical\n";
    for (const auto& [k, d] : ours) out << k << "\t" << hex(d.raw) << "\t" << hex(d.canonical) << "\n";
    std::cout << "wrote " << ours.size() << " rows to " << target << "\n";
    return;
  }
  const auto golden = read_rows(golden_path("results.tsv"));
  ASSERT_FALSE(golden.empty()) << "no golden results at " << golden_path("results.tsv");
  int compared = 0, raw_only = 0;
  for (const auto& [k, d] : ours) {
#if defined(_WIN32)
    if (uses_platform_sine(k)) continue;
#endif
    auto it = golden.find(k);
    if (it == golden.end() || it->second.size() != 3) {
      ADD_FAILURE() << k << ": no row in the golden results";
      continue;
    }
    ++compared;
    if (it->second[2] != hex(d.canonical)) {
      ADD_FAILURE() << k << ": results differ from the golden ones";
    } else if (it->second[1] != hex(d.raw)) {
      // Reported, not failed; the first few by name.
      if (++raw_only <= 10) std::cout << "note: " << k << ": the same results but other NaNs than the golden ones\n";
    }
  }
  for (const auto& [k, fields] : golden)
    if (!ours.count(k)) ADD_FAILURE() << k << ": in the golden results but not computed";
  std::cout << compared << " rows compared, " << raw_only << " with other NaN bits only\n";
}

TEST(Golden, KernelGraphsMatchTheCommittedFingerprints) {
  const auto golden = read_rows(golden_path("graphs.tsv"));
  const auto current = read_rows(std::string(QFX_GEN_GRAPHS));
  ASSERT_FALSE(golden.empty()) << "no golden fingerprints at " << golden_path("graphs.tsv");
  ASSERT_FALSE(current.empty()) << "no fingerprints at " << QFX_GEN_GRAPHS;
  std::vector<std::string> changed;
  for (const auto& [name, fields] : current) {
    auto it = golden.find(name);
    if (it == golden.end()) ADD_FAILURE() << name << ": a kernel without a golden fingerprint";
    else if (it->second != fields) changed.push_back(name);
  }
  for (const auto& [name, fields] : golden)
    if (!current.count(name)) ADD_FAILURE() << name << ": a golden fingerprint of a kernel that is not generated";
  std::string list;
  for (const std::string& n : changed) list += " " + n;
  EXPECT_TRUE(changed.empty()) << changed.size() << " kernels changed their graph or table:" << list;
}

}  // namespace
