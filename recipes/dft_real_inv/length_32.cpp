// Real inverse DFT of length 32 from CCS, Pack and Perm: the inner bins
// doubled by the table's 2.0, then CooleyTukey_32_H, then the scale.
// CooleyTukey_32_H is the split step of length 32: CooleyTukey_16_H on the
// even bins, and the odd bins by the quarter sequence D[1], D[5], D[9],
// D[13], conj D[15], conj D[11], conj D[7], conj D[3]: an 8-point inverse
// DFT by radix 2 (first-stage factors 1, c*(1 + i), i, c*(-1 + i)), the
// output twiddles w_32^n for n = 1..7 (n = 4 two products by c, the others
// four), and the real part and negated imaginary part of each as the odd-bin
// part of two outputs.
// In 32f each product by c is a step of its own and each part of a
// four-product rotation is one step, rounded once; every other operation is
// single precision.
// Table: 2.0, c, cos(pi/8), sin(pi/8), cos(pi/16), sin(pi/16), sin(3pi/16),
// cos(3pi/16), 1/sqrt(32), 1/32, 1 in 64f; the seven transform constants as
// doubles, then 2.0 and the scales as singles in 32f.
#include "modules/split_radix/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 32) {
  RealKernel K(Family::RealInverse, fmt, 32, p, QFX_RECIPE, "CooleyTukey_32_H");
  real_inverse_table(K, split_radix_32_h_constants());
  real_scale_entries(K, {"0.17677669529663687", "0.03125"}, {"0.17677669", "0.03125"});
  const HermitianSpectrum S = read_half_spectrum(K);
  const std::vector<HeldComplex>& Y = S.bins;
  const std::vector<HeldValue> x = split_radix_h(K, S);

  // The first butterflies pair bin k with bin 16 - k, the rotation z_1 is
  // one step per part, and x[1], x[17] join it to the even half's E[1].
  Bindings b = split_radix_h_bindings(S);
  b["E1"] = split_radix_h(K, spectrum_part(S, 16, 0, 2))[1].v.node;
  auto let = [&](const std::string& name, const std::string& formula) {
    b[name] = expect_formed(K, name, formula, b);
  };
  let("s0re", "D1re + D15re"), let("s0im", "D1im - D15im");
  let("d0re", "D1re - D15re"), let("d0im", "D1im + D15im");
  let("d3re", "D13re - D3re"), let("d3im", "D13im + D3im");
  let("p3", "cos_pi_4*d3re"), let("q3", "cos_pi_4*d3im");
  const std::vector<HeldComplex> O = inverse_dft_radix2(
      K, {Y[1], Y[5], Y[9], Y[13], conj(Y[15]), conj(Y[11]), conj(Y[7]), conj(Y[3])});
  if (O[1].re.neg || O[1].im.neg) throw std::runtime_error(K.kernel().name + ": O[1] held negated");
  b["O1re"] = O[1].re.v.node, b["O1im"] = O[1].im.v.node;
  let("z1re", "cos_pi_16*O1re - sin_pi_16*O1im");
  expect_hermitian_value(K, "x[1]", x[1], "E1 + z1re", b);
  expect_hermitian_value(K, "x[17]", x[17], "E1 - z1re", b);

  store_real_outputs(K, x);
  // 156 additions, 42 rotation products (12 in CooleyTukey_16_H, 4 in the
  // 8-point DFT, 26 in the output twiddles), 30 doublings, 32 scale products;
  // 26 roundings in 32f.
  return expect_inverse_counts(K.finish(), {156, 42, 30, 32, -1, -1, 26});
}
