// HartleyFromDFT: a Hartley kernel that forms the cosine sums C[k] and the
// sine sums S[k] of its input with a real-input DFT arrangement and ends with
// one addition and one subtraction per pair of outputs:
//   H[0] = C[0], H[N/2] = C[N/2] (even N),
//   H[k] = C[k] + S[k], H[N-k] = C[k] - S[k] for 0 < k < N/2,
// each in the element precision and then scaled once in the element
// precision (no Hartley output is scaled in double).
//
// The C/S stage reuses the real forward modules (schemes/real_modules.h and
// the real schemes) unchanged. A module run with the root w_N^r gives
// Re X[k] = C[k] and Im X[k] = -r*S[k] for r = +1 or -1: with the conjugate
// root the module's imaginary parts are the sine sums themselves, and that
// is the form in which most Hartley kernels write them. The module's steps
// are all rounded (never left open), so in single precision C[k] and S[k]
// are single values when the last step begins.
//
// Which value the module holds for each pair is part of its arithmetic: the
// sine sum S[k] itself, or I[k] = -S[k] (then H[k] = C[k] - I[k] and
// H[N-k] = C[k] + I[k]). A kernel states the form of every pair, and the
// build stops where the module forms the other one.
#ifndef QFX_SCHEMES_HARTLEY_FROM_DFT_H
#define QFX_SCHEMES_HARTLEY_FROM_DFT_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/cooley_tukey_real.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The cosine and sine sums of bin k: c = C[k], s = S[k] as held values (s
// held negative where its node is I[k]); s is absent for k = 0 and N/2.
struct CosSine {
  HeldValue c, s;
};
using CosSineSums = std::vector<CosSine>;  // k = 0 .. N/2

// The sums of a module's half spectrum computed with the root w^root
// (root = +1 or -1).
CosSineSums cos_sine_of(const RealSpectrum& z, int root);

// The last step and ScaleStep: writes every H[k]. `formed` has one letter per
// pair k = 1 .. ceil(N/2)-1: 'S' where the node held is S[k], 'I' where it is
// I[k] = -S[k] (S[N-k], for a kernel whose representative is N-k).
void hartley_last_step(RealKernel& K, const CosSineSums& cs, const std::string& formed);

// A whole Hartley kernel: the real-input module on the N inputs with the
// root w^root, then the last step.
void run_hartley_from_dft(RealKernel& K, const RealModule& module, int root, const std::string& formed);

// The pair-class arrangement of the Hartley kernels of length N = 2P (P an
// odd prime): whole-length pairs p[j] = x[j] + x[N-j], q[j] = x[j] - x[N-j],
// w+ = x[0] + x[P], w- = x[0] - x[P]; for the classes i = 1 .. (P-1)/2 with
// e = 2i, o = P - 2i the 2-point step a = p[e] + p[o], b = q[e] - q[o],
// d = p[e] - p[o], u = q[e] + q[o]; then for each representative k, the one
// of {k, N-k} whose first sine coefficient sin(2*pi*k*e(1)/N) is positive,
//   even k: C[k] = w+ + sum_i cos(2*pi*k*e(i)/N)*a[i], S[k] = sum_i sin(..)*b[i],
//   odd k:  C[k] = w- + sum_i cos(2*pi*k*e(i)/N)*d[i], S[k] = sum_i sin(..)*u[i],
// each summed left to right in class order, a negative coefficient applied
// by subtracting its magnitude's product (one step each); C[0] and C[P] are
// w+ and w- plus the a[i] (d[i]) left to right. The table must hold the
// magnitudes of the cosines and sines of 2*pi*m/N that the sums use. The
// class values are bound as a1, b1, d1, u1, ... and w+, w- as wp, wm in
// `names` (for a kernel that writes the sums out).
CosSineSums hartley_pair_classes(RealKernel& K, const std::vector<HeldValue>& x, Bindings* names = nullptr);

// The representatives of hartley_pair_classes for length n, in the order
// the kernels form them (even k first).
std::vector<int> pair_class_representatives(int n);

// Adds transform constants to the table in this order, each checked against
// the value its documentation prints.
void add_printed_constants(RealKernel& K, const std::vector<PrintedConstant>& constants);

// Checks a kernel's counts: products by transform constants, additions and
// subtractions (the last step included), and in single precision the values
// widened into steps and the steps rounded; the N scale multiplications are
// checked too.
KernelSpec expect_hartley_counts(KernelSpec k, int products, int adds, int widenings, int roundings);

}  // namespace qfxgen

#endif
