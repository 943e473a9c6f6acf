// Complex DFT of length 17, both directions and precisions, each with a twin
// for misaligned arrays. Rader order g = 3: a[q] = x[3^q mod 17] =
// x1, x3, x9, x10, x13, x5, x15, x11, x16, x14, x8, x7, x4, x12, x2, x6, and
// output position m holds X[3^m mod 17]; 3^8 = -1, so a[q + 8] is the
// partner x[17 - n] of a[q] = x[n]. C[k] = B[k]/16, B the DFT of length 16
// of exp(-2*pi*i*6^q/17); the inverse kernels take the conjugate kernel
// sequence, whose spectrum is (-1)^k*C[k].
//
// 32fc: RaderComplex_17 (FourLaneSplit, schemes/rader_complex.h). Both inner
// DFTs are forward DFTs of length 16 in the form CooleyTukey_4x4 of the
// single-precision kernel of 16: the first on a (vector j holds a[4j + c]
// in lane c): Butterflies_4 over j, the 4x4 transpose, the twiddle rows
// w16^(c*k1) on c = 2, 1, 3, Butterflies_4 over c, A[4*k2 + k1] in vector
// k2, lane k1; X0 = A[0..3]*(1, 0, 0, 0) + x0*(1, 0, 0, 0); Y = A*C per
// vector (the vector of bins 0..3 with its stored -Im C row); Y0 += x0; the
// second the same chain backwards on Y: Butterflies_4 over j in the lanes
// c, the same twiddle rows before the transpose, the transpose,
// Butterflies_4 over c; Z[m1 + 4*m2] in vector m2, lane m1, goes to
// X[3^m mod 17]. Table: cos and -sin of w16^(2l), w16^l, w16^(3l) (lanes
// l = 0..3), (1, 0, 0, 0), Re C[0..3], -Im C[0..3], Im C[0..3], then Re and
// Im of C[4..7], C[8..11], C[12..15]; 1/sqrt(17), 1/17, 1.
//
// 64fc: RaderWinograd_17 (RealCoefficientForm, schemes/rader_winograd.h):
// the folds s1, d1 (pairs {n, 17 - n}), s2, d2, s3, d3 (cosets of {1, 4, 13,
// 16} and of the squares), s4, d4; X0 = x0 + s4; U_4 = d3[0], V_4 = d3[1];
// bins 2, 6 from d2 with t, u = r*d2[1] -/+ r*d2[3]; the odd bins from d1
// (e, f from d1[0], d1[4] and r*d1[2], r*d1[6]; o, p from d1[1], d1[5] and
// r*d1[3], r*d1[7]; the rotations by c8 and s8); E_k = 2Re C*U_k +
// 2Im C*V_k, F_k = 2Im C*U_k - 2Re C*V_k with the signs of the direction's
// C[k] carried by the additions; R0 = x0 - s4/16, C[8]*d4; P(m) joined
// level by level; Q(m) = i*G(m), the factor i by the exchange and the sign
// mask or the exchange and (-c8, c8), (-s8, s8); X[3^m], X[3^(m+8)] =
// P(m) +/- Q(m). Table: (1, 1), r, c8, s8, 1/16, the magnitude pairs of
// bins 1..7 (forward: real part first except bin 5; inverse: except bin 3),
// sqrt(17)/16, the sign mask, (-c8, c8), (-s8, s8), 1/sqrt(17), 1/17.
#include <cmath>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The chain of the single-precision kernel of 16 as a forward inner DFT.
FourLaneChain cooley_tukey_4x4_chain() {
  FourLaneChain ch;
  ch.n = 16;
  ch.p = 4;
  ch.q = 4;
  ch.first = fl_radix4(Direction::Forward);
  ch.second = ch.first;
  ch.rows = fl_twiddle_row_names();
  return ch;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(17, F32) {
  ComplexKernel d(17, dir, Prec::F32);
  d.scheme = "RaderComplex_17 (CooleyTukey_4x4, CooleyTukey_4x4)";
  const std::vector<std::vector<std::string>> printed = {
      {"1", "0.707106769", "0", "-0.707106769"},          {"0", "-0.707106769", "-1", "-0.707106769"},
      {"1", "0.923879504", "0.707106769", "0.382683426"}, {"0", "-0.382683426", "-0.707106769", "-0.923879504"},
      {"1", "0.382683426", "-0.707106769", "-0.923879504"}, {"0", "-0.923879504", "-0.707106769", "0.382683426"}};
  int row = 0;
  for (int c : {2, 1, 3}) {
    d.constants.push_back(printed_lanes(fl_cos_row("Cw" + std::to_string(c), 16, c, 0), printed[row++]));
    d.constants.push_back(printed_lanes(fl_sin_row("Sw" + std::to_string(c), 16, c, 0, Direction::Forward), printed[row++]));
  }
  d.constants.push_back(rader_complex_unit());
  // The inverse spectrum's printed check values, (-1)^k times the forward.
  const struct {
    int k;
    const char *re, *im;
  } checks[] = {{0, "-0.0625", "0"},
                {1, "0.145326525", "0.212806135"},
                {2, "0.190495595", "-0.173544466"},
                {3, "-0.0390702859", "0.254715055"},
                {7, "-0.255183339", "-0.0358846672"},
                {8, "0.257694095", "0"}};
  for (const auto& c : checks) {
    const float sign = c.k % 2 ? -1.0f : 1.0f;
    const std::string what = "inverse C[" + std::to_string(c.k) + "] of 17";
    printed_f32(what + " (real part)", sign * rader_spectrum_f32(17, c.k, false, 1, 16) + 0.0f, c.re);
    printed_f32(what + " (imaginary part)", sign * rader_spectrum_f32(17, c.k, true, 1, 16) + 0.0f, c.im);
  }
  // The inner DFTs: CooleyTukey_4x4, then the same chain backwards.
  const RaderFrame frame = rader_complex_backwards_frame(cooley_tukey_4x4_chain());
  for (const TableEntry& e :
       rader_spectrum_rows(17, dir, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}, {}, frame.rows))
    d.constants.push_back(e);
  d.printed_rsqrt = "0.242535621";
  d.printed_recip = "0.0588235296";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 17, frame);
  }};
  // 53 four-lane multiplications (9 of them the scale) and 88 four-lane
  // additions and subtractions.
  return d.counts(4 * 88, 4 * 53);
}

QFX_COMPLEX_RECIPE_FOR(17, F64) {
  ComplexKernel d(17, dir, Prec::F64);
  d.scheme = "RaderWinograd_17";
  Winograd17Consts c = rader_winograd_17_constants(
      {"0.7071067811865476", "0.9238795325112867", "0.3826834323650898", "0.0625"}, d.constants);
  const double c8 = d.constants[1].value[0], s8 = d.constants[2].value[0];
  // 2|Re C[k]| and 2|Im C[k]|, k = 1..7, as the inverse table prints them.
  const char* const printed[7][2] = {{"0.2906530375466148", "0.425612278682049"},
                                     {"0.3809911760447736", "0.347088927763506"},
                                     {"0.07814056923069293", "0.5094301241979152"},
                                     {"0.31717619283272513", "0.40623178445333147"},
                                     {"0.1165738748337385", "0.5020314050995693"},
                                     {"0.039110758925753275", "0.5139020806887744"},
                                     {"0.5103666946839882", "0.07176933159324189"}};
  for (int k = 1; k <= 7; ++k) {
    const std::string re = "2|Re C[" + std::to_string(k) + "]|", im = "2|Im C[" + std::to_string(k) + "]|";
    const TableEntry ere = real_pair(re, printed_f64(re, std::fabs(rader_spectrum_f64(17, k, false, 2, 16)), printed[k - 1][0]));
    const TableEntry eim = real_pair(im, printed_f64(im, std::fabs(rader_spectrum_f64(17, k, true, 2, 16)), printed[k - 1][1]));
    // The imaginary part first: bin 5 forward, bin 3 inverse.
    const bool im_first = k == (dir == Direction::Forward ? 5 : 3);
    d.constants.push_back(im_first ? eim : ere);
    d.constants.push_back(im_first ? ere : eim);
    c.re[k - 1] = {re, rader_spectrum_sign(17, k, false, dir)};
    c.im[k - 1] = {im, rader_spectrum_sign(17, k, true, dir)};
  }
  c.c_8.sign = rader_spectrum_sign(17, 8, false, dir);
  d.constants.push_back(real_pair("C8", printed_f64("sqrt(17)/16", std::fabs(rader_spectrum_f64(17, 8, false, 1, 16)),
                                                    "0.2576941016011038")));
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("(-c8, c8)", c8));
  d.constants.push_back(signed_pair("(-s8, s8)", s8));
  d.printed_rsqrt = "0.24253562503633297";
  d.printed_recip = "0.058823529411764705";
  // The spectrum of each direction carries its own signs, so both
  // directions join their pairs the same way.
  d.transform = rcf_transform(17, Direction::Forward, {"RaderWinograd_17", 17,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_17(R, io.out, io.x, c);
  }});
  // 73 two-lane multiplications (17 of them the scale) and 134 two-lane
  // additions and subtractions.
  return d.counts(2 * 134, 2 * 73);
}
