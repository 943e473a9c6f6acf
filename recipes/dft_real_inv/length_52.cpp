// Real inverse DFT of length 52 from CCS, Pack and Perm: GoodThomas_13x4_H
// (schemes/good_thomas.h). Inner bins doubled first. Columns 0
// (the bins 4i) and 2 (X[26] and the bins conj X[26 - 4i]) through
// RaderWinograd_13_H with its root rotated by 4, the program of the
// length-13 kernel operation for operation on the multipliers of B_4 (terms
// whose component changes sign, or that take a conjugated imaginary part of
// column 2, take the other operation); column 1 (the bins (4i + 13) mod 52,
// those above 26 conjugated) through RaderWinograd_13_PairFold with its root
// rotated by 4 (modules/rader_winograd/length_13.cpp); column 3 is the
// conjugate of column 1 and is not formed. Rows t = 0 .. 12:
// Butterflies_4_H on W_0[t], the doubled W_1[t] and W_2[t]:
// x[4t] = (W_0 + W_2) + Re W_1, x[4t + 13] = (W_0 - W_2) - Im W_1,
// x[4t + 26] = (W_0 + W_2) - Re W_1, x[4t + 39] = (W_0 - W_2) + Im W_1
// (indices mod 52).
// In 32f the modules of columns 0 and 2 are rounded as the length-13
// kernel, except that in the CCS and Perm kernels the two sums of column 2
// that the first multiplier pair takes (T0r, T0i) are formed in double
// inside its two steps.
// Table: [2.0], 1/2, sqrt(3)/2, 1/12, the pairs of B_4 in the order below,
// sqrt(13)/12, sqrt(3)/2 times the multipliers Im and Re of k = 4 and Im
// and Re of k = 2 (double products of the stored values), [2.0 in 32f],
// scale values. Seven printed values lie one unit from the double nearest
// to their rule: 2|Re B_4[2]|/12 above, 2|Re B_4[1]|/12, 2|Im B_4[k]|/12
// for k = 1, 2, 4, 5 and sqrt(13)/12 below.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"h", "0.8660254037844386"},
    {"M0", "0.08333333333333333"},
    {"re1", "0.015496188988565052", -1},
    {"im1", "0.6007253775544543", -1},
    {"re2", "0.007705858903092427", 1},
    {"im2", "0.6008758031820525", -1},
    {"im3", "0.1741386011521359"},
    {"re3", "0.5751407294740031"},
    {"im4", "0.15924941320823022", -1},
    {"re4", "0.5794400189009605"},
    {"re5", "0.3203288761978803"},
    {"im5", "0.5084294662830963", -1},
    {"M6", "0.3004626062886657", -1},
    {"him4", "0.13791403737609248"},
    {"hre4", "0.5018097763375671"},
    {"him2", "0.5203737100750359"},
    {"hre2", "0.00667346956805653"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 52) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_13x4_H";
  const Module<HermitianInputForm> columns = {"", 13, [](RealKernel& K, const HermitianSpectrum& Y,
                                                         const ModuleCall& call) {
    return rader_winograd_13_h_raised(K, Y, call.power);
  }};
  k.form = {13, 4, columns, rader_winograd_13_inverse(false), butterflies_4_h_module()};
  if (p == Prec::F32 && fmt != Format::Pack)
    k.form.first_real_at[2] = {"", 13, [](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
      return rader_winograd_13_h_raised(K, Y, call.power, {}, {"T0r", "T0i"});
    }};
  k.prime = 13;
  k.rotation = 4;
  k.constants = kConstants;
  k.rule = rader_winograd_13_h_rule(kConstants, 4);
  // 414 additions and subtractions (2 x 80 in columns 0 and 2, 176 in column
  // 1, 78 in the output stage), 160 products (44, 44, 72), 50 doublings, 52
  // scale products, 22 table entries; in 32f 112 roundings (30, 30, 52) and
  // 140 widenings (142 in Pack).
  const bool pack = fmt == Format::Pack;
  k.counts = {414, 160, 50, 52, 22, pack ? 142 : 140, 112};
  if (p == Prec::F64) k.counts.split = AddSubCounts{0, 0, 207, 207};
  else k.counts.split = pack ? AddSubCounts{169, 155, 38, 52} : AddSubCounts{169, 153, 38, 54};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
