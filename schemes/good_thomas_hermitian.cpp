#include "good_thomas_hermitian.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {

std::vector<HeldValue> good_thomas_hermitian(RealKernel& K, const GoodThomasH& form, const HermitianSpectrum& X) {
  const int n1 = form.n1, n2 = form.n2, n = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_H: factors not coprime");
  if (X.length != n) throw std::runtime_error("GoodThomas_H: wrong half spectrum");
  auto self_conjugate = [&](int k2) { return k2 == 0 || 2 * k2 == n2; };

  // First stage: A[j1][k2] for k2 = 0 .. floor(n2/2).
  std::vector<std::vector<HeldComplex>> A(n1, std::vector<HeldComplex>(n2 / 2 + 1));
  for (int k2 = 0; k2 <= n2 / 2; ++k2) {
    if (self_conjugate(k2)) {
      auto own = form.first_real_at.find(k2);
      const HermitianModule& module = own == form.first_real_at.end() ? form.first_real : own->second;
      const std::vector<HeldValue> a = module(K, spectrum_part(X, n1, n1 * k2, n2), n2);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = {a[j1], HeldValue{}};
    } else {
      std::vector<HeldComplex> col;
      for (int k1 = 0; k1 < n1; ++k1) col.push_back(X.at((n2 * k1 + n1 * k2) % n));
      const std::vector<StepComplex> a = form.first_complex(K, col, n2);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = held(a[j1]);
    }
  }

  // Last stage and the output map.
  std::vector<HeldValue> x(n);
  std::vector<int> set(n, 0);
  for (int j1 = 0; j1 < n1; ++j1) {
    const std::vector<HeldValue> y = form.last(K, hermitian_spectrum(n2, A[j1]), n1);
    for (int j2 = 0; j2 < n2; ++j2) {
      const int idx = (n2 * j1 + n1 * j2) % n;
      x[idx] = y[j2];
      ++set[idx];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("GoodThomas_H: output " + std::to_string(i) + " not formed once");
  return x;
}

}  // namespace qfxgen
