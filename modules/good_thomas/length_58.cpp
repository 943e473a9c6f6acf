// GoodThomas_2x29_R: Butterflies_2_R, then RaderWinograd_29_R with the root
// w29^2 on both columns, with its table; run by the real forward and Hartley
// kernels of length 58.
#include "modules/good_thomas/modules.h"

#include <stdexcept>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/hartley.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(29, 2, k, imag); };
  return {
      {"c3", -cos2pi_f64(3, 7), "0.9009688679024191"},
      {"c1", cos2pi_f64(1, 7), "0.6234898018587335"},
      {"c2", -cos2pi_f64(2, 7), "0.2225209339563144"},
      {"s3", sin2pi_f64(3, 7), "0.4338837391175581"},
      {"s1", sin2pi_f64(1, 7), "0.7818314824680298"},
      {"s2", sin2pi_f64(2, 7), "0.9749279121818236"},
      {"k0", B(0, false), "0.03571428571428571"},
      {"br1", B(1, false), "0.2104429024827267", -1},
      {"bi1", B(1, true), "0.3219828698364479"},
      {"br2", B(2, false), "0.3298297662985413"},
      {"bi2", B(2, true), "0.19791793485411824"},
      {"br3", B(3, false), "0.384463442096457"},
      {"bi3", B(3, true), "0.012126226322052493"},
      {"br4", B(4, false), "0.3609030660383976"},
      {"bi4", B(4, true), "0.1330720128259635"},
      {"bi5", B(5, true), "0.36147698792300353"},
      {"br5", B(5, false), "0.13150502224471183", -1},
      {"br6", B(6, false), "0.38084126020120657"},
      {"bi6", B(6, true), "0.054028864524680344"},
      {"br7", B(7, false), "0.3777140697119294"},
      {"bi7", B(7, true), "0.07274108340629194", -1},
      {"br8", B(8, false), "0.2786653006997481"},
      {"bi8", B(8, true), "0.26515058713755163"},
      {"bi9", B(9, true), "0.13446199615788765"},
      {"br9", B(9, false), "0.3603875070846735"},
      {"br10", B(10, false), "0.2987602224736464", -1},
      {"bi10", B(10, true), "0.24228395147216553"},
      {"br11", B(11, false), "0.019970959548377194"},
      {"bi11", B(11, true), "0.3841358411398062", -1},
      {"br12", B(12, false), "0.08413784916151361"},
      {"bi12", B(12, true), "0.3753398540149231"},
      {"br13", B(13, false), "0.18008605375739928", -1},
      {"bi13", B(13, true), "0.3398943908268515"},
      {"k14", B(14, false), "0.192327314540518"},
  };
}

// The spectrum entries of the 29-point form: k0, br1, bi1, ..., br13, bi13,
// k14.
std::vector<RaderSpectrumEntry> spectrum() {
  std::vector<RaderSpectrumEntry> e{{"k0", 0, false}};
  for (int k = 1; k <= 13; ++k) {
    e.push_back({"br" + std::to_string(k), k, false});
    e.push_back({"bi" + std::to_string(k), k, true});
  }
  e.push_back({"k14", 14, false});
  return e;
}

// The 29-point form with the eleven sums taken in their own order. In the
// form the pair sums of row c are s<c>_3 = h1, s<c>_1 = h2, s<c>_2 = h3, and
// in OI z2 = A, z1 = B, z3 = C.
RaderRealForm form() {
  RaderRealForm f = rader_winograd_29_r_form();
  for (int c = 0; c < 4; ++c) {
    const std::string C = std::to_string(c);
    regroup_value(f, "U" + C + "_0", {4, 1, 2, 3});    // h1 + h2 + h3 + e
    regroup_value(f, "ReU" + C + "_2", {4, 1, 2, 3});  // c1*h1 - c2*h2 - c3*h3 + e
  }
  regroup_value(f, "OIR3", {4, 1, 2, 3});  // a', A, B, C
  regroup_value(f, "OIR1", {4, 1, 2, 3});  // a', A, B, C
  regroup_value(f, "OIS1", {3, 2, 1});     // B', A', C'
  // With the root w29^2 the module delivers Im Z[14] reversed too: the
  // difference of its last step taken the other way round.
  replace_value(f, "OIy2 = OIS2 - OIR2");
  bool found = false;
  for (RaderRealOutput& o : f.outputs)
    if (o.slot.kind == Slot::Im && o.slot.k == 14 && o.text == "(OIy2)*s") o.text = "0 - s*(OIy2)", found = true;
  if (!found) throw std::runtime_error("length 58: the 29-point form has no output Im Z[14] = OIy2");
  return f;
}

}  // namespace

GoodThomasRaderR good_thomas_2x29_r() {
  GoodThomasRaderR k;
  k.p = 29, k.q = 2, k.prime_first = false;
  k.constants = constants();
  k.rsqrt64 = "0.13130643285972254", k.recip64 = "0.017241379310344827";
  k.rsqrt32 = "0.13130644", k.recip32 = "0.01724138";
  k.rader = rader_winograd_r_module(form(), 2, spectrum(), {4, 5, 6, 8, 9, 10, 12, 13, 14});
  k.negated = {7, 8, 10, 12, 15, 16, 18, 20, 23, 24, 25, 26, 27, 28};
  // 420 products; 58 additions and subtractions in the butterflies and 612
  // in the two modules; in 32f 82 steps per module, no output scaled in
  // double.
  k.products = 420, k.sums = 670, k.steps = 164, k.double_scaled = 0;
  return k;
}

}  // namespace qfxgen
