// Real forward DFT of length 53 into CCS, Pack and Perm: RaderWinograd_53_R
// (g = 2, g^-1 = 27; see modules/rader_winograd/length_53.cpp): the symmetric
// pairs x[2^q] +- x[53 - 2^q]; the DFT of length 52 of the Rader sequence
// by GoodThomas_R 4 x 13, the 4-point stage first, with RaderWinograd_13_R
// (root w13^4) on the columns 0 and 2 and the complex RaderWinograd_13 of 72
// products (root w13^4) on column 1; the products with the kernel spectrum
// over 52, doubled; the even bins by GoodThomas 2 x 13 with
// RaderWinograd_13_H of the root exp(+2*pi*i*2/13); the odd bins by the
// sums and differences of the bins k and 26 - k, the twiddles w52^k and
// RaderWinograd_13_H of the root exp(+2*pi*i/13). Every output is a single
// value scaled in single precision; Im X[4], X[5], X[6], X[7], X[8], X[9],
// X[11], X[12], X[17], X[18], X[21], X[22], X[23] and X[25] are stored as
// 0 - s*v.
// Table (108 doubles, then the scale values): 1/2, sqrt(3)/2, 1/12; the
// magnitudes 2|B13[k]|/12 of the root w13^4 (bin 1 Im first, then bins 2 to 5
// Re first; bin 1 as printed, one unit below the nearest doubles);
// sqrt(13)/12, sqrt(3)/4, 3/4; sqrt(3)/2 times the root-4 magnitudes of bins
// 4 and 2; 1/52; 2|Re B[k]|/52, 2|Im B[k]|/52 for k = 1..25 (Im first for
// k = 13, 16, 21, 25; 2|Re B[1]|/52 as printed, one unit above the nearest
// double); sqrt(53)/52; the magnitudes of the roots w13^11 and w13^12 with
// their products by sqrt(3)/2 around the twiddles of 2*pi*k/52 (k = 1, 3, 5,
// 7, 9, 11, stored as the cosines and sines of the printed angles). Every
// entry is its formula's exact value rounded once, 3/4 included.
#include "modules/rader_winograd/modules.h"
#include "gen/frame.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealForward, 53) {
  RealKernel K(Family::RealForward, fmt, 53, p, QFX_RECIPE, "RaderWinograd_53_R");
  // The entries the documentation prints are checked against their formulas.
  add_table_constants(K, rader_winograd_53_r_constants());
  run_real_forward(K, {"RaderWinograd_53_R", 53, rader_winograd_53_r},
                   imag_slots({4, 5, 6, 7, 8, 9, 11, 12, 17, 18, 21, 22, 23, 25}));
  // 456 products, 844 additions and 14 sign changes, 53 scale products; in
  // 32f 294 steps rounded once, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 456, 294, 0), 844 + 14, 456 + 53);
}
