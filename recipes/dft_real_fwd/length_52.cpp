// Real forward DFT of length 52 into CCS, Pack and Perm: GoodThomas_13x4_R
// (schemes/rader_factor_real.h). Module t = 0..3 takes a[j] =
// x[(4*j + 13*t) mod 52] and runs RaderWinograd_13_R with the root w13^4
// (g = 2; schemes/rader_winograd_13_real_rotated.h): the operations of the plain
// module with the magnitudes of the spectrum B of w13^(4*g^-q) over 12, the
// signs carried by its sums; it delivers Im A[4] negated.
// The 4-point stage, root w4 = -i: on column 0 Butterflies_4_R,
// X[0] = (A0 + A2) + (A1 + A3), X[26] = (A0 + A2) - (A1 + A3),
// Re X[13] = A0 - A2, Im X[13] = -(A1 - A3); on columns 1 to 6
// Butterflies_4, Z0 = (y0 + y2) + (y1 + y3), Z2 = (y0 + y2) - (y1 + y3),
// Re Z1 = Re(y0 - y2) + Im(y1 - y3), Im Z1 = Im(y0 - y2) - Re(y1 - y3),
// Re Z3 = Re(y0 - y2) - Im(y1 - y3), Im Z3 = Im(y0 - y2) + Re(y1 - y3);
// column 4, whose imaginary parts J = -Im come negated, takes their
// differences the other way round (J2 - J0, J3 - J1, (J1 + J3) - (J0 + J2))
// and carries (J0 + J2) + (J1 + J3) for -Im Z0.
// X[(4*m + 13*h) mod 52] = Y_m[h], a bin above 26 the conjugate of
// X[52 - k]. Im X[1], X[2], X[5], X[6], X[9], X[10], X[13], X[14], X[15],
// X[16], X[18], X[19], X[22] and X[23] are written 0 - s*v.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 4-point stage and every output are single.
// Table: half = 1/2, c3 = sin(pi/3), k0 = 1/12, the pairs ki1, kr1, kr2,
// ki2, kr3, ki3, kr4, ki4, kr5, ki5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12), k6 = sqrt(13)/12, h = c3/2, t = c3*c3
// (0.7499999999999999); then the scale values. ki1, kr1, ki2, ki4, ki5 and
// k6 lie one unit below the doubles nearest to their rules, kr2 one unit
// above.
#include "recipes/dft_real_fwd/length_52.h"
#include "schemes/rader_winograd_13_real_rotated.h"
#include "schemes/written_module.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return RaderRealConstant{name, rader_winograd_13_rotated_constant(4, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("ki1", "0.6007253775544543", -1),
      c("kr1", "0.015496188988565052", -1),
      c("kr2", "0.007705858903092427", +1),
      c("ki2", "0.6008758031820525", -1),
      c("kr3", "0.5751407294740031"),
      c("ki3", "0.1741386011521359"),
      c("kr4", "0.5794400189009605"),
      c("ki4", "0.15924941320823022", -1),
      c("kr5", "0.3203288761978803"),
      c("ki5", "0.5084294662830963", -1),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

// The complex Butterflies_4 with the root -i; `carried`: column 4, whose
// imaginary parts come negated.
WrittenModule butterflies_4(bool carried) {
  if (!carried)
    return {4,
            1,
            {"R0, I0", "R1, I1", "R2, I2", "R3, I3"},
            {"Z0r = (R0 + R2) + (R1 + R3)", "Z0i = (I0 + I2) + (I1 + I3)", "Z1r = (R0 - R2) + (I1 - I3)",
             "Z1i = (I0 - I2) - (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (I0 + I2) - (I1 + I3)",
             "Z3r = (R0 - R2) - (I1 - I3)", "Z3i = (I0 - I2) + (R1 - R3)"},
            {"Z0r, Z0i", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
  return {4,
          1,
          {"R0, -J0", "R1, -J1", "R2, -J2", "R3, -J3"},
          {"Z0r = (R0 + R2) + (R1 + R3)", "v = (J0 + J2) + (J1 + J3)", "Z1r = (R0 - R2) + (J3 - J1)",
           "Z1i = (J2 - J0) - (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (J1 + J3) - (J0 + J2)",
           "Z3r = (R0 - R2) - (J3 - J1)", "Z3i = (J2 - J0) + (R1 - R3)"},
          {"Z0r, -v", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
}

}  // namespace

RaderFactorReal good_thomas_13x4_r() {
  RaderFactorReal k;
  k.p = 13, k.q = 4;
  k.constants = constants();
  k.rsqrt64 = "0.1386750490563073", k.recip64 = "0.019230769230769232";
  k.rsqrt32 = "0.13867505", k.recip32 = "0.01923077";
  k.rader = rader_winograd_13_rotated(4, {4});
  k.column_real = butterflies_4_r();
  k.column_complex = written_complex(butterflies_4(false), {{4, butterflies_4(true)}});
  k.groups = {"A", "B", "C", "D"};
  k.negated = {1, 2, 5, 6, 9, 10, 13, 14, 15, 16, 18, 19, 22, 23};
  // 164 products, 414 additions and subtractions; in 32f 116 steps, no
  // output scaled in double.
  k.products = 164, k.sums = 414, k.steps = 116, k.double_scaled = 0;
  return k;
}

namespace {

KernelSpec length52(Format fmt, Prec p) {
  return rader_factor_real_kernel(good_thomas_13x4_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x4_R");
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 52, QFX_RECIPE, length52);

}  // namespace
}  // namespace qfxgen
