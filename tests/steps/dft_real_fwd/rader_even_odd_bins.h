// The real forward kernels of the prime lengths 41 (RaderWinograd_41_R: a
// 5 x 8 prime-factor DFT of the Rader sequence, the products with the
// kernel spectrum, the even bins through an inverse 4 x 5 transform and the
// odd bins in four twiddled classes of five) and 61 (RaderWinograd_61_R:
// the DFT of length 60 of the Rader sequence, the products, four real-output
// transforms of length 15 for the even and the odd bins): their written
// steps evaluated here independently (operands, association, the signs
// carried in place of negated values, the sign forms s*v and 0 - s*v, the
// values formed in double in single precision), the alternative forms the
// kernels must not take, and the checks both lengths run (every output bit
// for bit in every flag and format; impulses, zeros of either sign,
// constant, symmetric and antisymmetric inputs; the scale relations between
// the flags).
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_RADER_EVEN_ODD_BINS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_RADER_EVEN_ODD_BINS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "signed_magnitude_steps.h"
#include "packed.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::Hc;
using qfxtest::Ht;
using qfxtest::Hv;
using qfxtest::same_bits;
using qfxtest::t;
using qfxtest::steps::each_precision;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

template <class E>
using Rule = qfxtest::HeldRule<E>;

using qfxtest::real_forward::scale;

using qfxtest::power_mod;

// A term with a signed table constant: its magnitude, the sign in the sum.
template <class E>
Ht<E> ts(double c, Hv<E> v, int sign = 1) {
  return {v, c < 0 ? -sign : sign, std::fabs(c), nullptr};
}

// Alternatives to the written forms, for the tests that tell them apart.
// Cb41: Cb of the class m0 = -1 of length 41 in the association of the
// other classes, (P5 - c2*P1) + c1*P3. E2a41: a of the 5-point stage E2 in
// the association of E0's a, (c1*Re Z[12] + H20) - c2*Re Z[4].
enum class Alt { None, Cb41, E2a41, RoundedJ61, UnfoldedQ61, Bin5Rotated61 };

// ---------------------------------------------------------------- length 41

namespace t41 {
const double c2 = 0.80901699437494745, c1 = 0.30901699437494745, s2 = 0.58778525229247314,
             s1 = 0.95105651629515353, r = 0.70710678118654757, K0 = 0.025000000000000001,
             K20 = 0.16007810593582122, C9 = 0.98768834059513777, S9 = 0.15643446504023087,
             C27 = 0.89100652418836790, S27 = 0.45399049973954680;
// 2*Re B[k]/40 and 2*Im B[k]/40 as stored, with the signs of the spectrum.
const double Br[20] = {0,
                       -0.26209894211840329,
                       0.29985325557547343,
                       -0.086560318096984931,
                       0.31744045345582561,
                       -0.12834895928380738,
                       0.31967734584865859,
                       -0.026176684051836208,
                       0.089215723402069735,
                       -0.31553609283035089,
                       -0.10597392847320844,
                       0.31168694027444166,
                       -0.27100017789535119,
                       -0.16968041280638679,
                       0.095234057047410878,
                       0.31925324418358669,
                       0.31860166157414316,
                       0.23997559587771949,
                       -0.20984607269049432,
                       -0.17218367347358107};
const double Bi[20] = {0,
                       -0.18385903442695950,
                       0.11219636857220389,
                       -0.30823256046522535,
                       0.041611999588578120,
                       -0.29330282073441361,
                       -0.017504129545828598,
                       0.31908428543576123,
                       0.30747447812435652,
                       0.054193856859944857,
                       -0.30210846807720454,
                       0.073152247144955607,
                       -0.17046672279564715,
                       -0.27149319974882274,
                       0.30566398933844091,
                       -0.024028443109264920,
                       0.031511604881300240,
                       0.21192383863816136,
                       -0.24179459418352547,
                       0.26991254618698857};
}  // namespace t41

template <class E>
std::vector<E> steps41(const std::vector<E>& x, const Rule<E>& rule, Alt alt = Alt::None) {
  using namespace t41;
  using V = Hv<E>;
  using Z = Hc<E>;
  auto s2v = [](V a, V b, int sign) { return qfxtest::hsum<E>({t(a), t(b, sign)}); };
  auto s3v = [](V a, V b, V c) { return qfxtest::hsum<E>({t(a), t(b), t(c)}); };
  auto flip = [](V v) { return qfxtest::flip(v); };
  // a[q] = x[6^q mod 41].
  auto a = [&](int q) { return V{x[power_mod(6, q % 40, 41)], false}; };

  // 1. Rows c: e_j = a[5c + 8j].
  V S[8], R1[8], J1[8], R2[8], J2[8];
  for (int c = 0; c < 8; ++c) {
    V e[5];
    for (int j = 0; j < 5; ++j) e[j] = a(5 * c + 8 * j);
    const V p = s2v(e[1], e[4], 1), q = s2v(e[2], e[3], 1), d = s2v(e[1], e[4], -1), f = s2v(e[3], e[2], -1);
    S[c] = s3v(p, q, e[0]);
    R1[c] = qfxtest::hsum<E>({t(c1, p), t(c2, q, -1), t(e[0])});
    J1[c] = qfxtest::hsum<E>({t(s2, f), t(s1, d, -1)});
    R2[c] = qfxtest::hsum<E>({t(e[0]), t(c2, p, -1), t(c1, q)});
    J2[c] = qfxtest::hsum<E>({t(s2, d), t(s1, f)});
  }
  // 2. Eight-point transforms.
  auto eight = [&](const V* R, const V* J, Z* O) {
    V tR[4], uR[4], tJ[4], uJ[4];
    for (int c = 0; c < 4; ++c) {
      tR[c] = s2v(R[c], R[c + 4], 1), uR[c] = s2v(R[c], R[c + 4], -1);
      tJ[c] = s2v(J[c], J[c + 4], 1), uJ[c] = s2v(J[c], J[c + 4], -1);
    }
    const V pR1 = qfxtest::hsum<E>({t(r, uR[1])}), pR3 = qfxtest::hsum<E>({t(r, uR[3])});
    const V pJ1 = qfxtest::hsum<E>({t(r, uJ[1])}), pJ3 = qfxtest::hsum<E>({t(r, uJ[3])});
    const V al = s2v(pR1, pJ1, -1), be = s2v(pR1, pJ1, 1), ga = s2v(pR3, pJ3, 1), de = s2v(pR3, pJ3, -1);
    const V r02 = s2v(tR[0], tR[2], 1), r13 = s2v(tR[1], tR[3], 1), j02 = s2v(tJ[0], tJ[2], 1),
            j13 = s2v(tJ[1], tJ[3], 1);
    const V dr02 = s2v(tR[0], tR[2], -1), dr13 = s2v(tR[1], tR[3], -1), dj02 = s2v(tJ[0], tJ[2], -1),
            dj13 = s2v(tJ[1], tJ[3], -1);
    O[0] = {s2v(r02, r13, 1), s2v(j02, j13, 1)};
    O[4] = {s2v(r02, r13, -1), s2v(j02, j13, -1)};
    O[2] = {s2v(dr02, dj13, 1), s2v(dj02, dr13, -1)};
    O[6] = {s2v(dr02, dj13, -1), s2v(dj02, dr13, 1)};
    const V w = s2v(uR[0], uJ[2], 1), v = s2v(uJ[0], uR[2], -1), bd = s2v(be, de, -1), ag = s2v(al, ga, 1);
    O[1] = {s2v(w, bd, 1), s2v(v, ag, -1)};
    O[5] = {s2v(w, bd, -1), s2v(v, ag, 1)};
    const V w3 = s2v(uR[0], uJ[2], -1), v3 = s2v(uJ[0], uR[2], 1), gm = s2v(ga, al, -1), bp = s2v(be, de, 1);
    O[3] = {s2v(w3, gm, 1), s2v(v3, bp, -1)};
    O[7] = {s2v(w3, gm, -1), s2v(v3, bp, 1)};
  };
  Z A[21];
  {
    V tt[4], u[4];
    for (int c = 0; c < 4; ++c) tt[c] = s2v(S[c], S[c + 4], 1), u[c] = s2v(S[c], S[c + 4], -1);
    const V p1 = qfxtest::hsum<E>({t(r, u[1])}), p3 = qfxtest::hsum<E>({t(r, u[3])});
    const V t02 = s2v(tt[0], tt[2], 1), t13 = s2v(tt[1], tt[3], 1);
    A[0].re = s2v(t02, t13, 1);
    A[20].re = s2v(t02, t13, -1);
    A[10] = {s2v(tt[0], tt[2], -1), flip(s2v(tt[1], tt[3], -1))};
    const V d31 = s2v(p3, p1, -1), s31 = s2v(p3, p1, 1);
    A[5] = {s2v(u[0], d31, 1), s2v(s31, u[2], -1)};
    A[15] = {s2v(u[0], d31, -1), s2v(u[2], s31, 1)};
  }
  {
    Z Ob[8], Oc[8];
    eight(R1, J1, Ob);
    eight(R2, J2, Oc);
    // O_h is A[k], k = 1 (b) or 3 (c) mod 5 and h mod 8, or conj A[40 - k].
    for (int h = 0; h < 8; ++h)
      for (int k = 0; k < 40; ++k) {
        if (k % 8 != h) continue;
        if (k % 5 == 1) (k <= 20 ? A[k] : A[40 - k]) = k <= 20 ? Ob[h] : qfxtest::conj(Ob[h]);
        if (k % 5 == 3) (k <= 20 ? A[k] : A[40 - k]) = k <= 20 ? Oc[h] : qfxtest::conj(Oc[h]);
      }
  }
  // 3. Products.
  Z Zk[20];
  for (int k = 1; k <= 19; ++k) {
    Zk[k].re = qfxtest::hsum<E>({ts(Br[k], A[k].re), ts(Bi[k], A[k].im, -1)});
    Zk[k].im = qfxtest::hsum<E>({ts(Bi[k], A[k].re), ts(Br[k], A[k].im)});
  }
  const V x0{x[0], false};
  const V H0 = qfxtest::hsum<E>({t(x0), t(K0, A[0].re, -1)});
  const V H20 = qfxtest::hsum<E>({t(K20, A[20].re)});
  std::vector<V> re(21), im(21);
  re[0] = s2v(A[0].re, x0, 1);

  // 4. Even bins.
  V E0[5], E2[5];
  Z E1[5];
  {
    const V r8 = Zk[8].re, r16 = Zk[16].re, i8 = Zk[8].im, i16 = Zk[16].im;
    E0[0] = s3v(H0, r8, r16);
    const V av = qfxtest::hsum<E>({t(c1, r8), t(H0), t(c2, r16, -1)});
    const V bv = qfxtest::hsum<E>({t(H0), t(c2, r8, -1), t(c1, r16)});
    const V f = qfxtest::hsum<E>({t(s1, i8), t(s2, i16)}), g = qfxtest::hsum<E>({t(s2, i8), t(s1, i16, -1)});
    E0[1] = s2v(av, f, -1), E0[4] = s2v(av, f, 1), E0[2] = s2v(bv, g, -1), E0[3] = s2v(bv, g, 1);
  }
  {
    const V r4 = Zk[4].re, r12 = Zk[12].re, i4 = Zk[4].im, i12 = Zk[12].im;
    E2[0] = s3v(r4, r12, H20);
    const V av = alt == Alt::E2a41 ? qfxtest::hsum<E>({t(c1, r12), t(H20), t(c2, r4, -1)})
                                   : qfxtest::hsum<E>({t(H20), t(c2, r4, -1), t(c1, r12)});
    const V bv = qfxtest::hsum<E>({t(c1, r4), t(c2, r12, -1), t(H20)});
    const V f = qfxtest::hsum<E>({t(s2, i4), t(s1, i12)}), g = qfxtest::hsum<E>({t(s1, i4), t(s2, i12, -1)});
    E2[1] = s2v(av, f, 1), E2[4] = s2v(av, f, -1), E2[2] = s2v(bv, g, -1), E2[3] = s2v(bv, g, 1);
  }
  {
    const V sa = s2v(Zk[2].re, Zk[18].re, 1), da = s2v(Zk[18].re, Zk[2].re, -1);
    const V sb = s2v(Zk[2].im, Zk[18].im, 1), db = s2v(Zk[2].im, Zk[18].im, -1);
    const V sc = s2v(Zk[6].re, Zk[14].re, 1), dc = s2v(Zk[6].re, Zk[14].re, -1);
    const V sd = s2v(Zk[6].im, Zk[14].im, 1), dd = s2v(Zk[14].im, Zk[6].im, -1);
    const V r10 = Zk[10].re, i10 = Zk[10].im;
    E1[0] = {s3v(sa, r10, sc), qfxtest::hsum<E>({t(i10), t(sb), t(sd, -1)})};
    const V Ra = qfxtest::hsum<E>({t(c1, sa), t(r10), t(c2, sc, -1)});
    const V Rb = qfxtest::hsum<E>({t(c1, sc), t(r10), t(c2, sa, -1)});
    const V Ia = qfxtest::hsum<E>({t(c1, sb), t(i10), t(c2, sd)});
    const V Ib = qfxtest::hsum<E>({t(i10), t(c2, sb, -1), t(c1, sd, -1)});
    const V Ka = qfxtest::hsum<E>({t(s1, db), t(s2, dd)}), Kb = qfxtest::hsum<E>({t(s2, db), t(s1, dd, -1)});
    const V La = qfxtest::hsum<E>({t(s1, da), t(s2, dc, -1)}), Lb = qfxtest::hsum<E>({t(s2, da), t(s1, dc)});
    E1[1] = {s2v(Ra, Ka, 1), s2v(Ia, La, 1)};
    E1[4] = {s2v(Ra, Ka, -1), s2v(Ia, La, -1)};
    E1[2] = {s2v(Rb, Kb, 1), s2v(Ib, Lb, 1)};
    E1[3] = {s2v(Rb, Kb, -1), s2v(Ib, Lb, -1)};
  }
  for (int m = 0; m < 20; ++m) {
    const int tt = m % 5;
    const V U = s2v(E0[tt], E2[tt], 1), W = s2v(E0[tt], E2[tt], -1);
    const V v = m % 4 == 0 ? s2v(U, E1[tt].re, 1)
                : m % 4 == 1 ? s2v(W, E1[tt].im, -1)
                : m % 4 == 2 ? s2v(U, E1[tt].re, -1)
                             : s2v(W, E1[tt].im, 1);
    const int n = static_cast<int>(power_mod(7, m, 41));
    re[n <= 20 ? n : 41 - n] = v;
  }

  // 5. Odd bins, four classes.
  auto SR = [&](int i, int j) { return s2v(Zk[i].re, Zk[j].re, 1); };
  auto DR = [&](int i, int j) { return s2v(Zk[i].re, Zk[j].re, -1); };
  auto SI = [&](int i, int j) { return s2v(Zk[i].im, Zk[j].im, 1); };
  auto DI = [&](int i, int j) { return s2v(Zk[i].im, Zk[j].im, -1); };
  const V si1 = SI(1, 19), si9 = SI(9, 11), dr19 = DR(19, 1), dr9 = DR(9, 11), di19 = DI(19, 1), sr9 = SR(9, 11),
          sr1 = SR(1, 19), di11 = DI(11, 9);
  const V si3 = SI(3, 17), si7 = SI(7, 13), dr17 = DR(17, 3), dr7 = DR(7, 13), di17 = DI(17, 3), sr7 = SR(7, 13),
          sr3 = SR(3, 17), di7 = DI(7, 13);
  const V si15 = SI(15, 5), dr15 = DR(15, 5);
  const V eps = qfxtest::hsum<E>({t(r, DI(15, 5))}), zeta = qfxtest::hsum<E>({t(r, SR(5, 15))});
  // Ca, Cb, Sa, Sb by the general formulas.
  auto Ca = [&](V P1, V P3, V P5) { return qfxtest::hsum<E>({t(c1, P1), t(c2, P3, -1), t(P5)}); };
  auto Cb = [&](V P1, V P3, V P5) { return qfxtest::hsum<E>({t(P5), t(c2, P1, -1), t(c1, P3)}); };
  auto Sa = [&](V Q1, V Q3) { return qfxtest::hsum<E>({t(s2, Q1), t(s1, Q3)}); };
  auto Sb = [&](V Q1, V Q3) { return qfxtest::hsum<E>({t(s2, Q3), t(s1, Q1, -1)}); };
  // Y(0), Y(+4), Y(-4), Y(+8), Y(-8) of a class as held values.
  struct Class {
    V y[5];
  };
  auto close = [&](V P1, V P3, V P5, V ca, V cb, V sa, V sb) {
    Class c;
    c.y[0] = s3v(P1, P3, P5);
    c.y[1] = flip(s2v(cb, sa, 1));
    c.y[2] = flip(s2v(cb, sa, -1));
    c.y[3] = s2v(ca, sb, 1);
    c.y[4] = s2v(ca, sb, -1);
    return c;
  };
  Class cls[4];
  {
    const V P1 = s2v(si1, si9, 1), Q1 = s2v(dr19, dr9, 1), P3 = s2v(si3, si7, 1), Q3 = s2v(dr17, dr7, 1), P5 = si15;
    cls[0] = close(P1, P3, P5, Ca(P1, P3, P5), Cb(P1, P3, P5), Sa(Q1, Q3), Sb(Q1, Q3));
  }
  {
    const V g1 = s2v(si1, si9, -1), h1 = s2v(dr19, dr9, -1), g3 = s2v(si3, si7, -1), h3 = s2v(dr17, dr7, -1);
    const V P1 = qfxtest::hsum<E>({t(s1, g1), t(c1, h1)}), Q1 = qfxtest::hsum<E>({t(s1, h1), t(c1, g1, -1)});
    const V P3 = qfxtest::hsum<E>({t(s2, g3), t(c2, h3)}), Q3 = qfxtest::hsum<E>({t(s2, h3), t(c2, g3, -1)});
    cls[2] = close(P1, P3, dr15, Ca(P1, P3, dr15), Cb(P1, P3, dr15), Sa(Q1, Q3), Sb(Q1, Q3));
  }
  {
    const V g1 = s2v(di19, sr9, 1), h1 = s2v(sr1, di11, 1), g3 = s2v(di7, sr3, -1), h3 = s2v(di17, sr7, 1);
    const V nP1 = qfxtest::hsum<E>({t(C9, g1), t(S9, h1)}), Q1 = qfxtest::hsum<E>({t(S9, g1), t(C9, h1, -1)});
    const V P3 = qfxtest::hsum<E>({t(S27, g3), t(C27, h3, -1)}), Q3 = qfxtest::hsum<E>({t(S27, h3), t(C27, g3)});
    const V nP5 = s2v(eps, zeta, 1);
    const V P1 = flip(nP1), P5 = flip(nP5);
    const V nCa = qfxtest::hsum<E>({t(c1, nP1), t(c2, P3), t(nP5)});
    const V cb = alt == Alt::Cb41 ? Cb(P1, P3, P5) : qfxtest::hsum<E>({t(c1, P3), t(c2, P1, -1), t(P5)});
    Class c = close(P1, P3, P5, flip(nCa), cb, Sa(Q1, Q3), Sb(Q1, Q3));
    c.y[0] = qfxtest::hsum<E>({t(P3), t(nP1, -1), t(nP5, -1)});  // (P3 - (-P1)) - (-P5)
    c.y[3] = s2v(Sb(Q1, Q3), nCa, -1);                            // Sb - (-Ca)
    cls[1] = c;
  }
  {
    const V g1 = s2v(sr9, di19, -1), h1 = s2v(di11, sr1, -1), g3 = s2v(sr7, di17, -1), h3 = s2v(sr3, di7, 1);
    const V P1 = qfxtest::hsum<E>({t(C27, g1), t(S27, h1)}), Q1 = qfxtest::hsum<E>({t(C27, h1), t(S27, g1, -1)});
    const V P3 = qfxtest::hsum<E>({t(S9, g3), t(C9, h3, -1)}), nQ3 = qfxtest::hsum<E>({t(C9, g3), t(S9, h3)});
    const V P5 = s2v(eps, zeta, -1);
    const V nSa = qfxtest::hsum<E>({t(s1, nQ3), t(s2, Q1, -1)}), nSb = qfxtest::hsum<E>({t(s1, Q1), t(s2, nQ3)});
    const V ca = Ca(P1, P3, P5), cb = Cb(P1, P3, P5);
    Class c;
    c.y[0] = s3v(P1, P3, P5);
    c.y[1] = flip(s2v(cb, nSa, -1));  // -(Cb - (-Sa))
    c.y[2] = flip(s2v(cb, nSa, 1));   // Sa - Cb = -(Cb + (-Sa))
    c.y[3] = s2v(ca, nSb, -1);        // Ca + Sb = Ca - (-Sb)
    c.y[4] = s2v(ca, nSb, 1);         // Ca - Sb = Ca + (-Sb)
    cls[3] = c;
  }
  // Y(delta) of class m0 is the imaginary part of the output of m0 + delta:
  // Im X[7^m mod 41], negated where 7^m mod 41 > 20.
  const int delta[5] = {0, 4, -4, 8, -8};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < 5; ++i) {
      const int m = ((-c + delta[i]) % 40 + 40) % 40;
      const int n = static_cast<int>(power_mod(7, m, 41));
      im[n <= 20 ? n : 41 - n] = n <= 20 ? cls[c].y[i] : flip(cls[c].y[i]);
    }

  std::vector<E> out(42, E(0));
  std::vector<int> negated;
  for (int k = 0; k <= 20; ++k) {
    EXPECT_FALSE(re[k].neg) << "Re X[" << k << "] held negative";
    out[2 * k] = rule.one(re[k].m);
    if (k > 0) {
      out[2 * k + 1] = qfxtest::scaled(rule, im[k]);
      if (im[k].neg) negated.push_back(k);
    }
  }
  if (alt == Alt::None) {
    EXPECT_EQ(negated, (std::vector<int>{3, 4, 5, 7, 8, 9, 13, 15, 19})) << "0 - s*v";
  }
  return out;
}

// ---------------------------------------------------------------- length 61

// The steps of length 61 on signed values: a sum is evaluated from left to
// right as written, a step with products in double and rounded once. This
// gives the kernel's bits wherever no intermediate value is a zero (only
// the sign of a zero depends on how a sign is carried), so it serves the
// random inputs; the zeros and the sign forms are checked on their own.
// The DFT of length 60 of the Rader sequence is the real forward kernel of
// length 60 at flag 2 (the same GoodThomas_3x5x4_R, scaled by the stored
// 1.0), which its own tests check.
namespace t61 {
const double h = 0.5, q = 0.8660254037844386, c2 = 0.8090169943749475, c1 = 0.30901699437494745,
             s2 = 0.5877852522924731, s1 = 0.9510565162951535, K0 = 0.016666666666666666,
             K30 = 0.13017082793177756, qKi20 = 0.22541108450079606, qKr20 = 0.004814178798955376,
             qKi10 = 0.19989127771018622, qKr10 = 0.10429194805315763, qh = 0.4330127018922193,
             qq = 0.7499999999999999;
// 2*Re B[k]/60 and 2*Im B[k]/60 as stored, with the signs of the spectrum.
const double Br[30] = {0, 0.20918808865965802, 0.20457446421174474, 0.2389232519532707, -0.035854723233524656, 0.2380667501964918, 0.1602815043062281, -0.2406977012179139, 0.25061611613274265, 0.24403592948183833, 0.12042596856560206, 0.24096799804842803, -0.19643012582250524, -0.25591390402746017, -0.25795829907156226, -0.11042531820311542, 0.2503173720628796, 0.20961095261841867, 0.12208153447883047, -0.13608829619444568, -0.005558934851007752, 0.256047285458026, -0.02612376015167778, -0.09177478132326014, 0.25149158340331434, -0.23335104576758062, -0.1680594978185787, -0.25817133658934166, 0.2113925121369927, -0.1192479770652986};
const double Bi[30] = {0, -0.15497780918795065, 0.1610188385570314, 0.10340917490170637, 0.2578608473569129, -0.1053660297660444, 0.20515266792101527, 0.09920884237904211, 0.07049354660050404, 0.09068761161102994, 0.23081456598926853, 0.0985505032676676, 0.17085954303793666, -0.047810579406671994, 0.035146745480687275, -0.23576264945389142, 0.07154712447968609, 0.15440539602027134, -0.22994320324173947, -0.22194087820108896, 0.2602823006297202, 0.04709103298244708, 0.25902765669579647, -0.24362915936079071, -0.0673035010610264, 0.1154342549547329, 0.1988310412655552, -0.0335460689418391, -0.15195717683014903, 0.2314253610640195};
// cos and sin of 6*k degrees for the twiddles of the odd bins k = 1, 3, 7, 9, 11, 13.
struct Tw {
  int k;
  double c, s;
};
const Tw kTw[] = {{1, 0.9945218953682733, 0.10452846326765347}, {3, s1, c1},
                  {7, 0.7431448254773942, 0.6691306063588582},  {9, s2, c2},
                  {11, 0.4067366430758002, 0.9135454576426009}, {13, 0.20791169081775934, 0.9781476007338057}};
}  // namespace t61

// Alternatives for length 61: RoundedJ61, the imaginary parts of the
// complex 3-point totals of output 0 rounded before the sine rows;
// UnfoldedQ61, sin(pi/3)*Im Y[10] and sin(pi/3)*Im Y[20] as q times the
// rounded Im Y[k]; Bin5Rotated61, the bin-5 twiddle formed as a rotation
// and then multiplied by sin(pi/3).
template <class E>
std::vector<E> steps61(const std::vector<E>& x, const Rule<E>& rule, Alt alt = Alt::None) {
  using namespace t61;
  using Cx = std::pair<E, E>;
  auto D = [](E v) { return static_cast<double>(v); };
  auto R = [](double v) { return static_cast<E>(v); };
  auto cj = [](Cx z) { return Cx{z.first, -z.second}; };
  const bool f32 = sizeof(E) == 4;
  // a[q] = x[2^q mod 61] and its DFT of length 60.
  std::vector<double> a(60);
  for (int i = 0; i < 60; ++i) a[i] = x[power_mod(2, i, 61)];
  const std::vector<double> Ac = qfxtest::run_real_forward(Fmt::CCS, 60, f32, a, 2).ccs;
  auto ReA = [&](int k) { return static_cast<E>(Ac[2 * k]); };
  auto ImA = [&](int k) { return static_cast<E>(Ac[2 * k + 1]); };
  // Bin products.
  Cx Y[31];
  E qIm10 = 0, qIm20 = 0;
  for (int k = 1; k <= 29; ++k) {
    Y[k].first = R(D(ReA(k)) * Br[k] - D(ImA(k)) * Bi[k]);
    Y[k].second = R(D(ReA(k)) * Bi[k] + D(ImA(k)) * Br[k]);
  }
  const double sq = (alt == Alt::UnfoldedQ61) ? 0.0 : 1.0;
  if (sq != 0.0) {
    qIm20 = R(D(ReA(20)) * (Bi[20] < 0 ? -qKi20 : qKi20) + D(ImA(20)) * (Br[20] < 0 ? -qKr20 : qKr20));
    qIm10 = R(D(ReA(10)) * (Bi[10] < 0 ? -qKi10 : qKi10) + D(ImA(10)) * (Br[10] < 0 ? -qKr10 : qKr10));
  } else {
    qIm20 = R(q * D(Y[20].second));
    qIm10 = R(q * D(Y[10].second));
  }
  const E x0 = x[0];
  const E Y0 = R(D(x0) - K0 * D(ReA(0))), Y30 = R(K30 * D(ReA(30)));
  std::vector<E> re(31), im(31);
  re[0] = x0 + ReA(0);

  // The transform of length 15 (see the module): column (c, Rc, QJ), groups
  // A and B (B conjugated where conj_b), output w of 5-point module u to
  // index(u, w).
  auto transform15 = [&](E c, E Rc, E QJ, const Cx* ga, const Cx* gb, bool conj_b, auto index) {
    std::vector<E> out(15);
    E T0[3];
    T0[0] = c + Rc;
    const E M0 = R(D(c) - h * D(Rc));
    T0[1] = M0 + QJ;
    T0[2] = M0 - QJ;
    struct Three {
      Cx T[3];
      double im0;
    };
    auto three = [&](const Cx* g) {
      Three r;
      const E Sr = g[1].first + g[2].first, Si = g[1].second + g[2].second;
      const E Dr = g[1].first - g[2].first, Di = g[1].second - g[2].second;
      r.T[0].first = g[0].first + Sr;
      r.im0 = alt == Alt::RoundedJ61 ? D(g[0].second + Si) : D(g[0].second) + D(Si);
      const E Mr = R(D(g[0].first) - h * D(Sr)), Mi = R(D(g[0].second) - h * D(Si));
      const E Nr = R(q * D(Dr)), Ni = R(q * D(Di));
      r.T[1] = {Mr - Ni, Mi + Nr};
      r.T[2] = {Mr + Ni, Mi - Nr};
      return r;
    };
    const Three TA = three(ga), TB = three(gb);
    const double sb = conj_b ? -1.0 : 1.0;
    for (int u = 0; u < 3; ++u) {
      const E cc = T0[u], R1 = TA.T[u].first, R2 = TB.T[u].first;
      const E total = (cc + R1) + R2;
      const E row1 = R((D(cc) + c1 * D(R1)) - c2 * D(R2));
      const E row2 = R((D(cc) - c2 * D(R1)) + c1 * D(R2));
      const double J1 = u == 0 ? TA.im0 : D(TA.T[u].second);
      const double J2 = sb * (u == 0 ? TB.im0 : D(TB.T[u].second));
      const E sin1 = R(s1 * J1 + s2 * J2), sin2 = R(s1 * J2 - s2 * J1);
      out[index(u, 0)] = total;
      out[index(u, 1)] = row1 - sin1;
      out[index(u, 4)] = row1 + sin1;
      out[index(u, 2)] = row2 + sin2;
      out[index(u, 3)] = row2 - sin2;
    }
    return out;
  };
  auto crt15 = [](int u, int m5) { return (10 * u + 6 * m5) % 15; };

  // Even bins.
  const Cx eA[3] = {cj(Y[12]), Y[8], Y[28]}, eB[3] = {Y[24], cj(Y[16]), Y[4]};
  const Cx fA[3] = {cj(Y[18]), Y[2], Y[22]}, fB[3] = {Y[6], Y[26], cj(Y[14])};
  const std::vector<E> Ev = transform15(Y0, Y[20].first, -qIm20, eA, eB, true,
                                        [&](int u, int w) { return crt15(u, (4 * w) % 5); });
  const std::vector<E> Fv = transform15(Y30, Y[10].first, qIm10, fA, fB, true, [&](int u, int w) { return crt15(u, w); });
  for (int m = 0; m < 30; ++m) {
    const int mm = m % 15;
    const bool plus = (mm % 2 == 0) == (m < 15);
    const E v = plus ? Ev[mm] + Fv[mm] : Ev[mm] - Fv[mm];
    const int n = static_cast<int>(power_mod(31, m, 61));
    re[n <= 30 ? n : 61 - n] = v;
  }

  // Odd bins.
  Cx U[14], V[14];
  for (int k = 1; k <= 13; k += 2) {
    U[k] = {Y[k].first - Y[30 - k].first, Y[k].second + Y[30 - k].second};
    V[k] = {Y[k].first + Y[30 - k].first, Y[k].second - Y[30 - k].second};
  }
  for (const Tw& w : kTw) {
    const Cx v = V[w.k];
    V[w.k] = {R(w.c * D(v.first) - w.s * D(v.second)), R(w.s * D(v.first) + w.c * D(v.second))};
  }
  auto mi = [](Cx z) { return Cx{z.second, -z.first}; };
  const Cx uA[3] = {cj(mi(U[9])), mi(U[1]), mi(U[11])}, uB[3] = {cj(mi(U[3])), mi(U[7]), cj(mi(U[13]))};
  const Cx vA[3] = {cj(mi(V[9])), mi(V[1]), mi(V[11])}, vB[3] = {cj(mi(V[3])), mi(V[7]), cj(mi(V[13]))};
  const std::vector<E> Ie = transform15(Y[15].second, U[5].second, R(-q * D(U[5].first)), uA, uB, false,
                                        [&](int u, int w) { return crt15(u, w); });
  E R5, QJ5;
  if (alt == Alt::Bin5Rotated61) {
    const E re5 = R(q * D(V[5].first) - h * D(V[5].second)), im5 = R(h * D(V[5].first) + q * D(V[5].second));
    R5 = im5;
    QJ5 = R(-q * D(re5));
  } else {
    R5 = R(h * D(V[5].first) + q * D(V[5].second));
    QJ5 = R(qh * D(V[5].second) - qq * D(V[5].first));
  }
  const std::vector<E> Io = transform15(Y[15].first, R5, QJ5, vA, vB, false, [&](int u, int w) { return crt15(u, w); });
  for (int m = 0; m < 30; ++m) {
    const int j = m / 2;
    const E v = (j % 2 ? -1 : 1) * (m % 2 ? Io[j] : Ie[j]);
    const int n = static_cast<int>(power_mod(31, m, 61));
    im[n <= 30 ? n : 61 - n] = n <= 30 ? v : -v;
  }
  std::vector<E> out(62, E(0));
  for (int k = 0; k <= 30; ++k) {
    out[2 * k] = rule.one(re[k]);
    if (k > 0) out[2 * k + 1] = rule.one(im[k]);
  }
  return out;
}

// The models of this header's lengths; a search that tells a form apart
// checks the CCS kernel over up to 20000 trials, at flag 1 on the odd ones
// and flag 2 on the even ones.
const qfxtest::real_forward::Models<Alt, qfxtest::HeldRule> models{
    {{41, steps41<float>, steps41<double>}, {61, steps61<float>, steps61<double>}}, {20000, false, true, 2}};

// ---------------------------------------------------------------- inputs

using qfxtest::real_forward::ccs;

using qfxtest::real_forward::Case;
using qfxtest::real_forward::case_name;

inline void every_output_is_its_written_step_bit_for_bit(int n, bool f32) {
  std::mt19937 gen(n * 37 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    // The steps of length 61 are evaluated on signed values: random inputs
    // only (no intermediate zero).
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, n == 61 ? trial % 2 : trial);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> want = models.written(n, f32, x, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> got = qfxtest::run_real_forward(f, n, f32, x, flag).ccs;
        for (int c = 0; c <= n; ++c) {
          if (std::isnan(got[c]) && f != Fmt::CCS) continue;  // not held by the format
          if (c == 1) {
            ASSERT_TRUE(same_bits(got[c], 0.0)) << "CCS Im X[0], flag " << flag << ", trial " << trial;
            continue;
          }
          ASSERT_TRUE(same_bits(got[c], want[c]))
              << qfxtest::packed_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag
              << ", trial " << trial << ": " << got[c] << " against " << want[c];
        }
      }
    }
  }
}

inline void impulses_zeros_and_constant_inputs(int n, bool f32) {
  // x[0] = v: every Re X[k] is v*s, every imaginary part +0.0 (also those
  // written 0 - s*v). Zeros: +0.0 everywhere; -0.0 in: -0.0 only as Re X[0].
  // A constant power of two c: Re X[0] = (A[0] + x[0])*s = (n*c)*s, every
  // other output exactly +0.0.
  namespace rf = qfxtest::real_forward;
  for (int32_t flag : qfxtest::kFlags) {
    std::vector<rf::PointInput> ins = rf::impulses_and_zeros(n, f32, flag, -3.0);
    rf::add_constants(n, f32, flag, {1.0, -1.0, 2.0, -0.25}, ins);
    rf::expect_point_inputs(n, f32, flag, ins);
  }
  if (f32) {
    // 41 times the single 1/n, rounded to single: not 1.
    const std::vector<double> y = ccs(n, true, std::vector<double>(n, 1.0), 1);
    EXPECT_EQ(y[0], 1.0 - std::ldexp(1.0, -24));
  }
}

// The checks of 41 and 61, registered by each length's file.
#define QFX_RADER_EVEN_ODD_BINS_STEPS(N)                                        \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepBitForBit,              \
                          every_output_is_its_written_step_bit_for_bit(N, f32)) \
  QFX_RADER_PRIME_LENGTH_CASES(N)

}  // namespace

#endif
