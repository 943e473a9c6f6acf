// GoodThomas_13x2_R: Butterflies_2_R after RaderWinograd_13_R with the root
// w13^2 on both columns, with its table; run by the real forward and Hartley
// kernels of length 26.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"


namespace qfxgen {
namespace {

// The table as printed, each entry checked against its rule for the root
// w13^2 (rader_winograd_13_r_module_constant).
std::vector<TableConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return TableConstant{name, rader_winograd_13_r_module_constant(2, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("kr1", "0.28694259545128514", -1),
      c("ki1", "0.5279915321544382", -1),
      c("kr2", "0.5242266395265821"),
      c("ki2", "0.29376443202296976"),
      c("ki3", "0.5751407294740031"),
      c("kr3", "0.1741386011521359"),
      c("kr4", "0.42763404682657274"),
      c("ki4", "0.42218506973345193"),
      c("kr5", "0.5316276774946329"),
      c("ki5", "0.28014839573478495", -1),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

}  // namespace

GoodThomasRaderR good_thomas_13x2_r() {
  GoodThomasRaderR k;
  k.p = 13, k.q = 2;
  k.constants = constants();
  k.rsqrt64 = "0.19611613513818404", k.recip64 = "0.038461538461538464";
  k.rsqrt32 = "0.19611613", k.recip32 = "0.03846154";
  k.rader = rader_winograd_13_r_module(2, {6});
  k.column_real = butterflies_2_r();
  k.column_complex = complex_of(butterflies_2_r());
  k.groups = {"A", "B"};
  k.negated = {1, 3, 5, 7, 9, 11, 12};
  // 82 products, 182 additions and subtractions; in 32f 58 steps, no output
  // scaled in double.
  k.products = 82, k.sums = 182, k.steps = 58, k.double_scaled = 0;
  return k;
}

}  // namespace qfxgen
