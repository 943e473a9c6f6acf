/*
 * Turns a kernel's scale flag into a constant-table entry and keeps recipe builders by export
 * name.
 */
#include "kernel.h"

#include <stdexcept>

#include "frame/export_table.h"

namespace qfxgen {

std::string KernelSpec::twin_name() const {
  return qfxtable::twin_name(family, length, type);
}

int KernelSpec::scale_entry_for_flag(int flag) const {
  const int which = qfx::scale_index(scale_family, flag);
  if (which < 0) throw std::runtime_error(name + ": no scale value for the flag " + std::to_string(flag));
  // Must precede the general lookup, which would give this flag the first copy's entry.
  if (second_one_flag != 0 && flag == second_one_flag) return graph.entry(second_one);
  return graph.entry(scale_entries[which]);
}

Registry& Registry::get() {
  // Constructed on first call, so registrars running during static initialization find it ready.
  static Registry r;
  return r;
}

void Registry::add(const std::string& name, const std::string& file, RecipeBuilder b) {
  if (!builders_.emplace(name, std::make_pair(file, std::move(b))).second)
    throw std::runtime_error("two recipes for " + name);
}

}  // namespace qfxgen
