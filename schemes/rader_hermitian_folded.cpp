#include "rader_hermitian_folded.h"

#include <mpfr.h>

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

double rader_hermitian_folded_constant(int p, int k, bool imag) {
  // B[k] = sum over q of exp(+2*pi*i*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)),
  // angles reduced as integers modulo p(p-1).
  const long n = p - 1, pn = static_cast<long>(p) * n;
  const long ginv = power_mod(smallest_primitive_root(p), n - 1, p);
  mpfr_t sum, term, angle, root3;
  mpfr_inits2(256, sum, term, angle, root3, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_zero(sum, 1);
  for (long q = 0; q < n; ++q) {
    const long a = ((power_mod(ginv, q, p) * n - k * q * p) % pn + pn) % pn;
    mpfr_const_pi(angle, MPFR_RNDN);
    mpfr_mul_si(angle, angle, 2 * a, MPFR_RNDN);
    mpfr_div_si(angle, angle, pn, MPFR_RNDN);
    if (imag) mpfr_sin(term, angle, MPFR_RNDN);
    else mpfr_cos(term, angle, MPFR_RNDN);
    mpfr_add(sum, sum, term, MPFR_RNDN);
  }
  // |part| * 2/(p-1) * sqrt(3)/2 = |part| * sqrt(3)/(p-1).
  mpfr_abs(sum, sum, MPFR_RNDN);
  mpfr_sqrt_ui(root3, 3, MPFR_RNDN);
  mpfr_mul(sum, sum, root3, MPFR_RNDN);
  mpfr_div_si(sum, sum, n, MPFR_RNDN);
  const double d = mpfr_get_d(sum, MPFR_RNDN);
  mpfr_clears(sum, term, angle, root3, static_cast<mpfr_ptr>(nullptr));
  if (!(d > 0)) throw std::runtime_error("RaderWinograd_H: a vanishing folded constant");
  return d;
}

}  // namespace qfxgen
