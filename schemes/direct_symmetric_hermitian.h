// The real-output modules of the small lengths: Butterflies_2_H,
// Butterflies_4_H and DirectSymmetric_p_H (p = 3, 5, 7), the inverse
// direction of the Butterflies and DirectSymmetric schemes on a Hermitian
// half spectrum (schemes/real_output.h). Each returns the module's L real
// outputs in natural order, before the scale; nothing is stored.
//
// DirectSymmetric_p_H forms, for each output pair n, p - n, a cosine part
// t_n (with the real term Y[0]) and a sine part u_n, and gives
// y[n] = t_n - sign*u_n, y[p-n] = t_n + sign*u_n. The parts are written sums
// over the names r0 (Y[0]), a_k (2 Re Y[k]) and b_k (2 Im Y[k], or Im Y[k]
// where the module folds the 2 into its constant): their association is the
// form's, and every formula is checked against the mathematics (each term's
// constant, by its value, and sign) before it is evaluated.
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_HERMITIAN_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_HERMITIAN_H

#include <string>
#include <vector>

#include "schemes/real_output.h"

namespace qfxgen {

// Butterflies_2_H: y[0] = r0 + r1, y[1] = r0 - r1 (r1 the real Y[1]).
std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);

// Butterflies_4_H: p = r0 + r2, q = r0 - r2; y[0] = p + a1, y[2] = p - a1,
// y[1] = q - b1, y[3] = q + b1 (plain root); the root cubed exchanges y[1]
// and y[3].
std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);

struct DirectSymmetricHPair {
  std::string t, u;
  int sign = +1;
};
// x0: the sum that forms y[0]; pairs[n-1]: the parts of the pair n, p - n
// for the module's root power.
struct DirectSymmetricHForm {
  std::string x0;
  std::vector<DirectSymmetricHPair> pairs;
};

// The term orders of the kernels: Bins123 takes the bin terms in the order
// 1, 2, 3 (lengths 3 and 5, and the Pack and Perm kernels of length 7);
// Bins132 in the order 1, 3, 2 (the CCS kernels of length 7).
enum class DirectSymmetricHOrder { Bins123, Bins132 };

// The form of the kernels of length p with the root power r, derived from the
// plain one by y_r[n] = y_1[r*n mod p]. Constant names: length 3: half
// (1/2), sqrt3 (sqrt(3) = 2*sin(pi/3), the 2 of Im Y[1] folded in); length
// 5: c1, c2, s1, s2; length 7: C1, C2, C3, S1, S2, S3 (magnitudes of
// cos(2*pi*j/p) and sin(2*pi*j/p)).
DirectSymmetricHForm direct_symmetric_h_form(int p, DirectSymmetricHOrder order, int r = 1);

// DirectSymmetric_p_H with the root power r by the form (checked for r).
std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r = 1);

// The module of the kernels' form, as a HermitianModule.
HermitianModule direct_symmetric_h_module(int p, DirectSymmetricHOrder order);

}  // namespace qfxgen

#endif
