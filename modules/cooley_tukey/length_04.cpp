// Butterflies_4 with the root w4^3 = +i on held complex values, the column
// module of the GoodThomas_R last stages of the real forward kernel of 60 and
// the real Rader kernel of 61.
#include "modules/cooley_tukey/modules.h"

#include <stdexcept>

namespace qfxgen {

// Forms W[k] as the sum of z[j]*i^(j*k) from sums and differences of inputs two apart. The set is
// captured by value, so the module keeps its own copy; for the columns in it, some imaginary parts
// are computed with the opposite sign and marked as negated, with the same mathematical result.
Module<ComplexForm> butterflies_4_plus_i(const std::set<int>& reversed) {
  return {"Butterflies_4", 4, [reversed](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 4) throw std::runtime_error("Butterflies_4 takes 4 values");
    if (reduce(call.power, 4) != 3) throw std::runtime_error("Butterflies_4: only the root w4^3");
    const HeldValue ar = held_sum2(K, z[0].re, z[2].re, +1), br = held_sum2(K, z[1].re, z[3].re, +1);
    const HeldValue cr = held_sum2(K, z[0].re, z[2].re, -1), dr = held_sum2(K, z[1].re, z[3].re, -1);
    const HeldValue ai = held_sum2(K, z[0].im, z[2].im, +1), bi = held_sum2(K, z[1].im, z[3].im, +1);
    std::vector<HeldComplex> W(4);
    W[0].re = held_sum2(K, ar, br, +1);
    W[2].re = held_sum2(K, ar, br, -1);
    W[0].im = held_sum2(K, ai, bi, +1);
    if (!reversed.count(call.column)) {
      const HeldValue ci = held_sum2(K, z[0].im, z[2].im, -1), di = held_sum2(K, z[1].im, z[3].im, -1);
      W[2].im = held_sum2(K, ai, bi, -1);
      W[1] = {held_sum2(K, cr, di, -1), held_sum2(K, ci, dr, +1)};
      W[3] = {held_sum2(K, cr, di, +1), held_sum2(K, ci, dr, -1)};
      return W;
    }
    // The reversed path insists on inputs whose imaginary parts carry no pending negation.
    for (const HeldComplex& v : z)
      if (v.im.neg) throw std::runtime_error("Butterflies_4: a reversed column of negated values");
    // cq and dq are the usual imaginary differences with the operands swapped. W[1].re therefore
    // adds dq where the plain path subtracts di, and W[1].im is -(cq - dr), which equals ci + dr.
    const HeldValue cq = held_sum2(K, z[2].im, z[0].im, -1), dq = held_sum2(K, z[3].im, z[1].im, -1);
    W[2].im = negated(held_sum2(K, bi, ai, -1));
    W[1] = {held_sum2(K, cr, dq, +1), negated(held_sum2(K, cq, dr, -1))};
    W[3] = {held_sum2(K, cr, dq, -1), negated(held_sum2(K, cq, dr, +1))};
    return W;
  }};
}

}  // namespace qfxgen
