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
// (-1)^k*C[k]), each part the float nearest to the exact value.
#ifndef QFX_SCHEMES_RADER_PRIME_LONG_H
#define QFX_SCHEMES_RADER_PRIME_LONG_H

#include <array>
#include <functional>
#include <vector>

#include "schemes/complex_kernel.h"
#include "schemes/four_lane.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// The two inner DFTs of length p - 1: the first on a (its input q is
// a[q]), the second on the products (its input k is Y[k], taken from the
// vectors the first delivered).
struct RaderLongForms {
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
  std::function<LaneBins(FourLane&, const LaneSource&)> second;
};

// A LaneSource over vectors a kernel already holds: every request must ask
// for exactly the bins of one held vector, lane for lane (no data moves).
LaneSource held_lanes(const LaneBins& held);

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

}  // namespace qfxgen

#endif
