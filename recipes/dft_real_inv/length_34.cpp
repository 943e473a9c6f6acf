// Real inverse DFT of length 34 from CCS, Pack and Perm: GoodThomas_17x2_H
// (schemes/good_thomas.h). Columns 0 (the even bins X[2i]) and 1
// (X[17] and the odd bins conj X[17 - 2i]) are both self-conjugate; each
// goes through RaderWinograd_17_H with its root rotated by 2, the program of
// the length-17 kernel operation for operation on the multipliers of B_2
// (terms whose component changes sign, or that take a conjugated imaginary
// part of column 1, take the other operation). The imaginary parts of the
// module bins 2 and 8 (Im X[4], Im X[16]; Im X[13], Im X[1]) are not
// doubled: their products by sqrt(2) carry the doubling. Then
// Butterflies_2_H: x[2t] = z_0[t] + z_1[t], x[(2t + 17) mod 34] =
// z_0[t] - z_1[t]. In 32f the 32 steps of each module as in the length-17
// kernel.
// Table: [2.0], sqrt(2)/2, sqrt(2), cos(pi/8), sin(pi/8), 1/16, the seven
// pairs of B_2 in the order below, sqrt(17)/16, [2.0 in 32f], scale values.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c4", "0.7071067811865476"},   {"sqrt2", "1.4142135623730951"},  {"c8", "0.9238795325112867"},
    {"s8", "0.3826834323650898"},   {"M0", "0.0625"},                 {"im1", "0.506476062234015"},
    {"re1", "0.09543059459065593"}, {"re2", "0.347088927763506"},     {"im2", "0.3809911760447736"},
    {"im3", "0.4154752217498508"},  {"re3", "0.3049677689722511"},    {"re4", "0.31717619283272513"},
    {"im4", "0.40623178445333147"}, {"im5", "0.27255963351038787"},   {"re5", "0.4374199883186445"},
    {"re6", "0.5139020806887744"},  {"im6", "0.039110758925753275"},  {"im7", "0.3101351696520051"},
    {"re7", "0.4116323317536197"},  {"Mh", "0.2576941016011038"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 34) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_17x2_H";
  k.form = {17, 2, rader_winograd_17_h_module(), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  k.prime = 17;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = [](const std::string& name) { return rader_winograd_17_h_constant(name, 2); };
  // Bins 2 and 8 of column 0 (X[4], X[16]) and of column 1 (X[13], X[1]).
  k.undoubled_im = {4, 16, 13, 1};
  // 266 additions and subtractions (2 x 116, 34 in the output stage), 108
  // products (the four sqrt(2) products among them), 28 doublings, 34 scale
  // products, 24 table entries; in 32f 66 widenings and 64 roundings.
  k.counts = {266, 108, 28, 34, 24, 66, 64};
  k.counts.split = p == Prec::F32 ? AddSubCounts{111, 109, 22, 24} : AddSubCounts{0, 0, 133, 133};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
