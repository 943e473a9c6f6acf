/*
 * Takes the absolute real and imaginary parts of one scaled spectrum bin and passes them through
 * printed_f64 for each row of that bin; the result replaces the value, and an unlisted bin is
 * returned unchecked.
 */
#include "schemes/printed_spectrum.h"

#include <cmath>

#include "gen/frame.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::array<double, 2> printed_spectrum_f64(int p, int k, long num, long den, const std::vector<PrintedSpectrum>& printed,
                                           const std::string& re_name, const std::string& im_name) {
  double re = std::fabs(rader_spectrum_f64(p, k, false, num, den));
  double im = std::fabs(rader_spectrum_f64(p, k, true, num, den));
  const std::string of = " of " + std::to_string(p);
  for (const PrintedSpectrum& ps : printed)
    if (ps.k == k) {
      re = printed_f64(re_name + of, re, ps.re, ps.re_ulps);
      im = printed_f64(im_name + of, im, ps.im, ps.im_ulps);
    }
  return {re, im};
}

}  // namespace qfxgen
