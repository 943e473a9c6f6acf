// The real forward DFT kernels of the prime length 41 (RaderWinograd_41_R:
// a 5 x 8 prime-factor DFT of the Rader sequence, the products with the
// kernel spectrum, the even bins through an inverse 4 x 5 transform and the
// odd bins in four twiddled classes of five): every output bit for bit
// against the kernel's written steps evaluated here independently (operands,
// association, the signs carried in place of negated values, the sign forms
// s*v and 0 - s*v, the values formed in double in single precision), in
// both precisions, every flag and format; the values the transform fixes
// (impulses, zeros of either sign, constant, symmetric and antisymmetric
// inputs); the scale relations between the flags; and inputs that tell the
// written forms apart from algebraically equal ones. Accuracy against the
// reference, the contract and the interpreter bit test run over every
// export in their own suites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "held_steps.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::Hc;
using qfxtest::Ht;
using qfxtest::Hv;
using qfxtest::same_bits;
using qfxtest::t;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};
const int kLengths[] = {41};

template <class E>
using Rule = qfxtest::HeldRule<E>;

template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Forward, flag, n);
}

long power_mod(long b, long e, long m) {
  long r = 1;
  for (b %= m; e > 0; e >>= 1, b = b * b % m)
    if (e & 1) r = r * b % m;
  return r;
}

// A term with a signed table constant: its magnitude, the sign in the sum.
template <class E>
Ht<E> ts(double c, Hv<E> v, int sign = 1) {
  return {v, c < 0 ? -sign : sign, std::fabs(c), nullptr};
}

// Alternatives to the written forms, for the tests that tell them apart.
// Cb41: Cb of the class m0 = -1 of length 41 in the association of the
// other classes, (P5 - c2*P1) + c1*P3. E2a41: a of the 5-point stage E2 in
// the association of E0's a, (c1*Re Z[12] + H20) - c2*Re Z[4].
enum class Alt { None, Cb41, E2a41 };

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
  if (alt == Alt::None) EXPECT_EQ(negated, (std::vector<int>{3, 4, 5, 7, 8, 9, 13, 15, 19})) << "0 - s*v";
  return out;
}

template <class E>
std::vector<E> steps(int n, const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  switch (n) {
    case 41: return steps41(x, r, alt);
  }
  ADD_FAILURE() << "no steps of length " << n;
  return {};
}

// ---------------------------------------------------------------- inputs

// The written steps' CCS array as doubles.
std::vector<double> written(int n, bool f32, const std::vector<double>& x, int32_t flag, Alt alt = Alt::None) {
  if (f32) {
    const std::vector<float> y = steps(n, std::vector<float>(x.begin(), x.end()), Rule<float>{scale<float>(n, flag)}, alt);
    return std::vector<double>(y.begin(), y.end());
  }
  return steps(n, x, Rule<double>{scale<double>(n, flag)}, alt);
}

std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return qfxtest::run_real_forward(Fmt::CCS, n, f32, x, flag).ccs;
}

struct Case {
  int n;
  bool f32;
};
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
}
std::vector<Case> all_cases() {
  std::vector<Case> c;
  for (int n : kLengths) c.push_back({n, true}), c.push_back({n, false});
  return c;
}

class RaderRealForward3 : public ::testing::TestWithParam<Case> {};

TEST_P(RaderRealForward3, EveryOutputIsItsWrittenStepBitForBit) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 37 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> want = written(n, f32, x, flag);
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

TEST_P(RaderRealForward3, ImpulsesZerosAndConstantInputs) {
  // x[0] = v: every Re X[k] is v*s, every imaginary part +0.0 (also those
  // written 0 - s*v). Zeros: +0.0 everywhere; -0.0 in: -0.0 only as Re X[0].
  // A constant power of two c: Re X[0] = (A[0] + x[0])*s = (n*c)*s, every
  // other output exactly +0.0.
  const auto [n, f32] = GetParam();
  for (int32_t flag : qfxtest::kFlags) {
    const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    auto times_s = [&](double v) {
      return f32 ? static_cast<double>(static_cast<float>(v) * scale<float>(n, flag)) : v * scale<double>(n, flag);
    };
    struct In {
      const char* what;
      double x0, rest, re0, re;
    };
    std::vector<In> ins = {{"impulse", 1.0, 0.0, s, s},
                           {"impulse -3", -3.0, 0.0, times_s(-3.0), times_s(-3.0)},
                           {"+0.0", 0.0, 0.0, 0.0, 0.0},
                           {"-0.0", -0.0, -0.0, -0.0, 0.0}};
    for (double c : {1.0, -1.0, 2.0, -0.25}) ins.push_back({"constant", c, c, times_s(n * c), 0.0});
    for (const In& in : ins) {
      std::vector<double> x(n, in.rest);
      x[0] = in.x0;
      for (Fmt f : kFormats) {
        const std::vector<double> y = qfxtest::run_real_forward(f, n, f32, x, flag).ccs;
        for (int c = 0; c <= n; ++c) {
          if (std::isnan(y[c]) && f != Fmt::CCS) continue;
          const double want = c == 0 ? in.re0 : c % 2 == 0 ? in.re : 0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", " << in.what << " "
                                             << in.rest << ", flag " << flag << ": " << y[c] << " against " << want;
        }
      }
    }
  }
  if (f32) {
    // 41 times the single 1/n, rounded to single: not 1.
    const std::vector<double> y = ccs(n, true, std::vector<double>(n, 1.0), 1);
    EXPECT_EQ(y[0], 1.0 - std::ldexp(1.0, -24));
  }
}

TEST_P(RaderRealForward3, SymmetricAndAntisymmetricInputs) {
  // x[n] = x[N-n]: every imaginary part exactly +0.0. x[n] = -x[N-n]: every
  // real part, Re X[0] included, exactly s*x[0].
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n + 5 * f32);
  for (int trial = 0; trial < 40; ++trial) {
    const bool anti = trial % 2;
    std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 0);
    for (int i = 1; i <= n / 2; ++i) x[n - i] = anti ? -x[i] : x[i];
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      const double want = f32 ? static_cast<double>(static_cast<float>(x[0]) * scale<float>(n, flag))
                              : x[0] * scale<double>(n, flag);
      for (int k = 0; k <= n / 2; ++k) {
        if (anti) {
          EXPECT_TRUE(same_bits(y[2 * k], want)) << "antisymmetric Re X[" << k << "], flag " << flag;
        } else {
          EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "symmetric Im X[" << k << "], flag " << flag;
        }
      }
    }
  }
}

TEST_P(RaderRealForward3, ImpulseAtX1GivesTheRootsOfUnity) {
  const auto [n, f32] = GetParam();
  std::vector<double> x(n, 0.0);
  x[1] = 1.0;
  const std::vector<double> y = ccs(n, f32, x, 2);
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Cx w = qfxtest::root(k, n, -1);
    const double tol = f32 ? 4e-7 : 2e-15;
    EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "]";
    EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "]";
  }
}

TEST_P(RaderRealForward3, FlagsOneAndFourAreFlagTwoTimesTheStoredScale) {
  // No output is scaled in double: the output at flag 1 or 4 is the flag-2
  // output times s rounded once to the element precision (the sign forms
  // 0 - s*v and s*(0 - v) agree bit for bit), and flags 2 and 8 agree.
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n + 100 * f32);
  for (int trial = 0; trial < 60; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial);
    const std::vector<double> two = ccs(n, f32, x, 2);
    EXPECT_TRUE(qfxtest::bits_equal(two, ccs(n, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int c = 0; c <= n; ++c) {
        if (c == 1) continue;
        const double want = f32 ? static_cast<double>(static_cast<float>(two[c]) * scale<float>(n, flag))
                                : two[c] * scale<double>(n, flag);
        EXPECT_TRUE(same_bits(y[c], want)) << "element " << c << ", flag " << flag << ", trial " << trial;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RaderRealForward3, ::testing::ValuesIn(all_cases()), case_name);

// ---------------------------------------------------------------- written forms

// Finds inputs on which the written steps and an alternative form give other
// bits, up to eight; on each the kernel must give the written bits. Returns
// how many were found.
int told_apart(int n, bool f32, Alt alt) {
  std::mt19937 gen(n * 1000 + static_cast<int>(alt) * 10 + f32);
  int found = 0;
  for (int trial = 0; trial < 20000 && found < 8; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial % 2);
    const int32_t flag = trial % 2 ? 1 : 2;
    const std::vector<double> want = written(n, f32, x, flag), other = written(n, f32, x, flag, alt);
    if (qfxtest::bits_equal(want, other)) continue;
    ++found;
    const std::vector<double> got = ccs(n, f32, x, flag);
    for (int c = 0; c <= n; ++c)
      EXPECT_TRUE(same_bits(got[c], want[c])) << "CCS element " << c << ", trial " << trial;
  }
  return found;
}

TEST(RaderRealForward3Forms, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  struct FormCase {
    const char* what;
    int n;
    bool f32;
    Alt alt;
  };
  const FormCase cases[] = {
      // Cb of the class m0 = -1 with its two products joined first.
      {"41 64f Cb of class -1", 41, false, Alt::Cb41},
      // E2's a in its own association.
      {"41 64f a of E2", 41, false, Alt::E2a41},
  };
  for (const FormCase& c : cases) EXPECT_GT(told_apart(c.n, c.f32, c.alt), 0) << c.what;
}

}  // namespace
