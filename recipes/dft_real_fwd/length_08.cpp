// Real forward DFT of length 8 into CCS, Pack and Perm: SplitRadixReal_8,
// Butterflies_2_R on each residue class modulo 4, the two products
// u = c*p1 and v = c*q1 (c = cos(pi/4)), each a step of its own in 32f, and
// plain sums otherwise. Table: c, then the scale values.
//
// The module's values are written out below as the kernel's formulas and
// checked against the scheme builder: the same operations on the same
// operands, and the same output forms (s*v or 0 - s*v).
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealForward, 8) {
  RealKernel K(Family::RealForward, fmt, 8, p, QFX_RECIPE, "SplitRadixReal_8");
  split_radix_r_constants(K, 8, {"cos_pi_4"}, {"0.70710678118654757"});
  real_scale_entries(K, {"0.35355339059327373"}, {"0.3535533845"});
  const std::vector<HeldValue> x = real_inputs(K);
  const RealSpectrum X = split_radix_r(K, x);

  Bindings b;
  for (int i = 0; i < 8; ++i) b["y" + std::to_string(i)] = x[i].v.node;
  auto let = [&](const std::string& name, const std::string& formula) { b[name] = K.value(formula, b); };
  let("a0", "y0 + y4");
  let("a1", "y0 - y4");
  let("b0", "y2 + y6");
  let("b1", "y2 - y6");
  let("p0", "y1 + y5");
  let("p1", "y1 - y5");
  let("q0", "y3 + y7");
  let("q1", "y3 - y7");
  let("u", "cos_pi_4*p1");
  let("v", "cos_pi_4*q1");
  let("A", "a0 + b0");
  let("G", "p0 + q0");
  const std::vector<std::pair<Slot, std::string>> formulas{
      {Slot::re(0), "(A + G)*s"},
      {Slot::re(4), "(A - G)*s"},
      {Slot::re(2), "(a0 - b0)*s"},
      {Slot::im(2), "0 - s*(p0 - q0)"},
      {Slot::re(1), "(a1 + (u - v))*s"},
      {Slot::im(1), "0 - s*(b1 + (u + v))"},
      {Slot::re(3), "(a1 - (u - v))*s"},
      {Slot::im(3), "0 - s*((u + v) - b1)"},
  };
  for (const auto& [slot, text] : formulas) expect_output(K, X, slot, text, b);

  write_spectrum(K, X, imag_slots({1, 2, 3}));
  // 20 additions and subtractions, 3 subtractions from zero; 2 products, 8 scale products.
  return expect_counts(expect_steps(K.finish(), 2, 2, 0), 20 + 3, 2 + 8);
}
