// The written steps of RaderWinograd_29_R, the real-input 29-point module,
// in the held-sign arithmetic of signed_magnitude_steps.h: Rader's map with g = 2,
// a[q] = x[2^q]; the four 7-point rows over a[(21m + 8r) mod 28], the 4-point
// butterflies, the products with the 28-point kernel spectrum, and the
// real-output 7-point rows of the even and odd bins. Used by the tests of the
// real forward kernels of 29 and 58 (the second with the root w29^2 and its
// sums regrouped) and by the test of the real inverse kernels of 59 (its
// forward modules on held values).
#ifndef QFX_TEST_RADER_MODULE_STEPS_H
#define QFX_TEST_RADER_MODULE_STEPS_H

#include <cmath>
#include <vector>

#include "signed_magnitude_steps.h"

namespace qfxtest {
namespace rader_module {

// The module's constants: |cos(2*pi*u/7)| and sin(2*pi*u/7) (u = 1 .. 3), 1/28,
// sqrt(29)/28, the magnitudes 2|Re B[k]|/28, 2|Im B[k]|/28 (k = 1 .. 13) with
// the signs of B, and the sign of B[14] = +-sqrt(29).
struct Consts {
  double c1, c2, c3, s1, s2, s3, k0, k14;
  double br[14], bi[14];
  int rs[14], is[14];
  int s14;
};

// The printed magnitudes 2|Re B[k]|/28 and 2|Im B[k]|/28 (k = 1 .. 13) of the
// module's spectrum: with the plain root w29, and with the root w29^2.
inline constexpr double kPlainRe[14] = {0,
                                     0.27681458846490870,
                                     0.21129297752958615,
                                     0.29302504444220384,
                                     0.32905927019721765,
                                     0.26862162181749166,
                                     0.13741940099767344,
                                     0.072741083406291943,
                                     0.32051157130472302,
                                     0.035220206650882144,
                                     0.37569917287106031,
                                     0.25511870438911255,
                                     0.087048276593039819,
                                     0.099937303109461403};
inline constexpr double kPlainIm[14] = {0,
                                     0.26708213584302604,
                                     0.32142566997698113,
                                     0.24918970083675979,
                                     0.19919633623825483,
                                     0.27532091814028564,
                                     0.35927022128602593,
                                     0.37771406971192939,
                                     0.21267702351981235,
                                     0.38303879792644835,
                                     0.082518574742117906,
                                     0.28787780453569184,
                                     0.37467556794599111,
                                     0.37144544568573862};
inline constexpr double kSquaredRe[14] = {0,
                                     0.2104429024827267,
                                     0.3298297662985413,
                                     0.384463442096457,
                                     0.3609030660383976,
                                     0.13150502224471183,
                                     0.38084126020120657,
                                     0.3777140697119294,
                                     0.2786653006997481,
                                     0.3603875070846735,
                                     0.2987602224736464,
                                     0.019970959548377194,
                                     0.08413784916151361,
                                     0.18008605375739928};
inline constexpr double kSquaredIm[14] = {0,
                                     0.3219828698364479,
                                     0.19791793485411824,
                                     0.012126226322052493,
                                     0.1330720128259635,
                                     0.36147698792300353,
                                     0.054028864524680344,
                                     0.07274108340629194,
                                     0.26515058713755163,
                                     0.13446199615788765,
                                     0.24228395147216553,
                                     0.3841358411398062,
                                     0.3753398540149231,
                                     0.3398943908268515};

// The module's outputs as it delivers them: X0 = x[0] + A[0] and, for
// k = 1 .. 14, the real part and the imaginary part, the latter negated at
// the bins where delivered_negated(k).
template <class E>
struct Outputs {
  Hv<E> X0;
  Hv<E> re[15], im[15];
};
inline bool delivered_negated(int k) {
  return k == 4 || k == 5 || k == 6 || k == 8 || k == 9 || k == 10 || k == 12 || k == 13;
}

// The module on x[0 .. 28]. The order in which the 7-point sums take their
// terms after the first follows the real forward kernel of length 29: its
// DC sums from the pair sums on with the base last, ((s3 + s1) + s2) + u0,
// its second cosine sums with the base last, ((c1 s3 - c2 s1) - c3 s2) + u0,
// the odd rows' terms in the order 2, 1, 3. `regrouped`: the module inside
// the kernel of length 58, with its eleven sums in their own order (the
// coset sums ((e + h1) + h2) + h3, the cosine rows of bin 1 of the cosets
// from e on, the cosine rows of Im Z[3], Z[11] and of Im Z[10], Z[12] of the
// step OI from the rotation by pi/7 on, its sine row of Im Z[10], Z[12] in
// the order pi/7, 3pi/7, 2pi/7); `im14_reversed`: Im Z[14] delivered
// reversed.
template <class E>
Outputs<E> module29(const Hv<E>* x, const Consts& c, bool regrouped = false, bool im14_reversed = false) {
  using V = Hv<E>;
  auto add = [](V p, V q) { return hsum<E>({t(p), t(q)}); };
  auto sub = [](V p, V q) { return hsum<E>({t(p), t(q, -1)}); };
  // A term sign*k*v with k signed.
  auto ts = [](double k, V v) { return Ht<E>{v, k < 0 ? -1 : 1, std::fabs(k), nullptr}; };
  V a[28];
  for (int q = 0, n = 1; q < 28; ++q, n = n * 2 % 29) a[q] = x[n];
  // Stage 1: U[c][k] for k = 0..3 (Im held as formed).
  V Ur[4][4], Ui[4][4];
  for (int row = 0; row < 4; ++row) {
    V u[7];
    for (int r = 0; r < 7; ++r) u[r] = a[(21 * row + 8 * r) % 28];
    V sg[4], dl[4];
    for (int r = 1; r <= 3; ++r) sg[r] = add(u[r], u[7 - r]), dl[r] = sub(u[r], u[7 - r]);
    Ur[row][0] = regrouped ? hsum<E>({t(u[0]), t(sg[3]), t(sg[1]), t(sg[2])})
                           : hsum<E>({t(sg[3]), t(sg[1]), t(sg[2]), t(u[0])});
    Ur[row][1] = hsum<E>({t(u[0]), t(c.c3, sg[3], -1), t(c.c1, sg[1]), t(c.c2, sg[2], -1)});
    Ur[row][2] = regrouped ? hsum<E>({t(u[0]), t(c.c1, sg[3]), t(c.c2, sg[1], -1), t(c.c3, sg[2], -1)})
                           : hsum<E>({t(c.c1, sg[3]), t(c.c2, sg[1], -1), t(c.c3, sg[2], -1), t(u[0])});
    Ur[row][3] = hsum<E>({t(u[0]), t(c.c2, sg[3], -1), t(c.c3, sg[1], -1), t(c.c1, sg[2])});
    Ui[row][1] = flip(hsum<E>({t(c.s3, dl[3]), t(c.s1, dl[1]), t(c.s2, dl[2])}));
    Ui[row][2] = flip(hsum<E>({t(c.s1, dl[3], -1), t(c.s2, dl[1]), t(c.s3, dl[2], -1)}));
    Ui[row][3] = flip(hsum<E>({t(c.s2, dl[3]), t(c.s3, dl[1]), t(c.s1, dl[2], -1)}));
  }
  // Stage 2: the 4-point butterflies.
  V Ar[15], Ai[15];
  {
    const V Ep = add(Ur[0][0], Ur[2][0]), Em = sub(Ur[0][0], Ur[2][0]);
    const V Op = add(Ur[1][0], Ur[3][0]), Om = sub(Ur[1][0], Ur[3][0]);
    Ar[0] = add(Ep, Op), Ar[14] = sub(Ep, Op), Ar[7] = Em, Ai[7] = flip(Om);
  }
  // The bin of each butterfly output (negative: its conjugate partner).
  const int bins[4][4] = {{0, 0, 0, 0}, {4, 11, -10, -3}, {8, -13, -6, 1}, {12, -9, -2, 5}};
  for (int k2 = 1; k2 <= 3; ++k2) {
    const V Epr = add(Ur[0][k2], Ur[2][k2]), Emr = sub(Ur[0][k2], Ur[2][k2]);
    const V Opr = add(Ur[1][k2], Ur[3][k2]), Omr = sub(Ur[1][k2], Ur[3][k2]);
    const V Epi = add(Ui[0][k2], Ui[2][k2]), Emi = sub(Ui[0][k2], Ui[2][k2]);
    const V Opi = add(Ui[1][k2], Ui[3][k2]), Omi = sub(Ui[1][k2], Ui[3][k2]);
    const V re[4] = {add(Epr, Opr), add(Emr, Omi), sub(Epr, Opr), sub(Emr, Omi)};
    const V im[4] = {add(Epi, Opi), sub(Emi, Omr), sub(Epi, Opi), add(Emi, Omr)};
    for (int k1 = 0; k1 < 4; ++k1) {
      const int b = bins[k2][k1], k = b < 0 ? -b : b;
      Ar[k] = re[k1];
      Ai[k] = b < 0 ? flip(im[k1]) : im[k1];
    }
  }
  // Stage 3: t0 = x[0] - A[0]/28, P14 = (sqrt(29)/28) A[14], and the complex
  // products of the bins 1 .. 13.
  Outputs<E> z;
  z.X0 = add(x[0], Ar[0]);
  const V t0 = hsum<E>({t(x[0]), t(c.k0, Ar[0], -1)}), P14 = hsum<E>({t(c.k14, Ar[14], c.s14)});
  const V tp = add(t0, P14), tmn = sub(t0, P14);
  V RP[14], IP[14];
  for (int k = 1; k <= 13; ++k) {
    RP[k] = hsum<E>({t(c.br[k], Ar[k], c.rs[k]), t(c.bi[k], Ai[k], -c.is[k])});
    IP[k] = hsum<E>({t(c.br[k], Ai[k], c.rs[k]), t(c.bi[k], Ar[k], c.is[k])});
  }
  // Stage 4: the z values.
  struct Zv {
    V z0, r[4], i[4];
  };
  Zv ER, OR, EI, OI;
  ER.z0 = tp, OR.z0 = tmn;
  const int zk[4][2] = {{0, 0}, {4, 10}, {8, 6}, {12, 2}};
  for (int j = 1; j <= 3; ++j) {
    const int k = zk[j][0], m = zk[j][1];
    ER.r[j] = add(RP[k], RP[m]), ER.i[j] = sub(IP[k], IP[m]);
    OR.r[j] = sub(RP[k], RP[m]), OR.i[j] = add(IP[k], IP[m]);
  }
  EI.z0 = IP[7];
  const int ek[4][2] = {{0, 0}, {11, 3}, {1, 13}, {5, 9}};
  for (int j = 1; j <= 3; ++j) {
    const int k = ek[j][0], m = ek[j][1];
    EI.r[j] = add(IP[k], IP[m]), EI.i[j] = flip(sub(RP[k], RP[m]));
  }
  // The rotation of the odd bins of the shifted row.
  OI.z0 = flip(RP[7]);
  const V N1r = flip(add(RP[11], RP[3])), N1i = flip(sub(IP[11], IP[3]));
  const V N2r = add(RP[1], RP[13]), N2i = sub(IP[1], IP[13]);
  const V N3r = add(RP[5], RP[9]), N3i = sub(IP[5], IP[9]);
  OI.r[1] = hsum<E>({t(c.c1, N1r), t(c.s1, N1i)}), OI.i[1] = hsum<E>({t(c.c1, N1i), t(c.s1, N1r, -1)});
  OI.r[2] = hsum<E>({t(c.c2, N2r, -1), t(c.s2, N2i)}), OI.i[2] = hsum<E>({t(c.c2, N2i, -1), t(c.s2, N2r, -1)});
  OI.r[3] = hsum<E>({t(c.c3, N3r, -1), t(c.s3, N3i)}), OI.i[3] = hsum<E>({t(c.c3, N3i, -1), t(c.s3, N3r, -1)});
  // The real-output 7-point rows: `order213` the terms in the order 2, 1, 3,
  // `s3_231` the sine sum of output 3 in the order 2, 3, 1; `oi58` the
  // cosine rows 1 and 3 from z3 on, the sine row 1 in the order z3, z2, z1,
  // and `y2_reversed` y2 = S2 - R2 (the step OI of the regrouped form).
  auto seven = [&](const Zv& zv, bool order213, bool s3_231, bool oi58, bool y2_reversed) {
    std::vector<V> y(7);
    const int o[3] = {order213 ? 2 : 1, order213 ? 1 : 2, 3};
    const double cs[4][4] = {{}, {0, c.c1, -c.c2, -c.c3}, {0, -c.c2, -c.c3, c.c1}, {0, -c.c3, c.c1, -c.c2}};
    const double sn[4][4] = {{}, {0, c.s1, c.s2, c.s3}, {0, c.s2, -c.s3, -c.s1}, {0, c.s3, -c.s1, c.s2}};
    y[0] = hsum<E>({t(zv.z0), t(zv.r[o[0]]), t(zv.r[o[1]]), t(zv.r[o[2]])});
    for (int m = 1; m <= 3; ++m) {
      std::vector<Ht<E>> R = {t(zv.z0)}, S;
      for (int j : o) R.push_back(ts(cs[m][j], zv.r[j]));
      if (oi58 && m != 2) R = {R[3], R[0], R[1], R[2]};
      int so[3] = {s3_231 && m == 3 ? 2 : 1, s3_231 && m == 3 ? 3 : 2, s3_231 && m == 3 ? 1 : 3};
      if (oi58 && m == 1) so[0] = 3, so[2] = 1;
      for (int j : so) S.push_back(ts(sn[m][j], zv.i[j]));
      const V Rt = hsum<E>(R), St = hsum<E>(S);
      y[m] = y2_reversed && m == 2 ? sub(St, Rt) : sub(Rt, St), y[7 - m] = add(Rt, St);
    }
    return y;
  };
  const std::vector<V> er = seven(ER, false, false, false, false), orr = seven(OR, false, false, false, false),
                       ei = seven(EI, true, true, false, false), oi = seven(OI, true, false, regrouped, im14_reversed);
  // Bin k: the real part from row (re, tr), the imaginary part from row
  // (im, ti).
  struct Row {
    const std::vector<V>* re;
    int tr;
    const std::vector<V>* im;
    int ti;
  };
  const Row rows[15] = {{nullptr, 0, nullptr, 0}, {&er, 0, &ei, 0},  {&orr, 6, &oi, 0}, {&orr, 2, &oi, 3},
                        {&er, 5, &ei, 5},         {&er, 6, &ei, 6},  {&er, 1, &ei, 1},  {&er, 2, &ei, 2},
                        {&orr, 4, &oi, 5},        {&er, 4, &ei, 4},  {&orr, 5, &oi, 6}, {&orr, 3, &oi, 4},
                        {&orr, 0, &oi, 1},        {&er, 3, &ei, 3},  {&orr, 1, &oi, 2}};
  for (int k = 1; k <= 14; ++k) {
    const Row& w = rows[k];
    z.re[k] = (*w.re)[w.tr], z.im[k] = (*w.im)[w.ti];
  }
  return z;
}

}  // namespace rader_module
}  // namespace qfxtest

#endif
