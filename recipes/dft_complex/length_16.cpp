// Complex DFT of length 16, both directions.
// 32fc: CooleyTukey_4x4 in FourLaneSplit: vector j holds x[4j + c] in lane c;
// radix-4 modules over j, 4x4 transposes, the twiddle step on c = 2, 1, 3
// (the table's rows in that order, every lane multiplied), radix-4 modules
// over c; vector k2 holds X[4*k2 + k1].
// 64fc: CooleyTukey_2x2x4 in RealCoefficientForm: the even outputs are
// CooleyTukey_2x4 on x[c] + x[c+8]; the odd ones come from the sums
// w16^c*(d_c - i*d_(c+4)) (12 twiddle products in all) and one radix-4
// module in pair form; the other odd column is the partners' and is not
// evaluated. The inverse joins every pair the other way round.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"

QFX_COMPLEX_RECIPE_FOR(16, F32) {
  ComplexKernel d(16, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x4";
  fl_twiddle_rows(d.constants, 16, {2, 1, 3}, "", 0, dir);
  d.printed_rsqrt = "0.25";
  d.printed_recip = "0.0625";
  FourLaneChain ch;
  ch.n = 16;
  ch.p = 4;
  ch.q = 4;
  ch.first = fl_radix4(dir);
  ch.second = ch.first;
  ch.rows = fl_twiddle_row_names();
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(16, F64) {
  ComplexKernel d(16, dir, Prec::F64);
  d.scheme = "CooleyTukey_2x2x4";
  d.constants = {real_pair("c8", cos2pi_f64(1, 8)), rcf_cos(1, 16), rcf_sin(1, 16), sign_mask()};
  d.transform = rcf_transform(16, dir, {"CooleyTukey_2x2x4", 16, [dir](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    std::array<SV, 16> y;
    for (int i = 0; i < 16; ++i) y[i] = x[i];
    const std::array<Pair, 9> e = cooley_tukey_2x2x4_f64(R, y, "c8", dir == Direction::Forward);
    out.real(0, e[0].a);
    out.real(8, e[8].a);
    for (int k = 1; k <= 7; ++k) out.pair(k, e[k]);
  }});
  return d;
}
