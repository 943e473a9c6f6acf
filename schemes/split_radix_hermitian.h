// The real-output modules of the powers of two 8, 16, 32 and 64: a split
// radix on the spectrum. A module of length L takes a Hermitian half
// spectrum Y[0] (real), Y[1 .. L/2-1] (complex, already doubled) and
// Y[L/2] (real) and returns the L real values
//   y[n] = Y[0] + (-1)^n Y[L/2] + sum over k = 1 .. L/2-1 of Re(Y[k] w_L^(k n)),
// w_L = exp(+2*pi*i/L), in natural order; it doubles nothing and does not
// scale.
//
// HermitianSplitStep of length L: the even bins go to the real-output module
// of length L/2 (E[0 .. L/2-1]); the odd bins give t[0 .. L/2-1], the odd-bin
// part of each output; then x[n] = E[n] + t[n], x[n + L/2] = E[n] - t[n].
//
// The odd part takes one of two forms:
//  - OddBinQuarterForm: the bins 1 mod 4, with a bin above L/2 taken as the
//    conjugate of its mirror bin (a_m = D[4m+1], or conj D[L-4m-1]), one
//    complex inverse DFT of length L/4 by radix-2 decimation in frequency,
//    the twiddles z_n = w_L^n O[n], and t[n] = Re z_n, t[n + L/4] = -Im z_n.
//    Its first butterflies pair bin k with bin L/2 - k.
//  - OddBinPairForm: P_j = Y_j + conj Y_(L/2-j) and
//    M_j = (Y_j - conj Y_(L/2-j)) w_L^j for the odd j < L/4, each half by
//    the OddBinQuarterForm of length L/2 (on the P_j, and on the M_j, as its
//    odd bins j); the two give the even and the odd outputs t[2q], t[2q+1].
//
// CooleyTukey_8_H is the step of length 8 over the 4-point module, and 16
// over CooleyTukey_8_H, both with the quarter form; CooleyTukey_32_H is the
// step of length 32 over CooleyTukey_16_H with the quarter form;
// CooleyTukey_64_H is the step of length 64 with the quarter form whose even
// half is a step of length 32 over CooleyTukey_16_H with the pair form.
//
// Rotations w·v: a factor 1 or i costs nothing (i·(u + iv) = -v + iu); the
// angles pi/4 and 3*pi/4 take two products p = c·Re v, q = c·Im v and then
// (p - q, p + q) or (-(p + q), p - q); every other angle takes four products,
// (cos·Re v - sin·Im v, sin·Re v + cos·Im v). Signs are held, never formed:
// a negative cosine, a -Im z or a -(p + q) turns the next addition into a
// subtraction. In single precision each product by c is a step of its own,
// rounded at once, and each part of a four-product rotation is one step; all
// other sums are single-precision operations, each of two operands, grouped
// as written.
//
// Modules are values: they return their outputs (element precision, never
// stored, never scaled); the constants are looked up in the kernel's table
// by value, so a composite kernel whose table holds them can use them.
#ifndef QFX_SCHEMES_SPLIT_RADIX_HERMITIAN_H
#define QFX_SCHEMES_SPLIT_RADIX_HERMITIAN_H

#include <functional>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"

namespace qfxgen {

// The real-output module of length L = 8, 16, 32 or 64 with rotation r (odd):
// output n is output r*n mod L of the unrotated module.
std::vector<HeldValue> split_radix_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);

// The parts, for the modules above and for tests of them.
// HermitianSplitStep of length L = Y.length: `even` is the module of length
// L/2 on the even bins (run with the plain root), `odd` the odd part on the
// odd bins.
enum class OddBinForm { Quarter, Pair };
std::vector<HeldValue> hermitian_split_step(RealKernel& K, const HermitianSpectrum& Y, const HermitianModule& even,
                                            OddBinForm odd);
// The odd-bin parts of length L: odd[i] is bin 2i + 1 (i = 0 .. L/4 - 1);
// the result is t[0 .. L/2 - 1].
std::vector<HeldValue> odd_bin_quarter_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L);
std::vector<HeldValue> odd_bin_pair_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L);
// The complex inverse DFT of length M = a.size() (2, 4, 8, 16) by radix-2
// decimation in frequency, the outputs in natural order.
std::vector<HeldComplex> inverse_dft_radix2(RealKernel& K, const std::vector<HeldComplex>& a);
// CooleyTukey_2x4: the complex inverse DFT of length 8 with the root
// exp(+2*pi*i*r/8) (r odd): 2-point butterflies S[j] = z[j] + z[j+4],
// D[j] = z[j] - z[j+4]; D[j] times exp(+2*pi*i*r*j/8) (a factor +-1, +-i
// without products, the angles pi/4 and 3*pi/4 by two products as
// inverse_rotation); the complex Butterflies_4 with the root i^r on S (the
// even outputs) and on the twiddled D (the odd outputs), output
// t = k1 + 2*k2.
InverseComplexModule cooley_tukey_2x4_inverse();
// v times w_L^m for 0 <= m < L/2: the forms above by the angle (the general
// one is rotate_inverse).
HeldComplex inverse_rotation(RealKernel& K, const HeldComplex& v, int m, int L);

// The transform constants of length N = 8, 16, 32 or 64 in the kernel's
// table order, with their printed values (for real_inverse_table).
std::vector<InverseConstant> split_radix_hermitian_constants(int n);

}  // namespace qfxgen

#endif
