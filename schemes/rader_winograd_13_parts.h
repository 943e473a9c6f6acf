// RaderWinograd_13 in RealCoefficientForm with any root w13^r, handing on
// its cosine and sine parts instead of complete outputs, and the
// GoodThomas_13x4 DFT of length 52 built on it.
//
// The module is the one of the 13-point kernel (schemes/rader_winograd.h):
// a three-point stage on the cosets of {1, 3, 9}, the pair stage over the
// cosets of {1, 3, 4, 9, 10, 12}, the products with 1/12, sqrt(13)/12 and
// the magnitude pairs 2*|Re B_r[k]|/12, 2*|Im B_r[k]|/12 (k = 1..5), and the
// transform of length 12 back with 1/2, sin(pi/3), sqrt(3)/4 and 3/4. Only
// the spectrum B_r depends on the root; its signs are carried by the choice
// of addition or subtraction (Rcf values), so every root runs the same
// network on magnitudes: 41 products and 78 additions and subtractions.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_PARTS_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_PARTS_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"

namespace qfxgen {

// The constants of a 13-point module with the root w13^r: the entry names
// of 1/2, sin(pi/3), 1/12, sqrt(13)/12, sqrt(3)/4, 3/4 and of the magnitudes
// of Re B_r[k] and Im B_r[k] (k = 1..5), with the signs of the spectrum.
struct Winograd13Roots {
  std::string half, s, inv12, s_half, s_sq;
  TrigRef u;                      // sqrt(13)/12 with the sign of B_r[6]
  std::array<TrigRef, 5> re, im;  // 2*|Re B_r[k]|/12, 2*|Im B_r[k]|/12 with the signs of B_r[k]
};

// The spectrum signs of the root w13^r for the magnitude entries named
// re[k-1], im[k-1] and u.
Winograd13Roots winograd13_roots(long r, const std::string& half, const std::string& s, const std::string& inv12,
                                 const std::string& u, const std::string& s_half, const std::string& s_sq,
                                 const std::array<std::string, 5>& re, const std::array<std::string, 5>& im);

// Y[k] = sum over n of y[n]*w13^(r*n*k) as Y[0] = t and, for k = 1..6,
// Y[k] = A[k-1] - i*B[k-1], Y[13-k] = A[k-1] + i*B[k-1] (A the cosine part,
// B the sine part of the root).
Open rcf_rader_winograd_13(Rcf& R, const std::vector<SV>& y, const Winograd13Roots& c);

// The parts of a DFT of length 52: X[k] = C[k] - i*S[k] and X[52-k] =
// C[k] + i*S[k] for k = 0..26 (S[0] and S[26] absent).
struct Parts52 {
  std::vector<SV> C, S;
};

// GoodThomas_13x4: the modules of the rows n4 = 0..3 on y[n13] =
// x[(4*n13 + 13*n4) mod 52] with the root w13^4 (the constants `c`), then
// the 4-point butterflies (root w4) over the rows, on the whole values of
// column 0 and on the cosine and on the sine parts of the columns 1..6
// apart, each pairing the row j with the row j + 2 first. Output k =
// (4*k13 + 13*k4) mod 52.
Parts52 rcf_good_thomas_13x4(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c);

}  // namespace qfxgen

#endif
