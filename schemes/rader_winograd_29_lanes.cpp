/*
 * Builds the graph of a 29-point transform by Rader's method, one independent transform per lane.
 * The inputs other than y[0] are permuted by powers of 2 into a 4 x 7 array, taken to sums and
 * differences of mirrored bins, multiplied by the spectrum constants and brought back through the
 * inverse 4-point and 7-point steps. Because mirrored bins travel as such pairs, each product has
 * a real constant and factors of i are only carried along. y[0] stays outside the convolution and
 * enters through out[0] and C0. A factor of -1 or i is held beside the lanes in SignedLanes until
 * plain() delivers an output.
 */
#include "rader_winograd_29_lanes.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

std::vector<V4> rader_winograd_29_lanes(FourLane& F, const std::vector<V4>& y, int rotation, Direction dir,
                                        const Winograd29LaneConsts& c) {
  if (y.size() != 29) throw std::runtime_error("RaderWinograd_29 needs 29 inputs");
  SignedLaneOps ops(F);
  using S = SignedLanes;
  auto add = [&](S a, S b) { return ops.add(a, b); };
  auto sub = [&](S a, S b) { return ops.sub(a, b); };
  auto mul = [&](S a, const std::string& k) { return ops.mul(a, k, +1); };
  // These two are static and get no frame, so a negation or a factor i is recorded in the held
  // value instead of becoming a graph operation.
  const auto neg = SignedLaneOps::neg;
  const auto times_i = SignedLaneOps::times_i;
  // The signs of the spectrum of the module's root (conjugated inverse).
  const long r = dir == Direction::Forward ? rotation : 29 - rotation;
  // The constants in c carry no sign, so the sign of each spectrum part is taken from its computed
  // value; a zero part counts as +1.
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_f64(29, r, k, imag, 1, 28) < 0 ? -1 : +1; };

  const S y0{y[0]};
  // Forward 7-point halves over the cosets.
  S Z[4], P[4][4], Q[4][4];
  for (int cs = 0; cs < 4; ++cs) {
    S yc[7];
    // 21 is 1 mod 4 and 0 mod 7, 8 is 0 mod 4 and 1 mod 7, so the exponent is cs mod 4 and t mod 7
    // and no input is read twice. For cs = 1, t = 2 it is 37 mod 28 = 9, and 2^9 mod 29 = 19
    // selects y[19].
    for (int t = 0; t < 7; ++t) yc[t] = S{y[power_mod(2, (21 * cs + 8 * t) % 28, 29)]};
    S s[4], d[4];
    for (int t = 1; t <= 3; ++t) {
      s[t] = add(yc[t], yc[7 - t]);
      d[t] = sub(yc[t], yc[7 - t]);
    }
    Z[cs] = add(add(add(s[1], s[2]), s[3]), yc[0]);
    // c2 and c3 hold negated cosines, hence the subtractions. The angles for bins 2 and 3 fold
    // back onto the same three cosines: in bin 2, t = 3 gives cos(12pi/7) = cos(2pi/7) = c1.
    P[cs][1] = sub(add(sub(yc[0], mul(s[3], c.c3)), mul(s[1], c.c1)), mul(s[2], c.c2));
    P[cs][2] = sub(sub(add(yc[0], mul(s[3], c.c1)), mul(s[1], c.c2)), mul(s[2], c.c3));
    P[cs][3] = add(sub(sub(yc[0], mul(s[3], c.c2)), mul(s[1], c.c3)), mul(s[2], c.c1));
    Q[cs][1] = add(mul(d[2], c.s2), add(mul(d[3], c.s3), mul(d[1], c.s1)));
    Q[cs][2] = sub(sub(mul(d[1], c.s2), mul(d[3], c.s1)), mul(d[2], c.s3));
    Q[cs][3] = add(mul(d[3], c.s2), sub(mul(d[1], c.s3), mul(d[2], c.s1)));
  }

  // Forward 4-point stage. Column 0.
  const S z02p = add(Z[0], Z[2]), z02m = sub(Z[0], Z[2]), z13p = add(Z[1], Z[3]), z13m = sub(Z[1], Z[3]);
  const S A0 = add(z02p, z13p), A14 = sub(z02p, z13p);
  S Fk[14], Gk[14];
  // Bins 7 and 21 come from column 0 as z02m -/+ i*z13m, so their half sum and half difference are
  // already at hand. The column loop below fills the other k from 1 to 13.
  Fk[7] = z02m;
  Gk[7] = z13m;
  // The column pairs k2, 7 - k2: bin K = (7*k1 + 4*k2) mod 28 of column k2
  // has A[K] = sum over c of (-i)^(c*k1)*(P_c - i*Q_c); the bin 28 - K of
  // column 7 - k2 takes P_c + i*Q_c and k1 negated.
  for (int k2 = 1; k2 <= 3; ++k2) {
    const S Pp = add(P[0][k2], P[2][k2]), Pm = sub(P[0][k2], P[2][k2]);
    const S Pq = add(P[1][k2], P[3][k2]), Pr = sub(P[1][k2], P[3][k2]);
    const S Qp = add(Q[0][k2], Q[2][k2]), Qm = sub(Q[0][k2], Q[2][k2]);
    const S Qq = add(Q[1][k2], Q[3][k2]), Qr = sub(Q[1][k2], Q[3][k2]);
    for (int k1 : {0, 2, 1, 3}) {
      const int K = (7 * k1 + 4 * k2) % 28;
      const bool own = K <= 14;
      // Only k <= 14 is stored, so a bin in the upper half is entered as its mirror. For k1 = 3,
      // k2 = 1, K = 25 becomes k = 3 with j1 = 1 and Q negated.
      const int k = own ? K : 28 - K;
      const int j1 = own ? k1 : (4 - k1) % 4;
      auto sq = [&](S v) { return own ? v : neg(v); };  // Q of the bin's own column
      switch (j1) {
        case 0:
          Fk[k] = add(Pp, Pq);
          Gk[k] = add(sq(Qp), sq(Qq));
          break;
        case 2:
          Fk[k] = sub(Pp, Pq);
          Gk[k] = sub(sq(Qp), sq(Qq));
          break;
        case 1:
          Fk[k] = sub(Pm, sq(Qr));
          Gk[k] = add(sq(Qm), Pr);
          break;
        default:
          Fk[k] = add(Pm, sq(Qr));
          Gk[k] = sub(sq(Qm), Pr);
          break;
      }
    }
  }

  std::vector<V4> out(29);
  out[0] = SignedLaneOps::plain(add(y0, A0), "RaderWinograd_29 output 0");

  // Multiplication step.
  const S C0 = add(y0, ops.mul(A0, c.inv28, sign(0, false)));
  const S C14 = ops.mul(A14, c.c14, sign(14, false));
  S sum[15], diff[15];  // C[k] + C[28 - k], C[k] - C[28 - k]
  for (int k = 1; k <= 13; ++k) {
    const int sr = sign(k, false), si = sign(k, true);
    const S H1 = add(ops.mul(Fk[k], c.rho[k - 1], sr), ops.mul(Gk[k], c.sigma[k - 1], si));
    const S H2 = sub(ops.mul(Fk[k], c.sigma[k - 1], si), ops.mul(Gk[k], c.rho[k - 1], sr));
    // Passing from bin k to 28 - k conjugates the spectrum value for even k and also negates it
    // for odd k. That exchanges which of H1 and i*H2 is the sum and which the difference.
    sum[k] = k % 2 == 0 ? H1 : times_i(H2);
    diff[k] = k % 2 == 0 ? times_i(H2) : H1;
  }

  // Inverse 4-point stage. Column 0.
  S E0[4], Ep[4][4], Em[4][4];  // [m1][k2]
  {
    const S a = add(C0, C14), b = sub(C0, C14);
    E0[0] = add(a, sum[7]);
    E0[2] = sub(a, sum[7]);
    E0[1] = add(b, times_i(diff[7]));
    E0[3] = sub(b, times_i(diff[7]));
  }
  for (int k2 = 1; k2 <= 3; ++k2) {
    S sp[4], sm[4];
    for (int j = 0; j < 4; ++j) {
      const int K = (7 * j + 4 * k2) % 28;
      const int k = K <= 14 ? K : 28 - K;
      sp[j] = sum[k];
      // The sum of a pair is the same from either end, but the difference changes sign when K is
      // the upper bin of the pair.
      sm[j] = K <= 14 ? diff[k] : neg(diff[k]);
    }
    const S sp02 = add(sp[0], sp[2]), sm02 = sub(sp[0], sp[2]), sp13 = add(sp[1], sp[3]), sm13 = sub(sp[1], sp[3]);
    const S dp02 = add(sm[0], sm[2]), dm02 = sub(sm[0], sm[2]), dp13 = add(sm[1], sm[3]), dm13 = sub(sm[1], sm[3]);
    Ep[0][k2] = add(sp02, sp13);
    Em[0][k2] = add(dp02, dp13);
    Ep[2][k2] = sub(sp02, sp13);
    Em[2][k2] = sub(dp02, dp13);
    // In rows 1 and 3 the factors +i and -i belong to mirrored bins, so the odd j turn differences
    // into sums and back; rows 0 and 2 keep them apart.
    Ep[1][k2] = add(sm02, times_i(dm13));
    Em[1][k2] = add(dm02, times_i(sm13));
    Ep[3][k2] = sub(sm02, times_i(dm13));
    Em[3][k2] = sub(dm02, times_i(sm13));
  }

  // Backward 7-point halves and the output placement.
  for (int m1 = 0; m1 < 4; ++m1) {
    const S e0 = E0[m1];
    const S* p = Ep[m1];
    const S* m = Em[m1];
    S o[7];
    o[0] = add(add(add(p[3], p[2]), p[1]), e0);
    const S R1 = sub(sub(add(mul(p[1], c.c1), e0), mul(p[3], c.c3)), mul(p[2], c.c2));
    const S R2 = sub(add(sub(e0, mul(p[1], c.c2)), mul(p[3], c.c1)), mul(p[2], c.c3));
    const S R3 = add(sub(sub(e0, mul(p[1], c.c3)), mul(p[3], c.c2)), mul(p[2], c.c1));
    S T1, T2, T3;
    // Both branches give the same T1, T2 and T3 in exact arithmetic. Row 3 groups the terms in
    // another order, which can change the rounding, so the branches are not interchangeable bit
    // for bit.
    if (m1 != 3) {
      T1 = add(mul(m[1], c.s1), add(mul(m[3], c.s3), mul(m[2], c.s2)));
      T2 = sub(sub(mul(m[1], c.s2), mul(m[3], c.s1)), mul(m[2], c.s3));
      T3 = sub(mul(m[2], c.s1), add(mul(m[1], c.s3), mul(m[3], c.s2)));
    } else {
      T1 = add(add(mul(m[1], c.s1), mul(m[3], c.s3)), mul(m[2], c.s2));
      T2 = add(mul(m[1], c.s2), sub(neg(mul(m[3], c.s1)), mul(m[2], c.s3)));
      T3 = neg(sub(add(mul(m[1], c.s3), mul(m[3], c.s2)), mul(m[2], c.s1)));
    }
    o[1] = add(R1, times_i(T1));
    o[6] = sub(R1, times_i(T1));
    o[2] = add(R2, times_i(T2));
    o[5] = sub(R2, times_i(T2));
    // T3 is formed with the opposite sign to T1 and T2, so outputs 3 and 4 swap the subtraction
    // and the addition.
    o[3] = sub(R3, times_i(T3));
    o[4] = add(R3, times_i(T3));
    for (int m2 = 0; m2 < 7; ++m2) {
      const int mm = (21 * m1 + 8 * m2) % 28;
      // The outputs run through the inverse powers of 2. For m1 = m2 = 1, mm = 29 mod 28 = 1 and
      // 2^27 mod 29 = 15, the inverse of 2; mm = 0 gives 2^28 = 1.
      const int n = static_cast<int>(power_mod(2, 28 - mm, 29));
      out[n] = SignedLaneOps::plain(o[m2], "RaderWinograd_29 output " + std::to_string(n));
    }
  }
  return out;
}

}  // namespace qfxgen
