// Real inverse DFT of length 29 from CCS, Pack and Perm: RaderWinograd_29_H
// (modules/rader_winograd/length_29.cpp on the frame of
// schemes/rader_winograd.h), g = 2, g^-1 = 15. Both transforms of
// length 28 are prime-factor transforms 4 x 7 whose 4-point stage splits the
// work into the sum channel c[u] (bins 0, 4, 8, 12), the difference channel
// d[u] (bins 2, 6, 10, 14) and the complex channel of e[u] and the shifted
// o[u] (the odd bins), u = 0 .. 6: four DirectSymmetric_7_R, the rotation
// W[f] = O[f] exp(-2 pi i f/7) that undoes the shift of o, and
// xi = E + i W. The inverse transform is two DirectSymmetric_7_H (F0 from
// Z0 and the bins 4, 8, 12; F2 from Y[14] and the conjugates of the bins
// 10, 6, 2) and one complex DirectSymmetric_7 in the inverse direction (G
// from the odd bins); y[m] = F0 + (-1)^m F2 + Re(i^m G) and
// y[m+14] = F0 + (-1)^m F2 - Re(i^m G). The three formats perform the same
// computation.
// Table: 2.0 (64f), the magnitudes of cos(2 pi u/7) and then of
// sin(2 pi u/7) for u = 2, 3, 1, 1/28, the thirteen pairs of the kernel
// spectrum in the order below, sqrt(29)/28; then the scale values. Ten
// entries lie one unit from the double nearest to their rule: the real
// parts of k = 2, 4, 7, 8 and 10 and the imaginary parts of k = 1, 12 and
// 13 below, the imaginary part of k = 6 and the real part of k = 12 above.
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"

namespace qfxgen {
namespace {

constexpr int kP = 29;

const PrintedEntry kConstants[] = {
    {"c2", "0.2225209339563144", 0},    {"c3", "0.9009688679024191", 0},    {"c1", "0.6234898018587335", 0},
    {"s2", "0.9749279121818236", 0},    {"s3", "0.4338837391175581", 0},    {"s1", "0.7818314824680298", 0},
    {"M0", "0.03571428571428571", 0},   {"im1", "0.26708213584302604", -1}, {"re1", "0.2768145884649087", 0},
    {"re2", "0.21129297752958615", -1}, {"im2", "0.32142566997698113", 0},  {"im3", "0.2491897008367598", 0},
    {"re3", "0.29302504444220384", 0},  {"re4", "0.32905927019721765", -1}, {"im4", "0.19919633623825483", 0},
    {"im5", "0.27532091814028564", 0},  {"re5", "0.26862162181749166", 0},  {"re6", "0.13741940099767344", 0},
    {"im6", "0.3592702212860259", +1},  {"im7", "0.3777140697119294", 0},   {"re7", "0.07274108340629194", -1},
    {"im8", "0.21267702351981235", 0},  {"re8", "0.320511571304723", -1},   {"re9", "0.035220206650882144", 0},
    {"im9", "0.38303879792644835", 0},  {"re10", "0.3756991728710603", -1}, {"im10", "0.0825185747421179", 0},
    {"re11", "0.25511870438911255", 0}, {"im11", "0.28787780453569184", 0}, {"re12", "0.08704827659303982", +1},
    {"im12", "0.3746755679459911", -1}, {"im13", "0.3714454456857386", -1}, {"re13", "0.0999373031094614", 0},
    {"Mh", "0.192327314540518", 0},
};

double rule(const std::string& name) {
  for (const NamedConstant& t : rader_winograd_29_h_trig())
    if (t.name == name) return t.value;
  return rader_winograd_h_constant(kP, name);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 29) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_29_H");
  std::vector<TableConstant> table;
  for (const PrintedEntry& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  real_inverse_table(K, table);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), rader_winograd_29_h()));
  // 306 additions and subtractions, 210 products by algorithm constants, 28
  // doublings, 29 scale products, 38 table entries; in 32f 91 widenings and
  // 82 roundings; additions 84 single and 69 double, subtractions 69 single
  // and 84 double (in 64f 153 and 153).
  InverseCounts want{306, 210, 28, 29, 38, 91, 82};
  want.split = p == Prec::F32 ? AddSubCounts{84, 69, 69, 84} : AddSubCounts{0, 0, 153, 153};
  return expect_inverse_counts(K.finish(), want);
}
