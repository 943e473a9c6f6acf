#include "rader_winograd_prime.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

int rader_spectrum_sign(int p, int k, bool imag, Direction dir) {
  const double v = rader_spectrum_f64(p, k, imag, 1, p - 1);
  const int s = v < 0 ? -1 : +1;
  return (dir == Direction::Inverse && k % 2 == 1) ? -s : s;
}

namespace {

// i*v as a value: the halves exchanged and the sign mask (exact).
SV times_i(Rcf& R, SV v) { return SV{R.layout().mul_i(CVal{-1, -1, v.node}).pair, v.neg}; }
// i*c*v: the halves exchanged and the product with the signed pair (-c, c).
SV times_ic(Rcf& R, SV v, const std::string& signed_pair) {
  return SV{R.layout().mul_i_signed(CVal{-1, -1, v.node}, signed_pair).pair, v.neg};
}
SV times(Rcf& R, SV v, const Multiplier& m) { return R.mul(v, m.entry, m.sign); }

}  // namespace

void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c) {
  if (x.size() != 17) throw std::runtime_error("RaderWinograd_17 needs 17 inputs");
  std::array<SV, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = x[power_mod(3, q, 17)];
  // Folds over the subgroups of order 2, 4 and 8, and the last level.
  std::array<SV, 8> s1, d1;
  for (int q = 0; q < 8; ++q) {
    s1[q] = R.add(a[q], a[q + 8]);
    d1[q] = R.sub(a[q], a[q + 8]);
  }
  std::array<SV, 4> s2, d2;
  for (int q = 0; q < 4; ++q) {
    s2[q] = R.add(s1[q], s1[q + 4]);
    d2[q] = R.sub(s1[q], s1[q + 4]);
  }
  std::array<SV, 2> s3, d3;
  for (int q = 0; q < 2; ++q) {
    s3[q] = R.add(s2[q], s2[q + 2]);
    d3[q] = R.sub(s2[q], s2[q + 2]);
  }
  const SV s4 = R.add(s3[0], s3[1]), d4 = R.sub(s3[0], s3[1]);
  out.real(0, R.add(x[0], s4));

  // The cosine and sine sums of the bins 1..7 on their levels.
  std::array<SV, 8> U, V;
  U[4] = d3[0];
  V[4] = d3[1];
  {
    const SV p1 = R.mul(d2[1], c.r), p3 = R.mul(d2[3], c.r);
    const SV t = R.sub(p1, p3), u = R.add(p1, p3);
    U[2] = R.add(d2[0], t);
    U[6] = R.sub(d2[0], t);
    V[2] = R.add(d2[2], u);
    V[6] = R.sub(u, d2[2]);
  }
  {
    const SV p2 = R.mul(d1[2], c.r), p6 = R.mul(d1[6], c.r);
    const SV t = R.sub(p2, p6), u = R.add(p2, p6);
    const SV e0 = R.add(d1[0], t), e1 = R.sub(d1[0], t), f0 = R.add(u, d1[4]), f1 = R.sub(u, d1[4]);
    const SV p3 = R.mul(d1[3], c.r), p7 = R.mul(d1[7], c.r);
    const SV t2 = R.sub(p3, p7), u2 = R.add(p3, p7);
    const SV o0 = R.add(d1[1], t2), o1 = R.sub(d1[1], t2), q0 = R.add(u2, d1[5]), q1 = R.sub(u2, d1[5]);
    const SV R1 = R.sub(R.mul(o0, c.c8), R.mul(q0, c.s8)), R1p = R.add(R.mul(o0, c.s8), R.mul(q0, c.c8));
    const SV R3 = R.sub(R.mul(o1, c.s8), R.mul(q1, c.c8)), R3p = R.add(R.mul(o1, c.c8), R.mul(q1, c.s8));
    U[1] = R.add(e0, R1);
    U[7] = R.sub(e0, R1);
    V[1] = R.add(f0, R1p);
    V[7] = R.sub(R1p, f0);
    U[3] = R.add(e1, R3);
    U[5] = R.sub(e1, R3);
    V[3] = R.add(f1, R3p);
    V[5] = R.sub(R3p, f1);
  }

  // Products: E_k = 2Re C*U + 2Im C*V, F_k = 2Im C*U - 2Re C*V.
  std::array<SV, 8> E, F;
  for (int k = 1; k <= 7; ++k) {
    const Multiplier& re = c.re[k - 1];
    const Multiplier& im = c.im[k - 1];
    E[k] = R.add(times(R, U[k], re), times(R, V[k], im));
    F[k] = R.sub(times(R, U[k], im), times(R, V[k], re));
  }
  const SV R0 = R.sub(x[0], R.mul(s4, c.inv16));
  const SV H = times(R, d4, c.c_8);

  // Real-coefficient parts, joined level by level.
  std::array<SV, 8> P;
  {
    const SV L0 = R.add(R0, H), L1 = R.sub(R0, H);
    const SV v0 = R.add(L0, E[4]), v2 = R.sub(L0, E[4]), v1 = R.add(L1, F[4]), v3 = R.sub(L1, F[4]);
    const SV e26p = R.add(E[2], E[6]), e26m = R.sub(E[2], E[6]);
    const SV f26p = R.add(F[2], F[6]), f26m = R.sub(F[2], F[6]);
    const SV re26 = R.mul(e26m, c.r), rf26 = R.mul(f26p, c.r);
    const SV h1 = R.add(re26, rf26), h3 = R.sub(rf26, re26);
    P[0] = R.add(v0, e26p);
    P[4] = R.sub(v0, e26p);
    P[2] = R.add(v2, f26m);
    P[6] = R.sub(v2, f26m);
    P[1] = R.add(v1, h1);
    P[5] = R.sub(v1, h1);
    P[3] = R.add(v3, h3);
    P[7] = R.sub(v3, h3);
  }

  // Imaginary-coefficient parts Q(m) = i*G(m) from the odd bins.
  std::array<SV, 8> Q;
  {
    const SV ap = R.add(F[1], F[7]), bp = R.sub(E[1], E[7]), cp = R.add(F[3], F[5]), dp = R.sub(E[3], E[5]);
    Q[0] = times_i(R, R.add(ap, cp));
    Q[4] = times_i(R, R.sub(dp, bp));
    const SV ra = R.mul(R.sub(ap, cp), c.r), rb = R.mul(R.add(bp, dp), c.r);
    Q[2] = times_i(R, R.sub(ra, rb));
    Q[6] = times_i(R, R.sub(R.neg(ra), rb));
    const SV am = R.sub(F[1], F[7]), bm = R.add(E[1], E[7]), cm = R.sub(F[3], F[5]), dm = R.add(E[3], E[5]);
    const SV amd = R.sub(am, dm), cmb = R.sub(cm, bm), apd = R.add(am, dm), bpc = R.add(bm, cm);
    Q[1] = R.add(times_ic(R, amd, c.c8_signed), times_ic(R, cmb, c.s8_signed));
    Q[5] = R.sub(times_ic(R, cmb, c.c8_signed), times_ic(R, amd, c.s8_signed));
    Q[3] = R.sub(times_ic(R, apd, c.s8_signed), times_ic(R, bpc, c.c8_signed));
    Q[7] = R.sub(R.neg(times_ic(R, apd, c.c8_signed)), times_ic(R, bpc, c.s8_signed));
  }

  for (int m = 0; m < 8; ++m) {
    out.real(static_cast<int>(power_mod(3, m, 17)), R.add(P[m], Q[m]));
    out.real(static_cast<int>(power_mod(3, m + 8, 17)), R.sub(P[m], Q[m]));
  }
}

}  // namespace qfxgen
