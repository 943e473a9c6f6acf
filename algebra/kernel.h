// The frame every complex kernel shares: loads of the N inputs, the scheme's
// transform, the scale step on every output, and the constant table with the
// scale values where the layout puts them.

#ifndef QFX_ALGEBRA_KERNEL_H
#define QFX_ALGEBRA_KERNEL_H

#include <functional>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "gen/kernel.h"
#include "algebra/layouts.h"

namespace qfxgen {

// Constant-table entries.
TableEntry real_pair(const std::string& name, double c);    // (c, c)
TableEntry signed_pair(const std::string& name, double c);  // (-c, c): i*c on an exchanged vector
TableEntry sign_mask();                                     // "signmask": (-0.0, +0.0)
TableEntry scalar_f64(const std::string& name, double c);
TableEntry scalar_f32(const std::string& name, float c);

using ComplexTransform = std::function<std::vector<CVal>(ComplexLayout&, const std::vector<CVal>&)>;

struct ComplexKernelDecl {
  int length = 0;
  Direction dir = Direction::Forward;
  Prec prec = Prec::F64;
  Paths paths = Paths::UnalignedTwin;
  std::string scheme;                  // e.g. "Butterflies_4"
  std::vector<TableEntry> constants;   // transform constants in table order
  // Scale values as the kernel's documentation prints them; when given they
  // must equal the computed ones.
  std::string printed_rsqrt, printed_recip;
  ComplexTransform transform;          // natural-order outputs from natural-order inputs
  // Single precision, length 6 and more: the transform in the FourLaneSplit
  // layout, from its own loads; each lane's bin is its output index. The
  // frame scales and stores.
  std::function<LaneBins(FourLane&)> four_lane;
};

KernelSpec complex_kernel(const ComplexKernelDecl& d, const std::string& recipe_file);

std::string complex_kernel_name(int n, Direction dir, Prec p);

// Registers the four kernels of one complex length (forward and inverse in
// both precisions): from one builder, or from one builder per precision.
struct ComplexRecipeRegistrar {
  ComplexRecipeRegistrar(int n, const std::string& file, std::function<KernelSpec(Direction, Prec)> b);
  ComplexRecipeRegistrar(int n, const std::string& file, std::function<KernelSpec(Direction)> single,
                         std::function<KernelSpec(Direction)> dbl);
};

}  // namespace qfxgen

#endif
