// The small real-output modules and their complex inverse counterparts, one
// body each, parametrised by the root power and by the association variant:
// Butterflies_2_H, Butterflies_4_H and DirectSymmetric_p_H (p = 3, 5, 7), the
// inverse direction of the Butterflies and DirectSymmetric schemes on a
// Hermitian half spectrum (schemes/real_output.h), and the complex
// Butterflies_2 and DirectSymmetric_p with the inverse root that the
// composite real-output schemes run on their complex columns. Each returns
// its outputs in natural order, before the scale; nothing is stored.
//
// The sums are written formulas (gen/sums.h) over the names r0 (Y[0]), a_k
// (2 Re Y[k]) and b_k (2 Im Y[k], or Im Y[k] where the module folds the 2
// into its constant), in the complex modules over r0 = z[0],
// a_k = z[k] + z[p-k] and b_k = z[k] - z[p-k] (each part). A form is the
// scheme's default association; a recipe overrides single sums by name.
//
// DirectSymmetric_p forms, for each output pair n, p - n, a cosine part t_n
// (with the real term r0) and a sine part u_n, and gives
// y[n] = t_n - sign*u_n, y[p-n] = t_n + sign*u_n. Every formula is checked
// against the mathematics (each term's constant, by its value, and sign)
// before it is evaluated.
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_HERMITIAN_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_HERMITIAN_H

#include <map>
#include <string>
#include <vector>

#include "algebra/layouts.h"
#include "algebra/network.h"

namespace qfxgen {

// Formulas that replace a form's own, by the name of the value they form
// ("y0", "t1", "u2", "p", ...). A sine part written "-(...)" is the negative
// of the written sum (its pair's sign exchanged).
using FormOverrides = std::map<std::string, std::string>;

// Butterflies_2_H: y[0] = r0 + r1, y[1] = r0 - r1 (r1 the real Y[1]).
std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);

// Butterflies_4_H: p = r0 + r2, q = r0 - r2; with the plain root y0 = p + a1,
// y1 = q - b1, y2 = p - a1, y3 = q + b1; the root cubed exchanges y1 and y3.
// `overrides` replace the formulas for the root power the module runs with.
std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1,
                                       const FormOverrides& overrides = {});
HermitianModule butterflies_4_h_module(const FormOverrides& overrides = {});
// The association of the prime-factor kernel of length 12, whose modules
// run with the root cubed: y0 = a1 + p, y1 = b1 + q.
FormOverrides butterflies_4_h_12();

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

// The term orders: Bins123 takes the bin terms in the order 1, 2, 3 (the
// kernels of lengths 3 and 5, the Pack and Perm kernels of length 7, the
// residue 0 of 25 and of the Pack and Perm kernels of 49); Bins132 in the
// order 1, 3, 2 (the CCS kernels of length 7 and the residue 0 of the CCS
// kernels of 49); Columns is the order of the composite kernels' columns,
// the real term after the first cosine term of t1 and first in y0 (the
// CosSum and SinSum of 49, the 5-point columns of 10 and 25, the 3-point
// modules with the sine constant h).
enum class DirectSymmetricHOrder { Bins123, Bins132, Columns };

// The form of length p with the root power r, derived from the plain one by
// y_r[n] = y_1[r*n mod p], the overrides applied to the plain form by name
// (y0, t_n, u_n of the plain root). Constant names: length 3: half (1/2),
// sqrt3 (sqrt(3), the 2 of Im Y[1] folded in; Columns: h = sin(pi/3));
// lengths 5 and 7: C1, C2, (C3,) S1, S2, (S3) (magnitudes of cos(2*pi*j/p)
// and sin(2*pi*j/p)); `constants` renames them.
DirectSymmetricHForm direct_symmetric_h_form(int p, DirectSymmetricHOrder order, int r = 1,
                                             const FormOverrides& overrides = {},
                                             const std::map<std::string, std::string>& constants = {});

// DirectSymmetric_p_H with the root power r by the form (checked for r).
std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r = 1);

// The module of a form variant, as a HermitianModule.
HermitianModule direct_symmetric_h_module(int p, DirectSymmetricHOrder order, const FormOverrides& overrides = {},
                                          const std::map<std::string, std::string>& constants = {});

// The lower-case constant names of the 5-point kernels of lengths 5 and 10.
std::map<std::string, std::string> five_point_lower_case();

// The complex Butterflies_2 with either root: Z0 = z0 + z1, Z1 = z0 - z1.
InverseComplexModule butterflies_2_inverse();

// The complex Butterflies_4 with the inverse root i raised to r (odd):
// A = z0 + z2, B = z0 - z2, C = z1 + z3, D = z1 - z3 (each part);
// Z0 = A + C, Z2 = A - C, Z1 = B + i*D = (Re B - Im D, Im B + Re D),
// Z3 = B - i*D, Z1 and Z3 exchanged for r = 3 mod 4. The terms of Z[0] are
// kept.
InverseComplexModule butterflies_4_inverse();

// The complex DirectSymmetric_p with the inverse root, by the form of the
// root power 1 (its outputs permuted for r): Z[0] = y0, A_n = t_n,
// B_n = u_n on the real and on the imaginary parts; Z[n] = A_n + i*B_n =
// (Re A_n - Im B_n, Im A_n + Re B_n), Z[p-n] = A_n - i*B_n. The terms of
// Z[0] are kept.
// `imag_overrides` replace, for the imaginary parts only, sums of the form
// (by the names of the plain root) after `overrides`.
InverseComplexModule direct_symmetric_inverse(int p, DirectSymmetricHOrder order, const FormOverrides& overrides = {},
                                              const std::map<std::string, std::string>& constants = {},
                                              const FormOverrides& imag_overrides = {});

}  // namespace qfxgen

#endif
