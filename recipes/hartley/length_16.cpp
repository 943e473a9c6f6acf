// Hartley transform of length 16 from its cosine and sine sums: the
// real-input module SplitRadixReal_16 (u[n] = x[n] + x[n+8], d[n] = x[n] -
// x[n+8]; the even bins from a[n] = u[n] + u[n+4], b[n] = u[n] - u[n+4] and
// e1 = c8*b[1], e3 = c8*b[3]; the odd bins from f2 = c8*d[2], f6 = c8*d[6]
// and the rotations R1, I1 (pi/8) and R3, I3 (3*pi/8)), then the last step
// H[k] = C[k] + S[k], H[16-k] = C[k] - S[k]. The sums are exactly the real
// forward kernel's bins (C = Re X[k], S = -Im X[k]). In 32f the four
// products by c8 are each rounded alone and each rotation value is one step.
// Table: cos(pi/4), cos(pi/8), sin(pi/8), then 1/4, 1/16, 1.
#include "schemes/hartley.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(Hartley, 16) {
  RealKernel K(Family::Hartley, Format::CCS, 16, p, QFX_RECIPE, "SplitRadixReal_16");
  split_radix_r_constants(K, 16, {"cos_pi_4", "cos_pi_8", "sin_pi_8"},
                          {"0.7071067811865476", "0.9238795325112867", "0.3826834323650898"});
  run_hartley_of_spectrum(K, {"SplitRadixReal_16", 16, split_radix_r});
  // 58 additions and subtractions in the module and 14 in the last step;
  // 12 products and 16 scale products; 8 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 12, 8, 0), 72, 12 + 16);
}
