// The order in which a kernel's body is printed. Results depend only on each
// value's own sequence of operations, so any order that respects the operands
// computes the same bits; it only decides how many values are alive at once,
// and so how much the compiler spills. One rule is fixed: every load comes
// before the first store, as kernels may run in place (src == dst).
#ifndef QFXGEN_SCHEDULE_H
#define QFXGEN_SCHEDULE_H

#include <vector>

#include "ir.h"

namespace qfxgen {

// One printed statement: a node (index into Graph::nodes) or a store (index
// into Graph::stores).
struct Step {
  bool store = false;
  int index = -1;
};

// Every node that a store depends on, each once after its operands, and every
// store once; loads all before the first store.
using Schedule = std::vector<Step>;

// The number of vector registers of the target the kernels are compiled
// for; the list pass counts alive values against it (see schedule.cpp).
// 16 (x86-64) unless the generator's command line says otherwise; set it
// before any kernel is scheduled.
constexpr int kDefaultVectorRegisters = 16;
void set_vector_registers(int count);
int vector_register_count();

// An order that keeps few values alive: see schedule.cpp.
Schedule schedule(const Graph& g);

// Throws unless `s` is a valid order for `g` (each live node once, after its
// operands; each store once, after its node; every load before every store).
void check_schedule(const Graph& g, const Schedule& s);

}  // namespace qfxgen

#endif
