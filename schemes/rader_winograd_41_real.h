// RaderWinograd_41_R: Rader's DFT of length 41 (g = 6, g^-1 = 7) on real
// input, in RealInputForm (X[0] to X[20]). The DFT of length 40 of the Rader
// sequence a[q] = x[6^q mod 41] is split 5 x 8 without twiddle factors
// (input index q = 5c + 8j mod 40, row c, position j):
//   1. a 5-point stage on each row c (the coset 6^(5c)*{1, 10, 18, 16, 37}):
//      S, R1 + i*J1 (bin 1) and R2 + i*J2 (bin 3), root exp(-2*pi*i/5);
//   2. 8-point transforms over the rows of the real sequence S and the
//      complex sequences R1 + i*J1 and R2 + i*J2, giving A[0] to A[20],
//      some as the conjugate of their mirror bin;
//   3. the products Z[k] = A[k]*2B[k]/40 (k = 1 .. 19), each component two
//      products by the magnitudes of 2*Re B[k]/40 and 2*Im B[k]/40;
//      H0 = x0 - A[0]/40, H20 = (sqrt(41)/40)*A[20], X[0] = A[0] + x0;
//   4. the even bins: an inverse prime-factor transform 4 x 5 (5-point
//      stages E0, E2 and the complex E1, then the 4-point combination)
//      giving the twenty real parts;
//   5. the odd bins: four classes of five outputs around m0 = 0, -1, -2,
//      -3, each with its twiddle factors exp(2*pi*i*k*m0/40) and a closing
//      five-point combination, giving the twenty imaginary parts.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; every other value is single.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_41_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_41_REAL_H

#include <map>
#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The 49 algorithm constants, in table order: c2 = cos(pi/5),
// c1 = cos(2pi/5), s2 = sin(pi/5), s1 = sin(2pi/5), r = sqrt(1/2),
// K0 = 1/40, the magnitudes Kr<k> = 2*|Re B[k]|/40 and Ki<k> =
// 2*|Im B[k]|/40 for k = 1 .. 19 (each pair in its table order),
// K20 = sqrt(41)/40, C9 = cos(pi/20), S9 = sin(pi/20), C27 = cos(3pi/20),
// S27 = sin(3pi/20).
const std::vector<std::string>& rader_winograd_41_r_constant_names();
// A constant's value by its formula, the exact value rounded once.
double rader_winograd_41_r_constant(const std::string& name);

// The module on x[0..40] (plain root only; the kernel must hold the
// constants above). Bins 0 to 20: Re X[k] as the cosine sums, Im X[k] as
// the sine sums; Im X[n] is held negative for n = 3, 4, 5, 7, 8, 9, 13, 15,
// 19. `last` is accepted for the RealModule signature; no output of the
// module ends in a product.
RealSpectrum rader_winograd_41_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

// The same module with the three terms of Cb of some classes of step 5 added
// in another order: `cb_order` maps a class m0 (0, -1, -2 or -3) to the
// term numbers, in the order the module above adds them (from 1), in the
// order to add them; each term keeps its sign and Cb stays one step.
RealSpectrum rader_winograd_41_r_reordered(RealKernel& K, const std::vector<HeldValue>& x,
                                           const std::map<int, std::vector<int>>& cb_order);

}  // namespace qfxgen

#endif
