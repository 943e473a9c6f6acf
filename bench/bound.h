// The least time a generated kernel could take on this machine: its main
// path's instruction counts by resource (the generator writes them), each
// divided by the rate at which this processor executes that kind of
// instruction, measured by a calibration loop in the same run; the bound is
// the largest of these quotients:
//
//   bound = max(adds / R_add, muls / R_mul, shuffles / R_shuffle,
//               loads / R_load, stores / R_store,
//               (adds + muls) / R_add+mul, (adds + shuffles) / R_add+shuffle,
//               (muls + shuffles) / R_mul+shuffle,
//               (adds + muls + shuffles) / R_add+mul+shuffle,
//               converts / R_convert, (adds + muls + converts) / R_add+mul+convert,
//               (shuffles + converts) / R_shuffle+convert,
//               (adds + muls + shuffles + converts) / R_add+mul+shuffle+convert,
//               (adds + muls + shuffles + converts + loads + stores) / R_issue)
//
// R_x is the number of independent SSE instructions of kind x per ns, R_x+y
// the rate of a loop that issues kinds x and y together (1:1, 2:1 and 1:2)
// and R_add+mul+shuffle that of the three together: where kinds share
// execution units their union runs slower than the sum of their own rates,
// and a kernel cannot issue them together faster than that. Each loop is
// written in assembly (fixed instructions, registers and alignment) over up
// to fourteen independent chains, so that neither latency nor spills limit
// it. Such a loop, at the edge of what the processor issues, does not settle
// at one speed (one run holds four instructions a cycle, the next three), so
// every loop runs 200 short times, the loops taking turns, and each rate is
// the best any try of its kind reached. On the Intel Xeon (Ice Lake) of the
// runs in bench/results, additions and multiplications run at two a cycle
// each and together (they share two ports), shufps at two, and the union of
// the three at three a cycle: the arithmetic term binds for most kernels.
//
// Conversions between the precisions (cvtps2pd, cvtpd2ps: the single-
// precision real and Hartley kernels form their products in double
// precision) are a kind of their own. On that Xeon each takes one of the
// two arithmetic ports (from a register also the shuffle port), so that a
// kernel's additions, multiplications and conversions together run at two a
// cycle, which the add+mul+convert term counts; its loops convert from
// registers and from memory, and the rates are the faster form's, so that
// the bound holds for either.
//
// R_issue is the rate of loops that mix additions, multiplications and
// shuffles with loads into and stores from SSE registers (grouped as above).
// On a processor whose floating-point unit takes four instructions a cycle
// of all these kinds together, the loads and stores come on top of the
// arithmetic, which this term counts (a loop of eight arithmetic
// instructions and four loads takes three cycles, as twelve arithmetic
// instructions do). (A register copy, which two-operand SSE needs wherever
// a value is used twice by instructions that overwrite it, takes such a slot
// too; the compiler decides those, the generator's counts have none, and
// the bound leaves them out.) On a processor whose loads and stores issue
// beside the arithmetic, as that Xeon's do, the loops with the most loads
// and stores run fastest, R_issue comes out high and the term does not bind.
//
// A kernel's time
// over its bound says how far it is from what the processor can do; it
// ignores dependencies, register copies and spills (their loads and stores
// are not in the counts) and the call itself, so a kernel cannot beat it.
//
// A call in place on the previous call's output (the benchmark's chains)
// has a second bound: its loads wait for the previous call's stores, so
// each call takes at least the latencies of its longest chain of dependent
// instructions from a load to a store over the bytes that load read, plus
// one store-to-load forwarding round trip. The generator writes the
// additions, multiplications, shuffles and conversions on that chain
// (gen/counts.h says how it is chosen); the latencies are measured here,
// each by a loop of one chain of dependent instructions in assembly (addps,
// mulps, shufps, cvtps2pd and cvtpd2ps in turn, and a 16-byte store and a
// load of the same bytes), best of many tries as the rates are:
//
//   chain bound = adds * L_add + muls * L_mul + shuffles * L_shuffle
//                 + converts * L_convert + L_forward
//
// The chain's own load and store are the round trip. Double-precision and
// scalar instructions take the latencies of the single-precision vector ones
// on the processors this runs on. Out of place, one call's chain overlaps
// the next call's, and this bound does not apply.
//
// The runtime transforms (Walsh-Hadamard kernels, DCT-IV plans) take their
// counts from bench/runtime_counts, which runs a counting copy of their code
// once per transform (every instruction the aligned path issues, all passes
// and stages). Where an array is 1 MiB or larger, their bound also has a
// memory term: the time this machine takes to copy an array of that size
// (read N elements, write N), measured in the same run:
//
//   bound = max(the five quotients above, time of memcpy(N * sizeof(T)))
//
// which is what limits the largest DCT-IV plans. Smaller arrays stay in the
// caches between the timed calls. The direct DCT-IV kernels of lengths 2 to
// 32 are scalar code outside the counting hooks and have no bound.
#ifndef QFX_BENCH_BOUND_H
#define QFX_BENCH_BOUND_H

#include <cstddef>
#include <map>
#include <string>

namespace qfxbench {

struct Rates {
  double add = 0, mul = 0, shuffle = 0, load = 0, store = 0;  // instructions per ns
  // Kinds issued together: adds and multiplications, adds and shuffles,
  // multiplications and shuffles, all three (instructions of the union per ns).
  double add_mul = 0, add_shuffle = 0, mul_shuffle = 0, arith = 0;
  // Conversions between the precisions alone, with additions and
  // multiplications, with shuffles, with all three.
  double convert = 0, arith_convert = 0, shuffle_convert = 0, all_convert = 0;
  // Arithmetic, shuffles, loads and stores issued together.
  double issue = 0;
};

// Measures the rates (about 0.15 s). A 32-bit build has no calibration loops
// (they use sixteen SSE registers): its rates are zero.
Rates calibrate();

struct Counts {
  long long adds = 0, muls = 0, shuffles = 0, converts = 0, loads = 0, stores = 0;
  // The instructions on the kernel's longest chain from a load to a store
  // over the bytes it read; -1 where there is none (and for the runtime
  // transforms, which have no chain bound).
  long long path_adds = -1, path_muls = -1, path_shuffles = -1, path_converts = -1;
};

// Latencies in ns: of one addps, mulps and shufps on the result of the one
// before it, of a conversion between the precisions (cvtps2pd and cvtpd2ps
// taking turns, the mean of the two), and of a 16-byte store and a load of
// the same bytes, from the stored value to the loaded one.
struct Latencies {
  double add = 0, mul = 0, shuffle = 0, convert = 0, forward = 0;
};

// Measures the latencies (about 0.1 s); zero in a 32-bit build, as the rates.
Latencies calibrate_latencies();

// The chain bound in ns of a kernel with counts c; 0 where it has no chain
// or the latencies are zero.
double chain_bound_ns(const Counts& c, const Latencies& l);

// The generator's counts of every kernel by export name.
const std::map<std::string, Counts>& kernel_counts();

// The bound in ns of a kernel with counts c; 0 where the rates are zero.
double bound_ns(const Counts& c, const Rates& r);

// The counts of the runtime transforms by name ("WHT/32f/<order>",
// "DCT4/64f/<length>") from the file that QFX_RUNTIME_COUNTS names (written
// by bench/runtime_counts); empty where it is not set or not readable.
const std::map<std::string, Counts>& runtime_counts();

// The size from which an array's copy time enters a runtime transform's
// bound, the time of one memcpy of that many bytes, and the bound of a
// runtime transform of n elements of `bytes` bytes each: bound_ns of its
// counts, or its memory term if larger; 0 where its counts are unknown.
constexpr size_t kCopiedFrom = size_t(1) << 20;
double copy_ns(size_t bytes);
double runtime_bound_ns(const std::string& name, long n, int bytes, const Rates& r);

}  // namespace qfxbench

#endif
