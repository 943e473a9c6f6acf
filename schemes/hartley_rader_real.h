// HartleyFromDFT over the real-input Rader module of a prime: the Hartley
// kernel runs the module of the real forward kernel of its length (the same
// values, products and constants, schemes/rader_real_prime.h) as an inner
// stage, its outputs rounded, and ends with H[k] = C[k] + S[k] and
// H[p-k] = C[k] - S[k], C[k] = Re X[k] and S[k] = -Im X[k]. The module may
// hold either sum negated; the last step takes the sign into account.
#ifndef QFX_SCHEMES_HARTLEY_RADER_REAL_H
#define QFX_SCHEMES_HARTLEY_RADER_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/rader_real_prime.h"

namespace qfxgen {

// The constants of `c` in the order of `names` (each name once, every
// constant named).
std::vector<RaderRealConstant> in_table_order(const std::vector<RaderRealConstant>& c,
                                              const std::vector<std::string>& names);

// Replaces the formula of the named value of a form ("name = formula").
void replace_value(RaderRealForm& f, const std::string& line);

// Takes the terms of the named value of a form, a flat sum
// "t1 +- t2 +- ...", in another order: `order` lists the term numbers
// (from 1) in the new order, each term keeping its sign.
void regroup_value(RaderRealForm& f, const std::string& name, const std::vector<int>& order);

// The whole kernel: the module on the p inputs, then the last step and
// ScaleStep. `formed`: per bin k = 1 .. (p-1)/2, 'S' where the module holds
// S[k] itself, 'I' where it holds -S[k] (hartley_last_step).
void run_hartley_rader_real(RealKernel& K, const RaderRealForm& f, const std::string& formed);

// In a single-precision kernel, checks the number of additions and
// subtractions formed in double (inside DoubleProductRule steps).
KernelSpec expect_double_additions(KernelSpec k, int adds);

}  // namespace qfxgen

#endif
