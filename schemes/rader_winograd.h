// RaderWinograd: Rader's prime-length algorithm in Winograd form. The inputs
// other than x[0] are taken in the order x[g^q] (g the smallest primitive
// root of p), folded over the cosets of subgroups of the multiplicative
// group modulo p, and every multiplier is a real constant taken from the
// kernel spectrum B over N = p - 1 (or a constant of an inner stage). Every
// value keeps real coefficients in the inputs; a result with imaginary
// coefficients is carried as a real-coefficient value K and turned into i*K
// only when the output pair X[n], X[p-n] = R +/- i*K is formed.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_H
#define QFX_SCHEMES_RADER_WINOGRAD_H

#include <array>
#include <string>
#include <vector>

#include "schemes/complex_kernel.h"
#include "schemes/complex_layout.h"

namespace qfxgen {

// The smallest primitive root of p and the powers g^q mod p.
int smallest_primitive_root(int p);
long power_mod(long base, long exp, long mod);

// The kernel spectrum of the prime p (forward direction, root g):
// B[k] = sum over q of exp(-2*pi*i*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)).
// Returns num/den times the real or the imaginary part of B[k], computed with
// MPFR and rounded once to double or to float.
double rader_spectrum_f64(int p, int k, bool imag, long num, long den);
float rader_spectrum_f32(int p, int k, bool imag, long num, long den);
// The same for the kernel sequence of the root w^r, exp(-2*pi*i*r*g^(-q)/p),
// times sqrt(sqrt_factor).
double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);
float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);

// ---------------------------------------------------------------- RaderWinograd_5

// The values of the 5-point module: Z0 = y0 + (s1 + s2) and the parts m+, m-
// (real coefficients), E, F (to be multiplied by i) of the output pairs.
struct Winograd5Parts {
  CVal z0, m_plus, m_minus, e, f;
};

// Constant names: quarter = 1/4, ca = sin(2pi/5), cb = sin(4pi/5),
// ch = sqrt(5)/4.
struct Winograd5Consts {
  std::string quarter, ca, cb, ch;
};

// s1 = y1 + y4, d1 = y1 - y4, s2 = y2 + y3, d2 = y2 - y3;
// T = y0 - (s1 + s2)*(1/4); M = (s1 - s2)*ch; m+ = T + M; m- = T - M;
// E = ca*d1 + cb*d2; F = ca*d2 - cb*d1. With the plain forward root the
// outputs are Y1, Y4 = m+ -/+ i*E and Y2, Y3 = m- +/- i*F.
Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c);

// ---------------------------------------------------------------- RaderWinograd_13

// Constant names of the 13-point module: half, s = sqrt(3)/2, inv12 = 1/12,
// c[k-1], d[k-1] = 2*|Re B[k]|/12, 2*|Im B[k]|/12 (k = 1..5), u = sqrt(13)/12,
// s_half = s/2, s_sq = s*s.
struct Winograd13Consts {
  std::string half, s, inv12, u, s_half, s_sq;
  std::array<std::string, 5> c, d;
};

// Outputs of the forward 13-point module in natural order: the three-point
// stage on the cosets of {1, 3, 9}, the pair stage (c, 13 - c), the last
// stage, the spectrum products and the output parts R, K of every pair,
// joined as X[n] = R + i*K, X[13-n] = R - i*K for n = 1, 2, 3, 5 and
// X[n] = R - i*K, X[13-n] = R + i*K for n = 4, 6.
std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c);

}  // namespace qfxgen

#endif
