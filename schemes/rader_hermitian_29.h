// RaderWinograd_29_H: the two transforms of length 28 of the real-output
// Rader module of 29 (g = 2, g^-1 = 15) on the frame of
// schemes/rader_hermitian_prime.h, as a module value for the real inverse
// kernel of 29 and, with the root raised to r, for the hosts that hold a
// 29-point real-output module.
//
// Both transforms are prime-factor transforms 4 x 7 (q = 8u + 7 n4 mod 28)
// whose 4-point stage splits the work into three channels of length 7:
//   sum channel        c[u] = 2 Re a[q0(u)] + 2 Re a[q0(u)+7]  (bins 0, 4, 8, 12)
//   difference channel d[u] = 2 Re a[q0(u)] - 2 Re a[q0(u)+7]  (bins 2, 6, 10, 14)
//   complex channel    e[u] = 2 Im a[q0(u)], o[u] = 2 Im a[q0(u)+1] (odd bins)
// q0(u) = 8u mod 28. o holds the partners 2 Im a[q0(u)+21] one place early
// along u, so its spectrum O is turned back by W[f] = O[f] exp(-2 pi i f/7);
// then xi[f] = E[f] + i W[f], xi[7-f] = conj E[f] + i conj W[f], and
// A[k] = i xi[2k mod 7] (k = 1 mod 4), A[k] = i conj xi[-2k mod 7]
// (k = 3 mod 4), A[4j] = C[j], A[14-4j] = conj D[j]. The complex channel
// runs on the sequences of the conjugate partners, e' = -e and o' = -o
// (2 Im a[q0(u)+14], 2 Im a[q0(u)+15]), so that every value of it is held
// as the negative of the one named here: the sign form whose additions and
// subtractions fall as the kernels of 29 count them.
//
// The inverse transform: a DirectSymmetric_7_H on Z0 and 2Y[4], 2Y[8],
// 2Y[12] (F0), one on Y[14] and conj 2Y[10], conj 2Y[6], conj 2Y[2] (F2) and
// the complex DirectSymmetric_7 in the inverse direction on 2Y[7], 2Y[11],
// conj 2Y[13], conj 2Y[9], conj 2Y[5], conj 2Y[1], 2Y[3] (G); then
// P_m = F0(v) + (-1)^m F2(v), Q_m = Re(i^m G(v)) (v = m mod 7) and
// y[m] = P_m + Q_m, y[m+14] = P_m - Q_m.
//
// Every row of a 7-point module is one step, as is each part of W[f]. The
// multipliers are the magnitudes of cos(2 pi u/7) and sin(2 pi u/7),
// u = 1 .. 3, found in the kernel's table by value, and the kernel-spectrum
// constants of the frame (with the root power r).
#ifndef QFX_SCHEMES_RADER_HERMITIAN_29_H
#define QFX_SCHEMES_RADER_HERMITIAN_29_H

#include <string>
#include <vector>

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

// The module with the root exp(+2 pi i r/29), r = 2^t mod 29: run it with
// rader_hermitian_prime(K, Y, rader_winograd_29_h(r)). The kernel's table
// must hold the six 7-point constants of rader_winograd_29_h_trig() and the
// frame's M0, re<k>, im<k> (k = 1 .. 13, of the root power r) and Mh.
RaderHermitianPrime rader_winograd_29_h(int r = 1);
// The same with A[14] (the sum of the difference channel) and, with
// `a7_in_step`, Re A[7] and Im A[7] (the sums of the complex channel) formed
// inside their products with the kernel spectrum (in double in 32f), each
// from its lone term and three pair sums, instead of as rounded sums.
// `f2_base_last`: F2 adds its base Y[14] last to each of its sums.
RaderHermitianPrime rader_winograd_29_h_summed(int r, bool a7_in_step, bool f2_base_last = false);

// The 7-point constants in the order of the length-29 table: the
// magnitudes of cos(2 pi u/7) for u = 2, 3, 1 (c2, c3, c1), then of
// sin(2 pi u/7) for the same u (s2, s3, s1), with their values.
struct NamedConstant {
  std::string name;
  double value;
};
std::vector<NamedConstant> rader_winograd_29_h_trig();

}  // namespace qfxgen

#endif
