// Real forward DFT of length 32 into CCS, Pack and Perm: SplitRadixReal with
// SplitRadixReal_8 on each residue class modulo 4, then one level of
// twiddles and butterflies:
//   j | T2 = w^(2j)*M2     | T1 = w^j*M1        | T3 = w^(3j)*M3
//   1 | rotation, pi/8     | rotation, pi/16    | rotation, 3*pi/16
//   2 | pi/4, two products | rotation, pi/8     | rotation, 3*pi/8
//   3 | rotation, 3*pi/8   | rotation, 3*pi/16  | rotation, 9*pi/16
//   4 | pi/2, no product   | pi/4, one product  | 3*pi/4, one product
// In 32f: 28 steps (12 products by cos(pi/4), 16 rotation components), each
// rounded once; no output is scaled in double.
// Table: cos(pi/4), cos(pi/8), sin(pi/8), cos(pi/16), sin(pi/16),
// cos(3*pi/16), sin(3*pi/16), then the scale values.
#include <stdexcept>

#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealForward, 32) {
  RealKernel K(Family::RealForward, fmt, 32, p, QFX_RECIPE, "SplitRadixReal");
  split_radix_r_constants(
      K, 32, {"cos_pi_4", "cos_pi_8", "sin_pi_8", "cos_pi_16", "sin_pi_16", "cos_3pi_16", "sin_3pi_16"},
      {"0.70710678118654757", "0.92387953251128674", "0.38268343236508978", "0.98078528040323043",
       "0.19509032201612828", "0.83146961230254524", "0.55557023301960218"});
  real_scale_entries(K, {"0.17677669529663687"}, {"0.1767766923"});
  const std::vector<HeldValue> x = real_inputs(K);
  const SplitRadixRParts P = split_radix_r_parts(K, x);

  // The row j = 3, written out: T2 by 3*pi/8 (cosine and sine of pi/8
  // exchanged), T1 by 3*pi/16, T3 by 9*pi/16 = pi/2 + pi/16, formed as the
  // rotation by pi/16 times -i with both components carried reversed, so
  // that G and H subtract them.
  Bindings b;
  auto bind = [&](const std::string& name, const HeldValue& c) {
    if (c.neg) throw std::runtime_error("length 32: " + name + " is carried reversed");
    b[name] = c.v.node;
  };
  bind("M0r", P.M[0][3].re), bind("M0n", nim(P.M[0][3]));
  bind("M2r", P.M[2][3].re), bind("M2n", nim(P.M[2][3]));
  bind("M1r", P.M[1][3].re), bind("M1n", nim(P.M[1][3]));
  bind("M3r", P.M[3][3].re), bind("M3n", nim(P.M[3][3]));
  expect_value(K, "T2r[3]", P.T2[3].re, "sin_pi_8*M2r - cos_pi_8*M2n", false, b);
  expect_value(K, "T2n[3]", nim(P.T2[3]), "cos_pi_8*M2r + sin_pi_8*M2n", false, b);
  expect_value(K, "T1r[3]", P.T1[3].re, "cos_3pi_16*M1r - sin_3pi_16*M1n", false, b);
  expect_value(K, "T1n[3]", nim(P.T1[3]), "sin_3pi_16*M1r + cos_3pi_16*M1n", false, b);
  expect_value(K, "T3r[3]", P.T3[3].re, "sin_pi_16*M3r + cos_pi_16*M3n", true, b);
  expect_value(K, "T3n[3]", nim(P.T3[3]), "sin_pi_16*M3n - cos_pi_16*M3r", true, b);
  auto let = [&](const std::string& name, const std::string& formula) { b[name] = K.value(formula, b); };
  let("T2r", "sin_pi_8*M2r - cos_pi_8*M2n"), let("T2n", "cos_pi_8*M2r + sin_pi_8*M2n");
  let("T1r", "cos_3pi_16*M1r - sin_3pi_16*M1n"), let("T1n", "sin_3pi_16*M1r + cos_3pi_16*M1n");
  let("T3r_rev", "sin_pi_16*M3r + cos_pi_16*M3n"), let("T3n_rev", "sin_pi_16*M3n - cos_pi_16*M3r");
  let("Ar", "M0r + T2r"), let("An", "M0n + T2n"), let("Br", "M0r - T2r"), let("Bn_rev", "T2n - M0n");
  let("Gr", "T1r - T3r_rev"), let("Gn_rev", "T3n_rev - T1n"), let("Hr", "T1r + T3r_rev"), let("Hn", "T1n + T3n_rev");
  const std::vector<std::pair<Slot, std::string>> row3{
      {Slot::re(3), "(Ar + Gr)*s"},       {Slot::im(3), "(Gn_rev - An)*s"},
      {Slot::re(13), "(Ar - Gr)*s"},      {Slot::im(13), "(An + Gn_rev)*s"},
      {Slot::re(11), "(Br - Hn)*s"},      {Slot::im(11), "(Bn_rev - Hr)*s"},
      {Slot::re(5), "(Br + Hn)*s"},       {Slot::im(5), "0 - s*(Bn_rev + Hr)"},
  };
  for (const auto& [slot, text] : row3) expect_output(K, P.out, slot, text, b);

  write_spectrum(K, P.out, imag_slots({1, 2, 4, 5, 6, 7, 8, 12, 14, 15}));
  // 158 additions and subtractions (80 in the modules), 10 subtractions from
  // zero; 44 products (8 rotations, 12 by cos(pi/4)), 32 scale products.
  return expect_counts(expect_steps(K.finish(), 44, 28, 0), 158 + 10, 44 + 32);
}
