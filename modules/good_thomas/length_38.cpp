// GoodThomas_19x2_R: Butterflies_2_R after RaderWinograd_19_R with the root
// w19^2 on both columns, with its table; run by the real forward and Hartley
// kernels of length 38.
#include "modules/good_thomas/modules.h"

#include "modules/rader_winograd/modules.h"

namespace qfxgen {
namespace {

// Each of the Rader lengths has its own function of this name and signature, so the unnamed
// namespace is needed: with external linkage the definitions would collide at link time.
std::vector<TableConstant> constants() {
  // The leading 2 is the power of w19 the constants are derived for, and it has to equal the 2
  // given to the row module in good_thomas_19x2_r. Entries are matched by name; some carry printed
  // digits as text, and some of those a last offset in ulps, such as -1 for R3.
  return rader_winograd_19_r_constants(2, {
                                                      {"h"},
                                                      {"q"},
                                                      {"s10"},
                                                      {"c10"},
                                                      {"s20"},
                                                      {"c20"},
                                                      {"R0"},
                                                      {"R1", "0.25181241707905544"},
                                                      {"I1", "0.4137129534343489"},
                                                      {"R2", "0.4798788450919296"},
                                                      {"I2", "0.06545376435166843"},
                                                      {"I3", "0.3937592850674351", -1},
                                                      {"R3", "0.2819956146073024", -1},
                                                      {"R4", "0.37568683358927524"},
                                                      {"I4", "0.3056588037374879"},
                                                      {"R5", "0.41959321637022173", -1},
                                                      {"I5", "0.24188723407956064"},
                                                      {"R6", "0.4733919962377182", -1},
                                                      {"I6", "0.10231284930367265"},
                                                      {"R7", "0.3873109834397322"},
                                                      {"I7", "0.2907887606863707"},
                                                      {"I8", "0.00765469442644897", -1},
                                                      {"R8", "0.4842616099669739"},
                                                      {"I9", "0.24216105241892633", 1},
                                                      {"qR6", "0.40996949469009136"},
                                                      {"qI6", "0.08860552663054953"},
                                                      {"c40"},
                                                      {"s40"},
                                                      {"qc40"},
                                                      {"qs40"},
                                                      {"qs10"},
                                                      {"qc10"},
                                                      {"qR3", "0.24421536600572996"},
                                                      {"qI3", "0.34100554384439735"},
                                                      {"qc20"},
                                                      {"qs20"},
                                                  });
}

}  // namespace

// Fills in a description of the 38-point transform: 19-point rows with their constants, 2-point
// columns, scale factors and operation counts. No twiddle step appears because 19 and 2 are
// coprime. With n = 2*a + 19*b and k = 2*c + 19*d mod 38, the cross terms of n*k are multiples of
// 38 and drop out.
GoodThomasRaderR good_thomas_19x2_r() {
  GoodThomasRaderR k;
  k.p = 19, k.q = 2;
  k.constants = constants();
  // These are 1/sqrt(38) and 1/38 as decimal text, so a change of length means new digits for both
  // precisions.
  k.rsqrt64 = "0.16222142113076254", k.recip64 = "0.02631578947368421";
  k.rsqrt32 = "0.16222142", k.recip32 = "0.02631579";
  // The row root is w19^2 because the term 2*a * 2*c = 4*a*c gives w38^4 = w19^2.
  k.rader = rader_winograd_r_module(rader_winograd_19_r_form(), 2, rader_winograd_19_r_spectrum(), {3, 5, 8},
                               {"Z2", "Zi4"});
  k.column_real = butterflies_2_r();
  // The 2-point root is -1, which is real, so the real butterfly can serve the real and imaginary
  // parts separately.
  k.column_complex = complex_of(butterflies_2_r());
  k.groups = {"A", "B"};
  // The list has 12 entries, the same number as the negations counted below.
  k.negated = {1, 3, 5, 6, 7, 9, 10, 11, 13, 15, 16, 17};
  // 216 products, 366 additions and subtractions; in 32f 152 steps, no
  // output scaled in double, 143 additions and 117 subtractions (the 12
  // negations among them) in single, 40 and 78 in double.
  k.products = 216, k.sums = 366, k.steps = 152, k.double_scaled = 0;
  // The four counts add up to 378, which is the 366 sums plus the 12 negations, so a change to one
  // figure has to be carried into the others.
  k.split = {143, 117, 40, 78};
  return k;
}

}  // namespace qfxgen
