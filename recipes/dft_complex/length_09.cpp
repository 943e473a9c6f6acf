// Complex DFT of length 9, both directions: CooleyTukey_3x3.
// 32fc (FourLaneSplit): lanes c = 0, 1, 2 hold x[c + 3j]; the forward kernel
// loads (x0..x3), (x3..x6), (x6, x7, x8, 0), so lane 3 repeats inputs and is
// never used, the inverse kernel leaves lane 3 zero; nothing past x8 is read.
// Radix-3 modules over j, a transpose with a zero fourth row, the vector of
// c = 0 multiplied by the lane mask (1, 1, 1, 0), c = 1 and 2 by full complex
// twiddles, radix-3 modules over c; exactly nine elements are written.
// 64fc (RealCoefficientForm): stage 1 gives Y_c[0], P_c and Q_c; column 0 is
// a complete radix-3 module whose sine product is taken on the exchanged
// difference with the signed pair (-sin(pi/3), +sin(pi/3)); column 1 rotates
// (P_c, -Q_c) by w9^c and runs the radix-3 module in pair form; column 2 is
// the partner of column 1 and is not evaluated.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"

QFX_COMPLEX_RECIPE_FOR(9, F32) {
  ComplexKernel d(9, dir, Prec::F32);
  d.scheme = "CooleyTukey_3x3";
  d.constants = {fl_broadcast("half", 0.5f),
                 fl_broadcast("sin(pi/3)", sin2pi_f32(1, 6)),
                 {"mask", EntryKind::F32x4, {1.0, 1.0, 1.0, 0.0}},
                 fl_cos_row("Cw1", 9, 1, 0, 3),
                 fl_sin_row("Sw1", 9, 1, 0, dir, 3),
                 fl_cos_row("Cw2", 9, 2, 0, 3),
                 fl_sin_row("Sw2", 9, 2, 0, dir, 3)};
  d.printed_rsqrt = "0.33333334";
  d.printed_recip = "0.11111111";
  FourLaneChain ch;
  ch.n = 9;
  ch.p = 3;
  ch.q = 3;
  ch.first = fl_direct_symmetric(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"sin(pi/3)"}, {}}, dir);
  ch.second = ch.first;
  ch.spare_lanes_read_on = dir == Direction::Forward;
  ch.rows = fl_twiddle_row_names();
  ch.mask = "mask";
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  return d;
}

QFX_COMPLEX_RECIPE_FOR(9, F64) {
  ComplexKernel d(9, dir, Prec::F64);
  d.scheme = "CooleyTukey_3x3";
  const double s3 = sin2pi_f64(1, 6);
  d.constants = {real_pair("half", 0.5), real_pair("sin(pi/3)", s3),
                 real_pair("cos(2pi/9)", printed_f64("cos(2pi/9)", cos2pi_f64(1, 9), "0.766044443118978")),
                 real_pair("sin(2pi/9)", printed_f64("sin(2pi/9)", sin2pi_f64(1, 9), "0.6427876096865394")),
                 real_pair("cos(4pi/9)", printed_f64("cos(4pi/9)", cos2pi_f64(2, 9), "0.17364817766693036")),
                 real_pair("sin(4pi/9)", printed_f64("sin(4pi/9)", sin2pi_f64(2, 9), "0.984807753012208")),
                 sign_mask(), signed_pair("i*sin(pi/3)", s3)};
  d.transform = rcf_transform(9, dir, {"CooleyTukey_3x3", 9, [](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    const SymmetricForm ds3 = direct_symmetric_3_form(SineForm::Real);
    const std::map<std::string, std::string> consts{{"C1", "half"}, {"S1", "sin(pi/3)"}};
    std::array<Open, 3> st;
    for (int c = 0; c < 3; ++c) st[c] = rcf_open(R, {x[c], x[c + 3], x[c + 6]}, ds3, consts);
    // Column 0, complete: X[3], X[6] = m -+ i*sin(pi/3)*u.
    const SV t = R.add(st[1].t, st[2].t), u = R.sub(st[1].t, st[2].t);
    out.real(0, R.add(st[0].t, t));
    const SV m = R.sub(st[0].t, R.mul(t, "half"));
    const SV iq = R.in(R.layout().mul_i_signed(rcf_cval(u), "i*sin(pi/3)").pair);
    out.direct(3, R.sub(m, iq));
    out.direct(6, R.add(m, iq));
    // Column 1: Y_c[1] = (P_c, -Q_c) times w9^c, then radix 3 in pair form.
    std::vector<SV> a(3), b(3);
    for (int c = 0; c < 3; ++c) {
      const Pair z = R.rotate(Pair{st[c].A[0], R.neg(st[c].B[0])}, c, 9);
      a[c] = z.a;
      b[c] = z.b;
    }
    const std::vector<Pair> y = rcf_pair_module(R, rcf_open(R, a, ds3, consts), rcf_open(R, b, ds3, consts));
    for (int k2 = 0; k2 < 3; ++k2) out.pair(1 + 3 * k2, y[k2]);
  }});
  return d;
}
