// Real inverse DFT of length 17 from CCS, Pack and Perm: RaderWinograd_17_H
// (schemes/rader_winograd.h), g = 3, g^-1 = 6. The two transforms of
// length 16 are split into an even half (the forward bins 0, 2, 4, 6, 8, a
// radix-2 DFT of length 8 of the doubled real parts, and the cosine part of
// the outputs) and an odd half (the bins 1, 3, 5, 7 by four rotated pairs
// and a 4-point DFT, and the sine part). Im X[2] and Im X[8] are not doubled:
// their products by sqrt(2) are the doubling and the twiddle cos(pi/4) in
// one. The outputs y[m], y[m+8] are e[m] + o[m] and e[m] - o[m]. The three
// formats perform the same computation.
// Table: 2.0 (64f), c4 = cos(pi/4), sqrt2, c8 = cos(pi/8), s8 = sin(pi/8),
// 1/16, the seven pairs of the kernel spectrum in the order below, then
// sqrt(17)/16; then the scale values. Every value is the nearest double.
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealInverse, 17) {
  RealKernel K(Family::RealInverse, fmt, 17, p, QFX_RECIPE, "RaderWinograd_17_H");
  real_inverse_table(K, rader_winograd_17_h_constants());
  const RaderWinogradHProgram module = rader_winograd_17_h_program(1);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K, {2, 8}), module));
  // 116 additions and subtractions, 54 products (52 by algorithm constants
  // and the two by sqrt(2)), 14 doublings, 17 scale products, 24 table
  // entries; in 32f 33 widenings and 32 roundings.
  InverseCounts want{116, 54, 14, 17, 24, 33, 32};
  want.split = p == Prec::F32 ? AddSubCounts{47, 46, 11, 12} : AddSubCounts{0, 0, 58, 58};
  return expect_inverse_counts(K.finish(), want);
}
