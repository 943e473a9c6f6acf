#include "kernel.h"

#include <stdexcept>

namespace qfxgen {

std::string KernelSpec::twin_name() const {
  return family + "Unaligned_" + std::to_string(length) + "_" + type;
}

Registry& Registry::get() {
  static Registry r;
  return r;
}

void Registry::add(const std::string& name, const std::string& file, RecipeBuilder b) {
  if (!builders_.emplace(name, std::make_pair(file, std::move(b))).second)
    throw std::runtime_error("two recipes for " + name);
}

}  // namespace qfxgen
