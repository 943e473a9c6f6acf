// Real forward DFT of length 62 into CCS, Pack and Perm: GoodThomas_31x2_R
// (schemes/good_thomas.h). Module t = 0, 1 takes y_t[j] =
// x[(2*j + 31*t) mod 62]: the even samples, then x[31], x[33], ..., x[61],
// x[1], ..., x[29]. Both run RaderWinograd_31_R with the root w31^2 (g = 3;
// modules/rader_winograd/length_31.cpp): the 3-point stage over the cosets of
// {1, 5, 25}, the pairing of the cosets c and -c, the 5-point stage, the
// products with the magnitudes of the spectrum B2 of w31^(2*21^q) over 30
// (the signs of its parts in the choice of sum or difference), the inverse
// 3-point and 5-point stages; both deliver Im A[3], A[6], A[11], A[12],
// A[13] and A[15] reversed. The 2-point stage: X[2m] = A_0[m] + A_1[m],
// X[31] = A_0[0] - A_1[0], X[31 - 2m] = conj(A_0[m] - A_1[m]); the
// imaginary parts of the fifteen odd bins and of X[6], X[10], X[12], X[22],
// X[24], X[26] and X[30] are written 0 - s*v (the held signs of the sums
// give Im A[5] reversed as well).
// In 32f every value with a product is one step in double rounded once;
// module 1 forms Re A[5], Im A[5], Re A[10], Im A[10] and A[15] (the
// zero-frequency outputs of the 5-point lines other than that of the
// whole-coset sums) in double from y0, y1 + y4 and y2 + y3, and takes them
// into their products unrounded; module 0 rounds them as the kernel of
// length 31 does. The 2-point stage and every output are single.
// Table: 1/2, sqrt(3)/2, cos(2pi/5), cos(pi/5), sin(pi/5), sin(2pi/5), 1/30,
// the magnitudes of B2 of bins 1 to 14 (Im first for bins 2, 3, 5, 12 and
// 13), sqrt(31)/30, then sqrt(3)/2 times |Im B2[10]|, |Re B2[10]|,
// |Re B2[5]| and |Im B2[5]| (double products of the stored values); printed
// one unit below the double nearest to their rules: |Re B2[3]|,
// |Im B2[7]|, |Im B2[9]|, |Im B2[12]| and |Re B2[13]|, one unit above:
// |Im B2[14]|.
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/hartley.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(31, 2, k, imag); };
  const double q = sin2pi_f64(1, 3);
  return {
      {"h", 0.5, "0.5"},
      {"q", q, "0.8660254037844386"},
      {"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"c2", cos2pi_f64(1, 10), "0.8090169943749475"},
      {"s2", sin2pi_f64(1, 10), "0.5877852522924731"},
      {"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
      {"K0", B(0, false), "0.03333333333333333"},
      {"Kr1", B(1, false), "0.15196895108646355"},
      {"Ki1", B(1, true), "0.3386491040641593"},
      {"Ki2", B(2, true), "0.21884316352804659"},
      {"Kr2", B(2, false), "0.29980901846811486"},
      {"Ki3", B(3, true), "0.019498333867134416"},
      {"Kr3", B(3, false), "0.3706718127322113", -1},
      {"Kr4", B(4, false), "0.3665614991633792"},
      {"Ki4", B(4, true), "0.05839901633481273"},
      {"Ki5", B(5, true), "0.2580069240952765"},
      {"Kr5", B(5, false), "0.26685240283098827"},
      {"Kr6", B(6, false), "0.2970284107916672"},
      {"Ki6", B(6, true), "0.2226025627892778"},
      {"Kr7", B(7, false), "0.24280988331200667"},
      {"Ki7", B(7, true), "0.2807510255436077", -1},
      {"Kr8", B(8, false), "0.35531525594489755"},
      {"Ki8", B(8, true), "0.1073724670043011"},
      {"Kr9", B(9, false), "0.37108682864596165"},
      {"Ki9", B(9, true), "0.008505491359144194", -1},
      {"Kr10", B(10, false), "0.3417205692768941"},
      {"Ki10", B(10, true), "0.1449304326594425"},
      {"Kr11", B(11, false), "0.06530829340975558"},
      {"Ki11", B(11, true), "0.36539376648991023"},
      {"Ki12", B(12, true), "0.10130252550848416", -1},
      {"Kr12", B(12, false), "0.35709323166839874"},
      {"Ki13", B(13, true), "0.3312534027537607"},
      {"Kr13", B(13, false), "0.16747824020401147", -1},
      {"Kr14", B(14, false), "0.2485676599132395"},
      {"Ki14", B(14, true), "0.2756662769056707", 1},
      {"K15", B(15, true), "0.1855921454276674"},
      {"qKi10", q * B(10, true), "0.12551343646454707"},
      {"qKr10", q * B(10, false), "0.2959386939894704"},
      {"qKr5", q * B(5, false), "0.23110095991255428"},
      {"qKi5", q * B(5, true), "0.2234405506187928"},
  };
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 62) {
  GoodThomasRaderR k;
  k.p = 31, k.q = 2;
  k.constants = constants();
  k.rsqrt64 = "0.1270001270001905", k.recip64 = "0.016129032258064516";
  k.rsqrt32 = "0.12700012", k.recip32 = "0.016129032";
  k.rader = rader_winograd_31_r_module(2, false);
  k.rader_second = rader_winograd_31_r_module(2, true);
  k.column_real = butterflies_2_r();
  k.column_complex = complex_of(butterflies_2_r());
  k.groups = {"A", "B"};
  // The sums carry Im A[5] of both modules held negated, so Im X[10] is
  // written 0 - s*v too.
  k.negated = {1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 15, 17, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30};
  // 384 products, 694 additions and subtractions; in 32f 232 steps, no
  // output scaled in double, 260 additions and subtractions in double (125
  // in module 0, 135 in module 1).
  k.products = 384, k.sums = 694, k.steps = 232, k.double_scaled = 0;
  return expect_double_additions(good_thomas_rader_r_kernel(k, fmt, p, QFX_RECIPE, "GoodThomas_31x2_R"), 260);
}
