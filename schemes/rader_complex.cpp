#include "rader_complex.h"

#include <stdexcept>

#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

}  // namespace

std::vector<int> rader_order(int p) {
  const int g = smallest_primitive_root(p);
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

namespace {

// Bins of the first inner DFT's output vectors.
// (run on a scratch graph with the module constants `known`).
std::vector<std::array<int, 4>> first_bins(int p, const RaderInnerForms& inner, const std::vector<TableEntry>& known) {
  Graph g;
  g.io = Prec::F32;
  g.inputs = 2 * p;
  g.outputs = 2 * p;
  for (const TableEntry& e : known) g.add_entry(e);
  FourLane F(g);
  return inner.first(F, loads(F, std::vector<int>(p - 1, 0))).bin;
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

std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir, const RaderInnerForms& inner,
                                              const std::vector<TableEntry>& module_constants) {
  const int n = p - 1;
  std::vector<TableEntry> t;
  const std::vector<std::array<int, 4>> bins = first_bins(p, inner, module_constants);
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

LaneBins rader_complex_f32(FourLane& F, int p, const RaderInnerForms& inner) {
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order.
  LaneBins a = inner.first(F, loads(F, e));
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
  // Second inner DFT; its output m is X[g^m mod p].
  LaneBins z = inner.second(F, y);
  LaneBins out;
  out.v.push_back(X0);
  out.bin.push_back({0, -1, -1, -1});
  for (size_t i = 0; i < z.v.size(); ++i) {
    out.v.push_back(z.v[i]);
    std::array<int, 4> b;
    for (int l = 0; l < 4; ++l) b[l] = z.bin[i][l] < 0 ? -1 : e[z.bin[i][l]];
    out.bin.push_back(b);
  }
  return out;
}

}  // namespace qfxgen
