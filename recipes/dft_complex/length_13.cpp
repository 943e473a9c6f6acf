// Complex DFT of length 13.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_13
// (g = 2, a = (x1, x2, x4, x8, x3, x6, x12, x11, x9, x5, x10, x7)): the first
// inner DFT in the form of the single-precision length-12 kernel
// (GoodThomas_4x3), bins (0, 3, 6, 9), (4, 7, 10, 1), (8, 11, 2, 5);
// X0 = A0*1 + x0*1; the complex products with C = B/12 (inverse:
// (-1)^k*C[k]); Y0 += x0*1; the second inner DFT GoodThomas_3x4 with the same
// modules; output m goes to X[2^m mod 13]. Table: 1/2, sqrt(3)/2,
// (1, 0, 0, 0), the real and imaginary lanes of C for each of the three bin
// vectors, then 1/sqrt(13), 1/13, 1.
// 64fc, both directions, with a twin for misaligned arrays: RaderWinograd_13
// (g = 2): a three-point stage on the cosets of {1, 3, 9}, a pair stage
// (c, 13 - c), the last stage, products with the spectrum constants and the
// output parts R, K of every pair, i*K formed once by the exchange and the
// sign mask. The inverse kernel computes the same values and stores at n
// what the forward kernel stores at (13 - n) mod 13. Table (forward): (1, 1),
// 1/2, s = sqrt(3)/2, 1/12, c1, d1, c2, d2, c3, d3, c4, d4, d5, c5, u =
// sqrt(13)*(1/12), s/2, s*s, sign mask, 1/sqrt(13), 1/13, where c_k and d_k
// are 2*|Re B[k]|/12 and 2*|Im B[k]|/12; the inverse table exchanges d5 with
// c5 and s/2 with s*s.
#include <cmath>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The stored values. Four of them lie one unit below the correctly rounded
// value of their formula: d2 and c5, u (the double product of sqrt(13) and
// 1/12) and s*s (the double square of s, not 3/4).
std::vector<TableEntry> table13(Direction dir) {
  auto spectrum_part = [](int k, bool imag, const char* printed, bool below) {
    const double v = std::fabs(rader_spectrum_f64(13, k, imag, 2, 12));
    const std::string what = std::string(imag ? "2|Im B[" : "2|Re B[") + std::to_string(k) + "]|/12";
    return below ? printed_f64(what, v, printed, -1) : printed_f64(what, v, printed);
  };
  const double s = printed_f64("sqrt(3)/2", sin2pi_f64(1, 3), "0.8660254037844386");
  const double inv12 = printed_f64("1/12", recip_f64(12), "0.08333333333333333");
  const double sqrt13 = std::sqrt(13.0);  // IEEE square root, correctly rounded
  const double u = printed_f64("sqrt(13)*(1/12)", sqrt13 * inv12, "0.3004626062886657");
  printed_f64("sqrt(13)/12", rader_spectrum_f64(13, 6, false, 1, 12), "0.3004626062886657", -1);
  const double s_half = printed_f64("sqrt(3)/4", s / 2, "0.4330127018922193");
  const double s_sq = printed_f64("s*s", s * s, "0.7499999999999999");
  std::vector<TableEntry> t = {
      real_pair("half", 0.5),
      real_pair("s", s),
      real_pair("inv12", inv12),
      real_pair("c1", spectrum_part(1, false, "0.5124953431658732", false)),
      real_pair("d1", spectrum_part(1, true, "0.31378278210316923", false)),
      real_pair("c2", spectrum_part(2, false, "0.5165207806234897", false)),
      real_pair("d2", spectrum_part(2, true, "0.30711137115908277", true)),
      real_pair("c3", spectrum_part(3, false, "0.5751407294740031", false)),
      real_pair("d3", spectrum_part(3, true, "0.1741386011521359", false)),
      real_pair("c4", spectrum_part(4, false, "0.15180597207438773", false)),
      real_pair("d4", spectrum_part(4, true, "0.5814344829416822", false)),
      real_pair("d5", spectrum_part(5, true, "0.02319821121153658", false)),
      real_pair("c5", spectrum_part(5, false, "0.6004772719326652", true)),
      real_pair("u", u),
      real_pair("s_half", s_half),
      real_pair("s_sq", s_sq),
      sign_mask(),
  };
  if (dir == Direction::Inverse) {
    std::swap(t[10], t[11]);  // c5 before d5
    std::swap(t[13], t[14]);  // s*s before s/2
  }
  return t;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(13, F32) {
  ComplexKernel d(13, dir, Prec::F32);
  d.scheme = "RaderComplex_13 (GoodThomas_4x3, GoodThomas_3x4)";
  check_rader_spectrum(13, {{"-0.083333336", ""},
                            {"0.25624767", "-0.15689139"},
                            {"0.2582604", "0.15355569"},
                            {"0.28757036", "-0.0870693"},
                            {"0.07590298", "0.29071724"},
                            {"-0.30023864", "0.011599106"},
                            {"0.3004626", ""},
                            {"0.30023864", "0.011599106"},
                            {"0.07590298", "-0.29071724"},
                            {"-0.28757036", "-0.0870693"},
                            {"0.2582604", "-0.15355569"},
                            {"-0.25624767", "-0.15689139"}});
  const GoodThomasConsts32 c = direct_symmetric_3_f32_constants("0.8660254", d.constants);
  d.constants.push_back(rader_complex_unit());
  // The inner DFTs of length 12: the kernel form, then its stages reversed.
  RaderFrame frame;
  frame.first = [c](FourLane& F, const LaneSource& in) { return good_thomas_4x3_f32(F, in, c); };
  frame.second = [c](FourLane& F, const LaneBins& y) { return good_thomas_3x4_f32(F, {y.v[0], y.v[1], y.v[2]}, c); };
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.2773501";
  d.printed_recip = "0.07692308";
  return d;
}

QFX_COMPLEX_RECIPE_FOR(13, F64) {
  ComplexKernel d(13, dir, Prec::F64);
  d.scheme = "RaderWinograd_13";
  d.constants = table13(dir);
  d.printed_rsqrt = "0.2773500981126146";
  d.printed_recip = "0.07692307692307693";
  d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    Winograd13Consts c{"half", "s", "inv12", "u", "s_half", "s_sq", {"c1", "c2", "c3", "c4", "c5"},
                       {"d1", "d2", "d3", "d4", "d5"}};
    return in_direction(dir, rader_winograd_13(L, x, c));
  }};
  // 41 products with table constants, 13 scale products and 90 additions, on
  // both lanes.
  return d.counts(2 * 90, 2 * (41 + 13));
}
