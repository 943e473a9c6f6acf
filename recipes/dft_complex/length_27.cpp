// Complex DFT of length 27, both directions: CooleyTukey_3x3x3, every 3-point
// module u = b + c, T = a + u, A = a - 0.5*u, D = (sqrt(3)/2)*(b - c).
// 32fc: FourLaneSplit with plain digits: lanes c' = 0, 1, 2 read the quads
// x[3m] ... x[3m + 3] (m = j' + 3j; lane 3 repeats inputs, x[27] is never
// read); the factor w27^(c*k1) is split into w9^(j'*k1), applied after
// stage 1 with rows repeated in all lanes, and w27^(c'*k1), merged with the
// stage-2 factor into w27^(c'*e), e = k1 + 3*k1', applied to every lane of
// c' = 1, 2 after stage 2 (the e = 8 vector of c' = 0 by (1, 0, 0, 0));
// radix-3 modules over c' give X[e + 9*k2].
// 64fc: RealCoefficientForm with balanced digits; the inverse takes the
// forward chain's pairs joined the other way round.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE_FOR(27, F32) {
  ComplexKernel d(27, dir, Prec::F32);
  d.scheme = "CooleyTukey_3x3x3";
  const float sg = dir == Direction::Forward ? -1.0f : 1.0f;
  d.constants = {fl_broadcast("half", 0.5f), fl_broadcast("s3", sin2pi_f32(1, 6))};
  for (int m : {3, 6, 12}) {
    d.constants.push_back(fl_broadcast("c" + std::to_string(m), cos2pi_f32(m, 27)));
    d.constants.push_back(fl_broadcast("sn" + std::to_string(m), sg * sin2pi_f32(m, 27)));
  }
  for (int b = 0; b < 2; ++b) fl_twiddle_rows(d.constants, 27, {1, 2}, "_" + std::to_string(b), 4 * b, dir);
  d.constants.push_back({"lane0", EntryKind::F32x4, {1.0, 0.0, 0.0, 0.0}});
  fl_twiddle_rows(d.constants, 27, {1, 2}, "_2", 8, dir, 9);
  FourLaneChain ch;
  ch.n = 27;
  ch.p = 9;
  ch.q = 3;
  ch.first = cooley_tukey_3x3_f32(dir == Direction::Forward ? 1 : 8, "half", "s3", {{{"c3", "sn3"}, {"c6", "sn6"}, {"c12", "sn12"}}});
  ch.second = fl_direct_symmetric(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"s3"}, {}}, dir);
  ch.spare_lanes_read_on = true;
  ch.rows = fl_twiddle_row_names({"_0", "_1", "_2"});
  ch.mask = "lane0";
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(27, F64) {
  ComplexKernel d(27, dir, Prec::F64);
  d.scheme = "CooleyTukey_3x3x3";
  const double s3 = sin2pi_f64(1, 6);
  d.constants = {real_pair("half", 0.5), real_pair("s3", s3)};
  for (int m : {3, 6, 1, 4, 7, 2, 5, 8}) {
    d.constants.push_back(rcf_cos(m, 27));
    d.constants.push_back(rcf_sin(m, 27));
  }
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("i*s3", s3));
  d.printed_rsqrt = "0.19245008972987526";
  d.printed_recip = "0.037037037037037035";
  d.transform = rcf_transform(27, dir, {"CooleyTukey_3x3x3", 27, [](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    cooley_tukey_3x3x3_f64(R, io.out, io.x, "half", "s3", "i*s3");
  }});
  return d;
}
