// Complex DFT of length 59, single precision, both directions: Bluestein_59
// (schemes/bluestein.h) with the convolution length 128; the aligned and the
// unaligned path in one function, reading one table.
//
// Forward: chirp c[n] = exp(-2*pi*i*30*n^2/59) = (-1)^n*exp(-i*pi*n^2/59);
// the 128-point transforms CooleyTukey_4x2x4x4
// (modules/bluestein/length_128.cpp).
// Inverse: chirp c[n] = exp(+i*pi*n^2/59) (InvChirp_59); PaddedTransform_128,
// the spectrum product InvFilterSpectrum_128 with the 8-point stage of
// TruncatedTransform_128 right after it, then its twiddles and truncated
// 16-point transforms.
// Spectrum pair p holds the bins 16*rev3(p mod 8) + 4*(p div 8) + l: 0, 64,
// 32, 96, 16, 80, 48, 112, 4, 68, ...
// Table: 15 chirp pairs, the transforms' first block (forward: +-sqrt(1/2),
// the twiddle rows of the first transform in the column order 8, 4, 12, 1,
// 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15 with the splats +-cos(pi/8),
// +-sin(pi/8); inverse: +-sqrt(1/2), the rows of c = 1..15, the splats), the
// 32 filter pairs, the second transform's sine rows; 1/sqrt(59), 1/59, 1.
//
// 64fc (RealCoefficientForm, both directions, each with a twin for misaligned
// arrays): RaderWinograd_59 (modules/rader_winograd/length_59.cpp).
// Generator 2; the rows of the squares x[4^j mod 59] and of the non-squares
// x[59 - (4^j mod 59)] through RaderWinograd_29 with the root w29^2 up to its
// output pairs (its fold the pairs x[n], x[1/n]), the 2-point stage to the
// cosine and sine sums of the DFT of length 58, the bin products with the
// kernel spectrum over 58, and RaderWinograd_29_HalfSpectrum on the even and
// on the odd bins, giving the cosine part P and the sine part R of each output
// pair X[n], X[59 - n] = P +- i*R (n a square). The inverse kernel takes the
// conjugate kernel sequence: only the signs of its bin products and the order
// of its table pairs differ.
// Every Rader multiplier is the stored double part of its spectrum, doubled,
// times the stored 1/(p - 1) (sqrt(p)/(p - 1) the double square root times
// it), so that some lie one unit from the double nearest to their value.
// Table: (1, 1); cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7),
// sin(3pi/7); 1/28; 2|Re H2[k]|/28, 2|Im H2[k]|/28 of the spectrum of the root
// w29^2 (k = 1..13, the imaginary one first for k = 9); sqrt(29)/28; 1/58;
// 2|Re B[k]|/58, 2|Im B[k]|/58 (k = 1..28, the imaginary one first: forward
// k = 5, 11, 12, 13, 20, inverse k = 3, 7, 12, 19, 20); sqrt(59)/58; the pairs
// of the plain root w29 for k = 1..6, 8..13 (the imaginary one first for
// k = 8; those of k = 7 are the pair of w29^2 exchanged); the sign mask;
// 1/sqrt(59) (1 over the double square root, one unit above the nearest),
// then 1/59 and 1 (inverse: 1 and 1/59).
#include <cmath>
#include <set>
#include <stdexcept>

#include "modules/bluestein/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/bluestein.h"
#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const TableEntry& pool_entry(const BluesteinTransforms& T, const std::string& name) {
  for (const TableEntry& e : T.pool.entries())
    if (e.name == T.pool.at(name)) return e;
  throw std::runtime_error("length 59: no entry " + name);
}

int sign_of(double v) { return v < 0 ? -1 : +1; }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(59, F32) {
  const bool fwd = dir == Direction::Forward;
  BluesteinDecl d;
  d.form = {59, 128, dir};
  d.transforms = fwd ? cooley_tukey_4x2x4x4() : padded_truncated_128();
  d.scheme = fwd ? "Bluestein_59 (CooleyTukey_4x2x4x4)" : "Bluestein_59 (PaddedTransform_128, TruncatedTransform_128)";
  d.paths = Paths::InlineTwo;
  const BluesteinTransforms& T = d.transforms;
  if (fwd) {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"-0.99858272", "0.053222176"}}}, {2, {{"0.9774034", "-0.21138263"}}}};
    d.printed_filter = {{0, {{"-0.0078125", "-0.1200179"}}}, {64, {{"0.0078125", "0"}}},
                        {1, {{"0.0073656319", "-0.014689296"}}}, {32, {{"-0.062802821", "0.046743587"}}}};
    printed_lanes(pool_entry(T, "C1_0"), {"1", "0.99879545", "0.99518472", "0.989176512"});
    printed_lanes(pool_entry(T, "Sp1_0"), {"0", "0.0490676761", "0.0980171412", "0.146730468"});
    printed_lanes(pool_entry(T, "C8_1"), {"0", "-0.382683426", "-0.707106769", "-0.923879504"});
    printed_lanes(pool_entry(T, "Sm8_1"), {"-1", "-0.923879504", "-0.707106769", "-0.382683426"});
  } else {
    d.printed_chirp = {{0, {{"1", "0"}}}, {1, {{"0.99858272", "0.053222176"}}}, {2, {{"0.97740340", "0.21138263"}}},
                       {3, {{"0.88735205", "0.46109250"}}}};
    d.printed_filter = {{0, {{"0.0078125", "0"}}}, {1, {{"0.076958112", "-0.080892779"}}},
                        {2, {{"0.012266474", "-0.011565371"}}}, {3, {{"0.074355751", "-0.051511489"}}},
                        {16, {{"-0.10714191", "0.064145602"}}}, {32, {{"-0.062802821", "-0.046743587"}}},
                        {64, {{"-0.0078125", "0.12001790"}}}};
    printed_lanes(pool_entry(T, "C1_0"), {"1.0", "0.99879545", "0.99518472", "0.98917651"});
    printed_lanes(pool_entry(T, "Sp1_0"), {"0", "0.049067676", "0.098017141", "0.14673047"});
    printed_lanes(pool_entry(T, "C15_1"), {"-0.98078525", "-0.85772860", "-0.29028466", "0.42755508"});
    printed_lanes(pool_entry(T, "Sm15_1"), {"-0.19509032", "0.51410276", "0.95694035", "0.90398932"});
  }
  d.printed_rsqrt = "0.13018891";
  d.printed_recip = "0.016949153";
  return bluestein_kernel(d).counts(4 * 1126, 4 * 645);
}

QFX_COMPLEX_RECIPE_FOR(59, F64) {
  ComplexKernel d(59, dir, Prec::F64);
  d.scheme = "RaderWinograd_59 (GoodThomas_29x2 of RaderWinograd_29, RaderWinograd_29_HalfSpectrum, "
             "DirectSymmetric_7)";
  const bool fwd = dir == Direction::Forward;
  Winograd59Consts c;
  // The 7-point magnitudes |cos(2pi*m/7)|, sin(2pi*m/7) for m = 3, 1, 2.
  const char* const seven[6][2] = {{"cos(pi/7)", "0.90096886790241915"}, {"cos(2pi/7)", "0.6234898018587335"},
                                   {"cos(3pi/7)", "0.2225209339563144"},  {"sin(pi/7)", "0.4338837391175581"},
                                   {"sin(2pi/7)", "0.7818314824680298"},  {"sin(3pi/7)", "0.9749279121818236"}};
  const int seven_m[3] = {3, 1, 2};
  for (int i = 0; i < 6; ++i) {
    const TableEntry t = module_magnitude(Prec::F64, seven[i][0], i >= 3, seven_m[i % 3], 7, seven[i][1]);
    d.constants.push_back(t);
    c.forward.seven.entries.push_back({t.name, t.value[0]});
  }
  const double inv28 = recip_f64(28);
  d.constants.push_back(real_pair("1/28", printed_f64("1/28", inv28, "0.035714285714285712")));
  c.forward.inv28 = c.inv28 = "1/28";
  // The forward modules: the spectrum H2 of the root w29^2.
  auto h_name = [](int r, int k, bool imag) {
    return std::string(imag ? "2|Im H" : "2|Re H") + std::to_string(r) + "[" + std::to_string(k) + "]|/28";
  };
  for (int k = 1; k <= 13; ++k) {
    c.forward.re[k - 1] = h_name(2, k, false);
    c.forward.im[k - 1] = h_name(2, k, true);
  }
  rader_multiplier_pairs(d.constants, 29, 2, 13, [&](int k, bool imag) { return h_name(2, k, imag); }, {9},
                         {{1, "0.21044290248272671", 0, "0.32198286983644792", 0}});
  d.constants.push_back(real_pair(
      "sqrt(29)/28", printed_f64("sqrt(29)*(1/28)", std::sqrt(29.0) * inv28, "0.19232731454051799")));
  c.forward.c14 = "sqrt(29)/28";
  // The bin products over 58.
  const double inv58 = recip_f64(58);
  d.constants.push_back(real_pair("1/58", printed_f64("1/58", inv58, "0.017241379310344827")));
  c.inv58 = "1/58";
  const std::set<int> im_first = fwd ? std::set<int>{5, 11, 12, 13, 20} : std::set<int>{3, 7, 12, 19, 20};
  auto b_name = [](int k, bool imag) {
    return std::string(imag ? "2|Im B[" : "2|Re B[") + std::to_string(k) + "]|/58";
  };
  rader_multiplier_pairs(d.constants, 59, 1, 28, b_name, im_first,
                         {{1, "0.014845190038075226", 0, "0.2644507481861329", 0}});
  for (int k = 1; k <= 28; ++k) {
    c.re[k - 1] = TrigRef{b_name(k, false), rader_spectrum_sign(59, k, false, dir)};
    c.im[k - 1] = TrigRef{b_name(k, true), rader_spectrum_sign(59, k, true, dir)};
  }
  d.constants.push_back(
      real_pair("sqrt(59)/58", printed_f64("sqrt(59)*(1/58)", std::sqrt(59.0) * inv58, "0.13243354737704496")));
  c.b29 = TrigRef{"sqrt(59)/58", rader_spectrum_sign(59, 29, true, dir)};
  // The half-spectrum modules: the spectrum H1 of the plain root (bin 7 from
  // the pair of H2, its parts exchanged).
  rader_multiplier_pairs(d.constants, 29, 1, 13, [&](int k, bool imag) { return h_name(1, k, imag); }, {8},
                         {{1, "0.2768145884649087", 0, "0.26708213584302604", 0}}, {7});
  if (rader_multiplier_f64(29, 1, 7, false) != rader_multiplier_f64(29, 2, 7, true) ||
      rader_multiplier_f64(29, 1, 7, true) != rader_multiplier_f64(29, 2, 7, false))
    throw std::runtime_error("59: the pair of H1[7] is not the pair of H2[7] exchanged");
  // M(k) = 2*H(-k)/28 with H the spectrum of exp(2pi*i*2^u/29), the kernel of
  // the root w29^-1: its parts have the magnitudes of H1 at min(k, 28 - k).
  for (int k = 1; k < 28; ++k) {
    if (k == 14) continue;
    const int j = k < 14 ? k : 28 - k;
    const std::string re = j == 7 ? h_name(2, 7, true) : h_name(1, j, false);
    const std::string im = j == 7 ? h_name(2, 7, false) : h_name(1, j, true);
    c.mre[k] = TrigRef{re, sign_of(rader_spectrum_root_f64(29, 28, k, false, 1, 1))};
    c.mim[k] = TrigRef{im, sign_of(rader_spectrum_root_f64(29, 28, k, true, 1, 1))};
  }
  c.m14 = TrigRef{"sqrt(29)/28", sign_of(rader_spectrum_root_f64(29, 28, 14, false, 1, 1))};
  d.constants.push_back(sign_mask());
  d.transform = rcf_transform(59, Direction::Forward, {"RaderWinograd_59", 59,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_59(R, io.out, io.x, c);
  }});
  // 1/sqrt(59) is 1 over the double square root, one unit above the double
  // nearest to its value.
  d.second_one = true;
  d.printed_rsqrt = "0.13018891098082389";
  d.printed_recip = "0.016949152542372881";
  d.table_size = 121;
  // 1037 two-lane multiplications (2 x 210 in the forward modules, 114 bin
  // products, 2 x 222 in the half-spectrum modules, 59 by s) and 1410
  // additions and subtractions (2 x 306, 58 in the 2-point stage, 57 with the
  // bin products, 2 x 312, 59 in the output step).
  return d.counts(2 * 1410, 2 * 1037);
}
