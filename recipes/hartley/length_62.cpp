// Hartley transform of length 62: GoodThomasHartley 31 x 2 over the module
// RaderHartley_31 of the Hartley kernel of length 31 (modules/hartley/length_31.cpp)
// with the root w31^2. n = (2*m + 31*c) mod 62, k = (2*k1 + 31*k2) mod 62.
// Pair stage: p(n) = x[n] + x[62-n], d(n) = x[n] - x[62-n], n = 1 .. 30.
// Stage 1, on pair inputs: the even samples (u[0] = x[0], P[j] = p(2j),
// D[j] = d(2j)) and the odd ones (u[0] = x[31], P[j] = p(31-2j),
// D[j] = -d(31-2j), carried as d(31-2j) held negated), j = 1 .. 15. The
// Rader order a[q] = u[3^q] makes each group of the map 2 x 15 a pair sum and
// a signed pair difference, so the forward transform starts with the two
// transforms of length 15 (GoodThomas_3x5_R); the products take the
// magnitudes of the spectrum of cas(2*pi*2*3^-t/31) and the signs of its
// parts in the choice of sum or difference; the inverse transform is that of
// the kernel of length 31. Stage 2, Butterflies_2_R:
// H[2*k1 mod 62] = T0[k1] + T1[k1], H[(2*k1 + 31) mod 62] = T0[k1] - T1[k1].
// In 32f the steps with products are those of the kernel of length 31 in
// both modules; the odd samples' module forms Re A[5], Im A[5], Re A[10],
// Im A[10] and A[15] by their last two additions in double from three
// rounded partial sums and takes them into their products unrounded. The
// pairs, the other sums, the 2-point stage and every output are single.
// Table: 0.5, sqrt(3)/2, |cos(2*pi*t/5)| and then sin(2*pi*t/5) for t = 2,
// 1, 1/30, the pairs |Re C[k]|, |Im C[k]| of the bins 1 to 14 (Im first for
// k = 12), sqrt(31)/30, then the scale values. Printed one unit below the
// double nearest to their rule: |Im C[3]|, |Re C[7]|, |Re C[9]|, |Im C[12]|
// and |Im C[13]|; one unit above: |Im C[14]|.
#include "gen/constants.h"
#include "modules/hartley/modules.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto C = [](const std::string& name) { return rader_hartley_constant(31, name, 2); };
  std::vector<TableConstant> c = {
      {"C1_3", 0.5, "0.5"},
      {"S1_3", sin2pi_f64(1, 3), "0.8660254037844386"},
      {"C2", -cos2pi_f64(2, 5), "0.80901699437494745"},
      {"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"S2", sin2pi_f64(2, 5), "0.58778525229247314"},
      {"S1", sin2pi_f64(1, 5), "0.95105651629515353"},
      {"k0", C("k0"), "0.033333333333333333"},
  };
  // |Re C[k]|, |Im C[k]| for k = 1 .. 14, and how many units in the last
  // place each printed value lies from the nearest double.
  const std::vector<PrintedEntry> printed = {
      {"cr1", "0.33864910406415932"},      {"ci1", "0.15196895108646355"},
      {"cr2", "0.29980901846811486"},      {"ci2", "0.21884316352804659"},
      {"cr3", "0.019498333867134416"},     {"ci3", "0.37067181273221128", -1},
      {"cr4", "0.36656149916337921"},      {"ci4", "0.058399016334812731"},
      {"cr5", "0.25800692409527648"},      {"ci5", "0.26685240283098827"},
      {"cr6", "0.2970284107916672"},       {"ci6", "0.22260256278927781"},
      {"cr7", "0.2807510255436077", -1},   {"ci7", "0.24280988331200667"},
      {"cr8", "0.35531525594489755"},      {"ci8", "0.1073724670043011"},
      {"cr9", "0.008505491359144194", -1}, {"ci9", "0.37108682864596165"},
      {"cr10", "0.34172056927689409"},     {"ci10", "0.1449304326594425"},
      {"cr11", "0.36539376648991023"},     {"ci11", "0.06530829340975558"},
      {"cr12", "0.35709323166839874"},     {"ci12", "0.10130252550848416", -1},
      {"cr13", "0.3312534027537607"},      {"ci13", "0.16747824020401147", -1},
      {"cr14", "0.24856765991323951"},     {"ci14", "0.27566627690567069", 1},
  };
  add_spectrum_pairs(c, 14, "cr", "ci", {12}, C, printed);
  c.push_back({"kn", C("kn"), "0.18559214542766739"});
  add_table_constants(K, c);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 62) {
  RealKernel K(Family::Hartley, Format::CCS, 62, p, QFX_RECIPE, "GoodThomasHartley_31x2");
  add_constants(K);
  real_scale_entries(K, {"0.1270001270001905", "0.016129032258064516"}, {"0.127000123", "0.0161290318"});
  RaderHartleyForm even = rader_hartley_31_form(p);
  even.r = 2;
  RaderHartleyForm odd = even;
  even.half = rader_hartley_31_rows(false);
  odd.half = rader_hartley_31_rows(p == Prec::F32);
  run_rader_hartley_x2(K, even, odd);
  // 388 products; 754 additions and subtractions, 260 of them in double in
  // 32f (125 in the even samples' module, 135 in the odd samples'); 236
  // steps rounded once (118 per module); 62 scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 388, 236, 0), 754, 388 + 62), 260);
}
