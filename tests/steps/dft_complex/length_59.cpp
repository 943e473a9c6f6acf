// Complex DFT of length 59: the single-precision kernels (Bluestein) against
// their written steps, their zero signs, chirp and filter; and the
// double-precision kernels (RaderWinograd_59)
// on the rows of the squares, and against their written steps, every output
// bit for bit, in both directions, at every flag, on aligned and misaligned
// arrays: the rows of the squares and of the non-squares through the forward
// 29-point module (RaderWinograd_29 with the root w29^2 up to its output
// pairs), the 2-point step of the length-58 transform, the products with the
// 59-point kernel spectrum over 58, the two half-spectrum 29-point modules
// (RaderWinograd_29_HalfSpectrum, root w29^-1) on the even and on the odd
// bins, and the last step X[n], X[59 - n] = P +- i*R. Every sign of a
// multiplier comes from a spectrum computed here in quadruple precision; the
// magnitudes are formed as the kernel's table forms them and each is checked
// within one unit of its formula, the printed ones equal to their print.
// Both directions run the same steps: the forward 29-point modules keep the
// root w29^2 and the half-spectrum modules the root w29^-1; the direction
// enters only through the signs of the products with the 59-point spectrum.
// The kernel's design fixes its stages, products and operands but not the
// association of the sums of three or more terms inside the 29-point modules;
// the model takes the order the kernel chose, each sum left to right in the
// order written below (the 7-point sums from their base on). Sums of two
// terms round alike in either order, and a value carried negated rounds like
// its negation, so only those orders matter.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "quad_spectrum.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "bluestein.h"
#include "square_rows.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using qfxtest::quad::kPi;
using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;

using Cd = qfxtest::StepCx<double>;

// ---------------------------------------------------------------- constants

// The multipliers of the kernel of one direction, signed.
struct Consts59 {
  // cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7), sin(3pi/7).
  double seven[6];
  double inv28, c14;
  // The forward modules (root w29^2): 2 Re H2[k]/28, 2 Im H2[k]/28 (k = 1..13)
  // and H2[14]/28.
  double re2[14], im2[14], h14;
  // The 59-point products: 1/58, 2 Re B[k]/58, 2 Im B[k]/58 (k = 1..28) and
  // Im B[29]/58.
  double inv58, br[29], bi[29], b29;
  // The half-spectrum modules: M(k) = 2 H(-k)/28 with H the spectrum of
  // h[u] = exp(2*pi*i*2^u/29), k = 1..27 (not 14), and H(-14)/28.
  double mre[28], mim[28], m14;
};

// One multiplier of a Rader spectrum as the table holds it: the part of the
// spectrum rounded to double, doubled, times the double 1/(p - 1). Such an
// entry may lie one unit from the double nearest to its formula (28 of the
// table's 116 do); this is the rounding the kernel's table takes.
double stored_multiplier(Quad part, int p) { return 2 * static_cast<double>(fabsq(part)) * (1.0 / (p - 1)); }

struct Tally {
  int entries = 0, off_by_one = 0;
  // A table entry: within one unit of its formula (printed() checks it),
  // counted when it is not the double nearest to it.
  double note(double value, Quad formula) {
    printed(value, formula);
    ++entries;
    if (value != static_cast<double>(fabsq(formula))) ++off_by_one;
    return value;
  }
};

Consts59 consts59(bool inverse, Tally* tally = nullptr) {
  Tally local;
  Tally& t = tally ? *tally : local;
  Consts59 c{};
  for (int m = 1; m <= 3; ++m) {
    c.seven[m - 1] = t.note(static_cast<double>(cosq(kPi * m / 7)), cosq(kPi * m / 7));
    c.seven[m + 2] = t.note(static_cast<double>(sinq(kPi * m / 7)), sinq(kPi * m / 7));
  }
  c.inv28 = t.note(1.0 / 28, static_cast<Quad>(1) / 28);
  c.c14 = t.note(static_cast<double>(sqrtq(static_cast<Quad>(29)) / 28), sqrtq(static_cast<Quad>(29)) / 28);
  c.inv58 = t.note(1.0 / 58, static_cast<Quad>(1) / 58);
  const double b29 = t.note(static_cast<double>(sqrtq(static_cast<Quad>(59)) / 58), sqrtq(static_cast<Quad>(59)) / 58);
  Quad re, im;
  // The forward modules: the kernel sequence exp(-2*pi*i*2*2^-s/29).
  for (int k = 1; k <= 13; ++k) {
    rader_spectrum(29, 2, -1, 2, k, re, im);
    c.re2[k] = sign_of(re) * t.note(stored_multiplier(re, 29), 2 * re / 28);
    c.im2[k] = sign_of(im) * t.note(stored_multiplier(im, 29), 2 * im / 28);
  }
  rader_spectrum(29, 2, -1, 2, 14, re, im);
  EXPECT_LT(fabsq(im), static_cast<Quad>(1e-25)) << "H2[14] is real";
  c.h14 = sign_of(re) * printed(c.c14, re / 28);
  // The 59-point products: the kernel sequence exp(-+2*pi*i*2^-q/59).
  const int dir = inverse ? +1 : -1;
  for (int k = 1; k <= 28; ++k) {
    rader_spectrum(59, 2, dir, 1, k, re, im);
    c.br[k] = sign_of(re) * t.note(stored_multiplier(re, 59), 2 * re / 58);
    c.bi[k] = sign_of(im) * t.note(stored_multiplier(im, 59), 2 * im / 58);
  }
  rader_spectrum(59, 2, dir, 1, 0, re, im);
  printed(c.inv58, re / 58);
  rader_spectrum(59, 2, dir, 1, 29, re, im);
  EXPECT_LT(fabsq(re), static_cast<Quad>(1e-25)) << "B[29] is imaginary";
  c.b29 = sign_of(im) * printed(b29, im / 58);
  // The half-spectrum modules: H(-k) = sum over u of exp(2*pi*i*2^u/29) *
  // exp(2*pi*i*u*k/28), the spectrum of the sequence with the root w29^-1 in
  // the Rader order of 2^-1. Its parts at k and 28 - k have the magnitudes of
  // the plain root's spectrum H1 at min(k, 28 - k); bin 7 takes the pair of
  // H2[7] with its parts exchanged (H1[7] = i*H2[7]).
  double h1re[14], h1im[14];
  for (int j = 1; j <= 13; ++j) {
    if (j == 7) {
      rader_spectrum(29, 2, -1, 1, 7, re, im);
      h1re[7] = printed(std::fabs(c.im2[7]), 2 * re / 28);
      h1im[7] = printed(std::fabs(c.re2[7]), 2 * im / 28);
      continue;
    }
    rader_spectrum(29, 2, -1, 1, j, re, im);
    h1re[j] = t.note(stored_multiplier(re, 29), 2 * re / 28);
    h1im[j] = t.note(stored_multiplier(im, 29), 2 * im / 28);
  }
  for (int k = 1; k < 28; ++k) {
    if (k == 14) continue;
    const int j = k < 14 ? k : 28 - k;
    rader_spectrum(29, 2, +1, 1, k, re, im);
    c.mre[k] = sign_of(re) * printed(h1re[j], 2 * re / 28);
    c.mim[k] = sign_of(im) * printed(h1im[j], 2 * im / 28);
  }
  rader_spectrum(29, 2, +1, 1, 14, re, im);
  c.m14 = sign_of(re) * printed(c.c14, re / 28);
  rader_spectrum(29, 2, +1, 1, 0, re, im);
  printed(c.inv28, re / 28);
  return c;
}

// ---------------------------------------------------------------- sums

// cos(2*pi*n/d) or sin(2*pi*n/d) as a factor of a product: 0 (the term is
// left out), +-1 (the value added or subtracted without a product), or +- one
// of the six 7-point magnitudes.
struct Factor {
  bool zero;
  int unit;
  double c;
};
Factor factor(const Consts59& k, bool sine, long n, long d) {
  const long r = ((n % d) + d) % d;
  const Quad a = 2 * kPi * static_cast<Quad>(r) / static_cast<Quad>(d), v = sine ? sinq(a) : cosq(a);
  const Quad tiny = 1e-25;
  if (fabsq(v) < tiny) return {true, 0, 0};
  if (fabsq(fabsq(v) - 1) < tiny) return {false, v < 0 ? -1 : 1, 0};
  for (double m : k.seven)
    if (std::fabs(m - static_cast<double>(fabsq(v))) < 1e-15) return {false, 0, v < 0 ? -m : m};
  ADD_FAILURE() << (sine ? "sin" : "cos") << "(2pi*" << n << "/" << d << ") is no 7-point magnitude";
  return {false, 0, NAN};
}

// A term v*cos(2*pi*n/d) or v*sin(2*pi*n/d).
struct Term {
  Cd v;
  bool sine;
  long n, d;
};
// start + t1 + t2 + ..., left to right (without a start, from the first
// term that is not left out).
Cd trig_sum(const Consts59& k, const Cd* start, std::initializer_list<Term> terms) {
  bool have = start != nullptr;
  Cd acc = have ? *start : Cd{0, 0};
  for (const Term& t : terms) {
    const Factor f = factor(k, t.sine, t.n, t.d);
    if (f.zero) continue;
    const Cd p = f.unit > 0 ? t.v : f.unit < 0 ? -t.v : f.c * t.v;
    acc = have ? acc + p : p;
    have = true;
  }
  EXPECT_TRUE(have) << "an empty sum";
  return acc;
}

// ---------------------------------------------------------------- 7 points

// DirectSymmetric_7 with the root w7 on x[0 .. 6]: X(0) = dc and
// X(mu), X(7 - mu) = cs[mu] -+ i*ss[mu] (mu = 1..3).
struct Seven {
  Cd dc, cs[4], ss[4];
};
Seven seven_point(const Consts59& k, const Cd* x) {
  Cd p[4], q[4];
  for (int r = 1; r <= 3; ++r) p[r] = x[r] + x[7 - r], q[r] = x[r] - x[7 - r];
  Seven s;
  s.dc = x[0] + p[1] + p[2] + p[3];
  for (int mu = 1; mu <= 3; ++mu) {
    s.cs[mu] = trig_sum(k, &x[0], {{p[1], false, mu, 7}, {p[2], false, 2 * mu, 7}, {p[3], false, 3 * mu, 7}});
    s.ss[mu] = trig_sum(k, nullptr, {{q[1], true, mu, 7}, {q[2], true, 2 * mu, 7}, {q[3], true, 3 * mu, 7}});
  }
  return s;
}

// The inverse form on a Hermitian sequence: out(rho) = y0 + sum over l = 1..3
// of (re[l]*cos(2*pi*l*rho/7) - im[l]*sin(2*pi*l*rho/7)).
std::array<Cd, 7> seven_point_inverse(const Consts59& k, Cd y0, const Cd* re, const Cd* im) {
  std::array<Cd, 7> out;
  out[0] = y0 + re[1] + re[2] + re[3];
  for (int rho = 1; rho <= 3; ++rho) {
    const Cd c = trig_sum(k, &y0, {{re[1], false, rho, 7}, {re[2], false, 2 * rho, 7}, {re[3], false, 3 * rho, 7}});
    const Cd t = trig_sum(k, nullptr, {{im[1], true, rho, 7}, {im[2], true, 2 * rho, 7}, {im[3], true, 3 * rho, 7}});
    out[rho] = c - t;
    out[7 - rho] = c + t;
  }
  return out;
}

// ---------------------------------------------------------------- forward 29

// RaderWinograd_29 with the root w29^2 on y[0 .. 28] up to its output pairs:
// D = the sum of the y, and for f = 1..14 the cosine sum P(f) and the sine
// sum Q(f), sum over j of y[j]*w29^(2jf) = P(f) - i*Q(f).
struct Forward29 {
  Cd D, P[15], Q[15];
};
Forward29 forward29(const Consts59& k, const Cd* y) {
  Cd a[28];
  for (int q = 0; q < 28; ++q) a[q] = y[pmod(2, q, 29)];
  // The folds over {1, 28} and {1, 12, 28, 17}.
  Cd s[14], d[14], u[7], v[14];
  for (int q = 0; q < 14; ++q) s[q] = a[q] + a[q + 14], d[q] = a[q] - a[q + 14];
  for (int t = 0; t < 7; ++t) u[t] = s[t] + s[t + 7];
  for (int q = 0; q < 14; q += 2) v[q] = s[q] - s[(q + 7) % 14];
  // The cosine parts P_k and sine parts S_k of A[k] = sum over q of
  // a[q]*exp(-2*pi*i*q*k/28) = P_k - i*S_k, k = 0..14.
  Cd P[15], S[15];
  {
    Cd tp[4], tm[4];
    for (int t = 1; t <= 3; ++t) tp[t] = u[t] + u[7 - t], tm[t] = u[t] - u[7 - t];
    P[0] = u[0] + tp[1] + tp[2] + tp[3];
    for (int j = 1; j <= 3; ++j) {
      P[4 * j] = trig_sum(k, &u[0], {{tp[1], false, j, 7}, {tp[2], false, 2 * j, 7}, {tp[3], false, 3 * j, 7}});
      S[4 * j] = trig_sum(k, nullptr, {{tm[1], true, j, 7}, {tm[2], true, 2 * j, 7}, {tm[3], true, 3 * j, 7}});
    }
  }
  {
    Cd vp[4], vm[4];
    for (int r = 1; r <= 3; ++r) vp[r] = v[2 * r] + v[14 - 2 * r], vm[r] = v[2 * r] - v[14 - 2 * r];
    for (int b : {2, 6, 10}) {
      P[b] = trig_sum(k, &v[0], {{vp[1], false, 2 * b, 28}, {vp[2], false, 4 * b, 28}, {vp[3], false, 6 * b, 28}});
      S[b] = trig_sum(k, nullptr, {{vm[1], true, 2 * b, 28}, {vm[2], true, 4 * b, 28}, {vm[3], true, 6 * b, 28}});
    }
    // The squares less the non-squares.
    P[14] = v[0] + vp[1] + vp[2] + vp[3];
  }
  {
    Cd Dp[7], Dm[7];
    for (int q = 1; q <= 6; ++q) Dm[q] = d[q] - d[14 - q], Dp[q] = d[q] + d[14 - q];
    for (int b : {1, 3, 5}) {
      const Cd E = trig_sum(k, &d[0], {{Dm[2], false, 2 * b, 28}, {Dm[4], false, 4 * b, 28}, {Dm[6], false, 6 * b, 28}});
      const Cd O = trig_sum(k, nullptr, {{Dm[1], false, b, 28}, {Dm[3], false, 3 * b, 28}, {Dm[5], false, 5 * b, 28}});
      const Cd Es = trig_sum(k, nullptr, {{Dp[2], true, 2 * b, 28}, {Dp[4], true, 4 * b, 28}, {Dp[6], true, 6 * b, 28}});
      const Cd d7 = b % 4 == 1 ? d[7] : -d[7];  // d[7]*sin(pi*b/2)
      const Cd Os = trig_sum(k, &d7, {{Dp[1], true, b, 28}, {Dp[3], true, 3 * b, 28}, {Dp[5], true, 5 * b, 28}});
      P[b] = E + O, P[14 - b] = E - O;
      S[b] = Es + Os, S[14 - b] = Os - Es;
    }
    P[7] = d[0] - Dm[2] + Dm[4] - Dm[6];
    S[7] = Dp[1] - Dp[3] + Dp[5] - d[7];
  }
  // The products with the spectrum over 28.
  const Cd Y0 = y[0] - k.inv28 * P[0], Y14 = k.h14 * P[14];
  Cd G[14], H[14];
  for (int b = 1; b <= 13; ++b) {
    G[b] = k.re2[b] * P[b] + k.im2[b] * S[b];
    H[b] = k.im2[b] * P[b] - k.re2[b] * S[b];
  }
  // The synthesis: R_m and I_m, Z[2^m], Z[29 - 2^m] = R_m +- i*I_m.
  Cd R[14], I[14];
  {
    const Cd Yp = Y0 + Y14, Ym = Y0 - Y14;
    Cd Gp[7], Gm[7], Hp[7], Hm[7];
    for (int b : {2, 4, 6}) {
      Gp[b] = G[b] + G[14 - b], Gm[b] = G[b] - G[14 - b];
      Hp[b] = H[b] + H[14 - b], Hm[b] = H[b] - H[14 - b];
    }
    R[0] = Yp + Gp[2] + Gp[4] + Gp[6];
    for (int m = 1; m <= 6; ++m) {
      const bool even = m % 2 == 0;
      const Cd* g = even ? Gp : Gm;
      const Cd* h = even ? Hm : Hp;
      const Cd C = trig_sum(k, even ? &Yp : &Ym,
                            {{g[2], false, 2 * m, 28}, {g[4], false, 4 * m, 28}, {g[6], false, 6 * m, 28}});
      const Cd Ss = trig_sum(k, nullptr, {{h[2], true, 2 * m, 28}, {h[4], true, 4 * m, 28}, {h[6], true, 6 * m, 28}});
      R[m] = C + Ss, R[14 - m] = C - Ss;
    }
    R[7] = Ym - Gm[2] + Gm[4] - Gm[6];
  }
  {
    Cd Gp[6], Gm[6], Hp[6], Hm[6];
    for (int b : {1, 3, 5}) {
      Hp[b] = H[b] + H[14 - b], Hm[b] = H[b] - H[14 - b];
      Gp[b] = G[b] + G[14 - b], Gm[b] = G[b] - G[14 - b];
    }
    I[0] = H[7] + Hp[1] + Hp[3] + Hp[5];
    for (int mu = 1; mu <= 3; ++mu) {
      const int m = 2 * mu;
      const Cd h7 = mu % 2 ? -H[7] : H[7];
      const Cd T = trig_sum(k, &h7, {{Hp[1], false, m, 28}, {Hp[3], false, 3 * m, 28}, {Hp[5], false, 5 * m, 28}});
      const Cd Ss = trig_sum(k, nullptr, {{Gm[1], true, m, 28}, {Gm[3], true, 3 * m, 28}, {Gm[5], true, 5 * m, 28}});
      I[m] = T - Ss;
      I[14 - m] = -(T + Ss);
    }
    // The odd m = 2*mu + 1: each pair first rotated by pi*b/14.
    Cd h[6], g[6];
    for (int b : {1, 3, 5}) {
      h[b] = trig_sum(k, nullptr, {{Hm[b], false, b, 28}, {-Gp[b], true, b, 28}});
      g[b] = trig_sum(k, nullptr, {{Hm[b], true, b, 28}, {Gp[b], false, b, 28}});
    }
    I[1] = -G[7] + h[1] + h[3] + h[5];
    for (int mu = 1; mu <= 3; ++mu) {
      const Cd g7 = mu % 2 ? G[7] : -G[7];
      const Cd T = trig_sum(k, &g7, {{h[1], false, mu, 14}, {h[3], false, 3 * mu, 14}, {h[5], false, 5 * mu, 14}});
      const Cd Ss = trig_sum(k, nullptr, {{g[1], true, mu, 14}, {g[3], true, 3 * mu, 14}, {g[5], true, 5 * mu, 14}});
      I[2 * mu + 1] = T - Ss;
      I[15 - 2 * mu] = -(T + Ss);
    }
  }
  Forward29 o;
  o.D = y[0] + P[0];
  for (int m = 0; m < 14; ++m) {
    const long e = pmod(2, m, 29);
    const long f = e <= 14 ? e : 29 - e;
    o.P[f] = R[m];
    o.Q[f] = e <= 14 ? -I[m] : I[m];
  }
  return o;
}

// ---------------------------------------------------------------- half spectrum

// RaderWinograd_29_HalfSpectrum: from a0 and the doubled parts c[j], d[j]
// (j = 1..14) of the bins y(j) = c_j + i*d_j, y(29 - j) = c_j - i*d_j,
// out(m) = a0 + sum over j = 1..28 of y(j)*exp(2*pi*i*j*m/29), m = 0..28.
std::array<Cd, 29> half_spectrum29(const Consts59& k, Cd a0, const Cd* c, const Cd* d) {
  // C(s), D(s) of the bin 2^s, C(s + 14) = C(s), D(s + 14) = -D(s).
  Cd C[28], D[28];
  for (int s = 0; s < 14; ++s) {
    const long j = pmod(2, s, 29);
    C[s] = j <= 14 ? c[j] : c[29 - j];
    D[s] = j <= 14 ? d[j] : -d[29 - j];
    C[s + 14] = C[s];
    D[s + 14] = -D[s];
  }
  auto at = [](int s) { return ((s % 28) + 28) % 28; };
  // The bins 0 and 2 mod 4 from C(8r) +- C(8r - 7).
  Cd es[7], ed[7];
  for (int r = 0; r < 7; ++r) es[r] = C[at(8 * r)] + C[at(8 * r - 7)], ed[r] = C[at(8 * r)] - C[at(8 * r - 7)];
  const Seven gs = seven_point(k, es), gd = seven_point(k, ed);
  std::array<Cd, 29> out;
  out[0] = a0 + gs.dc;
  const Cd a0p = a0 - k.inv28 * gs.dc;
  // G(nu) = sum over r of e_r*w7^(r*nu) as (real part, imaginary part).
  struct Pr {
    Cd a, b;
  };
  auto G = [](const Seven& g, int nu) {
    nu %= 7;
    if (nu == 0) return Pr{g.dc, Cd{0, 0}};
    if (nu <= 3) return Pr{g.cs[nu], -g.ss[nu]};
    return Pr{g.cs[7 - nu], g.ss[7 - nu]};
  };
  // The bins 1 mod 4: z_r = D(8r) + i*D(8r - 7) turned by w7^(2r).
  Cd zr[7], zi[7];
  zr[0] = D[0], zi[0] = D[at(-7)];
  for (int r = 1; r < 7; ++r) {
    const Factor cf = factor(k, false, 2 * r, 7), sf = factor(k, true, 2 * r, 7);
    const Cd x = D[at(8 * r)], y = D[at(8 * r - 7)];
    zr[r] = cf.c * x + sf.c * y;
    zi[r] = cf.c * y - sf.c * x;
  }
  const Seven fr = seven_point(k, zr), fi = seven_point(k, zi);
  Pr F[7];  // F[nu] = sum over r of z_r*w7^(r*nu) with the turned z_r
  F[2] = {fr.dc, fi.dc};
  for (int mu = 1; mu <= 3; ++mu) {
    F[(2 + mu) % 7] = {fr.cs[mu] + fi.ss[mu], fi.cs[mu] - fr.ss[mu]};
    F[(2 - mu + 7) % 7] = {fr.cs[mu] - fi.ss[mu], fi.cs[mu] + fr.ss[mu]};
  }
  // The products with M at one member of each bin pair (k, 28 - k): the even
  // bins 2..12 and the bins 1 mod 4.
  Pr Y[28];
  bool held[28] = {};
  for (int b = 1; b < 28; ++b) {
    const int nu = (2 * (b % 7)) % 7;
    Pr yh;
    if (b % 4 == 1) yh = {-F[nu].b, F[nu].a};  // i*F(2*lambda)
    else if (b % 2 == 0 && b < 14) yh = G(b % 4 == 0 ? gs : gd, nu);
    else continue;
    Y[b] = {k.mre[b] * yh.a - k.mim[b] * yh.b, k.mim[b] * yh.a + k.mre[b] * yh.b};
    held[b] = true;
  }
  const Cd y14 = k.m14 * gd.dc;
  auto bin = [&](int b) {
    if (held[b]) return Y[b];
    EXPECT_TRUE(held[28 - b]) << "no value of the bin " << b;
    return Pr{Y[28 - b].a, -Y[28 - b].b};
  };
  // The 4-point steps over the bins b = lambda mod 7 (b mod 4 their index),
  // Y_alpha = sum over beta of y_beta*(-i)^(alpha*beta).
  Cd re[4][4], im[4][4];
  for (int lambda = 1; lambda <= 3; ++lambda) {
    Pr y[4];
    for (int b = 0; b < 28; ++b)
      if (b % 7 == lambda) y[b % 4] = bin(b);
    const Pr p = {y[0].a + y[2].a, y[0].b + y[2].b}, q = {y[0].a - y[2].a, y[0].b - y[2].b};
    const Pr r = {y[1].a + y[3].a, y[1].b + y[3].b}, t = {y[1].a - y[3].a, y[1].b - y[3].b};
    const Pr T[4] = {{p.a + r.a, p.b + r.b}, {q.a + t.b, q.b - t.a}, {p.a - r.a, p.b - r.b}, {q.a - t.b, q.b + t.a}};
    for (int alpha = 0; alpha < 4; ++alpha) re[alpha][lambda] = T[alpha].a, im[alpha][lambda] = T[alpha].b;
  }
  // The residue 0: the bins 0 (a0'), 14 and 21, 7.
  const Pr y21 = bin(21);
  const Cd e = a0p + y14, f = a0p - y14;
  const Cd dc[4] = {e + y21.a, f + y21.b, e - y21.a, f - y21.b};
  for (int alpha = 0; alpha < 4; ++alpha) {
    const std::array<Cd, 7> o = seven_point_inverse(k, dc[alpha], re[alpha], im[alpha]);
    for (int r = 0; r < 7; ++r) out[pmod(15, (21 * alpha + 8 * r) % 28, 29)] = o[(2 * r) % 7];
  }
  return out;
}

// ---------------------------------------------------------------- length 59

// The unscaled outputs X[0 .. 58] of the kernel of the direction.
std::vector<Cd> rader59(const Consts59& c, const std::vector<Cd>& x) {
  Cd u[29], v[29];
  for (int j = 0; j < 29; ++j) {
    const long n = pmod(4, j, 59);
    u[j] = x[n];
    v[j] = x[59 - n];
  }
  const Forward29 Fu = forward29(c, u), Fv = forward29(c, v);
  // The 2-point step: A[k] = C_k - i*S_k.
  const Cd A0 = Fu.D + Fv.D, A29 = Fu.D - Fv.D;
  Cd C[29], S[29];
  for (int f = 1; f <= 14; ++f) {
    C[2 * f] = Fu.P[f] + Fv.P[f];
    S[2 * f] = Fu.Q[f] + Fv.Q[f];
    C[29 - 2 * f] = Fu.P[f] - Fv.P[f];
    S[29 - 2 * f] = Fv.Q[f] - Fu.Q[f];
  }
  // The products with the kernel spectrum, doubled: U_k = C Re B + S Im B,
  // V_k = C Im B - S Re B (over 58).
  const Cd t0 = x[0] - c.inv58 * A0, r0 = c.b29 * A29;
  Cd U[29], V[29];
  for (int k = 1; k <= 28; ++k) {
    U[k] = c.br[k] * C[k] + c.bi[k] * S[k];
    V[k] = c.bi[k] * C[k] - c.br[k] * S[k];
  }
  Cd ce[15], de[15], co[15], dd[15];
  for (int j = 1; j <= 14; ++j) {
    ce[j] = U[2 * j], de[j] = V[2 * j];
    co[j] = V[29 - 2 * j], dd[j] = U[29 - 2 * j];
  }
  const std::array<Cd, 29> P = half_spectrum29(c, t0, ce, de), R = half_spectrum29(c, r0, co, dd);
  std::vector<Cd> X(59);
  X[0] = x[0] + A0;
  for (int m = 0; m < 29; ++m) {
    const long n = pmod(29, m, 59);
    X[n] = qfxtest::plus_i(P[m], R[m]);
    X[59 - n] = qfxtest::minus_i(P[m], R[m]);
  }
  return X;
}

// ---------------------------------------------------------------- checks

const Consts59& constants(bool inverse) {
  static const Consts59 f = consts59(false), b = consts59(true);
  return inverse ? b : f;
}

// The written steps of the kernel of the direction on x, unscaled.
std::vector<Cd> model(bool inverse, const std::vector<Cd>& x) { return rader59(constants(inverse), x); }

// The inputs: random values, and special ones: an impulse at a non-zero
// index, x[1] alone (the DC path of the first row), a constant (every odd
// bin and A[29] cancel), the indicator of the squares (A[29] at its largest)
// and integers of both signs.
std::vector<std::vector<double>> inputs() {
  std::vector<std::vector<double>> all;
  for (unsigned seed = 5901; seed < 5907; ++seed) all.push_back(qfxtest::interleaved_input<double>(59, seed));
  std::vector<double> impulse(118, 0.0), first(118, 0.0), ones(118, 0.0), squares(118, 0.0), ints(118);
  impulse[2 * 7] = 1.0, impulse[2 * 7 + 1] = -0.5;
  first[2] = 0.75, first[3] = 1.25;
  for (int j = 0; j < 59; ++j) ones[2 * j] = 1.0, ones[2 * j + 1] = -2.0;
  for (int j = 0; j < 29; ++j) squares[2 * pmod(4, j, 59)] = 1.0, squares[2 * pmod(4, j, 59) + 1] = 0.5;
  for (int i = 0; i < 118; ++i) ints[i] = static_cast<double>((i * 7) % 5 - 2);
  all.insert(all.end(), {impulse, first, ones, squares, ints});
  return all;
}

QFX_STEPS(59, DoubleTheTableEntriesAreTheirFormulas) {
  // Every multiplier lies within one unit of its formula (checked as it is
  // formed); the printed entries are the values formed here, and 28 of the
  // 116 distinct entries lie one unit from the nearest double.
  Tally tally;
  const Consts59 c = consts59(false, &tally);
  EXPECT_EQ(tally.entries, 116);
  EXPECT_EQ(tally.off_by_one, 28);
  struct FormedEntry {
    const char* what;
    double formed, printed;
  };
  const FormedEntry rows[] = {
      {"cos(pi/7)", c.seven[0], 0.90096886790241915},
      {"1/28", c.inv28, 0.035714285714285712},
      {"2|Re H2[1]|/28", std::fabs(c.re2[1]), 0.21044290248272671},
      {"2|Im H2[1]|/28", std::fabs(c.im2[1]), 0.32198286983644792},
      {"sqrt(29)/28", c.c14, 0.19232731454051799},
      {"1/58", c.inv58, 0.017241379310344827},
      {"2|Re B[1]|/58", std::fabs(c.br[1]), 0.014845190038075226},
      {"2|Im B[1]|/58", std::fabs(c.bi[1]), 0.2644507481861329},
      {"sqrt(59)/58", std::fabs(c.b29), 0.13243354737704496},
      {"2|Re H1[1]|/28", std::fabs(c.mre[1]), 0.2768145884649087},
      {"2|Im H1[1]|/28", std::fabs(c.mim[1]), 0.26708213584302604},
  };
  for (const FormedEntry& r : rows) EXPECT_TRUE(same_bits(r.formed, r.printed)) << r.what << ": " << r.formed;
  // The signs the design states: C_2[1] = 0.105 - 0.161i, C_2[14] < 0, the
  // forward B[29] = -i*sqrt(59).
  EXPECT_GT(c.re2[1], 0);
  EXPECT_LT(c.im2[1], 0);
  EXPECT_LT(c.h14, 0);
  EXPECT_LT(c.b29, 0);
  EXPECT_GT(constants(true).b29, 0);
}

QFX_STEPS(59, DoubleTheModelIsTheTransform) {
  // A guard on the model itself.
  qfxtest::steps::expect_model_is_the_transform(59, 5999, model);
}

QFX_STEPS(59, DoubleEveryOutputIsItsWrittenStepBitForBit) {
  qfxtest::steps::expect_outputs_are_the_model(59, inputs(), {{0, 0}, {8, 0}, {0, 8}, {8, 8}, {4, 12}}, model);
}

QFX_STEPS(59, DoubleEqualRowsCancelTheSineParts) { expect_equal_rows_cancel_the_sine_parts(59); }

QFX_STEPS(59, DoubleSquaresGiveTheGaussSums) { expect_squares_give_the_gauss_sums(59); }

}  // namespace

namespace bluestein {
namespace {

// The single-precision kernels (Bluestein): the transforms of their
// convolutions as written.

// ------------------------------------------------------------ 8 x 16, forward 59

// A value whose imaginary part may be held negated (E for -E).
struct Held {
  float re, im;
  bool neg = false;
};
Held plain(C a) { return {a.re, a.im, false}; }
Held hadd(Held a, Held b) {
  if (a.neg && b.neg) return {a.re + b.re, a.im + b.im, true};
  if (b.neg) return {a.re + b.re, a.im - b.im};
  if (a.neg) return {a.re + b.re, b.im - a.im};
  return {a.re + b.re, a.im + b.im};
}
Held hsub(Held a, Held b) {
  if (a.neg && b.neg) ADD_FAILURE() << "difference of two held values";
  if (b.neg) return {a.re - b.re, a.im + b.im};
  if (a.neg) return {a.re - b.re, a.im + b.im, true};
  return {a.re - b.re, a.im - b.im};
}
// a + i*b and a - i*b of plain a.
C hplus_i(Held a, Held b) {
  if (a.neg) ADD_FAILURE() << "exchange into a held value";
  return b.neg ? C{a.re + b.im, a.im + b.re} : C{a.re - b.im, a.im + b.re};
}
C hminus_i(Held a, Held b) {
  if (a.neg) ADD_FAILURE() << "exchange into a held value";
  return b.neg ? C{a.re - b.im, a.im - b.re} : C{a.re + b.im, a.im - b.re};
}
C settle(Held a) {
  if (a.neg) ADD_FAILURE() << "held output";
  return {a.re, a.im};
}
// The eighth-root product with the multipliers p and q: D + e*i*E.
Held eighth(C x, float p, float q, bool held) {
  const float al = x.re * p, be = x.im * q;
  return {al - be, al + be, held};
}

std::vector<C> transform_4x2x4x4(const std::vector<C>& in, bool first) {
  const float h = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> G;
  for (int c = 0; c < 16; ++c) {
    if (first) {
      auto row = [&](int t) { return in[c + 16 * t]; };
      const C a = row(0), b = row(1), d = row(2);
      const C R0 = a + d, R2 = a - d, R1 = plus_i(a, d), R3 = minus_i(a, d);
      C S0 = b, S1 = b, S2 = b, S3 = b;
      if (c + 48 <= 59) {
        const C e = row(3);
        S0 = b + e, S2 = b - e, S1 = plus_i(b, e), S3 = minus_i(b, e);
      }
      const Held DE1 = eighth(S1, h, h, false), DE3 = eighth(S3, -h, h, true);
      G[c] = {R0 + S0, settle(hadd(plain(R1), DE1)), plus_i(R2, S2), settle(hadd(plain(R3), DE3)),
              R0 - S0, settle(hsub(plain(R1), DE1)), minus_i(R2, S2), settle(hsub(plain(R3), DE3))};
    } else {
      C s[4], d[4];
      for (int t = 0; t < 4; ++t) s[t] = in[c + 16 * t] + in[c + 16 * (t + 4)], d[t] = in[c + 16 * t] - in[c + 16 * (t + 4)];
      const C R0 = s[0] + s[2], R2 = s[0] - s[2], R1 = minus_i(d[0], d[2]), R3 = plus_i(d[0], d[2]);
      const C S0 = s[1] + s[3], S2 = s[1] - s[3], S1 = minus_i(d[1], d[3]), S3 = plus_i(d[1], d[3]);
      const Held DE1 = eighth(S1, h, -h, true), DE3 = eighth(S3, -h, -h, false);
      G[c] = {R0 + S0, settle(hadd(plain(R1), DE1)), minus_i(R2, S2), settle(hadd(plain(R3), DE3)),
              R0 - S0, settle(hsub(plain(R1), DE1)), plus_i(R2, S2), settle(hsub(plain(R3), DE3))};
    }
  }
  std::vector<C> U(first ? 128 : 60);
  for (int m = 0; m < 8; ++m) {
    C T[16];
    for (int c = 0; c < 16; ++c)
      T[c] = c == 0 ? G[c][m] : twiddle(G[c][m], cos_turn(c * m, 128), (first ? 1 : -1) * sin_turn(c * m, 128) + 0.0f);
    Held Y[4][4];  // [k1][c1]
    for (int c1 = 0; c1 < 4; ++c1) {
      const C e0 = T[c1] + T[c1 + 8], e1 = T[c1] - T[c1 + 8], f0 = T[c1 + 4] + T[c1 + 12], f1 = T[c1 + 4] - T[c1 + 12];
      const C B[4] = {e0 + f0, first ? plus_i(e1, f1) : minus_i(e1, f1), e0 - f0, first ? minus_i(e1, f1) : plus_i(e1, f1)};
      for (int k1 = 0; k1 < 4; ++k1) {
        const float sg = first ? 1.0f : -1.0f;
        const C b = B[k1];
        Held v = plain(b);
        switch (c1 * k1) {
          case 1: v = plain(twiddle(b, c8, sg * s8)); break;
          case 2: v = eighth(b, h, sg * h, !first); break;
          case 3: v = plain(twiddle(b, s8, sg * c8)); break;
          case 4: v = plain(first ? times_i(b) : times_minus_i(b)); break;
          case 6: v = eighth(b, -h, sg * h, first); break;
          case 9: v = plain(twiddle(b, -c8, -sg * s8)); break;
        }
        Y[k1][c1] = v;
      }
    }
    for (int k1 = 0; k1 < 4; ++k1) {
      const Held g0 = hadd(Y[k1][0], Y[k1][2]), g1 = hsub(Y[k1][0], Y[k1][2]);
      const Held g2 = hadd(Y[k1][1], Y[k1][3]), g3 = hsub(Y[k1][1], Y[k1][3]);
      auto put = [&](int kp, C v) {
        if (m + 8 * kp < static_cast<int>(U.size())) U[m + 8 * kp] = v;
      };
      put(k1, settle(hadd(g0, g2)));
      if (first) {
        put(k1 + 8, settle(hsub(g0, g2)));
        put(k1 + 4, hplus_i(g1, g3));
        put(k1 + 12, hminus_i(g1, g3));
      } else {
        put(k1 + 4, hminus_i(g1, g3));
      }
    }
  }
  return U;
}

// ------------------------------------------------------------ 8 x 16, inverse 59

std::vector<C> padded_128(const std::vector<C>& u) {
  const float w = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> A;
  for (int c = 0; c < 16; ++c) {
    const C a0 = u[c], a1 = u[c + 16], a2 = u[c + 32];
    const C e0 = a0 + a2, e2 = a0 - a2, e1 = plus_i(a0, a2), e3 = minus_i(a0, a2);
    C o0 = a1, o1 = a1, o2 = a1, o3 = a1;
    if (c + 48 <= 59) {
      const C a3 = u[c + 48];
      o0 = a1 + a3, o2 = a1 - a3, o1 = plus_i(a1, a3), o3 = minus_i(a1, a3);
    }
    const C d1{w * o1.re - w * o1.im, w * o1.re + w * o1.im};
    const C d3{-w * o3.re - w * o3.im, w * o3.re - w * o3.im};
    A[c] = {e0 + o0, e1 + d1, plus_i(e2, o2), e3 + d3, e0 - o0, e1 - d1, minus_i(e2, o2), e3 - d3};
  }
  std::vector<C> U(128);
  for (int k1 = 0; k1 < 8; ++k1) {
    C t[16];
    for (int c = 0; c < 16; ++c) t[c] = c == 0 ? A[c][k1] : twiddle(A[c][k1], cos_turn(c * k1, 128), sin_turn(c * k1, 128));
    C P[8], D[8];
    for (int c = 0; c < 8; ++c) P[c] = t[c] + t[c + 8], D[c] = t[c] - t[c + 8];
    C W[4][4];
    for (int r = 0; r < 4; ++r) {
      const C E[4] = {P[r] + P[r + 4], plus_i(D[r], D[r + 4]), P[r] - P[r + 4], minus_i(D[r], D[r + 4])};
      for (int q = 0; q < 4; ++q) {
        const C e = E[q];
        switch (r * q) {
          case 0: W[r][q] = e; break;
          case 1: W[r][q] = twiddle(e, c8, s8); break;
          case 2: W[r][q] = C{w * e.re - w * e.im, w * e.re + w * e.im}; break;
          case 3: W[r][q] = twiddle(e, s8, c8); break;
          case 4: W[r][q] = times_i(e); break;
          case 6: W[r][q] = C{-w * e.re - w * e.im, -(-w * e.re + w * e.im)}; break;
          case 9: W[r][q] = twiddle(e, -c8, -s8); break;
        }
      }
    }
    for (int q = 0; q < 4; ++q) {
      const C F = W[0][q] + W[2][q], Fp = W[0][q] - W[2][q], G = W[1][q] + W[3][q], Gp = W[1][q] - W[3][q];
      const int L = k1 + 8 * q;
      U[L] = F + G, U[L + 64] = F - G, U[L + 32] = plus_i(Fp, Gp), U[L + 96] = minus_i(Fp, Gp);
    }
  }
  return U;
}

std::vector<C> truncated_128(const std::vector<C>& V) {
  const float w = cos_turn(1, 8), c8 = cos_turn(1, 16), s8 = sin_turn(1, 16);
  std::array<std::array<C, 8>, 16> D;
  for (int c = 0; c < 16; ++c) {
    C P[4], Q[4];
    for (int e = 0; e < 4; ++e) P[e] = V[c + 16 * e] + V[c + 16 * e + 64], Q[e] = V[c + 16 * e] - V[c + 16 * e + 64];
    C G[2][4];
    for (int s = 0; s < 2; ++s)
      G[s][0] = P[s] + P[s + 2], G[s][2] = P[s] - P[s + 2], G[s][1] = minus_i(Q[s], Q[s + 2]), G[s][3] = plus_i(Q[s], Q[s + 2]);
    const float x1 = G[1][1].re * w, y1 = G[1][1].im * -w, rho1 = x1 - y1, sig1 = x1 + y1;
    const float x3 = G[1][3].re * -w, y3 = G[1][3].im * -w, rho3 = x3 - y3, tau3 = x3 + y3;
    D[c] = {G[0][0] + G[1][0], C{G[0][1].re + rho1, G[0][1].im - sig1}, C{G[0][2].re + G[1][2].im, G[0][2].im - G[1][2].re},
            C{G[0][3].re + rho3, G[0][3].im + tau3}, G[0][0] - G[1][0], C{G[0][1].re - rho1, G[0][1].im + sig1},
            C{G[0][2].re - G[1][2].im, G[0][2].im + G[1][2].re}, C{G[0][3].re - rho3, G[0][3].im - tau3}};
  }
  std::vector<C> t(60);
  for (int r = 0; r < 8; ++r) {
    C W[16];
    for (int c = 0; c < 16; ++c)
      W[c] = c == 0 ? D[c][r] : twiddle(D[c][r], cos_turn(c * r, 128), -sin_turn(c * r, 128) + 0.0f);
    C Ap[4][4];
    float sigma12 = 0;  // sigma of A'[1, 2]
    for (int c0 = 0; c0 < 4; ++c0) {
      const C E0 = W[c0] + W[c0 + 8], E1 = W[c0] - W[c0 + 8], F0 = W[c0 + 4] + W[c0 + 12], F1 = W[c0 + 4] - W[c0 + 12];
      const C A[4] = {E0 + F0, minus_i(E1, F1), E0 - F0, plus_i(E1, F1)};
      for (int p = 0; p < 4; ++p) {
        const C a = A[p];
        switch (c0 * p) {
          case 0: Ap[c0][p] = a; break;
          case 1: Ap[c0][p] = twiddle(a, c8, -s8); break;
          case 2: {
            const float x = a.re * w, y = a.im * -w;
            Ap[c0][p] = C{x - y, -(x + y)};
            if (c0 == 1) sigma12 = x + y;
            break;
          }
          case 3: Ap[c0][p] = twiddle(a, s8, -c8); break;
          case 4: Ap[c0][p] = C{a.im, -a.re}; break;
          case 6: {
            const float x = a.re * -w, y = a.im * -w;
            Ap[c0][p] = C{x - y, x + y};
            break;
          }
          case 9: Ap[c0][p] = twiddle(a, -c8, s8); break;
        }
      }
    }
    for (int p = 0; p < 4; ++p) {
      const C R0 = Ap[0][p] + Ap[2][p], R1 = Ap[0][p] - Ap[2][p], S0 = Ap[1][p] + Ap[3][p], S1 = Ap[1][p] - Ap[3][p];
      t[r + 8 * p] = R0 + S0;
      if (r + 8 * p + 32 >= 60) continue;
      if (p == 2) {
        const float N = sigma12 + Ap[3][2].im;
        t[r + 48] = C{R1.re - N, R1.im - S1.re};
      } else {
        t[r + 8 * p + 32] = minus_i(R1, S1);
      }
    }
  }
  return t;
}

// The two single-precision kernels of this length.
std::vector<Case> cases() {
  std::vector<Case> all = {
      {"qfxsDFTFwd_CToC_59_32fc", {59, 128, false}, [](const std::vector<C>& a) { return transform_4x2x4x4(a, true); },
       [](const std::vector<C>& a) { return transform_4x2x4x4(a, false); },
       {1, 3, 5, 8, 11, 14, 18, 19, 26, 27, 28, 29, 30, 31, 32, 33, 40, 41, 45, 48, 51, 54, 56, 58}, {6, 15, 20, 39, 44, 53},
       {{0, 1.0f, 0.0f}, {1, -0.99858272f, 0.053222176f}, {2, 0.9774034f, -0.21138263f}},
       {{0, -0.0078125f, -0.1200179f}, {64, 0.0078125f, 0.0f}, {1, 0.0073656319f, -0.014689296f},
        {32, -0.062802821f, 0.046743587f}}},
      {"qfxsDFTInv_CToC_59_32fc", {59, 128, true}, padded_128, truncated_128, {6, 7, 13, 17, 20, 23, 25, 35, 44, 49},
       {8, 9, 14, 18, 21, 26, 28, 30, 32, 37, 40, 43, 47, 48, 54, 55, 56, 57, 58},
       {{0, 1.0f, 0.0f}, {1, 0.99858272f, 0.053222176f}, {2, 0.97740340f, 0.21138263f}, {3, 0.88735205f, 0.46109250f}},
       {{0, 0.0078125f, 0.0f}, {1, 0.076958112f, -0.080892779f}, {2, 0.012266474f, -0.011565371f},
        {3, 0.074355751f, -0.051511489f}, {16, -0.10714191f, 0.064145602f}, {32, -0.062802821f, -0.046743587f},
        {64, -0.0078125f, 0.12001790f}}}};
  std::vector<Case> built;
  for (const Case& c : all)
    if (qfxtest::is_built(c.name)) built.push_back(c);
  return built;
}

}  // namespace
}  // namespace bluestein

QFX_BLUESTEIN_STEPS(59)
