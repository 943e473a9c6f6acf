/*
 * Composes two smaller complex modules into one of length r1*r2, with the twiddles between them;
 * both stages receive the same kernel and column.
 */
#include "cooley_tukey_columns.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {

ComplexModule cooley_tukey_complex(int r1, int r2, ComplexModule first, ComplexModule second) {
  return [r1, r2, first, second](RealKernel& K, const std::vector<HeldComplex>& y, int root, int column) {
    const int L = r1 * r2;
    if (static_cast<int>(y.size()) != L) throw std::runtime_error("CooleyTukey: wrong number of values");
    // A negative root is brought into range first: -1 with L = 15 becomes 14. Being prime to L, it
    // stays prime to r1 and r2 when reduced for each stage.
    const int r = ((root % L) + L) % L;
    if (std::gcd(r, L) != 1) throw std::runtime_error("CooleyTukey: root power not prime to the length");
    std::vector<std::vector<HeldComplex>> u(r2);
    for (int c = 0; c < r2; ++c) {
      std::vector<HeldComplex> sub;
      for (int j = 0; j < r1; ++j) sub.push_back(y[c + r2 * j]);
      u[c] = first(K, sub, r % r1, column);
      if (static_cast<int>(u[c].size()) != r1) throw std::runtime_error("CooleyTukey: first module's outputs");
    }
    std::vector<HeldComplex> out(L);
    for (int k1 = 0; k1 < r1; ++k1) {
      std::vector<HeldComplex> col;
      // The twiddle is 1 when c or k1 is 0, so no product is formed there. For r1 = 3, r2 = 5, r =
      // 2, c = 2 and k1 = 2 the exponent is 8 of 15.
      for (int c = 0; c < r2; ++c)
        col.push_back(c == 0 || k1 == 0 ? u[c][k1] : twiddle(K, u[c][k1], (static_cast<long>(r) * c * k1) % L, L));
      const std::vector<HeldComplex> z = second(K, col, r % r2, column);
      if (static_cast<int>(z.size()) != r2) throw std::runtime_error("CooleyTukey: second module's outputs");
      for (int k2 = 0; k2 < r2; ++k2) out[k1 + r1 * k2] = z[k2];
    }
    return out;
  };
}

}  // namespace qfxgen
