// Real forward DFT of length 21 into CCS, Pack and Perm: GoodThomas_7x3_R.
// Stage 1, DirectSymmetric_7_R with the root w7^3 on a_j = x[(3*j + 7*n2)
// mod 21], n2 = 0, 1, 2, with P1 = a1 + a6, P2 = a5 + a2, P3 = a4 + a3,
// D1 = a1 - a6, D2 = a5 - a2, D3 = a4 - a3:
//   A = ((P1 + P2) + P3) + a0;
//   R1 = a0 - c1*P1 + c2*P2 - c3*P3, I1 = s3*D3 - s1*D1 - s2*D2;
//   R2 = c2*P1 - c3*P2 - c1*P3 + a0, I2 = s2*D1 - s3*D2 - s1*D3;
//   R3 = a0 - c3*P1 - c1*P2 + c2*P3, J3 = s3*D1 + s1*D2 + s2*D3;
// outputs 1, 2, 3 = R1 + i*I1, R2 + i*I2, R3 - i*J3: the formulas of the
// real forward kernel of length 7 for its bins 3, 6 and 2, the sine sum of
// the conjugate bin 6 reordered from its first added term.
// Column 0, DirectSymmetric_3_R (root w3): Re X[0] = A0 + (A1 + A2),
// Re X[7] = A0 - 0.5*(A1 + A2), Im X[7] written 0 - s*((A1 - A2)*h).
// Columns 1, 2, 3, the complex DirectSymmetric_3 (root w3): M = r0 -
// 0.5*(r1 + r2), N = i0 - 0.5*(i1 + i2), T = (i1 - i2)*h, U = (r1 - r2)*h;
// Y0 = z0 + (z1 + z2), Y1 = (M + T) + i*(N - U), Y2 = (M - T) + i*(N + U).
// Column 3 carries its imaginary parts negated (j = J3): the sums j1 + j2
// and j0 + (j1 + j2), and N = 0.5*(j1 + j2) - j0, T = (j2 - j1)*h.
// Output k = (3*k1 + 7*k2) mod 21; above 10 the conjugate of X[21 - k]:
// Im X[1], Im X[4], Im X[5], Im X[7], Im X[8] and Im X[9] are written
// 0 - s*v.
// In 32f R1, I1, R2, I2, R3, J3 of stage 1 and M, N, T, U of columns 1 to
// 3 are steps rounded once; Re X[7] and Im X[7] are steps scaled (and
// negated) in double before their one rounding; every other sum, scale
// product and subtraction from zero is in single precision.
// Constants: c1 = cos(pi/7) (C3_7), c2 = cos(2*pi/7) (C1_7), c3 =
// cos(3*pi/7) (C2_7), s3 = sin(3*pi/7) (S2_7), s1 = sin(pi/7) (S3_7),
// s2 = sin(2*pi/7) (S1_7), 0.5 (C1), h = sin(pi/3) (S1), in that order,
// then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 21) {
  RealKernel K(Family::RealForward, fmt, 21, p, QFX_RECIPE, "GoodThomas_7x3_R");
  DirectSymmetricR::add_constants(K, 7, {"C3", "C1", "C2", "S2", "S3", "S1"},
                                  {"0.9009688679024191", "0.6234898018587335", "0.2225209339563144",
                                   "0.9749279121818236", "0.4338837391175581", "0.7818314824680298"},
                                  "_7");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  real_scale_entries(K, {"0.2182178902359924"});
  run_real_forward(K, good_thomas_r_module(good_thomas_7x3_r(ConjugateForm::Reordered)),
                   imag_slots({1, 4, 5, 7, 8, 9}));
  // 68 products, 112 additions and 6 subtractions from zero, 21 scale
  // products; in 32f 32 steps, 2 of them scaled in double.
  return expect_counts(expect_steps(K.finish(), 68, 32, 2), 112 + 6, 68 + 21);
}
