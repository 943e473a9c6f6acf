// CooleyTukeyHartley_9 in the driver's form and in PairInputForm: the
// 9-point modules that the Hartley kernels of lengths 18, 27, 36, 45, 54 and
// 63 run (with the complex CooleyTukey_3x3 of modules/cooley_tukey/).
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

#include <numeric>
#include <stdexcept>

#include "modules/cooley_tukey/modules.h"

namespace qfxgen {
#include "modules/direct_symmetric/modules.h"

CooleyTukeyHartley cooley_tukey_hartley_9() {
  return {
      3,    3,    direct_symmetric_hartley(3, direct_symmetric_3_r_form()), plain_parts(direct_symmetric_3_complex()),
      true, false};
}

Module<PairInputForm> cooley_tukey_hartley_9(Module<ComplexForm> z3, const std::string& half, const std::string& s3) {
  return {"CooleyTukeyHartley_9", 9, [z3, half, s3](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const int r = reduce(call.power, 9);
    if (std::gcd(r, 9) != 1) throw std::runtime_error("CooleyTukeyHartley_9: root power not prime to 9");
    if (in.pairs.size() != 4) throw std::runtime_error("CooleyTukeyHartley_9 takes u0 and four pairs");
    const int r3 = r % 3;
    const int sigma = r3 == 1 ? +1 : -1;
    const auto& A = in.pairs;  // A[j-1] = (A_j, B_j)
    // G: the Hartley 3 of the positions 0, 3, 6 (the pair 3/6).
    HeldValue G[3];
    G[0] = held_sum2(K, in.u0, A[2].first, +1);
    const HeldValue Cg = held_sum(K, {term(in.u0), term(half, A[2].first, -1)});
    const HeldValue Sg = held_sum(K, {term(s3, A[2].second)});
    G[1] = held_sum2(K, Cg, Sg, sigma);
    G[2] = held_sum2(K, Cg, Sg, -sigma);
    // Z: the complex 3 of the positions 1, 4, 7 (7 read from its partner 2).
    const std::vector<HeldComplex> Z =
        z3(K, {{A[0].first, A[0].second}, {A[3].first, A[3].second}, {A[1].first, negated(A[1].second)}},
           ModuleCall{r3, false, 0});
    const double s3v = table_entry_value(K, s3);
    std::vector<HeldValue> h(9);
    for (int m = 0; m < 3; ++m) {
      // T = Re T(m) + i*R(m).
      const HeldComplex T = m == 0 ? HeldComplex{Z[0].re, held_sum(K, {term(s3, Z[0].im)})}
                                   : folded_twiddle(K, Z[m], static_cast<long>(r) * m, 9, s3v);
      const std::array<HeldValue, 3> out = folded_combination_3(K, G[m], T.re, T.im, half, sigma);
      for (int g = 0; g < 3; ++g) h[m + 3 * g] = out[g];
    }
    return h;
  }};
}

}  // namespace qfxgen
