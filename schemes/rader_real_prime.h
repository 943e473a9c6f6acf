// RaderWinograd_p_R for the primes whose Rader convolution runs through a
// real DFT of length L = p - 1: the frame that every such length shares.
//
// Rader's map: with g the smallest primitive root of p, the inputs other
// than x[0] are taken in the order a[q] = x[g^q mod p] and the outputs in
// the order k_m = g^-m mod p. Then X[0] = x[0] + A[0] and
// X[k_m] = x[0] + y[m], y the cyclic convolution of a with the kernel
// sequence b[q] = w^(g^-q), evaluated as the DFT A of a, the products with
// the kernel spectrum B over L, and the transform back. On real input only
// A[0 .. L/2] are formed; the even bins feed the real parts and the odd bins
// the imaginary parts; t0 = x[0] - A[0]/L carries bin 0.
//
// A length declares its computation as data: its table of constants (each
// value as printed, checked against its formula), the sign pattern of its
// kernel spectrum (checked against the spectrum itself), and its named
// values in the order it forms them, each a formula over the inputs x0 ..
// x(p-1), the Rader-ordered a0 .. a(L-1), the earlier values and the table
// constants. A value may be held negated: "-(sum)" is the sum held
// negated, a leading "-" negates the first term, and every later sum takes
// the held signs by the rule of held_sum (magnitudes added or the negative
// one subtracted from the positive one), never negating by an operation of
// its own. A formula with a product is one DoubleProductRule step; one
// without is a plain sum in the element precision; "c*(u + v)" and
// "c*(u - v)" take the sum or difference of two values into the step of the
// product by c (in single precision formed in double, not rounded before
// the product). The outputs are formulas
// "(sum)*s" or "0 - s*(sum)"; one whose sum has products is, as the last
// stage of a kernel, a step scaled in double before its one rounding.
#ifndef QFX_SCHEMES_RADER_REAL_PRIME_H
#define QFX_SCHEMES_RADER_REAL_PRIME_H

#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The index maps of a prime: g and g^-1 (checked: g the smallest primitive
// root, g^-1 its inverse), order[q] = g^q mod p and out[m] = g^-m mod p.
struct RaderRealPrime {
  int p = 0, L = 0, g = 0, ginv = 0;
  std::vector<int> order, out;
};
RaderRealPrime rader_real_prime(int p, int g, int ginv);

// The spectrum constants of the length L = p - 1 by their formulas:
// 1/L for k = 0, sqrt(p)/L for k = L/2 (|B[k]|/L of the real or imaginary
// B[L/2]), and 2*|Re B[k]|/L or 2*|Im B[k]|/L for 0 < k < L/2, the exact
// value rounded once to double. Throws when the part is zero.
double rader_real_spectrum(int p, int k, bool imag);
// The sign (+1 or -1) of Re B[k] or Im B[k].
int rader_real_spectrum_sign(int p, int k, bool imag);
// Checks a length's table of signs for k = 1 .. L/2-1, one '+' or '-' per
// bin, against the spectrum; throws on a difference.
void expect_spectrum_signs(int p, const std::string& re, const std::string& im);

// The entry checks of a hand-written module RaderWinograd_p_R: p values,
// the root w_p^root one the module is built for (root power r), the values
// rounded and held positive, and every constant it names in the kernel's
// table.
void expect_real_module_inputs(const RealKernel& K, int p, const std::vector<HeldValue>& x, int root, int r,
                               const std::vector<std::string>& constants);
// A module constant's value v, checked positive (the module carries the
// signs).
double expect_positive_constant(int p, const std::string& name, double v);

// A constant of a length's table: its formula's value, the value as
// printed, and how many units in the last place the printed value lies
// from the formula's (printed_f64). Added in the order given.
struct RaderRealConstant {
  std::string name;
  double formula = 0;
  std::string printed;
  int ulps = 0;
};
void add_rader_real_constants(RealKernel& K, const std::vector<RaderRealConstant>& c);

// A named value "name = formula", and an output "(sum)*s" or "0 - s*(sum)".
struct RaderRealOutput {
  Slot slot;
  std::string text;
};
struct RaderRealForm {
  RaderRealPrime prime;
  std::vector<std::string> values;  // "name = formula", in the order formed
  std::vector<RaderRealOutput> outputs;
};

// The module on the p real inputs x[0 .. p-1] (held positive, rounded): the
// half spectrum X[0 .. (p-1)/2] of the form's outputs, each held negative
// where its text is "0 - s*(sum)". `last`: the outputs with products stay
// open for the scale in double. Every output must be given once. An output
// "0 - s*(v)" whose v is held negated is returned positive and its slot
// added to `flipped` (written (+0.0) + s*(the node), RealKernel::out_flipped).
// `signed_inputs`: the inputs may be held negated (a host that hands the
// module a sequence with signs of its own); the sums take the held signs.
RealSpectrum rader_real_prime_module(RealKernel& K, const RaderRealForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped = nullptr, bool signed_inputs = false);

// A whole kernel: reads the inputs, runs the module as the last stage and
// writes its bins; `negated`: the outputs documented as 0 - s*v.
void run_rader_real_prime(RealKernel& K, const RaderRealForm& f, const std::set<Slot>& negated);

}  // namespace qfxgen

#endif
