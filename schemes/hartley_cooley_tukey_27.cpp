#include "hartley_cooley_tukey_27.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {
namespace {

int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

HeldValue sum2(RealKernel& K, HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); }

// A sum of signed values in the step's precision (double in 32f, from the
// exactly widened single values), by the sign rule of held_sum: the node and
// whether it stands for the negative.
struct WideHeld {
  int node;
  int sign;
};
WideHeld wide_sum(RealKernel& K, const std::vector<std::pair<HeldValue, int>>& parts) {
  Graph& g = K.graph();
  WideHeld acc{-1, 0};
  for (const auto& p : parts) {
    if (p.first.open || absent(p.first)) throw std::runtime_error(K.kernel().name + ": a double sum of an open value");
    const int e = p.second * (p.first.neg ? -1 : 1);
    const int v = K.widen(p.first.node).node;
    if (acc.node < 0) acc = {v, e};
    else if (e == acc.sign) acc.node = g.add(acc.node, v);
    else if (acc.sign > 0) acc.node = g.sub(acc.node, v);
    else acc = {g.sub(v, acc.node), +1};
  }
  return acc;
}

// The sum a + b (two held values) the other way round: b + a, or, where
// the signs differ, the negative minus the positive, held negative; the
// same value as wide_sum({a, b}) by another operation, for a second step
// that forms its own double sum of the same two values.
WideHeld wide_sum_reversed(RealKernel& K, HeldValue a, HeldValue b) {
  Graph& g = K.graph();
  const int ea = a.neg ? -1 : 1, eb = b.neg ? -1 : 1;
  const int wa = K.widen(a.node).node, wb = K.widen(b.node).node;
  if (ea == eb) return {g.add(wb, wa), ea};
  return ea < 0 ? WideHeld{g.sub(wa, wb), -1} : WideHeld{g.sub(wb, wa), -1};
}

// One step: sum over the terms of sign * constant * (double sum of parts),
// rounded once. `reversed`: a term of two parts formed by wide_sum_reversed.
struct GroupTerm {
  std::string constant;
  int sign;
  std::vector<std::pair<HeldValue, int>> parts;
  bool reversed = false;
};
HeldValue grouped_step(RealKernel& K, const std::vector<GroupTerm>& terms) {
  Graph& g = K.graph();
  std::vector<std::pair<int, int>> prods;  // (node, effective sign)
  for (const GroupTerm& t : terms) {
    if (t.reversed && (t.parts.size() != 2 || t.parts[0].second != 1 || t.parts[1].second != 1))
      throw std::runtime_error(K.kernel().name + ": a reversed double sum takes two added values");
    const WideHeld s = t.reversed ? wide_sum_reversed(K, t.parts[0].first, t.parts[1].first) : wide_sum(K, t.parts);
    prods.push_back({g.mul(s.node, g.constant(t.constant)), t.sign * s.sign});
  }
  WideHeld acc{-1, 0};
  for (const auto& p : prods) {
    if (acc.node < 0) acc = {p.first, p.second};
    else if (p.second == acc.sign) acc.node = g.add(acc.node, p.first);
    else if (acc.sign > 0) acc.node = g.sub(acc.node, p.first);
    else acc = {g.sub(p.first, acc.node), +1};
  }
  HeldValue r;
  r.node = K.round(Wide{acc.node});
  r.neg = acc.sign < 0;
  return r;
}

}  // namespace

HartleyRealModule cooley_tukey_hartley_27(const std::string& half, const std::string& h, bool wide_rotations) {
  return [half, h, wide_rotations](RealKernel& K, const std::vector<HeldValue>& y, int root) {
    if (y.size() != 27) throw std::runtime_error("CooleyTukeyHartley_27 takes 27 values");
    const int r = reduce(root, 27);
    if (r % 3 == 0) throw std::runtime_error("CooleyTukeyHartley_27: root power not prime to 27");
    const int sigma = r % 3 == 1 ? +1 : -1;
    const ComplexModule ds3 = direct_symmetric3_complex(half, h);

    // Class 0: the 9-point module on the pairs of y[3m].
    PairInput c0;
    c0.u0 = y[0];
    for (int j = 1; j <= 4; ++j)
      c0.pairs.push_back({sum2(K, y[3 * j], y[27 - 3 * j], +1), sum2(K, y[3 * j], y[27 - 3 * j], -1)});
    const std::vector<HeldValue> A0 = cooley_tukey_hartley_9(ds3, half, h)(K, c0, r);

    // Class pair 1/2: CooleyTukey_3x3 on p + i*q.
    std::vector<HeldComplex> z(9);
    for (int m = 0; m < 9; ++m) {
      const int n = 3 * m + 1;
      z[m] = {sum2(K, y[n], y[27 - n], +1), sum2(K, y[n], y[27 - n], -1)};
    }
    std::vector<std::vector<HeldComplex>> G(3);
    for (int c = 0; c < 3; ++c) {
      const std::vector<HeldComplex> F = ds3(K, {z[c], z[c + 3], z[c + 6]}, r, 0);
      G[c] = F;
      for (int k1 = 1; k1 < 3 && c > 0; ++k1) G[c][k1] = twiddle(K, F[k1], static_cast<long>(r) * c * k1, 9);
    }
    std::vector<HeldComplex> Z(9);
    for (int k1 = 0; k1 < 3; ++k1) {
      const std::vector<HeldComplex> W = ds3(K, {G[0][k1], G[1][k1], G[2][k1]}, r, 0);
      for (int k2 = 0; k2 < 3; ++k2) Z[k1 + 3 * k2] = W[k2];
    }
    // The column sums F_1 + F_2 of output 0 over c, as the module forms them.
    auto inner = [&](int k1, HeldValue HeldComplex::*part) {
      return sum2(K, G[1][k1].*part, G[2][k1].*part, +1);
    };

    const double hv = table_entry_value(K, h);
    std::vector<HeldValue> H(27);
    for (int j = 0; j < 9; ++j) {
      HeldValue P, Q;
      if (j == 0) {
        P = Z[0].re;
        Q = grouped_step(K, {{h, +1, {{G[0][0].im, +1}, {inner(0, &HeldComplex::im), +1}}}});
      } else {
        const long a = static_cast<long>(r) * j;
        const TableTrig c = table_cos(K, a, 27), s = table_sin(K, a, 27);
        const std::string hc = table_entry_holding(K, hv * std::fabs(cos2pi_f64(a, 27)), "h*|cos(2*pi*" + std::to_string(a) + "/27)|");
        const std::string hs = table_entry_holding(K, hv * std::fabs(sin2pi_f64(a, 27)), "h*|sin(2*pi*" + std::to_string(a) + "/27)|");
        if (wide_rotations && j <= 2) {
          const std::vector<std::pair<HeldValue, int>> re{{G[0][j].re, +1}, {inner(j, &HeldComplex::re), +1}};
          const std::vector<std::pair<HeldValue, int>> im{{G[0][j].im, +1}, {inner(j, &HeldComplex::im), +1}};
          // In single precision each of the two steps forms its own double
          // sums (a double value lives within one step); in double
          // precision they are the sums Re Z[j] and Im Z[j] themselves.
          const bool own = K.prec() == Prec::F32;
          P = grouped_step(K, {{c.entry, c.sign, re}, {s.entry, s.sign, im}});
          Q = grouped_step(K, {{hc, c.sign, im, own}, {hs, -s.sign, re, own}});
        } else {
          P = held_sum(K, {term(c.entry, Z[j].re, c.sign), term(s.entry, Z[j].im, s.sign)});
          Q = held_sum(K, {term(hc, Z[j].im, c.sign), term(hs, Z[j].re, -s.sign)});
        }
      }
      H[j] = sum2(K, A0[j], P, +1);
      const HeldValue T = held_sum(K, {term(A0[j]), term(half, P, -1)});
      H[j + 9] = sum2(K, T, Q, sigma);
      H[j + 18] = sum2(K, T, Q, -sigma);
    }
    return H;
  };
}

}  // namespace qfxgen
