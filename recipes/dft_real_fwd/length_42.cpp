// Real forward DFT of length 42 into CCS, Pack and Perm: GoodThomas_7x3x2_R.
// Input class (m, q): x_j = x[(6*j + 14*m + 21*q) mod 42]; output
// X[(6*k1 + 14*k2 + 21*k3) mod 42], a bin above 21 kept as the conjugate of
// bin 42 - k. Built as GoodThomas_R 7 x 6 whose 6-point stage is GoodThomas
// 3 x 2 (its root w6 gives the 3-point modules w3^2 and the 2-point ones w2).
// Stage 1, DirectSymmetric_7_R with the root w7^6 on each class, with
// a1 = x_1 + x_6, a2 = x_5 + x_2, a3 = x_4 + x_3, e1 = x_1 - x_6,
// e2 = x_5 - x_2, e3 = x_4 - x_3: Y[0] = ((a1 + a2) + a3) + x_0;
// Re Y[1] = ((c1*a1 - c2*a2) - c3*a3) + x_0, Im Y[1] = (s1*e1 - s2*e2) - s3*e3;
// Re Y[2] = ((x_0 - c2*a1) - c3*a2) + c1*a3, Im Y[2] = (s2*e1 + s3*e2) + s1*e3;
// Re Y[3] = ((x_0 - c3*a1) + c1*a2) - c2*a3, Im Y[3] = (s3*e1 + s1*e2) - s2*e3.
// Stage 2, root w3^2 over m for each q. Column 0, DirectSymmetric_3_R:
// sg = y1 + y2, Z[0] = y0 + sg, Z[1] = (y0 - 0.5*sg) + i*r3*(y1 - y2).
// Columns 1, 2, 3, the complex DirectSymmetric_3: sr, si the sums of the
// parts of y1, y2; Z[0] = (Re y0 + sr, Im y0 + si); tr = Re y0 - 0.5*sr,
// ti = Im y0 - 0.5*si, ur = r3*(Re y1 - Re y2), ui = r3*(Im y1 - Im y2);
// Z[1] = (tr - ui, ti + ur), Z[2] = (tr + ui, ti - ur).
// Stage 3, Butterflies_2_R on the real pair (0, 0), Butterflies_2 on the
// ten complex pairs: P + Q and P - Q part by part (P of q = 0, Q of q = 1).
// On column 0, stages 2 and 3 are the real forward kernel of length 6.
// Im X[1], X[2], X[3], X[7], X[8], X[9], X[10], X[15], X[16] and X[17] are
// written 0 - s*v.
// In 32f the six weighted sums of each 7-point module, y0 - 0.5*sg, tr, ti
// and the products by r3 are steps rounded once; every output is a single
// value scaled in single precision.
// Table: c1 = cos(2*pi/7), c2 = cos(3*pi/7), c3 = cos(pi/7), s1 = sin(2*pi/7),
// s2 = sin(4*pi/7), s3 = sin(6*pi/7), 0.5, r3 = sin(pi/3), then the scale
// values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

// DirectSymmetric_7_R with the root w7^6.
WrittenModule direct_7_r_root6() {
  return {7,
          6,
          {"x_0", "x_1", "x_2", "x_3", "x_4", "x_5", "x_6"},
          {"a1 = x_1 + x_6", "a2 = x_5 + x_2", "a3 = x_4 + x_3", "e1 = x_1 - x_6", "e2 = x_5 - x_2",
           "e3 = x_4 - x_3", "Y0 = ((a1 + a2) + a3) + x_0", "ReY1 = ((c1*a1 - c2*a2) - c3*a3) + x_0",
           "ReY2 = ((x_0 - c2*a1) - c3*a2) + c1*a3", "ReY3 = ((x_0 - c3*a1) + c1*a2) - c2*a3",
           "ImY1 = (s1*e1 - s2*e2) - s3*e3", "ImY2 = (s2*e1 + s3*e2) + s1*e3", "ImY3 = (s3*e1 + s1*e2) - s2*e3"},
          {"Y0", "ReY1, ImY1", "ReY2, ImY2", "ReY3, ImY3"}};
}

// DirectSymmetric_3_R with the root w3^2, on column 0.
WrittenModule direct_3_r_root2() {
  return {3,
          2,
          {"y0", "y1", "y2"},
          {"sg = y1 + y2", "Z0 = y0 + sg", "ReZ1 = y0 - half*sg", "dg = y1 - y2", "ImZ1 = r3*dg"},
          {"Z0", "ReZ1, ImZ1"}};
}

// The complex DirectSymmetric_3 with the root w3^2, on columns 1 to 3.
WrittenModule direct_3_root2() {
  return {3,
          2,
          {"ry0, iy0", "ry1, iy1", "ry2, iy2"},
          {"sr = ry1 + ry2", "si = iy1 + iy2", "Z0r = ry0 + sr", "Z0i = iy0 + si", "tr = ry0 - half*sr",
           "ti = iy0 - half*si", "dr = ry1 - ry2", "di = iy1 - iy2", "ur = r3*dr", "ui = r3*di", "Z1r = tr - ui",
           "Z1i = ti + ur", "Z2r = tr + ui", "Z2i = ti - ur"},
          {"Z0r, Z0i", "Z1r, Z1i", "Z2r, Z2i"}};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 42) {
  RealKernel K(Family::RealForward, fmt, 42, p, QFX_RECIPE, "GoodThomas_7x3x2_R");
  K.constant("c1", printed_f64("cos(2*pi/7)", cos2pi_f64(1, 7), "0.62348980185873348"));
  K.constant("c2", printed_f64("cos(3*pi/7)", -cos2pi_f64(2, 7), "0.22252093395631439"));
  K.constant("c3", printed_f64("cos(pi/7)", -cos2pi_f64(3, 7), "0.90096886790241915"));
  K.constant("s1", printed_f64("sin(2*pi/7)", sin2pi_f64(1, 7), "0.78183148246802980"));
  K.constant("s2", printed_f64("sin(4*pi/7)", sin2pi_f64(2, 7), "0.97492791218182362"));
  K.constant("s3", printed_f64("sin(6*pi/7)", sin2pi_f64(3, 7), "0.43388373911755812"));
  K.constant("half", printed_f64("1/2", 0.5, "0.5"));
  K.constant("r3", printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.86602540378443860"));
  real_scale_entries(K, {"0.15430334996209191", "0.023809523809523808"},
                     {"0.15430335700511932", "0.023809524253010750"});
  const Module<ComplexForm> bf2 = complex_of(butterflies_2_r());
  const GoodThomasR six{3, 2, written_real(direct_3_r_root2()), butterflies_2_r(), bf2, {"Z", "V"}};
  const GoodThomasR form{7,
                         6,
                         written_real(direct_7_r_root6()),
                         good_thomas_r_module(six),
                         good_thomas_complex(3, 2, written_complex(direct_3_root2()), bf2),
                         {"A", "B", "C", "D", "E", "F"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 3, 7, 8, 9, 10, 15, 16, 17}));
  // 136 products in 64 steps, none scaled in double; 266 additions and 10
  // subtractions from zero, 42 scale products.
  return expect_counts(expect_steps(K.finish(), 136, 64, 0), 266 + 10, 136 + 42);
}
