// Real inverse DFT of length 64 from CCS, Pack and Perm: the inner bins
// doubled by the table's 2.0, then CooleyTukey_64_H, then the scale.
// CooleyTukey_64_H is the split step of length 64 whose odd part is the
// quarter form (the quarter sequence D[1], D[5], .., D[29], conj D[31],
// conj D[27], .., conj D[3], a 16-point inverse DFT by radix 2, the output
// twiddles w_64^n for n = 1..15); its even half is a split step of length 32
// over CooleyTukey_16_H (the bins 0 mod 4) whose odd part, on the bins
// 2 mod 4, is the pair form: P_j = Y_j + conj Y_(16-j) and
// M_j = (Y_j - conj Y_(16-j)) w_32^j for Y_j = D[2j], j = 1, 3, 5, 7, each
// by the 16-point quarter form, giving the even and the odd outputs.
// In 32f each product by c is a step of its own and each part of a
// four-product rotation is one step, rounded once; every other operation is
// single precision.
// Table: 2.0, c, cos and sin of pi/8, pi/16, 3pi/16 (sine first), pi/32,
// 7pi/32 (sine first), 5pi/32, 3pi/32 (sine first), 0.125, 0.015625, 1 in
// 64f; the fifteen transform constants as doubles, then 2.0 and the scales
// as singles in 32f.
#include "modules/split_radix/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 64) {
  RealKernel K(Family::RealInverse, fmt, 64, p, QFX_RECIPE, "CooleyTukey_64_H");
  real_inverse_table(K, split_radix_64_h_constants());
  real_scale_entries(K, {"0.125", "0.015625"}, {"0.125", "0.015625"});
  const HermitianSpectrum S = read_half_spectrum(K);
  const std::vector<HeldComplex>& Y = S.bins;
  const std::vector<HeldValue> x = split_radix_h(K, S);

  // The pair (2, 30) and its rotation M_1, one step per part; the output
  // twiddle z_1 and the outputs x[1], x[33] that join it to E[1].
  Bindings b = split_radix_h_bindings(S);
  auto let = [&](const std::string& name, const std::string& formula) {
    b[name] = expect_formed(K, name, formula, b);
  };
  let("P1re", "D2re + D30re"), let("P1im", "D2im - D30im");
  let("dre", "D2re - D30re"), let("dim", "D2im + D30im");
  let("M1re", "cos_pi_16*dre - sin_pi_16*dim"), let("M1im", "sin_pi_16*dre + cos_pi_16*dim");
  const std::vector<HeldValue> E = hermitian_split_step(K, spectrum_part(S, 32, 0, 2), {"", 32, split_radix_h},
                                                        OddBinForm::Pair);
  b["E1"] = E[1].v.node;
  std::vector<HeldComplex> a;
  for (int m = 0; m < 16; ++m) a.push_back(4 * m + 1 < 32 ? Y[4 * m + 1] : conj(Y[64 - 4 * m - 1]));
  const std::vector<HeldComplex> O = inverse_dft_radix2(K, a);
  if (O[1].re.neg || O[1].im.neg) throw std::runtime_error(K.kernel().name + ": O[1] held negated");
  b["O1re"] = O[1].re.v.node, b["O1im"] = O[1].im.v.node;
  let("z1re", "cos_pi_32*O1re - sin_pi_32*O1im");
  expect_hermitian_value(K, "x[1]", x[1], "E1 + z1re", b);
  expect_hermitian_value(K, "x[33]", x[33], "E1 - z1re", b);

  store_real_outputs(K, x);
  // 400 additions, 134 rotation products (12 in CooleyTukey_16_H, 36 in the
  // pair form, 28 in the 16-point DFT, 58 in the output twiddles), 62
  // doublings, 64 scale products; 78 roundings in 32f.
  return expect_inverse_counts(K.finish(), {400, 134, 62, 64, -1, -1, 78});
}
