// The double-precision complex DFT kernels of length 47 (RaderWinograd_47)
// against their written steps, every output bit for bit, in both directions,
// at every flag, on aligned and misaligned arrays: the square and the
// non-square rows through the forward 23-point piece (RaderWinograd_23 with
// the root w23^2 up to its output pairs), the 2-point step of the length-46
// transform, the products with the 47-point kernel spectrum over 46, the
// two inverse 23-point pieces (RaderWinograd_23 with the root w23^-1 entered
// after its fold, inner 11-point modules with the root w11^2), and the last
// step X[n], X[47 - n] = p -+ i*q. The signs of every multiplier come from
// the spectra computed here in quadruple precision; the magnitudes are the
// printed table values, each checked within one unit of its formula, or the
// formula's nearest double where no value is printed.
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
#include "rader_47_59_steps.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::same_bits;
using qfxtest::scale_family;
using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;
namespace tab = qfxtest::rader47_59;

using Cd = qfxtest::StepCx<double>;

// ---------------------------------------------------------------- constants

// A multiplier with its sign: the stored magnitude and the sign of the
// formula's value.
double signed_entry(double magnitude, Quad formula) { return sign_of(formula) * printed(magnitude, formula); }
// A multiplier no table prints: its formula rounded to the nearest double.
double nearest(Quad formula) { return static_cast<double>(formula); }

// The multipliers of an 11-point module (generator 2) of the spectrum B11 of
// exp(dir*2*pi*i*s*2^(-q)/11): R[k], T[k] = 2 Re B11[k]/10, 2 Im B11[k]/10
// (k = 1 .. 4) and I5 = Im B11[5]/10, each signed.
struct Eleven {
  double R[5], T[5], I5;
  int rot;  // s: output n'' of the module holds the unrotated output s*n'' mod 11
};

// The multipliers of a 23-point module (generator 5): R[K], T[K] = 2 Re B[K]/22,
// 2 Im B[K]/22 (K = 1 .. 10) and I11 = Im B[11]/22, with its inner modules.
struct TwentyThree {
  double R[11], T[11], I11;
  Eleven inner;
};

Eleven eleven_consts(int dir, int s, const double* rho, const double* sig) {
  Eleven e{};
  e.rot = s;
  Quad re, im;
  for (int k = 1; k <= 4; ++k) {
    rader_spectrum(11, 2, dir, s, k, re, im);
    e.R[k] = rho ? signed_entry(rho[k], re * 2 / 10) : nearest(re * 2 / 10);
    e.T[k] = sig ? signed_entry(sig[k], im * 2 / 10) : nearest(im * 2 / 10);
  }
  rader_spectrum(11, 2, dir, s, 5, re, im);
  e.I5 = signed_entry(tab::i11, im / 10);
  rader_spectrum(11, 2, dir, s, 0, re, im);
  printed(tab::r10, re / 10);
  return e;
}

TwentyThree twenty_three_consts(int dir, int s, const double* br, const double* bi, const Eleven& inner) {
  TwentyThree c{};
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

// The forward pieces (root w23^2, inner modules of the plain root w11), the
// inverse pieces (root w23^-1, inner modules of the root w11^2) and the
// 47-point products of the direction: rho, tau = 2 Re B[K]/46, 2 Im B[K]/46,
// D's 1/46 and T's multiplier -Im B[23]/46.
struct Consts47 {
  TwentyThree fwd, inv;
  double rho[23], tau[23], m0, t23;
};

Consts47 consts47(bool inverse) {
  Consts47 c{};
  const Eleven plain = eleven_consts(-1, 1, tab::kRho, tab::kSig);
  c.fwd = twenty_three_consts(-1, 2, tab::kBr2, tab::kBi2, plain);
  // The 11-point spectrum of the root w11^2: the values the real inverse
  // kernel of length 22 prints (bin 1 as this kernel prints it).
  static const double rho2[5] = {0, 0.2187979173155959, 0.5457579199356125, 0.24831391555962468,
                                 0.030342906933726127};
  static const double sig2[5] = {0, 0.6262008235209833, 0.3770255864361907, 0.6150936508690751,
                                 0.6626305969383026};
  const Eleven squared = eleven_consts(-1, 2, rho2, sig2);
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

// DirectSymmetric_11 on y[0 .. 10]: Y0, the cosine sums A[j] and the sine
// sums B[j] (j = 1 .. 5), Y[j] = A[j] - i*B[j], each sum in the module's
// order.
struct Ds11 {
  Cd y0, A[6], B[6];
};
Ds11 ds11(const Cd* y) {
  const double* c = tab::kCs11;
  const double* s = tab::kSn11;
  Cd t[6], d[6];
  for (int j = 1; j <= 5; ++j) t[j] = y[j] + y[11 - j], d[j] = y[j] - y[11 - j];
  Ds11 m;
  m.y0 = y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2]))));
  m.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  m.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  m.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  m.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  m.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  m.B[1] = s[5] * d[5] + s[1] * d[1] + s[3] * d[3] + (s[4] * d[4] + s[2] * d[2]);
  m.B[2] = -(s[5] * d[3] - (s[2] * d[1] - s[1] * d[5]) + s[3] * d[4] - s[4] * d[2]);
  m.B[3] = s[3] * d[1] + s[4] * d[5] - s[2] * d[3] + s[1] * d[4] - s[5] * d[2];
  m.B[4] = s[5] * d[4] + (s[4] * d[1] - (s[2] * d[5] - s[1] * d[3])) - s[3] * d[2];
  m.B[5] = s[3] * d[5] + s[5] * d[1] + s[4] * d[3] - s[2] * d[4] - s[1] * d[2];
  return m;
}

// DirectSymmetric_5, forward (five values in: Y0, the cosine sums o[1],
// o[2], the sine sums o[3], o[4]) and in the inverse-piece form (z, the
// pairs (a1, b1), (a2, b2) in: five results out).
void ds5(const Cd* z, Cd* o) {
  const double c1 = tab::cA, c2 = tab::cB, s1 = tab::sA, s2 = tab::sB;
  const Cd g1 = z[1] + z[4], d1 = z[1] - z[4], g2 = z[2] + z[3], d2 = z[2] - z[3];
  o[0] = z[0] + (g1 + g2);
  o[1] = z[0] + c1 * g1 - c2 * g2;
  o[2] = z[0] - c2 * g1 + c1 * g2;
  o[3] = s1 * d1 + s2 * d2;
  o[4] = s2 * d1 - s1 * d2;
}
void ds5_h(Cd u0, Cd a1, Cd a2, Cd b1, Cd b2, Cd* z) {
  const double c1 = tab::cA, c2 = tab::cB, s1 = tab::sA, s2 = tab::sB;
  const Cd Cc = c1 * a1 - c2 * a2 + u0, D = u0 - c2 * a1 + c1 * a2, U = s1 * b1 + s2 * b2, V = s2 * b1 - s1 * b2;
  z[0] = a1 + a2 + u0, z[1] = Cc - U, z[2] = D - V, z[3] = D + V, z[4] = Cc + U;
}

// RaderWinograd_11 in the inverse-piece form: d and the pairs (ck[k], sk[k])
// of the bins of the length-22 product (k = 1 .. 5, in the 23-point module's
// labels); out[n] in the labels of the plain root. A module of the root
// w11^s evaluates with that root's multipliers, so that its own output n''
// is the plain module's output s*n'' mod 11.
void rw11(const Eleven& e, Cd d, const Cd* ck, const Cd* sk, Cd* out) {
  const int ka[5] = {1, 2, 4, 3, 5};
  Cd Cz[5], Sz[5], Ch[5], Sh[5];
  for (int a = 0; a < 5; ++a) {
    Cz[a] = ck[ka[a]];
    Sz[a] = a == 1 ? -sk[ka[a]] : sk[ka[a]];
  }
  ds5(Cz, Ch);
  ds5(Sz, Sh);
  out[0] = d + Ch[0];
  const Cd e0 = d - tab::r10 * Ch[0], g0 = -e.I5 * Sh[0];
  // The even bins 2 and 4 from the cosine half, the odd bins 3 and 1 from
  // the sine half (its sums held as the module writes them).
  const Cd r1 = e.R[2] * Ch[1] + e.T[2] * Ch[3], t1 = e.R[2] * Ch[3] - e.T[2] * Ch[1];
  const Cd r2 = e.R[4] * Ch[2] + e.T[4] * Ch[4], t2 = e.R[4] * Ch[4] - e.T[4] * Ch[2];
  const Cd r1p = -(e.R[3] * Sh[3]) - e.T[3] * Sh[1], t1p = e.R[3] * Sh[1] - e.T[3] * Sh[3];
  const Cd r2p = -e.T[1] * Sh[2] - e.R[1] * Sh[4], t2p = -e.T[1] * Sh[4] + e.R[1] * Sh[2];
  Cd op[5], om[5];
  ds5_h(e0 + g0, r1 + r1p, r2 + r2p, t1 + t1p, t2 + t2p, op);
  ds5_h(e0 - g0, r1 - r1p, r2 - r2p, t1 - t1p, t2 - t2p, om);
  Cd own[11];
  own[0] = out[0];
  for (int b = 0; b < 10; ++b) {
    const Cd* half = b % 2 == 0 ? op : om;
    own[pmod(2, b, 11)] = half[b % 5];
  }
  for (int n = 1; n < 11; ++n) out[n] = own[pmod(6, e.rot - 1, 11) * n % 11];
}

// The core of RaderWinograd_23 from the pair sums u[j] and differences v[j]
// of the pairs 2^j, 23 - 2^j (j = 0 .. 10) and the base x0: Y0 = the sum of
// the u, and for m = 0 .. 10 the two parts (zu, zv) of the output pair of
// 2^m, X[2^m] = zu + i*zv and X[23 - 2^m] = zu - i*zv (with the module's
// root: the products' multipliers of c).
struct Core23 {
  Cd y0, zu[11], zv[11];
};
Core23 core23(const TwentyThree& c, Cd x0, const Cd* u, const Cd* v) {
  // The two DirectSymmetric_11: output k (k = 1 .. 5) is the bin 2k of the
  // sums and the bin 2k + 11 (the mirror of 11 - 2k) of the differences.
  auto eleven = [](const Cd* w, Cd& W0, Cd* Rk, Cd* Ik) {
    const Ds11 m = ds11(w);
    W0 = m.y0;
    for (int k = 1; k <= 5; ++k) {
      const int j = (2 * k) % 11;
      Rk[k] = j <= 5 ? m.A[j] : m.A[11 - j];
      Ik[k] = j <= 5 ? m.B[j] : -m.B[11 - j];
    }
  };
  Cd U0, V0, Ru[6], Iu[6], Rv[6], Iv[6];
  eleven(u, U0, Ru, Iu);
  eleven(v, V0, Rv, Iv);
  // The products: L = R*G + T*H and M = R*H - T*G of each bin, the odd bins
  // with G = Rv, H = -Iv.
  Cd P[6], Q[6], Pd[6], Qd[6];
  for (int k = 1; k <= 5; ++k) {
    const int K = 2 * k, Kd = 11 - 2 * k;
    P[k] = c.R[K] * Ru[k] + c.T[K] * Iu[k];
    Q[k] = c.T[K] * Ru[k] - c.R[K] * Iu[k];
    Pd[k] = -c.R[Kd] * Rv[k] + c.T[Kd] * Iv[k];
    Qd[k] = c.T[Kd] * Rv[k] + c.R[Kd] * Iv[k];
  }
  Cd nPd[6], zu[11], zv[11];
  for (int k = 1; k <= 5; ++k) nPd[k] = -Pd[k];
  rw11(c.inner, x0 - tab::k22 * U0, P, Q, zu);
  rw11(c.inner, c.I11 * V0, Qd, nPd, zv);
  Core23 o;
  o.y0 = U0;
  for (int m = 0; m < 11; ++m) o.zu[m] = zu[(2 * m) % 11], o.zv[m] = zv[(2 * m) % 11];
  return o;
}

// The forward piece on c[0 .. 22]: P[0 .. 11] and Q[1 .. 11], the DFT with
// the piece's root in split form, F[k] = P[k] - i*Q[k], F[23 - k] = P[k] + i*Q[k].
struct Split23 {
  Cd P[12], Q[12];
};
Split23 forward_piece(const TwentyThree& c, const Cd* x) {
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

// The inverse piece: o[m] = z + sum over k of (u[k]*cos(2*pi*m*k/23) +
// v[k]*sin(2*pi*m*k/23)), m = 0 .. 22, from the pair values u, v (k = 1 .. 11;
// v the pair differences times i, negated where the pair's 2^j exceeds 11).
std::array<Cd, 23> inverse_piece(const TwentyThree& c, Cd z, const Cd* u, const Cd* v) {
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
  const Split23 S = forward_piece(c.fwd, row[0]), N = forward_piece(c.fwd, row[1]);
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
  const std::array<Cd, 23> p = inverse_piece(c.inv, D, ue, ve), q = inverse_piece(c.inv, T, uo, vo);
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

// The kernel on interleaved x with src and dst placed the given number of
// bytes past a 16-byte boundary; dst starts as fill.
std::vector<double> run_at(bool inverse, const std::vector<double>& x, int32_t flag, size_t src_off,
                           size_t dst_off) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const Qfx64fc*, Qfx64fc*, int32_t);
  const std::string name = qfxtest::complex_dft_name(inverse, 47, false);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<double> y(x.size(), -7.0);
  if (!fn) return y;
  qfxtest::AlignedBytes src(x.size() * sizeof(double), src_off), dst(x.size() * sizeof(double), dst_off);
  src.put(x);
  dst.put(y);
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(src.as<const Qfx64fc>(), dst.as<Qfx64fc>(), flag), QFX_STATUS_OK) << name;
  return dst.get<double>(x.size());
}

std::vector<Cd> as_complex(const std::vector<double>& v) {
  std::vector<Cd> x(v.size() / 2);
  for (size_t j = 0; j < x.size(); ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  return x;
}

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

// Bits equal; a zero matches a zero of either sign, since which values a
// kernel holds negated is its own choice (an all-zero input must still give
// +0.0, which the value tests check).
bool same_output(double want, double got) { return want == 0 ? got == 0 : same_bits(want, got); }

TEST(RaderWinograd47Steps, TheModelIsTheTransform) {
  // A guard on the model itself: its outputs are the DFT of the direction
  // to within rounding (a wrong sign or index would be far off).
  for (bool inverse : {false, true}) {
    const std::vector<double> v = qfxtest::interleaved_input<double>(47, 4799);
    const std::vector<Cd> X = rader47(constants(inverse), as_complex(v));
    std::vector<qfxtest::Cx> xs(47);
    for (int j = 0; j < 47; ++j) xs[j] = {v[2 * j], v[2 * j + 1]};
    const std::vector<qfxtest::Cx> ref = qfxtest::dft(xs, inverse ? +1 : -1);
    for (int k = 0; k < 47; ++k) {
      EXPECT_NEAR(X[k].re, static_cast<double>(ref[k].real()), 1e-13) << (inverse ? "inverse" : "forward") << " " << k;
      EXPECT_NEAR(X[k].im, static_cast<double>(ref[k].imag()), 1e-13) << (inverse ? "inverse" : "forward") << " " << k;
    }
  }
}

TEST(RaderWinograd47Steps, EveryOutputIsItsWrittenStepBitForBit) {
  const std::vector<std::vector<double>> all = inputs();
  const std::pair<size_t, size_t> placements[] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
  for (bool inverse : {false, true})
    for (size_t t = 0; t < all.size(); ++t) {
      const std::vector<Cd> X = rader47(constants(inverse), as_complex(all[t]));
      for (int32_t flag : qfxtest::kFlags) {
        const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, 47);
        for (auto [so, dof] : placements) {
          const std::vector<double> got = run_at(inverse, all[t], flag, so, dof);
          for (int k = 0; k < 47; ++k)
            for (int part = 0; part < 2; ++part) {
              const double want = s * (part ? X[k].im : X[k].re);
              ASSERT_TRUE(same_output(want, got[2 * k + part]))
                  << (inverse ? "inverse" : "forward") << " input " << t << " flag " << flag << " offsets " << so
                  << "/" << dof << (part ? " Im X[" : " Re X[") << k << "]: " << std::hexfloat << got[2 * k + part]
                  << " vs " << want;
            }
        }
      }
    }
}

}  // namespace
