// Hartley transform of length 64: SplitRadixHartley on the levels 64, 32,
// 16, 8, 4 and 2, the pair sums and differences x[n] +- x[64-n] formed once.
// The odd part of each level:
//   4: Y[0] = z[0], no product;
//   8: Z by Butterflies_2, Y[1] = Z[1] rotated by pi/4;
//   16: Z by the 4-point DFT, Y[k] = Z[k] rotated by 2*pi*k/16;
//   32: shifted: S[m] = z[m] + z[m+4], D[m] = (z[m] - z[m+4]) rotated by
//     2*pi*(4m+1)/32, then the 4-point DFTs of S and D give Y[2k] and
//     Y[2k+1], each rotated by 2*pi*k/16;
//   64: Z by the radix-2 16-point DFT, Y[k] = Z[k] rotated by 2*pi*k/64.
// A rotation by an odd multiple of pi/4 takes the two products c*a and c*b,
// each rounded alone in 32f; every other rotation is one step per
// component. 134 products: 22 by cos(pi/4) and 28 rotations of four.
// Table: cos(pi/4), cos(pi/8), sin(pi/8), cos(pi/16), sin(pi/16),
// sin(3*pi/16), cos(3*pi/16), the cosines and sines of pi/32, 3*pi/32,
// 5*pi/32 and 7*pi/32, then 1/8, 1/64, 1.
#include "schemes/hartley.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(Hartley, 64) {
  RealKernel K(Family::Hartley, Format::CCS, 64, p, QFX_RECIPE, "SplitRadixHartley");
  split_radix_r_constants(K, 64,
                          {"cos_pi_4", "cos_pi_8", "sin_pi_8", "cos_pi_16", "sin_pi_16", "sin_3pi_16", "cos_3pi_16",
                           "cos_pi_32", "sin_pi_32", "cos_3pi_32", "sin_3pi_32", "cos_5pi_32", "sin_5pi_32",
                           "cos_7pi_32", "sin_7pi_32"},
                          {"0.70710678118654757", "0.92387953251128674", "0.38268343236508978",
                           "0.98078528040323043", "0.19509032201612828", "0.55557023301960218",
                           "0.83146961230254524", "0.99518472667219693", "0.098017140329560604",
                           "0.95694033573220882", "0.29028467725446239", "0.88192126434835505",
                           "0.47139673682599764", "0.77301045336273699", "0.63439328416364549"});
  HartleyPairs pairs(real_inputs(K));
  SplitRadixHartleyForm form;
  form.shifted = {32};
  write_hartley(K, split_radix_hartley(K, pairs, 64, form));
  // 462 additions and subtractions, 134 products and 64 scale products; in
  // 32f 22 products rounded alone and 56 rotation components.
  return expect_counts(expect_steps(K.finish(), 134, 78, 0), 462, 134 + 64);
}
