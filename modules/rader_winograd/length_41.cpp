// RaderWinograd_41: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 41 run, and
// the real-input form RaderWinograd_41_R with its table, which the real
// forward and Hartley kernels of length 41 run.
#include "modules/rader_winograd/modules.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/butterflies.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_41
// RaderWinograd_41: Rader's DFT of length 41 (g = 6, a[q] = x[6^q mod 41])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. Input transform GoodThomas_5x8 (q = 8*i1 + 5*i2, k = 8*k1 + 5*k2 mod
//      40): for each i2 one RaderWinograd_5 module (root w5^3) over the
//      coset a[5*i2 + 8*i1], i1 = 0..4, of the subgroup {1, 10, 18, 16, 37}:
//      the bin-0 sum, the cosine parts t + d (k1 = 2, 3) and t - d (k1 = 1,
//      4), the sine parts s72*d1 + s36*d2 and s36*d1 - s72*d2; five
//      CooleyTukey_2x4 modules (root w8^5) over i2, one per kind of part;
//      the cosine-part and sine-part outputs of the same k1 added and
//      subtracted pairwise: C_0, C_20 and C_k, S_k with A[k] = C_k - i*S_k.
//   2. Products: T_0 = x[0] - C_0/40, T_20 = (sqrt(41)/40)*C_20 and, for
//      k = 1..19, U_k = rho*C_k + iota*S_k, V_k = iota*C_k - rho*S_k
//      (rho, iota = 2 Re B[k]/40, 2 Im B[k]/40 of the forward spectrum; the
//      table holds magnitudes, the signs go into the additions).
//   3. Even bins P_m: Good-Thomas 4 x 5 over j = k/2 (j = 5*j1 + 4*j2,
//      m = 5*m1 + 4*m2 mod 20), the 4-point modules first (class 0 on T_0,
//      T_20, U_10, V_10; the classes j2 = 1, 2 on the doubled bins U + i*V,
//      their mirror classes not formed), then DirectSymmetric_5 (root w5^4)
//      over j2 for each m1.
//   4. Odd bins Q_m = i*(cos(2*pi*m/40)*(G_A + (-1)^m G_B) - sin(2*pi*m/40)*
//      (H_A - (-1)^m H_B)) at r = m mod 5: RaderWinograd_5 on the Ut and on
//      the Vt of the groups A (bins 1 + 8t) and B (bins 19 + 8t), the sums
//      and differences of each part of A with the same part of B, G and H
//      per (r, parity of m) with their lanes exchanged once, then the
//      products with the signed pairs (-c, +c) and one addition; m = 0, 10
//      take i alone, m = 5, 15 one product by sqrt(2)/2 (i by the sign mask).
//   5. X[0] = x[0] + C_0; X[6^m], X[41 - 6^m] = P_m + Q_m, P_m - Q_m.
// The inverse kernel runs the same graph with its outputs n and 41 - n
// exchanged (RcfOutputs::direct mirrors them).

namespace {

constexpr int kP = 41, kN = 40;


// CooleyTukey_2x4 with the root w8^5 over eight real-coefficient values:
// output k2 = 0..4 is output 5*k2 mod 8 of the plain module.
std::array<Pair, 5> eight(Rcf& R, const std::array<SV, 8>& y, const std::string& r2) {
  const std::array<Pair, 5> e = cooley_tukey_2x4_f64(R, y, r2);
  return {e[0], R.conj(e[3]), e[2], R.conj(e[1]), e[4]};
}

// The signed pair (-v, +v) of the table.
std::string signed_entry(Rcf& R, double v) {
  for (const TableEntry& e : R.graph().table)
    if (e.kind == EntryKind::F64x2 && e.value[0] == -v && e.value[1] == v) return e.name;
  throw std::runtime_error("RaderWinograd_41: no signed pair of " + std::to_string(v));
}

// The halves of v exchanged (the first half of i*v without its sign).
SV exchanged(Rcf& R, SV v) { return SV{{R.graph().shuffle(v.v.id, -1, {{1, 0, -1, -1}})}, v.neg}; }
// a + b or a - b as a value held positive (an output).
SV joined(Rcf& R, SV a, SV b, bool plus) {
  SV v = plus ? R.add(a, b) : R.sub(a, b);
  if (v.neg) v = plus ? R.add(b, a) : R.sub(R.neg(b), R.neg(a));
  if (v.neg) throw std::runtime_error("RaderWinograd_41: an output is held negated");
  return v;
}

}  // namespace

void rader_winograd_41(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd41Consts& c) {
  const Winograd5Names c5{c.quarter, c.ch, c.s72, c.s36};
  if (static_cast<int>(x.size()) != kP) throw std::runtime_error("RaderWinograd_41: 41 inputs");
  auto a = [&](int q) { return x[power_mod(6, reduce(q, kN), kP)]; };

  // 1. Input transform. kinds: 0 the bin-0 sums, 1 and 2 the cosine and
  // sine parts of k1 = 1, 4 (P2, S2), 3 and 4 those of k1 = 2, 3 (P1, S1).
  std::array<std::array<SV, 8>, 5> part;
  for (int i2 = 0; i2 < 8; ++i2) {
    std::array<SV, 5> u;
    for (int i1 = 0; i1 < 5; ++i1) u[i1] = a(8 * i1 + 5 * i2);
    const Winograd5 f = rader_winograd_5(R, u, c5);
    part[0][i2] = f.F;
    part[1][i2] = f.P2;
    part[2][i2] = f.S2;
    part[3][i2] = f.P1;
    part[4][i2] = f.S1;
  }
  std::array<std::array<Pair, 5>, 5> D;
  for (int kind = 0; kind < 5; ++kind) D[kind] = eight(R, part[kind], c.r2);
  // The module bins: k1 = 1: P2 + i*S2, k1 = 4: P2 - i*S2, k1 = 2: P1 - i*S1,
  // k1 = 3: P1 + i*S1; so A[8 + 5*k2] = Dc + i*Ds, A[32 + 5*k2] = Dc - i*Ds,
  // A[16 + 5*k2] = Dc' - i*Ds', A[24 + 5*k2] = Dc' + i*Ds'.
  std::vector<SV> C(21), S(21);
  std::vector<bool> have(21, false);
  auto put = [&](int k, const Pair& v) {
    k %= kN;
    const int b = k <= 20 ? k : kN - k;
    if (have[b]) return;
    have[b] = true;
    C[b] = v.a;
    S[b] = k <= 20 ? R.neg(v.b) : v.b;  // A[k] = C - i*S, A[40 - k] = C + i*S
  };
  for (int k2 = 0; k2 < 5; ++k2) {
    put(5 * k2, D[0][k2]);
    const Pair &dc = D[1][k2], &ds = D[2][k2], &ec = D[3][k2], &es = D[4][k2];
    put(8 + 5 * k2, Pair{R.sub(dc.a, ds.b), R.add(dc.b, ds.a)});
    put(32 + 5 * k2, Pair{R.add(dc.a, ds.b), R.sub(dc.b, ds.a)});
    put(16 + 5 * k2, Pair{R.add(ec.a, es.b), R.sub(ec.b, es.a)});
    put(24 + 5 * k2, Pair{R.sub(ec.a, es.b), R.add(ec.b, es.a)});
  }
  for (int k = 0; k <= 20; ++k)
    if (!have[k] || absent(C[k]) || (k % 20 != 0) == absent(S[k]))
      throw std::runtime_error("RaderWinograd_41: bin " + std::to_string(k) + " not formed as a pair");

  // 2. X[0] and the products.
  out.real(0, R.add(x[0], C[0]));
  const SV T0 = R.sub(x[0], R.mul(C[0], c.inv40));
  const SV T20 = R.mul(C[20], c.root41);
  std::vector<SV> U(20), V(20);
  for (int k = 1; k <= 19; ++k) {
    const TrigRef &rho = c.rho[k - 1], &iota = c.iota[k - 1];
    U[k] = R.add(R.mul(C[k], rho.entry, rho.sign), R.mul(S[k], iota.entry, iota.sign));
    V[k] = R.sub(R.mul(C[k], iota.entry, iota.sign), R.mul(S[k], rho.entry, rho.sign));
  }

  // 3. Even bins. 2Y[k] = U + i*V below 20, 2Y[40 - k] = U - i*V.
  auto twice_y = [&](int k) {
    k %= kN;
    return k < 20 ? Pair{U[k], V[k]} : Pair{U[kN - k], R.neg(V[kN - k])};
  };
  const SV e0 = R.add(T0, T20), e1 = R.sub(T0, T20);
  const std::array<SV, 4> F0 = {R.add(e0, U[10]), R.add(e1, V[10]), R.sub(e0, U[10]), R.sub(e1, V[10])};
  std::array<std::array<Pair, 4>, 3> F;  // [j2][m1], j2 = 1, 2
  for (int j2 = 1; j2 <= 2; ++j2) {
    std::array<Pair, 4> z;
    for (int j1 = 0; j1 < 4; ++j1) z[j1] = twice_y(2 * ((5 * j1 + 4 * j2) % 20));
    RcfPairs P{R};
    F[j2] = butterflies_4_by_halves(P, z, 1);
  }
  const SymmetricTrigNames m5{5, {c.c72, c.c36}, {c.s72, c.s36}};
  std::vector<SV> P(20);
  for (int m1 = 0; m1 < 4; ++m1) {
    // Pair sums Re 2F (F_j2 + F_(5-j2)), differences Im 2F standing for i*Im 2F.
    const std::vector<SV> o = direct_symmetric_mirrored_outputs(
        R, direct_symmetric_pairs(R, m5, F0[m1], {F[1][m1].a, F[2][m1].a}, {F[1][m1].b, F[2][m1].b}), 5, 4);
    for (int m2 = 0; m2 < 5; ++m2) P[(5 * m1 + 4 * m2) % 20] = o[m2];
  }

  // 4. Odd bins. Ut + i*Vt = 2Y[k] of the group bins: (U, V) below 20,
  // (-U, V) of the mirror bin above.
  std::array<std::array<Winograd5, 2>, 2> M;  // [group][U, V]
  for (int g = 0; g < 2; ++g) {
    std::array<SV, 5> ut, vt;
    for (int t = 0; t < 5; ++t) {
      const int k = ((g == 0 ? 1 : 19) + 8 * t) % kN;
      ut[t] = k < 20 ? U[k] : R.neg(U[kN - k]);
      vt[t] = k < 20 ? V[k] : V[kN - k];
    }
    M[g][0] = rader_winograd_5(R, ut, c5);
    M[g][1] = rader_winograd_5(R, vt, c5);
  }
  // Sums (A + B) and differences (A - B) of each part.
  struct Parts {
    Winograd5 u, v;
  };
  Parts sum, dif;
  auto sd = [&](SV Winograd5::*f) {
    for (int ch = 0; ch < 2; ++ch) {
      Winograd5& s = ch ? sum.v : sum.u;
      Winograd5& d = ch ? dif.v : dif.u;
      s.*f = R.add(M[0][ch].*f, M[1][ch].*f);
      d.*f = R.sub(M[0][ch].*f, M[1][ch].*f);
    }
  };
  for (SV Winograd5::*f : {&Winograd5::F, &Winograd5::P1, &Winograd5::P2, &Winograd5::S1, &Winograd5::S2}) sd(f);
  // 2M[r] = H[r] + i*G[r]: H[0] = F_U, G[0] = F_V; r = 1, 4: H = P1_U +- S1_V,
  // G = P1_V -+ S1_U; r = 2, 3: H = P2_U +- S2_V, G = P2_V -+ S2_U. Even m take
  // G_A + G_B and H_A - H_B, odd m G_A - G_B and H_A + H_B.
  auto gh = [&](int r, int parity, bool want_g) {
    const Parts& pg = parity ? dif : sum;  // G' parts
    const Parts& ph = parity ? sum : dif;  // H' parts
    if (r == 0) return want_g ? pg.v.F : ph.u.F;
    const bool a = r == 1 || r == 4, plus = r == 1 || r == 2;
    if (want_g) {
      const SV cv = a ? pg.v.P1 : pg.v.P2, su = a ? pg.u.S1 : pg.u.S2;
      return plus ? R.sub(cv, su) : R.add(cv, su);
    }
    const SV cu = a ? ph.u.P1 : ph.u.P2, sv = a ? ph.v.S1 : ph.v.S2;
    return plus ? R.add(cu, sv) : R.sub(cu, sv);
  };
  std::vector<SV> Q(20);
  for (int r = 1; r < 5; ++r)
    for (int parity = 0; parity < 2; ++parity) {
      const SV xg = exchanged(R, gh(r, parity, true)), xh = exchanged(R, gh(r, parity, false));
      // m and m + 10 share G' and H'.
      for (int m = 0; m < 20; ++m) {
        if (m % 5 != r || m % 2 != parity) continue;
        const double cs = cos2pi_f64(m, kN), sn = sin2pi_f64(m, kN);
        const SV pc = R.mul(xg, signed_entry(R, std::fabs(cs)), cs < 0 ? -1 : +1);
        const SV ps = R.mul(xh, signed_entry(R, std::fabs(sn)), sn < 0 ? -1 : +1);
        Q[m] = R.sub(pc, ps);
      }
    }
  Q[0] = times_i(R, gh(0, 0, true));
  Q[10] = R.neg(times_i(R, gh(0, 0, false)));
  Q[5] = times_i(R, R.mul(R.sub(gh(0, 1, true), gh(0, 1, false)), c.r2));
  Q[15] = R.neg(times_i(R, R.mul(R.add(gh(0, 1, true), gh(0, 1, false)), c.r2)));

  // 5. The output pairs.
  for (int m = 0; m < 20; ++m) {
    const int n = static_cast<int>(power_mod(6, m, kP));
    out.direct(n, joined(R, P[m], Q[m], true));
    out.direct(kP - n, joined(R, P[m], Q[m], false));
  }
}

// ---- RaderWinograd_41_R
// RaderWinograd_41_R: Rader's DFT of length 41 (g = 6, g^-1 = 7) on real
// input, in RealInputForm (X[0] to X[20]). The DFT of length 40 of the Rader
// sequence a[q] = x[6^q mod 41] is split 5 x 8 without twiddle factors
// (input index q = 5c + 8j mod 40, row c, position j):
//   1. a 5-point stage on each row c (the coset 6^(5c)*{1, 10, 18, 16, 37}):
//      S, R1 + i*J1 (bin 1) and R2 + i*J2 (bin 3), root exp(-2*pi*i/5);
//   2. 8-point transforms over the rows of the real sequence S and the
//      complex sequences R1 + i*J1 and R2 + i*J2, giving A[0] to A[20],
//      some as the conjugate of their mirror bin;
//   3. the products Z[k] = A[k]*2B[k]/40 (k = 1 .. 19), each component two
//      products by the magnitudes of 2*Re B[k]/40 and 2*Im B[k]/40;
//      H0 = x0 - A[0]/40, H20 = (sqrt(41)/40)*A[20], X[0] = A[0] + x0;
//   4. the even bins: an inverse prime-factor transform 4 x 5 (5-point
//      stages E0, E2 and the complex E1, then the 4-point combination)
//      giving the twenty real parts;
//   5. the odd bins: four classes of five outputs around m0 = 0, -1, -2,
//      -3, each with its twiddle factors exp(2*pi*i*k*m0/40) and a closing
//      five-point combination, giving the twenty imaginary parts.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; every other value is single.

namespace {

std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The terms of a sum in the order `order` (term numbers from 1); no entry:
// as written.
std::vector<SumTerm> in_order(const std::vector<SumTerm>& t, const std::map<int, std::vector<int>>& orders, int m0) {
  const auto o = orders.find(m0);
  if (o == orders.end()) return t;
  std::vector<SumTerm> r;
  std::vector<bool> used(t.size(), false);
  for (int j : o->second) {
    if (j < 1 || j > static_cast<int>(t.size()) || used[j - 1])
      throw std::runtime_error("RaderWinograd_41_R: not an order of the terms of Cb");
    used[j - 1] = true;
    r.push_back(t[j - 1]);
  }
  if (r.size() != t.size()) throw std::runtime_error("RaderWinograd_41_R: not an order of the terms of Cb");
  return r;
}

}  // namespace

const std::vector<std::string>& rader_winograd_41_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"c2", "c1", "s2", "s1", "r", "K0"};
    // Within a pair the table order of the magnitudes.
    for (int k = 1; k <= 19; ++k) {
      const bool im_first = k == 1 || k == 3 || k == 5 || k == 7 || k == 9 || k == 13 || k == 18 || k == 19;
      n.push_back(im_first ? ki(k) : kr(k));
      n.push_back(im_first ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K20", "C9", "S9", "C27", "S27"});
    return n;
  }();
  return names;
}

double rader_winograd_41_r_constant(const std::string& name) {
  double v;
  if (name == "c2") v = cos2pi_f64(1, 10);
  else if (name == "c1") v = cos2pi_f64(1, 5);
  else if (name == "s2") v = sin2pi_f64(1, 10);
  else if (name == "s1") v = sin2pi_f64(1, 5);
  else if (name == "r") v = cos2pi_f64(1, 8);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K20") v = rader_real_spectrum(kP, 20, false);
  else if (name == "C9") v = cos2pi_f64(1, 40);
  else if (name == "S9") v = sin2pi_f64(1, 40);
  else if (name == "C27") v = cos2pi_f64(3, 40);
  else if (name == "S27") v = sin2pi_f64(3, 40);
  else if (name.size() > 2 && name[0] == 'K' && (name[1] == 'r' || name[1] == 'i'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(2)), name[1] == 'i');
  else throw std::runtime_error("RaderWinograd_41_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_41_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  if (reduce(call.power, kP) != 1) throw std::runtime_error("RaderWinograd_41_R: only the plain root is built");
  return rader_winograd_41_r_reordered(K, x, {});
}

RealSpectrum rader_winograd_41_r_reordered(RealKernel& K, const std::vector<HeldValue>& x,
                                           const std::map<int, std::vector<int>>& cb_order) {
  for (const auto& [m0, order] : cb_order)
    if (m0 > 0 || m0 < -3) throw std::runtime_error("RaderWinograd_41_R: no class " + std::to_string(m0));
  expect_real_module_inputs(K, kP, x, 1, 1, rader_winograd_41_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  const RaderIndexMaps P = rader_index_maps(kP, 6, 7);

  // 1. Five-point stage on the rows: e_j = a[(5c + 8j) mod 40].
  HeldValue S[8], R1[8], J1[8], R2[8], J2[8];
  for (int c = 0; c < 8; ++c) {
    HeldValue e[5];
    for (int j = 0; j < 5; ++j) e[j] = x[P.order[(5 * c + 8 * j) % 40]];
    const HeldValue p = sum({term(e[1]), term(e[4])}), q = sum({term(e[2]), term(e[3])});
    const HeldValue d = sum({term(e[1]), term(e[4], -1)}), f = sum({term(e[3]), term(e[2], -1)});
    const std::string row = std::to_string(c);
    S[c] = name(sum({term(p), term(q), term(e[0])}), "S" + row);
    R1[c] = name(sum({term("c1", p), term("c2", q, -1), term(e[0])}), "R1_" + row);
    J1[c] = name(sum({term("s2", f), term("s1", d, -1)}), "J1_" + row);
    R2[c] = name(sum({term(e[0]), term("c2", p, -1), term("c1", q)}), "R2_" + row);
    J2[c] = name(sum({term("s2", d), term("s1", f)}), "J2_" + row);
  }

  // 2. Eight-point stage over the rows, root exp(-2*pi*i/8).
  auto eight = [&](const HeldValue* R, const HeldValue* J) {
    HeldValue tR[4], uR[4], tJ[4], uJ[4];
    for (int c = 0; c < 4; ++c) {
      tR[c] = sum({term(R[c]), term(R[c + 4])});
      uR[c] = sum({term(R[c]), term(R[c + 4], -1)});
      tJ[c] = sum({term(J[c]), term(J[c + 4])});
      uJ[c] = sum({term(J[c]), term(J[c + 4], -1)});
    }
    const HeldValue rR1 = sum({term("r", uR[1])}), rR3 = sum({term("r", uR[3])});
    const HeldValue rJ1 = sum({term("r", uJ[1])}), rJ3 = sum({term("r", uJ[3])});
    const HeldValue al = sum({term(rR1), term(rJ1, -1)}), be = sum({term(rR1), term(rJ1)});
    const HeldValue ga = sum({term(rR3), term(rJ3)}), de = sum({term(rR3), term(rJ3, -1)});
    const HeldValue A02 = sum({term(tR[0]), term(tR[2])}), A13 = sum({term(tR[1]), term(tR[3])});
    const HeldValue B02 = sum({term(tJ[0]), term(tJ[2])}), B13 = sum({term(tJ[1]), term(tJ[3])});
    const HeldValue D02 = sum({term(tR[0]), term(tR[2], -1)}), D13 = sum({term(tR[1]), term(tR[3], -1)});
    const HeldValue E02 = sum({term(tJ[0]), term(tJ[2], -1)}), E13 = sum({term(tJ[1]), term(tJ[3], -1)});
    const HeldValue F = sum({term(uR[0]), term(uJ[2])}), G = sum({term(uJ[0]), term(uR[2], -1)});
    const HeldValue bd = sum({term(be), term(de, -1)}), ag = sum({term(al), term(ga)});
    const HeldValue H = sum({term(uR[0]), term(uJ[2], -1)}), I = sum({term(uJ[0]), term(uR[2])});
    const HeldValue gma = sum({term(ga), term(al, -1)}), bpd = sum({term(be), term(de)});
    std::vector<HeldComplex> O(8);
    O[0] = {sum({term(A02), term(A13)}), sum({term(B02), term(B13)})};
    O[4] = {sum({term(A02), term(A13, -1)}), sum({term(B02), term(B13, -1)})};
    O[2] = {sum({term(D02), term(E13)}), sum({term(E02), term(D13, -1)})};
    O[6] = {sum({term(D02), term(E13, -1)}), sum({term(E02), term(D13)})};
    O[1] = {sum({term(F), term(bd)}), sum({term(G), term(ag, -1)})};
    O[5] = {sum({term(F), term(bd, -1)}), sum({term(G), term(ag)})};
    O[3] = {sum({term(H), term(gma)}), sum({term(I), term(bpd, -1)})};
    O[7] = {sum({term(H), term(gma, -1)}), sum({term(I), term(bpd)})};
    return O;
  };
  HeldComplex A[21];
  {
    // (a) The real sequence S.
    HeldValue t[4], u[4];
    for (int c = 0; c < 4; ++c) {
      t[c] = sum({term(S[c]), term(S[c + 4])});
      u[c] = sum({term(S[c]), term(S[c + 4], -1)});
    }
    const HeldValue r1 = sum({term("r", u[1])}), r3 = sum({term("r", u[3])});
    const HeldValue t02 = sum({term(t[0]), term(t[2])}), t13 = sum({term(t[1]), term(t[3])});
    A[0].re = sum({term(t02), term(t13)});
    A[20].re = sum({term(t02), term(t13, -1)});
    A[10] = {sum({term(t[0]), term(t[2], -1)}), negated(sum({term(t[1]), term(t[3], -1)}))};
    const HeldValue dr = sum({term(r3), term(r1, -1)}), sr = sum({term(r3), term(r1)});
    A[5] = {sum({term(u[0]), term(dr)}), sum({term(sr), term(u[2], -1)})};
    A[15] = {sum({term(u[0]), term(dr, -1)}), sum({term(u[2]), term(sr)})};
  }
  {
    // (b) and (c): O_h is A[k] or conj A[40 - k] (negative k: conjugated).
    const int kb[8] = {16, 1, -14, 11, -4, -19, 6, -9};
    const int kc[8] = {8, -7, 18, 3, -12, 13, -2, -17};
    const std::vector<HeldComplex> Ob = eight(R1, J1), Oc = eight(R2, J2);
    for (int h = 0; h < 8; ++h) {
      A[kb[h] < 0 ? -kb[h] : kb[h]] = kb[h] < 0 ? conj(Ob[h]) : Ob[h];
      A[kc[h] < 0 ? -kc[h] : kc[h]] = kc[h] < 0 ? conj(Oc[h]) : Oc[h];
    }
  }
  for (int k = 0; k <= 20; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // 3. Products with the kernel spectrum.
  HeldComplex Z[20];
  for (int k = 1; k <= 19; ++k) {
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Z[k].re = sum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)});
    Z[k].im = sum({term(ki(k), A[k].re, si), term(kr(k), A[k].im, sr)});
  }
  const HeldValue H0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "H0");
  const HeldValue H20 = name(sum({term("K20", A[20].re)}), "H20");
  RealSpectrum X(21);
  X[0].re = sum({term(A[0].re), term(x[0])});

  // 4. Even bins: the real parts.
  HeldValue E0[5], E2[5];
  HeldComplex E1[5];
  {  // (a)
    const HeldValue &r8 = Z[8].re, &r16 = Z[16].re, &i8 = Z[8].im, &i16 = Z[16].im;
    E0[0] = sum({term(H0), term(r8), term(r16)});
    const HeldValue a = sum({term("c1", r8), term(H0), term("c2", r16, -1)});
    const HeldValue b = sum({term(H0), term("c2", r8, -1), term("c1", r16)});
    const HeldValue f = sum({term("s1", i8), term("s2", i16)});
    const HeldValue g = sum({term("s2", i8), term("s1", i16, -1)});
    E0[1] = sum({term(a), term(f, -1)});
    E0[4] = sum({term(a), term(f)});
    E0[2] = sum({term(b), term(g, -1)});
    E0[3] = sum({term(b), term(g)});
  }
  {  // (b)
    const HeldValue &r4 = Z[4].re, &r12 = Z[12].re, &i4 = Z[4].im, &i12 = Z[12].im;
    E2[0] = sum({term(r4), term(r12), term(H20)});
    const HeldValue a = sum({term(H20), term("c2", r4, -1), term("c1", r12)});
    const HeldValue b = sum({term("c1", r4), term("c2", r12, -1), term(H20)});
    const HeldValue f = sum({term("s2", i4), term("s1", i12)});
    const HeldValue g = sum({term("s1", i4), term("s2", i12, -1)});
    E2[1] = sum({term(a), term(f)});
    E2[4] = sum({term(a), term(f, -1)});
    E2[2] = sum({term(b), term(g, -1)});
    E2[3] = sum({term(b), term(g)});
  }
  {  // (c)
    const HeldValue sa = sum({term(Z[2].re), term(Z[18].re)}), da = sum({term(Z[18].re), term(Z[2].re, -1)});
    const HeldValue sb = sum({term(Z[2].im), term(Z[18].im)}), db = sum({term(Z[2].im), term(Z[18].im, -1)});
    const HeldValue sc = sum({term(Z[6].re), term(Z[14].re)}), dc = sum({term(Z[6].re), term(Z[14].re, -1)});
    const HeldValue sd = sum({term(Z[6].im), term(Z[14].im)}), dd = sum({term(Z[14].im), term(Z[6].im, -1)});
    const HeldValue &r10 = Z[10].re, &i10 = Z[10].im;
    E1[0] = {sum({term(sa), term(r10), term(sc)}), sum({term(i10), term(sb), term(sd, -1)})};
    const HeldValue Ra = sum({term("c1", sa), term(r10), term("c2", sc, -1)});
    const HeldValue Rb = sum({term("c1", sc), term(r10), term("c2", sa, -1)});
    const HeldValue Ia = sum({term("c1", sb), term(i10), term("c2", sd)});
    const HeldValue Ib = sum({term(i10), term("c2", sb, -1), term("c1", sd, -1)});
    const HeldValue Ka = sum({term("s1", db), term("s2", dd)});
    const HeldValue Kb = sum({term("s2", db), term("s1", dd, -1)});
    const HeldValue La = sum({term("s1", da), term("s2", dc, -1)});
    const HeldValue Lb = sum({term("s2", da), term("s1", dc)});
    E1[1] = {sum({term(Ra), term(Ka)}), sum({term(Ia), term(La)})};
    E1[4] = {sum({term(Ra), term(Ka, -1)}), sum({term(Ia), term(La, -1)})};
    E1[2] = {sum({term(Rb), term(Kb)}), sum({term(Ib), term(Lb)})};
    E1[3] = {sum({term(Rb), term(Kb, -1)}), sum({term(Ib), term(Lb, -1)})};
  }
  // (d) Re X[7^m mod 41], m = t (mod 5), by m mod 4; m in 0 .. 19.
  for (int t = 0; t < 5; ++t) {
    const HeldValue U = sum({term(E0[t]), term(E2[t])}), V = sum({term(E0[t]), term(E2[t], -1)});
    const HeldValue re[4] = {sum({term(U), term(E1[t].re)}), sum({term(V), term(E1[t].im, -1)}),
                             sum({term(U), term(E1[t].re, -1)}), sum({term(V), term(E1[t].im)})};
    for (int m = t; m < 20; m += 5) {
      const int n = P.out[m];
      X[n <= 20 ? n : kP - n].re = re[m % 4];
    }
  }

  // 5. Odd bins: the imaginary parts.
  auto SR = [&](int a, int b) { return sum({term(Z[a].re), term(Z[b].re)}); };
  auto DR = [&](int a, int b) { return sum({term(Z[a].re), term(Z[b].re, -1)}); };
  auto SI = [&](int a, int b) { return sum({term(Z[a].im), term(Z[b].im)}); };
  auto DI = [&](int a, int b) { return sum({term(Z[a].im), term(Z[b].im, -1)}); };
  // (a) Pair values.
  const HeldValue SI1_19 = SI(1, 19), SI9_11 = SI(9, 11), DR19_1 = DR(19, 1), DR9_11 = DR(9, 11);
  const HeldValue DI19_1 = DI(19, 1), SR9_11 = SR(9, 11), SR1_19 = SR(1, 19), DI11_9 = DI(11, 9);
  const HeldValue SI3_17 = SI(3, 17), SI7_13 = SI(7, 13), DR17_3 = DR(17, 3), DR7_13 = DR(7, 13);
  const HeldValue DI17_3 = DI(17, 3), SR7_13 = SR(7, 13), SR3_17 = SR(3, 17), DI7_13 = DI(7, 13);
  const HeldValue SI15_5 = SI(15, 5), DR15_5 = DR(15, 5);
  const HeldValue eps = sum({term("r", DI(15, 5))}), zeta = sum({term("r", SR(5, 15))});

  auto Ca_ = [&](HeldValue P1, HeldValue P3, HeldValue P5) {
    return sum({term("c1", P1), term("c2", P3, -1), term(P5)});
  };
  auto Cb_ = [&](HeldValue P1, HeldValue P3, HeldValue P5, int m0) {
    return sum(in_order({term(P5), term("c2", P1, -1), term("c1", P3)}, cb_order, m0));
  };
  auto Sa_ = [&](HeldValue Q1, HeldValue Q3) { return sum({term("s2", Q1), term("s1", Q3)}); };
  auto Sb_ = [&](HeldValue Q1, HeldValue Q3) { return sum({term("s2", Q3), term("s1", Q1, -1)}); };
  auto Y0 = [&](HeldValue P1, HeldValue P3, HeldValue P5) { return sum({term(P1), term(P3), term(P5)}); };

  {  // (b) Class m0 = 0.
    const HeldValue P1 = sum({term(SI1_19), term(SI9_11)}), Q1 = sum({term(DR19_1), term(DR9_11)});
    const HeldValue P3 = sum({term(SI3_17), term(SI7_13)}), Q3 = sum({term(DR17_3), term(DR7_13)});
    const HeldValue P5 = SI15_5;
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, 0), Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[1].im = Y0(P1, P3, P5);
    X[18].im = sum({term(Cb), term(Sa)});
    X[16].im = sum({term(Cb), term(Sa, -1)});
    X[10].im = sum({term(Ca), term(Sb, -1)});
    X[4].im = negated(sum({term(Ca), term(Sb)}));
  }
  {  // (c) Class m0 = -2.
    const HeldValue g1 = sum({term(SI1_19), term(SI9_11, -1)}), h1 = sum({term(DR19_1), term(DR9_11, -1)});
    const HeldValue g3 = sum({term(SI3_17), term(SI7_13, -1)}), h3 = sum({term(DR17_3), term(DR7_13, -1)});
    const HeldValue P1 = sum({term("s1", g1), term("c1", h1)}), Q1 = sum({term("s1", h1), term("c1", g1, -1)});
    const HeldValue P3 = sum({term("s2", g3), term("c2", h3)}), Q3 = sum({term("s2", h3), term("c2", g3, -1)});
    const HeldValue P5 = DR15_5;
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, -2), Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[2].im = sum({term(Cb), term(Sa, -1)});
    X[20].im = sum({term(Ca), term(Sb)});
    X[5].im = negated(Y0(P1, P3, P5));
    X[8].im = negated(sum({term(Cb), term(Sa)}));
    X[9].im = negated(sum({term(Ca), term(Sb, -1)}));
  }
  {  // (d) Class m0 = -1: P1, P5 and Ca held negative.
    const HeldValue g1 = sum({term(DI19_1), term(SR9_11)}), h1 = sum({term(SR1_19), term(DI11_9)});
    const HeldValue g3 = sum({term(DI7_13), term(SR3_17, -1)}), h3 = sum({term(DI17_3), term(SR7_13)});
    const HeldValue P1 = negated(sum({term("C9", g1), term("S9", h1)}));
    const HeldValue Q1 = sum({term("S9", g1), term("C9", h1, -1)});
    const HeldValue P3 = sum({term("S27", g3), term("C27", h3, -1)});
    const HeldValue Q3 = sum({term("S27", h3), term("C27", g3)});
    const HeldValue P5 = negated(sum({term(eps), term(zeta)}));
    // -Ca = (c1*(-P1) + c2*P3) + (-P5); Cb = (c1*P3 - c2*P1) + P5.
    const HeldValue Ca = negated(sum({term("c1", negated(P1)), term("c2", P3), term(negated(P5))}));
    const HeldValue Cb = sum(in_order({term("c1", P3), term("c2", P1, -1), term(P5)}, cb_order, -1));
    const HeldValue Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[6].im = sum({term(P3), term(P1), term(P5)});
    X[14].im = sum({term(Cb), term(Sa, -1)});
    X[17].im = sum({term(Sb), term(Ca)});
    X[15].im = negated(sum({term(Cb), term(Sa)}));
    X[19].im = sum({term(Ca), term(Sb, -1)});
  }
  {  // (e) Class m0 = -3: Q3, Sa and Sb held negative.
    const HeldValue g1 = sum({term(SR9_11), term(DI19_1, -1)}), h1 = sum({term(DI11_9), term(SR1_19, -1)});
    const HeldValue g3 = sum({term(SR7_13), term(DI17_3, -1)}), h3 = sum({term(SR3_17), term(DI7_13)});
    const HeldValue P1 = sum({term("C27", g1), term("S27", h1)});
    const HeldValue Q1 = sum({term("C27", h1), term("S27", g1, -1)});
    const HeldValue P3 = sum({term("S9", g3), term("C9", h3, -1)});
    const HeldValue Q3 = negated(sum({term("C9", g3), term("S9", h3)}));
    const HeldValue P5 = sum({term(eps), term(zeta, -1)});
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, -3);
    // -Sa = s1*(-Q3) - s2*Q1; -Sb = s1*Q1 + s2*(-Q3).
    const HeldValue Sa = negated(sum({term("s1", negated(Q3)), term("s2", Q1, -1)}));
    const HeldValue Sb = negated(sum({term("s1", Q1), term("s2", negated(Q3))}));
    X[11].im = Y0(P1, P3, P5);
    X[12].im = sum({term(Cb), term(Sa, -1)});
    X[7].im = negated(sum({term(Cb), term(Sa)}));
    X[3].im = negated(sum({term(Ca), term(Sb)}));
    X[13].im = negated(sum({term(Ca), term(Sb, -1)}));
  }
  return X;
}

// ---- RaderWinograd_41_R: the table
// The table of RaderWinograd_41_R as the real forward and Hartley kernels
// of length 41 hold it.

namespace {

const PrintedEntry kConstants[] = {
    {"c2", "0.80901699437494745", 0},
    {"c1", "0.30901699437494745", 0},
    {"s2", "0.58778525229247314", 0},
    {"s1", "0.95105651629515353", 0},
    {"r", "0.70710678118654757", 0},
    {"K0", "0.025000000000000001", 0},
    {"Ki1", "0.18385903442695950", 0},
    {"Kr1", "0.26209894211840329", 0},
    {"Kr2", "0.29985325557547343", 0},
    {"Ki2", "0.11219636857220389", 0},
    {"Ki3", "0.30823256046522535", 0},
    {"Kr3", "0.086560318096984931", 0},
    {"Kr4", "0.31744045345582561", 0},
    {"Ki4", "0.041611999588578120", 0},
    {"Ki5", "0.29330282073441361", 0},
    {"Kr5", "0.12834895928380738", 0},
    {"Kr6", "0.31967734584865859", 1},
    {"Ki6", "0.017504129545828598", 0},
    {"Ki7", "0.31908428543576123", 0},
    {"Kr7", "0.026176684051836208", 0},
    {"Kr8", "0.089215723402069735", 0},
    {"Ki8", "0.30747447812435652", 0},
    {"Ki9", "0.054193856859944857", 0},
    {"Kr9", "0.31553609283035089", 0},
    {"Kr10", "0.10597392847320844", 1},
    {"Ki10", "0.30210846807720454", 0},
    {"Kr11", "0.31168694027444166", 1},
    {"Ki11", "0.073152247144955607", 0},
    {"Kr12", "0.27100017789535119", 0},
    {"Ki12", "0.17046672279564715", 0},
    {"Ki13", "0.27149319974882274", 0},
    {"Kr13", "0.16968041280638679", 1},
    {"Kr14", "0.095234057047410878", 1},
    {"Ki14", "0.30566398933844091", 1},
    {"Kr15", "0.31925324418358669", 0},
    {"Ki15", "0.024028443109264920", 1},
    {"Kr16", "0.31860166157414316", 1},
    {"Ki16", "0.031511604881300240", 1},
    {"Kr17", "0.23997559587771949", 0},
    {"Ki17", "0.21192383863816136", 0},
    {"Ki18", "0.24179459418352547", 0},
    {"Kr18", "0.20984607269049432", 0},
    {"Ki19", "0.26991254618698857", 0},
    {"Kr19", "0.17218367347358107", 1},
    {"K20", "0.16007810593582122", 0},
    {"C9", "0.98768834059513777", 0},
    {"S9", "0.15643446504023087", 0},
    {"C27", "0.89100652418836790", 0},
    {"S27", "0.45399049973954680", 0},
};

}  // namespace

std::vector<TableConstant> rader_winograd_41_r_constants() {
  std::vector<TableConstant> r;
  for (const PrintedEntry& c : kConstants) r.push_back({c.name, rader_winograd_41_r_constant(c.name), c.value, c.ulps});
  return r;
}

}  // namespace qfxgen
