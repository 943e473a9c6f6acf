// SplitRadixHartley_8 in PairInputForm and on real inputs, which the
// GoodThomasHartley kernels of lengths 40 and 56 run, and the complex
// 8-point module of the 56-point kernel; SplitRadixHartley_16
// (length_16.cpp) runs the first.
#include "modules/hartley/modules.h"

#include <stdexcept>

namespace qfxgen {
namespace {

int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

}  // namespace

HartleyPairModule split_radix_hartley_8(const std::string& c8) {
  return [c8](RealKernel& K, const PairInput& in, int root) {
    const int r = reduce(root, 8);
    if (r % 2 == 0) throw std::runtime_error("SplitRadixHartley_8: even root power");
    if (absent(in.half) || in.pairs.size() != 3) throw std::runtime_error("SplitRadixHartley_8 takes u0, u4, 3 pairs");
    HeldValue A[4], B[4];
    for (int j = 1; j <= 3; ++j) {
      const int t = reduce(static_cast<long>(r) * j, 8);
      const bool low = t < 4;
      A[low ? t : 8 - t] = in.pairs[j - 1].first;
      B[low ? t : 8 - t] = low ? in.pairs[j - 1].second : negated(in.pairs[j - 1].second);
    }
    const HeldValue e0 = held_sum2(K, in.u0, in.half, +1), e1 = held_sum2(K, in.u0, in.half, -1);
    const HeldValue E0 = held_sum2(K, e0, A[2], +1), E2 = held_sum2(K, e0, A[2], -1);
    const HeldValue E1 = held_sum2(K, e1, B[2], +1), E3 = held_sum2(K, e1, B[2], -1);
    const HeldValue O0 = held_sum2(K, A[1], A[3], +1), O2 = held_sum2(K, B[1], B[3], -1);
    const HeldValue m1 = held_sum(K, {term(c8, held_sum2(K, A[1], A[3], -1))});
    const HeldValue m2 = held_sum(K, {term(c8, held_sum2(K, B[1], B[3], +1))});
    const HeldValue g = held_sum2(K, m1, m2, +1), g2 = held_sum2(K, m1, m2, -1);
    std::vector<HeldValue> h(8);
    h[0] = held_sum2(K, E0, O0, +1), h[4] = held_sum2(K, E0, O0, -1);
    h[2] = held_sum2(K, E2, O2, +1), h[6] = held_sum2(K, E2, O2, -1);
    h[1] = held_sum2(K, E1, g, +1), h[5] = held_sum2(K, E1, g, -1);
    h[7] = held_sum2(K, E3, g2, +1), h[3] = held_sum2(K, E3, g2, -1);
    return h;
  };
}

HartleyRealModule split_radix_hartley_8_real(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldValue>& u, int root) {
    if (u.size() != 8) throw std::runtime_error("SplitRadixHartley_8 takes 8 values");
    const std::vector<HeldValue> v = values_by_index(u, root);
    PairInput in;
    in.u0 = v[0];
    in.half = v[4];
    for (int t = 1; t <= 3; ++t) in.pairs.push_back({held_sum2(K, v[t], v[8 - t], +1), held_sum2(K, v[t], v[8 - t], -1)});
    return split_radix_hartley_8(c8)(K, in, 1);
  };
}

ComplexModule complex_8_conjugate_root(const std::string& rc) {
  return [rc](RealKernel& K, const std::vector<HeldComplex>& z, int root, int) {
    if (z.size() != 8) throw std::runtime_error("complex 8 takes 8 values");
    if (reduce(root, 8) != 7) throw std::runtime_error("complex 8: written for the root w_8^7");
    auto u = [&](int j) { return z[j].re; };
    auto d = [&](int j) { return z[j].im; };
    const HeldValue A0 = held_sum2(K, u(0), u(4), +1), B0 = held_sum2(K, u(0), u(4), -1);
    const HeldValue A0p = held_sum2(K, d(0), d(4), +1), B0p = held_sum2(K, d(0), d(4), -1);
    const HeldValue A2 = held_sum2(K, u(2), u(6), +1), B2 = held_sum2(K, u(2), u(6), -1);
    const HeldValue A2p = held_sum2(K, d(2), d(6), +1), B2p = held_sum2(K, d(2), d(6), -1);
    const HeldValue A1 = held_sum2(K, u(1), u(5), +1), B1 = held_sum2(K, u(1), u(5), -1);
    const HeldValue A1p = held_sum2(K, d(1), d(5), +1), B1p = held_sum2(K, d(1), d(5), -1);
    const HeldValue A3 = held_sum2(K, u(3), u(7), +1), B3 = held_sum2(K, u(3), u(7), -1);
    const HeldValue A3p = held_sum2(K, d(3), d(7), +1), B3p = held_sum2(K, d(7), d(3), -1);
    const HeldValue p1 = held_sum(K, {term(rc, B1)}), p1p = held_sum(K, {term(rc, B1p)});
    const HeldValue p3 = held_sum(K, {term(rc, B3)}), p3p = held_sum(K, {term(rc, B3p)});
    const HeldValue eu = held_sum2(K, A0, A2, +1), du = held_sum2(K, A0, A2, -1);
    const HeldValue ed = held_sum2(K, A0p, A2p, +1), dd = held_sum2(K, A0p, A2p, -1);
    const HeldValue ou = held_sum2(K, A1, A3, +1), dup = held_sum2(K, A1, A3, -1);
    const HeldValue od = held_sum2(K, A1p, A3p, +1), ddp = held_sum2(K, A1p, A3p, -1);
    std::vector<HeldComplex> Z(8);
    Z[0] = {held_sum2(K, eu, ou, +1), held_sum2(K, ed, od, +1)};
    Z[4] = {held_sum2(K, eu, ou, -1), held_sum2(K, ed, od, -1)};
    Z[2] = {held_sum2(K, du, ddp, -1), held_sum2(K, dd, dup, +1)};
    Z[6] = {held_sum2(K, du, ddp, +1), held_sum2(K, dd, dup, -1)};
    const HeldValue w1 = held_sum2(K, B0, B2p, +1), w2 = held_sum2(K, B0, B2p, -1);
    const HeldValue w3 = held_sum2(K, B0p, B2, +1), w4 = held_sum2(K, B0p, B2, -1);
    const HeldValue t1 = held_sum2(K, p1, p1p, -1), t2 = held_sum2(K, p1, p1p, +1);
    const HeldValue t3 = held_sum2(K, p3p, p3, +1), t4 = held_sum2(K, p3p, p3, -1);
    const HeldValue o1 = held_sum2(K, t1, t4, +1), o2 = held_sum2(K, t1, t4, -1);
    const HeldValue o3 = held_sum2(K, t2, t3, -1), o4 = held_sum2(K, t2, t3, +1);
    Z[1] = {held_sum2(K, w2, o1, +1), held_sum2(K, w3, o4, +1)};
    Z[5] = {held_sum2(K, w2, o1, -1), held_sum2(K, w3, o4, -1)};
    Z[3] = {held_sum2(K, w1, o3, -1), held_sum2(K, w4, o2, +1)};
    Z[7] = {held_sum2(K, w1, o3, +1), held_sum2(K, w4, o2, -1)};
    return Z;
  };
}

}  // namespace qfxgen
