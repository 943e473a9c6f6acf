// RaderWinograd: Rader's prime-length algorithm in Winograd form. The inputs
// other than x[0] are taken in the order x[g^q] (g the smallest primitive
// root of p), folded over the cosets of subgroups of the multiplicative
// group modulo p, and every multiplier is a real constant taken from the
// kernel spectrum B over N = p - 1 (or a constant of an inner stage). Every
// value keeps real coefficients in the inputs; a result with imaginary
// coefficients is carried as a real-coefficient value K and turned into i*K
// only when the output pair X[n], X[p-n] = R +/- i*K is formed.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_H
#define QFX_SCHEMES_RADER_WINOGRAD_H

#include <array>
#include <string>
#include <vector>

#include <mpfr.h>

#include "algebra/kernel.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The smallest primitive root of p and the powers g^q mod p.
int smallest_primitive_root(int p);
long power_mod(long base, long exp, long mod);

// The kernel spectrum of the prime p (forward direction, root g):
// B[k] = sum over q of exp(-2*pi*i*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)).
// Returns num/den times the real or the imaginary part of B[k], computed with
// MPFR and rounded once to double or to float.
double rader_spectrum_f64(int p, int k, bool imag, long num, long den);
float rader_spectrum_f32(int p, int k, bool imag, long num, long den);
// The same for the kernel sequence of the root w^r, exp(-2*pi*i*r*g^(-q)/p),
// times sqrt(sqrt_factor).
double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);
float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);

// The kernel spectrum of the inverse root raised to r (the inverse real
// kernels): B_r[k] = sum over q of exp(+2*pi*i*r*g^(-q)/p) *
// exp(-2*pi*i*k*q/(p-1)), angles reduced as integers modulo p(p-1). The
// real or the imaginary part of the sum into `out` (initialised by the
// caller, 256 bits), unrounded; and num/den times it rounded once to double
// (a part that vanishes exactly as +0.0).
void rader_inverse_spectrum_sum(mpfr_t out, int p, long r, int k, bool imag);
double rader_inverse_spectrum_f64(int p, long r, int k, bool imag, long num, long den);

// ---------------------------------------------------------------- RaderWinograd_5

// The values of the 5-point module: Z0 = y0 + (s1 + s2) and the parts m+, m-
// (real coefficients), E, F (to be multiplied by i) of the output pairs.
struct Winograd5Parts {
  CVal z0, m_plus, m_minus, e, f;
};

// Constant names: quarter = 1/4, ca = sin(2pi/5), cb = sin(4pi/5),
// ch = sqrt(5)/4.
struct Winograd5Consts {
  std::string quarter, ca, cb, ch;
};

// s1 = y1 + y4, d1 = y1 - y4, s2 = y2 + y3, d2 = y2 - y3;
// T = y0 - (s1 + s2)*(1/4); M = (s1 - s2)*ch; m+ = T + M; m- = T - M;
// E = ca*d1 + cb*d2; F = ca*d2 - cb*d1. With the plain forward root the
// outputs are Y1, Y4 = m+ -/+ i*E and Y2, Y3 = m- +/- i*F.
Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c);

// ---------------------------------------------------------------- RaderWinograd_13

// Constant names of the 13-point module: half, s = sqrt(3)/2, inv12 = 1/12,
// c[k-1], d[k-1] = 2*|Re B[k]|/12, 2*|Im B[k]|/12 (k = 1..5), u = sqrt(13)/12,
// s_half = s/2, s_sq = s*s.
struct Winograd13Consts {
  std::string half, s, inv12, u, s_half, s_sq;
  std::array<std::string, 5> c, d;
};

// Outputs of the forward 13-point module in natural order: the three-point
// stage on the cosets of {1, 3, 9}, the pair stage (c, 13 - c), the last
// stage, the spectrum products and the output parts R, K of every pair,
// joined as X[n] = R + i*K, X[13-n] = R - i*K for n = 1, 2, 3, 5 and
// X[n] = R - i*K, X[13-n] = R + i*K for n = 4, 6.
std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c);

// The network of the 13-point module on values of any kind, up to its output
// parts: a0 (the sum of x[1..12]) and, for n = 1..6, the real-coefficient
// part r[n-1] and the real-coefficient value q[n-1] of the imaginary part
// (X[n] = R + i*K for n = 1, 2, 3, 5, R - i*K for n = 4, 6; the sums
// formed before X[0] = x[0] + a0). `mul` multiplies by the module constants
// (half, s, inv12, s_half, s_sq), `mulm` by a spectrum multiplier (u, re,
// im, of type M).
template <class V>
struct Winograd13Network {
  V a0;
  std::array<V, 6> r, q;
};
template <class V, class M, class Add, class Sub, class Mul, class MulM>
Winograd13Network<V> winograd13_network(const std::vector<V>& x, Add add, Sub sub, Mul mul, MulM mulm,
                                        const std::string& half, const std::string& s, const std::string& inv12,
                                        const std::string& s_half, const std::string& s_sq, const M& u,
                                        const std::array<M, 5>& cr, const std::array<M, 5>& di) {
  // Three-point stage on the cosets (c, 3c, 9c) of the leads 1, 12, 8, 5.
  struct Coset {
    V s, p, q;
  };
  auto coset = [&](int lead) {
    const int a = lead, b = 3 * lead % 13, e = 9 * lead % 13;
    V pair = add(x[b], x[e]);
    return Coset{add(x[a], pair), sub(x[a], mul(pair, half)), mul(sub(x[b], x[e]), s)};
  };
  const Coset k1 = coset(1), k12 = coset(12), k8 = coset(8), k5 = coset(5);

  // Pair stage (c, 13 - c): 1 with 12, 8 with 5.
  V ss1 = add(k1.s, k12.s), sd1 = sub(k1.s, k12.s), ss8 = add(k8.s, k5.s), sd8 = sub(k8.s, k5.s);
  V pp1 = add(k1.p, k12.p), pd1 = sub(k1.p, k12.p), pp8 = add(k8.p, k5.p), pd8 = sub(k8.p, k5.p);
  V qq1 = add(k1.q, k12.q), qd1 = sub(k12.q, k1.q), qq8 = add(k8.q, k5.q), qd8 = sub(k5.q, k8.q);

  // Last stage and cross terms.
  V a0 = add(ss1, ss8), a6 = sub(ss1, ss8);
  V u4 = add(pp1, pp8), v4 = add(qq1, qq8);
  V u2 = sub(pp1, pp8), v2 = sub(qq8, qq1);
  V u1 = add(pd1, qd8), v1 = sub(qd1, pd8);
  V u5 = sub(pd1, qd8), v5 = add(qd1, pd8);
  V u3 = sd1, v3 = sd8;

  // Products with the spectrum multipliers.
  V t = sub(x[0], mul(a0, inv12));
  V m = mulm(a6, u);
  V e1 = add(mulm(u1, cr[0]), mulm(v1, di[0])), f1 = sub(mulm(v1, cr[0]), mulm(u1, di[0]));
  V e2 = add(mulm(u2, cr[1]), mulm(v2, di[1])), f2 = sub(mulm(u2, di[1]), mulm(v2, cr[1]));
  V e3 = add(mulm(u3, cr[2]), mulm(v3, di[2])), f3 = sub(mulm(v3, cr[2]), mulm(u3, di[2]));
  V e4 = add(mulm(u4, cr[3]), mulm(v4, di[3])), f4 = sub(mulm(u4, di[3]), mulm(v4, cr[3]));
  V e5 = sub(mulm(v5, di[4]), mulm(u5, cr[4])), f5 = add(mulm(u5, di[4]), mulm(v5, cr[4]));

  // Real-coefficient parts of the output pairs.
  V rp = add(t, m), rm = sub(t, m), ep = add(e4, e2), em = sub(e4, e2);
  V r1 = add(rp, ep);
  V h = sub(rp, mul(ep, half)), th = mul(sub(f4, f2), s);
  V r3 = add(h, th), r4 = sub(h, th);
  V r5 = add(rm, em);
  V h2 = sub(rm, mul(em, half)), th2 = mul(add(f4, f2), s);
  V r2 = add(h2, th2), r6 = sub(h2, th2);

  // Imaginary-coefficient parts (as real-coefficient values K).
  V fp = add(f1, f5), fm = sub(f1, f5), e15 = add(e1, e5);
  V q1 = add(f3, fp);
  V w = sub(f3, mul(fp, half)), tw = mul(sub(e5, e1), s);
  V q3 = add(w, tw), q4 = sub(w, tw);
  V yv = sub(mul(fm, s), mul(e15, half));
  V q2 = sub(yv, e3);
  V z1 = add(mul(fm, s_half), mul(e15, s_sq));
  V z2 = add(mul(yv, half), e3);
  V q5 = sub(z1, z2), q6 = add(z2, z1);
  return Winograd13Network<V>{a0, {r1, r2, r3, r4, r5, r6}, {q1, q2, q3, q4, q5, q6}};
}

}  // namespace qfxgen

#endif
