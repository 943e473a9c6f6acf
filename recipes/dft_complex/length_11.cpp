// Complex DFT of length 11.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_11
// (g = 2, a = (x1, x2, x4, x8, x5, x10, x9, x7, x3, x6)): the first inner DFT
// in the form of the single-precision length-10 kernel (GoodThomas_5x2),
// bins (0, 2, 4, 6), (8), (5, 7, 9, 1), (3); X0 = A0*1 + x0*1; the complex
// products with C = B/10 (inverse: (-1)^k*C[k]); Y0 += x0*1; the second
// inner DFT GoodThomas_2x5 with the same modules; output m goes to
// X[2^m mod 11]. Table: cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5),
// (1, 0, 0, 0), the real and imaginary lanes of C for each of the four bin
// vectors, then 1/sqrt(11), 1/11, 1.
// 64fc, both directions, with a twin for misaligned arrays: DirectSymmetric_11
// with the sums grouped as the 11-point module fixes them (t_j the pair sums,
// d_1, d_3 and the reversed differences e_2, e_4, e_5; A_k and the sine sums
// W_k of the direction's own kernel); X[k], X[11-k] = A_k +/- i*W_k for
// k = 1, 2, 4, 5 and X[3], X[8] = A_3 -/+ i*W_3, each i*W formed once by the
// exchange and the sign mask. Table: (1, 1), |cos(2*pi*m/11)| for m = 1, 5,
// 3, 4, 2, sin(2*pi*m/11) for m = 5, 1, 3, 4, 2 (inverse: 1, 5, 3, 4, 2),
// sign mask, 1/sqrt(11), 1/11.
#include <cmath>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_complex.h"

QFX_COMPLEX_RECIPE_FOR(11, F32) {
  ComplexKernel d(11, dir, Prec::F32);
  d.scheme = "RaderComplex_11 (GoodThomas_5x2, GoodThomas_2x5)";
  check_rader_spectrum(11, {{"-0.1", ""},
                            {"0.09553019", "-0.31760666"},
                            {"0.26361054", "0.20126966"},
                            {"0.2541278", "0.21311748"},
                            {"0.20701621", "0.25912216"},
                            {"", "-0.33166248"},
                            {"0.20701621", "-0.25912216"},
                            {"-0.2541278", "0.21311748"},
                            {"0.26361054", "-0.20126966"},
                            {"-0.09553019", "-0.31760666"}});
  d.constants = {lanes4("cos_pi5", printed_f32("cos(pi/5)", cos2pi_f32(1, 10), "0.809017")),
                 lanes4("cos_2pi5", printed_f32("cos(2pi/5)", cos2pi_f32(1, 5), "0.309017")),
                 lanes4("sin_pi5", printed_f32("sin(pi/5)", sin2pi_f32(1, 10), "0.58778524")),
                 lanes4("sin_2pi5", printed_f32("sin(2pi/5)", sin2pi_f32(1, 5), "0.95105654")),
                 rader_complex_unit()};
  GoodThomasConsts32 c;
  c.cos1 = "cos_2pi5";
  c.cos2 = "cos_pi5";
  c.sin1 = "sin_2pi5";
  c.sin2 = "sin_pi5";
  // The inner DFTs of length 10: the kernel form, then its stages reversed.
  RaderFrame frame;
  frame.first = [c](FourLane& F, const LaneSource& in) { return good_thomas_5x2_f32(F, in, c); };
  frame.second = [c](FourLane& F, const LaneBins& y) {
    return good_thomas_2x5_f32(F, {y.v[0], y.v[1], y.v[2], y.v[3]}, c);
  };
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.30151135";
  d.printed_recip = "0.09090909";
  return d;
}

QFX_COMPLEX_RECIPE_FOR(11, F64) {
  ComplexKernel d(11, dir, Prec::F64);
  d.scheme = "DirectSymmetric_11";
  const char* printed_cos[6] = {"", "0.84125353283118121", "0.41541501300188644", "0.14231483827328514",
                                "0.6548607339452851", "0.95949297361449737"};
  const char* printed_sin[6] = {"", "0.54064081745559756", "0.90963199535451833", "0.98982144188093268",
                                "0.75574957435425827", "0.28173255684142967"};
  auto cos_entry = [&](int m) {
    return real_pair("cos" + std::to_string(m),
                     printed_f64("|cos(2pi*" + std::to_string(m) + "/11)|", std::fabs(cos2pi_f64(m, 11)), printed_cos[m]));
  };
  auto sin_entry = [&](int m) {
    return real_pair("sin" + std::to_string(m),
                     printed_f64("sin(2pi*" + std::to_string(m) + "/11)", sin2pi_f64(m, 11), printed_sin[m]));
  };
  for (int m : {1, 5, 3, 4, 2}) d.constants.push_back(cos_entry(m));
  const std::array<int, 5> sin_order =
      dir == Direction::Forward ? std::array<int, 5>{5, 1, 3, 4, 2} : std::array<int, 5>{1, 5, 3, 4, 2};
  for (int m : sin_order) d.constants.push_back(sin_entry(m));
  d.constants.push_back(sign_mask());
  d.transform = {d.scheme, d.length(), [dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    SymmetricConsts c;
    for (int m = 1; m <= 5; ++m) {
      c.cos.push_back("cos" + std::to_string(m));
      c.sin.push_back("sin" + std::to_string(m));
    }
    std::array<CVal, 11> y;
    for (int k = 0; k < 11; ++k) y[k] = x[k];
    auto z = direct_symmetric_11(L, y, c, dir);
    return std::vector<CVal>(z.begin(), z.end());
  }};
  return d;
}
