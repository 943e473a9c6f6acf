// GoodThomas_2x9 as a four-lane module: the 18-point DFT of the first level
// of CooleyTukey_18x3 (length 54, single precision), one 18-point transform
// per lane, in the direction's root (forward w18, inverse w18^-1).
// Good's map s = (9*s1 + 2*s2) mod 18 in, k = (9*k1 + 2*K) mod 18 out:
//   1. Butterflies_2 on (V_s, V_(s+9)), s = 0..8: sums and differences.
//   2. Input m of the 9-point module k1 is V_p + (-1)^k1 * V_p' with
//      p = 2m mod 18, p' = (2m + 9) mod 18: the sum of the pair, or its
//      difference V_s - V_(s+9) (s = min(p, p')), taken negated where p >= 9;
//      the sign of a negated difference is carried into the additions and
//      subtractions of the 3-point module that takes it.
//   3. CooleyTukey_3x3 with the root nu = w9^2 (inverse w9^-2):
//      DirectSymmetric_3 with the root nu^3 on (m, m + 3, m + 6), m = 0, 1, 2
//      (s = b + c, Y0 = a + s, t = a - (1/2)*s, d = sin(pi/3)*(b - c)); output
//      j of the module at m times nu^(m*j) (m, j = 1, 2) as a full complex
//      product with the rows of nu, nu^2 and nu^4 (re*C - im*S, re*S + im*C,
//      the same constant in every lane); DirectSymmetric_3 with the root nu^3
//      over m; output j + 3*j' is bin (9*k1 + 2*(j + 3*j')) mod 18.
// Outputs are in natural order of the 18 bins.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "algebra/signed.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

namespace {

// A four-lane value and whether it stands for its negative; the DirectSymmetric
// forms run on such values with SignedSums: a sum of values of like sign adds
// them, of unlike sign subtracts them, the first operand keeping its sign;
// products keep the sign; an output a + sign*i*b folds the signs into the
// additions.
using SignedV4 = Sg<V4>;

}  // namespace

Module<LaneForm> fl_good_thomas_2x9(Direction dir, const std::string& half, const std::string& s3,
                                    const std::array<std::pair<std::string, std::string>, 3>& nu_rows) {
  const SymmetricForm three = direct_symmetric_3_form(SineForm::Real);
  const std::map<std::string, std::string> consts = form_constants(SymmetricConsts{{half}, {s3}, {}});
  // The 3-point root nu^3 = w9^6 = w3^2 forward, w3 inverse.
  const int power3 = root_power(2, dir, 3);
  return {"GoodThomas_2x9", 18,
          [three, consts, power3, nu_rows](FourLane& F, const std::vector<V4>& V, const ModuleCall&) {
    if (V.size() != 18) throw std::runtime_error("GoodThomas_2x9: 18 inputs");
    FourLaneBase base{F};
    SignedSums<FourLaneBase> S(base);
    auto module3 = [&](const std::vector<SignedV4>& y) {
      const SymmetricParts<SignedV4> P = symmetric_parts(S, y, three, consts);
      return symmetric_join(S, P, power3);
    };
    std::array<V4, 9> sum, diff;
    for (int s = 0; s < 9; ++s) {
      sum[s] = F.add(V[s], V[s + 9]);
      diff[s] = F.sub(V[s], V[s + 9]);
    }
    std::vector<V4> out(18);
    for (int k1 = 0; k1 < 2; ++k1) {
      std::array<SignedV4, 9> u;
      for (int m = 0; m < 9; ++m) {
        const int p = 2 * m % 18, s = p % 9;
        u[m] = k1 == 0 ? SignedV4{sum[s], false} : SignedV4{diff[s], p >= 9};
      }
      // CooleyTukey_3x3: the 3-point level over j, the twiddles nu^(m*j),
      // the 3-point level over m.
      std::array<std::vector<SignedV4>, 3> Z;
      for (int m = 0; m < 3; ++m) Z[m] = module3({u[m], u[m + 3], u[m + 6]});
      for (int m = 1; m < 3; ++m)
        for (int j = 1; j < 3; ++j) {
          const int e = m * j;  // 1, 2, 2, 4
          const auto& row = nu_rows[e == 1 ? 0 : e == 2 ? 1 : 2];
          if (Z[m][j].neg) throw std::runtime_error("GoodThomas_2x9: a twiddled value held negated");
          Z[m][j] = SignedV4{F.twiddle(Z[m][j].v, row.first, row.second), false};
        }
      for (int j = 0; j < 3; ++j) {
        const std::vector<SignedV4> y = module3({Z[0][j], Z[1][j], Z[2][j]});
        for (int jp = 0; jp < 3; ++jp) {
          if (y[jp].neg) throw std::runtime_error("GoodThomas_2x9: an output held negated");
          out[(9 * k1 + 2 * (j + 3 * jp)) % 18] = y[jp].v;
        }
      }
    }
    return out;
  }};
}

}  // namespace qfxgen
