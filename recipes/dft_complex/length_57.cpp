// Complex DFT of length 57.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_19x3,
// three RaderWinograd_19 modules with the root w19^3 (the cofactor) on the
// rows x[(3*m + 19*c) mod 57] first, each handing on its cosine sums C_c[k1]
// (k1 = 0..9) and sine sums S_c[k1] (k1 = 1..9), Y_c[k1] = C - i*S; then
// DirectSymmetric_3 with the root w3 over c on the parts: column 0
// T = C_1 + C_2, D = C_1 - C_2, X[0] = C_0 + T, M = C_0 - (1/2)*T,
// J = i*s3*D (exchange, (-s3, +s3)), X[19], X[38] = M -+ J; columns
// k1 = 1..9: SC = C_0 + (C_1 + C_2), MC = C_0 - (1/2)*(C_1 + C_2),
// EC = s3*(C_1 - C_2), SS, MS, ES the same on S, R+- = MC +- ES,
// V+- = MS +- EC; X[3k1], X[57 - 3k1] = SC -+ i*SS, X[3k1 + 19],
// X[38 - 3k1] = R- -+ i*V+, X[3k1 + 38], X[19 - 3k1] = R+ -+ i*V-. The
// module is the one of the 19-point kernel with the multipliers of the
// rotated spectrum B_3 (their signs carried by the additions). The inverse
// kernel computes the same values and stores at k what the forward kernel
// stores at 57 - k. Table (forward): (1, 1), 1/2, s3, cos80, sin80, sin20,
// cos20, 1/18, the pairs 2|B_3[K]|/18 (K = 1..8; Re first except at K = 2,
// 3, 5), sqrt(19)/18, s3 times the pair of K = 6, cos40, sin40, s3*sin40,
// s3*cos40, s3*cos80, s3*sin80, s3 times the pair of K = 3, s3*sin20,
// s3*cos20, the sign mask, (-s3, +s3), 1/sqrt(57), 1/57; the inverse table
// exchanges the pairs of K = 1, 5, 7 and the s3 pair of K = 3.
//
// 32fc, both directions, with a twin for misaligned arrays: GoodThomas_19x3
// (FourLaneSplit). Each column j loads (y_0[j], y_1[j], y_2[j], 0),
// y_m[j] = x[(3j + 19m) mod 57], as 8-byte elements; the single-precision
// RaderWinograd_19 (modules/rader_winograd/length_19.cpp) with the root w19^3
// (inverse: w19^-3) runs once on lanes 0..2; transposes regroup the outputs
// k1 = 0..3, 4..7, 8..11, 12..15 and 16..18 of each module; DirectSymmetric_3
// with the root w3^-1 (inverse w3) on four k1 at a time; interleaved, scaled,
// stored as 8-byte elements. Table: 1/2, s = sin(pi/3), cos80, -sin80,
// sin80, cos160, -sin160, sin160, 1/18, the magnitudes 2|Re B_3[k]|/18,
// 2|Im B_3[k]|/18 (k = 1..8; the imaginary part first at k = 4, 5, 8
// forward and k = 4, 8 inverse), sqrt(19)/18, -3/4, sqrt(3)/4, cos40, sin40,
// -cos80, cos20, -s*sin20, s*cos20, -s*sin40, s*cos40, -s*sin80, s*cos80,
// -s*cos80 (angles in degrees); 1/sqrt(57), 1/57, 1.
#include <cmath>

#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(57, F32) {
  ComplexKernel d(57, dir, Prec::F32);
  d.scheme = "GoodThomas_19x3 (RaderWinograd_19 with the root w19^3, DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  const int r = fwd ? 3 : 16;
  Winograd19PrintedF32 printed;
  printed.head = {"0.5",          "0.866025388",  "0.173648179", "-0.98480773", "0.98480773",
                  "-0.939692616", "-0.342020154", "0.342020154", "0.055555556"};
  // 2|Re B_3[k]|/18 and 2|Im B_3[k]|/18 as printed (the same magnitudes for
  // the inverse root).
  printed.spectrum = {{{"0.484192133", "0.0112194736"},
                       {"0.183254793", "0.44831416"},
                       {"0.281995624", "0.39375928"},
                       {"0.0768648759", "0.478183746"},
                       {"0.000316118618", "0.484322011"},
                       {"0.47339201", "0.102312848"},
                       {"0.44548595", "0.190026775"},
                       {"0.235501647", "0.423210204"}}};
  printed.tail = {"0.24216105",   "-0.75",        "0.433012694",  "0.766044438", "0.642787635",
                  "-0.173648179", "0.939692616",  "-0.29619813",  "0.813797653", "-0.556670427",
                  "0.663413942",  "-0.852868557", "0.150383726",  "-0.150383726"};
  d.constants = rader_winograd_19_f32_constants(r, printed, fwd ? std::set<int>{4, 5, 8} : std::set<int>{4, 8});
  d.printed_rsqrt = "0.132453233";
  d.printed_recip = "0.0175438598";
  GoodThomasForm f = good_thomas_form(
      rader_winograd_19_module32(),
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"s"}, {}}));
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18}};
  set_good_thomas(d, f);
  // 432 four-lane additions and subtractions (372 in the modules, 60 in the
  // 3-point stage) and 282 four-lane multiplications (232 in the modules, 20
  // in the 3-point stage, 30 by the scale).
  return d.counts(4 * 432, 4 * 282);
}

QFX_COMPLEX_RECIPE_FOR(57, F64) {
  ComplexKernel d(57, dir, Prec::F64);
  d.scheme = "GoodThomas_19x3 (RaderWinograd_19, DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  // The forward spectrum's signs in both directions: the inverse kernel
  // mirrors the forward outputs.
  const Winograd19Consts c = rader_winograd_19_consts(3);
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  auto trig = [&](const std::string& name, double v, const char* printed) {
    d.constants.push_back(real_pair(name, printed_f64(name, v, printed)));
    return v;
  };
  auto merged = [&](const std::string& name, double v, const char* printed) {
    d.constants.push_back(real_pair(name, printed_f64(name, s3 * v, printed)));
  };
  trig(c.half, 0.5, "0.5");
  trig(c.s3, s3, "0.8660254037844386");
  const double cos80 = trig(c.cos80, cos2pi_f64(2, 9), "0.17364817766693036");
  const double sin80 = trig(c.sin80, sin2pi_f64(2, 9), "0.984807753012208");
  const double sin20 = trig(c.sin20, sin2pi_f64(1, 18), "0.3420201433256687");
  const double cos20 = trig(c.cos20, cos2pi_f64(1, 18), "0.9396926207859084");
  const double inv18 = trig(c.inv18, recip_f64(18), "0.05555555555555555");
  // 2|Re B_3[K]|/18, 2|Im B_3[K]|/18 as the table prints them, each the
  // double product of 2|B_3[K]| and 1/18 (one unit above it at Re B_3[5]).
  const struct {
    const char *re, *im;
    int re_ulps;
  } printed[8] = {{"0.48419213608836237", "0.011219473461650014", 0}, {"0.18325479984409965", "0.44831415276418257", 0},
                  {"0.2819956146073024", "0.3937592850674351", 0},    {"0.0768648721323888", "0.4781837436243932", 0},
                  {"0.0003161186210583505", "0.4843220016720129", 1}, {"0.4733919962377182", "0.10231284930367265", 0},
                  {"0.4454859456092568", "0.19002677048035674", 0},   {"0.23550164515197497", "0.4232102035221754", 0}};
  std::array<double, 9> mre{}, mim{};
  for (int K = 1; K <= 8; ++K) {
    const std::string& re = c.re[K - 1].entry;
    const std::string& im = c.im[K - 1].entry;
    const double bre = rader_spectrum_root_f64(19, 3, K, false, 1, 1), bim = rader_spectrum_root_f64(19, 3, K, true, 1, 1);
    mre[K] = printed_f64(re, 2 * std::fabs(bre) * inv18, printed[K - 1].re, printed[K - 1].re_ulps);
    mim[K] = printed_f64(im, 2 * std::fabs(bim) * inv18, printed[K - 1].im);
    const bool im_first = fwd ? (K == 2 || K == 3 || K == 5) : (K == 1 || K == 2 || K == 3 || K == 7);
    d.constants.push_back(real_pair(im_first ? im : re, im_first ? mim[K] : mre[K]));
    d.constants.push_back(real_pair(im_first ? re : im, im_first ? mre[K] : mim[K]));
  }
  d.constants.push_back(
      real_pair(c.b9.entry, printed_f64("sqrt(19)*(1/18)", std::sqrt(19.0) * inv18, "0.24216105241892633")));
  merged(c.s3re6.entry, mre[6], "0.40996949469009136");
  merged(c.s3im6.entry, mim[6], "0.08860552663054953");
  const double cos40 = trig(c.cos40, cos2pi_f64(1, 9), "0.766044443118978");
  const double sin40 = trig(c.sin40, sin2pi_f64(1, 9), "0.6427876096865394");
  merged(c.s3sin40, sin40, "0.5566703992264194");
  merged(c.s3cos40, cos40, "0.6634139481689384");
  merged(c.s3cos80, cos80, "0.1503837331804353");
  merged(c.s3sin80, sin80, "0.8528685319524432");
  if (fwd) {
    merged(c.s3re3.entry, mre[3], "0.24421536600572996");
    merged(c.s3im3.entry, mim[3], "0.34100554384439735");
  } else {
    merged(c.s3im3.entry, mim[3], "0.34100554384439735");
    merged(c.s3re3.entry, mre[3], "0.24421536600572996");
  }
  merged(c.s3sin20, sin20, "0.2961981327260238");
  merged(c.s3cos20, cos20, "0.8137976813493737");
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("(-s3, s3)", s3));
  d.printed_rsqrt = "0.13245323570650439";
  d.printed_recip = "0.017543859649122806";
  d.transform = rcf_good_thomas_px3_transform(
      19, dir, {"RaderWinograd_19", 19,
                [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
                  rader_winograd_19(R, io.out, io.x, c);
                }}, 1,
      {"half", "s3", "(-s3, s3)"});
  // 419 two-lane multiplications (3 x 108 in the modules, 38 in the 3-point
  // stage, 57 by the scale) and 660 two-lane additions and subtractions
  // (3 x 164 in the modules, 168 in the 3-point stage).
  return d.counts(2 * 660, 2 * 419);
}
