#include "schemes/rader_winograd.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "algebra/network.h"
#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {

// =============================================================================
// Number theory and kernel spectra
// =============================================================================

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

std::vector<int> rader_order(int p) {
  const int g = smallest_primitive_root(p);
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

std::vector<int> rader_output_indices(int p) {
  const long ginv = power_mod(smallest_primitive_root(p), p - 2, p);
  std::vector<int> n;
  for (int m = 0; m < p - 1; ++m) n.push_back(static_cast<int>(power_mod(ginv, m, p)));
  return n;
}

std::array<double, 2> printed_spectrum_f64(int p, int k, long num, long den, const std::vector<PrintedSpectrum>& printed,
                                           const std::string& re_name, const std::string& im_name) {
  double re = std::fabs(rader_spectrum_f64(p, k, false, num, den));
  double im = std::fabs(rader_spectrum_f64(p, k, true, num, den));
  const std::string of = " of " + std::to_string(p);
  for (const PrintedSpectrum& ps : printed)
    if (ps.k == k) {
      re = printed_f64(re_name + of, re, ps.re, ps.re_ulps);
      im = printed_f64(im_name + of, im, ps.im, ps.im_ulps);
    }
  return {re, im};
}

double rader_hermitian_folded_constant(int p, int k, bool imag) {
  // B[k], the spectrum of the inverse root.
  const long n = p - 1;
  mpfr_t sum, root3;
  mpfr_inits2(256, sum, root3, static_cast<mpfr_ptr>(nullptr));
  rader_inverse_spectrum_sum(sum, p, 1, k, imag);
  // |part| * 2/(p-1) * sqrt(3)/2 = |part| * sqrt(3)/(p-1).
  mpfr_abs(sum, sum, MPFR_RNDN);
  mpfr_sqrt_ui(root3, 3, MPFR_RNDN);
  mpfr_mul(sum, sum, root3, MPFR_RNDN);
  mpfr_div_si(sum, sum, n, MPFR_RNDN);
  const double d = mpfr_get_d(sum, MPFR_RNDN);
  mpfr_clears(sum, root3, static_cast<mpfr_ptr>(nullptr));
  if (!(d > 0)) throw std::runtime_error("RaderWinograd_H: a vanishing folded constant");
  return d;
}

// =============================================================================
// The complex form
// =============================================================================

int rader_spectrum_sign(int p, int k, bool imag, Direction dir) {
  const double v = rader_spectrum_f64(p, k, imag, 1, p - 1);
  const int s = v < 0 ? -1 : +1;
  return (dir == Direction::Inverse && k % 2 == 1) ? -s : s;
}

namespace {

// i*v as a value: the halves exchanged and the sign mask (exact).
SV times_i(Rcf& R, SV v) { return SV{{R.layout().mul_i(rcf_cval(v)).pair}, v.neg}; }
// i*c*v: the halves exchanged and the product with the signed pair (-c, c).
SV times_ic(Rcf& R, SV v, const std::string& signed_pair) {
  return SV{{R.layout().mul_i_signed(rcf_cval(v), signed_pair).pair}, v.neg};
}
SV times(Rcf& R, SV v, const Multiplier& m) { return R.mul(v, m.entry, m.sign); }

}  // namespace

double rader_multiplier_f64(int p, long r, int k, bool imag) {
  return 2 * std::fabs(rader_spectrum_root_f64(p, r, k, imag, 1, 1)) * recip_f64(p - 1);
}

Pair rader_bin_product(Rcf& R, SV C, SV S, const Multiplier& re, const Multiplier& im) {
  return Pair{R.add(times(R, C, re), times(R, S, im)), R.sub(times(R, S, re), times(R, C, im))};
}

namespace {

// Exact classification of cos(2*pi*n/d) or sin(2*pi*n/d): 0, +/-1 or other.
int unit_or_zero(bool sine, long n, long d, bool* zero) {
  const long r = ((n % d) + d) % d;
  *zero = false;
  if (sine) {
    if (r == 0 || 2 * r == d) return (*zero = true), 0;
    if (4 * r == d) return +1;
    if (4 * r == 3 * d) return -1;
  } else {
    if (4 * r == d || 4 * r == 3 * d) return (*zero = true), 0;
    if (r == 0) return +1;
    if (2 * r == d) return -1;
  }
  return 0;
}

}  // namespace

SignedCVal trig_sum(SignedOps& ops, const TrigMagnitudes& m, const SignedCVal* start,
                    const std::vector<TrigTerm>& terms) {
  bool have = start != nullptr;
  SignedCVal acc = have ? *start : SignedCVal{};
  for (const TrigTerm& t : terms) {
    bool zero = false;
    const int unit = unit_or_zero(t.sine, t.n, t.d, &zero);
    if (zero) continue;
    SignedCVal p;
    if (unit != 0) {
      p = unit > 0 ? t.v : SignedOps::neg(t.v);
    } else {
      const double v = t.sine ? sin2pi_f64(t.n, t.d) : cos2pi_f64(t.n, t.d);
      const std::string* name = nullptr;
      for (const auto& e : m.entries)
        if (e.second == std::fabs(v)) name = &e.first;
      if (!name)
        throw std::runtime_error(std::string(t.sine ? "sin" : "cos") + "(2pi*" + std::to_string(t.n) + "/" +
                                 std::to_string(t.d) + ") is none of the stored magnitudes");
      p = ops.mul(t.v, *name, v < 0 ? -1 : +1);
    }
    acc = have ? ops.add(acc, p) : p;
    have = true;
  }
  if (!have) throw std::runtime_error("trig_sum: an empty sum");
  return acc;
}

// =============================================================================
// The real-input form _R
// =============================================================================

RaderRealPrime rader_real_prime(int p, int g, int ginv) {
  RaderRealPrime r;
  r.p = p;
  r.L = p - 1;
  r.g = g;
  r.ginv = ginv;
  const std::string what = "RaderWinograd_" + std::to_string(p) + "_R: ";
  if (smallest_primitive_root(p) != g) throw std::runtime_error(what + std::to_string(g) + " is not the smallest primitive root");
  if (g * ginv % p != 1) throw std::runtime_error(what + std::to_string(ginv) + " is not the inverse of g");
  for (int q = 0; q < r.L; ++q) {
    r.order.push_back(static_cast<int>(power_mod(g, q, p)));
    r.out.push_back(static_cast<int>(power_mod(ginv, q, p)));
  }
  return r;
}

double rader_real_spectrum(int p, int k, bool imag) {
  const int L = p - 1;
  if (k < 0 || 2 * k > L) throw std::runtime_error("spectrum constant of a bin outside 0 .. L/2");
  const long num = (k == 0 || 2 * k == L) ? 1 : 2;
  const double v = std::fabs(rader_spectrum_f64(p, k, imag, num, L));
  if (!(v > 0))
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: B[" + std::to_string(k) + "] has no " +
                             (imag ? "imaginary" : "real") + " part");
  return v;
}

int rader_real_spectrum_sign(int p, int k, bool imag) {
  const double v = rader_spectrum_f64(p, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("a zero part of the kernel spectrum has no sign");
  return v < 0 ? -1 : +1;
}

void expect_spectrum_signs(int p, const std::string& re, const std::string& im) {
  const int half = (p - 1) / 2;
  if (static_cast<int>(re.size()) != half - 1 || static_cast<int>(im.size()) != half - 1)
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: one sign per bin 1 .. L/2-1");
  for (int k = 1; k < half; ++k)
    for (bool imag : {false, true}) {
      const char c = (imag ? im : re)[k - 1];
      const int want = c == '+' ? +1 : c == '-' ? -1 : 0;
      if (want != rader_real_spectrum_sign(p, k, imag))
        throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: the sign of " + (imag ? "Im" : "Re") +
                                 " B[" + std::to_string(k) + "] is not " + c);
    }
}

void expect_real_module_inputs(const RealKernel& K, int p, const std::vector<HeldValue>& x, int root, int r,
                               const std::vector<std::string>& constants) {
  const std::string what = "RaderWinograd_" + std::to_string(p) + "_R";
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(what + " takes " + std::to_string(p) + " values");
  if (((root % p) + p) % p != r)
    throw std::runtime_error(r == 1 ? what + ": only the plain root is built"
                                    : what + ": made for the root power " + std::to_string(r));
  for (const HeldValue& v : x)
    if (v.neg || v.open) throw std::runtime_error(what + " takes rounded values held positive");
  for (const std::string& c : constants)
    if (!K.has_constant(c)) throw std::runtime_error(what + ": the kernel lacks the constant " + c);
}

double expect_positive_constant(int p, const std::string& name, double v) {
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: " + name + " is not positive");
  return v;
}

void add_rader_real_constants(RealKernel& K, const std::vector<RaderRealConstant>& c) {
  for (const RaderRealConstant& e : c)
    K.constant(e.name, printed_f64(K.kernel().name + " " + e.name, e.formula, e.printed, e.ulps));
}

RealSpectrum rader_real_prime_module(RealKernel& K, const RaderRealForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped, bool signed_inputs) {
  const RaderRealPrime& P = f.prime;
  const std::string what = K.kernel().name + " (RaderWinograd_" + std::to_string(P.p) + "_R): ";
  if (static_cast<int>(x.size()) != P.p) throw std::runtime_error(what + "takes p values");
  for (const HeldValue& v : x)
    if ((v.neg && !signed_inputs) || v.open) throw std::runtime_error(what + "takes rounded values held positive");

  HeldFormulas v(K, what);
  for (int n = 0; n < P.p; ++n) v.bind("x" + std::to_string(n), x[n]);
  for (int q = 0; q < P.L; ++q) v.bind("a" + std::to_string(q), x[P.order[q]]);
  for (const std::string& line : f.values) v.define(line);

  const int half = (P.p - 1) / 2;
  RealSpectrum z(half + 1);
  for (const RaderRealOutput& o : f.outputs) {
    if (o.slot.kind == Slot::At || o.slot.k < 0 || o.slot.k > half || (o.slot.kind == Slot::Im && o.slot.k == 0))
      throw std::runtime_error(what + o.slot.text() + " is no output");
    HeldValue& h = o.slot.kind == Slot::Re ? z[o.slot.k].re : z[o.slot.k].im;
    if (!absent(h)) throw std::runtime_error(what + o.slot.text() + " given twice");
    const OutputText t = parse_output(o.text);
    h = v.evaluate(t.sum, last);
    if (t.negated && h.neg) {
      // 0 - s*v of a value held negated: (+0.0) + s*(its node).
      if (!flipped) throw std::runtime_error(what + o.slot.text() + ": 0 - s*v of a negated value");
      h.neg = false;
      flipped->insert(o.slot);
    } else if (t.negated) {
      h.neg = true;
    }
  }
  for (int k = 0; k <= half; ++k)
    if (absent(z[k].re) || (k > 0 && absent(z[k].im)))
      throw std::runtime_error(what + "X[" + std::to_string(k) + "] not given");
  return z;
}

void run_rader_real_prime(RealKernel& K, const RaderRealForm& f, const std::set<Slot>& negated) {
  std::set<Slot> flipped;
  const RealSpectrum z = rader_real_prime_module(K, f, real_inputs(K), true, &flipped);
  write_spectrum(K, z, negated, flipped);
}

// ----------------- a module written for the plain root, run with a rotated one

namespace {

std::string trim(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

int part_sign(int p, int r, const RaderSpectrumEntry& e) {
  const int L = p - 1;
  // B[L/2] is real for p = 1 mod 4 and imaginary for p = 3 mod 4.
  const bool imag = 2 * e.k == L ? p % 4 == 3 : e.k == 0 ? false : e.imag;
  const double v = rader_spectrum_root_f64(p, r, e.k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("Rader spectrum entry " + e.name + " is zero");
  return v < 0 ? -1 : +1;
}

// A flat formula "t0 +- t1 +- ..." (optionally with a leading '-') as signed
// terms; empty when it has parentheses.
std::vector<std::pair<int, std::string>> flat_terms(const std::string& f) {
  std::vector<std::pair<int, std::string>> terms;
  if (f.find('(') != std::string::npos) return terms;
  int sign = +1;
  std::string cur;
  size_t i = 0;
  std::string s = trim(f);
  if (!s.empty() && s[0] == '-') sign = -1, i = 1;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if ((c == '+' || c == '-') && i > 0 && s[i - 1] == ' ') {
      terms.push_back({sign, trim(cur)});
      cur.clear();
      sign = c == '+' ? +1 : -1;
    } else {
      cur += c;
    }
  }
  terms.push_back({sign, trim(cur)});
  return terms;
}

// The terms as a formula, each sign multiplied by `factor`.
std::string signed_text(const std::vector<std::pair<int, std::string>>& terms, int factor) {
  std::string text;
  for (size_t i = 0; i < terms.size(); ++i) {
    const int sign = factor * terms[i].first;
    if (i == 0) text = (sign < 0 ? "-" : "") + terms[i].second;
    else text += (sign < 0 ? " - " : " + ") + terms[i].second;
  }
  return text;
}

}  // namespace

RaderRealForm rotated_rader_real_form(const RaderRealForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed) {
  const int p = plain.prime.p;
  std::map<std::string, int> flip;  // entry -> sign of the rotated part over the plain one
  for (const RaderSpectrumEntry& e : entries) flip[e.name] = part_sign(p, 1, e) * part_sign(p, r, e);
  RaderRealForm f = plain;
  for (std::string& line : f.values) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("Rader form: '" + line + "' names no value");
    const std::string name = trim(line.substr(0, eq)), formula = trim(line.substr(eq + 1));
    bool spectral = false;
    for (const auto& [c, s] : flip) {
      const size_t at = formula.find(c + "*");
      if (at != std::string::npos && (at == 0 || formula[at - 1] == ' ' || formula[at - 1] == '-'))
        spectral = true;
    }
    if (!spectral) continue;
    std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (terms.empty()) throw std::runtime_error("Rader form: '" + line + "' is no flat sum");
    std::string text;
    for (size_t i = 0; i < terms.size(); ++i) {
      auto& [sign, t] = terms[i];
      const size_t star = t.find('*');
      if (star != std::string::npos) {
        auto it = flip.find(trim(t.substr(0, star)));
        if (it != flip.end()) sign *= it->second;
      }
      if (i == 0) text = (sign < 0 ? "-" : "") + t;
      else text += (sign < 0 ? " - " : " + ") + t;
    }
    line = name + " = " + text;
  }
  // The values taken the other way round: every term's sign changed, the
  // sum held negated.
  std::set<std::string> pending = taken_reversed;
  for (std::string& line : f.values) {
    const size_t eq = line.find('=');
    const std::string name = trim(line.substr(0, eq));
    if (!pending.erase(name)) continue;
    const std::vector<std::pair<int, std::string>> terms = flat_terms(trim(line.substr(eq + 1)));
    if (terms.size() < 2) throw std::runtime_error("Rader form: " + name + " is no flat sum to take reversed");
    line = name + " = -(" + signed_text(terms, -1) + ")";
  }
  if (!pending.empty()) throw std::runtime_error("Rader form: no value " + *pending.begin() + " to take reversed");

  // The held signs of the values (the rule of held_sum: a sum is held
  // negative when every term's effective sign is negative), then the way
  // round each output's last difference is taken.
  std::map<std::string, bool> neg;
  for (int n = 0; n < p; ++n) neg["x" + std::to_string(n)] = false;
  for (int q = 0; q < plain.prime.L; ++q) neg["a" + std::to_string(q)] = false;
  auto effective = [&](const std::pair<int, std::string>& t) {
    const size_t star = t.second.find('*');
    const std::string v = trim(star == std::string::npos ? t.second : t.second.substr(star + 1));
    auto it = neg.find(v);
    if (it == neg.end()) throw std::runtime_error("Rader form: no value " + v);
    return t.first * (it->second ? -1 : 1);
  };
  auto sum_negative = [&](const std::vector<std::pair<int, std::string>>& terms) {
    for (const auto& t : terms)
      if (effective(t) > 0) return false;
    return true;
  };
  auto mixed = [&](const std::vector<std::pair<int, std::string>>& terms) {
    for (const auto& t : terms)
      if (effective(t) != effective(terms.front())) return true;
    return false;
  };
  for (const std::string& line : f.values) {
    const size_t eq = line.find('=');
    const std::string name = trim(line.substr(0, eq));
    std::string formula = trim(line.substr(eq + 1));
    bool outer = false;
    if (formula.compare(0, 2, "-(") == 0 && formula.back() == ')') {
      outer = true;
      formula = trim(formula.substr(2, formula.size() - 3));
    }
    // A constant times a sum, c*(u +- v): held with the sign of the sum.
    const size_t group = formula.find("*(");
    if (group != std::string::npos && formula.back() == ')' && formula.find('(', group + 2) == std::string::npos)
      formula = formula.substr(group + 2, formula.size() - group - 3);
    const std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (taken_reversed.count(name) && !mixed(terms))
      throw std::runtime_error("Rader form: " + name + " is no difference to take the other way round");
    neg[name] = (!terms.empty() && sum_negative(terms)) != outer;  // a grouped sum is held positive
  }
  for (RaderRealOutput& o : f.outputs) {
    const OutputText t = parse_output(o.text);
    std::vector<std::pair<int, std::string>> terms = flat_terms(t.sum);
    if (terms.empty()) throw std::runtime_error("Rader form: output '" + o.text + "' is no flat sum");
    const bool want = o.slot.kind == Slot::Im && reversed.count(o.slot.k) > 0;
    const bool forced = !mixed(terms);
    if ((sum_negative(terms) != t.negated) == want) continue;
    if (forced)
      throw std::runtime_error("Rader form: " + o.slot.text() + " cannot be delivered " +
                               (want ? "reversed" : "with its sign"));
    // The difference the other way round: every term's sign changed and the
    // output form exchanged.
    const std::string text = signed_text(terms, -1);
    o.text = t.negated ? "(" + text + ")*s" : "0 - s*(" + text + ")";
  }
  return f;
}

RealModule rader_real_rotated(const RaderRealForm& plain, int r, const std::vector<RaderSpectrumEntry>& entries,
                              const std::set<int>& reversed, const std::set<std::string>& taken_reversed) {
  const int p = plain.prime.p;
  const RaderRealForm f = rotated_rader_real_form(plain, r, entries, reversed, taken_reversed);
  return [f, p, r](RealKernel& K, const std::vector<HeldValue>& x, int run_root, bool last) {
    if (((run_root % p) + p) % p != r)
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: made for the root power " +
                               std::to_string(r));
    std::set<Slot> flipped;
    RealSpectrum z = rader_real_prime_module(K, f, x, last, &flipped);
    if (!flipped.empty())
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: a negated output of a reversed value");
    return z;
  };
}

// ------------------------------------------ steps with operands kept in double

namespace {

// Effective sign of a term.
int effective(int sign, bool neg) { return sign * (neg ? -1 : 1); }

// acc (sign as) combined with v of effective sign e by the held_sum rule.
void accumulate(Graph& g, int& acc, int& as, int v, int e) {
  if (acc < 0) {
    acc = v;
    as = e;
  } else if (e == as) {
    acc = g.add(acc, v);
  } else if (as > 0) {
    acc = g.sub(acc, v);
  } else {
    acc = g.sub(v, acc);
    as = +1;
  }
}

}  // namespace

WideHeld wide_pair_sum(RealKernel& K, HeldValue a, HeldValue b, int sign_b) {
  return wide_sum(K, {term(a), term(b, sign_b)});
}

WideHeld wide_sum(RealKernel& K, const std::vector<SumTerm>& terms) {
  if (terms.size() < 2) throw std::runtime_error(K.kernel().name + ": a double sum of one value");
  Graph& g = K.graph();
  int acc = -1, as = 0;
  for (const SumTerm& t : terms) {
    if (absent(t.v) || t.v.open || !t.constant.empty())
      throw std::runtime_error(K.kernel().name + ": a double sum takes rounded values and no products");
    accumulate(g, acc, as, K.widen(t.v.node).node, effective(t.sign, t.v.neg));
  }
  return {acc, as < 0};
}

HeldValue wide_step(RealKernel& K, const std::vector<WideTerm>& terms) {
  Graph& g = K.graph();
  int acc = -1, as = 0;
  bool product = false;
  for (const WideTerm& t : terms) {
    int node;
    bool neg;
    if (t.wide.node >= 0) {
      if (t.constant.empty()) throw std::runtime_error(K.kernel().name + ": a double sum enters only products");
      node = t.wide.node;
      neg = t.wide.neg;
    } else {
      if (absent(t.v) || t.v.open) throw std::runtime_error(K.kernel().name + ": a step of an absent value");
      node = K.widen(t.v.node).node;
      neg = t.v.neg;
    }
    if (!t.constant.empty()) {
      if (!K.has_constant(t.constant)) throw std::runtime_error(K.kernel().name + ": no constant " + t.constant);
      node = g.mul(node, g.constant(t.constant));
      product = true;
    }
    accumulate(g, acc, as, node, effective(t.sign, neg));
  }
  if (!product) throw std::runtime_error(K.kernel().name + ": a step without a product");
  return HeldValue{K.round(Wide{acc}), as < 0};
}

std::vector<HeldComplex> rader_coset_butterflies(RealKernel& K, const RealSpectrum& U0, const RealSpectrum& U1, int q) {
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  std::vector<HeldComplex> A(q + 1);
  A[0].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re)}), "ReA0");
  A[q].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re, -1)}), "ReA" + std::to_string(q));
  for (int k = 1; 2 * k < q; ++k) {
    A[2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re)}), held_sum(K, {term(U0[k].im), term(U1[k].im)})};
    A[q - 2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re, -1)}), held_sum(K, {term(U1[k].im), term(U0[k].im, -1)})};
  }
  for (int k = 1; k < q; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    name(A[k].im, "ImA" + std::to_string(k));
  }
  return A;
}

// =============================================================================
// The Hermitian-input form _H
// =============================================================================

namespace {

// The non-zero part of B[h]: the real part for even h, the imaginary one
// for odd h.
bool last_is_imag(int p) { return ((p - 1) / 2) % 2 == 1; }

// A constant name -> (k, imag); false for M0.
bool pair_of(int p, const std::string& name, int& k, bool& imag) {
  const int h = (p - 1) / 2;
  if (name == "Mh") {
    k = h;
    imag = last_is_imag(p);
    return true;
  }
  if (name.size() > 2 && (name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0)) {
    k = std::stoi(name.substr(2));
    imag = name[0] == 'i';
    if (k >= 1 && k < h) return true;
  }
  return false;
}

HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_H: the program forms no value " + name);
  return it->second;
}

void put(RealKernel& K, HeldNames& v, const std::string& name, HeldValue h) {
  K.label(h.node, name);
  v[name] = h;
}

}  // namespace

void run_rader_steps(RealKernel& K, HeldNames& v, const std::vector<RaderStep>& steps) {
  for (const RaderStep& s : steps) {
    // "-formula": the value held as the negative of the formula's.
    const bool neg = !s.formula.empty() && s.formula[0] == '-';
    const std::string formula = neg ? s.formula.substr(1) : s.formula;
    const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
    if (e.terms.size() == 1 && !e.terms[0].group && e.terms[0].constant.empty()) {
      // A name for a value already held (a part of a complex value).
      v[s.name] = neg ? negated(at(v, e.terms[0].name)) : at(v, e.terms[0].name);
      continue;
    }
    if (s.in_step.empty()) {
      define(K, v, s.name, formula);
      if (neg) v[s.name] = negated(v[s.name]);
      continue;
    }
    const size_t colon = s.in_step.find(':');
    if (colon == std::string::npos) throw std::runtime_error(K.kernel().name + ": '" + s.in_step + "' names no sum");
    std::string bound = s.in_step.substr(0, colon);
    while (!bound.empty() && bound.back() == ' ') bound.pop_back();
    const SumExpr sum = parse_sum(s.in_step.substr(colon + 1), [](const std::string&) { return false; });
    std::vector<SumTerm> terms;
    for (const SumExpr::Term& t : sum.terms) {
      if (t.group) throw std::runtime_error(K.kernel().name + ": a group in a sum formed in the step");
      terms.push_back(term(at(v, t.name), t.sign));
    }
    // The bound name only carries the terms; the step takes their sum.
    HeldNames names = v;
    names[bound] = terms.front().v;
    define(K, names, s.name, formula, {{bound, terms}});
    v[s.name] = neg ? negated(names.at(s.name)) : names.at(s.name);
  }
}

std::string rader_pair_name(bool imag, int k) { return (imag ? "im" : "re") + std::to_string(k); }

double rader_hermitian_constant(int p, const std::string& name, int r) {
  const long L = p - 1;
  double v = 0;
  int k = 0;
  bool imag = false;
  if (name == "M0") v = rader_inverse_spectrum_f64(p, r, 0, false, -1, L);  // B[0] = -1
  else if (pair_of(p, name, k, imag))
    v = std::fabs(rader_inverse_spectrum_f64(p, r, k, imag, name == "Mh" ? 1 : 2, L));
  else throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H has no constant " + name);
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

int rader_hermitian_sign(int p, int k, bool imag, int r) {
  const double v = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderWinograd_H: a vanishing part of the kernel spectrum");
  return v < 0 ? -1 : +1;
}

double trig_product_f64(bool sin1, long m1, long n1, bool sin2, long m2, long n2) {
  mpfr_t a, b;
  mpfr_inits2(256, a, b, static_cast<mpfr_ptr>(nullptr));
  auto trig = [](mpfr_t x, bool sine, long m, long n) {
    mpfr_const_pi(x, MPFR_RNDN);
    mpfr_mul_si(x, x, 2 * (m % n), MPFR_RNDN);
    mpfr_div_si(x, x, n, MPFR_RNDN);
    if (sine) mpfr_sin(x, x, MPFR_RNDN);
    else mpfr_cos(x, x, MPFR_RNDN);
  };
  trig(a, sin1, m1, n1);
  trig(b, sin2, m2, n2);
  mpfr_mul(a, a, b, MPFR_RNDN);
  mpfr_abs(a, a, MPFR_RNDN);
  const double d = mpfr_get_d(a, MPFR_RNDN);
  mpfr_clears(a, b, static_cast<mpfr_ptr>(nullptr));
  return d;
}

std::vector<HeldValue> rader_hermitian_prime(RealKernel& K, const HermitianSpectrum& Y,
                                             const RaderHermitianPrime& module) {
  const int p = module.p, h = (p - 1) / 2, r = module.r;
  if (Y.length != p) throw std::runtime_error(K.kernel().name + ": RaderWinograd_" + std::to_string(p) + "_H of another length");
  HeldNames v{{"X0", Y.bins[0].re}};
  for (int k = 1; k <= h; ++k) {
    v["R" + std::to_string(k)] = Y.bins[k].re;
    v["I" + std::to_string(k)] = Y.bins[k].im;
  }
  const std::vector<int> bins = rader_order(p);
  for (int q = 0; q < h; ++q) {
    const int kq = bins[q], j = kq <= h ? kq : p - kq;
    v["aR" + std::to_string(q)] = Y.bins[j].re;
    v["aI" + std::to_string(q)] = kq <= h ? Y.bins[j].im : negated(Y.bins[j].im);
  }
  module.forward(K, v);

  // The forward bins formed inside the product steps: their terms.
  std::map<std::string, std::vector<SumTerm>> summed;
  for (const auto& [name, formula] : module.parts_in_steps) {
    if (v.count(name)) throw std::runtime_error(K.kernel().name + ": " + name + " is formed inside its steps");
    const bool neg = !formula.empty() && formula[0] == '-';
    SumExpr e = parse_sum(neg ? formula.substr(1) : formula, [](const std::string&) { return false; });
    if (e.terms.size() == 1 && e.terms[0].group) e = *e.terms[0].group;
    std::vector<SumTerm>& terms = summed[name];
    for (const SumExpr::Term& t : e.terms) {
      if (t.group || !t.constant.empty()) throw std::runtime_error(K.kernel().name + ": " + name + " is a plain sum");
      terms.push_back(term(at(v, t.name), neg ? -t.sign : t.sign));
    }
  }
  // One product step: the sum of the signed products of the given parts.
  auto product_step = [&](const std::vector<std::pair<std::string, std::string>>& factors, const std::vector<int>& signs) {
    std::vector<SumTerm> plain;
    bool inside = false;
    for (size_t j = 0; j < factors.size(); ++j)
      if (summed.count(factors[j].second)) inside = true;
    if (!inside) {
      for (size_t j = 0; j < factors.size(); ++j)
        plain.push_back(term(factors[j].first, at(v, factors[j].second), signs[j]));
      return held_sum(K, plain);
    }
    // "c0*u0 +- c1*u1", a term of positive sign first; with every sign
    // negative, the step of the positive terms held negated. A summed
    // operand keeps its own terms, so that every step that takes it forms
    // the same sum.
    const bool all_negative = std::all_of(signs.begin(), signs.end(), [](int s) { return s < 0; });
    std::vector<size_t> order;
    for (size_t j = 0; j < factors.size(); ++j)
      if (all_negative || signs[j] > 0) order.push_back(j);
    for (size_t j = 0; j < factors.size(); ++j)
      if (!all_negative && signs[j] < 0) order.push_back(j);
    HeldNames names;
    InStepSums in_step;
    std::string formula;
    for (size_t n = 0; n < order.size(); ++n) {
      const size_t j = order[n];
      const std::string u = "u" + std::to_string(j);
      const bool minus = !all_negative && signs[j] < 0;
      formula += (n ? (minus ? " - " : " + ") : "") + factors[j].first + "*" + u;
      auto it = summed.find(factors[j].second);
      if (it == summed.end()) {
        names[u] = at(v, factors[j].second);
        continue;
      }
      names[u] = it->second.front().v;  // the name only binds; the step takes the sum
      in_step[u] = it->second;
    }
    const HeldValue h = held_formula(K, formula, names, in_step);
    return all_negative ? negated(h) : h;
  };

  auto cname = [&module](const std::string& name) {
    auto it = module.constant_names.find(name);
    return it == module.constant_names.end() ? name : it->second;
  };
  // Products with the kernel spectrum.
  put(K, v, "Z0", held_sum(K, {term(at(v, "X0")), term(cname("M0"), at(v, "A0r"), -1)}));
  const int sh = rader_hermitian_sign(p, h, last_is_imag(p), r);
  const std::string Ah = "A" + std::to_string(h);
  put(K, v, "Yh",
      last_is_imag(p) ? product_step({{cname("Mh"), Ah + "i"}}, {-sh}) : product_step({{cname("Mh"), Ah + "r"}}, {sh}));
  for (int k = 1; k < h; ++k) {
    const std::string i = std::to_string(k), re = cname(rader_pair_name(false, k)), im = cname(rader_pair_name(true, k));
    const std::string ar = "A" + i + "r", ai = "A" + i + "i";
    const int sr = rader_hermitian_sign(p, k, false, r), si = rader_hermitian_sign(p, k, true, r);
    put(K, v, "al" + i, product_step({{re, ar}, {im, ai}}, {sr, -si}));
    put(K, v, "be" + i, product_step({{im, ar}, {re, ai}}, {si, sr}));
  }
  module.inverse(K, v);

  std::vector<HeldValue> x(p);
  define(K, v, "x0", "X0 + A0r");
  x[0] = v.at("x0");
  const std::vector<int> out = rader_output_indices(p);
  for (int m = 0; m < p - 1; ++m) x[out[m]] = at(v, "y" + std::to_string(m));
  return x;
}

// ---------------------------------------------------------------- DirectSymmetric rows

namespace {

std::string idx(const std::string& name, const char* part, int i) { return name + part + std::to_string(i); }

}  // namespace

DirectRows direct_symmetric_rows_r(RealKernel& K, const std::vector<HeldValue>& v, const std::string& name,
                                   bool form_sum) {
  const int L = static_cast<int>(v.size()), M = (L - 1) / 2;
  std::vector<HeldValue> sv(M + 1), dv(M + 1);
  for (int u = 1; u <= M; ++u) {
    sv[u] = held_sum(K, {term(v[u]), term(v[L - u])});
    K.label(sv[u].node, idx(name, "s", u));
    dv[u] = held_sum(K, {term(v[u]), term(v[L - u], -1)});
    K.label(dv[u].node, idx(name, "d", u));
  }
  DirectRows out;
  out.pair_sums.assign(sv.begin() + 1, sv.end());
  out.sum = v[0];
  if (form_sum) {
    for (int u = 1; u <= M; ++u) out.sum = held_sum(K, {term(out.sum), term(sv[u])});
    K.label(out.sum.node, name + "0");
  }
  for (int j = 1; j <= M; ++j) {
    std::vector<SumTerm> c{term(v[0])}, s;
    for (int u = 1; u <= M; ++u) {
      const TableTrig tc = table_cos(K, static_cast<long>(u) * j, L), ts = table_sin(K, static_cast<long>(u) * j, L);
      c.push_back(term(tc.entry, sv[u], tc.sign));
      s.push_back(term(ts.entry, dv[u], ts.sign));
    }
    out.cos_rows.push_back(held_sum(K, c));
    K.label(out.cos_rows.back().node, idx(name, "c", j));
    out.sin_rows.push_back(held_sum(K, s));
    K.label(out.sin_rows.back().node, idx(name, "n", j));
  }
  return out;
}

std::vector<HeldValue> direct_symmetric_rows_h(RealKernel& K, HeldValue w0, const std::vector<HeldComplex>& bins,
                                               const std::string& name, bool base_last) {
  const int M = static_cast<int>(bins.size()), L = 2 * M + 1;
  std::vector<HeldValue> w(L);
  w[0] = base_last ? bins[0].re : w0;
  for (size_t j = base_last ? 1 : 0; j < bins.size(); ++j) w[0] = held_sum(K, {term(w[0]), term(bins[j].re)});
  if (base_last) w[0] = held_sum(K, {term(w[0]), term(w0)});
  K.label(w[0].node, name + "0");
  for (int m = 1; m <= M; ++m) {
    std::vector<SumTerm> c, s;
    if (!base_last) c.push_back(term(w0));
    for (int j = 1; j <= M; ++j) {
      const TableTrig tc = table_cos(K, static_cast<long>(j) * m, L), ts = table_sin(K, static_cast<long>(j) * m, L);
      c.push_back(term(tc.entry, bins[j - 1].re, tc.sign));
      s.push_back(term(ts.entry, bins[j - 1].im, ts.sign));
    }
    if (base_last) c.push_back(term(w0));
    const HeldValue cm = held_sum(K, c), sm = held_sum(K, s);
    K.label(cm.node, idx(name, "c", m));
    K.label(sm.node, idx(name, "n", m));
    w[m] = held_sum(K, {term(cm), term(sm, -1)});
    w[L - m] = held_sum(K, {term(cm), term(sm)});
  }
  return w;
}

std::vector<HeldComplex> direct_symmetric_rows_inverse(RealKernel& K, const std::vector<HeldComplex>& z,
                                                       const std::string& name, bool form_sum,
                                                       std::vector<HeldComplex>* pair_sums) {
  const int L = static_cast<int>(z.size()), M = (L - 1) / 2;
  std::vector<HeldComplex> ps(M + 1), pd(M + 1);
  for (int f = 1; f <= M; ++f) {
    ps[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re)}), held_sum(K, {term(z[f].im), term(z[L - f].im)})};
    pd[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re, -1)}),
             held_sum(K, {term(z[f].im), term(z[L - f].im, -1)})};
  }
  if (pair_sums) pair_sums->assign(ps.begin() + 1, ps.end());
  std::vector<HeldComplex> out(L);
  out[0] = z[0];
  if (form_sum) {
    for (int f = 1; f <= M; ++f)
      out[0] = {held_sum(K, {term(out[0].re), term(ps[f].re)}), held_sum(K, {term(out[0].im), term(ps[f].im)})};
    K.label(out[0].re.node, name + "0r");
    K.label(out[0].im.node, name + "0i");
  }
  for (int v = 1; v <= M; ++v) {
    std::vector<SumTerm> cr{term(z[0].re)}, ci{term(z[0].im)}, sr, si;
    for (int f = 1; f <= M; ++f) {
      const TableTrig tc = table_cos(K, static_cast<long>(f) * v, L), ts = table_sin(K, static_cast<long>(f) * v, L);
      cr.push_back(term(tc.entry, ps[f].re, tc.sign));
      ci.push_back(term(tc.entry, ps[f].im, tc.sign));
      sr.push_back(term(ts.entry, pd[f].re, ts.sign));
      si.push_back(term(ts.entry, pd[f].im, ts.sign));
    }
    const HeldComplex c{held_sum(K, cr), held_sum(K, ci)}, s{held_sum(K, sr), held_sum(K, si)};
    out[v] = {held_sum(K, {term(c.re), term(s.im, -1)}), held_sum(K, {term(c.im), term(s.re)})};
    out[L - v] = {held_sum(K, {term(c.re), term(s.im)}), held_sum(K, {term(c.im), term(s.re, -1)})};
  }
  return out;
}

// -------------------------------- the transforms of length p-1 split in halves

namespace {

std::string num(int k) { return std::to_string(k); }

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_H (halves): no value " + name);
  return it->second;
}

HeldValue add(RealKernel& K, HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); }

}  // namespace

RaderHermitianPrime rader_hermitian_halves(const RaderHalves& halves) {
  const int p = halves.p, h = (p - 1) / 2, nb = (h - 1) / 2;
  if (p % 4 != 3) throw std::runtime_error("RaderWinograd_H (halves): p must be 3 mod 4");

  auto forward = [halves, h, nb](RealKernel& K, HeldNames& v) {
    // u[q] = r[q]; v[q] = (-1)^q s[q]: r_q = (-g)^q is g^q or its mirror.
    std::vector<HeldValue> u(h), w(h);
    for (int q = 0; q < h; ++q) {
      u[q] = take(v, "aR" + num(q));
      const HeldValue s = take(v, "aI" + num(q));
      w[q] = q % 2 ? negated(s) : s;
    }
    const RealSpectrum U = halves.forward(K, u, false);
    const RealSpectrum V = halves.forward(K, w, true);
    v["A0r"] = U[0].re;
    v["A" + num(h) + "i"] = V[0].re;
    for (int j = 1; j <= nb; ++j) {
      v["A" + num(2 * j) + "r"] = U[j].re;
      v["A" + num(2 * j) + "i"] = U[j].im;
      // A[h - 2j] = i conj V[j].
      v["A" + num(h - 2 * j) + "r"] = V[j].im;
      v["A" + num(h - 2 * j) + "i"] = V[j].re;
    }
  };

  auto inverse = [halves, p, h, nb](RealKernel& K, HeldNames& v) {
    const HeldValue Z0 = take(v, "Z0"), Yh = take(v, "Yh");
    auto bin = [&v](int k) -> HeldComplex { return {take(v, "al" + num(k)), take(v, "be" + num(k))}; };
    // Zc[j] = 2Y[2j]; -Zs[j] = conj 2Y[h - 2j]; -Ys0 = Yh.
    std::vector<HeldComplex> first{{Z0, HeldValue{}}}, second;
    if (halves.join_before) {
      second.push_back({add(K, Z0, Yh, -1), HeldValue{}});  // Yn0 = Yc0 + Ys0
      first[0].re = add(K, Z0, Yh, +1);                    // Yr0 = Yc0 - Ys0
      for (int j = 1; j <= nb; ++j) {
        const HeldComplex c = bin(2 * j), s = bin(h - 2 * j);
        first.push_back({add(K, c.re, s.re, +1), add(K, c.im, s.im, -1)});   // Zc - Zs
        second.push_back({add(K, c.re, s.re, -1), add(K, c.im, s.im, +1)});  // Zc + Zs
      }
    } else {
      second.push_back({Yh, HeldValue{}});
      for (int j = 1; j <= nb; ++j) {
        first.push_back(bin(2 * j));
        second.push_back(conj(bin(h - 2 * j)));
      }
    }
    const std::vector<HeldValue> a = halves.inverse(K, hermitian_spectrum(h, first), false);
    const std::vector<HeldValue> b = halves.inverse(K, hermitian_spectrum(h, second), true);
    // Module output n (root power 2) is the value at m = -2n mod h.
    std::vector<HeldValue> ya(h), yb(h);
    for (int n = 0; n < h; ++n) {
      const int m = ((-2 * n) % h + h) % h;
      ya[m] = a[n];
      yb[m] = b[n];
    }
    // The frame's y[i] is x[g^-i mod p].
    const std::vector<int> out = rader_output_indices(p);
    std::vector<int> slot(p, -1);
    for (int i = 0; i < p - 1; ++i) slot[out[i]] = i;
    const long g = smallest_primitive_root(p);
    long r = 1;
    for (int m = 0; m < h; ++m, r = r * (p - g) % p) {
      HeldValue sq = ya[m], nsq = yb[m];
      if (!halves.join_before) {
        // b = -ys: x[r_m] = yc - ys, x[p - r_m] = yc + ys.
        sq = add(K, ya[m], yb[m], +1);
        nsq = add(K, ya[m], yb[m], -1);
      }
      v["y" + num(slot[r])] = sq;
      v["y" + num(slot[p - r])] = nsq;
    }
  };
  return {p, 1, forward, inverse};
}

// =============================================================================
// Modules of single lengths
// =============================================================================

// ------------------------------------------------------------- RaderWinograd_5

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

// ----------------------------------- RaderWinograd_11_H and RaderWinograd_13_H

const std::vector<std::string>& rader_winograd_h_constant_names(int p) {
  static const std::vector<std::string> n11 = {"c1",  "c2",  "s1",  "s2",  "M0",  "M5",  "re1",
                                               "im1", "re2", "im2", "re3", "im3", "re4", "im4"};
  static const std::vector<std::string> n13 = {"half", "h",   "M0",  "M6",  "re1",  "im1",  "re2",  "im2", "re3",
                                               "im3",  "re4", "im4", "re5", "im5", "hre2", "him2", "hre4", "him4"};
  if (p == 11) return n11;
  if (p == 13) return n13;
  throw std::runtime_error("RaderWinograd_H is written for 11 and 13");
}

double rader_winograd_h_constant(int p, const std::string& name) {
  const long L = p - 1;
  double v = 0;
  if (p == 11 && name == "c1") v = cos2pi_f64(1, 5);
  else if (p == 11 && name == "c2") v = -cos2pi_f64(2, 5);
  else if (p == 11 && name == "s1") v = sin2pi_f64(1, 5);
  else if (p == 11 && name == "s2") v = sin2pi_f64(2, 5);
  else if (p == 13 && name == "half") v = 0.5;
  else if (p == 13 && name == "h") v = sin2pi_f64(1, 3);
  else if (name == "M0") v = recip_f64(L);
  else if (name == "M" + std::to_string(L / 2)) {
    // B[L/2] = i*sqrt(11) for 11 and sqrt(13) for 13. The forward spectrum
    // (rader_spectrum_f64) is the conjugate of this one; magnitudes
    // agree.
    v = std::fabs(rader_spectrum_f64(p, static_cast<int>(L / 2), p == 11, 1, L));
  } else if ((name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0) && name.size() == 3) {
    const int k = name[2] - '0';
    v = std::fabs(rader_spectrum_f64(p, k, name[0] == 'i', 2, L));
  } else {
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H has no rule for " + name);
  }
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

namespace {

// The spectrum component a multiplier name stands for: re<k>, im<k>, or
// M<L/2> (the imaginary part of B[5] for 11).
bool multiplier_component(int p, const std::string& name, int& k, bool& imag) {
  const long L = p - 1;
  if (name == "M" + std::to_string(L / 2)) {
    k = static_cast<int>(L / 2);
    imag = p == 11;
    return true;
  }
  if ((name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0) && name.size() == 3) {
    k = name[2] - '0';
    imag = name[0] == 'i';
    return true;
  }
  return false;
}

// +1 or -1: the sign of the component of B_r over that of B_1, by which a
// term of the plain program changes when its multiplier is the raised one.
int raised_sign(int p, const std::string& name, int r) {
  int k = 0;
  bool imag = false;
  if (!multiplier_component(p, name, k, imag)) return +1;
  const double plain = rader_inverse_spectrum_f64(p, 1, k, imag, 1, 1), raised = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (plain == 0 || raised == 0) throw std::runtime_error("RaderWinograd_H: a vanishing multiplier " + name);
  return (plain < 0) == (raised < 0) ? +1 : -1;
}

HeldNames rader_names(RealKernel& K, const HermitianSpectrum& Y, int p,
                      const std::map<std::string, std::string>& entries = {}) {
  if (Y.length != p) throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H: wrong spectrum length");
  for (const std::string& c : rader_winograd_h_constant_names(p)) {
    const auto e = entries.find(c);
    const std::string& entry = e == entries.end() ? c : e->second;
    if (!K.has_constant(entry)) throw std::runtime_error(K.kernel().name + " lacks the constant " + entry);
  }
  HeldNames v{{"r0", Y.bins[0].re}};
  for (int k = 1; k <= Y.inner(); ++k) {
    if (!Y.im_doubled[k]) throw std::runtime_error("RaderWinograd_H takes doubled bins");
    v["a" + std::to_string(k)] = Y.bins[k].re;
    v["b" + std::to_string(k)] = Y.bins[k].im;
  }
  return v;
}

struct Assignment {
  const char* name;
  const char* formula;
};

void run(RealKernel& K, HeldNames& v, const std::vector<Assignment>& program) {
  for (const Assignment& a : program) define(K, v, a.name, a.formula);
}

// Outputs y[0 .. p-1] from the named values "x0" .. "x<p-1>".
std::vector<HeldValue> outputs(const HeldNames& v, int p) {
  std::vector<HeldValue> y;
  for (int n = 0; n < p; ++n) y.push_back(v.at("x" + std::to_string(n)));
  return y;
}

}  // namespace

double rader_winograd_h_constant(int p, const std::string& name, int r) {
  int k = 0;
  bool imag = false;
  if (r == 1 || !multiplier_component(p, name, k, imag)) return rader_winograd_h_constant(p, name);
  const long L = p - 1;
  // 2*|B_r[k]|/(p-1) for the frequency pairs, |B_r[L/2]|/(p-1) for the last.
  const double v = std::fabs(rader_inverse_spectrum_f64(p, r, k, imag, k == L / 2 ? 1 : 2, L));
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r,
                                          const RaderWinograd11H& form) {
  HeldNames v = rader_names(K, Y, 11);
  // Half sequence in Rader order: y = (a1, a2, a4, a3, a5),
  // z = (b1, b2, b4, -b3, b5) (bin 8 = conj bin 3).
  std::vector<Assignment> program =
      {
          // Even frequencies: 5-point transform of y.
          {"e1", "a2 + a5"},
          {"d1", "a2 - a5"},
          {"e2", "a3 + a4"},
          {"d2", "a3 - a4"},
          {"E0", "(e1 + a1) + e2"},
          {"E1r", "(c1*e1 + a1) - c2*e2"},
          {"E1i", "s1*d1 - s2*d2"},
          {"E2r", "(a1 - c2*e1) + c1*e2"},
          {"E2i", "s2*d1 + s1*d2"},
          // Odd frequencies: 5-point transform of (-1)^q z[q] = (b1, -b2, b4, b3, b5).
          {"f1", "b5 - b2"},
          {"f2", "b3 + b4"},
          {"f3", "b2 + b5"},
          {"f4", "b3 - b4"},
          {"Z0", "(b1 + f1) + f2"},
          {"O1r", "(c1*f1 + b1) - c2*f2"},
          {"O1i", "s1*f3 + s2*f4"},
          {"O2r", "(b1 - c2*f1) + c1*f2"},
          {"O2i", "s1*f4 - s2*f3"},
          // Multipliers.
          {"t", "r0 - M0*E0"},
          {"zh", "M5*Z0"},
          {"u", "t + zh"},
          {"v", "t - zh"},
          {"PA1r", "re2*E1r + im2*E1i"},
          {"PA1i", "re2*E1i - im2*E1r"},
          {"PA2r", "re4*E2r + im4*E2i"},
          {"PA2i", "re4*E2i - im4*E2r"},
          {"PO1r", "im3*O1r - re3*O1i"},
          {"PO1i", "re3*O1r + im3*O1i"},
          {"PO2r", "re1*O2r + im1*O2i"},
          {"PO2i", "re1*O2i - im1*O2r"},
          // Even and odd products combined.
          {"p1", "PA1r + PO1r"},
          {"m1", "PA1r - PO1r"},
          {"q1", "PA1i + PO1i"},
          {"w1", "PA1i - PO1i"},
          {"p2", "PO2i + PA2r"},
          {"m2", "PA2r - PO2i"},
          {"q2", "PO2r + PA2i"},
          {"w2", "PA2i - PO2r"},
          // Two 5-point real-output transforms: on v for the outputs x[2^m]
          // of even m, on u for odd m.
          {"x0", "E0 + r0"},
          {"x1", "(v + p1) + p2"},
          {"ca", "(v - c2*p1) + c1*p2"},
          {"cb", "(c1*p1 + v) - c2*p2"},
          {"sa", "s1*w2 - s2*w1"},
          {"sb", "s1*w1 + s2*w2"},
          {"x9", "cb - sb"},
          {"x5", "cb + sb"},
          {"x3", "ca - sa"},
          {"x4", "ca + sa"},
          {"x10", "(u + m1) + m2"},
          {"cc", "(u - c2*m1) + c1*m2"},
          {"sc", "s1*q2 - s2*q1"},
          {"cd", "(c1*m1 + u) - c2*m2"},
          {"sd", "s1*q1 + s2*q2"},
          {"x7", "cc + sc"},
          {"x8", "cc - sc"},
          {"x2", "cd - sd"},
          {"x6", "cd + sd"},
      };
  if (!form.raised && !form.z0_in_step) {
    run(K, v, program);
    return rotate_outputs(outputs(v, 11), r);
  }
  if (!form.raised && r != 1) throw std::runtime_error("RaderWinograd_11_H: a rotated module takes raised multipliers");
  const int rr = form.raised ? r : 1;
  // The last frequency's multiplier changes sign with the root: then u and v
  // exchange their formulas, zh staying the positive product.
  const bool m5_flipped = raised_sign(11, "M5", rr) < 0;
  for (const Assignment& a : program) {
    const std::string name = a.name;
    if (name == "Z0" && form.z0_in_step) continue;  // formed inside the step of zh
    if (name == "zh" && form.z0_in_step) {
      // Z0 stands for the sum formed inside the step; the name only binds.
      v["Z0"] = v.at("b1");
      define(K, v, "zh", "M5*Z0", {{"Z0", {term(v.at("b1")), term(v.at("f1")), term(v.at("f2"))}}});
      continue;
    }
    if (m5_flipped && (name == "u" || name == "v")) {
      define(K, v, name, name == "u" ? "t - zh" : "t + zh");
      continue;
    }
    const SumExpr e = parse_sum(a.formula, [&K](const std::string& c) { return K.has_constant(c); });
    bool flipped = false;
    for (const SumExpr::Term& t : e.terms)
      if (!t.constant.empty() && t.constant != "M5" && raised_sign(11, t.constant, rr) < 0) flipped = true;
    if (!flipped) {
      define(K, v, name, a.formula);
      continue;
    }
    // A multiplier step with a changed sign: its terms with their new signs
    // (the sign rule of held_sum orders a sum that starts negative).
    std::vector<SumTerm> terms;
    for (const SumExpr::Term& t : e.terms) {
      if (t.group) throw std::runtime_error("RaderWinograd_11_H: a raised multiplier in a grouped sum");
      terms.push_back(term(t.constant, v.at(t.name), t.sign * raised_sign(11, t.constant, rr)));
    }
    const HeldValue h = held_sum(K, terms);
    K.label(h.node, name);
    v[name] = h;
  }
  // The program's outputs are those of the raised root in its own order.
  return outputs(v, 11);
}

namespace {

// The program of RaderWinograd_13_H for the root power 1.
const std::vector<Assignment>& program_13() {
  // Half sequence in Rader order: y = (a1, a2, a4, a5, a3, a6),
  // z = (b1, b2, b4, -b5, b3, b6) (bin 8 = conj bin 5); cosets of {1, 3, 9}
  // on it: (1, 3, 4) and (5, 2, 6).
  static const std::vector<Assignment> program =
      {
          // Real parts: a 3-point transform per coset, their sum and difference.
          {"e1", "a4 + a3"},
          {"P0", "e1 + a1"},
          {"P1", "a1 - e1*half"},
          {"d1", "a4 - a3"},
          {"P2", "d1*h"},
          {"e2", "a6 + a2"},
          {"Q0", "e2 + a5"},
          {"Q1", "a5 - e2*half"},
          {"d2", "a6 - a2"},
          {"Q2", "d2*h"},
          {"Sc", "P1 + Q1"},
          {"Dc", "P1 - Q1"},
          {"Ss", "P2 + Q2"},
          {"Ds", "Q2 - P2"},
          {"S0", "P0 + Q0"},
          {"D0", "P0 - Q0"},
          // Imaginary parts: z[q] turned by exp(+2*pi*i*q/12), q and q + 3
          // added, then a complex 3-point transform with exp(+2*pi*i/3).
          {"U1", "b2*half + b3*h"},
          {"V1", "h*b2 - half*b3"},
          {"V2", "half*b4 - h*b6"},
          {"U2", "b4*h + b6*half"},
          {"V", "V1 + V2"},
          {"U", "U1 + U2"},
          {"T0r", "V + b1"},
          {"T0i", "U - b5"},
          {"Mr", "b1 - V*half"},
          {"Mi", "b5 + U*half"},
          {"Ud", "U1 - U2"},
          {"Nr", "Ud*h"},
          {"Vd", "V1 - V2"},
          {"Ni", "Vd*h"},
          {"T1r", "Mr - Nr"},
          {"T2r", "Mr + Nr"},
          {"T1i", "Ni - Mi"},
          {"T2i", "Mi + Ni"},
          // Multipliers (K4h, K2h already times h for the next stage).
          {"Y0", "r0 - M0*S0"},
          {"Y6", "D0*M6"},
          {"K4r", "re4*Sc - im4*Ss"},
          {"K4h", "Sc*him4 + Ss*hre4"},
          {"K2r", "re2*Dc - im2*Ds"},
          {"K2h", "Dc*him2 + Ds*hre2"},
          {"L1a", "im1*T0r + re1*T0i"},
          {"L1b", "T0r*re1 - T0i*im1"},
          {"L3a", "T2r*re3 - T2i*im3"},
          {"L3b", "im3*T2r + re3*T2i"},
          {"L5a", "T1i*im5 - T1r*re5"},
          {"L5b", "im5*T1r + re5*T1i"},
          // Even part: 3-point real-output transforms on Y0 (frequency 4)
          // and Y6 (frequency 2), their sum and difference.
          {"Ea", "Y0 - K4r*half"},
          {"Eb", "Y0 + K4r"},
          {"Ec", "Ea - K4h"},
          {"Ed", "Ea + K4h"},
          {"Fa", "Y6 - K2r*half"},
          {"Fb", "K2r + Y6"},
          {"Fc", "Fa - K2h"},
          {"Fd", "Fa + K2h"},
          {"G0", "Eb + Fb"},
          {"G3", "Eb - Fb"},
          {"G4", "Ed + Fc"},
          {"G1", "Ed - Fc"},
          {"G2", "Ec + Fd"},
          {"G5", "Ec - Fd"},
          // Odd part.
          {"Ha", "L5b - L1a"},
          {"Hb", "L1b + L5a"},
          {"O3", "L3a - Hb"},
          {"Hg", "L1b - L5a"},
          {"Hc", "Hg*h"},
          {"Hd", "L3a + Hb*half"},
          {"He", "L3b + Ha*half"},
          {"O4", "He + Hc"},
          {"O2", "Hc - He"},
          {"Hh", "L1a + L5b"},
          {"Hf", "Hh*h"},
          {"O5", "Hd - Hf"},
          {"O1", "Hd + Hf"},
          {"O0", "Ha - L3b"},
          // Outputs: G_m, O_m give the pair x[2^m], x[13 - 2^m].
          {"x0", "S0 + r0"},
          {"x1", "O0 + G0"},
          {"x12", "G0 - O0"},
          {"x2", "G1 - O1"},
          {"x11", "O1 + G1"},
          {"x4", "G2 - O2"},
          {"x9", "O2 + G2"},
          {"x8", "O3 + G3"},
          {"x5", "G3 - O3"},
          {"x3", "G4 - O4"},
          {"x10", "O4 + G4"},
          {"x6", "G5 - O5"},
          {"x7", "O5 + G5"},
      };
  return program;
}

// The sign change of a multiplier's terms under the raised root; the
// h-products hre<k>, him<k> change with their multiplier.
int raised_term_sign(int p, const std::string& name, int r) {
  if (name.rfind("hre", 0) == 0 || name.rfind("him", 0) == 0) return raised_sign(p, name.substr(1), r);
  return raised_sign(p, name, r);
}

// Runs a program with the multipliers of the root power r: a step whose
// multiplier terms change sign takes its terms with their new signs (the
// sign rule of held_sum exchanges its addition or subtraction, or swaps its
// operands, and may hold the value negated for the steps that take it).
// The formula with each constant name that `entries` lists replaced by its
// table entry.
std::string with_entries(const std::string& formula, const std::map<std::string, std::string>& entries) {
  if (entries.empty()) return formula;
  std::string out, word;
  auto flush = [&] {
    const auto e = entries.find(word);
    out += e == entries.end() ? word : e->second;
    word.clear();
  };
  for (char ch : formula) {
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
      word += ch;
      continue;
    }
    flush();
    out += ch;
  }
  flush();
  return out;
}

void run_raised(RealKernel& K, HeldNames& v, const std::vector<Assignment>& program, int p, int r,
                const FormOverrides& overrides, const std::map<std::string, std::string>& entries,
                const std::set<std::string>& in_steps) {
  // The module's name of a table entry, for the sign of its component.
  std::map<std::string, std::string> module_name;
  for (const auto& [name, entry] : entries) module_name[entry] = name;
  auto own_name = [&](const std::string& entry) {
    const auto m = module_name.find(entry);
    return m == module_name.end() ? entry : m->second;
  };
  InStepSums summed;
  for (const Assignment& a : program) {
    auto own = overrides.find(a.name);
    if (own != overrides.end()) {
      define(K, v, a.name, own->second, summed);
      continue;
    }
    const std::string formula = with_entries(a.formula, entries);
    const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
    if (in_steps.count(a.name)) {
      // Not formed: the steps that take it form the sum of its terms.
      std::vector<SumTerm>& terms = summed[a.name];
      for (const SumExpr::Term& t : e.terms) {
        if (t.group || !t.constant.empty()) throw std::runtime_error(std::string("RaderWinograd_H: ") + a.name + " is no plain sum");
        terms.push_back(term(v.at(t.name), t.sign));
      }
      v[a.name] = terms.front().v;  // the name only binds
      continue;
    }
    bool flipped = false;
    for (const SumExpr::Term& t : e.terms)
      if (!t.constant.empty() && raised_term_sign(p, own_name(t.constant), r) < 0) flipped = true;
    if (!flipped) {
      define(K, v, a.name, formula, summed);
      continue;
    }
    std::vector<SumTerm> terms;
    bool inside = false;
    for (const SumExpr::Term& t : e.terms) {
      if (t.group) throw std::runtime_error("RaderWinograd_H: a raised multiplier in a grouped sum");
      const int sign = t.constant.empty() ? t.sign : t.sign * raised_term_sign(p, own_name(t.constant), r);
      terms.push_back(t.constant.empty() ? term(v.at(t.name), sign) : term(t.constant, v.at(t.name), sign));
      if (summed.count(t.name)) inside = true;
    }
    HeldValue h;
    if (!inside) {
      h = held_sum(K, terms);
    } else {
      // The step written with its new signs, a term of positive sign first
      // (every sign negative: the step of the magnitudes, held negated).
      bool all_negative = true;
      for (const SumExpr::Term& t : e.terms) {
        const int sign = t.constant.empty() ? t.sign : t.sign * raised_term_sign(p, own_name(t.constant), r);
        if (sign > 0) all_negative = false;
      }
      std::string step;
      for (int pass = 0; pass < 2; ++pass)
        for (size_t j = 0; j < e.terms.size(); ++j) {
          const SumExpr::Term& t = e.terms[j];
          const int sign = terms[j].sign;
          if ((pass == 0) != (all_negative || sign > 0)) continue;
          if (!step.empty()) step += !all_negative && sign < 0 ? " - " : " + ";
          step += t.constant.empty() ? t.name : t.constant + "*" + t.name;
        }
      h = held_formula(K, step, v, summed);
      if (all_negative) h = negated(h);
    }
    K.label(h.node, a.name);
    v[a.name] = h;
  }
}

}  // namespace

std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  HeldNames v = rader_names(K, Y, 13);
  run(K, v, program_13());
  return rotate_outputs(outputs(v, 13), r);
}

std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides,
                                                  const std::set<std::string>& in_steps) {
  return rader_winograd_13_h_raised_entries(K, Y, r, {}, overrides, in_steps);
}

std::vector<HeldValue> rader_winograd_13_h_raised_entries(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                          const std::map<std::string, std::string>& entries,
                                                          const FormOverrides& overrides,
                                                          const std::set<std::string>& in_steps) {
  const std::vector<std::string>& names = rader_winograd_h_constant_names(13);
  for (const auto& e : entries)
    if (std::find(names.begin(), names.end(), e.first) == names.end())
      throw std::runtime_error("RaderWinograd_13_H has no constant " + e.first);
  HeldNames v = rader_names(K, Y, 13, entries);
  for (const auto& o : overrides)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const Assignment& a) { return o.first == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + o.first);
  for (const std::string& name : in_steps)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const Assignment& a) { return name == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + name);
  run_raised(K, v, program_13(), 13, r, overrides, entries, in_steps);
  return outputs(v, 13);
}

// ------------------------------------------------------------ RaderWinograd_13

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

// ---------------------------------------------------------- RaderWinograd_13_R

const std::vector<std::string>& rader_winograd_13_r_constant_names() {
  static const std::vector<std::string> names = {"half", "c3", "k0", "a1", "b1", "a2", "b2", "a3",
                                                 "b3",   "a4", "b4", "b5", "a5", "k6", "h",  "t"};
  return names;
}

double rader_winograd_13_r_constant(const std::string& name) {
  // num/den times Re B[k] (imag false) or Im B[k].
  struct Spectral {
    int k;
    bool imag;
    long num, den;
  };
  static const std::map<std::string, Spectral> spectral = {
      {"k0", {0, false, -1, 12}}, {"a1", {1, false, 2, 12}}, {"b1", {1, true, -2, 12}}, {"a2", {2, false, 2, 12}},
      {"b2", {2, true, 2, 12}},   {"a3", {3, false, 2, 12}}, {"b3", {3, true, -2, 12}}, {"a4", {4, false, 2, 12}},
      {"b4", {4, true, 2, 12}},   {"b5", {5, true, 2, 12}},  {"a5", {5, false, -2, 12}}, {"k6", {6, false, 1, 12}},
  };
  double v;
  const double c3 = sin2pi_f64(1, 3);
  if (name == "half") v = 0.5;
  else if (name == "c3") v = c3;
  else if (name == "h") v = 0.5 * c3;
  else if (name == "t") v = c3 * c3;
  else {
    auto it = spectral.find(name);
    if (it == spectral.end()) throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
    const Spectral& s = it->second;
    v = rader_spectrum_f64(13, s.k, s.imag, s.num, s.den);
  }
  return expect_positive_constant(13, name, v);
}

RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, 13, x, root, 1, rader_winograd_13_r_constant_names());

  Bindings v{{"x0", x[0].node}};
  // A named value: a plain sum, or a step rounded once.
  auto def = [&](const std::string& name, const std::string& formula) {
    v[name] = K.label(K.value(formula, v), name);
  };
  auto bind = [&](const std::string& name, int node) { v[name] = K.label(node, name); };

  // Fold: coset j = (r, 3r, 9r), r = 2^(3j) mod 13.
  const int reps[4] = {1, 8, 12, 5};
  for (int j = 0; j < 4; ++j) {
    const int r = reps[j];
    const std::string n = std::to_string(j);
    bind("u", x[r].node);
    bind("p" + n, K.add(x[3 * r % 13].node, x[9 * r % 13].node));  // v + w
    bind("m" + n, K.sub(x[3 * r % 13].node, x[9 * r % 13].node));  // v - w
    def("S" + n, "u + p" + n);
    def("R" + n, "u - half*p" + n);
    def("I" + n, "c3*m" + n);
  }

  // 4-point stage: shared partial sums, then the bins.
  def("S02", "S0 + S2");
  def("S13", "S1 + S3");
  def("R02", "R0 + R2");
  def("R13", "R1 + R3");
  def("I02", "I0 + I2");
  def("I13", "I1 + I3");
  def("R0m2", "R0 - R2");
  def("I3m1", "I3 - I1");
  def("I2m0", "I2 - I0");
  def("R1m3", "R1 - R3");
  def("T0", "S02 + S13");
  def("T6", "S02 - S13");
  def("P", "S0 - S2");
  def("Q", "S1 - S3");
  def("U0", "R02 + R13");
  def("V0", "I02 + I13");
  def("U2", "R02 - R13");
  def("V2", "I13 - I02");
  def("E1", "R0m2 + I3m1");
  def("F1", "I2m0 - R1m3");
  def("E7", "R0m2 - I3m1");
  def("F7", "I2m0 + R1m3");

  // Product stage.
  def("Z0", "x0 - k0*T0");
  def("Z6", "k6*T6");
  def("g1r", "a1*E1 + b1*F1");
  def("g1i", "a1*F1 - b1*E1");
  def("g10r", "a2*U2 + b2*V2");
  def("g10i", "b2*U2 - a2*V2");
  def("g9r", "a3*P + b3*Q");
  def("g9i", "a3*Q - b3*P");
  def("g4r", "a4*U0 + b4*V0");
  def("g4i", "b4*U0 - a4*V0");
  def("g7r", "b5*F7 - a5*E7");
  def("g7i", "b5*E7 + a5*F7");

  // Output stage; a product of a difference takes the difference as a
  // single value.
  def("Zp", "Z0 + Z6");
  def("Zm", "Z0 - Z6");
  def("G", "g10r + g4r");
  def("H", "g4r - g10r");
  def("L1", "Zp - half*G");
  def("g4m10", "g4i - g10i");
  def("M1", "c3*g4m10");
  def("L2", "Zm - half*H");
  def("g10p4", "g10i + g4i");
  def("M2", "c3*g10p4");
  def("J", "g1i + g7i");
  def("W", "g1r + g7r");
  def("D", "g1i - g7i");
  def("O", "g9i - half*J");
  def("g7m1", "g7r - g1r");
  def("Oc", "c3*g7m1");
  def("K", "c3*D - half*W");
  def("Kq", "h*D + t*W");
  def("Kr", "half*K + g9r");

  auto sum = [&](const std::string& s, bool neg = false) { return HeldValue{K.value(s, v), neg}; };
  return {
      {sum("T0 + x0"), {}},
      {sum("Zp + G"), sum("g9i + J")},
      {sum("L2 + M2"), sum("K - g9r")},
      {sum("L1 + M1"), sum("O + Oc")},
      {sum("L1 - M1"), sum("O - Oc", true)},
      {sum("Zm + H"), sum("Kq - Kr")},
      {sum("L2 - M2"), sum("Kr + Kq", true)},
  };
}

// ------------------------------------------------------------ RaderWinograd_17

void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c) {
  if (x.size() != 17) throw std::runtime_error("RaderWinograd_17 needs 17 inputs");
  std::array<SV, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = x[power_mod(3, q, 17)];
  // Folds over the subgroups of order 2, 4 and 8, and the last level.
  std::array<SV, 8> s1, d1;
  for (int q = 0; q < 8; ++q) {
    s1[q] = R.add(a[q], a[q + 8]);
    d1[q] = R.sub(a[q], a[q + 8]);
  }
  std::array<SV, 4> s2, d2;
  for (int q = 0; q < 4; ++q) {
    s2[q] = R.add(s1[q], s1[q + 4]);
    d2[q] = R.sub(s1[q], s1[q + 4]);
  }
  std::array<SV, 2> s3, d3;
  for (int q = 0; q < 2; ++q) {
    s3[q] = R.add(s2[q], s2[q + 2]);
    d3[q] = R.sub(s2[q], s2[q + 2]);
  }
  const SV s4 = R.add(s3[0], s3[1]), d4 = R.sub(s3[0], s3[1]);
  out.real(0, R.add(x[0], s4));

  // The cosine and sine sums of the bins 1..7 on their levels.
  std::array<SV, 8> U, V;
  U[4] = d3[0];
  V[4] = d3[1];
  {
    const SV p1 = R.mul(d2[1], c.r), p3 = R.mul(d2[3], c.r);
    const SV t = R.sub(p1, p3), u = R.add(p1, p3);
    U[2] = R.add(d2[0], t);
    U[6] = R.sub(d2[0], t);
    V[2] = R.add(d2[2], u);
    V[6] = R.sub(u, d2[2]);
  }
  {
    const SV p2 = R.mul(d1[2], c.r), p6 = R.mul(d1[6], c.r);
    const SV t = R.sub(p2, p6), u = R.add(p2, p6);
    const SV e0 = R.add(d1[0], t), e1 = R.sub(d1[0], t), f0 = R.add(u, d1[4]), f1 = R.sub(u, d1[4]);
    const SV p3 = R.mul(d1[3], c.r), p7 = R.mul(d1[7], c.r);
    const SV t2 = R.sub(p3, p7), u2 = R.add(p3, p7);
    const SV o0 = R.add(d1[1], t2), o1 = R.sub(d1[1], t2), q0 = R.add(u2, d1[5]), q1 = R.sub(u2, d1[5]);
    const SV R1 = R.sub(R.mul(o0, c.c8), R.mul(q0, c.s8)), R1p = R.add(R.mul(o0, c.s8), R.mul(q0, c.c8));
    const SV R3 = R.sub(R.mul(o1, c.s8), R.mul(q1, c.c8)), R3p = R.add(R.mul(o1, c.c8), R.mul(q1, c.s8));
    U[1] = R.add(e0, R1);
    U[7] = R.sub(e0, R1);
    V[1] = R.add(f0, R1p);
    V[7] = R.sub(R1p, f0);
    U[3] = R.add(e1, R3);
    U[5] = R.sub(e1, R3);
    V[3] = R.add(f1, R3p);
    V[5] = R.sub(R3p, f1);
  }

  // Products: E_k = 2Re C*U + 2Im C*V, F_k = 2Im C*U - 2Re C*V.
  std::array<SV, 8> E, F;
  for (int k = 1; k <= 7; ++k) {
    const Multiplier& re = c.re[k - 1];
    const Multiplier& im = c.im[k - 1];
    E[k] = R.add(times(R, U[k], re), times(R, V[k], im));
    F[k] = R.sub(times(R, U[k], im), times(R, V[k], re));
  }
  const SV R0 = R.sub(x[0], R.mul(s4, c.inv16));
  const SV H = times(R, d4, c.c_8);

  // Real-coefficient parts, joined level by level.
  std::array<SV, 8> P;
  {
    const SV L0 = R.add(R0, H), L1 = R.sub(R0, H);
    const SV v0 = R.add(L0, E[4]), v2 = R.sub(L0, E[4]), v1 = R.add(L1, F[4]), v3 = R.sub(L1, F[4]);
    const SV e26p = R.add(E[2], E[6]), e26m = R.sub(E[2], E[6]);
    const SV f26p = R.add(F[2], F[6]), f26m = R.sub(F[2], F[6]);
    const SV re26 = R.mul(e26m, c.r), rf26 = R.mul(f26p, c.r);
    const SV h1 = R.add(re26, rf26), h3 = R.sub(rf26, re26);
    P[0] = R.add(v0, e26p);
    P[4] = R.sub(v0, e26p);
    P[2] = R.add(v2, f26m);
    P[6] = R.sub(v2, f26m);
    P[1] = R.add(v1, h1);
    P[5] = R.sub(v1, h1);
    P[3] = R.add(v3, h3);
    P[7] = R.sub(v3, h3);
  }

  // Imaginary-coefficient parts Q(m) = i*G(m) from the odd bins (G(m)
  // itself where the module hands on parts).
  std::array<SV, 8> Q;
  {
    auto times_i = [&c](Rcf& R, SV v) { return c.parts ? v : qfxgen::times_i(R, v); };
    auto times_ic = [&c](Rcf& R, SV v, const std::string& signed_pair) {
      if (!c.parts) return qfxgen::times_ic(R, v, signed_pair);
      return R.mul(v, signed_pair == c.c8_signed ? c.c8 : c.s8);
    };
    const SV ap = R.add(F[1], F[7]), bp = R.sub(E[1], E[7]), cp = R.add(F[3], F[5]), dp = R.sub(E[3], E[5]);
    Q[0] = times_i(R, R.add(ap, cp));
    Q[4] = times_i(R, R.sub(dp, bp));
    const SV ra = R.mul(R.sub(ap, cp), c.r), rb = R.mul(R.add(bp, dp), c.r);
    Q[2] = times_i(R, R.sub(ra, rb));
    Q[6] = times_i(R, R.sub(R.neg(ra), rb));
    const SV am = R.sub(F[1], F[7]), bm = R.add(E[1], E[7]), cm = R.sub(F[3], F[5]), dm = R.add(E[3], E[5]);
    const SV amd = R.sub(am, dm), cmb = R.sub(cm, bm), apd = R.add(am, dm), bpc = R.add(bm, cm);
    Q[1] = R.add(times_ic(R, amd, c.c8_signed), times_ic(R, cmb, c.s8_signed));
    Q[5] = R.sub(times_ic(R, cmb, c.c8_signed), times_ic(R, amd, c.s8_signed));
    Q[3] = R.sub(times_ic(R, apd, c.s8_signed), times_ic(R, bpc, c.c8_signed));
    Q[7] = R.sub(R.neg(times_ic(R, apd, c.c8_signed)), times_ic(R, bpc, c.s8_signed));
  }

  for (int m = 0; m < 8; ++m) {
    if (c.parts) {
      out.pair(static_cast<int>(power_mod(3, m, 17)), Pair{P[m], Q[m]});
      continue;
    }
    out.real(static_cast<int>(power_mod(3, m, 17)), R.add(P[m], Q[m]));
    out.real(static_cast<int>(power_mod(3, m + 8, 17)), R.sub(P[m], Q[m]));
  }
}

// ------------------------------------------------------------ RaderWinograd_19

namespace {

// The doubled product 2*F*b of a pair value F = a + i*b with the bin
// multipliers (2|Re B|, 2|Im B| and their signs): (re*a - im*b) + i*(im*a + re*b).
Pair spectrum_product(Rcf& R, const Pair& F, const Multiplier& re, const Multiplier& im) {
  return Pair{R.sub(times(R, F.a, re), times(R, F.b, im)), R.add(times(R, F.a, im), times(R, F.b, re))};
}

// A column of three pair values through a 3-point DFT with the root w3^(-+1):
// out0 = y0 + (y1 + y2), M = y0 - half*(y1 + y2), sD = s3*(y1 - y2);
// `forward`: out1 = M - i*sD, out2 = M + i*sD; else the two exchanged.
std::array<Pair, 3> three_point_column(Rcf& R, const std::array<Pair, 3>& y, const std::string& half,
                                       const std::string& s3, bool forward) {
  const Pair S = R.padd(y[1], y[2]), D = R.psub(y[1], y[2]);
  const Pair M = R.psub(y[0], R.pmul(S, half)), sD = R.pmul(D, s3);
  const Pair minus = R.padd(M, R.pmul_negi(sD)), plus = R.padd(M, R.pmul_i(sD));
  return {R.padd(y[0], S), forward ? minus : plus, forward ? plus : minus};
}

}  // namespace

void rader_winograd_19(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd19Consts& c) {
  if (x.size() != 19) throw std::runtime_error("RaderWinograd_19 needs 19 inputs");
  std::array<SV, 9> u, v;
  for (int q = 0; q < 9; ++q) {
    const SV a = x[power_mod(2, q, 19)], b = x[power_mod(2, q + 9, 19)];
    u[q] = R.add(a, b);
    v[q] = R.sub(a, b);
  }

  // ---- pair sums: F[k] = sum over q of u[q]*w9^(q*k), q = c + 3j, k = k1 + 3*k2.
  std::array<SV, 3> T;
  std::array<Pair, 3> Gam;
  for (int j = 0; j < 3; ++j) {
    const SV p = R.add(u[j + 3], u[j + 6]), d = R.sub(u[j + 6], u[j + 3]);
    T[j] = R.add(u[j], p);
    Gam[j] = Pair{R.sub(u[j], R.mul(p, c.half)), R.mul(d, c.s3)};  // alpha + i*beta
  }
  Gam[1] = R.rotate(Gam[1], 1, 9);
  Gam[2] = R.rotate(Gam[2], 2, 9);
  const SV T12 = R.add(T[1], T[2]);
  const SV F0 = R.add(T[0], T12);
  const Pair F3{R.sub(T[0], R.mul(T12, c.half)), R.mul(R.sub(T[2], T[1]), c.s3)};
  const std::array<Pair, 3> F147 = three_point_column(R, Gam, c.half, c.s3, true);  // F[1], F[4], F[7]
  out.real(0, R.add(x[0], F0));

  // Products: Z0 = x0 - F0/18; the doubled Z[k] = 2*F[k]*B[2k]/18 (B[14] the
  // conjugate of B[4]); of Z[3] the real part and sin(pi/3) times the
  // imaginary part.
  const SV Z0 = R.sub(x[0], R.mul(F0, c.inv18));
  auto conj_of = [](Multiplier m) { return Multiplier{m.entry, -m.sign}; };
  const Pair Z1 = spectrum_product(R, F147[0], c.re[1], c.im[1]);
  const Pair Z4 = spectrum_product(R, F147[1], c.re[7], c.im[7]);
  const Pair Z7 = spectrum_product(R, F147[2], c.re[3], conj_of(c.im[3]));
  const SV R3 = R.sub(times(R, F3.a, c.re[5]), times(R, F3.b, c.im[5]));
  const SV sI3 = R.add(times(R, F3.a, c.s3im6), times(R, F3.b, c.s3re6));

  // The transposed factorisation: P[c + 3j].
  std::array<SV, 3> Yh0;
  {
    const SV t = R.sub(Z0, R.mul(R3, c.half));
    Yh0 = {R.add(Z0, R3), R.sub(t, sI3), R.add(t, sI3)};
  }
  const std::array<Pair, 3> Yh1 = three_point_column(R, {Z1, Z4, Z7}, c.half, c.s3, false);
  std::array<SV, 9> P;
  for (int j = 0; j < 3; ++j) {
    // Output j of the column times exp(+2*pi*i*j/9): H its real part and
    // sin(pi/3) times its imaginary part sK, from the merged constants.
    SV H, sK;
    const Pair& y = Yh1[j];
    if (j == 0) {
      H = y.a;
      sK = R.mul(y.b, c.s3);
    } else {
      const std::string& cs = j == 1 ? c.cos40 : c.cos80;
      const std::string& sn = j == 1 ? c.sin40 : c.sin80;
      const std::string& scs = j == 1 ? c.s3cos40 : c.s3cos80;
      const std::string& ssn = j == 1 ? c.s3sin40 : c.s3sin80;
      H = R.sub(R.mul(y.a, cs), R.mul(y.b, sn));
      sK = R.add(R.mul(y.a, ssn), R.mul(y.b, scs));
    }
    const SV t = R.sub(Yh0[j], R.mul(H, c.half));
    P[j] = R.add(Yh0[j], H);
    P[j + 3] = R.sub(t, sK);
    P[j + 6] = R.add(t, sK);
  }

  // ---- pair differences: G[K] = sum over q of v[q]*w18^(q*K), K odd,
  // K = k1 + 6*k2.
  std::array<SV, 3> W;
  std::array<Pair, 3> Del;
  for (int j = 0; j < 3; ++j) {
    const SV e = R.sub(v[j + 3], v[j + 6]), f = R.add(v[j + 3], v[j + 6]);
    W[j] = R.sub(v[j], e);
    Del[j] = Pair{R.add(v[j], R.mul(e, c.half)), R.neg(R.mul(f, c.s3))};  // gamma - i*delta
  }
  Del[1] = R.rotate(Del[1], 1, 18);
  Del[2] = R.rotate(Del[2], 2, 18);
  const SV e12 = R.sub(W[1], W[2]), f12 = R.add(W[1], W[2]);
  const SV G9 = R.sub(W[0], e12);
  const Pair G3{R.add(W[0], R.mul(e12, c.half)), R.neg(R.mul(f12, c.s3))};
  const std::array<Pair, 3> G1713 = three_point_column(R, Del, c.half, c.s3, true);  // G[1], G[7], G[13]

  // Products by B[K]/18 (B[13] = -conj(B[5])); of bin 3 the imaginary part
  // and sin(pi/3) times the real part; bin 9 by Im B[9]/18 alone.
  const Pair Y1 = spectrum_product(R, G1713[0], c.re[0], c.im[0]);
  const Pair Y7 = spectrum_product(R, G1713[1], c.re[6], c.im[6]);
  const Pair Y13 = spectrum_product(R, G1713[2], conj_of(c.re[4]), c.im[4]);
  const SV I3 = R.add(times(R, G3.a, c.im[2]), times(R, G3.b, c.re[2]));
  const SV sR3 = R.sub(times(R, G3.a, c.s3re3), times(R, G3.b, c.s3im3));
  const SV h9 = times(R, G9, c.b9);

  // Transposed: Om[c + 3j], with O = i*Om the odd part of the convolution.
  std::array<SV, 3> Om3;
  {
    const SV w = R.sub(h9, R.mul(I3, c.half));
    Om3 = {R.add(I3, h9), R.sub(sR3, w), R.add(sR3, w)};
  }
  const std::array<Pair, 3> Gh1 = three_point_column(R, {Y1, Y7, Y13}, c.half, c.s3, false);
  std::array<SV, 9> Om;
  for (int j = 0; j < 3; ++j) {
    // Output j of the column times exp(+2*pi*i*j/18): K its imaginary part
    // and sin(pi/3) times its real part sH.
    SV K, sH;
    const Pair& y = Gh1[j];
    if (j == 0) {
      K = y.b;
      sH = R.mul(y.a, c.s3);
    } else {
      const std::string& cs = j == 1 ? c.cos20 : c.cos40;
      const std::string& sn = j == 1 ? c.sin20 : c.sin40;
      const std::string& scs = j == 1 ? c.s3cos20 : c.s3cos40;
      const std::string& ssn = j == 1 ? c.s3sin20 : c.s3sin40;
      K = R.add(R.mul(y.a, sn), R.mul(y.b, cs));
      sH = R.sub(R.mul(y.a, scs), R.mul(y.b, ssn));
    }
    const SV t = R.sub(Om3[j], R.mul(K, c.half));
    Om[j] = R.add(Om3[j], K);
    Om[j + 3] = R.sub(sH, t);
    Om[j + 6] = R.add(t, sH);
  }

  for (int r = 0; r < 9; ++r) out.pair(static_cast<int>(power_mod(10, r, 19)), Pair{P[r], Om[r]});
}

// ------------------------------------------------------------ RaderWinograd_23

std::vector<TableEntry> eleven_point_magnitudes() {
  const char* const cos11[5] = {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514",
                                "0.6548607339452851", "0.9594929736144974"};
  const char* const sin11[5] = {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327",
                                "0.7557495743542583", "0.28173255684142967"};
  std::vector<TableEntry> t;
  for (int m : {2, 1, 5, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "cos" + std::to_string(m), false, m, 11, cos11[m - 1]));
  for (int m : {5, 2, 1, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "sin" + std::to_string(m), true, m, 11, sin11[m - 1]));
  return t;
}

Winograd23Consts winograd23_names() {
  Winograd23Consts c;
  c.eleven = SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}};
  c.inv22 = "1/22";
  c.c1 = "c1";
  c.c2 = "c2";
  c.s1 = "s1";
  c.s2 = "s2";
  c.inv10 = "1/10";
  c.sqrt11 = {"sqrt(11)/10", +1};
  c.kappa1 = {"kappa1", +1};
  c.lambda1 = {"lambda1", +1};
  c.kappa2 = {"kappa2", +1};
  c.lambda2 = {"lambda2", +1};
  c.mu1 = {"mu1", +1};
  c.nu1 = {"nu1", +1};
  c.mu2 = {"mu2", +1};
  c.nu2 = {"nu2", +1};
  return c;
}

void set_spectrum23(Winograd23Consts& c, int r, const std::array<std::string, 11>& re,
                    const std::array<std::string, 11>& im, const std::string& sqrt23) {
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_f64(23, r, k, imag, 1, 1) < 0 ? -1 : +1; };
  for (int k = 1; k <= 5; ++k) {
    const int ks = 2 * k, kd = (11 + 2 * k) % 22, ms = ks <= 10 ? ks : 22 - ks, md = kd <= 10 ? kd : 22 - kd;
    c.alpha[k - 1] = {re[ms], sign(ks, false)};
    c.beta[k - 1] = {im[ms], sign(ks, true)};
    c.gamma[k - 1] = {re[md], sign(kd, false)};
    c.delta[k - 1] = {im[md], sign(kd, true)};
  }
  c.b11 = {sqrt23, sign(11, true)};
}

std::vector<Spectrum11Value> spectrum11_values(int r, const std::string& suffix) {
  struct Row {
    const char* name;
    int k;
    bool imag;
    int factor;
  };
  const Row rows[9] = {{"nu2", 1, false, +1},  {"mu2", 1, true, -1},   {"kappa1", 2, false, +1},
                       {"lambda1", 2, true, +1}, {"mu1", 3, false, +1}, {"nu1", 3, true, +1},
                       {"kappa2", 4, false, +1}, {"lambda2", 4, true, +1}, {"sqrt(11)/10", 5, true, -1}};
  std::vector<Spectrum11Value> out;
  for (const Row& w : rows) {
    // The double spectrum value times 2 (once for bin 5) times the double 1/10.
    const double v = w.factor * (w.k == 5 ? 1 : 2) * rader_spectrum_root_f64(11, r, w.k, w.imag, 1, 1) * recip_f64(10);
    out.push_back({w.name + suffix, std::fabs(v), v < 0 ? -1 : +1});
  }
  return out;
}

void set_spectrum11(Winograd23Consts& c, int r, const std::string& suffix) {
  const std::vector<Spectrum11Value> v = spectrum11_values(r, suffix);
  Multiplier* const roles[9] = {&c.nu2, &c.mu2, &c.kappa1, &c.lambda1, &c.mu1, &c.nu1, &c.kappa2, &c.lambda2, &c.sqrt11};
  for (int i = 0; i < 9; ++i) *roles[i] = Multiplier{v[i].name, v[i].sign};
  c.rotation11 = r;
}

namespace {

// DirectSymmetric_5 on five values: Z0 + (s1 + s2), (Z0 + c1*s1) - c2*s2,
// (Z0 - c2*s1) + c1*s2, s1*d1 + s2*d2 and s2*d1 - s1*d2 (the sines times
// the pair differences), s_j = Z_j + Z_(5-j), d_j = Z_j - Z_(5-j).
struct Five {
  SV z0, c1, c2, s1, s2;
};
Five five_point(Rcf& R, const std::array<SV, 5>& z, const Winograd23Consts& c) {
  const SV sg1 = R.add(z[1], z[4]), dl1 = R.sub(z[1], z[4]), sg2 = R.add(z[2], z[3]), dl2 = R.sub(z[2], z[3]);
  return Five{R.add(z[0], R.add(sg1, sg2)), R.sub(R.add(z[0], R.mul(sg1, c.c1)), R.mul(sg2, c.c2)),
              R.add(R.sub(z[0], R.mul(sg1, c.c2)), R.mul(sg2, c.c1)), R.add(R.mul(dl1, c.s1), R.mul(dl2, c.s2)),
              R.sub(R.mul(dl1, c.s2), R.mul(dl2, c.s1))};
}

// DirectSymmetric_5_H: z[j] = u0 + sum over t of (a_t*cos(2pi*t*j/5) -
// b_t*sin(2pi*t*j/5)), each formula from left to right: z0 = a1 + a2 + u0,
// C = c1*a1 - c2*a2 + u0, D = u0 - c2*a1 + c1*a2, U = s1*b1 + s2*b2,
// V = s2*b1 - s1*b2; z1, z4 = C -+ U, z2, z3 = D -+ V.
std::array<SV, 5> five_point_h(Rcf& R, SV u0, SV a1, SV a2, SV b1, SV b2, const Winograd23Consts& c) {
  const SV C = R.add(R.sub(R.mul(a1, c.c1), R.mul(a2, c.c2)), u0);
  const SV D = R.add(R.sub(u0, R.mul(a1, c.c2)), R.mul(a2, c.c1));
  const SV U = R.add(R.mul(b1, c.s1), R.mul(b2, c.s2)), V = R.sub(R.mul(b1, c.s2), R.mul(b2, c.s1));
  return {R.add(R.add(a1, a2), u0), R.sub(C, U), R.sub(D, V), R.add(D, V), R.add(C, U)};
}

// RaderWinograd_11_H on the real-coefficient values d, c_k, s_k (k = 1..5):
// out[r], r = 0..10.
std::array<SV, 11> eleven_point_h(Rcf& R, SV d, const std::array<SV, 6>& ck, const std::array<SV, 6>& sk,
                                  const Winograd23Consts& c) {
  // The bins in the order of the powers of 2 modulo 11 (1, 2, 4, 3, 5); the
  // sine of bin 2 enters negated (2^1 = 2 but 2^6 = -2 carries the sine).
  const std::array<int, 5> ka = {1, 2, 4, 3, 5};
  std::array<SV, 5> C, S;
  for (int a = 0; a < 5; ++a) {
    C[a] = ck[ka[a]];
    S[a] = a == 1 ? R.neg(sk[ka[a]]) : sk[ka[a]];
  }
  const Five Ch = five_point(R, C, c), Sh = five_point(R, S, c);
  std::array<SV, 11> out;
  out[0] = R.add(d, Ch.z0);
  // The products with the spectrum of the cyclic and the negacyclic
  // convolution of length 5.
  const SV e0 = R.sub(d, R.mul(Ch.z0, c.inv10)), g0 = times(R, Sh.z0, c.sqrt11);
  const SV rho1 = R.add(times(R, Ch.c1, c.kappa1), times(R, Ch.s1, c.lambda1));
  const SV tau1 = R.sub(times(R, Ch.s1, c.kappa1), times(R, Ch.c1, c.lambda1));
  const SV rho2 = R.add(times(R, Ch.c2, c.kappa2), times(R, Ch.s2, c.lambda2));
  const SV tau2 = R.sub(times(R, Ch.s2, c.kappa2), times(R, Ch.c2, c.lambda2));
  const SV rho1p = R.sub(R.neg(times(R, Sh.s1, c.mu1)), times(R, Sh.c1, c.nu1));
  const SV tau1p = R.sub(times(R, Sh.c1, c.mu1), times(R, Sh.s1, c.nu1));
  const SV rho2p = R.sub(times(R, Sh.c2, c.mu2), times(R, Sh.s2, c.nu2));
  const SV tau2p = R.add(times(R, Sh.s2, c.mu2), times(R, Sh.c2, c.nu2));
  // Sum and difference of the two convolution spectra, then the two
  // real-output 5-point transforms: even and odd powers 2^b, b = l mod 5.
  const std::array<SV, 5> op = five_point_h(R, R.add(e0, g0), R.add(rho1, rho1p), R.add(rho2, rho2p),
                                            R.add(tau1, tau1p), R.add(tau2, tau2p), c);
  const std::array<SV, 5> om = five_point_h(R, R.sub(e0, g0), R.sub(rho1, rho1p), R.sub(rho2, rho2p),
                                            R.sub(tau1, tau1p), R.sub(tau2, tau2p), c);
  for (int b = 0; b < 10; ++b) out[power_mod(2, b, 11)] = (b % 2 == 0 ? op : om)[b % 5];
  return out;
}

}  // namespace

Winograd23Parts rader_winograd_23_parts(Rcf& R, const std::vector<SV>& x, const Winograd23Consts& c) {
  if (x.size() != 23) throw std::runtime_error("RaderWinograd_23 needs 23 inputs");
  std::vector<SV> u(11), v(11);
  for (int j = 0; j < 11; ++j) {
    const int n = static_cast<int>(power_mod(2, j, 23));
    u[j] = R.add(x[n], x[23 - n]);
    v[j] = R.sub(x[n], x[23 - n]);
  }
  return rader_winograd_23_folded(R, x[0], u, v, c);
}

Winograd23Parts rader_winograd_23_folded(Rcf& R, SV x0, const std::vector<SV>& u, const std::vector<SV>& v,
                                         const Winograd23Consts& c) {
  if (u.size() != 11 || v.size() != 11) throw std::runtime_error("RaderWinograd_23 needs 11 pair values");
  Winograd23Parts res;
  std::array<int, 11> n;
  for (int j = 0; j < 11; ++j) n[j] = static_cast<int>(power_mod(2, j, 23));
  // DirectSymmetric_11 with the root w11^2 on each channel: output k is
  // cos + sign*i*sin = R_k - i*I_k.
  const SymmetricForm form = direct_symmetric_11_index_pairs_form();
  auto eleven = [&](const std::vector<SV>& w, SV& W0, std::array<SV, 6>& Rk, std::array<SV, 6>& Ik) {
    const std::vector<OutPart<SV>> parts = symmetric_out_parts(R, form, c.eleven, w, 2);
    W0 = parts[0].cos;
    for (int k = 1; k <= 5; ++k) {
      if (!parts[k].has_sin || parts[k].sin_is_i) throw std::runtime_error("RaderWinograd_23: an 11-point part");
      Rk[k] = parts[k].cos;
      Ik[k] = parts[k].sign < 0 ? parts[k].sin : R.neg(parts[k].sin);
    }
  };
  SV U0, V0;
  std::array<SV, 6> Ru, Iu, Rv, Iv;
  eleven(u, U0, Ru, Iu);
  eleven(v, V0, Rv, Iv);
  res.y0 = R.add(x0, U0);
  // Products with the spectrum, the factor 2 of each bin pair inside the
  // multipliers.
  std::array<SV, 6> P, Q, Pd, Qd;
  for (int k = 1; k <= 5; ++k) {
    P[k] = R.add(times(R, Ru[k], c.alpha[k - 1]), times(R, Iu[k], c.beta[k - 1]));
    Q[k] = R.sub(times(R, Ru[k], c.beta[k - 1]), times(R, Iu[k], c.alpha[k - 1]));
    Pd[k] = R.add(times(R, Rv[k], c.gamma[k - 1]), times(R, Iv[k], c.delta[k - 1]));
    Qd[k] = R.sub(times(R, Rv[k], c.delta[k - 1]), times(R, Iv[k], c.gamma[k - 1]));
  }
  const SV du = R.sub(x0, R.mul(U0, c.inv22));
  const SV dv = times(R, V0, c.b11);
  std::array<SV, 6> nPd;
  for (int k = 1; k <= 5; ++k) nPd[k] = R.neg(Pd[k]);
  const std::array<SV, 11> zu = eleven_point_h(R, du, P, Q, c), zv = eleven_point_h(R, dv, Qd, nPd, c);
  // The inner modules deliver the result for 2m at their output 2m/rotation11.
  const long inv_rot = power_mod(c.rotation11, 9, 11);
  for (int m = 0; m < 11; ++m) {
    const long at = (2 * m * inv_rot) % 11;
    res.k[m] = n[m];
    res.pairs[m] = Pair{zu[at], zv[at]};
  }
  return res;
}

void rader_winograd_23(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd23Consts& c) {
  const Winograd23Parts p = rader_winograd_23_parts(R, x, c);
  out.real(0, p.y0);
  for (int m = 0; m < 11; ++m) out.pair(p.k[m], p.pairs[m]);
}

// ------------------------------------------------------------ RaderWinograd_29

RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 29) throw std::runtime_error("RaderWinograd_29 needs 29 inputs");
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long root = dir == Direction::Forward ? rotation : 29 - rotation;
  auto sign = [root](int k, bool imag) { return rader_spectrum_root_f64(29, root, k, imag, 1, 28) < 0 ? -1 : +1; };
  SignedOps ops(PairBase{L});
  const TrigMagnitudes& M = c.seven;
  auto add = [&](SignedCVal a, SignedCVal b) { return ops.add(a, b); };
  auto sub = [&](SignedCVal a, SignedCVal b) { return ops.sub(a, b); };
  auto sum = [&](const SignedCVal* start, const std::vector<TrigTerm>& t) { return trig_sum(ops, M, start, t); };
  const std::vector<int> e = rader_order(29);
  std::vector<SignedCVal> a(28);
  for (int q = 0; q < 28; ++q) a[q] = SignedCVal{x[e[q]]};

  // Fold over {1, 28}: the pairs x[n], x[29 - n].
  std::vector<SignedCVal> s(14), d(14);
  for (int q = 0; q < 14; ++q) {
    s[q] = add(a[q], a[q + 14]);
    d[q] = sub(a[q], a[q + 14]);
  }
  // Fold the sums over {1, 12, 28, 17}.
  std::vector<SignedCVal> u(7), v(14);
  for (int t = 0; t < 7; ++t) u[t] = add(s[t], s[t + 7]);
  for (int q = 0; q < 14; q += 2) v[q] = sub(s[q], s[(q + 7) % 14]);

  // Analysis: P_k and S_k, A[k] = P_k - i*S_k, k = 0..14.
  std::vector<SignedCVal> P(15), S(15);
  {
    // Bins 0, 4, 8, 12 from u over the pairs (t, 7 - t).
    SignedCVal tp[4], tm[4];
    for (int t = 1; t <= 3; ++t) {
      tp[t] = add(u[t], u[7 - t]);
      tm[t] = sub(u[t], u[7 - t]);
    }
    P[0] = add(add(add(u[0], tp[1]), tp[2]), tp[3]);
    for (int j = 1; j <= 3; ++j) {
      std::vector<TrigTerm> ct, st;
      for (int t = 1; t <= 3; ++t) {
        ct.push_back({tp[t], false, t * j, 7});
        st.push_back({tm[t], true, t * j, 7});
      }
      P[4 * j] = sum(&u[0], ct);
      S[4 * j] = sum(nullptr, st);
    }
  }
  {
    // Bins 2, 6, 10, 14 from v over the pairs (2, 12), (4, 10), (6, 8).
    SignedCVal vp[4], vm[4];
    for (int r = 1; r <= 3; ++r) {
      vp[r] = add(v[2 * r], v[14 - 2 * r]);
      vm[r] = sub(v[2 * r], v[14 - 2 * r]);
    }
    for (int k : {2, 6, 10}) {
      std::vector<TrigTerm> ct, st;
      for (int r = 1; r <= 3; ++r) {
        ct.push_back({vp[r], false, 2 * r * k, 28});
        st.push_back({vm[r], true, 2 * r * k, 28});
      }
      P[k] = sum(&v[0], ct);
      S[k] = sum(nullptr, st);
    }
    // The squares less the non-squares.
    P[14] = add(add(add(v[0], vp[1]), vp[2]), vp[3]);
  }
  {
    // The odd bins from d over the pairs (q, 14 - q).
    SignedCVal Dp[7], Dm[7];
    for (int q = 1; q <= 6; ++q) {
      Dm[q] = sub(d[q], d[14 - q]);
      Dp[q] = add(d[q], d[14 - q]);
    }
    for (int k : {1, 3, 5}) {
      std::vector<TrigTerm> ec, oc, es, os;
      for (int q : {2, 4, 6}) {
        ec.push_back({Dm[q], false, q * k, 28});
        es.push_back({Dp[q], true, q * k, 28});
      }
      for (int q : {1, 3, 5}) {
        oc.push_back({Dm[q], false, q * k, 28});
        os.push_back({Dp[q], true, q * k, 28});
      }
      const SignedCVal E = sum(&d[0], ec), O = sum(nullptr, oc), Es = sum(nullptr, es);
      const SignedCVal d7 = (k % 4 == 1) ? d[7] : SignedOps::neg(d[7]);  // d[7]*sin(pi*k/2)
      const SignedCVal Os = sum(&d7, os);
      P[k] = add(E, O);
      P[14 - k] = sub(E, O);
      S[k] = add(Es, Os);
      S[14 - k] = sub(Os, Es);
    }
    // Bin 7 without a product.
    P[7] = sub(add(sub(d[0], Dm[2]), Dm[4]), Dm[6]);
    S[7] = sub(add(sub(Dp[1], Dp[3]), Dp[5]), d[7]);
  }

  // Products with the spectrum constants (their signs from the spectrum).
  const SignedCVal Y0 = sub(SignedCVal{x[0]}, ops.mul(P[0], c.inv28, +1));
  const SignedCVal Y14 = ops.mul(P[14], c.c14, sign(14, false));
  std::vector<SignedCVal> G(14), H(14);
  for (int k = 1; k <= 13; ++k) {
    const int sr = sign(k, false), si = sign(k, true);
    G[k] = add(ops.mul(P[k], c.re[k - 1], sr), ops.mul(S[k], c.im[k - 1], si));
    H[k] = sub(ops.mul(P[k], c.im[k - 1], si), ops.mul(S[k], c.re[k - 1], sr));
  }

  // Synthesis: R_m (real coefficients) and I_m (the factor of i), m = 0..13.
  std::vector<SignedCVal> R(14), I(14);
  {
    // Even bins.
    const SignedCVal Yp = add(Y0, Y14), Ym = sub(Y0, Y14);
    SignedCVal Gp[7], Gm[7], Hp[7], Hm[7];
    for (int k : {2, 4, 6}) {
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
    }
    R[0] = add(add(add(Yp, Gp[2]), Gp[4]), Gp[6]);
    for (int m : {2, 4, 6}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gp[k], false, k * m, 28});
        st.push_back({Hm[k], true, k * m, 28});
      }
      const SignedCVal C = sum(&Yp, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    for (int m : {1, 3, 5}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gm[k], false, k * m, 28});
        st.push_back({Hp[k], true, k * m, 28});
      }
      const SignedCVal C = sum(&Ym, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    R[7] = sub(add(sub(Ym, Gm[2]), Gm[4]), Gm[6]);
  }
  {
    // Odd bins.
    SignedCVal Gp[6], Gm[6], Hp[6], Hm[6];
    for (int k : {1, 3, 5}) {
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
    }
    // Even m: I_2mu = (-1)^mu*H_7 + sum of Hp_k*cos - Gm_k*sin.
    I[0] = add(add(add(H[7], Hp[1]), Hp[3]), Hp[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      const int m = 2 * mu;
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({Hp[k], false, k * m, 28});
        st.push_back({Gm[k], true, k * m, 28});
      }
      const SignedCVal h7 = mu % 2 ? SignedOps::neg(H[7]) : H[7];
      const SignedCVal T = sum(&h7, ct), Ss = sum(nullptr, st);
      I[m] = sub(T, Ss);
      I[14 - m] = SignedOps::neg(add(T, Ss));
    }
    // Odd m = 2*mu + 1: each pair rotated by pi*k/14 first.
    SignedCVal h[6], g[6];
    for (int k : {1, 3, 5}) {
      h[k] = sum(nullptr, {{Hm[k], false, k, 28}, {SignedOps::neg(Gp[k]), true, k, 28}});
      g[k] = sum(nullptr, {{Hm[k], true, k, 28}, {Gp[k], false, k, 28}});
    }
    I[1] = add(add(add(SignedOps::neg(G[7]), h[1]), h[3]), h[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({h[k], false, k * mu, 14});
        st.push_back({g[k], true, k * mu, 14});
      }
      const SignedCVal g7 = mu % 2 ? G[7] : SignedOps::neg(G[7]);
      const SignedCVal T = sum(&g7, ct), Ss = sum(nullptr, st);
      I[2 * mu + 1] = sub(T, Ss);
      I[15 - 2 * mu] = SignedOps::neg(add(T, Ss));
    }
  }

  // Y[0] = x0 + A0; Y[2^m], Y[29 - 2^m] = R_m +/- i*I_m.
  RaderPairs out;
  if (P[0].neg) throw std::runtime_error("RaderWinograd_29: A[0] held negated");
  out.y0 = L.add(x[0], P[0].v);
  out.re.resize(15);
  out.im.resize(15);
  for (int m = 0; m < 14; ++m) {
    if (R[m].neg) throw std::runtime_error("RaderWinograd_29: R held negated");
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    out.re[k] = R[m];
    out.im[k] = e[m] <= 14 ? I[m] : SignedOps::neg(I[m]);
  }
  return out;
}

std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c) {
  const RaderPairs r = rader_winograd_29_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(29);
  std::vector<CVal> out(29);
  out[0] = r.y0;
  for (int m = 0; m < 14; ++m) {
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    const SignedCVal& im = r.im[k];
    // X[k], X[29 - k] = R +/- i*I in the order X[2^m], X[29 - 2^m].
    const int first = e[m] == k ? sign_of(im) : -sign_of(im);
    out[e[m]] = L.add_i(r.re[k].v, im.v, first);
    out[e[m + 14]] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

// ------------------------------------------------------------ RaderWinograd_31

RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 31) throw std::runtime_error("RaderWinograd_31 needs 31 inputs");
  const long root = dir == Direction::Forward ? rotation : 31 - rotation;
  SignedOps ops(PairBase{L});
  auto add = [&](SignedCVal a, SignedCVal b) { return ops.add(a, b); };
  auto sub = [&](SignedCVal a, SignedCVal b) { return ops.sub(a, b); };
  auto mul = [&](SignedCVal a, const std::string& k, int sign) { return ops.mul(a, k, sign); };
  const auto neg = SignedOps::neg;
  const std::vector<int> e = rader_order(31);
  std::vector<SignedCVal> a(30);
  for (int q = 0; q < 30; ++q) a[q] = SignedCVal{x[e[q]]};

  // Fold over the cosets of {1, 25, 5}: class c = q mod 10, members u_t with
  // q mod 3 = t: t0 = u0 + (u1 + u2), t1 = u0 - 0.5*(u1 + u2),
  // t2 = sin(pi/3)*(u1 - u2); outputs 1 and 2 are t1 -/+ i*t2.
  SignedCVal t0[10], t1[10], t2[10];
  for (int cl = 0; cl < 10; ++cl) {
    SignedCVal u[3];
    for (int q = cl; q < 30; q += 10) u[q % 3] = a[q];
    const SignedCVal p = add(u[1], u[2]);
    t0[cl] = add(u[0], p);
    t1[cl] = sub(u[0], mul(p, c.half, +1));
    t2[cl] = mul(sub(u[1], u[2]), c.h, +1);
  }
  // 5-point modules over q mod 5 within the squares (classes 0, 6, 2, 8, 4)
  // and the non-squares (5, 1, 7, 3, 9), on t0, t1 and t2 apart: output k5
  // is Ac[k5] - i*Bs[k5].
  struct Five {
    SignedCVal ac[5], bs[5];
    bool has_bs[5];
  };
  auto five = [&](const SignedCVal y[5]) {
    const SignedCVal p1 = add(y[1], y[4]), p2 = add(y[2], y[3]), d1 = sub(y[1], y[4]), d2 = sub(y[3], y[2]);
    Five f;
    f.ac[0] = add(y[0], add(p1, p2));
    const SignedCVal A1 = sub(add(y[0], mul(p1, c.c1, +1)), mul(p2, c.c2, +1));
    const SignedCVal A2 = add(sub(y[0], mul(p1, c.c2, +1)), mul(p2, c.c1, +1));
    const SignedCVal B1 = sub(mul(d1, c.s1, +1), mul(d2, c.s2, +1));
    const SignedCVal B2 = add(mul(d1, c.s2, +1), mul(d2, c.s1, +1));
    f.ac[1] = f.ac[4] = A1;
    f.ac[2] = f.ac[3] = A2;
    f.bs[1] = B1;
    f.bs[4] = neg(B1);
    f.bs[2] = B2;
    f.bs[3] = neg(B2);
    f.has_bs[0] = false;
    for (int j = 1; j < 5; ++j) f.has_bs[j] = true;
    return f;
  };
  const int coset[2][5] = {{0, 6, 2, 8, 4}, {5, 1, 7, 3, 9}};
  Five F[3][2];  // [t0, t1, t2][squares, non-squares]
  for (int h = 0; h < 2; ++h) {
    SignedCVal y0[5], y1[5], y2[5];
    for (int j = 0; j < 5; ++j) {
      y0[j] = t0[coset[h][j]];
      y1[j] = t1[coset[h][j]];
      y2[j] = t2[coset[h][j]];
    }
    F[0][h] = five(y0);
    F[1][h] = five(y1);
    F[2][h] = five(y2);
  }
  // The parts of output (k3, k5) of one coset: A = Xr - i*Xs.
  auto part = [&](int k3, int k5, int h, SignedCVal* xr, SignedCVal* xs, bool* has_s) {
    const Five& f0 = F[0][h];
    const Five& f1 = F[1][h];
    const Five& f2 = F[2][h];
    if (k3 == 0) {
      *xr = f0.ac[k5];
      *has_s = f0.has_bs[k5];
      if (*has_s) *xs = f0.bs[k5];
      return;
    }
    *has_s = true;
    const int sgn = k3 == 1 ? +1 : -1;  // t1 -/+ i*t2
    if (k5 == 0) {
      *xr = f1.ac[0];
      *xs = sgn > 0 ? f2.ac[0] : neg(f2.ac[0]);
      return;
    }
    // (Ac1 - i*Bs1) -/+ i*(Ac2 - i*Bs2) = (Ac1 -/+ Bs2) - i*(Bs1 +/- Ac2).
    *xr = sgn > 0 ? sub(f1.ac[k5], f2.bs[k5]) : add(f1.ac[k5], f2.bs[k5]);
    *xs = sgn > 0 ? add(f1.bs[k5], f2.ac[k5]) : sub(f1.bs[k5], f2.ac[k5]);
  };
  // 2-point stage: R_k and S_k, A[k] = R_k - i*S_k.
  std::vector<SignedCVal> R(16), S(16);
  for (int k = 0; k <= 15; ++k) {
    SignedCVal r0, s0, r1, s1;
    bool h0, h1;
    part(k % 3, k % 5, 0, &r0, &s0, &h0);
    part(k % 3, k % 5, 1, &r1, &s1, &h1);
    const bool odd = k % 2 == 1;
    R[k] = odd ? sub(r0, r1) : add(r0, r1);
    if (h0) S[k] = odd ? sub(s0, s1) : add(s0, s1);
  }

  // Products: W = x0 - R_0/30, O = (Im B[15]/30)*R_15, and for k = 1..14
  // E_k = (2/30)(Re B*R_k + Im B*S_k), F_k = (2/30)(Im B*R_k - Re B*S_k);
  // for the bins 10 and 5 the products that meet sin(pi/3) next, G_10 =
  // sin(pi/3)*F_10 and G_5 = sin(pi/3)*E_5, take the merged constants.
  auto sgn = [root](int k, bool imag) { return rader_spectrum_root_f64(31, root, k, imag, 1, 30) < 0 ? -1 : +1; };
  const SignedCVal Wv = sub(SignedCVal{x[0]}, mul(R[0], c.inv30, +1));
  const SignedCVal Ov = mul(R[15], c.c15, sgn(15, true));
  std::vector<SignedCVal> E(15), Fv(15);
  SignedCVal G10, G5;
  for (int k = 1; k <= 14; ++k) {
    const int sr = sgn(k, false), si = sgn(k, true);
    const std::string &re = c.re[k - 1], &im = c.im[k - 1];
    if (k == 5)
      G5 = add(mul(R[k], c.hre5, sr), mul(S[k], c.him5, si));
    else
      E[k] = add(mul(R[k], re, sr), mul(S[k], im, si));
    if (k == 10) {
      G10 = sub(mul(R[k], c.him10, si), mul(S[k], c.hre10, sr));
    } else {
      Fv[k] = sub(mul(R[k], im, si), mul(S[k], re, sr));
    }
  }

  // Output stage 1: 3-point modules over the bin groups {g, g + 10, g + 20},
  // centre the bin with k mod 3 = 0. The value of bin k is (E_k + i*F_k)/2
  // for k = 1..14 and (-1)^k*(E - i*F)/2 of bin 30 - k otherwise; a group
  // and its mirror (bins 30 - k) are one computation: T[g][m3] as its
  // real-coefficient part Tr and the factor Ti of i, doubled.
  SignedCVal Tr[10][3], Ti[10][3];
  // Group 0 (bins 0, 10, 20): W + E_10, W - 0.5*E_10 +/- G_10.
  {
    const SignedCVal m = sub(Wv, mul(E[10], c.half, +1));
    Tr[0][0] = add(Wv, E[10]);
    Tr[0][1] = add(m, G10);
    Tr[0][2] = sub(m, G10);
  }
  // Group 5 (bins 15, 25, 5; bin 25 is -(E_5 - i*F_5)/2): i*(O + F_5) and
  // i*(O - 0.5*F_5 +/- G_5).
  {
    const SignedCVal m = sub(Ov, mul(Fv[5], c.half, +1));
    Ti[5][0] = add(Ov, Fv[5]);
    Ti[5][1] = add(m, G5);
    Ti[5][2] = sub(m, G5);
  }
  // The mirrored pairs of groups: g = 1, 2, 3, 4 with 10 - g. The doubled
  // value of bin k of group g in terms of (E, F): bins k <= 14 give (E_k,
  // F_k), bins k > 14 give (-1)^k*(E_(30-k), -F_(30-k)).
  auto bin_value = [&](int k, SignedCVal* er, SignedCVal* fi) {
    if (k <= 14) {
      *er = E[k];
      *fi = Fv[k];
    } else {
      const int j = 30 - k;
      *er = j % 2 ? neg(E[j]) : E[j];
      *fi = j % 2 ? Fv[j] : neg(Fv[j]);
    }
  };
  for (int g = 1; g <= 4; ++g) {
    int kk[3];  // the bins of the group by k mod 3
    for (int k = g; k < 30; k += 10) kk[k % 3] = k;
    SignedCVal er[3], fi[3];
    for (int t = 0; t < 3; ++t) bin_value(kk[t], &er[t], &fi[t]);
    // T[m3] = Y0 + Y1*w^m3 + Y2*w^(2*m3), w = exp(-2*pi*i/3):
    // Tr = e0 + (e1 + e2), e0 - 0.5*(e1 + e2) +/- h*(f1 - f2);
    // Ti = f0 + (f1 + f2), f0 - 0.5*(f1 + f2) -/+ h*(e1 - e2).
    const SignedCVal ep = add(er[1], er[2]), fm = sub(fi[1], fi[2]);
    const SignedCVal fp = add(fi[1], fi[2]), em = sub(er[1], er[2]);
    Tr[g][0] = add(er[0], ep);
    const SignedCVal mr = sub(er[0], mul(ep, c.half, +1)), hr = mul(fm, c.h, +1);
    Tr[g][1] = add(mr, hr);
    Tr[g][2] = sub(mr, hr);
    Ti[g][0] = add(fi[0], fp);
    const SignedCVal mi = sub(fi[0], mul(fp, c.half, +1)), hi = mul(em, c.h, +1);
    Ti[g][1] = sub(mi, hi);
    Ti[g][2] = add(mi, hi);
  }
  // The mirror group 10 - g: its bins are 30 - k, so its T is
  // (-1)^g * conj(T of g): Tr -> (-1)^g*Tr, Ti -> -(-1)^g*Ti.
  for (int g = 6; g <= 9; ++g) {
    const int m = 10 - g;
    for (int t = 0; t < 3; ++t) {
      Tr[g][t] = m % 2 ? neg(Tr[m][t]) : Tr[m][t];
      Ti[g][t] = m % 2 ? Ti[m][t] : neg(Ti[m][t]);
    }
  }
  // Output stage 2: for each m3, the 5-point modules over k5 of the even
  // groups (0, 6, 2, 8, 4) giving Ev and of the odd groups (5, 1, 7, 3, 9)
  // giving Od, the factor of i; pairs (k5, 5 - k5) of groups are mirrors.
  // Even: Ev[m5] = T0 + sum over the pairs of (Tr*cos + Ti*sin) (doubled
  // halves); odd: Od[m5] = Ti5 + sum of (Ti*cos - Tr*sin).
  std::vector<SignedCVal> Ev(15), Od(15);
  auto crt15 = [](int m3, int m5) {
    for (int m = 0; m < 15; ++m)
      if (m % 3 == m3 && m % 5 == m5) return m;
    return -1;
  };
  for (int m3 = 0; m3 < 3; ++m3) {
    for (int h = 0; h < 2; ++h) {
      const int g1 = coset[h][1], g2 = coset[h][2];
      // centre, and the representatives of the pairs k5 = 1 and 2.
      const SignedCVal ctr = h == 0 ? Tr[0][m3] : Ti[5][m3];
      // For the even groups the cosine terms take Tr, the sine terms Ti;
      // for the odd groups the cosine terms Ti, the sine terms -Tr.
      const SignedCVal c1v = h == 0 ? Tr[g1][m3] : Ti[g1][m3], c2v = h == 0 ? Tr[g2][m3] : Ti[g2][m3];
      const SignedCVal s1v = h == 0 ? Ti[g1][m3] : neg(Tr[g1][m3]), s2v = h == 0 ? Ti[g2][m3] : neg(Tr[g2][m3]);
      // The 5-point sums: V0 = ctr + c1v + c2v; C1 = ctr + c1*c1v - c2*c2v,
      // C2 = ctr - c2*c1v + c1*c2v; S1 = s1*s1v + s2*s2v, S2 = s2*s1v - s1*s2v;
      // outputs m5 = 1, 4: C1 +/- S1; m5 = 2, 3: C2 +/- S2.
      const SignedCVal V0 = add(add(ctr, c1v), c2v);
      const SignedCVal C1 = sub(add(ctr, mul(c1v, c.c1, +1)), mul(c2v, c.c2, +1));
      const SignedCVal C2 = add(sub(ctr, mul(c1v, c.c2, +1)), mul(c2v, c.c1, +1));
      const SignedCVal S1 = add(mul(s1v, c.s1, +1), mul(s2v, c.s2, +1));
      const SignedCVal S2 = sub(mul(s1v, c.s2, +1), mul(s2v, c.s1, +1));
      std::vector<SignedCVal>& out = h == 0 ? Ev : Od;
      out[crt15(m3, 0)] = V0;
      out[crt15(m3, 1)] = add(C1, S1);
      out[crt15(m3, 4)] = sub(C1, S1);
      out[crt15(m3, 2)] = add(C2, S2);
      out[crt15(m3, 3)] = sub(C2, S2);
    }
  }

  // Output pairs: Z[m] = Ev + (-1)^(m mod 2)*i*Od for the residues of m.
  RaderPairs out;
  if (R[0].neg) throw std::runtime_error("RaderWinograd_31: A[0] held negated");
  out.y0 = L.add(x[0], R[0].v);
  out.re.resize(16);
  out.im.resize(16);
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;  // the m with residues of j and m mod 2 = 0
    if (Ev[j].neg) throw std::runtime_error("RaderWinograd_31: Ev held negated");
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    out.re[k] = Ev[j];
    out.im[k] = n == k ? Od[j] : neg(Od[j]);
  }
  return out;
}

std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c) {
  const RaderPairs r = rader_winograd_31_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(31);
  std::vector<CVal> out(31);
  out[0] = r.y0;
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    const SignedCVal& im = r.im[k];
    // X[n], X[31 - n] = Ev +/- i*Od.
    const int first = n == k ? sign_of(im) : -sign_of(im);
    out[n] = L.add_i(r.re[k].v, im.v, first);
    out[31 - n] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

}  // namespace qfxgen
