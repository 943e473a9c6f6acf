#include "rader_winograd.h"

#include <mpfr.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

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

// `v` rounded once to double or to float; a part that vanishes exactly as +0.
template <class T>
T rounded(const mpfr_t v) {
  if (vanishes(v)) return T(0);
  if constexpr (std::is_same_v<T, float>) return mpfr_get_flt(v, MPFR_RNDN) + 0.0f;
  else return mpfr_get_d(v, MPFR_RNDN) + 0.0;
}

template <class T>
T rounded_spectrum(int p, int k, bool imag, long num, long den, long r, long sqrt_factor) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  spectrum(v, p, k, imag, num, den, r, sqrt_factor);
  const T t = rounded<T>(v);
  mpfr_clear(v);
  return t;
}

}  // namespace

double rader_spectrum_f64(int p, int k, bool imag, long num, long den) {
  return rounded_spectrum<double>(p, k, imag, num, den, 1, 1);
}

double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  return rounded_spectrum<double>(p, k, imag, num, den, r, sqrt_factor);
}

float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  return rounded_spectrum<float>(p, k, imag, num, den, r, sqrt_factor);
}

void rader_inverse_spectrum_sum(mpfr_t out, int p, long r, int k, bool imag) {
  const long n = p - 1, pn = static_cast<long>(p) * n;
  const long ginv = power_mod(smallest_primitive_root(p), n - 1, p);
  mpfr_t term, angle;
  mpfr_inits2(kBits, term, angle, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_zero(out, 1);
  for (long q = 0; q < n; ++q) {
    const long a = ((r * power_mod(ginv, q, p) % p * n - k * q * p) % pn + pn) % pn;
    mpfr_const_pi(angle, MPFR_RNDN);
    mpfr_mul_si(angle, angle, 2 * a, MPFR_RNDN);
    mpfr_div_si(angle, angle, pn, MPFR_RNDN);
    if (imag) mpfr_sin(term, angle, MPFR_RNDN);
    else mpfr_cos(term, angle, MPFR_RNDN);
    mpfr_add(out, out, term, MPFR_RNDN);
  }
  mpfr_clears(term, angle, static_cast<mpfr_ptr>(nullptr));
}

double rader_inverse_spectrum_f64(int p, long r, int k, bool imag, long num, long den) {
  mpfr_t v;
  mpfr_init2(v, kBits);
  rader_inverse_spectrum_sum(v, p, r, k, imag);
  mpfr_mul_si(v, v, num, MPFR_RNDN);
  mpfr_div_si(v, v, den, MPFR_RNDN);
  const double d = rounded<double>(v);
  mpfr_clear(v);
  return d;
}

float rader_spectrum_f32(int p, int k, bool imag, long num, long den) {
  return rounded_spectrum<float>(p, k, imag, num, den, 1, 1);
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

  const Winograd13Network<CVal> n =
      winograd13_network(x, add, sub, mul, mul, c.half, c.s, c.inv12, c.s_half, c.s_sq, c.u, c.c, c.d);

  std::vector<CVal> out(13);
  out[0] = add(x[0], n.a0);
  // X[n] = R + sign*i*K, X[13-n] = R - sign*i*K.
  auto pair = [&](int k, int sign) {
    out[k] = L.add_i(n.r[k - 1], n.q[k - 1], sign);
    out[13 - k] = L.add_i(n.r[k - 1], n.q[k - 1], -sign);
  };
  pair(1, +1);
  pair(2, +1);
  pair(3, +1);
  pair(5, +1);
  pair(4, -1);
  pair(6, -1);
  return out;
}

}  // namespace qfxgen
