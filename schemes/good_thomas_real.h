// GoodThomas_R: the prime-factor scheme GoodThomas on real input, as a
// module: it takes its input values and a root power and returns the half
// spectrum, never storing. Its modules are those of schemes/real_modules.h.
//
// The scheme, for N = N1*N2 (coprime, N1 applied to the input):
//   groups: y[i1] = x[((N/N1)*i1 + (N/N2)*i2) mod N] for each i2;
//   first stage: the N1-point real-input module on every group, root raised
//     to N/N1; every output component becomes a rounded value;
//   columns k1 = 0 to floor(N1/2) of those outputs; column 0 and, for even
//     N1, column N1/2 are real, the conjugate columns are not formed;
//   second stage: the N2-point real-input module on each real column, the
//     complex N2-point module on each other column, root raised to N/N2;
//   output k2 of column k1 is X[((N/N1)*k1 + (N/N2)*k2) mod N]; a bin above
//     N/2 is kept as the conjugate of bin N - k, its imaginary part negated
//     (written 0 - s*v when it reaches an output held negative).
// No twiddle factors: the products are those of the modules.
#ifndef QFX_SCHEMES_GOOD_THOMAS_REAL_H
#define QFX_SCHEMES_GOOD_THOMAS_REAL_H

#include <string>
#include <vector>

#include "schemes/real_modules.h"
#include "algebra/layouts.h"

namespace qfxgen {

// One GoodThomas_R form.
struct GoodThomasR {
  int n1 = 0, n2 = 0;
  RealModule first;             // N1 points, real input
  RealModule second_real;       // N2 points, on the real columns
  ComplexModule second_complex; // N2 points, on the other columns
  // Names of the groups in the printed code (a letter per group), optional.
  std::vector<std::string> groups;
};

// The scheme on the N = n1*n2 real values `x` with the root w_N^root: the
// half spectrum X[0] to X[N/2]. `last`: the second stage's real-column steps
// are kernel outputs, left open for the scale in double.
RealSpectrum good_thomas_real(RealKernel& K, const GoodThomasR& form, const std::vector<HeldValue>& x, int root,
                              bool last);
RealModule good_thomas_real_module(const GoodThomasR& form);

// GoodThomas on complex values as a complex module of length L = n1*n2
// (coprime), for a composite second stage of GoodThomas_R (a third factor):
// group i2 is y[((L/n1)*i1 + (L/n2)*i2) mod L]; the module `first` (n1
// points, root raised to L/n1) on every group, then `second` (n2 points,
// root raised to L/n2) on each output k1 of the groups; its output k2 is
// output ((L/n1)*k1 + (L/n2)*k2) mod L. All outputs are formed. The column
// that `second` is told is the caller's column, or with
// SecondColumn::OutputIndex the output index k1 of the groups it transforms.
enum class SecondColumn { Caller, OutputIndex };
ComplexModule good_thomas_complex(int n1, int n2, ComplexModule first, ComplexModule second,
                                  SecondColumn told = SecondColumn::Caller);

}  // namespace qfxgen

#endif
