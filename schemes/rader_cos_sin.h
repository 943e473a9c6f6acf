// RaderCosSin: a Hartley kernel (or module) of prime length p whose cosine
// and sine sums come from one cyclic and one negacyclic convolution of
// length n = (p-1)/2, both evaluated through short DFTs and pointwise
// products with the Rader kernel spectrum.
//
//   1. Pairs u[j] = x[j] + x[p-j], d[j] = x[j] - x[p-j], j = 1..n.
//   2. Rader order (g the smallest primitive root): t = g^q mod p gives
//      r(q) = t, sigma = +1 for t <= n, else r(q) = p - t, sigma = -1;
//      a[q] = u[r(q)], e[q] = sigma*d[r(q)] (e held negated, no operation).
//   3. and 4. The length's forward form: A[k] = DFT of length n of a
//      (k = 0..n/2), E[k] the odd bins of the DFT of length p-1 of e
//      extended by e[q+n] = -e[q].
//   5. H[0] = x[0] + A[0]; z = x[0] - k0*A[0], k0 = 1/(p-1).
//   6. With B the kernel spectrum over p-1 and the table's magnitudes
//      kr<b> = 2|Re B[b]|/(p-1), ki<b> = 2|Im B[b]|/(p-1) (b = 1..n-1; a bin
//      above n takes the magnitudes of its mirror p-1-b) and
//      kn = sqrt(p)/(p-1):
//        P[k] = B[2k]*A[k] (k < n/2): RP<k>, IP<k>; a bin listed as
//          premultiplied forms sIP<k> = (sqrt(3)/2)*Im P[k] by the pair
//          qkr<2k>, qki<2k> (the magnitudes times sqrt(3)/2);
//        P<n/2> = kn*A[n/2] for even n;
//        Q[k] = i*B[k]*E[k] for the odd bins k of the form: RQ<k>, IQ<k>;
//        Q<n> = kn*E[n] for odd n.
//      Each part of a complex product is one step of two products; every
//      sign is the spectrum's, carried by the addition or subtraction.
//   7. The length's inverse form, over z, the P and the Q values.
//   8. For each exponent M the sine half delivers (M = m or m + n) with
//      k = g^-M mod p: H[k] = C + S and H[p-k] = C - S, S the delivered
//      value (S[k]); then ScaleStep.
//
// The forms are formulas over held values (algebra/network.h): the
// names x0 .. x(p-1), u1 .., d1 .., a0 .., e0 .., A0 and z and the values
// the form itself names. A single-precision kernel runs them under the
// DoubleProductRule: each formula with products is one step rounded once.
#ifndef QFX_SCHEMES_RADER_COS_SIN_H
#define QFX_SCHEMES_RADER_COS_SIN_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/hartley_from_dft.h"
#include "algebra/network.h"
#include "schemes/rader_real_prime.h"
#include "algebra/layouts.h"

namespace qfxgen {

// A bin of a forward spectrum: the names of its real and imaginary parts,
// each optionally "-name" (the part is the named value negated); `im` empty
// for a real bin.
struct RaderCosSinBin {
  int k = 0;
  std::string re, im;
};

// One row of the output step: the exponent M, the output index k it gives
// (checked: k = g^-M mod p), the cosine value and the delivered sine value
// (optionally "-name").
struct RaderCosSinOutput {
  int m = 0, k = 0;
  std::string c, s;
};

struct RaderCosSinForm {
  int p = 0, g = 0;
  // The root power of the module: the kernel spectrum is that of the
  // sequence built on w_p^r; the table holds its magnitudes.
  int r = 1;
  std::vector<std::string> forward;  // "name = formula", steps 3 and 4
  std::string a0;                    // the value A[0]
  std::vector<RaderCosSinBin> cosine, sine;
  std::set<int> premultiplied;       // cosine bins k whose Im P is formed as sIP<k>
  std::vector<std::string> inverse;  // "name = formula", step 7
  std::vector<RaderCosSinOutput> outputs;
  // Module stages of a form built from modules as values: run before the
  // forward lines and before the inverse lines, they bind the values those
  // lines name (empty: none).
  std::function<void(RealKernel&, HeldFormulas&)> forward_modules, inverse_modules;
};

// Steps 1 to 7 and the pairing of step 8 on p real values y[0 .. p-1]: the
// unscaled Hartley sums as C[k], S[k] (k = 1 .. n) and C[0] = y[0] + A[0].
CosSineSums rader_cos_sin(RealKernel& K, const RaderCosSinForm& f, const std::vector<HeldValue>& y);

// A whole kernel: the module on the inputs, then the last step and ScaleStep.
void run_rader_cos_sin(RealKernel& K, const RaderCosSinForm& f);

// The spectrum constants of p by their formulas (rader_real_spectrum): "k0",
// "kn", and "kr<b>", "ki<b>" for b = 1 .. n-1.
double rader_cos_sin_constant(int p, const std::string& name, int r = 1);

// Adds a length's table in the order given: a constant with a printed text
// is checked against its formula (add_rader_real_constants), one without is
// the formula's value.
void add_rader_cos_sin_constants(RealKernel& K, const std::vector<RaderRealConstant>& c);

}  // namespace qfxgen

#endif
