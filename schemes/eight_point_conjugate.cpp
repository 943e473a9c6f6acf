/*
 * Writes out an 8-point transform with the root w8^7 step by step into a RealKernel, once for real
 * inputs with bins 0..4 and once for complex inputs with eight bins. Both first pair entry b with
 * entry b + 4: the sums lead to the even bins and the differences to the odd ones, with products
 * by c at b = 1 and b = 3. Statement order is step order, so moving a line moves its steps in the
 * kernel.
 */
#include "eight_point_conjugate.h"

#include <stdexcept>

namespace qfxgen {
namespace {

HeldValue sum2(RealKernel& K, HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); }

// The double modulo accepts negative powers: r = -1 gives (-1 + 8) % 8 = 7. The signs in both
// bodies are fixed for this root.
void check_root(const char* what, size_t size, int r) {
  if (size != 8) throw std::runtime_error(std::string(what) + " takes 8 values");
  if (((r % 8) + 8) % 8 != 7) throw std::runtime_error(std::string(what) + ": only the root w8^7");
}

}  // namespace

RealModule split_radix_real_8_conjugate(const std::string& c) {
  return [c](RealKernel& K, const std::vector<HeldValue>& T, int r, bool) {
    check_root("SplitRadixReal_8", T.size(), r);
    HeldValue E[4], F[4];
    for (int b = 0; b < 4; ++b) {
      E[b] = sum2(K, T[b], T[b + 4], +1);
      F[b] = sum2(K, T[b], T[b + 4], -1);
    }
    // With w = w8^7 = c*(1 + i) and w^3 = c*(-1 + i), bin 1 is F0 + w*F1 + i*F2 + w^3*F3, hence g1
    // - g3 in its real part and g1 + g3 in its imaginary part.
    const HeldValue g1 = held_sum(K, {term(c, F[1])}), g3 = held_sum(K, {term(c, F[3])});
    const HeldValue A = sum2(K, E[0], E[2], +1), B = sum2(K, E[1], E[3], +1);
    const HeldValue G = sum2(K, g1, g3, -1), H = sum2(K, g1, g3, +1);
    RealSpectrum Z(5);
    Z[0].re = sum2(K, A, B, +1);
    Z[4].re = sum2(K, A, B, -1);
    Z[1] = {sum2(K, F[0], G, +1), sum2(K, F[2], H, +1)};
    Z[2] = {sum2(K, E[0], E[2], -1), sum2(K, E[1], E[3], -1)};
    Z[3] = {sum2(K, F[0], G, -1), negated(sum2(K, F[2], H, -1))};
    return Z;
  };
}

ComplexModule cooley_tukey_2x4_conjugate(const std::string& c) {
  return [c](RealKernel& K, const std::vector<HeldComplex>& y, int r, int) {
    check_root("CooleyTukey_2x4", y.size(), r);
    HeldValue Er[4], Dr[4], Ei[4], Di[4];
    for (int b = 0; b < 4; ++b) {
      Er[b] = sum2(K, y[b].re, y[b + 4].re, +1);
      Dr[b] = sum2(K, y[b].re, y[b + 4].re, -1);
    }
    for (int b = 0; b < 4; ++b) {
      Ei[b] = sum2(K, y[b].im, y[b + 4].im, +1);
      Di[b] = sum2(K, y[b].im, y[b + 4].im, -1);
    }
    const HeldValue gr1 = held_sum(K, {term(c, Dr[1])}), gi1 = held_sum(K, {term(c, Di[1])});
    const HeldValue gr3 = held_sum(K, {term(c, Dr[3])}), gi3 = held_sum(K, {term(c, Di[3])});
    std::vector<HeldComplex> Z(8);
    // The even outputs: a 4-point module on the sums.
    const HeldValue r02 = sum2(K, Er[0], Er[2], +1), r13 = sum2(K, Er[1], Er[3], +1);
    const HeldValue i02 = sum2(K, Ei[0], Ei[2], +1), i13 = sum2(K, Ei[1], Ei[3], +1);
    Z[0] = {sum2(K, r02, r13, +1), sum2(K, i02, i13, +1)};
    Z[4] = {sum2(K, r02, r13, -1), sum2(K, i02, i13, -1)};
    const HeldValue dr02 = sum2(K, Er[0], Er[2], -1), di13 = sum2(K, Ei[1], Ei[3], -1);
    const HeldValue di02 = sum2(K, Ei[0], Ei[2], -1), dr13 = sum2(K, Er[1], Er[3], -1);
    Z[2] = {sum2(K, dr02, di13, -1), sum2(K, di02, dr13, +1)};
    Z[6] = {sum2(K, dr02, di13, +1), sum2(K, di02, dr13, -1)};
    // The odd outputs: the twiddled differences.
    const HeldValue P = sum2(K, gr1, gi1, -1), Q = sum2(K, gr3, gi3, +1);
    const HeldValue R = sum2(K, gr1, gi1, +1), T = sum2(K, gr3, gi3, -1);
    const HeldValue a = sum2(K, Dr[0], Di[2], -1), b = sum2(K, Di[0], Dr[2], +1);
    // w*D1 = P + i*R and w^3*D3 = -Q + i*T, so these are the two parts of their sum. Bin 5
    // subtracts it because w^5 = -w and w^15 = -w^3.
    const HeldValue PmQ = sum2(K, P, Q, -1), RpT = sum2(K, R, T, +1);
    Z[1] = {sum2(K, a, PmQ, +1), sum2(K, b, RpT, +1)};
    Z[5] = {sum2(K, a, PmQ, -1), sum2(K, b, RpT, -1)};
    const HeldValue d = sum2(K, Dr[0], Di[2], +1), e = sum2(K, Di[0], Dr[2], -1);
    // Bin 3 needs w^3*D1 + w*D3 = -(R - T) + i*(P + Q); bin 7 takes the negative.
    const HeldValue RmT = sum2(K, R, T, -1), PpQ = sum2(K, P, Q, +1);
    Z[3] = {sum2(K, d, RmT, -1), sum2(K, e, PpQ, +1)};
    Z[7] = {sum2(K, d, RmT, +1), sum2(K, e, PpQ, -1)};
    return Z;
  };
}

}  // namespace qfxgen
