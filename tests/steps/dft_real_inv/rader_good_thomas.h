// The real inverse Rader kernels of lengths 53 and 61 (RaderWinograd_53_H:
// the forward transform of length 52 by two forward 13-point modules on the
// real parts and two with six twiddles on the imaginary parts, the inverse
// by GoodThomas 4 x 13 on two real-output and one complex 13-point module;
// RaderWinograd_61_H: the forward transform of length 60 by
// GoodThomas_5x3x2_R on the real parts and two GoodThomas_3x5_R with seven
// twiddles on the imaginary parts, the inverse by GoodThomas_4x3x5_H):
// every output bit for bit against the steps written out here from the
// kernels' documentation (index maps, the 13-point forms, the 2-, 3-, 4- and
// 5-point modules and their inputs, the twiddles, the products with the
// printed kernel-spectrum pairs and their signs, with the rounding points of
// the single-precision steps and the sums formed in double inside the steps
// that multiply them), in every format and at every flag; the stated outputs
// of a fixed spectrum; exact outputs of flat spectra; the stored scale
// values; special values; the symmetries of real and of imaginary spectra;
// the signs of zero outputs; the lone bins and the accuracy of random
// spectra.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_GOOD_THOMAS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_GOOD_THOMAS_H

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "direct_rows.h"
#include "real_spectrum.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace rader_good_thomas {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::inverse_scale;
using qfxtest::run_inverse;
using qfxtest::same_bits;
using qfxtest::rows::Cx;
using qfxtest::rows::D;
using qfxtest::rows::R;
using qfxtest::rows::conj;

// ---------------------------------------------------------------- length 61

// c1 .. c6: cos 72, cos 36, sin 72, sin 36 degrees, 1/2, sin 60 degrees.
const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, c3 = 0.9510565162951535,
             c4 = 0.5877852522924731, c5 = 0.5, c6 = 0.8660254037844386;
// The twiddles of the odd bins k = 1, 3, .., 13 (cos, sin of 2 pi k/60).
const double kTwCos[14] = {0, 0.9945218953682733, 0, c3, 0, c6, 0, 0.7431448254773942, 0, c4, 0,
                           0.4067366430758002, 0, 0.20791169081775934};
const double kTwSin[14] = {0, 0.10452846326765347, 0, c1, 0, c5, 0, 0.6691306063588582, 0, c2, 0,
                           0.9135454576426009, 0, 0.9781476007338057};
const double kM0_61 = 0.016666666666666666, kMh61 = 0.13017082793177756;
// 2 Re B[k]/60 and 2 Im B[k]/60 as printed, with their signs, k = 1 .. 29.
struct Pair {
  double re, im;
};
const Pair kB61[30] = {
    {0, 0},
    {-0.20918808865965802, +0.15497780918795065},
    {+0.20457446421174474, +0.1610188385570314},
    {-0.2389232519532707, -0.10340917490170637},
    {-0.035854723233524656, +0.2578608473569129},
    {-0.2380667501964918, +0.1053660297660444},
    {+0.1602815043062281, +0.20515266792101527},
    {+0.2406977012179139, -0.09920884237904211},
    {+0.25061611613274265, +0.07049354660050404},
    {-0.24403592948183833, -0.09068761161102994},
    {+0.12042596856560206, +0.23081456598926853},
    {-0.24096799804842803, -0.0985505032676676},
    {-0.19643012582250524, +0.17085954303793666},
    {+0.25591390402746017, +0.047810579406671994},
    {-0.25795829907156226, +0.035146745480687275},
    {+0.11042531820311542, +0.23576264945389142},
    {+0.2503173720628796, +0.07154712447968609},
    {-0.20961095261841867, -0.15440539602027134},
    {+0.12208153447883047, -0.22994320324173947},
    {+0.13608829619444568, +0.22194087820108896},
    {-0.005558934851007752, +0.2602823006297202},
    {-0.256047285458026, -0.04709103298244708},
    {-0.02612376015167778, +0.25902765669579647},
    {+0.09177478132326014, +0.24362915936079071},
    {+0.25149158340331434, -0.0673035010610264},
    {+0.23335104576758062, -0.1154342549547329},
    {-0.1680594978185787, +0.1988310412655552},
    {+0.25817133658934166, +0.0335460689418391},
    {+0.2113925121369927, -0.15195717683014903},
    {+0.1192479770652986, -0.2314253610640195},
};

// The 3-point module: s, d, y0 = x0 + s, a = x0 - c5 s, b = c6 d (steps).
template <class T>
struct Three {
  T y0, a, b;
};
template <class T>
Three<T> three(T x0, T x1, T x2) {
  const T s = x1 + x2, d = x1 - x2;
  return {x0 + s, R<T>(D(x0) - c5 * D(s)), R<T>(c6 * D(d))};
}

// The 5-point module on one part: t1, t2, d1, d2; y0 = (x0 + t1) + t2 and
// the steps a1, a2, b1, b2 (`c2_first`: a1 = (x0 - c2 t2) + c1 t1).
template <class T>
struct Five {
  T y0, a1, a2, b1, b2;
  T x0, t1, t2;
};
template <class T>
Five<T> five(const T x[5], bool c2_first = false) {
  const T t1 = x[1] + x[4], t2 = x[2] + x[3], d1 = x[1] - x[4], d2 = x[2] - x[3];
  Five<T> f;
  f.x0 = x[0];
  f.t1 = t1;
  f.t2 = t2;
  f.y0 = (x[0] + t1) + t2;
  f.a1 = c2_first ? R<T>((D(x[0]) - c2 * D(t2)) + c1 * D(t1)) : R<T>((D(x[0]) + c1 * D(t1)) - c2 * D(t2));
  f.a2 = R<T>((D(x[0]) - c2 * D(t1)) + c1 * D(t2));
  f.b1 = R<T>(c3 * D(d1) + c4 * D(d2));
  f.b2 = R<T>(c4 * D(d1) - c3 * D(d2));
  return f;
}

// a - i b and a + i b.
template <class T>
Cx<T> minus_i(Cx<T> a, Cx<T> b) {
  return {a.re + b.im, a.im - b.re};
}
template <class T>
Cx<T> plus_i(Cx<T> a, Cx<T> b) {
  return {a.re - b.im, a.im + b.re};
}

// The DFT of length 15 of real w[s] by GoodThomas_3x5_R: bins 0 .. 14 (the
// conjugate ones filled in); `y5` receives bin 5 as the double sums
// (x0 + t1) + t2 of its parts.
template <class T>
std::vector<Cx<T>> fifteen(const std::vector<T>& w, bool c2_first, double y5[2]) {
  T r0[5];
  Cx<T> r1[5];
  for (int s5 = 0; s5 < 5; ++s5) {
    const int s = 3 * s5 % 15;
    const Three<T> t = three(w[s], w[(s + 5) % 15], w[(s + 10) % 15]);
    r0[s5] = t.y0;
    r1[s5] = {t.a, t.b};  // root w3^2: y1 = a + i b
  }
  T x0[5], xr[5], xi[5];
  for (int t = 0; t < 5; ++t) {
    x0[t] = r0[2 * t % 5];
    xr[t] = r1[2 * t % 5].re;
    xi[t] = r1[2 * t % 5].im;
  }
  std::vector<Cx<T>> B(15);
  const Five<T> f = five(x0);
  B[0] = {f.y0, T(0)};
  B[3] = {f.a1, -f.b1};
  B[6] = {f.a2, -f.b2};
  const Five<T> fr = five(xr), fi = five(xi, c2_first);
  B[5] = {fr.y0, fi.y0};
  y5[0] = (D(fr.x0) + D(fr.t1)) + D(fr.t2);
  y5[1] = (D(fi.x0) + D(fi.t1)) + D(fi.t2);
  const Cx<T> a1{fr.a1, fi.a1}, b1{fr.b1, fi.b1}, a2{fr.a2, fi.a2}, b2{fr.b2, fi.b2};
  B[8] = minus_i(a1, b1);
  B[11] = minus_i(a2, b2);
  B[14] = plus_i(a2, b2);
  B[2] = plus_i(a1, b1);
  for (int k : {0, 2, 3, 5, 6, 8, 11, 14})
    if (k) B[15 - k] = conj(B[k]);
  return B;
}

// The 61 unscaled outputs from the spectrum as the kernel reads it.
template <class T>
std::vector<T> model61(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 61;
  std::vector<T> Rk(31), Ik(31);
  for (int k = 1; k <= 30; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  // u'[q], v'[q] of a[q] = X[2^q mod 61].
  std::vector<T> u(30), v(30);
  int g = 1;
  for (int q = 0; q < 30; ++q) {
    u[q] = g <= 30 ? Rk[g] : Rk[p - g];
    v[q] = g <= 30 ? Ik[g] : -Ik[p - g];
    g = g * 2 % p;
  }
  std::vector<Cx<T>> A(31);
  // Even bins: 5-point modules over t5, 3-point over t3, 2-point over t2.
  Cx<T> V[3][2][3];
  for (int t3 = 0; t3 < 3; ++t3)
    for (int t2 = 0; t2 < 2; ++t2) {
      T x[5];
      for (int t5 = 0; t5 < 5; ++t5) x[t5] = u[(10 * t3 + 15 * t2 + 6 * t5) % 30];
      const Five<T> f = five(x);
      V[t3][t2][0] = {f.y0, T(0)};
      V[t3][t2][1] = {f.a1, -f.b1};
      V[t3][t2][2] = {f.a2, -f.b2};
    }
  Cx<T> W[2][3][3];
  for (int t2 = 0; t2 < 2; ++t2) {
    const Three<T> r = three(V[0][t2][0].re, V[1][t2][0].re, V[2][t2][0].re);
    W[t2][0][0] = {r.y0, T(0)};
    W[t2][0][1] = {r.a, -r.b};
    for (int l5 = 1; l5 < 3; ++l5) {
      const Three<T> tr = three(V[0][t2][l5].re, V[1][t2][l5].re, V[2][t2][l5].re);
      const Three<T> ti = three(V[0][t2][l5].im, V[1][t2][l5].im, V[2][t2][l5].im);
      W[t2][l5][0] = {tr.y0, ti.y0};
      W[t2][l5][1] = minus_i<T>({tr.a, ti.a}, {tr.b, ti.b});
      W[t2][l5][2] = plus_i<T>({tr.a, ti.a}, {tr.b, ti.b});
    }
  }
  for (int l5 = 0; l5 < 3; ++l5)
    for (int l3 = 0; l3 < (l5 ? 3 : 2); ++l3)
      for (int l2 = 0; l2 < 2; ++l2) {
        const Cx<T> a = W[0][l5][l3], b = W[1][l5][l3];
        const Cx<T> z = l2 ? Cx<T>{a.re - b.re, a.im - b.im} : Cx<T>{a.re + b.re, a.im + b.im};
        const int k = 2 * ((6 * l5 + 10 * l3 + 15 * l2) % 30);
        if (k <= 30) A[k] = z;
        else A[60 - k] = conj(z);
      }
  // Odd bins.
  auto vq = [&v](int q) { return q % 60 < 30 ? v[q % 60] : -v[q % 60 - 30]; };
  std::vector<T> e(15), o(15);
  for (int s = 0; s < 15; ++s) {
    e[s] = vq(4 * s);
    o[s] = vq(4 * s + 1);
  }
  double e5[2], o5[2];
  const std::vector<Cx<T>> E = fifteen(e, true, e5), O = fifteen(o, false, o5);
  for (int k = 1; k <= 13; k += 2) {
    const Cx<T> ok = O[k % 15];
    const double cs = kTwCos[k], sn = kTwSin[k];
    // Bin 5 of O enters its twiddle as the double sums.
    const double ore = k == 5 ? o5[0] : D(ok.re), oim = k == 5 ? o5[1] : D(ok.im);
    const Cx<T> w{R<T>(cs * ore + sn * oim), R<T>(cs * oim - sn * ore)};
    const Cx<T> ek = E[k];
    A[k] = {-(ek.im + w.im), ek.re + w.re};
    A[30 - k] = {ek.im - w.im, ek.re - w.re};
  }
  A[15] = {O[0].re, E[0].re};

  // Products with the kernel spectrum.
  const T X0 = re[0];
  const T P0 = R<T>(D(X0) - kM0_61 * D(A[0].re));
  const T P30 = R<T>(kMh61 * D(A[30].re));
  std::vector<Cx<T>> Rb(60);
  for (int k = 1; k <= 29; ++k) {
    const double cr = kB61[k].re, ci = kB61[k].im;
    Rb[k] = {R<T>(cr * D(A[k].re) - ci * D(A[k].im)), R<T>(ci * D(A[k].re) + cr * D(A[k].im))};
    Rb[60 - k] = conj(Rb[k]);
  }
  // Inverse, stage 1: 4-point modules (root i) over the bin groups.
  Cx<T> G[15][4];
  {
    const T s = P0 + P30, d = P0 - P30;
    G[0][0] = {s + Rb[15].re, T(0)};
    G[0][1] = {d - Rb[15].im, T(0)};
    G[0][2] = {s - Rb[15].re, T(0)};
    G[0][3] = {d + Rb[15].im, T(0)};
  }
  for (int c = 1; c <= 7; ++c) {
    Cx<T> x[4];
    for (int b = c; b < 60; b += 15) x[(3 * b) % 4] = Rb[b];  // 3 k4 = b mod 4
    const Cx<T> s0{x[0].re + x[2].re, x[0].im + x[2].im}, d0{x[0].re - x[2].re, x[0].im - x[2].im};
    const Cx<T> s1{x[1].re + x[3].re, x[1].im + x[3].im}, d1{x[1].re - x[3].re, x[1].im - x[3].im};
    G[c][0] = {s0.re + s1.re, s0.im + s1.im};
    G[c][2] = {s0.re - s1.re, s0.im - s1.im};
    G[c][1] = plus_i(d0, d1);
    G[c][3] = minus_i(d0, d1);
    for (int m4 = 0; m4 < 4; ++m4) G[15 - c][m4] = conj(G[c][m4]);
  }
  std::vector<T> Z(60);
  for (int m4 = 0; m4 < 4; ++m4) {
    // Stage 2 (root w3^2).
    Cx<T> H[3][3];
    double hy0[3] = {0, 0, 0};  // Im y0 of k5 = 1, 2 in double
    {
      const T x0 = G[0][m4].re;
      const Cx<T> x1 = G[5][m4];
      const T a = R<T>(D(x0) - c5 * D(x1.re)), b = R<T>(c6 * D(x1.im));
      H[0][0] = {x0 + x1.re, T(0)};
      H[0][1] = {a - b, T(0)};
      H[0][2] = {a + b, T(0)};
    }
    for (int k5 = 1; k5 <= 2; ++k5) {
      Cx<T> z[3];
      for (int k3 = 0; k3 < 3; ++k3) z[k3] = G[(5 * k3 + 12 * k5) % 15][m4];
      const Three<T> tr = three(z[0].re, z[1].re, z[2].re), ti = three(z[0].im, z[1].im, z[2].im);
      H[k5][0] = {tr.y0, T(0)};
      hy0[k5] = D(z[0].im) + D(T(z[1].im + z[2].im));
      H[k5][1] = plus_i<T>({tr.a, ti.a}, {tr.b, ti.b});
      H[k5][2] = minus_i<T>({tr.a, ti.a}, {tr.b, ti.b});
    }
    // Stage 3: real-output 5-point modules (root w5^2).
    for (int m3 = 0; m3 < 3; ++m3) {
      const T x0 = H[0][m3].re;
      const Cx<T> x1 = H[1][m3], x2 = H[2][m3];
      const double i1 = m3 == 0 ? hy0[1] : D(x1.im), i2 = m3 == 0 ? hy0[2] : D(x2.im);
      const T y0 = (x0 + x1.re) + x2.re;
      const T a1 = R<T>((D(x0) + c1 * D(x1.re)) - c2 * D(x2.re));
      const T a2 = R<T>((D(x0) - c2 * D(x1.re)) + c1 * D(x2.re));
      const T b1 = R<T>(c3 * i1 + c4 * i2), b2 = R<T>(c4 * i1 - c3 * i2);
      const T out[5] = {y0, a2 + b2, a1 - b1, a1 + b1, a2 - b2};
      for (int m5 = 0; m5 < 5; ++m5) Z[(15 * m4 + 20 * m3 + 12 * m5) % 60] = out[m5];
    }
  }
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n = 1;  // 2^m mod 61
  for (int m = 0; m < 60; ++m) {
    x[n] = Z[m];
    n = n * 2 % p;
  }
  return x;
}

// ---------------------------------------------------------------- length 53

// The 13-point constants as printed: 1/2, sin(pi/3), 1/12, sqrt(13)/12, the
// merged s3*s3 and s3/2, and the multipliers 2|Re betahat[k]|/12,
// 2|Im betahat[k]|/12 of the root exponents 2, 1 and 4 (k = 1 .. 5).
const double h13 = 0.5, s13 = 0.8660254037844386, k13 = 0.08333333333333333, c613 = 0.3004626062886657;
const double kS3S3 = 0.7499999999999999, kHS3 = 0.4330127018922193;
struct Multipliers {
  double re[6], im[6];
};
const Multipliers kW2 = {{0, 0.28694259545128514, 0.5242266395265821, 0.1741386011521359, 0.42763404682657274,
                          0.5316276774946329},
                         {0, 0.5279915321544382, 0.29376443202296976, 0.5751407294740031, 0.42218506973345193,
                          0.28014839573478495}};
const Multipliers kW1 = {{0, 0.5124953431658732, 0.5165207806234897, 0.5751407294740031, 0.15180597207438773,
                          0.6004772719326652},
                         {0, 0.31378278210316923, 0.30711137115908277, 0.1741386011521359, 0.5814344829416822,
                          0.02319821121153658}};
const Multipliers kW4 = {{0, 0.015496188988565052, 0.007705858903092427, 0.5751407294740031, 0.5794400189009605,
                          0.3203288761978803},
                         {0, 0.6007253775544543, 0.6008758031820525, 0.1741386011521359, 0.15924941320823022,
                          0.5084294662830963}};
// s3 times w4 of k = 4 and 2: imaginary, real.
const double kS3I4 = 0.13791403737609248, kS3R4 = 0.5018097763375671, kS3I2 = 0.5203737100750359,
             kS3R2 = 0.00667346956805653;
// cos and sin of 2 pi m/52, m = 1, 3, .., 11 (index m).
const double kTc52[12] = {0, 0.992708874098054, 0, 0.9350162426854148, 0, 0.8229838658936564, 0,
                          0.6631226582407952, 0, 0.46472317204376856, 0, 0.23931566428755777};
const double kTs52[12] = {0, 0.12053668025532305, 0, 0.3546048870425356, 0, 0.5680647467311558, 0,
                          0.7485107481711011, 0, 0.8854560256532099, 0, 0.970941817426052};
const double kM0_53 = 0.019230769230769232, kMh53 = 0.14000211325539458;
// 2 Re B[k]/52 and 2 Im B[k]/52 as printed, with the signs of Re B[k] and
// Im B[k], k = 1 .. 25.
const Pair kB53[26] = {
    {0, 0},
    {-0.25351105895921316, +0.11888864474491956},  {+0.2471500091242084, -0.13160258300584013},
    {-0.01920483471835668, +0.27934484277921784},  {+0.049641770378907886, +0.2755686148630738},
    {-0.08550180730497184, -0.26663047052332334},  {+0.18509085703434766, +0.21010412063116707},
    {-0.02729324277461261, -0.2786708556034366},   {+0.02515113381908794, +0.278872349528453},
    {-0.279269232645494, -0.020274677839666994},   {-0.14060198882334973, +0.2421434442697633},
    {-0.23326162380743898, +0.15489151598012768},  {+0.20532068893261132, +0.1903832491584887},
    {+0.2772977823164762, -0.038836925551200704},  {+0.09172503255893467, -0.26455412539963863},
    {+0.10309300873453618, +0.2603347814141748},   {-0.2755294685587938, +0.04985858822323415},
    {-0.062487064695808406, +0.2729427295415784},  {+0.25193814696017813, +0.12218648440059575},
    {-0.0855629575860694, -0.2666108534044138},    {+0.005568976607062611, +0.279948840618166},
    {+0.26086120632016074, +0.10175361370042776},  {+0.17875918651855408, +0.21551686731931247},
    {-0.015387675100292096, -0.2795810907749542},  {+0.04799540743714246, -0.2758601234844355},
    {+0.2681162790045891, +0.08072191645791538},
};

// The forward 13-point form with the root exponent 2 (cosine runs, kW2) or
// 1 (sine runs, kW1): Z[0 .. 6] of the slot values y[0 .. 12].
template <class T>
std::vector<Cx<T>> forward13(const std::vector<T>& y, int r) {
  const Multipliers& w = r == 2 ? kW2 : kW1;
  const int cosets[4][3] = {{1, 3, 9}, {5, 2, 6}, {12, 10, 4}, {8, 11, 7}};
  T Tc[4], Dc[4], Ec[4];
  for (int c = 0; c < 4; ++c) {
    const T x0 = y[cosets[c][0]], x1 = y[cosets[c][1]], x2 = y[cosets[c][2]];
    const T s = x1 + x2, d = x1 - x2;
    Tc[c] = s + x0;
    Dc[c] = R<T>(D(x0) - h13 * D(s));
    Ec[c] = R<T>(s13 * D(d));
  }
  const T T02 = Tc[0] + Tc[2], T31 = Tc[3] + Tc[1];
  const T al0 = T02 + T31, al6 = T02 - T31;
  const T Dp = Dc[0] + Dc[2], Dq = Dc[3] + Dc[1], Ep = Ec[0] + Ec[2], Eq = Ec[3] + Ec[1];
  const T Dm = Dc[0] - Dc[2], Dn = Dc[3] - Dc[1], Em = Ec[2] - Ec[0], En = Ec[1] - Ec[3];
  const Cx<T> al[6] = {{al0, 0}, {Dm + En, Em - Dn}, {Dp - Dq, Eq - Ep}, {Tc[0] - Tc[2], Tc[3] - Tc[1]},
                       {Dp + Dq, Ep + Eq}, {Dm - En, Em + Dn}};
  const T G = R<T>(D(y[0]) - k13 * D(al0));
  T pa[6], pb[6];
  for (int k = 1; k <= 5; ++k) {
    const double re = D(al[k].re), im = D(al[k].im), cR = w.re[k], cI = w.im[k];
    const bool second = (r == 2 && k >= 2 && k <= 4) || (r == 1 && k == 5);
    if (r == 2 && k == 5) {
      pa[k] = R<T>(re * cR + im * cI);
      pb[k] = R<T>(im * cR - re * cI);
    } else if (second) {
      pa[k] = R<T>(re * cR - im * cI);
      pb[k] = R<T>(re * cI + im * cR);
    } else {
      pa[k] = R<T>(re * cR + im * cI);
      pb[k] = R<T>(re * cI - im * cR);
    }
  }
  const T p6 = r == 2 ? R<T>(-(c613 * D(al6))) : R<T>(c613 * D(al6));
  const T H1 = G + p6, H2 = G - p6;
  const T S1 = pa[2] + pa[4], S2 = pa[4] - pa[2], V1 = pb[2] + pb[4], V2 = pb[2] - pb[4];
  const T M1 = R<T>(D(H1) - h13 * D(S1)), M2 = R<T>(D(H2) - h13 * D(S2));
  const T sV2 = R<T>(s13 * D(V2)), sV1 = R<T>(s13 * D(V1));
  const T U1 = pb[1] + pb[5], U2 = pb[1] - pb[5], U3 = pa[1] + pa[5], U4 = pa[1] - pa[5];
  std::vector<Cx<T>> Z(7);
  Z[0] = {y[0] + al0, T(0)};
  Z[1].re = S1 + H1;
  Z[5].re = S2 + H2;
  if (r == 2) {
    Z[3].re = M1 + sV2;
    Z[4].re = M1 - sV2;
    Z[6].re = M2 + sV1;
    Z[2].re = M2 - sV1;
    Z[1].im = -(pb[3] + U1);
    const T M = R<T>(D(pb[3]) - h13 * D(U1)), sU4 = R<T>(s13 * D(U4));
    Z[3].im = -(M + sU4);
    Z[4].im = M - sU4;
    const T Rv = R<T>(s13 * D(U2) + h13 * D(U3));
    Z[2].im = -(Rv - pa[3]);
    const T W = R<T>(D(pa[3]) + h13 * D(Rv)), V = R<T>(kS3S3 * D(U3) - kHS3 * D(U2));
    Z[5].im = W + V;
    Z[6].im = -(V - W);
  } else {
    Z[3].re = M1 - sV2;
    Z[4].re = M1 + sV2;
    Z[2].re = M2 + sV1;
    Z[6].re = M2 - sV1;
    Z[5].im = U4 - pa[3];
    const T M = R<T>(D(pa[3]) + h13 * D(U4)), sU1 = R<T>(s13 * D(U1));
    Z[6].im = -(M - sU1);
    Z[2].im = -(M + sU1);
    const T Rv = R<T>(s13 * D(U3) - h13 * D(U2));
    Z[3].im = -(Rv + pb[3]);
    const T W = R<T>(D(pb[3]) - h13 * D(Rv)), V = R<T>(kS3S3 * D(U2) + kHS3 * D(U3));
    Z[1].im = -(W + V);
    Z[4].im = W - V;
  }
  return Z;
}

// The values the first stages give the rest of a real-output 13-point
// half; Delta, J2+ and K2+ as doubles (a sum formed in double enters its
// products unrounded; a single value exactly).
template <class T>
struct First13 {
  T Sum, Dp, Dm, Ep, Em, J1, K1, J2m, K2m;
  double Delta, J2p, K2p;
};

// The multiplication stage, reconstruction and outputs (root exponent 4).
template <class T>
std::vector<T> tail13(T in0, const First13<T>& f) {
  const Multipliers& w = kW4;
  std::vector<T> P(13);
  P[0] = in0 + f.Sum;
  const T G = R<T>(D(in0) - k13 * D(f.Sum));
  const T pA = R<T>(D(f.Dm) * w.re[2] + D(f.Em) * w.im[2]), pA2 = R<T>(D(f.Dm) * kS3I2 - D(f.Em) * kS3R2);
  const T pB = R<T>(D(f.Dp) * w.re[4] + D(f.Ep) * w.im[4]), pB2 = R<T>(D(f.Dp) * kS3I4 - D(f.Ep) * kS3R4);
  const T p6 = R<T>(f.Delta * c613);
  const T q1a = R<T>(D(f.K1) * w.re[1] + D(f.J1) * w.im[1]), q1b = R<T>(D(f.J1) * w.re[1] - D(f.K1) * w.im[1]);
  const T q3a = R<T>(f.J2p * w.re[3] - f.K2p * w.im[3]), q3b = R<T>(f.K2p * w.re[3] + f.J2p * w.im[3]);
  const T q5a = R<T>(D(f.J2m) * w.re[5] - D(f.K2m) * w.im[5]), q5b = R<T>(D(f.K2m) * w.re[5] + D(f.J2m) * w.im[5]);
  const T Q1 = G - pB, Q2 = R<T>(D(G) + h13 * D(pB)), Q2p = Q2 + pB2, Q2m = Q2 - pB2;
  const T W1 = pA + p6, W2 = R<T>(D(p6) - h13 * D(pA)), W2a = W2 - pA2, W2b = W2 + pA2;
  const T V1 = q1a + q5b, V2 = q1b + q5a, V3 = q1b - q5a, V4 = q5b - q1a;
  const T M1 = R<T>(D(q3b) + h13 * D(V1)), M2 = R<T>(D(q3a) + h13 * D(V2));
  const T sV3 = R<T>(s13 * D(V3)), sV4 = R<T>(s13 * D(V4));
  const T cosv[6] = {Q1 + W1, Q1 - W1, Q2m + W2b, Q2m - W2b, Q2p + W2a, Q2p - W2a};
  const T sinv[6] = {V1 - q3b, q3a - V2, M1 + sV3, M2 + sV4, M1 - sV3, M2 - sV4};
  const int sum_at[6] = {12, 5, 3, 2, 9, 6}, diff_at[6] = {1, 8, 10, 11, 4, 7};
  for (int i = 0; i < 6; ++i) {
    P[sum_at[i]] = cosv[i] + sinv[i];
    P[diff_at[i]] = cosv[i] - sinv[i];
  }
  return P;
}

// The real-output form: in0 and the doubled bins b[t], t = 1 .. 6.
template <class T>
std::vector<T> realout13(T in0, const Cx<T> b[7]) {
  First13<T> f;
  T Tt[2], Dt[2], Et[2];
  const int tri[2][3] = {{1, 3, 4}, {5, 2, 6}};
  for (int j = 0; j < 2; ++j) {
    const T x0 = b[tri[j][0]].re, s = b[tri[j][1]].re + b[tri[j][2]].re, d = b[tri[j][1]].re - b[tri[j][2]].re;
    Tt[j] = x0 + s;
    Dt[j] = R<T>(D(x0) - h13 * D(s));
    Et[j] = R<T>(s13 * D(d));
  }
  f.Sum = Tt[0] + Tt[1];
  f.Delta = D(T(Tt[0] - Tt[1]));
  f.Dp = Dt[0] + Dt[1];
  f.Dm = Dt[0] - Dt[1];
  f.Ep = Et[0] + Et[1];
  f.Em = Et[0] - Et[1];
  auto I = [&](int t) { return D(b[t].im); };
  const T a1 = R<T>(s13 * I(2) - h13 * I(3)), b1 = R<T>(h13 * I(2) + s13 * I(3));
  const T a2 = R<T>(h13 * I(4) - s13 * I(6)), b2 = R<T>(s13 * I(4) + h13 * I(6));
  const T ap = a1 + a2, am = a1 - a2, bp = b1 + b2, bm = b1 - b2;
  f.J1 = b[1].im + ap;
  const T J2 = R<T>(I(1) - h13 * D(ap));
  f.K1 = b[5].im - bp;
  const T K2 = R<T>(I(5) + h13 * D(bp));
  const T sb = R<T>(s13 * D(bm)), sa = R<T>(s13 * D(am));
  f.J2p = D(T(J2 + sb));
  f.J2m = J2 - sb;
  f.K2p = D(T(K2 + sa));
  f.K2m = K2 - sa;
  return tail13(in0, f);
}

// One half of the complex form, from in0, R_t and I_t (t = 1 .. 6).
template <class T>
std::vector<T> complex13_half(T in0, const T Rt[7], const T It[7]) {
  First13<T> f;
  const T c15 = Rt[1] + Rt[5], d15 = Rt[1] - Rt[5], c32 = Rt[3] + Rt[2], d32 = Rt[3] - Rt[2];
  const T c46 = Rt[4] + Rt[6], d46 = Rt[4] - Rt[6];
  const T cs = c32 + c46, cd = c32 - c46, ds = d32 + d46, dd = d32 - d46;
  f.Sum = c15 + cs;
  f.Dp = R<T>(D(c15) - h13 * D(cs));
  f.Ep = R<T>(s13 * D(cd));
  f.Delta = D(d15) + D(ds);  // in double
  f.Dm = R<T>(D(d15) - h13 * D(ds));
  f.Em = R<T>(s13 * D(dd));
  const T x[2][3] = {{It[1], It[3], -It[4]}, {It[5], It[2], It[6]}};
  T Dq[2], Eq[2];
  double Tq[2];
  for (int j = 0; j < 2; ++j) {
    const T s = x[j][1] + x[j][2], d = x[j][1] - x[j][2];
    Tq[j] = D(x[j][0]) + D(s);  // in double
    Dq[j] = R<T>(D(x[j][0]) - h13 * D(s));
    Eq[j] = R<T>(s13 * D(d));
  }
  f.J1 = Dq[0] + Eq[1];
  f.K1 = Dq[1] - Eq[0];
  f.J2m = Dq[0] - Eq[1];
  f.K2m = Dq[1] + Eq[0];
  f.J2p = Tq[0];
  f.K2p = Tq[1];
  return tail13(in0, f);
}

// The 53 unscaled outputs from the spectrum as the kernel reads it.
template <class T>
std::vector<T> model53(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 53;
  std::vector<T> Rk(27), Ik(27);
  for (int k = 1; k <= 26; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  std::vector<T> u(26), v(26);
  int g = 1;
  for (int q = 0; q < 26; ++q) {
    u[q] = g <= 26 ? Rk[g] : Rk[p - g];
    v[q] = g <= 26 ? Ik[g] : -Ik[p - g];
    g = g * 2 % p;
  }
  auto vq = [&v](int q) { return q % 52 < 26 ? v[q % 52] : -v[q % 52 - 26]; };
  std::vector<Cx<T>> A(27);
  std::vector<T> yq(13), yn(13), w0(13), w1(13);
  for (int n = 0; n < 13; ++n) {
    yq[n] = u[2 * n % 26];
    yn[n] = u[(13 + 2 * n) % 26];
    w0[n] = vq(16 * n);
    w1[n] = vq(16 * n + 1);
  }
  const std::vector<Cx<T>> ZQ = forward13(yq, 2), ZN = forward13(yn, 2);
  for (int t = 0; t <= 6; ++t) {
    A[4 * t] = {ZQ[t].re + ZN[t].re, ZQ[t].im + ZN[t].im};
    A[26 - 4 * t] = {ZQ[t].re - ZN[t].re, -(ZQ[t].im - ZN[t].im)};
  }
  A[0].im = A[26].im = T(0);
  const std::vector<Cx<T>> W0 = forward13(w0, 1), W1 = forward13(w1, 1);
  for (int m = 1; m <= 11; m += 2) {
    const int c = 4 * m % 13 <= 6 ? m : 26 - m, t = 4 * c % 13;
    // w52^c from the printed magnitudes of class m (c = 26 - m: -conj).
    const double cs = c == m ? kTc52[m] : -kTc52[m], sn = kTs52[m];
    const Cx<T> Tw{R<T>(cs * D(W1[t].re) + sn * D(W1[t].im)), R<T>(cs * D(W1[t].im) - sn * D(W1[t].re))};
    A[c] = {-(W0[t].im + Tw.im), W0[t].re + Tw.re};
    A[26 - c] = {W0[t].im - Tw.im, W0[t].re - Tw.re};
  }
  A[13] = {W1[0].re, W0[0].re};
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - kM0_53 * D(A[0].re));
  const T Y26 = R<T>(kMh53 * D(A[26].re));
  std::vector<Cx<T>> Y(52);
  for (int k = 1; k <= 25; ++k) {
    const double br = kB53[k].re, bi = kB53[k].im;
    Y[k] = {R<T>(br * D(A[k].re) - bi * D(A[k].im)), R<T>(bi * D(A[k].re) + br * D(A[k].im))};
    Y[52 - k] = conj(Y[k]);
  }
  Cx<T> b0[7], b2[7];
  for (int t = 1; t <= 6; ++t) {
    b0[t] = Y[4 * t];
    b2[t] = conj(Y[26 - 4 * t]);
  }
  const std::vector<T> P0 = realout13(Z0, b0), P2 = realout13(Y26, b2);
  Cx<T> z[13];
  for (int c2 = 0; c2 < 13; ++c2) z[c2] = Y[(13 + 4 * c2) % 52];
  T R1[7], I1[7], R2[7], I2[7];
  for (int t = 1; t <= 6; ++t) {
    R1[t] = z[t].re + z[13 - t].re;
    I1[t] = z[t].im - z[13 - t].im;
    R2[t] = -(z[t].im + z[13 - t].im);
    I2[t] = z[t].re - z[13 - t].re;
  }
  const std::vector<T> P1re = complex13_half(z[0].re, R1, I1), P1im = complex13_half(T(-z[0].im), R2, I2);
  std::vector<T> y(52);
  for (int m2 = 0; m2 < 13; ++m2) {
    const T E = P0[m2] + P2[m2], F = P0[m2] - P2[m2];
    y[4 * m2 % 52] = E + P1re[m2];
    y[(4 * m2 + 26) % 52] = E - P1re[m2];
    y[(13 + 4 * m2) % 52] = F + P1im[m2];
    y[(39 + 4 * m2) % 52] = F - P1im[m2];
  }
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n = 1;  // 27^m mod 53
  for (int m = 0; m < 52; ++m) {
    x[n] = y[m];
    n = n * 27 % p;
  }
  return x;
}

// ---------------------------------------------------------------- every length

// What the documentation states of each length: the stored scale values,
// and the single-precision outputs of the spectrum Re X[0] = 1/2,
// Re X[k] = ((5k) mod 16)/16 + k/4096, Im X[k] = -((7k) mod 16)/16 at flag 8,
// which show the sums formed in double inside their steps.
struct Stated {
  int p;
  float recip32, rsqrt32;
  double recip64, rsqrt64;
  float x0;
  int n[3];
  float xn[3];
};
const Stated kStated[] = {
    {53, 0.018867925f, 0.13736056f, 0.018867924528301886, 0.13736056394868904, 26.04638671875f, {3, 20, 31},
     {6.1016455f, -0.07331258f, 0.059474587f}},
    {61, 0.016393442f, 0.12803689f, 0.01639344262295082, 0.12803687993289598, 29.35205078125f, {9, 34, 52},
     {0.4345219f, 7.0502853f, 0.00096845627f}},
};

inline void ALoneX0GivesTheStoredScaleValues(const Stated& param) {
  const Stated& c = param;
  Spectrum X(c.p);
  X.re[0] = 1.0;
  const float s32[] = {1.0f, c.recip32, c.rsqrt32, 1.0f};
  const double s64[] = {1.0, c.recip64, c.rsqrt64, 1.0};
  for (Packed f : qfxtest::kInverseFormats)
    for (int i = 0; i < 4; ++i) {
      const int32_t flag = qfxtest::kFlags[i];
      for (float v : run_inverse<float>(f, c.p, X, flag)) EXPECT_TRUE(same_bits(v, s32[i])) << "flag " << flag;
      for (double v : run_inverse<double>(f, c.p, X, flag)) EXPECT_TRUE(same_bits(v, s64[i])) << "flag " << flag;
    }
}

inline void TheStatedSpectrumGivesItsSingleOutputs(const Stated& param) {
  const Stated& c = param;
  Spectrum X(c.p);
  X.re[0] = 0.5;
  for (int k = 1; k <= c.p / 2; ++k) {
    X.re[k] = (5 * k % 16) / 16.0 + k / 4096.0;
    X.im[k] = -(7 * k % 16) / 16.0;
  }
  for (Packed f : qfxtest::kInverseFormats) {
    const std::vector<float> y = run_inverse<float>(f, c.p, X, 8);
    EXPECT_TRUE(same_bits(y[0], c.x0)) << "x[0] = " << y[0];
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same_bits(y[c.n[i]], c.xn[i])) << "x[" << c.n[i] << "] = " << y[c.n[i]];
  }
}

// Doubled inner real parts 1, the rest 0: x[0] = (p-1)/2 and every other
// output -1/2, exactly, before the scale.
inline void FlatRealPartsGiveExactOutputs(const Stated& param) {
  const int p = param.p;
  Spectrum X(p);
  for (int k = 1; k <= p / 2; ++k) X.re[k] = 0.5;
  for (Packed f : qfxtest::kInverseFormats) {
    const std::vector<float> y32 = run_inverse<float>(f, p, X, 8);
    const std::vector<double> y64 = run_inverse<double>(f, p, X, 8);
    for (int n = 0; n < p; ++n) {
      EXPECT_EQ(y32[n], n ? -0.5f : float(p / 2)) << "32f x[" << n << "]";
      EXPECT_EQ(y64[n], n ? -0.5 : double(p / 2)) << "64f x[" << n << "]";
    }
  }
}

// Infinities and NaNs, and a doubled value that overflows: which outputs
// are NaN, infinite or finite.
template <class T>
void expect_special_values(int p) {
  const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
  const T big = std::ldexp(T(1), std::numeric_limits<T>::max_exponent - 1);  // 2^127, 2^1023
  enum Out { Nan, PlusInf, MinusInf, Finite, PlusZero };
  struct Case {
    const char* what;
    int part;  // 0: Re X[0], 1: Re X[k], 2: Im X[k]
    int k;
    T value;
    Out x0, rest;
  };
  const Case cases[] = {
      {"NaN in Re X[0]", 0, 0, nan, Nan, Nan},
      {"NaN in Re X[7]", 1, 7, nan, Nan, Nan},
      {"NaN in Im X[3]", 2, 3, nan, Finite, Nan},
      {"+inf in Im X[11]", 2, 11, inf, Finite, Nan},
      {"+inf in Re X[0]", 0, 0, inf, PlusInf, PlusInf},
      {"-inf in Re X[0]", 0, 0, -inf, MinusInf, MinusInf},
      {"-inf in Re X[5]", 1, 5, -inf, MinusInf, Nan},
      {"Re X[1] overflowing its doubling", 1, 1, big, PlusInf, Nan},
      {"Re X[1] half as large", 1, 1, big / 2, Finite, Finite},
      {"Im X[1] overflowing its doubling", 2, 1, big, PlusZero, Nan},
  };
  auto is = [](T v, Out o) {
    switch (o) {
      case Nan: return std::isnan(v);
      case PlusInf: return v == std::numeric_limits<T>::infinity();
      case MinusInf: return v == -std::numeric_limits<T>::infinity();
      case Finite: return std::isfinite(v);
      default: return same_bits(v, T(0));
    }
  };
  for (const Case& c : cases) {
    Spectrum X(p);
    for (int k = 0; k <= p / 2; ++k) {
      X.re[k] = 0.25 * ((k % 5) - 2);
      if (k) X.im[k] = 0.125 * ((k % 3) - 1);
    }
    if (c.value == big || c.value == big / 2) X = Spectrum(p);  // alone
    (c.part == 2 ? X.im : X.re)[c.k] = static_cast<double>(c.value);
    for (Packed f : qfxtest::kInverseFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        const std::string name = qfxtest::inverse_run_name(f, p, sizeof(T) == 4, flag) + " " + c.what;
        EXPECT_TRUE(is(y[0], c.x0)) << name << ": x[0] = " << y[0];
        for (int n = 1; n < p; ++n) EXPECT_TRUE(is(y[n], c.rest)) << name << ": x[" << n << "] = " << y[n];
      }
  }
}

inline void SpecialValuesReachTheirOutputs(const Stated& param) {
  expect_special_values<float>(param.p);
  expect_special_values<double>(param.p);
}

// All +0.0: +0.0 everywhere; all -0.0: x[0] = -0.0 (the sum of negative
// zeros) and +0.0 elsewhere (X0 - A[0]/(p-1) = -0.0 - (-0.0)).
template <class T>
void expect_zero_signs(int p) {
  for (const double z : {0.0, -0.0}) {
    Spectrum X(p);
    for (int k = 0; k <= p / 2; ++k) {
      X.re[k] = z;
      if (k) X.im[k] = z;
    }
    for (Packed f : qfxtest::kInverseFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        const std::string name =
            qfxtest::inverse_run_name(f, p, sizeof(T) == 4, flag) + (std::signbit(z) ? " all -0" : " all +0");
        EXPECT_TRUE(same_bits(y[0], T(z))) << name << ": x[0]";
        for (int n = 1; n < p; ++n) EXPECT_TRUE(same_bits(y[n], T(0))) << name << ": x[" << n << "]";
      }
  }
}

inline void ZeroSpectraGiveTheirZeroSigns(const Stated& param) {
  expect_zero_signs<float>(param.p);
  expect_zero_signs<double>(param.p);
}

}  // namespace rader_good_thomas
}  // namespace

// The cases of this header for one length, registered by its file after the
// trial of its written steps, each on the rows of kStated of that length.
#define QFX_RADER_GOOD_THOMAS_INVERSE_STEPS(length)                                                \
  QFX_STEPS_ON_ROWS(length, rader_good_thomas, kStated, p, ALoneX0GivesTheStoredScaleValues)       \
  QFX_STEPS_ON_ROWS(length, rader_good_thomas, kStated, p, TheStatedSpectrumGivesItsSingleOutputs) \
  QFX_STEPS_ON_ROWS(length, rader_good_thomas, kStated, p, FlatRealPartsGiveExactOutputs)          \
  QFX_STEPS_ON_ROWS(length, rader_good_thomas, kStated, p, SpecialValuesReachTheirOutputs)         \
  QFX_STEPS_ON_ROWS(length, rader_good_thomas, kStated, p, ZeroSpectraGiveTheirZeroSigns)

#endif
