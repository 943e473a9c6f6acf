#include "schemes/rader_winograd_13_parts.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

int sign_of(double v) { return v < 0 ? -1 : +1; }

}  // namespace

Winograd13Roots winograd13_roots(long r, const std::string& half, const std::string& s, const std::string& inv12,
                                 const std::string& u, const std::string& s_half, const std::string& s_sq,
                                 const std::array<std::string, 5>& re, const std::array<std::string, 5>& im) {
  Winograd13Roots c;
  c.half = half;
  c.s = s;
  c.inv12 = inv12;
  c.s_half = s_half;
  c.s_sq = s_sq;
  // The network below is written for the root w13: each product carries the
  // sign of its part of B_1[k]. Another root flips a product where its part
  // of B_r[k] has the other sign.
  auto relative = [r](int k, bool imag) {
    return sign_of(rader_spectrum_root_f64(13, r, k, imag, 2, 12)) *
           sign_of(rader_spectrum_root_f64(13, 1, k, imag, 2, 12));
  };
  c.u = TrigRef{u, relative(6, false)};
  for (int k = 1; k <= 5; ++k) {
    c.re[k - 1] = TrigRef{re[k - 1], relative(k, false)};
    c.im[k - 1] = TrigRef{im[k - 1], relative(k, true)};
  }
  return c;
}

Open rcf_rader_winograd_13(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c) {
  if (x.size() != 13) throw std::runtime_error("RaderWinograd_13 needs 13 inputs");
  auto add = [&](SV a, SV b) { return R.add(a, b); };
  auto sub = [&](SV a, SV b) { return R.sub(a, b); };
  auto mul = [&](SV a, const std::string& e) { return R.mul(a, e); };
  auto mulm = [&](SV a, const TrigRef& m) { return R.mul(a, m.entry, m.sign); };

  // Three-point stage on the cosets (c, 3c, 9c) of the leads 1, 12, 8, 5.
  struct Coset {
    SV s, p, q;
  };
  auto coset = [&](int lead) {
    const int a = lead, b = 3 * lead % 13, e = 9 * lead % 13;
    SV pair = add(x[b], x[e]);
    return Coset{add(x[a], pair), sub(x[a], mul(pair, c.half)), mul(sub(x[b], x[e]), c.s)};
  };
  const Coset k1 = coset(1), k12 = coset(12), k8 = coset(8), k5 = coset(5);

  // Pair stage (c, 13 - c): 1 with 12, 8 with 5.
  SV ss1 = add(k1.s, k12.s), sd1 = sub(k1.s, k12.s), ss8 = add(k8.s, k5.s), sd8 = sub(k8.s, k5.s);
  SV pp1 = add(k1.p, k12.p), pd1 = sub(k1.p, k12.p), pp8 = add(k8.p, k5.p), pd8 = sub(k8.p, k5.p);
  SV qq1 = add(k1.q, k12.q), qd1 = sub(k12.q, k1.q), qq8 = add(k8.q, k5.q), qd8 = sub(k5.q, k8.q);

  // Last stage and cross terms.
  SV a0 = add(ss1, ss8), a6 = sub(ss1, ss8);
  SV u4 = add(pp1, pp8), v4 = add(qq1, qq8);
  SV u2 = sub(pp1, pp8), v2 = sub(qq8, qq1);
  SV u1 = add(pd1, qd8), v1 = sub(qd1, pd8);
  SV u5 = sub(pd1, qd8), v5 = add(qd1, pd8);
  SV u3 = sd1, v3 = sd8;

  // Products with the spectrum magnitudes.
  SV t = sub(x[0], mul(a0, c.inv12));
  SV m = mulm(a6, c.u);
  const auto& cr = c.re;
  const auto& di = c.im;
  SV e1 = add(mulm(u1, cr[0]), mulm(v1, di[0])), f1 = sub(mulm(v1, cr[0]), mulm(u1, di[0]));
  SV e2 = add(mulm(u2, cr[1]), mulm(v2, di[1])), f2 = sub(mulm(u2, di[1]), mulm(v2, cr[1]));
  SV e3 = add(mulm(u3, cr[2]), mulm(v3, di[2])), f3 = sub(mulm(v3, cr[2]), mulm(u3, di[2]));
  SV e4 = add(mulm(u4, cr[3]), mulm(v4, di[3])), f4 = sub(mulm(u4, di[3]), mulm(v4, cr[3]));
  SV e5 = sub(mulm(v5, di[4]), mulm(u5, cr[4])), f5 = add(mulm(u5, di[4]), mulm(v5, cr[4]));

  // Real-coefficient parts of the output pairs.
  SV rp = add(t, m), rm = sub(t, m), ep = add(e4, e2), em = sub(e4, e2);
  SV r1 = add(rp, ep);
  SV h = sub(rp, mul(ep, c.half)), th = mul(sub(f4, f2), c.s);
  SV r3 = add(h, th), r4 = sub(h, th);
  SV r5 = add(rm, em);
  SV h2 = sub(rm, mul(em, c.half)), th2 = mul(add(f4, f2), c.s);
  SV r2 = add(h2, th2), r6 = sub(h2, th2);

  // Imaginary-coefficient parts (as real-coefficient values K).
  SV fp = add(f1, f5), fm = sub(f1, f5), e15 = add(e1, e5);
  SV q1 = add(f3, fp);
  SV w = sub(f3, mul(fp, c.half)), tw = mul(sub(e5, e1), c.s);
  SV q3 = add(w, tw), q4 = sub(w, tw);
  SV yv = sub(mul(fm, c.s), mul(e15, c.half));
  SV q2 = sub(yv, e3);
  SV z1 = add(mul(fm, c.s_half), mul(e15, c.s_sq));
  SV z2 = add(mul(yv, c.half), e3);
  SV q5 = sub(z1, z2), q6 = add(z2, z1);

  // Y[n] = R + i*K for n = 1, 2, 3, 5 and Y[n] = R - i*K for n = 4, 6.
  Open o;
  o.t = add(x[0], a0);
  o.A = {r1, r2, r3, r4, r5, r6};
  o.B = {R.neg(q1), R.neg(q2), R.neg(q3), q4, R.neg(q5), q6};
  return o;
}

Parts52 rcf_good_thomas_13x4(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c) {
  if (x.size() != 52) throw std::runtime_error("GoodThomas_13x4 needs 52 inputs");
  std::array<Open, 4> row;
  for (int n4 = 0; n4 < 4; ++n4) {
    std::vector<SV> y(13);
    for (int n13 = 0; n13 < 13; ++n13) y[n13] = x[(4 * n13 + 13 * n4) % 52];
    row[n4] = rcf_rader_winograd_13(R, y, c);
  }
  Parts52 P;
  P.C.assign(27, SV{});
  P.S.assign(27, SV{});
  auto place = [&](int k13, int k4, SV cp, SV sp) {
    const int k = (4 * k13 + 13 * k4) % 52;
    if (k <= 26) {
      P.C[k] = cp;
      P.S[k] = sp;
    } else {
      P.C[52 - k] = cp;
      P.S[52 - k] = R.neg(sp);
    }
  };
  // Column 0: whole values; U[1] = b - i*d, U[3] = b + i*d.
  {
    SV a = R.add(row[0].t, row[2].t), b = R.sub(row[0].t, row[2].t);
    SV cc = R.add(row[1].t, row[3].t), d = R.sub(row[1].t, row[3].t);
    P.C[0] = R.add(a, cc);
    P.C[26] = R.sub(a, cc);
    P.C[13] = b;
    P.S[13] = d;
  }
  // Columns 1..6: Y_j = c_j - i*s_j; the butterfly on the cosine and on the
  // sine parts apart, the product by -i exchanging the two.
  for (int k13 = 1; k13 <= 6; ++k13) {
    std::array<SV, 4> cj, sj;
    for (int j = 0; j < 4; ++j) {
      cj[j] = row[j].A[k13 - 1];
      sj[j] = row[j].B[k13 - 1];
    }
    SV ac = R.add(cj[0], cj[2]), bc = R.sub(cj[0], cj[2]), cc = R.add(cj[1], cj[3]), dc = R.sub(cj[1], cj[3]);
    SV as = R.add(sj[0], sj[2]), bs = R.sub(sj[0], sj[2]), cs = R.add(sj[1], sj[3]), ds = R.sub(sj[1], sj[3]);
    place(k13, 0, R.add(ac, cc), R.add(as, cs));
    place(k13, 1, R.sub(bc, ds), R.add(bs, dc));
    place(k13, 2, R.sub(ac, cc), R.sub(as, cs));
    place(k13, 3, R.add(bc, ds), R.sub(bs, dc));
  }
  return P;
}

}  // namespace qfxgen
