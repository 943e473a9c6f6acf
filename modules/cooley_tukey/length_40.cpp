// CooleyTukey_10x4 in single precision, as the complex kernels of length 40
// compute it: the chain, its table and its 5-point module; the
// single-precision Rader kernel of 41 runs the chain on values in registers
// as the first inner DFT of its convolution.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include "gen/constants.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

namespace {

// The 5-point module's constants: C1 = cos(2pi/5), C2 = |cos(4pi/5)| =
// cos(pi/5), S1 = sin(2pi/5), S2 = sin(4pi/5) = sin(pi/5).
SymmetricConsts five_consts(const std::string& suffix) {
  return SymmetricConsts{{"cos_2pi5" + suffix, "cos_pi5" + suffix}, {"sin_2pi5" + suffix, "sin_pi5" + suffix}, {}};
}

// The name of the cosine ('C') or sine ('S') twiddle row of c for the lane
// group `block` (k1 = 4*block ... 4*block + 3, +0.0 from k1 = 10 on).
std::string row_name(char kind, int c, int block) {
  return std::string(1, kind) + std::to_string(c) + "_" + std::to_string(block);
}

}  // namespace

StageModule cooley_tukey_10x4_direct_symmetric_5() {
  return direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst), five_consts(""));
}

std::vector<TableEntry> cooley_tukey_10x4_f32_constants(Direction dir) {
  std::vector<TableEntry> t = {fl_broadcast("cos_pi5", cos2pi_f32(1, 10)), fl_broadcast("cos_2pi5", cos2pi_f32(1, 5)),
                               fl_broadcast("sin_pi5", sin2pi_f32(1, 10)), fl_broadcast("sin_2pi5", sin2pi_f32(1, 5))};
  auto rows = [&](int block) {
    for (int c : {2, 1, 3}) {
      t.push_back(fl_cos_row(row_name('C', c, block), 40, c, 4 * block, 10));
      t.push_back(fl_sin_row(row_name('S', c, block), 40, c, 4 * block, dir, 10));
    }
  };
  rows(0);
  rows(1);
  t.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 0.0, 0.0}});
  rows(2);
  return t;
}

FourLaneChain cooley_tukey_10x4_f32(Direction dir) {
  GoodThomasForm ten = good_thomas_form(cooley_tukey_10x4_direct_symmetric_5(), butterflies_2_module());
  FourLaneChain ch;
  ch.n = 40;
  ch.p = 10;
  ch.q = 4;
  ch.first = fl_module(good_thomas_module(ten), root_power(1, dir, 10));
  ch.second = fl_radix4(dir);
  ch.rows = [](int c, int block) { return std::make_pair(row_name('C', c, block), row_name('S', c, block)); };
  ch.mask = "mask";
  return ch;
}

}  // namespace qfxgen
