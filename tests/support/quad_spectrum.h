// Quadruple-precision helpers of the written-step tests of the Rader
// kernels: powers modulo a prime, the spectrum of a Rader kernel sequence,
// and the checks that tie a stored magnitude to its formula.
#ifndef QFX_TEST_QUAD_SPECTRUM_H
#define QFX_TEST_QUAD_SPECTRUM_H

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>

#include "power_mod.h"

namespace qfxtest {
namespace quad {

using Quad = __float128;

inline const Quad kPi = 4 * atanq(static_cast<Quad>(1));

// b^e mod m.
inline long pmod(long b, long e, long m) { return power_mod(b, e, m); }

// B[k] = sum over q of exp(dir*2*pi*i*r*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)),
// each angle reduced to a whole fraction of 2*pi before it is formed.
inline void rader_spectrum(int p, int g, int dir, int r, int k, Quad& re, Quad& im) {
  const long n = p - 1, pn = static_cast<long>(p) * n, ginv = pmod(g, p - 2, p);
  re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long a = ((dir * (r * pmod(ginv, q, p) % p) * n - k * q * p) % pn + pn) % pn;
    const Quad angle = 2 * kPi * static_cast<Quad>(a) / static_cast<Quad>(pn);
    re += cosq(angle), im += sinq(angle);
  }
}

// The sign a product takes from a spectrum part (which must not vanish).
inline int sign_of(Quad v) {
  EXPECT_GT(fabsq(v), static_cast<Quad>(1e-20)) << "a vanishing part of a spectrum";
  return v < 0 ? -1 : +1;
}

// A printed magnitude, within one unit of the double nearest to its
// formula's value.
inline double printed(double value, Quad formula) {
  const double d = static_cast<double>(fabsq(formula));
  EXPECT_LE(std::fabs(value - d), std::nextafter(d, 2.0) - d) << value;
  return value;
}

}  // namespace quad
}  // namespace qfxtest

#endif
