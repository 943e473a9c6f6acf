// Real forward DFT of length 38 into CCS, Pack and Perm: GoodThomas_19x2_R
// (schemes/rader_factor_real.h). Module t = 0, 1 takes a[j] =
// x[(2*j + 19*t) mod 38] (the even and the odd samples) and runs
// RaderWinograd_19_R with the root w19^2 (g = 2; recipes/dft_real_fwd/length_19.cpp
// rotated by schemes/rader_real_rotated.h): the fold over the cosets of
// {1, 7, 11}, the products with the magnitudes of the spectrum B2 of
// w19^(2*2^-q) over 18, the unfold, the signs of B2 carried by the sums.
// Its value Z2 = Z3 + P3r is taken as Z3 - P3r and held negated, and with
// it Zi4 = h*M2 + Z2 as Z2 - h*M2, held negated, so that the module delivers
// Im A[3], A[5] and A[8] reversed and Im A[6] with its own sign. The 2-point
// stage: X[2m] = A_0[m] + A_1[m], X[19] = A_0[0] - A_1[0],
// X[19 - 2m] = conj(A_0[m] - A_1[m]), the reversed imaginary parts taken
// as they come. Im X[1], X[3], X[5], X[6], X[7], X[9], X[10], X[11], X[13],
// X[15], X[16] and X[17] are written 0 - s*v.
// In 32f the 76 steps of each module are rounded once (the sums P2i + F84
// and P1r + R57 formed in double inside their products by q); the 2-point
// stage and every output are single.
// Table: h = 1/2, q = sin(pi/3), s10, c10 = sin, cos(pi/18), s20, c20 =
// sin, cos(pi/9), R0 = 1/18, the pairs R1, I1, R2, I2, I3, R3, R4, I4, R5,
// I5, R6, I6, R7, I7, I8, R8 (2*|Re B2[k]|/18, 2*|Im B2[k]|/18), I9 =
// sqrt(19)/18, qR6, qI6, c40, s40 = cos, sin(2pi/9), qc40, qs40, qs10,
// qc10, qR3, qI3, qc20, qs20 (q times the value named, the double product
// of the stored values); then the scale values. I3, R3, R5, R6 and I8 lie
// one unit below the doubles nearest to their rules, I9 (the double
// quotient of the double square root of 19 by 18) one unit above.
#include "recipes/dft_real_fwd/length_38.h"

#include "modules/rader_winograd/modules.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  return rader_winograd_19_r_rotated_constants(2, {
                                                      {"h"},
                                                      {"q"},
                                                      {"s10"},
                                                      {"c10"},
                                                      {"s20"},
                                                      {"c20"},
                                                      {"R0"},
                                                      {"R1", "0.25181241707905544"},
                                                      {"I1", "0.4137129534343489"},
                                                      {"R2", "0.4798788450919296"},
                                                      {"I2", "0.06545376435166843"},
                                                      {"I3", "0.3937592850674351", -1},
                                                      {"R3", "0.2819956146073024", -1},
                                                      {"R4", "0.37568683358927524"},
                                                      {"I4", "0.3056588037374879"},
                                                      {"R5", "0.41959321637022173", -1},
                                                      {"I5", "0.24188723407956064"},
                                                      {"R6", "0.4733919962377182", -1},
                                                      {"I6", "0.10231284930367265"},
                                                      {"R7", "0.3873109834397322"},
                                                      {"I7", "0.2907887606863707"},
                                                      {"I8", "0.00765469442644897", -1},
                                                      {"R8", "0.4842616099669739"},
                                                      {"I9", "0.24216105241892633", 1},
                                                      {"qR6", "0.40996949469009136"},
                                                      {"qI6", "0.08860552663054953"},
                                                      {"c40"},
                                                      {"s40"},
                                                      {"qc40"},
                                                      {"qs40"},
                                                      {"qs10"},
                                                      {"qc10"},
                                                      {"qR3", "0.24421536600572996"},
                                                      {"qI3", "0.34100554384439735"},
                                                      {"qc20"},
                                                      {"qs20"},
                                                  });
}

}  // namespace

RaderFactorReal good_thomas_19x2_r() {
  RaderFactorReal k;
  k.p = 19, k.q = 2;
  k.constants = constants();
  k.rsqrt64 = "0.16222142113076254", k.recip64 = "0.02631578947368421";
  k.rsqrt32 = "0.16222142", k.recip32 = "0.02631579";
  k.rader = rader_real_rotated(rader_winograd_19_r_form(), 2, rader_winograd_19_r_spectrum(), {3, 5, 8},
                               {"Z2", "Zi4"});
  k.column_real = butterflies_2_r();
  k.column_complex = complex_of(butterflies_2_r());
  k.groups = {"A", "B"};
  k.negated = {1, 3, 5, 6, 7, 9, 10, 11, 13, 15, 16, 17};
  // 216 products, 366 additions and subtractions; in 32f 152 steps, no
  // output scaled in double, 143 additions and 117 subtractions (the 12
  // negations among them) in single, 40 and 78 in double.
  k.products = 216, k.sums = 366, k.steps = 152, k.double_scaled = 0;
  k.split = {143, 117, 40, 78};
  return k;
}

namespace {

KernelSpec length38(Format fmt, Prec p) {
  return rader_factor_real_kernel(good_thomas_19x2_r(), fmt, p, QFX_RECIPE, "GoodThomas_19x2_R");
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 38, QFX_RECIPE, length38);

}  // namespace
}  // namespace qfxgen
