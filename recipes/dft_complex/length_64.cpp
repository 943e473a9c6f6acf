// Complex DFT of length 64, both directions.
// 32fc: CooleyTukey_4x2x4x2 as 8 x 8 in FourLaneSplit: the 8-point module
// CooleyTukey_4x2 (factors w8 in all lanes) over x[c + 8j] in two lane groups,
// 4x4 transposes, the twiddle step w64^(c*k1) on c = 4, 2, 6, 1, 5, 3, 7 for
// the blocks k1 = 0..3 and 4..7 (every lane multiplied), the same 8-point
// module over c; X[k1 + 8*k2]. The cosine row of (c = 4, k1 = 4..7) is the
// forward sine row of (c = 4, k1 = 0..3), the inverse sine row of that block
// the cosine row of (c = 4, k1 = 0..3); each is stored once.
// 64fc: CooleyTukey_2x2x2x2x4 in RealCoefficientForm: the 16-point
// CooleyTukey_2x2x4 on each x[c + 4j] up to its pairs of bins 0..8, one
// rotation by w64^(c*k) per bin (serving bin 16 - k as well), radix-4
// modules over c for the columns k = 0..8 only. Both directions form the
// same pairs; the inverse joins them the other way round, so that its output
// k is the forward output 64 - k bit for bit.
#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"
#include "modules/cooley_tukey/modules.h"

namespace qfxgen {
namespace {

std::string row(const char* kind, int c, int g) { return std::string(kind) + std::to_string(c) + "_" + std::to_string(g); }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(64, F32) {
  ComplexKernel d(64, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x2x4x2";
  const bool fwd = dir == Direction::Forward;
  const float c8 = printed_f32("c8", cos2pi_f32(1, 8), "0.70710677");
  d.constants = {fl_broadcast("c8", c8), fl_broadcast("-c8", -c8)};
  for (int g = 0; g < 2; ++g)
    for (int c : {4, 2, 6, 1, 5, 3, 7}) {
      const bool alias_cos = g == 1 && c == 4 && fwd, alias_sin = g == 1 && c == 4 && !fwd;
      if (!alias_cos) d.constants.push_back(fl_cos_row(row("Cw", c, g), 64, c, 4 * g));
      if (!alias_sin) d.constants.push_back(fl_sin_row(row("Sw", c, g), 64, c, 4 * g, dir));
    }
  FourLaneChain ch;
  ch.n = 64;
  ch.p = 8;
  ch.q = 8;
  ch.first = cooley_tukey_4x2_f32(dir, "c8", "-c8");
  ch.second = ch.first;
  ch.rows = [fwd](int c, int g) {
    if (c == 4 && g == 1) return fwd ? std::make_pair(row("Sw", 4, 0), row("Sw", 4, 1))
                                     : std::make_pair(row("Cw", 4, 1), row("Cw", 4, 0));
    return std::make_pair(row("Cw", c, g), row("Sw", c, g));
  };
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(64, F64) {
  ComplexKernel d(64, dir, Prec::F64);
  d.scheme = "CooleyTukey_2x2x2x2x4";
  // Angles t*pi/32 in the order of first use; the printed values are binding.
  const struct { int t; const char *cos, *sin; } angles[] = {
      {4, "0.9238795325112867", "0.3826834323650898"}, {2, "0.9807852804032304", "0.19509032201612828"},
      {1, "0.9951847266721969", "0.0980171403295606"}, {3, "0.9569403357322088", "0.2902846772544624"},
      {6, "0.8314696123025452", "0.5555702330196022"}, {7, "0.773010453362737", "0.6343932841636455"},
      {5, "0.881921264348355", "0.47139673682599764"}};
  d.constants = {real_pair("c8", printed_f64("c8", cos2pi_f64(1, 8), "0.7071067811865476"))};
  for (const auto& a : angles) {
    printed_f64("cos", cos2pi_f64(a.t, 64), a.cos);
    printed_f64("sin", sin2pi_f64(a.t, 64), a.sin);
    d.constants.push_back(rcf_cos(a.t, 64));
    d.constants.push_back(rcf_sin(a.t, 64));
  }
  d.constants.push_back(sign_mask());
  d.transform = rcf_transform(64, dir, {"CooleyTukey_2x2x2x2x4", 64, [](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    std::array<std::array<Pair, 9>, 4> t;
    for (int c = 0; c < 4; ++c) {
      std::array<SV, 16> y;
      for (int j = 0; j < 16; ++j) y[j] = x[c + 4 * j];
      const std::array<Pair, 9> e = cooley_tukey_2x2x4_f64(R, y, "c8");
      for (int k = 0; k <= 8; ++k) t[c][k] = R.rotate(e[k], static_cast<long>(c) * k, 64);
    }
    RcfPairs P{R};
    for (int k = 0; k <= 8; ++k) {
      std::array<bool, 4> want{{true, true, true, true}};
      if (k == 0) want = {{true, true, true, false}};
      if (k == 8) want = {{true, true, false, false}};
      const std::array<Pair, 4> y =
          butterflies_4_by_halves(P, std::array<Pair, 4>{t[0][k], t[1][k], t[2][k], t[3][k]}, 1, want);
      for (int m = 0; m < 4; ++m) {
        if (!want[m]) continue;
        const int n = k + 16 * m;
        if (n == 0 || n == 32) out.real(n, y[m].a);
        else out.pair(n, y[m]);
      }
    }
  }});
  return d;
}
