// GoodThomas_19x3_R: the 3-point stage after RaderWinograd_19_R with the
// root w19^3 on the three columns, with its table; run by the real forward
// and Hartley kernels of length 57.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "modules/rader_winograd/modules.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

// Describes how a DFT of 57 real values is built from three 19-point transforms followed by
// 3-point ones. constants() lists the named table entries, and good_thomas_19x3_r() joins them in
// one record with the modules, scale factors, output signs and operation counts. The modules find
// their constants by name, so a name changed in the table has to change in the module calls too.
std::vector<TableConstant> constants() {
  return rader_winograd_19_r_constants(3, {
                                                      {"h"},
                                                      {"q"},
                                                      {"s10"},
                                                      {"c10"},
                                                      {"s20"},
                                                      {"c20"},
                                                      {"R0"},
                                                      {"R1", "0.48419213608836237"},
                                                      {"I1", "0.011219473461650014"},
                                                      {"I2", "0.44831415276418257", -1},
                                                      {"R2", "0.18325479984409965"},
                                                      {"I3", "0.3937592850674351", -1},
                                                      {"R3", "0.2819956146073024", -1},
                                                      {"R4", "0.0768648721323888"},
                                                      {"I4", "0.4781837436243932"},
                                                      {"R5", "0.0003161186210583505"},
                                                      {"I5", "0.4843220016720129", -1},
                                                      {"R6", "0.4733919962377182", -1},
                                                      {"I6", "0.10231284930367265"},
                                                      {"R7", "0.4454859456092568"},
                                                      {"I7", "0.19002677048035674", -1},
                                                      {"R8", "0.23550164515197497", -1},
                                                      {"I8", "0.4232102035221754"},
                                                      {"I9", "0.24216105241892633", 1},
                                                      {"qR6", "0.40996949469009136"},
                                                      {"qI6", "0.08860552663054953"},
                                                      {"c40"},
                                                      {"s40"},
                                                      {"qs40"},
                                                      {"qc40"},
                                                      {"qs10"},
                                                      {"qc10"},
                                                      {"qR3", "0.24421536600572996"},
                                                      {"qI3", "0.34100554384439735"},
                                                      {"qc20"},
                                                      {"qs20"},
                                                  });
}

}  // namespace

GoodThomasRaderR good_thomas_19x3_r() {
  GoodThomasRaderR k;
  k.p = 19, k.q = 3;
  k.constants = constants();
  k.rsqrt64 = "0.13245323570650439", k.recip64 = "0.017543859649122806";
  // Both are 1/sqrt(57) and 1/57 again, in single precision. The float nearest 1/sqrt(57) is about
  // 0.132453233, so the text ends in 3 although rounding the longer text above would give 4.
  k.rsqrt32 = "0.13245323", k.recip32 = "0.01754386";
  // The 3 is the root power and must agree with the one given to the table. With inputs 3*a + 19*b
  // and outputs 3*c + 19*d mod 57, the column factor is w57^(9*a*c) = w19^(3*a*c), and
  // w57^(361*b*d) = w3^(b*d) leaves the 3-point stage its plain root.
  k.rader = rader_winograd_r_module(rader_winograd_19_r_form(), 3, rader_winograd_19_r_spectrum(), {3, 5, 8},
                               {"P1r", "Z2", "Zi4"});
  // A 19-point DFT of real values has one real bin and nine independent complex ones. The real
  // form gives X[0] and X[19] (X[38] is the conjugate of X[19]), the complex form three outputs
  // for each of the nine: 2 + 27 = 29 bins, k = 0..28.
  k.column_real = written_real(direct_symmetric_3_r_written("h", "q"));
  k.column_complex = direct_symmetric_3_complex("h", "q");
  k.groups = {"A", "B", "C"};
  k.negated = {1, 4, 7, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 23, 24, 26};
  // 362 products, 604 additions and subtractions; in 32f 266 steps rounded
  // once, 2 of them outputs scaled in double, 239 additions and 184
  // subtractions in single, 63 and 134 in double (the 16 negations among
  // the subtractions, Im X[19]'s in double).
  k.products = 362, k.sums = 604, k.steps = 266, k.double_scaled = 2;
  // The four counts add up to 620, which is k.sums = 604 plus the 16 entries of k.negated, so a
  // change to that list changes this split as well.
  k.split = {239, 184, 63, 134};
  return k;
}

}  // namespace qfxgen
