// A generated kernel: its export name, family, paths, constant table and the
// operation graph that its recipe built; and the registry of all recipes.
#ifndef QFXGEN_KERNEL_H
#define QFXGEN_KERNEL_H

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/qfx_frame.h"
#include "ir.h"

namespace qfxgen {

// How a kernel treats the addresses of src and dst.
enum class Paths {
  AnyAddress,     // one path with scalar loads and stores, no alignment test
  InlineTwo,      // aligned and unaligned path in one function
  UnalignedTwin,  // misaligned calls go to a separate function named ...Unaligned...
};

// The flag rule of the library itself (frame/qfx_frame.h) serves the
// generator too: one home for which scale value a flag selects.
using qfx::ScaleFamily;

struct KernelSpec {
  std::string name;       // export name, e.g. qfxsDFTFwd_CToC_4_64fc
  std::string family;     // family part, e.g. DFTFwd_CToC
  int length = 0;
  std::string type;       // element type suffix: 32f, 64f, 32fc, 64fc
  std::string scheme;     // scheme and modules, for the header comment
  std::string recipe;     // the recipe's source file
  // Single-precision pairs that the kernel's loads read as one 8-byte half
  // and its stores write apart are read as two 4-byte loads (the packer
  // decides: pack.h, split_pairs_length).
  bool split_pairs = false;
  Paths paths = Paths::AnyAddress;
  ScaleFamily scale_family = ScaleFamily::Forward;
  // Table entries holding 1/sqrt(N), 1/N and 1, in this order (the order of
  // qfx::ScaleIndex).
  std::array<std::string, 3> scale_entries{{"rsqrt", "recip", "one"}};
  // A table that holds the scale 1 twice: the flag that takes the second
  // copy, and that entry's name (flag 0: none).
  int second_one_flag = 0;
  std::string second_one;
  Graph graph;
  // The fingerprint of the graph as the recipe built it (gen/fingerprint.h),
  // set by the generator before packing; 0 where none was taken.
  uint64_t fingerprint = 0;

  std::string twin_name() const;  // DFTFwd_CToCUnaligned_12_32fc
  // The table entry of the scale value that a valid flag selects.
  int scale_entry_for_flag(int flag) const;
};

using RecipeBuilder = std::function<KernelSpec()>;

// Every recipe registers a builder under its export name.
class Registry {
 public:
  static Registry& get();
  void add(const std::string& name, const std::string& file, RecipeBuilder b);
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  const std::map<std::string, std::pair<std::string, RecipeBuilder>>& all() const { return builders_; }

 private:
  std::map<std::string, std::pair<std::string, RecipeBuilder>> builders_;
};

struct RecipeRegistrar {
  RecipeRegistrar(const std::string& name, const std::string& file, RecipeBuilder b) {
    Registry::get().add(name, file, std::move(b));
  }
};

}  // namespace qfxgen

#endif
