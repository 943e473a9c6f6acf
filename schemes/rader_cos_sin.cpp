/*
 * Computes the cosine and sine sums of a real transform of prime length p through the kernel
 * spectrum of Rader's algorithm. rader_cos_sin folds the inputs into sums u and differences d,
 * reorders these by powers of g, runs the form's forward lines, multiplies by spectrum constants,
 * runs the inverse lines and assigns the delivered values to bins. The steps share one
 * HeldFormulas, where each finds its operands under names that earlier steps bound.
 * run_rader_cos_sin feeds in the real inputs and ends with hartley_last_step.
 */
#include "rader_cos_sin.h"

#include <cmath>
#include <stdexcept>

#include "algebra/network.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::string str(int v) { return std::to_string(v); }

// The sign of Re B[b] or Im B[b] of the kernel spectrum of p for the root
// w_p^r.
int spectrum_sign(int p, int r, int b, bool imag) {
  // The constants are magnitudes, so the sign is read here and put into the terms; a zero part
  // would have none.
  const double v = rader_spectrum_root_f64(p, r, b, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderCosSin: a zero part of the kernel spectrum");
  return v < 0 ? -1 : +1;
}

HeldValue part(HeldFormulas& v, const std::string& name) {
  if (!name.empty() && name[0] == '-') return negated(v.at(name.substr(1)));
  return v.at(name);
}

}  // namespace

double rader_cos_sin_constant(int p, const std::string& name, int r) {
  const int n = (p - 1) / 2, L = p - 1;
  // For r other than 1 the scale is num/(p-1): num is 1 for bins that stand alone and 2 where the
  // conjugate bin L - b is folded in. Bin 0 of p = 7 gives 1/6, as the six roots sum to -1.
  auto magnitude = [&](int b, bool imag, long num) {
    return r == 1 ? rader_real_spectrum(p, b, imag) : std::fabs(rader_spectrum_root_f64(p, r, b, imag, num, L));
  };
  if (name == "k0") return magnitude(0, false, 1);
  // B[n] is real for even n and imaginary for odd n.
  if (name == "kn") return magnitude(n, n % 2 != 0, 1);
  if (name.size() > 2 && (name.compare(0, 2, "kr") == 0 || name.compare(0, 2, "ki") == 0)) {
    const int b = std::stoi(name.substr(2));
    if (b < 1 || b >= n) throw std::runtime_error("RaderCosSin: no pair of bin " + str(b));
    return magnitude(b, name[1] == 'i', 2);
  }
  throw std::runtime_error("RaderCosSin: no spectrum constant " + name);
}

void add_rader_cos_sin_constants(RealKernel& K, const std::vector<RaderRealConstant>& c) {
  for (const RaderRealConstant& e : c) {
    if (e.printed.empty()) K.constant(e.name, e.formula);
    else add_rader_real_constants(K, {e});
  }
}

CosSineSums rader_cos_sin(RealKernel& K, const RaderCosSinForm& f, const std::vector<HeldValue>& y) {
  const int p = f.p, n = (p - 1) / 2, L = p - 1;
  const std::string what = K.kernel().name + " (RaderCosSin_" + str(p) + "): ";
  if (static_cast<int>(y.size()) != p) throw std::runtime_error(what + "takes p values");
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  for (const HeldValue& v : y)
    if (v.neg || v.open) throw std::runtime_error(what + "takes rounded values held positive");
  HeldFormulas v(K, what);
  for (int j = 0; j < p; ++j) v.bind("x" + str(j), y[j]);

  // 1. Pairs.
  for (int j = 1; j <= n; ++j) {
    v.define("u" + str(j) + " = x" + str(j) + " + x" + str(p - j));
    v.define("d" + str(j) + " = x" + str(j) + " - x" + str(p - j));
  }
  // 2. Rader order.
  for (int q = 0; q < n; ++q) {
    // Half of the exponents suffice, since g^(q+n) = -g^q mod p: u repeats and d changes sign. For
    // p = 11, g = 2, q = 3, t = 8 folds to r = 3, so a3 is u3 and e3 is -d3.
    const int t = static_cast<int>(power_mod(f.g, q, p)), r = t <= n ? t : p - t;
    v.bind("a" + str(q), v.at("u" + str(r)));
    const HeldValue d = v.at("d" + str(r));
    v.bind("e" + str(q), t <= n ? d : negated(d));
  }
  // 3. and 4. The forward form.
  if (f.forward_modules) f.forward_modules(K, v);
  for (const std::string& line : f.forward) v.define(line);

  // 5. The zero bin and x[0].
  CosSineSums cs(n + 1);
  cs[0].c = v.evaluate("x0 + " + f.a0);
  // B[0] is -1, hence the minus sign before the magnitude k0.
  v.define("z = x0 - k0*" + f.a0);

  // 6. Products with the kernel spectrum.
  auto magnitudes = [&](int b) { return str(b <= n ? b : L - b); };
  for (const RaderCosSinBin& bin : f.cosine) {
    const int k = bin.k;
    if (2 * k == n) {
      if (!bin.im.empty()) throw std::runtime_error(what + "A[n/2] is real");
      if (spectrum_sign(p, f.r, n, false) < 0) throw std::runtime_error(what + "B[n] is not +sqrt(p)");
      const HeldValue P = held_sum(K, {term("kn", part(v, bin.re))});
      K.label(P.node, "P" + str(k));
      v.bind("P" + str(k), P);
      continue;
    }
    if (k < 1 || 2 * k > n || bin.im.empty()) throw std::runtime_error(what + "no cosine bin " + str(k));
    // Bin k over the n sums is bin 2k of the full length L. For p = 13, k = 2 uses B[4], while k =
    // 3 is B[6], the real one handled above.
    const int b = 2 * k;
    const int sr = spectrum_sign(p, f.r, b, false), si = spectrum_sign(p, f.r, b, true);
    const HeldValue re = part(v, bin.re), im = part(v, bin.im);
    const std::string m = magnitudes(b);
    // Re(B*A) = ReB*ReA - ImB*ImA, Im(B*A) = ReB*ImA + ImB*ReA.
    const HeldValue RP = held_sum(K, {term("kr" + m, re, sr), term("ki" + m, im, -si)});
    K.label(RP.node, "RP" + str(k));
    v.bind("RP" + str(k), RP);
    // A premultiplied bin takes its imaginary part from constants with a q in front and binds it
    // as sIP, so the inverse form must use that name; rader_cos_sin_constant does not know the q
    // names.
    const bool pre = f.premultiplied.count(k) != 0;
    const std::string q = pre ? "q" : "", name = (pre ? "sIP" : "IP") + str(k);
    const HeldValue IP = held_sum(K, {term(q + "kr" + m, im, sr), term(q + "ki" + m, re, si)});
    K.label(IP.node, name);
    v.bind(name, IP);
  }
  for (const RaderCosSinBin& bin : f.sine) {
    const int k = bin.k;
    if (k == n) {
      if (!bin.im.empty()) throw std::runtime_error(what + "E[n] is real");
      // i*B[n] = +sqrt(p) for odd n.
      if (spectrum_sign(p, f.r, n, true) > 0) throw std::runtime_error(what + "i*B[n] is not +sqrt(p)");
      const HeldValue Q = held_sum(K, {term("kn", part(v, bin.re))});
      K.label(Q.node, "Q" + str(k));
      v.bind("Q" + str(k), Q);
      continue;
    }
    if (k < 1 || k >= L || k % 2 == 0 || bin.im.empty()) throw std::runtime_error(what + "no sine bin " + str(k));
    // Signs are read at k itself although the constant's name is folded: for p = 11, k = 7 uses
    // kr3 and ki3, but its parts can differ in sign from those of bin 3.
    const int sr = spectrum_sign(p, f.r, k, false), si = spectrum_sign(p, f.r, k, true);
    const HeldValue re = part(v, bin.re), im = part(v, bin.im);
    const std::string m = magnitudes(k);
    // i*B*E: Re = -(ReB*ImE + ImB*ReE), Im = ReB*ReE - ImB*ImE.
    const HeldValue RQ = held_sum(K, {term("kr" + m, im, -sr), term("ki" + m, re, -si)});
    K.label(RQ.node, "RQ" + str(k));
    v.bind("RQ" + str(k), RQ);
    const HeldValue IQ = held_sum(K, {term("kr" + m, re, sr), term("ki" + m, im, -si)});
    K.label(IQ.node, "IQ" + str(k));
    v.bind("IQ" + str(k), IQ);
  }

  // 7. The inverse form.
  if (f.inverse_modules) f.inverse_modules(K, v);
  for (const std::string& line : f.inverse) v.define(line);

  // 8. The pairing: the value delivered at exponent M is S[g^-M mod p].
  const int ginv = static_cast<int>(power_mod(f.g, p - 2, p));
  std::vector<bool> seen(n + 1, false);
  for (const RaderCosSinOutput& o : f.outputs) {
    // By Fermat, ginv = g^(p-2) is the inverse of g: 5 for p = 7, g = 3. Exponent 1 then gives k =
    // 5, which is stored in bin 2 with its sine negated, as S[p-k] = -S[k].
    const int k = static_cast<int>(power_mod(ginv, o.m, p));
    if (o.m < 0 || o.m >= L || k != o.k)
      throw std::runtime_error(what + "exponent " + str(o.m) + " gives k = " + str(k) + ", not " + str(o.k));
    const int bin = k <= n ? k : p - k;
    if (seen[bin]) throw std::runtime_error(what + "bin " + str(bin) + " delivered twice");
    seen[bin] = true;
    const HeldValue s = part(v, o.s);
    cs[bin] = {part(v, o.c), k <= n ? s : negated(s)};
  }
  for (int k = 1; k <= n; ++k)
    if (!seen[k]) throw std::runtime_error(what + "bin " + str(k) + " not delivered");
  return cs;
}

void run_rader_cos_sin(RealKernel& K, const RaderCosSinForm& f) {
  const CosSineSums cs = rader_cos_sin(K, f, real_inputs(K));
  std::string formed;
  for (size_t k = 1; k < cs.size(); ++k) formed += cs[k].s.neg ? 'I' : 'S';
  hartley_last_step(K, cs, formed);
}

}  // namespace qfxgen
