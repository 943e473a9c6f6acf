// Complex DFT of length 25, both directions: CooleyTukey_5x5, every 5-point
// module in the order a = f1 + f4, b = f1 - f4, p = f3 + f2, q = f3 - f2,
// T = (a + p) + f0, A1 = (c1*a + f0) - c2*p, A2 = (f0 - c2*a) + c1*p,
// B1 = s1*b - s2*q, B2 = s2*b + s1*q.
// 32fc: FourLaneSplit, lanes c = 0..3 and c = 4 in lane 0 of a second group;
// complete modules; transposes to k1 = 0..3 and k1 = 4 (lane 0); twiddles on
// c = 1, 4, 3, 2 (every lane multiplied), the k1 = 4 vector of c = 0 by
// (1, 0, 0, 0); complete modules over c.
// 64fc: RealCoefficientForm with balanced digits: open modules, rotations of
// the columns 1 and 2 only (each serving its partner column 5 - k1), a
// complete module with signed pairs on column 0, and pair modules over c.
// The forward module on the b parts of column 2 sums T = (a + f0) + p and
// A2 = (c1*p - c2*a) + f0. The inverse forms column 0's g the other way round
// and joins every other pair the other way round.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"

QFX_COMPLEX_RECIPE_FOR(25, F32) {
  ComplexKernel d(25, dir, Prec::F32);
  d.scheme = "CooleyTukey_5x5";
  const bool fwd = dir == Direction::Forward;
  d.constants = {fl_broadcast("c1", cos2pi_f32(1, 5)), fl_broadcast("c2", -cos2pi_f32(2, 5))};
  if (fwd) d.constants.push_back(fl_broadcast("s1", sin2pi_f32(1, 5)));
  d.constants.push_back(fl_broadcast("s2", sin2pi_f32(2, 5)));
  if (!fwd) d.constants.push_back(fl_broadcast("s1", sin2pi_f32(1, 5)));
  fl_twiddle_rows(d.constants, 25, {1, 4, 3, 2}, "", 0, dir);
  d.constants.push_back({"lane0", EntryKind::F32x4, {1.0, 0.0, 0.0, 0.0}});
  fl_twiddle_rows(d.constants, 25, {1, 4, 3, 2}, "_4", 4, dir, 5);
  d.printed_rsqrt = "0.2";
  d.printed_recip = "0.04";
  FourLaneChain ch;
  ch.n = 25;
  ch.p = 5;
  ch.q = 5;
  ch.first = cooley_tukey_5x5_radix5_f32(dir, {"c1", "c2", "s1", "s2"});
  ch.second = ch.first;
  ch.rows = fl_twiddle_row_names({"", "_4"});
  ch.mask = "lane0";
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(25, F64) {
  ComplexKernel d(25, dir, Prec::F64);
  d.scheme = "CooleyTukey_5x5";
  const bool fwd = dir == Direction::Forward;
  const double s1 = sin2pi_f64(1, 5), s2 = sin2pi_f64(2, 5);
  d.constants = {real_pair("c1", cos2pi_f64(1, 5)), real_pair("c2", -cos2pi_f64(2, 5))};
  if (fwd) d.constants.push_back(real_pair("s2", s2));
  d.constants.push_back(real_pair("s1", s1));
  if (!fwd) d.constants.push_back(real_pair("s2", s2));
  for (int e : {1, 4, 3, 2, 8, 6}) {
    d.constants.push_back(rcf_cos(e, 25));
    d.constants.push_back(rcf_sin(e, 25));
  }
  d.constants.push_back(sign_mask());
  if (fwd) d.constants.push_back(signed_pair("i*s2", s2));
  d.constants.push_back(signed_pair("i*s1", s1));
  if (!fwd) d.constants.push_back(signed_pair("i*s2", s2));
  d.printed_rsqrt = "0.2";
  d.printed_recip = "0.04";
  const Open5Consts k{"c1", "c2", "s1", "s2"};
  BalancedSquare sq;
  sq.p = 5;
  sq.open = [k, fwd](Rcf& R, const std::vector<SV>& f, int column, bool b_part) {
    return cooley_tukey_5x5_radix5_f64(R, {f[0], f[1], f[2], f[3], f[4]}, k, fwd && column == 2 && b_part);
  };
  sq.column0 = {"DirectSymmetric_5", 5, [k, fwd](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& t = io.x;
    RcfOutputs& out = io.out;
    Open5Parts pp;
    const Open o = cooley_tukey_5x5_radix5_f64(R, {t[0], t[1], t[2], t[3], t[4]}, k, false, &pp, false);
    auto ix = [&](SV v, const char* e) { return R.in(R.layout().mul_i_signed(rcf_cval(v), e).pair); };
    // g = -i*B1 (forward) or +i*B1 (inverse), h = i*B2, from the exchanged b and q.
    const SV g = fwd ? R.sub(ix(pp.q, "i*s2"), ix(pp.b, "i*s1")) : R.sub(ix(pp.b, "i*s1"), ix(pp.q, "i*s2"));
    const SV h = R.add(ix(pp.b, "i*s2"), ix(pp.q, "i*s1"));
    out.real(0, o.t);
    out.real(5, R.add(o.A[0], g));
    out.real(20, R.sub(o.A[0], g));
    out.real(fwd ? 15 : 10, R.add(o.A[1], h));
    out.real(fwd ? 10 : 15, R.sub(o.A[1], h));
  }};
  d.transform = rcf_transform(25, dir, {"CooleyTukey_5x5", 25, [sq](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rcf_balanced_square(R, io.out, io.x, sq);
  }});
  return d;
}
