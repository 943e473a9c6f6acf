// Complex DFT of length 62.
// 32fc, both directions, with a twin for misaligned arrays: CooleyTukey_31x2.
// Loads of x[2j], x[2j + 1] into lanes 0 and 1 of module input j; then
// RaderWinograd_31 in single precision with the root w31 (w31^-1 inverse):
// the fold over the pairs {n, 31 - n} into a sum and a difference part,
// each a convolution of length 15 on the 3 x 5 array (forward 3-point and
// 5-point steps, the products by the spectrum magnitudes, inverse 3-point
// and 5-point steps), Y[n], Y[31 - n] = os +/- (-1)^m*i*w. The outputs are
// regrouped by transposes into eight groups of four k (k = 28, 29, 30 in
// group 7); t[k] = w62^k*Y1[k] (w62^-k inverse) by four products per group,
// k = 0 included; group 7 of Y0 times the lane mask (1, 1, 1, 0); X[k],
// X[k + 31] = Y0[k] +/- t[k]; every store vector times s. Table: 1/2,
// sin(pi/3), 1/4, -sin(pi/5), -sin(2pi/5), sin(2pi/5), sqrt(5)/4,
// cos(2pi/5), -cos(4pi/5), sin(pi/5), 1/30, the pairs 2|Re B[j]|/30,
// 2|Im B[j]|/30 (j = 1..14; the imaginary one first for j = 4, 5, 6, 8,
// 12, 13, 14, inverse for j = 3, 4, 6, 7, 8, 9, 12, 14), sqrt(31)/30,
// sin(pi/3)*2|Im B[10]|/30, sin(pi/3)*2|Re B[10]|/30, sin(pi/3)*2|Re B[5]|/30,
// sin(pi/3)*2|Im B[5]|/30 (each value in four lanes), the twiddle factors
// cos(2pi*k/62) and -sin(2pi*k/62) (inverse +sin) of the groups 0..6, the
// lane mask, those of group 7, then 1/sqrt(62), 1/62, 1.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_31x2.
// RaderWinograd_31 (the double-precision module of the kernels of length 31
// before their output pairs) with the root w31^2 (w31^-2 inverse) on x[2u]
// and on x[(2u + 31) mod 62]; U, V = C0 +/- C1 and P, Q = S0 +/- S1 on the
// cosine and sine sums; then X[2j], X[62 - 2j] = U +/- i*P' and X[31 + 2j],
// X[31 - 2j] = V +/- i*Q' (P' = -P forward, +P inverse), i*P' formed once by
// the exchange and the sign mask; X[0] = U[0], X[31] = V[0]. Table: (1, 1),
// 0.5, sin(pi/3), cos(2pi/5), cos(pi/5), sin(pi/5), sin(2pi/5), 1/30, for
// k = 1..14 the pair 2|Re B[k]|/30, 2|Im B[k]|/30 of the rotated spectrum
// (the imaginary one first: forward for k = 2, 5, 12, 13, inverse for
// k = 2, 5, 9, 12), sqrt(31)/30, sin(pi/3) times 2|Im B[10]|/30 and
// 2|Re B[10]|/30, then times 2|Re B[5]|/30 and 2|Im B[5]|/30 (inverse: Im
// before Re), the sign mask, 1/sqrt(62), 1/62.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(62, F32) {
  ComplexKernel d(62, dir, Prec::F32);
  d.scheme = "CooleyTukey_31x2 (RaderWinograd_31)";
  RaderWinograd31Consts c;
  c.half = "half";
  c.h = "h";
  c.quarter = "quarter";
  c.nsin1 = "nsin1";
  c.nsin2 = "nsin2";
  c.sin2 = "sin2";
  c.root5 = "root5";
  c.cos1 = "cos1";
  c.cos2 = "cos2";
  c.sin1 = "sin1";
  c.inv30 = "inv30";
  c.c15 = "c15";
  c.hq5 = "hq5";
  c.hp5 = "hp5";
  c.hr5 = "hr5";
  c.hi5 = "hi5";
  auto put = [&d](const std::string& name, float v, const char* text) {
    d.constants.push_back(lanes4(name, printed_f32(name + " of 62", v, text)));
  };
  put("half", 0.5f, "0.5");
  put("h", sin2pi_f32(1, 6), "0.8660254");
  put("quarter", 0.25f, "0.25");
  put("nsin1", -sin2pi_f32(1, 10), "-0.58778524");
  put("nsin2", -sin2pi_f32(1, 5), "-0.95105654");
  put("sin2", sin2pi_f32(1, 5), "0.95105654");
  put("root5", std::sqrt(5.0f) / 4, "0.559017");
  put("cos1", cos2pi_f32(1, 5), "0.309017");
  put("cos2", -cos2pi_f32(2, 5), "0.809017");
  put("sin1", sin2pi_f32(1, 10), "0.58778524");
  put("inv30", recip_f32(30), "0.033333335");
  const std::map<std::string, const char*> printed = {
      {"re1", "0.36903542"},   {"im1", "0.039882734"}, {"re2", "0.37118337"},  {"im2", "0.00082451885"},
      {"re3", "0.31134063"},   {"im3", "0.20210095"},  {"re4", "0.05773297"},  {"im4", "0.366667"},
      {"re5", "0.2668524"},    {"im5", "0.25800693"},  {"re6", "0.30349445"},  {"im6", "0.21370283"},
      {"re7", "0.03141601"},   {"im7", "0.36985242"},  {"re8", "0.22434413"},  {"im8", "0.2957152"},
      {"re9", "0.12276134"},   {"im9", "0.3502962"},   {"re10", "0.34172058"}, {"im10", "0.14493044"},
      {"re11", "0.3676915"},   {"im11", "0.050801005"}, {"re12", "0.34843862"}, {"im12", "0.12793867"},
      {"re13", "0.059213124"}, {"im13", "0.36643088"}, {"re14", "0.18536258"}, {"im14", "0.32158744"}};
  const std::set<int> imag_first = dir == Direction::Forward ? std::set<int>{4, 5, 6, 8, 12, 13, 14}
                                                             : std::set<int>{3, 4, 6, 7, 8, 9, 12, 14};
  for (int j = 1; j <= 14; ++j) {
    c.re[j - 1] = "re" + std::to_string(j);
    c.im[j - 1] = "im" + std::to_string(j);
    const bool i_first = imag_first.count(j) > 0;
    for (bool imag : {i_first, !i_first}) {
      const std::string name = (imag ? "im" : "re") + std::to_string(j);
      put(name, std::fabs(rader_spectrum_root_f32(31, 1, j, imag, 2, 30)), printed.at(name));
    }
  }
  put("c15", std::fabs(rader_spectrum_root_f32(31, 1, 15, true, 1, 30)), "0.18559214");
  // sin(pi/3) times the magnitudes of the bins 10 and 5: sqrt(3)*|B|/30,
  // the float nearest to the exact product.
  put("hq5", std::fabs(rader_spectrum_root_f32(31, 1, 10, true, 1, 30, 3)), "0.12551343");
  put("hp5", std::fabs(rader_spectrum_root_f32(31, 1, 10, false, 1, 30, 3)), "0.2959387");
  put("hr5", std::fabs(rader_spectrum_root_f32(31, 1, 5, false, 1, 30, 3)), "0.23110096");
  put("hi5", std::fabs(rader_spectrum_root_f32(31, 1, 5, true, 1, 30, 3)), "0.22344056");
  // The twiddle factors w62^k (w62^-k inverse), four k to a group; the sine
  // part of k = 0 is +0.0.
  const float sine_sign = dir == Direction::Forward ? -1.0f : 1.0f;
  auto twiddles = [&](int g, bool sine, int lanes) {
    TableEntry e{(sine ? "ts" : "tc") + std::to_string(g), EntryKind::F32x4, {0, 0, 0, 0}};
    for (int l = 0; l < lanes; ++l) {
      const int k = 4 * g + l;
      e.value[l] = sine ? sine_sign * sin2pi_f32(k, 62) + 0.0f : cos2pi_f32(k, 62);
    }
    return e;
  };
  for (int g = 0; g < 7; ++g) {
    d.constants.push_back(twiddles(g, false, 4));
    d.constants.push_back(twiddles(g, true, 4));
  }
  printed_lanes(d.constants[44], {"1", "0.99486935", "0.9795299", "0.95413923"});
  printed_lanes(d.constants[45], {"0", "0.10116832", "0.20129852", "0.29936314"}, dir == Direction::Forward);
  d.constants.push_back({"mask", EntryKind::F32x4, {1, 1, 1, 0}});
  d.constants.push_back(twiddles(7, false, 3));
  d.constants.push_back(twiddles(7, true, 3));
  printed_lanes(d.constants.back(), {"0.29936314", "0.20129852", "0.10116832", "0"}, dir == Direction::Forward);
  d.printed_rsqrt = "0.12700012";
  d.printed_recip = "0.016129032";
  d.four_lane = {d.scheme, d.length(), [dir, c](FourLane& F, const OwnLoads&, const ModuleCall&) {
    std::vector<V4> y;
    for (int j = 0; j < 31; ++j) y.push_back(F.load({2 * j, 2 * j + 1, -1, -1}));
    const std::vector<V4> Y = rader_winograd_31_f32(F, y, dir, c);
    LaneBins out;
    for (int g = 0; g < 8; ++g) {
      std::array<V4, 4> four;
      std::array<int, 4> lo, hi;
      for (int l = 0; l < 4; ++l) {
        const int k = 4 * g + l;
        four[l] = k < 31 ? Y[k] : zero_v4(F, Y[0]);
        lo[l] = k < 31 ? k : -1;
        hi[l] = k < 31 ? k + 31 : -1;
      }
      // Lane l of t[0] is Y0[4g + l], of t[1] Y1[4g + l].
      const std::array<V4, 4> t = F.transpose(four);
      const V4 tw = F.twiddle(t[1], "tc" + std::to_string(g), "ts" + std::to_string(g));
      const V4 y0 = g == 7 ? F.mul(t[0], "mask") : t[0];
      out.v.push_back(F.add(y0, tw));
      out.bin.push_back(lo);
      out.v.push_back(F.sub(y0, tw));
      out.bin.push_back(hi);
    }
    return out;
  }};
  // 442 four-lane products (376 in the module, 32 twiddle products, 2 by
  // the mask, 32 by s) and 740 additions and subtractions (692 in the
  // module, 16 in the twiddles, 32 butterflies).
  return d.counts(4 * 740, 4 * 442);
}

QFX_COMPLEX_RECIPE_FOR(62, F64) {
  ComplexKernel d(62, dir, Prec::F64);
  d.scheme = "GoodThomas_31x2 (RaderWinograd_31)";
  Winograd31Printed printed;
  printed.h = "0.8660254037844386";
  printed.c1 = "0.30901699437494745";
  printed.c2 = "0.8090169943749475";
  printed.s2 = "0.5877852522924731";
  printed.s1 = "0.9510565162951535";
  printed.inv30 = "0.03333333333333333";
  // 2|Re B[k]|/30 and 2|Im B[k]|/30 of the spectrum of w31^2, as printed;
  // six of them lie one unit in the last place off the nearest double.
  printed.magnitudes = {
      {"re1", {"0.15196895108646355", 0}},   {"im1", {"0.3386491040641593", 0}},    {"re2", {"0.29980901846811486", 0}},
      {"im2", {"0.21884316352804659", 0}},   {"re3", {"0.3706718127322113", -1}},    {"im3", {"0.019498333867134416", 0}},
      {"re4", {"0.3665614991633792", 0}},    {"im4", {"0.05839901633481273", 0}},   {"re5", {"0.26685240283098827", 0}},
      {"im5", {"0.2580069240952765", 0}},    {"re6", {"0.2970284107916672", 0}},    {"im6", {"0.2226025627892778", 0}},
      {"re7", {"0.24280988331200667", 0}},   {"im7", {"0.2807510255436077", -1}},    {"re8", {"0.35531525594489755", 0}},
      {"im8", {"0.1073724670043011", 0}},    {"re9", {"0.37108682864596165", 0}},   {"im9", {"0.008505491359144194", -1}},
      {"re10", {"0.3417205692768941", 0}},   {"im10", {"0.1449304326594425", 0}},   {"re11", {"0.06530829340975558", 0}},
      {"im11", {"0.36539376648991023", 0}},  {"re12", {"0.35709323166839874", 0}},  {"im12", {"0.10130252550848416", -1}},
      {"re13", {"0.16747824020401147", -1}},  {"im13", {"0.3312534027537607", 0}},   {"re14", {"0.2485676599132395", 0}},
      {"im14", {"0.2756662769056707", 1}}};
  printed.c15 = "0.1855921454276674";
  // The products by sin(pi/3) of the bins 10 and 5, whose magnitudes the
  // rotation leaves as they are.
  printed.him10 = "0.12551343646454707";
  printed.hre10 = "0.2959386939894704";
  printed.hre5 = "0.23110095991255428";
  printed.him5 = "0.2234405506187928";
  const std::set<int> imag_first = dir == Direction::Forward ? std::set<int>{2, 5, 12, 13} : std::set<int>{2, 5, 9, 12};
  const Winograd31Consts c = rader_winograd_31_constants(2, dir, imag_first, printed, d.constants);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.1270001270001905";
  d.printed_recip = "0.016129032258064516";
  d.transform = {d.scheme, d.length(), [dir, c](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    return good_thomas_px2_pairs(L, x, 31,
                                 [&](const std::vector<CVal>& y) { return rader_winograd_31_pairs(L, y, c, 2, dir); });
  }};
  // 446 two-lane products (384 in the modules, 62 by s) and 754 additions
  // and subtractions (632 in the modules, 62 butterflies, 60 output pairs).
  return d.counts(2 * 754, 2 * 446);
}
