/*
 * Both modules are straight-line graphs of real additions and products in which the minus signs of
 * the twiddles are absorbed by choosing a sum or a difference. Each splits its inputs, twiddles
 * the parts and keeps one output of every conjugate pair, conjugating where the butterfly yields
 * the higher index. Operand order and grouping fix the rounding, so algebraically equal rewrites
 * are not interchangeable.
 */
#include "cooley_tukey_cofactor_modules.h"

#include <stdexcept>
#include <utility>

#include "schemes/butterflies.h"

namespace qfxgen {

NinePoint rcf_ct_3x3_root5(Rcf& R, const std::array<SV, 9>& v, const NineConsts& c, bool whole) {
  std::array<SV, 3> sigma, T, S;
  for (int k = 0; k < 3; ++k) {
    const SV sp = R.add(v[k + 3], v[k + 6]), dp = R.sub(v[k + 3], v[k + 6]);
    sigma[k] = R.add(v[k], sp);
    T[k] = R.sub(v[k], R.mul(sp, c.half));
    S[k] = R.mul(dp, c.h);
  }
  // Output 1 of column k is T[k] - i*S[k]. The twiddle w is -(g1 + i*d1), as 10pi/9 = pi + pi/9,
  // which gives -G1 + i*H1; w^2 is g2 + i*d2, which gives G2 + i*H2. Their sum is therefore D +
  // i*Hs.
  const SV G1 = R.add(R.mul(T[1], c.g1), R.mul(S[1], c.d1));
  const SV H1 = R.sub(R.mul(S[1], c.g1), R.mul(T[1], c.d1));
  const SV G2 = R.add(R.mul(T[2], c.g2), R.mul(S[2], c.d2));
  const SV H2 = R.sub(R.mul(T[2], c.d2), R.mul(S[2], c.g2));
  const SV D = R.sub(G2, G1), Gs = R.add(G1, G2), Hd = R.sub(H1, H2), Hs = R.add(H1, H2);
  const SV M = R.sub(T[0], R.mul(D, c.half));
  const SV L = R.add(R.mul(Hs, c.half), S[0]);
  const SV ss = R.add(sigma[1], sigma[2]);
  NinePoint o;
  o.E = R.add(sigma[0], ss);
  o.R[1] = R.add(T[0], D);
  o.J[1] = R.sub(Hs, S[0]);
  // The last 3-point step yields the indices 4 and 7. Index 7 is M - h*Hd - i*(L + h*Gs), and its
  // conjugate is stored as bin 2.
  const SV hHd = R.mul(Hd, c.h), hGs = R.mul(Gs, c.h);
  o.R[2] = R.sub(M, hHd);
  o.J[2] = R.add(L, hGs);
  o.R[3] = R.sub(sigma[0], R.mul(ss, c.half));
  // Only one of d12 and J[3] is set, so the caller must read the one that matches `whole`.
  if (whole) o.d12 = R.sub(sigma[1], sigma[2]);
  else o.J[3] = R.mul(R.sub(sigma[2], sigma[1]), c.h);
  o.R[4] = R.add(M, hHd);
  o.J[4] = R.sub(hGs, L);
  return o;
}

SixteenPoint rcf_ct_2x2x4_root3(Rcf& R, const std::array<SV, 16>& y, const SixteenConsts& c) {
  std::array<SV, 8> e, d;
  for (int j = 0; j < 8; ++j) {
    e[j] = R.add(y[j], y[j + 8]);
    d[j] = R.sub(y[j], y[j + 8]);
  }
  auto co = [&](int j) { return R.mul(d[j], c.c8); };
  auto si = [&](int j) { return R.mul(d[j], c.s8); };
  const SV h2 = R.mul(d[2], c.r2), h6 = R.mul(d[6], c.r2);
  const SV g1 = R.mul(R.sub(e[1], e[5]), c.r2), g3 = R.mul(R.sub(e[3], e[7]), c.r2);
  // For j = 1 the twiddle is s8 + i*c8, and d[5] enters through w^4 = -i, so the pair is (s8*d1 +
  // c8*d5, c8*d1 - s8*d5).
  const std::array<Pair, 4> f1 = {Pair{d[0], R.neg(d[4])}, Pair{R.add(si(1), co(5)), R.sub(co(1), si(5))},
                                  Pair{R.sub(h6, h2), R.add(h2, h6)},
                                  Pair{R.neg(R.add(co(3), si(7))), R.sub(co(7), si(3))}};
  std::array<Pair, 4> e1, e2;
  for (int j = 0; j < 4; ++j) e1[j] = Pair{R.add(e[j], e[j + 4]), SV{}};
  e2[0] = Pair{R.sub(e[0], e[4]), SV{}};
  e2[1] = Pair{R.neg(g1), g1};
  e2[2] = Pair{SV{}, R.neg(R.sub(e[2], e[6]))};
  e2[3] = Pair{g3, g3};
  // Quarter (h1, h2) gives Y[h1 + 2*h2 + 4*k3]; only the outputs that are
  // not partners of others are formed.
  RcfPairs P{R};
  // The masks drop Y12, the partner of Y4, and below Y10 and Y14, the partners of Y6 and Y2.
  const std::array<Pair, 4> Ye1 = butterflies_4_by_halves(P, e1, 1, {{true, true, true, false}});  // Y0, Y4, Y8
  const std::array<Pair, 4> Ye2 = butterflies_4_by_halves(P, e2, 1, {{true, true, false, false}});  // Y2, Y6
  const std::array<Pair, 4> Yf1 = butterflies_4_by_halves(P, f1, 1);  // Y1, Y5, Y9, Y13
  SixteenPoint o;
  auto set = [&](int k, const Pair& p) {
    o.C[k] = p.a;
    if (k >= 1 && k <= 7) o.S[k] = p.b;
  };
  set(0, Ye1[0]);
  set(4, Ye1[1]);
  set(8, Ye1[2]);
  set(2, Ye2[0]);
  set(6, Ye2[1]);
  set(1, Yf1[0]);
  set(5, Yf1[1]);
  set(7, R.conj(Yf1[2]));  // Y9 = C7 - i*S7
  set(3, R.conj(Yf1[3]));  // Y13 = C3 - i*S3
  if (!absent(o.C[0]) && !absent(Ye1[0].b)) throw std::runtime_error("CooleyTukey_2x2x4: Y0 is not real");
  return o;
}

ComplexTransform rcf_inverse_transform(int n, Direction dir, RcfBody body) {
  return rcf_transform_mirrored(n, dir == Direction::Forward, std::move(body));
}

}  // namespace qfxgen
