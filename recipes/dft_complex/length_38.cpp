// Complex DFT of length 38, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_2x19. Column t holds the pair x[2t],
// x[(2t + 19) mod 38]; its 2-point module gives u0[t] (sum) and u1[t]
// (difference). The 19-point modules on u0 and u1 compute the DFT of length
// 19 with the root w19^2 (inverse: w19^-2) by RaderWinograd_19 (generator
// 2); Y0[j] goes to X[2j mod 38], Y1[j] to X[(2j + 19) mod 38]. No twiddle
// factors. The multipliers c_k, d_k are 2 Re B[k]/18 and 2 Im B[k]/18 of the
// kernel spectrum of the module's root (B[9] = +i*sqrt(19) for w19^2); the
// inverse kernels take the conjugate root, whose spectrum differs in the
// sign of the odd bins only.
//
// 32fc (FourLaneSplit): the pairs of the columns 0-3, 4-7, 8-11, 12-15 and
// 16-18 in lanes 0-3, one 8-byte load per element; sums and differences;
// transposes into (u0[t], u1[t], 0, 0); the single-precision module form
// (modules/rader_winograd/length_19.cpp: GoodThomas 9 x 2 forward, the
// couples of bins k and k + 9, two nine-point transforms back with their
// projections) in lanes 0 and 1; outputs interleaved as (Y0[j], Y1[j]),
// scaled, stored as 8-byte halves. Table: 1/2, s = sin(pi/3), cos 80,
// -sin 80, sin 80, cos 160, -sin 160, sin 160, 1/18, the magnitudes of the
// multiplier pairs (forward: d1, c1, d2, c2, c3, d3, c4, d4, c5, d5, c6, d6,
// d7, c7, d8, c8; inverse: c first in the bins 1, 3, 4, 6, 7), sqrt(19)/18,
// -3/4, sqrt(3)/4, cos 40, sin 40, -cos 80, cos 20, -s*sin 20, s*cos 20,
// -s*sin 40, s*cos 40, -s*sin 80, s*cos 80, -s*cos 80; 1/sqrt(38), 1/38, 1.
//
// 64fc (RealCoefficientForm): the 2-point stage, then the double-precision
// RaderWinograd_19 (schemes/rader_winograd.h: the fold over {1, 18},
// CooleyTukey_3x3 on the sums and on the differences, the products, the
// factorisation transposed) on u0 and on u1, each output pair joined as
// P +/- i*Q. Table: (1, 1), 1/2, s, cos 80, sin 80, sin 20, cos 20, 1/18,
// the magnitudes |c_k|, |d_k| (forward: d first in the bins 3 and 8;
// inverse: in the bins 3, 5, 8), sqrt(19)/18, s|c6|, s|d6|, cos 40, sin 40,
// s cos 40, s sin 40, s cos 80, s sin 80, s|c3|, s|d3| (inverse: s|d3|,
// s|c3|), s cos 20, s sin 20 (inverse: s sin 20, s cos 20), the sign mask,
// 1/sqrt(38), 1/38. The products with s are those of the two stored doubles.
#include <cmath>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// |c_k| and |d_k| of the root w19^(+-2), k = 1..8, as printed.
const char* const kSpectrum[8][2] = {{"0.251812417079", "0.413712953434"}, {"0.479878845092", "0.0654537643517"},
                                     {"0.281995614607", "0.393759285067"}, {"0.375686833589", "0.305658803737"},
                                     {"0.419593216370", "0.241887234080"}, {"0.473391996238", "0.102312849304"},
                                     {"0.387310983440", "0.290788760686"}, {"0.484261609967", "0.00765469442645"}};

int power_of(Direction dir) { return dir == Direction::Forward ? 2 : 17; }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(38, F32) {
  ComplexKernel d(38, dir, Prec::F32);
  d.scheme = "GoodThomas_2x19 (Butterflies_2, RaderWinograd_19 with the root w19^2)";
  const int r = power_of(dir);
  const bool fwd = dir == Direction::Forward;
  Winograd19PrintedF32 printed;
  printed.head = {"0.5",        "0.86602539",  "0.17364818", "-0.98480773",    "0.98480773",
                  "-0.93969262", "-0.34202015", "0.34202015", "0.0555555555556"};
  for (int k = 1; k <= 8; ++k) printed.spectrum[k - 1] = {kSpectrum[k - 1][0], kSpectrum[k - 1][1]};
  printed.tail = {"0.242161052419", "-0.75",       "0.43301269",  "0.76604444", "0.64278764",
                  "-0.17364818",    "0.93969262",  "-0.29619813", "0.81379765", "-0.55667043",
                  "0.66341394",     "-0.85286856", "0.15038373",  "-0.15038373"};
  d.constants = rader_winograd_19_f32_constants(r, printed, fwd ? std::set<int>{1, 2, 7, 8} : std::set<int>{2, 5, 8});
  d.printed_rsqrt = "0.16222142";
  d.printed_recip = "0.02631579";
  GoodThomasForm f = good_thomas_form(butterflies_2_module(), rader_winograd_19_module32());
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18}};
  f.rows = {{0, 1}};
  set_good_thomas(d, f);
  // 251 four-lane multiplications (232 in the modules, 19 by the scale) and
  // 392 four-lane additions and subtractions.
  return d.counts(4 * 392, 4 * 251);
}

QFX_COMPLEX_RECIPE_FOR(38, F64) {
  ComplexKernel d(38, dir, Prec::F64);
  d.scheme = "GoodThomas_2x19 (Butterflies_2, RaderWinograd_19 with the root w19^2)";
  const int r = power_of(dir);
  const bool fwd = dir == Direction::Forward;
  const Winograd19Consts c = rader_winograd_19_consts(r);
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  auto entry = [&](const std::string& name, double v) {
    d.constants.push_back(real_pair(name, v));
    return v;
  };
  entry(c.half, 0.5);
  entry(c.s3, s3);
  const double cos80 = entry(c.cos80, cos2pi_f64(2, 9)), sin80 = entry(c.sin80, sin2pi_f64(2, 9));
  const double sin20 = entry(c.sin20, sin2pi_f64(1, 18)), cos20 = entry(c.cos20, cos2pi_f64(1, 18));
  entry(c.inv18, recip_f64(18));
  std::array<double, 9> mre{}, mim{};
  for (int k = 1; k <= 8; ++k) {
    const std::string& re = c.re[k - 1].entry;
    const std::string& im = c.im[k - 1].entry;
    mre[k] = std::fabs(rader_spectrum_root_f64(19, r, k, false, 2, 18));
    mim[k] = std::fabs(rader_spectrum_root_f64(19, r, k, true, 2, 18));
    printed_f32(re, static_cast<float>(mre[k]), kSpectrum[k - 1][0]);
    printed_f32(im, static_cast<float>(mim[k]), kSpectrum[k - 1][1]);
    const bool im_first = fwd ? (k == 3 || k == 8) : (k == 3 || k == 5 || k == 8);
    entry(im_first ? im : re, im_first ? mim[k] : mre[k]);
    entry(im_first ? re : im, im_first ? mre[k] : mim[k]);
  }
  entry(c.b9.entry, std::fabs(rader_spectrum_root_f64(19, r, 9, true, 1, 18)));
  entry(c.s3re6.entry, s3 * mre[6]);
  entry(c.s3im6.entry, s3 * mim[6]);
  const double cos40 = entry(c.cos40, cos2pi_f64(1, 9)), sin40 = entry(c.sin40, sin2pi_f64(1, 9));
  entry(c.s3cos40, s3 * cos40);
  entry(c.s3sin40, s3 * sin40);
  entry(c.s3cos80, s3 * cos80);
  entry(c.s3sin80, s3 * sin80);
  if (fwd) {
    entry(c.s3re3.entry, s3 * mre[3]);
    entry(c.s3im3.entry, s3 * mim[3]);
    entry(c.s3cos20, s3 * cos20);
    entry(c.s3sin20, s3 * sin20);
  } else {
    entry(c.s3im3.entry, s3 * mim[3]);
    entry(c.s3re3.entry, s3 * mre[3]);
    entry(c.s3sin20, s3 * sin20);
    entry(c.s3cos20, s3 * cos20);
  }
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.16222142113076254";
  d.printed_recip = "0.02631578947368421";
  // The spectrum of each direction carries its own signs: both directions
  // join their pairs the same way.
  d.transform = rcf_good_thomas_2xp_transform(19, Direction::Forward,
                                               {"RaderWinograd_19", 19,
                                                [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
                                                 rader_winograd_19(R, io.out, io.x, c);
                                               }});
  // 254 two-lane multiplications (38 of them the scale) and 402 two-lane
  // additions and subtractions.
  return d.counts(2 * 402, 2 * 254);
}
