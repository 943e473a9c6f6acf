// GoodThomas_px3 in RealCoefficientForm (double precision) for an odd prime
// p: three p-point modules on the rows x[(3*m + p*c) mod 3p] first (root
// w_p^3, the cofactor), each handing on its cosine sums C[k1] (k1 = 0..h,
// h = (p-1)/2) and sine sums S[k1] (k1 = 1..h), Y[k1] = C - i*S and
// Y[p - k1] = C + i*S; then a 3-point stage over the rows on the parts:
//   column 0: T = C1 + C2, D = C1 - C2, X[0] = C0 + T, M = C0 - (1/2)*T,
//   J = i*sin(pi/3)*D (the exchanged halves times (-s3, +s3));
//   columns k1 = 1..h: SC = C0 + (C1 + C2), MC = C0 - (1/2)*(C1 + C2),
//   EC = s3*(C1 - C2), likewise SS, MS, ES; R+- = MC +- ES, V+- = MS +- EC;
//   X[3*k1] = SC - i*SS, and for the root w3 X[3*k1 + p] = R- - i*V+,
//   X[3*k1 + 2p] = R+ - i*V- (for the root w3^2 the two exchanged), each
//   with its partner 3p - k as the conjugate join.
#ifndef QFX_SCHEMES_GOOD_THOMAS_RADER_X3_H
#define QFX_SCHEMES_GOOD_THOMAS_RADER_X3_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// A module's outputs as parts: C[0..h], S[0..h] (S[0] absent).
struct ModuleParts {
  std::vector<SV> C, S;
};

// The parts of a module that set its outputs through RcfOutputs (pairs
// X[k] = a + i*b, X[p-k] = a - i*b, and X[0] alone).
using RcfModule = std::function<void(Rcf&, RcfOutputs&, const std::vector<SV>&)>;
ModuleParts rcf_module_parts(Rcf& R, int p, const RcfModule& module, const std::vector<SV>& y);

struct ThreePointConsts {
  std::string half, s3, is3;  // 1/2, sin(pi/3), (-sin(pi/3), +sin(pi/3))
};

// The form on the kernel's inputs x (length 3p); `root3` is the power of w3
// of the 3-point stage (1 or 2).
void rcf_good_thomas_px3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, int p, const RcfModule& module,
                         int root3, const ThreePointConsts& c);

}  // namespace qfxgen

#endif
