// RaderWinograd_37: Rader's algorithm for 37 (g = 2) in RealCoefficientForm,
// the cyclic convolution of length 36 diagonalised by real-coefficient DFTs
// of length 36 over Good's map 36 = 4*9.
// - Forward half: the DFT of length 36 of a[q] = x[2^q mod 37] in the form
//   GoodThomas_4x9 (the 4-point stage, then CooleyTukey_3x3 with the root
//   w9^4 on the four real-coefficient rows), every bin k = 0..18 as its
//   cosine sum Ca[k] and every bin k = 1..17 as its sine sum Sa[k], A[k] =
//   Ca[k] - i*Sa[k]; no product by i.
// - Products: P_k = 2Re C*Ca + 2Im C*Sa, Q_k = 2Im C*Ca - 2Re C*Sa with the
//   stored magnitudes and the signs in the additions (C = B/36); for k = 6 and
//   12 only sin(pi/3)*Q_k, from the merged magnitudes; E = x0 - Ca[0]/36 and
//   H = Ca[18]*sqrt(37)/36.
// - Second half, GoodThomas_9x4: for the bin classes k1 = 0 and 2 (k = 4*k2
//   and 18 + 4*k2) one CooleyTukey_3x3 on the conjugate-symmetric bins, which
//   forms the nine real-coefficient values W0[m2] and W2[m2]: the 3-point
//   modules centred on k2 = 0 (E or H, P and sin(pi/3)*Q of k2 = 3 as they
//   come), on k2 = 1 (outputs 0 and 1) and on k2 = 2 (output 2), the
//   twiddles w9^4 (20 degrees) on chain 1 and w9^16 (80 degrees) on chain 2,
//   each twiddle's imaginary part formed at once times sin(pi/3) with the
//   merged constants, and the 3-point stage across the modules. For the odd
//   classes one CooleyTukey_3x3 on the pairs (e, f) = (P_k, Q_k), k = 9 +
//   4*k2 (k > 17: (-P_(36-k), Q_(36-k))), forming U + i*V: its first 3-point
//   stage in real coefficients; its last stage takes every value exchanged
//   (i times it): the twiddle products by the signed pairs (-c, c), the
//   centres by the sign mask, so that it yields i*U and i*V.
// - Outputs: for m2 = 0..8, X[2^(4*m2)], X[2^(4*m2 + 18)] = (W0 + W2) +/- i*V
//   and X[2^(4*m2 + 9)], X[2^(4*m2 + 27)] = (W0 - W2) -/+ i*U; X[0] = x0 +
//   Ca[0].
#ifndef QFX_SCHEMES_RADER_WINOGRAD_37_H
#define QFX_SCHEMES_RADER_WINOGRAD_37_H

#include <array>
#include <string>
#include <vector>

#include "algebra/layouts.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// Table entry names; the magnitudes are indexed by k - 1 (k = 1..17).
struct Winograd37Consts {
  std::string half, h;                  // 0.5, sin(pi/3)
  std::string c20, s20, c80, s80;       // cos and sin of 20 and 80 degrees
  std::string hc20, hs20, hc80, hs80;   // the same times sin(pi/3)
  std::string inv36, c18;               // 1/36, sqrt(37)/36
  std::array<std::string, 17> re, im;   // 2|Re C[k]|, 2|Im C[k]|
  std::array<int, 17> re_sign{}, im_sign{};  // the signs of Re C[k], Im C[k]
  std::string hre6, him6, hre12, him12;  // sin(pi/3)*2|Re C|, sin(pi/3)*2|Im C|
  // Signed pairs (-c, c): the twiddles of the odd classes, sin(pi/3), 0.5.
  std::string i_c20, i_s20, i_c40, i_s40, i_c80, i_s80, i_h, i_half;
  std::string mask;  // the sign mask (-0.0, +0.0)
};

// The forward transform of length 37 in natural order, unscaled.
// `forward_half`: the real-coefficient form of GoodThomas_4x9 whose parts
// give Ca and Sa.
std::vector<CVal> rader_winograd_37(ComplexLayout& L, const std::vector<CVal>& x, const Winograd37Consts& c,
                                    const GoodThomasForm& forward_half);

}  // namespace qfxgen

#endif
