// The two transforms of length 52 of RaderWinograd_53_H (g = 2, g^-1 = 27),
// the programs that schemes/rader_hermitian_prime.h runs around the
// products with the kernel spectrum, and the three forms of the 13-point
// Rader-Winograd module (generator 2, cosets of {1, 3, 9}) that they run.
//
// Forward, from the doubled parts of a[q] = X[2^q mod 53]:
//   - the even bins (real parts u[q]): GoodThomas over 2 x 13, the forward
//     13-point modules Q on u[2n mod 26] and N on u[13 + 2n mod 26] (root
//     exponent 2), then A[4t] = Z_Q[t] + Z_N[t] and
//     A[26 - 4t] = conj(Z_Q[t] - Z_N[t]);
//   - the odd bins (imaginary parts v[q], v[q + 26] = -v[q]): decimation by
//     4, the forward modules Q' on v[16n mod 52] and N' on v[16n + 1 mod 52]
//     (root exponent 1), A[c] = i (W0[4c mod 13] + w52^c W1[4c mod 13]):
//     six twiddle products, then a sum and a difference for the bins c and
//     26 - c; A[13] = W1[0] + i W0[0].
// Inverse: GoodThomas over 4 x 13 with the modules of root exponent 4 on
// the rows c1 = 0 (real output, slot 0 the frame's Z0), c1 = 2 (real
// output, slot 0 Y[26]) and c1 = 1 (complex); then y[m] and y[m + 26] for
// m = 13 m1 + 4 m2 as the sums and differences of P0 +- P2 with Re P1 and
// -Im P1.
//
// The 13-point forms (a value of the text held as itself or negated):
//   forward: coset stage, four-point stage, multiplication stage with the
//     kernel-spectrum pairs, reconstruction through the merged products
//     s3*s3 and s3/2 of the rotation;
//   real output: a 3-point stage per folded coset on the real parts, a
//     rotated stage on the imaginary parts, the products (two of them with
//     the multipliers premultiplied by s3), the reconstruction;
//   complex: a pair stage, then two real-output halves with their first
//     stages taken pairs first (real parts) and as plain 3-point stages
//     (imaginary parts). In single precision the last addition of Delta and
//     the totals T' of the imaginary stages are formed in double inside the
//     steps of the products that take them.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_53_HERMITIAN_H
#define QFX_SCHEMES_RADER_WINOGRAD_53_HERMITIAN_H

#include <string>

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The names of the 13-point modules' constants: half, s3 (sin(pi/3)), k12
// (1/12), c6 (sqrt(13)/12), s3s3 and hs3 (the double products s3*s3 and
// 0.5*s3), and for the root exponents r = 2, 1, 4 the magnitudes
// w<r>r<k> = 2|Re betahat_r[k]|/12 and w<r>i<k> = 2|Im betahat_r[k]|/12,
// k = 1, 2, 4, 5 (k = 3 stored once, as w2r3 and w2i3, which the other
// exponents take exchanged), and s3w4i4, s3w4r4, s3w4i2, s3w4r2 (the double
// products of s3 with w4i4, w4r4, w4i2, w4r2).
// The value of a 13-point constant by its rule: the spectrum magnitudes
// exact and rounded once, the products of two stored doubles rounded once.
double rader_53_h_module_constant(const std::string& name);

void rader_53_h_forward(RealKernel& K, HeldNames& v);
void rader_53_h_inverse(RealKernel& K, HeldNames& v);

}  // namespace qfxgen

#endif
