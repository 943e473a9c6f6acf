// RaderHartley: Rader's prime-length algorithm on the Hartley transform
// itself. With g the smallest primitive root of p, M = p - 1, n = M/2:
//   1. a[q] = x[g^q mod p], q = 0 .. M-1 (a[q+n] = x[p - g^q]);
//   2. A = the real DFT of length M of a, bins 0 .. n (the length's
//      real-input form);
//   3. H[0] = A[0] + x[0]; z = x[0] - k0*A[0], k0 = 1/M;
//   4. P[n] = kn*A[n], kn = sqrt(p)/M; P[k] = A[k]*C[k] for k = 1 .. n-1,
//      C[k] = (2/M)*K[k], K the DFT of length M of cas(2*pi*g^-q/p)
//      (K[k] = B[k] for even k, i*B[k] for odd k, B the kernel spectrum):
//      Re P = Re A*Re C - Im A*Im C, Im P = Re A*Im C + Im A*Re C, each one
//      step of two products by the table's magnitudes cr<k> = |Re C[k]|,
//      ci<k> = |Im C[k]|, the signs carried by the sums; a bin listed as
//      folded forms h*Im P by the magnitudes times sqrt(3)/2 (qcr<k>,
//      qci<k>), for a 3-point real-output module that takes it so;
//   5. y = the real-output DFT of length M of (z, P[1 .. n]) (the length's
//      form; the factor 2 of the inner bins is in the constants);
//   6. H[g^-m mod p] = y(m), then ScaleStep.
// No cosine or sine sum of the input is formed.
#ifndef QFX_SCHEMES_RADER_HARTLEY_H
#define QFX_SCHEMES_RADER_HARTLEY_H

#include <set>
#include <string>

#include "gen/frame.h"
#include "schemes/real_output.h"
#include "schemes/real_values.h"

namespace qfxgen {

struct RaderHartleyForm {
  int p = 0, g = 0;
  RealModule forward;        // length M, real input, plain root
  HermitianModule inverse;   // length M, real output, plain root
  std::set<int> folded;      // bins whose Im P is formed premultiplied by sqrt(3)/2
};

// The magnitudes of the cas spectrum: "k0", "kn", "cr<k>", "ci<k>"
// (k = 1 .. n-1), each the exact value rounded once to double.
double rader_hartley_constant(int p, const std::string& name);

// The module on p real values: the p unscaled Hartley sums in natural order.
std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x);

// A whole kernel: the module on the inputs and ScaleStep.
void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f);

}  // namespace qfxgen

#endif
