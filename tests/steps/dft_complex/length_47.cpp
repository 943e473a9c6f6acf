// Complex DFT of length 47: the double-precision kernels (RaderWinograd_47)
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
#include "rader_23_steps.h"
#include "rader_47_59_steps.h"
#include "reference.h"
#include "scale.h"
#include "square_rows.h"
#include "steps.h"

namespace {

using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;
namespace tab = qfxtest::rader47_59;

using Cd = qfxtest::StepCx<double>;
using qfxtest::rader23::core23;
using qfxtest::rader23::Core23;
using qfxtest::rader23::Rw11Consts;
using qfxtest::rader23::Rw23Consts;

// ---------------------------------------------------------------- constants

// A multiplier with its sign: the stored magnitude and the sign of the
// formula's value.
double signed_entry(double magnitude, Quad formula) { return sign_of(formula) * printed(magnitude, formula); }

Rw11Consts eleven_consts(int dir, int s, const double* rho, const double* sig) {
  Rw11Consts e{};
  e.rot = s;
  Quad re, im;
  for (int k = 1; k <= 4; ++k) {
    rader_spectrum(11, 2, dir, s, k, re, im);
    e.R[k] = signed_entry(rho[k], re * 2 / 10);
    e.T[k] = signed_entry(sig[k], im * 2 / 10);
  }
  rader_spectrum(11, 2, dir, s, 5, re, im);
  e.I5 = signed_entry(tab::i11, im / 10);
  rader_spectrum(11, 2, dir, s, 0, re, im);
  printed(tab::r10, re / 10);
  return e;
}

Rw23Consts twenty_three_consts(int dir, int s, const double* br, const double* bi, const Rw11Consts& inner) {
  Rw23Consts c{};
  c.inner = inner;
  Quad re, im;
  for (int k = 1; k <= 10; ++k) {
    rader_spectrum(23, 5, dir, s, k, re, im);
    c.R[k] = signed_entry(br[k], re * 2 / 22);
    c.T[k] = signed_entry(bi[k], im * 2 / 22);
  }
  rader_spectrum(23, 5, dir, s, 11, re, im);
  c.I11 = signed_entry(tab::kR23, im / 22);
  rader_spectrum(23, 5, dir, s, 0, re, im);
  printed(tab::k22, re / 22);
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
  qfxtest::expect_model_is_the_transform(47, 4799, model);
}

QFX_STEPS(47, DoubleEveryOutputIsItsWrittenStepBitForBit) {
  qfxtest::expect_outputs_are_the_model(47, inputs(), {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, model);
}

QFX_STEPS(47, DoubleEqualRowsCancelTheSineParts) { expect_equal_rows_cancel_the_sine_parts(47); }

QFX_STEPS(47, DoubleSquaresGiveTheGaussSums) { expect_squares_give_the_gauss_sums(47); }

}  // namespace
