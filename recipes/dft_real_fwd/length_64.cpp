// Real forward DFT of length 64 into CCS, Pack and Perm: SplitRadixReal with
// SplitRadixReal_16 on each residue class modulo 4, then one level of
// twiddles and butterflies:
//   j | T2 = w^(2j)*M2     | T1 = w^j*M1        | T3 = w^(3j)*M3
//   1 | rotation, pi/16    | rotation, pi/32    | rotation, 3*pi/32
//   2 | rotation, pi/8     | rotation, pi/16    | rotation, 3*pi/16
//   3 | rotation, 3*pi/16  | rotation, 3*pi/32  | rotation, 9*pi/32
//   4 | pi/4, two products | rotation, pi/8     | rotation, 3*pi/8
//   5 | rotation, 5*pi/16  | rotation, 5*pi/32  | rotation, 15*pi/32
//   6 | rotation, 3*pi/8   | rotation, 3*pi/16  | rotation, 9*pi/16
//   7 | rotation, 7*pi/16  | rotation, 7*pi/32  | rotation, 21*pi/32
//   8 | pi/2, no product   | pi/4, one product  | 3*pi/4, one product
// The module outputs M_r[5] come with their negated imaginary part carried
// reversed (the imaginary part itself, as the 16-point kernel forms Im X[5]),
// so the row j = 5 takes them so. In 32f: 76 steps (20 products by
// cos(pi/4), 56 rotation components), each rounded once; no output is scaled
// in double. Table: cos(pi/4), then the cosine and sine of pi/8, pi/16,
// pi/32, 3*pi/32, 3*pi/16, the sine and cosine of 7*pi/32, the cosine and
// sine of 5*pi/32, then the scale values.
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealForward, 64) {
  RealKernel K(Family::RealForward, fmt, 64, p, QFX_RECIPE, "SplitRadixReal");
  split_radix_r_constants(K, 64,
                          {"cos_pi_4", "cos_pi_8", "sin_pi_8", "cos_pi_16", "sin_pi_16", "cos_pi_32", "sin_pi_32",
                           "cos_3pi_32", "sin_3pi_32", "cos_3pi_16", "sin_3pi_16", "sin_7pi_32", "cos_7pi_32",
                           "cos_5pi_32", "sin_5pi_32"},
                          {"0.70710678118654757", "0.92387953251128674", "0.38268343236508978",
                           "0.98078528040323043", "0.19509032201612828", "0.99518472667219693",
                           "0.098017140329560604", "0.95694033573220882", "0.29028467725446239",
                           "0.83146961230254524", "0.55557023301960218", "0.63439328416364549",
                           "0.77301045336273699", "0.88192126434835505", "0.47139673682599764"});
  const std::vector<HeldValue> x = real_inputs(K);
  const RealSpectrum X = split_radix_r(K, x);
  write_spectrum(K, X, imag_slots({1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24, 27, 28, 29, 30, 31}));
  // 398 additions and subtractions (232 in the modules), 19 subtractions
  // from zero; 132 products (28 rotations, 20 by cos(pi/4)), 64 scale products.
  return expect_counts(expect_steps(K.finish(), 132, 76, 0), 398 + 19, 132 + 64);
}
