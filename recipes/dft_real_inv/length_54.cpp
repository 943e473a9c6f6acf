// Real inverse DFT of length 54 from CCS, Pack and Perm: GoodThomas_27x2_H.
// Inner bins doubled first, except Im X[9] and Im X[18], which enter only
// as sqrt(3) times their value read. The even column E[k1] = X[2*k1] and the
// odd column O[k1] = X[(2*k1 + 27) mod 54] (a bin above 27 the conjugate of
// its mirror) are both Hermitian; each goes through CooleyTukey_27_H with
// the root omega = exp(+2*pi*i*2/27), k1 = c + 9*j: stage 1 on the columns
// c = 0 (Hermitian: D[0], D[9] with V = sqrt(3)*Im C[9]), 1, 3, 4 and 7; the
// stage-1 twiddles omega^(3*j'*m1), those of column 3 only as Re and
// h*Im by the merged products; stage 2 over j' (a Hermitian 3-point on the
// group c' = 0, a complex one on c' = 1); the second twiddles
// omega^(m1 + 3*m2) as Re and h*Im; stage 3 by Hermitian 3-points, output
// r = m1 + 3*m2 + 9*m3. Every 3-point step with the root exp(-2*pi*i/3):
// a = x1 + x2, out0 = a + x0, t = x0 - 0.5*a, u = h*(x1 - x2). Then
// Butterflies_2_H: x[2r] = Y_E[r] + Y_O[r], x[2r + 27] = Y_E[r] - Y_O[r].
// In 32f every t, u, V and twiddled part is a step rounded once; summed in
// double inside the step that takes them, from their single operands: in
// both modules Im Q[0][0] (into V' of (0, 0)); in the odd module both parts
// of Q[1][0] and Q[2][0] (into the second twiddles by omega and omega^2)
// and, in the CCS and Perm kernels only, Im A3[0] (into its V).
// Table: [2.0], 0.5, sqrt(3), h = sqrt(3)/2, the magnitudes of the cosines
// and sines of w9^2 and w9^4, their products with h, of w9^8, then of
// w27^2, w27^8, w27^14 (sine first), w27^4, w27^10, w27^16 (sine first),
// their products with h (the double products of the stored values, but
// h*sin(2*pi*10/27), printed one unit below it), [2.0 in 32f], then the
// scale values.
#include <cmath>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> table54() {
  const double h = sin2pi_f64(1, 6);
  std::vector<TableConstant> t{{"half", 0.5, "0.5"}, {"sq3", 2 * h, "1.7320508075688772"},
                               {"h", h, "0.8660254037844386"}};
  // |cos| and |sin| of 2*pi*m/n with their printed values, sine first where
  // `sine_first`; then (for `folded`) h times each.
  struct Angle {
    int m, n;
    const char *cos, *sin;
    bool sine_first;
  };
  auto add = [&](const Angle& a) {
    const std::string tag = std::to_string(a.m) + "_" + std::to_string(a.n);
    const TableConstant c{"c" + tag, std::fabs(cos2pi_f64(a.m, a.n)), a.cos};
    const TableConstant s{"s" + tag, std::fabs(sin2pi_f64(a.m, a.n)), a.sin};
    if (a.sine_first) {
      t.push_back(s);
      t.push_back(c);
    } else {
      t.push_back(c);
      t.push_back(s);
    }
  };
  auto add_h = [&](int m, int n, const char* hs, const char* hc, int hs_ulps = 0) {
    const std::string tag = std::to_string(m) + "_" + std::to_string(n);
    t.push_back({"hs" + tag, h * std::fabs(sin2pi_f64(m, n)), hs, hs_ulps});
    t.push_back({"hc" + tag, h * std::fabs(cos2pi_f64(m, n)), hc});
  };
  add({2, 9, "0.17364817766693036", "0.984807753012208", false});
  add({4, 9, "0.9396926207859084", "0.3420201433256687", false});
  add_h(2, 9, "0.8528685319524432", "0.1503837331804353");
  add_h(4, 9, "0.2961981327260238", "0.8137976813493737");
  add({8, 9, "0.766044443118978", "0.6427876096865394", false});
  add({2, 27, "0.8936326403234123", "0.44879918020046217", false});
  add({8, 27, "0.28680323271109026", "0.9579895123154889", false});
  add({14, 27, "0.993238357741943", "0.11609291412523023", true});
  add({4, 27, "0.5971585917027862", "0.8021231927550437", false});
  add({10, 27, "0.6862416378687336", "0.7273736415730487", false});
  add({16, 27, "0.8354878114129364", "0.549508978070806", true});
  add_h(2, 27, "0.3886714912512303", "0.7739085681710371");
  add_h(4, 27, "0.6946590618905498", "0.5171545105027521");
  add_h(8, 27, "0.8296432542242786", "0.24837888541530426");
  // Printed one unit below the double product of h and sin(2*pi*10/27).
  add_h(10, 27, "0.629924051645457", "0.5943026915289645", -1);
  add_h(14, 27, "0.10053941283181467", "0.8601696498176589");
  add_h(16, 27, "0.475888734616944", "0.7235536692358651");
  return t;
}

// The 27-point module of the even (odd = false) or the odd column.
CooleyTukeyH module27(Format fmt, Prec p, bool odd) {
  CooleyTukeyH ct = cooley_tukey_27_h();
  ct.dc_imag_in_steps = p == Prec::F32;
  if (p == Prec::F32 && odd) {
    ct.twiddles_in_steps = {1, 2};
    if (fmt != Format::Pack) {
      CooleyTukeyH nine = cooley_tukey_9_h();
      nine.dc_imag_in_steps = true;
      ct.residue0 = cooley_tukey_h_module(nine);
    }
  }
  return ct;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 54) {
  RealKernel K(Family::RealInverse, fmt, 54, p, QFX_RECIPE, "GoodThomas_27x2_H");
  real_inverse_table(K, table54());
  GoodThomasH form{27, 2, cooley_tukey_h_module(module27(fmt, p, false)), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  form.first_real_at[1] = cooley_tukey_h_module(module27(fmt, p, true));
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {9, 18})));
  // 382 additions and subtractions, 200 products by transform constants, 50
  // doublings, 54 scale products, 41 table entries; in 32f 144 steps, 191
  // widenings (192 in Pack) and 117 (116) of the additions and subtractions
  // in double.
  const bool pack = fmt == Format::Pack;
  const KernelSpec k = expect_inverse_counts(K.finish(), {382, 200, 50, 54, 41, pack ? 192 : 191, 144});
  return expect_inverse_precision_totals(k, -1, p == Prec::F32 ? (pack ? 116 : 117) : -1);
}
