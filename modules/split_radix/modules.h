// The SplitRadix modules of fixed length, one file per length
// (modules/split_radix/length_NN.cpp): the 8-point real-input modules that
// the GoodThomas_R kernels run with a root other than w8 (24, 56), and the
// transform constants of the real-output modules of each length in the
// table order of the real inverse kernels. The drivers they plug into are in
// schemes/split_radix.h.
#ifndef QFX_MODULES_SPLIT_RADIX_MODULES_H
#define QFX_MODULES_SPLIT_RADIX_MODULES_H

#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/split_radix.h"

namespace qfxgen {

// ---- length 08
// SplitRadixReal_8 with the rotated root w8^3: the same classes and
// products, the root on the twiddles instead of a permutation of the
// outputs. With E_r, F_r the sum and difference of class r, u = c*F1 and
// v = c*F3: X[0] = (E0 + E2) + (E1 + E3), X[4] = (E0 + E2) - (E1 + E3),
// X[2] = (E0 - E2) + i*(E1 - E3); V = v - u, W = v + u,
// X[1] = (F0 + V) + i*(F2 - W), X[3] = (F0 - V) - i*(F2 + W). Root w8 is
// split_radix_r itself.
RealSpectrum split_radix_8_r(RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call);

// SplitRadixReal_8 with the conjugate root w8^7, as the GoodThomas_R second
// stage of factor 8 over a cofactor 7 (mod 8) runs it on its real column
// (the real forward kernel of 56; the complex columns take
// cooley_tukey_2x4_conjugate), written out with its own grouping of every
// sum. `c`: the table entry of cos(pi/4). It takes only the root w8^7.
// Inputs T0..T7: E_b = T_b + T_(b+4), F_b = T_b - T_(b+4) (b = 0..3),
// g1 = c*F1, g3 = c*F3 (c = cos(pi/4), one step each);
//   Z[0] = (E0 + E2) + (E1 + E3),   Z[4] = (E0 + E2) - (E1 + E3),
//   Z[1] = (F0 + (g1 - g3), F2 + (g1 + g3)),
//   Z[2] = (E0 - E2, E1 - E3),
//   Z[3] = (F0 - (g1 - g3), -(F2 - (g1 + g3))): the imaginary part of bin 3
//   formed with its operands exchanged and held negative.
// Every sum follows the sign rule of held_sum.
Module<RealInputForm> split_radix_8_r_conjugate(const std::string& c);

// The transform constants of the real-output module of length 8: cos(pi/4).
std::vector<TableConstant> split_radix_8_h_constants();

// ---- length 16
// The transform constants of length 16: those of length 8, then cos(pi/8)
// and sin(pi/8).
std::vector<TableConstant> split_radix_16_h_constants();

// ---- length 32
// The transform constants of length 32: those of length 16, then cos(pi/16),
// sin(pi/16), sin(3*pi/16) and cos(3*pi/16).
std::vector<TableConstant> split_radix_32_h_constants();

// ---- length 64
// The transform constants of length 64: those of length 32, then the cosine
// and sine of pi/32, the sine and cosine of 7*pi/32, the cosine and sine of
// 5*pi/32 and the sine and cosine of 3*pi/32.
std::vector<TableConstant> split_radix_64_h_constants();

}  // namespace qfxgen

#endif
