// Complex DFT of length 58.
// 32fc, both directions, with a twin for misaligned arrays: GoodThomas_2x29.
// The 2-point butterflies first, u[b], v[b] = x[2b] +/- x[(2b + 29) mod 58]
// (b = 4j + l in lane l of vector j, b = 28 alone in vector 7), regrouped
// without arithmetic into (u[b], v[b], 0, 0); then RaderWinograd_29 in single
// precision with the root w29^2 (w29^-2 inverse) on u in lane 0 and v in
// lane 1: the length-28 convolution by four forward 7-point halves over the
// cosets of the fourth powers, the forward 4-point stage, the products per
// bin pair (H1 = rho*F + sigma*G, H2 = sigma*F - rho*G), the inverse
// 4-point stage and four backward 7-point halves. X[2j] = s*U[j] and
// X[(2j + 29) mod 58] = s*V[j], one four-lane product per j. Table: the
// 7-point magnitudes -cos(6pi/7), cos(2pi/7), -cos(4pi/7), sin(4pi/7),
// sin(6pi/7), sin(2pi/7), 1/28, the pairs rho(k), sigma(k) = 2|Re B[k]|/28,
// 2|Im B[k]|/28 of the rotated spectrum (sigma first for k = 2, 4, 8, 10;
// inverse also for k = 1, 3, 7), sqrt(29)/28, each in four lanes, then
// 1/sqrt(58), 1/58, 1.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_29x2.
// RaderWinograd_29 (the double-precision module of the kernels of length 29
// before their output pairs) with the root w29^2 (w29^-2 inverse) on the
// even-indexed inputs x[2j] and on the odd-indexed x[(2j + 29) mod 58];
// U, V = C0 +/- C1 and P, Q = S0 +/- S1 on the cosine and sine parts; then
// X[2k1], X[58 - 2k1] = U +/- i*P' and X[2k1 + 29], X[29 - 2k1] = V +/- i*Q'
// (P' = -P forward, +P inverse), i*P' formed once by the exchange and the
// sign mask; X[0] = U[0], X[29] = V[0]. Table: (1, 1), the 7-point
// magnitudes cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7),
// sin(3pi/7), 1/28, 2|Re B[k]|/28 and 2|Im B[k]|/28 of the rotated spectrum
// (the imaginary one first: forward for k = 9, inverse for k = 1, 3, 7, 11,
// 13), sqrt(29)/28, the sign mask, 1/sqrt(58), 1/58.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(58, F32) {
  ComplexKernel d(58, dir, Prec::F32);
  d.scheme = "GoodThomas_2x29 (RaderWinograd_29)";
  // The floats nearest to the 7-point constants, as printed.
  const TableConstant seven[6] = {{"c3", -cos2pi_f32(3, 7), "0.90096885"}, {"c1", cos2pi_f32(1, 7), "0.623489797"},
                                  {"c2", -cos2pi_f32(2, 7), "0.222520933"}, {"s2", sin2pi_f32(2, 7), "0.974927902"},
                                  {"s3", sin2pi_f32(3, 7), "0.433883727"},  {"s1", sin2pi_f32(1, 7), "0.781831503"}};
  for (const TableConstant& c : seven)
    d.constants.push_back(lanes4(c.name, printed_f32(c.name, static_cast<float>(c.value), c.printed, c.ulps)));
  d.constants.push_back(lanes4("inv28", printed_f32("1/28", recip_f32(28), "0.0357142873")));
  // rho(k), sigma(k) of the spectrum of w29^2, as printed.
  const std::map<std::string, const char*> printed = {
      {"rho1", "0.210442901"},   {"sigma1", "0.321982861"},  {"rho2", "0.329829752"},   {"sigma2", "0.197917938"},
      {"rho3", "0.384463429"},   {"sigma3", "0.012126226"},  {"rho4", "0.360903054"},   {"sigma4", "0.133072019"},
      {"rho5", "0.131505027"},   {"sigma5", "0.361476988"},  {"rho6", "0.380841255"},   {"sigma6", "0.0540288649"},
      {"rho7", "0.377714068"},   {"sigma7", "0.0727410838"}, {"rho8", "0.278665304"},   {"sigma8", "0.265150577"},
      {"rho9", "0.360387504"},   {"sigma9", "0.134461999"},  {"rho10", "0.298760235"},  {"sigma10", "0.242283955"},
      {"rho11", "0.0199709591"}, {"sigma11", "0.384135842"}, {"rho12", "0.0841378495"}, {"sigma12", "0.375339866"},
      {"rho13", "0.180086046"},  {"sigma13", "0.339894384"}};
  const std::set<int> sigma_first =
      dir == Direction::Forward ? std::set<int>{2, 4, 8, 10} : std::set<int>{1, 2, 3, 4, 7, 8, 10};
  RaderWinograd29Consts c{"c1", "c2", "c3", "s1", "s2", "s3", "inv28", "c14", {}, {}};
  auto part = [&](int k, bool imag) {
    const std::string name = (imag ? "sigma" : "rho") + std::to_string(k);
    const float v = std::fabs(rader_spectrum_root_f32(29, 2, k, imag, 2, 28));
    return lanes4(name, printed_f32(name + " of 58", v, printed.at(name)));
  };
  for (int k = 1; k <= 13; ++k) {
    c.rho[k - 1] = "rho" + std::to_string(k);
    c.sigma[k - 1] = "sigma" + std::to_string(k);
    const bool s_first = sigma_first.count(k) > 0;
    d.constants.push_back(part(k, s_first));
    d.constants.push_back(part(k, !s_first));
  }
  // B[14] = -sqrt(29) for the rotated root as for the plain one.
  d.constants.push_back(lanes4(
      "c14", printed_f32("sqrt(29)/28", -rader_spectrum_root_f32(29, 2, 14, false, 1, 28), "0.192327321")));
  d.printed_rsqrt = "0.13130644";
  d.printed_recip = "0.0172413792";
  d.four_lane = {d.scheme, d.length(), [dir, c](FourLane& F, const OwnLoads&, const ModuleCall&) {
    // The 2-point stage, four b to a vector.
    std::vector<V4> u, v;
    for (int j = 0; j < 8; ++j) {
      std::array<int, 4> even, odd;
      for (int l = 0; l < 4; ++l) {
        const int b = 4 * j + l;
        even[l] = b < 29 ? 2 * b : -1;
        odd[l] = b < 29 ? (2 * b + 29) % 58 : -1;
      }
      const V4 e = F.load(even), o = F.load(odd);
      u.push_back(F.add(e, o));
      v.push_back(F.sub(e, o));
    }
    // (u[b], v[b], 0, 0) for the module stage.
    std::vector<V4> y;
    for (int b = 0; b < 29; ++b) {
      const int16_t l = static_cast<int16_t>(b % 4);
      y.push_back(F.select(u[b / 4], v[b / 4], {l, static_cast<int16_t>(4 + l), -1, -1}));
    }
    const std::vector<V4> Y = rader_winograd_29_f32(F, y, 2, dir, c);
    LaneBins out;
    for (int j = 0; j < 29; ++j) {
      out.v.push_back(Y[j]);
      out.bin.push_back({2 * j, (2 * j + 29) % 58, -1, -1});
    }
    return out;
  }};
  // 425 four-lane products (396 in the module, 29 by s) and 688 additions
  // and subtractions (32 in the 2-point stage, 656 in the module).
  return d.counts(4 * 688, 4 * 425);
}

QFX_COMPLEX_RECIPE_FOR(58, F64) {
  ComplexKernel d(58, dir, Prec::F64);
  d.scheme = "GoodThomas_29x2 (RaderWinograd_29)";
  Winograd29Printed printed;
  printed.cos = {"", "0.6234898018587335", "0.2225209339563144", "0.9009688679024191"};
  printed.sin = {"", "0.7818314824680298", "0.9749279121818236", "0.4338837391175581"};
  printed.inv28 = "0.03571428571428571";
  // 2|Re B[k]|/28 and 2|Im B[k]|/28 of the spectrum of w29^2, as printed;
  // six of them lie one unit in the last place off the nearest double.
  printed.magnitudes = {
      {"re1", {"0.2104429024827267", -1}},     {"im1", {"0.3219828698364479", 0}},
      {"re2", {"0.3298297662985413", 0}},     {"im2", {"0.19791793485411824", 0}},
      {"re3", {"0.384463442096457", 0}},      {"im3", {"0.012126226322052493", 0}},
      {"re4", {"0.3609030660383976", 0}},     {"im4", {"0.1330720128259635", 0}},
      {"re5", {"0.13150502224471183", -1}},    {"im5", {"0.36147698792300353", 0}},
      {"re6", {"0.38084126020120657", 0}},    {"im6", {"0.054028864524680344", 0}},
      {"re7", {"0.3777140697119294", 0}},     {"im7", {"0.07274108340629194", -1}},
      {"re8", {"0.2786653006997481", 0}},     {"im8", {"0.26515058713755163", 0}},
      {"re9", {"0.3603875070846735", 0}},     {"im9", {"0.13446199615788765", 0}},
      {"re10", {"0.2987602224736464", -1}},    {"im10", {"0.24228395147216553", 0}},
      {"re11", {"0.019970959548377194", 0}},  {"im11", {"0.3841358411398062", -1}},
      {"re12", {"0.08413784916151361", 0}},   {"im12", {"0.3753398540149231", 0}},
      {"re13", {"0.18008605375739928", -1}},   {"im13", {"0.3398943908268515", 0}}};
  printed.c14 = "0.192327314540518";
  const std::set<int> imag_first = dir == Direction::Forward ? std::set<int>{9} : std::set<int>{1, 3, 7, 11, 13};
  const Winograd29Consts c = rader_winograd_29_constants(2, imag_first, printed, d.constants);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.13130643285972254";
  d.printed_recip = "0.017241379310344827";
  d.transform = {d.scheme, d.length(), [dir, c](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    return good_thomas_px2_pairs(L, x, 29,
                                 [&](const std::vector<CVal>& y) { return rader_winograd_29_pairs(L, y, c, 2, dir); });
  }};
  // 478 two-lane products (420 in the modules, 58 by s) and 726 additions
  // and subtractions (612 in the modules, 58 butterflies, 56 output pairs).
  return d.counts(2 * 726, 2 * 478);
}
