// Real inverse DFT of length 8 from CCS, Pack and Perm: the inner bins
// doubled by the table's 2.0, then CooleyTukey_8_H (the 4-point module on
// X[0], D[2], X[4]; the odd bins D[1], conj D[3] by a 2-point inverse DFT and
// the rotation by w_8, two products by c = cos(pi/4)), then the scale.
// In 32f the products p and q are steps of their own, each rounded at once;
// every other operation is single precision.
// Table: 2.0, c, 1/sqrt(8), 1/8, 1 in 64f; c, then 2.0 and the scales as
// singles in 32f.
//
// The module's values are written out below as the kernel's formulas and
// checked against the scheme builder: the same operations on the same
// operands.
#include "modules/split_radix/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 8) {
  RealKernel K(Family::RealInverse, fmt, 8, p, QFX_RECIPE, "CooleyTukey_8_H");
  real_inverse_table(K, split_radix_8_h_constants());
  real_scale_entries(K, {"0.35355339059327373", "0.125"}, {"0.35355338", "0.125"});
  const HermitianSpectrum S = read_half_spectrum(K);
  const std::vector<HeldValue> x = split_radix_h(K, S);

  Bindings b = split_radix_h_bindings(S);
  auto let = [&](const std::string& name, const std::string& formula) { b[name] = K.value(formula, b); };
  // Even half, Butterflies_4_H on X[0], D[2], X[4].
  let("a", "X0 + X4"), let("b", "X0 - X4");
  let("E0", "a + D2re"), let("E2", "a - D2re"), let("E1", "b - D2im"), let("E3", "b + D2im");
  // Odd part: O0 = D[1] + conj D[3], O1 = D[1] - conj D[3], z1 = w_8 O1.
  let("ReO0", "D1re + D3re"), let("ImO0", "D1im - D3im");
  let("ReO1", "D1re - D3re"), let("ImO1", "D1im + D3im");
  let("p", "cos_pi_4*ReO1"), let("q", "cos_pi_4*ImO1");
  const char* outputs[8] = {"E0 + ReO0", "E1 + (p - q)", "E2 - ImO0", "E3 - (p + q)",
                            "E0 - ReO0", "E1 - (p - q)", "E2 + ImO0", "E3 + (p + q)"};
  for (int n = 0; n < 8; ++n) expect_hermitian_value(K, "x[" + std::to_string(n) + "]", x[n], outputs[n], b);

  store_real_outputs(K, x);
  // 20 additions, 2 products by c, 6 doublings, 8 scale products; 2
  // roundings in 32f.
  return expect_inverse_counts(K.finish(), {20, 2, 6, 8, -1, -1, 2});
}
