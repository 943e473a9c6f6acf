// RaderWinograd_p_H for the primes p = 3 mod 4 whose half length
// h = (p-1)/2 is a prime (47 and 59): the two transforms of length p-1 of
// the frame of schemes/rader_hermitian_prime.h split as 2 x h, whose
// 2-point part costs nothing on a Hermitian spectrum.
//
// With g the frame's generator, r_q = (-g)^q mod p runs over the squares
// modulo p, one member of every pair {k, p-k}; u[q] = 2 Re X[r_q] and
// v[q] = 2 Im X[r_q] (= (-1)^q s[q] of the frame) are the cosine and sine
// sequences. Forward: U and V, the h-point real-input spectra of u and v,
// are the even and odd bins of the frame's spectrum, A[2j] = U[j] and
// A[h-2j] = i conj V[j] (A[h] = i V[0]). The frame's products give
//   Yc0 = Z0, Zc[j] = 2Y[2j], Ys0 = -Yh, Zs[j] = -conj 2Y[h-2j].
// Inverse, through two real-output h-point modules M with the root squared,
// M(Y0, Y)[m] = Y0 + sum over j of Re(Y[j] exp(-2 pi i j m/h)):
//   join after (47):  yc = M(Yc0, Zc), ys = M(Ys0, Zs),
//                     x[r_m] = yc[m] - ys[m], x[p - r_m] = yc[m] + ys[m];
//   join before (59): Yr = (Yc0 - Ys0, Zc - Zs), Yn = (Yc0 + Ys0, Zc + Zs),
//                     x[r_m] = M(Yr)[m], x[p - r_m] = M(Yn)[m].
// The sine spectrum reaches the modules negated where that costs nothing
// (the sums take the held signs), and x[0] = X0 + U[0] is the frame's.
#ifndef QFX_SCHEMES_RADER_HERMITIAN_HALVES_H
#define QFX_SCHEMES_RADER_HERMITIAN_HALVES_H

#include <functional>
#include <vector>

#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

struct RaderHalves {
  int p = 0;
  // The real-input h-point module on the cosine (sine = false) or sine
  // sequence: U[0 .. (h-1)/2], bin 0 real. Its inputs may be held negated.
  std::function<RealSpectrum(RealKernel&, const std::vector<HeldValue>&, bool sine)> forward;
  // The real-output h-point module with the root squared on the half
  // spectrum Y[0 .. (h-1)/2] (bins not doubled again), in the natural order
  // of the frame with root power 2: y[n] = Y0 + sum Re(Y[j] exp(+4 pi i j n/h)).
  // `second`: the module of the sine spectrum (join after) or of the sum
  // spectrum (join before).
  std::function<std::vector<HeldValue>(RealKernel&, const HermitianSpectrum&, bool second)> inverse;
  bool join_before = false;
};

RaderHermitianPrime rader_hermitian_halves(const RaderHalves& halves);

}  // namespace qfxgen

#endif
