#include "cooley_tukey_2x2x4_inverse.h"

#include <stdexcept>

#include "schemes/direct_symmetric_hermitian.h"
#include "schemes/split_radix_hermitian.h"

namespace qfxgen {

namespace {

// v times exp(+2*pi*i*m/16), m taken mod 16: the angles of the lower half
// plane as the negated rotation of the upper one.
HeldComplex twiddle16(RealKernel& K, const HeldComplex& v, int m) {
  m = ((m % 16) + 16) % 16;
  const HeldComplex w = inverse_rotation(K, v, m % 8, 16);
  return m < 8 ? w : HeldComplex{negated(w.re), negated(w.im)};
}

}  // namespace

InverseComplexModule cooley_tukey_2x2x4_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    if (z.size() != 16) throw std::runtime_error("CooleyTukey_2x2x4: sixteen inputs");
    if (r % 2 == 0) throw std::runtime_error("CooleyTukey_2x2x4: the root power must be odd");
    const int rr = ((r % 16) + 16) % 16;
    K.graph().note("CooleyTukey_2x2x4 (inverse, root power " + std::to_string(rr) + ")");
    // Stage 1.
    std::vector<HeldComplex> A(8), B(8);
    for (int k = 0; k < 8; ++k) {
      A[k] = held_cadd(K, z[k], z[k + 8]);
      B[k] = twiddle16(K, held_csub(K, z[k], z[k + 8]), rr * k);
    }
    // Stage 2, on each half: groups A1, A2, B1, B2.
    std::vector<std::vector<HeldComplex>> g(4, std::vector<HeldComplex>(4));
    for (int k = 0; k < 4; ++k) {
      g[0][k] = held_cadd(K, A[k], A[k + 4]);
      g[1][k] = twiddle16(K, held_csub(K, A[k], A[k + 4]), 2 * rr * k);
      g[2][k] = held_cadd(K, B[k], B[k + 4]);
      g[3][k] = twiddle16(K, held_csub(K, B[k], B[k + 4]), 2 * rr * k);
    }
    // Stage 3: Butterflies_4 with the root om^4 = i^r; group A1 gives the
    // outputs 4j, A2 4j + 2, B1 4j + 1, B2 4j + 3.
    const InverseComplexModule b4 = butterflies_4_inverse();
    const int first[4] = {0, 2, 1, 3};
    std::vector<StepComplex> y(16);
    for (int q = 0; q < 4; ++q) {
      const std::vector<StepComplex> out = b4(K, g[q], rr % 4);
      for (int j = 0; j < 4; ++j) y[4 * j + first[q]] = out[j];
    }
    return y;
  };
}

}  // namespace qfxgen
