// The real inverse DFT kernels of length 47 (RaderWinograd_47_H) against
// their written steps, every output bit for bit in every format, at every
// flag and in both precisions: the doubling of the inner bins, the cosine
// and sine sequences over the squares 42^q mod 47, the two real-input
// 23-point modules (those of the real forward kernel of length 23, the
// second with its three sums formed in double inside their products in
// single precision), the products of the 47 level, the two real-output
// 23-point modules with the root squared (direct 11-point rows, the sum of
// the negacyclic half formed inside its product by sqrt(23)/22 and its
// base added last), and the output pairs x[r_m], x[47 - r_m] = yc -+ ys;
// the values held as magnitudes with their signs in the choice of addition
// or subtraction. The 47-level multipliers are the printed ones; the
// others come from their formulas in quadruple precision or the printed
// tables of the 23-point and 11-point modules.
// With the cases of rader_squares.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <quadmath.h>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "rader_squares.h"
#include "square_sequences.h"
#include "steps.h"

namespace {

using namespace qfxtest::square_sequences;
using qfxtest::rader_squares_steps::cos11;
using qfxtest::rader_squares_steps::sin11;

const int kN = 47;

// ---------------------------------------------------------------- constants

struct Constants {
  // The 47 level: 1/46, 2|Re B[k]|/46, 2|Im B[k]|/46 (k = 1 .. 22) and
  // sqrt(47)/46 with the signs of B (b[q] = exp(+2*pi*i*5^(-q)/47)).
  double m0, re[23], im[23], mh;
  int sr[23], si[23], sh;
  // The forward 23-point modules (root w23): magnitudes and signs.
  qfxtest::rader_squares_steps::Spectrum23 fwd;
  // The real-output 23-point modules (root exp(+2*pi*i*2/23)).
  double er[11], ei[11];
  int esr[11], esi[11], esh;
};

const Constants& constants() {
  static const Constants c = [] {
    Constants k{};
    // The printed |Re K|, |Im K| of the bins k = 1 .. 22: Re K is the part
    // 2|Re B[k]|/46 of an even bin and 2|Im B[k]|/46 of an odd one.
    const double level[23][2] = {{0, 0},
                                 {0.07666693363263026, 0.28804350746847646},
                                 {0.008832023771285981, 0.29794106172777834},
                                 {0.2842707357056497, 0.08964948259048151},
                                 {0.05154770209002699, 0.29358084971028037},
                                 {0.2629127604291154, 0.1404413091327298},
                                 {0.15748304001523897, 0.2530730586509181},
                                 {0.2253348149666044, 0.19511817463101316},
                                 {0.0646717110823977, 0.2909715633752674},
                                 {0.24456745001673655, 0.1703926151559494},
                                 {0.298054979041257, 0.003179681758961217},
                                 {0.001021139083650161, 0.2980701900263497},
                                 {0.22698775350731962, 0.19319275520855517},
                                 {0.11563732379437512, 0.27472693761815065},
                                 {0.17896581968978056, 0.23836550985857277},
                                 {0.14112956895447787, 0.2625439499857037},
                                 {0.06103657603519695, 0.29175574937483584},
                                 {0.009675329189254478, 0.29791486856558863},
                                 {0.2977690620997712, 0.01343378441076761},
                                 {0.2130217041310005, 0.20849132949956667},
                                 {0.19315799475712483, 0.22701733407116498},
                                 {0.2917498199755859, 0.061064911787258154},
                                 {0.0076334157217799615, 0.297974179874349}};
    Quad re, im;
    kernel_multipliers(47, 5, level, 0.021739130434782608, 0.14903596957393572, k);
    // Forward modules: the printed pairs of the 23-point modules (four of
    // them one unit from the nearest double).
    k.fwd.br = qfxtest::rader_squares_steps::kBr23;
    k.fwd.bi = qfxtest::rader_squares_steps::kBi23;
    for (int j = 1; j <= 10; ++j) {
      rader_spectrum(23, 5, -1, 1, j, re, im);
      k.fwd.rs[j] = sign_of(re), k.fwd.is[j] = sign_of(im);
      printed(k.fwd.br[j], re * 2 / 22);
      printed(k.fwd.bi[j], im * 2 / 22);
    }
    // Inverse modules, root squared: formulas (bin 1 printed).
    for (int j = 1; j <= 10; ++j) {
      rader_spectrum(23, 5, +1, 2, j, re, im);
      k.esr[j] = sign_of(re), k.esi[j] = sign_of(im);
      k.er[j] = static_cast<double>(fabsq(re * 2 / 22));
      k.ei[j] = static_cast<double>(fabsq(im * 2 / 22));
    }
    EXPECT_EQ(k.er[1], 0.17418154463549565);
    EXPECT_EQ(k.ei[1], 0.39967916400094217);
    rader_spectrum(23, 5, +1, 2, 11, re, im);
    k.esh = sign_of(im);
    EXPECT_EQ(qfxtest::rader_squares_steps::kR23, static_cast<double>(fabsq(im / 22)));
    EXPECT_EQ(qfxtest::rader_squares_steps::k22, static_cast<double>(static_cast<Quad>(1) / 22));
    return k;
  }();
  return c;
}

// ---------------------------------------------------------------- the real-output 23-point module

// The direct 11-point rows of real input v[0 .. 10]: the pair sums and
// differences, the sum v[0] + s_1 + .. + s_5, the cosine rows v[0] +
// sum of cos(2*pi*u*j/11)*s_u and the sine rows sum of
// sin(2*pi*u*j/11)*d_u (j = 1 .. 5).
template <class E>
struct Rows {
  V<E> sum, cos[6], sin[6], ps[6];
};
template <class E>
Rows<E> rows_r(const V<E>* v, bool form_sum) {
  Rows<E> o;
  V<E> dv[6];
  for (int u = 1; u <= 5; ++u) o.ps[u] = add(v[u], v[11 - u]), dv[u] = sub(v[u], v[11 - u]);
  o.sum = v[0];
  if (form_sum)
    for (int u = 1; u <= 5; ++u) o.sum = add(o.sum, o.ps[u]);
  for (int j = 1; j <= 5; ++j) {
    std::vector<qfxtest::Ht<E>> c = {t(v[0])}, s;
    for (int u = 1; u <= 5; ++u) {
      c.push_back(ts(cos11(static_cast<long>(u) * j), o.ps[u]));
      s.push_back(ts(sin11(static_cast<long>(u) * j), dv[u]));
    }
    o.cos[j] = hsum<E>(c), o.sin[j] = hsum<E>(s);
  }
  return o;
}

// The direct real-output rows from w0 and the bins (a_j, b_j), j = 1 .. 5:
// w(0), c_m = w0 + sum of cos(2*pi*j*m/11)*a_j, s_m = sum of
// sin(2*pi*j*m/11)*b_j, w(m) = c_m - s_m, w(11 - m) = c_m + s_m. `base_last`:
// w0 added after the other terms of every sum that holds it.
template <class E>
std::vector<V<E>> rows_h(V<E> w0, const V<E>* a, const V<E>* b, bool base_last) {
  std::vector<V<E>> w(11);
  w[0] = base_last ? a[1] : add(w0, a[1]);
  for (int j = 2; j <= 5; ++j) w[0] = add(w[0], a[j]);
  if (base_last) w[0] = add(w[0], w0);
  for (int m = 1; m <= 5; ++m) {
    std::vector<qfxtest::Ht<E>> c, s;
    if (!base_last) c.push_back(t(w0));
    for (int j = 1; j <= 5; ++j) {
      c.push_back(ts(cos11(static_cast<long>(j) * m), a[j]));
      s.push_back(ts(sin11(static_cast<long>(j) * m), b[j]));
    }
    if (base_last) c.push_back(t(w0));
    const V<E> cm = hsum<E>(c), sm = hsum<E>(s);
    w[m] = sub(cm, sm), w[11 - m] = add(cm, sm);
  }
  return w;
}

// RaderWinograd_23_H with the root exp(+2*pi*i*2/23) from the real W0 and
// the bins (Re W[j], Im W[j]), j = 1 .. 11, not doubled again: y[0 .. 22]
// in natural order. Rader's map with g = 5: the even bins by the rows of the
// real parts, the odd bins by those of the alternated imaginary parts
// (their sum formed inside its product by sqrt(23)/22), the products with
// the spectrum of the raised root, the real-output rows of the even
// products and of the odd ones (base last), joined as e(m) +- (-1)^m o(m).
template <class E>
std::vector<V<E>> inverse23(V<E> W0, const V<E>* wr, const V<E>* wi) {
  const Constants& C = constants();
  const double k22 = qfxtest::rader_squares_steps::k22, kR23 = qfxtest::rader_squares_steps::kR23;
  V<E> r[11], tq[11];
  for (int q = 0; q < 11; ++q) {
    const int kq = static_cast<int>(pmod(5, q, 23)), j = kq <= 11 ? kq : 23 - kq;
    r[q] = wr[j];
    const V<E> s = kq <= 11 ? wi[j] : flip(wi[j]);
    tq[q] = q % 2 ? flip(s) : s;
  }
  const Rows<E> Ev = rows_r(r, true), Od = rows_r(tq, false);
  V<E> Ar[12], Ai[12];
  for (int j = 1; j <= 5; ++j) {
    Ar[2 * j] = Ev.cos[j], Ai[2 * j] = flip(Ev.sin[j]);
    Ai[11 - 2 * j] = Od.cos[j], Ar[11 - 2 * j] = flip(Od.sin[j]);
  }
  const V<E> Z0 = hsum<E>({t(W0), t(k22, Ev.sum, -1)});
  const Wv M = chain<E>({t(tq[0]), t(Od.ps[1]), t(Od.ps[2]), t(Od.ps[3]), t(Od.ps[4]), t(Od.ps[5])});
  const V<E> Yh = hsum<E>({tw<E>(kR23, M, -C.esh)});
  V<E> al[11], be[11];
  for (int k = 1; k <= 10; ++k) {
    al[k] = hsum<E>({t(C.er[k], Ar[k], C.esr[k]), t(C.ei[k], Ai[k], -C.esi[k])});
    be[k] = hsum<E>({t(C.ei[k], Ar[k], C.esi[k]), t(C.er[k], Ai[k], C.esr[k])});
  }
  V<E> ea[6], eb[6], oa[6], ob[6];
  for (int j = 1; j <= 5; ++j) {
    ea[j] = al[2 * j], eb[j] = be[2 * j];
    oa[j] = al[11 - 2 * j], ob[j] = flip(be[11 - 2 * j]);
  }
  const std::vector<V<E>> e = rows_h(Z0, ea, eb, false), o = rows_h(Yh, oa, ob, true);
  std::vector<V<E>> y(23);
  y[0] = add(W0, Ev.sum);
  for (int m = 0; m < 11; ++m) {
    const int sg = m % 2 ? -1 : +1;
    y[pmod(14, m, 23)] = hsum<E>({t(e[m]), t(o[m], sg)});
    y[pmod(14, m + 11, 23)] = hsum<E>({t(e[m]), t(o[m], -sg)});
  }
  return y;
}

// ---------------------------------------------------------------- length 47

// The unscaled outputs x[0 .. 46], each a value held positive.
template <class E>
std::vector<V<E>> outputs(const Spectrum& X) {
  const Constants& C = constants();
  // u[q] = 2 Re X[r_q], v[q] = 2 Im X[r_q] (r_q = 42^q mod 47).
  const auto& [X0, u, v] = square_sequences<E>(kN, 42, X);
  const std::vector<Z<E>> U = qfxtest::rader_squares_steps::forward23<E>(u, false, C.fwd);
  const std::vector<Z<E>> Vs = qfxtest::rader_squares_steps::forward23<E>(v, true, C.fwd);
  // The bins of length 46 and their products with the kernel spectrum.
  const auto& [Z0, Yh, al, be] = bin_products<E>(C, 23, X0, U, Vs);
  // yc from (Yc0, Zc) = (Z0, 2Y[2j]); -ys from (-Ys0, -Zs) = (Yh, conj 2Y[23 - 2j]).
  V<E> cr[12], ci[12], sr[12], si[12];
  for (int j = 1; j <= 11; ++j) {
    cr[j] = al[2 * j], ci[j] = be[2 * j];
    sr[j] = al[23 - 2 * j], si[j] = flip(be[23 - 2 * j]);
  }
  const std::vector<V<E>> a = inverse23<E>(Z0, cr, ci), b = inverse23<E>(Yh, sr, si);
  std::vector<V<E>> x(kN);
  x[0] = add(X0, U[0].re);
  // Module output n is the value at m = -2n mod 23 of the module of the
  // plain labels: x[r_m] = yc[m] - ys[m], x[47 - r_m] = yc[m] + ys[m].
  for (int n = 0; n < 23; ++n) {
    const int m = (23 - 2 * n % 23) % 23, rm = static_cast<int>(pmod(42, m, kN));
    x[rm] = add(a[n], b[n]);
    x[kN - rm] = sub(a[n], b[n]);
  }
  return x;
}

QFX_SQUARE_SEQUENCES_STEPS(47, 80, 80)

QFX_RADER_SQUARES_INVERSE_STEPS(47)

}  // namespace
