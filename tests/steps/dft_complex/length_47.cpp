// Complex DFT of length 47: the single-precision kernels (Bluestein) against
// their written steps, their zero signs, chirp and filter; and the
// double-precision kernels (RaderWinograd_47)
// on the rows of the squares, and against their written steps, every output
// bit for bit, in both directions, at every flag, on aligned and misaligned
// arrays: the square and the non-square rows through the forward 23-point
// module (RaderWinograd_23 with the root w23^2 up to its output pairs), the
// 2-point step of the length-46 transform, the products with the 47-point
// kernel spectrum over 46, the two inverse 23-point modules (RaderWinograd_23
// with the root w23^-1 entered after its fold, inner 11-point modules with
// the root w11^2), and the last step X[n], X[47 - n] = p -+ i*q. The signs of
// every multiplier come from the spectra computed here in quadruple
// precision; the magnitudes are the printed table values, each checked within
// one unit of its formula.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "quad_spectrum.h"
#include "qfxsyn.h"
#include "rader_winograd_module.h"
#include "rader_squares_steps.h"
#include "reference.h"
#include "scale.h"
#include "bluestein.h"
#include "square_rows.h"
#include "steps.h"

namespace {

using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;
namespace tab = qfxtest::rader_squares_steps;

using Cd = qfxtest::StepCx<double>;
using qfxtest::rader23::core23;
using qfxtest::rader23::Core23;
using qfxtest::rader23::Rw11Consts;
using qfxtest::rader23::Rw23Consts;

// ---------------------------------------------------------------- constants

// A multiplier with its sign: the stored magnitude and the sign of the
// formula's value.
double signed_entry(double magnitude, Quad formula) { return sign_of(formula) * printed(magnitude, formula); }

// The multipliers of a RaderWinograd_p module (generator g) of the root
// w_p^(dir*s), signed from its spectrum B: R[k], T[k] = 2 Re B[k]/(p-1),
// 2 Im B[k]/(p-1) of the magnitudes re_mag[k], im_mag[k] (k = 1 .. h-1,
// h = (p-1)/2); returns Im B[h]/(p-1) of the magnitude mid_mag, after the
// 1/(p-1) of B[0], zero_mag, is checked against its formula.
double module_multipliers(int p, int g, int dir, int s, const double* re_mag, const double* im_mag, double mid_mag,
                          double zero_mag, double* R, double* T) {
  const int h = (p - 1) / 2;
  Quad re, im;
  for (int k = 1; k < h; ++k) {
    rader_spectrum(p, g, dir, s, k, re, im);
    R[k] = signed_entry(re_mag[k], re * 2 / (p - 1));
    T[k] = signed_entry(im_mag[k], im * 2 / (p - 1));
  }
  rader_spectrum(p, g, dir, s, h, re, im);
  const double mid = signed_entry(mid_mag, im / (p - 1));
  rader_spectrum(p, g, dir, s, 0, re, im);
  printed(zero_mag, re / (p - 1));
  return mid;
}

Rw11Consts eleven_consts(int dir, int s, const double* rho, const double* sig) {
  Rw11Consts e{};
  e.rot = s;
  e.I5 = module_multipliers(11, 2, dir, s, rho, sig, tab::i11, tab::r10, e.R, e.T);
  return e;
}

Rw23Consts twenty_three_consts(int dir, int s, const double* br, const double* bi, const Rw11Consts& inner) {
  Rw23Consts c{};
  c.inner = inner;
  c.I11 = module_multipliers(23, 5, dir, s, br, bi, tab::kR23, tab::k22, c.R, c.T);
  return c;
}

// The forward modules (root w23^2, inner modules of the plain root w11), the
// inverse modules (root w23^-1, inner modules of the root w11^2) and the
// 47-point products of the direction: rho, tau = 2 Re B[K]/46, 2 Im B[K]/46,
// D's 1/46 and T's multiplier -Im B[23]/46.
struct Consts47 {
  Rw23Consts fwd, inv;
  double rho[23], tau[23], m0, t23;
};

Consts47 consts47(bool inverse) {
  Consts47 c{};
  const Rw11Consts plain = eleven_consts(-1, 1, tab::kRho, tab::kSig);
  c.fwd = twenty_three_consts(-1, 2, tab::kBr2, tab::kBi2, plain);
  // The 11-point spectrum of the root w11^2 as the real inverse kernel of
  // length 22 prints it (bin 1 also printed for this kernel; several of
  // the values lie one unit from the nearest double).
  static const double rho2[5] = {0, 0.2187979173155959, 0.5457579199356125, 0.24831391555962468,
                                 0.030342906933726127};
  static const double sig2[5] = {0, 0.6262008235209833, 0.3770255864361907, 0.6150936508690751,
                                 0.6626305969383026};
  const Rw11Consts squared = eleven_consts(-1, 2, rho2, sig2);
  c.inv = twenty_three_consts(+1, 1, tab::kBr23, tab::kBi23, squared);
  const int dir = inverse ? +1 : -1;
  Quad re, im;
  for (int k = 1; k <= 22; ++k) {
    rader_spectrum(47, 5, dir, 1, k, re, im);
    c.rho[k] = signed_entry(tab::kBr47[k], re * 2 / 46);
    c.tau[k] = signed_entry(tab::kBi47[k], im * 2 / 46);
  }
  rader_spectrum(47, 5, dir, 1, 0, re, im);
  c.m0 = printed(tab::k46, re / 46);
  rader_spectrum(47, 5, dir, 1, 23, re, im);
  c.t23 = -sign_of(im) * printed(tab::kR47, im / 46);
  return c;
}

// ---------------------------------------------------------------- the modules

// The forward module on c[0 .. 22]: P[0 .. 11] and Q[1 .. 11], the DFT with
// the module's root in split form, F[k] = P[k] - i*Q[k], F[23 - k] = P[k] + i*Q[k].
struct Split23 {
  Cd P[12], Q[12];
};
Split23 forward_module(const Rw23Consts& c, const Cd* x) {
  Cd u[11], v[11];
  for (int j = 0; j < 11; ++j) {
    const long n = pmod(2, j, 23);
    u[j] = x[n] + x[23 - n];
    v[j] = x[n] - x[23 - n];
  }
  const Core23 o = core23(c, x[0], u, v);
  Split23 s;
  s.P[0] = x[0] + o.y0;
  for (int m = 0; m < 11; ++m) {
    const long k = pmod(2, m, 23);
    if (k <= 11) s.P[k] = o.zu[m], s.Q[k] = -o.zv[m];
    else s.P[23 - k] = o.zu[m], s.Q[23 - k] = o.zv[m];
  }
  return s;
}

// The inverse module: o[m] = z + sum over k of (u[k]*cos(2*pi*m*k/23) +
// v[k]*sin(2*pi*m*k/23)), m = 0 .. 22, from the pair values u, v (k = 1 .. 11;
// v the pair differences times i, negated where the pair's 2^j exceeds 11).
std::array<Cd, 23> inverse_module(const Rw23Consts& c, Cd z, const Cd* u, const Cd* v) {
  Cd uu[11], vv[11];
  for (int j = 0; j < 11; ++j) {
    const long r = pmod(2, j, 23), f = r <= 11 ? r : 23 - r;
    uu[j] = u[f];
    vv[j] = r <= 11 ? v[f] : -v[f];
  }
  const Core23 p = core23(c, z, uu, vv);
  std::array<Cd, 23> o;
  o[0] = z + p.y0;
  for (int m = 0; m < 11; ++m) {
    const long k = pmod(2, m, 23);
    o[k] = p.zu[m] + p.zv[m];
    o[23 - k] = p.zu[m] - p.zv[m];
  }
  return o;
}

// ---------------------------------------------------------------- length 47

// The unscaled outputs X[0 .. 46] of the kernel of the direction.
std::vector<Cd> rader47(const Consts47& c, const std::vector<Cd>& x) {
  Cd row[2][23];
  for (int r = 0; r < 23; ++r) {
    const long n = pmod(25, r, 47);
    row[0][r] = x[n];
    row[1][r] = x[47 - n];
  }
  const Split23 S = forward_module(c.fwd, row[0]), N = forward_module(c.fwd, row[1]);
  // The 2-point step.
  Cd C[24], Sn[23];
  for (int k = 0; k <= 11; ++k) {
    C[2 * k] = S.P[k] + N.P[k];
    C[23 - 2 * k] = S.P[k] - N.P[k];
  }
  for (int k = 1; k <= 11; ++k) {
    Sn[2 * k] = S.Q[k] + N.Q[k];
    Sn[23 - 2 * k] = N.Q[k] - S.Q[k];
  }
  // The products with the kernel spectrum.
  const Cd D = x[0] - c.m0 * C[0], T = c.t23 * C[23];
  Cd U[23], V[23];
  for (int K = 1; K <= 22; ++K) {
    U[K] = c.rho[K] * C[K] + c.tau[K] * Sn[K];
    V[K] = c.rho[K] * Sn[K] - c.tau[K] * C[K];
  }
  Cd ue[12], ve[12], uo[12], vo[12];
  for (int k = 1; k <= 11; ++k) {
    ue[k] = U[2 * k], ve[k] = V[2 * k];
    uo[k] = V[23 - 2 * k], vo[k] = U[23 - 2 * k];
  }
  const std::array<Cd, 23> p = inverse_module(c.inv, D, ue, ve), q = inverse_module(c.inv, T, uo, vo);
  std::vector<Cd> X(47);
  X[0] = x[0] + C[0];
  for (int m = 0; m < 23; ++m) {
    const long a = pmod(19, m, 47), n = pmod(a, 23, 47) == 1 ? a : 47 - a;
    X[n] = qfxtest::minus_i(p[m], q[m]);
    X[47 - n] = qfxtest::plus_i(p[m], q[m]);
  }
  return X;
}

// ---------------------------------------------------------------- checks

const Consts47& constants(bool inverse) {
  static const Consts47 f = consts47(false), b = consts47(true);
  return inverse ? b : f;
}

// The written steps of the kernel of the direction on x, unscaled.
std::vector<Cd> model(bool inverse, const std::vector<Cd>& x) { return rader47(constants(inverse), x); }

// The inputs: random values, and a few special ones (an impulse at a
// non-zero index, a constant, integers of both signs) whose sums cancel.
std::vector<std::vector<double>> inputs() {
  std::vector<std::vector<double>> all;
  for (unsigned seed = 4701; seed < 4707; ++seed) all.push_back(qfxtest::interleaved_input<double>(47, seed));
  std::vector<double> impulse(94, 0.0), ones(94, 0.0), ints(94);
  impulse[2 * 5] = 1.0, impulse[2 * 5 + 1] = -0.5;
  for (int j = 0; j < 47; ++j) ones[2 * j] = 1.0, ones[2 * j + 1] = -2.0;
  for (int i = 0; i < 94; ++i) ints[i] = static_cast<double>((i * 7) % 5 - 2);
  all.insert(all.end(), {impulse, ones, ints});
  return all;
}

QFX_STEPS(47, DoubleTheModelIsTheTransform) {
  // A guard on the model itself.
  qfxtest::steps::expect_model_is_the_transform(47, 4799, model);
}

QFX_STEPS(47, DoubleEveryOutputIsItsWrittenStepBitForBit) {
  qfxtest::steps::expect_outputs_are_the_model(47, inputs(), {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, model);
}

QFX_STEPS(47, DoubleEqualRowsCancelTheSineParts) { expect_equal_rows_cancel_the_sine_parts(47); }

QFX_STEPS(47, DoubleSquaresGiveTheGaussSums) { expect_squares_give_the_gauss_sums(47); }

}  // namespace

namespace bluestein {
namespace {

// The single-precision kernels (Bluestein): the transforms of their
// convolutions as written.

// ------------------------------------------------------------ 12 x 8 (inverse 47)

std::vector<C> first_12x8(const std::vector<C>& a) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  const C zero{0.0f, 0.0f};
  std::vector<C> U(96);
  std::array<std::array<C, 12>, 8> T;
  for (int c = 0; c < 8; ++c) {
    auto row = [&](int r) { return a[c + 8 * r]; };
    std::array<std::array<C, 3>, 4> X;
    {
      const C x0 = row(0), x1 = row(4), t = x0 - 0.5f * x1, u = s3 * x1;
      X[0] = {x0 + x1, plus_i(t, u), minus_i(t, u)};
    }
    X[1] = {row(3), row(3), row(3)};
    {
      const C x2 = row(2), d = zero - x2, t = zero - 0.5f * x2, u = s3 * d;
      X[2] = {x2, plus_i(t, u), minus_i(t, u)};
    }
    {
      const C s = row(1) + row(5), d = row(1) - row(5), t = zero - 0.5f * s, u = s3 * d;
      X[3] = {s, plus_i(t, u), minus_i(t, u)};
    }
    for (int m = 0; m < 3; ++m) {
      const C S02 = X[0][m] + X[2][m], D02 = X[0][m] - X[2][m], S13 = X[1][m] + X[3][m], D13 = X[1][m] - X[3][m];
      const C o[4] = {S02 + S13, minus_i(D02, D13), S02 - S13, plus_i(D02, D13)};
      for (int r2 = 0; r2 < 4; ++r2) T[c][(4 * m + 3 * r2) % 12] = o[r2];
    }
  }
  for (int r = 0; r < 12; ++r) {
    C Z[8];
    for (int c = 0; c < 8; ++c) Z[c] = c == 0 ? T[c][r] : twiddle(T[c][r], cos_turn(c * r, 96), sin_turn(c * r, 96));
    const C e0 = Z[0] + Z[4], e1 = Z[0] - Z[4], e2 = Z[2] + Z[6], e3 = Z[2] - Z[6];
    const C o0 = Z[1] + Z[5], o1 = Z[1] - Z[5], o2 = Z[3] + Z[7], o3 = Z[3] - Z[7];
    const C E0 = e0 + e2, E2 = e0 - e2, O0 = o0 + o2, O2 = o0 - o2;
    const C E1 = plus_i(e1, e3), E3 = minus_i(e1, e3), O1 = plus_i(o1, o3), O3 = minus_i(o1, o3);
    const float a1 = O1.re * h, b1 = O1.im * h, a3 = O3.re * -h, b3 = O3.im * h;
    const C P1{a1 - b1, a1 + b1}, P3{a3 + b3, a3 - b3};
    const C out[8] = {E0 + O0, E1 + P1, plus_i(E2, O2), minus_i(E3, P3), E0 - O0, E1 - P1, minus_i(E2, O2), plus_i(E3, P3)};
    for (int k2 = 0; k2 < 8; ++k2) U[r + 12 * k2] = out[k2];
  }
  return U;
}

std::vector<C> second_12x8(const std::vector<C>& P) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  std::vector<C> y(48);
  std::array<std::array<C, 12>, 8> T;
  for (int c = 0; c < 8; ++c) {
    std::array<std::array<C, 3>, 4> X;
    for (int q = 0; q < 4; ++q) {
      const C x0 = P[c + 8 * ((3 * q) % 12)], x1 = P[c + 8 * ((4 + 3 * q) % 12)], x2 = P[c + 8 * ((8 + 3 * q) % 12)];
      const C s = x1 + x2, d = x1 - x2, t = x0 - 0.5f * s, u = s3 * d;
      X[q] = {x0 + s, minus_i(t, u), plus_i(t, u)};
    }
    for (int m = 0; m < 3; ++m) {
      const C S02 = X[0][m] + X[2][m], D02 = X[0][m] - X[2][m], S13 = X[1][m] + X[3][m], D13 = X[1][m] - X[3][m];
      const C o[4] = {S02 + S13, plus_i(D02, D13), S02 - S13, minus_i(D02, D13)};
      for (int r2 = 0; r2 < 4; ++r2) T[c][(4 * m + 3 * r2) % 12] = o[r2];
    }
  }
  for (int r = 0; r < 12; ++r) {
    C Z[8];
    for (int c = 0; c < 8; ++c)
      Z[c] = c == 0 ? T[c][r] : twiddle(T[c][r], cos_turn(c * r, 96), -sin_turn(c * r, 96) + 0.0f);
    const C e0 = Z[0] + Z[4], e1 = Z[0] - Z[4], e2 = Z[2] + Z[6], e3 = Z[2] - Z[6];
    const C o0 = Z[1] + Z[5], o1 = Z[1] - Z[5], o2 = Z[3] + Z[7], o3 = Z[3] - Z[7];
    const C E0 = e0 + e2, E2 = e0 - e2, O0 = o0 + o2, O2 = o0 - o2;
    const C E1 = minus_i(e1, e3), E3 = plus_i(e1, e3), O1 = minus_i(o1, o3), O3 = plus_i(o1, o3);
    const float a1 = O1.re * h, b1 = O1.im * h, a3 = O3.re * -h, b3 = O3.im * h;
    const C P1{a1 - b1, a1 + b1}, P3{a3 + b3, a3 - b3};
    const C out[4] = {E0 + O0, minus_i(E1, P1), minus_i(E2, O2), E3 + P3};
    for (int k2 = 0; k2 < 4; ++k2) y[r + 12 * k2] = out[k2];
  }
  return y;
}

// ------------------------------------------------------------ 3 x 4 x 4 x 2 (forward 47)

C t3(C u, int k3, float h) {
  const float s = u.re + u.im, d = u.im - u.re;
  switch (k3) {
    case 1: return {s * h, d * h};
    case 2: return times_minus_i(u);
    case 3: return {d * h, s * -h};
  }
  return u;
}

std::array<C, 4> dft4(const C z[4], bool minus_root) {
  const C S02 = z[0] + z[2], D02 = z[0] - z[2], S13 = z[1] + z[3], D13 = z[1] - z[3];
  if (minus_root) return {S02 + S13, minus_i(D02, D13), S02 - S13, plus_i(D02, D13)};
  return {S02 + S13, plus_i(D02, D13), S02 - S13, minus_i(D02, D13)};
}

std::vector<C> first_3x4x4x2(const std::vector<C>& a) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  std::array<std::array<C, 3>, 32> u1;
  for (int c = 0; c < 32; ++c) {
    const C x0 = a[c];
    if (c < 8) {
      const C x1 = a[c + 32], p = x0 - 0.5f * x1, s = s3 * x1;
      u1[c] = {x0 + x1, minus_i(p, s), plus_i(p, s)};
    } else if (c < 16) {
      const C x1 = a[c + 32], t = x0 + x1, d = x0 - x1;
      u1[c] = {t, minus_i(s3 * d, 0.5f * t), minus_i(0.5f * t, s3 * d)};
    } else if (c < 24) {
      u1[c] = {x0, minus_i(0.5f * x0, s3 * x0), minus_i(neg(0.5f * x0), s3 * x0)};
    } else {
      u1[c] = {x0, times_minus_i(x0), neg(x0)};
    }
  }
  std::array<std::array<C, 12>, 8> u2;  // [c'][K2]
  for (int cp = 0; cp < 8; ++cp)
    for (int k1 = 0; k1 < 3; ++k1) {
      const C z[4] = {u1[cp][k1], u1[cp + 8][k1], u1[cp + 16][k1], u1[cp + 24][k1]};
      const auto o = dft4(z, true);
      for (int k2 = 0; k2 < 4; ++k2) u2[cp][k1 + 3 * k2] = o[k2];
    }
  std::vector<C> A(96);
  for (int K2 = 0; K2 < 12; ++K2) {
    const int kappa = K2 == 0 ? 0 : K2 - 12;
    C v[8];
    for (int cp = 0; cp < 8; ++cp)
      v[cp] = cp == 0 ? u2[cp][K2] : twiddle(u2[cp][K2], cos_turn(-cp * kappa, 96), sin_turn(-cp * kappa, 96));
    std::array<std::array<C, 4>, 2> u3;
    for (int c3 = 0; c3 < 2; ++c3) {
      const C z[4] = {v[c3], v[c3 + 2], v[c3 + 4], v[c3 + 6]};
      u3[c3] = dft4(z, true);
      if (c3 == 1)
        for (int k3 = 0; k3 < 4; ++k3) u3[c3][k3] = t3(u3[c3][k3], k3, h);
    }
    for (int k3 = 0; k3 < 4; ++k3) {
      const int K3 = kappa + 12 * k3;
      A[(K3 + 96) % 96] = u3[0][k3] + u3[1][k3];
      A[(K3 + 48 + 96) % 96] = u3[0][k3] - u3[1][k3];
    }
  }
  return A;
}

std::vector<C> second_3x4x4x2(const std::vector<C>& Y) {
  const float h = cos_turn(1, 8), s3 = cos_turn(1, 12);
  std::map<int, std::array<C, 3>> z1;  // by q'
  for (int t = 0; t < 32; t += 4) {
    const int j2 = (t + 7) / 8;
    for (int l = 0; l < 4; ++l) {
      const int qp = t - l;
      C y[3];
      for (int p = 0; p < 3; ++p) y[p] = Y[(qp + 32 * (((p - j2) % 3 + 3) % 3) + 96) % 96];
      const C sg = y[1] + y[2], dl = y[1] - y[2], A = y[0] - 0.5f * sg, u = s3 * dl;
      C z[3] = {y[0] + sg, plus_i(A, u), minus_i(A, u)};
      for (int m1 = 0; m1 < 3; ++m1) {
        const int e = (j2 * m1) % 4;
        z[m1] = e == 1 ? times_minus_i(z[m1]) : e == 2 ? neg(z[m1]) : e == 3 ? times_i(z[m1]) : z[m1];
      }
      z1[qp] = {z[0], z[1], z[2]};
    }
  }
  std::map<int, std::array<C, 12>> z2;  // by q'' = 0..-7
  for (int qpp = 0; qpp >= -7; --qpp)
    for (int m1 = 0; m1 < 3; ++m1) {
      C z[4];
      for (int j2 = 0; j2 <= 4; ++j2)
        if (z1.count(qpp + 8 * j2)) z[j2 % 4] = z1[qpp + 8 * j2][m1];
      const auto o = dft4(z, false);
      for (int m2 = 0; m2 < 4; ++m2) z2[qpp][m1 + 3 * m2] = o[m2];
    }
  std::vector<C> y(48);
  for (int M2 = 0; M2 < 12; ++M2) {
    C v[8];  // |q''|
    for (int q = 0; q < 8; ++q)
      v[q] = q == 0 ? z2[0][M2] : twiddle(z2[-q][M2], cos_turn(q * M2, 96), -sin_turn(q * M2, 96) + 0.0f);
    std::array<std::array<C, 4>, 2> z3;
    for (int q3 = 0; q3 < 2; ++q3) {
      const C z[4] = {v[q3], v[q3 + 2], v[q3 + 4], v[q3 + 6]};
      z3[q3] = dft4(z, true);
      if (q3 == 1)
        for (int m3 = 0; m3 < 4; ++m3) z3[q3][m3] = t3(z3[q3][m3], m3, h);
    }
    for (int m3 = 0; m3 < 4; ++m3) y[M2 + 12 * m3] = z3[0][m3] + z3[1][m3];
  }
  return y;
}

// The two single-precision kernels of this length.
std::vector<Case> cases() {
  std::vector<Case> all = {
      {"qfxsDFTFwd_CToC_47_32fc", {47, 96, false}, first_3x4x4x2, second_3x4x4x2,
       {1, 3, 8, 12, 16, 17, 30, 31, 35, 39, 44, 46}, {6, 9, 13, 18, 19, 20, 27, 28, 29, 34, 38, 41},
       {{0, 1.0f, 0.0f}},
       {{0, -0.010416667f, 0.14282614f}, {48, 0.010416667f, 0.0f}}},
      {"qfxsDFTInv_CToC_47_32fc", {47, 96, true}, first_12x8, second_12x8, {5, 6, 11, 15, 18, 20, 28, 34, 38},
       {7, 8, 12, 16, 21, 23, 25, 30, 33, 37, 43, 44, 45, 46},
       {{0, 1.0f, 0.0f}, {1, 0.99776685f, 0.066792637f}},
       {{0, 0.010416667f, 0.0f}, {1, 0.092094481f, -0.098588899f}, {48, -0.010416667f, -0.14282614f}}}};
  std::vector<Case> built;
  for (const Case& c : all)
    if (qfxtest::is_built(c.name)) built.push_back(c);
  return built;
}

}  // namespace
}  // namespace bluestein

QFX_BLUESTEIN_STEPS(47)
