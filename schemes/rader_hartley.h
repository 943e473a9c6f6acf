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
//
// With the root w_p^r (a module inside a prime-factor kernel) the kernel
// sequence is cas(2*pi*r*g^-q/p): only the magnitudes in the table and the
// signs where the products enter change; the input order and the output
// positions stay those of the plain module.
//
// A module may also take its inputs as pairs formed by its caller: u[0] and
// for j = 1 .. n the pair sum P[j] = u[j] + u[p-j] and difference
// D[j] = u[j] - u[p-j], each possibly held negated. For odd n the first
// stage of the forward transform (Good's map 2 x n) is then no operation:
// group i of the map holds U_i = a[2i] + a[2i+n] = P[j] and
// V_i = a[2i] - a[2i+n] = +-D[j] (j = g^(2i) mod p folded to 1 .. n), and
// the forward form transforms the rows U and V with the root w_n^2; bin k2
// of U is A[2*k2] and bin k2 of V is A[n + 2*k2] (mod M, the conjugate of
// its mirror above n).
#ifndef QFX_SCHEMES_RADER_HARTLEY_H
#define QFX_SCHEMES_RADER_HARTLEY_H

#include <set>
#include <string>

#include <functional>
#include <map>

#include "gen/frame.h"
#include "schemes/hartley_good_thomas.h"
#include "schemes/rader_real_steps.h"
#include "schemes/real_output.h"
#include "algebra/layouts.h"

namespace qfxgen {

// A bin of the forward transform whose parts the product steps take as sums
// formed in double (in a single-precision kernel) instead of as rounded
// values; `im` unused for a real bin.
struct WideBin {
  WideHeld re, im;
};
// The forward transform's bins 0 .. n, and the bins that a form leaves as
// sums formed in double.
struct RaderForward {
  RealSpectrum A;
  std::map<int, WideBin> wide;
};
// The n-point forward transform of one row of a module on pair inputs
// (`row` 0: U, 1: V), with the root w_n^2: bins 0 .. (n-1)/2 of the row.
using RaderHalfForward = std::function<RaderForward(RealKernel&, const std::vector<HeldValue>& values, int row)>;

struct RaderHartleyForm {
  int p = 0, g = 0;
  RealModule forward;        // length M, real input, plain root
  HermitianModule inverse;   // length M, real output, plain root
  std::set<int> folded;      // bins whose Im P is formed premultiplied by sqrt(3)/2
  int r = 1;                 // the module's root power
  RaderHalfForward half;     // on pair inputs: the forward form of the rows U and V
};

// The magnitudes of the cas spectrum for the root w_p^r: "k0", "kn",
// "cr<k>", "ci<k>" (k = 1 .. n-1), each the exact value rounded once to
// double.
double rader_hartley_constant(int p, const std::string& name, int r = 1);

// The module on p real values: the p unscaled Hartley sums in natural order.
std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x);

// The module on pair inputs (in.u0 and in.pairs = (P[j], D[j]), j = 1 .. n),
// through f.half: the p unscaled Hartley sums for the root w_p^f.r.
std::vector<HeldValue> rader_hartley_pairs(RealKernel& K, const RaderHartleyForm& f, const PairInput& in);

// A whole kernel: the module on the inputs and ScaleStep.
void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f);

// GoodThomasHartley_px2, N = 2p: the pairs p(n) = x[n] + x[N-n] and
// d(n) = x[n] - x[N-n] (n = 1 .. p-1) formed first; the class of the even
// samples (u[0] = x[0], P[j] = p(2j), D[j] = d(2j)) through `even` and that
// of the odd samples (u[0] = x[p], P[j] = p(p-2j), D[j] = -d(p-2j), held
// negated) through `odd`, both on pair inputs with the root w_p^2; then
// H[2*k1] = T0[k1] + T1[k1] and H[(2*k1 + p) mod N] = T0[k1] - T1[k1]
// (Butterflies_2_R) and ScaleStep.
void run_rader_hartley_x2(RealKernel& K, const RaderHartleyForm& even, const RaderHartleyForm& odd);

}  // namespace qfxgen

#endif
