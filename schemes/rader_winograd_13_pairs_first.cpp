/*
 * Builds a 13-point DFT with root w13^r on FourLane values and wraps it as a GtModule. Each value
 * travels as a T4 whose sign and factor i are only bookkeeping, settled by Tagged when it picks an
 * addition, a subtraction or add_i. Inputs pass through the pair folds, the 3-point steps, the
 * products with stored magnitudes and two output steps. Every output sum is led by a term that
 * starts from u[0], held positive and without i, so the outputs can leave as bare V4 values.
 */
#include "schemes/rader_winograd_13_pairs_first.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

// A value with a sign and an optional factor i: s * (i if `i`) * v. Sums
// choose addition or subtraction by the signs and fold a factor i into the
// additions; products with stored magnitudes take the constant's sign.
struct T4 {
  V4 v;
  int s = +1;
  bool i = false;
};

class Tagged {
 public:
  explicit Tagged(FourLane& F) : F_(F) {}
  static T4 neg(T4 a) { return {a.v, -a.s, a.i}; }
  // Since i*i = -1, a second factor i clears the flag and flips s; no operation is formed for it.
  static T4 times_i(T4 a) { return a.i ? T4{a.v, -a.s, false} : T4{a.v, a.s, true}; }
  // The result takes the sign of a, or of the operand without i when just one carries it. With a =
  // -p and b = +q the step forms p - q and holds it with s = -1, so operand order decides which
  // results come out negated.
  T4 add(T4 a, T4 b) {
    if (a.i == b.i) return {a.s == b.s ? F_.add(a.v, b.v) : F_.sub(a.v, b.v), a.s, a.i};
    // One of the two carries the factor i: a + sign*i*b on the other.
    if (a.i) std::swap(a, b);
    return {F_.add_i(a.v, b.v, a.s * b.s), a.s, false};
  }
  T4 sub(T4 a, T4 b) { return add(a, neg(b)); }
  T4 mul(T4 a, const std::string& entry, int sign = +1) { return {F_.mul(a.v, entry), a.s * sign, a.i}; }

 private:
  FourLane& F_;
};

int sign_of(double v) { return v < 0 ? -1 : +1; }

}  // namespace

std::vector<V4> rader_winograd_13_pairs_first(FourLane& F, const std::vector<V4>& in, int r,
                                              const PairsFirst13Consts& c) {
  if (in.size() != 13) throw std::runtime_error("RaderWinograd_13_PairsFirst needs 13 inputs");
  Tagged T(F);
  std::vector<T4> u(13);
  for (int n = 0; n < 13; ++n) u[n] = T4{in[n]};
  static const int kN[4][3] = {{1, 3, 9}, {8, 11, 7}, {12, 10, 4}, {5, 2, 6}};

  // Pair fold, then the second fold of the sums.
  std::array<std::array<T4, 3>, 2> S, D;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 3; ++b) {
      // 13 - n turns row 0 into row 2 and row 1 into row 3 (8, 11, 7 become 5, 2, 6), so a = 0, 1
      // takes in all twelve nonzero indices.
      S[a][b] = T.add(u[kN[a][b]], u[13 - kN[a][b]]);
      D[a][b] = T.sub(u[kN[a][b]], u[13 - kN[a][b]]);
    }
  std::array<T4, 3> P, Q;
  for (int b = 0; b < 3; ++b) {
    P[b] = T.add(S[0][b], S[1][b]);
    Q[b] = T.sub(S[0][b], S[1][b]);
  }
  struct Three {
    T4 s, h, d;
  };
  auto three = [&](const std::array<T4, 3>& t) {
    const T4 sum = T.add(t[1], t[2]);
    return Three{T.add(t[0], sum), T.sub(t[0], T.mul(sum, c.half)), T.mul(T.sub(t[1], t[2]), c.s)};
  };
  const Three p = three(P), q = three(Q), d0 = three(D[0]), d1 = three(D[1]);

  // Products. c_k and e_k carry the signs of Re and Im of B_r[k].
  auto cc = [&](T4 v, int k) { return T.mul(v, c.re[k - 1], sign_of(rader_spectrum_root_f64(13, r, k, false, 2, 12))); };
  auto ee = [&](T4 v, int k) { return T.mul(v, c.im[k - 1], sign_of(rader_spectrum_root_f64(13, r, k, true, 2, 12))); };
  std::vector<V4> out(13);
  {
    const T4 v0 = T.add(u[0], p.s);
    if (v0.s < 0 || v0.i) throw std::runtime_error("PairsFirst: V[0] held negated");
    out[0] = v0.v;
  }
  // p.s is the sum of the twelve inputs other than u[0]. The nontrivial 13th roots add up to -1,
  // hence the fixed minus with 1/12.
  const T4 f0 = T.sub(u[0], T.mul(p.s, c.inv12));
  const T4 y6 = T.mul(q.s, c.u, sign_of(rader_spectrum_root_f64(13, r, 6, false, 1, 12)));
  const T4 g3 = Tagged::times_i(T.add(cc(d1.s, 3), ee(d0.s, 3)));
  const T4 h3 = T.sub(cc(d0.s, 3), ee(d1.s, 3));
  const T4 g4 = T.add(cc(p.h, 4), ee(p.d, 4));
  const T4 h4 = Tagged::times_i(T.sub(ee(p.h, 4), cc(p.d, 4)));
  const T4 g2 = T.sub(cc(q.h, 2), ee(q.d, 2));
  const T4 h2 = Tagged::times_i(T.add(cc(q.d, 2), ee(q.h, 2)));
  const T4 x1 = T.sub(d0.h, d1.d), y1 = T.add(d0.d, d1.h);
  const T4 g1 = Tagged::times_i(T.sub(ee(x1, 1), cc(y1, 1)));
  const T4 h1 = T.add(cc(x1, 1), ee(y1, 1));
  const T4 x5 = T.sub(d0.d, d1.h), y5 = T.add(d0.h, d1.d);
  const T4 g5 = Tagged::times_i(T.add(cc(x5, 5), ee(y5, 5)));
  const T4 h5 = T.sub(cc(y5, 5), ee(x5, 5));

  // Output side along a.
  const T4 fp = T.add(f0, y6), fm = T.sub(f0, y6);
  const std::array<T4, 4> r0 = {T.add(fp, g3), T.sub(fm, Tagged::times_i(h3)), T.sub(fp, g3),
                                T.add(fm, Tagged::times_i(h3))};
  const T4 g42p = T.add(g4, g2), g42m = T.sub(g4, g2), h42m = T.sub(h4, h2), h42p = T.add(h4, h2);
  const T4 g15p = T.add(g1, g5), h15p = T.add(h1, h5), h15m = T.sub(h1, h5), g15m = T.sub(g1, g5);
  const std::array<T4, 4> rp = {T.add(g42p, g15p), T.add(g42m, Tagged::times_i(h15p)), T.sub(g42p, g15p),
                                T.sub(g42m, Tagged::times_i(h15p))};
  const std::array<T4, 4> rm = {T.add(h42m, h15m), T.add(h42p, Tagged::times_i(g15m)), T.sub(h42m, h15m),
                                T.sub(h42p, Tagged::times_i(g15m))};

  // Output side along b: the 3-point step on each a'.
  static const int kT[4][3] = {{1, 9, 3}, {5, 6, 2}, {12, 4, 10}, {8, 7, 11}};
  for (int a = 0; a < 4; ++a) {
    const T4 v0 = T.add(r0[a], rp[a]);
    const T4 m = T.sub(r0[a], T.mul(rp[a], c.half));
    const T4 is = Tagged::times_i(T.mul(rm[a], c.s));
    const T4 v1 = T.add(m, is), v2 = T.sub(m, is);
    for (const T4* v : {&v0, &v1, &v2})
      if (v->s < 0 || v->i) throw std::runtime_error("PairsFirst: an output held negated");
    out[kT[a][0]] = v0.v;
    out[kT[a][1]] = v1.v;
    out[kT[a][2]] = v2.v;
  }
  return out;
}

GtModule pairs_first_13_module(const PairsFirst13Consts& c) {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 13;
  m.name = "RaderWinograd_13_PairsFirst";
  // The constants are captured by copy, so the module does not depend on the lifetime of the
  // argument c.
  m.parts32 = [c](FourLane& F, const std::vector<V4>& y, int power) {
    const std::vector<V4> v = rader_winograd_13_pairs_first(F, y, power, c);
    std::vector<OutPart<V4>> out(13);
    for (int k = 0; k < 13; ++k) out[k].cos = v[k];
    return out;
  };
  return m;
}

}  // namespace qfxgen
