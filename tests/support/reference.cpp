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

std::vector<long double> dct4(const std::vector<long double>& x) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> c(8 * n);
  for (long j = 0; j < 8 * n; ++j) c[j] = cosl(3.14159265358979323846264338327950288L * j / (4.0L * n));
  std::vector<long double> y(n, 0.0L);
  for (long k = 0; k < n; ++k)
    for (long i = 0; i < n; ++i) y[k] += x[i] * c[((2 * i + 1) * (2 * k + 1)) % (8 * n)];
  return y;
}

}  // namespace qfxtest
