// Hartley transform of length 21 from its cosine and sine sums by
// GoodThomas_R 7 x 3 (factor 7 on the input), then the last step:
//   stage 1: DirectSymmetric_7_R with the root w7^3 on the sequences
//     x[(3*m1 + 7*m2) mod 21], m2 = 0, 1, 2;
//   column 0: DirectSymmetric_3_R (root w3): X[0] = A + (B + C),
//     X[7] = (A - 0.5*(B + C)) - i*h*(B - C);
//   columns 1, 2, 3: the complex DirectSymmetric_3 (root w3), output j of
//     column k1 is X[(3*k1 + 7*j) mod 21];
//   the last step on one bin of each pair (the bins above 10 by their
//     conjugates below), H[0] = X[0]*s.
// Order of the 7-point sums (left free): each output of DirectSymmetric_7_R
// with the root w7^3 is the plain module's output 3*k mod 7 in its own
// order, the pairs in the order of the powers of 5 (a0 = a[1] + a[6],
// a1 = a[5] + a[2], a2 = a[4] + a[3]): Y[0] = ((a0 + a1) + a2) + a[0],
// Re 1 = C1*a0 - C2*a1 - C3*a2 + a[0], Re 2 = a[0] - C2*a0 - C3*a1 + C1*a2,
// Re 3 = a[0] - C3*a0 + C1*a1 - C2*a2, and the sine sums S2*b1 - S1*b0 +
// S3*b2, S2*b0 + S3*b1 + S1*b2, S2*b2 - S3*b0 - S1*b1 (left to right); a
// conjugate output takes the plain formula with the other sign.
// 68 products; in 32f 32 steps, each rounded once.
// Table: |cos(2*pi*j/7)| and sin(2*pi*j/7) for j = 3, 1, 2; 0.5; sin(2*pi/3);
// then 1/sqrt(21), 1/21, 1.
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(Hartley, 21) {
  RealKernel K(Family::Hartley, Format::CCS, 21, p, QFX_RECIPE, "GoodThomas_R 7x3");
  DirectSymmetricR::add_constants(K, 7, {"C3", "C1", "C2", "S3", "S1", "S2"},
                                  {"0.9009688679024191", "0.6234898018587335", "0.2225209339563144",
                                   "0.4338837391175581", "0.7818314824680298", "0.9749279121818236"},
                                  "_7");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  real_scale_entries(K, {"0.2182178902359924"});
  run_hartley_of_spectrum(K, good_thomas_r_module(good_thomas_7x3_r(ConjugateForm::Negated)));
  // 112 additions and subtractions and 20 in the last step; 68 products,
  // 21 scale products; 32 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 68, 32, 0), 132, 68 + 21);
}
