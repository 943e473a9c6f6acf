// FourLaneSplit: the single-precision complex kernels of length 6 and more
// keep the real parts and the imaginary parts of up to four complex values in
// two separate four-lane vectors, one value per lane. A recipe in this layout
// loads, transforms and stores whole lane groups; the operations below are
// the vector steps the kernels are made of.
#ifndef QFX_SCHEMES_FOUR_LANE_H
#define QFX_SCHEMES_FOUR_LANE_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gen/ir.h"

namespace qfxgen {

// Four complex values: lane j of `re` and of `im` is value j.
struct V4 {
  int re = -1;
  int im = -1;
};

class FourLane {
 public:
  explicit FourLane(Graph& g) : g_(g) {}

  // Lanes j = 0..3 take input elements e[j] (-1: the lane holds zero). The
  // elements are read as 64-bit (re, im) pairs, two to a 128-bit vector (one
  // 128-bit load where e[1] = e[0] + 1), and split by even and odd lanes.
  V4 load(std::array<int, 4> e);
  // The same lanes as load(), read as an aligned 16-byte path can: a run of
  // consecutive elements e[0], e[0] + 1, ... that starts at an odd element
  // (in the middle of a 16-byte block) reads its middle pair with one 16-byte
  // load and its first and fourth elements as 8-byte pairs, then regroups the
  // lanes; any other lane group is read as by load().
  V4 load_aligned(std::array<int, 4> e);

  V4 add(V4 a, V4 b);
  V4 sub(V4 a, V4 b);
  // a + sign*i*b, the product by i folded into the additions:
  // sign > 0: (a.re - b.im, a.im + b.re); sign < 0: (a.re + b.im, a.im - b.re).
  V4 add_i(V4 a, V4 b, int sign);
  // Both parts times the four-lane constant `entry`.
  V4 mul(V4 a, const std::string& entry);
  // The twiddle step: re' = re*Cw - im*Sw, im' = re*Sw + im*Cw, the four
  // products first; lanes whose factor is 1 are multiplied like the others.
  V4 twiddle(V4 a, const std::string& cw, const std::string& sw);
  // 4x4 transposes of the real and of the imaginary vectors of four groups:
  // lane j of result i is lane i of group j.
  std::array<V4, 4> transpose(const std::array<V4, 4>& v);
  // Any regrouping of lanes of two groups: lane i = sel[i] < 4 ? a[sel[i]] :
  // b[sel[i] - 4]; -1 gives zero. Exact.
  V4 select(V4 a, V4 b, std::array<int16_t, 4> sel);

  // Re-interleaves the lanes into (re, im) pairs, multiplies each pair vector
  // by the scale in all four lanes and writes lane j to output element e[j]
  // (-1: lane not stored).
  void store_scaled(V4 v, std::array<int, 4> e);

  Graph& graph() { return g_; }

 private:
  int pair_load(int e0, int e1);
  int scale();
  Graph& g_;
  int scale_ = -1;
};

// Four-lane vectors and the bin (or output index) held by each lane, -1 for
// a lane that holds no value (zero): what a module or a kernel's transform
// returns; the kernel frame stores it.
struct LaneBins {
  std::vector<V4> v;
  std::vector<std::array<int, 4>> bin;
};

// The same values with every bin b renamed out(b).
template <class Map>
LaneBins mapped(LaneBins r, Map out) {
  for (auto& b : r.bin)
    for (int& k : b)
      if (k >= 0) k = out(k);
  return r;
}

// A vector of zeros.
V4 zero_v4(FourLane& F, V4 any);

// The input of a module's first stage: lanes j = 0..3 take the module's
// inputs i[j] (-1: zero). From memory (loads of the elements that the
// module's inputs stand for) or from values a kernel already holds.
using LaneSource = std::function<V4(const std::array<int, 4>&)>;
// Input i of the module is element elements[i] of src.
LaneSource loads(FourLane& F, std::vector<int> elements);
// Input i is element i of src, read by FourLane::load_aligned.
LaneSource aligned_loads(FourLane& F);
// Input i is element i of src, read only by whole aligned 16-byte blocks
// (elements 2m, 2m + 1; every block lies within the n elements of src):
// a lane group of consecutive elements from an even element is two blocks;
// one from an odd element takes the blocks around it and regroups the
// pairs; a single element in lane 0 (other lanes -1) takes its block and
// leaves +0.0 in the lanes 1..3.
LaneSource aligned_blocks(FourLane& F);

}  // namespace qfxgen

#endif
