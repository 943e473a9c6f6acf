// A RaderWinograd_p_R module written for the plain root (a RaderRealForm of
// schemes/rader_real_prime.h), run with the rotated root w_p^r inside a
// composite kernel.
//
// The rotated module performs the operations of the plain one on the same
// operands, each spectrum value of the plain kernel sequence replaced by
// the same part (bin, real or imaginary part) of the spectrum B_r of the
// rotated sequence w_p^(r*g^-q): the table holds the magnitudes, and where
// the sign of a part differs from the plain one, the product term takes
// the other sign. The sums after the products take the held signs by the
// rule of held_sum (an addition and a subtraction exchange roles, or the
// operands of a subtraction change places), so that every value equals, up
// to its sign, the plain module's value evaluated with the signed rotated
// spectrum. Each output's last sum is a difference or a sum of one sign:
// a difference is taken the way round that delivers the part with its own
// sign, or reversed (held negative) where the kernel takes it so; a sum of
// terms of one sign has that sign, which must be the kernel's.
#ifndef QFX_SCHEMES_RADER_REAL_ROTATED_H
#define QFX_SCHEMES_RADER_REAL_ROTATED_H

#include <set>
#include <string>
#include <vector>

#include "schemes/rader_real_prime.h"
#include "algebra/layouts.h"

namespace qfxgen {

// A table entry of the module that is a spectrum magnitude: Re B[k]
// (imag false) or Im B[k]; for k = 0 and k = L/2 the nonzero part.
struct RaderSpectrumEntry {
  std::string name;
  int k = 0;
  bool imag = false;
};

// The plain form with the product terms of the spectrum entries signed for
// the root w_p^r, and its outputs oriented so that the imaginary parts of
// the bins in `reversed` come out reversed and every other part with its
// own sign. `taken_reversed` names values after the products whose
// difference is taken the other way round and held negated (written
// "-(terms negated)"): where the rule of held_sum alone would force an
// output's sign the other way, the module's own choice of orientation on
// the way from the products to the outputs. Throws on a formula with a
// spectrum entry, an output or a value taken reversed that is not a flat
// sum of terms, on a value taken reversed that is no difference, and on an
// output whose sign is forced the other way.
RaderRealForm rotated_rader_real_form(const RaderRealForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed = {});

// The rotated form as a RealModule (it runs with the root power r only).
RealModule rader_real_rotated(const RaderRealForm& plain, int r, const std::vector<RaderSpectrumEntry>& entries,
                              const std::set<int>& reversed, const std::set<std::string>& taken_reversed = {});

}  // namespace qfxgen

#endif
