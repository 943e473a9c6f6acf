// GoodThomas_2x11 of the complex kernels of length 22: the single-precision
// form, the table of either precision and the 11-point module of both
// forms; the single-precision Rader kernel of 23 runs the form on values in
// registers as its inner DFT.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

std::vector<TableEntry> good_thomas_2x11_constants(Prec p, Direction dir) {
  const bool fwd = dir == Direction::Forward;
  std::vector<int> sines;
  if (p == Prec::F32) sines = fwd ? std::vector<int>{2, 1, 5, 3, 4} : std::vector<int>{5, 2, 1, 3, 4};
  else sines = fwd ? std::vector<int>{5, 2, 1, 3, 4} : std::vector<int>{2, 1, 5, 3, 4};
  std::vector<TableEntry> t;
  for (int m : {2, 1, 5, 3, 4}) t.push_back(direct_symmetric_11_constant(p, false, m));
  for (int m : sines) t.push_back(direct_symmetric_11_constant(p, true, m));
  if (p == Prec::F64) t.push_back(sign_mask());
  return t;
}

StageModule good_thomas_2x11_direct_symmetric_11() {
  return direct_symmetric_module(
      direct_symmetric_11_index_pairs_form(),
      SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}});
}

GoodThomasForm good_thomas_2x11_f32() {
  GoodThomasForm f = good_thomas_form(butterflies_2_module(), good_thomas_2x11_direct_symmetric_11());
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
  f.rows = {{0, 1}};
  return f;
}

GoodThomasForm good_thomas_11x2_f64() {
  GoodThomasForm f;
  f.f1 = 11;
  f.f2 = 2;
  f.first = good_thomas_2x11_direct_symmetric_11();
  f.second = butterflies_2_module();
  return f;
}

}  // namespace qfxgen
