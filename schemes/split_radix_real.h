// SplitRadixReal: the real-input DFT of length N = 8, 16, 32 and 64 as one
// radix-4 decimation-in-time step over the residue classes of the input index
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
// Values are held values (algebra/layouts.h); the scheme speaks of the
// negated imaginary part nim(V) (V = re - i*nim) of each complex value. A
// component may be held negative: a difference formed the other way round.
// Where a component's orientation is a choice, the builder takes it by fixed
// rules of its own (split_radix_real.cpp), and the orientation of each
// imaginary output decides its form: s*v or 0 - s*v, and so the sign of a
// zero result.
//
// Modules are values: they return their outputs (unscaled, element
// precision) and never store. In single precision every product by cos(pi/4)
// is a DoubleProductRule step of its own and every rotation component is one
// step (two products and their sum in double, rounded once); all other sums
// are single-precision operations.
#ifndef QFX_SCHEMES_SPLIT_RADIX_REAL_H
#define QFX_SCHEMES_SPLIT_RADIX_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The negated imaginary part of V, as the scheme carries it.
inline HeldValue nim(const HeldComplex& v) { return negated(v.im); }

// Everything one SplitRadixReal step forms: the class spectra (index r =
// residue class), the twiddled terms of j = 1..L/2-1 (index j; entry 0
// unused) and the outputs.
struct SplitRadixRealParts {
  RealSpectrum M[4];
  std::vector<HeldComplex> T1, T2, T3;
  RealSpectrum out;
};

// The module of length N (8, 16, 32, 64) on y[0..N-1]. The kernel's table
// must hold the constants that split_radix_real_constant_names(N) lists.
SplitRadixRealParts split_radix_real_parts(RealKernel& K, const std::vector<HeldValue>& y);
// As a RealModule: with an odd root power r, output k is the plain output
// r*k mod N (conjugated above N/2), the same operations; no output is a
// product step, so `last` changes nothing.
RealSpectrum split_radix_real(RealKernel& K, const std::vector<HeldValue>& y, int root = 1, bool last = false);
// SplitRadixReal_8 with the rotated root w8^3: the same classes and
// products, the root on the twiddles instead of a permutation of the
// outputs. With E_r, F_r the sum and difference of class r, u = c*F1 and
// v = c*F3: X[0] = (E0 + E2) + (E1 + E3), X[4] = (E0 + E2) - (E1 + E3),
// X[2] = (E0 - E2) + i*(E1 - E3); V = v - u, W = v + u,
// X[1] = (F0 + V) + i*(F2 - W), X[3] = (F0 - V) - i*(F2 + W). Root w8 is
// split_radix_real itself.
RealSpectrum split_radix_real_8_rotated(RealKernel& K, const std::vector<HeldValue>& y, int root, bool last = false);

// Table names of the constants: "cos_pi_4" and, for a rotation angle
// pi*m/d strictly between 0 and pi/4, "cos_<m>pi_<d>" and "sin_<m>pi_<d>"
// (m = 1 written as "pi_<d>").
std::string split_radix_cos_name(int m, int d);
std::string split_radix_sin_name(int m, int d);
// The constants a kernel of length N uses, cos(pi/4) first.
std::vector<std::string> split_radix_real_constant_names(int n);
// Adds the named constants to the table in the order given, each checked
// against its printed value; the set must be split_radix_real_constant_names(N).
void split_radix_real_constants(RealKernel& K, int n, const std::vector<std::string>& order,
                                const std::vector<std::string>& printed);

}  // namespace qfxgen

#endif
