/*
 * Computes the generator's trigonometric and scale constants with MPFR and converts numbers to and
 * from text. Sines, cosines and the exact reciprocal roots are formed in a 256-bit Exact and
 * rounded to the element type as the last step. The reciprocals and the double scale value work
 * instead at the precision of the result, so that each operation rounds as it would in that type.
 */
#include "constants.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace qfxgen {
namespace {

constexpr mpfr_prec_t kWorkBits = 256;

// exact = f(2*pi*p/q) with p reduced mod q; sin or cos by `use_sin`.
void trig(mpfr_t out, long p, long q, bool use_sin) {
  // Also keeps the remainder below from dividing by zero.
  if (q <= 0) throw std::runtime_error("trig constant with a non-positive period");
  // C++ remainders take the sign of p, so q is added before the second one: p = -1, q = 8 gives
  // -1, then 7.
  long r = ((p % q) + q) % q;
  // Multiples of a quarter turn have exact sines and cosines (0, 1, -1); a
  // rounded pi would leave a tiny non-zero value where the result is zero.
  if ((4 * r) % q == 0) {
    // For p = 3, q = 4, r is 3 and quarter is 3: cosine 0, sine -1.
    const long quarter = (4 * r) / q;  // 0..3
    static const int kCos[4] = {1, 0, -1, 0};
    static const int kSin[4] = {0, 1, 0, -1};
    mpfr_set_si(out, use_sin ? kSin[quarter] : kCos[quarter], MPFR_RNDN);
    return;
  }
  mpfr_t x;
  mpfr_init2(x, kWorkBits);
  mpfr_const_pi(x, MPFR_RNDN);
  mpfr_mul_si(x, x, 2 * r, MPFR_RNDN);
  mpfr_div_si(x, x, q, MPFR_RNDN);
  if (use_sin) mpfr_sin(out, x, MPFR_RNDN); else mpfr_cos(out, x, MPFR_RNDN);
  mpfr_clear(x);
}

// A value computed at the working precision, rounded once to double or float.
class Exact {
 public:
  Exact() { mpfr_init2(v_, kWorkBits); }
  ~Exact() { mpfr_clear(v_); }
  // The mpfr_t owns allocated memory, so a copied object would clear it twice.
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;
  mpfr_ptr get() { return v_; }
  // Adding +0.0 turns a negative zero into a positive one and leaves other values unchanged.
  double f64() const { return mpfr_get_d(v_, MPFR_RNDN) + 0.0; }  // +0.0 for an exact zero
  float f32() const { return mpfr_get_flt(v_, MPFR_RNDN) + 0.0f; }

 private:
  mpfr_t v_;
};

double trig_f64(long p, long q, bool use_sin) {
  Exact v;
  trig(v.get(), p, q, use_sin);
  return v.f64();
}

float trig_f32(long p, long q, bool use_sin) {
  Exact v;
  trig(v.get(), p, q, use_sin);
  return v.f32();
}

// 1/sqrt(n) at the working precision.
void rsqrt_exact(Exact& v, long n) {
  // Any long fits in 256 bits, so only the reciprocal root rounds here.
  mpfr_set_si(v.get(), n, MPFR_RNDN);
  mpfr_rec_sqrt(v.get(), v.get(), MPFR_RNDN);
}

}  // namespace

double cos2pi_f64(long p, long q) { return trig_f64(p, q, false); }
double sin2pi_f64(long p, long q) { return trig_f64(p, q, true); }
float cos2pi_f32(long p, long q) { return trig_f32(p, q, false); }
float sin2pi_f32(long p, long q) { return trig_f32(p, q, true); }

double recip_f64(long n) {
  mpfr_t v;
  // With 53 bits the division itself rounds to double precision and mpfr_get_d has nothing left to
  // round.
  mpfr_init2(v, 53);
  mpfr_set_si(v, 1, MPFR_RNDN);
  mpfr_div_si(v, v, n, MPFR_RNDN);
  double d = mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  return d;
}

float recip_f32(long n) {
  mpfr_t v;
  mpfr_init2(v, 24);
  mpfr_set_si(v, 1, MPFR_RNDN);
  mpfr_div_si(v, v, n, MPFR_RNDN);
  float f = mpfr_get_flt(v, MPFR_RNDN);
  mpfr_clear(v);
  return f;
}

// Two roundings on purpose distinct from rsqrt_exact_f64, which rounds to double once; the two may
// differ in the last bit, so they are not interchangeable.
double rsqrt_scale_f64(long n) {
  mpfr_t r, q;
  mpfr_init2(r, 53);
  mpfr_init2(q, 53);
  mpfr_set_si(r, n, MPFR_RNDN);
  mpfr_sqrt(r, r, MPFR_RNDN);  // the double square root of n
  mpfr_si_div(q, 1, r, MPFR_RNDN);
  double d = mpfr_get_d(q, MPFR_RNDN);
  mpfr_clear(r);
  mpfr_clear(q);
  return d;
}

float rsqrt_scale_f32(long n) { return static_cast<float>(rsqrt_scale_f64(n)); }

float rsqrt_exact_f32(long n) {
  Exact v;
  rsqrt_exact(v, n);
  return v.f32();
}

double rsqrt_exact_f64(long n) {
  Exact v;
  rsqrt_exact(v, n);
  return v.f64();
}

double parse_printed(const std::string& text) {
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  // Rejects text with no number, the empty string included, and anything left after the number,
  // even a space.
  if (end == text.c_str() || *end != '\0') throw std::runtime_error("not a number: " + text);
  return d;
}

std::string shortest(double v) {
  char buf[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    // The sign is compared separately because -0.0 == 0.0. Seventeen digits identify any finite
    // double, so the last pass always leaves a usable text.
    if (std::strtod(buf, nullptr) == v && std::signbit(std::strtod(buf, nullptr)) == std::signbit(v)) break;
  }
  return buf;
}

std::string shortest(float v) {
  char buf[64];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    // Reading back with strtof is what keeps the text short: 0.1f stops at "0.1", although its
    // value as a double needs more digits.
    if (std::strtof(buf, nullptr) == v && std::signbit(std::strtof(buf, nullptr)) == std::signbit(v)) break;
  }
  return buf;
}

std::string hex_literal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

std::string hex_literal(float v) {
  char buf[64];
  // Widening to double is exact, and the f suffix makes the literal a float.
  std::snprintf(buf, sizeof buf, "%af", static_cast<double>(v));
  return buf;
}

}  // namespace qfxgen
