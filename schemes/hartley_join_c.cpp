/*
 * Joins one bin of each pair {j, N-j} into the N Hartley outputs, throwing if an output is formed
 * twice or never, so an incomplete or overlapping bin set stops the build.
 */
#include "hartley_join_c.h"

#include <stdexcept>
#include <string>

namespace qfxgen {

std::vector<HeldValue> hartley_join_c(RealKernel& K, const std::map<int, HeldComplex>& bins) {
  return hartley_join_c(K, bins, K.length());
}

std::vector<HeldValue> hartley_join_c(RealKernel& K, const std::map<int, HeldComplex>& bins, int N) {
  std::vector<HeldValue> h(N);
  auto set = [&](int k, HeldValue v) {
    if (!absent(h[k])) throw std::runtime_error(K.kernel().name + ": H[" + std::to_string(k) + "] formed twice");
    h[k] = v;
  };
  for (const auto& [j, X] : bins) {
    if (j < 0 || j >= N) throw std::runtime_error(K.kernel().name + ": no bin " + std::to_string(j));
    if (X.re.open || X.im.open) throw std::runtime_error(K.kernel().name + ": an open value in the last step");
    if (j == 0 || 2 * j == N) {
      set(j, X.re);
      continue;
    }
    // A bin holds Im X = -S, so S is the negated imaginary part. For N = 8, bin 3 fills H[3] with
    // C + S and H[5] with C - S; passing bin 5 as well would throw.
    const HeldValue S = negated(X.im);
    set(j, held_sum(K, {term(X.re), term(S)}));
    set(N - j, held_sum(K, {term(X.re), term(S, -1)}));
  }
  for (int k = 0; k < N; ++k)
    if (absent(h[k])) throw std::runtime_error(K.kernel().name + ": no bin gives H[" + std::to_string(k) + "]");
  return h;
}

std::map<int, HeldComplex> half_spectrum_bins(const RealSpectrum& X) {
  std::map<int, HeldComplex> b;
  for (int k = 0; k < static_cast<int>(X.size()); ++k) b[k] = X[k];
  return b;
}

}  // namespace qfxgen
