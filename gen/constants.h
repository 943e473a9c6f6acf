// Transform constants, computed with MPFR at a working precision far beyond
// double and rounded once to the element type (never through libm).
#ifndef QFXGEN_CONSTANTS_H
#define QFXGEN_CONSTANTS_H

#include <string>

namespace qfxgen {

// Correctly rounded cos(2*pi*p/q) and sin(2*pi*p/q); p is reduced modulo q as
// an integer before any real arithmetic.
double cos2pi_f64(long p, long q);
double sin2pi_f64(long p, long q);
float cos2pi_f32(long p, long q);
float sin2pi_f32(long p, long q);

// The nearest double and float to 1/n.
double recip_f64(long n);
float recip_f32(long n);

// The double-precision scale value 1/sqrt(n): 1 divided by the double square
// root of n, each operation rounded to nearest (one unit off the nearest value
// for some n), and the float nearest to that double.
double rsqrt_scale_f64(long n);
float rsqrt_scale_f32(long n);
// The float nearest to the exact 1/sqrt(n), and the double nearest to it.
float rsqrt_exact_f32(long n);
double rsqrt_exact_f64(long n);

// A value printed in a text, read with correct rounding to double.
double parse_printed(const std::string& text);

// Shortest decimal text that reads back as the same double (or float).
std::string shortest(double v);
std::string shortest(float v);

// A C++ literal that denotes exactly this value (hexadecimal floating form).
std::string hex_literal(double v);
std::string hex_literal(float v);

}  // namespace qfxgen

#endif
