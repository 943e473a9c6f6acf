/*
 * Computes the constants and signs of Rader's algorithm for prime lengths and builds the kernel
 * graphs that use them, for complex data, real input and Hermitian input. Kernel spectra are
 * summed in 256-bit MPFR; tables take magnitudes, while signs go into formulas or product steps.
 * The real-input runners evaluate text formulas or join two coset transforms. The Hermitian runner
 * binds the spectrum to names, runs a forward program, multiplies by the kernel spectrum, runs an
 * inverse program and reads off the outputs. Names are shared through one map, so a formula must
 * follow those it uses.
 */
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

namespace qfxgen {

// =============================================================================
// Number theory and kernel spectra
// =============================================================================

namespace {

// Working precision of the spectrum sums. The exponent cutoff in vanishes is set against it: with
// fewer bits the residue of a cancelled sum could rise above the cutoff and pass for a real value.
constexpr mpfr_prec_t kBits = 256;

// num/den * Re or Im of B[k], exact to the working precision, into `out`.
void spectrum(mpfr_t out, int p, int k, bool imag, long num, long den, long r = 1, long sqrt_factor = 1) {
  // The sequence exp(-2*pi*i*r*g^(-q)/p) is transformed with exp(-2*pi*i*q*k/n). Both angles are
  // put over the common denominator p*n, so the whole angle is an exact integer until pi enters.
  // ginv = g^(p-2) is the inverse of g by Fermat's theorem.
  const long n = p - 1, g = smallest_primitive_root(p);
  const long ginv = power_mod(g, n - 1, p);
  mpfr_t term, angle;
  mpfr_init2(term, kBits);
  mpfr_init2(angle, kBits);
  mpfr_set_zero(out, 1);
  for (long q = 0; q < n; ++q) {
    // exp(-2*pi*i*a/(p*n)) with a = g^(-q)*n + q*k*p, reduced as an integer.
    const long pn = p * n;
    // For p = 5, r = 1, k = 1 and q = 1: g = 2 and ginv = 3, so a = 3*4 + 1*1*5 = 17 and the angle
    // is 17/20 of a turn. The added pn brings a negative r or k into range.
    const long a = (((r * power_mod(ginv, q, p)) % p * n + q * k * p) % pn + pn) % pn;
    mpfr_const_pi(angle, MPFR_RNDN);
    mpfr_mul_si(angle, angle, 2 * a, MPFR_RNDN);
    mpfr_div_si(angle, angle, pn, MPFR_RNDN);
    if (imag) {
      mpfr_sin(term, angle, MPFR_RNDN);
      // The exponent is negative, exp(-i*t) = cos(t) - i*sin(t), so the sines are subtracted.
      mpfr_sub(out, out, term, MPFR_RNDN);
    } else {
      mpfr_cos(term, angle, MPFR_RNDN);
      mpfr_add(out, out, term, MPFR_RNDN);
    }
  }
  mpfr_mul_si(out, out, num, MPFR_RNDN);
  mpfr_div_si(out, out, den, MPFR_RNDN);
  // The root is taken and multiplied in the working precision, so a factor sqrt(3), say, costs no
  // rounding of its own in the final double.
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
  // Adding +0 turns a result of -0 into +0 and leaves other values alone.
  if constexpr (std::is_same_v<T, float>) return mpfr_get_flt(v, MPFR_RNDN) + 0.0f;
  else return mpfr_get_d(v, MPFR_RNDN) + 0.0;
}

// The conversion to T is the only short rounding: a float comes straight from the 256-bit value
// and not by way of a double, which could round twice in different directions.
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

// r stands before k here but after den in rounded_spectrum. All of these are integers that convert
// silently, so exchanged arguments would still compile.
double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  return rounded_spectrum<double>(p, k, imag, num, den, r, sqrt_factor);
}

float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor) {
  return rounded_spectrum<float>(p, k, imag, num, den, r, sqrt_factor);
}

// A vanishing part counts as +1 here, because it arrives as +0. part_sign and
// rader_real_spectrum_sign throw in that case instead.
int rader_spectrum_root_sign(int p, long r, int k, bool imag) {
  return rader_spectrum_root_f64(p, r, k, imag, 1, 1) < 0 ? -1 : +1;
}

// Bins 0 and L/2 stand alone and get the factor 1/L; any other bin also stands for its mirror L-k
// and gets 2/L. For p = 7, bins 0 and 3 are scaled by 1/6 and bins 1 and 2 by 2/6.
double rader_rotated_multiplier(int p, int r, int k, bool imag) {
  const int L = p - 1;
  double v;
  if (k == 0) {
    v = std::fabs(rader_spectrum_root_f64(p, r, 0, false, 1, L));
  } else if (2 * k == L) {
    // B_r[L/2] is real (p = 1 mod 4) or imaginary (p = 3 mod 4), of
    // magnitude sqrt(p).
    v = std::fabs(rader_spectrum_root_f64(p, r, k, p % 4 == 3, 1, L));
  } else {
    v = std::fabs(rader_spectrum_root_f64(p, r, k, imag, 2, L));
  }
  // Written as a negated comparison so that a NaN is refused along with a zero.
  if (!(v > 0))
    throw std::runtime_error("Rader multiplier of " + std::to_string(p) + " bin " + std::to_string(k) + " is zero");
  return v;
}

// Returns the residue 1 .. p-1 of the power, which may be negative or larger than p: for p = 13,
// -1 becomes 12, while 26 is a multiple of p and is refused.
int rader_module_power(int p, std::size_t inputs, int power) {
  const std::string name = "RaderWinograd_" + std::to_string(p);
  if (inputs != static_cast<std::size_t>(p)) throw std::runtime_error(name + " needs " + std::to_string(p) + " inputs");
  power = ((power % p) + p) % p;
  if (power == 0) throw std::runtime_error(name + ": the root power must be coprime to " + std::to_string(p));
  return power;
}

// The sequence here is exp(+2*pi*i*r*g^(-q)/p), still under a forward transform. Since g^(n/2) =
// -1 mod p, changing the root's sign shifts the sequence by half its length, so bin k is (-1)^k
// times what spectrum gives for the same r: equal magnitudes, opposite signs at odd k. `out` must
// be initialised by the caller.
void rader_inverse_spectrum_sum(mpfr_t out, int p, long r, int k, bool imag) {
  const long n = p - 1, pn = static_cast<long>(p) * n;
  const long ginv = power_mod(smallest_primitive_root(p), n - 1, p);
  mpfr_t term, angle;
  // The argument list ends at a null pointer, which must have the type mpfr_ptr: in a variable
  // argument list a plain 0 need not have the width of a pointer.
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

// num/den is applied before the rounding, so a factor such as 2/(p-1) adds no rounding error of
// its own to the double.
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

// Gives g^q for q = 0 .. p-2, each nonzero residue once. For p = 7 and g = 3 the order is 1, 3, 2,
// 6, 4, 5.
std::vector<int> rader_order(int p) {
  const int g = smallest_primitive_root(p);
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

// Gives g^(-m), the inverse walk of rader_order. For p = 7 the inverse of 3 is 5 and the list is
// 1, 5, 4, 6, 2, 3.
std::vector<int> rader_output_indices(int p) {
  const long ginv = power_mod(smallest_primitive_root(p), p - 2, p);
  std::vector<int> n;
  for (int m = 0; m < p - 1; ++m) n.push_back(static_cast<int>(power_mod(ginv, m, p)));
  return n;
}

std::array<double, 2> printed_spectrum_f64(int p, int k, long num, long den, const std::vector<PrintedSpectrum>& printed,
                                           const std::string& re_name, const std::string& im_name) {
  // Both parts are passed on as magnitudes, so printed values must be given without a sign. A bin
  // that has no printed pair keeps the computed ones.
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

// All factors are multiplied in the working precision and rounded once, where separate table
// factors would each bring a rounding. The result is a magnitude, so the sign has to come from
// elsewhere.
double rader_winograd_h_folded_constant(int p, int k, bool imag) {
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
  // The inverse root shifts the kernel sequence by half its length, which multiplies bin k by
  // (-1)^k. That is why only the odd bins change sign for the inverse direction; the scale 1/(p-1)
  // is positive and does not matter.
  const double v = rader_spectrum_f64(p, k, imag, 1, p - 1);
  const int s = v < 0 ? -1 : +1;
  return (dir == Direction::Inverse && k % 2 == 1) ? -s : s;
}

// The held sign passes through unchanged, as i*(-v) = -(i*v).
SV times_i(Rcf& R, SV v) { return SV{{R.layout().mul_i(rcf_cval(v)).pair}, v.neg}; }
SV times_ic(Rcf& R, SV v, const std::string& signed_pair) {
  return SV{{R.layout().mul_i_signed(rcf_cval(v), signed_pair).pair}, v.neg};
}
SV times(Rcf& R, SV v, const Multiplier& m) { return R.mul(v, m.entry, m.sign); }

// The spectrum is rounded first and then multiplied by the reciprocal in double.
// rader_rotated_multiplier divides before its rounding, so the two can differ in the last bit and
// are not interchangeable where a table must match exactly.
double rader_multiplier_f64(int p, long r, int k, bool imag) {
  return 2 * std::fabs(rader_spectrum_root_f64(p, r, k, imag, 1, 1)) * recip_f64(p - 1);
}

// Read element by element, the two results are the real and imaginary part of (C + i*S)*(re -
// i*im): C*re + S*im and S*re - C*im. The multipliers' signs go into the products, so their table
// entries may be magnitudes.
Pair rader_bin_product(Rcf& R, SV C, SV S, const Multiplier& re, const Multiplier& im) {
  return Pair{R.add(times(R, C, re), times(R, S, im)), R.sub(times(R, S, re), times(R, C, im))};
}

namespace {

// Exact classification of cos(2*pi*n/d) or sin(2*pi*n/d): 0, +/-1 or other.
int unit_or_zero(bool sine, long n, long d, bool* zero) {
  // The test is made on integers, so quarter turns are found without any rounding. For n = 3 and d
  // = 4 the cosine is an exact zero and the sine is -1. A result of 0 with *zero left false means
  // that a stored constant is needed.
  const long r = reduce(n, d);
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
  // Exact zeros are dropped and exact units are added without a product, so only the remaining
  // terms cost a multiplication. Terms are added in list order, after `start` if there is one.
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
      // The match is by ==, so the stored magnitudes must be the very doubles that sin2pi_f64 and
      // cos2pi_f64 give; a value rounded another way is not found. Of several equal entries the
      // last is taken.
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
  // Also reached without a start value when every term was an exact zero.
  if (!have) throw std::runtime_error("trig_sum: an empty sum");
  return acc;
}

// =============================================================================
// The real-input form _R
// =============================================================================

RaderIndexMaps rader_index_maps(int p, int g, int ginv) {
  // g and ginv come from the caller and are checked before use. For p = 11, g = 2 and ginv = 6,
  // `order` begins 1, 2, 4, 8, 5 and `out` begins 1, 6, 3, 7, 9.
  RaderIndexMaps r;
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

// Parts that vanish are refused: bin 0 has no imaginary part, and for p = 7 bin 3 has no real
// part. Bins 0 and L/2 get the factor 1/L, the others 2/L to account for the mirrored bin.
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

// Each string holds one sign per bin, bin k at index k-1; for p = 11 that is four characters each.
// Any character other than '+' or '-' gives want = 0, which equals no sign and so throws.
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

// `r` must be given as a residue, since the reduced root is compared with it directly. The
// constants are looked up here so that a missing table entry is reported with the module's name
// before any step is built.
void expect_real_module_inputs(const RealKernel& K, int p, const std::vector<HeldValue>& x, int root, int r,
                               const std::vector<std::string>& constants) {
  const std::string what = "RaderWinograd_" + std::to_string(p) + "_R";
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(what + " takes " + std::to_string(p) + " values");
  if (reduce(root, p) != r)
    throw std::runtime_error(r == 1 ? what + ": only the plain root is built"
                                    : what + ": made for the root power " + std::to_string(r));
  // Written modules fix their additions and subtractions on the assumption of positive inputs. An
  // input held negative would exchange those roles further down.
  for (const HeldValue& v : x)
    if (v.neg || v.v.open) throw std::runtime_error(what + " takes rounded values held positive");
  for (const std::string& c : constants)
    if (!K.has_constant(c)) throw std::runtime_error(what + ": the kernel lacks the constant " + c);
}

// Hands v back unchanged, so the check can wrap an expression in place. A NaN fails it as well.
double expect_positive_constant(int p, const std::string& name, double v) {
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: " + name + " is not positive");
  return v;
}

RealSpectrum rader_winograd_r(RealKernel& K, const RaderWinogradRForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped, bool signed_inputs) {
  // Inputs are bound to names first, the value lines are evaluated from top to bottom, and the
  // outputs are formed from all names last. A line may therefore use only inputs and values of
  // earlier lines.
  const RaderIndexMaps& P = f.prime;
  const std::string what = K.kernel().name + " (RaderWinograd_" + std::to_string(P.p) + "_R): ";
  if (static_cast<int>(x.size()) != P.p) throw std::runtime_error(what + "takes p values");
  // signed_inputs lifts only the condition on the sign; an open value is refused either way.
  for (const HeldValue& v : x)
    if ((v.neg && !signed_inputs) || v.v.open) throw std::runtime_error(what + "takes rounded values held positive");

  HeldFormulas v(K, what);
  for (int n = 0; n < P.p; ++n) v.bind("x" + std::to_string(n), x[n]);
  // a<q> is a second name for the input x[P.order[q]], not a new value. x0 has no such name, as 0
  // is not a power of g.
  for (int q = 0; q < P.L; ++q) v.bind("a" + std::to_string(q), x[P.order[q]]);
  for (const std::string& line : f.values) v.define(line);

  const int half = (P.p - 1) / 2;
  RealSpectrum z(half + 1);
  for (const RaderWinogradROutput& o : f.outputs) {
    if (o.slot.kind == Slot::At || o.slot.k < 0 || o.slot.k > half || (o.slot.kind == Slot::Im && o.slot.k == 0))
      throw std::runtime_error(what + o.slot.text() + " is no output");
    // Each slot must be given exactly once. A second text finds the slot already filled, and a
    // slot left out is caught by the loop after this one.
    HeldValue& h = o.slot.kind == Slot::Re ? z[o.slot.k].re : z[o.slot.k].im;
    if (!absent(h)) throw std::runtime_error(what + o.slot.text() + " given twice");
    const OutputText t = parse_output(o.text);
    h = held_formula(K, t.sum, v.names(), {}, last);
    // Two signs meet here: the held sign of the sum and the minus of the output form. One of them
    // alone leaves the output held negative. Both together cancel, and since h.neg then no longer
    // shows the form, the slot is noted in `flipped`; a caller that passes no set cannot be told
    // and gets an error.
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

void run_rader_winograd_r(RealKernel& K, const RaderWinogradRForm& f, const std::set<Slot>& negated) {
  std::set<Slot> flipped;
  const RealSpectrum z = rader_winograd_r(K, f, real_inputs(K), true, &flipped);
  // `flipped` has to go along with z: its outputs have neg = false and would otherwise look like
  // plain positive ones.
  write_spectrum(K, z, negated, flipped);
}

// ----------------- a module written for the plain root, run with a rotated one

namespace {

std::string trim(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// At bin L/2 and at bin 0 the part is settled by p and the bin, and e.imag is read only in
// between. For p = 13, bin 6 is L/2 and takes the real part, as 13 % 4 is 1.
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
  // Parentheses are the only cause of an empty result; a blank formula gives one term without
  // text.
  std::vector<std::pair<int, std::string>> terms;
  if (f.find('(') != std::string::npos) return terms;
  int sign = +1;
  std::string cur;
  size_t i = 0;
  std::string s = trim(f);
  if (!s.empty() && s[0] == '-') sign = -1, i = 1;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // Terms are split at an operator that follows a blank: "a + b" has two terms, while "a+b"
    // stays one and would later be looked up as a single name.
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
  // The leading sign is attached to its term and the others are set between blanks, the spacing on
  // which flat_terms relies when the text is parsed again.
  std::string text;
  for (size_t i = 0; i < terms.size(); ++i) {
    const int sign = factor * terms[i].first;
    if (i == 0) text = (sign < 0 ? "-" : "") + terms[i].second;
    else text += (sign < 0 ? " - " : " + ") + terms[i].second;
  }
  return text;
}

}  // namespace

std::vector<RaderSpectrumEntry> rader_spectrum_entries(int p, const std::string& zero, const std::string& re,
                                                       const std::string& im, const std::string& half) {
  // The list has p-1 entries: for p = 7 they are zero, re1, im1, re2, im2 and half, where half is
  // bin 3 and imaginary. The caller's prefixes must give the names used in the formulas, since the
  // entries are matched by text.
  const int h = (p - 1) / 2;
  std::vector<RaderSpectrumEntry> e{{zero, 0, false}};
  for (int k = 1; k < h; ++k) {
    e.push_back({re + std::to_string(k), k, false});
    e.push_back({im + std::to_string(k), k, true});
  }
  e.push_back({half, h, p % 4 == 3});
  return e;
}

RaderWinogradRForm rader_winograd_r_form(const RaderWinogradRForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed) {
  // Four passes over a copy of the plain form, and their order matters: product terms are signed
  // for the new root, the chosen values are negated, the held signs are derived from the rewritten
  // lines, and only then can the outputs be turned by those signs.
  const int p = plain.prime.p;
  std::map<std::string, int> flip;  // entry -> sign of the rotated part over the plain one
  for (const RaderSpectrumEntry& e : entries) flip[e.name] = part_sign(p, 1, e) * part_sign(p, r, e);
  RaderWinogradRForm f = plain;
  for (std::string& line : f.values) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("Rader form: '" + line + "' names no value");
    const std::string name = trim(line.substr(0, eq)), formula = trim(line.substr(eq + 1));
    bool spectral = false;
    for (const auto& [c, s] : flip) {
      const size_t at = formula.find(c + "*");
      // The entry must begin a term. Without the look at the character before it, an entry whose
      // name ends a longer one would mark the line as a spectrum formula.
      if (at != std::string::npos && (at == 0 || formula[at - 1] == ' ' || formula[at - 1] == '-'))
        spectral = true;
    }
    if (!spectral) continue;
    std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (terms.empty()) throw std::runtime_error("Rader form: '" + line + "' is no flat sum");
    std::string text;
    // A marked line is rewritten whole, but only terms with a spectrum factor can change sign. If
    // re1 flips and im1 does not, "re1*u - im1*v" becomes "-re1*u - im1*v".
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
    // The size test covers both a single term and a formula in parentheses, for which flat_terms
    // returns nothing.
    if (terms.size() < 2) throw std::runtime_error("Rader form: " + name + " is no flat sum to take reversed");
    // The text keeps its value, as the two negations cancel: "u - v" is written "-(-u + v)".
    line = name + " = -(" + signed_text(terms, -1) + ")";
  }
  if (!pending.empty()) throw std::runtime_error("Rader form: no value " + *pending.begin() + " to take reversed");

  // The held signs of the values (the rule of held_sum: a sum is held
  // negative when every term's effective sign is negative), then the way
  // round each output's last difference is taken.
  std::map<std::string, bool> neg;
  // All inputs count as held positive here; an input held negative would make the signs found
  // below wrong.
  for (int n = 0; n < p; ++n) neg["x" + std::to_string(n)] = false;
  for (int q = 0; q < plain.prime.L; ++q) neg["a" + std::to_string(q)] = false;
  // Only the written sign and the held sign of the value count; a constant before the '*' is taken
  // as a positive magnitude. "-c*u" with u held negative therefore counts as +1.
  auto effective = [&](const std::pair<int, std::string>& t) {
    const size_t star = t.second.find('*');
    const std::string v = trim(star == std::string::npos ? t.second : t.second.substr(star + 1));
    auto it = neg.find(v);
    if (it == neg.end()) throw std::runtime_error("Rader form: no value " + v);
    return t.first * (it->second ? -1 : 1);
  };
  // An empty list would come out as negative, so both users make sure that there are terms before
  // they rely on the answer.
  auto sum_negative = [&](const std::vector<std::pair<int, std::string>>& terms) {
    for (const auto& t : terms)
      if (effective(t) > 0) return false;
    return true;
  };
  // Terms of both effective signs form a difference, which can be taken either way round. With one
  // sign only, the result's sign is fixed.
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
    // For "c*(u - v)", group is 1 and the cut takes 9 - 1 - 3 = 5 characters from position 3, "u -
    // v". With a further parenthesis inside, the formula stays whole and flat_terms finds no
    // terms.
    if (group != std::string::npos && formula.back() == ')' && formula.find('(', group + 2) == std::string::npos)
      formula = formula.substr(group + 2, formula.size() - group - 3);
    const std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (taken_reversed.count(name) && !mixed(terms))
      throw std::runtime_error("Rader form: " + name + " is no difference to take the other way round");
    // Stored under its name for the lines that follow, so the lines must stand in order of use. An
    // outer "-(...)" turns the sign of the inner sum round.
    neg[name] = (!terms.empty() && sum_negative(terms)) != outer;  // a grouped sum is held positive
  }
  for (RaderWinogradROutput& o : f.outputs) {
    const OutputText t = parse_output(o.text);
    std::vector<std::pair<int, std::string>> terms = flat_terms(t.sum);
    if (terms.empty()) throw std::runtime_error("Rader form: output '" + o.text + "' is no flat sum");
    const bool want = o.slot.kind == Slot::Im && reversed.count(o.slot.k) > 0;
    const bool forced = !mixed(terms);
    // With "0 - s*(a - b)" and no reversal wanted, the mixed sum counts as positive and the form's
    // minus makes the output negative. That differs from `want`, so the text becomes "(-a + b)*s".
    if ((sum_negative(terms) != t.negated) == want) continue;
    // A sum of one sign has no other way round, so it passes only when its sign already fits.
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

Module<RealInputForm> rader_winograd_r_module(const RaderWinogradRForm& plain, int r,
                                   const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                   const std::set<std::string>& taken_reversed) {
  // The rotated form is made once, here, and captured by value. Errors in the formulas thus appear
  // when the module is created, and each call only checks the root power and runs the finished
  // form.
  const int p = plain.prime.p;
  const RaderWinogradRForm f = rader_winograd_r_form(plain, r, entries, reversed, taken_reversed);
  return {"RaderWinograd_" + std::to_string(p) + "_R", p, [f, p, r](RealKernel& K, const std::vector<HeldValue>& x,
                                                                    const ModuleCall& call) {
    if (reduce(call.power, p) != r)
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: made for the root power " +
                               std::to_string(r));
    std::set<Slot> flipped;
    RealSpectrum z = rader_winograd_r(K, f, x, call.last, &flipped);
    // The module returns the spectrum alone and has no way to hand on the set of flipped slots, so
    // such an output would reach the caller with its minus lost.
    if (!flipped.empty())
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: a negated output of a reversed value");
    return z;
  }};
}

// ------------------------------------------ steps with operands kept in double

Sg<Wide> rader_winograd_sum_in_step(RealKernel& K, const std::vector<SumTerm>& terms) {
  if (terms.size() < 2) throw std::runtime_error(K.kernel().name + ": a double sum of one value");
  SignedSums<WideBase> sums(WideBase{K.graph()});
  Sg<Wide> acc;
  for (const SumTerm& t : terms) {
    if (absent(t.v) || t.v.v.open || !t.constant.empty())
      throw std::runtime_error(K.kernel().name + ": a double sum takes rounded values and no products");
    // Both signs fold into one flag: a value held negative under a minus comes out positive. The
    // sum is widened term by term and not rounded, so it is fit only for use inside a step.
    acc = sums.add(acc, Sg<Wide>{K.widen(t.v.v.node), t.v.neg != (t.sign < 0)});
  }
  return acc;
}

HeldValue rader_winograd_step(RealKernel& K, const std::vector<RaderWinogradStepTerm>& terms) {
  // Every operand is brought to the step precision, multiplied by its constant if it has one, and
  // added from left to right; the single rounding follows the last addition. Changing the order of
  // the terms changes the rounding and the graph.
  SignedSums<WideBase> sums(WideBase{K.graph()});
  Sg<Wide> acc;
  bool product = false;
  for (const RaderWinogradStepTerm& t : terms) {
    Sg<Wide> x;
    if (t.sum.v.node >= 0) {
      if (t.constant.empty()) throw std::runtime_error(K.kernel().name + ": a double sum enters only products");
      x = t.sum;
    } else {
      if (absent(t.v) || t.v.v.open) throw std::runtime_error(K.kernel().name + ": a step of an absent value");
      x = Sg<Wide>{K.widen(t.v.v.node), t.v.neg};
    }
    if (!t.constant.empty()) {
      if (!K.has_constant(t.constant)) throw std::runtime_error(K.kernel().name + ": no constant " + t.constant);
      x = sums.mul(x, t.constant);
      product = true;
    }
    acc = sums.add(acc, t.sign < 0 ? SignedSums<WideBase>::neg(x) : x);
  }
  // An empty list is refused here too, because `product` is then still false.
  if (!product) throw std::runtime_error(K.kernel().name + ": a step without a product");
  return HeldValue{K.round(acc.v), acc.neg};
}

std::vector<HeldComplex> rader_coset_butterflies(RealKernel& K, const RealSpectrum& U0, const RealSpectrum& U1, int q) {
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  // With q odd, 2k runs through the even indices and q-2k through the odd ones, so A[1 .. q-1] are
  // each written once: for q = 3, k = 1 sets A[2] and A[1]. The imaginary parts of A[0] and A[q]
  // stay unset.
  std::vector<HeldComplex> A(q + 1);
  A[0].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re)}), "ReA0");
  A[q].re = name(held_sum(K, {term(U0[0].re), term(U1[0].re, -1)}), "ReA" + std::to_string(q));
  for (int k = 1; 2 * k < q; ++k) {
    A[2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re)}), held_sum(K, {term(U0[k].im), term(U1[k].im)})};
    // The conjugate is built into the order of the operands: the imaginary part is U1 - U0 where
    // the real part is U0 - U1.
    A[q - 2 * k] = {held_sum(K, {term(U0[k].re), term(U1[k].re, -1)}), held_sum(K, {term(U1[k].im), term(U0[k].im, -1)})};
  }
  for (int k = 1; k < q; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    name(A[k].im, "ImA" + std::to_string(k));
  }
  return A;
}

RealSpectrum rader_cosets_r(RealKernel& K, const RaderCosetsR& f, const std::vector<HeldValue>& x) {
  const int p = f.p, q = (p - 1) / 2;
  const std::string module = "RaderWinograd_" + std::to_string(p) + "_R";
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(module + " takes " + std::to_string(p) + " values");
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  // Bin k is at index k-1, and any character but '+' counts as a minus. The strings are not
  // checked here, so they must cover the bins 1 .. q-1.
  auto sign = [](const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; };

  std::vector<HeldValue> u0(q), u1(q);
  // n runs through the powers of f.square, and its mirror p-n fills the other coset. That works
  // because q is odd, which makes -1 a non-square. For p = 7 and a square of 2, u0 takes x[1],
  // x[2], x[4] and u1 takes x[6], x[5], x[3].
  for (int j = 0, n = 1; j < q; ++j, n = n * f.square % p) {
    u0[j] = x[n];
    u1[j] = x[p - n];
  }
  const RealSpectrum U0 = instance(K.graph(), "forward transform of length " + std::to_string(q) + " of the squares",
                                   [&] { return f.forward(K, u0, 0); });
  const RealSpectrum U1 =
      instance(K.graph(), "forward transform of length " + std::to_string(q) + " of the non-squares",
               [&] { return f.forward(K, u1, 1); });

  const std::vector<HeldComplex> A = rader_coset_butterflies(K, U0, U1, q);

  RealSpectrum X(q + 1);
  X[0].re = held_sum(K, {term(A[0].re), term(x[0])});
  // Bin 0 of the kernel spectrum is -1, so its product is subtracted from x[0]. The result is the
  // zero bin of the cosine branch; E, made from A[q], is the zero bin of the sine branch.
  const HeldValue z0 = name(held_sum(K, {term(x[0]), term(f.zero, A[0].re, -1)}), "z0");
  const HeldValue E = name(held_sum(K, {term(f.half, A[q].re)}), "E"), zI = f.sine_sums ? E : negated(E);
  std::vector<HeldComplex> Q(q);
  for (int k = 1; k < q; ++k) {
    const std::string cr = f.entry(k, false), ci = f.entry(k, true);
    const int sr = sign(f.re_signs, k), si = sign(f.im_signs, k);
    // The odd bins feed the sine branch. For the sine sums the branch runs
    // with the opposite sign: the part of the product formed as a difference
    // of its two products is the opposite difference, and the sums after it
    // carry the sign through to S[q].
    const int o = f.sine_sums && k % 2 == 1 ? -1 : 1;
    // With signed factors this is the complex product (sr*cr + i*si*ci)*(ReA + i*ImA), the whole
    // turned by o. Both parts must carry the same o, or the bin would be conjugated instead of
    // negated.
    Q[k].re = name(held_sum(K, {term(cr, A[k].re, o * sr), term(ci, A[k].im, -o * si)}), "ReQ" + std::to_string(k));
    Q[k].im = name(held_sum(K, {term(ci, A[k].re, o * si), term(cr, A[k].im, o * sr)}), "ImQ" + std::to_string(k));
  }

  std::vector<HeldComplex> even((q + 1) / 2), odd((q + 1) / 2);
  // Even bins go over as they are. Odd bins are read downwards with their parts exchanged, which
  // is i*conj(Q): for q = 5, j = 1 takes Q[2] and Q[3], and j = 2 takes Q[4] and Q[1]. Index 0 of
  // both vectors stays empty, as z0 and zI are passed separately.
  for (int j = 1; 2 * j < q; ++j) {
    even[j] = Q[2 * j];
    odd[j] = {Q[q - 2 * j].im, Q[q - 2 * j].re};
  }
  const std::vector<HeldValue> yR =
      instance(K.graph(), "backward transform of length " + std::to_string(q) + " of the even bins",
               [&] { return f.backward(K, z0, even, false); });
  const std::vector<HeldValue> yI =
      instance(K.graph(), "backward transform of length " + std::to_string(q) + " of the odd bins",
               [&] { return f.backward(K, zI, odd, true); });

  // n runs through the powers of f.output. An index above q belongs to the upper half, which for
  // real input is the conjugate of the lower one: for p = 7, n = 4 sets X[3] with the imaginary
  // part negated.
  for (int m = 0, n = 1; m < q; ++m, n = n * f.output % p) {
    const HeldValue im = f.sine_sums ? negated(yI[m]) : yI[m];
    if (n <= q) X[n] = {yR[m], im};
    else X[p - n] = {yR[m], negated(im)};
  }
  return X;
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
  // k and imag may be written even when the result is false, for instance for a bin out of range,
  // so they mean something only after a true result.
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

// Throws for a name not yet formed, where indexing the map would insert an empty value and let the
// error travel on.
HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_H: the program forms no value " + name);
  return it->second;
}

// An earlier value of the same name is replaced in the map.
void put(RealKernel& K, HeldNames& v, const std::string& name, HeldValue h) {
  K.label(h.v.node, name);
  v[name] = h;
}

}  // namespace

void run_rader_steps(RealKernel& K, HeldNames& v, const std::vector<RaderStep>& steps) {
  // Steps run in list order and each result enters v at once, so a formula can use the results of
  // earlier steps but not of later ones.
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
      // The formula is defined without its leading minus and the stored value negated afterwards,
      // so v holds the signed result under the step's name.
      if (neg) v[s.name] = negated(v[s.name]);
      continue;
    }
    // The text has the form "name: sum". The part before the colon, without trailing blanks, is
    // the operand name that the formula uses, and the rest gives its terms, which may hold no
    // products.
    const size_t colon = s.in_step.find(':');
    if (colon == std::string::npos) throw std::runtime_error(K.kernel().name + ": '" + s.in_step + "' names no sum");
    std::string bound = s.in_step.substr(0, colon);
    while (!bound.empty() && bound.back() == ' ') bound.pop_back();
    const std::vector<SumTerm> terms = held_terms(K, s.in_step.substr(colon + 1), v);
    for (const SumTerm& t : terms)
      if (!t.constant.empty()) throw std::runtime_error(K.kernel().name + ": a product in a sum formed in the step");
    // The bound name only carries the terms; the step takes their sum.
    HeldNames names = v;
    // `names` is a copy of v, so the bound name is gone after this step and cannot clash with a
    // later one. Only the step's own result is copied back. The first term merely fills the place,
    // so that the name can be found.
    names[bound] = terms.front().v;
    define(K, names, s.name, formula, {{bound, terms}});
    v[s.name] = neg ? negated(names.at(s.name)) : names.at(s.name);
  }
}

std::string rader_pair_name(bool imag, int k) { return (imag ? "im" : "re") + std::to_string(k); }

// The value for M0 is taken without fabs: bin 0 is the sum of all nontrivial roots, -1, and the
// factor -1/L makes it 1/L. For p = 7 the factors are 1/6 for M0 and Mh and 2/6 for the paired
// bins.
double rader_winograd_h_constant(int p, const std::string& name, int r) {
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

// Gives the sign that rader_winograd_h_constant drops. Both must be asked with the same r, or the
// sign would belong to another spectrum than the magnitude.
int rader_winograd_h_sign(int p, int k, bool imag, int r) {
  const double v = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderWinograd_H: a vanishing part of the kernel spectrum");
  return v < 0 ? -1 : +1;
}

// Multiplies two sines or cosines of 2*pi*m/n in 256 bits and rounds the magnitude once to double;
// the sign is dropped and must be supplied where the constant is used. A negative m is fine, as m
// % n only shortens the angle.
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

std::vector<HeldValue> rader_winograd_h(RealKernel& K, const HermitianSpectrum& Y,
                                             const RaderWinogradHProgram& module) {
  const int p = module.p, h = (p - 1) / 2, r = module.r;
  if (Y.length != p) throw std::runtime_error(K.kernel().name + ": RaderWinograd_" + std::to_string(p) + "_H of another length");
  // The bins get two sets of names: R<k> and I<k> in natural order, and aR<q> and aI<q> in the
  // order g^q that the forward program works on.
  HeldNames v{{"X0", Y.bins[0].re}};
  for (int k = 1; k <= h; ++k) {
    v["R" + std::to_string(k)] = Y.bins[k].re;
    v["I" + std::to_string(k)] = Y.bins[k].im;
  }
  const std::vector<int> bins = rader_order(p);
  for (int q = 0; q < h; ++q) {
    // Bins above h are read from their mirror, as Y[p-k] = conj Y[k]. For p = 11 and q = 3, kq is
    // 8, so aR3 is R3 and aI3 is the negative of I3. Half the order is enough, because g^(q+h) =
    // -g^q.
    const int kq = bins[q], j = kq <= h ? kq : p - kq;
    v["aR" + std::to_string(q)] = Y.bins[j].re;
    v["aI" + std::to_string(q)] = kq <= h ? Y.bins[j].im : negated(Y.bins[j].im);
  }
  // The program must leave A0r, the part of A<h> that is used, and both parts of the bins 1 ..
  // h-1. Of these only A0r has to be in v itself; the others may be listed in parts_in_steps
  // instead.
  module.forward(K, v);
  // The program's names for the values it formed (a value named already
  // keeps its name).
  for (const auto& [name, value] : v) K.graph().name(value.v.node, name);

  // The forward bins formed inside the product steps: their terms.
  std::map<std::string, std::vector<SumTerm>> summed;
  for (const auto& [name, formula] : module.parts_in_steps) {
    // A name may not be in both places: product_step looks in `summed` first, so a value in v
    // would be ignored without notice.
    if (v.count(name)) throw std::runtime_error(K.kernel().name + ": " + name + " is formed inside its steps");
    const bool neg = !formula.empty() && formula[0] == '-';
    std::vector<SumTerm>& terms = summed[name];
    terms = held_terms(K, neg ? formula.substr(1) : formula, v);
    for (SumTerm& t : terms) {
      if (!t.constant.empty()) throw std::runtime_error(K.kernel().name + ": " + name + " is a plain sum");
      // A summed part has no node of its own whose held sign could carry the minus, so the minus
      // goes into each term.
      if (neg) t.sign = -t.sign;
    }
  }
  // One product step: the sum of the signed products of the given parts; a
  // summed operand keeps its own terms, so that every step that takes it
  // forms the same sum.
  auto product_step = [&](const std::vector<std::pair<std::string, std::string>>& factors, const std::vector<int>& signs) {
    // factors and signs run in parallel and must have the same length. A part found in neither
    // `summed` nor v makes `at` throw.
    std::vector<StepFactor> f;
    for (size_t j = 0; j < factors.size(); ++j) {
      auto it = summed.find(factors[j].second);
      f.push_back({factors[j].first, it == summed.end() ? StepValue{at(v, factors[j].second), {}} : StepValue{{}, it->second},
                   signs[j]});
    }
    return signed_step(K, f);
  };

  // A constant without an entry in constant_names goes by its own name. The renaming touches only
  // the table lookup; signs are still taken for the bin itself.
  auto cname = [&module](const std::string& name) {
    auto it = module.constant_names.find(name);
    return it == module.constant_names.end() ? name : it->second;
  };
  // Products with the kernel spectrum.
  put(K, v, "Z0", held_sum(K, {term(at(v, "X0")), term(cname("M0"), at(v, "A0r"), -1)}));
  const int sh = rader_winograd_h_sign(p, h, last_is_imag(p), r);
  const std::string Ah = "A" + std::to_string(h);
  // Bin h of the kernel has one nonzero part, so one product is enough. If it is imaginary, the
  // real part of i*sh*Mh*(Ar + i*Ai) is -sh*Mh*Ai, which is why that branch takes the "i" part and
  // the sign -sh.
  put(K, v, "Yh",
      last_is_imag(p) ? product_step({{cname("Mh"), Ah + "i"}}, {-sh}) : product_step({{cname("Mh"), Ah + "r"}}, {sh}));
  for (int k = 1; k < h; ++k) {
    const std::string i = std::to_string(k), re = cname(rader_pair_name(false, k)), im = cname(rader_pair_name(true, k));
    const std::string ar = "A" + i + "r", ai = "A" + i + "i";
    const int sr = rader_winograd_h_sign(p, k, false, r), si = rader_winograd_h_sign(p, k, true, r);
    // The two parts of the complex product with sr*re + i*si*im: al = sr*re*ar - si*im*ai and be =
    // si*im*ar + sr*re*ai.
    put(K, v, "al" + i, product_step({{re, ar}, {im, ai}}, {sr, -si}));
    put(K, v, "be" + i, product_step({{im, ar}, {re, ai}}, {si, sr}));
  }
  module.inverse(K, v);
  for (const auto& [name, value] : v) K.graph().name(value.v.node, name);

  std::vector<HeldValue> x(p);
  define(K, v, "x0", "X0 + A0r");
  x[0] = v.at("x0");
  const std::vector<int> out = rader_output_indices(p);
  // y<m> is the output at g^(-m): for p = 7, y1 goes to x[5]. The indices run through 1 .. p-1
  // once each, so together with x0 the whole vector is filled.
  for (int m = 0; m < p - 1; ++m) x[out[m]] = at(v, "y" + std::to_string(m));
  return x;
}

// ---------------------------------------------------------------- DirectSymmetric rows

namespace {

std::string idx(const std::string& name, const char* part, int i) { return name + part + std::to_string(i); }

}  // namespace

// Forms pair sums and differences of v about index 0, then a cosine and a sine row for each j = 1
// .. M. The rows are returned apart and not joined into outputs. The length must be odd, or the
// middle element would have no partner and be left out.
DirectRows direct_symmetric_rows_r(RealKernel& K, const std::vector<HeldValue>& v, const std::string& name,
                                   bool form_sum) {
  const int L = static_cast<int>(v.size()), M = (L - 1) / 2;
  // The region has to be closed with the number returned here; a return added in between would
  // leave it open.
  const int rows = K.graph().open_region("DirectSymmetric_" + std::to_string(L) + "_R, rows " + name);
  std::vector<HeldValue> sv(M + 1), dv(M + 1);
  for (int u = 1; u <= M; ++u) {
    sv[u] = held_sum(K, {term(v[u]), term(v[L - u])});
    K.label(sv[u].v.node, idx(name, "s", u));
    dv[u] = held_sum(K, {term(v[u]), term(v[L - u], -1)});
    K.label(dv[u].v.node, idx(name, "d", u));
  }
  DirectRows out;
  out.pair_sums.assign(sv.begin() + 1, sv.end());
  // Without form_sum this is v[0] alone and not the total. The caller then has pair_sums to
  // complete it.
  out.sum = v[0];
  if (form_sum) {
    for (int u = 1; u <= M; ++u) out.sum = held_sum(K, {term(out.sum), term(sv[u])});
    K.label(out.sum.v.node, name + "0");
  }
  for (int j = 1; j <= M; ++j) {
    std::vector<SumTerm> c{term(v[0])}, s;
    for (int u = 1; u <= M; ++u) {
      // For L = 5, u = 2 and j = 2 the angle is 4/5 of a turn, whose cosine equals that of 1/5
      // while its sine is the negative. Signs like these come with the entry and go into the term.
      const TableTrig tc = table_cos(K, static_cast<long>(u) * j, L), ts = table_sin(K, static_cast<long>(u) * j, L);
      c.push_back(term(tc.entry, sv[u], tc.sign));
      s.push_back(term(ts.entry, dv[u], ts.sign));
    }
    out.cos_rows.push_back(held_sum(K, c));
    K.label(out.cos_rows.back().v.node, idx(name, "c", j));
    out.sin_rows.push_back(held_sum(K, s));
    K.label(out.sin_rows.back().v.node, idx(name, "n", j));
  }
  K.graph().close_region(rows);
  return out;
}

std::vector<HeldValue> direct_symmetric_rows_h(RealKernel& K, HeldValue w0, const std::vector<HeldComplex>& bins,
                                               const std::string& name, bool base_last) {
  // bins[0] is bin 1, so M bins give the odd length 2M+1. No factor 2 is applied for the mirrored
  // half, so the bins have to come doubled if the rows are to be a full Hermitian transform.
  const int M = static_cast<int>(bins.size()), L = 2 * M + 1;
  const int rows = K.graph().open_region("DirectSymmetric_" + std::to_string(L) + "_H, rows " + name);
  std::vector<HeldValue> w(L);
  // base_last moves w0 from the front of each sum to its end. The exact value is the same, but the
  // rounding and the order of the nodes differ. It reads bins[0] at once, so there must be at
  // least one bin.
  w[0] = base_last ? bins[0].re : w0;
  for (size_t j = base_last ? 1 : 0; j < bins.size(); ++j) w[0] = held_sum(K, {term(w[0]), term(bins[j].re)});
  if (base_last) w[0] = held_sum(K, {term(w[0]), term(w0)});
  K.label(w[0].v.node, name + "0");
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
    K.label(cm.v.node, idx(name, "c", m));
    K.label(sm.v.node, idx(name, "n", m));
    // The sine changes sign between m and L-m and the cosine does not, so one pair of rows serves
    // two outputs.
    w[m] = held_sum(K, {term(cm), term(sm, -1)});
    w[L - m] = held_sum(K, {term(cm), term(sm)});
  }
  K.graph().close_region(rows);
  return w;
}

std::vector<HeldComplex> direct_symmetric_rows_inverse(RealKernel& K, const std::vector<HeldComplex>& z,
                                                       const std::string& name, bool form_sum,
                                                       std::vector<HeldComplex>* pair_sums) {
  // Complex counterpart of the real rows, with the positive exponent of an inverse transform. The
  // sums ps meet only cosines and the differences pd only sines, so each product is real times
  // real.
  const int L = static_cast<int>(z.size()), M = (L - 1) / 2;
  const int rows = K.graph().open_region("DirectSymmetric_" + std::to_string(L) + " inverse, rows " + name);
  std::vector<HeldComplex> ps(M + 1), pd(M + 1);
  for (int f = 1; f <= M; ++f) {
    ps[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re)}), held_sum(K, {term(z[f].im), term(z[L - f].im)})};
    pd[f] = {held_sum(K, {term(z[f].re), term(z[L - f].re, -1)}),
             held_sum(K, {term(z[f].im), term(z[L - f].im, -1)})};
  }
  if (pair_sums) pair_sums->assign(ps.begin() + 1, ps.end());
  std::vector<HeldComplex> out(L);
  // Without form_sum the zero output is left as z[0]; the pair sums can be handed out through
  // pair_sums for the caller to add.
  out[0] = z[0];
  if (form_sum) {
    for (int f = 1; f <= M; ++f)
      out[0] = {held_sum(K, {term(out[0].re), term(ps[f].re)}), held_sum(K, {term(out[0].im), term(ps[f].im)})};
    K.label(out[0].re.v.node, name + "0r");
    K.label(out[0].im.v.node, name + "0i");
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
    // out[v] is c + i*s and out[L-v] is c - i*s. Multiplying by i exchanges the parts of s and
    // negates one of them, which is where s.im in the real part and the two minus signs come from.
    out[v] = {held_sum(K, {term(c.re), term(s.im, -1)}), held_sum(K, {term(c.im), term(s.re)})};
    out[L - v] = {held_sum(K, {term(c.re), term(s.im)}), held_sum(K, {term(c.im), term(s.re, -1)})};
  }
  K.graph().close_region(rows);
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

RaderWinogradHProgram rader_winograd_h_split(const RaderWinogradHSplit& halves) {
  const int p = halves.p, h = (p - 1) / 2, nb = (h - 1) / 2;
  // p = 3 mod 4 makes h odd and -1 a non-square. The powers of -g then run through all the squares
  // and their mirrors through the non-squares, so length 2h falls into two transforms of length h:
  // for p = 7 and g = 3, -g is 4 and gives 1, 4, 2.
  if (p % 4 != 3) throw std::runtime_error("RaderWinograd_H (halves): p must be 3 mod 4");

  // Both lambdas capture `halves` by value, so the returned program does not depend on the
  // caller's object staying alive.
  auto forward = [halves, h, nb](RealKernel& K, HeldNames& v) {
    // u[q] = r[q]; v[q] = (-1)^q s[q]: r_q = (-g)^q is g^q or its mirror.
    std::vector<HeldValue> u(h), w(h);
    for (int q = 0; q < h; ++q) {
      u[q] = take(v, "aR" + num(q));
      const HeldValue s = take(v, "aI" + num(q));
      w[q] = q % 2 ? negated(s) : s;
    }
    const std::string length = std::to_string(h);
    const int of_u = K.graph().open_region("forward transform of length " + length + " of u");
    const RealSpectrum U = halves.forward(K, u, false);
    K.graph().close_region(of_u);
    const int of_v = K.graph().open_region("forward transform of length " + length + " of v");
    const RealSpectrum V = halves.forward(K, w, true);
    K.graph().close_region(of_v);
    v["A0r"] = U[0].re;
    v["A" + num(h) + "i"] = V[0].re;
    // Even bins come from U in rising order, odd bins from V in falling order. For h = 5, j = 1
    // sets A2 and A3, and j = 2 sets A4 and A1, so all bins between 0 and h are set once.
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
    // The sums and differences of the two halves can be formed on the bins or on the transformed
    // values. The number of additions is 2h either way: for h = 5, 2 + 4*2 = 10 before or 2*5 = 10
    // after. The loop over m below must not join them a second time.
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
    const std::string length = std::to_string(h);
    const int into_a = K.graph().open_region("backward transform of length " + length + " into a");
    const std::vector<HeldValue> a = halves.inverse(K, hermitian_spectrum(h, first), false);
    K.graph().close_region(into_a);
    const int into_b = K.graph().open_region("backward transform of length " + length + " into b");
    const std::vector<HeldValue> b = halves.inverse(K, hermitian_spectrum(h, second), true);
    K.graph().close_region(into_b);
    // Module output n (root power 2) is the value at m = -2n mod h.
    std::vector<HeldValue> ya(h), yb(h);
    for (int n = 0; n < h; ++n) {
      // For h = 5, n = 0 .. 4 goes to m = 0, 3, 1, 4, 2. Every index is met once because h is odd;
      // for an even h the factor 2 would skip half of them.
      const int m = ((-2 * n) % h + h) % h;
      ya[m] = a[n];
      yb[m] = b[n];
    }
    // The frame's y[i] is x[g^-i mod p].
    const std::vector<int> out = rader_output_indices(p);
    // Inverse of `out`: slot[x index] is the number i of the frame's y<i>. slot[0] stays -1, and
    // it is not read, since r and p-r are never 0.
    std::vector<int> slot(p, -1);
    for (int i = 0; i < p - 1; ++i) slot[out[i]] = i;
    const long g = smallest_primitive_root(p);
    long r = 1;
    // r is (-g)^m mod p. The h squares r and their mirrors p-r cover 1 .. p-1, so every y that the
    // frame reads is set exactly once.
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

// ------------------------------------------ written programs of the _H modules

bool rader_winograd_h_multiplier_part(int p, const std::string& name, int& k, bool& imag) {
  // Recognises M<L/2> and the names re or im followed by a single character, read as a digit. M0
  // and longer names give false and leave k and imag as they were. For p = 13, M6 is bin 6 and
  // real, as 6 is even.
  const long L = p - 1;
  if (name == "M" + std::to_string(L / 2)) {
    k = static_cast<int>(L / 2);
    imag = (L / 2) % 2 == 1;
    return true;
  }
  if ((name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0) && name.size() == 3) {
    k = name[2] - '0';
    imag = name[0] == 'i';
    return true;
  }
  return false;
}

// Tells how a sign written for the plain root must change for the power r. Names that are no
// spectrum part keep +1; for M0 that is right, because bin 0 is -1 for every power not divisible
// by p.
int rader_winograd_h_root_sign(int p, const std::string& name, int r) {
  int k = 0;
  bool imag = false;
  if (!rader_winograd_h_multiplier_part(p, name, k, imag)) return +1;
  const double plain = rader_inverse_spectrum_f64(p, 1, k, imag, 1, 1), raised = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (plain == 0 || raised == 0) throw std::runtime_error("RaderWinograd_H: a vanishing multiplier " + name);
  return (plain < 0) == (raised < 0) ? +1 : -1;
}

double rader_winograd_h_multiplier(int p, const std::string& name, int r) {
  const long L = p - 1;
  int k = 0;
  bool imag = false;
  double v = 0;
  if (name == "M0") {
    // Bin 0 has magnitude 1 for every root power, so no spectrum sum is needed.
    v = recip_f64(L);
  } else if (!rader_winograd_h_multiplier_part(p, name, k, imag)) {
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H has no rule for " + name);
  } else if (r == 1) {
    // B[L/2] = i*sqrt(11) for 11 and sqrt(13) for 13. The forward spectrum
    // (rader_spectrum_f64) is the conjugate of this one; magnitudes agree.
    v = std::fabs(rader_spectrum_f64(p, k, imag, k == L / 2 ? 1 : 2, L));
  } else {
    // 2*|B_r[k]|/(p-1) for the frequency pairs, |B_r[L/2]|/(p-1) for the last.
    v = std::fabs(rader_inverse_spectrum_f64(p, r, k, imag, k == L / 2 ? 1 : 2, L));
  }
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

HeldNames rader_winograd_h_names(RealKernel& K, const HermitianSpectrum& Y, int p,
                                 const std::vector<std::string>& constants,
                                 const std::map<std::string, std::string>& entries) {
  // All constants are looked up before any value is bound, each under its name in `entries` if it
  // has one there.
  if (Y.length != p) throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H: wrong spectrum length");
  for (const std::string& c : constants) {
    const auto e = entries.find(c);
    const std::string& entry = e == entries.end() ? c : e->second;
    if (!K.has_constant(entry)) throw std::runtime_error(K.kernel().name + " lacks the constant " + entry);
  }
  HeldNames v{{"r0", Y.bins[0].re}};
  // The names r0, a<k> and b<k> differ from those that rader_winograd_h binds, so programs for the
  // two cannot be exchanged. The bins must be marked as doubled, because the transform adds no
  // factor 2 for the mirrored half.
  for (int k = 1; k <= Y.inner(); ++k) {
    if (!Y.im_doubled[k]) throw std::runtime_error("RaderWinograd_H takes doubled bins");
    v["a" + std::to_string(k)] = Y.bins[k].re;
    v["b" + std::to_string(k)] = Y.bins[k].im;
  }
  return v;
}

void run_rader_winograd_h_program(RealKernel& K, HeldNames& v, const std::vector<RaderWinogradHAssignment>& program) {
  for (const RaderWinogradHAssignment& a : program) define(K, v, a.name, a.formula);
}

std::vector<HeldValue> rader_winograd_h_outputs(const HeldNames& v, int p) {
  // Every name x0 .. x<p-1> must have been formed by now; v.at throws std::out_of_range on a gap.
  std::vector<HeldValue> y;
  for (int n = 0; n < p; ++n) y.push_back(v.at("x" + std::to_string(n)));
  return y;
}

// ------------------------------------ a whole kernel over the split transforms

namespace {

// The table name of an inverse module's pair constant re<k> or im<k>.
std::string split_pair_entry(const std::string& name) { return "e" + name.substr(0, 1) + name.substr(2); }

}  // namespace

KernelSpec rader_winograd_h_split_kernel(Format fmt, Prec p, const RaderWinogradHSplitKernel& kernel) {
  const int n = kernel.halves.p, h = (n - 1) / 2;
  const RaderWinogradHSplitLevel& level = kernel.level;
  // One pair for each bin 1 .. h-1, as (n-3)/2 = h-1; the table loop indexes pairs by k-1 without
  // a further check.
  if (static_cast<int>(level.pairs.size()) != (n - 3) / 2)
    throw std::runtime_error(std::string(kernel.scheme) + ": a printed pair for every bin of the products");
  RealKernel K(Family::RealInverse, fmt, n, p, kernel.file, kernel.scheme);
  std::vector<TableConstant> table = kernel.forward;
  auto ulps = [&](const std::string& name) {
    const auto u = level.ulps.find(name);
    return u == level.ulps.end() ? 0 : u->second;
  };
  table.push_back({"M0", rader_winograd_h_constant(n, "M0"), level.m0});
  for (int k = 1; k <= (n - 3) / 2; ++k) {
    // Re K of a sine bin (odd k) is the component 2|Im B[k]|/(p-1).
    const bool re_is_im = k % 2 == 1;
    const bool re_first = level.imag_first.count(k) == 0;
    const std::string re = rader_pair_name(re_is_im, k), im = rader_pair_name(!re_is_im, k);
    for (int part = 0; part < 2; ++part) {
      // imag_first changes only the order of the two entries in the table. The printed number is
      // chosen by take_re, so it stays with its name.
      const bool take_re = (part == 0) == re_first;
      const std::string name = take_re ? re : im;
      table.push_back({name, rader_winograd_h_constant(n, name), level.pairs[k - 1][take_re ? 0 : 1], ulps(name)});
    }
  }
  table.push_back({"Mh", rader_winograd_h_constant(n, "Mh"), level.mh, ulps("Mh")});
  // These belong to the inner transforms of length h, which run with root power 2, hence the prime
  // h and the power 2 in the call.
  for (const PrintedEntry& c : kernel.inverse)
    table.push_back({split_pair_entry(c.name), rader_winograd_h_constant(h, c.name, 2), c.value, c.ulps});
  // The table has to be in place before the steps are built, since they refer to constants by
  // name.
  real_inverse_table(K, table);
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, kernel.scale_f64[0], kernel.scale_f64[1]);
  else K.scale_entries(EntryKind::F32x1, kernel.scale_f32[0], kernel.scale_f32[1]);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), rader_winograd_h_split(kernel.halves)));
  // In double precision all counted additions are expected as double and none as single; in single
  // precision the kernel states both totals itself.
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), kernel.counts),
                                         p == Prec::F32 ? kernel.single_f32 : 0,
                                         p == Prec::F32 ? kernel.double_f32 : kernel.counts.additions);
}

void rader_winograd_h_split_pair_names(RaderWinogradHProgram& m) {
  // Covers the bins 1 .. (p-3)/2 of the inner prime and leaves names already mapped alone, so a
  // module can choose its own entry first. The names must agree with those that the kernel's table
  // is filled with.
  for (int k = 1; k <= (m.p - 3) / 2; ++k)
    for (const std::string& name : {rader_pair_name(false, k), rader_pair_name(true, k)})
      if (m.constant_names.count(name) == 0) m.constant_names[name] = split_pair_entry(name);
}

void rader_multiplier_pairs(std::vector<TableEntry>& table, int p, long r, int last,
                            const std::function<std::string(int, bool)>& name, const std::set<int>& im_first,
                            const std::vector<PrintedSpectrum>& printed, const std::set<int>& left_out) {
  // Adds two entries for each bin 1 .. last that is not in left_out. A printed pair is passed
  // through printed_f64 with its allowance, and im_first only exchanges the order in which the two
  // are stored.
  for (int k = 1; k <= last; ++k) {
    if (left_out.count(k)) continue;
    const std::string re = name(k, false), im = name(k, true);
    double vr = rader_multiplier_f64(p, r, k, false), vi = rader_multiplier_f64(p, r, k, true);
    for (const PrintedSpectrum& ps : printed)
      if (ps.k == k) {
        vr = printed_f64(re, vr, ps.re, ps.re_ulps);
        vi = printed_f64(im, vi, ps.im, ps.im_ulps);
      }
    const TableEntry er = real_pair(re, vr), ei = real_pair(im, vi);
    table.push_back(im_first.count(k) ? ei : er);
    table.push_back(im_first.count(k) ? er : ei);
  }
}

}  // namespace qfxgen
