// The frame every complex kernel shares: loads of the N inputs, the scheme's
// transform, the scale step on every output, and the constant table with the
// scale values where the layout puts them; a recipe states its kernel as a
// ComplexKernel and registers it in one line.

#ifndef QFX_ALGEBRA_KERNEL_H
#define QFX_ALGEBRA_KERNEL_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gen/frame.h"
#include "gen/kernel.h"
#include "algebra/layouts.h"
#include "algebra/module.h"
#include "algebra/signed.h"

namespace qfxgen {

// Constant-table entries.
TableEntry real_pair(const std::string& name, double c);    // (c, c)
TableEntry signed_pair(const std::string& name, double c);  // (-c, c): i*c on an exchanged vector
TableEntry sign_mask();                                     // "signmask": (-0.0, +0.0)
TableEntry scalar_f64(const std::string& name, double c);
TableEntry scalar_f32(const std::string& name, float c);
// (|c|, |c|) for c = cos(2*pi*m/n) or sin(2*pi*m/n).
TableEntry rcf_cos(long m, long n);
TableEntry rcf_sin(long m, long n);

// A complex kernel's transform is a module of the kernel's whole length, in
// one of two forms. The complex form of the layout of the precision: the
// natural-order outputs from the natural-order inputs.
struct ComplexKernelForm : ModuleForm<ComplexLayout, std::vector<CVal>, std::vector<CVal>> {};
// The FourLaneSplit form: the module loads its own lanes, so it takes
// nothing; each lane's bin of what it gives is its output index.
struct OwnLoads {};
struct FourLaneKernelForm : ModuleForm<FourLane, OwnLoads, LaneBins> {};

// The transform of a double-precision kernel written with Rcf: `body` sets
// every output through RcfOutputs from the inputs; an inverse kernel takes the
// outputs mirrored (output k from the forward join of n - k).
Module<ComplexKernelForm> rcf_transform(int n, Direction dir, Module<RealCoefficientForm> body);
// The same with the outputs mirrored or not as given.
Module<ComplexKernelForm> rcf_transform_mirrored(int n, bool mirrored, Module<RealCoefficientForm> body);
// The transform of a double-precision kernel whose body sets the outputs of
// the inverse direction; the forward kernel (every root conjugated, the same
// sums) takes output k from the body's output N - k.
Module<ComplexKernelForm> rcf_inverse_transform(int n, Direction dir, Module<RealCoefficientForm> body);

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
  Paths paths = Paths::UnalignedTwin;  // the default: recipes state only other paths
  std::vector<TableEntry> constants;   // transform constants in table order
  // Scale values as the kernel's documentation prints them; when given they
  // must equal the computed ones.
  std::string printed_rsqrt, printed_recip;
  // The transform, one of the two: `transform` in the layout of the
  // precision (PairComplex in double, ScalarComplex in single precision), or,
  // single precision only, `four_lane` in the FourLaneSplit layout; the frame
  // scales and stores what it gives.
  Module<ComplexKernelForm> transform;
  Module<FourLaneKernelForm> four_lane;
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

// Registers the kernels of one complex length, forward and inverse: in both
// precisions from one builder, or in one precision from a builder of that
// precision.
struct ComplexRecipeRegistrar {
  ComplexRecipeRegistrar(int n, const std::string& file, std::function<ComplexKernel(Direction, Prec)> b);
  ComplexRecipeRegistrar(int n, const std::string& file, Prec p, std::function<ComplexKernel(Direction)> b);
};

// A recipe file's registration line, as QFX_REAL_RECIPE: QFX_COMPLEX_RECIPE(5)
// registers the builder of (dir, p) whose body follows it for the four
// kernels of length 5; QFX_COMPLEX_RECIPE_FOR(32, F32) the builder of (dir)
// for the two kernels of one precision.
#define QFX_COMPLEX_RECIPE(N)                                                             \
  namespace qfxgen {                                                                      \
  static ComplexKernel recipe_builder(Direction dir, Prec p);                             \
  static const ComplexRecipeRegistrar recipe_registrar(N, QFX_RECIPE, recipe_builder);    \
  }                                                                                       \
  qfxgen::ComplexKernel qfxgen::recipe_builder([[maybe_unused]] Direction dir, [[maybe_unused]] Prec p)
#define QFX_COMPLEX_RECIPE_FOR(N, PREC)                                                                     \
  namespace qfxgen {                                                                                        \
  static ComplexKernel recipe_builder_##PREC(Direction dir);                                                \
  static const ComplexRecipeRegistrar recipe_registrar_##PREC(N, QFX_RECIPE, Prec::PREC, recipe_builder_##PREC); \
  }                                                                                                         \
  qfxgen::ComplexKernel qfxgen::recipe_builder_##PREC(Direction dir)

// ------------------------------------------------------------ printed tables

// A constant of a kernel's table: `value`, the value of its rule, and the
// text the kernel's documentation prints for it; `ulps`: how many units in
// the last place the printed value lies from `value` (positive: above). An
// empty `printed`: the kernel prints none, the table stores `value`.
struct TableConstant {
  std::string name;
  double value = 0;
  std::string printed;
  int ulps = 0;
};

// Adds constants to a real kernel's table in the order given, each printed
// value checked against its rule's (printed_f64) and stored as printed.
void add_table_constants(RealKernel& K, const std::vector<TableConstant>& constants);

// A constant of a kernel's table as the kernel's documentation prints it,
// its value left to a rule (printed_entries pairs the two); `ulps`: the
// units in the last place it lies from the double nearest to its rule
// (positive: above). An empty `value`: the kernel prints none of its own for
// it.
struct PrintedEntry {
  std::string name;
  std::string value = "";
  int ulps = 0;
};
// A value as a kernel prints it, its name left to where it is kept (a map by
// name, a row of a table): its text and the declared distance from the
// double nearest to its rule, in units of the last place.
struct PrintedValue {
  std::string text;
  int ulps = 0;
};

// The table entries of a kernel's printed constants in the order given, each
// with the value of its rule.
std::vector<TableConstant> printed_entries(const std::vector<PrintedEntry>& printed,
                                           const std::function<double(const std::string&)>& rule);
// The table entries of a kernel that holds a module's constants `names` in the
// module's table order: `printed` must give one value for each, in that
// order (else throws, naming `what`); each entry takes the value of `rule`.
std::vector<TableConstant> printed_in_order(const std::string& what, const std::vector<std::string>& names,
                                            const std::vector<PrintedEntry>& printed,
                                            const std::function<double(const std::string&)>& rule);

// The rule of a printed table in which a constant "q<name>" is the double
// product of the stored q with the stored <name> (the values `printed` gives
// them); every other constant takes the value of `plain`.
std::function<double(const std::string&)> folded_by_q(const std::vector<PrintedEntry>& printed,
                                                      const std::function<double(const std::string&)>& plain);

// The texts a kernel's documentation prints for its scale values 1/sqrt(N)
// and 1/N in one precision ("": not printed).
struct ScaleTexts {
  ScaleTexts(std::string r = "", std::string c = "") : rsqrt(std::move(r)), recip(std::move(c)) {}
  std::string rsqrt, recip;
};
// The scale values of a real kernel, single entries of its element
// precision, each checked against its text for that precision (`f64` in
// 64f, `f32` in 32f).
void real_scale_entries(RealKernel& K, const ScaleTexts& f64, const ScaleTexts& f32 = {});

// ------------------------------------------------------------ real inverse kernels

// What the real inverse kernels share around their modules: the constant
// table, the store of the outputs, the checks of values written out by hand
// and the operation counts.

// Lays down the table of a real inverse kernel before its scale values: in
// 64f the doubling constant 2.0 first (the frame's doubling(), when the
// length has an inner bin), then the transform constants; in 32f the
// transform constants as doubles, then 2.0 as a float. Every printed value is
// checked against its computed one.
void real_inverse_table(RealKernel& K, const std::vector<TableConstant>& constants);

// Stores y[n] * s as output n of the kernel (element precision). Every value
// must be rounded and held positive: no real inverse kernel forms an output
// as 0 - s*v.
void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y);

// Checks that a value of a module is exactly a formula written out by hand
// over the names in `b`: the same operations on the same operands, held
// positive. Throws otherwise.
void expect_hermitian_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula,
                            const Bindings& b);
// Checks that the kernel's graph already holds the value of a formula over
// the names in `b` (a value the module forms inside), and returns it.
int expect_formed(RealKernel& K, const std::string& what, const std::string& formula, const Bindings& b);

// Operation counts of a real kernel (the real inverse kernels, and the real
// forward kernels that state their split) as its documentation gives them:
// additions and subtractions (both precisions), products by transform
// constants, doublings, scale products, table entries, and in 32f the
// widenings and roundings of the DoubleProductRule steps. -1: not stated.
// `split`: the additions and the subtractions apart, each in single and in
// double precision (in 64f all of them double), where a documentation
// states them so.
struct AddSubCounts {
  int single_add = -1, single_sub = -1, double_add = -1, double_sub = -1;
};
struct InverseCounts {
  int additions = -1, products = -1, doublings = -1, scale_products = -1, table_entries = -1, widenings = -1,
      roundings = -1;
  AddSubCounts split = {};
};
InverseCounts inverse_counts(const KernelSpec& k);
// Throws unless the kernel's counts are the stated ones of `want` (widenings
// and roundings checked in 32f only; in 64f there are none). The products
// and roundings also go through the frame's expect_steps, with no output
// scaled in double.
KernelSpec expect_inverse_counts(KernelSpec k, const InverseCounts& want);
// Throws unless the kernel's additions and subtractions come to `single` in
// single precision and `dbl` in double, where a documentation states only
// these totals (-1: not stated).
KernelSpec expect_inverse_precision_totals(KernelSpec k, int single, int dbl);

// The outputs y of a forward transform as the kernel of direction dir stores
// them: the forward kernel as they are, the inverse kernel (the same sums
// with every root conjugated) output n from the forward output N - n.
std::vector<CVal> in_direction(Direction dir, std::vector<CVal> y);
// The same for the lanes of a FourLane transform of length n: the inverse
// kernel stores the lane of bin k at (n - k) mod n.
LaneBins in_direction(Direction dir, int n, LaneBins r);

}  // namespace qfxgen

#endif
