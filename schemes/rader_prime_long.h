// RaderComplex for the primes whose inner DFTs are library kernels of
// composite length (29, 31, 37: lengths 28, 30, 36), in single precision
// (FourLaneSplit):
//   a[q] = x[g^q mod p];
//   A = the first inner DFT of a (the form of the single-precision kernel of
//       length p - 1, unscaled), its bins in lane groups;
//   X[0] = A[0]*1 + x[0]*1 (lane constant (1, 0, 0, 0), both products formed);
//   Y[k] = A[k]*C[k], four products per bin group; the group that holds bin 0
//       forms its real part as Re A*Re C + Im A*(-Im C) from a stored
//       negated vector, every other group as Re A*Re C - Im A*Im C;
//   Y[0] = x[0]*1 + Y[0];
//   Z = the second inner DFT of Y, a forward DFT of length p - 1 that takes
//       its inputs in the lanes where the first left them; X[g^m mod p] = Z[m].
// C = B/(p-1) is the kernel spectrum (the inverse direction uses
// (-1)^k*C[k]), each part the float nearest to the exact value. The frame is
// rader_frame_f32 (schemes/rader_complex.h) with the row "C0neg".
#ifndef QFX_SCHEMES_RADER_PRIME_LONG_H
#define QFX_SCHEMES_RADER_PRIME_LONG_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_prime.h"
#include "algebra/signed.h"

namespace qfxgen {

// The two inner DFTs of length p - 1: the first on a (its input q is
// a[q]), the second on the products (its input k is Y[k], taken from the
// vectors the first delivered).
struct RaderLongForms {
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
  std::function<LaneBins(FourLane&, const LaneSource&)> second;
};

// held_lanes (schemes/rader_prime.h) feeds the second inner DFT from the
// vectors the first delivered, lane for lane (no data moves).

// The form F2 x F1 of a form F1 x F2: the same modules in the other stage
// order, with its own lane groups.
GoodThomasForm reversed_good_thomas(const GoodThomasForm& f, std::vector<std::vector<int>> columns,
                                    std::vector<std::vector<int>> rows);

// The bins of the first inner DFT's output vectors (a scratch graph with
// the module constants `known`).
std::vector<std::array<int, 4>> rader_long_bins(int p, const RaderLongForms& inner,
                                                const std::vector<TableEntry>& known);

// The spectrum vectors of one direction, for the output vectors of the
// first inner DFT taken in the order `order` (indices into `bins`): "C<i>re",
// for the vector that holds bin 0 also "C<i>neg" (-Im C), then "C<i>im";
// lanes without a bin, and exact zero parts, hold +0.0.
std::vector<TableEntry> rader_long_spectrum(int p, Direction dir, const std::vector<std::array<int, 4>>& bins,
                                            const std::vector<int>& order);

// The transform of length p (entries "unit" and the spectrum above); the
// bins of the result are the output indices, X[0] first.
LaneBins rader_complex_long_f32(FourLane& F, int p, const RaderLongForms& inner);

// ------------------------------------------------ RaderWinograd (double)

// Values held with a sign (algebra/signed.h) over the two-lane layout:
// sums choose addition or subtraction by the signs, so that stored
// magnitudes carry the signs of the constants; the bits are those of the
// signed arithmetic.
using Signed = Sg<CVal>;
using SignedOps = SignedSums<PairBase>;

// The stored magnitudes of a family of cosines and sines (the 7-point
// constants |cos(2*pi*m/7)|, sin(2*pi*m/7)), by name; cos(2*pi*n/d) and
// sin(2*pi*n/d) are looked up among them by value (zero and unit factors
// need no product).
struct TrigMagnitudes {
  std::vector<std::pair<std::string, double>> entries;
};

// One term c*v of a sum, c = cos or sin of 2*pi*n/d.
struct TrigTerm {
  Signed v;
  bool sine;
  long n, d;
};

// start + t1 + t2 + ..., left to right; a term whose factor is 0 is left
// out, one whose factor is +/-1 is added or subtracted without a product.
Signed trig_sum(SignedOps& ops, const TrigMagnitudes& m, const Signed* start, const std::vector<TrigTerm>& terms);

// Constant names of RaderWinograd_29: the six 7-point magnitudes (cos1,
// cos2, cos3 = |cos(2*pi*m/7)|, sin1, sin2, sin3 = sin(2*pi*m/7), m = 1..3),
// inv28 = 1/28, c14 = sqrt(29)/28, re[k-1], im[k-1] = 2*|Re C[k]|, 2*|Im C[k]|
// (k = 1..13).
struct Winograd29Consts {
  TrigMagnitudes seven;
  std::string inv28, c14;
  std::array<std::string, 13> re, im;
};

// The forward module RaderWinograd_29 (rotation 1): folds over the
// subgroups {1, 28} and {1, 12, 28, 17}, four sets of 7-point sums over
// opposite pairs (bins 0, 4, 8, 12; 2, 6, 10, 14; the odd bins as an even
// and an odd set), the spectrum products, the synthesis by pair butterflies,
// transposed 7-point sums and, for the odd bins at odd m, a rotation by
// pi*k/14; X[2^m], X[29 - 2^m] = R_m +/- i*I_m. Outputs in natural order.
std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c);

// The module before its output pairs, as the kernels of length 58 run it:
// Y[0] (the sum of the inputs) and, for k = 1..14, the parts of
// Y[k], Y[29 - k] = re[k] +/- i*im[k] (re held with its own sign, im with
// the sign it is formed with). The root is w29^rotation, conjugated in the
// inverse direction: every product takes the sign of that root's spectrum,
// the magnitudes in c being those of the same spectrum.
struct RaderPairs {
  CVal y0;
  std::vector<Signed> re, im;
};
RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir);

// Constant names of RaderWinograd_31: half = 0.5, h = sin(pi/3), the 5-point
// magnitudes c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5),
// s2 = sin(4pi/5), inv30 = 1/30, c15 = sqrt(31)/30, re[k-1], im[k-1] =
// 2*|Re B[k]|/30, 2*|Im B[k]|/30 (k = 1..14), and the products by h of the
// magnitudes of the bins 10 (hre10, him10) and 5 (hre5, him5).
struct Winograd31Consts {
  std::string half, h, c1, c2, s1, s2, inv30, c15, hre10, him10, hre5, him5;
  std::array<std::string, 14> re, im;
};

// The forward module RaderWinograd_31 (rotation 1), the Good-Thomas DFT of
// length 30 in the stage order 3, 5, 2 on both sides: the 3-point folds over
// the cosets of {1, 25, 5}, the 5-point modules over the cosets within the
// squares and within the non-squares, the 2-point stage giving the cosine
// and sine sums R_k, S_k; the spectrum products (bins 5 and 10 with their
// factor sin(pi/3) merged into the constants); the 3-point modules over the
// bin groups {c, c + 10, c + 20} (the mirrored groups c and 10 - c
// together), the 5-point modules of the even and of the odd groups and the
// output pairs X[3^m], X[31 - 3^m] = Ev_m +/- i*Od_m. Outputs in natural
// order.
std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c);

// The module before its output pairs, as the kernels of length 62 run it
// (RaderPairs above, k = 1..15, the root w31^rotation).
RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir);

}  // namespace qfxgen

#endif
