#include "rader_complex.h"

#include <stdexcept>

#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

std::vector<int> rader_order(int p) {
  const int g = smallest_primitive_root(p);
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

template <size_t M>
std::array<int, M> first_n(const std::vector<int>& v) {
  std::array<int, M> a;
  for (size_t i = 0; i < M; ++i) a[i] = v.at(i);
  return a;
}

// The first inner DFT on a[q] = x[e[q]]: the single-precision kernel form of
// length p - 1. Only the lane layout of its outputs (the bins) is needed for
// the spectrum table; `F` may then be null.
LaneBins first_dft(FourLane* F, int p, const GoodThomasConsts32& c) {
  const std::vector<int> e = rader_order(p);
  switch (p) {
    case 7: return good_thomas_2x3_f32(*F, first_n<6>(e), c);
    case 11: return good_thomas_5x2_f32(*F, first_n<10>(e), c);
    case 13: return good_thomas_4x3_f32(*F, first_n<12>(e), c);
  }
  throw std::runtime_error("RaderComplex: no first inner DFT for p = " + std::to_string(p));
}

// Bins of the first inner DFT's output vectors for p.
std::vector<std::array<int, 4>> first_bins(int p) {
  Graph g;
  g.io = Prec::F32;
  g.inputs = 2 * p;
  g.outputs = 2 * p;
  for (const char* n : {"h", "s", "c1", "c2", "s1", "s2"}) g.add_entry({n, EntryKind::F32x4, {0, 0, 0, 0}});
  FourLane F(g);
  GoodThomasConsts32 c{"h", "s", "c1", "c2", "s1", "s2"};
  return first_dft(&F, p, c).bin;
}

}  // namespace

void check_rader_spectrum(int p, const std::vector<std::pair<const char*, const char*>>& printed) {
  if (static_cast<int>(printed.size()) != p - 1) throw std::runtime_error("RaderComplex: spectrum table size");
  for (int k = 0; k < p - 1; ++k) {
    const std::string what = "C[" + std::to_string(k) + "] of " + std::to_string(p);
    const float re = rader_spectrum_f32(p, k, false, 1, p - 1), im = rader_spectrum_f32(p, k, true, 1, p - 1);
    printed_f32(what + " (real part)", re, *printed[k].first ? printed[k].first : "0");
    printed_f32(what + " (imaginary part)", im, *printed[k].second ? printed[k].second : "0");
  }
}

TableEntry rader_complex_unit() { return {"unit", EntryKind::F32x4, {1.0, 0.0, 0.0, 0.0}}; }

std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir) {
  const int n = p - 1;
  std::vector<TableEntry> t;
  const std::vector<std::array<int, 4>> bins = first_bins(p);
  for (size_t i = 0; i < bins.size(); ++i) {
    TableEntry re{"C" + std::to_string(i) + "re", EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{"C" + std::to_string(i) + "im", EntryKind::F32x4, {0, 0, 0, 0}};
    for (int l = 0; l < 4; ++l) {
      const int k = bins[i][l];
      if (k < 0) continue;
      // The conjugate root turns C[k] into (-1)^k*C[k]; a zero part stays +0.
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      re.value[l] = sign * rader_spectrum_f32(p, k, false, 1, n) + 0.0f;
      im.value[l] = sign * rader_spectrum_f32(p, k, true, 1, n) + 0.0f;
    }
    t.push_back(re);
    t.push_back(im);
  }
  return t;
}

void rader_complex_f32(FourLane& F, int p, const GoodThomasConsts32& c) {
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order.
  LaneBins a = first_dft(&F, p, c);
  // X[0] = A[0]*1 + x[0]*1 in lane 0 (bin 0 is lane 0 of the first vector).
  if (a.bin[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0");
  V4 x0 = F.load({0, -1, -1, -1});
  V4 x0u = F.mul(x0, "unit");
  V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  // Spectrum products, then x[0] into bin 0.
  std::vector<V4> y;
  for (size_t i = 0; i < a.v.size(); ++i)
    y.push_back(F.twiddle(a.v[i], "C" + std::to_string(i) + "re", "C" + std::to_string(i) + "im"));
  y[0] = F.add(x0u, y[0]);
  // Second inner DFT: the stages of the first in the reverse order.
  LaneBins z;
  switch (p) {
    case 7: z = good_thomas_3x2_f32(F, {y[0], y[1], y[2]}, c); break;
    case 11: z = good_thomas_2x5_f32(F, {y[0], y[1], y[2], y[3]}, c); break;
    case 13: z = good_thomas_3x4_f32(F, {y[0], y[1], y[2]}, c); break;
    default: throw std::runtime_error("RaderComplex: no second inner DFT for p = " + std::to_string(p));
  }
  F.store_scaled(X0, {0, -1, -1, -1});
  store_bins(F, z, [&](int m) { return e[m]; });
}

}  // namespace qfxgen
