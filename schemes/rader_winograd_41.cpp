#include "schemes/rader_winograd_41.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/direct_symmetric_pairs.h"
#include "schemes/rader_winograd.h"
#include "schemes/rcf_winograd_5.h"

namespace qfxgen {

namespace {

constexpr int kP = 41, kN = 40;


// CooleyTukey_2x4 with the root w8^5 over eight real-coefficient values:
// output k2 = 0..4 is output 5*k2 mod 8 of the plain module.
std::array<Pair, 5> eight(Rcf& R, const std::array<SV, 8>& y, const std::string& r2) {
  const std::array<Pair, 5> e = rcf_ct_2x4(R, y, r2);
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
// i*v by the exchange and the sign mask.
SV times_i(Rcf& R, SV v) { return SV{{R.layout().mul_i(rcf_cval(v)).pair}, v.neg}; }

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
  auto a = [&](int q) { return x[power_mod(6, ((q % kN) + kN) % kN, kP)]; };

  // 1. Input transform. kinds: 0 the bin-0 sums, 1 and 2 the cosine and
  // sine parts of k1 = 1, 4 (P2, S2), 3 and 4 those of k1 = 2, 3 (P1, S1).
  std::array<std::array<SV, 8>, 5> part;
  for (int i2 = 0; i2 < 8; ++i2) {
    std::array<SV, 5> u;
    for (int i1 = 0; i1 < 5; ++i1) u[i1] = a(8 * i1 + 5 * i2);
    const Winograd5 f = rcf_winograd_5(R, u, c5);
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
  const PairModuleConsts m5{5, {c.c72, c.c36}, {c.s72, c.s36}};
  std::vector<SV> P(20);
  for (int m1 = 0; m1 < 4; ++m1) {
    // Pair sums Re 2F (F_j2 + F_(5-j2)), differences Im 2F standing for i*Im 2F.
    const std::vector<SV> o = pairs_imaginary_differences(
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
    M[g][0] = rcf_winograd_5(R, ut, c5);
    M[g][1] = rcf_winograd_5(R, vt, c5);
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

}  // namespace qfxgen
