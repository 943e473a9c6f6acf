// The frame of the single-precision Rader prime kernels (RaderComplex_p with
// inner DFTs of length p - 1 in the forms of the library's own kernels), in
// FourLaneSplit:
//   a[q] = x[g^q mod p], loaded one 8-byte element at a time, x[0] last;
//   A = the first inner DFT of a (the single-precision kernel of length p - 1
//       without its scale);
//   X[0] = A[0..3]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), both products formed;
//   Y[k] = A[k]*C[k] for every bin, four products and two additions per
//       vector pair: Re Y = Re A*Re C - Im A*Im C, Im Y = Re A*Im C + Im A*Re C,
//       except that the vector holding bin 0 forms Re Y = Re A*Re C +
//       Im A*(-Im C) from a stored negated row;
//   Y[0] += x[0]*(1, 0, 0, 0);
//   Z = the second inner DFT of Y, taken in the layout in which the first
//       delivered A; X[g^m mod p] = Z[m].
// C[k] = B[k]/(p - 1), B the DFT of length p - 1 of exp(-2*pi*i*g^(-q)/p);
// the inverse kernels use (-1)^k*C[k] (the conjugate kernel sequence) and
// are otherwise the forward kernels operation for operation. The frame is
// rader_frame_f32 (schemes/rader_complex.h): rows named by their bins, the
// negated zero kept -0.0, Y[0] + x[0]*1, each part with its own products.
//
// Also here: the second inner DFT of the CooleyTukey forms, the first one's
// chain run backwards on its output layout (CooleyTukey_4x4 again for 17,
// CooleyTukey_3x6 after CooleyTukey_6x3 for 19), and a lane source over
// vectors a kernel holds (GoodThomas forms as second inner DFTs).
#ifndef QFX_SCHEMES_RADER_PRIME_H
#define QFX_SCHEMES_RADER_PRIME_H

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "algebra/layouts.h"
#include "schemes/rader_complex.h"

namespace qfxgen {

// Table entries of the spectrum for the bin groups of the first inner DFT's
// output vectors (one group per vector, -1 for a lane without a bin), in
// the order given: for each group its real parts and its imaginary parts;
// the group holding bin 0 has its negated imaginary parts between the two.
// A part that is exactly zero is +0.0 (negated: -0.0, so that the product
// equals the one by the plain part, subtracted); a lane without a bin +0.0.
std::vector<TableEntry> rader_prime_spectrum_f32(int p, Direction dir, const std::vector<std::array<int, 4>>& groups);

// The table name of a group's part ("re", "im" or "negim").
std::string rader_prime_spectrum_name(const std::array<int, 4>& bins, const std::string& part);

// The transform of length p in the frame above; the bins of the result are
// the output indices. The table must hold rader_complex_unit() and the
// spectrum of every output vector of the first inner DFT.
LaneBins rader_prime_f32(FourLane& F, int p, const RaderInnerForms& inner);

// The chain ch (as four_lane_cooley_tukey runs it, p x q with q <= 4) run
// backwards as a forward DFT of length n on values held in its output
// layout: y[b*q + k2] holds bin 4b + l + p*k2 in lane l (l < p - 4b, other
// lanes zero). In every lane c = 4b + l the q-point module (ch.second) over
// k2; output k1 of lane c times w_n^(c*k1) from the chain's rows (k1 = 0 of
// a block that is not full times its mask); 4x4 transposes into one vector
// per c with lanes k1 (lanes from q on zero); the p-point module (ch.first)
// over c. Output k1 + q*k2 ends in vector k2, lane k1.
LaneBins four_lane_cooley_tukey_backwards(FourLane& F, const FourLaneChain& ch, const std::vector<V4>& y);

// A lane source over vectors held with their bins: the lanes asked for must
// be exactly the bins of one held vector, which is returned.
LaneSource held_lanes(const LaneBins& held);

}  // namespace qfxgen

#endif
