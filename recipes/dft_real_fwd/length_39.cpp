// Real forward DFT of length 39 into CCS, Pack and Perm: GoodThomas_13x3_R
// (schemes/good_thomas.h). Module t = 0, 1, 2 takes a[j] =
// x[(3*j + 13*t) mod 39] and runs RaderWinograd_13_R with the root w13^3
// (g = 2; modules/rader_winograd/length_13.cpp): the operations of the plain
// module with the magnitudes of the spectrum B of w13^(3*g^-q) over 12, the
// signs carried by its sums; it delivers Im A[4] and Im A[6] negated.
// The 3-point stage, root w3: on column 0 DirectSymmetric_3_R,
// Y[0] = a + (b + e), Re Y[1] = a - half*(b + e), Im Y[1] =
// -(c3*(b - e)); on columns 1 to 6 the complex DirectSymmetric_3,
// z = a - half*(b + e), d = c3*(b - e), Y[1] = z - i*d, Y[2] = z + i*d, the
// negated imaginary parts of columns 4 and 6 taken as they come
// (Im z = half*(b + e) - a and Im d = c3*(e - b) of the negated values).
// X[(3*m + 13*h) mod 39] = Y_m[h], a bin above 19 the conjugate of
// X[39 - k]. Im X[1], X[4], X[7], X[8], X[10], X[11], X[12], X[13], X[14],
// X[17] and X[18] are written 0 - s*v.
// In 32f the 29 values of each module with a product and z, d of the
// complex columns are steps rounded once; Re X[13] and Im X[13] are steps
// scaled (and negated) in double before their one rounding.
// Table: half = 1/2, c3 = sin(pi/3), k0 = 1/12, the pairs ki1, kr1, ki2,
// kr2, kr3, ki3, kr4, ki4, kr5, ki5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12), k6 = sqrt(13)/12, h = c3/2, t = c3*c3
// (0.7499999999999999); then the scale values. ki1, kr1, kr5 and k6 lie
// one unit below the doubles nearest to their rules.
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 39) {
  return good_thomas_rader_r_kernel(good_thomas_13x3_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x3_R");
}
