// Real forward DFT of length 16 into CCS, Pack and Perm: SplitRadixReal_16,
// Butterflies_4_R on each residue class modulo 4; twiddles w^2 (angle pi/4,
// two products), w (rotation by pi/8) and w^3 (rotation by 3*pi/8, the
// cosine and sine of pi/8 exchanged) at j = 1; the products u = c*M1[2] and
// v = c*M3[2] at j = 2. In 32f each product by c and each rotation component
// is one step, rounded once; every other operation is single precision.
// Table: c = cos(pi/4), C = cos(pi/8), S = sin(pi/8), then the scale values.
//
// The module's values are written out below as the kernel's formulas and
// checked against the scheme builder: the same operations on the same
// operands, and the same output forms (s*v or 0 - s*v). B's negated
// imaginary part is carried reversed, as (p + q) - a3, and H's as T3n - T1n.
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealForward, 16) {
  RealKernel K(Family::RealForward, fmt, 16, p, QFX_RECIPE, "SplitRadixReal_16");
  split_radix_r_constants(K, 16, {"cos_pi_4", "cos_pi_8", "sin_pi_8"},
                          {"0.70710678118654757", "0.92387953251128674", "0.38268343236508978"});
  const std::vector<HeldValue> x = real_inputs(K);
  const RealSpectrum X = split_radix_r(K, x);

  Bindings b;
  for (int i = 0; i < 16; ++i) b["y" + std::to_string(i)] = x[i].v.node;
  auto let = [&](const std::string& name, const std::string& formula) { b[name] = K.value(formula, b); };
  // Class 0, 2, 1, 3 by Butterflies_4_R.
  let("a0", "y0 + y8"), let("a1", "y0 - y8"), let("a2", "y4 + y12"), let("a3", "y4 - y12");
  let("M0_0", "a0 + a2"), let("M0_2", "a0 - a2");
  let("b0", "y2 + y10"), let("b1", "y2 - y10"), let("b2", "y6 + y14"), let("b3", "y6 - y14");
  let("M2_0", "b0 + b2"), let("M2_2", "b0 - b2");
  let("d0", "y1 + y9"), let("d1", "y1 - y9"), let("d2", "y5 + y13"), let("d3", "y5 - y13");
  let("M1_0", "d0 + d2"), let("M1_2", "d0 - d2");
  let("e0", "y3 + y11"), let("e1", "y3 - y11"), let("e2", "y7 + y15"), let("e3", "y7 - y15");
  let("M3_0", "e0 + e2"), let("M3_2", "e0 - e2");
  // Twiddles.
  let("p", "cos_pi_4*b1"), let("q", "cos_pi_4*b3");
  let("T1r", "cos_pi_8*d1 - sin_pi_8*d3"), let("T1n", "sin_pi_8*d1 + cos_pi_8*d3");
  let("T3r", "sin_pi_8*e1 - cos_pi_8*e3"), let("T3n", "cos_pi_8*e1 + sin_pi_8*e3");
  let("u", "cos_pi_4*M1_2"), let("v", "cos_pi_4*M3_2");
  // Butterflies.
  let("A", "M0_0 + M2_0"), let("G", "M1_0 + M3_0");
  let("Ar", "a1 + (p - q)"), let("An", "a3 + (p + q)"), let("Br", "a1 - (p - q)"), let("Bn_rev", "(p + q) - a3");
  let("Gr", "T1r + T3r"), let("Gn", "T1n + T3n"), let("Hr", "T1r - T3r"), let("Hn_rev", "T3n - T1n");
  const std::vector<std::pair<Slot, std::string>> formulas{
      {Slot::re(0), "(A + G)*s"},
      {Slot::re(8), "(A - G)*s"},
      {Slot::re(4), "(M0_0 - M2_0)*s"},
      {Slot::im(4), "0 - s*(M1_0 - M3_0)"},
      {Slot::re(2), "(M0_2 + (u - v))*s"},
      {Slot::im(2), "0 - s*(M2_2 + (u + v))"},
      {Slot::re(6), "(M0_2 - (u - v))*s"},
      {Slot::im(6), "0 - s*((u + v) - M2_2)"},
      {Slot::re(1), "(Ar + Gr)*s"},
      {Slot::im(1), "0 - s*(An + Gn)"},
      {Slot::re(7), "(Ar - Gr)*s"},
      {Slot::im(7), "0 - s*(Gn - An)"},
      {Slot::re(5), "(Br + Hn_rev)*s"},
      {Slot::im(5), "(Bn_rev - Hr)*s"},
      {Slot::re(3), "(Br - Hn_rev)*s"},
      {Slot::im(3), "0 - s*(Bn_rev + Hr)"},
  };
  for (const auto& [slot, text] : formulas) expect_output(K, X, slot, text, b);

  write_spectrum(K, X, imag_slots({1, 2, 3, 4, 6, 7}));
  // 58 additions and subtractions, 6 subtractions from zero; 12 products
  // (two rotations of four), 16 scale products; 8 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 12, 8, 0), 58 + 6, 12 + 16);
}
