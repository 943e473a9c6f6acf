// GoodThomas_2x29_R: Butterflies_2_R, then RaderWinograd_29_R with the root
// w29^2 on both columns, with its table; run by the real forward and Hartley
// kernels of length 58.
#include "modules/good_thomas/modules.h"

#include <stdexcept>

#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The 29-point form with the eleven sums taken in their own order. In the
// form the pair sums of row c are s<c>_3 = h1, s<c>_1 = h2, s<c>_2 = h3, and
// in OI z2 = A, z1 = B, z3 = C.
RaderWinogradRForm form() {
  RaderWinogradRForm f = rader_winograd_29_r_form();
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
  for (RaderWinogradROutput& o : f.outputs)
    if (o.slot.kind == Slot::Im && o.slot.k == 14 && o.text == "(OIy2)*s") o.text = "0 - s*(OIy2)", found = true;
  if (!found) throw std::runtime_error("length 58: the 29-point form has no output Im Z[14] = OIy2");
  return f;
}

}  // namespace

GoodThomasRaderR good_thomas_2x29_r() {
  GoodThomasRaderR k;
  k.p = 29, k.q = 2, k.prime_first = false;
  k.constants = rader_winograd_29_r_constants(2);
  k.rsqrt64 = "0.13130643285972254", k.recip64 = "0.017241379310344827";
  k.rsqrt32 = "0.13130644", k.recip32 = "0.01724138";
  // The spectrum entries of the 29-point form: k0, br1, bi1, ..., br13, bi13, k14.
  k.rader = rader_winograd_r_module(form(), 2, rader_spectrum_entries(29, "k0", "br", "bi", "k14"),
                                    {4, 5, 6, 8, 9, 10, 12, 13, 14});
  k.negated = {7, 8, 10, 12, 15, 16, 18, 20, 23, 24, 25, 26, 27, 28};
  // 420 products; 58 additions and subtractions in the butterflies and 612
  // in the two modules; in 32f 82 steps per module, no output scaled in
  // double.
  k.products = 420, k.sums = 670, k.steps = 164, k.double_scaled = 0;
  return k;
}

}  // namespace qfxgen
