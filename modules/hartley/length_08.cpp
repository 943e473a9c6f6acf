// SplitRadixHartley_8 in PairInputForm and on real inputs, which the
// GoodThomasHartley kernels of lengths 40 and 56 run; SplitRadixHartley_16
// (length_16.cpp) runs the first.
#include "modules/hartley/modules.h"

#include <stdexcept>

namespace qfxgen {

// Computes h[k], the sum of u[n]*(cos + sin)(2*pi*r*n*k/8), from u0, u4 and the sums and
// differences of the pairs u[j], u[8-j]. The pair form does the arithmetic; the real-input form
// builds the pairs and hands them over. The entry named by c8 must hold cos(pi/4).
Module<PairInputForm> split_radix_hartley_8(const std::string& c8) {
  return {"SplitRadixHartley_8", 8, [c8](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const int r = reduce(call.power, 8);
    // An odd r permutes the pairs among slots 1..3 and leaves u4 in place. With r = 2, j = 2 would
    // give t = 4, past the end of A and B.
    if (r % 2 == 0) throw std::runtime_error("SplitRadixHartley_8: even root power");
    if (absent(in.half) || in.pairs.size() != 3) throw std::runtime_error("SplitRadixHartley_8 takes u0, u4, 3 pairs");
    HeldValue A[4], B[4];
    for (int j = 1; j <= 3; ++j) {
      const int t = reduce(static_cast<long>(r) * j, 8);
      // Past the middle the partners swap, which keeps the sum and flips the difference: for r =
      // 3, j = 2 gives t = 6, so slot 2 takes -B.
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
    // g equals sqrt(2)*(u1 - u5) and g2 sqrt(2)*(u7 - u3) for r = 1, so two products serve all
    // four odd outputs.
    const HeldValue g = held_sum2(K, m1, m2, +1), g2 = held_sum2(K, m1, m2, -1);
    std::vector<HeldValue> h(8);
    h[0] = held_sum2(K, E0, O0, +1), h[4] = held_sum2(K, E0, O0, -1);
    h[2] = held_sum2(K, E2, O2, +1), h[6] = held_sum2(K, E2, O2, -1);
    h[1] = held_sum2(K, E1, g, +1), h[5] = held_sum2(K, E1, g, -1);
    h[7] = held_sum2(K, E3, g2, +1), h[3] = held_sum2(K, E3, g2, -1);
    return h;
  }};
}

Module<HartleyRealInputForm> split_radix_hartley_8_real(const std::string& c8) {
  return {"SplitRadixHartley_8", 8, [c8](RealKernel& K, const std::vector<HeldValue>& u, const ModuleCall& call) {
    if (u.size() != 8) throw std::runtime_error("SplitRadixHartley_8 takes 8 values");
    const std::vector<HeldValue> v = values_by_index(u, call.power);
    PairInput in;
    in.u0 = v[0];
    in.half = v[4];
    for (int t = 1; t <= 3; ++t) in.pairs.push_back({held_sum2(K, v[t], v[8 - t], +1), held_sum2(K, v[t], v[8 - t], -1)});
    // The reordering above has already used the root power, so the inner call runs with power 1.
    return split_radix_hartley_8(c8)(K, in, ModuleCall{1});
  }};
}

}  // namespace qfxgen
