// Kernel frames: what every generated kernel shares (name, family, paths,
// checks, scale entries, constant table, printed-value checks), and the
// frame of the real-valued families (real forward into CCS, Pack and Perm,
// real inverse from them, Hartley): scalar inputs, output slots mapped to
// offsets by the format, output forms, and DoubleProductRule steps.
//
// A recipe of a real length is one builder (Format, Prec) -> KernelSpec: the
// three formats share one computation, and only the slot offsets differ.
#ifndef QFXGEN_FRAME_H
#define QFXGEN_FRAME_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel.h"
#include "sums.h"

namespace qfxgen {

enum class Direction { Forward, Inverse };
enum class Format { CCS, Pack, Perm };
enum class Family { ComplexForward, ComplexInverse, RealForward, RealInverse, Hartley };

// The family part of an export name ("DFTFwd_RToCCS"), the element type
// suffix ("32f", "64fc") and the flag rule of a family.
std::string family_part(Family f, Format fmt = Format::CCS);
std::string type_suffix(Family f, Prec p);
ScaleFamily scale_family_of(Family f);
const char* format_name(Format f);

// A printed constant is binding. `ulps` declares how many units in the last
// place of its precision the printed value lies from the computed one
// (positive: above); 0 means it must equal it. Returns the printed value.
double printed_f64(const std::string& what, double computed, const std::string& printed, int ulps = 0);
float printed_f32(const std::string& what, float computed, const std::string& printed, int ulps = 0);
// The double `ulps` units in the last place away from v.
double ulps_away(double v, int ulps);
// A table entry whose lanes a text prints (one text per lane, lane 0
// first): each lane must equal its printed value, as printed_f32 and
// printed_f64 check them; `negated`: the entry holds the printed values
// with the opposite sign. Returns the entry unchanged.
TableEntry printed_lanes(const TableEntry& e, const std::vector<std::string>& printed, bool negated = false);

// Operation counts that a kernel's documentation states (real additions and
// multiplications, scale products included, lanes counted; -1: not stated).
KernelSpec expect_counts(KernelSpec k, int adds, int muls);

// The part every kernel has.
class KernelFrame {
 public:
  KernelFrame(Family f, Format fmt, int n, Prec p, const std::string& recipe, const std::string& scheme);

  Graph& graph() { return k_.graph; }
  KernelSpec& kernel() { return k_; }
  Family family() const { return family_; }
  Format format() const { return format_; }
  int length() const { return n_; }
  Prec prec() const { return prec_; }

  // Adds a transform constant to the table (names are unique per kernel).
  void constant(const TableEntry& e) { k_.graph.add_entry(e); }
  bool has_constant(const std::string& name) const;
  // The kernel's three scale values in the element precision, in the layout
  // `kind` (scalar, or the same value in every lane). Printed texts, where a
  // kernel's documentation gives them, must equal the computed values.
  void scale_entries(EntryKind kind, const std::string& printed_rsqrt = "", const std::string& printed_recip = "");
  // The scale node (the flag's value) in `lanes` lanes of the element precision.
  int scale(int lanes = 1);

 protected:
  KernelSpec k_;
  Family family_;
  Format format_;
  int n_;
  Prec prec_;
};

// An output or input position of the real families. Re X[k] and Im X[k] are
// spectrum slots; At(n) is a plain element (a real inverse output x[n], a
// Hartley output H[n] or input x[n]).
struct Slot {
  enum Kind { Re, Im, At } kind = At;
  int k = 0;
  static Slot re(int k) { return {Re, k}; }
  static Slot im(int k) { return {Im, k}; }
  static Slot at(int n) { return {At, n}; }
  bool operator<(const Slot& o) const { return kind != o.kind ? kind < o.kind : k < o.k; }
  std::string text() const;
};

// Offset of a spectrum slot of length n in a format, -1 where the format
// has no place for it (Im X[0], Im X[n/2] outside CCS).
int format_offset(Format f, int n, Slot s);
// Number of scalars a format holds for length n.
int format_size(Format f, int n);

// A step's value before its one rounding: a double node in a single-precision
// kernel (DoubleProductRule), the value itself in a double-precision one.
struct Wide {
  int node = -1;
};

using Bindings = std::map<std::string, int>;

// The frame of a real forward, real inverse or Hartley kernel: one path at
// any address, scalar loads and stores, algorithm constants as doubles in
// both precisions, then the scale values 1/sqrt(N), 1/N and 1.
class RealKernel : public KernelFrame {
 public:
  RealKernel(Family f, Format fmt, int n, Prec p, const std::string& recipe, const std::string& scheme);

  // A double algorithm constant (the table holds them first, in this order).
  void constant(const std::string& name, double value);
  // The doubling constant 2.0 of a real inverse kernel, an element-precision
  // table entry (kDoublingEntry), added where the call stands in the table
  // order; returns its name for mul_elem. Products by it are exact and are
  // not products by an algorithm constant (expect_steps does not count them).
  std::string doubling();

  // Inputs: element i of a real signal (forward, Hartley), or a spectrum
  // slot of the format (inverse; a CCS reader never reads Im X[0] and, for
  // even N, Im X[N/2], which are not slots to read).
  int x(int i);
  int in(Slot s);

  // Element-precision arithmetic (plain sums of single values stay single).
  int add(int a, int b) { return k_.graph.add(a, b); }
  int sub(int a, int b) { return k_.graph.sub(a, b); }
  // A product by an element-precision constant of the table (not a step).
  int mul_elem(int a, const std::string& entry) { return k_.graph.mul(a, k_.graph.constant(entry)); }

  // A formula over bound values and the kernel's constants. With at least one
  // product it is one DoubleProductRule step: in single precision the values
  // are widened exactly, the products and sums are formed in double in the
  // formula's order, and the result is rounded once (value) or left open for
  // an output scaled in double (open). Without products it is a plain sum in
  // the element precision.
  int value(const std::string& formula, const Bindings& b);
  Wide open(const std::string& formula, const Bindings& b);
  int round(Wide w);
  // A single value taken into a step as its first term (exact).
  Wide widen(int v);

  // Outputs. A plain value is scaled in the element precision; an open step
  // is scaled in double before its one rounding; `negated` forms 0 - s*v.
  void out(Slot s, int v, bool negated = false);
  void out(Slot s, Wide v, bool negated = false);
  // An output written 0 - s*v where v is the exact negation (a sign flip) of
  // the element value `v`: formed as (+0.0) + s*v, the same bits.
  void out_flipped(Slot s, int v);

  // An output written as its documentation writes it: "(sum)*s" or
  // "0 - s*(sum)". A sum with products is one step scaled in double before
  // its rounding; a plain sum is scaled in the element precision.
  void out(Slot s, const std::string& text, const Bindings& b);

  // Labels a value for the printed code.
  int label(int v, const std::string& name) {
    k_.graph.label(v, name);
    return v;
  }

  // Stores every output (checking that each slot was set once), the CCS
  // zeros, and checks the single-precision steps.
  KernelSpec finish();

 private:
  bool is_constant(const std::string& name) const;
  SumExpr parse(const std::string& formula) const;
  std::vector<Slot> output_slots() const;
  int out_offset(Slot s) const;
  std::map<Slot, int> out_;  // slot -> element-precision node
  std::map<int, int> loaded_;
  bool scales_added_ = false;
  void ensure_scales();
  int instance_ = -1;  // the region of the scheme's module instance
};

// The parts of an output text "(sum)*s" or "0 - s*(sum)".
struct OutputText {
  std::string sum;
  bool negated = false;
};
OutputText parse_output(const std::string& text);

// Registers the kernels of one length of a real family: every format (real
// forward and inverse; Hartley has none) in both precisions, from one builder.
using RealBuilder = std::function<KernelSpec(Format, Prec)>;
struct RealRecipeRegistrar {
  RealRecipeRegistrar(Family f, int n, const std::string& file, RealBuilder b);
};

// A recipe file's one registration line: QFX_REAL_RECIPE(RealInverse, 47)
// registers the builder whose body follows it, a function of (fmt, p), for
// every kernel of that family and length. The builder belongs to the file
// alone (internal linkage) but lies in namespace qfxgen, so its body sees the
// generator's names and the file's own helpers.
#define QFX_REAL_RECIPE(FAMILY, N)                                                                 \
  namespace qfxgen {                                                                               \
  static KernelSpec recipe_builder(Format fmt, Prec p);                                            \
  static const RealRecipeRegistrar recipe_registrar(Family::FAMILY, N, QFX_RECIPE, recipe_builder); \
  }                                                                                                \
  qfxgen::KernelSpec qfxgen::recipe_builder([[maybe_unused]] Format fmt, [[maybe_unused]] Prec p)

// The table name of the doubling constant of the real inverse kernels.
extern const char* const kDoublingEntry;

// Checks the operation counts that a real kernel's documentation states:
// products by algorithm constants (not by the doubling constant), product
// steps (roundings of double values, single precision only) and outputs
// scaled in double.
KernelSpec expect_steps(KernelSpec k, int products, int steps, int double_scaled);

// In a single-precision graph, a double value lives only inside its step:
// every double sum or difference is used once, by the next operation of its
// step (or, a plain sum formed once inside several steps, only by products
// with double table constants), and doubles reach memory only through one
// rounding. Throws otherwise.
void check_double_steps(const KernelSpec& k);

}  // namespace qfxgen

#endif
