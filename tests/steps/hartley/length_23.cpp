// Hartley transform of length 23: the kernel against its formulas (cyclic and negacyclic
// halves through the real DFTs of length 11), bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "steps.h"
#include "prime_formulas.h"

namespace {

// Length 23: the cosine half on a (cyclic, through A), the sine half on the
// sign-alternated f (negacyclic, through F), products with (2/22)*B[k],
// signs included, both inverses of length 11, and the output pairs of
// k = 5^-m mod 23. Unscaled.
template <class E>
std::vector<E> formulas23(const std::vector<E>& x) {
  // (2/22)*B[k] for k = 1..10, signed.
  static const double B[11][2] = {{0, 0},
                                  {0.06955203016683642, -0.4304011613922187},
                                  {0.04453017869194607, 0.43370463199482034},
                                  {0.27718353274096963, 0.33652924658242556},
                                  {0.37256465572342584, 0.22644695169903334},
                                  {0.43594373606982356, 0.005975249750696167},
                                  {0.16641042622004737, 0.4029766924691319},
                                  {0.17583093692664623, -0.3989562961623703},
                                  {-0.005134227435360646, -0.43595445213547385},
                                  {-0.028555549440596593, 0.43504853203320293},
                                  {0.4300007996022861, -0.07198581089002037}};
  const double k0 = 1.0 / 22, kn = 0.21799234196875997;
  E u[12], d[12];
  for (int j = 1; j <= 11; ++j) u[j] = x[j] + x[23 - j], d[j] = x[j] - x[23 - j];
  // Rader order of 5 modulo 23, folded to 1..11 (sigma the sign).
  E a[11], f[11];
  long t = 1;
  for (int q = 0; q < 11; ++q, t = t * 5 % 23) {
    const int r = t <= 11 ? static_cast<int>(t) : static_cast<int>(23 - t);
    const E e = t <= 11 ? d[r] : -d[r];
    a[q] = u[r];
    f[q] = q % 2 ? -e : e;
  }
  E A0, RA[6], IA[6], F0, RF[6], IF[6];
  forward11<E>(a, A0, RA, IA);
  forward11<E>(f, F0, RF, IF);
  const E H0 = x[0] + A0, z = st<E>(D(x[0]) - k0 * D(A0));
  // P[k] = B[2k]*A[k]; Q[k] = i*B[k]*E[k], E[k] = conj F[(11-k)/2].
  E RP[6], IP[6], RG[6], IG[6];
  for (int k = 1; k <= 5; ++k) {
    const double br = B[2 * k][0], bi = B[2 * k][1];
    RP[k] = st<E>(br * D(RA[k]) - bi * D(IA[k]));
    IP[k] = st<E>(br * D(IA[k]) + bi * D(RA[k]));
  }
  for (int j = 1; j <= 5; ++j) {
    // G[j] = conj Q[11 - 2j]; Q[k] from E[k] = conj F[j] with k = 11 - 2j.
    const int k = 11 - 2 * j;
    const double br = B[k][0], bi = B[k][1];
    const E re = RF[j], im = -IF[j];
    const E RQ = st<E>(-(br * D(im) + bi * D(re))), IQ = st<E>(br * D(re) - bi * D(im));
    RG[j] = RQ, IG[j] = -IQ;
  }
  const E Q11 = st<E>(kn * D(F0));
  E C[11], Sp[11];
  inverse11<E>(z, RP, IP, C);
  inverse11<E>(Q11, RG, IG, Sp);
  std::vector<E> H(23);
  H[0] = H0;
  long k = 1;
  for (int m = 0; m < 11; ++m, k = k * 14 % 23) {  // 14 = 5^-1 mod 23
    const int lo = static_cast<int>(m % 2 ? 23 - k : k);
    H[lo] = C[m] + Sp[m], H[23 - lo] = C[m] - Sp[m];
  }
  return H;
}
QFX_STEPS(23, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(23, formulas23<float>);
  check_formulas<double>(23, formulas23<double>);
}

}  // namespace
