// The last step of a Hartley kernel that forms its cosine and sine sums by a
// real-input DFT: for one bin X[j] = C[j] - i*S[j] of each pair {j, N-j},
// H[j] = C[j] + S[j] and H[N-j] = C[j] - S[j] in the element precision; the
// real bins give H[0] = C[0] and, for even N, H[N/2] = C[N/2]. The
// representative of a pair may be either member: the bin of N-j is the
// conjugate of that of j, so the two outputs just change places.
#ifndef QFX_SCHEMES_HARTLEY_JOIN_C_H
#define QFX_SCHEMES_HARTLEY_JOIN_C_H

#include <map>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// `bins`: X[0], X[N/2] for even N (real), and one bin of every other pair,
// each a rounded value. Returns H[0 .. N-1], unscaled.
std::vector<HeldValue> hartley_join_c(RealKernel& K, const std::map<int, HeldComplex>& bins);
// The same for a transform of length n inside a kernel (a module).
std::vector<HeldValue> hartley_join_c(RealKernel& K, const std::map<int, HeldComplex>& bins, int n);

// The bins of a half spectrum X[0 .. N/2] as hartley_join_c takes them.
std::map<int, HeldComplex> half_spectrum_bins(const RealSpectrum& X);

}  // namespace qfxgen

#endif
