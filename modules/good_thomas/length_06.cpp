// GoodThomas_2x3 (N = 6) in four lanes and in RealCoefficientForm, and its
// stages reversed (GoodThomas_3x2) in four lanes: the complex kernels of 6
// run the first forms; the single-precision Rader kernel of 7 runs
// GoodThomas_2x3 as the first inner DFT of its convolution (on the inputs in
// Rader order) and GoodThomas_3x2 as the second.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

std::array<V4, 3> direct_symmetric_3_f32(FourLane& F, std::array<V4, 3> y, const GoodThomasConsts32& c, int r) {
  return direct_symmetric_3(F, y, SymmetricConsts{{c.half}, {c.sin3}, {}}, SineForm::Real, r, Direction::Forward);
}

GoodThomasConsts32 direct_symmetric_3_f32_constants(const std::string& sin3, std::vector<TableEntry>& table) {
  table.push_back(lanes4("half", 0.5f));
  table.push_back(lanes4("sin3", printed_f32("sqrt(3)/2", sin2pi_f32(1, 3), sin3)));
  GoodThomasConsts32 c;
  c.half = "half";
  c.sin3 = "sin3";
  return c;
}

LaneBins good_thomas_2x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c) {
  // Stage 1: the 2-point modules n2 = 0, 1, 2 in lanes 0..2.
  V4 a = in({0, 2, 4, -1});
  V4 b = in({3, 5, 1, -1});
  V4 sum = F.add(a, b), diff = F.sub(a, b);
  // Rows (sum_j, diff_j, 0, 0): lane k1 of row j is input j of module k1.
  V4 lo = F.select(sum, diff, {{0, 4, 1, 5}});
  V4 hi = F.select(sum, diff, {{2, 6, 3, 7}});
  std::array<V4, 3> rows{F.select(lo, lo, {{0, 1, -1, -1}}), F.select(lo, lo, {{2, 3, -1, -1}}), hi};
  // Stage 2: 3-point modules with the root w3^2.
  std::array<V4, 3> z = direct_symmetric_3_f32(F, rows, c, 2);
  LaneBins out;
  for (int k2 = 0; k2 < 3; ++k2) {
    out.v.push_back(z[k2]);
    out.bin.push_back({good_index(0, k2, 2, 3), good_index(1, k2, 2, 3), -1, -1});
  }
  return out;
}

LaneBins good_thomas_3x2_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c) {
  // Stage 1: 3-point modules with the root w3^2 in lanes n2 = 0, 1.
  std::array<V4, 3> z = direct_symmetric_3_f32(F, y, c, 2);
  // Lane k1 of u (v) is output k1 of module 0 (1); lane 3 stays zero.
  V4 lo = F.select(z[0], z[1], {{0, 4, 1, 5}});
  V4 u = F.select(lo, z[2], {{0, 1, 4, 6}});
  V4 v = F.select(lo, z[2], {{2, 3, 5, 7}});
  // Stage 2: the 2-point modules.
  LaneBins out;
  out.v = {F.add(u, v), F.sub(u, v)};
  for (int k2 = 0; k2 < 2; ++k2)
    out.bin.push_back({good_index(0, k2, 3, 2), good_index(1, k2, 3, 2), good_index(2, k2, 3, 2), -1});
  return out;
}

std::vector<CVal> good_thomas_2x3_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& isin, Direction dir) {
  std::array<CVal, 3> a, b;
  for (int n2 = 0; n2 < 3; ++n2) {
    a[n2] = L.add(x[good_index(0, n2, 2, 3)], x[good_index(1, n2, 2, 3)]);
    b[n2] = L.sub(x[good_index(0, n2, 2, 3)], x[good_index(1, n2, 2, 3)]);
  }
  const SymmetricConsts c{{half}, {}, {isin}};
  std::array<std::array<CVal, 3>, 2> z{direct_symmetric_3(L, a, c, SineForm::SignedPair, 2, dir),
                                       direct_symmetric_3(L, b, c, SineForm::SignedPair, 2, dir)};
  std::vector<CVal> out(6);
  for (int k1 = 0; k1 < 2; ++k1)
    for (int k2 = 0; k2 < 3; ++k2) out[good_index(k1, k2, 2, 3)] = z[k1][k2];
  return out;
}

}  // namespace qfxgen
