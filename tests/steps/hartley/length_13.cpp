// Hartley transform of length 13: the kernel against its formulas (the cosine spectrum by
// 3x2, the sine spectrum by two rotations and a complex 3-point DFT), bit for bit.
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

// Length 13: pairs, the cosine spectrum by 3x2, the sine spectrum by two
// rotations and a complex 3-point DFT, products with the kernel spectrum
// (2/12)*B[k], signs included, the cosine inverse by 3x2 and the sine
// inverse by a complex 3-point DFT with the conjugate root. Unscaled.
template <class E>
std::vector<E> formulas13(const std::vector<E>& x) {
  const double h = 0.5, s3 = 0.8660254037844386, k0 = 1.0 / 12, kn = 0.3004626062886657;
  // (2/12)*B[k] of the bins used, signed: B[2] (stored Im one unit below
  // the nearest double), B[4], B[1], B[5], and B[9] with the magnitudes of B[3].
  const double r2 = 0.5165207806234897, i2 = 0.30711137115908277, r4 = 0.15180597207438773, i4 = 0.5814344829416822;
  const double r1 = 0.5124953431658732, i1 = -0.31378278210316923, r5 = -0.6004772719326653, i5 = 0.02319821121153658;
  const double r9 = -0.5751407294740031, i9 = -0.1741386011521359;
  E u[7], d[7];
  for (int j = 1; j <= 6; ++j) u[j] = x[j] + x[13 - j], d[j] = x[j] - x[13 - j];
  const E a[6] = {u[1], u[2], u[4], u[5], u[3], u[6]};
  // Cosine spectrum.
  const E pe = a[2] + a[4], Te0 = a[0] + pe, Te1 = st<E>(D(a[0]) - h * D(pe)), me = a[2] - a[4];
  const E Te2 = st<E>(s3 * D(me));
  const E po = a[5] + a[1], To0 = a[3] + po, To1 = st<E>(D(a[3]) - h * D(po)), mo = a[5] - a[1];
  const E To2 = st<E>(s3 * D(mo));
  const E A0 = Te0 + To0, A3 = Te0 - To0, RA2 = Te1 + To1, IA2 = Te2 + To2, RA1 = Te1 - To1, IA1 = To2 - Te2;
  // Sine spectrum.
  const E Rc1 = st<E>(s3 * D(d[2]) - h * D(d[3])), Ic1 = st<E>(-(h * D(d[2]) + s3 * D(d[3])));
  const E Rc2 = st<E>(h * D(d[4]) - s3 * D(d[6])), Ic2 = st<E>(-(s3 * D(d[4]) + h * D(d[6])));
  const E cR = Rc1 + Rc2, cI = Ic1 + Ic2, RE1 = d[1] + cR, IE1 = d[5] + cI;
  const E R1 = st<E>(D(d[1]) - h * D(cR)), I1 = st<E>(D(d[5]) - h * D(cI));
  const E R2 = st<E>(s3 * D(E(Rc1 - Rc2))), I2 = st<E>(s3 * D(E(Ic1 - Ic2)));
  const E RE5 = R1 + I2, IE5 = I1 - R2, RE9 = R1 - I2, IE9 = I1 + R2;
  // H[0] and z.
  const E H0 = x[0] + A0, z = st<E>(D(x[0]) - k0 * D(A0));
  // Products; the Im parts of P1 and P2 by the pairs times s3.
  const E RP1 = st<E>(r2 * D(RA1) - i2 * D(IA1)), sIP1 = st<E>((s3 * r2) * D(IA1) + (s3 * i2) * D(RA1));
  const E RP2 = st<E>(r4 * D(RA2) - i4 * D(IA2)), sIP2 = st<E>((s3 * r4) * D(IA2) + (s3 * i4) * D(RA2));
  const E P3 = st<E>(kn * D(A3));
  auto iB = [](double r, double i, E re, E im, E& qr, E& qi) {
    qr = st<E>(-(r * D(im) + i * D(re)));
    qi = st<E>(r * D(re) - i * D(im));
  };
  E RQ1, IQ1, RQ5, IQ5, RQ9, IQ9;
  iB(r1, i1, RE1, IE1, RQ1, IQ1);
  iB(r5, i5, RE5, IE5, RQ5, IQ5);
  iB(r9, i9, RE9, IE9, RQ9, IQ9);
  // Cosine inverse.
  const E Ce0 = z + RP2, he = st<E>(D(z) - h * D(RP2)), Cep = he + sIP2, Cem = he - sIP2;
  const E Co0 = P3 + RP1, ho = st<E>(D(P3) - h * D(RP1)), Cop = ho - sIP1, Com = ho + sIP1;
  const E C0 = Ce0 + Co0, C3 = Ce0 - Co0, C2 = Cep + Cop, C5 = Cep - Cop, C4 = Cem + Com, C1 = Cem - Com;
  // Sine inverse.
  const E qR = RQ1 + RQ5, qI = IQ1 + IQ5, RT0 = RQ9 + qR, IT0 = IQ9 + qI;
  const E t1r = st<E>(D(RQ9) - h * D(qR)), t1i = st<E>(D(IQ9) - h * D(qI));
  const E t2r = st<E>(s3 * D(E(RQ1 - RQ5))), t2i = st<E>(s3 * D(E(IQ1 - IQ5)));
  const E RT1 = t1r - t2i, IT1 = t1i + t2r, RT2 = t1r + t2i, IT2 = t1i - t2r;
  std::vector<E> H(13);
  H[0] = H0;
  auto pair = [&](int k, E C, E S) { H[k] = C + S, H[13 - k] = C - S; };
  pair(1, C0, RT0);
  pair(5, C3, -IT0);
  pair(9, C4, RT1);
  pair(6, C1, -IT1);
  pair(3, C2, RT2);
  pair(2, C5, -IT2);
  return H;
}
QFX_STEPS(13, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(13, formulas13<float>);
  check_formulas<double>(13, formulas13<double>);
}

}  // namespace
