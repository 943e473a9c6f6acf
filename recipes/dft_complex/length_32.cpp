// Complex DFT of length 32, both directions.
// 32fc: CooleyTukey_4x4x2 in FourLaneSplit: radix-4 modules over x[c + 8j]
// in two lane groups (c = 0..3, 4..7), 4x4 transposes, the twiddle step
// w32^(c*k1) on c = 4, 2, 6, 1, 5, 3, 7 (every lane multiplied), then per lane
// k1 the 8-point CooleyTukey_4x2 over c with its factors w8 repeated in all
// lanes (c8 and -c8); X[k1 + 4*k2 + 16*k3].
// 64fc: CooleyTukey_2x2x2x4 in RealCoefficientForm: the even outputs are
// CooleyTukey_2x2x4 on x[c] + x[c+16]; in the odd half the factor w32^c is
// split into w8^m (c = c0 + 4m, the products c8*d) and w32^c0, merged with
// the later factors into one rotation of E[c0, k] by w32^(c0*(1 + 2k)) for
// the evaluated columns k = 0, 1; a radix-4 module over c0 ends each column.
// The inverse joins every pair the other way round.
#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"

QFX_COMPLEX_RECIPE_FOR(32, F32) {
  ComplexKernel d(32, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x4x2";
  fl_twiddle_rows(d.constants, 32, {4, 2, 6, 1, 5, 3, 7}, "", 0, dir);
  const float c8 = cos2pi_f32(1, 8);
  d.constants.push_back(fl_broadcast("c8", c8));
  d.constants.push_back(fl_broadcast("-c8", -c8));
  FourLaneChain ch;
  ch.n = 32;
  ch.p = 4;
  ch.q = 8;
  ch.first = fl_radix4(dir);
  ch.second = cooley_tukey_4x2_f32(dir, "c8", "-c8");
  ch.rows = fl_twiddle_row_names();
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(32, F64) {
  ComplexKernel d(32, dir, Prec::F64);
  d.scheme = "CooleyTukey_2x2x2x4";
  d.constants = {real_pair("c8", cos2pi_f64(1, 8)), rcf_cos(1, 16), rcf_sin(1, 16), rcf_cos(1, 32), rcf_sin(1, 32),
                 rcf_cos(3, 32), rcf_sin(3, 32), sign_mask()};
  d.transform = rcf_transform(32, dir, {"CooleyTukey_2x2x2x4", 32, [](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    std::array<SV, 16> s, dd;
    for (int c = 0; c < 16; ++c) {
      s[c] = R.add(x[c], x[c + 16]);
      dd[c] = R.sub(x[c], x[c + 16]);
    }
    const std::array<Pair, 9> even = cooley_tukey_2x2x4_f64(R, s, "c8");
    out.real(0, even[0].a);
    out.real(16, even[8].a);
    for (int K = 1; K <= 7; ++K) out.pair(2 * K, even[K]);
    // Odd half: E[c0, k] = sum over m of w8^m*d_(c0+4m)*w4^(m*k), k = 0, 1.
    std::array<std::array<Pair, 4>, 2> f;
    for (int c0 = 0; c0 < 4; ++c0) {
      const SV g1 = R.mul(dd[c0 + 4], "c8"), g3 = R.mul(dd[c0 + 12], "c8");
      const SV p = R.sub(g1, g3), q = R.add(g1, g3);
      const Pair e0{R.add(dd[c0], p), R.neg(R.add(dd[c0 + 8], q))};
      const Pair e1{R.sub(dd[c0], p), R.sub(dd[c0 + 8], q)};
      f[0][c0] = R.rotate(e0, c0, 32);
      f[1][c0] = R.rotate(e1, 3 * c0, 32);
    }
    RcfPairs P{R};
    for (int k = 0; k < 2; ++k) {
      const std::array<Pair, 4> y = butterflies_4_by_halves(P, f[k], 1);
      for (int m = 0; m < 4; ++m) out.pair(1 + 2 * k + 8 * m, y[m]);
    }
  }});
  return d;
}
