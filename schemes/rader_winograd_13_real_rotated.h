// RaderWinograd_13_R with a rotated root w13^r, for the 13-point modules of
// the composite lengths 26, 39 and 52 (root w13^(N/13)).
//
// The module performs the operations of RaderWinograd_13_R with the plain
// root (schemes/rader_winograd_real.h), in the same association and the
// same precisions, with every spectrum value of the plain kernel sequence
// replaced by the same part (bin, real or imaginary part) of the spectrum
// B_r of the rotated sequence w13^(r*2^-q). The table holds only the
// magnitudes; each sign of B_r is carried by the sums the product enters
// (held_sum: an addition and a subtraction exchange roles, or the operands
// of a subtraction change places), so that every value equals, up to its
// sign, the plain module's value evaluated with the signed rotated values.
// Output m is A[m] = sum over j of a[j]*w13^(r*j*m). Each output is one
// addition or subtraction of two values; where it is a subtraction, the
// module delivers the imaginary part with its own sign or reversed (held
// negative, the difference taken the other way round) as the kernel takes
// it; where it is a sum of two values of one sign, that sign is forced and
// must be the kernel's.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_REAL_ROTATED_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_REAL_ROTATED_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The names of the module's table entries: half = 1/2, c3 = sin(pi/3),
// k0 = 1/12, kr<k> = 2*|Re B_r[k]|/12 and ki<k> = 2*|Im B_r[k]|/12 for
// k = 1..5, k6 = sqrt(13)/12, h = c3/2, t = c3*c3. A kernel adds them in
// its own table order.
const std::vector<std::string>& rader_winograd_13_rotated_names();
// The value of an entry by its rule for the root w13^r (the spectrum values
// exact, rounded once; h the exact half of the double c3, t the double
// product c3*c3).
double rader_winograd_13_rotated_constant(int r, const std::string& name);

// The module as a RealModule; it runs with the root power it is made for.
// `reversed`: the m (1..6) whose Im A[m] it delivers reversed.
RealModule rader_winograd_13_rotated(int r, const std::set<int>& reversed);

// Options of a module that shares its kernel's table with other modules.
struct RaderWinograd13RealOptions {
  // The table entry of each of the module's names above (a name not listed
  // is its own entry).
  std::map<std::string, std::string> entries;
  // Inputs may be held negated (a sign taken into the first sum that uses
  // the value); an output that is a sum of two values of one sign is then
  // handed on with the sign it comes out with, and `reversed` names only
  // the differences delivered reversed.
  bool held_signs = false;
};
RealModule rader_winograd_13_rotated(int r, const std::set<int>& reversed, const RaderWinograd13RealOptions& options);

}  // namespace qfxgen

#endif
