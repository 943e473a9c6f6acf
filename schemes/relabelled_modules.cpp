/*
 * Serves every root power prime to the length by one run of the plain module and a reordering of
 * its outputs.
 */
#include "relabelled_modules.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {

InverseComplexModule relabelled_inverse(const InverseComplexModule& plain, int length) {
  return [plain, length](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    if (static_cast<int>(z.size()) != length) throw std::runtime_error("relabelled module: wrong number of inputs");
    if (std::gcd(r, length) != 1) throw std::runtime_error("relabelled module: root power not prime to the length");
    const std::vector<StepComplex> y1 = plain(K, z, 1);
    std::vector<StepComplex> y(length);
    // The second remainder keeps the index in range for negative r: r = -1, n = 2, length 5 reads
    // output 3.
    for (int n = 0; n < length; ++n) y[n] = y1[((static_cast<long>(r) * n) % length + length) % length];
    return y;
  };
}

}  // namespace qfxgen
