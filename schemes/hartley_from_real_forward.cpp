/*
 * Turns a real forward arrangement into a finished Hartley kernel: adds the constants, runs the
 * arrangement through the closing cosine and sine step, then checks the operation counts.
 */
#include "hartley_from_real_forward.h"

#include <stdexcept>

#include "schemes/hartley_from_dft.h"
#include "schemes/hartley_rader_real.h"

namespace qfxgen {

KernelSpec hartley_from_real_forward_kernel(const HartleyFromRealForward& h, Prec prec, const std::string& recipe,
                                            const std::string& scheme) {
  if (!h.arrangement) throw std::runtime_error(scheme + ": no arrangement for the cosine and sine sums");
  RealKernel K(Family::Hartley, Format::CCS, h.n, prec, recipe, scheme);
  add_rader_real_constants(K, h.constants);
  // The arrangement with the plain root: Re X[k] = C[k], Im X[k] = -S[k].
  run_hartley_from_dft(K, h.arrangement, 1, h.formed);
  // The h.n added to h.products accounts for one scaling per output.
  return expect_double_additions(
      expect_counts(expect_steps(K.finish(), h.products, h.steps, 0), h.sums, h.products + h.n), h.double_sums);
}

}  // namespace qfxgen
