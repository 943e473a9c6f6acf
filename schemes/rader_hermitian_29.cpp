#include "rader_hermitian_29.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

std::string num(int k) { return std::to_string(k); }

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_29_H: no value " + name);
  return it->second;
}

// 2 Re a[q] and 2 Im a[q] for q = 0 .. 27 (a[q+14] = conj a[q]).
HeldValue re_a(const HeldNames& v, int q) { return take(v, "aR" + num(q % 14)); }
HeldValue im_a(const HeldNames& v, int q) {
  q %= 28;
  return q < 14 ? take(v, "aI" + num(q)) : negated(take(v, "aI" + num(q - 14)));
}

// The spectrum bins 0 .. 3 of a DirectSymmetric_7_R: V[j] = cosine row -
// i * sine row; bin 0 real.
// With `sum_in_step`, bin 0 is not formed: its terms (x[0] and the pair
// sums) go into v as <name>t0, <name>t1 .. <name>t3 for a step that forms
// it inside.
std::vector<HeldComplex> spectrum7(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name,
                                   HeldNames* v = nullptr) {
  const DirectRows r = direct_symmetric_rows_r(K, x, name, v == nullptr);
  if (v) {
    (*v)[name + "t0"] = x[0];
    for (int u = 1; u <= 3; ++u) (*v)[name + "t" + num(u)] = r.pair_sums[u - 1];
  }
  std::vector<HeldComplex> V{{r.sum, HeldValue{}}};
  for (int j = 0; j < 3; ++j) V.push_back({r.cos_rows[j], negated(r.sin_rows[j])});
  return V;
}

void put(HeldNames& v, int k, const HeldComplex& z) {
  v["A" + num(k) + "r"] = z.re;
  if (!absent(z.im)) v["A" + num(k) + "i"] = z.im;
}

// -i*z and -i*conj z.
HeldComplex times_minus_i(const HeldComplex& z) { return {z.im, negated(z.re)}; }
HeldComplex times_minus_i_conj(const HeldComplex& z) { return {negated(z.im), negated(z.re)}; }

void forward_with(RealKernel& K, HeldNames& v, bool a7_in_step, bool a14_in_step) {
  // The complex channel is taken from the conjugate partners a[q+14]:
  // e'[u] = 2 Im a[q0(u)+14] = -e[u] and o'[u] = 2 Im a[q0(u)+15] = -o[u],
  // so that xi' = E' + i W' = -xi and A[k] = -i xi'[..].
  std::vector<HeldValue> c(7), d(7), e(7), o(7);
  for (int u = 0; u < 7; ++u) {
    const int q0 = 8 * u % 28;
    c[u] = held_sum(K, {term(re_a(v, q0)), term(re_a(v, q0 + 7))});
    K.label(c[u].node, "c" + num(u));
    d[u] = held_sum(K, {term(re_a(v, q0)), term(re_a(v, q0 + 7), -1)});
    K.label(d[u].node, "d" + num(u));
    e[u] = im_a(v, q0 + 14);
    o[u] = im_a(v, q0 + 15);
  }
  const std::vector<HeldComplex> C = spectrum7(K, c, "C"), D = spectrum7(K, d, "D", a14_in_step ? &v : nullptr);
  const std::vector<HeldComplex> E = spectrum7(K, e, "E", a7_in_step ? &v : nullptr),
                                  O = spectrum7(K, o, "O", a7_in_step ? &v : nullptr);
  // W': the spectrum of o'[u-1] = 2 Im a[q0(u)+7] (indices modulo 28).
  std::vector<HeldComplex> W{O[0]};
  for (int f = 1; f <= 3; ++f) {
    W.push_back(twiddle(K, O[f], f, 7));
    K.label(W[f].re.node, "W" + num(f) + "r");
    K.label(W[f].im.node, "W" + num(f) + "i");
  }
  // xi' = the spectrum of e' + i w'.
  std::vector<HeldComplex> xi(7);
  xi[0] = {E[0].re, W[0].re};
  for (int f = 1; f <= 3; ++f) {
    xi[f] = {held_sum(K, {term(E[f].re), term(W[f].im, -1)}), held_sum(K, {term(E[f].im), term(W[f].re)})};
    xi[7 - f] = {held_sum(K, {term(E[f].re), term(W[f].im)}), held_sum(K, {term(W[f].re), term(E[f].im, -1)})};
  }
  for (int j = 0; j <= 3; ++j) {
    put(v, 4 * j, C[j]);
    if (j != 0 || !a14_in_step) put(v, 14 - 4 * j, j == 0 ? D[0] : conj(D[j]));
  }
  for (int k = 1; k < 14; k += 2)
    if (k != 7 || !a7_in_step)
      put(v, k, k % 4 == 1 ? times_minus_i(xi[2 * k % 7]) : times_minus_i_conj(xi[(28 - 2 * k) % 7]));
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false, false); }

void inverse_with(RealKernel& K, HeldNames& v, bool f2_base_last) {
  auto bin = [&v](int k) -> HeldComplex { return {take(v, "al" + num(k)), take(v, "be" + num(k))}; };
  const std::vector<HeldValue> F0 = direct_symmetric_rows_h(K, take(v, "Z0"), {bin(4), bin(8), bin(12)}, "F0");
  const std::vector<HeldValue> F2 =
      direct_symmetric_rows_h(K, take(v, "Yh"), {conj(bin(10)), conj(bin(6)), conj(bin(2))}, "F2", f2_base_last);
  const std::vector<HeldComplex> G = direct_symmetric_rows_inverse(
      K, {bin(7), bin(11), conj(bin(13)), conj(bin(9)), conj(bin(5)), conj(bin(1)), bin(3)}, "G");
  std::vector<HeldValue> Pplus(7), Pminus(7);
  for (int u = 0; u < 7; ++u) {
    Pplus[u] = held_sum(K, {term(F0[u]), term(F2[u])});
    Pminus[u] = held_sum(K, {term(F0[u]), term(F2[u], -1)});
  }
  for (int m = 0; m < 14; ++m) {
    const int u = m % 7;
    const HeldValue P = m % 2 ? Pminus[u] : Pplus[u];
    // Q_m = Re(i^m G): Re G, -Im G, -Re G, Im G.
    const HeldValue Q = m % 4 == 0 ? G[u].re : m % 4 == 1 ? negated(G[u].im) : m % 4 == 2 ? negated(G[u].re) : G[u].im;
    v["y" + num(m)] = held_sum(K, {term(P), term(Q)});
    v["y" + num(m + 14)] = held_sum(K, {term(P), term(Q, -1)});
  }
}

void inverse(RealKernel& K, HeldNames& v) { inverse_with(K, v, false); }

}  // namespace

RaderHermitianPrime rader_winograd_29_h(int r) { return {29, r, forward, inverse}; }

RaderHermitianPrime rader_winograd_29_h_summed(int r, bool a7_in_step, bool f2_base_last) {
  RaderHermitianPrime m{29, r, forward, inverse};
  if (f2_base_last) m.inverse = [](RealKernel& k, HeldNames& v) { inverse_with(k, v, true); };
  m.forward = [a7_in_step](RealKernel& k, HeldNames& v) { forward_with(k, v, a7_in_step, true); };
  // A[14] = D[0]; A[7] = -i*conj xi'[0] = -(O'[0]) - i*E'[0].
  m.parts_in_steps = {{"A14r", "Dt0 + Dt1 + Dt2 + Dt3"}};
  if (a7_in_step) {
    m.parts_in_steps["A7r"] = "-(Ot0 + Ot1 + Ot2 + Ot3)";
    m.parts_in_steps["A7i"] = "-(Et0 + Et1 + Et2 + Et3)";
  }
  return m;
}

std::vector<NamedConstant> rader_winograd_29_h_trig() {
  std::vector<NamedConstant> t;
  for (int u : {2, 3, 1}) t.push_back({"c" + num(u), std::fabs(cos2pi_f64(u, 7))});
  for (int u : {2, 3, 1}) t.push_back({"s" + num(u), sin2pi_f64(u, 7)});
  return t;
}

}  // namespace qfxgen
