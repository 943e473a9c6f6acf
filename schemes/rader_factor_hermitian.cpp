/*
 * Turns the description of a length n1*n2 into a finished real inverse kernel. Coprime factors and
 * the documented root rotation are checked before the kernel is opened. Then the constant table
 * goes in, the half spectrum runs through the two-factor form into the stored outputs, and the
 * stated operation counts are checked last.
 */
#include "rader_factor_hermitian.h"

#include <numeric>
#include <stdexcept>

namespace qfxgen {

int rader_factor_rotation(int n1, int n2, int factor) {
  if (factor != n1 && factor != n2) throw std::runtime_error("Rader-factor kernel: no factor " + std::to_string(factor));
  // For 13 x 4, the factor 13 gives 4 % 13 = 4 and the factor 4 gives 13 % 4 = 1.
  return (factor == n1 ? n2 : n1) % factor;
}

KernelSpec rader_factor_inverse(Format fmt, Prec p, const RaderFactorInverse& kernel) {
  const GoodThomasH& form = kernel.form;
  const int n = form.n1 * form.n2;
  if (std::gcd(form.n1, form.n2) != 1) throw std::runtime_error("Rader-factor kernel: factors not coprime");
  if (rader_factor_rotation(form.n1, form.n2, kernel.prime) != kernel.rotation)
    throw std::runtime_error(std::string(kernel.file) + ": the prime's root is rotated by " +
                             std::to_string(rader_factor_rotation(form.n1, form.n2, kernel.prime)));
  RealKernel K(Family::RealInverse, fmt, n, p, kernel.file, kernel.scheme);
  std::vector<InverseConstant> table;
  for (const RaderFactorConstant& c : kernel.constants) table.push_back({c.name, kernel.rule(c.name), c.value, c.ulps});
  real_inverse_table(K, table);
  store_real_outputs(K, good_thomas_hermitian(K, form, read_half_spectrum(K, kernel.undoubled_im)));
  return expect_inverse_counts(K.finish(), kernel.counts);
}

}  // namespace qfxgen
