// CooleyTukey_4x15 around GoodThomas_5x3 in single precision, as the complex
// kernels of length 60 compute it: the chain and its table, which the
// single-precision Rader kernel of 61 runs unscaled on values in registers
// as its inner DFT.
#include "modules/cooley_tukey/modules.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "modules/good_thomas/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::string cos_name(int c) { return "tw" + std::to_string(c) + "r"; }
std::string sin_name(int c) { return "tw" + std::to_string(c) + "i"; }

// The twiddle pair of c for the bins k1 = 0..3.
std::vector<TableEntry> twiddle_pair(int c, Direction dir) {
  return {fl_cos_row(cos_name(c), 60, c, 0), fl_sin_row(sin_name(c), 60, c, 0, dir)};
}

}  // namespace

std::vector<TableEntry> cooley_tukey_4x15_f32_constants(Direction dir) {
  std::vector<TableEntry> t;
  auto add = [&t](const std::vector<TableEntry>& e) { t.insert(t.end(), e.begin(), e.end()); };
  // The one row pair the documentation prints, checked lane by lane (the
  // inverse holds the sines with the other sign).
  const std::vector<TableEntry> c3 = twiddle_pair(3, dir);
  add({printed_lanes(c3[0], {"1", "0.95105654", "0.809017", "0.58778524"}),
       printed_lanes(c3[1], {"0", "-0.309017", "-0.58778524", "-0.809017"}, dir == Direction::Inverse)});
  for (int c : {12, 9, 6}) add(twiddle_pair(c, dir));
  add({module_magnitude(Prec::F32, "cos(pi/5)", false, 2, 5, "0.809017"),
       module_magnitude(Prec::F32, "cos(2pi/5)", false, 1, 5, "0.309017"),
       module_magnitude(Prec::F32, "sin(pi/5)", true, 2, 5, "0.58778524"),
       module_magnitude(Prec::F32, "sin(2pi/5)", true, 1, 5, "0.95105654")});
  for (int c : {5, 8, 2, 14, 11, 10, 13, 7, 4, 1}) add(twiddle_pair(c, dir));
  add({fl_broadcast("half", 0.5f), module_magnitude(Prec::F32, "sin(pi/3)", true, 1, 6, "0.8660254")});
  return t;
}

FourLaneChain cooley_tukey_4x15_f32(Direction dir) {
  FourLaneChain ch;
  ch.n = 60;
  ch.p = 4;
  ch.q = 15;
  ch.first = fl_radix4(dir);
  ch.second = fl_module(good_thomas_module(good_thomas_5x3_f32()), root_power(1, dir, 15));
  ch.rows = [](int c, int) { return std::make_pair(cos_name(c), sin_name(c)); };
  return ch;
}

}  // namespace qfxgen
