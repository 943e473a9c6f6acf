// What the real inverse kernels and their real-output modules (suffix _H)
// share: the constant table of a real inverse kernel, the reader of the half
// spectrum with the doubling of the inner bins, written sums over held
// values, the module type, the outputs and the operation counts.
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

#include "schemes/real_values.h"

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
// 2 into its constant takes them as read).
struct HermitianSpectrum {
  int length = 0;
  std::vector<HeldComplex> bins;
  std::vector<char> im_doubled;

  int inner() const { return (length + 1) / 2 - 1; }
  // Bin k of the full spectrum (0 <= k < L): a bin above L/2 as the
  // conjugate of bin L - k.
  HeldComplex at(int k) const;
};

// Reads the spectrum of a real inverse kernel from its format and doubles
// every inner value as its first operation (the table's 2.0, element
// precision, exact), except the imaginary parts of the bins in
// `undoubled_im`.
HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im = {});

// ---------------------------------------------------------------- sums

// A written sum over named held values: `formula` (gen/sums.h grammar; a
// parenthesised group only as the first term, so the sum runs from left to
// right as written) evaluated by held_sum. With a product it is one
// DoubleProductRule step, rounded once.
using HeldNames = std::map<std::string, HeldValue>;
HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names);

// Defines a named value by its formula and labels it.
HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula);

// ---------------------------------------------------------------- modules

// A real-output module: the half spectrum and the root power r (prime to
// L) -> y[0 .. L-1] in natural order, before the scale.
using HermitianModule = std::function<std::vector<HeldValue>(RealKernel&, const HermitianSpectrum&, int r)>;

// The outputs of the module with the root power r from those of the plain
// root: y_r[n] = y_1[r*n mod L] (the same operations on the same values).
std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r);

// Stores y[n] * s as output n of the kernel (element precision). Every value
// must be rounded and held positive: no real inverse kernel forms an output
// as 0 - s*v.
void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y);

// ---------------------------------------------------------------- counts

// Operation counts of a real inverse kernel as its documentation gives them:
// additions and subtractions (both precisions), products by transform
// constants, doublings, scale products, table entries, and in 32f the
// widenings and roundings of the DoubleProductRule steps. -1: not stated.
struct InverseCounts {
  int additions = -1, products = -1, doublings = -1, scale_products = -1, table_entries = -1, widenings = -1,
      roundings = -1;
};
InverseCounts inverse_counts(const KernelSpec& k);
// Throws unless the kernel's counts are the stated ones of `want` (widenings
// and roundings checked in 32f only; in 64f there are none). The products
// and roundings also go through the frame's expect_steps, with no output
// scaled in double.
KernelSpec expect_inverse_counts(KernelSpec k, const InverseCounts& want);

}  // namespace qfxgen

#endif
