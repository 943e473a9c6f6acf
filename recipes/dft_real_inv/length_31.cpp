// Real inverse DFT of length 31 from CCS, Pack and Perm: RaderWinograd_31_H
// (schemes/rader_winograd.h), g = 3, g^-1 = 21. Both transforms of
// length 30 are prime-factor transforms with the stages 2, 3, 5 and no
// twiddle factor.
//
// Forward: stage 2 splits the Rader sequence into the cosine sequence
// C[t] = 2 Re X[9^t] (the even bins) and the sine sequence S[t] = 2 Im X[9^t]
// (the odd bins, A[k] = i * the transform of S), two real 15-point
// transforms; stage 3 is a DirectSymmetric_3_R over each coset 2^j*{1, 5, 25}
// of the squares (first the member 2^j, then 5*2^j, 25*2^j); stage 5 is a
// DirectSymmetric_5_R on the five coset sums and a complex DirectSymmetric_5
// on the five coset bins, the cosets in the order j = 0 .. 4.
//
// Inverse: stage 2 joins the even and the odd bin of each residue r modulo
// 15 into E[r] = 2Y[even] + 2Y[odd] and O[r] = 2Y[even] - 2Y[odd] (r even
// only; E[15-r] = conj E[r]); E gives the outputs x[7^u] at the squares and
// O those at their negatives x[31 - 7^u]. Stage 3: per half a
// DirectSymmetric_3_H on the group {0, 5, 10} and a complex DirectSymmetric_3
// on each of {6, 11, 1} and {12, 2, 7}, one output per class of u modulo 3;
// stage 5: per half and class a DirectSymmetric_5_H.
//
// In 32f the imaginary parts J1, J2 that the 5-point modules of class 0
// take (each the last sum of a complex 3-point output 0) are formed in
// double inside the two sine rows; every other plain sum is single.
//
// Table: 2.0 (64f), 0.5, sin(pi/3), cos(pi/5), cos(2pi/5), sin(pi/5),
// sin(2pi/5), 1/30, the fourteen pairs of the kernel spectrum in the order
// below, sqrt(31)/30; then the scale values. The real parts of k = 3, 8 and
// 13 lie one unit below the nearest double, that of k = 14 one unit above.
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 31;

// The signs of Re B[k] and Im B[k], k = 1 .. 14, as the spectrum table
// gives them, checked against the computed spectrum.
const int kSigns[14][2] = {{+1, -1}, {+1, -1}, {-1, +1}, {+1, +1}, {-1, +1}, {+1, -1}, {-1, -1},
                           {-1, +1}, {-1, -1}, {+1, +1}, {-1, -1}, {+1, +1}, {+1, +1}, {-1, +1}};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 31) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_31_H");
  for (int k = 1; k <= 14; ++k)
    for (int part = 0; part < 2; ++part)
      if (rader_winograd_h_sign(kP, k, part == 1) != kSigns[k - 1][part])
        throw std::runtime_error("length 31: the sign of the kernel spectrum at " + std::to_string(k));
  real_inverse_table(K, rader_winograd_31_h_constants());
  const RaderWinogradHProgram module = rader_winograd_31_h_program(1);
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 316 additions and subtractions, 194 products by algorithm constants, 30
  // doublings, 31 scale products, 40 table entries; in 32f 147 widenings and
  // 118 roundings, 191 additions and subtractions in single and 125 in
  // double. Which of them are additions follows from the signs the
  // intermediate values are held with.
  const InverseCounts want{316, 194, 30, 31, 40, 147, 118};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 191 : 0,
                                         p == Prec::F32 ? 125 : 316);
}
