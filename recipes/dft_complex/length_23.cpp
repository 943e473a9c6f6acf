// Complex DFT of length 23, both directions and precisions, each with a twin
// for misaligned arrays. Rader order g = 5: a[q] = x[5^q mod 23]; since
// 5^2 = 2 and 5^11 = -1, Good's map of 22 = 2 x 11 gives the pair index j
// the elements a[2j mod 22] = x[2^j mod 23] (the quadratic residues 1, 2,
// 4, 8, 16, 9, 18, 13, 3, 6, 12) and a[(2j + 11) mod 22] = x[23 - 2^j].
// C[k] = B[k]/22, B the DFT of length 22 of exp(-2*pi*i*14^q/23); the
// inverse kernels take the conjugate kernel sequence, (-1)^k*C[k].
//
// 32fc: RaderComplex_23 (FourLaneSplit, schemes/rader_complex.h). The first
// inner DFT is GoodThomas_2x11 of the single-precision kernel of 22: the
// butterflies u_j, v_j = x[2^j] +/- x[23 - 2^j] in the lane groups j = 0..3,
// 4..7, 8..10, transposes into (u_j, v_j, 0, 0), the two DirectSymmetric_11
// modules with the root w11^2 in lanes 0 and 1; vector k2 holds
// (A[2*k2], A[(2*k2 + 11) mod 22], 0, 0). X0 = A[0, 11]*(1, 0, 0, 0) +
// x0*(1, 0, 0, 0); Y = A*C per vector (the vector of bins 0 and 11 with its
// stored -Im C row); Y0 += x0. The second inner DFT is GoodThomas_11x2 on
// that layout: the same two 11-point modules first, transposes into the
// groups m2 = 0..3, 4..7, 8..10, the butterflies Z[2*m2] = V0 + V1,
// Z[(2*m2 + 11) mod 22] = V0 - V1; Z[m] goes to X[5^m mod 23]. Table: the
// ten 11-point constants of the kernel of 22 (cos(4pi/11), cos(2pi/11),
// -cos(10pi/11), -cos(6pi/11), -cos(8pi/11), sin(4pi/11), sin(2pi/11),
// sin(10pi/11), sin(6pi/11), sin(8pi/11)), (1, 0, 0, 0), Re C, -Im C, Im C
// of the bins 0 and 11, then Re C and Im C of the bins 2*k2 and
// (2*k2 + 11) mod 22 for k2 = 1..10; 1/sqrt(23), 1/23, 1.
//
// 64fc: RaderWinograd_23 (RealCoefficientForm, schemes/rader_winograd.h):
// the fold u_j, v_j = x[2^j] +/- x[23 - 2^j]; per channel DirectSymmetric_11
// with the root w11^2 (the module of the kernel of 22), cosine and sine sums
// apart; X0 = x0 + U0; d_u = x0 - U0/22, P_k, Q_k = the doubled parts of the
// sum-channel bins times C[2k]; d_v = Im C[11]*V0 and P'_k, Q'_k from
// C[(11 + 2k) mod 22] on the difference channel; RaderWinograd_11_H on
// (d_u, P, Q) and on (d_v, Q', -P'): the bins in the order 1, 2, 4, 3, 5
// (the sine of bin 2 negated), DirectSymmetric_5 on the cosine and on the
// sine inputs, e0 = d - C0/10, g0 = sqrt(11)/10*S0 and the pair multipliers
// kappa, lambda (cyclic) and mu, nu (negacyclic), the sums and differences
// of the two, two DirectSymmetric_5_H; out[2^b mod 11] from the even and
// the odd b; X[2^m], X[23 - 2^m] = z_u +/- i*z_v at out[2m mod 11]. The
// direction is in the signs of the difference-channel multipliers only.
// The spectrum multipliers are the doubled stored parts of B times the
// stored 1/22 (of the 11-point spectrum times 1/10), sqrt(23)/22 and
// sqrt(11)/10 the double square roots times them, as the tables print them;
// several lie one unit from the double nearest to their exact value.
// Table: (1, 1), the five 11-point cosines and five sines (cos(4pi/11),
// cos(2pi/11), -cos(10pi/11), -cos(6pi/11), -cos(8pi/11); sin(10pi/11),
// sin(4pi/11), sin(2pi/11), sin(6pi/11), sin(8pi/11)), 1/22, the magnitude
// pairs of the bins k = 1..10 of B (the imaginary part first: forward
// k = 8, 9; inverse k = 1, 5, 7, 8), sqrt(23)/22, cos(2pi/5), -cos(4pi/5),
// sin(2pi/5), sin(4pi/5), 1/10, mu2, nu2, kappa1, lambda1, mu1, nu1,
// kappa2, lambda2, sqrt(11)/10, the sign mask, 1/sqrt(23), 1/23.
#include <cmath>

#include "modules/good_thomas/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "algebra/signed.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(23, F32) {
  ComplexKernel d(23, dir, Prec::F32);
  d.scheme = "RaderComplex_23 (GoodThomas_2x11, GoodThomas_11x2)";
  d.constants = good_thomas_2x11_constants(Prec::F32, Direction::Forward);
  d.constants.push_back(rader_complex_unit());
  // Printed spectrum values: forward C[2], C[13]; inverse C[0], C[2],
  // C[11], C[13].
  const struct {
    int k;
    bool inverse;
    const char *re, *im;
  } checks[] = {{2, false, "0.02226509", "0.21685232"},        {13, false, "0.014277775", "0.21752426"},
                {0, true, "-0.0454545468", "0"},               {2, true, "0.0222650897", "0.216852322"},
                {11, true, "0", "0.217992336"},                {13, true, "-0.0142777748", "-0.21752426"}};
  for (const auto& c : checks) {
    const float sign = c.inverse && c.k % 2 ? -1.0f : 1.0f;
    const std::string what = std::string(c.inverse ? "inverse" : "forward") + " C[" + std::to_string(c.k) + "] of 23";
    printed_f32(what + " (real part)", sign * rader_spectrum_f32(23, c.k, false, 1, 22) + 0.0f, c.re);
    printed_f32(what + " (imaginary part)", sign * rader_spectrum_f32(23, c.k, true, 1, 22) + 0.0f, c.im);
  }
  std::vector<std::array<int, 4>> groups;
  for (int k2 = 0; k2 <= 10; ++k2) groups.push_back({(2 * k2) % 22, (2 * k2 + 11) % 22, -1, -1});
  // Rows named by their bins ("negim" for -Im C, the negated zero kept
  // -0.0); x[0] added last; each part with its own two products.
  RaderFrame frame;
  frame.rows = RaderRows{true, "negim", true};
  frame.x0_first = false;
  frame.products_per_part = true;
  for (const TableEntry& e : rader_spectrum_rows(23, dir, groups, {}, frame.rows)) d.constants.push_back(e);
  d.printed_rsqrt = "0.208514407";
  d.printed_recip = "0.0434782617";
  const GoodThomasForm first = good_thomas_2x11_f32();
  GoodThomasForm second = good_thomas_form(first.second, butterflies_2_module());
  second.columns = {{0, 1}};
  second.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
  frame.first = [first](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, first, Direction::Forward); };
  frame.second = [second, groups](FourLane& F, const LaneBins& y) {
    // The products stand where the first inner DFT left its bins.
    LaneBins held;
    held.v = y.v;
    held.bin = groups;
    return good_thomas_f32(F, held_lanes(held), second, Direction::Forward);
  };
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 23, frame);
  }};
  // 261 four-lane multiplications (13 of them the scale) and 330 four-lane
  // additions and subtractions.
  return d.counts(4 * 330, 4 * 261);
}

QFX_COMPLEX_RECIPE_FOR(23, F64) {
  ComplexKernel d(23, dir, Prec::F64);
  d.scheme = "RaderWinograd_23 (DirectSymmetric_11, RaderWinograd_11_H)";
  const bool fwd = dir == Direction::Forward;
  for (const TableEntry& e : eleven_point_magnitudes()) d.constants.push_back(e);
  const double inv22 = recip_f64(22);
  d.constants.push_back(real_pair("1/22", inv22));
  Winograd23Consts c = winograd23_names();
  // 2|Re B[k]|/22 and 2|Im B[k]|/22, k = 1..10, and the channel
  // multipliers of the inverse kernel as its table prints them (alpha, beta
  // of the sum bin 2k; gamma, delta of the difference bin (11 + 2k) mod 22).
  std::array<std::string, 11> re, im;
  for (int k = 1; k <= 10; ++k) {
    re[k] = "2|Re B[" + std::to_string(k) + "]|/22";
    im[k] = "2|Im B[" + std::to_string(k) + "]|/22";
    const double mre = 2 * std::fabs(rader_spectrum_f64(23, k, false, 1, 1)) * inv22;
    const double mim = 2 * std::fabs(rader_spectrum_f64(23, k, true, 1, 1)) * inv22;
    const bool im_first = fwd ? (k == 8 || k == 9) : (k == 1 || k == 5 || k == 7 || k == 8);
    d.constants.push_back(real_pair(im_first ? im[k] : re[k], im_first ? mim : mre));
    d.constants.push_back(real_pair(im_first ? re[k] : im[k], im_first ? mre : mim));
  }
  const char* const printed[5][4] = {
      {"0.04453017869194607", "0.43370463199482034", "-0.028555549440596593", "-0.435048532033203"},
      {"0.37256465572342584", "0.22644695169903334", "0.17583093692664623", "0.39895629616237027"},
      {"0.1664104262200474", "0.4029766924691319", "0.43594373606982356", "-0.005975249750696168"},
      {"-0.005134227435360646", "-0.43595445213547385", "0.27718353274096963", "-0.33652924658242556"},
      {"0.4300007996022861", "-0.07198581089002037", "0.06955203016683642", "0.4304011613922187"}};
  for (int k = 1; k <= 5; ++k) {
    const int ks = 2 * k, kd = (11 + 2 * k) % 22, ms = ks <= 10 ? ks : 22 - ks, md = kd <= 10 ? kd : 22 - kd;
    auto mult = [&](int K, int stored, bool imag, const char* text, const std::string& what) {
      const Multiplier m{imag ? im[stored] : re[stored], rader_spectrum_sign(23, K, imag, dir)};
      // The inverse kernel's signed value, (-1)^K times the forward one.
      const int inv = rader_spectrum_sign(23, K, imag, Direction::Inverse);
      printed_f64(what, inv * 2 * std::fabs(rader_spectrum_f64(23, stored, imag, 1, 1)) * inv22, text);
      return m;
    };
    const std::string ksx = std::to_string(k);
    c.alpha[k - 1] = mult(ks, ms, false, printed[k - 1][0], "alpha_" + ksx);
    c.beta[k - 1] = mult(ks, ms, true, printed[k - 1][1], "beta_" + ksx);
    c.gamma[k - 1] = mult(kd, md, false, printed[k - 1][2], "gamma_" + ksx);
    c.delta[k - 1] = mult(kd, md, true, printed[k - 1][3], "delta_" + ksx);
  }
  d.constants.push_back(
      real_pair("sqrt(23)/22", printed_f64("sqrt(23)*(1/22)", std::sqrt(23.0) * inv22, "0.21799234196875997")));
  c.b11 = {"sqrt(23)/22", rader_spectrum_sign(23, 11, true, dir)};
  const char* const five[4] = {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535", "0.5877852522924731"};
  d.constants.push_back(real_pair("c1", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), five[0])));
  d.constants.push_back(real_pair("c2", printed_f64("-cos(4pi/5)", -cos2pi_f64(2, 5), five[1])));
  d.constants.push_back(real_pair("s1", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), five[2])));
  d.constants.push_back(real_pair("s2", printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), five[3])));
  const double inv10 = recip_f64(10);
  d.constants.push_back(real_pair("1/10", inv10));
  // The 11-point multipliers from E = the spectrum of length 10 of the
  // forward Rader sequence of 11: kappa1 + i*lambda1 = 2E[2]/10,
  // kappa2 + i*lambda2 = 2E[4]/10, mu1 + i*nu1 = 2E[3]/10,
  // nu2 - i*mu2 = 2E[1]/10.
  auto e11 = [&](const std::string& name, int k, bool imag, int sign, const char* text) {
    d.constants.push_back(
        real_pair(name, printed_f64(name, sign * 2 * rader_spectrum_f64(11, k, imag, 1, 1) * inv10, text)));
  };
  e11("mu2", 1, true, -1, "0.635213297150478");
  e11("nu2", 1, false, +1, "0.19106037559687397");
  e11("kappa1", 2, false, +1, "0.527221112864967");
  e11("lambda1", 2, true, +1, "0.4025393125514894");
  e11("mu1", 3, false, +1, "0.5082556049431003");
  e11("nu1", 3, true, +1, "0.4262349587304204");
  e11("kappa2", 4, false, +1, "0.4140324199662142");
  e11("lambda2", 4, true, +1, "0.5182443007085755");
  d.constants.push_back(
      real_pair("sqrt(11)/10", printed_f64("sqrt(11)*(1/10)", std::sqrt(11.0) * inv10, "0.33166247903554")));
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.20851441405707477";
  d.printed_recip = "0.043478260869565216";
  d.transform = rcf_transform(23, Direction::Forward, {"RaderWinograd_23", 23,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_23(R, io.out, io.x, c);
  }});
  // 265 two-lane multiplications (23 of them the scale) and 322 two-lane
  // additions and subtractions.
  return d.counts(2 * 322, 2 * 265);
}
