#include "schemes/rader_winograd_43.h"

#include <stdexcept>

#include "schemes/direct_symmetric_pairs.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

SV sv(CVal v) { return SV{{v.pair}, false}; }

}  // namespace

void rader_winograd_43(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd43Consts& c) {
  const int p = 43, n = 42;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_43: 43 inputs");
  const PairModuleConsts m7{7, {c.cos7.begin(), c.cos7.end()}, {c.sin7.begin(), c.sin7.end()}};
  const PairModuleConsts m3{3, {c.half}, {c.h}};

  // 1. The DFT of length 42 of a[q] = x[3^q], up to its output pairs.
  std::vector<CVal> a(n);
  for (int q = 0; q < n; ++q) a[q] = CVal{-1, -1, x[power_mod(3, q, p)].v.id};
  const std::vector<OutPart<CVal>> A = good_thomas_parts64(R.layout(), a, c.first, 1);
  std::vector<SV> C(22), S(22);
  for (int k : {0, 21}) {
    if (A[k].has_sin) throw std::runtime_error("RaderWinograd_43: bin " + std::to_string(k) + " is not whole");
    C[k] = sv(A[k].cos);
  }
  for (int k = 1; k <= 20; ++k) {
    // X[k] = cos + sign*i*sin = C[k] - i*S[k].
    if (!A[k].has_sin || A[k].sin_is_i) throw std::runtime_error("RaderWinograd_43: bin " + std::to_string(k));
    C[k] = sv(A[k].cos);
    S[k] = SV{{A[k].sin.pair}, A[k].sign > 0};
  }

  // 2. The multipliers, in bin order.
  const SV D = R.sub(x[0], R.mul(C[0], c.inv42));
  std::vector<SV> E(21), F(21);
  for (int k = 1; k <= 20; ++k) {
    const TrigRef& rho = c.rho[k - 1];
    const TrigRef& sigma = c.sigma[k - 1];
    if (k != 7) E[k] = R.add(R.mul(C[k], rho.entry, rho.sign), R.mul(S[k], sigma.entry, sigma.sign));
    F[k] = R.sub(R.mul(C[k], sigma.entry, sigma.sign), R.mul(S[k], rho.entry, rho.sign));
  }
  const SV T = R.mul(C[21], c.tau.entry, c.tau.sign);

  // 3. Even bins. H[k] = E[k] + i*F[k] for k < 21, E[42-k] - i*F[42-k] above.
  auto even_h = [&](int k) { return k < 21 ? Pair{E[k], F[k]} : Pair{E[n - k], R.neg(F[n - k])}; };
  // j2 = 0: D and the pairs (6, 36), (12, 30), (18, 24) as E (sums), i*F
  // (differences).
  const std::vector<SV> G0 =
      pairs_imaginary_differences(R, direct_symmetric_pairs(R, m7, D, {E[6], E[12], E[18]}, {F[6], F[12], F[18]}), 7, 3);
  // j2 = 1: bins 14 + 6*j1, the parts apart; output m1 of the root w7^3 is
  // output 3*m1 of the plain module, Y[k] = A_k - i*B_k.
  std::array<Pair, 7> h1;
  for (int j1 = 0; j1 < 7; ++j1) h1[j1] = even_h((14 + 6 * j1) % n);
  std::vector<SV> ua, da, ub, db;
  for (int j = 1; j <= 3; ++j) {
    ua.push_back(R.add(h1[j].a, h1[7 - j].a));
    da.push_back(R.sub(h1[j].a, h1[7 - j].a));
    ub.push_back(R.add(h1[j].b, h1[7 - j].b));
    db.push_back(R.sub(h1[j].b, h1[7 - j].b));
  }
  const PairModuleParts PA = direct_symmetric_pairs(R, m7, h1[0].a, ua, da);
  const PairModuleParts PB = direct_symmetric_pairs(R, m7, h1[0].b, ub, db);
  std::array<Pair, 7> plain1;
  plain1[0] = Pair{PA.z0, PB.z0};
  for (int k = 1; k <= 3; ++k) {
    // (A_a + i*A_b) -+ i*(B_a + i*B_b).
    plain1[k] = Pair{R.add(PA.a[k - 1], PB.b[k - 1]), R.sub(PB.a[k - 1], PA.b[k - 1])};
    plain1[7 - k] = Pair{R.sub(PA.a[k - 1], PB.b[k - 1]), R.add(PB.a[k - 1], PA.b[k - 1])};
  }
  std::vector<SV> P(21);
  for (int m1 = 0; m1 < 7; ++m1) {
    const Pair& g1 = plain1[(3 * m1) % 7];
    const std::vector<SV> o = pairs_imaginary_differences(R, direct_symmetric_pairs(R, m3, G0[m1], {g1.a}, {g1.b}), 3, 1);
    for (int m2 = 0; m2 < 3; ++m2) P[(3 * m1 + 7 * m2) % 21] = o[m2];
  }

  // 4. Odd bins. H[k] = E[k] + i*F[k] below 21, -E[42-k] + i*F[42-k] above.
  auto odd_h = [&](int k) { return k < 21 ? Pair{E[k], F[k]} : Pair{R.neg(E[n - k]), F[n - k]}; };
  std::array<std::array<Pair, 3>, 6> V;  // [r / 2][l] for r = 1, 3, 5
  for (int r : {1, 3, 5}) {
    const Pair y0 = odd_h(r), y1 = odd_h(r + 14), y2 = odd_h(r + 28);
    const PairModuleParts Ua = direct_symmetric_pairs(R, m3, y0.a, {R.add(y1.a, y2.a)}, {R.sub(y1.a, y2.a)});
    const PairModuleParts Ub = direct_symmetric_pairs(R, m3, y0.b, {R.add(y1.b, y2.b)}, {R.sub(y1.b, y2.b)});
    const Pair u1{R.add(Ua.a[0], Ub.b[0]), R.sub(Ub.a[0], Ua.b[0])};
    const Pair u2{R.sub(Ua.a[0], Ub.b[0]), R.add(Ub.a[0], Ua.b[0])};
    V[r / 2] = {Pair{Ua.z0, Ub.z0}, R.rotate(u1, r, n), R.rotate(u2, 2 * r, n)};
  }
  // Class 7: i times v[l].
  const SV hE7 = R.add(R.mul(C[7], c.hrho7.entry, c.hrho7.sign), R.mul(S[7], c.hsigma7.entry, c.hsigma7.sign));
  const SV w = R.sub(R.mul(F[7], c.half), T);
  const std::array<SV, 3> v7 = {R.add(F[7], T), R.sub(w, hE7), R.neg(R.add(w, hE7))};
  std::vector<SV> Q(21);
  for (int l = 0; l < 3; ++l) {
    // Pairs (9, 5), (11, 3), (13, 1): sums i*Im V_r, differences -Re V_r.
    std::vector<SV> u, d;
    for (int r : {5, 3, 1}) {
      u.push_back(V[r / 2][l].b);
      d.push_back(R.neg(V[r / 2][l].a));
    }
    const PairModuleParts M = direct_symmetric_pairs(R, m7, v7[l], u, d);
    // Output k = i*(A'_k -+ B_k) for k, 7 - k; output u = (-1)^u*i*Q[l + 3u].
    for (int k = 0; k < 7; ++k) {
      SV o;
      if (k == 0) o = M.z0;
      else if (k <= 3) o = R.sub(M.a[k - 1], M.b[k - 1]);
      else o = R.add(M.a[6 - k], M.b[6 - k]);
      Q[l + 3 * k] = k % 2 ? R.neg(o) : o;
    }
  }

  // 5. The output pairs.
  out.real(0, R.add(x[0], C[0]));
  for (int m = 0; m < 21; ++m) out.pair(static_cast<int>(power_mod(3, m, p)), Pair{P[m], Q[m]});
}

}  // namespace qfxgen
