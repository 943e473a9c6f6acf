// Every generated kernel against the generator's own evaluation of its
// operation graph, bit for bit: a difference is a fault of the emitter or of
// the compiler flags, not of a recipe. The inputs include signed zeros,
// infinities, NaNs and subnormal values. NaNs are compared as NaNs: which NaN
// payload an operation passes on depends on operand order, which the compiler
// may swap in commutative operations.
//
// The floating-point exception flags each call raises are compared too, x86's
// denormal-operand flag among them (read from MXCSR and the x87 status word),
// with two sets the generator records per input: those of the kernel's own
// operations (the nodes of the graph it is printed from, every lane of them)
// and those of the operations that form the outputs (the lanes no output
// depends on left out). The compiled code raises exactly the flags of its own
// operations. A kernel raises every flag of the operations that form its
// outputs. A double-precision kernel raises no other: the nodes the emitter
// prints for it have no unused lanes. A single-precision kernel computes lanes
// that no output depends on, on values of the same call (the packer's pairs of
// a real or Hartley kernel, the four-lane layout of a complex one); beyond the
// flags of the operations forming its outputs it raises only
// (allowed_beyond_outputs, with the bounds and lists of frame/fp_flags.h):
// - FE_INVALID when an input is infinite (with one infinite input and no
//   NaN, exactly in the kernels of kInvalidOnOneInfinity) or of magnitude
//   kHugeInput or more;
// - FE_OVERFLOW when an input is of magnitude kHugeInput or more;
// - FE_UNDERFLOW and the denormal-operand flag when an input is nonzero and
//   below kTinyInput in magnitude;
// - FE_INEXACT when an input is of magnitude kHugeInput or more, infinite or
//   a NaN, or nonzero and below kTinyInput, and in the complex kernels and
//   those of kInexactOnExactInputs on any input (where the operations
//   forming the outputs are exact, as on a single nonzero input or equal
//   ones).
// Where no input is a NaN, the operations forming the outputs raise
// FE_INVALID exactly where an output is a NaN.
// The sweep (flag_sweep.bin) measures that rule over every input of one
// nonzero value among zeros, at every position, of every magnitude from the
// least normal float to far above kTinyInput.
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
using qfx::fp_flags::clear_flags;
using qfx::fp_flags::kDenormal;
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
               {kInexact, "FE_INEXACT"},
               {kDenormal, "denormal operand"}};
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

// Whether `list` (frame/fp_flags.h) names the kernel of `row` for the
// schedule of `registers` vector registers.
template <size_t N>
bool listed(const qfx::fp_flags::KernelLengths (&list)[N], const qfxtest::Row& row, int registers) {
  for (const qfx::fp_flags::KernelLengths& e : list)
    if ((e.registers == 0 || e.registers == registers) && row.family == std::string(e.family) &&
        row.type == std::string(e.type))
      for (int n : e.lengths)
        if (n != 0 && n == row.number) return true;
  return false;
}

// The single-precision kernels that raise FE_INVALID on one infinite input.
bool invalid_on_one_infinity(const qfxtest::Row& row, int registers) {
  return listed(qfx::fp_flags::kInvalidOnOneInfinity, row, registers);
}

// The single-precision kernels whose unused lanes raise FE_INEXACT on any
// input: the complex ones and those of kInexactOnExactInputs.
bool inexact_on_any_input(const qfxtest::Row& row, int registers) {
  return row.type == std::string("32fc") || listed(qfx::fp_flags::kInexactOnExactInputs, row, registers);
}

// The flags a kernel may raise beyond those of the operations that form
// its outputs (row: null for a kernel outside the export table).
uint32_t allowed_beyond_outputs(const qfxtest::Row* row, const InputKinds& in, int registers) {
  if (!row || row->scalar_bytes != 4) return 0;
  uint32_t allowed = 0;
  if (in.infinities || in.huge) allowed |= kInvalid;
  if (in.huge) allowed |= kOverflow | kInexact;
  if (in.tiny) allowed |= kUnderflow | kDenormal | kInexact;
  if (in.infinities || in.nans || inexact_on_any_input(*row, registers)) allowed |= kInexact;
  return allowed;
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
  const int registers = scheduled_registers();
  for (const Record& r : recs) {
    auto fn = reinterpret_cast<KernelFn>(find(r.name));
    EXPECT_NE(fn, nullptr) << r.name;
    if (!fn) continue;
    ++per_kernel[r.name];
    const qfxtest::Row* row = row_for(r.name);
    const InputKinds kinds = input_kinds(r);
    const uint32_t beyond_outputs = allowed_beyond_outputs(row, kinds, registers);
    for (size_t offset : {0, 4, 8}) {
      if (offset % r.scalar_bytes) continue;
      qfxtest::AlignedBytes src(r.in.size(), offset), dst(r.out.size(), offset);
      src.put(r.in);
      dst.fill(0xee);
      clear_flags();
      const QfxStatus status = fn(src.data(), dst.data(), r.flag);
      const uint32_t raised = raised_flags();
      EXPECT_EQ(status, QFX_STATUS_OK) << r.name;
      long at = first_difference(dst.data(), r.out, r.scalar_bytes);
      EXPECT_EQ(at, -1) << r.name << " flag " << r.flag << " offset " << offset << ": output scalar " << at
                        << " differs from the interpreter";
      // Against the kernel's own operations in the graph: a difference here
      // is the emitter's or the compiler's.
      const uint32_t missing = r.printed_raised & ~raised;
      const uint32_t extra = raised & ~r.printed_raised;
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
    EXPECT_EQ(beyond & ~allowed_beyond_outputs(row, kinds, registers), 0u)
        << r.name << " " << describe(r, kinds) << ": lanes no output depends on raise " << flag_names(beyond);
    // Where no input is a NaN, the operations forming the outputs raise
    // FE_INVALID exactly where an output is a NaN: the header tells a
    // caller so how to tell that invalid from the unused lanes'.
    if (kinds.nans == 0) {
      bool nan_output = false;
      for (size_t i = 0; i < r.out.size() / r.scalar_bytes; ++i)
        if (std::isnan(qfxtest::load_scalar(&r.out[i * r.scalar_bytes], static_cast<int>(r.scalar_bytes))))
          nan_output = true;
      EXPECT_EQ((r.live_raised & kInvalid) != 0, nan_output)
          << r.name << " " << describe(r, kinds) << ": the operations forming its outputs raise "
          << flag_names(r.live_raised) << (nan_output ? ", and an output is a NaN" : ", and no output is a NaN");
    }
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

// The inputs of one nonzero value on which a lane no output depends on
// once raised underflow (frame/fp_flags.h): the generator evaluated each
// among its inputs, and each raises the flags of its outputs' operations
// and no other, aligned and misaligned.
TEST(KernelBits, OneInputCasesRaiseOnlyTheirOutputsFlags) {
  const std::vector<Record> recs = load_records(QFX_GEN_DIR "/kernel_vectors.bin");
  ASSERT_FALSE(recs.empty());
  for (const qfx::fp_flags::OneInputCase& c : qfx::fp_flags::kOneInputCases) {
    auto fn = reinterpret_cast<KernelFn>(qfxtest::export_address(c.name));
    ASSERT_NE(fn, nullptr) << c.name;
    const Record* found = nullptr;
    for (const Record& r : recs) {
      if (r.name != c.name || r.flag != c.flag) continue;
      const InputKinds k = input_kinds(r);
      uint32_t bits = 0;
      std::memcpy(&bits, &r.in.at(static_cast<size_t>(c.position) * 4), 4);
      if (k.zeros == k.scalars - 1 && bits == c.bits) found = &r;
    }
    ASSERT_NE(found, nullptr) << c.name << " flag " << c.flag << ": the generator did not evaluate the input";
    for (size_t offset : {0, 4, 8}) {
      qfxtest::AlignedBytes src(found->in.size(), offset), dst(found->out.size(), offset);
      src.put(found->in);
      clear_flags();
      EXPECT_EQ(fn(src.data(), dst.data(), c.flag), QFX_STATUS_OK);
      const uint32_t raised = raised_flags();
      EXPECT_EQ(first_difference(dst.data(), found->out, 4), -1) << c.name;
      EXPECT_EQ(raised, found->live_raised)
          << c.name << " flag " << c.flag << ", scalar " << c.position << " = 0x" << std::hex << c.bits << std::dec
          << ", offset " << offset << ": raises " << flag_names(raised) << ", the operations forming its outputs "
          << flag_names(found->live_raised);
    }
  }
}

// flag_sweep.bin: for every single-precision kernel and distinct scale of
// its flags, the flags that the operations forming the outputs raise on one
// nonzero input among zeros, at every position, for several significands
// and every exponent from the least normal float up (gen/kernel_vectors.cpp).
struct Sweep {
  int least_exponent = 0, exponents = 0;
  std::vector<float> significands;
  struct Block {
    std::string name;
    int flag = 0, scalars = 0;
    std::vector<unsigned char> live;  // (position * significands + j) * exponents + e
  };
  std::vector<Block> blocks;
};

Sweep load_sweep(const std::string& path) {
  Sweep sw;
  std::ifstream f(path, std::ios::binary);
  char magic[8];
  if (!f.read(magic, 8) || std::memcmp(magic, "QFXSWP01", 8) != 0) return sw;
  auto u32 = [&f] {
    uint32_t v = 0;
    f.read(reinterpret_cast<char*>(&v), 4);
    return v;
  };
  sw.least_exponent = static_cast<int32_t>(u32());
  sw.exponents = static_cast<int>(u32());
  sw.significands.resize(u32());
  f.read(reinterpret_cast<char*>(sw.significands.data()), static_cast<std::streamsize>(4 * sw.significands.size()));
  const uint32_t count = u32();
  for (uint32_t i = 0; i < count && f; ++i) {
    Sweep::Block b;
    b.name.resize(u32());
    f.read(&b.name[0], static_cast<std::streamsize>(b.name.size()));
    b.flag = static_cast<int>(u32());
    b.scalars = static_cast<int>(u32());
    b.live.resize(static_cast<size_t>(b.scalars) * sw.significands.size() * static_cast<size_t>(sw.exponents));
    f.read(reinterpret_cast<char*>(b.live.data()), static_cast<std::streamsize>(b.live.size()));
    if (f) sw.blocks.push_back(std::move(b));
  }
  return sw;
}

// Every single-precision kernel on one nonzero value among zeros, at every
// input position, of either sign and every magnitude of the sweep: it
// raises every flag that the operations forming its outputs raise, and
// beyond them only what allowed_beyond_outputs allows for that input (for a
// finite value of kTinyInput or more: inexact in the complex kernels and
// those of kInexactOnExactInputs, which each raise it on some such input).
TEST(KernelBits, OneNonzeroInputOverEveryMagnitudeRaisesWhatTheRuleAllows) {
  const int registers = scheduled_registers();
  const Sweep sw = load_sweep(QFX_GEN_DIR "/flag_sweep.bin");
  ASSERT_FALSE(sw.blocks.empty()) << "no sweep in " QFX_GEN_DIR "/flag_sweep.bin";
  ASSERT_LE(sw.least_exponent, -126);
  ASSERT_GE(sw.least_exponent + sw.exponents - 1, qfx::fp_flags::kTinyInputLog2 + 30);
  std::map<std::string, int> blocks;
  std::map<std::string, bool> inexact_seen_anywhere;
  for (const Sweep::Block& b : sw.blocks) {
    auto fn = reinterpret_cast<KernelFn>(qfxtest::export_address(b.name));
    const qfxtest::Row* row = qfxtest::find_row(b.name);
    ASSERT_TRUE(fn && row) << b.name;
    ASSERT_EQ(row->in_scalars, b.scalars) << b.name;
    ++blocks[b.name];
    qfxtest::AlignedBytes src(static_cast<size_t>(b.scalars) * 4), dst(static_cast<size_t>(row->out_scalars) * 4);
    src.fill(0);
    float* x = src.as<float>();
    long failures = 0;
    std::string first;
    bool inexact_seen = false;
    const size_t m_count = sw.significands.size();
    for (int p = 0; p < b.scalars; ++p)
      for (size_t j = 0; j < m_count; ++j)
        for (int e = 0; e < sw.exponents; ++e) {
          const uint32_t live = b.live[(static_cast<size_t>(p) * m_count + j) * static_cast<size_t>(sw.exponents) +
                                       static_cast<size_t>(e)];
          const float magnitude = std::ldexp(sw.significands[j], sw.least_exponent + e);
          InputKinds kinds;
          kinds.scalars = b.scalars;
          kinds.zeros = b.scalars - 1;
          kinds.least = magnitude;
          kinds.tiny = magnitude < kTinyInput ? 1 : 0;
          const uint32_t allowed = allowed_beyond_outputs(row, kinds, registers);
          for (float sign : {1.0f, -1.0f}) {
            x[p] = sign * magnitude;
            clear_flags();
            const QfxStatus status = fn(x, dst.data(), b.flag);
            const uint32_t raised = raised_flags();
            const uint32_t missing = live & ~raised, extra = raised & ~live & ~allowed;
            if (!kinds.tiny && (raised & ~live & kInexact)) inexact_seen = true;
            if (status != QFX_STATUS_OK || missing || extra) {
              if (failures++ == 0) {
                std::ostringstream s;
                s << b.name << " flag " << b.flag << ", scalar " << p << " = " << std::hexfloat << x[p]
                  << std::defaultfloat << " among zeros: status " << status << ", raises " << flag_names(raised)
                  << ", the operations forming its outputs " << flag_names(live) << " (missing "
                  << flag_names(missing) << ", not allowed " << flag_names(extra) << ")";
                first = s.str();
              }
            }
          }
          x[p] = 0;
        }
    EXPECT_EQ(failures, 0) << failures << " inputs, the first: " << first;
    if (row->type == std::string("32f") && listed(qfx::fp_flags::kInexactOnExactInputs, *row, registers)) {
      inexact_seen_anywhere[b.name] |= inexact_seen;
    }
  }
  // A real or Hartley kernel listed for inexact on exact inputs raises it
  // on one (the list says where the rule is wider, no more).
  for (const auto& [name, seen] : inexact_seen_anywhere)
    EXPECT_TRUE(seen) << name << " is listed in kInexactOnExactInputs for " << registers
                      << " registers but raises FE_INEXACT beyond its outputs' operations on no input of the sweep";
  // Every single-precision kernel is swept.
  for (const qfxtest::Row& row : qfxtest::export_rows())
    if (row.built && row.kind == qfxtest::ArgKind::Kernel && row.scalar_bytes == 4) {
      EXPECT_GT(blocks[row.name], 0) << row.name;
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
