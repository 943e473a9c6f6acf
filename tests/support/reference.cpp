#include "reference.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace qfxtest {

namespace {

// pi/2 = kP1 + kP2 + kP3 + kP4 to about 160 bits; the first three have 30
// significant bits, so their products with k are exact for |k| < 2^34.
constexpr long double kP1 = 0x3243f6a9p-29L;
constexpr long double kP2 = -0x3bd2e7b9p-60L;
constexpr long double kP3 = -0x33b399d7p-91L;
constexpr long double kP4 = -0x8fe47c65dadfb63fp-156L;
constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;

// s + t exactly as a rounded sum and its error.
struct Pair {
  long double hi, lo;
};
Pair two_sum(long double s, long double t) {
  const long double hi = s + t, b = hi - s;
  return {hi, (s - (hi - b)) + (t - b)};
}

// x*x exactly (the halves of 32 bits multiply without rounding).
Pair square(long double x) {
  const long double p = 4294967297.0L * x;  // 2^32 + 1
  const long double h = p - (p - x), l = x - h;
  const long double hi = x * x;
  return {hi, ((h * h - hi) + 2 * h * l) + l * l};
}

// 1/n!, n! exact in long double for the n used here (up to 20!).
constexpr long double inverse_factorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return 1 / f;
}
// The Taylor coefficients from the highest down: sin -1/3!, +1/5!, ...,
// -1/19!; cos +1/4!, -1/6!, ..., +1/20!.
constexpr long double kSinTerms[] = {
    -inverse_factorial(19), inverse_factorial(17), -inverse_factorial(15), inverse_factorial(13),
    -inverse_factorial(11), inverse_factorial(9),  -inverse_factorial(7),  inverse_factorial(5),
    -inverse_factorial(3)};
constexpr long double kCosTerms[] = {
    inverse_factorial(20),  -inverse_factorial(18), inverse_factorial(16), -inverse_factorial(14),
    inverse_factorial(12),  -inverse_factorial(10), inverse_factorial(8),  -inverse_factorial(6),
    inverse_factorial(4)};

// a = k*pi/2 + r, |r| <= pi/4 (r as hi + lo); quadrant = k mod 4.
struct Reduced {
  Pair r;
  int quadrant;
};
Reduced reduce(long double a) {
  const long double k = std::floor(a * kTwoOverPi + 0.5L);
  const Pair r2 = two_sum(a - k * kP1, -(k * kP2));
  const Pair r3 = two_sum(r2.hi, -(k * kP3));
  const Pair r = two_sum(r3.hi, (r2.lo + r3.lo) - k * kP4);
  return {r, static_cast<int>(static_cast<long long>(k) & 3)};
}

// sin(h + l) for |h| <= pi/4 and l below half a unit of h: Taylor terms to
// r^19 (the first left out is below 2^-70 of the value).
long double sin_reduced(Pair r) {
  const long double h = r.hi, z = h * h;
  long double p = 0;
  for (long double c : kSinTerms) p = p * z + c;
  return h + (h * z * p + r.lo * (1 - 0.5L * z));
}

// cos(h + l): 1 - r^2/2 with the square and the difference carried exactly,
// plus the Taylor terms r^4 .. r^20.
long double cos_reduced(Pair r) {
  const long double h = r.hi;
  const Pair z = square(h);
  const long double zlo = z.lo + 2 * h * r.lo;
  long double q = 0;
  for (long double c : kCosTerms) q = q * z.hi + c;
  const long double hz = 0.5L * z.hi, w = 1 - hz;
  return w + (((1 - w) - hz) + (z.hi * z.hi * q - 0.5L * zlo));
}

}  // namespace

long double cos_ext(long double a) {
  if (!std::isfinite(a)) return a - a;
  const Reduced x = reduce(a);
  switch (x.quadrant) {
    case 0: return cos_reduced(x.r);
    case 1: return -sin_reduced(x.r);
    case 2: return -cos_reduced(x.r);
    default: return sin_reduced(x.r);
  }
}

long double sin_ext(long double a) {
  if (a == 0 || !std::isfinite(a)) return a == 0 ? a : a - a;
  const Reduced x = reduce(a);
  switch (x.quadrant) {
    case 0: return sin_reduced(x.r);
    case 1: return cos_reduced(x.r);
    case 2: return -sin_reduced(x.r);
    default: return -cos_reduced(x.r);
  }
}

long double tan_ext(long double a) { return sin_ext(a) / cos_ext(a); }

namespace {

// cos and sin of 2*pi*r/n for 0 <= r < n.
struct CosSin {
  long double c, s;
};

CosSin cos_sin_of_turn(long r, long n) {
  const long double pi = 3.141592653589793238462643383279502884L;
  long double a = 2.0L * pi * static_cast<long double>(r) / static_cast<long double>(n);
  return {cos_ext(a), sin_ext(a)};
}

// The values already computed, per period and thread: references ask for
// the same roots over and over (a definition of length N asks for N^2 of
// them), and the long double arithmetic is slow where it is emulated.
constexpr long kLargestKeptPeriod = 1L << 16;
struct KeptRoots {
  std::vector<CosSin> values;
  std::vector<bool> known;
};

const CosSin& kept_cos_sin(long r, long n) {
  thread_local std::unordered_map<long, KeptRoots> kept;
  KeptRoots& k = kept[n];
  if (k.values.empty()) {
    k.values.resize(static_cast<size_t>(n));
    k.known.assign(static_cast<size_t>(n), false);
  }
  if (!k.known[static_cast<size_t>(r)]) {
    k.values[static_cast<size_t>(r)] = cos_sin_of_turn(r, n);
    k.known[static_cast<size_t>(r)] = true;
  }
  return k.values[static_cast<size_t>(r)];
}

}  // namespace

Cx root(long m, long n, int sign) {
  long r = ((m % n) + n) % n;
  const CosSin w = n > 0 && n <= kLargestKeptPeriod ? kept_cos_sin(r, n) : cos_sin_of_turn(r, n);
  return Cx(w.c, sign * w.s);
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
  for (long j = 0; j < 8 * n; ++j) c[j] = cos_ext(3.14159265358979323846264338327950288L * j / (4.0L * n));
  std::vector<long double> y(n, 0.0L);
  for (long k = 0; k < n; ++k)
    for (long i = 0; i < n; ++i) y[k] += x[i] * c[((2 * i + 1) * (2 * k + 1)) % (8 * n)];
  return y;
}

}  // namespace qfxtest
