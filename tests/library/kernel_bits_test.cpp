// Every generated kernel against the generator's own evaluation of its
// operation graph, bit for bit: a difference is a fault of the emitter or of
// the compiler flags, not of a recipe. The inputs include signed zeros,
// infinities, NaNs and subnormal values. NaNs are compared as NaNs: which NaN
// payload an operation passes on depends on operand order, which the compiler
// may swap in commutative operations.
//
// The floating-point exception flags each call raises are compared too, with
// two sets the generator records per input: those of the kernel's own
// operations (the nodes of the graph it is printed from, every lane of them)
// and those of the operations that form the outputs (the lanes no output
// depends on left out). A kernel raises every flag of the operations that
// form its outputs. A double-precision kernel raises no other: the nodes the
// emitter prints for it have no unused lanes. A single-precision kernel
// computes lanes that no output depends on, on values of the same call (the
// packer's pairs of a real or Hartley kernel, the four-lane layout of a
// complex one), and the real and Hartley kernels narrow a scalar to single
// precision with a two-lane conversion whose second lane holds whatever the
// kernel computed there before (qfx_narrow); beyond the flags of the
// operations forming its outputs it raises only (allowed_beyond_outputs):
// - FE_INVALID when an input is infinite (with one infinite input and no
//   NaN, exactly in the kernels of kInvalidOnOneInfinity) or of magnitude
//   kHugeInput or more;
// - FE_OVERFLOW when an input is of magnitude kHugeInput or more;
// - FE_UNDERFLOW when an input is nonzero and below kTinyInput in magnitude;
// - FE_INEXACT when an input is of magnitude kHugeInput or more, infinite or
//   a NaN, and in the complex kernels on any input (where the operations
//   forming the outputs are exact, as on a single nonzero input or equal
//   ones).
// The compiled code raises exactly the flags of the kernel's own operations
// in the graph but for the second lane of qfx_narrow (allowed_beyond_graph).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "exports.h"
#include "frame/fp_flags.h"
#include "qfxsyn.h"

namespace {

using qfxtest::KernelFn;

// The exception flags as the generator records them (frame/fp_flags.h).
using qfx::fp_flags::kDivByZero;
using qfx::fp_flags::kInexact;
using qfx::fp_flags::kInvalid;
using qfx::fp_flags::kOverflow;
using qfx::fp_flags::kUnderflow;
using qfx::fp_flags::raised_flags;

std::string flag_names(uint32_t flags) {
  static const struct {
    uint32_t bit;
    const char* name;
  } names[] = {{kInvalid, "FE_INVALID"},
               {kDivByZero, "FE_DIVBYZERO"},
               {kOverflow, "FE_OVERFLOW"},
               {kUnderflow, "FE_UNDERFLOW"},
               {kInexact, "FE_INEXACT"}};
  std::string s;
  for (const auto& n : names)
    if (flags & n.bit) s += (s.empty() ? "" : "|") + std::string(n.name);
  return s.empty() ? "none" : s;
}

struct Record {
  std::string name;
  uint32_t scalar_bytes = 0;
  int32_t flag = 0;
  int index = 0;               // among the records of its kernel
  uint32_t live_raised = 0;    // flags of the operations that form the outputs
  uint32_t printed_raised = 0; // flags of the kernel's own operations in its graph
  std::vector<unsigned char> in, out;
};

std::vector<Record> load_records(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<Record> recs;
  if (!f) return recs;
  char magic[8];
  f.read(magic, 8);
  if (std::memcmp(magic, "QFXVEC02", 8) != 0) return recs;
  auto u32 = [&f] {
    uint32_t v = 0;
    f.read(reinterpret_cast<char*>(&v), 4);
    return v;
  };
  const uint32_t count = u32();
  std::map<std::string, int> per_kernel;
  for (uint32_t i = 0; i < count && f; ++i) {
    Record r;
    r.name.resize(u32());
    f.read(&r.name[0], static_cast<std::streamsize>(r.name.size()));
    r.scalar_bytes = u32();
    r.flag = static_cast<int32_t>(u32());
    const uint32_t n_in = u32(), n_out = u32();
    r.live_raised = u32();
    r.printed_raised = u32();
    r.in.resize(n_in * r.scalar_bytes);
    r.out.resize(n_out * r.scalar_bytes);
    f.read(reinterpret_cast<char*>(r.in.data()), static_cast<std::streamsize>(r.in.size()));
    f.read(reinterpret_cast<char*>(r.out.data()), static_cast<std::streamsize>(r.out.size()));
    r.index = per_kernel[r.name]++;
    if (f) recs.push_back(std::move(r));
  }
  return recs;
}

// The register count the kernels are scheduled for (the generator writes it
// beside its files); the packer pairs some kernels differently for 8.
int scheduled_registers() {
  std::ifstream f(QFX_GEN_DIR "/registers.txt");
  int count = 0;
  return (f >> count) ? count : 16;
}

// Where an input's values make the unused lanes raise flags
// (frame/fp_flags.h).
using qfx::fp_flags::kHugeInput;
using qfx::fp_flags::kTinyInput;

// What an input holds, as far as the flags depend on it.
struct InputKinds {
  int infinities = 0;
  int first_infinity = -1;
  int nans = 0;
  int zeros = 0;
  int tiny = 0;  // nonzero, below kTinyInput in magnitude
  int huge = 0;  // finite, kHugeInput or more in magnitude
  int scalars = 0;
  double least = std::numeric_limits<double>::infinity();  // least nonzero magnitude
};

InputKinds input_kinds(const Record& r) {
  InputKinds k;
  k.scalars = static_cast<int>(r.in.size() / r.scalar_bytes);
  for (int i = 0; i < k.scalars; ++i) {
    const double v =
        qfxtest::load_scalar(&r.in[static_cast<size_t>(i) * r.scalar_bytes], static_cast<int>(r.scalar_bytes));
    if (std::isinf(v)) {
      if (k.infinities++ == 0) k.first_infinity = i;
    } else if (std::isnan(v)) {
      ++k.nans;
    } else if (v == 0) {
      ++k.zeros;
    } else {
      if (std::fabs(v) < kTinyInput) ++k.tiny;
      if (std::fabs(v) >= kHugeInput) ++k.huge;
      if (std::fabs(v) < k.least) k.least = std::fabs(v);
    }
  }
  return k;
}

// "flag 8, input 23 (62 scalars: 1 infinite, the first at scalar 31; 61 zero)".
std::string describe(const Record& r, const InputKinds& k) {
  std::ostringstream s;
  s << "flag " << r.flag << ", input " << r.index << " (" << k.scalars << " scalars: ";
  if (k.infinities) s << k.infinities << " infinite, the first at scalar " << k.first_infinity << "; ";
  if (k.nans) s << k.nans << " NaN; ";
  s << k.zeros << " zero";
  if (k.zeros != k.scalars - k.infinities - k.nans) s << "; least nonzero magnitude " << k.least;
  if (k.huge) s << "; " << k.huge << " of 2^120 or more";
  s << ")";
  return s.str();
}

// The single-precision kernels that raise FE_INVALID on one infinite input
// (frame/fp_flags.h), for the schedule of `registers` vector registers.
using qfx::fp_flags::kInvalidOnOneInfinity;
using qfx::fp_flags::InvalidOnOneInfinity;

bool invalid_on_one_infinity(const qfxtest::Row& row, int registers) {
  for (const InvalidOnOneInfinity& e : kInvalidOnOneInfinity)
    if ((e.registers == 0 || e.registers == registers) && row.family == std::string(e.family) &&
        row.type == std::string(e.type))
      for (int n : e.lengths)
        if (n != 0 && n == row.number) return true;
  return false;
}

// The flags a kernel may raise beyond those of the operations that form
// its outputs (row: null for a kernel outside the export table).
uint32_t allowed_beyond_outputs(const qfxtest::Row* row, const InputKinds& in) {
  if (!row || row->scalar_bytes != 4) return 0;
  uint32_t allowed = 0;
  if (in.infinities || in.huge) allowed |= kInvalid;
  if (in.huge) allowed |= kOverflow | kInexact;
  if (in.tiny) allowed |= kUnderflow;
  if (in.infinities || in.nans || row->type == std::string("32fc")) allowed |= kInexact;
  return allowed;
}

// The flags the compiled code may raise beyond those of the kernel's own
// operations in the graph: those of the second lane of qfx_narrow, in the
// single-precision real and Hartley kernels.
uint32_t allowed_beyond_graph(const qfxtest::Row* row, const InputKinds& in) {
  if (!row || row->type != std::string("32f")) return 0;
  return (in.tiny ? kUnderflow : 0u) | (in.infinities || in.nans ? kInexact : 0u);
}

// Index of the first scalar that differs (a NaN matches any NaN), or -1.
long first_difference(const unsigned char* got, const std::vector<unsigned char>& want, uint32_t bytes) {
  for (size_t i = 0; i < want.size() / bytes; ++i)
    if (!qfxtest::same_scalar(&want[i * bytes], got + i * bytes, static_cast<int>(bytes))) return static_cast<long>(i);
  return -1;
}

// The row of the export `name`, the last one looked up kept (the records
// come kernel by kernel).
const qfxtest::Row* row_for(const std::string& name) {
  static std::string last;
  static const qfxtest::Row* row = nullptr;
  if (name != last) {
    last = name;
    row = qfxtest::find_row(name);
  }
  return row;
}

// Runs every record's kernel on aligned and misaligned arrays, comparing
// its outputs and the exception flags it raises with the interpreter's;
// returns how many records each kernel has.
template <class Find>
std::map<std::string, int> check_records(const std::vector<Record>& recs, Find find) {
  std::map<std::string, int> per_kernel;
  for (const Record& r : recs) {
    auto fn = reinterpret_cast<KernelFn>(find(r.name));
    EXPECT_NE(fn, nullptr) << r.name;
    if (!fn) continue;
    ++per_kernel[r.name];
    const qfxtest::Row* row = row_for(r.name);
    const InputKinds kinds = input_kinds(r);
    const uint32_t beyond_outputs = allowed_beyond_outputs(row, kinds);
    const uint32_t beyond_graph = allowed_beyond_graph(row, kinds);
    for (size_t offset : {0, 4, 8}) {
      if (offset % r.scalar_bytes) continue;
      qfxtest::AlignedBytes src(r.in.size(), offset), dst(r.out.size(), offset);
      src.put(r.in);
      dst.fill(0xee);
      std::feclearexcept(FE_ALL_EXCEPT);
      const QfxStatus status = fn(src.data(), dst.data(), r.flag);
      const uint32_t raised = raised_flags();
      EXPECT_EQ(status, QFX_STATUS_OK) << r.name;
      long at = first_difference(dst.data(), r.out, r.scalar_bytes);
      EXPECT_EQ(at, -1) << r.name << " flag " << r.flag << " offset " << offset << ": output scalar " << at
                        << " differs from the interpreter";
      // Against the kernel's own operations in the graph: a difference here
      // is the emitter's or the compiler's.
      const uint32_t missing = r.printed_raised & ~raised;
      const uint32_t extra = raised & ~r.printed_raised & ~beyond_graph;
      EXPECT_TRUE(missing == 0 && extra == 0)
          << r.name << " " << describe(r, kinds) << ", offset " << offset << ": raises " << flag_names(raised)
          << ", its own operations in the graph " << flag_names(r.printed_raised) << " (missing " << flag_names(missing)
          << ", not allowed " << flag_names(extra) << ")";
      // Against the operations that form the outputs: the rule the header
      // states.
      const uint32_t missing_live = r.live_raised & ~raised;
      const uint32_t extra_live = raised & ~r.live_raised & ~beyond_outputs;
      EXPECT_TRUE(missing_live == 0 && extra_live == 0)
          << r.name << " " << describe(r, kinds) << ", offset " << offset << ": raises " << flag_names(raised)
          << ", the operations forming its outputs " << flag_names(r.live_raised) << " (missing "
          << flag_names(missing_live) << ", not allowed " << flag_names(extra_live) << ")";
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

// The graphs alone, as the generator evaluated them: the lanes that no
// output depends on raise what allowed_beyond_outputs allows; with one
// infinite input and no NaN, FE_INVALID in exactly the kernels of
// kInvalidOnOneInfinity (a kernel that no longer raises it leaves the list,
// and the header's account of the flags).
TEST(KernelBits, UnusedLanesRaiseOnlyWhatTheListAllows) {
  const std::vector<Record> recs = load_records(QFX_GEN_DIR "/kernel_vectors.bin");
  ASSERT_FALSE(recs.empty());
  const int registers = scheduled_registers();
  std::map<std::string, bool> invalid_seen;
  for (const Record& r : recs) {
    const qfxtest::Row* row = row_for(r.name);
    ASSERT_NE(row, nullptr) << r.name;
    const InputKinds kinds = input_kinds(r);
    const uint32_t missing = r.live_raised & ~r.printed_raised;
    const uint32_t beyond = r.printed_raised & ~r.live_raised;
    EXPECT_EQ(missing, 0u) << r.name << " " << describe(r, kinds) << ": its own operations do not raise "
                           << flag_names(missing) << ", which the operations forming its outputs raise";
    EXPECT_EQ(beyond & ~allowed_beyond_outputs(row, kinds), 0u)
        << r.name << " " << describe(r, kinds) << ": lanes no output depends on raise " << flag_names(beyond);
    if (kinds.infinities == 1 && kinds.nans == 0) {
      const bool listed = invalid_on_one_infinity(*row, registers);
      if (beyond & kInvalid) invalid_seen[r.name] = true;
      EXPECT_TRUE(listed || !(beyond & kInvalid))
          << r.name << " " << describe(r, kinds) << ": lanes no output depends on raise FE_INVALID, and "
          << "kInvalidOnOneInfinity does not list the kernel for " << registers << " registers";
    }
  }
  size_t listed = 0;
  for (const qfxtest::Row& row : qfxtest::export_rows())
    if (row.built && row.kind == qfxtest::ArgKind::Kernel && invalid_on_one_infinity(row, registers)) {
      ++listed;
      EXPECT_TRUE(invalid_seen[row.name]) << row.name << " is listed in kInvalidOnOneInfinity for " << registers
                                          << " registers but raises FE_INVALID with one infinite input only "
                                             "where the operations forming its outputs do";
    }
  EXPECT_GT(listed, 0u);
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
