// RaderWinograd_11_H and RaderWinograd_13_H: Rader's algorithm in Winograd
// form on a Hermitian half spectrum (schemes/real_output.h), g = 2.
//
// The inner bins are taken in the order of the powers of 2 modulo p; since
// 2^((p-1)/2) = -1 mod p the sequence R[q] = X[2^q] is conjugate-symmetric
// about its middle, so the module works from its first half: the doubled
// real parts make the even frequencies of the cyclic convolution of length
// p - 1 and the doubled imaginary parts the odd ones. Each frequency pair is
// multiplied once by the kernel spectrum B[k] = sum over j of
// exp(+2*pi*i*2^j/p) * exp(-2*pi*i*j*k/(p-1)) over p - 1 (magnitudes
// re_k = 2*|Re B[k]|/(p-1), im_k = 2*|Im B[k]|/(p-1)), frequency 0 by
// -1/(p-1) and added to Y[0], frequency (p-1)/2 by |B[(p-1)/2]|/(p-1); short
// real-output transforms give the outputs in Rader order.
//
// Length 11: 10 = 2 x 5, two 5-point stages (constants c1, c2, s1, s2 of
// the 5-point module). Length 13: 12 = 4 x 3 over the cosets of {1, 3, 9},
// 3-point stages (half, h = sqrt(3)/2), the multipliers of frequencies 2 and
// 4 also stored times h (hre2, him2, hre4, him4).
//
// Every assignment is a written sum over the names r0, a_k = 2 Re Y[k],
// b_k = 2 Im Y[k] (k = 1 .. (p-1)/2) and the values formed before it; a bin
// above p/2 in Rader order enters as the conjugate of its mirror, which the
// formulas carry as the sign of its b term.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_HERMITIAN_H
#define QFX_SCHEMES_RADER_WINOGRAD_HERMITIAN_H

#include <set>
#include <string>
#include <vector>

#include "schemes/direct_symmetric_hermitian.h"
#include "schemes/real_output.h"

namespace qfxgen {

// The transform constants the modules use, in their table order.
const std::vector<std::string>& rader_winograd_h_constant_names(int p);
// The value of a constant by its rule, correctly rounded: M0 = 1/(p-1), the
// last frequency's |B|/(p-1), re_k, im_k. (The h-products of length 13 are
// products of two stored values; their rule is the caller's.)
double rader_winograd_h_constant(int p, const std::string& name);

// The module of length 11 run on a raised root (a composite kernel's
// column): the same program operation for operation, its multipliers those
// of the raised root's kernel spectrum B_r (the table holds them under the
// same names), each term's sign that of its component of B_r, and outputs
// in the raised root's own order (no output permutation).
// `z0_in_step`: the product by the last frequency's multiplier takes the
// sum of the five imaginary parts with its last two additions in double
// inside the step (the pair sums f1, f2 rounded), not the rounded sum.
struct RaderWinograd11H {
  bool raised = false;
  bool z0_in_step = false;
};
// The magnitude of a constant of the module with the root power r (M0 and
// the 5-point constants do not depend on r), correctly rounded.
double rader_winograd_h_constant(int p, const std::string& name, int r);

// The modules with the root power r (y_r[n] = y_1[r*n mod p]); the kernel
// must hold the constants of rader_winograd_h_constant_names(p).
std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1,
                                          const RaderWinograd11H& form = {});
std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);
// RaderWinograd_13_H on the multipliers of the raised root (a composite
// kernel's row or column): the program of the length-13 kernel operation
// for operation, each multiplier the magnitude of its component of B_r
// (the h-products times the stored raised multiplier), each product term's
// sign that of its component of B_r, outputs in natural order.
// `overrides` replace the formulas of values by name; they are taken as
// written, their terms' signs those of B_r already. `in_steps`: plain sums
// of the program that are not formed; each step with products that takes
// one forms the sum of its terms inside (in double in a 32f kernel).
std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides = {},
                                                  const std::set<std::string>& in_steps = {});

// RaderWinograd_11_H on the multipliers of the rotated root exp(+2*pi*i*r/11)
// itself: the kernel spectrum B_r[k] = sum over q of
// exp(+2*pi*i*r*h(q)/11) * exp(-2*pi*i*q*k/10), h(q) = 2^(-q) mod 11, which
// is B_1[k] turned by a power of exp(-2*pi*i/10). The same program as the
// plain module, each multiplier's magnitude that of B_r (the kernel holds
// rader_winograd_h_rotated_constant(name, r) under the same names) and the
// sign of each product term changed where the sign of its part of B_r
// differs from that of B_1; its outputs are the rotated module's in natural
// order, no output permutation. With r = 1 it is rader_winograd_11_h.
std::vector<HeldValue> rader_winograd_11_h_rotated_multipliers(RealKernel& K, const HermitianSpectrum& Y, int r);
// The constant `name` of rader_winograd_h_constant_names(11) for the root
// power r, correctly rounded: M0 = 1/10, M5 = |Im B_r[5]|/10, re_k and im_k
// = 2*|Re B_r[k]|/10 and 2*|Im B_r[k]|/10; the 5-point constants as for r = 1.
double rader_winograd_h_rotated_constant(const std::string& name, int r);

}  // namespace qfxgen

#endif
