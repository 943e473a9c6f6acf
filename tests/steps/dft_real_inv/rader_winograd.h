// The real inverse DFT kernels of the Rader primes 17, 19, 23 and 29
// (RaderWinograd_p_H): every output bit for bit against the kernels' steps
// written out here from their documentation (the doubling, with the sqrt(2)
// products of length 17, the two transforms of length p-1, the products with
// the kernel spectrum, the rounding points of the single-precision steps and
// the two sums of length 19 formed in double inside their products), in both
// precisions, every format and every flag; the outputs that the sign forms
// fix for spectra of signed zeros; the symmetries of real and of imaginary
// spectra bit for bit; spectra of one bin; the overflow of a bin at its
// doubling. (Accuracy against the definition, the flag relations, the
// formats agreeing, the ignored CCS slots and the contract checks are those
// of the table-driven suites.)
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_WINOGRAD_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_WINOGRAD_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace rader_winograd {

using qfxtest::Packed;
using qfxtest::Spectrum;

using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::random_spectrum;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

template <class E>
bool same_bits(E a, E b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

const long double kPi = 3.14159265358979323846264338327950288L;
double cos_of(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2.0L * kPi * (m % n) / n)); }
double sin_of(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2.0L * kPi * (m % n) / n)); }

// DoubleProductRule: W widens a value of the element precision to double
// exactly, R rounds a double step once (nothing to round in 64f).
template <class T>
double W(T v) {
  return static_cast<double>(v);
}
template <class T>
T R(double v) {
  return static_cast<T>(v);
}

// A complex value of the element precision and its single-precision sums.
template <class T>
struct C {
  T r, i;
};
template <class T>
C<T> operator+(C<T> a, C<T> b) {
  return {a.r + b.r, a.i + b.i};
}
template <class T>
C<T> operator-(C<T> a, C<T> b) {
  return {a.r - b.r, a.i - b.i};
}
template <class T>
C<T> cj(C<T> a) {
  return {a.r, -a.i};
}
// i*a and -i*a, exact.
template <class T>
C<T> ti(C<T> a) {
  return {-a.i, a.r};
}
template <class T>
C<T> tmi(C<T> a) {
  return {a.i, -a.r};
}
// a*(c + i*s) as two steps of two products each.
template <class T>
C<T> rot(C<T> a, double c, double s) {
  return {R<T>(c * W(a.r) - s * W(a.i)), R<T>(s * W(a.r) + c * W(a.i))};
}

// The spectrum as the kernel reads it: X0 = Re X[0], re[k], im[k] for
// k = 1 .. h (index 0 of im unused).
template <class T>
struct Input {
  T X0;
  std::vector<T> re, im;
};
template <class T>
Input<T> input_of(int n, const Spectrum& X) {
  Input<T> in{static_cast<T>(X.re[0]), std::vector<T>(n / 2 + 1), std::vector<T>(n / 2 + 1)};
  for (int k = 1; k <= n / 2; ++k) {
    in.re[k] = static_cast<T>(X.re[k]);
    in.im[k] = static_cast<T>(X.im[k]);
  }
  return in;
}

// The kernel-spectrum constants as the tables print them: 1/(p-1), the
// pairs 2*|Re B[k]|/(p-1), 2*|Im B[k]|/(p-1) with the signs of Re B[k] and
// Im B[k], and sqrt(p)/(p-1).
struct Multipliers {
  double M0, Mh;
  std::vector<double> re, im;  // signed, index k
};

// 2Y[k] = A[k]*(2B[k]/(p-1)): two steps of two products.
template <class T>
C<T> product(C<T> A, const Multipliers& m, int k) {
  return {R<T>(m.re[k] * W(A.r) - m.im[k] * W(A.i)), R<T>(m.im[k] * W(A.r) + m.re[k] * W(A.i))};
}

// ---------------------------------------------------------------- 17

const Multipliers kM17{0.0625,
                       0.2576941016011038,
                       {0, +0.2906530375466148, +0.3809911760447736, -0.07814056923069293, +0.31717619283272513,
                        +0.1165738748337385, +0.039110758925753275, -0.5103666946839882},
                       {0, +0.425612278682049, -0.347088927763506, +0.5094301241979152, +0.40623178445333147,
                        -0.5020314050995693, +0.5139020806887744, -0.07176933159324189}};

template <class T>
std::vector<T> model17(const Input<T>& in) {
  const double c = 0.7071067811865476, sq2 = 1.4142135623730951, Cc = 0.9238795325112867, Ss = 0.3826834323650898;
  const Multipliers& m = kM17;
  T Rk[9], Ik[9];
  for (int k = 1; k <= 8; ++k) {
    Rk[k] = in.re[k] * T(2);
    Ik[k] = in.im[k] * T(2);
  }
  const T P2 = R<T>(W(in.im[2]) * sq2), P8 = R<T>(W(in.im[8]) * sq2);
  // Forward, even half.
  const T sg0 = Rk[1] + Rk[4], dl0 = Rk[1] - Rk[4], sg1 = Rk[3] + Rk[5], dl1 = R<T>(c * W(Rk[3] - Rk[5]));
  const T sg2 = Rk[8] + Rk[2], dl2 = Rk[8] - Rk[2], sg3 = Rk[7] + Rk[6], dl3 = R<T>(c * W(Rk[7] - Rk[6]));
  const T A0 = (sg0 + sg2) + (sg1 + sg3), A8 = (sg0 + sg2) - (sg1 + sg3);
  C<T> A[8];
  A[4] = {sg0 - sg2, -(sg1 - sg3)};
  A[2] = {dl0 + (dl1 - dl3), -(dl2 + (dl1 + dl3))};
  A[6] = {dl0 - (dl1 - dl3), dl2 - (dl1 + dl3)};
  // Forward, odd half.
  const C<T> G0{Ik[1], Ik[4]};
  const C<T> G1{R<T>(Cc * W(Ik[3]) - Ss * W(Ik[5])), -R<T>(Ss * W(Ik[3]) + Cc * W(Ik[5]))};
  const C<T> G2{P2 - P8, P2 + P8};
  const C<T> G3{R<T>(Cc * W(Ik[6]) - Ss * W(Ik[7])), R<T>(Cc * W(Ik[7]) + Ss * W(Ik[6]))};
  const C<T> H0 = (G0 + G2) + (G1 + G3), H2 = (G0 + G2) - (G1 + G3);
  const C<T> H1 = (G0 - G2) + tmi(G1 - G3), H3 = (G0 - G2) + ti(G1 - G3);
  A[1] = ti(H0);
  A[5] = ti(H1);
  A[3] = ti(cj(H3));
  A[7] = ti(cj(H2));
  // Products.
  const T Z0 = R<T>(W(in.X0) - W(A0) * m.M0), Y8 = R<T>(W(A8) * m.Mh);
  C<T> Y[8];
  for (int k = 1; k <= 7; ++k) Y[k] = product(A[k], m, k);
  // Inverse, even half.
  const T P = Z0 + Y8, Q = Z0 - Y8;
  const T E0 = P + Y[4].r, E2 = P - Y[4].r, E1 = Q - Y[4].i, E3 = Q + Y[4].i;
  const T sg = Y[2].r + Y[6].r, ta = Y[2].i - Y[6].i, mu = R<T>(c * W(Y[2].r - Y[6].r)),
          nu = R<T>(c * W(Y[2].i + Y[6].i));
  const T e[8] = {E0 + sg, E1 + (mu - nu), E2 - ta, E3 - (mu + nu), E0 - sg, E1 - (mu - nu), E2 + ta, E3 + (mu + nu)};
  // Inverse, odd half.
  const C<T> d0 = Y[1], d1 = cj(Y[3]), d2 = cj(Y[7]), d3 = Y[5];
  const C<T> T0 = (d0 + d2) + (d1 + d3), T2 = (d0 + d2) - (d1 + d3);
  const C<T> T1 = (d0 - d2) + tmi(d1 - d3), T3 = (d0 - d2) + ti(d1 - d3);
  const C<T> z[4] = {T0, rot(T1, Cc, Ss), {R<T>(c * W(T2.r - T2.i)), R<T>(c * W(T2.r + T2.i))}, rot(T3, Ss, Cc)};
  T o[8];
  for (int j = 0; j < 4; ++j) {
    o[j] = z[j].r;
    o[j + 4] = -z[j].i;
  }
  const int n_m[8] = {1, 6, 2, 12, 4, 7, 8, 14};
  std::vector<T> x(17);
  for (int j = 0; j < 8; ++j) {
    x[n_m[j]] = e[j] + o[j];
    x[17 - n_m[j]] = e[j] - o[j];
  }
  x[0] = in.X0 + A0;
  return x;
}

// ---------------------------------------------------------------- 19

const Multipliers kM19{0.05555555555555555,
                       0.24216105241892633,
                       {0, +0.0951281065221501, +0.32553565392043055, -0.4820033511480486, +0.36625249372335184,
                        +0.31107402086032515, -0.1480904714883096, -0.48361283902825675, +0.45767512110071734},
                       {0, +0.47488792844636335, +0.35860066823859316, -0.047335723472012446, +0.31690221216645675,
                        -0.3712153751939134, +0.4611259193419277, +0.02620158700531965, -0.15843416538111837}};

template <class T>
std::vector<T> model19(const Input<T>& in) {
  const double half = 0.5, s3 = 0.8660254037844386, c40 = 0.766044443118978, s40 = 0.6427876096865394,
               c80 = 0.17364817766693036, s80 = 0.984807753012208, c20 = 0.9396926207859084, s20 = 0.3420201433256687;
  const double hs80 = 0.8528685319524432, hc80 = 0.1503837331804353, hs20 = 0.2961981327260238,
               hc20 = 0.8137976813493737;
  const Multipliers& m = kM19;
  T Rk[10], Ik[10];
  for (int k = 1; k <= 9; ++k) {
    Rk[k] = in.re[k] * T(2);
    Ik[k] = in.im[k] * T(2);
  }
  const T r[9] = {Rk[1], Rk[2], Rk[4], Rk[8], Rk[3], Rk[6], Rk[7], Rk[5], Rk[9]};
  const T s[9] = {Ik[1], Ik[2], Ik[4], Ik[8], -Ik[3], -Ik[6], Ik[7], -Ik[5], Ik[9]};
  C<T> A[10];
  // Forward, even half: radix 3, twiddles w(-40), w(-80).
  T F[3];
  C<T> P[3];
  for (int c = 0; c < 3; ++c) {
    const T pc = r[c + 3] + r[c + 6];
    F[c] = r[c] + pc;
    P[c] = {R<T>(W(r[c]) - half * W(pc)), -R<T>(s3 * W(r[c + 3] - r[c + 6]))};
  }
  const C<T> Q1 = rot(P[1], c40, -s40), Q2 = rot(P[2], c80, -s80);
  const T fs = F[1] + F[2], A0 = F[0] + fs;
  A[6] = {R<T>(W(F[0]) - half * W(fs)), -R<T>(s3 * W(F[1] - F[2]))};
  const C<T> sg = Q1 + Q2, dl = Q1 - Q2;
  A[2] = P[0] + sg;
  const T cr = R<T>(W(P[0].r) - half * W(sg.r)), ci = R<T>(W(P[0].i) - half * W(sg.i));
  const T dr = R<T>(s3 * W(dl.r)), di = R<T>(s3 * W(dl.i));
  A[8] = {cr + di, ci - dr};
  A[4] = {cr - di, -(ci + dr)};
  // Forward, odd half: root w(-60), twiddles w(-20), w(-40).
  T K[3];
  C<T> L[3];
  for (int c = 0; c < 3; ++c) {
    const T dm = s[c + 3] - s[c + 6], sp = s[c + 3] + s[c + 6];
    K[c] = s[c] - dm;
    L[c] = {R<T>(W(s[c]) + half * W(dm)), -R<T>(s3 * W(sp))};
  }
  const C<T> M1 = rot(L[1], c20, -s20), M2 = rot(L[2], c40, -s40);
  const C<T> tg = M1 + M2, td = M1 - M2;
  A[1] = ti(L[0] + tg);
  const C<T> oc{R<T>(W(L[0].r) - half * W(tg.r)), R<T>(W(L[0].i) - half * W(tg.i))};
  const C<T> od{R<T>(s3 * W(td.r)), R<T>(s3 * W(td.i))};
  A[7] = ti(C<T>{oc.r + od.i, oc.i - od.r});
  A[5] = ti(cj(C<T>{oc.r - od.i, oc.i + od.r}));
  const T kd = K[1] - K[2], ks = K[1] + K[2];
  A[3] = ti(C<T>{R<T>(W(K[0]) + half * W(kd)), -R<T>(s3 * W(ks))});
  const T A9i = K[0] - kd;
  // Products; B[9] = +i*sqrt(19).
  const T Z0 = R<T>(W(in.X0) - W(A0) * m.M0), Y9 = -R<T>(W(A9i) * m.Mh);
  C<T> Y[9];
  for (int k = 1; k <= 8; ++k) Y[k] = product(A[k], m, k);
  // Inverse: bins k and 9 - k.
  const T U0 = Z0 + Y9, D0 = Z0 - Y9;
  C<T> U[5], D[5];
  for (int k = 1; k <= 4; ++k) {
    U[k] = Y[k] + cj(Y[9 - k]);
    D[k] = Y[k] - cj(Y[9 - k]);
  }
  T y[18];
  // Even branch.
  const T S0 = U0 + U[3].r, ec = R<T>(W(U0) - half * W(U[3].r)), eu = R<T>(s3 * W(U[3].i));
  const T S1 = ec - eu, S2 = ec + eu;
  const C<T> su = U[1] + U[4], du = U[1] - U[4];
  const T T0r = U[2].r + su.r;
  const C<T> cn{R<T>(W(U[2].r) - half * W(su.r)), -R<T>(W(U[2].i) + half * W(su.i))};
  const C<T> xx{R<T>(s3 * W(du.i)), R<T>(s3 * W(du.r))};
  const C<T> T1{cn.r - xx.r, cn.i + xx.i}, T2{cn.r + xx.r, cn.i - xx.i};
  {
    const T b = R<T>(s3 * (W(su.i) - W(U[2].i))), g = R<T>(W(S0) - half * W(T0r));
    y[0] = S0 + T0r, y[6] = g - b, y[12] = g + b;
  }
  {
    const T a = R<T>(c20 * W(T1.r) + s20 * W(T1.i)), b = R<T>(hc20 * W(T1.i) - hs20 * W(T1.r));
    const T g = R<T>(W(S1) + half * W(a));
    y[2] = g + b, y[8] = g - b, y[14] = S1 - a;
  }
  {
    const T a = R<T>(c80 * W(T2.r) - s80 * W(T2.i)), b = R<T>(hs80 * W(T2.r) + hc80 * W(T2.i));
    const T g = R<T>(W(S2) - half * W(a));
    y[4] = g - b, y[10] = g + b, y[16] = S2 + a;
  }
  // Odd branch.
  const T Sp1 = D0 - D[3].r, oc2 = R<T>(W(D0) + half * W(D[3].r)), ou = R<T>(s3 * W(D[3].i));
  const T Sp0 = oc2 - ou, Sp2 = oc2 + ou;
  const C<T> dd = D[1] - D[4], ds = D[1] + D[4];
  const C<T> cp{R<T>(W(D[2].r) + half * W(dd.r)), R<T>(half * W(dd.i) - W(D[2].i))};
  const C<T> xp{R<T>(s3 * W(ds.i)), R<T>(s3 * W(ds.r))};
  const C<T> Tp0{cp.r - xp.r, cp.i + xp.i}, Tp2{cp.r + xp.r, cp.i - xp.i};
  const T Tp1r = D[2].r - dd.r;
  {
    const T a = R<T>(c80 * W(Tp0.r) - s80 * W(Tp0.i)), b = R<T>(hs80 * W(Tp0.r) + hc80 * W(Tp0.i));
    const T g = R<T>(W(Sp0) - half * W(a));
    y[1] = g + b, y[7] = Sp0 + a, y[13] = g - b;
  }
  {
    const T b = R<T>(-(s3 * (W(D[2].i) + W(dd.i)))), g = R<T>(W(Sp1) - half * W(Tp1r));
    y[3] = g + b, y[9] = Sp1 + Tp1r, y[15] = g - b;
  }
  {
    const T a = R<T>(c20 * W(Tp2.r) + s20 * W(Tp2.i)), b = R<T>(hc20 * W(Tp2.i) - hs20 * W(Tp2.r));
    const T g = R<T>(W(Sp2) + half * W(a));
    y[5] = Sp2 - a, y[11] = g + b, y[17] = g - b;
  }
  std::vector<T> x(19);
  for (int j = 0, n = 1; j < 18; ++j, n = n * 10 % 19) x[n] = y[j];
  x[0] = in.X0 + A0;
  return x;
}

// ---------------------------------------------------------------- 23

const Multipliers kM23{0.045454545454545456,
                       0.21799234196875997,
                       {0, -0.06955203016683642, +0.04453017869194607, -0.27718353274096963, +0.37256465572342584,
                        -0.43594373606982356, +0.1664104262200474, -0.17583093692664623, -0.005134227435360646,
                        +0.028555549440596593, +0.4300007996022861},
                       {0, +0.4304011613922187, +0.43370463199482034, -0.33652924658242556, +0.22644695169903334,
                        -0.005975249750696168, +0.4029766924691319, +0.39895629616237027, -0.43595445213547385,
                        -0.435048532033203, -0.07198581089002037}};

// cos(2*pi*w/L) and sin(2*pi*w/L) from the printed magnitudes of w = 1 ..
// (L-1)/2 (cosines signed).
struct Trig {
  int L;
  std::vector<double> c, s;  // index w = 1 .. (L-1)/2
  double cos_of(long w) const {
    w %= L;
    return w == 0 ? 1.0 : c[w <= L / 2 ? w : L - w];
  }
  double sin_of(long w) const {
    w %= L;
    return w <= L / 2 ? s[w] : -s[L - w];
  }
};
const Trig kTrig11{11,
                   {0, 0.8412535328311812, 0.41541501300188644, -0.14231483827328514, -0.6548607339452851,
                    -0.9594929736144974},
                   {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                    0.28173255684142967}};

// DirectSymmetric_L_R: the sum v[0] + sv_1 + .. + sv_M, and per j the cosine
// row (v[0] first, then u = 1 .. M) and the sine row, each one step.
template <class T>
struct Rows {
  T sum;
  std::vector<T> cos_row, sin_row;  // index j = 1 .. M
};
template <class T>
Rows<T> direct_r(const std::vector<T>& v, const Trig& t) {
  const int L = t.L, M = (L - 1) / 2;
  std::vector<T> sv(M + 1), dv(M + 1);
  Rows<T> out{v[0], std::vector<T>(M + 1), std::vector<T>(M + 1)};
  for (int u = 1; u <= M; ++u) {
    sv[u] = v[u] + v[L - u];
    dv[u] = v[u] - v[L - u];
    out.sum = out.sum + sv[u];
  }
  for (int j = 1; j <= M; ++j) {
    double c = W(v[0]), s = 0;
    for (int u = 1; u <= M; ++u) {
      c = c + t.cos_of(static_cast<long>(u) * j) * W(sv[u]);
      s = u == 1 ? t.sin_of(j) * W(dv[u]) : s + t.sin_of(static_cast<long>(u) * j) * W(dv[u]);
    }
    out.cos_row[j] = R<T>(c);
    out.sin_row[j] = R<T>(s);
  }
  return out;
}
// DirectSymmetric_L_H: w(0) = w0 + al_1 + .. + al_M; the cosine rows (w0
// first) and the sine rows, each one step; w(m) = c_m - s_m,
// w(L-m) = c_m + s_m.
template <class T>
std::vector<T> direct_h(T w0, const std::vector<C<T>>& bins, const Trig& t) {
  const int L = t.L, M = (L - 1) / 2;
  std::vector<T> w(L);
  w[0] = w0;
  for (int j = 1; j <= M; ++j) w[0] = w[0] + bins[j].r;
  for (int m = 1; m <= M; ++m) {
    double c = W(w0), s = 0;
    for (int j = 1; j <= M; ++j) {
      c = c + t.cos_of(static_cast<long>(j) * m) * W(bins[j].r);
      s = j == 1 ? t.sin_of(m) * W(bins[j].i) : s + t.sin_of(static_cast<long>(j) * m) * W(bins[j].i);
    }
    const T cm = R<T>(c), sm = R<T>(s);
    w[m] = cm - sm;
    w[L - m] = cm + sm;
  }
  return w;
}

// 2 Re a[q] and 2 Im a[q], q = 0 .. h-1, with a[q] = X[g^q mod p] (a bin
// above h as the conjugate of its mirror).
template <class T>
void index_map(int p, int g, const T* Rk, const T* Ik, std::vector<T>& r, std::vector<T>& s) {
  const int h = (p - 1) / 2;
  for (int q = 0, k = 1; q < h; ++q, k = k * g % p) {
    r.push_back(k <= h ? Rk[k] : Rk[p - k]);
    s.push_back(k <= h ? Ik[k] : -Ik[p - k]);
  }
}

template <class T>
std::vector<T> model23(const Input<T>& in) {
  const Multipliers& m = kM23;
  T Rk[12], Ik[12];
  for (int k = 1; k <= 11; ++k) {
    Rk[k] = in.re[k] * T(2);
    Ik[k] = in.im[k] * T(2);
  }
  std::vector<T> r, s;
  index_map(23, 5, Rk, Ik, r, s);
  std::vector<T> t(11);
  for (int q = 0; q < 11; ++q) t[q] = q % 2 ? -s[q] : s[q];
  const Rows<T> E = direct_r(r, kTrig11), O = direct_r(t, kTrig11);
  C<T> A[11];
  for (int j = 1; j <= 5; ++j) {
    A[2 * j] = {E.cos_row[j], -E.sin_row[j]};
    A[11 - 2 * j] = {-O.sin_row[j], O.cos_row[j]};
  }
  const T Z0 = R<T>(W(in.X0) - W(E.sum) * m.M0), Y11 = -R<T>(W(O.sum) * m.Mh);
  C<T> Y[11];
  for (int k = 1; k <= 10; ++k) Y[k] = product(A[k], m, k);
  std::vector<C<T>> even(6), odd(6);
  for (int j = 1; j <= 5; ++j) {
    even[j] = Y[2 * j];
    odd[j] = cj(Y[11 - 2 * j]);
  }
  const std::vector<T> e = direct_h(Z0, even, kTrig11), o = direct_h(Y11, odd, kTrig11);
  std::vector<T> x(23);
  for (int j = 0, n = 1; j < 11; ++j, n = n * 14 % 23) {
    x[n] = j % 2 ? e[j] - o[j] : e[j] + o[j];
    x[23 - n] = j % 2 ? e[j] + o[j] : e[j] - o[j];
  }
  x[0] = in.X0 + E.sum;
  return x;
}

// ---------------------------------------------------------------- the models

template <class T>
std::vector<T> model(int n, const Input<T>& in) {
  switch (n) {
    case 17: return model17(in);
    case 19: return model19(in);
    case 23: return model23(in);
  }
  ADD_FAILURE() << "no model of length " << n;
  return std::vector<T>(n);
}

// ---------------------------------------------------------------- the lengths

struct Case {
  int n;
  // The one output that is -0.0 when X[0] = -0.0 and every other element
  // +0.0 (-1: none).
  int negative_zero;
};

const Case kCases[] = {{17, 5}, {19, 6}, {23, -1}};

template <class T>
void expect_model(int n, const Spectrum& X, const std::string& what) {
  const std::vector<T> u = model<T>(n, input_of<T>(n, X));
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const T s = inverse_scale<T>(n, flag);
      const std::vector<T> got = run_inverse<T>(f, n, X, flag);
      for (int i = 0; i < n; ++i)
        ASSERT_TRUE(same_bits(got[i], u[i] * s)) << inverse_kernel_name(f, n, sizeof(T) == 4) << " flag " << flag
                                                 << " " << what << ": x[" << i << "] = " << got[i] << ", steps "
                                                 << u[i] * s;
    }
}

inline void EveryOutputIsTheWrittenStepsBitForBit(const Case& param) {
  const int n = param.n;
  qfxtest::for_random_then_cancelling_spectra(n, 1700u + n, 2900u + n, expect_model<float>, expect_model<double>);
}

// Spectra of signed zeros: which outputs carry -0.0 is fixed by the sign
// forms of the steps.
template <class E>
void expect_zero_signs(int n, const Spectrum& X, const std::vector<int>& negative, const std::string& what) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<E> x = run_inverse<E>(f, n, X, flag);
      for (int i = 0; i < n; ++i) {
        const bool neg = std::find(negative.begin(), negative.end(), i) != negative.end();
        EXPECT_TRUE(same_bits(x[i], neg ? E(-0.0) : E(0.0)))
            << inverse_kernel_name(f, n, sizeof(E) == 4) << " flag " << flag << " " << what << ": x[" << i
            << "] = " << x[i] << (std::signbit(x[i]) ? " (-)" : " (+)");
      }
    }
}

inline void SignedZeroSpectraGiveTheDocumentedZeros(const Case& param) {
  const Case& c = param;
  const int n = c.n, h = (n - 1) / 2;
  struct Zeros {
    const char* what;
    bool x0, re, im;  // negative zero in X[0], the real parts, the imaginary parts
    std::vector<int> negative;
  };
  const std::vector<int> lone = c.negative_zero < 0 ? std::vector<int>{} : std::vector<int>{c.negative_zero};
  const Zeros cases[] = {
      {"all +0.0", false, false, false, {}},
      {"all -0.0", true, true, true, {0}},
      {"X[0] and the real parts -0.0", true, true, false, {0}},
      {"the imaginary parts -0.0", false, false, true, {}},
      {"X[0] -0.0", true, false, false, lone},
  };
  for (const Zeros& z : cases) {
    Spectrum X(n);
    X.re[0] = z.x0 ? -0.0 : 0.0;
    for (int k = 1; k <= h; ++k) {
      X.re[k] = z.re ? -0.0 : 0.0;
      X.im[k] = z.im ? -0.0 : 0.0;
    }
    expect_zero_signs<float>(n, X, z.negative, z.what);
    expect_zero_signs<double>(n, X, z.negative, z.what);
  }
}

// A spectrum without imaginary parts gives x[p-n] = x[n], one with only
// imaginary parts x[p-n] = -x[n] and x[0] = +0.0, bit for bit.
template <class E>
void expect_symmetries(int n, unsigned seed) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 20; ++trial) {
    Spectrum even = random_spectrum(n, rng), odd = random_spectrum(n, rng);
    odd.re[0] = 0.0;
    for (int k = 1; k <= n / 2; ++k) {
      even.im[k] = 0.0;
      odd.re[k] = 0.0;
    }
    for (Packed f : kFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
        const std::vector<E> a = run_inverse<E>(f, n, even, flag), b = run_inverse<E>(f, n, odd, flag);
        EXPECT_TRUE(same_bits(b[0], E(0.0))) << name << ": imaginary spectrum, x[0] = " << b[0];
        for (int i = 1; i < n; ++i) {
          EXPECT_TRUE(same_bits(a[i], a[n - i])) << name << ": real spectrum, x[" << i << "] = " << a[i]
                                                 << ", x[" << n - i << "] = " << a[n - i];
          EXPECT_TRUE(same_bits(b[i], E(-b[n - i]))) << name << ": imaginary spectrum, x[" << i << "] = " << b[i]
                                                     << ", x[" << n - i << "] = " << b[n - i];
        }
      }
  }
}

inline void RealAndImaginarySpectraGiveSymmetricOutputs(const Case& param) {
  const int n = param.n;
  expect_symmetries<float>(n, 41u * n);
  expect_symmetries<double>(n, 43u * n);
}

// One bin of value 1: X[0] gives s in every output exactly; Re X[k] gives
// x[0] = 2*s exactly and 2*s*cos(2*pi*k*n/p) elsewhere, Im X[k] x[0] = +0.0
// and -2*s*sin(2*pi*k*n/p), within 3e-7 (32f) or 3e-14 (64f) of 2*s.
template <class E>
void expect_single_bins(int n) {
  const double bound = sizeof(E) == 4 ? 3e-7 : 3e-14;
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s = inverse_scale<E>(n, flag);
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      Spectrum X(n);
      X.re[0] = 1.0;
      const std::vector<E> x = run_inverse<E>(f, n, X, flag);
      for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(x[i], s)) << name << ": X[0] = 1, x[" << i << "] = " << x[i];
      for (int k = 1; k <= n / 2; ++k)
        for (bool imag : {false, true}) {
          Spectrum Y(n);
          (imag ? Y.im : Y.re)[k] = 1.0;
          const std::vector<E> y = run_inverse<E>(f, n, Y, flag);
          const std::string what = name + (imag ? ": Im X[" : ": Re X[") + std::to_string(k) + "] = 1";
          EXPECT_TRUE(same_bits(y[0], imag ? E(0.0) : E(2) * s)) << what << ", x[0] = " << y[0];
          for (int i = 0; i < n; ++i) {
            const double want = imag ? -2.0 * static_cast<double>(s) * sin_of(static_cast<long>(k) * i, n)
                                     : 2.0 * static_cast<double>(s) * cos_of(static_cast<long>(k) * i, n);
            EXPECT_LE(std::fabs(static_cast<double>(y[i]) - want), bound * 2.0 * static_cast<double>(s))
                << what << ", x[" << i << "] = " << y[i] << ", want " << want;
          }
        }
    }
}

inline void SpectraOfOneBinGiveTheirCosineOrSine(const Case& param) {
  const int n = param.n;
  expect_single_bins<float>(n);
  expect_single_bins<double>(n);
}

}  // namespace rader_winograd
}  // namespace

// The cases of this header for one length, registered by its file, each on
// the rows of kCases of that length.
#define QFX_RADER_WINOGRAD_INVERSE_STEPS(length)                                                    \
  QFX_STEPS_ON_ROWS(length, rader_winograd, kCases, n, EveryOutputIsTheWrittenStepsBitForBit)       \
  QFX_STEPS_ON_ROWS(length, rader_winograd, kCases, n, SignedZeroSpectraGiveTheDocumentedZeros)     \
  QFX_STEPS_ON_ROWS(length, rader_winograd, kCases, n, RealAndImaginarySpectraGiveSymmetricOutputs) \
  QFX_STEPS_ON_ROWS(length, rader_winograd, kCases, n, SpectraOfOneBinGiveTheirCosineOrSine)

#endif
