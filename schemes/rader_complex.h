// RaderComplex: Rader's prime-length algorithm with the cyclic convolution of
// length N = p - 1 done literally, in single precision (FourLaneSplit):
//   a[q] = x[g^q mod p] (g the smallest primitive root of p);
//   A = the forward DFT of length N of a, in the form of the library's own
//       single-precision kernel of length N;
//   X[0] = A[0]*1 + x[0]*1 (lane constant (1, 0, 0, 0), both products formed);
//   Y[k] = A[k]*C[k] as a complex product, C = B/N the kernel spectrum over N
//       (the inverse direction uses (-1)^k*C[k]);
//   Y[0] = x[0]*1 + Y[0];
//   Z = the forward DFT of length N of Y, the stages of the first in the
//       reverse order (same modules and constants); X[g^m mod p] = Z[m].
// The first DFT leaves its bins in the lanes where the first stage of the
// second wants them, so no data moves between the two.
#ifndef QFX_SCHEMES_RADER_COMPLEX_H
#define QFX_SCHEMES_RADER_COMPLEX_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

// The two inner DFTs of length p - 1: the first on a[q] = x[g^q] (input q
// of the source), the second on the first's output vectors, its bins the
// output indices m.
struct RaderInnerForms {
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
  std::function<LaneBins(FourLane&, const std::vector<V4>&)> second;
};

// The spectrum constants of one direction: for each output vector of the
// first inner DFT, its real-part and imaginary-part lane vectors of C (zero
// in the lanes that hold no bin), named "C<i>re", "C<i>im", in that order.
// `module_constants`: the table entries the inner forms use.
std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir, const RaderInnerForms& inner,
                                              const std::vector<TableEntry>& module_constants);

// The Rader order e[q] = g^q mod p, q = 0..p-2.
std::vector<int> rader_order(int p);

// Checks the forward spectrum C[k] = B[k]/(p-1), rounded to float, against
// printed values (real part, imaginary part; "" for a part printed as 0).
void check_rader_spectrum(int p, const std::vector<std::pair<const char*, const char*>>& printed);

// The lane constant (1, 0, 0, 0), named "unit".
TableEntry rader_complex_unit();

// The transform of length p: loads, both inner DFTs and the spectrum
// products; the bins of the result are the output indices.
LaneBins rader_complex_f32(FourLane& F, int p, const RaderInnerForms& inner);

// ------------------------------------------- the frame of every RaderComplex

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

// One RaderComplex kernel in FourLaneSplit:
//   a[q] = x[g^q mod p], loaded as the first inner DFT asks, x[0] after it;
//   A = the first inner DFT of a;
//   X[0] = A[0..3]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), both products formed;
//   Y[k] = A[k]*C[k] with the rows above;
//   Y[0] = x[0]*1 + Y[0] (x0_first; else Y[0] + x[0]*1);
//   Z = the second inner DFT on the products, which carry the bins of A;
//   X[g^m mod p] = Z[m].
struct RaderFrame {
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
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
LaneBins rader_frame_f32(FourLane& F, int p, const RaderFrame& f);

}  // namespace qfxgen

#endif
