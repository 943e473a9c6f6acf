// Transforms by their definitions in extended precision, with every angle
// reduced exactly as an integer modulo N before any real arithmetic.
#ifndef QFX_TEST_REFERENCE_H
#define QFX_TEST_REFERENCE_H

#include <complex>
#include <vector>

namespace qfxtest {

using Cx = std::complex<long double>;

// X[k] = sum_n x[n] * exp(sign * 2*pi*i*n*k/N), sign = -1 forward, +1 inverse.
std::vector<Cx> dft(const std::vector<Cx>& x, int sign);

// exp(sign * 2*pi*i*m/N) for the integer m, reduced modulo N first.
Cx root(long m, long n, int sign);

// Largest |a[i] - b[i]| over the largest |b[i]|.
long double relative_error(const std::vector<Cx>& a, const std::vector<Cx>& b);

}  // namespace qfxtest

#endif
