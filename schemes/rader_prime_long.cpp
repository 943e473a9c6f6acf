#include "rader_prime_long.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

GoodThomasForm reversed_good_thomas(const GoodThomasForm& f, std::vector<std::vector<int>> columns,
                                    std::vector<std::vector<int>> rows) {
  GoodThomasForm r;
  r.f1 = f.f2;
  r.f2 = f.f1;
  r.first = f.second;
  r.second = f.first;
  r.root1 = f.root2;
  r.root2 = f.root1;
  r.columns = std::move(columns);
  r.rows = std::move(rows);
  return r;
}

namespace {

// Rows "C<i>re", "C0neg", "C<i>im".
RaderRows long_rows() {
  RaderRows r;
  r.neg = "neg";
  return r;
}

}  // namespace

std::vector<std::array<int, 4>> rader_long_bins(int p, const RaderLongForms& inner,
                                                const std::vector<TableEntry>& known) {
  return rader_first_bins(p, inner.first, known);
}

std::vector<TableEntry> rader_long_spectrum(int p, Direction dir, const std::vector<std::array<int, 4>>& bins,
                                            const std::vector<int>& order) {
  return rader_spectrum_rows(p, dir, bins, order, long_rows());
}

LaneBins rader_complex_long_f32(FourLane& F, int p, const RaderLongForms& inner) {
  RaderFrame f;
  f.first = inner.first;
  f.second = [second = inner.second](FourLane& F, const LaneBins& y) { return second(F, held_lanes(y)); };
  f.rows = long_rows();
  return rader_frame_f32(F, p, f);
}

// ------------------------------------------------ RaderWinograd (double)

namespace {

// Exact classification of cos(2*pi*n/d) or sin(2*pi*n/d): 0, +/-1 or other.
int unit_or_zero(bool sine, long n, long d, bool* zero) {
  const long r = ((n % d) + d) % d;
  *zero = false;
  if (sine) {
    if (r == 0 || 2 * r == d) return (*zero = true), 0;
    if (4 * r == d) return +1;
    if (4 * r == 3 * d) return -1;
  } else {
    if (4 * r == d || 4 * r == 3 * d) return (*zero = true), 0;
    if (r == 0) return +1;
    if (2 * r == d) return -1;
  }
  return 0;
}

}  // namespace

Signed trig_sum(SignedOps& ops, const TrigMagnitudes& m, const Signed* start, const std::vector<TrigTerm>& terms) {
  bool have = start != nullptr;
  Signed acc = have ? *start : Signed{};
  for (const TrigTerm& t : terms) {
    bool zero = false;
    const int unit = unit_or_zero(t.sine, t.n, t.d, &zero);
    if (zero) continue;
    Signed p;
    if (unit != 0) {
      p = unit > 0 ? t.v : SignedOps::neg(t.v);
    } else {
      const double v = t.sine ? sin2pi_f64(t.n, t.d) : cos2pi_f64(t.n, t.d);
      const std::string* name = nullptr;
      for (const auto& e : m.entries)
        if (e.second == std::fabs(v)) name = &e.first;
      if (!name)
        throw std::runtime_error(std::string(t.sine ? "sin" : "cos") + "(2pi*" + std::to_string(t.n) + "/" +
                                 std::to_string(t.d) + ") is none of the stored magnitudes");
      p = ops.mul(t.v, *name, v < 0 ? -1 : +1);
    }
    acc = have ? ops.add(acc, p) : p;
    have = true;
  }
  if (!have) throw std::runtime_error("trig_sum: an empty sum");
  return acc;
}

RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 29) throw std::runtime_error("RaderWinograd_29 needs 29 inputs");
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long root = dir == Direction::Forward ? rotation : 29 - rotation;
  auto sign = [root](int k, bool imag) { return rader_spectrum_root_f64(29, root, k, imag, 1, 28) < 0 ? -1 : +1; };
  SignedOps ops(PairBase{L});
  const TrigMagnitudes& M = c.seven;
  auto add = [&](Signed a, Signed b) { return ops.add(a, b); };
  auto sub = [&](Signed a, Signed b) { return ops.sub(a, b); };
  auto sum = [&](const Signed* start, const std::vector<TrigTerm>& t) { return trig_sum(ops, M, start, t); };
  const std::vector<int> e = rader_order(29);
  std::vector<Signed> a(28);
  for (int q = 0; q < 28; ++q) a[q] = Signed{x[e[q]]};

  // Fold over {1, 28}: the pairs x[n], x[29 - n].
  std::vector<Signed> s(14), d(14);
  for (int q = 0; q < 14; ++q) {
    s[q] = add(a[q], a[q + 14]);
    d[q] = sub(a[q], a[q + 14]);
  }
  // Fold the sums over {1, 12, 28, 17}.
  std::vector<Signed> u(7), v(14);
  for (int t = 0; t < 7; ++t) u[t] = add(s[t], s[t + 7]);
  for (int q = 0; q < 14; q += 2) v[q] = sub(s[q], s[(q + 7) % 14]);

  // Analysis: P_k and S_k, A[k] = P_k - i*S_k, k = 0..14.
  std::vector<Signed> P(15), S(15);
  {
    // Bins 0, 4, 8, 12 from u over the pairs (t, 7 - t).
    Signed tp[4], tm[4];
    for (int t = 1; t <= 3; ++t) {
      tp[t] = add(u[t], u[7 - t]);
      tm[t] = sub(u[t], u[7 - t]);
    }
    P[0] = add(add(add(u[0], tp[1]), tp[2]), tp[3]);
    for (int j = 1; j <= 3; ++j) {
      std::vector<TrigTerm> ct, st;
      for (int t = 1; t <= 3; ++t) {
        ct.push_back({tp[t], false, t * j, 7});
        st.push_back({tm[t], true, t * j, 7});
      }
      P[4 * j] = sum(&u[0], ct);
      S[4 * j] = sum(nullptr, st);
    }
  }
  {
    // Bins 2, 6, 10, 14 from v over the pairs (2, 12), (4, 10), (6, 8).
    Signed vp[4], vm[4];
    for (int r = 1; r <= 3; ++r) {
      vp[r] = add(v[2 * r], v[14 - 2 * r]);
      vm[r] = sub(v[2 * r], v[14 - 2 * r]);
    }
    for (int k : {2, 6, 10}) {
      std::vector<TrigTerm> ct, st;
      for (int r = 1; r <= 3; ++r) {
        ct.push_back({vp[r], false, 2 * r * k, 28});
        st.push_back({vm[r], true, 2 * r * k, 28});
      }
      P[k] = sum(&v[0], ct);
      S[k] = sum(nullptr, st);
    }
    // The squares less the non-squares.
    P[14] = add(add(add(v[0], vp[1]), vp[2]), vp[3]);
  }
  {
    // The odd bins from d over the pairs (q, 14 - q).
    Signed Dp[7], Dm[7];
    for (int q = 1; q <= 6; ++q) {
      Dm[q] = sub(d[q], d[14 - q]);
      Dp[q] = add(d[q], d[14 - q]);
    }
    for (int k : {1, 3, 5}) {
      std::vector<TrigTerm> ec, oc, es, os;
      for (int q : {2, 4, 6}) {
        ec.push_back({Dm[q], false, q * k, 28});
        es.push_back({Dp[q], true, q * k, 28});
      }
      for (int q : {1, 3, 5}) {
        oc.push_back({Dm[q], false, q * k, 28});
        os.push_back({Dp[q], true, q * k, 28});
      }
      const Signed E = sum(&d[0], ec), O = sum(nullptr, oc), Es = sum(nullptr, es);
      const Signed d7 = (k % 4 == 1) ? d[7] : SignedOps::neg(d[7]);  // d[7]*sin(pi*k/2)
      const Signed Os = sum(&d7, os);
      P[k] = add(E, O);
      P[14 - k] = sub(E, O);
      S[k] = add(Es, Os);
      S[14 - k] = sub(Os, Es);
    }
    // Bin 7 without a product.
    P[7] = sub(add(sub(d[0], Dm[2]), Dm[4]), Dm[6]);
    S[7] = sub(add(sub(Dp[1], Dp[3]), Dp[5]), d[7]);
  }

  // Products with the spectrum constants (their signs from the spectrum).
  const Signed Y0 = sub(Signed{x[0]}, ops.mul(P[0], c.inv28, +1));
  const Signed Y14 = ops.mul(P[14], c.c14, sign(14, false));
  std::vector<Signed> G(14), H(14);
  for (int k = 1; k <= 13; ++k) {
    const int sr = sign(k, false), si = sign(k, true);
    G[k] = add(ops.mul(P[k], c.re[k - 1], sr), ops.mul(S[k], c.im[k - 1], si));
    H[k] = sub(ops.mul(P[k], c.im[k - 1], si), ops.mul(S[k], c.re[k - 1], sr));
  }

  // Synthesis: R_m (real coefficients) and I_m (the factor of i), m = 0..13.
  std::vector<Signed> R(14), I(14);
  {
    // Even bins.
    const Signed Yp = add(Y0, Y14), Ym = sub(Y0, Y14);
    Signed Gp[7], Gm[7], Hp[7], Hm[7];
    for (int k : {2, 4, 6}) {
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
    }
    R[0] = add(add(add(Yp, Gp[2]), Gp[4]), Gp[6]);
    for (int m : {2, 4, 6}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gp[k], false, k * m, 28});
        st.push_back({Hm[k], true, k * m, 28});
      }
      const Signed C = sum(&Yp, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    for (int m : {1, 3, 5}) {
      std::vector<TrigTerm> ct, st;
      for (int k : {2, 4, 6}) {
        ct.push_back({Gm[k], false, k * m, 28});
        st.push_back({Hp[k], true, k * m, 28});
      }
      const Signed C = sum(&Ym, ct), Ss = sum(nullptr, st);
      R[m] = add(C, Ss);
      R[14 - m] = sub(C, Ss);
    }
    R[7] = sub(add(sub(Ym, Gm[2]), Gm[4]), Gm[6]);
  }
  {
    // Odd bins.
    Signed Gp[6], Gm[6], Hp[6], Hm[6];
    for (int k : {1, 3, 5}) {
      Hp[k] = add(H[k], H[14 - k]);
      Hm[k] = sub(H[k], H[14 - k]);
      Gp[k] = add(G[k], G[14 - k]);
      Gm[k] = sub(G[k], G[14 - k]);
    }
    // Even m: I_2mu = (-1)^mu*H_7 + sum of Hp_k*cos - Gm_k*sin.
    I[0] = add(add(add(H[7], Hp[1]), Hp[3]), Hp[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      const int m = 2 * mu;
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({Hp[k], false, k * m, 28});
        st.push_back({Gm[k], true, k * m, 28});
      }
      const Signed h7 = mu % 2 ? SignedOps::neg(H[7]) : H[7];
      const Signed T = sum(&h7, ct), Ss = sum(nullptr, st);
      I[m] = sub(T, Ss);
      I[14 - m] = SignedOps::neg(add(T, Ss));
    }
    // Odd m = 2*mu + 1: each pair rotated by pi*k/14 first.
    Signed h[6], g[6];
    for (int k : {1, 3, 5}) {
      h[k] = sum(nullptr, {{Hm[k], false, k, 28}, {SignedOps::neg(Gp[k]), true, k, 28}});
      g[k] = sum(nullptr, {{Hm[k], true, k, 28}, {Gp[k], false, k, 28}});
    }
    I[1] = add(add(add(SignedOps::neg(G[7]), h[1]), h[3]), h[5]);
    for (int mu = 1; mu <= 3; ++mu) {
      std::vector<TrigTerm> ct, st;
      for (int k : {1, 3, 5}) {
        ct.push_back({h[k], false, k * mu, 14});
        st.push_back({g[k], true, k * mu, 14});
      }
      const Signed g7 = mu % 2 ? G[7] : SignedOps::neg(G[7]);
      const Signed T = sum(&g7, ct), Ss = sum(nullptr, st);
      I[2 * mu + 1] = sub(T, Ss);
      I[15 - 2 * mu] = SignedOps::neg(add(T, Ss));
    }
  }

  // Y[0] = x0 + A0; Y[2^m], Y[29 - 2^m] = R_m +/- i*I_m.
  RaderPairs out;
  if (P[0].neg) throw std::runtime_error("RaderWinograd_29: A[0] held negated");
  out.y0 = L.add(x[0], P[0].v);
  out.re.resize(15);
  out.im.resize(15);
  for (int m = 0; m < 14; ++m) {
    if (R[m].neg) throw std::runtime_error("RaderWinograd_29: R held negated");
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    out.re[k] = R[m];
    out.im[k] = e[m] <= 14 ? I[m] : SignedOps::neg(I[m]);
  }
  return out;
}

std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c) {
  const RaderPairs r = rader_winograd_29_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(29);
  std::vector<CVal> out(29);
  out[0] = r.y0;
  for (int m = 0; m < 14; ++m) {
    const int k = e[m] <= 14 ? e[m] : e[m + 14];
    const Signed& im = r.im[k];
    // X[k], X[29 - k] = R +/- i*I in the order X[2^m], X[29 - 2^m].
    const int first = e[m] == k ? sign_of(im) : -sign_of(im);
    out[e[m]] = L.add_i(r.re[k].v, im.v, first);
    out[e[m + 14]] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir) {
  if (x.size() != 31) throw std::runtime_error("RaderWinograd_31 needs 31 inputs");
  const long root = dir == Direction::Forward ? rotation : 31 - rotation;
  SignedOps ops(PairBase{L});
  auto add = [&](Signed a, Signed b) { return ops.add(a, b); };
  auto sub = [&](Signed a, Signed b) { return ops.sub(a, b); };
  auto mul = [&](Signed a, const std::string& k, int sign) { return ops.mul(a, k, sign); };
  const auto neg = SignedOps::neg;
  const std::vector<int> e = rader_order(31);
  std::vector<Signed> a(30);
  for (int q = 0; q < 30; ++q) a[q] = Signed{x[e[q]]};

  // Fold over the cosets of {1, 25, 5}: class c = q mod 10, members u_t with
  // q mod 3 = t: t0 = u0 + (u1 + u2), t1 = u0 - 0.5*(u1 + u2),
  // t2 = sin(pi/3)*(u1 - u2); outputs 1 and 2 are t1 -/+ i*t2.
  Signed t0[10], t1[10], t2[10];
  for (int cl = 0; cl < 10; ++cl) {
    Signed u[3];
    for (int q = cl; q < 30; q += 10) u[q % 3] = a[q];
    const Signed p = add(u[1], u[2]);
    t0[cl] = add(u[0], p);
    t1[cl] = sub(u[0], mul(p, c.half, +1));
    t2[cl] = mul(sub(u[1], u[2]), c.h, +1);
  }
  // 5-point modules over q mod 5 within the squares (classes 0, 6, 2, 8, 4)
  // and the non-squares (5, 1, 7, 3, 9), on t0, t1 and t2 apart: output k5
  // is Ac[k5] - i*Bs[k5].
  struct Five {
    Signed ac[5], bs[5];
    bool has_bs[5];
  };
  auto five = [&](const Signed y[5]) {
    const Signed p1 = add(y[1], y[4]), p2 = add(y[2], y[3]), d1 = sub(y[1], y[4]), d2 = sub(y[3], y[2]);
    Five f;
    f.ac[0] = add(y[0], add(p1, p2));
    const Signed A1 = sub(add(y[0], mul(p1, c.c1, +1)), mul(p2, c.c2, +1));
    const Signed A2 = add(sub(y[0], mul(p1, c.c2, +1)), mul(p2, c.c1, +1));
    const Signed B1 = sub(mul(d1, c.s1, +1), mul(d2, c.s2, +1));
    const Signed B2 = add(mul(d1, c.s2, +1), mul(d2, c.s1, +1));
    f.ac[1] = f.ac[4] = A1;
    f.ac[2] = f.ac[3] = A2;
    f.bs[1] = B1;
    f.bs[4] = neg(B1);
    f.bs[2] = B2;
    f.bs[3] = neg(B2);
    f.has_bs[0] = false;
    for (int j = 1; j < 5; ++j) f.has_bs[j] = true;
    return f;
  };
  const int coset[2][5] = {{0, 6, 2, 8, 4}, {5, 1, 7, 3, 9}};
  Five F[3][2];  // [t0, t1, t2][squares, non-squares]
  for (int h = 0; h < 2; ++h) {
    Signed y0[5], y1[5], y2[5];
    for (int j = 0; j < 5; ++j) {
      y0[j] = t0[coset[h][j]];
      y1[j] = t1[coset[h][j]];
      y2[j] = t2[coset[h][j]];
    }
    F[0][h] = five(y0);
    F[1][h] = five(y1);
    F[2][h] = five(y2);
  }
  // The parts of output (k3, k5) of one coset: A = Xr - i*Xs.
  auto part = [&](int k3, int k5, int h, Signed* xr, Signed* xs, bool* has_s) {
    const Five& f0 = F[0][h];
    const Five& f1 = F[1][h];
    const Five& f2 = F[2][h];
    if (k3 == 0) {
      *xr = f0.ac[k5];
      *has_s = f0.has_bs[k5];
      if (*has_s) *xs = f0.bs[k5];
      return;
    }
    *has_s = true;
    const int sgn = k3 == 1 ? +1 : -1;  // t1 -/+ i*t2
    if (k5 == 0) {
      *xr = f1.ac[0];
      *xs = sgn > 0 ? f2.ac[0] : neg(f2.ac[0]);
      return;
    }
    // (Ac1 - i*Bs1) -/+ i*(Ac2 - i*Bs2) = (Ac1 -/+ Bs2) - i*(Bs1 +/- Ac2).
    *xr = sgn > 0 ? sub(f1.ac[k5], f2.bs[k5]) : add(f1.ac[k5], f2.bs[k5]);
    *xs = sgn > 0 ? add(f1.bs[k5], f2.ac[k5]) : sub(f1.bs[k5], f2.ac[k5]);
  };
  // 2-point stage: R_k and S_k, A[k] = R_k - i*S_k.
  std::vector<Signed> R(16), S(16);
  for (int k = 0; k <= 15; ++k) {
    Signed r0, s0, r1, s1;
    bool h0, h1;
    part(k % 3, k % 5, 0, &r0, &s0, &h0);
    part(k % 3, k % 5, 1, &r1, &s1, &h1);
    const bool odd = k % 2 == 1;
    R[k] = odd ? sub(r0, r1) : add(r0, r1);
    if (h0) S[k] = odd ? sub(s0, s1) : add(s0, s1);
  }

  // Products: W = x0 - R_0/30, O = (Im B[15]/30)*R_15, and for k = 1..14
  // E_k = (2/30)(Re B*R_k + Im B*S_k), F_k = (2/30)(Im B*R_k - Re B*S_k);
  // for the bins 10 and 5 the products that meet sin(pi/3) next, G_10 =
  // sin(pi/3)*F_10 and G_5 = sin(pi/3)*E_5, take the merged constants.
  auto sgn = [root](int k, bool imag) { return rader_spectrum_root_f64(31, root, k, imag, 1, 30) < 0 ? -1 : +1; };
  const Signed Wv = sub(Signed{x[0]}, mul(R[0], c.inv30, +1));
  const Signed Ov = mul(R[15], c.c15, sgn(15, true));
  std::vector<Signed> E(15), Fv(15);
  Signed G10, G5;
  for (int k = 1; k <= 14; ++k) {
    const int sr = sgn(k, false), si = sgn(k, true);
    const std::string &re = c.re[k - 1], &im = c.im[k - 1];
    if (k == 5)
      G5 = add(mul(R[k], c.hre5, sr), mul(S[k], c.him5, si));
    else
      E[k] = add(mul(R[k], re, sr), mul(S[k], im, si));
    if (k == 10) {
      G10 = sub(mul(R[k], c.him10, si), mul(S[k], c.hre10, sr));
    } else {
      Fv[k] = sub(mul(R[k], im, si), mul(S[k], re, sr));
    }
  }

  // Output stage 1: 3-point modules over the bin groups {g, g + 10, g + 20},
  // centre the bin with k mod 3 = 0. The value of bin k is (E_k + i*F_k)/2
  // for k = 1..14 and (-1)^k*(E - i*F)/2 of bin 30 - k otherwise; a group
  // and its mirror (bins 30 - k) are one computation: T[g][m3] as its
  // real-coefficient part Tr and the factor Ti of i, doubled.
  Signed Tr[10][3], Ti[10][3];
  // Group 0 (bins 0, 10, 20): W + E_10, W - 0.5*E_10 +/- G_10.
  {
    const Signed m = sub(Wv, mul(E[10], c.half, +1));
    Tr[0][0] = add(Wv, E[10]);
    Tr[0][1] = add(m, G10);
    Tr[0][2] = sub(m, G10);
  }
  // Group 5 (bins 15, 25, 5; bin 25 is -(E_5 - i*F_5)/2): i*(O + F_5) and
  // i*(O - 0.5*F_5 +/- G_5).
  {
    const Signed m = sub(Ov, mul(Fv[5], c.half, +1));
    Ti[5][0] = add(Ov, Fv[5]);
    Ti[5][1] = add(m, G5);
    Ti[5][2] = sub(m, G5);
  }
  // The mirrored pairs of groups: g = 1, 2, 3, 4 with 10 - g. The doubled
  // value of bin k of group g in terms of (E, F): bins k <= 14 give (E_k,
  // F_k), bins k > 14 give (-1)^k*(E_(30-k), -F_(30-k)).
  auto bin_value = [&](int k, Signed* er, Signed* fi) {
    if (k <= 14) {
      *er = E[k];
      *fi = Fv[k];
    } else {
      const int j = 30 - k;
      *er = j % 2 ? neg(E[j]) : E[j];
      *fi = j % 2 ? Fv[j] : neg(Fv[j]);
    }
  };
  for (int g = 1; g <= 4; ++g) {
    int kk[3];  // the bins of the group by k mod 3
    for (int k = g; k < 30; k += 10) kk[k % 3] = k;
    Signed er[3], fi[3];
    for (int t = 0; t < 3; ++t) bin_value(kk[t], &er[t], &fi[t]);
    // T[m3] = Y0 + Y1*w^m3 + Y2*w^(2*m3), w = exp(-2*pi*i/3):
    // Tr = e0 + (e1 + e2), e0 - 0.5*(e1 + e2) +/- h*(f1 - f2);
    // Ti = f0 + (f1 + f2), f0 - 0.5*(f1 + f2) -/+ h*(e1 - e2).
    const Signed ep = add(er[1], er[2]), fm = sub(fi[1], fi[2]);
    const Signed fp = add(fi[1], fi[2]), em = sub(er[1], er[2]);
    Tr[g][0] = add(er[0], ep);
    const Signed mr = sub(er[0], mul(ep, c.half, +1)), hr = mul(fm, c.h, +1);
    Tr[g][1] = add(mr, hr);
    Tr[g][2] = sub(mr, hr);
    Ti[g][0] = add(fi[0], fp);
    const Signed mi = sub(fi[0], mul(fp, c.half, +1)), hi = mul(em, c.h, +1);
    Ti[g][1] = sub(mi, hi);
    Ti[g][2] = add(mi, hi);
  }
  // The mirror group 10 - g: its bins are 30 - k, so its T is
  // (-1)^g * conj(T of g): Tr -> (-1)^g*Tr, Ti -> -(-1)^g*Ti.
  for (int g = 6; g <= 9; ++g) {
    const int m = 10 - g;
    for (int t = 0; t < 3; ++t) {
      Tr[g][t] = m % 2 ? neg(Tr[m][t]) : Tr[m][t];
      Ti[g][t] = m % 2 ? Ti[m][t] : neg(Ti[m][t]);
    }
  }
  // Output stage 2: for each m3, the 5-point modules over k5 of the even
  // groups (0, 6, 2, 8, 4) giving Ev and of the odd groups (5, 1, 7, 3, 9)
  // giving Od, the factor of i; pairs (k5, 5 - k5) of groups are mirrors.
  // Even: Ev[m5] = T0 + sum over the pairs of (Tr*cos + Ti*sin) (doubled
  // halves); odd: Od[m5] = Ti5 + sum of (Ti*cos - Tr*sin).
  std::vector<Signed> Ev(15), Od(15);
  auto crt15 = [](int m3, int m5) {
    for (int m = 0; m < 15; ++m)
      if (m % 3 == m3 && m % 5 == m5) return m;
    return -1;
  };
  for (int m3 = 0; m3 < 3; ++m3) {
    for (int h = 0; h < 2; ++h) {
      const int g1 = coset[h][1], g2 = coset[h][2];
      // centre, and the representatives of the pairs k5 = 1 and 2.
      const Signed ctr = h == 0 ? Tr[0][m3] : Ti[5][m3];
      // For the even groups the cosine terms take Tr, the sine terms Ti;
      // for the odd groups the cosine terms Ti, the sine terms -Tr.
      const Signed c1v = h == 0 ? Tr[g1][m3] : Ti[g1][m3], c2v = h == 0 ? Tr[g2][m3] : Ti[g2][m3];
      const Signed s1v = h == 0 ? Ti[g1][m3] : neg(Tr[g1][m3]), s2v = h == 0 ? Ti[g2][m3] : neg(Tr[g2][m3]);
      // The 5-point sums: V0 = ctr + c1v + c2v; C1 = ctr + c1*c1v - c2*c2v,
      // C2 = ctr - c2*c1v + c1*c2v; S1 = s1*s1v + s2*s2v, S2 = s2*s1v - s1*s2v;
      // outputs m5 = 1, 4: C1 +/- S1; m5 = 2, 3: C2 +/- S2.
      const Signed V0 = add(add(ctr, c1v), c2v);
      const Signed C1 = sub(add(ctr, mul(c1v, c.c1, +1)), mul(c2v, c.c2, +1));
      const Signed C2 = add(sub(ctr, mul(c1v, c.c2, +1)), mul(c2v, c.c1, +1));
      const Signed S1 = add(mul(s1v, c.s1, +1), mul(s2v, c.s2, +1));
      const Signed S2 = sub(mul(s1v, c.s2, +1), mul(s2v, c.s1, +1));
      std::vector<Signed>& out = h == 0 ? Ev : Od;
      out[crt15(m3, 0)] = V0;
      out[crt15(m3, 1)] = add(C1, S1);
      out[crt15(m3, 4)] = sub(C1, S1);
      out[crt15(m3, 2)] = add(C2, S2);
      out[crt15(m3, 3)] = sub(C2, S2);
    }
  }

  // Output pairs: Z[m] = Ev + (-1)^(m mod 2)*i*Od for the residues of m.
  RaderPairs out;
  if (R[0].neg) throw std::runtime_error("RaderWinograd_31: A[0] held negated");
  out.y0 = L.add(x[0], R[0].v);
  out.re.resize(16);
  out.im.resize(16);
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;  // the m with residues of j and m mod 2 = 0
    if (Ev[j].neg) throw std::runtime_error("RaderWinograd_31: Ev held negated");
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    out.re[k] = Ev[j];
    out.im[k] = n == k ? Od[j] : neg(Od[j]);
  }
  return out;
}

std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c) {
  const RaderPairs r = rader_winograd_31_pairs(L, x, c, 1, Direction::Forward);
  const std::vector<int> e = rader_order(31);
  std::vector<CVal> out(31);
  out[0] = r.y0;
  for (int j = 0; j < 15; ++j) {
    const int m_even = j % 2 == 0 ? j : j + 15;
    const int n = e[m_even], k = n <= 15 ? n : 31 - n;
    const Signed& im = r.im[k];
    // X[n], X[31 - n] = Ev +/- i*Od.
    const int first = n == k ? sign_of(im) : -sign_of(im);
    out[n] = L.add_i(r.re[k].v, im.v, first);
    out[31 - n] = L.add_i(r.re[k].v, im.v, -first);
  }
  return out;
}

}  // namespace qfxgen
