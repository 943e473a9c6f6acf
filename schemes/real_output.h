// What the real inverse kernels and their real-output modules (suffix _H)
// share: the constant table of a real inverse kernel, the reader of the half
// spectrum with the doubling of the inner bins, written sums over held
// values (also sums formed inside a step), the rotation by exp(+2 pi i m/n),
// the real-output and complex inverse module types, the outputs, the checks
// of written-out formulas and the operation counts. The modules themselves
// live in schemes/direct_symmetric_hermitian.h and
// schemes/rader_winograd.h, the schemes over them in
// schemes/split_radix_hermitian.h, schemes/good_thomas.h and
// schemes/cooley_tukey.h.
//
// A real-output module of length L takes a Hermitian half spectrum Y[0]
// (real), Y[1] .. Y[M] (M = ceil(L/2) - 1, the inner values, doubled) and,
// for even L, the real Y[L/2], and returns the L real values
//   y[n] = Y[0] + (-1)^n Y[L/2] + sum over k of (2 Re Y[k] cos(2 pi r k n/L)
//          - 2 Im Y[k] sin(2 pi r k n/L)),
// r the module's root power. No imaginary part is formed.
#ifndef QFX_SCHEMES_REAL_OUTPUT_H
#define QFX_SCHEMES_REAL_OUTPUT_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// ---------------------------------------------------------------- table

// A transform constant with its printed value; `ulps`: how many units in the
// last place the printed value lies from `computed` (positive: above). An
// empty `printed`: no printed value is given, the computed one is stored.
struct InverseConstant {
  std::string name;
  double computed;
  std::string printed;
  int ulps = 0;
};

// Lays down the table of a real inverse kernel before its scale values: in
// 64f the doubling constant 2.0 first (the frame's doubling(), when the
// length has an inner bin), then the transform constants; in 32f the
// transform constants as doubles, then 2.0 as a float. Every printed value is
// checked against its computed one.
void real_inverse_table(RealKernel& K, const std::vector<InverseConstant>& constants);

// ---------------------------------------------------------------- spectrum

// A Hermitian half spectrum: bins[k] for k = 0 .. floor(L/2). bins[0].re is
// the real term Y[0]; for even L, bins[L/2].re is the real Y[L/2]; their
// imaginary parts are absent (node -1). The inner bins hold 2*Y[k], except
// the imaginary parts that `im_doubled` marks false (a module that folds the
// 2 into its constant takes them as read) and those that `im_folded` marks
// (they hold h*2*Im Y[k], h = sin(pi/3), already: the 3-point module takes
// them without a constant). `im_terms`: bins whose imaginary part a step
// with products takes as the plain sum of these terms, formed inside the
// step (in double in a single-precision kernel) instead of the rounded sum.
struct HermitianSpectrum {
  int length = 0;
  std::vector<HeldComplex> bins;
  std::vector<char> im_doubled;
  std::vector<char> im_folded;
  std::map<int, std::vector<SumTerm>> im_terms;

  int inner() const { return (length + 1) / 2 - 1; }
  // Bin k of the full spectrum (0 <= k < L): a bin above L/2 as the
  // conjugate of bin L - k.
  HeldComplex at(int k) const;
};

// A spectrum of length L of doubled values (bins: k = 0 .. L/2).
HermitianSpectrum hermitian_spectrum(int length, const std::vector<HeldComplex>& bins);
// The spectrum of length L of the bins Y[(first + stride*k) mod N],
// k = 0 .. L/2 (a bin above N/2 as the conjugate of its mirror), with their
// doubling and folding marks and the terms of their imaginary parts; its bin
// 0 must be a real bin of Y or a real value.
HermitianSpectrum spectrum_part(const HermitianSpectrum& Y, int length, int first, int stride);

// Reads the spectrum of a real inverse kernel from its format and doubles
// every inner value as its first operation (the table's 2.0, element
// precision, exact), except the imaginary parts of the bins in
// `undoubled_im`.
HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im = {});

// ---------------------------------------------------------------- sums

// A written sum over named held values: `formula` (gen/sums.h grammar; a
// parenthesised group only as the first term, so the sum runs from left to
// right as written) evaluated by held_sum. With a product it is one
// DoubleProductRule step, rounded once. A name of `in_step` that the formula
// multiplies by a constant enters as the plain sum of its terms, formed
// inside the step (the sign rule of held_sum throughout).
using HeldNames = std::map<std::string, HeldValue>;
using InStepSums = std::map<std::string, std::vector<SumTerm>>;
HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names,
                       const InStepSums& in_step = {});

// A step of signed products whose operands may be plain sums formed inside
// the step: sum over j of sign_j * constant_j * x_j, one DoubleProductRule
// step (the sums in double in a 32f kernel, from their widened terms), the
// terms of positive sign taken first; with every sign negative the step of
// the magnitudes, held negated.
struct StepOperand {
  HeldValue v;
  std::vector<SumTerm> terms;  // non-empty: the operand is the sum of these
};
struct StepFactor {
  std::string constant;
  StepOperand x;
  int sign = +1;
};
HeldValue signed_step(RealKernel& K, const std::vector<StepFactor>& factors);

// Defines a named value by its formula and labels it.
HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula,
                 const InStepSums& in_step = {});

// u * exp(+2*pi*i*m/n): Re = C*Re u - S*Im u, Im = S*Re u + C*Im u, each part
// one step of two products; C and S the table's magnitudes, their signs
// carried by the sums.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n);

// ---------------------------------------------------------------- modules

// A real-output module: the half spectrum and the root power r (prime to
// L) -> y[0 .. L-1] in natural order, before the scale.
using HermitianModule = std::function<std::vector<HeldValue>(RealKernel&, const HermitianSpectrum&, int r)>;

// A complex value whose parts a later step may also take as the plain sums
// of their terms (empty: the value only).
struct StepValue {
  HeldValue v;
  std::vector<SumTerm> terms;
};
struct StepComplex {
  StepValue re, im;
};
inline StepValue step_value(HeldValue v) { return {v, {}}; }
inline StepComplex step_complex(const HeldComplex& z) { return {step_value(z.re), step_value(z.im)}; }
inline HeldComplex held(const StepComplex& z) { return {z.re.v, z.im.v}; }

// A complex module of length L in the inverse direction: z[0 .. L-1] ->
// Z[j] = sum over k of z[k]*exp(+2*pi*i*r*k*j/L). Output 0 keeps the terms
// of its sums; every output is a rounded value.
using InverseComplexModule =
    std::function<std::vector<StepComplex>(RealKernel&, const std::vector<HeldComplex>&, int r)>;

// The outputs of the module with the root power r from those of the plain
// root: y_r[n] = y_1[r*n mod L] (the same operations on the same values).
std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r);

// Stores y[n] * s as output n of the kernel (element precision). Every value
// must be rounded and held positive: no real inverse kernel forms an output
// as 0 - s*v.
void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y);

// ---------------------------------------------------------------- checks

// Checks that a value of a module is exactly a formula written out by hand
// over the names in `b`: the same operations on the same operands, held
// positive. Throws otherwise.
void expect_hermitian_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula,
                            const Bindings& b);
// Checks that the kernel's graph already holds the value of a formula over
// the names in `b` (a value the module forms inside), and returns it.
int expect_formed(RealKernel& K, const std::string& what, const std::string& formula, const Bindings& b);

// ---------------------------------------------------------------- counts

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

}  // namespace qfxgen

#endif
