// Hartley transform of length 54: GoodThomasHartley 27 x 2.
// Class 0 is x0, x2, ..., x52 and class 1 is x[(2*j + 27) mod 54]: x27,
// x29, ..., x53, x1, ..., x25; both are self-symmetric. Each goes through
// the 27-point CooleyTukeyHartley module with the root power 2 (every
// constant its image under w_27 -> w_27^2: the cosines and sines of
// 2*pi*j/27 those of 4*pi*j/27, sin(pi/3) negated, 0.5 kept, the products
// with sin(pi/3) the double products of the images). Then
// H[2*k1] = H_0[k1] + H_1[k1], H[(2*k1 + 27) mod 54] = H_0[k1] - H_1[k1].
// In 32f the module of class 1 forms the inputs of its rotations by the
// images of 2*pi/27 and 4*pi/27 (the constants cos and sin of 4*pi/27 and
// 8*pi/27 and their products with sin(pi/3)) as double sums inside each of
// those steps, unrounded; the module of class 0 rounds them as the 27-point
// kernel does. Table: 0.5, sin(pi/3), then the images of the 27-point
// kernel's constants in its order, then the scale values.
#include <cmath>

#include "gen/constants.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 54) {
  RealKernel K(Family::Hartley, Format::CCS, 54, p, QFX_RECIPE, "GoodThomasHartley_27x2");
  K.constant("half", printed_f64("0.5", 0.5, "0.5"));
  trig_constant(K, "h", true, 1, 3, "0.8660254037844386");
  // The images of cos and sin of 2*pi*m/n: those of 2*pi*2m/n.
  auto image = [&K](const std::string& name, bool sine, long m, long n) {
    K.constant(name, std::fabs(sine ? sin2pi_f64(2 * m, n) : cos2pi_f64(2 * m, n)));
  };
  auto folded = [&K](const std::string& name, const std::string& of) {
    K.constant(name, table_entry_value(K, "h") * table_entry_value(K, of));
  };
  image("c9_1", false, 1, 9), image("s9_1", true, 1, 9);
  image("c9_2", false, 2, 9), image("s9_2", true, 2, 9);
  folded("hc9_1", "c9_1"), folded("hs9_1", "s9_1"), folded("hc9_2", "c9_2"), folded("hs9_2", "s9_2");
  image("s9_4", true, 4, 9), image("c9_4", false, 4, 9);
  for (int j : {1, 4, 7, 2, 5, 8}) {
    const std::string n = std::to_string(j);
    if (j == 7 || j == 8) image("s27_" + n, true, j, 27), image("c27_" + n, false, j, 27);
    else image("c27_" + n, false, j, 27), image("s27_" + n, true, j, 27);
  }
  for (int j : {1, 2, 4, 5, 7, 8}) {
    const std::string n = std::to_string(j);
    if (j == 7 || j == 8) folded("hs27_" + n, "s27_" + n), folded("hc27_" + n, "c27_" + n);
    else folded("hc27_" + n, "c27_" + n), folded("hs27_" + n, "s27_" + n);
  }
  // The values the single-precision rule names.
  printed_f64("cos(4*pi/27)", table_entry_value(K, "c27_1"), "0.8936326403234123");
  printed_f64("sin(4*pi/27)", table_entry_value(K, "s27_1"), "0.44879918020046217");
  printed_f64("cos(8*pi/27)", table_entry_value(K, "c27_2"), "0.5971585917027862");
  printed_f64("sin(8*pi/27)", table_entry_value(K, "s27_2"), "0.8021231927550437");
  const GoodThomasHartley form{{27, 2}, {}, {}, {hartley_pairs_direct(2)}, {}};
  run_good_thomas_hartley(K, form, [](const std::vector<int>& d) {
    return cooley_tukey_hartley_27("half", "h", d.at(0) == 1);
  });
  // 200 products in 144 steps; 434 additions, 54 scale products. In 32f
  // the rotation steps j = 1, 2 of class 1 form their own double sums: the
  // second step of each rotation adds its two inputs again (4 additions).
  return expect_counts(expect_steps(K.finish(), 200, 144, 0), p == Prec::F32 ? 438 : 434, 200 + 54);
}
