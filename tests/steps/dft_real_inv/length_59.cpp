// The real inverse DFT kernels of length 59 (RaderWinograd_59_H) against
// their written steps, every output bit for bit in every format, at every
// flag and in both precisions: the doubling of the inner bins, the cosine
// and sine sequences over the squares 57^q mod 59, the two real-input
// 29-point modules of the plain root (those of the real forward kernel of
// length 29: four 7-point rows, the 4-point butterflies, the products with
// the kernel spectrum of the root, the real-output 7-point rows), the
// products of the 59 level, the difference and sum spectra, the two
// real-output 29-point modules with the root squared (those of the kernel of
// length 58: the sum, difference and complex channels of 7-point rows, the
// rotation of the shifted channel, the products of the squared root with
// the sums of bins 7 and 14 formed inside them, in double in single
// precision, the real-output rows with the base of the second added last),
// and x[r_m] = yr[m], x[59 - r_m] = yn[m]; the values held as magnitudes
// with their signs in the choice of addition or subtraction. The 59-level
// multipliers and the 29-point multipliers are the printed ones, each
// checked against its formula evaluated here in quadruple precision.
// With the cases of rader_squares.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <quadmath.h>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "rader_module_steps.h"
#include "rader_squares.h"
#include "square_sequences.h"
#include "steps.h"

namespace {

using namespace qfxtest::square_sequences;

const int kN = 59;

// ---------------------------------------------------------------- constants

// A 28-point kernel spectrum: magnitudes of 2 Re B[k]/28 and 2 Im B[k]/28
// (k = 1 .. 13) and their signs, B[0]/28 = -1/28 and |B[14]|/28 with its sign.
struct Spectrum28 {
  double re[14], im[14];
  int rs[14], is[14], s14;
};

struct Constants {
  // |cos(2*pi*u/7)| and sin(2*pi*u/7), u = 1 .. 3.
  double cs[4], sn[4];
  double k0, k14;
  Spectrum28 fwd, inv;
  // The 59 level: 1/58, 2|Re B[k]|/58, 2|Im B[k]|/58 (k = 1 .. 28) and
  // sqrt(59)/58 with the signs of B (b[q] = exp(+2*pi*i*2^(-q)/59)).
  double m0, re[29], im[29], mh;
  int sr[29], si[29], sh;
};

const Constants& constants() {
  static const Constants c = [] {
    Constants k{};
    // The 7-point magnitudes.
    const double cs[4] = {0, 0.6234898018587335, 0.2225209339563144, 0.9009688679024191};
    const double sn[4] = {0, 0.7818314824680298, 0.9749279121818236, 0.4338837391175581};
    for (int u = 1; u <= 3; ++u) {
      k.cs[u] = printed(cs[u], cosq(2 * kPi * u / 7));
      k.sn[u] = printed(sn[u], sinq(2 * kPi * u / 7));
    }
    k.k0 = printed(0.03571428571428571, static_cast<Quad>(1) / 28);
    k.k14 = printed(0.192327314540518, sqrtq(static_cast<Quad>(29)) / 28);
    Quad re, im;
    // Forward modules, the plain root exp(-2*pi*i/29): the pairs as printed.
    const double* fr = qfxtest::rader_module::kPlainRe;
    const double* fi = qfxtest::rader_module::kPlainIm;
    for (int j = 1; j <= 13; ++j) {
      rader_spectrum(29, 2, -1, 1, j, re, im);
      k.fwd.rs[j] = sign_of(re), k.fwd.is[j] = sign_of(im);
      k.fwd.re[j] = printed(fr[j], re * 2 / 28);
      k.fwd.im[j] = printed(fi[j], im * 2 / 28);
    }
    rader_spectrum(29, 2, -1, 1, 14, re, im);
    k.fwd.s14 = sign_of(re);
    // Inverse modules, the root squared: the pairs as printed (the pair of
    // bin 7 is that of the forward modules, its parts exchanged).
    const double* er = qfxtest::rader_module::kSquaredRe;
    const double* ei = qfxtest::rader_module::kSquaredIm;
    for (int j = 1; j <= 13; ++j) {
      rader_spectrum(29, 2, +1, 2, j, re, im);
      k.inv.rs[j] = sign_of(re), k.inv.is[j] = sign_of(im);
      k.inv.re[j] = printed(er[j], re * 2 / 28);
      k.inv.im[j] = printed(ei[j], im * 2 / 28);
    }
    rader_spectrum(29, 2, +1, 2, 14, re, im);
    k.inv.s14 = sign_of(re);
    printed(k.k14, re / 28);
    rader_spectrum(29, 2, +1, 2, 0, re, im);
    printed(k.k0, re / 28);
    // The 59 level: the printed |Re K|, |Im K| of the bins k = 1 .. 28; Re K
    // is the part 2|Re B[k]|/58 of an even bin and 2|Im B[k]|/58 of an odd
    // one.
    const double level[29][2] = {{0, 0},
                                 {0.2644507481861329, 0.014845190038075226},
                                 {0.26114224835741606, 0.04426402609688465},
                                 {0.08505303139228909, 0.25083970924567417},
                                 {0.015691052751184386, 0.2644019076085337},
                                 {0.26386145948235246, 0.02305879622432487},
                                 {0.06754835352935287, 0.2561089569283855},
                                 {0.08001273571676054, 0.25249265337152266},
                                 {0.238593595389464, 0.11501162603233116},
                                 {0.2570603151186636, 0.06383237638193809},
                                 {0.11074515450157817, 0.240603592321257},
                                 {0.15288063964143453, 0.21629167322460172},
                                 {0.24939428176067635, 0.08920241088977601},
                                 {0.2374982361930323, 0.11725683642615767},
                                 {0.13329431386769738, 0.22888251085220956},
                                 {0.02394684976343933, 0.2637823463954313},
                                 {0.23880474209212857, 0.11457256668934326},
                                 {0.1612612423114406, 0.21011756140704396},
                                 {0.23429573625085476, 0.12353172004850395},
                                 {0.11676103224202658, 0.2377423799688404},
                                 {0.15410629769252931, 0.21542011720118803},
                                 {0.2309299428168255, 0.12971483875829226},
                                 {0.20555395406945343, 0.1670393661682332},
                                 {0.26033742546207705, 0.0487750221655463},
                                 {0.26473942475012313, 0.008222825940389141},
                                 {0.12154489634858227, 0.23533256479944387},
                                 {0.2214129800967289, 0.14536461098959946},
                                 {0.05421421718259892, 0.25925932295435405},
                                 {0.2507047860557157, 0.0854499159287465}};
    kernel_multipliers(59, 2, level, 0.017241379310344827, 0.13243354737704496, k);
    return k;
  }();
  return c;
}

// Signed cos(2*pi*m/7) and sin(2*pi*m/7) from the printed magnitudes.
double cos7(long m) {
  const Constants& C = constants();
  m %= 7;
  if (m == 0) return 1.0;
  const int u = m <= 3 ? static_cast<int>(m) : static_cast<int>(7 - m);
  return u == 1 ? C.cs[1] : -C.cs[u];
}
double sin7(long m) {
  const Constants& C = constants();
  m %= 7;
  if (m == 0) return 0.0;
  return m <= 3 ? C.sn[m] : -C.sn[7 - m];
}

// ---------------------------------------------------------------- the forward 29-point module

// RaderWinograd_29_R with the root exp(-2*pi*i/29) on t[0 .. 28] (values
// with their held signs, rader_module_steps.h): T[0] = t[0] + A[0] and
// T[1 .. 14] as true values. The order in which the 7-point sums take their
// terms after the first is left open for these modules; they follow the
// kernel's choice, the association of the real forward kernel of length 29,
// the same in both instances.
template <class E>
std::vector<Z<E>> forward29(const std::vector<V<E>>& x) {
  const Constants& C = constants();
  const Spectrum28& c = C.fwd;
  qfxtest::rader_module::Consts k{C.cs[1], C.cs[2], C.cs[3], C.sn[1], C.sn[2], C.sn[3], C.k0, C.k14, {}, {}, {}, {}, c.s14};
  for (int j = 0; j < 14; ++j) k.br[j] = c.re[j], k.bi[j] = c.im[j], k.rs[j] = c.rs[j], k.is[j] = c.is[j];
  const qfxtest::rader_module::Outputs<E> o = qfxtest::rader_module::module29<E>(x.data(), k);
  std::vector<Z<E>> out(15);
  out[0].re = o.X0;
  for (int m = 1; m <= 14; ++m)
    out[m] = {o.re[m], qfxtest::rader_module::delivered_negated(m) ? flip(o.im[m]) : o.im[m]};
  return out;
}

// ---------------------------------------------------------------- the real-output 29-point module

// DirectSymmetric_7_R on x[0 .. 6]: the pair sums, the bins 1 .. 3 as
// (cosine row, -sine row), each row from x[0] on in the order u = 1, 2, 3
// (the order the kernel picked for the modules of the inverse 29-point
// modules).
template <class E>
struct Rows7 {
  V<E> sum, ps[4];
  Z<E> bin[4];
};
template <class E>
Rows7<E> rows7(const V<E>* x, bool form_sum) {
  Rows7<E> o;
  V<E> dv[4];
  for (int u = 1; u <= 3; ++u) o.ps[u] = add(x[u], x[7 - u]), dv[u] = sub(x[u], x[7 - u]);
  o.sum = x[0];
  if (form_sum)
    for (int u = 1; u <= 3; ++u) o.sum = add(o.sum, o.ps[u]);
  for (int j = 1; j <= 3; ++j) {
    std::vector<T<E>> c = {t(x[0])}, s;
    for (int u = 1; u <= 3; ++u) {
      c.push_back(ts(cos7(static_cast<long>(u) * j), o.ps[u]));
      s.push_back(ts(sin7(static_cast<long>(u) * j), dv[u]));
    }
    o.bin[j] = {hsum<E>(c), flip(hsum<E>(s))};
  }
  return o;
}

// DirectSymmetric_7_H from w0 and the bins b_j, j = 1 .. 3: w(0), the cosine
// rows w0 + sum of cos*Re b_j, the sine rows sum of sin*Im b_j, w(m) =
// c_m - s_m, w(7 - m) = c_m + s_m, the terms in the order j = 1, 2, 3 (the
// kernel's choice). `base_last`: w0 added last.
template <class E>
std::vector<V<E>> rows7_h(V<E> w0, const Z<E>* b, bool base_last) {
  std::vector<V<E>> w(7);
  w[0] = base_last ? b[0].re : w0;
  for (int j = base_last ? 1 : 0; j < 3; ++j) w[0] = add(w[0], b[j].re);
  if (base_last) w[0] = add(w[0], w0);
  for (int m = 1; m <= 3; ++m) {
    std::vector<T<E>> c, s;
    if (!base_last) c.push_back(t(w0));
    for (int j = 1; j <= 3; ++j) {
      c.push_back(ts(cos7(static_cast<long>(j) * m), b[j - 1].re));
      s.push_back(ts(sin7(static_cast<long>(j) * m), b[j - 1].im));
    }
    if (base_last) c.push_back(t(w0));
    const V<E> cm = hsum<E>(c), sm = hsum<E>(s);
    w[m] = sub(cm, sm), w[7 - m] = add(cm, sm);
  }
  return w;
}

// The complex DirectSymmetric_7 in the inverse direction on z[0 .. 6]:
// Z(v) = cv + i*sv, Z(7 - v) = cv - i*sv.
template <class E>
std::vector<Z<E>> rows7_inverse(const Z<E>* z) {
  Z<E> ps[4], pd[4];
  for (int f = 1; f <= 3; ++f) {
    ps[f] = {add(z[f].re, z[7 - f].re), add(z[f].im, z[7 - f].im)};
    pd[f] = {sub(z[f].re, z[7 - f].re), sub(z[f].im, z[7 - f].im)};
  }
  std::vector<Z<E>> out(7);
  out[0] = z[0];
  for (int f = 1; f <= 3; ++f) out[0] = {add(out[0].re, ps[f].re), add(out[0].im, ps[f].im)};
  for (int v = 1; v <= 3; ++v) {
    std::vector<T<E>> cr = {t(z[0].re)}, ci = {t(z[0].im)}, sr, si;
    for (int f = 1; f <= 3; ++f) {
      const double c = cos7(static_cast<long>(f) * v), s = sin7(static_cast<long>(f) * v);
      cr.push_back(ts(c, ps[f].re)), ci.push_back(ts(c, ps[f].im));
      sr.push_back(ts(s, pd[f].re)), si.push_back(ts(s, pd[f].im));
    }
    const V<E> Cr = hsum<E>(cr), Ci = hsum<E>(ci), Sr = hsum<E>(sr), Si = hsum<E>(si);
    out[v] = {sub(Cr, Si), add(Ci, Sr)};
    out[7 - v] = {add(Cr, Si), sub(Ci, Sr)};
  }
  return out;
}

// c0*w0 +- c1*w1 in one step, w0 and w1 sums formed in double inside it:
// the terms of positive sign first; with both negative, the step of the
// magnitudes held negated.
template <class E>
V<E> summed_pair(double c0, const Wv& w0, int s0, double c1, const Wv& w1, int s1) {
  if (s0 < 0 && s1 < 0) return flip(hsum<E>({tw<E>(c0, w0), tw<E>(c1, w1)}));
  if (s0 < 0) return hsum<E>({tw<E>(c1, w1, s1), tw<E>(c0, w0, s0)});
  return hsum<E>({tw<E>(c0, w0, s0), tw<E>(c1, w1, s1)});
}

// RaderWinograd_29_H with the root squared from the real Y0 and the bins
// Y[1 .. 14], not doubled: y[0 .. 28], in the labels of the root
// exp(+2*pi*i*2/29) (output n is the value at m = -2n mod 29 of the plain
// labels). Rader's map with g = 2, the 28-point sequence of the bins 2^q
// (conjugated above 14); the sum and difference channels of the real parts
// of Good rows 0 and 1, the imaginary parts of row 0 and of the shifted
// row, rotated back; the products with the spectrum of the squared root,
// A[14] and both parts of A[7] summed inside their products; the
// real-output rows of the even bins (the second with its base last) and the
// complex row of the odd bins, joined into the 28 outputs.
template <class E>
std::vector<V<E>> inverse29(V<E> Y0, const Z<E>* Y) {
  const Constants& C = constants();
  const Spectrum28& B = C.inv;
  V<E> aR[14], aI[14];
  for (int q = 0; q < 14; ++q) {
    const int kq = static_cast<int>(pmod(2, q, 29)), j = kq <= 14 ? kq : 29 - kq;
    aR[q] = Y[j].re;
    aI[q] = kq <= 14 ? Y[j].im : flip(Y[j].im);
  }
  auto re_a = [&](int q) { return aR[q % 14]; };
  auto im_a = [&](int q) {
    q %= 28;
    return q < 14 ? aI[q] : flip(aI[q - 14]);
  };
  // The channels over u = 0 .. 6, q0(u) = 8u mod 28; the complex channel
  // from the conjugate partners a[q + 14].
  V<E> c[7], d[7], e[7], o[7];
  for (int u = 0; u < 7; ++u) {
    const int q0 = 8 * u % 28;
    c[u] = add(re_a(q0), re_a(q0 + 7));
    d[u] = sub(re_a(q0), re_a(q0 + 7));
    e[u] = im_a(q0 + 14);
    o[u] = im_a(q0 + 15);
  }
  const Rows7<E> Cr = rows7(c, true), Dr = rows7(d, false), Er = rows7(e, false), Or = rows7(o, false);
  // W = O rotated: W[f] = O[f] * exp(-2*pi*i*f/7), each part one step.
  Z<E> W[4];
  for (int f = 1; f <= 3; ++f) {
    const double cf = cos7(f), sf = sin7(f);
    const Z<E>& u = Or.bin[f];
    W[f] = {hsum<E>({ts(cf, u.re), ts(sf, u.im)}), hsum<E>({ts(cf, u.im), ts(sf, u.re, -1)})};
  }
  Z<E> xi[7];
  for (int f = 1; f <= 3; ++f) {
    xi[f] = {sub(Er.bin[f].re, W[f].im), add(Er.bin[f].im, W[f].re)};
    xi[7 - f] = {add(Er.bin[f].re, W[f].im), sub(W[f].re, Er.bin[f].im)};
  }
  Z<E> A[14];
  A[0].re = Cr.sum;
  for (int j = 1; j <= 3; ++j) {
    A[4 * j] = Cr.bin[j];
    A[14 - 4 * j] = {Dr.bin[j].re, flip(Dr.bin[j].im)};
  }
  for (int k = 1; k < 14; k += 2) {
    if (k == 7) continue;
    if (k % 4 == 1) {
      const Z<E>& z = xi[2 * k % 7];
      A[k] = {z.im, flip(z.re)};
    } else {
      const Z<E>& z = xi[(28 - 2 * k) % 7];
      A[k] = {flip(z.im), flip(z.re)};
    }
  }
  // A[14] = D(0) and A[7] = -(O(0)) - i*E(0), sums of the base and the pair
  // sums formed inside their products.
  const Wv A14 = chain<E>({t(d[0]), t(Dr.ps[1]), t(Dr.ps[2]), t(Dr.ps[3])});
  const Wv A7r = chain<E>({t(o[0], -1), t(Or.ps[1], -1), t(Or.ps[2], -1), t(Or.ps[3], -1)});
  const Wv A7i = chain<E>({t(e[0], -1), t(Er.ps[1], -1), t(Er.ps[2], -1), t(Er.ps[3], -1)});
  const V<E> Z0 = hsum<E>({t(Y0), t(C.k0, A[0].re, -1)});
  const V<E> Yh = B.s14 < 0 ? flip(hsum<E>({tw<E>(C.k14, A14)})) : hsum<E>({tw<E>(C.k14, A14)});
  Z<E> bin[14];
  for (int k = 1; k <= 13; ++k) {
    if (k == 7) {
      bin[k] = {summed_pair<E>(B.re[k], A7r, B.rs[k], B.im[k], A7i, -B.is[k]),
                summed_pair<E>(B.im[k], A7r, B.is[k], B.re[k], A7i, B.rs[k])};
      continue;
    }
    bin[k] = {hsum<E>({t(B.re[k], A[k].re, B.rs[k]), t(B.im[k], A[k].im, -B.is[k])}),
              hsum<E>({t(B.im[k], A[k].re, B.is[k]), t(B.re[k], A[k].im, B.rs[k])})};
  }
  auto cj = [](Z<E> z) { return Z<E>{z.re, flip(z.im)}; };
  const Z<E> f0[3] = {bin[4], bin[8], bin[12]}, f2[3] = {cj(bin[10]), cj(bin[6]), cj(bin[2])};
  const std::vector<V<E>> F0 = rows7_h(Z0, f0, false), F2 = rows7_h(Yh, f2, true);
  const Z<E> g[7] = {bin[7], bin[11], cj(bin[13]), cj(bin[9]), cj(bin[5]), cj(bin[1]), bin[3]};
  const std::vector<Z<E>> G = rows7_inverse(g);
  std::vector<V<E>> x(29);
  x[0] = add(Y0, A[0].re);
  // Output y_m at x[15^m mod 29]: P_m + Q_m and P_m - Q_m (m + 14), P from
  // the even rows, Q = Re(i^m G).
  for (int m = 0; m < 14; ++m) {
    const int u = m % 7;
    const V<E> P = m % 2 ? sub(F0[u], F2[u]) : add(F0[u], F2[u]);
    const V<E> Q = m % 4 == 0 ? G[u].re : m % 4 == 1 ? flip(G[u].im) : m % 4 == 2 ? flip(G[u].re) : G[u].im;
    x[pmod(15, m, 29)] = add(P, Q);
    x[pmod(15, m + 14, 29)] = sub(P, Q);
  }
  return x;
}

// ---------------------------------------------------------------- length 59

// The unscaled outputs x[0 .. 58], each a value held positive.
template <class E>
std::vector<V<E>> outputs(const Spectrum& X) {
  const Constants& C = constants();
  // u[q] = 2 Re X[r_q], v[q] = 2 Im X[r_q] (r_q = 57^q mod 59).
  const auto& [X0, u, v] = square_sequences<E>(kN, 57, X);
  const std::vector<Z<E>> U = forward29<E>(u), Vs = forward29<E>(v);
  // The bins of length 58 and their products with the kernel spectrum.
  const auto& [Z0, Yh, al, be] = bin_products<E>(C, 29, X0, U, Vs);
  // Zc[j] = (al, be)[2j], -Zs[j] = conj (al, be)[29 - 2j], -Ys0 = Yh: the
  // difference spectrum Yr = Zc - Zs and the sum spectrum Yn = Zc + Zs.
  Z<E> Yr[15], Yn[15];
  const V<E> Yr0 = add(Z0, Yh), Yn0 = sub(Z0, Yh);
  for (int j = 1; j <= 14; ++j) {
    const int c = 2 * j, s = 29 - 2 * j;
    Yr[j] = {add(al[c], al[s]), sub(be[c], be[s])};
    Yn[j] = {sub(al[c], al[s]), add(be[c], be[s])};
  }
  const std::vector<V<E>> a = inverse29<E>(Yr0, Yr), b = inverse29<E>(Yn0, Yn);
  std::vector<V<E>> x(kN);
  x[0] = add(X0, U[0].re);
  // Module output n is the value at m = -2n mod 29 of the plain labels:
  // x[r_m] = yr[m], x[59 - r_m] = yn[m].
  for (int n = 0; n < 29; ++n) {
    const int m = (29 - 2 * n % 29) % 29, rm = static_cast<int>(pmod(57, m, kN));
    x[rm] = a[n];
    x[kN - rm] = b[n];
  }
  return x;
}

QFX_SQUARE_SEQUENCES_STEPS(59, 80, 78)

QFX_RADER_SQUARES_INVERSE_STEPS(59)

}  // namespace
