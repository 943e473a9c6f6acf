// Hartley transform of length 46: the two rotated 23-point modules: their stored spectrum,
// the middle impulse and the kernel against its formulas, bit for bit.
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

// The 23-point module with its root rotated by r = 2, as the Hartley kernel
// of length 46 runs it on each class: Rader order 5^q, the real DFTs of
// length 11 of U and of the sign-alternated V, the products with
// (2/11)*B_c[l] and (2/11)*B_s[l] (the stored magnitudes with the signs of
// the spectrum's parts), the DC terms, both inverses of length 11, and the
// Hartley step at k = (-1)^m * 5^-m mod 23. u0, P[j], D[j] for j = 1..11.
const double kSpectrum46[2][6][2] = {
    // (2/11)*B_c[l], l = 1..5
    {{0, 0},
     {0.41301011455623665, 0.13966134004205849},
     {-0.072840776528751386, -0.42985679697172136},
     {-0.27320128861116022, -0.3397700700904962},
     {0.43224774115426839, 0.056960818947165273},
     {0.40065815943044064, 0.1719176660785936}},
    // (2/11)*B_s[l]
    {{0, 0},
     {-0.15475065017493012, 0.40759646821155793},
     {-0.39414496865760568, -0.18636627460459212},
     {0.12855275355334156, 0.41660152926021887},
     {0.32225530934492569, -0.2936565344532715},
     {0.39967916400094217, 0.17418154463549565}}};

template <class E>
std::vector<E> module23_rotated2(E u0, const E* P, const E* Dj) {
  E a[11], f[11];
  long t = 1;
  for (int q = 0; q < 11; ++q, t = t * 5 % 23) {
    const int j = t <= 11 ? static_cast<int>(t) : static_cast<int>(23 - t);
    const E e = t <= 11 ? Dj[j] : -Dj[j];
    a[q] = P[j];
    f[q] = q % 2 ? -e : e;
  }
  E FU0, RU[6], IU[6], FV0, RV[6], IV[6];
  forward11<E>(a, FU0, RU, IU);
  forward11<E>(f, FV0, RV, IV);
  E RGU[6], IGU[6], RGV[6], IGV[6];
  for (int l = 1; l <= 5; ++l) {
    const double* bc = kSpectrum46[0][l];
    const double* bs = kSpectrum46[1][l];
    RGU[l] = st<E>(bc[0] * D(RU[l]) - bc[1] * D(IU[l]));
    IGU[l] = st<E>(bc[0] * D(IU[l]) + bc[1] * D(RU[l]));
    RGV[l] = st<E>(bs[0] * D(RV[l]) - bs[1] * D(IV[l]));
    IGV[l] = st<E>(bs[0] * D(IV[l]) + bs[1] * D(RV[l]));
  }
  const E KU = st<E>(D(u0) - (1.0 / 22) * D(FU0)), KV = st<E>(0.21799234196875997 * D(FV0));
  E C[11], S[11];
  inverse11<E>(KU, RGU, IGU, C);
  inverse11<E>(KV, RGV, IGV, S);
  std::vector<E> T(23);
  T[0] = u0 + FU0;
  long k = 1;
  for (int m = 0; m < 11; ++m, k = k * 14 % 23) {
    const int lo = static_cast<int>(m % 2 ? 23 - k : k);
    T[lo] = C[m] + S[m], T[23 - lo] = C[m] - S[m];
  }
  return T;
}

// Length 46: pairs, the rotated module on the even class (u0 = x[0],
// P[j] = p(2j), D[j] = d(2j)) and on the odd class (u0 = x[23],
// P[j] = p(23-2j), D[j] = -d(23-2j)), then the two-point stage on Good's
// output map. Unscaled.
template <class E>
std::vector<E> formulas46(const std::vector<E>& x) {
  E p[23], d[23];
  for (int n = 1; n <= 22; ++n) p[n] = x[n] + x[46 - n], d[n] = x[n] - x[46 - n];
  E P0[12], D0[12], P1[12], D1[12];
  for (int j = 1; j <= 11; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[23 - 2 * j], D1[j] = -d[23 - 2 * j];
  }
  const std::vector<E> T0 = module23_rotated2<E>(x[0], P0, D0), T1 = module23_rotated2<E>(x[23], P1, D1);
  std::vector<E> H(46);
  for (int k1 = 0; k1 < 23; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 23) % 46] = T0[k1] - T1[k1];
  }
  return H;
}
// The stored spectrum of the rotated module within one unit in the last
// place of its definition, evaluated here in extended precision.
QFX_STEPS(46, SpectrumWithinOneUnitOfItsDefinition) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int half = 0; half < 2; ++half)
    for (int l = 1; l <= 5; ++l) {
      long double re = 0, im = 0;
      long f = 1;  // 5^-t mod 23
      for (int t = 0; t <= 10; ++t, f = f * 14 % 23) {
        const long double a = 2 * pi * 2 * f / 23;
        const long double v = half == 0 ? qfxtest::cos_ext(a) : (t % 2 ? -qfxtest::sin_ext(a) : qfxtest::sin_ext(a));
        re += v * qfxtest::cos_ext(2 * pi * t * l / 11);
        im -= v * qfxtest::sin_ext(2 * pi * t * l / 11);
      }
      const double want[2] = {static_cast<double>(2 * re / 11), static_cast<double>(2 * im / 11)};
      for (int c = 0; c < 2; ++c) {
        const double got = kSpectrum46[half][l][c];
        EXPECT_LE(std::fabs(got - want[c]), std::nextafter(std::fabs(want[c]), 1.0) - std::fabs(want[c]))
            << (half ? "B_s[" : "B_c[") << l << "] part " << c;
      }
    }
}
// x[23] = 1 alone is u0 of the odd class: T_1 = 1 at every k1 and T_0 = 0,
// so the two-point stage gives s at the even outputs and -s at the odd.
QFX_STEPS(46, ImpulseAtTheMiddleAlternatesExactly) {
  check_middle_impulse<float>(46);
  check_middle_impulse<double>(46);
}

QFX_STEPS(46, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(46, formulas46<float>);
  check_formulas<double>(46, formulas46<double>);
}

}  // namespace
