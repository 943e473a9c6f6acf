// GoodThomas_5x2x3 in single precision, as the complex kernels of length 30
// compute it: the form and its table, which the single-precision Rader kernel
// of 31 runs on values in registers as its inner DFT.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

namespace {

StageModule five_point_module() {
  return direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst),
                                 SymmetricConsts{{"c1", "c2"}, {"s1", "s2"}, {}});
}

}  // namespace

GoodThomasForm good_thomas_5x2x3_f32() {
  const GoodThomasForm inner = good_thomas_form(five_point_module(), butterflies_2_module());
  GoodThomasForm f = good_thomas_form(
      good_thomas_module(inner),
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}}));
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}};
  return f;
}

std::vector<TableEntry> good_thomas_5x2x3_f32_constants(Direction dir) {
  const bool fwd = dir == Direction::Forward;
  const TableEntry s1 = lanes4("s1", sin2pi_f32(1, 5)), s2 = lanes4("s2", sin2pi_f32(2, 5));
  return {lanes4("c1", cos2pi_f32(1, 5)), lanes4("c2", -cos2pi_f32(2, 5)), fwd ? s1 : s2, fwd ? s2 : s1,
          lanes4("half", 0.5f), lanes4("h", sin2pi_f32(1, 3))};
}

}  // namespace qfxgen
