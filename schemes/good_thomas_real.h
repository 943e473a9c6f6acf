// GoodThomas_R: the prime-factor scheme GoodThomas on real input, and the
// modules it runs, as values: a module takes its input values and a root
// power and returns its outputs, never storing.
//
// A module's output component is kept as an unevaluated signed sum (a
// formula over bound names, and the sign it carries): the scheme that uses it
// decides whether it becomes a value (a plain sum, or a DoubleProductRule
// step rounded once) or a kernel output (scaled in double when it is a step).
//
// Modules in RealInputForm take L real values and form the outputs k = 0 to
// floor(L/2) only; outputs 0 and L/2 are real. A module with the root w_L^r
// forms output k1 as output j = r*k1 mod L of the plain module; where j
// exceeds L/2 that is the conjugate of the plain output L - j.
//
// The scheme, for N = N1*N2 (coprime, N1 applied to the input):
//   groups: y[i1] = x[((N/N1)*i1 + (N/N2)*i2) mod N] for each i2;
//   first stage: the N1-point real-input module on every group, root raised
//     to N/N1; every output component becomes a value;
//   columns k1 = 0 to floor(N1/2) of those outputs; column 0 and, for even
//     N1, column N1/2 are real, the conjugate columns are not formed;
//   second stage: the N2-point real-input module on each real column, the
//     complex N2-point module on each other column, root raised to N/N2;
//   output k2 of column k1 is X[((N/N1)*k1 + (N/N2)*k2) mod N]; a bin above
//     N/2 is kept as the conjugate of bin N - k, its imaginary part negated
//     (written 0 - s*v when it reaches an output).
// No twiddle factors: the products are those of the modules.
#ifndef QFX_SCHEMES_GOOD_THOMAS_REAL_H
#define QFX_SCHEMES_GOOD_THOMAS_REAL_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"

namespace qfxgen {

// A value with the sign it enters later sums with: the quantity is sign*node.
struct SignedValue {
  int node = -1;
  int sign = +1;
};

// A module output component not yet evaluated: sign * (sum), the sum a
// formula over `names` and the kernel's constants. An empty sum is zero (the
// imaginary part of a real bin).
struct SignedSum {
  std::string sum;
  Bindings names;
  int sign = +1;
  bool zero() const { return sum.empty(); }
};

// One output bin of a module: Re and Im.
struct ModuleBin {
  SignedSum re, im;
};

// The sum of two signed values a + op*b (op = +1 or -1), written so that it
// starts with a positive term: u + v, u - v and v - u carry the sign +,
// -(u + v) carries the sign -.
SignedSum signed_sum(SignedValue a, SignedValue b, int op);

// The same component with its sign changed (a conjugate's imaginary part):
// the sum is kept and the sign it carries flips.
SignedSum negated(SignedSum s);

// A component as a value: a plain sum in the element precision, or one step
// rounded once. Labelled `label` in the printed code.
SignedValue evaluate(RealKernel& K, const SignedSum& s, const std::string& label);

// A real-input module: `v` holds L real values in module index order, `root`
// the power r of its root w_L^r; it returns the bins 0 to floor(L/2).
using RealModule = std::function<std::vector<ModuleBin>(RealKernel& K, const std::vector<SignedValue>& v, int root)>;

// A complex module: `re` and `im` hold the real and imaginary parts of L
// complex values; it returns all L bins.
using ComplexModule = std::function<std::vector<ModuleBin>(RealKernel& K, const std::vector<SignedValue>& re,
                                                           const std::vector<SignedValue>& im, int root)>;

// Butterflies_2_R: X[0] = v0 + v1, X[1] = v0 - v1 (signed values enter by
// signed_sum). Any odd root is the plain one.
RealModule butterflies_2_r();

// Butterflies_4_R: a = v0 + v2, b = v0 - v2, c = v1 + v3, d = v1 - v3;
// X[0] = a + c, X[2] = a - c, Re X[1] = b, Im X[1] = -d (plain root; the root
// cubed gives Im X[1] = +d).
RealModule butterflies_4_r();

// DirectSymmetric_p_R (p = 3 or 5), the pairs in pair order: the plain
// module's formulas are its own table (the pair sums and differences, then
// each Re X[k] and Im X[k] evaluated from left to right). With a root r an
// output k1 whose plain index j = r*k1 mod p is at most (p-1)/2 takes that
// output's formulas; otherwise it takes the real part of output p - j and
// the imaginary part negated: the negated terms in pair order, the first
// positive one in front (a sum whose terms are all negative carries the sign
// -). Every formula used is checked against the mathematics for the root.
// The kernel adds the constants C_j, S_j (DirectSymmetricR::add_constants).
RealModule direct_symmetric_r(int p);

// The complex module of a real-input module: the real module on the real
// parts (R) and on the imaginary parts (I), each with the root; bin k of the
// complex transform is R[k] + i*I[k] (R[L-k], I[L-k] conjugated above L/2):
//   Re = Re R[k] - Im I[k],  Im = Re I[k] + Im R[k],
// each component of R and I made a value first; a term that is zero leaves
// the other component as it is. On Butterflies_2_R this is Butterflies_2; on
// DirectSymmetric_3_R it is DirectSymmetric_3 in the form
// Re = R + Mi or R - Mi, Im = Q - Mr or Q + Mr.
ComplexModule complex_of(RealModule real);

// One GoodThomas_R form.
struct GoodThomasR {
  int n1 = 0, n2 = 0;
  RealModule first;             // N1 points, real input
  RealModule second_real;       // N2 points, on the real columns
  ComplexModule second_complex; // N2 points, on the other columns
  // Names of the groups in the printed code (a letter per group), optional.
  std::vector<std::string> groups;
};

// The scheme on the N = n1*n2 real values `x` with the root w_N^root: the
// half spectrum X[0] to X[N/2] as a real-input module's bins (so a form can
// itself be the module of a further stage).
std::vector<ModuleBin> good_thomas_real(RealKernel& K, const GoodThomasR& form, const std::vector<SignedValue>& x,
                                        int root = 1);

// A whole real forward kernel: reads the N inputs, runs the form, and writes
// every bin by ScaleStep: a component carrying the sign + as (sum)*s, one
// carrying - as 0 - s*(sum). `negated` lists the outputs that the kernel's
// documentation writes as 0 - s*v; the build stops when the form gives
// another set.
void good_thomas_real_kernel(RealKernel& K, const GoodThomasR& form, const std::set<Slot>& negated);

// Writes a half spectrum of bins by ScaleStep; returns the negated slots.
std::set<Slot> store_half_spectrum(RealKernel& K, const std::vector<ModuleBin>& bins);

}  // namespace qfxgen

#endif
