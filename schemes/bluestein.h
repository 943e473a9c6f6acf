// Bluestein: the chirp-z evaluation of a DFT of prime length N in
// single precision (FourLaneSplit). With a chirp c[n] for which
// c[n]*c[k]*conj(c[k - n]) = exp(sigma*2*pi*i*n*k/N), the transform is
//   a[n] = c[n]*x[n]                         (pre-chirp)
//   A    = DFT_M(a), unscaled                (first transform)
//   Y[j] = H[j]*A[j]                         (filter product, 1/M inside H)
//   y    = DFT_M'(Y), unscaled, y[0..N]      (second transform, other root)
//   X[k] = s*c[k]*y[k]                       (post-chirp, then the scale)
// where H is the spectrum over M >= 2N - 1 points of the even filter
// b[m] = conj(c[m]), b[M - m] = conj(c[m]) (m < N), zero between. The forward
// chirp is exp(-2*pi*i*h*n^2/N) with h the inverse of 2 modulo N (period N);
// the inverse chirp exp(+i*pi*n^2/N) (period 2N). Every complex product is
// re = Re u*Re v - Im u*Im v, im = Re v*Im u + Im v*Re u, four rounded
// products first; nothing is computed in double precision.
//
// The scheme is written once over N, M and the pair of M-point transforms:
// the transforms (modules/bluestein/length_096.cpp, length_128.cpp) fix their
// constants, the placement of the spectrum in lane pairs and their stages.
#ifndef QFX_SCHEMES_BLUESTEIN_H
#define QFX_SCHEMES_BLUESTEIN_H

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "gen/ir.h"
#include "gen/kernel.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/module.h"
#include "algebra/signed.h"

namespace qfxgen {

// ------------------------------------------------------------ constants

// Transform constants in the order of first use; an entry whose four values
// (bit for bit) an entry already stored holds is not stored again, and its
// name then refers to that entry.
class LanePool {
 public:
  void add(const std::string& name, std::array<float, 4> v);
  void splat(const std::string& name, float v) { add(name, {{v, v, v, v}}); }
  // The stored entry that holds the values of `name`.
  const std::string& at(const std::string& name) const;
  const std::vector<TableEntry>& entries() const { return entries_; }
  // Entries from here on go to the second block.
  void next_block() { blocks_.push_back(entries_.size()); }
  std::vector<TableEntry> block(size_t i) const;

 private:
  std::vector<TableEntry> entries_;
  std::vector<size_t> blocks_{0};
  std::map<std::string, std::string> alias_;
};

// cos(2*pi*r/q) + 0.0, the float nearest to the exact value (+0.0 for zero).
float cos_f32(long r, long q);
float sin_f32(long r, long q);
// A twiddle row of an M-point transform: lane l holds cos or sign*sin of
// 2*pi*c*(4*block + l)/M.
std::array<float, 4> twiddle_row(int m, int c, int block, bool sine, int sign);

// ------------------------------------------------------------ the scheme

// What each M-point transform takes: the pairs it runs on, and the pool of
// the kernel's transform constants, through which it names them.
struct BluesteinPairs {
  const LanePool& pool;
  const std::vector<V4>& pairs;
};
// The first transform, a module of length M: from the pairs of a (natural
// order, lane l of pair g holds a[4g + l]) to the pairs of A, each with its
// bins.
struct BluesteinFirstForm : ModuleForm<FourLane, BluesteinPairs, LaneBins> {};
// The second transform, a module of length M: from the pairs of Y in the
// order of the spectrum to the pairs of y in natural order (y[0] ..
// y[4*ceil(N/4) - 1]).
struct BluesteinSecondForm : ModuleForm<FourLane, BluesteinPairs, std::vector<V4>> {};

// The pair of M-point transforms of one kernel.
struct BluesteinTransforms {
  LanePool pool;  // blocks: 0 before the filter table, 1 after it
  // The bins of each pair of the spectrum, in the order of the filter table.
  std::vector<std::array<int, 4>> spectrum;
  Module<BluesteinFirstForm> first;
  Module<BluesteinSecondForm> second;
};

struct BluesteinForm {
  int n = 0;  // the prime length
  int m = 0;  // the convolution length
  Direction dir = Direction::Forward;
};

// The chirp c[k] (re, im) as floats, and the filter spectrum H[j].
std::array<float, 2> bluestein_chirp(const BluesteinForm& f, int k);
std::array<float, 2> bluestein_filter(const BluesteinForm& f, int j);

// The constant table in order: the chirp pairs ("chirpC<g>", "chirpS<g>"),
// the transforms' first block, the filter pairs ("filterR<i>", "filterI<i>")
// in the order of T.spectrum, the transforms' second block.
std::vector<TableEntry> bluestein_table(const BluesteinForm& f, const BluesteinTransforms& T);

// The computation from the loads to the post-chirp; the kernel frame scales
// and stores the returned pairs (lane N is not stored).
LaneBins bluestein(FourLane& F, const BluesteinForm& f, const BluesteinTransforms& T);

// Values a kernel's documentation prints: (index, {real part, imaginary part}).
using PrintedComplex = std::vector<std::pair<int, std::array<const char*, 2>>>;

// The single-precision kernel of the form: its table, the printed chirp and
// filter values checked against the computed ones, the scale values after
// the table.
struct BluesteinDecl {
  BluesteinForm form;
  BluesteinTransforms transforms;
  std::string scheme;
  Paths paths = Paths::UnalignedTwin;
  PrintedComplex printed_chirp, printed_filter;
  std::string printed_rsqrt, printed_recip;
};
ComplexKernel bluestein_kernel(const BluesteinDecl& d);

}  // namespace qfxgen

#endif
