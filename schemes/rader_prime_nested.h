// RaderComplex over composite inner DFTs of length p - 1 (the single-precision
// prime kernels whose convolution length is a composite with a kernel form of
// its own, 40 and 42):
//   a[q] = x[g^q mod p]; A = the first inner DFT (the form of the library's
//   single-precision kernel of length p - 1, unscaled, on values in
//   registers); X[0] = A[0]*1 + x[0]*1 in lane 0 (lane constant (1, 0, 0, 0),
//   both products formed); Y[k] = A[k]*C[k], one complex product per bin
//   group, the group of bin 0 from three rows Re C, -Im C, Im C
//   (Re Y = Re A*Re C + Im A*(-Im C)), every other group from Re C, Im C
//   (Re Y = Re A*Re C - Im A*Im C); Y[0] = x[0]*1 + Y[0]; Z = the second inner
//   DFT (a forward DFT again, the first's modules in another stage order) on
//   the bin groups as the first leaves them; X[g^m mod p] = Z[m].
// C = B/(p - 1) is the kernel spectrum, rounded once to float; the inverse
// kernels hold (-1)^k*C[k] and are otherwise the forward kernels. The frame
// is rader_frame_f32 (schemes/rader_complex.h) with the row "C0nim".
#ifndef QFX_SCHEMES_RADER_PRIME_NESTED_H
#define QFX_SCHEMES_RADER_PRIME_NESTED_H

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The two inner DFTs: the first on the inputs in Rader order (input q of
// the source is a[q]), its result vectors in the order of the kernel's
// spectrum rows; the second on the spectrum products, which carry the bins
// of the first's result.
struct RaderNestedForms {
  std::function<LaneBins(FourLane&, const LaneSource&)> first;
  std::function<LaneBins(FourLane&, const LaneBins&)> second;
};

// The vectors of `r` reordered: the vector whose lane 0 holds bin lane0[i]
// comes i-th (every vector listed once).
LaneBins lane_bins_in_order(const LaneBins& r, const std::vector<int>& lane0);

// Values a kernel already holds as the input of a module's first stage: a
// request for the inputs e is answered by the vector of `held` whose lanes
// hold exactly those bins (no data moves).
LaneSource held_values(const LaneBins& held);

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

// The spectrum rows of one direction for the first inner DFT's result
// vectors: "C0re", "C0nim", "C0im" for the vector of bin 0, then "C<i>re",
// "C<i>im" (lanes without a bin +0.0; an exact zero part +0.0 in both
// directions). `module_constants`: the entries the first inner DFT names.
std::vector<TableEntry> rader_nested_spectrum(int p, Direction dir, const RaderNestedForms& inner,
                                              const std::vector<TableEntry>& module_constants);

// Checks printed forward spectrum values C[k] (bin, real part, imaginary
// part; "" for a part printed as 0) against the computed ones.
void check_rader_spectrum_values(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed);
// The same for values printed to fewer digits than a float holds: the
// exact part (as a double) must round to the printed decimals.
void check_rader_spectrum_decimals(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed);

// The transform of length p; the bins of the result are the output indices.
// The lane constant (1, 0, 0, 0) is the entry "unit" (rader_complex_unit).
LaneBins rader_nested_f32(FourLane& F, int p, const RaderNestedForms& inner);

}  // namespace qfxgen

#endif
