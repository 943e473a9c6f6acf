// Complex DFT of length 43, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_43 (FourLaneSplit), g = 3 (3^-1 = 29), a[q] = x[3^q mod
// 43]. Positions of a length-42 sequence are (3i + 14j) mod 42 (i = 0..13,
// j = 0..2); 3^14 = 36 and 3^28 = 6, so position i of the three j holds the
// triple x[n], x[36n], x[6n].
// 1. Column layout: column i, lane j holds a[(3i + 14j) mod 42], lane 3
//    +0.0; every element read with one 8-byte load, x[0] last.
// 2. First inner DFT GoodThomas_7x2x3, the operations of the
//    single-precision kernel of length 42 without its scale step: the
//    7-point modules (root w7^6) over the columns i = (2*r7 + 7*r2) mod 14
//    for r2 = 0, 1, Butterflies_2 across r2, transposes into the group
//    layout (group j, position i at vector i div 4, lane i mod 4), the
//    3-point modules (root w3^2) across the groups: A[(3i + 14j) mod 42] at
//    position i of group j.
// 3. X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), stored first.
// 4. Y[k] = C[k]*A[k] on the twelve group vectors (group 0, 1, 2, four
//    vectors each); the vector of the bins 0, 3, 6, 9 as
//    Re A*Re C + Im A*(-Im C), then Y[0] += x[0]*(1, 0, 0, 0).
// 5. Second inner DFT GoodThomas_3x7x2: the 3-point modules (root w3^2)
//    across the groups, position i taking Y[3i], Y[3i + 14], Y[3i + 28];
//    transposes into the column layout; the 7-point modules (root w7^6)
//    over the columns 0, 2, ..., 12 and 7, 9, 11, 13, 1, 3, 5; Butterflies_2
//    across r2. Z[(14*k3 + 6*k7 + 21*k2) mod 42] in lane k3 of the vector of
//    (k7, k2).
// 6. X[3^m mod 43] = s*Z[m]: lanes 0, 1 of a result vector as one scaled
//    interleaved vector, lane 2 as a second, one 8-byte store each.
// Table: cos(2pi/7), -cos(4pi/7), -cos(6pi/7), sin(4pi/7), sin(2pi/7),
// sin(6pi/7), 0.5, sin(pi/3) (four lanes each), (1, 0, 0, 0), the multiplier
// rows of the group vectors in order (Re C, -Im C, Im C for the first, Re C
// and Im C for the others; inverse: (-1)^k*C[k], the odd bins in lanes 1
// and 3); 1/sqrt(43), 1/43, 1.
//
// 64fc: RaderWinograd_43 (RealCoefficientForm,
// modules/rader_winograd/length_43.cpp), g = 3, a[q] = x[3^q mod 43]; x[3^q]
// and x[43 - 3^q] are a[q] and a[q + 21].
// 1. Fold and forward stage: the values of the double-precision kernel of
//    length 42 (GoodThomas_2x7x3) on a up to its output pairs: the sums and
//    differences a[e] +- a[e + 21], the 7-point modules (root w7^6) over the
//    cosets of the subgroup of order 14, the 3-point modules (root w3^2)
//    across the cosets, the cosine and sine parts joined crosswise:
//    A[k] = C[k] - i*S[k], k = 0..21.
// 2. Multipliers in bin order: D = x[0] - (1/42)*C[0]; E[k] = rho*C + sigma*S,
//    F[k] = sigma*C - rho*S (four products, the signs of 2 Re B[k]/42 and
//    2 Im B[k]/42 in the additions; bin 7: F only); T = tau*C[21].
// 3. Even bins: Good-Thomas 7 x 3 over k = 2j, the 7-point module (root
//    w7^3) of the bins 0, 6, ..., 36 on D, E and F as they stand, the one of
//    the bins 14, 20, 26, 32, 38, 2, 8 on E +- i*F part by part, seven
//    3-point modules (root w3): P[m].
// 4. Odd bins k = r + 14t: 3-point modules over t for r = 1, 3, 5, the
//    rotations by w42^(r*l), class 7 merged (F7 + T, (F7/2 - T) -+
//    sin(pi/3)*E7), three 7-point modules (root w7) over the classes: Q[m].
// 5. X[0] = x[0] + C[0]; X[3^m], X[43 - 3^m] = P[m] +- i*Q[m], i*Q by the
//    exchange and the sign mask; every output times s.
// The inverse kernel takes the multipliers of (-1)^k*B[k]: the same nodes,
// the odd-bin values and T negated, so it stores at 3^m what the forward
// stores at 43 - 3^m.
// Table: (1, 1), cos(2pi/7), -cos(4pi/7), -cos(6pi/7), sin(2pi/7),
// sin(4pi/7), sin(6pi/7), 0.5, sin(pi/3), 1/42, for k = 1..20 the pair
// |rho[k]|, |sigma[k]| (|sigma| first: forward k = 1, 7, 13, 15, inverse
// k = 5, 7, 11, 17), sqrt(43)/42, cos and sin of 2pi*j/42 for j = 1, 2, 5,
// 10 (inverse: the sine first for j = 1 and 10), sin(pi/3)*|rho[7]| and
// sin(pi/3)*|sigma[7]| (inverse: the other order), the sign mask, then
// 1/sqrt(43), 1/43, 1 (inverse: 1/sqrt(43), 1, 1/43).
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The inner DFTs of length 42: the kernel form GoodThomas_7x2x3, then the
// same modules in the stage order 3, 7, 2.
RaderFrame frame43() {
  const GoodThomasForm first = good_thomas_7x2x3_f32();
  GoodThomasForm second;
  second.f1 = 3;
  second.f2 = 14;
  second.first = first.second;   // DirectSymmetric_3
  second.second = first.first;   // GoodThomas_7x2 lane by lane
  second.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13}};
  second.rows = {{0, 1, 2}};
  RaderFrame f;
  f.first = [first](FourLane& F, const LaneSource& in) {
    // Group 0, 1, 2, each as the positions 0..3, 4..7, 8..11, 12, 13.
    return lane_bins_in_order(good_thomas_f32(F, in, first, Direction::Forward),
                              {0, 12, 24, 36, 14, 26, 38, 8, 28, 40, 10, 22});
  };
  f.second = [second](FourLane& F, const LaneBins& y) {
    return good_thomas_f32(F, held_lanes(y), second, Direction::Forward);
  };
  f.rows.neg = "nim";
  f.neg_constant_second = true;
  return f;
}

// |rho[k]| and |sigma[k]| as the table prints them (k = 1, 2, 7, 20), with
// the units in the last place each lies from the nearest double: the printed
// |rho| of the bins 1, 2 and 7 are one unit below it.
const std::vector<PrintedSpectrum> kMultipliers = {{1, "0.30123774821825133", -1, "0.08222826754004824", 0},
                                                   {2, "0.021530594632067617", -1, "0.3115158140914036", 0},
                                                   {7, "0.3110987818512671", -1, "0.026892691663313772", 0},
                                                   {20, "0.008407870561774193", 0, "0.31214576185951465", 0}};

// The bins whose Re B[k] and Im B[k] are negative, forward and inverse.
void check_multiplier_signs(Direction dir) {
  const bool fwd = dir == Direction::Forward;
  const std::set<int> re = fwd ? std::set<int>{1, 3, 13, 15, 16, 19} : std::set<int>{5, 7, 9, 11, 16, 17};
  const std::set<int> im =
      fwd ? std::set<int>{3, 6, 7, 13, 16, 17, 18, 20} : std::set<int>{1, 5, 6, 9, 11, 15, 16, 18, 19, 20};
  for (int k = 1; k <= 20; ++k)
    if ((rader_spectrum_sign(43, k, false, dir) < 0) != (re.count(k) != 0) ||
        (rader_spectrum_sign(43, k, true, dir) < 0) != (im.count(k) != 0))
      throw std::runtime_error("43: the sign of B[" + std::to_string(k) + "] differs from the documented one");
  if (rader_spectrum_sign(43, 21, true, dir) != (fwd ? -1 : +1))
    throw std::runtime_error("43: the sign of Im B[21] differs from the documented one");
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(43, F32) {
  ComplexKernel d(43, dir, Prec::F32);
  d.scheme = "RaderComplex_43 (GoodThomas_7x2x3, GoodThomas_3x7x2)";
  check_rader_spectrum_values(43, {{0, "-0.023809524", ""},
                                   {3, "-0.10062429", "-0.11937826"},
                                   {14, "0.115056045", "0.1055392"},
                                   {28, "0.115056045", "-0.1055392"},
                                   {1, "-0.15061888", "0.041114133"},
                                   {21, "", "-0.1561295"}});
  d.constants = good_thomas_7x2x3_constants(Prec::F32, Direction::Forward);
  const char* printed[8] = {"0.6234898", "0.22252093", "0.90096885", "0.9749279",
                            "0.7818315", "0.43388373", "0.5",        "0.8660254"};
  for (int i = 0; i < 8; ++i) d.constants[i] = printed_lanes(d.constants[i], std::vector<std::string>(4, printed[i]));
  d.constants.push_back(rader_complex_unit());
  const RaderFrame frame = frame43();
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.15249857";
  d.printed_recip = "0.023255814";
  // 257 four-lane multiplications (72 in each 7-point stage, 16 in each
  // 3-point stage, 48 in the products, 4 by the lane selector, 29 by s) and
  // 420 additions and subtractions (148 in the 7-point and 2-point stages of
  // each inner DFT, 48 in each 3-point stage, 28 in the products and X[0]).
  return d.counts(4 * 420, 4 * 257);
}

QFX_COMPLEX_RECIPE_FOR(43, F64) {
  ComplexKernel d(43, dir, Prec::F64);
  d.scheme = "RaderWinograd_43 (GoodThomas_2x7x3, GoodThomas_7x3 on the even bins, 3 x 7 on the odd bins)";
  const bool fwd = dir == Direction::Forward;
  check_multiplier_signs(dir);
  d.constants = {module_magnitude(Prec::F64, "c1", false, 1, 7, "0.6234898018587335"),
                 module_magnitude(Prec::F64, "c2", false, 2, 7, "0.2225209339563144"),
                 module_magnitude(Prec::F64, "c3", false, 3, 7, "0.9009688679024191"),
                 module_magnitude(Prec::F64, "s1", true, 1, 7, "0.7818314824680298"),
                 module_magnitude(Prec::F64, "s2", true, 2, 7, "0.9749279121818236"),
                 module_magnitude(Prec::F64, "s3", true, 3, 7, "0.4338837391175581"),
                 real_pair("half", 0.5),
                 module_magnitude(Prec::F64, "h", true, 1, 6, "0.8660254037844386"),
                 real_pair("inv42", printed_f64("1/42", recip_f64(42), "0.023809523809523808"))};
  Winograd43Consts c;
  c.first = good_thomas_2x7x3_f64();
  // The 3-point modules on the whole rows keep the sine product h*E with
  // real coefficients (C[k], S[k] of the bins 7 and 14): the products that
  // the kernel of length 42 forms on the exchanged E, up to their signs. So
  // the second stage runs the plain 3-point module, without the whole-value
  // form of the kernel of length 42.
  c.first.second =
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}});
  c.cos7 = {"c1", "c2", "c3"};
  c.sin7 = {"s1", "s2", "s3"};
  c.half = "half";
  c.h = "h";
  c.inv42 = "inv42";
  for (int k = 1; k <= 20; ++k) {
    const std::string rho = "|rho[" + std::to_string(k) + "]|", sigma = "|sigma[" + std::to_string(k) + "]|";
    const auto [vr, vs] = printed_spectrum_f64(43, k, 2, 42, kMultipliers, rho, sigma);
    const bool sigma_first = fwd ? (k == 1 || k == 7 || k == 13 || k == 15) : (k == 5 || k == 7 || k == 11 || k == 17);
    const TableEntry er = real_pair(rho, vr), es = real_pair(sigma, vs);
    d.constants.push_back(sigma_first ? es : er);
    d.constants.push_back(sigma_first ? er : es);
    c.rho[k - 1] = TrigRef{rho, rader_spectrum_sign(43, k, false, dir)};
    c.sigma[k - 1] = TrigRef{sigma, rader_spectrum_sign(43, k, true, dir)};
  }
  d.constants.push_back(real_pair(
      "tau", printed_f64("sqrt(43)/42", std::fabs(rader_spectrum_f64(43, 21, true, 1, 42)), "0.15612948867385715")));
  c.tau = TrigRef{"tau", rader_spectrum_sign(43, 21, true, dir)};
  // The rotations of the odd classes 1 and 5 (those of class 3 are module
  // constants): cos and sin of 2pi*j/42.
  const int twiddles[4] = {1, 2, 5, 10};
  const char* const printed_twiddles[4][2] = {{"0.9888308262251285", "0.14904226617617444"},
                                              {"0.9555728057861407", "0.2947551744109042"},
                                              {"0.7330518718298263", "0.6801727377709194"},
                                              {"0.07473009358642425", "0.9972037971811801"}};
  for (int i = 0; i < 4; ++i) {
    const int j = twiddles[i];
    const std::string angle = "(2pi*" + std::to_string(j) + "/42)";
    const TableEntry ec =
        real_pair("cos" + angle, printed_f64("cos" + angle, cos2pi_f64(j, 42), printed_twiddles[i][0]));
    const TableEntry es =
        real_pair("sin" + angle, printed_f64("sin" + angle, sin2pi_f64(j, 42), printed_twiddles[i][1]));
    const bool sine_first = !fwd && (j == 1 || j == 10);
    d.constants.push_back(sine_first ? es : ec);
    d.constants.push_back(sine_first ? ec : es);
  }
  // sin(pi/3) times |rho[7]| and |sigma[7]|: the double products of the
  // stored factors.
  auto stored = [&](const std::string& name) {
    for (const TableEntry& e : d.constants)
      if (e.name == name) return e.value[0];
    throw std::runtime_error("43: no entry " + name);
  };
  const double h = stored("h");
  const TableEntry hrho =
      real_pair("h|rho[7]|", printed_f64("sin(pi/3)*|rho[7]|", h * stored("|rho[7]|"), "0.26941944816959057"));
  const TableEntry hsigma =
      real_pair("h|sigma[7]|", printed_f64("sin(pi/3)*|sigma[7]|", h * stored("|sigma[7]|"), "0.023289754156571713"));
  d.constants.push_back(fwd ? hrho : hsigma);
  d.constants.push_back(fwd ? hsigma : hrho);
  c.hrho7 = TrigRef{"h|rho[7]|", c.rho[6].sign};
  c.hsigma7 = TrigRef{"h|sigma[7]|", c.sigma[6].sign};
  d.constants.push_back(sign_mask());
  // The scale values end the table: 1/sqrt(43), 1/43 and 1 once more
  // (inverse: 1/sqrt(43), 1, 1/43); flag 8 takes the first 1, the other flag
  // of scale 1 (2 forward, 1 inverse) the last.
  d.second_one = true;
  d.printed_rsqrt = "0.15249857033260467";
  d.printed_recip = "0.023255813953488372";
  // The inverse forms the signs of its own multipliers: its outputs are not
  // mirrored.
  d.transform = rcf_transform(43, Direction::Forward, {"RaderWinograd_43", 43,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_43(R, io.out, io.x, c);
  }});
  // 420 two-lane multiplications (136 in the fold and forward stage, 80
  // multipliers, 68 in the even-bin and 93 in the odd-bin stage, 43 by s)
  // and 586 additions and subtractions (266, 40, 112, 125, and 43 in the
  // output step).
  return d.counts(2 * 586, 2 * 420);
}
