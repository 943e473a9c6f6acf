// Real inverse DFT of length 39 from CCS, Pack and Perm: GoodThomas_13x3_H
// (schemes/good_thomas.h). Inner bins doubled first. Column 0
// (the bins 3i) through RaderWinograd_13_H with its root rotated by 3, the
// program of the length-13 kernel operation for operation on the
// multipliers of B_3 (terms whose component changes sign take the other
// operation); column 1 (the bins (3i + 13) mod 39, those above 19
// conjugated) through RaderWinograd_13_PairFold with its root rotated by 3
// (modules/rader_winograd/length_13.cpp); column 2 is the conjugate of
// column 1 and is not formed. Rows j1 = 0 .. 12: DirectSymmetric_3_H on
// a = W_0[j1] and the doubled bin W_1[j1] = b + i*c: x[3j1] = a + b,
// x[3j1 + 13], x[3j1 + 26] = (a - 0.5*b) -+ (sqrt(3)/2)*c (indices mod 39).
// In 32f column 0 is rounded as the length-13 kernel; in the CCS kernel
// alone the imaginary part of W_1[0] = Z[0] + A[0] is formed in double
// inside the product by sqrt(3)/2 of row 0.
// Table: [2.0], 1/2, sqrt(3)/2, 1/12, the pairs of B_3 in the order below,
// sqrt(13)/12, sqrt(3)/2 times the multipliers Im and Re of k = 4 and Re
// and Im of k = 2 (double products of the stored values), [2.0 in 32f],
// scale values. Four printed values lie one unit below the double nearest
// to their rule: 2|Re B_3[1]|/12, 2|Im B_3[1]|/12, 2|Re B_3[5]|/12 and
// sqrt(13)/12.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"h", "0.8660254037844386"},
    {"M0", "0.08333333333333333"},
    {"re1", "0.5279915321544382", -1},
    {"im1", "0.28694259545128514", -1},
    {"re2", "0.5242266395265821"},
    {"im2", "0.29376443202296976"},
    {"im3", "0.1741386011521359"},
    {"re3", "0.5751407294740031"},
    {"re4", "0.42763404682657274"},
    {"im4", "0.42218506973345193"},
    {"im5", "0.5316276774946329"},
    {"re5", "0.28014839573478495", -1},
    {"M6", "0.3004626062886657", -1},
    {"him4", "0.3656229954876741"},
    {"hre4", "0.3703419480749562"},
    {"hre2", "0.4539935871705676"},
    {"him2", "0.25440746086019866"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 39) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_13x3_H";
  const Module<HermitianInputForm> column0 = {"", 13, [](RealKernel& K, const HermitianSpectrum& Y,
                                                         const ModuleCall& call) {
    return rader_winograd_13_h_raised(K, Y, call.power);
  }};
  k.form = {13, 3, column0, rader_winograd_13_inverse(true),
            direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns))};
  if (fmt == Format::CCS && p == Prec::F32) k.form.dc_imag_in_steps = {1};
  k.prime = 13;
  k.rotation = 3;
  k.constants = kConstants;
  k.rule = rader_winograd_13_h_rule(kConstants, 3);
  // 308 additions and subtractions (80 in column 0, 176 in column 1, 52 in
  // the 3-point stage), 142 products (44, 72, 26), 38 doublings, 39 scale
  // products, 22 table entries; in 32f 108 roundings (30, 52, 26) and 142
  // widenings (39, 64, 39; 141 in CCS, whose sum taken in double shares the
  // widened terms of W_1[0]).
  k.counts = {308, 142, 38, 39, 22, fmt == Format::CCS && p == Prec::F32 ? 141 : 142, 108};
  if (p == Prec::F64) k.counts.split = AddSubCounts{0, 0, 154, 154};
  else if (fmt == Format::CCS) k.counts.split = AddSubCounts{123, 104, 31, 50};
  else k.counts.split = AddSubCounts{124, 104, 30, 50};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
