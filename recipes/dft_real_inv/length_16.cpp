// Real inverse DFT of length 16 from CCS, Pack and Perm: the inner bins
// doubled by the table's 2.0, then CooleyTukey_16_H, then the scale.
// CooleyTukey_16_H is the split step of length 16: CooleyTukey_8_H on the
// even bins (X[0], D[2], D[4], D[6], X[8]), and the odd bins by the quarter
// sequence (D[1], D[5], conj D[7], conj D[3]): a 4-point inverse DFT, whose
// outputs O1, O2, O3 take the rotations w_16 (cos and sin of pi/8, four
// products), w_8 (two products by c = cos(pi/4)) and w_16^3 (the cosine and
// sine of pi/8 exchanged); the real part and the negated imaginary part of
// each give the odd-bin part of two outputs.
// In 32f each product by c is a step of its own and each part of a
// four-product rotation is one step, rounded once; every other operation is
// single precision.
// Table: 2.0, c, cos(pi/8), sin(pi/8), 0.25, 0.0625, 1 in 64f; c, cos(pi/8),
// sin(pi/8) as doubles, then 2.0 and the scales as singles in 32f.
//
// The module's values are written out below as the kernel's formulas and
// checked against the scheme builder: the same operations on the same
// operands.
#include "modules/split_radix/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 16) {
  RealKernel K(Family::RealInverse, fmt, 16, p, QFX_RECIPE, "CooleyTukey_16_H");
  real_inverse_table(K, split_radix_16_h_constants());
  real_scale_entries(K, {"0.25", "0.0625"}, {"0.25", "0.0625"});
  const HermitianSpectrum S = read_half_spectrum(K);
  const std::vector<HeldValue> x = split_radix_h(K, S);

  Bindings b = split_radix_h_bindings(S);
  auto let = [&](const std::string& name, const std::string& formula) { b[name] = K.value(formula, b); };
  // Even half: CooleyTukey_8_H on X[0], D[2], D[4], D[6], X[8].
  let("a", "X0 + X8"), let("b", "X0 - X8");
  let("e0", "a + D4re"), let("e2", "a - D4re"), let("e1", "b - D4im"), let("e3", "b + D4im");
  let("f0re", "D2re + D6re"), let("f0im", "D2im - D6im");
  let("f1re", "D2re - D6re"), let("f1im", "D2im + D6im");
  let("pe", "cos_pi_4*f1re"), let("qe", "cos_pi_4*f1im");
  let("E0", "e0 + f0re"), let("E4", "e0 - f0re");
  let("E1", "e1 + (pe - qe)"), let("E5", "e1 - (pe - qe)");
  let("E2", "e2 - f0im"), let("E6", "e2 + f0im");
  let("E3", "e3 - (pe + qe)"), let("E7", "e3 + (pe + qe)");
  // Odd part: quarter sequence D[1], D[5], conj D[7], conj D[3].
  let("s0re", "D1re + D7re"), let("s0im", "D1im - D7im");
  let("s1re", "D5re + D3re"), let("s1im", "D5im - D3im");
  let("d0re", "D1re - D7re"), let("d0im", "D1im + D7im");
  let("e1re", "D5re - D3re"), let("e1im", "D5im + D3im");
  let("O0re", "s0re + s1re"), let("O0im", "s0im + s1im");
  let("O2re", "s0re - s1re"), let("O2im", "s0im - s1im");
  let("O1re", "d0re - e1im"), let("O1im", "d0im + e1re");
  let("O3re", "d0re + e1im"), let("O3im", "d0im - e1re");
  // Twiddles.
  let("z1re", "cos_pi_8*O1re - sin_pi_8*O1im"), let("z1im", "sin_pi_8*O1re + cos_pi_8*O1im");
  let("p", "cos_pi_4*O2re"), let("q", "cos_pi_4*O2im");
  let("z3re", "sin_pi_8*O3re - cos_pi_8*O3im"), let("z3im", "cos_pi_8*O3re + sin_pi_8*O3im");
  const char* outputs[16] = {"E0 + O0re",      "E1 + z1re", "E2 + (p - q)", "E3 + z3re",
                             "E4 - O0im",      "E5 - z1im", "E6 - (p + q)", "E7 - z3im",
                             "E0 - O0re",      "E1 - z1re", "E2 - (p - q)", "E3 - z3re",
                             "E4 + O0im",      "E5 + z1im", "E6 + (p + q)", "E7 + z3im"};
  for (int n = 0; n < 16; ++n) expect_hermitian_value(K, "x[" + std::to_string(n) + "]", x[n], outputs[n], b);

  store_real_outputs(K, x);
  // 58 additions, 12 rotation products (2 in the even half; 4, 2, 4 for z1,
  // z2, z3), 14 doublings, 16 scale products; 8 roundings in 32f.
  return expect_inverse_counts(K.finish(), {58, 12, 14, 16, -1, -1, 8});
}
