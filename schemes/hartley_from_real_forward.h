// HartleyFromDFT over the arrangement of a real forward kernel: a Hartley
// kernel of length N that forms its cosine and sine sums with the operations
// of the real forward kernel of the same length (its module values, products,
// associations and, in single precision, its steps) and closes with the last
// step of HartleyFromDFT (schemes/hartley_from_dft.h):
//   C[k] = Re X[k], S[k] = -Im X[k] of the arrangement run with the root w_N,
//   H[0] = C[0], H[N/2] = C[N/2] (even N),
//   H[k] = C[k] + S[k], H[N-k] = C[k] - S[k],
// where the arrangement holds -S[k] the addition and the subtraction change
// places. The arrangement runs as an inner stage: every step it has is
// rounded (a real forward kernel that scales an open step in double scales
// it here only after its rounding), and the last step and ScaleStep are
// element-precision operations.
//
// The arrangement is any real forward computation given as a module on the
// N inputs: a GoodThomas_R form over a Rader prime (rader_factor_real_module)
// or the real-input Rader module of a prime. The Hartley kernel has a table
// of its own (the same values, in its own order, each checked against the
// value its documentation prints).
#ifndef QFX_SCHEMES_HARTLEY_FROM_REAL_FORWARD_H
#define QFX_SCHEMES_HARTLEY_FROM_REAL_FORWARD_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/rader_real_prime.h"
#include "algebra/layouts.h"

namespace qfxgen {

struct HartleyFromRealForward {
  int n = 0;
  // The real forward computation of X[0 .. N/2] on the N inputs.
  RealModule arrangement;
  // The transform constants in the Hartley kernel's table order; the scale
  // values follow them.
  std::vector<RaderRealConstant> constants;
  // One letter per pair k = 1 .. ceil(N/2)-1: 'S' where the arrangement
  // holds S[k] itself (the real forward kernel writes Im X[k] as 0 - s*v),
  // 'I' where it holds -S[k] = Im X[k].
  std::string formed;
  // Counts: products by transform constants; additions and subtractions,
  // the last step included; in single precision the steps rounded once and
  // the additions and subtractions formed in double inside them.
  int products = 0, sums = 0, steps = 0, double_sums = 0;
};

// The Hartley kernel of one precision.
KernelSpec hartley_from_real_forward_kernel(const HartleyFromRealForward& h, Prec prec, const std::string& recipe,
                                            const std::string& scheme);

}  // namespace qfxgen

#endif
