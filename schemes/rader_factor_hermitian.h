// The real inverse kernels of the lengths N = p*c whose prime factor p runs
// RaderWinograd and whose cofactor c (2, 3 or 4) is coprime to it: one
// GoodThomas_H form over the two factors, the first on the spectrum and the
// other producing the outputs, no twiddle factors.
//
// Every module's root is rotated by the other factor reduced modulo its own
// length: the prime's module by r = c, the cofactor's by p mod c. The
// prime's module keeps every operation of the standalone kernel of length p
// and takes the multipliers of the rotated kernel spectrum B_r in the same
// places; its table holds their magnitudes. The inner bins enter doubled
// (by 2.0, or folded into a module's first product), bin 0 and bin N/2 as
// read. Each output is scaled as its last operation. The three formats of a
// length read the bins from their own positions and run one computation.
#ifndef QFX_SCHEMES_RADER_FACTOR_HERMITIAN_H
#define QFX_SCHEMES_RADER_FACTOR_HERMITIAN_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "schemes/good_thomas_hermitian.h"

namespace qfxgen {

// A constant of the kernel's table as its documentation prints it; `ulps`:
// the units in the last place it lies from the double nearest to its rule.
struct RaderFactorConstant {
  const char* name;
  const char* value;
  int ulps = 0;
};

// One kernel of such a length. `form` holds the two factors and their
// modules (form.n1 runs first, on the spectrum); `prime` names the factor
// that runs RaderWinograd and `rotation` its root's rotation as documented
// (checked against Good's map); `rule` gives each constant's value by its
// definition, for the rotated spectrum.
struct RaderFactorInverse {
  const char* file = nullptr;
  const char* scheme = nullptr;
  GoodThomasH form;
  int prime = 0;
  int rotation = 0;
  std::vector<RaderFactorConstant> constants;
  std::function<double(const std::string&)> rule;
  // Bins whose imaginary part is read without the doubling: the module
  // folds the 2 into its first product with it.
  std::set<int> undoubled_im = {};
  InverseCounts counts = {};
};

// The rotation of the root of the module of `factor` in the GoodThomas_H
// form of n1 x n2: the other factor modulo `factor`.
int rader_factor_rotation(int n1, int n2, int factor);

// Builds the kernel: its table (2.0 in 64f, the constants in the order
// given, 2.0 as a single in 32f, the scale values), the doubled half
// spectrum, the GoodThomas_H form, the scaled outputs; checks the stated
// operation counts.
KernelSpec rader_factor_inverse(Format fmt, Prec p, const RaderFactorInverse& kernel);

}  // namespace qfxgen

#endif
