#include "reference.h"

#include <cmath>

namespace qfxtest {

Cx root(long m, long n, int sign) {
  long r = ((m % n) + n) % n;
  const long double pi = 3.141592653589793238462643383279502884L;
  long double a = 2.0L * pi * static_cast<long double>(r) / static_cast<long double>(n);
  return Cx(cosl(a), sign * sinl(a));
}

std::vector<Cx> dft(const std::vector<Cx>& x, int sign) {
  const long n = static_cast<long>(x.size());
  std::vector<Cx> y(n);
  for (long k = 0; k < n; ++k) {
    Cx acc = 0;
    for (long j = 0; j < n; ++j) acc += x[j] * root(j * k, n, sign);
    y[k] = acc;
  }
  return y;
}

long double relative_error(const std::vector<Cx>& a, const std::vector<Cx>& b) {
  long double err = 0, mag = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    err = std::fmax(err, std::abs(a[i] - b[i]));
    mag = std::fmax(mag, std::abs(b[i]));
  }
  return mag > 0 ? err / mag : err;
}

}  // namespace qfxtest
