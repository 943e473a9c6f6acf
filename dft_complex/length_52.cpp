// Complex DFT of length 52.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_13x4,
// four RaderWinograd_13 modules with the root w13^4 on the rows
// x[(4*n13 + 13*n4) mod 52] first, each handing on Y[0] and its cosine and
// sine parts Cm, Sm (Y[k13] = Cm - i*Sm), then thirteen Butterflies_4 (root
// w4) on the parts: column 0 on the whole values (C[0], C[26], and
// C[13] = c0 - c2, S[13] = c1 - c3), the columns 1..6 on the cosine and the
// sine parts apart, c_j with c_(j+2) first:
//   k4 = 0: C = (c0 + c2) + (c1 + c3), S = (s0 + s2) + (s1 + s3);
//   k4 = 1: C = (c0 - c2) - (s1 - s3), S = (s0 - s2) + (c1 - c3);
//   k4 = 2: C = (c0 + c2) - (c1 + c3), S = (s0 + s2) - (s1 + s3);
//   k4 = 3: C = (c0 - c2) + (s1 - s3), S = (s0 - s2) - (c1 - c3),
// output k = (4*k13 + 13*k4) mod 52; X[k], X[52 - k] = C -/+ i*S for
// k = 1..25 (one exchange and the sign mask), X[0] = C[0], X[26] = C[26].
// The inverse kernel computes the same values and stores at k what the
// forward kernel stores at 52 - k. Table (forward): (1, 1), 1/2,
// sin(pi/3), 1/12, |Im B[1]|, |Re B[1]|, |Re B[2]|, |Im B[2]|, ...,
// |Re B[5]|, |Im B[5]| (each 2*|.|/12 of the rotated spectrum B_4),
// sqrt(13)/12, 3/4 (as sin(pi/3)^2), sqrt(3)/4, sign mask, 1/sqrt(52),
// 1/52; the inverse table holds the pair of bin 1 and the pair 3/4,
// sqrt(3)/4 in the other order.
#include "dft_complex/length_52.h"

#include <cmath>

#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

const char* const kFile52 = "dft_complex/length_52.cpp";

std::vector<TableEntry> winograd13_root4_f64_constants(Direction dir) {
  // 2*|Re B_4[k]|/12 and 2*|Im B_4[k]|/12 as the tables print them, with
  // the units in the last place each lies from the nearest double.
  const struct {
    const char* printed;
    int ulps;
  } re[5] = {{"0.015496188988565052", -1},
             {"0.007705858903092427", +1},
             {"0.5751407294740031", 0},
             {"0.5794400189009605", 0},
             {"0.3203288761978803", 0}},
    im[5] = {{"0.6007253775544543", -1},
             {"0.6008758031820525", -1},
             {"0.1741386011521359", 0},
             {"0.15924941320823022", -1},
             {"0.5084294662830963", -1}};
  auto part = [](int k, bool imag, const char* printed, int ulps) {
    const std::string name = std::string(imag ? "|Im B4[" : "|Re B4[") + std::to_string(k) + "]|";
    return real_pair(name, printed_f64("2" + name + "/12", std::fabs(rader_spectrum_root_f64(13, 4, k, imag, 2, 12)),
                                       printed, ulps));
  };
  const double s = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  std::vector<TableEntry> t = {real_pair("half", 0.5), real_pair("s3", s),
                               real_pair("inv12", printed_f64("1/12", recip_f64(12), "0.08333333333333333"))};
  for (int k = 1; k <= 5; ++k) {
    TableEntry r = part(k, false, re[k - 1].printed, re[k - 1].ulps);
    TableEntry i = part(k, true, im[k - 1].printed, im[k - 1].ulps);
    const bool im_first = k == 1 && dir == Direction::Forward;
    t.push_back(im_first ? i : r);
    t.push_back(im_first ? r : i);
  }
  t.push_back(real_pair("sqrt13/12", printed_f64("sqrt(13)/12", rader_spectrum_root_f64(13, 4, 6, false, 1, 12),
                                                 "0.3004626062886657", -1)));
  TableEntry s_sq = real_pair("s3*s3", printed_f64("sin(pi/3)^2", s * s, "0.7499999999999999"));
  TableEntry s_half = real_pair("s3/2", printed_f64("sqrt(3)/4", s / 2, "0.4330127018922193"));
  t.push_back(dir == Direction::Forward ? s_sq : s_half);
  t.push_back(dir == Direction::Forward ? s_half : s_sq);
  return t;
}

Winograd13Roots winograd13_root4_f64() {
  return winograd13_roots(4, "half", "s3", "inv12", "sqrt13/12", "s3/2", "s3*s3",
                          {"|Re B4[1]|", "|Re B4[2]|", "|Re B4[3]|", "|Re B4[4]|", "|Re B4[5]|"},
                          {"|Im B4[1]|", "|Im B4[2]|", "|Im B4[3]|", "|Im B4[4]|", "|Im B4[5]|"});
}

namespace {

KernelSpec length52_64(Direction dir) {
  ComplexKernelDecl d;
  d.length = 52;
  d.dir = dir;
  d.prec = Prec::F64;
  d.scheme = "GoodThomas_13x4 (RaderWinograd_13, Butterflies_4)";
  d.paths = Paths::UnalignedTwin;
  d.constants = winograd13_root4_f64_constants(dir);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.13867504905630729";
  d.printed_recip = "0.019230769230769232";
  const Winograd13Roots c = winograd13_root4_f64();
  d.transform = rcf_transform(52, dir, [c](Rcf& R, RcfOutputs& out, const std::vector<SV>& x) {
    const Parts52 P = rcf_good_thomas_13x4(R, x, c);
    out.direct(0, P.C[0]);
    out.direct(26, P.C[26]);
    for (int k = 1; k <= 25; ++k) out.pair(k, Pair{P.C[k], R.neg(P.S[k])});
  });
  // 216 two-lane multiplications (164 in the modules, 52 by the scale) and
  // 464 two-lane additions and subtractions (312 in the modules, 102 in the
  // butterflies, 50 in the output pairs).
  return expect_counts(complex_kernel(d, kFile52), 2 * 464, 2 * 216);
}

const RecipeRegistrar kFwd64("qfxsDFTFwd_CToC_52_64fc", kFile52, [] { return length52_64(Direction::Forward); });
const RecipeRegistrar kInv64("qfxsDFTInv_CToC_52_64fc", kFile52, [] { return length52_64(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
