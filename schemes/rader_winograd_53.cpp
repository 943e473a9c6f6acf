#include "schemes/rader_winograd_53.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<SV> rcf_real_output_13(Rcf& R, SV e, const std::array<SV, 6>& rr, const std::array<SV, 6>& ii,
                                   const RealOutput13Consts& c) {
  auto add = [&](SV a, SV b) { return R.add(a, b); };
  auto sub = [&](SV a, SV b) { return R.sub(a, b); };
  auto mul = [&](SV a, const std::string& k) { return R.mul(a, k); };
  // r_kappa, i_kappa for kappa = 1..6.
  auto r = [&](int k) { return rr[k - 1]; };
  auto i = [&](int k) { return ii[k - 1]; };
  const std::string& half = c.half;
  const std::string& s = c.s;

  // Cosine side: the cosets {1, 5}, {4, 6}, {3, 2}, then 3-point steps.
  SV sigma1 = add(r(1), r(5)), delta1 = sub(r(1), r(5));
  SV sigma2 = add(r(4), r(6)), delta2 = sub(r(4), r(6));
  SV sigma3 = add(r(3), r(2)), delta3 = sub(r(3), r(2));
  SV sigma23 = add(sigma2, sigma3);
  SV ssum = add(sigma1, sigma23);
  SV u1 = sub(sigma1, mul(sigma23, half)), u2 = mul(sub(sigma2, sigma3), s);
  SV delta23 = add(delta2, delta3);
  SV dsum = add(delta1, delta23);
  SV w1 = sub(delta1, mul(delta23, half)), w2 = mul(sub(delta2, delta3), s);

  // Sine side: (i2, i3) and (i4, i6) turned by pi/3.
  SV rho1 = sub(mul(i(2), s), mul(i(3), half)), rho2 = add(mul(i(2), half), mul(i(3), s));
  SV rho3 = sub(mul(i(4), half), mul(i(6), s)), rho4 = add(mul(i(4), s), mul(i(6), half));
  SV e1 = add(rho1, rho3), e2 = add(rho2, rho4);
  SV h1 = add(i(1), e1), h2 = sub(e2, i(5));
  SV h3 = sub(i(1), mul(e1, half)), h4 = add(i(5), mul(e2, half));
  SV h5 = mul(sub(rho1, rho3), s), h6 = mul(sub(rho2, rho4), s);
  SV v1 = sub(h5, h4), v2 = sub(h3, h6), v3 = add(h3, h6), v4 = add(h4, h5);

  std::vector<SV> out(13);
  out[0] = add(e, ssum);
  SV m = sub(e, mul(ssum, c.inv12));
  SV z = mul(dsum, c.u);

  // Products with the magnitude pairs.
  auto cc = [&](int k) { return c.c[k - 1]; };
  auto dd = [&](int k) { return c.d[k - 1]; };
  SV p1 = add(mul(h2, cc(1)), mul(h1, dd(1))), p2 = sub(mul(h2, dd(1)), mul(h1, cc(1)));
  SV p3 = sub(mul(w1, cc(2)), mul(w2, dd(2))), p4 = add(mul(w1, dd(2)), mul(w2, cc(2)));
  SV p5 = sub(mul(v3, dd(3)), mul(v4, cc(3))), p6 = add(mul(v3, cc(3)), mul(v4, dd(3)));
  SV p7 = add(mul(u1, cc(4)), mul(u2, dd(4))), p8 = sub(mul(u1, dd(4)), mul(u2, cc(4)));
  SV p9 = sub(mul(v1, cc(5)), mul(v2, dd(5))), p10 = add(mul(v1, dd(5)), mul(v2, cc(5)));

  SV m1 = sub(m, z), m2 = add(m, z);
  SV m3 = add(m1, p5), m4 = sub(m1, p5), m5 = add(m2, p6), m6 = sub(m2, p6);
  SV t1 = sub(p8, p4), t2 = add(p8, p4), t3 = add(p7, p3), t4 = sub(p7, p3);
  SV t5 = sub(p10, p2), t6 = add(p9, p1), t7 = sub(p9, p1), t8 = add(p10, p2);
  SV f1 = sub(t4, t5), f2 = add(t3, t6), f3 = add(t4, t5), f4 = sub(t3, t6);

  // 3-point steps over the cosets of {1, 3, 9} of the output index: out[a]
  // = base + f, out[b], out[c] = (base - f/2) +- sin(pi/3)*g.
  auto coset = [&](int a, int b, int cidx, SV base, SV f, SV g) {
    out[a] = add(base, f);
    SV hb = sub(base, mul(f, half)), hg = mul(g, s);
    out[b] = add(hb, hg);
    out[cidx] = sub(hb, hg);
  };
  coset(12, 4, 10, m3, f2, add(t1, t8));
  coset(5, 6, 2, m5, f3, sub(t2, t7));
  coset(1, 9, 3, m4, f4, sub(t1, t8));
  coset(8, 7, 11, m6, f1, add(t2, t7));
  return out;
}

void rader_winograd_53(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd53Consts& c) {
  if (x.size() != 53) throw std::runtime_error("RaderWinograd_53 needs 53 inputs");
  Graph& g = R.graph();
  std::vector<SV> a(52);
  for (int q = 0; q < 52; ++q) a[q] = x[power_mod(2, q, 53)];

  // The DFT of length 52 of the Rader sequence, as parts.
  const Parts52 F = rcf_good_thomas_13x4(R, a, c.forward);

  // Products with the kernel spectrum over 52.
  std::vector<SV> U(26), V(26);
  for (int k = 1; k <= 25; ++k) {
    const TrigRef& re = c.re[k - 1];
    const TrigRef& im = c.im[k - 1];
    U[k] = R.add(R.mul(F.C[k], re.entry, re.sign), R.mul(F.S[k], im.entry, im.sign));
    V[k] = R.sub(R.mul(F.C[k], im.entry, im.sign), R.mul(F.S[k], re.entry, re.sign));
  }
  SV D = R.sub(x[0], R.mul(F.C[0], c.inv52));
  SV W = R.mul(F.C[26], c.c26);
  out.direct(0, R.add(x[0], F.C[0]));

  // Even bins: the 2-point step over the bins 4*kappa and 26 - 4*kappa,
  // then the two real-output modules.
  std::array<SV, 6> rp, ip, rm, im;
  for (int kappa = 1; kappa <= 6; ++kappa) {
    const int k = 4 * kappa, l = 26 - 4 * kappa;
    rp[kappa - 1] = R.add(U[k], U[l]);
    ip[kappa - 1] = R.sub(V[k], V[l]);
    rm[kappa - 1] = R.sub(U[k], U[l]);
    im[kappa - 1] = R.add(V[k], V[l]);
  }
  const SV ep = R.add(D, W), em = R.sub(D, W);
  const std::vector<SV> even0 = rcf_real_output_13(R, ep, rp, ip, c.even);
  const std::vector<SV> even1 = rcf_real_output_13(R, em, rm, im, c.even);
  std::vector<SV> P(26);
  for (int l = 0; l < 13; ++l) {
    P[(2 * l) % 26] = even0[l];
    P[(13 + 2 * l) % 26] = even1[l];
  }

  // Odd bins 1 + 4m: U' and V' (a bin above 26 as -U, V of its partner).
  std::vector<SV> up(13), vp(13);
  for (int m = 0; m < 13; ++m) {
    const int k = (1 + 4 * m) % 52;
    if (k <= 25) {
      up[m] = U[k];
      vp[m] = V[k];
    } else {
      up[m] = R.neg(U[52 - k]);
      vp[m] = V[52 - k];
    }
  }
  const Open ou = rcf_rader_winograd_13(R, up, c.odd);
  const Open ov = rcf_rader_winograd_13(R, vp, c.odd);
  // Root w13^(-1): Z[j] = CU_j + i*SU_j, the module's sine part being -SU.
  std::vector<SV> zr(13), zi(13);
  zr[0] = ou.t;
  zi[0] = ov.t;
  for (int j = 1; j <= 6; ++j) {
    const SV cu = ou.A[j - 1], su = R.neg(ou.B[j - 1]);
    const SV cv = ov.A[j - 1], sv = R.neg(ov.B[j - 1]);
    zr[j] = R.sub(cu, sv);
    zr[13 - j] = R.add(cu, sv);
    zi[j] = R.add(su, cv);
    zi[13 - j] = R.add(R.neg(su), cv);
  }

  // Twist and the output pairs. j = 0: i*Zim_0 and i*Zr_0 by the sign mask.
  out.pair(1, Pair{P[0], zi[0]});
  out.pair(static_cast<int>(power_mod(27, 13, 53)), Pair{P[13], zr[0]});
  auto exchanged = [&](SV v) { return SV{{g.shuffle(v.v.id, -1, {{1, 0, -1, -1}})}, v.neg}; };
  auto times = [&](SV v, const std::string& signed_pair) { return SV{{g.mul(v.v.id, g.constant(signed_pair))}, v.neg}; };
  for (int j = 1; j <= 12; ++j) {
    // cos and sin of 2*pi*j/52; the angles j and 13 - j share the entries
    // with cosine and sine exchanged.
    const bool own = j == 1 || j == 2 || j == 3 || j == 4 || j == 6 || j == 8;
    const int t = own ? j : 13 - j;
    const std::string& icos = own ? c.icos[t] : c.isin[t];
    const std::string& isin = own ? c.isin[t] : c.icos[t];
    const SV xr = exchanged(zr[j]), xi = exchanged(zi[j]);
    const SV ir1 = R.add(times(xr, isin), times(xi, icos));
    const SV ir2 = R.sub(times(xr, icos), times(xi, isin));
    const int n1 = static_cast<int>(power_mod(27, j, 53)), n2 = static_cast<int>(power_mod(27, j + 13, 53));
    out.direct(n1, R.add(P[j], ir1));
    out.direct(53 - n1, R.sub(P[j], ir1));
    out.direct(n2, R.add(P[j + 13], ir2));
    out.direct(53 - n2, R.sub(P[j + 13], ir2));
  }
}

}  // namespace qfxgen
