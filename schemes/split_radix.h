// SplitRadix on held values (algebra/layouts.h), the powers of two 8, 16, 32
// and 64, in two forms.
//
// The real-input form (_r): the real-input DFT of length N as one radix-4
// decimation-in-time step over the residue classes of the input index
// modulo 4, in split-radix grouping. Each class x[4m + r] (r = 0, 2, 1, 3) is
// transformed by the real-input module of length L = N/4 (Butterflies_2_R,
// Butterflies_4_R, SplitRadixReal_8, SplitRadixReal_16); the class outputs
// M_r[j], j = 0..L/2, take the twiddles T2 = w^(2j) M2, T1 = w^j M1,
// T3 = w^(3j) M3 (w = exp(-2 pi i / N)); then A = M0 + T2, B = M0 - T2,
// G = T1 + T3, H = T1 - T3 and
//   X[j] = A + G,  X[N/2 - j] = conj(A - G),
//   X[N/4 + j] = B - iH,  X[N/4 - j] = conj(B + iH).
// The even half (classes 0 and 2) is not split again.
//
// The scheme speaks of the negated imaginary part nim(V) (V = re - i*nim)
// of each complex value. A component may be held negative: a difference
// formed the other way round. Where a component's orientation is a choice,
// the builder takes it by the fixed rules of SplitRadixSums, and the
// orientation of each imaginary output decides its form: s*v or 0 - s*v, and
// so the sign of a zero result.
//
// In single precision every product by cos(pi/4) is a DoubleProductRule step
// of its own and every rotation component is one step (two products and
// their sum in double, rounded once); all other sums are single-precision
// operations.
//
// The Hermitian-input form (_h): the real-output modules, a split radix on
// the spectrum. A module of length L takes a Hermitian half spectrum Y[0]
// (real), Y[1 .. L/2-1] (complex, already doubled) and Y[L/2] (real) and
// returns the L real values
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
// Modules are values: they return their outputs (unscaled, element
// precision) and never store; the Hermitian-input form looks its constants
// up in the kernel's table by value, so a composite kernel whose table holds
// them can use them. The per-length modules and constant lists are in
// modules/split_radix/.
#ifndef QFX_SCHEMES_SPLIT_RADIX_H
#define QFX_SCHEMES_SPLIT_RADIX_H

#include <functional>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "gen/frame.h"

namespace qfxgen {

// ---------------------------------------------------------------- the real-input form

// The negated imaginary part of V, as the scheme carries it.
inline HeldValue nim(const HeldComplex& v) { return negated(v.im); }

// The table name of cos(pi/4), the first constant of every length.
inline const char* const kSplitRadixCosPi4 = "cos_pi_4";

// The orientation rules of the real-input form (a component held negative
// stands for the negative of its node). Real parts: a sum or difference of
// equally oriented parts keeps their orientation; of a reversed and a plain
// part it is formed in the plain orientation. Negated imaginary parts: a sum
// of equally oriented parts keeps it; a sum of a reversed and a plain part is
// formed reversed (reversed minus plain); a difference of equally oriented
// parts is formed the other way round (second minus first) and so comes out
// reversed; a difference of a reversed and a plain part is their sum, in the
// first one's orientation. These make An = M0n + T2n, B's component
// T2n - M0n, Gn = T1n + T3n and H's component T3n - T1n, and the imaginary
// output forms that follow from them. (A real-part sum is held_sum's rule;
// the others differ from it where a difference of equally oriented parts is
// formed.)
struct SplitRadixSums {
  RealKernel& K;

  HeldValue sum_re(HeldValue x, HeldValue y) { return held_sum(K, {term(x), term(y)}); }
  HeldValue diff_re(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.sub(x.v.node, y.v.node), x.neg};
    return {K.add(x.v.node, y.v.node), x.neg};
  }
  HeldValue sum_nim(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.add(x.v.node, y.v.node), x.neg};
    if (x.neg) return {K.sub(x.v.node, y.v.node), true};
    return {K.sub(y.v.node, x.v.node), true};
  }
  HeldValue diff_nim(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.sub(y.v.node, x.v.node), !x.neg};
    return {K.add(x.v.node, y.v.node), x.neg};
  }

  HeldComplex add(const HeldComplex& x, const HeldComplex& y) {
    return carried(sum_re(x.re, y.re), sum_nim(nim(x), nim(y)));
  }
  HeldComplex sub(const HeldComplex& x, const HeldComplex& y) {
    return carried(diff_re(x.re, y.re), diff_nim(nim(x), nim(y)));
  }
  // The value re - i*n.
  static HeldComplex carried(HeldValue re, HeldValue n) { return {re, negated(n)}; }
};

// Everything one real-input step forms: the class spectra (index r =
// residue class), the twiddled terms of j = 1..L/2-1 (index j; entry 0
// unused) and the outputs.
struct SplitRadixRParts {
  RealSpectrum M[4];
  std::vector<HeldComplex> T1, T2, T3;
  RealSpectrum out;
};

// The module of length N (8, 16, 32, 64) on y[0..N-1]. The kernel's table
// must hold the constants that split_radix_r_constant_names(N) lists.
SplitRadixRParts split_radix_r_parts(RealKernel& K, const std::vector<HeldValue>& y);
// As a real-input module: with an odd root power r, output k is the plain output
// r*k mod N (conjugated above N/2), the same operations; no output is a
// product step, so `last` changes nothing.
RealSpectrum split_radix_r(RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call = {});

// Table names of the constants: "cos_pi_4" and, for a rotation angle
// pi*m/d strictly between 0 and pi/4, "cos_<m>pi_<d>" and "sin_<m>pi_<d>"
// (m = 1 written as "pi_<d>").
std::string split_radix_cos_name(int m, int d);
std::string split_radix_sin_name(int m, int d);
// The constants a kernel of length N uses, cos(pi/4) first.
std::vector<std::string> split_radix_r_constant_names(int n);
// Adds the named constants to the table in the order given, each checked
// against its printed value; the set must be split_radix_r_constant_names(N).
void split_radix_r_constants(RealKernel& K, int n, const std::vector<std::string>& order,
                             const std::vector<std::string>& printed);

// ---------------------------------------------------------------- the Hermitian-input form

// The real-output module of length L = 8, 16, 32 or 64 with rotation r (odd):
// output n is output r*n mod L of the unrotated module.
std::vector<HeldValue> split_radix_h(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call = {});

// The parts, for the modules above and for tests of them.
// HermitianSplitStep of length L = Y.length: `even` is the module of length
// L/2 on the even bins (run with the plain root), `odd` the odd part on the
// odd bins.
enum class OddBinForm { Quarter, Pair };
std::vector<HeldValue> hermitian_split_step(RealKernel& K, const HermitianSpectrum& Y,
                                            const Module<HermitianInputForm>& even,
                                            OddBinForm odd);
// The odd-bin parts of length L: odd[i] is bin 2i + 1 (i = 0 .. L/4 - 1);
// the result is t[0 .. L/2 - 1].
std::vector<HeldValue> odd_bin_quarter_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L);
std::vector<HeldValue> odd_bin_pair_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L);
// The complex inverse DFT of length M = a.size() (2, 4, 8, 16) by radix-2
// decimation in frequency, the outputs in natural order.
std::vector<HeldComplex> inverse_dft_radix2(RealKernel& K, const std::vector<HeldComplex>& a);
// v times w_L^m for 0 <= m < L/2: the forms above by the angle (the general
// one is rotate_inverse).
HeldComplex inverse_rotation(RealKernel& K, const HeldComplex& v, int m, int L);

// The names the checks of the split-radix inverse kernels give the bins of
// their half spectrum of length L: X0 and X<L/2> the real bins, D<k>re and
// D<k>im the inner bins k = 1 .. L/2 - 1.
Bindings split_radix_h_bindings(const HermitianSpectrum& S);

}  // namespace qfxgen

#endif
