// Modules written out value by value: for the kernels whose documentation
// gives every value of a module instance with its own grouping, its own
// operands and the sign in which it is carried, the module is that list of
// formulas, evaluated as written (algebra/layouts.h for the values,
// gen/sums.h for the formula grammar). A module is still a value: it takes
// its inputs and its root power and returns its outputs, never storing, so
// the composite schemes (GoodThomas_R) run it like any other module.
//
// Each line "name = formula" is one value: a plain sum in the element
// precision, or, when the formula has a product by a table constant, one
// DoubleProductRule step rounded once. In a real module run as the kernel's
// last stage, a product step that is an output and feeds no other line stays
// open, to be scaled in double before its one rounding.

#ifndef QFX_ALGEBRA_NETWORK_H
#define QFX_ALGEBRA_NETWORK_H

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "gen/sums.h"
#include "algebra/layouts.h"

namespace qfxgen {

// Formulas that replace some of a module form's own, by the name of the
// value they form ("y0", "t1", "u2", "p", ...): a kernel's own grouping of
// those values.
using FormOverrides = std::map<std::string, std::string>;

struct WrittenModule {
  // The module's length and the root power it is written for (w_L^root);
  // running it with another root stops the build.
  int length = 0, root = 0;
  // Input names in module index order: one name per real input; "re, im"
  // per complex input. A name with a leading '-' binds a value the caller
  // carries negated (held negative); the build stops when the caller holds
  // it with the other sign.
  std::vector<std::string> inputs;
  // "name = formula", in evaluation order.
  std::vector<std::string> lines;
  // Output k in module order: "re" (a real bin) or "re, im"; a name with a
  // leading '-' means the named value is the output's component negated
  // (the module delivers it carried negated).
  std::vector<std::string> outputs;
};

// The written module on real inputs (RealInputForm: outputs 0 .. L/2).
Module<RealInputForm> written_real(const WrittenModule& m);
// The written module on complex inputs (all L outputs); `by_column` gives
// the columns of the running scheme whose module is written otherwise.
Module<ComplexForm> written_complex(const WrittenModule& m, const std::map<int, WrittenModule>& by_column = {});

// The complex module of a real-input module: the real module with the root
// on the real parts (R) and on the imaginary parts (I); bin k is
// R[k] + i*I[k] (R[L-k], I[L-k] conjugated above L/2):
//   Re = Re R[k] - Im I[k],  Im = Re I[k] + Im R[k],
// an absent term leaving the other component as it is (the real module's
// rounded value: the real modules' bins 0 and L/2 are plain sums, so no
// product step passes through). On Butterflies_2_R
// this is Butterflies_2; on DirectSymmetric_3_R it is DirectSymmetric_3 in
// the form Re = R + Mi or R - Mi, Im = Q - Mr or Q + Mr.
Module<ComplexForm> complex_of(Module<RealInputForm> real);
// The same with one module on the real parts and another (the same
// operations in other orders of summation) on the imaginary parts.
Module<ComplexForm> complex_of(Module<RealInputForm> on_re, Module<RealInputForm> on_im);

// ------------------------------------------------------------ formulas in any algebra

// Runs the lines "name = formula" from `first` to `last` (exclusive) in the
// algebra `ops` (add, sub, and mul(value, constant entry) in the algebra's
// own form: a layout's values, or numbers for a check), each value bound by
// its name in `values` for the lines after it. `is_constant` tells the
// constant names; ops.mul takes the entry `entry(name)` of a constant.
template <class Ops, class V>
void run_lines(Ops& ops, const std::vector<std::string>& lines,
               const std::function<bool(const std::string&)>& is_constant,
               const std::function<std::string(const std::string&)>& entry, std::map<std::string, V>& values,
               size_t first, size_t last) {
  for (size_t i = first; i < last; ++i) {
    const std::string& line = lines[i];
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("a line without '=': " + line);
    const std::string name = line.substr(0, line.find_last_not_of(' ', eq - 1) + 1);
    const SumExpr e = parse_sum(line.substr(eq + 1), is_constant);
    Bound<Ops, V> a{ops, values, entry, e};
    values[name] = eval_sum(a, e);
  }
}

// ------------------------------------------------------------ formulas over named held values

// Formulas over held values (algebra/layouts.h): the written modules, the
// formula programs of the Rader and Hartley schemes and the modules written
// line by line run their formulas here, by the one evaluator of gen/sums.h
// in the held algebra.
//
// A value may be held negated: "-(sum)" is the sum held negated, a leading
// "-" negates the first term (a leading group as a whole), and a sum takes
// the held signs by the rule of held_sum (magnitudes added, or the negative
// one subtracted from the positive one), never negating by an operation of
// its own. A sum runs from left to right as written; a leading group stands
// for its own terms. A formula with a product is one DoubleProductRule step,
// rounded once, or left open for the scale in double when `open`; one
// without is a plain sum in the element precision. A name of `in_step` that
// the formula multiplies by a constant enters as the plain sum of its terms,
// formed inside the step (the sign rule of held_sum throughout); so does the
// group of a constant times a group, "c*(u + v)" or "c*(u - v ...)": in
// single precision the sum is formed in double and not rounded before the
// product. A sum with parentheses other than a leading group or the group
// of a product evaluates as written, its values held positive.
using HeldNames = std::map<std::string, HeldValue>;
using InStepSums = std::map<std::string, std::vector<SumTerm>>;
HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names,
                       const InStepSums& in_step = {}, bool open = false);
// The terms of a sum without a group but the leading one (and without a
// constant times a group), left to right with their written signs and
// constants; the build stops at a name `names` does not bind. `leaf_names`,
// when given, receives each term's value name.
std::vector<SumTerm> held_terms(RealKernel& K, const std::string& formula, const HeldNames& names,
                                std::vector<std::string>* leaf_names = nullptr);
// The names a formula over a half spectrum takes its bins by: r0, a<k> and
// b<k> (the parts of bin k), and r<L/2> (the real bin of an even length).
HeldNames spectrum_names(const HermitianSpectrum& Y);

// Named values of a module written as lines "name = formula" (held_formula).
class HeldFormulas {
 public:
  // `what` prefixes the messages of a failed build.
  HeldFormulas(RealKernel& K, std::string what) : K_(K), what_(std::move(what)) {}
  // Binds a name to a value (a new name, not a table constant).
  void bind(const std::string& name, HeldValue v) { held_[name] = v; }
  bool has(const std::string& name) const { return held_.count(name) != 0; }
  HeldValue at(const std::string& name) const;
  // The values bound so far, by name: what held_formula evaluates over.
  const HeldNames& names() const { return held_; }
  // "name = formula": evaluates and binds the value, labelled with its name
  // unless the formula is another value (or its negation) under a new name.
  HeldValue define(const std::string& line);

 private:
  RealKernel& K_;
  std::string what_;
  HeldNames held_;
};

// A value that a later step with products may also take as the plain sum of
// its terms, formed inside that step (`terms` empty: the value only).
struct StepValue {
  HeldValue v;
  std::vector<SumTerm> terms;  // non-empty: the value is the sum of these
};

// A step of signed products whose operands may be plain sums formed inside
// the step: sum over j of sign_j * constant_j * x_j, one DoubleProductRule
// step (the sums in double in a 32f kernel, from their widened terms), the
// terms of positive sign taken first; with every sign negative the step of
// the magnitudes, held negated. Without an operand formed inside the step
// it is the sum of the terms in their order, by the sign rule of held_sum.
struct StepFactor {
  std::string constant;  // empty: x enters without a product
  StepValue x;
  int sign = +1;
};
HeldValue signed_step(RealKernel& K, const std::vector<StepFactor>& factors);

// Defines a named value by its formula and labels it.
HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula,
                 const InStepSums& in_step = {});

// A complex value whose parts a later step may also take as the plain sums
// of their terms.
struct StepComplex {
  StepValue re, im;
};
inline StepValue step_value(HeldValue v) { return {v, {}}; }
inline StepComplex step_complex(const HeldComplex& z) { return {step_value(z.re), step_value(z.im)}; }
inline HeldComplex held(const StepComplex& z) { return {z.re.v, z.im.v}; }

// The inverse complex form: z[0 .. L-1] -> Z[j] = sum over k of
// z[k]*exp(+2*pi*i*r*k*j/L), r the root power. Output 0 keeps the terms of
// its sums; every output is a rounded value.
struct InverseComplexForm : ModuleForm<RealKernel, std::vector<HeldComplex>, std::vector<StepComplex>> {};

}  // namespace qfxgen

#endif
