// GoodThomas_4x7 of the complex kernels of length 28: the form and the table
// of either precision; the single-precision Rader kernel of 29 runs the form
// on values in registers as its inner DFT.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

namespace {

// |cos(2pi*m/7)| and sin(2pi*m/7), m = 1..3, as the kernel's documentation
// prints them (single, double).
const char* const kCos[3][2] = {{"0.623489797", "0.6234898018587335"},
                                {"0.222520933", "0.2225209339563144"},
                                {"0.90096885", "0.9009688679024191"}};
const char* const kSin[3][2] = {{"0.781831503", "0.7818314824680298"},
                                {"0.974927902", "0.9749279121818236"},
                                {"0.433883727", "0.4338837391175581"}};

// Table entry "cos<m>" or "sin<m>" of the precision.
TableEntry constant7(Prec p, bool sine, int m) {
  return module_magnitude(p, (sine ? "sin" : "cos") + std::to_string(m), sine, m, 7,
                          (sine ? kSin : kCos)[m - 1][p == Prec::F32 ? 0 : 1]);
}

}  // namespace

std::vector<TableEntry> good_thomas_4x7_constants(Prec p, Direction dir) {
  const bool fwd = dir == Direction::Forward;
  std::vector<int> sines;
  if (p == Prec::F32) sines = fwd ? std::vector<int>{2, 3, 1} : std::vector<int>{3, 1, 2};
  else sines = fwd ? std::vector<int>{3, 1, 2} : std::vector<int>{2, 3, 1};
  std::vector<TableEntry> t;
  for (int m : {3, 1, 2}) t.push_back(constant7(p, false, m));
  for (int m : sines) t.push_back(constant7(p, true, m));
  if (p == Prec::F64) t.push_back(sign_mask());
  return t;
}

GoodThomasForm good_thomas_4x7_f32() {
  GoodThomasForm f = good_thomas_form(
      butterflies_4_module(),
      direct_symmetric_module(direct_symmetric_7_form(),
                              SymmetricConsts{{"cos1", "cos2", "cos3"}, {"sin1", "sin2", "sin3"}, {}}));
  f.columns = {{0, 1, 2, 3}, {4, 5, 6}};
  f.rows = {{0, 1, 2, 3}};
  return f;
}

}  // namespace qfxgen
