#include "rader_winograd_31_lanes.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

namespace {

using S = SignedLanes;

// ((t0 + t1) + t2) formed in the real parts on one order of the three terms
// and in the imaginary parts on another, each part by the rule of
// SignedLaneOps::add; both orders give the same held sign.
S grouped3(FourLane& F, const std::array<S, 3>& re, const std::array<S, 3>& im) {
  Graph& g = F.graph();
  struct Part {
    int id, s;
  };
  auto add = [&g](Part a, Part b) {
    if (a.s == b.s) return Part{g.add(a.id, b.id), a.s};
    return a.s > 0 ? Part{g.sub(a.id, b.id), +1} : Part{g.sub(b.id, a.id), +1};
  };
  auto sum = [&](const std::array<S, 3>& t, bool imag) {
    for (const S& v : t)
      if (v.e != 0) throw std::runtime_error("RaderWinograd_31: a grouped sum of values times i");
    auto part = [imag](const S& v) { return Part{imag ? v.v.im : v.v.re, v.s}; };
    return add(add(part(t[0]), part(t[1])), part(t[2]));
  };
  const Part r = sum(re, false), i = sum(im, true);
  if (r.s != i.s) throw std::runtime_error("RaderWinograd_31: the parts of a grouped sum held with other signs");
  return S{V4{r.id, i.id}, r.s, 0};
}

}  // namespace

std::vector<V4> rader_winograd_31_lanes(FourLane& F, const std::vector<V4>& y, Direction dir,
                                        const Winograd31LaneConsts& c) {
  if (y.size() != 31) throw std::runtime_error("RaderWinograd_31 needs 31 inputs");
  SignedLaneOps ops(F);
  auto add = [&](S a, S b) { return ops.add(a, b); };
  auto sub = [&](S a, S b) { return ops.sub(a, b); };
  auto mul = [&](S a, const std::string& k) { return ops.mul(a, k, +1); };
  const auto neg = SignedLaneOps::neg;
  const auto times_i = SignedLaneOps::times_i;
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long root = dir == Direction::Forward ? 1 : 30;
  auto sign = [root](int j, bool imag) { return rader_spectrum_root_f64(31, root, j % 30, imag, 1, 30) < 0 ? -1 : +1; };

  // 1. Fold over the pairs {n, 31 - n}.
  S s[15], d[15];
  for (int q = 0; q < 15; ++q) {
    const int n = static_cast<int>(power_mod(3, q, 31));
    s[q] = add(S{y[n]}, S{y[31 - n]});
    d[q] = q % 2 == 0 ? sub(S{y[n]}, S{y[31 - n]}) : sub(S{y[31 - n]}, S{y[n]});
  }

  // Per part (0: sums, 1: differences): the 15-point transform's bins
  // C[k], Sn[k] (k = 0..7).
  struct Bins {
    S C[8], Sn[8];
  };
  Bins bins[2];
  for (int part = 0; part < 2; ++part) {
    const S* z = part == 0 ? s : d;
    // 3. Forward 3-point steps per column.
    S F0[5], Fc[5], Fs[5];
    for (int col = 0; col < 5; ++col) {
      const S z0 = z[(3 * col) % 15], z1 = z[(5 + 3 * col) % 15], z2 = z[(10 + 3 * col) % 15];
      const S p = add(z1, z2);
      F0[col] = add(z0, p);
      Fc[col] = sub(z0, mul(p, c.half));
      Fs[col] = mul(sub(z2, z1), c.h);
    }
    // 4. Forward 5-point steps per row.
    struct Row {
      S dc, c1, c2, s1, s2;
    };
    auto winograd5 = [&](const S* x) {
      const S u = add(x[1], x[4]), v = add(x[2], x[3]), e1 = sub(x[1], x[4]), e2 = sub(x[2], x[3]);
      Row r;
      const S t = add(v, u);
      r.dc = add(x[0], t);
      const S H = sub(x[0], mul(t, c.quarter));
      const S M = mul(sub(v, u), c.root5);
      r.c1 = sub(H, M);
      r.c2 = add(H, M);
      r.s1 = add(mul(e1, c.sin2), ops.mul(e2, c.nsin1, -1));
      r.s2 = sub(ops.mul(e1, c.nsin1, -1), ops.mul(e2, c.nsin2, -1));
      return r;
    };
    auto symmetric5 = [&](const S* x) {
      const S u = add(x[1], x[4]), v = add(x[2], x[3]), e1 = sub(x[1], x[4]), e2 = sub(x[2], x[3]);
      Row r;
      r.dc = add(add(v, u), x[0]);
      r.c1 = add(sub(x[0], mul(v, c.cos2)), mul(u, c.cos1));
      r.c2 = sub(add(x[0], mul(v, c.cos1)), mul(u, c.cos2));
      r.s1 = add(mul(e1, c.sin2), mul(e2, c.sin1));
      r.s2 = sub(mul(e1, c.sin1), mul(e2, c.sin2));
      return r;
    };
    const Row r0 = winograd5(F0), rc = symmetric5(Fc), rs = symmetric5(Fs);
    // 5. Bins.
    Bins& b = bins[part];
    b.C[0] = r0.dc;
    b.C[1] = add(rc.c1, rs.s1);
    b.Sn[1] = sub(rc.s1, rs.c1);
    b.C[2] = sub(rc.c2, rs.s2);
    b.Sn[2] = add(rc.s2, rs.c2);
    b.C[3] = r0.c2;
    b.Sn[3] = neg(r0.s2);
    b.C[4] = sub(rc.c1, rs.s1);
    b.Sn[4] = neg(add(rc.s1, rs.c1));
    b.C[5] = rc.dc;
    b.Sn[5] = rs.dc;
    b.C[6] = r0.c1;
    b.Sn[6] = r0.s1;
    b.C[7] = add(rc.c2, rs.s2);
    b.Sn[7] = sub(rc.s2, rs.c2);
  }

  std::vector<V4> out(31);
  const S y0{y[0]};
  out[0] = SignedLaneOps::plain(add(y0, bins[0].C[0]), "RaderWinograd_31 output 0");

  // 6. Multipliers: for bin k the spectrum value K = B[2k] (sums) or
  // B[2k + 15] (differences), whose magnitudes are those of B[j] with
  // j = 2k or 15 - 2k.
  S P[2][8], Q[2][8], Zs, Zd, hQ5, hP5;
  Zs = add(y0, ops.mul(bins[0].C[0], c.inv30, sign(0, false)));
  Zd = ops.mul(bins[1].C[0], c.c15, sign(15, true));
  for (int part = 0; part < 2; ++part)
    for (int k = 1; k <= 7; ++k) {
      const int K = part == 0 ? 2 * k : 2 * k + 15, j = part == 0 ? 2 * k : 15 - 2 * k;
      const int sr = sign(K, false), si = sign(K, true);
      const S& Ck = bins[part].C[k];
      const S& Sk = bins[part].Sn[k];
      const std::string &re = c.re[j - 1], &im = c.im[j - 1];
      if (part == 0 && k == 5) {
        P[0][5] = add(ops.mul(Ck, re, sr), ops.mul(Sk, im, si));
        hQ5 = sub(ops.mul(Sk, c.hp5, sr), ops.mul(Ck, c.hq5, si));
      } else if (part == 1 && k == 5) {
        hP5 = add(ops.mul(Ck, c.hr5, sr), ops.mul(Sk, c.hi5, si));
        Q[1][5] = sub(ops.mul(Sk, re, sr), ops.mul(Ck, im, si));
      } else {
        P[part][k] = add(ops.mul(Ck, re, sr), ops.mul(Sk, im, si));
        Q[part][k] = sub(ops.mul(Sk, re, sr), ops.mul(Ck, im, si));
      }
    }

  // 7., 8. Inverse 3-point steps per column, inverse 5-point steps per row.
  S o[2][15];
  for (int part = 0; part < 2; ++part) {
    // P', Q' and the ready product sin(pi/3)*(-Q'5).
    S Pp[8], Qp[8];
    for (int k = 1; k <= 7; ++k) {
      if (k == 5) continue;
      Pp[k] = part == 0 ? P[0][k] : neg(Q[1][k]);
      Qp[k] = part == 0 ? Q[0][k] : P[1][k];
    }
    const S Z = part == 0 ? Zs : Zd;
    const S P5 = part == 0 ? P[0][5] : neg(Q[1][5]);
    const S hq = part == 0 ? neg(hQ5) : neg(hP5);
    // DirectSymmetric_3 on p0, p1 and the product h*p2: rows 0, 1, 2.
    struct Col {
      S r[3];
    };
    auto three = [&](S p0, S p1, S hp2) {
      Col cl;
      cl.r[0] = add(p0, p1);
      const S m = sub(p0, mul(p1, c.half));
      cl.r[1] = add(m, hp2);
      cl.r[2] = sub(m, hp2);
      return cl;
    };
    auto three_p = [&](S p0, S p1, S p2) { return three(p0, p1, mul(p2, c.h)); };
    const Col X0 = three(Z, P5, hq);
    const Col Xc1 = three_p(Pp[6], add(Pp[1], Pp[4]), add(Qp[1], Qp[4]));
    const Col Xs1 = three_p(Qp[6], sub(Qp[1], Qp[4]), sub(Pp[4], Pp[1]));
    const Col Xc2 = three_p(Pp[3], add(Pp[7], Pp[2]), sub(Qp[7], Qp[2]));
    const Col Xs2 = three_p(neg(Qp[3]), add(Qp[7], Qp[2]), sub(Pp[2], Pp[7]));
    for (int r = 0; r < 3; ++r) {
      const S x0 = X0.r[r], xc1 = Xc1.r[r], xc2 = Xc2.r[r], xs1 = Xs1.r[r], xs2 = Xs2.r[r];
      // The parts that take the other groupings: in the difference part the
      // imaginary parts of row 1 and the real parts of row 2 (exchanged in
      // the inverse direction).
      bool special_re = false, special_im = false;
      if (part == 1 && r > 0) {
        const bool row1 = r == 1, fwd = dir == Direction::Forward;
        special_im = row1 == fwd;
        special_re = !special_im;
      }
      const S a2 = mul(xc2, c.cos2), b1 = mul(xc1, c.cos1);  // cos(4pi/5)*Xc2 negated, cos(2pi/5)*Xc1
      const std::array<S, 3> dc_n{xc1, xc2, x0}, dc_s{x0, xc2, xc1};
      const std::array<S, 3> c1_n{x0, neg(a2), b1}, c1_s{b1, neg(a2), x0};
      const S dc = grouped3(F, special_re ? dc_s : dc_n, special_im ? dc_s : dc_n);
      const S cs1 = grouped3(F, special_re ? c1_s : c1_n, special_im ? c1_s : c1_n);
      const S cs2 = sub(add(x0, mul(xc2, c.cos1)), mul(xc1, c.cos2));
      const S ss1 = add(mul(xs1, c.sin2), mul(xs2, c.sin1));
      const S ss2 = sub(mul(xs1, c.sin1), mul(xs2, c.sin2));
      const S col[5] = {dc, add(cs1, ss1), add(cs2, ss2), sub(cs2, ss2), sub(cs1, ss1)};
      for (int cc = 0; cc < 5; ++cc) o[part][(5 * r + 3 * cc) % 15] = col[cc];
    }
  }

  // 9. Outputs.
  for (int m = 0; m < 15; ++m) {
    const int n = static_cast<int>(power_mod(21, m, 31));
    const S w = times_i(m % 2 ? neg(o[1][m]) : o[1][m]);
    out[n] = SignedLaneOps::plain(add(o[0][m], w), "RaderWinograd_31 output " + std::to_string(n));
    out[31 - n] = SignedLaneOps::plain(sub(o[0][m], w), "RaderWinograd_31 output " + std::to_string(31 - n));
  }
  return out;
}

}  // namespace qfxgen
