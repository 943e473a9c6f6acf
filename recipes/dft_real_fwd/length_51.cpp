// Real forward DFT of length 51 into CCS, Pack and Perm: GoodThomas_17x3_R
// (schemes/good_thomas.h). Module t = 0, 1, 2 takes a[j] =
// x[(3j + 17t) mod 51] and runs RaderWinograd_17_R with the root w17^3
// (g = 3; modules/rader_winograd/length_17.cpp rotated by
// schemes/rader_winograd.h): the operations of the 17-point kernel with
// the magnitudes of the spectrum B3 of w17^(3*3^-q) over 16, the signs
// carried by the sums (B3[8] = -sqrt(17)). The 3-point stage, root w3^2:
// on column 0 DirectSymmetric_3_R, X[0] = a0 + (a1 + a2),
// X[17] = e + i*d with e = a0 - half*(a1 + a2), d = c3*(a1 - a2); on
// columns 1 to 8 the complex DirectSymmetric_3, Y[1] = e + i*d,
// Y[2] = e - i*d. X[(3m + 17h) mod 51] = Y_m[h], a bin above 25 the
// conjugate of X[51 - k]. Im X[2], X[5], X[6], X[8], X[10], X[11], X[12],
// X[13], X[14], X[16], X[18], X[19], X[21], X[22], X[24] and X[25] are
// written 0 - s*v.
// In 32f the 32 steps of each module (its closing rotations included) and
// e, d of the complex columns are rounded once; Re X[17] and Im X[17] are
// steps scaled in double before their one rounding.
// Table: r = cos(pi/4), co = cos(pi/8), si = sin(pi/8), k0 = 1/16, kr1,
// ki1, ..., kr7, ki7 (2*|Re B3[k]|/16, 2*|Im B3[k]|/16), k8 = sqrt(17)/16,
// half = 1/2, c3 = sin(pi/3), each the double nearest to its rule; then the
// scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(17, 3, k, imag); };
  return {
      {"r", cos2pi_f64(1, 8), "0.7071067811865476"},   {"co", cos2pi_f64(1, 16), "0.9238795325112867"},
      {"si", sin2pi_f64(1, 16), "0.3826834323650898"}, {"k0", B(0, false), "0.0625"},
      {"kr1", B(1, false), "0.4314031601143256"},      {"ki1", B(1, true), "0.281986371024157"},
      {"kr2", B(2, false), "0.023972509657154296"},    {"ki2", B(2, true), "0.51483037864984"},
      {"kr3", B(3, false), "0.4407489637509731"},      {"ki3", B(3, true), "0.26714294104925057"},
      {"kr4", B(4, false), "0.40623178445333147"},     {"ki4", B(4, true), "0.31717619283272513"},
      {"kr5", B(5, false), "0.508427430394848"},       {"ki5", B(5, true), "0.08441888427414843"},
      {"kr6", B(6, false), "0.33572816326715627"},     {"ki6", B(6, true), "0.39103912897466114"},
      {"kr7", B(7, false), "0.4440524091413236"},      {"ki7", B(7, true), "0.2616150950075063"},
      {"k8", B(8, false), "0.2576941016011038"},       {"half", 0.5, "0.5"},
      {"c3", sin2pi_f64(1, 3), "0.8660254037844386"},
  };
}

// DirectSymmetric_3_R with the root w3^2 on the real column: output 1 is
// e + i*d.
WrittenModule direct_3_r_root2() {
  return {3,
          2,
          {"a0", "a1", "a2"},
          {"S = a1 + a2", "Y0 = a0 + S", "e = a0 - half*S", "Dd = a1 - a2", "d = c3*Dd"},
          {"Y0", "e, d"}};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 51) {
  GoodThomasRaderR k;
  k.p = 17, k.q = 3;
  k.constants = constants();
  k.rsqrt64 = "0.14002800840280097", k.recip64 = "0.0196078431372549";
  k.rsqrt32 = "0.14002801", k.recip32 = "0.019607844";
  // Im A[2], A[4], A[6], A[7] and A[8] delivered reversed, as in the
  // 17-point kernel.
  k.rader = rader_winograd_r_module(rader_winograd_17_r_form(), 3, rader_winograd_17_r_spectrum(), {2, 4, 6, 7, 8});
  k.column_real = written_real(direct_3_r_root2());
  k.column_complex = direct_symmetric_3_complex("half", "c3");
  k.groups = {"A", "B", "C"};
  k.negated = {2, 5, 6, 8, 10, 11, 12, 13, 14, 16, 18, 19, 21, 22, 24, 25};
  // 196 products, 448 additions and subtractions; in 32f 130 steps, 2 of
  // them outputs scaled in double.
  k.products = 196, k.sums = 448, k.steps = 130, k.double_scaled = 2;
  return good_thomas_rader_r_kernel(k, fmt, p, QFX_RECIPE, "GoodThomas_17x3_R");
}
