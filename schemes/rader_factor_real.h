// The real forward kernels of the lengths N = p*q with one Rader prime p
// (13 or more) and q in {2, 3, 4}: one frame, each length a recipe over it.
//
// The decomposition is GoodThomas_R over the two factors, in one of two
// stage orders:
//   prime first (q = 2, 3, 4): q modules RaderWinograd_p_R on the input
//     classes x[(q*j + p*t) mod N], root w_p^(q mod p); then a q-point
//     module on every column of their outputs (the real module on column 0,
//     the complex one on the others), root w_q^(p mod q);
//   factor 2 first: the sums and differences of x[2j] and x[(2j + p) mod N],
//     then the p-point module with the root w_p^2 on both real columns.
// Every module runs with the root of its length raised to its cofactor. The
// Rader module performs the operations of the real forward kernel of its
// prime with the multipliers of the rotated kernel spectrum: only their
// magnitudes are stored, the signs are carried by the additions and
// subtractions the length writes out. Every stored value is s*v or
// 0 - s*v; the frame checks that the values give exactly the documented set
// of negated outputs, the operation counts and the table length.
#ifndef QFX_SCHEMES_RADER_FACTOR_REAL_H
#define QFX_SCHEMES_RADER_FACTOR_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/rader_real_prime.h"
#include "schemes/real_output.h"
#include "schemes/real_modules.h"
#include "algebra/layouts.h"

namespace qfxgen {

// A multiplier of the p-point Rader module with the root w_p^r, from the
// spectrum B_r of the kernel sequence w_p^(r*g^-q) (g the smallest
// primitive root) over L = p - 1: 1/L for k = 0, |B_r[L/2]|/L = sqrt(p)/L
// for k = L/2, and 2*|Re B_r[k]|/L or 2*|Im B_r[k]|/L for 0 < k < L/2; the
// exact value rounded once. Throws when it is zero.
double rader_rotated_multiplier(int p, int r, int k, bool imag);

struct RaderFactorReal {
  int p = 0, q = 0;
  bool prime_first = true;
  // The transform constants in table order, each checked against its
  // printed value; then the printed scale values (1/sqrt(N), 1/N) of each
  // precision.
  std::vector<RaderRealConstant> constants;
  std::string rsqrt64, recip64, rsqrt32, recip32;
  // The Rader module with its rotated root; with the prime first also the
  // q-point modules of the real column and of the complex columns.
  RealModule rader;
  // The module of the second run where it differs from the first, optional:
  // with the factor 2 first the one on the difference column, with the
  // prime first the one on the input class t = 1.
  RealModule rader_second;
  RealModule column_real;
  ComplexModule column_complex;
  // Names of the module instances in the printed code, optional.
  std::vector<std::string> groups;
  // The bins whose imaginary part is stored as 0 - s*v.
  std::vector<int> negated;
  // Counts of the transform: products by constants, additions and
  // subtractions (the negations of the outputs not included); in single
  // precision the steps rounded once and the outputs scaled in double.
  int products = 0, sums = 0, steps = 0, double_scaled = 0;
  // Where the documentation states them: the additions and the
  // subtractions (the negations of the outputs included) of the 32f kernel
  // apart, in single and in double precision; the 64f kernel has the same
  // ones, all in double. Checked where all four are stated.
  AddSubCounts split = {};
};

// The arrangement of a length as a module on its N real inputs with the
// root w_N: the half spectrum X[0 .. N/2] before the scale step. The
// Hartley kernels of these lengths form their cosine and sine sums by it.
RealModule rader_factor_real_module(const RaderFactorReal& k);

// The kernel of length p*q of one format and precision.
KernelSpec rader_factor_real_kernel(const RaderFactorReal& k, Format fmt, Prec prec, const std::string& recipe,
                                    const std::string& scheme);

}  // namespace qfxgen

#endif
