// Complex DFT of length 8, both directions.
// 32fc: CooleyTukey_4x2 in FourLaneSplit: vector j holds x[2j + c] in lane
// c = 0, 1 (lanes 2, 3 zero); a radix-4 module over j in every lane; a
// transpose into one vector per c, lanes k1; the twiddle step on c = 1 alone
// with Cw = cos(2*pi*k1/8) and Sw = -+sin(2*pi*k1/8), every lane multiplied;
// X[k1] = E + T, X[k1 + 4] = E - T.
// 64fc: CooleyTukey_2x4 in RealCoefficientForm: s_c, d_c = x[c] +- x[c+4];
// only g1 = c8*d1 and g3 = c8*d3 are products; the even outputs from the s,
// the odd pairs A = d0 + u, B = d0 - u, C = d2 + v and D = v - d2
// (u = g1 - g3, v = g1 + g3); the inverse forms d2 - v instead of D and
// joins each pair the other way round.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"
#include "modules/cooley_tukey/modules.h"

QFX_COMPLEX_RECIPE_FOR(8, F32) {
  ComplexKernel d(8, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x2";
  d.constants = {fl_cos_row("Cw", 8, 1, 0), fl_sin_row("Sw", 8, 1, 0, dir)};
  d.printed_rsqrt = "0.35355338";
  d.printed_recip = "0.125";
  FourLaneChain ch;
  ch.n = 8;
  ch.p = 4;
  ch.q = 2;
  ch.first = fl_radix4(dir);
  ch.second = fl_radix2();
  ch.rows = [](int, int) { return std::make_pair(std::string("Cw"), std::string("Sw")); };
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(8, F64) {
  ComplexKernel d(8, dir, Prec::F64);
  d.scheme = "CooleyTukey_2x4";
  d.constants = {real_pair("c8", printed_f64("c8", cos2pi_f64(1, 8), "0.7071067811865476")), sign_mask()};
  const bool inverse = dir == Direction::Inverse;
  d.transform = rcf_transform(8, dir, {"CooleyTukey_2x4", 8, [inverse](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    std::array<SV, 8> y;
    for (int i = 0; i < 8; ++i) y[i] = x[i];
    const std::array<Pair, 5> e = cooley_tukey_2x4_f64(R, y, "c8", inverse);
    out.real(0, e[0].a);
    out.real(4, e[4].a);
    for (int k = 1; k <= 3; ++k) out.pair(k, e[k]);
  }});
  return d;
}
