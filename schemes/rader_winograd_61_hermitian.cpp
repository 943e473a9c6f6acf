#include "rader_winograd_61_hermitian.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qfxgen {

namespace {

HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_61_H: no value " + name);
  return it->second;
}

HeldValue named(RealKernel& K, HeldValue h, const std::string& name) {
  K.label(h.node, name);
  return h;
}

HeldValue add(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b)}); }
HeldValue sub(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b, -1)}); }
HeldComplex add(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {add(K, a.re, b.re), add(K, a.im, b.im)};
}
HeldComplex sub(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {sub(K, a.re, b.re), sub(K, a.im, b.im)};
}
// a - i*b and a + i*b.
HeldComplex minus_i(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {add(K, a.re, b.im), sub(K, a.im, b.re)};
}
HeldComplex plus_i(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {sub(K, a.re, b.im), add(K, a.im, b.re)};
}

// A product step whose operands are plain sums formed inside it: the terms
// sign * constant * (sum of the operand's terms), the first term positive.
struct SummedProduct {
  std::string constant;
  std::vector<SumTerm> operand;
  int sign = +1;
};
HeldValue summed_step(RealKernel& K, const std::vector<SummedProduct>& terms) {
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t i = 0; i < terms.size(); ++i) {
    const std::string u = "u" + std::to_string(i);
    if (i == 0 && terms[i].sign < 0) throw std::logic_error("RaderWinograd_61_H: a step starting negative");
    formula += (i ? (terms[i].sign > 0 ? " + " : " - ") : "") + terms[i].constant + "*" + u;
    names[u] = terms[i].operand.front().v;  // binds the name; the step takes the sum
    if (terms[i].operand.size() > 1) in_step[u] = terms[i].operand;
  }
  return held_formula(K, formula, names, in_step);
}

// ---------------------------------------------------------------- 3-point

// s = x1 + x2, d = x1 - x2, y0 = x0 + s, a = x0 - c5*s, b = c6*d.
struct Three {
  HeldValue y0, a, b;
  std::vector<SumTerm> y0_terms;  // y0 as the sum x0 + s, when not formed
};
Three three(RealKernel& K, HeldValue x0, HeldValue x1, HeldValue x2, const std::string& name, bool form_y0 = true) {
  const HeldValue s = named(K, add(K, x1, x2), name + "s"), d = named(K, sub(K, x1, x2), name + "d");
  Three t;
  if (form_y0) t.y0 = named(K, add(K, x0, s), name + "0");
  else t.y0_terms = {term(x0), term(s)};
  t.a = named(K, held_sum(K, {term(x0), term("c5", s, -1)}), name + "a");
  t.b = named(K, held_sum(K, {term("c6", d)}), name + "b");
  return t;
}

// ---------------------------------------------------------------- 5-point

// t1 = x1 + x4, t2 = x2 + x3, d1 = x1 - x4, d2 = x2 - x3;
// y0 = (x0 + t1) + t2, a1 = (x0 + c1*t1) - c2*t2, a2 = (x0 - c2*t1) + c1*t2,
// b1 = c3*d1 + c4*d2, b2 = c4*d1 - c3*d2. `c2_first`: a1 as
// (x0 - c2*t2) + c1*t1, formed as its negation (c2*t2 - x0) - c1*t1;
// `form_y0` false: y0 left as its terms.
struct Five {
  HeldValue y0, a1, a2, b1, b2;
  std::vector<SumTerm> y0_terms;
};
Five five(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name, bool form_y0 = true,
          bool c2_first = false) {
  const HeldValue t1 = named(K, add(K, x[1], x[4]), name + "t1"), t2 = named(K, add(K, x[2], x[3]), name + "t2");
  const HeldValue d1 = named(K, sub(K, x[1], x[4]), name + "d1"), d2 = named(K, sub(K, x[2], x[3]), name + "d2");
  Five f;
  if (form_y0) f.y0 = named(K, add(K, add(K, x[0], t1), t2), name + "0");
  else f.y0_terms = {term(x[0]), term(t1), term(t2)};
  f.a1 = named(K,
               c2_first ? negated(held_sum(K, {term("c2", t2), term(x[0], -1), term("c1", t1, -1)}))
                        : held_sum(K, {term(x[0]), term("c1", t1), term("c2", t2, -1)}),
               name + "a1");
  f.a2 = named(K, held_sum(K, {term(x[0]), term("c2", t1, -1), term("c1", t2)}), name + "a2");
  f.b1 = named(K, held_sum(K, {term("c3", d1), term("c4", d2)}), name + "b1");
  f.b2 = named(K, held_sum(K, {term("c4", d1), term("c3", d2, -1)}), name + "b2");
  return f;
}

std::vector<HeldValue> parts(const std::vector<HeldComplex>& z, bool imag) {
  std::vector<HeldValue> p;
  for (const HeldComplex& c : z) p.push_back(imag ? c.im : c.re);
  return p;
}

// ---------------------------------------------------------------- forward

// The DFT of length 15 of the real w[s], s = 0 .. 14, kappa = 0 .. 14 (a
// bin above 7 as formed, the others its conjugates): GoodThomas_3x5_R on
// s = 5 s3 + 3 s5, kappa = 5 kappa3 + 3 kappa5 (mod 15).
struct Fifteen {
  std::vector<HeldComplex> bin = std::vector<HeldComplex>(15);
  std::vector<SumTerm> y5_re, y5_im;  // bin 5 as its terms, when not formed
};
Fifteen fifteen(RealKernel& K, const std::vector<HeldValue>& w, const std::string& name, bool bin5_in_steps,
                bool a1_im_c2_first) {
  // 3-point modules over s3 (root w3^2): r0[s5] = y0, r1[s5] = a + i*b.
  std::vector<HeldValue> r0(5);
  std::vector<HeldComplex> r1(5);
  for (int s5 = 0; s5 < 5; ++s5) {
    const int s = 3 * s5 % 15;
    const Three t = three(K, w[s], w[(s + 5) % 15], w[(s + 10) % 15], name + "p" + std::to_string(s5));
    r0[s5] = t.y0;
    r1[s5] = {t.a, t.b};
  }
  // 5-point modules over s5 (root w5^3): x[t] = r[2t mod 5] with root w5.
  std::vector<HeldValue> x0(5);
  std::vector<HeldComplex> x1(5);
  for (int t = 0; t < 5; ++t) {
    x0[t] = r0[2 * t % 5];
    x1[t] = r1[2 * t % 5];
  }
  Fifteen out;
  const Five f0 = five(K, x0, name + "q");
  out.bin[0] = {f0.y0, HeldValue{}};
  out.bin[3] = {f0.a1, negated(f0.b1)};
  out.bin[6] = {f0.a2, negated(f0.b2)};
  // The complex module on the real and the imaginary parts; output m is
  // kappa = 5 + 3m mod 15.
  const Five fr = five(K, parts(x1, false), name + "r", !bin5_in_steps);
  Five fi = five(K, parts(x1, true), name + "i", !bin5_in_steps, a1_im_c2_first);
  const HeldComplex a1{fr.a1, fi.a1}, b1{fr.b1, fi.b1}, a2{fr.a2, fi.a2}, b2{fr.b2, fi.b2};
  if (bin5_in_steps) {
    out.y5_re = fr.y0_terms;
    out.y5_im = fi.y0_terms;
  } else {
    out.bin[5] = {fr.y0, fi.y0};
  }
  out.bin[8] = minus_i(K, a1, b1);    // m = 1
  out.bin[11] = minus_i(K, a2, b2);   // m = 2
  out.bin[14] = plus_i(K, a2, b2);    // m = 3
  out.bin[2] = plus_i(K, a1, b1);     // m = 4
  return out;
}

// Bin k (0 .. 14) of a DFT of length 15 of real data from the formed ones.
HeldComplex bin15(const Fifteen& f, int k) {
  for (int formed : {0, 2, 3, 5, 6, 8, 11, 14}) {
    if (k == formed) return f.bin[k];
    if (k == 15 - formed) return conj(f.bin[formed]);
  }
  throw std::logic_error("RaderWinograd_61_H: no bin " + std::to_string(k));
}

void put_bin(RealKernel& K, HeldNames& v, int k, const HeldComplex& z) {
  const std::string i = std::to_string(k);
  v["A" + i + "r"] = named(K, z.re, "A" + i + "r");
  if (!absent(z.im)) v["A" + i + "i"] = named(K, z.im, "A" + i + "i");
}

}  // namespace

void rader_61_h_forward(RealKernel& K, HeldNames& v) {
  // Even bins: GoodThomas_5x3x2_R on u'[j] = aR<j>.
  std::vector<HeldValue> u(30);
  for (int j = 0; j < 30; ++j) u[j] = at(v, "aR" + std::to_string(j));
  // Stage 1: V[t3][t2][l5], l5 = 0 .. 2 (root w5: (a1, -b1), (a2, -b2)).
  HeldComplex V[3][2][3];
  for (int t2 = 0; t2 < 2; ++t2)
    for (int t3 = 0; t3 < 3; ++t3) {
      const int j0 = (10 * t3 + 15 * t2) % 30;
      std::vector<HeldValue> x;
      for (int t5 = 0; t5 < 5; ++t5) x.push_back(u[(j0 + 6 * t5) % 30]);
      const Five f = five(K, x, "e" + std::to_string(t3) + std::to_string(t2));
      V[t3][t2][0] = {f.y0, HeldValue{}};
      V[t3][t2][1] = {f.a1, negated(f.b1)};
      V[t3][t2][2] = {f.a2, negated(f.b2)};
    }
  // Stage 2: W[t2][l5][l3] (root w3: y1 = a - i*b, y2 = a + i*b); for
  // l5 = 0 only l3 = 0, 1.
  HeldComplex W[2][3][3];
  for (int t2 = 0; t2 < 2; ++t2) {
    const std::string n = "f" + std::to_string(t2);
    const Three r = three(K, V[0][t2][0].re, V[1][t2][0].re, V[2][t2][0].re, n + "0");
    W[t2][0][0] = {r.y0, HeldValue{}};
    W[t2][0][1] = {r.a, negated(r.b)};
    for (int l5 = 1; l5 < 3; ++l5) {
      const std::string m = n + std::to_string(l5);
      const Three tr = three(K, V[0][t2][l5].re, V[1][t2][l5].re, V[2][t2][l5].re, m + "r");
      const Three ti = three(K, V[0][t2][l5].im, V[1][t2][l5].im, V[2][t2][l5].im, m + "i");
      const HeldComplex a{tr.a, ti.a}, b{tr.b, ti.b};
      W[t2][l5][0] = {tr.y0, ti.y0};
      W[t2][l5][1] = minus_i(K, a, b);
      W[t2][l5][2] = plus_i(K, a, b);
    }
  }
  // Stage 3: the sum (l2 = 0) and the difference (l2 = 1) of the halves.
  for (int l5 = 0; l5 < 3; ++l5)
    for (int l3 = 0; l3 < (l5 == 0 ? 2 : 3); ++l3)
      for (int l2 = 0; l2 < 2; ++l2) {
        const HeldComplex& p = W[0][l5][l3];
        const HeldComplex& q = W[1][l5][l3];
        HeldComplex z;
        z.re = l2 == 0 ? add(K, p.re, q.re) : sub(K, p.re, q.re);
        if (!absent(p.im)) z.im = l2 == 0 ? add(K, p.im, q.im) : sub(K, p.im, q.im);
        const int k = 2 * ((6 * l5 + 10 * l3 + 15 * l2) % 30);
        put_bin(K, v, k <= 30 ? k : 60 - k, k <= 30 ? z : conj(z));
      }

  // Odd bins: e[s] = v'[4s], o[s] = v'[4s+1], v'[q + 30] = -v'[q].
  auto vq = [&v](int q) {
    q %= 60;
    return q < 30 ? at(v, "aI" + std::to_string(q)) : negated(at(v, "aI" + std::to_string(q - 30)));
  };
  std::vector<HeldValue> e(15), o(15);
  for (int s = 0; s < 15; ++s) {
    e[s] = vq(4 * s);
    o[s] = vq(4 * s + 1);
  }
  const Fifteen E = fifteen(K, e, "E", false, true), O = fifteen(K, o, "O", true, false);
  for (int k = 1; k <= 13; k += 2) {
    HeldComplex w;
    if (k == 5) {
      // O[5] enters the twiddle's steps as the sums of its terms.
      w.re = summed_step(K, {{"c6", O.y5_re, +1}, {"c5", O.y5_im, +1}});
      w.im = summed_step(K, {{"c6", O.y5_im, +1}, {"c5", O.y5_re, -1}});
    } else {
      w = twiddle(K, bin15(O, k), k, 60);
    }
    named(K, w.re, "W" + std::to_string(k) + "r");
    named(K, w.im, "W" + std::to_string(k) + "i");
    const HeldComplex ek = bin15(E, k);
    // A[k] = i (E + W), A[30-k] = i conj(E - W).
    put_bin(K, v, k, {negated(add(K, ek.im, w.im)), add(K, ek.re, w.re)});
    put_bin(K, v, 30 - k, {sub(K, ek.im, w.im), sub(K, ek.re, w.re)});
  }
  put_bin(K, v, 15, {O.bin[0].re, E.bin[0].re});
}

void rader_61_h_inverse(RealKernel& K, HeldNames& v) {
  const HeldValue P0 = at(v, "Z0"), P30 = at(v, "Yh");
  auto bin = [&v](int k) -> HeldComplex {
    k %= 60;
    const int j = k <= 30 ? k : 60 - k;
    const HeldComplex z{at(v, "al" + std::to_string(j)), at(v, "be" + std::to_string(j))};
    return k <= 30 ? z : conj(z);
  };
  // Stage 1: G[c][m4], the 4-point module (root i) of bin group c; the
  // groups 8 .. 14 as the conjugates of 7 .. 1.
  HeldComplex G[15][4];
  {
    const HeldComplex r15 = bin(15);
    const HeldValue s = named(K, add(K, P0, P30), "Qs"), d = named(K, sub(K, P0, P30), "Qd");
    G[0][0] = {add(K, s, r15.re), HeldValue{}};
    G[0][2] = {sub(K, s, r15.re), HeldValue{}};
    G[0][1] = {sub(K, d, r15.im), HeldValue{}};
    G[0][3] = {add(K, d, r15.im), HeldValue{}};
  }
  for (int c = 1; c <= 7; ++c) {
    HeldComplex x[4];
    for (int k4 = 0; k4 < 4; ++k4)
      for (int b = c; b < 60; b += 15)
        if (b % 4 == 3 * k4 % 4) x[k4] = bin(b);
    const HeldComplex s0 = add(K, x[0], x[2]), d0 = sub(K, x[0], x[2]);
    const HeldComplex s1 = add(K, x[1], x[3]), d1 = sub(K, x[1], x[3]);
    G[c][0] = add(K, s0, s1);
    G[c][2] = sub(K, s0, s1);
    G[c][1] = plus_i(K, d0, d1);
    G[c][3] = minus_i(K, d0, d1);
    for (int m4 = 0; m4 < 4; ++m4) G[15 - c][m4] = conj(G[c][m4]);
  }
  for (int m4 = 0; m4 < 4; ++m4) {
    const std::string n = "h" + std::to_string(m4);
    // Stage 2 (root w3^2): H[k5][m3]. k5 = 0: the real-output module on the
    // group-0 value and the doubled group 5.
    HeldComplex H[3][3];
    std::vector<SumTerm> im_terms[3];
    {
      const HeldValue x0 = G[0][m4].re;
      const HeldComplex x1 = G[5][m4];
      const HeldValue y0 = add(K, x0, x1.re);
      const HeldValue a = named(K, held_sum(K, {term(x0), term("c5", x1.re, -1)}), n + "0a");
      const HeldValue b = named(K, held_sum(K, {term("c6", x1.im)}), n + "0b");
      H[0][0] = {y0, HeldValue{}};
      H[0][1] = {sub(K, a, b), HeldValue{}};
      H[0][2] = {add(K, a, b), HeldValue{}};
    }
    // k5 = 1, 2: complex modules on the groups 5 k3 + 12 k5 mod 15; the
    // imaginary part of y0 is left to the steps that take it.
    for (int k5 = 1; k5 <= 2; ++k5) {
      HeldComplex z[3];
      for (int k3 = 0; k3 < 3; ++k3) z[k3] = G[(5 * k3 + 12 * k5) % 15][m4];
      const std::string m = n + std::to_string(k5);
      const Three tr = three(K, z[0].re, z[1].re, z[2].re, m + "r");
      const Three ti = three(K, z[0].im, z[1].im, z[2].im, m + "i", false);
      const HeldComplex a{tr.a, ti.a}, b{tr.b, ti.b};
      H[k5][0] = {tr.y0, ti.y0_terms.front().v};  // the imaginary part is only bound
      im_terms[k5] = ti.y0_terms;
      H[k5][1] = plus_i(K, a, b);
      H[k5][2] = minus_i(K, a, b);
    }
    // Stage 3: the real-output 5-point modules (root w5^2).
    for (int m3 = 0; m3 < 3; ++m3) {
      const std::string f = n + "g" + std::to_string(m3);
      const HeldValue x0 = H[0][m3].re;
      const HeldComplex x1 = H[1][m3], x2 = H[2][m3];
      const HeldValue y0 = add(K, add(K, x0, x1.re), x2.re);
      const HeldValue a1 = named(K, held_sum(K, {term(x0), term("c1", x1.re), term("c2", x2.re, -1)}), f + "a1");
      const HeldValue a2 = named(K, held_sum(K, {term(x0), term("c2", x1.re, -1), term("c1", x2.re)}), f + "a2");
      HeldValue b1, b2;
      if (m3 == 0) {
        b1 = summed_step(K, {{"c3", im_terms[1], +1}, {"c4", im_terms[2], +1}});
        b2 = summed_step(K, {{"c4", im_terms[1], +1}, {"c3", im_terms[2], -1}});
      } else {
        b1 = held_sum(K, {term("c3", x1.im), term("c4", x2.im)});
        b2 = held_sum(K, {term("c4", x1.im), term("c3", x2.im, -1)});
      }
      named(K, b1, f + "b1");
      named(K, b2, f + "b2");
      const HeldValue z[5] = {y0, add(K, a2, b2), sub(K, a1, b1), add(K, a1, b1), sub(K, a2, b2)};
      for (int m5 = 0; m5 < 5; ++m5) {
        const int m = (15 * m4 + 20 * m3 + 12 * m5) % 60;
        // x[2^m] = Z[m]: the frame's y[-m].
        v["y" + std::to_string((60 - m) % 60)] = z[m5];
      }
    }
  }
}

}  // namespace qfxgen
