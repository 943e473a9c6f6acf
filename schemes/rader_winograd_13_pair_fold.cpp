#include "rader_winograd_13_pair_fold.h"

#include <stdexcept>
#include <string>

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

namespace {

using Lane = HeldValue HeldComplex::*;
constexpr Lane kLanes[2] = {&HeldComplex::re, &HeldComplex::im};

HeldValue sum2(RealKernel& K, HeldValue x, HeldValue y, int sign) { return held_sum(K, {term(x), term(y, sign)}); }

// One lane of a triple step T(u, v, w): the sum u + (v + w) (or its terms,
// when it is formed inside the steps that take it), the half-difference
// u - 0.5*(v + w) and the s-difference (sqrt(3)/2)*(v - w).
struct TripleLane {
  HeldValue sum, half, sdiff;
  std::vector<SumTerm> sum_terms;
};
struct Triple {
  TripleLane lane[2];
};

Triple triple(RealKernel& K, const HeldComplex& u, const HeldComplex& v, const HeldComplex& w, bool sum_in_steps) {
  Triple t;
  for (int l = 0; l < 2; ++l) {
    const Lane L = kLanes[l];
    const HeldValue vw = sum2(K, v.*L, w.*L, +1), dw = sum2(K, v.*L, w.*L, -1);
    TripleLane& o = t.lane[l];
    if (sum_in_steps) o.sum_terms = {term(u.*L), term(vw)};
    else o.sum = sum2(K, u.*L, vw, +1);
    o.half = held_sum(K, {term(u.*L), term("half", vw, -1)});
    o.sdiff = held_sum(K, {term("h", dw)});
  }
  return t;
}

}  // namespace

InverseComplexModule rader_winograd_13_pair_fold(bool leading_positive) {
  return [leading_positive](RealKernel& K, const std::vector<HeldComplex>& Z, int r) {
    if (Z.size() != 13) throw std::runtime_error("RaderWinograd_13_PairFold: thirteen inputs");
    r = ((r % 13) + 13) % 13;
    if (r == 0) throw std::runtime_error("RaderWinograd_13_PairFold: root power prime to 13");
    // Signs of Re and Im of K_r[m] (those of B_r[m] = 12 K_r[m]).
    auto sign = [r](int m, bool imag) { return rader_hermitian_sign(13, m, imag, r); };

    // Rader order and the pair butterflies.
    std::vector<HeldComplex> a(12);
    for (int q = 0, k = 1; q < 12; ++q, k = 2 * k % 13) a[q] = Z[k];
    HeldComplex S[6], D[6], E[3], F[3];
    for (const Lane L : kLanes) {
      for (int q = 0; q < 6; ++q) {
        S[q].*L = sum2(K, a[q].*L, a[q + 6].*L, +1);
        D[q].*L = sum2(K, a[q].*L, a[q + 6].*L, -1);
      }
      for (int q = 0; q < 3; ++q) {
        E[q].*L = sum2(K, S[q].*L, S[q + 3].*L, +1);
        F[q].*L = sum2(K, S[q].*L, S[q + 3].*L, -1);
      }
    }
    // F_4 = -F_1, F_8 = F_2; D_8 = -D_2, D_7 = -D_1, D_11 = -D_5.
    const Triple tE = triple(K, E[0], E[1], E[2], false);
    auto neg = [](const HeldComplex& z) { return HeldComplex{negated(z.re), negated(z.im)}; };
    const Triple T_F = triple(K, F[0], neg(F[1]), F[2], true);
    const Triple T_1 = triple(K, D[0], D[4], neg(D[2]), true);
    const Triple T_2 = triple(K, D[3], neg(D[1]), neg(D[5]), true);

    // The bin pairs: P + i*Q = A[m*], P - i*Q = A[12 - m*]; m the index of
    // the multipliers a_m, b_m.
    struct Pair {
      int m, mstar;
      StepOperand P[2], Q[2];
    };
    Pair pairs[5] = {{4, 8, {}, {}}, {2, 2, {}, {}}, {3, 3, {}, {}}, {1, 11, {}, {}}, {5, 7, {}, {}}};
    for (int l = 0; l < 2; ++l) {
      pairs[0].P[l] = {tE.lane[l].half, {}};
      pairs[0].Q[l] = {tE.lane[l].sdiff, {}};
      pairs[1].P[l] = {T_F.lane[l].half, {}};
      pairs[1].Q[l] = {T_F.lane[l].sdiff, {}};
      pairs[2].P[l] = {HeldValue{}, T_1.lane[l].sum_terms};
      pairs[2].Q[l] = {HeldValue{}, T_2.lane[l].sum_terms};
      const TripleLane &d1 = T_1.lane[l], &d2 = T_2.lane[l];
      pairs[3].P[l] = {sum2(K, d1.half, d2.sdiff, -1), {}};
      pairs[3].Q[l] = {sum2(K, d2.half, d1.sdiff, +1), {}};
      pairs[4].P[l] = {sum2(K, d1.half, d2.sdiff, +1), {}};
      pairs[4].Q[l] = {sum2(K, d2.half, d1.sdiff, -1), {}};
    }

    // Products: with K_r[m*] = alpha + i*beta, U = 2(alpha P - beta Q) and
    // V = 2(beta P + alpha Q); C[m*] = (U + iV)/2, and C[12 - m*] is
    // (U - iV)/2 for even m*, (-U + iV)/2 for odd m*.
    HeldComplex U[5], V[5];
    for (int j = 0; j < 5; ++j) {
      const Pair& pr = pairs[j];
      const int sa = sign(pr.mstar, false), sb = sign(pr.mstar, true);
      const std::string m = std::to_string(pr.m);
      const bool folded = pr.m == 2 || pr.m == 4;  // V carries the sqrt(3)/2 of its triple step
      for (int l = 0; l < 2; ++l) {
        const Lane L = kLanes[l];
        const std::string ca = "re" + m, cb = "im" + m, fa = (folded ? "hre" : "re") + m, fb = (folded ? "him" : "im") + m;
        if (!leading_positive) {
          U[j].*L = signed_step(K, {{ca, pr.P[l], sa}, {cb, pr.Q[l], -sb}});
          V[j].*L = signed_step(K, {{fb, pr.P[l], sb}, {fa, pr.Q[l], sa}});
          continue;
        }
        const HeldValue u = signed_step(K, {{ca, pr.P[l], +1}, {cb, pr.Q[l], -sa * sb}});
        const HeldValue w = signed_step(K, {{fb, pr.P[l], +1}, {fa, pr.Q[l], sa * sb}});
        U[j].*L = sa > 0 ? u : negated(u);
        V[j].*L = sb > 0 ? w : negated(w);
      }
    }
    HeldComplex G0, G6;
    const int s6 = sign(6, false);
    for (int l = 0; l < 2; ++l) {
      const Lane L = kLanes[l];
      G0.*L = held_sum(K, {term(Z[0].*L), term("M0", tE.lane[l].sum, -1)});
      G6.*L = signed_step(K, {{"M6", {HeldValue{}, T_F.lane[l].sum_terms}, s6}});
    }

    // Inverse half. ce[p] (p = 0 .. 5) from the even bins, O[p] from the
    // odd ones: W[7^p] = ce[p] + i*O[p], W[7^(p+6)] = ce[p] - i*O[p].
    HeldComplex ce[6], O[6];
    for (const Lane L : kLanes) {
      const HeldValue u48 = U[0].*L, v48 = V[0].*L, u210 = U[1].*L, v210 = V[1].*L;
      const HeldValue o0 = sum2(K, G0.*L, u48, +1);
      const HeldValue hh = held_sum(K, {term(G0.*L), term("half", u48, -1)});
      const HeldValue o1 = sum2(K, hh, v48, +1), o2 = sum2(K, hh, v48, -1);
      const HeldValue q0 = sum2(K, G6.*L, u210, +1);
      const HeldValue hq = held_sum(K, {term(G6.*L), term("half", u210, -1)});
      const HeldValue qp = sum2(K, hq, v210, +1), qm = sum2(K, hq, v210, -1);
      ce[0].*L = sum2(K, o0, q0, +1);
      ce[3].*L = sum2(K, o0, q0, -1);
      ce[1].*L = sum2(K, o1, qp, -1);
      ce[4].*L = sum2(K, o1, qp, +1);
      ce[2].*L = sum2(K, o2, qm, +1);
      ce[5].*L = sum2(K, o2, qm, -1);

      const HeldValue u3 = U[2].*L, v3 = V[2].*L, u1 = U[3].*L, v1 = V[3].*L, u5 = U[4].*L, v5 = V[4].*L;
      const HeldValue su = sum2(K, u1, u5, +1), du = sum2(K, u5, u1, -1);
      const HeldValue sv = sum2(K, v1, v5, +1), dv = sum2(K, v1, v5, -1);
      const HeldValue ha = held_sum(K, {term(v3), term("half", sv, -1)});
      const HeldValue ka = held_sum(K, {term("h", du)});
      const HeldValue hb = held_sum(K, {term(u3), term("half", su, -1)});
      const HeldValue kb = held_sum(K, {term("h", dv)});
      O[0].*L = sum2(K, v3, sv, +1);
      O[4].*L = sum2(K, ha, ka, +1);
      O[2].*L = negated(sum2(K, ha, ka, -1));
      O[3].*L = negated(sum2(K, u3, su, +1));
      O[1].*L = sum2(K, hb, kb, +1);
      O[5].*L = sum2(K, hb, kb, -1);
    }

    std::vector<StepComplex> W(13);
    for (int l = 0; l < 2; ++l) {
      const Lane L = kLanes[l];
      StepValue& w0 = l == 0 ? W[0].re : W[0].im;
      w0 = {sum2(K, Z[0].*L, tE.lane[l].sum, +1), {term(Z[0].*L), term(tE.lane[l].sum)}};
    }
    for (int p = 0, n = 1; p < 6; ++p, n = 7 * n % 13) {
      const HeldComplex plus{sum2(K, ce[p].re, O[p].im, -1), sum2(K, ce[p].im, O[p].re, +1)};
      const HeldComplex minus{sum2(K, ce[p].re, O[p].im, +1), sum2(K, ce[p].im, O[p].re, -1)};
      W[n] = step_complex(plus);
      W[13 - n] = step_complex(minus);
    }
    return W;
  };
}

}  // namespace qfxgen
