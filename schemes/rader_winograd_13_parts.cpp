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

  const Winograd13Network<SV> n =
      winograd13_network(x, add, sub, mul, mulm, c.half, c.s, c.inv12, c.s_half, c.s_sq, c.u, c.re, c.im);

  // Y[n] = R + i*K for n = 1, 2, 3, 5 and Y[n] = R - i*K for n = 4, 6.
  Open o;
  o.t = add(x[0], n.a0);
  o.A = {n.r[0], n.r[1], n.r[2], n.r[3], n.r[4], n.r[5]};
  o.B = {R.neg(n.q[0]), R.neg(n.q[1]), R.neg(n.q[2]), n.q[3], R.neg(n.q[4]), n.q[5]};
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
