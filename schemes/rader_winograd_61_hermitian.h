// The two transforms of length 60 of RaderWinograd_61_H (g = 2, g^-1 = 31),
// the programs that schemes/rader_hermitian_prime.h runs around the
// products with the kernel spectrum.
//
// Forward, from the doubled parts of a[q] = X[2^q mod 61]:
//   - even bins A[2l] = sum over j of u'[j] w30^(lj) by GoodThomas_5x3x2_R,
//     j = 6 t5 + 10 t3 + 15 t2 mod 30: six real-input 5-point modules over
//     t5, 3-point modules over t3 (real input for l5 = 0, complex input for
//     l5 = 1, 2), a 2-point step over t2;
//   - odd bins A[k] = i (E[k mod 15] + w60^k O[k mod 15]) from the DFTs of
//     length 15 of e[s] = v'[4s] and o[s] = v'[4s+1] by GoodThomas_3x5_R
//     (real-input 3-point modules with the root w3^2 over s3, then 5-point
//     modules with the root w5^3 over s5, real input for kappa3 = 0, complex
//     for kappa3 = 1), seven twiddles w60^k O[k] (k = 1, 3, .., 13) and
//     the sums and differences E[k] +- W[k] for the bins k and 30 - k.
// Inverse, Z[m] = P0 + (-1)^m P30 + sum over k of Re(R[k] w60^(km)) by
// GoodThomas_4x3x5_H, k = 15 k4 + 20 k3 + 12 k5 mod 60: 4-point modules over
// k4 (root i) for the bin groups 0 .. 7, 3-point modules over k3 (root
// w3^2; real output for k5 = 0, complex for k5 = 1, 2), real-output 5-point
// modules over k5 (root w5^2). x[2^m] = Z[m], the frame's y[-m mod 60].
//
// In single precision the modules follow the DoubleProductRule by steps;
// the outputs y[0] of the complex 5-point module of O and the imaginary
// parts of y[0] of the complex 3-point modules of the inverse are sums
// formed in double inside the steps of their products (the twiddle of bin
// 5, the sine products of the 5-point modules with m3 = 0).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_61_HERMITIAN_H
#define QFX_SCHEMES_RADER_WINOGRAD_61_HERMITIAN_H

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The constants the transforms take by name: c1 = cos(2pi/5),
// c2 = cos(pi/5), c3 = sin(2pi/5), c4 = sin(pi/5), c5 = 1/2,
// c6 = sin(pi/3); the twiddles are looked up by value (c7 .. c14 for the
// bins 1, 7, 11 and 13).
void rader_61_h_forward(RealKernel& K, HeldNames& v);
void rader_61_h_inverse(RealKernel& K, HeldNames& v);

}  // namespace qfxgen

#endif
