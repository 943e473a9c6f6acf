// DirectSymmetric on pair values that a kernel already holds: where the
// symmetric pairs of a module's inputs are values of an earlier stage
// (E and F of a bin pair, the two parts of a mirrored value), the module
// takes the pair sums u_j and the pair differences d_j (j = 1..M,
// M = (p - 1)/2) as given and forms no addition for them:
//   Z0  = ((y0 + u_1) + u_2) + ... + u_M,
//   A_k = ((y0 + cos(2*pi*k/p)*u_1) + cos(2*pi*2k/p)*u_2) + ...,
//   B_k = (sin(2*pi*k/p)*d_1 + sin(2*pi*2k/p)*d_2) + ...,
// k = 1..M, on Rcf values: the table holds the magnitudes |cos(2*pi*m/p)|
// and sin(2*pi*m/p) (m = 1..M) and each sign goes into the choice of
// addition or subtraction. The outputs of the plain forward root are
// Y[k] = A_k - i*B_k and Y[p-k] = A_k + i*B_k; a caller that holds the
// differences without a factor i that they carry joins them itself.
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_PAIRS_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_PAIRS_H

#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

struct PairModuleConsts {
  int p = 0;
  std::vector<std::string> cos, sin;  // |cos(2*pi*m/p)|, sin(2*pi*m/p), m = 1..M
};

struct PairModuleParts {
  SV z0;
  std::vector<SV> a, b;  // A_k, B_k, k = 1..M (index k - 1)
};

// (p - 1)^2/2 products and M + M*M + M*(M - 1) additions and subtractions
// (M in Z0 and in each A_k, M - 1 in each B_k).
PairModuleParts direct_symmetric_pairs(Rcf& R, const PairModuleConsts& c, SV y0, const std::vector<SV>& u,
                                       const std::vector<SV>& d);

// Outputs 0..p-1 of a module whose differences d_j stand for i*d_j (the
// pair differences of mirrored values): B_k is then i*b_k, so
// Y[k] = A_k + b_k and Y[p-k] = A_k - b_k, all with real coefficients.
// `power` r: output k is output r*k mod p of the plain module.
std::vector<SV> pairs_imaginary_differences(Rcf& R, const PairModuleParts& m, int p, int power);

// Outputs 0..p-1 of a module whose y0 and pair sums stand for i*y0 and
// i*u_j and whose pair differences are real: output k is i times the value
// returned, A_k - B_k for k = 1..M and A_(p-k) + B_(p-k) above (Z0 for
// output 0). `power` as above.
std::vector<SV> pairs_real_differences(Rcf& R, const PairModuleParts& m, int p, int power);

}  // namespace qfxgen

#endif
