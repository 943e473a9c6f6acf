// Real forward DFT of length 39 into CCS, Pack and Perm: GoodThomas_13x3_R
// (schemes/rader_factor_real.h). Module t = 0, 1, 2 takes a[j] =
// x[(3*j + 13*t) mod 39] and runs RaderWinograd_13_R with the root w13^3
// (g = 2; schemes/rader_winograd_13_real_rotated.h): the operations of the plain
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
#include "recipes/dft_real_fwd/length_39.h"
#include "schemes/rader_winograd_13_real_rotated.h"
#include "schemes/written_module.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return RaderRealConstant{name, rader_winograd_13_rotated_constant(3, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("ki1", "0.28694259545128514", -1),
      c("kr1", "0.5279915321544382", -1),
      c("ki2", "0.29376443202296976"),
      c("kr2", "0.5242266395265821"),
      c("kr3", "0.5751407294740031"),
      c("ki3", "0.1741386011521359"),
      c("kr4", "0.42763404682657274"),
      c("ki4", "0.42218506973345193"),
      c("kr5", "0.28014839573478495", -1),
      c("ki5", "0.5316276774946329"),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

}  // namespace

RaderFactorReal good_thomas_13x3_r() {
  RaderFactorReal k;
  k.p = 13, k.q = 3;
  k.constants = constants();
  k.rsqrt64 = "0.16012815380508713", k.recip64 = "0.02564102564102564";
  k.rsqrt32 = "0.16012815", k.recip32 = "0.025641026";
  k.rader = rader_winograd_13_rotated(3, {4, 6});
  k.column_real = written_real(direct_symmetric3_r_written("half", "c3"));
  k.column_complex = direct_symmetric3_complex("half", "c3");
  k.groups = {"A", "B", "C"};
  k.negated = {1, 4, 7, 8, 10, 11, 12, 13, 14, 17, 18};
  // 149 products, 310 additions and subtractions; in 32f 111 steps rounded
  // once and 2 outputs scaled in double.
  k.products = 149, k.sums = 310, k.steps = 113, k.double_scaled = 2;
  return k;
}

namespace {

KernelSpec length39(Format fmt, Prec p) {
  return rader_factor_real_kernel(good_thomas_13x3_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x3_R");
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 39, QFX_RECIPE, length39);

}  // namespace
}  // namespace qfxgen
