/*
 * Builds a power-of-two Hartley transform recursively. Each level takes its even part from the
 * level of half the length and its odd part from a complex DFT over pair sums and differences of
 * the input. HartleyPairs is shared by all levels and caches those pairs, while every rotation
 * goes through one function that picks the cheapest form for its angle. Results travel back as
 * held values, and only write_hartley sends them to the outputs.
 */
#include "hartley_split_radix.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace qfxgen {
namespace {

// The % operator keeps the sign of a negative m, so n is added before the second reduction:
// reduce(-1, 8) is 7.
long reduce(long m, long n) { return ((m % n) + n) % n; }

}  // namespace

HeldComplex hartley_rotate(RealKernel& K, const HeldComplex& z, long m, long n) {
  m = reduce(m, n);
  if (m == 0) return z;
  // The factor is exp(-2*pi*i*m/n), so a quarter turn multiplies by -i and a + ib becomes b - ia.
  // Comparing 4*m with n avoids a truncating division.
  if (4 * m == n) return {z.im, negated(z.re)};
  if (2 * m == n) return {negated(z.re), negated(z.im)};
  if (4 * m == 3 * n) return {negated(z.im), z.re};
  // At odd eighths of a turn, cosine and sine share one table entry and differ at most in sign, so
  // two products are enough. For m = 6 and n = 16, 8m/n is 3 and the cosine is negative, which
  // gives (-pa + pb) + i*(-pb - pa).
  if ((8 * m) % n == 0 && ((8 * m) / n) % 2 == 1) {
    const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
    if (c.entry != s.entry) throw std::runtime_error(K.kernel().name + ": cos(pi/4) and sin(pi/4) differ");
    const HeldValue pa = held_sum(K, {term(c.entry, z.re)});
    const HeldValue pb = held_sum(K, {term(c.entry, z.im)});
    // (cos*a + sin*b) + i*(cos*b - sin*a) with |cos| = |sin| = c.
    return {held_sum(K, {term(pa, c.sign), term(pb, s.sign)}), held_sum(K, {term(pb, c.sign), term(pa, -s.sign)})};
  }
  return twiddle(K, z, m, n);
}

namespace {

// One radix-2 decimation stage: S[m] = z[m] + z[m + h] and D[m] =
// (z[m] - z[m + h]) rotated by 2*pi*angle(m)/n, h = L/2.
void decimation_stage(RealKernel& K, const std::vector<HeldComplex>& z, long n, const std::function<long(int)>& angle,
                      std::vector<HeldComplex>& S, std::vector<HeldComplex>& D) {
  const int h = static_cast<int>(z.size()) / 2;
  S.resize(h), D.resize(h);
  for (int m = 0; m < h; ++m) {
    S[m] = {held_sum(K, {term(z[m].re), term(z[m + h].re)}), held_sum(K, {term(z[m].im), term(z[m + h].im)})};
    const HeldComplex d{held_sum(K, {term(z[m].re), term(z[m + h].re, -1)}),
                        held_sum(K, {term(z[m].im), term(z[m + h].im, -1)})};
    D[m] = hartley_rotate(K, d, angle(m), n);
  }
}

}  // namespace

std::vector<HeldComplex> complex_dft_dif(RealKernel& K, const std::vector<HeldComplex>& z, int root) {
  const int L = static_cast<int>(z.size());
  if (L == 1) return z;
  if (L % 2 != 0) throw std::runtime_error(K.kernel().name + ": a radix-2 DFT of odd length");
  const int h = L / 2;
  std::vector<HeldComplex> S, D;
  decimation_stage(K, z, L, [root](int m) { return static_cast<long>(root) * m; }, S, D);
  // The same root serves the half-length transforms because w_L^(2r) equals w_(L/2)^r.
  const std::vector<HeldComplex> ZS = complex_dft_dif(K, S, root), ZD = complex_dft_dif(K, D, root);
  std::vector<HeldComplex> Z(L);
  for (int k = 0; k < h; ++k) Z[2 * k] = ZS[k], Z[2 * k + 1] = ZD[k];
  return Z;
}

HeldComplex HartleyPairs::pair(RealKernel& K, int m) {
  const int N = n();
  if (m <= 0 || m >= N || 2 * m == N) throw std::runtime_error(K.kernel().name + ": no pair " + std::to_string(m));
  const bool upper = 2 * m > N;
  const int l = upper ? N - m : m;
  // A pair is stored under its lower member. For N = 16, m = 13 reads entry 3 and returns its
  // difference negated, so asking for 3 and 13 forms the sum and difference once.
  if (absent(p_[l])) {
    p_[l] = held_sum(K, {term(x_[l]), term(x_[N - l])});
    q_[l] = held_sum(K, {term(x_[l]), term(x_[N - l], -1)});
  }
  return {p_[l], upper ? negated(q_[l]) : q_[l]};
}

std::vector<HeldValue> split_radix_hartley(RealKernel& K, HartleyPairs& P, int L, const SplitRadixHartleyForm& form) {
  const int N = P.n();
  if (L < 2 || N % L != 0 || (L & (L - 1)) != 0)
    throw std::runtime_error(K.kernel().name + ": no split-radix Hartley level of length " + std::to_string(L));
  const int t = N / L;
  if (L == 2) {
    const HeldValue a = P.x(0), b = P.x(t);
    return {held_sum(K, {term(a), term(b)}), held_sum(K, {term(a), term(b, -1)})};
  }
  const std::vector<HeldValue> E = split_radix_hartley(K, P, L / 2, form);
  const int q = L / 4;
  std::vector<HeldComplex> z(q);
  // For N = L = 16 the indices are 1, 5, 9 and 13; the last two are upper members of the pairs of
  // 7 and 3, so each odd pair is used once.
  for (int j = 0; j < q; ++j) z[j] = P.pair(K, t * (4 * j + 1));

  std::vector<HeldComplex> Y(q);
  if (form.shifted.count(L)) {
    if (q < 2) throw std::runtime_error(K.kernel().name + ": a shifted level needs L >= 8");
    const int h = q / 2;
    std::vector<HeldComplex> S, D;
    // The factor w_L^((4m+1)(2k+1)) splits into w_L^(4m+1), applied to D here, and
    // w_(L/2)^((4m+1)k). The odd outputs therefore need the same final rotation as the even ones.
    decimation_stage(K, z, L, [](int m) { return 4L * m + 1; }, S, D);
    const std::vector<HeldComplex> ZS = complex_dft_dif(K, S), ZD = complex_dft_dif(K, D);
    for (int k = 0; k < h; ++k) {
      Y[2 * k] = hartley_rotate(K, ZS[k], k, L / 2);
      Y[2 * k + 1] = hartley_rotate(K, ZD[k], k, L / 2);
    }
  } else {
    const std::vector<HeldComplex> Z = complex_dft_dif(K, z);
    for (int k = 0; k < q; ++k) Y[k] = hartley_rotate(K, Z[k], k, L);
  }

  std::vector<HeldValue> O(L / 2), T(L);
  for (int k = 0; k < q; ++k) O[k] = Y[k].re, O[k + q] = Y[k].im;
  for (int k = 0; k < L / 2; ++k) {
    T[k] = held_sum(K, {term(E[k]), term(O[k])});
    T[k + L / 2] = held_sum(K, {term(E[k]), term(O[k], -1)});
  }
  return T;
}

void write_hartley(RealKernel& K, const std::vector<HeldValue>& h) {
  if (static_cast<int>(h.size()) != K.length()) throw std::runtime_error(K.kernel().name + ": wrong number of outputs");
  for (int k = 0; k < K.length(); ++k) {
    // Only the node is passed on, so a held minus sign would be lost in the output.
    if (absent(h[k]) || h[k].open || h[k].neg)
      throw std::runtime_error(K.kernel().name + ": H[" + std::to_string(k) + "] is not a rounded value held positive");
    K.out(Slot::at(k), h[k].node);
  }
}

}  // namespace qfxgen
