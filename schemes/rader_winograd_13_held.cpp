/*
 * Emits the steps of a 13-point complex transform into a real-data kernel. After the arguments are
 * checked and the signs of the multipliers settled, one lambda runs the same real-valued flow
 * twice, first on the real parts of the inputs and then on the imaginary parts. The two passes
 * share only the table entries and the signs. They meet in the closing loop, which crosses their
 * results into conjugate-style output pairs.
 */
#include "rader_winograd_13_held.h"

#include <stdexcept>

#include "schemes/rader_real_steps.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

// The values of one part (real or imaginary) of the module's complex values.
struct Part13 {
  HeldValue Y0;
  // Indexed directly by output bin, so the slots outside those six bins stay unfilled and must not
  // be read.
  HeldValue R[13], Q[13];  // at k = 1, 5, 9, 6, 3, 2
};

}  // namespace

// Checks and signs all come before the first arithmetic step, so a rejected call throws with no
// sum added to K by this function.
std::vector<HeldComplex> rader_winograd_13_held(RealKernel& K, const std::vector<HeldComplex>& y, int root,
                                                const RaderWinograd13Entries& c) {
  // The remainder of a negative root is negative in C++, hence the second reduction: root -1 gives
  // -1, then 12.
  const int r = ((root % 13) + 13) % 13;
  if (r == 0) throw std::runtime_error("RaderWinograd_13: a root power divisible by 13");
  if (y.size() != 13) throw std::runtime_error("RaderWinograd_13 takes 13 values");
  for (const std::string* e : {&c.half, &c.s, &c.inv12, &c.root13, &c.s_re4, &c.s_im4, &c.s_re2, &c.s_im2})
    if (!K.has_constant(*e)) throw std::runtime_error("RaderWinograd_13: the kernel lacks the constant " + *e);
  for (int k = 0; k < 5; ++k)
    if (!K.has_constant(c.re[k]) || !K.has_constant(c.im[k]))
      throw std::runtime_error("RaderWinograd_13: the kernel lacks a magnitude of bin " + std::to_string(k + 1));
  // Both parts of all 13 inputs must be present and already rounded, since each is read by several
  // sums below.
  for (const HeldComplex& v : y)
    if (v.re.open || v.im.open || absent(v.re) || absent(v.im))
      throw std::runtime_error("RaderWinograd_13 takes rounded complex values");

  // The signs of the parts of B_r[k] (kappa_k = B_r[k]/6).
  auto sign = [&](int k, bool imag) {
    // Only the sign of this value is used, as the table holds magnitudes. A zero has no sign to
    // give, so it throws.
    const double v = rader_spectrum_root_f64(13, r, k, imag, 1, 1);
    if (v == 0) throw std::runtime_error("RaderWinograd_13: a zero part of the kernel spectrum");
    return v < 0 ? -1 : +1;
  };
  // kappa_k as (entry, sign) of its real and imaginary part; the magnitudes
  // of bin k and 12 - k agree, so kappa10, kappa9, kappa7 take those of the
  // bins 2, 3 and 5.
  struct Kappa {
    std::string re, im;
    int sr, si;
  };
  auto kappa = [&](int k) {
    // The magnitude comes from the folded bin but the signs from k itself: k = 10 gives b = 2 and
    // reads re[1], with the signs of bin 10. Taking the signs from b as well would lose the
    // difference between the two bins.
    const int b = k <= 6 ? k : 12 - k;
    return Kappa{c.re[b - 1], c.im[b - 1], sign(k, false), sign(k, true)};
  };
  const Kappa k1 = kappa(1), k4 = kappa(4), k7 = kappa(7), k9 = kappa(9), k10 = kappa(10);
  const int s6 = sign(6, false);

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto part = [&](const std::vector<HeldValue>& v, const std::string& tag) {
    // The tag keeps the labels of the two passes apart, as in "A0r" and "A0i".
    auto name = [&](HeldValue h, const std::string& n) {
      K.label(h.node, n + tag);
      return h;
    };
    Part13 o;
    // Length 4 down the columns.
    static const int row[4][3] = {{1, 3, 9}, {8, 11, 7}, {12, 10, 4}, {5, 2, 6}};
    HeldValue al[3], be[3], ga[3], de[3];
    for (int j = 0; j < 3; ++j) {
      // Rows 0 and 2 hold indices that add up to 13 (1 and 12, 3 and 10, 9 and 4), as do rows 1
      // and 3. Their sums therefore lead to the R values and their differences to the Q values.
      const HeldValue c0 = v[row[0][j]], c1 = v[row[1][j]], c2 = v[row[2][j]], c3 = v[row[3][j]];
      const HeldValue a02 = sum({term(c0), term(c2)}), a13 = sum({term(c1), term(c3)});
      al[j] = sum({term(a02), term(a13)});
      be[j] = sum({term(a02), term(a13, -1)});
      ga[j] = sum({term(c0), term(c2, -1)});
      de[j] = sum({term(c1), term(c3, -1)});
    }
    // Length 3 across the columns: (v0 - 0.5*t, s*(v1 - v2)) and t.
    struct Three {
      HeldValue t, d, e;
    };
    // Leaves v0 + t to the caller, because alpha needs it as an ordinary sum while the other three
    // need it wide.
    auto three = [&](const HeldValue* w, const std::string& n) {
      Three x;
      x.t = sum({term(w[1]), term(w[2])});
      x.d = name(sum({term(w[0]), term(c.half, x.t, -1)}), n + "d");
      x.e = name(sum({term(c.s, sum({term(w[1]), term(w[2], -1)}))}), n + "e");
      return x;
    };
    const Three ta = three(al, "a"), tb = three(be, "b"), tg = three(ga, "g"), td = three(de, "t");
    const HeldValue A0 = name(sum({term(al[0]), term(ta.t)}), "A0");
    const WideHeld G6 = wide_pair_sum(K, be[0], tb.t), S02 = wide_pair_sum(K, ga[0], tg.t),
                   S13 = wide_pair_sum(K, de[0], td.t);
    const HeldValue SD = ta.d, SE = ta.e, DD = tb.d, DE = tb.e;
    const HeldValue U1 = sum({term(tg.d), term(td.e, -1)}), U5 = sum({term(tg.d), term(td.e)});
    const HeldValue V1 = sum({term(tg.e), term(td.d)}), V5 = sum({term(tg.e), term(td.d, -1)});
    // Output 0 and the base.
    o.Y0 = sum({term(v[0]), term(A0)});
    const HeldValue T = name(sum({term(v[0]), term(c.inv12, A0, -1)}), "T");
    // Products.
    const HeldValue P6 = name(wide_step(K, {wterm(c.root13, G6, s6)}), "P6");
    const HeldValue K4 = name(sum({term(k4.re, SD, k4.sr), term(k4.im, SE, k4.si)}), "K4");
    // The factor s is already inside these entries, so no separate product is needed. The minus of
    // the formula is carried by -k4.si: a negative imaginary part turns the term into an addition.
    const HeldValue L4 = name(sum({term(c.s_re4, SE, k4.sr), term(c.s_im4, SD, -k4.si)}), "L4");
    const HeldValue K10 = name(sum({term(k10.re, DD, k10.sr), term(k10.im, DE, k10.si)}), "K10");
    const HeldValue L10 = name(sum({term(c.s_re2, DE, k10.sr), term(c.s_im2, DD, -k10.si)}), "L10");
    const HeldValue M9r = name(wide_step(K, {wterm(k9.re, S02, k9.sr), wterm(k9.im, S13, k9.si)}), "M9r");
    const HeldValue M9i = name(wide_step(K, {wterm(k9.im, S02, k9.si), wterm(k9.re, S13, -k9.sr)}), "M9i");
    const HeldValue W1r = name(sum({term(k1.re, U1, k1.sr), term(k1.im, V1, k1.si)}), "W1r");
    const HeldValue W1i = name(sum({term(k1.im, U1, k1.si), term(k1.re, V1, -k1.sr)}), "W1i");
    const HeldValue W7r = name(sum({term(k7.re, U5, k7.sr), term(k7.im, V5, k7.si)}), "W7r");
    const HeldValue W7i = name(sum({term(k7.im, U5, k7.si), term(k7.re, V5, -k7.sr)}), "W7i");
    // Post-products and outputs.
    const HeldValue J = sum({term(W1i), term(W7i)}), Dm = sum({term(W1r), term(W7r, -1)});
    const HeldValue Sa = name(sum({term(c.s, sum({term(W1r), term(W7r)}))}), "Sa");
    const HeldValue Sb = name(sum({term(c.s, sum({term(W1i), term(W7i, -1)}))}), "Sb");
    // T, K4, L4 here and P6, K10, L10 below go through the same three-way split, giving three
    // values each that are then paired by sum and difference.
    const HeldValue h = sum({term(T), term(K4)}), hm = sum({term(T), term(c.half, K4, -1)});
    const HeldValue hp = sum({term(hm), term(L4)}), hn = sum({term(hm), term(L4, -1)});
    const HeldValue jj = sum({term(P6), term(K10)}), jm = sum({term(P6), term(c.half, K10, -1)});
    const HeldValue jp = sum({term(jm), term(L10)}), jn = sum({term(jm), term(L10, -1)});
    o.R[1] = sum({term(h), term(jj)}), o.R[5] = sum({term(h), term(jj, -1)});
    o.R[9] = sum({term(hp), term(jp)}), o.R[6] = sum({term(hp), term(jp, -1)});
    o.R[3] = sum({term(hn), term(jn)}), o.R[2] = sum({term(hn), term(jn, -1)});
    const HeldValue qa = sum({term(M9i), term(c.half, J, -1)}), qb = sum({term(M9r), term(c.half, Dm, -1)});
    o.Q[1] = sum({term(M9i), term(J)});
    o.Q[9] = sum({term(qa), term(Sa)}), o.Q[3] = sum({term(qa), term(Sa, -1)});
    o.Q[5] = sum({term(M9r), term(Dm)});
    // The signs run opposite to those of Q[9] and Q[3]: the first of the pair subtracts here.
    o.Q[6] = sum({term(qb), term(Sb, -1)}), o.Q[2] = sum({term(qb), term(Sb)});
    return o;
  };
  std::vector<HeldValue> re, im;
  for (const HeldComplex& v : y) re.push_back(v.re), im.push_back(v.im);
  const Part13 a = part(re, "r"), b = part(im, "i");
  std::vector<HeldComplex> Y(13);
  Y[0] = {a.Y0, b.Y0};
  // Y[k] = R + i*Q, Y[13-k] = R - i*Q (R = a.R + i*b.R, Q = a.Q + i*b.Q).
  for (int k : {1, 5, 9, 6, 3, 2}) {
    // Multiplying Q by i moves b.Q into the real part with a minus and a.Q into the imaginary
    // part. With a.R = 5 and b.Q = 2, the real part is 3 here and 7 at 13 - k. The six k and their
    // mirrors fill bins 1 to 12 once each.
    Y[k] = {sum({term(a.R[k]), term(b.Q[k], -1)}), sum({term(b.R[k]), term(a.Q[k])})};
    Y[13 - k] = {sum({term(a.R[k]), term(b.Q[k])}), sum({term(b.R[k]), term(a.Q[k], -1)})};
  }
  return Y;
}

}  // namespace qfxgen
