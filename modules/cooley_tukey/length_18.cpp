// CooleyTukey_6x3 in single precision, as the complex kernels of length 18
// compute it: the chain and its table, which the single-precision Rader
// kernel of 19 runs unscaled on values in registers as its inner DFT.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include "gen/constants.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

namespace {

// A twiddle row of c for the bins k0.. (kmax: +0.0 from there on), checked
// against the forward table's printed lanes (the inverse holds the sines
// with the other sign).
TableEntry cos_row(const std::string& name, int c, int k0, int kmax, const std::vector<std::string>& printed) {
  return printed_lanes(fl_cos_row(name, 18, c, k0, kmax), printed);
}
TableEntry sin_row(const std::string& name, int c, int k0, int kmax, Direction dir,
                   const std::vector<std::string>& printed) {
  return printed_lanes(fl_sin_row(name, 18, c, k0, dir, kmax), printed, dir == Direction::Inverse);
}

}  // namespace

std::vector<TableEntry> cooley_tukey_6x3_f32_constants(Direction dir) {
  return {fl_broadcast("half", 0.5f),
          printed_lanes(fl_broadcast("h", sin2pi_f32(1, 6)),
                        {"0.866025388", "0.866025388", "0.866025388", "0.866025388"}),
          cos_row("C1", 1, 0, 4, {"1", "0.939692616", "0.766044438", "0.5"}),
          sin_row("S1", 1, 0, 4, dir, {"0", "-0.342020154", "-0.642787635", "-0.866025388"}),
          cos_row("C2", 2, 0, 4, {"1", "0.766044438", "0.173648179", "-0.5"}),
          sin_row("S2", 2, 0, 4, dir, {"0", "-0.642787635", "-0.98480773", "-0.866025388"}),
          {"mask", EntryKind::F32x4, {1.0, 1.0, 0.0, 0.0}},
          cos_row("C1b", 1, 4, 6, {"0.173648179", "-0.173648179", "0", "0"}),
          sin_row("S1b", 1, 4, 6, dir, {"-0.98480773", "-0.98480773", "0", "0"}),
          cos_row("C2b", 2, 4, 6, {"-0.939692616", "-0.939692616", "0", "0"}),
          sin_row("S2b", 2, 4, 6, dir, {"-0.342020154", "0.342020154", "0", "0"})};
}

FourLaneChain cooley_tukey_6x3_f32(Direction dir) {
  FourLaneChain ch;
  ch.n = 18;
  ch.p = 6;
  ch.q = 3;
  ch.first = fl_module(good_thomas_3x2_module({{"half"}, {"h"}, {}}), root_power(1, dir, 6));
  ch.second = fl_direct_symmetric(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"h"}, {}}, dir);
  ch.spare_lanes_read_on = true;
  ch.rows = [](int c, int block) {
    const std::string s = std::to_string(c) + (block ? "b" : "");
    return std::make_pair("C" + s, "S" + s);
  };
  ch.mask = "mask";
  return ch;
}

}  // namespace qfxgen
