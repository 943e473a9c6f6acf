// Complex DFT of length 46, both directions and precisions, each with a
// twin for misaligned arrays.
//
// 32fc (FourLaneSplit): CooleyTukey_23x2. Each 16-byte load holds x[2j] and
// x[2j + 1]: lane 0 runs the 23-point module on the even elements u, lane 1
// on the odd elements v, both the single-precision RaderWinograd_23 with the
// plain root (inverse: w23^-1; modules/rader_winograd/length_23.cpp); the
// outputs are transposed into U[4g..4g+3], V[4g..4g+3] (g = 0..5, the last
// group U[20..22] times the lane mask (1, 1, 1, 0)); V'[k] = V[k]*w46^k with
// the stored cos(2pi*k/46) and -sin(2pi*k/46) (inverse: +sin), k = 0
// included; X[k], X[k + 23] = U[k] +/- V'[k]. Table: |cos(2pi*m/11)| and
// sin(2pi*m/11) for m = 1, 5, 3, 4, 2; 1/22; |rho_j|, |mu_j| in bin order
// (forward: mu first in the bins 2, 4, 6, 10; inverse: in the bins 1, 2, 3,
// 4, 6, 10); sqrt(23)/22; 1/4, -sin(4pi/5), -sin(2pi/5), sin(2pi/5),
// sqrt(5)/4; 1/10, lambda_1, kappa_1, -lambda_1, then kappa_l, lambda_l,
// -lambda_l (l = 2, 3, 4), -sqrt(11)/10; cos(pi/5), cos(2pi/5), sin(4pi/5);
// the twiddle rows of g = 0..4, the lane mask, the rows of k = 20..22;
// 1/sqrt(46), 1/46, 1.
//
// 64fc (RealCoefficientForm): GoodThomas_23x2. Module c = 0, 1 takes
// x[(2j + 23c) mod 46] (x0, x2, ..., x44 and x23, x25, ..., x45, x1, ...,
// x21) and computes its DFT with the root w23^2 (inverse: w23^-2) by the
// double-precision RaderWinograd_23 (schemes/rader_winograd.h:
// generator 5, the fold over the pairs n, 23 - n, DirectSymmetric_11 on the
// sums and on the differences, the products with rho'_j, mu'_j = 2 Re B'[j]/22,
// 2 Im B'[j]/22 of the spectrum of the module's root, two 11-point modules
// back); it hands on M_c[0] whole and, for each pair k, 23 - k, the
// real-coefficient part R_c[k] and the imaginary-coefficient part I_c[k].
// The 2-point modules run on the parts apart, R+-, I+- = R_0 +/- R_1,
// I_0 +/- I_1, and the last step forms X[2k], X[46 - 2k] = R+ +/- i*I+ and
// X[23 + 2k], X[23 - 2k] = R- +/- i*I- (indices mod 46), i*I by the exchange
// and the sign mask; X[0], X[23] = M_0[0] +/- M_1[0]. The inverse kernel
// takes the conjugate root, whose spectrum differs in the sign of the odd
// bins only.
// Table: (1, 1); |cos(2pi*m/11)|, m = 2, 1, 5, 3, 4; sin(2pi*m/11),
// m = 5, 2, 1, 3, 4; 1/22; |rho'_j|, |mu'_j| in bin order (forward: mu'
// first in the bins 4, 5, 9; inverse: in the bins 3, 4); sqrt(23)/22;
// cos(2pi/5), cos(pi/5), sin(2pi/5), sin(4pi/5); 1/10; the 11-point
// magnitudes 2|Im D[1]|/10, 2|Re D[1]|/10, then 2|Re D[l]|/10, 2|Im D[l]|/10
// for l = 2, 3, 4; sqrt(11)/10; the sign mask; 1/sqrt(46), 1/46.
#include <cmath>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(46, F32) {
  ComplexKernel d(46, dir, Prec::F32);
  d.scheme = "CooleyTukey_23x2 (RaderWinograd_23 with RaderWinograd_11, twiddles, Butterflies_2)";
  const bool fwd = dir == Direction::Forward;
  const int r = fwd ? 1 : 22;
  // name, printed value, significant digits of a short print (0: exact).
  struct Row {
    std::string name;
    const char* printed;
    int digits;
  };
  std::vector<Row> rows = {{"cos1", "0.8412535", 7}, {"cos5", "0.9594930", 7}, {"cos3", "0.1423148", 7},
                           {"cos4", "0.6548607", 7}, {"cos2", "0.4154150", 7}, {"sin1", "0.5406408", 7},
                           {"sin5", "0.2817326", 7}, {"sin3", "0.9898214", 7}, {"sin4", "0.7557496", 7},
                           {"sin2", "0.9096320", 7}, {"1/22", "0.04545455", 7}};
  const char* const rho[10] = {"0.0695520267", "0.0445301794", "0.277183533", "0.372564644", "0.435943723",
                               "0.166410431",  "0.17583093",   "0.00513422722", "0.0285555497", "0.430000812"};
  const char* const mu[10] = {"0.430401176", "0.433704644", "0.336529255", "0.226446956", "0.00597524969",
                              "0.402976692", "0.398956299", "0.435954452", "0.435048521", "0.071985811"};
  for (int j = 1; j <= 10; ++j) {
    const bool mu_first = fwd ? (j == 2 || j == 4 || j == 6 || j == 10) : (j <= 4 || j == 6 || j == 10);
    const Row a{"rho" + std::to_string(j), rho[j - 1], 0}, b{"mu" + std::to_string(j), mu[j - 1], 0};
    rows.push_back(mu_first ? b : a);
    rows.push_back(mu_first ? a : b);
  }
  const std::vector<Row> tail = {{"sqrt23/22", "0.21799234", 8},   {"1/4", "0.25", 0},
                                 {"-sin4pi/5", "-0.587785244", 0}, {"-sin2pi/5", "-0.95105654", 0},
                                 {"sin2pi/5", "0.95105654", 0},    {"sqrt5/4", "0.559017003", 0},
                                 {"1/10", "0.1", 0},               {"lambda1", "0.626200795", 0},
                                 {"kappa1", "0.218797922", 0},     {"-lambda1", "-0.626200795", 0},
                                 {"kappa2", "0.545757949", 0},     {"lambda2", "-0.377025574", 0},
                                 {"-lambda2", "0.377025574", 0},   {"kappa3", "-0.248313919", 0},
                                 {"lambda3", "0.615093648", 0},    {"-lambda3", "-0.615093648", 0},
                                 {"kappa4", "-0.0303429067", 0},   {"lambda4", "-0.662630618", 0},
                                 {"-lambda4", "0.662630618", 0},   {"-sqrt11/10", "-0.331662476", 0},
                                 {"cospi/5", "0.80901699437494745", 7}, {"cos2pi/5", "0.30901699437494745", 7},
                                 {"sin4pi/5", "0.58778525229247314", 7}};
  rows.insert(rows.end(), tail.begin(), tail.end());
  for (const Row& row : rows) d.constants.push_back(w23_entry_f32(row.name, r, row.printed, row.digits));
  // The twiddle rows w46^k, k = 4g + lane (sines with the sign of the
  // direction), the lane mask, and the rows of k = 20..22.
  for (int g = 0; g < 5; ++g) {
    d.constants.push_back(fl_cos_row("cos46_" + std::to_string(g), 46, 1, 4 * g));
    d.constants.push_back(fl_sin_row("sin46_" + std::to_string(g), 46, 1, 4 * g, dir));
  }
  d.constants.push_back(TableEntry{"mask", EntryKind::F32x4, {1.0, 1.0, 1.0, 0.0}});
  d.constants.push_back(fl_cos_row("cos46_5", 46, 1, 20, 23));
  d.constants.push_back(fl_sin_row("sin46_5", 46, 1, 20, dir, 23));
  FourLaneChain ch;
  ch.n = 46;
  ch.p = 23;
  ch.q = 2;
  ch.first = {"RaderWinograd_23", 23,
              [r](FourLane& F, const std::vector<V4>& v, const ModuleCall&) { return rader_winograd_23_f32(F, v, r); }};
  ch.second = fl_radix2();
  ch.rows = [](int, int b) { return std::make_pair("cos46_" + std::to_string(b), "sin46_" + std::to_string(b)); };
  ch.mask = "mask";
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  // 518 four-lane multiplications (24 of them the scale) and 680 four-lane
  // additions and subtractions.
  return d.counts(4 * 680, 4 * 518);
}

QFX_COMPLEX_RECIPE_FOR(46, F64) {
  ComplexKernel d(46, dir, Prec::F64);
  d.scheme = "GoodThomas_23x2 (RaderWinograd_23 with the root w23^2, Butterflies_2)";
  const bool fwd = dir == Direction::Forward;
  const int r = fwd ? 2 : 21;
  for (const TableEntry& e : eleven_point_magnitudes()) d.constants.push_back(e);
  d.constants.push_back(real_pair("1/22", printed_f64("1/22", recip_f64(22), "0.045454545454545456")));
  Winograd23Consts c = winograd23_names();
  // |rho'_j| and |mu'_j| as printed; |rho'_2|, |mu'_5|, |rho'_7| and
  // |rho'_10| lie one unit in the last place above the double nearest to
  // their value.
  struct Row {
    const char* rho;
    int rho_ulps;
    const char* mu;
    int mu_ulps;
  };
  const Row rows[10] = {{"0.1741815446", 99, "0.3996791640", 99},
                        {"0.41301011455623665", +1, "0.1396613400", 99},
                        {"0.2936565345", 99, "0.3222553093", 99},
                        {"0.0728407765", 99, "0.4298567970", 99},
                        {"0.4166015293", 99, "0.12855275355334156", +1},
                        {"0.2732012886", 99, "0.3397700701", 99},
                        {"0.18636627460459212", +1, "0.3941449687", 99},
                        {"0.4322477412", 99, "0.0569608189", 99},
                        {"0.4075964682", 99, "0.1547506502", 99},
                        {"0.40065815943044064", +1, "0.1719176661", 99}};
  // A printed value of ten digits checks the double to that many digits; a
  // full one binds it (ulps 99 marks the short ones).
  auto magnitude = [&](int j, bool imag, const char* printed, int ulps) {
    const double v = std::fabs(rader_spectrum_root_f64(23, r, j, imag, 2, 22));
    const std::string what = std::string(imag ? "|mu'_" : "|rho'_") + std::to_string(j) + "|";
    if (ulps == 99) {
      if (std::fabs(v - parse_printed(printed)) > 6e-11) throw std::runtime_error(what + " differs from " + printed);
      return v;
    }
    return printed_f64(what, v, printed, ulps);
  };
  std::array<std::string, 11> re, im;
  for (int j = 1; j <= 10; ++j) {
    re[j] = "|rho'_" + std::to_string(j) + "|";
    im[j] = "|mu'_" + std::to_string(j) + "|";
    const double mre = magnitude(j, false, rows[j - 1].rho, rows[j - 1].rho_ulps);
    const double mim = magnitude(j, true, rows[j - 1].mu, rows[j - 1].mu_ulps);
    const bool im_first = fwd ? (j == 4 || j == 5 || j == 9) : (j == 3 || j == 4);
    d.constants.push_back(real_pair(im_first ? im[j] : re[j], im_first ? mim : mre));
    d.constants.push_back(real_pair(im_first ? re[j] : im[j], im_first ? mre : mim));
  }
  // The channel multipliers: alpha, beta of the sum bin 2k and gamma, delta
  // of the difference bin (11 + 2k) mod 22, as magnitudes of the bins k and
  // 22 - k with the signs of the bin itself.
  set_spectrum23(c, r, re, im, "sqrt(23)/22");
  d.constants.push_back(real_pair(
      "sqrt(23)/22", printed_f64("sqrt(23)/22", std::fabs(rader_spectrum_root_f64(23, r, 11, true, 1, 22)),
                                 "0.21799234196875997")));
  const char* const five[4] = {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535", "0.5877852522924731"};
  d.constants.push_back(real_pair("c1", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), five[0])));
  d.constants.push_back(real_pair("c2", printed_f64("cos(pi/5)", -cos2pi_f64(2, 5), five[1])));
  d.constants.push_back(real_pair("s1", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), five[2])));
  d.constants.push_back(real_pair("s2", printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), five[3])));
  d.constants.push_back(real_pair("1/10", recip_f64(10)));
  // The 11-point magnitudes of the spectrum E of the plain root (generator
  // 2): kappa1 + i*lambda1 = 2E[2]/10, kappa2 + i*lambda2 = 2E[4]/10,
  // mu1 + i*nu1 = 2E[3]/10, nu2 - i*mu2 = 2E[1]/10; kappa1 lies one unit
  // below, kappa2 and sqrt(11)/10 one unit above the nearest double.
  auto e11 = [&](const std::string& name, int k, bool imag, int sgn, const char* text, int ulps) {
    d.constants.push_back(real_pair(name, printed_f64(name, sgn * rader_spectrum_f64(11, k, imag, 2, 10), text, ulps)));
  };
  e11("mu2", 1, true, -1, "0.635213297150478", 0);
  e11("nu2", 1, false, +1, "0.19106037559687397", 0);
  e11("kappa1", 2, false, +1, "0.527221112864967", -1);
  e11("lambda1", 2, true, +1, "0.4025393125514894", 0);
  e11("mu1", 3, false, +1, "0.5082556049431003", 0);
  e11("nu1", 3, true, +1, "0.4262349587304204", 0);
  e11("kappa2", 4, false, +1, "0.4140324199662142", +1);
  e11("lambda2", 4, true, +1, "0.5182443007085755", 0);
  d.constants.push_back(
      real_pair("sqrt(11)/10", printed_f64("sqrt(11)/10", std::fabs(rader_spectrum_f64(11, 5, true, 1, 10)), "0.33166247903554", +1)));
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.14744195615489714";
  d.printed_recip = "0.021739130434782608";
  // The spectrum of each direction carries its own signs: both directions
  // join their pairs the same way.
  d.transform = rcf_transform(46, Direction::Forward, {"GoodThomas_23x2", 46,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    Winograd23Parts m[2];
    for (int h = 0; h < 2; ++h) {
      std::vector<SV> y(23);
      for (int j = 0; j < 23; ++j) y[j] = x[(2 * j + 23 * h) % 46];
      m[h] = rader_winograd_23_parts(R, y, c);
    }
    out.real(0, R.add(m[0].y0, m[1].y0));
    out.real(23, R.sub(m[0].y0, m[1].y0));
    for (int i = 0; i < 11; ++i) {
      if (m[0].k[i] != m[1].k[i]) throw std::runtime_error("46: the modules' pairs differ in order");
      const Pair& a = m[0].pairs[i];
      const Pair& b = m[1].pairs[i];
      const int k = m[0].k[i];
      out.pair((2 * k) % 46, Pair{R.add(a.a, b.a), R.add(a.b, b.b)});
      out.pair((2 * k + 23) % 46, Pair{R.sub(a.a, b.a), R.sub(a.b, b.b)});
    }
  }});
  // 530 two-lane multiplications (46 of them the scale) and 690 two-lane
  // additions and subtractions.
  return d.counts(2 * 690, 2 * 530);
}
