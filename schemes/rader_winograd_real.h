// RaderWinograd_13_R: the Rader-Winograd DFT of length 13 (g = 2) on real
// input, in RealInputForm: it forms X[0] to X[6] only, each value by the
// operations by which the complex RaderWinograd_13 forms it when the
// imaginary parts of its input are zero. As every module it is a value: it
// takes the 13 inputs and returns the bins, never storing.
//
// Four stages, every sum in the operand order given (a chain from the left):
//   fold: each coset of {1, 3, 9}, taken as r, 3r, 9r (r = 1, 8, 12, 5),
//     through the 3-point module in the form of DirectSymmetric_3_R:
//     S_j = u + (v + w), R_j = u - half*(v + w), I_j = c3*(v - w);
//   4-point stage (no products): T0, T6, P, Q, U0, V0, U2, V2, E1, F1, E7,
//     F7 from ten shared partial sums, the bins A[0], A[6], A[9], A[4],
//     A[10], A[1] and A[7] of the 12-point DFT of the Rader sequence;
//   product stage: Z0 = x0 - k0*T0, Z6 = k6*T6 and the complex products
//     2*Y[k] for k = 1, 10, 9, 4, 7 by the spectrum magnitudes;
//   output stage: the real parts from the even bins, the imaginary parts
//     from the odd ones, with half, c3 and the folded h = c3/2, t = c3*c3.
// In single precision (DoubleProductRule) the 29 values with a product are
// steps rounded once; every other sum, and every output, is single.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The table constants of the module, in table order: half, c3, k0, a1, b1,
// a2, b2, a3, b3, a4, b4, b5, a5, k6, h, t.
const std::vector<std::string>& rader_winograd_13_r_constant_names();

// The value of a constant as its formula defines it: the spectrum values
// 2*|Re B[k]|/12, 2*|Im B[k]|/12, 1/12 and sqrt(13)/12 computed exactly and
// rounded once, c3 = sin(pi/3), h = 0.5*c3 and t = c3*c3 (the double product).
// Throws when the formula's value is not positive (the formulas carry the
// signs of B in their additions and subtractions).
double rader_winograd_13_r_constant(const std::string& name);

// The module on the 13 real values x[0..12] (a RealModule: the plain root;
// a rotated root takes other multipliers and sign patterns and is refused;
// its outputs are plain sums, so `last` changes nothing). Bins 0 to 6;
// Im X[4] and Im X[6] are held negative (formed as 0 - s*v).
RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

}  // namespace qfxgen

#endif
