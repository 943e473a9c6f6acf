// The kernel spectrum magnitudes of a Rader prime as a table holds them,
// checked against the values its documentation prints.
#ifndef QFX_SCHEMES_PRINTED_SPECTRUM_H
#define QFX_SCHEMES_PRINTED_SPECTRUM_H

#include <array>
#include <string>
#include <vector>

namespace qfxgen {

// A bin whose magnitudes are printed, with the units in the last place each
// printed value lies from the nearest double.
struct PrintedSpectrum {
  int k;
  const char* re;
  int re_ulps;
  const char* im;
  int im_ulps;
};

// |num/den * Re B[k]| and |num/den * Im B[k]| of the prime p
// (rader_spectrum_f64), each checked against its printed value where
// `printed` lists the bin k; the checks are labelled re_name and im_name.
std::array<double, 2> printed_spectrum_f64(int p, int k, long num, long den, const std::vector<PrintedSpectrum>& printed,
                                           const std::string& re_name, const std::string& im_name);

}  // namespace qfxgen

#endif
