// Complex DFT of length 49, both directions: CooleyTukey_7x7 of
// DirectSymmetric_7 modules (D = ((p2 + p3) + p1) + f0, the cosine sums in
// the order j = 1, 2, 3, O1 = (s1*m1 + s2*m2) + s3*m3,
// O2 = s2*m1 - (s3*m2 + s1*m3), O3 = (s3*m1 - s1*m2) + s2*m3).
// 32fc: FourLaneSplit, lanes c = 0..3 and 4..6 (the fourth lane zero);
// complete modules; transposes to k1 = 0..3 and 4..6; twiddles on c = 1..6
// (every lane multiplied), the k1 = 4..6 vector of c = 0 by (1, 1, 1, 0).
// 64fc: RealCoefficientForm with balanced digits: open modules, 18 rotations
// of the classes k = 1, 2, 3 (each serving the mirrored class), pair modules
// over c. One module sums O2 = (s2*m1 - s3*m2) - s1*m3: in the forward kernel
// the one on the b parts of class 3, in the inverse the one on its a parts;
// the forward kernel forms the b parts of the mirrored outputs as UB + VA.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE_FOR(49, F32) {
  ComplexKernel d(49, dir, Prec::F32);
  d.scheme = "CooleyTukey_7x7";
  d.constants = {fl_broadcast("g1", cos2pi_f32(1, 7)),  fl_broadcast("g2", -cos2pi_f32(2, 7)),
                 fl_broadcast("g3", -cos2pi_f32(3, 7)), fl_broadcast("s1", sin2pi_f32(1, 7)),
                 fl_broadcast("s2", sin2pi_f32(2, 7)),  fl_broadcast("s3", sin2pi_f32(3, 7))};
  fl_twiddle_rows(d.constants, 49, {1, 6, 5, 2, 4, 3}, "", 0, dir);
  d.constants.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 1.0, 0.0}});
  fl_twiddle_rows(d.constants, 49, {1, 6, 5, 2, 4, 3}, "_4", 4, dir, 7);
  d.printed_rsqrt = "0.14285715";
  FourLaneChain ch;
  ch.n = 49;
  ch.p = 7;
  ch.q = 7;
  ch.first = fl_direct_symmetric(direct_symmetric_7_form(), {{"g1", "g2", "g3"}, {"s1", "s2", "s3"}, {}}, dir);
  ch.second = ch.first;
  ch.rows = fl_twiddle_row_names({"", "_4"});
  ch.mask = "mask";
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(49, F64) {
  ComplexKernel d(49, dir, Prec::F64);
  d.scheme = "CooleyTukey_7x7";
  const bool fwd = dir == Direction::Forward;
  d.constants = {real_pair("g1", printed_f64("cos(2pi/7)", cos2pi_f64(1, 7), "0.6234898018587335")),
                 real_pair("g2", printed_f64("-cos(4pi/7)", -cos2pi_f64(2, 7), "0.2225209339563144")),
                 real_pair("g3", printed_f64("-cos(6pi/7)", -cos2pi_f64(3, 7), "0.9009688679024191")),
                 real_pair("s2", printed_f64("sin(4pi/7)", sin2pi_f64(2, 7), "0.9749279121818236")),
                 real_pair("s1", printed_f64("sin(2pi/7)", sin2pi_f64(1, 7), "0.7818314824680298")),
                 real_pair("s3", printed_f64("sin(6pi/7)", sin2pi_f64(3, 7), "0.4338837391175581"))};
  // Twiddle rows in the order of first use; rows of angles above pi/2 hold
  // (sin, -cos). The printed values are binding.
  const struct { int m; const char *cos, *sin; } rows[] = {
      {1, "0.9917900138232462", "0.12787716168450602"},  {6, "0.7183493500977276", "0.6956825506034864"},
      {5, "0.8014136218679566", "0.598110530491216"},    {2, "0.9672948630390295", "0.2536545839095074"},
      {4, "0.8713187041233893", "0.4907175520039379"},   {3, "0.9269167573460217", "0.37526700487937414"},
      {12, "0.03205157757165517", "0.9994862162006879"}, {10, "0.28452758663103245", "0.9586678530366606"},
      {8, "0.518392568310525", "0.8551427630053462"},    {18, "-0.6723008902613168", "0.7402779970753155"},
      {15, "-0.3453650544213076", "0.9384684220497604"}, {9, "0.40478334312239383", "0.9144126230158125"}};
  for (const auto& r : rows) {
    const double c = printed_f64("cos", cos2pi_f64(r.m, 49), r.cos), s = printed_f64("sin", sin2pi_f64(r.m, 49), r.sin);
    if (c < 0) {
      d.constants.push_back(rcf_sin(r.m, 49));
      d.constants.push_back(rcf_cos(r.m, 49));
    } else {
      d.constants.push_back(rcf_cos(r.m, 49));
      d.constants.push_back(rcf_sin(r.m, 49));
    }
    (void)s;
  }
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.14285714285714285";
  const Open7Consts k{"g1", "g2", "g3", "s1", "s2", "s3"};
  BalancedSquare sq;
  sq.p = 7;
  sq.open = [k, fwd](Rcf& R, const std::vector<SV>& f, int column, bool b_part) {
    return cooley_tukey_7x7_radix7_f64(R, {f[0], f[1], f[2], f[3], f[4], f[5], f[6]}, k, column == 3 && b_part == fwd);
  };
  sq.mirror_b_reversed = fwd;
  d.transform = rcf_transform(49, dir, {"CooleyTukey_7x7", 49, [sq](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rcf_balanced_square(R, io.out, io.x, sq);
  }});
  return d;
}
