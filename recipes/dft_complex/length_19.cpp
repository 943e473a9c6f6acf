// Complex DFT of length 19, both directions and precisions, each with a twin
// for misaligned arrays. Rader order g = 2: a[q] = x[2^q mod 19] = x1, x2,
// x4, x8, x16, x13, x7, x14, x9, x18, x17, x15, x11, x3, x6, x12, x5, x10,
// and output position m holds X[2^m mod 19]; 2^9 = -1, so a[q + 9] is the
// partner x[19 - n] of a[q] = x[n]. B[K] is the DFT of length 18 of
// exp(-2*pi*i*10^q/19).
//
// 32fc: RaderComplex_19 (FourLaneSplit, schemes/rader_complex.h). The first
// inner DFT is CooleyTukey_6x3 of the single-precision kernel of 18 (lane c
// = 0, 1, 2 of vector j holds a[c + 3j], lane 3 zero): GoodThomas_3x2 over
// j, transposes into the lane groups k1 = 0..3 and 4, 5, the twiddles
// w18^(c*k1) (c = 0 of the two-lane group times (1, 1, 0, 0)),
// DirectSymmetric_3 over c; A[k1 + 6*k2] in the groups 0..3, 4..5, 6..9,
// 10..11, 12..15, 16..17. X0 = A[0..3]*(1, 0, 0, 0) + x0*(1, 0, 0, 0);
// Y = A*C per vector with C = B/18 (inverse: (-1)^k*C[k]), the vector of
// bins 0..3 with its stored -Im C row; Y0 += x0. The second inner DFT is
// CooleyTukey_3x6, the first's chain backwards on the layout of Y:
// DirectSymmetric_3 over j in the lanes c' (Y[c' + 6j]), the same twiddle
// rows w18^(c'*k1) (k1 = 0 of the two-lane group times the mask), the
// transposes into one vector per c' with lanes k1 = 0, 1, 2, GoodThomas_3x2
// over c'; Z[k1 + 3*k2] goes to X[2^m mod 19]. Table: the eleven vectors of
// the kernel of 18 (0.5, sin(pi/3), the rows of w^l and w^(2l), the mask,
// the rows of (w^4, w^5) and (w^8, w^10)), (1, 0, 0, 0), Re C[0..3],
// -Im C[0..3], Im C[0..3], then Re and Im of C[4, 5], C[6..9], C[10, 11],
// C[12..15], C[16, 17]; 1/sqrt(19), 1/19, 1.
//
// 64fc: RaderWinograd_19 (RealCoefficientForm, schemes/rader_winograd.h):
// u, v = the pair sums and differences; the sums through CooleyTukey_3x3
// (T[c], alpha_c + i*beta_c over the cosets c = q mod 3, the twiddles w9,
// w9^2, the 3-point steps across c), the products by B[2k]/18 with Z0 =
// x0 - F0/18, and the steps transposed into P[r]; the differences through
// the odd-frequency steps (W[c], gamma_c - i*delta_c, the twiddles w18,
// w18^2; G[9], G[3] from the W as one odd 3-point step), the products by
// B[K]/18, and the steps transposed into Om[r]; X0 = x0 + F0 and
// X[10^r], X[19 - 10^r] = P[r] +/- i*Om[r] (inverse: -/+). Where
// sin(pi/3) follows a product of bin 3 or 6, or an inverse twiddle, the
// table holds the product of the two stored values. The inverse kernel is
// the forward kernel with the pairs joined the other way (both hold B).
// The bin multipliers are the products of the stored B[K] parts (doubles
// nearest to them) doubled and the stored 1/18, sqrt(19)/18 the product of
// the double square root of 19 and 1/18, as the table prints them: several
// lie one unit from the double nearest to their exact value.
// Table: (1, 1), 0.5, sin(pi/3), cos 80, sin 80, sin 20, cos 20, 1/18,
// 2|Re B[K]|/18 and 2|Im B[K]|/18 for K = 1..8 (the imaginary part first:
// K = 3 forward, K = 7 inverse), sqrt(19)/18, sin(pi/3) times 2|Im B[6]|/18
// and 2|Re B[6]|/18, cos 40, sin 40, sin(pi/3) times cos 40, sin 40,
// cos 80, sin 80, sin(pi/3) times 2|Re B[3]|/18 and 2|Im B[3]|/18,
// sin(pi/3) times sin 20 and cos 20 (forward: cos 20 first), the sign
// mask, 1/sqrt(19), 1/19.
#include <cmath>

#include "modules/cooley_tukey/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(19, F32) {
  ComplexKernel d(19, dir, Prec::F32);
  d.scheme = "RaderComplex_19 (CooleyTukey_6x3, CooleyTukey_3x6)";
  d.constants = cooley_tukey_6x3_f32_constants(Direction::Forward);
  d.constants.push_back(rader_complex_unit());
  // The inverse spectrum as its table prints it, (-1)^k times the forward.
  const char* const printed[18][2] = {
      {"-0.055555556", "0"},        {"0.047564052", "0.23744397"},   {"0.16276783", "0.17930034"},
      {"-0.24100168", "-0.023667863"}, {"0.18312624", "0.15845111"},   {"0.15553701", "-0.18560769"},
      {"-0.07404523", "0.23056296"}, {"-0.24180642", "0.013100794"}, {"0.22883756", "-0.079217084"},
      {"0", "0.24216105"},          {"0.22883756", "0.079217084"},   {"0.24180642", "0.013100794"},
      {"-0.07404523", "-0.23056296"}, {"-0.15553701", "-0.18560769"}, {"0.18312624", "-0.15845111"},
      {"0.24100168", "-0.023667863"}, {"0.16276783", "-0.17930034"}, {"-0.047564052", "0.23744397"}};
  for (int k = 0; k < 18; ++k) {
    const float sign = k % 2 ? -1.0f : 1.0f;
    const std::string what = "inverse C[" + std::to_string(k) + "] of 19";
    printed_f32(what + " (real part)", sign * rader_spectrum_f32(19, k, false, 1, 18) + 0.0f, printed[k][0]);
    printed_f32(what + " (imaginary part)", sign * rader_spectrum_f32(19, k, true, 1, 18) + 0.0f, printed[k][1]);
  }
  // The inner DFTs: the chain of the kernel of 18 as a forward DFT (lane 3
  // zero), then the same chain backwards.
  FourLaneChain ch = cooley_tukey_6x3_f32(Direction::Forward);
  ch.spare_lanes_read_on = false;
  const RaderFrame frame = rader_complex_backwards_frame(ch);
  for (const TableEntry& e : rader_spectrum_rows(
           19, dir, {{0, 1, 2, 3}, {4, 5, -1, -1}, {6, 7, 8, 9}, {10, 11, -1, -1}, {12, 13, 14, 15}, {16, 17, -1, -1}}, {},
           frame.rows))
    d.constants.push_back(e);
  d.printed_rsqrt = "0.22941573";
  d.printed_recip = "0.0526315793";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 19, frame);
  }};
  // 109 four-lane multiplications (13 of them the scale) and 152 four-lane
  // additions and subtractions.
  return d.counts(4 * 152, 4 * 109);
}

QFX_COMPLEX_RECIPE_FOR(19, F64) {
  ComplexKernel d(19, dir, Prec::F64);
  d.scheme = "RaderWinograd_19 (CooleyTukey_3x3 on the pair sums, odd-frequency 3x3 on the differences)";
  const bool fwd = dir == Direction::Forward;
  const Winograd19Consts c = rader_winograd_19_consts(1);
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  auto trig = [&](const std::string& name, double v) {
    d.constants.push_back(real_pair(name, v));
    return v;
  };
  auto merged = [&](const std::string& name, double v) { d.constants.push_back(real_pair(name, s3 * v)); };
  trig(c.half, 0.5);
  trig(c.s3, s3);
  const double cos80 = trig(c.cos80, cos2pi_f64(2, 9)), sin80 = trig(c.sin80, sin2pi_f64(2, 9));
  const double sin20 = trig(c.sin20, sin2pi_f64(1, 18)), cos20 = trig(c.cos20, cos2pi_f64(1, 18));
  const double inv18 = trig(c.inv18, recip_f64(18));
  // 2|Re B[K]|/18, 2|Im B[K]|/18, K = 1..8, as the table prints them.
  const char* const printed[8][2] = {{"0.0951281065221501", "0.47488792844636335"},
                                     {"0.32553565392043055", "0.35860066823859316"},
                                     {"0.4820033511480486", "0.047335723472012446"},
                                     {"0.36625249372335184", "0.31690221216645675"},
                                     {"0.31107402086032515", "0.3712153751939134"},
                                     {"0.1480904714883096", "0.4611259193419277"},
                                     {"0.48361283902825675", "0.02620158700531965"},
                                     {"0.45767512110071734", "0.15843416538111837"}};
  std::array<double, 9> mre{}, mim{};
  for (int K = 1; K <= 8; ++K) {
    const std::string& re = c.re[K - 1].entry;
    const std::string& im = c.im[K - 1].entry;
    mre[K] = printed_f64(re, 2 * std::fabs(rader_spectrum_f64(19, K, false, 1, 1)) * inv18, printed[K - 1][0]);
    mim[K] = printed_f64(im, 2 * std::fabs(rader_spectrum_f64(19, K, true, 1, 1)) * inv18, printed[K - 1][1]);
    const bool im_first = K == (fwd ? 3 : 7);
    d.constants.push_back(real_pair(im_first ? im : re, im_first ? mim[K] : mre[K]));
    d.constants.push_back(real_pair(im_first ? re : im, im_first ? mre[K] : mim[K]));
  }
  d.constants.push_back(
      real_pair(c.b9.entry, printed_f64("sqrt(19)*(1/18)", std::sqrt(19.0) * inv18, "0.24216105241892633")));
  printed_f64("|Im B[9]|/18", std::fabs(rader_spectrum_f64(19, 9, true, 1, 18)), "0.24216105241892633", +1);
  merged(c.s3im6.entry, mim[6]);
  merged(c.s3re6.entry, mre[6]);
  const double cos40 = trig(c.cos40, cos2pi_f64(1, 9)), sin40 = trig(c.sin40, sin2pi_f64(1, 9));
  merged(c.s3cos40, cos40);
  merged(c.s3sin40, sin40);
  merged(c.s3cos80, cos80);
  merged(c.s3sin80, sin80);
  merged(c.s3re3.entry, mre[3]);
  merged(c.s3im3.entry, mim[3]);
  if (fwd) {
    merged(c.s3cos20, cos20);
    merged(c.s3sin20, sin20);
  } else {
    merged(c.s3sin20, sin20);
    merged(c.s3cos20, cos20);
  }
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.22941573387056174";
  d.printed_recip = "0.05263157894736842";
  d.transform = rcf_transform(19, dir, {"RaderWinograd_19", 19, [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_19(R, io.out, io.x, c);
  }});
  // 127 two-lane multiplications (19 of them the scale) and 182 two-lane
  // additions and subtractions.
  return d.counts(2 * 182, 2 * 127);
}
