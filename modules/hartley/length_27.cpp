// CooleyTukeyHartley_27 in the driver's form, which the Hartley kernel of
// length 27 runs, and as a module of any root power with its own double
// sums, which the Hartley kernel of length 54 runs with the root w27^2.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

#include <stdexcept>

#include "modules/cooley_tukey/modules.h"

namespace qfxgen {
namespace {

// The sum a + b (two held values) the other way round: b + a, or, where
// the signs differ, the negative minus the positive, held negative; the
// same value as rader_winograd_sum_in_step({a, b}) by another operation, for
// a second step that forms its own double sum of the same two values.
Sg<Wide> sum_in_step_reversed(RealKernel& K, HeldValue a, HeldValue b) {
  Graph& g = K.graph();
  const int wa = K.widen(a.v.node).node, wb = K.widen(b.v.node).node;
  if (a.neg == b.neg) return {{g.add(wb, wa)}, a.neg};
  return a.neg ? Sg<Wide>{{g.sub(wa, wb)}, true} : Sg<Wide>{{g.sub(wb, wa)}, true};
}

// One term of a step: sign * constant * (a + b), the sum of the two held
// values formed in double (rader_winograd_sum_in_step, or
// sum_in_step_reversed where `reversed`).
struct GroupTerm {
  std::string constant;
  int sign;
  HeldValue a, b;
  bool reversed = false;
};
// One step over such terms, rounded once; each term forms its own double
// sum.
HeldValue grouped_step(RealKernel& K, const std::vector<GroupTerm>& terms) {
  std::vector<RaderWinogradStepTerm> w;
  for (const GroupTerm& t : terms)
    w.push_back(step_term(t.constant,
                          t.reversed ? sum_in_step_reversed(K, t.a, t.b)
                                     : rader_winograd_sum_in_step(K, {term(t.a), term(t.b)}),
                          t.sign));
  return rader_winograd_step(K, w);
}

}  // namespace

CooleyTukeyHartley cooley_tukey_hartley_27() {
  return {3, 9, cooley_tukey_hartley_module(cooley_tukey_hartley_9()), cooley_tukey_3x3_complex(), true, true};
}

Module<HartleyRealInputForm> cooley_tukey_hartley_27(const std::string& half, const std::string& h,
                                                     bool wide_rotations) {
  return {"CooleyTukeyHartley_27", 27, [half, h, wide_rotations](RealKernel& K, const std::vector<HeldValue>& y,
                                                                 const ModuleCall& call) {
    if (y.size() != 27) throw std::runtime_error("CooleyTukeyHartley_27 takes 27 values");
    const int r = reduce(call.power, 27);
    if (r % 3 == 0) throw std::runtime_error("CooleyTukeyHartley_27: root power not prime to 27");
    const int sigma = r % 3 == 1 ? +1 : -1;
    const Module<ComplexForm> ds3 = direct_symmetric_3_complex(half, h);

    // Class 0: the 9-point module on the pairs of y[3m].
    PairInput c0;
    c0.u0 = y[0];
    for (int j = 1; j <= 4; ++j)
      c0.pairs.push_back({held_sum2(K, y[3 * j], y[27 - 3 * j], +1), held_sum2(K, y[3 * j], y[27 - 3 * j], -1)});
    const std::vector<HeldValue> A0 = cooley_tukey_hartley_9(ds3, half, h)(K, c0, ModuleCall{r});

    // Class pair 1/2: CooleyTukey_3x3 on p + i*q.
    std::vector<HeldComplex> z(9);
    for (int m = 0; m < 9; ++m) {
      const int n = 3 * m + 1;
      z[m] = {held_sum2(K, y[n], y[27 - n], +1), held_sum2(K, y[n], y[27 - n], -1)};
    }
    std::vector<std::vector<HeldComplex>> G(3);
    for (int c = 0; c < 3; ++c) {
      const std::vector<HeldComplex> F = ds3(K, {z[c], z[c + 3], z[c + 6]}, ModuleCall{r, false, 0});
      G[c] = F;
      for (int k1 = 1; k1 < 3 && c > 0; ++k1) G[c][k1] = twiddle(K, F[k1], static_cast<long>(r) * c * k1, 9);
    }
    std::vector<HeldComplex> Z(9);
    for (int k1 = 0; k1 < 3; ++k1) {
      const std::vector<HeldComplex> W = ds3(K, {G[0][k1], G[1][k1], G[2][k1]}, ModuleCall{r, false, 0});
      for (int k2 = 0; k2 < 3; ++k2) Z[k1 + 3 * k2] = W[k2];
    }
    // The column sums F_1 + F_2 of output 0 over c, as the module forms them.
    auto inner = [&](int k1, HeldValue HeldComplex::*part) {
      return held_sum2(K, G[1][k1].*part, G[2][k1].*part, +1);
    };

    const double hv = table_entry_value(K, h);
    std::vector<HeldValue> H(27);
    for (int j = 0; j < 9; ++j) {
      HeldValue P, Q;
      if (j == 0) {
        P = Z[0].re;
        Q = grouped_step(K, {{h, +1, G[0][0].im, inner(0, &HeldComplex::im)}});
      } else if (wide_rotations && j <= 2) {
        const FoldedTrig t = folded_trig(K, static_cast<long>(r) * j, 27, hv);
        const HeldValue re = inner(j, &HeldComplex::re), im = inner(j, &HeldComplex::im);
        // In single precision each of the two steps forms its own double
        // sums (a double value lives within one step); in double
        // precision they are the sums Re Z[j] and Im Z[j] themselves.
        const bool own = K.prec() == Prec::F32;
        P = grouped_step(K, {{t.c.entry, t.c.sign, G[0][j].re, re}, {t.s.entry, t.s.sign, G[0][j].im, im}});
        Q = grouped_step(K, {{t.hc, t.c.sign, G[0][j].im, im, own}, {t.hs, -t.s.sign, G[0][j].re, re, own}});
      } else {
        const HeldComplex T = folded_twiddle(K, Z[j], static_cast<long>(r) * j, 27, hv);
        P = T.re, Q = T.im;
      }
      const std::array<HeldValue, 3> out = folded_combination_3(K, A0[j], P, Q, half, sigma);
      for (int g = 0; g < 3; ++g) H[j + 9 * g] = out[g];
    }
    return H;
  }};
}

}  // namespace qfxgen
