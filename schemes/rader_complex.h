// RaderComplex: Rader's prime-length algorithm with the cyclic convolution of
// length N = p - 1 done literally, in single precision (FourLaneSplit):
//   a[q] = x[g^q mod p] (g the smallest primitive root of p);
//   A = the forward DFT of length N of a, in the form of the library's own
//       single-precision kernel of length N (unscaled);
//   X[0] = A[0]*1 + x[0]*1 (lane constant (1, 0, 0, 0), both products formed);
//   Y[k] = A[k]*C[k] as a complex product, C = B/N the kernel spectrum over N
//       (the inverse direction uses (-1)^k*C[k], the conjugate kernel
//       sequence, and is otherwise the forward kernel operation for
//       operation);
//   Y[0] = x[0]*1 + Y[0];
//   Z = the forward DFT of length N of Y, the modules of the first in another
//       stage order; X[g^m mod p] = Z[m].
// The first DFT leaves its bins in the lanes where the first stage of the
// second wants them, so no data moves between the two.
//
// One frame serves every kernel (rader_complex_f32); a kernel declares its
// two inner DFTs and how its table holds the spectrum:
//   7, 11, 13: rows "C<i>re", "C<i>im", every product a complex product;
//   17, 19, 23: rows named by their bins, the vector of bin 0 with the
//       negated row "negim" (an exact zero negated kept -0.0), Y[0] + x[0]*1,
//       each part formed with its own two products;
//   29, 31, 37, 53: rows "C<i>re", "C0neg", "C<i>im" in an order of the
//       kernel's own; the second inner DFT reads the products where they
//       stand (held_lanes);
//   41, 43, 61: rows "C<i>re", "C0nim", "C<i>im", the constants of bin 0
//       taken in the order re, nim, im.
// Also here: the inner DFTs run on the layout another one left (a chain run
// backwards or reversed, a Good-Thomas form with its factors exchanged).
#ifndef QFX_SCHEMES_RADER_COMPLEX_H
#define QFX_SCHEMES_RADER_COMPLEX_H

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ------------------------------------------------------------------- the frame

// The spectrum rows of the frame: for each output vector i of the first
// inner DFT (bins its lanes) the rows of parts "re" (Re C) and "im" (Im C)
// and, for the vector of bin 0 where `neg` names one, the row -Im C between
// them, so that Re Y = Re A*Re C + Im A*(-Im C) there.
struct RaderRows {
  // Names "<part> C[k,...]" from the bins (else "C<i><part>" from i).
  bool by_bins = false;
  // The part name of the row -Im C ("" for none).
  std::string neg;
  // An exact zero part negated stays -0.0 (the product then equals the one
  // by the plain part, subtracted); otherwise +0.0.
  bool neg_zero = false;
  std::string name(size_t i, const std::array<int, 4>& bins, const std::string& part) const;
};

// One RaderComplex kernel in FourLaneSplit:
//   a[q] = x[g^q mod p], loaded as the first inner DFT asks, x[0] after it;
//   A = the first inner DFT of a;
//   X[0] = A[0..3]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), both products formed;
//   Y[k] = A[k]*C[k] with the rows above;
//   Y[0] = x[0]*1 + Y[0] (x0_first; else Y[0] + x[0]*1);
//   Z = the second inner DFT on the products, which carry the bins of A;
//   X[g^m mod p] = Z[m].
struct RaderFrame {
  // The first inner DFT on the inputs in Rader order (input q of the source
  // is a[q]); its result vectors in the order of the kernel's spectrum rows.
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
  // The second inner DFT on the spectrum products, which carry the bins of
  // the first's result; its bins are the output indices m.
  std::function<LaneBins(FourLane&, const LaneBins&)> second;
  RaderRows rows;
  bool x0_first = true;
  // Each real and imaginary part formed with its own two products, the
  // real part first (else the four products first, as FourLane::twiddle).
  bool products_per_part = false;
  // The constants of the vector of bin 0 taken in the order re, neg, im
  // (else re, im, neg).
  bool neg_constant_second = false;
};

// The transform of length p; the bins of the result are the output indices,
// X[0] first. The table must hold rader_complex_unit() and the spectrum rows
// of every output vector of the first inner DFT.
LaneBins rader_complex_f32(FourLane& F, int p, const RaderFrame& f);

// The lane constant (1, 0, 0, 0), named "unit".
TableEntry rader_complex_unit();

// ------------------------------------------------------------ the spectrum

// The bins of the first inner DFT's output vectors, run on a scratch graph
// with the module constants `known`.
std::vector<std::array<int, 4>> rader_first_bins(int p, const std::function<LaneBins(FourLane&, const LaneSource&)>& first,
                                                 const std::vector<TableEntry>& known);

// The spectrum rows of one direction for the vectors `bins`, taken in the
// order `order` (indices into bins; empty: in their own order). Lanes without
// a bin and exact zero parts hold +0.0; the inverse direction holds
// (-1)^k*C[k], the conjugate kernel sequence. Every bin from 0 to p - 2 must
// stand in one lane.
std::vector<TableEntry> rader_spectrum_rows(int p, Direction dir, const std::vector<std::array<int, 4>>& bins,
                                            const std::vector<int>& order, const RaderRows& rows);

// The spectrum rows of the frame f for the vectors of its first inner DFT in
// their own order (`module_constants`: the table entries the first names).
std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir, const RaderFrame& f,
                                              const std::vector<TableEntry>& module_constants);

// Checks the forward spectrum C[k] = B[k]/(p-1), rounded to float, against
// printed values (real part, imaginary part; "" for a part printed as 0), for
// every bin in order.
void check_rader_spectrum(int p, const std::vector<std::pair<const char*, const char*>>& printed);
// The same for the bins listed (bin, real part, imaginary part).
void check_rader_spectrum_values(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed);
// The same for values printed to fewer digits than a float holds: the
// exact part (as a double) must round to the printed decimals.
void check_rader_spectrum_decimals(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed);

// ------------------------------------- inner DFTs on the layout of another

// A lane source over vectors held with their bins: the lanes asked for must
// be exactly the bins of one held vector, which is returned (no data moves).
LaneSource held_lanes(const LaneBins& held);

// The vectors of `r` reordered: the vector whose lane 0 holds bin lane0[i]
// comes i-th (every vector listed once).
LaneBins lane_bins_in_order(const LaneBins& r, const std::vector<int>& lane0);

// The chain ch (as four_lane_cooley_tukey runs it, p x q with q <= 4) run
// backwards as a forward DFT of length n on values held in its output
// layout: y[b*q + k2] holds bin 4b + l + p*k2 in lane l (l < p - 4b, other
// lanes zero). In every lane c = 4b + l the q-point module (ch.second) over
// k2; output k1 of lane c times w_n^(c*k1) from the chain's rows (k1 = 0 of
// a block that is not full times its mask); 4x4 transposes into one vector
// per c with lanes k1 (lanes from q on zero); the p-point module (ch.first)
// over c. Output k1 + q*k2 ends in vector k2, lane k1. (CooleyTukey_4x4
// again after itself for 17, CooleyTukey_3x6 after CooleyTukey_6x3 for 19.)
LaneBins four_lane_cooley_tukey_backwards(FourLane& F, const FourLaneChain& ch, const std::vector<V4>& y);

// A two-level chain of four_lane_cooley_tukey run in the other stage order
// on its own result layout (lane k1 of the first level's outputs, lane
// groups of four, one vector per group and k2): for each lane group the
// second level's module over k2 first, giving m1 = 0..q-1; the twiddles
// w_n^(k1*m1) from the chain's rows (rows(m1, group), lanes k1; m1 = 0 of a
// group that is not full times the chain's mask); 4x4 transposes to one
// vector per k1 and group of four m1, lane m1 mod 4 (+0.0 past q); the first
// level's module over k1 per group. Output m1 + q*m2 stands in lane m1 mod 4
// of the vector of m2 in the group of m1 (groups in order, then m2).
LaneBins four_lane_cooley_tukey_reversed(FourLane& F, const FourLaneChain& ch, const LaneBins& y);

// The form F2 x F1 of a form F1 x F2: the same modules in the other stage
// order, with its own lane groups.
GoodThomasForm reversed_good_thomas(const GoodThomasForm& f, std::vector<std::vector<int>> columns,
                                    std::vector<std::vector<int>> rows);

// The frame whose inner DFTs are the two-level chain ch (a forward chain)
// and the same chain reversed (four_lane_cooley_tukey_reversed): the first's
// result vectors in the order of `lane0` (as lane_bins_in_order; empty: as
// the chain gives them), the rows of -Im C named "nim" and the constants of
// the vector of bin 0 taken re, neg, im.
RaderFrame rader_complex_chain_frame(const FourLaneChain& ch, const std::vector<int>& lane0);
// The frame whose inner DFTs are the chain ch (p x q, q <= 4) and the same
// chain run backwards on its output layout (four_lane_cooley_tukey_backwards):
// rows named by their bins ("negim" for -Im C, the negated zero kept -0.0),
// x[0] added last, each part with its own two products.
RaderFrame rader_complex_backwards_frame(const FourLaneChain& ch);
// The frame whose inner DFTs are the GoodThomas form f and its reversed
// form r (reversed_good_thomas), both forward DFTs (good_thomas_f32, r on
// the held products), with the rows of -Im C named "neg".
RaderFrame rader_complex_good_thomas_frame(const GoodThomasForm& f, const GoodThomasForm& r);

// Completes the single-precision kernel d of RaderComplex_p (p = d's length)
// on the frame f: the spectrum rows of f's first inner DFT
// (rader_complex_spectrum over d's table so far, which holds
// rader_complex_unit() and the inner DFTs' constants) appended to d's table,
// and rader_complex_f32 as d's transform.
void set_rader_complex(ComplexKernel& d, const RaderFrame& f);

}  // namespace qfxgen

#endif
