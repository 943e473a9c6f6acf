/*
 * Turns a real input of odd length N = r1*r2 into its bins 0 .. N/2 through two stages of shorter
 * modules. Each subsequence runs through the first module, the outputs are regrouped by column,
 * the columns past the first are twiddled, and each column output is filed under its bin or,
 * conjugated, under the mirror bin. As the result has the shape of a module itself, it can serve
 * as the first stage of a longer one, as length 9 does in 27.
 */
#include "cooley_tukey_real.h"

#include <numeric>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

// ------------------------------------------------------------ the two stages

RealSpectrum cooley_tukey_real(RealKernel& K, const CooleyTukeyReal& ct, const std::vector<HeldValue>& y, int r,
                               bool last) {
  const int r1 = ct.r1, r2 = ct.r2, n = r1 * r2;
  if (r1 % 2 == 0 || r2 % 2 == 0) throw std::runtime_error("CooleyTukey_R: odd factors only");
  if (static_cast<int>(y.size()) != n) throw std::runtime_error("CooleyTukey_R: wrong number of inputs");
  // The % of C++ keeps the sign of r, hence the second step: r = -1 with n = 9 becomes 8.
  r = ((r % n) + n) % n;
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_R: root power not prime to the length");
  const int h1 = r1 / 2, h2 = r2 / 2;

  // First stage: subsequence c is y[c + r2*j], j = 0 .. r1-1.
  std::vector<RealSpectrum> u(r2);
  for (int c = 0; c < r2; ++c) {
    std::vector<HeldValue> sub;
    for (int j = 0; j < r1; ++j) sub.push_back(y[c + r2 * j]);
    // The first stage is not told that it is the last, as its outputs still enter column sums and
    // twiddles.
    u[c] = ct.first(K, sub, r % r1, false);
  }

  RealSpectrum z(n / 2 + 1);
  // Counts the writes to each bin, so that a gap or a double write is caught at the end. For 3x3,
  // column 0 gives the bins 0 and 3, column 1 gives 1, 4 and 7, and 7 goes to bin 9 - 7 = 2 as a
  // conjugate: bins 0 .. 4 once each.
  std::vector<int> set(n / 2 + 1, 0);
  auto put = [&](int bin, const HeldComplex& v) {
    if (bin <= n / 2) {
      z[bin] = v;
      ++set[bin];
    } else {
      z[n - bin] = conj(v);
      ++set[n - bin];
    }
  };

  // Column 0: the real outputs 0 of the subsequences.
  std::vector<HeldValue> col0;
  for (int c = 0; c < r2; ++c) col0.push_back(u[c][0].re);
  const RealSpectrum w = ct.column0(K, col0, r % r2, last);
  for (int k2 = 0; k2 <= h2; ++k2) put(r1 * k2, w[k2]);

  // Columns k1 = 1 .. r1/2: twiddles w_N^(r*c*k1), then the complex module
  // with the root w_r2^r.
  for (int k1 = 1; k1 <= h1; ++k1) {
    std::vector<HeldComplex> col;
    // Subsequence 0 has the exponent 0 and passes without a product. The exponent is formed in
    // long and reduced mod n before it selects the twiddle.
    for (int c = 0; c < r2; ++c)
      col.push_back(c == 0 ? u[0][k1] : twiddle(K, u[c][k1], (static_cast<long>(r) * c * k1) % n, n, ct.twiddle_sine_first));
    const std::vector<HeldComplex> out = ct.columns(K, col, r % r2, k1);
    for (int k2 = 0; k2 < r2; ++k2) put(k1 + r1 * k2, out[k2]);
  }
  for (int k = 0; k <= n / 2; ++k)
    if (set[k] != 1) throw std::runtime_error("CooleyTukey_R: bin " + std::to_string(k) + " not formed once");
  return z;
}

RealModule cooley_tukey_real_module(const CooleyTukeyReal& ct) {
  // The copy of ct in the closure lets the module outlive its argument.
  return [ct](RealKernel& K, const std::vector<HeldValue>& y, int r, bool last) {
    return cooley_tukey_real(K, ct, y, r, last);
  };
}

CooleyTukeyReal cooley_tukey_9_r() {
  const RealModule ds3 = direct_symmetric_r(3, ConjugateForm::Negated);
  return {3, 3, ds3, ds3, direct_symmetric3_complex()};
}

CooleyTukeyReal cooley_tukey_27_r() {
  return {9, 3, cooley_tukey_real_module(cooley_tukey_9_r()), direct_symmetric_r(3, ConjugateForm::Negated),
          direct_symmetric3_complex()};
}

CooleyTukeyReal cooley_tukey_25_r() {
  // Column 0 forms Y0 = (y0 + a0) + a1 and Re Y1 = (C1*a0 + y0) - C2*a1.
  const DirectRealForm column0 = direct_real_form(5).with({"X0 = x0 + a0 + a1", "Re1 = C1*a0 + x0 - C2*a1"});
  return {5, 5, direct_symmetric_r(5, ConjugateForm::Negated), direct_symmetric_r(5, column0, ConjugateForm::Negated),
          direct_symmetric5_complex()};
}

CooleyTukeyReal cooley_tukey_49_r() {
  // The real column forms G0 = ((g0 + A1) + A2) + A3 and
  // C1a = ((c1*A1 + g0) - c2*A2) - c3*A3.
  const DirectRealForm column0 =
      direct_real_form(7).with({"X0 = x0 + a0 + a1 + a2", "Re1 = C1*a0 + x0 - C2*a1 - C3*a2"});
  return {7, 7, direct_symmetric_r(7, ConjugateForm::Negated), direct_symmetric_r(7, column0, ConjugateForm::Negated),
          direct_symmetric7_complex(2)};
}

// ------------------------------------------------------------ kernels

KernelSpec cooley_tukey_real_kernel(const CooleyTukeyRealKernel& d, Format fmt, Prec prec, const std::string& recipe) {
  RealKernel K(Family::RealForward, fmt, d.n, prec, recipe, d.scheme);
  for (const PrintedConstant& c : d.constants)
    K.constant(c.name, printed_f64(c.name + " of length " + std::to_string(d.n), c.value, c.printed));
  run_real_forward(K, cooley_tukey_real_module(d.module), imag_slots(d.negated_imag));
  return expect_steps(K.finish(), d.products, d.steps, d.double_scaled);
}

}  // namespace qfxgen
