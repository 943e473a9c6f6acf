// Complex DFT of length 37.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_37
// (g = 2, a[q] = x[2^q mod 37] = x1, x2, x4, x8, x16, x32, x27, x17, x34,
// x31, x25, x13, x26, x15, x30, x23, x9, x18, x36, x35, x33, x29, x21, x5,
// x10, x20, x3, x6, x12, x24, x11, x22, x7, x14, x28, x19). The first inner
// DFT is the single-precision kernel of length 36 (GoodThomas_4x9) on a,
// unscaled: Butterflies_4 over j1 on the lane groups j2 = 0..3, 4..7 and 8,
// transposes, four CooleyTukey_3x3 (root w9^4) in the lanes k1; vector pair
// k2 = 0..8 holds the bins (9*k1 + 4*k2) mod 36 in its lanes k1.
// X0 = A0*1 + x0*1; Y = A*C with C = B/36 (inverse: (-1)^k*C[k]), pair 0
// as Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT
// GoodThomas_9x4 on the products where they stand: the same CooleyTukey_3x3
// modules over k2 in each lane k1, transposes to the lane groups m2 = 0..3,
// 4..7 and 8, Butterflies_4 over k1; output m = (9*m1 + 4*m2) mod 36 goes to
// X[2^m mod 37]. Table: 0.5, sin(pi/3), the real and the imaginary parts of
// w9^4, w9^8, w9^7 (four lanes each), (1, 0, 0, 0), pair 0: Re C, -Im C,
// Im C; pairs 1..8: Re C, Im C; then 1/sqrt(37), 1/37, 1.
// 64fc, both directions, with a twin for misaligned arrays: RaderWinograd_37
// (g = 2). Forward half: the double-precision kernel of length 36
// (GoodThomas_4x9) on a without its last step: u, d = a[4j] +/- a[4j + 18],
// u', d' = a[4j + 9] +/- a[4j + 27], S, D = u +/- u'; CooleyTukey_3x3 (root
// w9^4) on S, D, d and d', the cosine sums Ca[k] (k = 0..18) and the sine
// sums Sa[k] (k = 1..17) as real-coefficient values. Products:
// P_k = 2Re C*Ca + 2Im C*Sa, Q_k = 2Im C*Ca - 2Re C*Sa (C = B/36), for
// k = 6, 12 sin(pi/3)*Q_k by the merged constants; E = x0 - Ca[0]/36,
// H = Ca[18]*sqrt(37)/36. Second half GoodThomas_9x4: W0 (class 0, with E)
// and W2 (class 2, with H) each by one CooleyTukey_3x3 on its
// conjugate-symmetric bins, twiddles 20 and 80 degrees, the imaginary parts
// of the twiddle products times sin(pi/3) by the merged constants; U, V by
// one CooleyTukey_3x3 on (e, f) of the bins 9 + 4*k2 whose last stage takes
// its values exchanged (twiddles by the pairs (-c, c), centres by the sign
// mask) and yields i*U, i*V; X[2^(4m2)], X[2^(4m2 + 18)] = (W0 + W2) +/- i*V,
// X[2^(4m2 + 9)], X[2^(4m2 + 27)] = (W0 - W2) -/+ i*U; X0 = x0 + Ca[0]. The
// inverse kernel computes the same values and stores at n what the forward
// kernel stores at 37 - n. Table: (1, 1), 0.5, sin(pi/3), cos(pi/9),
// sin(pi/9), cos(2pi/9), sin(2pi/9), 1/36, 2|Re C[k]| and 2|Im C[k]| for
// k = 1..17 (the imaginary one first: forward for k = 1, 10, 13, 15, inverse
// for k = 3, 5, 10, 11), sqrt(37)/36, sin(pi/3) times 2|Im C[12]| and
// 2|Re C[12]|, cos and sin of 4pi/9, sin(pi/3) times cos(4pi/9), sin(4pi/9),
// sin(pi/9), cos(pi/9), 2|Im C[6]| and 2|Re C[6]|, the sign mask, (-c, c) for
// c = sin(4pi/9), cos(4pi/9), cos(pi/9), sin(pi/9), sin(2pi/9), cos(2pi/9),
// sin(pi/3), 0.5; then 1/sqrt(37), 1/37, 1 (inverse: 1/sqrt(37), 1, 1/37);
// flag 8 takes the first 1, the other flag of scale 1 the last.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(37, F32) {
  ComplexKernel d(37, dir, Prec::F32);
  d.scheme = "RaderComplex_37 (GoodThomas_4x9, GoodThomas_9x4)";
  // Both inner DFTs are forward DFTs of length 36: the forward kernel's
  // constants in its table order, in either direction.
  const std::vector<TableEntry> modules = good_thomas_4x9_f32_constants(Direction::Forward);
  const char* printed[8] = {"0.5",         "0.866025388", "-0.939692616", "-0.342020154",
                            "0.766044438", "0.642787635", "0.173648179",  "0.98480773"};
  for (int i = 0; i < 8; ++i)
    d.constants.push_back(printed_lanes(modules[i], {printed[i], printed[i], printed[i], printed[i]}));
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_4x9_f32();
  const GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}});
  const RaderFrame frame = rader_complex_good_thomas_frame(f, r);
  const std::vector<std::array<int, 4>> bins = rader_first_bins(37, frame.first, d.constants);
  for (const TableEntry& e : rader_spectrum_rows(37, dir, bins, {0, 1, 2, 3, 4, 5, 6, 7, 8}, frame.rows))
    d.constants.push_back(e);
  // C[0] = -1/36, C[18] = sqrt(37)/36 and the inverse spectrum
  // (-1)^k*C[k] at the bins 4, 9 and 13 (Im D[13] = 0.03602964 is printed
  // to eight places only, not as the float).
  printed_f32("C[0] of 37", rader_spectrum_f32(37, 0, false, 1, 36), "-0.027777778");
  printed_f32("C[18] of 37", rader_spectrum_f32(37, 18, false, 1, 36), "0.16896562");
  const struct {
    int k;
    const char *re, *im;
  } inverse_printed[] = {{4, "0.15517580", "0.06685696"}, {9, "0.10921514", "0.12892415"}, {13, "0.16507952", nullptr}};
  for (const auto& v : inverse_printed) {
    const float sign = v.k % 2 ? -1.0f : 1.0f;
    printed_f32("Re D[" + std::to_string(v.k) + "] of 37", sign * rader_spectrum_f32(37, v.k, false, 1, 36), v.re);
    if (v.im)
      printed_f32("Im D[" + std::to_string(v.k) + "] of 37", sign * rader_spectrum_f32(37, v.k, true, 1, 36), v.im);
  }
  d.printed_rsqrt = "0.164398983";
  d.printed_recip = "0.0270270277";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 37, frame);
  }};
  // 141 four-lane products (40 in each inner DFT, 36 spectrum products, 4 by
  // the lane mask, 21 by s) and 278 additions and subtractions.
  return d.counts(4 * 278, 4 * 141);
}

QFX_COMPLEX_RECIPE_FOR(37, F64) {
  ComplexKernel d(37, dir, Prec::F64);
  d.scheme = "RaderWinograd_37 (GoodThomas_4x9, GoodThomas_9x4)";
  const double h = sin2pi_f64(1, 3);
  const double c20 = cos2pi_f64(1, 18), s20 = sin2pi_f64(1, 18);
  const double c80 = cos2pi_f64(2, 9), s80 = sin2pi_f64(2, 9);  // 80 degrees
  d.constants = {real_pair("half", 0.5),
                 real_pair("h", h),
                 real_pair("c9a", c20),
                 real_pair("s9a", s20),
                 real_pair("c9b", cos2pi_f64(1, 9)),
                 real_pair("s9b", sin2pi_f64(1, 9)),
                 real_pair("inv36", recip_f64(36))};
  Winograd37Consts c;
  c.half = "half";
  c.h = "h";
  c.c20 = "c9a";
  c.s20 = "s9a";
  c.c80 = "c80";
  c.s80 = "s80";
  c.hc20 = "h*c9a";
  c.hs20 = "h*s9a";
  c.hc80 = "h*c80";
  c.hs80 = "h*s80";
  c.inv36 = "inv36";
  c.c18 = "c18";
  c.hre6 = "h*re6";
  c.him6 = "h*im6";
  c.hre12 = "h*re12";
  c.him12 = "h*im12";
  c.i_c20 = "i*c9a";
  c.i_s20 = "i*s9a";
  c.i_c40 = "i*c9b";
  c.i_s40 = "i*s9b";
  c.i_c80 = "i*c80";
  c.i_s80 = "i*s80";
  c.i_h = "i*h";
  c.i_half = "i*half";
  c.mask = "signmask";
  // 2|Re C[k]| and 2|Im C[k]|, C = B/36, the nearest doubles except where
  // the kernels' documentation prints another value: 2|Re C[1]|, 2|Re C[17]|
  // and 2|Im C[17]| are one unit below the nearest double, as printed, and
  // so is 2|Re C[12]|, whose printed product with sin(pi/3) is the product
  // of that value. The signs of the forward spectrum go to the additions
  // (the inverse kernel's products are the same: it mirrors the outputs).
  const std::map<std::string, PrintedValue> printed = {{"im1", {"0.17316048030017381", 0}},
                                                       {"re1", {"0.29019472587628231", -1}},
                                                       {"re17", {"0.33687558817523006", -1}},
                                                       {"im17", {"0.026690240834250759", -1}}};
  std::map<std::string, double> value;
  for (int k = 1; k <= 17; ++k) {
    c.re[k - 1] = "re" + std::to_string(k);
    c.im[k - 1] = "im" + std::to_string(k);
    const double re = rader_spectrum_f64(37, k, false, 2, 36), im = rader_spectrum_f64(37, k, true, 2, 36);
    c.re_sign[k - 1] = re < 0 ? -1 : +1;
    c.im_sign[k - 1] = im < 0 ? -1 : +1;
    const bool imag_first =
        dir == Direction::Forward ? (k == 1 || k == 10 || k == 13 || k == 15) : (k == 3 || k == 5 || k == 10 || k == 11);
    for (bool imag : {imag_first, !imag_first}) {
      const std::string name = (imag ? "im" : "re") + std::to_string(k);
      double v = std::fabs(imag ? im : re);
      const auto it = printed.find(name);
      if (it != printed.end()) v = printed_f64("2|C[k]| of 37 (" + name + ")", v, it->second.text, it->second.ulps);
      if (name == "re12") v = ulps_away(v, -1);
      value[name] = v;
      d.constants.push_back(real_pair(name, v));
    }
  }
  d.constants.push_back(
      real_pair("c18", printed_f64("sqrt(37)/36", rader_spectrum_f64(37, 18, false, 1, 36), "0.1689656258416172")));
  // The products by sin(pi/3), each the double product of the two stored
  // factors.
  auto merged = [&](const std::string& name, double m, const char* text = nullptr) {
    const double v = h * m;
    return real_pair(name, text ? printed_f64("sin(pi/3)*" + name.substr(2) + " of 37", v, text) : v);
  };
  d.constants.push_back(merged("h*im12", value["im12"]));
  d.constants.push_back(merged("h*re12", value["re12"], "0.10759967928361922"));
  d.constants.push_back(real_pair("c80", c80));
  d.constants.push_back(real_pair("s80", s80));
  d.constants.push_back(merged("h*c80", c80));
  d.constants.push_back(merged("h*s80", s80));
  d.constants.push_back(merged("h*s9a", s20));
  d.constants.push_back(merged("h*c9a", c20));
  d.constants.push_back(merged("h*im6", value["im6"]));
  d.constants.push_back(merged("h*re6", value["re6"]));
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("i*s80", s80));
  d.constants.push_back(signed_pair("i*c80", c80));
  d.constants.push_back(signed_pair("i*c9a", c20));
  d.constants.push_back(signed_pair("i*s9a", s20));
  d.constants.push_back(signed_pair("i*s9b", sin2pi_f64(1, 9)));
  d.constants.push_back(signed_pair("i*c9b", cos2pi_f64(1, 9)));
  d.constants.push_back(signed_pair("i*h", h));
  d.constants.push_back(signed_pair("i*half", 0.5));
  // The scale values end the table: 1/sqrt(37), 1/37 and 1 once more
  // (inverse: 1/sqrt(37), 1, 1/37).
  d.second_one = true;
  const GoodThomasForm half = good_thomas_4x9_f64(false);
  d.transform = {d.scheme, d.length(), [dir, c, half](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    return in_direction(dir, rader_winograd_37(L, x, c, half));
  }};
  // 269 two-lane products (80 in the forward half, 70 spectrum products, 82
  // in the second half, 37 by s) and 444 additions and subtractions.
  return d.counts(2 * 444, 2 * 269);
}
