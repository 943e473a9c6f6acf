// Complex DFT of length 47, single precision, both directions: Bluestein_47
// (schemes/bluestein.h) with the convolution length 96, each kernel with a
// twin for misaligned arrays.
//
// Forward: chirp c[n] = (-1)^n*exp(-i*pi*n^2/47) = exp(-2*pi*i*24*n^2/47);
// the 96-point transforms CooleyTukey_3x4x4x2
// (modules/bluestein/length_096.cpp), the spectrum pairs holding four
// consecutive bins in descending order from K0 = 0, 64, 32, 72, 40, 8, 48,
// 16, 80, 24, 88, 56, 92, 60, 28, 68, 36, 4, 44, 12, 76, 20, 84, 52.
// Table: 12 chirp pairs, the 43 constants of the transforms' first block,
// the 24 filter pairs, the 17 negated sines of the inverse transform;
// 1/sqrt(47), 1/47, 1.
//
// Inverse: chirp c[n] = exp(+i*pi*n^2/47); the 96-point transforms
// CooleyTukey_12x8, the spectrum pairs ascending from the bins 0, 32, 64, 24,
// 56, 88, 48, 80, 16, 72, 8, 40, 4, 36, 68, 28, 60, 92, 52, 84, 20, 76, 12, 44.
// Table: 12 chirp pairs, 1/2, sqrt(3)/2, the 41 twiddle rows and splats of
// the first transform, the 24 filter pairs, the 17 sines of the second
// transform; 1/sqrt(47), 1/47, 1.
//
// 64fc (RealCoefficientForm, both directions, each with a twin for misaligned
// arrays): RaderWinograd_47 (modules/rader_winograd/length_47.cpp).
// Generator 5; the rows of the squares x[25^r mod 47] and of the non-squares
// x[47 - (25^r mod 47)] through the forward 23-point pieces (RaderWinograd_23
// with the root w23^2 and its 11-point modules of the plain root w11, up to
// the output pairs), the 2-point step to the cosine sums C_K and sine sums
// S_K of the DFT of length 46, the products with the kernel spectrum over 46,
// the inverse 23-point pieces (RaderWinograd_23 with the root w23^-1 entered
// after its fold, its 11-point modules with the root w11^2) on the even and
// on the odd bins, and the output pairs X[n], X[47 - n] = p -+ i*q. The
// inverse kernel takes the conjugate kernel sequence: only the signs of its
// spectrum products and the order of its table pairs differ.
// Every Rader multiplier is the stored double part of its spectrum, doubled,
// times the stored 1/(p - 1) (sqrt(p)/(p - 1) the double square root times
// it), so that some lie one unit from the double nearest to their value.
// Table: (1, 1); |cos(2pi*m/11)|, m = 2, 1, 5, 3, 4; sin(2pi*m/11),
// m = 5, 2, 1, 3, 4; 1/22; |r_K|, |t_K| of the 23-point spectrum of the root
// w23^2 (K = 1..10, |t| first for K = 4, 5, 9); sqrt(23)/22; cos(2pi/5),
// -cos(4pi/5), sin(2pi/5), sin(4pi/5); 1/10; the 11-point multipliers of the
// root w11 (k = 1..4, |Im| first for k = 1); sqrt(11)/10; 1/46; |rho_K|,
// |tau_K| (K = 1..22, |tau| first: forward K = 2, 11, 17, 19, 21, inverse
// K = 1, 2, 5, 9, 13); sqrt(47)/46; |r_K|, |t_K| of the root w23 (|t| first
// for K = 1, 7); the 11-point multipliers of the root w11^2 (|Re| first); the
// sign mask; 1/sqrt(47), then 1/47 and 1 (inverse: 1 and 1/47).
#include <cmath>
#include <set>

#include "modules/bluestein/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/bluestein.h"
#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The magnitudes of the 23-point spectrum of the root w23^r as a table group
// (bins 1..10, the imaginary part first in the bins `im_first`), with the
// values printed for bin 1 checked; the entry names in re[k], im[k].
void spectrum23_group(ComplexKernel& d, int r, const std::set<int>& im_first, const char* re1, const char* im1,
                      std::array<std::string, 11>& re, std::array<std::string, 11>& im) {
  const std::string root = r == 1 ? "w23" : "w23^" + std::to_string(r);
  auto name = [&root](int k, bool imag) {
    return std::string(imag ? "|t_" : "|r_") + std::to_string(k) + "| (" + root + ")";
  };
  for (int k = 1; k <= 10; ++k) {
    re[k] = name(k, false);
    im[k] = name(k, true);
  }
  rader_multiplier_pairs(d.constants, 23, r, 10, name, im_first, {{1, re1, 0, im1, 0}});
}

// The 11-point multipliers of the root w11^r in the table order of bins
// 1..4 (the imaginary part first for bin 1 when `im_first1`), the first two
// checked against their printed values.
void spectrum11_group(ComplexKernel& d, int r, const std::string& suffix, bool im_first1, const char* first,
                      const char* second) {
  const std::vector<Spectrum11Value> v = spectrum11_values(r, suffix);
  // v: nu2 (Re E[1]), mu2 (-Im E[1]), kappa1, lambda1, mu1, nu1, kappa2, lambda2.
  std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7};
  if (im_first1) std::swap(order[0], order[1]);
  for (int i = 0; i < 8; ++i) {
    const Spectrum11Value& e = v[order[i]];
    double m = e.magnitude;
    if (i == 0) m = printed_f64(e.name, m, first);
    if (i == 1) m = printed_f64(e.name, m, second);
    d.constants.push_back(real_pair(e.name, m));
  }
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(47, F32) {
  const bool fwd = dir == Direction::Forward;
  BluesteinDecl d;
  d.form = {47, 96, dir};
  d.transforms = fwd ? cooley_tukey_3x4x4x2() : cooley_tukey_12x8();
  d.scheme = fwd ? "Bluestein_47 (CooleyTukey_3x4x4x2)" : "Bluestein_47 (CooleyTukey_12x8)";
  if (fwd) {
    d.printed_chirp = {{0, {{"1", "0"}}}};
    d.printed_filter = {{0, {{"-0.010416667", "0.14282614"}}}, {48, {{"0.010416667", "0"}}}};
    d.printed_rsqrt = "0.145864993";
    d.printed_recip = "0.0212765951";
  } else {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"0.99776685", "0.066792637"}}}};
    d.printed_filter = {{0, {{"0.010416667", "0"}}}, {1, {{"0.092094481", "-0.098588899"}}}, {48, {{"-0.010416667", "-0.14282614"}}}};
    printed_lanes(d.transforms.pool.entries().at(2), {"1", "0.965925813", "0.866025388", "0.707106769"});
    printed_lanes(d.transforms.pool.entries().at(3), {"0", "0.258819044", "0.5", "0.707106769"});
    d.printed_rsqrt = "0.14586499";
    d.printed_recip = "0.021276595";
  }
  // The forward kernel carries the sign changes of its first stage (-i*x0,
  // -x0 and -(1/2)*x0 on the columns 16..31) into the additions of the
  // second stage instead of forming twelve negations.
  return bluestein_kernel(d).counts(4 * (fwd ? 808 - 12 : 808), 4 * 464);
}

QFX_COMPLEX_RECIPE_FOR(47, F64) {
  ComplexKernel d(47, dir, Prec::F64);
  d.scheme = "RaderWinograd_47 (GoodThomas_23x2 of RaderWinograd_23 pieces, RaderWinograd_11, DirectSymmetric_11, "
             "DirectSymmetric_5)";
  const bool fwd = dir == Direction::Forward;
  for (const TableEntry& e : eleven_point_magnitudes()) d.constants.push_back(e);
  const double inv22 = recip_f64(22);
  d.constants.push_back(real_pair("1/22", inv22));
  Winograd47Consts c;
  c.forward = c.inverse = winograd23_names();
  // The forward pieces: the 23-point spectrum of the root w23^2.
  std::array<std::string, 11> re, im;
  spectrum23_group(d, 2, {4, 5, 9}, "0.17418154463549565", "0.39967916400094217", re, im);
  set_spectrum23(c.forward, 2, re, im, "sqrt(23)/22");
  d.constants.push_back(
      real_pair("sqrt(23)/22", printed_f64("sqrt(23)*(1/22)", std::sqrt(23.0) * inv22, "0.21799234196875997")));
  d.constants.push_back(real_pair("c1", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745")));
  d.constants.push_back(real_pair("c2", printed_f64("-cos(4pi/5)", -cos2pi_f64(2, 5), "0.8090169943749475")));
  d.constants.push_back(real_pair("s1", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535")));
  d.constants.push_back(real_pair("s2", printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), "0.5877852522924731")));
  d.constants.push_back(real_pair("1/10", recip_f64(10)));
  spectrum11_group(d, 1, "", true, "0.635213297150478", "0.19106037559687397");
  set_spectrum11(c.forward, 1, "");
  d.constants.push_back(real_pair("sqrt(11)/10", printed_f64("sqrt(11)*(1/10)", std::sqrt(11.0) * recip_f64(10),
                                                             "0.33166247903554")));
  // The products with the spectrum of length 46.
  const double inv46 = recip_f64(46);
  d.constants.push_back(real_pair("1/46", printed_f64("1/46", inv46, "0.021739130434782608")));
  c.inv46 = "1/46";
  const std::set<int> tau_first = fwd ? std::set<int>{2, 11, 17, 19, 21} : std::set<int>{1, 2, 5, 9, 13};
  auto name = [](int k, bool tau) { return std::string(tau ? "|tau_" : "|rho_") + std::to_string(k) + "|"; };
  rader_multiplier_pairs(d.constants, 47, 1, 22, name, tau_first,
                         {{1, "0.28804350746847646", 0, "0.07666693363263026", 0},
                          {2, "0.008832023771285981", 0, "0.29794106172777834", 0},
                          {22, "0.0076334157217799615", 0, "0.297974179874349", 0}});
  for (int k = 1; k <= 22; ++k) {
    c.rho[k - 1] = TrigRef{name(k, false), rader_spectrum_sign(47, k, false, dir)};
    c.tau[k - 1] = TrigRef{name(k, true), rader_spectrum_sign(47, k, true, dir)};
  }
  d.constants.push_back(
      real_pair("sqrt(47)/46", printed_f64("sqrt(47)*(1/46)", std::sqrt(47.0) * inv46, "0.14903596957393572")));
  c.t23 = TrigRef{"sqrt(47)/46", -rader_spectrum_sign(47, 23, true, dir)};
  // The inverse pieces: the 23-point spectrum of the root w23 (the pieces
  // take the conjugate root w23^-1, whose magnitudes are the same) and the
  // 11-point modules of the root w11^2.
  spectrum23_group(d, 1, {1, 7}, "0.06955203016683642", "0.4304011613922187", re, im);
  set_spectrum23(c.inverse, 22, re, im, "sqrt(23)/22");
  spectrum11_group(d, 2, " (w11^2)", false, "0.2187979173155959", "0.6262008235209833");
  set_spectrum11(c.inverse, 2, " (w11^2)");
  c.inverse.sqrt11.entry = "sqrt(11)/10";
  d.constants.push_back(sign_mask());
  d.transform = rcf_transform(47, Direction::Forward, {"RaderWinograd_47", 47,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_47(R, io.out, io.x, c);
  }});
  d.second_one = true;
  d.printed_rsqrt = "0.14586499149789456";
  d.printed_recip = "0.021276595744680851";
  d.table_size = 125;
  // 1105 two-lane multiplications (4 x 242 in the pieces, 90 spectrum
  // products, 47 by s) and 1338 additions and subtractions (4 x 300, 46 in
  // the 2-point step, 45 with the spectrum, 47 in the output step).
  return d.counts(2 * 1338, 2 * 1105);
}
