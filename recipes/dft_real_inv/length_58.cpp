// Real inverse DFT of length 58 from CCS, Pack and Perm: GoodThomas_29x2_H
// (schemes/good_thomas.h). Inner bins doubled first. Columns 0
// (the even bins X[2k1]) and 1 (X[29] and the odd bins conj X[29 - 2k1])
// are both self-conjugate; each goes through RaderWinograd_29_H
// (modules/rader_winograd/length_29.cpp) with its root rotated by 2, the program of
// the length-29 kernel operation for operation on the multipliers of B_2
// (terms whose component changes sign, or that take a conjugated imaginary
// part of column 1, take the other operation). Then Butterflies_2_H:
// x[2m] = y0[m] + y1[m], x[(2m + 29) mod 58] = y0[m] - y1[m]. In 32f the
// module of column 1 forms A[14] (the difference channel's sum) in double
// inside its product by sqrt(29)/28, and in the CCS and Perm kernels also
// Re A[7] and Im A[7] (the complex channel's sums) inside their products;
// column 0, and A[7] in the Pack kernel, round them as the length-29
// kernel does.
// Table: [2.0], the magnitudes of cos(2*pi*u/7) and then of sin(2*pi*u/7)
// for u = 2, 3, 1, 1/28, the thirteen pairs of B_2 in the order below,
// sqrt(29)/28, [2.0 in 32f], scale values. Printed values one unit below
// the nearest double to their rule: 2|Re B_2[k]|/28 for k = 1, 5, 10 and
// 13, 2|Im B_2[7]|/28 and 2|Im B_2[11]|/28.
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c2", "0.2225209339563144"},        {"c3", "0.9009688679024191"},         {"c1", "0.6234898018587335"},
    {"s2", "0.9749279121818236"},        {"s3", "0.4338837391175581"},         {"s1", "0.7818314824680298"},
    {"M0", "0.03571428571428571"},       {"im1", "0.3219828698364479"},        {"re1", "0.2104429024827267", -1},
    {"re2", "0.3298297662985413"},       {"im2", "0.19791793485411824"},       {"im3", "0.012126226322052493"},
    {"re3", "0.384463442096457"},        {"re4", "0.3609030660383976"},        {"im4", "0.1330720128259635"},
    {"re5", "0.13150502224471183", -1},  {"im5", "0.36147698792300353"},       {"re6", "0.38084126020120657"},
    {"im6", "0.054028864524680344"},     {"im7", "0.07274108340629194", -1},   {"re7", "0.3777140697119294"},
    {"re8", "0.2786653006997481"},       {"im8", "0.26515058713755163"},       {"im9", "0.13446199615788765"},
    {"re9", "0.3603875070846735"},       {"im10", "0.24228395147216553"},      {"re10", "0.2987602224736464", -1},
    {"im11", "0.3841358411398062", -1},  {"re11", "0.019970959548377194"},     {"re12", "0.08413784916151361"},
    {"im12", "0.3753398540149231"},      {"im13", "0.3398943908268515"},       {"re13", "0.18008605375739928", -1},
    {"Mh", "0.192327314540518"},
};

double rule(const std::string& name) {
  for (const NamedConstant& t : rader_winograd_29_h_trig())
    if (t.name == name) return t.value;
  return rader_winograd_h_constant(29, name, 2);
}

Module<HermitianInputForm> module29(bool summed, bool a7_in_step) {
  return {"", 29, [summed, a7_in_step](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
    return rader_winograd_h(K, Y,
                            summed ? rader_winograd_29_h_summed(call.power,
                                                                a7_in_step) : rader_winograd_29_h(call.power));
  }};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 58) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_29x2_H";
  k.form = {29, 2, module29(false, false), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  const bool pack = fmt == Format::Pack;
  if (p == Prec::F32) k.form.first_real_at[1] = module29(true, !pack);
  k.prime = 29;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = rule;
  // 670 additions and subtractions (2 x 306, 58 in the output stage), 420
  // products, 56 doublings, 58 scale products, 38 table entries; in 32f 164
  // roundings and 179 widenings (Pack: 181).
  k.counts = {670, 420, 56, 58, 38, pack ? 181 : 179, 164};
  // The additions and subtractions as totals per precision, in 32f 355
  // single and 315 double (Pack: 361 and 309): the rotated modules carry the
  // signs of B_2 and of the conjugated column into other additions and
  // subtractions than the documented split.
  return expect_inverse_precision_totals(good_thomas_rader_h_kernel(fmt, p, k), p == Prec::F32 ? (pack ? 361 : 355) : 0,
                                         p == Prec::F32 ? (pack ? 309 : 315) : 670);
}
