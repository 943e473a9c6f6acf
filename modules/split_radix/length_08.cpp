// The 8-point SplitRadix modules: the real-input module with the rotated
// root w8^3 (the GoodThomas_R kernel of 24) and with the conjugate root w8^7
// (56), and the transform constants of the real-output module.
#include "modules/split_radix/modules.h"

#include <stdexcept>

#include "gen/constants.h"
#include "schemes/butterflies.h"

namespace qfxgen {

// Turns eight real values into bins 0 to 4 of their DFT; bins 5 to 7 are conjugates of bins 3 to 1
// and are not formed. Inputs four apart are paired into sums, which feed the even bins, and
// differences, which feed the odd ones. Power 1 goes to split_radix_r, power 3 is expanded here
// and needs cos(pi/4) already in the table; the conjugate module takes power 7 alone.
RealSpectrum split_radix_8_r(RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call) {
  if (y.size() != 8) throw std::runtime_error("SplitRadixReal_8 takes 8 values");
  const int r = reduce(call.power, 8);
  if (r == 1) return split_radix_r(K, y);
  if (r != 3) throw std::runtime_error("SplitRadixReal_8: no rotated form of the root w8^" + std::to_string(r));
  if (!K.has_constant(kSplitRadixCosPi4)) throw std::runtime_error("SplitRadixReal needs cos(pi/4) in the table");
  SplitRadixSums S{K};
  RealSpectrum M[4];
  for (int c : {0, 2, 1, 3}) {
    M[c] = instance(K.graph(), "Butterflies_2_R on class " + std::to_string(c) + " of 8", [&] {
      return butterflies_2_r()(K, {y[c], y[c + 4]}, ModuleCall{1});
    });
  }
  RealSpectrum X(5);
  const HeldValue A0 = S.sum_re(M[0][0].re, M[2][0].re), G0 = S.sum_re(M[1][0].re, M[3][0].re);
  X[0].re = S.sum_re(A0, G0);
  X[4].re = S.diff_re(A0, G0);
  // w8^6 = +i: X[2] = B + i*H.
  X[2] = {S.diff_re(M[0][0].re, M[2][0].re), S.diff_re(M[1][0].re, M[3][0].re)};
  // T1 = w8^3*F1 = -u - i*u, T3 = w8^9*F3 = v - i*v, A = F0 + i*F2 (w8^6 = +i);
  // G = T3 + T1.
  const HeldValue u = held_sum(K, {term(kSplitRadixCosPi4, M[1][1].re)});
  const HeldValue v = held_sum(K, {term(kSplitRadixCosPi4, M[3][1].re)});
  // The second argument is the imaginary part with its sign flipped, so -u - i*u goes in as (-u,
  // u).
  const HeldComplex T1 = SplitRadixSums::carried(negated(u), u), T3 = SplitRadixSums::carried(v, v);
  const HeldComplex A = SplitRadixSums::carried(M[0][1].re, negated(M[2][1].re));
  const HeldComplex G = S.add(T3, T1);
  X[1] = S.add(A, G);
  // A - G is bin 5, whose conjugate is bin 3. With only y[1] = 1, A - G = 0.7071 + 0.7071i, so
  // X[3] = 0.7071 - 0.7071i = w8^9.
  X[3] = conj(S.sub(A, G));
  return X;
}

Module<RealInputForm> split_radix_8_r_conjugate(const std::string& c) {
  // The name is captured by value because the returned module can outlive the argument.
  return {"SplitRadixReal_8", 8, [c](RealKernel& K, const std::vector<HeldValue>& T, const ModuleCall& call) {
    if (T.size() != 8) throw std::runtime_error("SplitRadixReal_8 takes 8 values");
    if (reduce(call.power, 8) != 7) throw std::runtime_error("SplitRadixReal_8: only the root w8^7");
    HeldValue E[4], F[4];
    for (int b = 0; b < 4; ++b) {
      E[b] = held_sum2(K, T[b], T[b + 4], +1);
      F[b] = held_sum2(K, T[b], T[b + 4], -1);
    }
    const HeldValue g1 = held_sum(K, {term(c, F[1])}), g3 = held_sum(K, {term(c, F[3])});
    const HeldValue A = held_sum2(K, E[0], E[2], +1), B = held_sum2(K, E[1], E[3], +1);
    const HeldValue G = held_sum2(K, g1, g3, -1), H = held_sum2(K, g1, g3, +1);
    RealSpectrum Z(5);
    Z[0].re = held_sum2(K, A, B, +1);
    Z[4].re = held_sum2(K, A, B, -1);
    Z[1] = {held_sum2(K, F[0], G, +1), held_sum2(K, F[2], H, +1)};
    Z[2] = {held_sum2(K, E[0], E[2], -1), held_sum2(K, E[1], E[3], -1)};
    // With only T[1] = 1, G = H = 0.7071, giving (-0.7071, +0.7071) = w8^21.
    Z[3] = {held_sum2(K, F[0], G, -1), negated(held_sum2(K, F[2], H, -1))};
    return Z;
  }};
}

// The length 16 list starts with this one, and lengths 32 and 64 build on that, so an entry added
// here shifts all later ones.
std::vector<TableConstant> split_radix_8_h_constants() {
  return {{"cos_pi_4", cos2pi_f64(1, 8), "0.7071067811865476"}};
}

}  // namespace qfxgen
