// CooleyTukey_2x2x4 in the inverse direction on held real and imaginary
// parts: the complex DFT of length 16 with the root om = exp(+2*pi*i*r/16)
// (r odd) that a real-output scheme runs on a complex column, by decimation
// in frequency, every twiddle the power of om itself (not a relabelling of
// the plain root's outputs):
//   stage 1, k = 0 .. 7: A[k] = z[k] + z[k+8], B[k] = (z[k] - z[k+8])*om^k;
//   stage 2, k = 0 .. 3, on A and on B: sums of the values 4 apart and
//     their differences times om^(2k);
//   stage 3: the complex Butterflies_4 with the root om^4 on each group of
//     four; the groups of A give the outputs 4j and 4j + 2, those of B the
//     outputs 4j + 1 and 4j + 3.
// A twiddle by +-1 or +-i takes no product, one by an odd power of
// exp(+i*pi/4) two products by cos(pi/4) (each rounded on its own in single
// precision), every other one four products by cos(pi/8) and sin(pi/8)
// (each part one step). Signs are held, never formed.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_2X2X4_INVERSE_H
#define QFX_SCHEMES_COOLEY_TUKEY_2X2X4_INVERSE_H

#include "schemes/real_output.h"

namespace qfxgen {

// The module z[0 .. 15] -> Z[j] = sum over k of z[k]*om^(k*j), in natural
// order; the kernel's table must hold cos(pi/4), cos(pi/8) and sin(pi/8).
InverseComplexModule cooley_tukey_2x2x4_inverse();

}  // namespace qfxgen

#endif
