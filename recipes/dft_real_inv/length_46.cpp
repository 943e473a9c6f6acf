// Real inverse DFT of length 46 from CCS, Pack and Perm: GoodThomas_23x2_H
// (schemes/good_thomas.h). Inner bins doubled first. Columns 0
// (the even bins X[2i]) and 1 (X[23] and the odd bins conj X[23 - 2i]) are
// both self-conjugate; each goes through RaderWinograd_23_H with its root
// rotated by 2, the program of the length-23 kernel operation for
// operation on the multipliers of B_2 (terms whose component changes sign,
// or that take a conjugated imaginary part of column 1, take the other
// operation). Then Butterflies_2_H: x[2t] = W_0[t] + W_1[t],
// x[(2t + 23) mod 46] = W_0[t] - W_1[t]. In 32f the 62 steps of each module
// as in the length-23 kernel; in the CCS and Perm kernels column 1 sums its
// middle-bin value M (d = 2 Im X[21] and the five pair sums) in double
// inside its product by sqrt(23)/22, where the Pack kernel, like column 0,
// rounds it.
// Table: [2.0], |cos(2*pi*h/11)| and sin(2*pi*h/11) for h = 1, 5, 3, 4, 2,
// 1/22, the ten pairs of B_2 (Im first for k = 1, 6, 7 and 9), sqrt(23)/22,
// [2.0 in 32f], scale values. The 11-point constants, 1/22 and sqrt(23)/22
// are those of the length-23 kernel; of the pairs the first is printed, the
// others are the nearest doubles.

#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.8412535328311812"},  {"c5", "0.9594929736144974"},  {"c3", "0.14231483827328514"},
    {"c4", "0.6548607339452851"},  {"c2", "0.41541501300188644"}, {"s1", "0.5406408174555976"},
    {"s5", "0.28173255684142967"}, {"s3", "0.9898214418809327"},  {"s4", "0.7557495743542583"},
    {"s2", "0.9096319953545183"},  {"M0", "0.045454545454545456"}, {"im1", "0.39967916400094217"},
    {"re1", "0.17418154463549565"}, {"re2", ""},                   {"im2", ""},
    {"re3", ""},                   {"im3", ""},                   {"re4", ""},
    {"im4", ""},                   {"re5", ""},                   {"im5", ""},
    {"im6", ""},                   {"re6", ""},                   {"im7", ""},
    {"re7", ""},                   {"re8", ""},                   {"im8", ""},
    {"im9", ""},                   {"re9", ""},                   {"re10", ""},
    {"im10", ""},                  {"Mh", "0.21799234196875997"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 46) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_23x2_H";
  k.form = {23, 2, rader_winograd_23_h_module(), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  const bool middle_in_step = p == Prec::F32 && fmt != Format::Pack;
  if (middle_in_step) k.form.first_real_at[1] = rader_winograd_23_h_module(true);
  k.prime = 23;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = [](const std::string& name) { return rader_winograd_23_h_constant(name, 2); };
  // 614 additions and subtractions (2 x 284, 46 in the output stage), 484
  // products, 44 doublings, 46 scale products, 36 table entries; in 32f 124
  // roundings and 134 widenings (133 where M of column 1 is summed in
  // double).
  k.counts = {614, 484, 44, 46, 36, middle_in_step ? 133 : 134, 124};
  // The additions and subtractions as totals per precision: in 32f 207
  // single and 407 double (Pack: 212 and 402). Which of them are additions
  // follows from the association of the sums and the signs the values are
  // held with, which the documentation leaves open.
  return expect_inverse_precision_totals(good_thomas_rader_h_kernel(fmt, p, k), p == Prec::F32 ? (middle_in_step ? 207 : 212) : 0,
                                         p == Prec::F32 ? (middle_in_step ? 407 : 402) : 614);
}
