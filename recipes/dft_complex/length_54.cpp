// Complex DFT of length 54, both directions and precisions, each with a twin
// for misaligned arrays. Every 3-point module: s = b + c, Y0 = a + s,
// t = a - 0.5*s, d = sin(pi/3)*(b - c); outputs 1, 2 = t -/+ i*d for the
// root w3 (exchanged for w3^2).
//
// 32fc: CooleyTukey_18x3 (FourLaneSplit), decimation in frequency.
// 1. Lane r (r = 0, 1, 2) holds the residue class x[3s + r], s = 0..17
//    (lane 3 reads x[3s + 3], x[54] as +0.0; it never reaches an output).
// 2. The 18-point level, GoodThomas_2x9 per lane
//    (modules/good_thomas/modules.h): Butterflies_2 on (V_s, V_(s+9)),
//    then two CooleyTukey_3x3 with the root w9^2 (inverse w9^-2), the
//    butterfly differences entering negated where 2m mod 18 >= 9, the
//    twiddles nu, nu^2, nu^4 as full complex products; bin
//    (9*k1 + 2*K) mod 18.
// 3. 4x4 transposes: per class the bins 0..3, 4..7, 8..11, 12..15 and
//    16, 17 (lanes 2, 3 zero).
// 4. Twiddles w54^(r*k) on the classes 1 and 2 as full complex products in
//    every lane (bin 0 by 1 and +0.0); the class-0 vectors of the bins 16, 17
//    by (1, 1, 0, 0).
// 5. DirectSymmetric_3 over r (root w3, inverse w3^2): X[k + 18*k'].
// Table: 0.5, sin(pi/3), the rows of nu, nu^2, nu^4 (cosine, sine with the
// sign of the direction), per group of four bins the rows of r = 1 and
// r = 2, (1, 1, 0, 0) before the last group; 1/sqrt(54), 1/54, 1.
//
// 64fc: GoodThomas_2x27 (RealCoefficientForm): Butterflies_2 on
// (x[2m mod 54], x[(2m + 27) mod 54]), then CooleyTukey_3x3x3 with the root
// w27^2 (inverse w27^-2; modules/cooley_tukey/length_27.cpp) on the sums
// and on the differences; X[(27*k1 + 2*K) mod 54] = Y_k1[K], each pair
// X[k], X[54 - k] = R +/- i*I (inverse R -/+ i*I) after the lane exchange
// and the sign mask, or, for K = 9 and 18, t +/- i*sin(pi/3)*(T1 - T2) from
// the exchanged difference and (-sin(pi/3), +sin(pi/3)). Forward and inverse
// form the same sums: inverse X[k] is forward X[(54 - k) mod 54].
// Table: (1, 1), 0.5, sin(pi/3), cos(phi_c), sin(phi_c) for
// c = 3, 6, 1, 4, 7, 2, 5, 8 (phi_c the angle 4pi*c/27 reduced into the
// first quadrant), the sign mask, (-sin(pi/3), +sin(pi/3)), 1/sqrt(54), 1/54.
#include <string>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/good_thomas/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::string row(const char* part, int r, int group) {
  return part + std::to_string(r) + "_" + std::to_string(group);
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(54, F32) {
  ComplexKernel d(54, dir, Prec::F32);
  d.scheme = "CooleyTukey_18x3 (GoodThomas_2x9 of Butterflies_2 and CooleyTukey_3x3; DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  const float sg = fwd ? -1.0f : 1.0f;
  // The rows of nu = w9^2 (inverse w9^-2), nu^2 and nu^4, as printed for
  // each direction.
  auto nu = [&](const std::string& nm, int e, const char* c, const char* s) {
    return std::vector<TableEntry>{printed_lanes(fl_broadcast("c" + nm, cos2pi_f32(e, 9)), {c, c, c, c}),
                                   printed_lanes(fl_broadcast("s" + nm, sg * sin2pi_f32(e, 9)), {s, s, s, s})};
  };
  d.constants = {fl_broadcast("half", 0.5f), fl_broadcast("s3", sin2pi_f32(1, 6))};
  for (const auto& e : {nu("nu", 2, "0.17364818", fwd ? "-0.98480773" : "0.98480773"),
                        nu("nu2", 4, "-0.93969262", fwd ? "-0.34202015" : "0.34202015"),
                        nu("nu4", 8, "0.76604444", fwd ? "0.64278764" : "-0.64278764")})
    d.constants.insert(d.constants.end(), e.begin(), e.end());
  for (int g = 0; g < 5; ++g) {
    if (g == 4) d.constants.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 0.0, 0.0}});
    for (int r : {1, 2}) {
      d.constants.push_back(fl_cos_row(row("C", r, g), 54, r, 4 * g, 18));
      d.constants.push_back(fl_sin_row(row("S", r, g), 54, r, 4 * g, dir, 18));
    }
  }
  FourLaneChain ch;
  ch.n = 54;
  ch.p = 18;
  ch.q = 3;
  ch.first = fl_good_thomas_2x9(dir, "half", "s3", {{{"cnu", "snu"}, {"cnu2", "snu2"}, {"cnu4", "snu4"}}});
  ch.second = fl_direct_symmetric(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"s3"}, {}}, dir);
  ch.spare_lanes_read_on = true;
  ch.rows = [](int r, int g) { return std::make_pair(row("C", r, g), row("S", r, g)); };
  ch.mask = "mask";
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 276 four-lane additions and subtractions; 169 four-lane multiplications
  // (27 scale, 34 by 0.5, 34 by sin(pi/3), 32 for the twiddles of length 9,
  // 40 for those of length 54, 2 by (1, 1, 0, 0)).
  return d.counts(4 * 276, 4 * 169);
}

QFX_COMPLEX_RECIPE_FOR(54, F64) {
  ComplexKernel d(54, dir, Prec::F64);
  d.scheme = "GoodThomas_2x27 (Butterflies_2, CooleyTukey_3x3x3 of DirectSymmetric_3)";
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  d.constants = {real_pair("half", 0.5), real_pair("s3", s3)};
  for (int c : {3, 6, 1, 4, 7, 2, 5, 8}) {
    // phi_c = 2pi*(2c/27 - q/4), q the number of quarter turns in 4pi*c/27.
    const int q = 8 * c / 27, m = 8 * c - 27 * q;
    d.constants.push_back(real_pair("cos(phi" + std::to_string(c) + ")", cos2pi_f64(m, 108)));
    d.constants.push_back(real_pair("sin(phi" + std::to_string(c) + ")", sin2pi_f64(m, 108)));
  }
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("i*s3", s3));
  d.printed_rsqrt = "0.13608276348795434";
  d.printed_recip = "0.018518518518518517";
  GoodThomasForm f = good_thomas_form(butterflies_2_module(), cooley_tukey_3x3x3_module("half", "s3", "i*s3"));
  set_good_thomas(d, f);
  // 434 two-lane additions and subtractions; 274 two-lane multiplications
  // (54 scale, 54 by 0.5, 52 by sin(pi/3), 2 by (-sin(pi/3), +sin(pi/3)),
  // 112 for twiddles).
  return d.counts(2 * 434, 2 * 274);
}
