// Hartley transform of length 27 by CooleyTukeyHartley, R = 3 classes of
// M = 9, with h = sin(2*pi/3) folded into the twiddles:
//   class 0 (x[3m]) by the same scheme with R = M = 3 (CooleyTukeyHartley_9):
//     the 3-point Hartley computation of x[0], x[9], x[18]; the pair
//     (p, q at 3, 12, 21) by the complex DirectSymmetric_3; twiddles w9^j
//     as P' = cos*Re Z' + sin*Im Z', Q'' = (h*cos)*Im Z' - (h*sin)*Re Z',
//     Q''[0] = h*Im Z'[0]; A0[j] = B[j] + P', T = B[j] - 0.5*P',
//     A0[j+3] = T + Q'', A0[j+6] = T - Q'';
//   the class pair (p, q at 1, 4, .., 25) by CooleyTukey_3x3 (complex
//     DirectSymmetric_3 on (z[c], z[c+3], z[c+6]), rotations w9, w9^2, w9^2,
//     w9^4, then DirectSymmetric_3 over c);
//   twiddles w27^j folded the same way, and the 3-point combination
//     H[j] = A0 + P, T = A0 - 0.5*P, H[j+9] = T + Q', H[j+18] = T - Q'.
// In 32f Q'[0] = h*(Im F_0[0] + (Im F_1[0] + Im F_2[0])) adds its two single
// summands in double inside the step: Im Z[0] is never formed in single.
// 100 products; 72 steps in 32f.
// Table: 0.5, h; cos and sin of 2*pi/9 and 4*pi/9; the same four times h;
// sin and |cos| of 8*pi/9; the pairs of 2*pi*j/27 for j = 1, 4, 7, 2, 5, 8
// (sine first for 7 and 8); their products with h for j = 1, 2, 4, 7, 5, 8;
// then 1/sqrt(27), 1/27, 1. The products with h are the double products of
// the stored values.
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 27) {
  RealKernel K(Family::Hartley, Format::CCS, 27, p, QFX_RECIPE, "CooleyTukeyHartley");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  struct Trig {
    const char* name;
    bool cosine, folded;
    int m, n;
    const char* printed;
  };
  const Trig table[] = {
      {"c1_9", true, false, 1, 9, "0.766044443118978"},     {"s1_9", false, false, 1, 9, "0.6427876096865394"},
      {"c2_9", true, false, 2, 9, "0.17364817766693036"},   {"s2_9", false, false, 2, 9, "0.984807753012208"},
      {"hc1_9", true, true, 1, 9, "0.6634139481689384"},    {"hs1_9", false, true, 1, 9, "0.5566703992264194"},
      {"hc2_9", true, true, 2, 9, "0.1503837331804353"},    {"hs2_9", false, true, 2, 9, "0.8528685319524432"},
      {"s4_9", false, false, 4, 9, "0.3420201433256687"},   {"c4_9", true, false, 4, 9, "0.9396926207859084"},
      {"c1_27", true, false, 1, 27, "0.9730448705798238"},  {"s1_27", false, false, 1, 27, "0.23061587074244017"},
      {"c4_27", true, false, 4, 27, "0.5971585917027862"},  {"s4_27", false, false, 4, 27, "0.8021231927550437"},
      {"s7_27", false, false, 7, 27, "0.9983081582712682"}, {"c7_27", true, false, 7, 27, "0.05814482891047583"},
      {"c2_27", true, false, 2, 27, "0.8936326403234123"},  {"s2_27", false, false, 2, 27, "0.44879918020046217"},
      {"c5_27", true, false, 5, 27, "0.39607976603915684"}, {"s5_27", false, false, 5, 27, "0.918216106880274"},
      {"s8_27", false, false, 8, 27, "0.9579895123154889"}, {"c8_27", true, false, 8, 27, "0.28680323271109026"},
      {"hc1_27", true, true, 1, 27, "0.8426815769442687"},  {"hs1_27", false, true, 1, 27, "0.19971920257882164"},
      {"hc2_27", true, true, 2, 27, "0.7739085681710371"},  {"hs2_27", false, true, 2, 27, "0.3886714912512303"},
      {"hc4_27", true, true, 4, 27, "0.5171545105027521"},  {"hs4_27", false, true, 4, 27, "0.6946590618905498"},
      {"hs7_27", false, true, 7, 27, "0.8645602258681743"}, {"hc7_27", true, true, 7, 27, "0.05035489893517193"},
      {"hc5_27", true, true, 5, 27, "0.3430151393149068"},  {"hs5_27", false, true, 5, 27, "0.7951984747223645"},
      {"hs8_27", false, true, 8, 27, "0.8296432542242786"}, {"hc8_27", true, true, 8, 27, "0.24837888541530426"}};
  for (const Trig& t : table)
    if (t.folded) folded_constant(K, t.name, "S1", t.name + 1, t.printed);
    else trig_constant(K, t.name, !t.cosine, t.m, t.n, t.printed);
  real_scale_entries(K, {"0.19245008972987526"});
  write_hartley(K, cooley_tukey_hartley(K, cooley_tukey_hartley_27(), real_inputs(K)));
  // 190 additions and subtractions, 100 products, 27 scale products.
  return expect_counts(expect_steps(K.finish(), 100, 72, 0), 190, 100 + 27);
}
