/*
 * Computes one kernel-spectrum magnitude already multiplied by sqrt(3)/(p-1), holding 256 bits up
 * to the end so that the result is rounded to double just once.
 */
#include "rader_hermitian_folded.h"

#include <mpfr.h>

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

double rader_hermitian_folded_constant(int p, int k, bool imag) {
  // B[k], the spectrum of the inverse root.
  const long n = p - 1;
  mpfr_t sum, root3;
  mpfr_inits2(256, sum, root3, static_cast<mpfr_ptr>(nullptr));
  rader_inverse_spectrum_sum(sum, p, 1, k, imag);
  // |part| * 2/(p-1) * sqrt(3)/2 = |part| * sqrt(3)/(p-1).
  mpfr_abs(sum, sum, MPFR_RNDN);
  mpfr_sqrt_ui(root3, 3, MPFR_RNDN);
  mpfr_mul(sum, sum, root3, MPFR_RNDN);
  mpfr_div_si(sum, sum, n, MPFR_RNDN);
  const double d = mpfr_get_d(sum, MPFR_RNDN);
  mpfr_clears(sum, root3, static_cast<mpfr_ptr>(nullptr));
  // Written as a negation, the test stops a NaN as well as a zero.
  if (!(d > 0)) throw std::runtime_error("RaderWinograd_H: a vanishing folded constant");
  return d;
}

}  // namespace qfxgen
