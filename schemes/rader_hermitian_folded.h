// Kernel-spectrum constants of the real-output Rader modules folded with the
// 3-point constant sin(pi/3): the products that let a 3-point step of the
// inverse transform take a bin's imaginary part already times sqrt(3)/2.
#ifndef QFX_SCHEMES_RADER_HERMITIAN_FOLDED_H
#define QFX_SCHEMES_RADER_HERMITIAN_FOLDED_H

namespace qfxgen {

// sin(pi/3) * 2*|Re B[k]|/(p-1) (imag false) or sin(pi/3) * 2*|Im B[k]|/(p-1),
// B the kernel spectrum of schemes/rader_hermitian_prime.h with the root
// power 1, from the exact values, correctly rounded.
double rader_hermitian_folded_constant(int p, int k, bool imag);

}  // namespace qfxgen

#endif
