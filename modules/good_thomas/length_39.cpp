// GoodThomas_13x3_R: the 3-point stage after RaderWinograd_13_R with the
// root w13^3 on the three columns, with its table; run by the real forward
// and Hartley kernels of length 39.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"

#include "algebra/network.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return TableConstant{name, rader_winograd_13_r_module_constant(3, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("ki1", "0.28694259545128514", -1),
      c("kr1", "0.5279915321544382", -1),
      c("ki2", "0.29376443202296976"),
      c("kr2", "0.5242266395265821"),
      c("kr3", "0.5751407294740031"),
      c("ki3", "0.1741386011521359"),
      c("kr4", "0.42763404682657274"),
      c("ki4", "0.42218506973345193"),
      c("kr5", "0.28014839573478495", -1),
      c("ki5", "0.5316276774946329"),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

}  // namespace

GoodThomasRaderR good_thomas_13x3_r() {
  GoodThomasRaderR k;
  k.p = 13, k.q = 3;
  k.constants = constants();
  k.rsqrt64 = "0.16012815380508713", k.recip64 = "0.02564102564102564";
  k.rsqrt32 = "0.16012815", k.recip32 = "0.025641026";
  k.rader = rader_winograd_13_r_module(3, {4, 6});
  k.column_real = written_real(direct_symmetric_3_r_written("half", "c3"));
  k.column_complex = direct_symmetric_3_complex("half", "c3");
  k.groups = {"A", "B", "C"};
  k.negated = {1, 4, 7, 8, 10, 11, 12, 13, 14, 17, 18};
  // 149 products, 310 additions and subtractions; in 32f 111 steps rounded
  // once and 2 outputs scaled in double.
  k.products = 149, k.sums = 310, k.steps = 113, k.double_scaled = 2;
  return k;
}

}  // namespace qfxgen
