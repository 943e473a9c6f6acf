// Transforms by their definitions in extended precision, with every angle
// reduced exactly as an integer modulo the period before any real arithmetic,
// and the error measure the accuracy tests compare with their bounds.
#ifndef QFX_TEST_REFERENCE_H
#define QFX_TEST_REFERENCE_H

#include <cmath>
#include <complex>
#include <vector>

namespace qfxtest {

using Cx = std::complex<long double>;

// Cosine, sine and tangent in long double from its four basic operations
// only, accurate to about half a unit in the last place for |a| < 2^33.
// Every reference takes its trigonometric values from these rather than from
// the C library, whose long double functions differ from platform to
// platform and on x86 may be the x87 fcos/fsin/fptan instructions, which an
// emulated processor computes in double only. With these the references give
// the same bits wherever long double has a 64-bit significand.
long double cos_ext(long double a);
long double sin_ext(long double a);
long double tan_ext(long double a);

// X[k] = sum_n x[n] * exp(sign * 2*pi*i*n*k/N), sign = -1 forward, +1 inverse.
std::vector<Cx> dft(const std::vector<Cx>& x, int sign);

// exp(sign * 2*pi*i*m/N) for the integer m, reduced modulo N first.
Cx root(long m, long n, int sign);

// y[k] = sum_n x[n] cos(pi (2n+1)(2k+1) / (4N)).
std::vector<long double> dct4(const std::vector<long double>& x);

inline long double magnitude(long double v) { return fabsl(v); }
inline long double magnitude(const Cx& v) { return std::abs(v); }

// Largest |got[i] - want[i]| over the largest |want[i]|, for real or complex
// values of any precision against long double ones; a NaN where a value
// differs by a NaN, so that no bound is met.
template <class A, class B>
long double relative_error(const std::vector<A>& got, const std::vector<B>& want) {
  long double err = 0, mag = 0;
  for (size_t i = 0; i < got.size() && i < want.size(); ++i) {
    const long double e = magnitude(got[i] - want[i]);
    if (std::isnan(e)) return e;
    err = std::fmax(err, e);
    mag = std::fmax(mag, magnitude(want[i]));
  }
  return mag > 0 ? err / mag : err;
}

}  // namespace qfxtest

#endif
