// The least time a generated kernel could take on this machine: its main
// path's instruction counts by resource (the generator writes them), each
// divided by the rate at which this processor executes that kind of
// instruction, measured by a calibration loop in the same run; the bound is
// the largest of these quotients:
//
//   bound = max(adds / R_add, muls / R_mul, shuffles / R_shuffle,
//               loads / R_load, stores / R_store)
//
// R_x is the number of independent SSE instructions of kind x per ns (eight
// independent chains, so that latency does not limit them). A kernel's time
// over its bound says how far it is from what the processor can do; it
// ignores dependencies, register spills (their loads and stores are not in
// the counts) and the call itself, so a kernel cannot beat it.
#ifndef QFX_BENCH_BOUND_H
#define QFX_BENCH_BOUND_H

#include <map>
#include <string>

namespace qfxbench {

struct Rates {
  double add = 0, mul = 0, shuffle = 0, load = 0, store = 0;  // instructions per ns
};

// Measures the rates (about 50 ms).
Rates calibrate();

struct Counts {
  int adds = 0, muls = 0, shuffles = 0, loads = 0, stores = 0;
};

// The generator's counts of every kernel by export name.
const std::map<std::string, Counts>& kernel_counts();

// The bound in ns of a kernel with counts c.
double bound_ns(const Counts& c, const Rates& r);

}  // namespace qfxbench

#endif
