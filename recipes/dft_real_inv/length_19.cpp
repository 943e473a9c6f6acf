// Real inverse DFT of length 19 from CCS, Pack and Perm: RaderWinograd_19_H
// (schemes/rader_winograd.h), g = 2, g^-1 = 10. Both transforms of
// length 18 are built from 3-point steps (w(a) = exp(i*a), a in degrees):
// the even half of the forward transform a radix-3 DFT of length 9 of the
// doubled real parts with the twiddles w(-40), w(-80); the odd half an
// odd-frequency DFT of length 9 of the doubled imaginary parts (first
// steps with the root w(-60), twiddles w(-20), w(-40)). The inverse
// transform pairs the bins k and 9 - k into U_k (even outputs) and D_k (odd
// outputs), and each branch runs three groups of three outputs: column 0
// from U_3 (D_3), column 1 a 3-point step on conj U_2 and U_1, U_4 (D_...),
// rotated once by w(theta) with s3 = sqrt(3)/2 folded into the sine part.
// In 32f the imaginary part of T_0 (even branch) and of T'_1 (odd branch)
// is summed in double inside its product by s3. A difference shared by a
// plain sum and a centre term is taken the way round that its documented
// counts of additions and subtractions in each precision give:
// K_c = s[c] + (s[c+6] - s[c+3]) for c = 0, 1, K_0 + (K_2 - K_1),
// D0 + (al6 - al3), conj D_2 + (D_4 - D_1), and M1i + M2i as the negative of
// the reversed difference. The three formats perform the same computation.
// Table: 2.0 (64f), then the thirty values below as printed, then the
// scale values. Ten pair constants lie one unit below the double nearest to
// their rule, sqrt(19)/18 one above, and s3*sin 20 one below its nearest
// double.
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealInverse, 19) {
  RealKernel K(Family::RealInverse, fmt, 19, p, QFX_RECIPE, "RaderWinograd_19_H");
  real_inverse_table(K, rader_winograd_19_h_constants());
  const RaderWinogradHProgram module = rader_winograd_19_h_program(1);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 164 additions and subtractions, 110 products, 18 doublings, 19 scale
  // products, 34 table entries; in 32f 101 widenings and 78 roundings.
  InverseCounts want{164, 110, 18, 19, 34, 101, 78};
  want.split = p == Prec::F32 ? AddSubCounts{62, 43, 20, 39} : AddSubCounts{0, 0, 82, 82};
  return expect_inverse_counts(K.finish(), want);
}
