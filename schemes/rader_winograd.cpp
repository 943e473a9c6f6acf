#include "rader_winograd.h"

#include <mpfr.h>

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

long power_mod(long base, long exp, long mod) {
  long r = 1 % mod, b = ((base % mod) + mod) % mod;
  for (; exp > 0; exp >>= 1, b = b * b % mod)
    if (exp & 1) r = r * b % mod;
  return r;
}

int smallest_primitive_root(int p) {
  for (int g = 2; g < p; ++g) {
    bool primitive = true;
    for (int q = 1; q < p - 1 && primitive; ++q) primitive = power_mod(g, q, p) != 1;
    if (primitive) return g;
  }
  throw std::runtime_error("no primitive root of " + std::to_string(p));
}

namespace {

constexpr mpfr_prec_t kBits = 256;

// num/den * Re or Im of B[k], exact to the working precision, into `out`.
void spectrum(mpfr_t out, int p, int k, bool imag, long num, long den, long r = 1, long sqrt_factor = 1) {
  const long n = p - 1, g = smallest_primitive_root(p);
  const long ginv = power_mod(g, n - 1, p);
  mpfr_t term, angle;
  mpfr_init2(term, kBits);
  mpfr_init2(angle, kBits);
  mpfr_set_zero(out, 1);
  for (long q = 0; q < n; ++q) {
    // exp(-2*pi*i*a/(p*n)) with a = g^(-q)*n + q*k*p, reduced as an integer.
    const long pn = p * n;
    const long a = (((r * power_mod(ginv, q, p)) % p * n + q * k * p) % pn + pn) % pn;
    mpfr_const_pi(angle, MPFR_RNDN);
    mpfr_mul_si(angle, angle, 2 * a, MPFR_RNDN);
    mpfr_div_si(angle, angle, pn, MPFR_RNDN);
    if (imag) {
      mpfr_sin(term, angle, MPFR_RNDN);
      mpfr_sub(out, out, term, MPFR_RNDN);
    } else {
      mpfr_cos(term, angle, MPFR_RNDN);
      mpfr_add(out, out, term, MPFR_RNDN);
    }
  }
  mpfr_mul_si(out, out, num, MPFR_RNDN);
  mpfr_div_si(out, out, den, MPFR_RNDN);
  if (sqrt_factor != 1) {
    mpfr_sqrt_ui(term, static_cast<unsigned long>(sqrt_factor), MPFR_RNDN);
    mpfr_mul(out, out, term, MPFR_RNDN);
  }
  mpfr_clear(term);
  mpfr_clear(angle);
}

// A part that vanishes exactly comes out as a few units of the working
// precision; it is stored as +0.0.
bool vanishes(const mpfr_t v) { return mpfr_zero_p(v) || mpfr_get_exp(v) < -200; }

}  // namespace

double rader_spectrum_f64(int p, int k, bool imag, long num, long den) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  spectrum(v, p, k, imag, num, den);
  double d = vanishes(v) ? 0.0 : mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  return d + 0.0;
}

double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  spectrum(v, p, k, imag, num, den, r, sqrt_factor);
  double d = vanishes(v) ? 0.0 : mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  return d + 0.0;
}

float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  spectrum(v, p, k, imag, num, den, r, sqrt_factor);
  float f = vanishes(v) ? 0.0f : mpfr_get_flt(v, MPFR_RNDN);
  mpfr_clear(v);
  return f + 0.0f;
}

float rader_spectrum_f32(int p, int k, bool imag, long num, long den) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  spectrum(v, p, k, imag, num, den);
  float f = vanishes(v) ? 0.0f : mpfr_get_flt(v, MPFR_RNDN);
  mpfr_clear(v);
  return f + 0.0f;
}

Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c) {
  CVal s1 = L.add(y[1], y[4]), d1 = L.sub(y[1], y[4]);
  CVal s2 = L.add(y[2], y[3]), d2 = L.sub(y[2], y[3]);
  CVal s12 = L.add(s1, s2);
  Winograd5Parts P;
  P.z0 = L.add(y[0], s12);
  CVal t = L.sub(y[0], L.mul_const(s12, c.quarter));
  CVal m = L.mul_const(L.sub(s1, s2), c.ch);
  P.m_plus = L.add(t, m);
  P.m_minus = L.sub(t, m);
  P.e = L.add(L.mul_const(d1, c.ca), L.mul_const(d2, c.cb));
  P.f = L.sub(L.mul_const(d2, c.ca), L.mul_const(d1, c.cb));
  return P;
}

std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c) {
  if (x.size() != 13) throw std::runtime_error("RaderWinograd_13 needs 13 inputs");
  auto add = [&](CVal a, CVal b) { return L.add(a, b); };
  auto sub = [&](CVal a, CVal b) { return L.sub(a, b); };
  auto mul = [&](CVal a, const std::string& k) { return L.mul_const(a, k); };

  // Three-point stage on the cosets (c, 3c, 9c) of the leads 1, 12, 8, 5.
  struct Coset {
    CVal s, p, q;
  };
  auto coset = [&](int lead) {
    const int a = lead, b = 3 * lead % 13, e = 9 * lead % 13;
    CVal pair = add(x[b], x[e]);
    return Coset{add(x[a], pair), sub(x[a], mul(pair, c.half)), mul(sub(x[b], x[e]), c.s)};
  };
  const Coset k1 = coset(1), k12 = coset(12), k8 = coset(8), k5 = coset(5);

  // Pair stage (c, 13 - c): 1 with 12, 8 with 5.
  CVal ss1 = add(k1.s, k12.s), sd1 = sub(k1.s, k12.s), ss8 = add(k8.s, k5.s), sd8 = sub(k8.s, k5.s);
  CVal pp1 = add(k1.p, k12.p), pd1 = sub(k1.p, k12.p), pp8 = add(k8.p, k5.p), pd8 = sub(k8.p, k5.p);
  CVal qq1 = add(k1.q, k12.q), qd1 = sub(k12.q, k1.q), qq8 = add(k8.q, k5.q), qd8 = sub(k5.q, k8.q);

  // Last stage and cross terms.
  CVal a0 = add(ss1, ss8), a6 = sub(ss1, ss8);
  CVal u4 = add(pp1, pp8), v4 = add(qq1, qq8);
  CVal u2 = sub(pp1, pp8), v2 = sub(qq8, qq1);
  CVal u1 = add(pd1, qd8), v1 = sub(qd1, pd8);
  CVal u5 = sub(pd1, qd8), v5 = add(qd1, pd8);
  CVal u3 = sd1, v3 = sd8;

  // Products with the spectrum constants.
  CVal t = sub(x[0], mul(a0, c.inv12));
  CVal m = mul(a6, c.u);
  CVal e1 = add(mul(u1, c.c[0]), mul(v1, c.d[0])), f1 = sub(mul(v1, c.c[0]), mul(u1, c.d[0]));
  CVal e2 = add(mul(u2, c.c[1]), mul(v2, c.d[1])), f2 = sub(mul(u2, c.d[1]), mul(v2, c.c[1]));
  CVal e3 = add(mul(u3, c.c[2]), mul(v3, c.d[2])), f3 = sub(mul(v3, c.c[2]), mul(u3, c.d[2]));
  CVal e4 = add(mul(u4, c.c[3]), mul(v4, c.d[3])), f4 = sub(mul(u4, c.d[3]), mul(v4, c.c[3]));
  CVal e5 = sub(mul(v5, c.d[4]), mul(u5, c.c[4])), f5 = add(mul(u5, c.d[4]), mul(v5, c.c[4]));

  // Real-coefficient parts of the output pairs.
  CVal rp = add(t, m), rm = sub(t, m), ep = add(e4, e2), em = sub(e4, e2);
  CVal r1 = add(rp, ep);
  CVal h = sub(rp, mul(ep, c.half)), th = mul(sub(f4, f2), c.s);
  CVal r3 = add(h, th), r4 = sub(h, th);
  CVal r5 = add(rm, em);
  CVal h2 = sub(rm, mul(em, c.half)), th2 = mul(add(f4, f2), c.s);
  CVal r2 = add(h2, th2), r6 = sub(h2, th2);

  // Imaginary-coefficient parts (as real-coefficient values K).
  CVal fp = add(f1, f5), fm = sub(f1, f5), e15 = add(e1, e5);
  CVal q1 = add(f3, fp);
  CVal w = sub(f3, mul(fp, c.half)), tw = mul(sub(e5, e1), c.s);
  CVal q3 = add(w, tw), q4 = sub(w, tw);
  CVal yv = sub(mul(fm, c.s), mul(e15, c.half));
  CVal q2 = sub(yv, e3);
  CVal z1 = add(mul(fm, c.s_half), mul(e15, c.s_sq));
  CVal z2 = add(mul(yv, c.half), e3);
  CVal q5 = sub(z1, z2), q6 = add(z2, z1);

  std::vector<CVal> out(13);
  out[0] = add(x[0], a0);
  // X[n] = R + sign*i*K, X[13-n] = R - sign*i*K.
  auto pair = [&](int n, CVal r, CVal k, int sign) {
    out[n] = L.add_i(r, k, sign);
    out[13 - n] = L.add_i(r, k, -sign);
  };
  pair(1, r1, q1, +1);
  pair(2, r2, q2, +1);
  pair(3, r3, q3, +1);
  pair(5, r5, q5, +1);
  pair(4, r4, q4, -1);
  pair(6, r6, q6, -1);
  return out;
}

}  // namespace qfxgen
