// RaderHartley_11 in PairInputForm, which the GoodThomasHartley kernels of
// lengths 33, 44 and 55 run as their last stage, with its spectrum
// constants for any root power.
#include "modules/hartley/modules.h"

#include <mpfr.h>

#include <cmath>
#include <stdexcept>

namespace qfxgen {

namespace {

// Evaluates the eleven-point Hartley transform by reordering the ten nonzero positions along the
// powers of 2 mod 11, which turns the sum into a cyclic convolution of length 10. The forward and
// inverse transforms around the spectrum products each split the 10 into 2 x 5. The table holds
// magnitudes alone, and the signs are worked out again from the root power while the kernel is
// built. The constants must therefore be added for the same root power mod 11 as the module is
// called with, since their names do not carry it.
constexpr mpfr_prec_t kBits = 256;

// B[k] = sum over q of cas(2*pi*r*2^-q/11) * exp(-2*pi*i*k*q/10), its real
// or imaginary part times num/den, each angle reduced as an integer first.
double cas_spectrum(int r, int k, bool imag, long num, long den) {
  mpfr_t acc, a, b, t, pi;
  for (mpfr_ptr v : {acc, a, b, t, pi}) mpfr_init2(v, kBits);
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_set_zero(acc, 1);
  long ginv_q = 1;  // 2^-q mod 11, 2^-1 = 6
  for (int q = 0; q < 10; ++q, ginv_q = ginv_q * 6 % 11) {
    // Adding 11 before the last reduction keeps m in 0..10 for a negative r as well: r = -1 at q =
    // 0 gives -1, then 10.
    const long m = ((static_cast<long>(r) * ginv_q) % 11 + 11) % 11;
    // cas of 2*pi*m/11
    mpfr_mul_si(t, pi, 2 * m, MPFR_RNDN);
    mpfr_div_si(t, t, 11, MPFR_RNDN);
    mpfr_sin_cos(a, b, t, MPFR_RNDN);
    mpfr_add(a, a, b, MPFR_RNDN);
    // cos or -sin of 2*pi*k*q/10
    mpfr_mul_si(t, pi, 2 * ((static_cast<long>(k) * q) % 10), MPFR_RNDN);
    mpfr_div_si(t, t, 10, MPFR_RNDN);
    if (imag) {
      mpfr_sin(b, t, MPFR_RNDN);
      mpfr_neg(b, b, MPFR_RNDN);
    } else {
      mpfr_cos(b, t, MPFR_RNDN);
    }
    mpfr_mul(a, a, b, MPFR_RNDN);
    mpfr_add(acc, acc, a, MPFR_RNDN);
  }
  mpfr_mul_si(acc, acc, num, MPFR_RNDN);
  mpfr_div_si(acc, acc, den, MPFR_RNDN);
  // Terms that cancel leave a residue near the 256-bit rounding level, which must count as zero,
  // or sign_of would read a sign out of rounding noise. The zero test comes first because a zero
  // has no exponent to read.
  const bool vanishes = mpfr_zero_p(acc) || mpfr_get_exp(acc) < -200;
  const double d = vanishes ? 0.0 : mpfr_get_d(acc, MPFR_RNDN);
  for (mpfr_ptr v : {acc, a, b, t, pi}) mpfr_clear(v);
  return d + 0.0;
}

// A zero is refused because the caller turns the sign into a choice between addition and
// subtraction.
int sign_of(double v, const std::string& what) {
  if (v == 0) throw std::runtime_error("RaderHartley_11: " + what + " has no sign");
  return v < 0 ? -1 : +1;
}

struct Five {
  HeldValue f0;
  HeldComplex f1, f2;
};

// The five-point step, centre value first.
Five five_point(RealKernel& K, const HeldValue e[5], const RaderHartley11Names& c) {
  const HeldValue P1 = held_sum2(K, e[1], e[4], +1), P2 = held_sum2(K, e[2], e[3], +1);
  const HeldValue Q1 = held_sum2(K, e[1], e[4], -1), Q2 = held_sum2(K, e[2], e[3], -1);
  Five F;
  F.f0 = held_sum(K, {term(e[0]), term(P1), term(P2)});
  F.f1.re = held_sum(K, {term(e[0]), term(c.c1, P1), term(c.c2, P2, -1)});
  F.f2.re = held_sum(K, {term(e[0]), term(c.c2, P1, -1), term(c.c1, P2)});
  F.f1.im = negated(held_sum(K, {term(c.s1, Q1), term(c.s2, Q2)}));
  F.f2.im = negated(held_sum(K, {term(c.s2, Q1), term(c.s1, Q2, -1)}));
  return F;
}

}  // namespace

double rader_hartley_11_multiplier(int r, const std::string& name) {
  if (name == "k0") return -cas_spectrum(r, 0, false, 1, 10);
  if (name == "k5") return cas_spectrum(r, 5, false, 1, 10);
  if (name.size() == 3 && (name.compare(0, 2, "br") == 0 || name.compare(0, 2, "bi") == 0)) {
    const int k = name[2] - '0';
    // Bins k and 10-k are conjugates, so one product stands for both and takes 2/10; bins 0 and 5
    // are their own mirrors and take 1/10.
    if (k >= 1 && k <= 4) return cas_spectrum(r, k, name[1] == 'i', 2, 10);
  }
  throw std::runtime_error("RaderHartley_11: no constant " + name);
}

void add_rader_hartley_11_constants(RealKernel& K, int r, const std::vector<PrintedEntry>& c) {
  for (const PrintedEntry& m : c) {
    const double v = std::fabs(rader_hartley_11_multiplier(r, m.name));
    K.constant(m.name, printed_f64(m.name, v, m.value, m.ulps));
  }
}

Module<PairInputForm> rader_hartley_11(const RaderHartley11Names& names) {
  return {"RaderHartley_11", 11, [names](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const int r = reduce(call.power, 11);
    if (r == 0) throw std::runtime_error("RaderHartley_11: root power prime to 11");
    if (in.pairs.size() != 5 || !absent(in.half)) throw std::runtime_error("RaderHartley_11 takes u0 and five pairs");
    // Going from r to 2r shifts the sequence behind B by one place, so k5 changes sign while k0
    // keeps it; signs cannot be fixed once for all root powers.
    auto sgn = [r](const std::string& n) { return sign_of(rader_hartley_11_multiplier(r, n), n); };
    // B[0] sums cas over all ten nonzero residues: the cosines give -1 and the sines cancel, so k0
    // is +1/10 for every r that passes the test above.
    if (sgn("k0") < 0) throw std::runtime_error("RaderHartley_11: B[0] is -1");
    // The module inputs s_q, d_q of c_q = 2^q mod 11.
    HeldValue s[5], d[5];
    for (int q = 0, c = 1; q < 5; ++q, c = c * 2 % 11) {
      // At q = 3, c is 8, so the pair of position 3 (index 2) is read and its difference changes
      // sign.
      const auto& p = in.pairs[(c <= 5 ? c : 11 - c) - 1];
      s[q] = p.first;
      d[q] = c <= 5 ? p.second : negated(p.second);
    }
    // Forward transform.
    const Five E = five_point(K, s, names);
    // An odd bin 5+2j of the length-10 transform has the factor (-1)^q beside the five-point root,
    // hence the alternating signs.
    const HeldValue od[5] = {d[0], negated(d[1]), d[2], negated(d[3]), d[4]};
    const Five O = five_point(K, od, names);
    HeldComplex A[5];
    const HeldValue A0 = E.f0, A5 = O.f0;
    // The odd step yields bins 5, 7 and 9; 7 and 9 are the mirrors of 3 and 1, which is why they
    // are conjugated.
    A[2] = E.f1, A[4] = E.f2, A[3] = conj(O.f1), A[1] = conj(O.f2);
    // Products.
    const HeldValue Y0 = held_sum(K, {term(in.u0), term("k0", A0, -1)});
    const HeldValue Y5 = held_sum(K, {term("k5", A5, sgn("k5"))});
    HeldComplex Y[5];
    for (int k = 1; k <= 4; ++k) {
      const std::string br = "br" + std::to_string(k), bi = "bi" + std::to_string(k);
      const int sr = sgn(br), si = sgn(bi);
      Y[k].re = held_sum(K, {term(br, A[k].re, sr), term(bi, A[k].im, -si)});
      Y[k].im = held_sum(K, {term(bi, A[k].re, si), term(br, A[k].im, sr)});
      K.label(Y[k].re.v.node, "ReY" + std::to_string(k));
      K.label(Y[k].im.v.node, "ImY" + std::to_string(k));
    }
    std::vector<HeldValue> Z(11);
    Z[0] = held_sum(K, {term(in.u0), term(A0)});
    // Inverse transform: the two groups.
    auto group = [&](const HeldValue& z0, const HeldComplex& w1, const HeldComplex& w2, const int at[5]) {
      const HeldValue ua = held_sum(K, {term(z0), term(names.c2, w2.re, -1), term(names.c1, w1.re)});
      const HeldValue va = held_sum(K, {term(names.s1, w1.im), term(names.s2, w2.im)});
      const HeldValue ub = held_sum(K, {term(z0), term(names.c1, w2.re), term(names.c2, w1.re, -1)});
      const HeldValue vb = held_sum(K, {term(names.s1, w2.im), term(names.s2, w1.im, -1)});
      Z[at[0]] = held_sum(K, {term(z0), term(w2.re), term(w1.re)});
      Z[at[1]] = held_sum2(K, ua, va, -1);
      Z[at[2]] = held_sum2(K, ua, va, +1);
      Z[at[3]] = held_sum2(K, ub, vb, +1);
      Z[at[4]] = held_sum2(K, ub, vb, -1);
    };
    const HeldComplex c3 = conj(Y[3]), c4 = conj(Y[4]);
    // The even list is 2^-m mod 11 for m = 0, 2, 8, 4, 6. Since 2^5 = -1 mod 11, m+5 lands on 11
    // minus that entry, as 3 becomes 8.
    const int even[5] = {1, 3, 4, 9, 5}, odd[5] = {10, 8, 7, 2, 6};
    {
      const HeldValue z0 = held_sum2(K, Y0, Y5, +1);
      const HeldComplex w1{held_sum2(K, Y[1].re, c4.re, +1), held_sum2(K, Y[1].im, c4.im, +1)};
      const HeldComplex w2{held_sum2(K, Y[2].re, c3.re, +1), held_sum2(K, Y[2].im, c3.im, +1)};
      group(z0, w1, w2, even);
    }
    {
      const HeldValue z0 = held_sum2(K, Y0, Y5, -1);
      // Moving m by 5 multiplies bin k by (-1)^k, so Y1, Y3 and Y5 change sign here while Y0, Y2
      // and Y4 do not.
      const HeldComplex w1{held_sum2(K, c4.re, Y[1].re, -1), held_sum2(K, c4.im, Y[1].im, -1)};
      const HeldComplex w2{held_sum2(K, Y[2].re, c3.re, -1), held_sum2(K, Y[2].im, c3.im, -1)};
      group(z0, w1, w2, odd);
    }
    return Z;
  }};
}

}  // namespace qfxgen
