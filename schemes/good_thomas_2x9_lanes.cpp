#include "good_thomas_2x9_lanes.h"

#include <stdexcept>
#include <vector>

#include "schemes/direct_symmetric.h"
#include "algebra/signed.h"

namespace qfxgen {

namespace {

// A four-lane value and whether it stands for its negative; the DirectSymmetric
// forms run on such values with SignedSums: a sum of values of like sign adds
// them, of unlike sign subtracts them, the first operand keeping its sign;
// products keep the sign; an output a + sign*i*b folds the signs into the
// additions.
using SignedV4 = Sg<V4>;

}  // namespace

FlModule fl_good_thomas_2x9(Direction dir, const std::string& half, const std::string& s3,
                            const std::array<std::pair<std::string, std::string>, 3>& nu_rows) {
  const SymmetricForm three = direct_form_3(SineForm::Real);
  const std::map<std::string, std::string> consts = form_constants(SymmetricConsts{{half}, {s3}, {}});
  // The 3-point root nu^3 = w9^6 = w3^2 forward, w3 inverse.
  const int power3 = root_power(2, dir, 3);
  return [three, consts, power3, nu_rows](FourLane& F, const std::vector<V4>& V) {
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
  };
}

}  // namespace qfxgen
