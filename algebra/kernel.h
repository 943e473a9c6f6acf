// The frame every complex kernel shares: loads of the N inputs, the scheme's
// transform, the scale step on every output, and the constant table with the
// scale values where the layout puts them; a recipe states its kernel as a
// ComplexKernel and registers it in one line.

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

// The natural-order outputs of a transform from its natural-order inputs.
using ComplexTransform = std::function<std::vector<CVal>(ComplexLayout&, const std::vector<CVal>&)>;
// A transform in the FourLaneSplit layout, from its own loads; each lane's bin
// is its output index.
using FourLaneTransform = std::function<LaneBins(FourLane&)>;

// A complex kernel as its recipe states it: the recipe constructs it with its
// length, direction and precision, says what it is in the fields below and
// returns it to ComplexRecipeRegistrar, which builds the frame around it:
// loads of the N inputs, the transform, the scale step on every output, and
// the constant table with the scale values where the layout puts them.
class ComplexKernel {
 public:
  ComplexKernel(int n, Direction dir, Prec p) : n_(n), dir_(dir), prec_(p) {}

  int length() const { return n_; }
  Direction dir() const { return dir_; }
  Prec prec() const { return prec_; }

  std::string scheme;                  // e.g. "Butterflies_4"
  Paths paths = Paths::UnalignedTwin;
  std::vector<TableEntry> constants;   // transform constants in table order
  // Scale values as the kernel's documentation prints them; when given they
  // must equal the computed ones.
  std::string printed_rsqrt, printed_recip;
  // The transform, one of the two: `transform` in the layout of the
  // precision (PairComplex in double, ScalarComplex in single precision), or,
  // single precision only, `four_lane` in the FourLaneSplit layout; the frame
  // scales and stores what it gives.
  ComplexTransform transform;
  FourLaneTransform four_lane;
  // Double precision: the table ends with 1/sqrt(N), 1/N and 1 once more
  // (inverse: 1/sqrt(N), 1, 1/N); flag 8 takes the table's first 1, the
  // other flag of scale 1 (forward 2, inverse 1) the second.
  bool second_one = false;
  // The size of the whole table as the documentation states it (-1: not
  // stated).
  int table_size = -1;

  // The operation counts the documentation states (expect_counts).
  ComplexKernel& counts(int adds, int muls) {
    adds_ = adds;
    muls_ = muls;
    return *this;
  }

  // The kernel in its frame, from the recipe at `recipe_file`.
  KernelSpec build(const std::string& recipe_file) const;

 private:
  // The stated table size and counts, checked on the built kernel.
  KernelSpec checked(const KernelSpec& k) const;
  int n_;
  Direction dir_;
  Prec prec_;
  int adds_ = -1, muls_ = -1;
};

std::string complex_kernel_name(int n, Direction dir, Prec p);

// Registers the four kernels of one complex length (forward and inverse in
// both precisions): from one recipe, or from one recipe per precision.
struct ComplexRecipeRegistrar {
  ComplexRecipeRegistrar(int n, const std::string& file, std::function<ComplexKernel(Direction, Prec)> b);
  ComplexRecipeRegistrar(int n, const std::string& file, std::function<ComplexKernel(Direction)> single,
                         std::function<ComplexKernel(Direction)> dbl);
};

}  // namespace qfxgen

#endif
