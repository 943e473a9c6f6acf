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
// Complex values are carried as two real components, the real part and the
// negated imaginary part (V = re - i*nim). A component may be carried with
// its sign reversed (node = -value): a difference formed the other way round.
// Where a component's orientation is a choice, the builder takes it by fixed
// rules (split_radix_real.cpp), and the orientation of each imaginary output
// decides its form: s*v or 0 - s*v, and so the sign of a zero result.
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

namespace qfxgen {

// A carried real component: its value is sign * (the value of node).
struct Comp {
  int node = -1;
  int sign = +1;
};

// A complex value in carried form: V = re - i*nim.
struct Carried {
  Comp re, nim;
};

// Outputs k = 0..L/2 of a real-input module of length L (RealInputForm);
// bins 0 and L/2 are real (nim unset).
struct HalfSpectrum {
  int length = 0;
  std::vector<Carried> bin;
};

// Butterflies_2_R and Butterflies_4_R without their scale step, on the
// element-precision values y.
HalfSpectrum butterflies_2_r(RealKernel& K, const std::vector<int>& y);
HalfSpectrum butterflies_4_r(RealKernel& K, const std::vector<int>& y);

// Everything one SplitRadixReal step forms: the class spectra (index r =
// residue class), the twiddled terms of j = 1..L/2-1 (index j; entry 0
// unused) and the outputs.
struct SplitRadixRealParts {
  HalfSpectrum M[4];
  std::vector<Carried> T1, T2, T3;
  HalfSpectrum out;
};

// The module of length N (8, 16, 32, 64) on y[0..N-1]. The kernel's table
// must hold the constants that split_radix_real_constant_names(N) lists.
SplitRadixRealParts split_radix_real_parts(RealKernel& K, const std::vector<int>& y);
HalfSpectrum split_radix_real(RealKernel& K, const std::vector<int>& y);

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

// Stores the outputs of a real forward kernel: every real part as s*v, every
// imaginary part as s*v or 0 - s*v by its carried orientation. `negated`
// lists the bins whose imaginary part is formed as 0 - s*v; the builder's
// forms must agree with it.
void split_radix_real_outputs(RealKernel& K, const HalfSpectrum& X, const std::vector<int>& negated);

// Checks that an output component is exactly the value of a formula written
// out by hand ("(sum)*s" or "0 - s*(sum)" over the names in `b`): the same
// operations on the same operands, and the same output form. Throws otherwise.
void expect_split_radix_output(RealKernel& K, const HalfSpectrum& X, Slot s, const std::string& text,
                               const Bindings& b);
// The same for a carried component formed inside the module (a twiddled
// term): `node` must be the value of `formula`, carried with `sign`.
void expect_split_radix_value(RealKernel& K, const std::string& what, Comp v, const std::string& formula,
                              int sign, const Bindings& b);

}  // namespace qfxgen

#endif
