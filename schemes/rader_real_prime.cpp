/*
 * Runs a real prime-length transform from a textual description: formulas are evaluated in order
 * over named inputs, and the results are collected as a half spectrum. Signs travel as flags on
 * the held values instead of being applied by operations, so the output stage has to reconcile the
 * flag of a value with the negation written in its formula. The remaining functions supply the
 * index maps and spectrum magnitudes with their signs, and reject tables or inputs that disagree
 * with them. Errors are thrown while the kernel is being generated.
 */
#include "rader_real_prime.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "algebra/network.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// Because g is a primitive root, both lists are permutations of 1..p-1. For p = 7, g = 3, ginv = 5
// the check is 15 mod 7 = 1, order is 1, 3, 2, 6, 4, 5 and out is 1, 5, 4, 6, 2, 3.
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
  // For real data, bins k and L - k are conjugates, so one stored bin stands for two and takes the
  // factor 2. Bins 0 and L/2 are their own partners: with L = 30, bin 3 is scaled by 2/30 and bin
  // 15 by 1/30.
  const long num = (k == 0 || 2 * k == L) ? 1 : 2;
  const double v = std::fabs(rader_spectrum_f64(p, k, imag, num, L));
  // Written as a negated comparison so that a NaN is rejected along with zero.
  if (!(v > 0))
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: B[" + std::to_string(k) + "] has no " +
                             (imag ? "imaginary" : "real") + " part");
  return v;
}

int rader_real_spectrum_sign(int p, int k, bool imag) {
  // The scale 1/1 is enough here, since a positive factor cannot change the sign.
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
      // Character k - 1 describes bin k; for p = 31 the strings have 14 characters, the last one
      // for bin 14.
      const char c = (imag ? im : re)[k - 1];
      // Any other character maps to 0, which matches neither sign and so ends in the error below.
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
  // The remainder of a negative root is negative in C++, hence the second reduction: root -1 with
  // p = 31 becomes 30.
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
  // The a names are aliases of the same held values in Rader order, so a0 is x1. x0 has no alias
  // because no power of g is 0 mod p.
  for (int q = 0; q < P.L; ++q) v.bind("a" + std::to_string(q), x[P.order[q]]);
  // Each definition may refer only to names already bound, so the order of f.values matters.
  for (const std::string& line : f.values) v.define(line);

  const int half = (P.p - 1) / 2;
  RealSpectrum z(half + 1);
  for (const RaderRealOutput& o : f.outputs) {
    // Bin 0 of a real input is a plain sum and has no imaginary part, so a slot for one is
    // refused.
    if (o.slot.kind == Slot::At || o.slot.k < 0 || o.slot.k > half || (o.slot.kind == Slot::Im && o.slot.k == 0))
      throw std::runtime_error(what + o.slot.text() + " is no output");
    HeldValue& h = o.slot.kind == Slot::Re ? z[o.slot.k].re : z[o.slot.k].im;
    if (!absent(h)) throw std::runtime_error(what + o.slot.text() + " given twice");
    const OutputText t = parse_output(o.text);
    h = v.evaluate(t.sum, last);
    // The flag and the written negation combine here. A positive value under "0 - s*v" becomes
    // held negative; a negative one cancels to positive and its slot is recorded, because the
    // writer must form it differently. Without a set to record it in, the case is an error. A
    // value whose text has no negation keeps the flag it was evaluated with.
    if (t.negated && h.neg) {
      // 0 - s*v of a value held negated: (+0.0) + s*(its node).
      if (!flipped) throw std::runtime_error(what + o.slot.text() + ": 0 - s*v of a negated value");
      h.neg = false;
      flipped->insert(o.slot);
    } else if (t.negated) {
      h.neg = true;
    }
  }
  // Slots start absent, so a bin that the form forgot is caught here instead of reaching the
  // writer.
  for (int k = 0; k <= half; ++k)
    if (absent(z[k].re) || (k > 0 && absent(z[k].im)))
      throw std::runtime_error(what + "X[" + std::to_string(k) + "] not given");
  return z;
}

// The module has to run before the write, since it fills the flipped set that write_spectrum
// reads. Inputs must be held positive here, as signed_inputs keeps its default.
void run_rader_real_prime(RealKernel& K, const RaderRealForm& f, const std::set<Slot>& negated) {
  std::set<Slot> flipped;
  const RealSpectrum z = rader_real_prime_module(K, f, real_inputs(K), true, &flipped);
  write_spectrum(K, z, negated, flipped);
}

}  // namespace qfxgen
