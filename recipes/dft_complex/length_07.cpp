// Complex DFT of length 7.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_7
// (g = 3, a = (x1, x3, x2, x6, x4, x5)): the first inner DFT in the form of
// the single-precision length-6 kernel (GoodThomas_2x3), bins (0 | 3),
// (2 | 5), (4 | 1); X0 = A0*1 + x0*1; the complex products with C = B/6
// (inverse: (-1)^k*C[k]); Y0 += x0*1; the second inner DFT GoodThomas_3x2
// with the same modules; output m goes to X[3^m mod 7]. Table: 1/2,
// sqrt(3)/2, (1, 0, 0, 0), the real and imaginary lanes of C for each of the
// three bin vectors, then 1/sqrt(7), 1/7, 1.
// 64fc, both directions, with a twin for misaligned arrays: DirectSymmetric_7.
// t_j = x[j] + x[7-j], d_j = x[j] - x[7-j]; X0 = x0 + (t1 + (t2 + t3));
// A_1 = ((x0 + c1*t1) - c2*t2) - c3*t3, A_2 = ((x0 - c2*t1) - c3*t2) + c1*t3,
// A_3 = ((x0 - c3*t1) + c1*t2) - c2*t3 (c_m = |cos(2*pi*m/7)|);
// B_1 = (s1*d1 + s2*d2) + s3*d3, B_2 = s2*d1 - (s3*d2 + s1*d3),
// B_3 = (s3*d1 - s1*d2) + s2*d3 (s_m = sin(2*pi*m/7)); i*B_k once, by the
// exchange and the sign mask; forward X[k], X[7-k] = A_k -/+ i*B_k, the
// inverse the other way round. Table: (1, 1), c1, c2, c3, the sines (forward
// in the order m = 2, 1, 3, inverse m = 1, 2, 3), sign mask, 1/sqrt(7), 1/7.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_complex.h"

QFX_COMPLEX_RECIPE_FOR(7, F32) {
  ComplexKernel d(7, dir, Prec::F32);
  d.scheme = "RaderComplex_7 (GoodThomas_2x3, GoodThomas_3x2)";
  check_rader_spectrum(7, {{"-0.16666667", ""},
                           {"0.4066889", "-0.17043647"},
                           {"0.39507824", "-0.19585104"},
                           {"", "-0.44095856"},
                           {"0.39507824", "0.19585104"},
                           {"-0.4066889", "-0.17043647"}});
  const GoodThomasConsts32 c = direct_symmetric_3_f32_constants("0.8660254", d.constants);
  d.constants.push_back(rader_complex_unit());
  // The inner DFTs of length 6: the kernel form, then its stages reversed.
  RaderFrame frame;
  frame.first = [c](FourLane& F, const LaneSource& in) { return good_thomas_2x3_f32(F, in, c); };
  frame.second = [c](FourLane& F, const LaneBins& y) { return good_thomas_3x2_f32(F, {y.v[0], y.v[1], y.v[2]}, c); };
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.37796447";
  d.printed_recip = "0.14285715";
  // In four lanes: 24 multiplications and 5 for the scale.
  return d.counts(-1, 4 * (24 + 5));
}

QFX_COMPLEX_RECIPE_FOR(7, F64) {
  ComplexKernel d(7, dir, Prec::F64);
  d.scheme = "DirectSymmetric_7";
  const double c1 = printed_f64("cos(2pi/7)", cos2pi_f64(1, 7), "0.62348980185873348");
  const double c2 = printed_f64("-cos(4pi/7)", -cos2pi_f64(2, 7), "0.22252093395631439");
  const double c3 = printed_f64("-cos(6pi/7)", -cos2pi_f64(3, 7), "0.90096886790241915");
  const double s1 = printed_f64("sin(2pi/7)", sin2pi_f64(1, 7), "0.7818314824680298");
  const double s2 = printed_f64("sin(4pi/7)", sin2pi_f64(2, 7), "0.97492791218182362");
  const double s3 = printed_f64("sin(6pi/7)", sin2pi_f64(3, 7), "0.43388373911755812");
  d.constants = {real_pair("cos1", c1), real_pair("cos2", c2), real_pair("cos3", c3)};
  if (dir == Direction::Forward)
    d.constants.insert(d.constants.end(), {real_pair("sin2", s2), real_pair("sin1", s1), real_pair("sin3", s3)});
  else
    d.constants.insert(d.constants.end(), {real_pair("sin1", s1), real_pair("sin2", s2), real_pair("sin3", s3)});
  d.constants.push_back(sign_mask());
  d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    const SymmetricConsts c{{"cos1", "cos2", "cos3"}, {"sin1", "sin2", "sin3"}, {}};
    std::array<CVal, 7> y;
    for (int k = 0; k < 7; ++k) y[k] = x[k];
    auto z = direct_symmetric_7(L, y, c, 1, dir);
    return std::vector<CVal>(z.begin(), z.end());
  }};
  // 36 products with transform constants and 14 scale products, 60 additions.
  return d.counts(60, 36 + 14);
}
