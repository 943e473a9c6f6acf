#include "rader_winograd_47.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

void rader_winograd_47(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd47Consts& c) {
  if (x.size() != 47) throw std::runtime_error("RaderWinograd_47 needs 47 inputs");
  // The forward pieces on the squares and on the non-squares.
  Winograd23Parts f[2];
  for (int h = 0; h < 2; ++h) {
    std::vector<SV> row(23);
    for (int r = 0; r < 23; ++r) {
      const int n = static_cast<int>(power_mod(25, r, 47));
      row[r] = x[h == 0 ? n : 47 - n];
    }
    f[h] = rader_winograd_23_parts(R, row, c.forward);
  }
  // The 2-point step. A piece's pair (a, b) of the index 2^m is
  // F[2^m], F[23 - 2^m] = a +- i*b, so that for k = 1..11 P[k] = a and
  // Q[k] = -b where k = 2^m, Q[k] = b where k = 23 - 2^m.
  std::array<SV, 24> C;
  std::array<SV, 23> S;
  C[0] = R.add(f[0].y0, f[1].y0);
  C[23] = R.sub(f[0].y0, f[1].y0);
  for (int m = 0; m < 11; ++m) {
    if (f[0].k[m] != f[1].k[m]) throw std::runtime_error("47: the forward pieces' pairs differ in order");
    const bool low = f[0].k[m] <= 11;
    const int k = low ? f[0].k[m] : 23 - f[0].k[m];
    const Pair& s = f[0].pairs[m];
    const Pair& n = f[1].pairs[m];
    const SV qs = low ? R.neg(s.b) : s.b, qn = low ? R.neg(n.b) : n.b;
    C[2 * k] = R.add(s.a, n.a);
    C[23 - 2 * k] = R.sub(s.a, n.a);
    S[2 * k] = R.add(qs, qn);
    S[23 - 2 * k] = R.sub(qn, qs);
  }
  // The products with the kernel spectrum over 46.
  const SV D = R.sub(x[0], R.mul(C[0], c.inv46));
  const SV T = R.mul(C[23], c.t23.entry, c.t23.sign);
  std::array<SV, 23> U, V;
  for (int K = 1; K <= 22; ++K) {
    const Pair uv = rader_bin_product(R, C[K], S[K], c.rho[K - 1], c.tau[K - 1]);
    U[K] = uv.a;
    V[K] = uv.b;
  }
  // The inverse pieces: o[m] = z + sum over k of (u[k]*cos(2pi*mk/23) +
  // v[k]*sin(2pi*mk/23)), the pair 2^j, 23 - 2^j taking u and v of its
  // folded index (v negated where 2^j > 11).
  auto inverse_piece = [&](SV z, const std::array<SV, 12>& u, const std::array<SV, 12>& v) {
    std::vector<SV> uu(11), vv(11);
    for (int j = 0; j < 11; ++j) {
      const int r = static_cast<int>(power_mod(2, j, 23));
      const int fr = r <= 11 ? r : 23 - r;
      uu[j] = u[fr];
      vv[j] = r <= 11 ? v[fr] : R.neg(v[fr]);
    }
    const Winograd23Parts p = rader_winograd_23_folded(R, z, uu, vv, c.inverse);
    std::array<SV, 23> o;
    o[0] = p.y0;
    for (int m = 0; m < 11; ++m) {
      o[p.k[m]] = R.add(p.pairs[m].a, p.pairs[m].b);
      o[23 - p.k[m]] = R.sub(p.pairs[m].a, p.pairs[m].b);
    }
    return o;
  };
  std::array<SV, 12> ue, ve, uo, vo;
  for (int k = 1; k <= 11; ++k) {
    ue[k] = U[2 * k];
    ve[k] = V[2 * k];
    uo[k] = V[23 - 2 * k];
    vo[k] = U[23 - 2 * k];
  }
  const std::array<SV, 23> p = inverse_piece(D, ue, ve);
  const std::array<SV, 23> q = inverse_piece(T, uo, vo);
  out.real(0, R.add(x[0], C[0]));
  for (int m = 0; m < 23; ++m) {
    const int a = static_cast<int>(power_mod(19, m, 47));
    const int n = power_mod(a, 23, 47) == 1 ? a : 47 - a;
    out.pair(n, Pair{p[m], R.neg(q[m])});
  }
}

}  // namespace qfxgen
