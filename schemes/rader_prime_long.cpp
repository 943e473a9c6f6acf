#include "rader_prime_long.h"

#include <stdexcept>
#include <string>

#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

LaneSource held_lanes(const LaneBins& held) {
  return [held](const std::array<int, 4>& lanes) {
    for (size_t i = 0; i < held.v.size(); ++i)
      if (held.bin[i] == lanes) return held.v[i];
    std::string want;
    for (int l : lanes) want += " " + std::to_string(l);
    throw std::runtime_error("RaderComplex: no held vector has the bins" + want);
  };
}

GoodThomasForm reversed_good_thomas(const GoodThomasForm& f, std::vector<std::vector<int>> columns,
                                    std::vector<std::vector<int>> rows) {
  GoodThomasForm r;
  r.f1 = f.f2;
  r.f2 = f.f1;
  r.first = f.second;
  r.second = f.first;
  r.root1 = f.root2;
  r.root2 = f.root1;
  r.columns = std::move(columns);
  r.rows = std::move(rows);
  return r;
}

std::vector<std::array<int, 4>> rader_long_bins(int p, const RaderLongForms& inner,
                                                const std::vector<TableEntry>& known) {
  Graph g;
  g.io = Prec::F32;
  g.inputs = 2 * p;
  g.outputs = 2 * p;
  for (const TableEntry& e : known) g.add_entry(e);
  FourLane F(g);
  return inner.first(F, loads(F, std::vector<int>(p - 1, 0))).bin;
}

std::vector<TableEntry> rader_long_spectrum(int p, Direction dir, const std::vector<std::array<int, 4>>& bins,
                                            const std::vector<int>& order) {
  const int n = p - 1;
  std::vector<TableEntry> t;
  std::vector<int> seen(n, 0);
  for (int i : order) {
    const std::string id = "C" + std::to_string(i);
    TableEntry re{id + "re", EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{id + "im", EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry neg{id + "neg", EntryKind::F32x4, {0, 0, 0, 0}};
    bool zero_bin = false;
    for (int l = 0; l < 4; ++l) {
      const int k = bins.at(i)[l];
      if (k < 0) continue;
      ++seen.at(k);
      zero_bin = zero_bin || k == 0;
      // The conjugate kernel sequence turns C[k] into (-1)^k*C[k]; an exact
      // zero part stays +0.0, also negated.
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      re.value[l] = sign * rader_spectrum_f32(p, k, false, 1, n) + 0.0f;
      im.value[l] = sign * rader_spectrum_f32(p, k, true, 1, n) + 0.0f;
      neg.value[l] = -static_cast<float>(im.value[l]) + 0.0f;
    }
    t.push_back(re);
    if (zero_bin) t.push_back(neg);
    t.push_back(im);
  }
  for (int k = 0; k < n; ++k)
    if (seen[k] != 1) throw std::runtime_error("RaderComplex: bin " + std::to_string(k) + " not in one spectrum lane");
  return t;
}

LaneBins rader_complex_long_f32(FourLane& F, int p, const RaderLongForms& inner) {
  Graph& g = F.graph();
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order; x[0] is read after it.
  const LaneBins a = inner.first(F, loads(F, e));
  if (a.bin[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0 of the first vector");
  const V4 x0 = F.load({0, -1, -1, -1});
  const V4 x0u = F.mul(x0, "unit");
  const V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  // Spectrum products, then x[0] into bin 0.
  LaneBins y;
  y.bin = a.bin;
  for (size_t i = 0; i < a.v.size(); ++i) {
    const std::string id = "C" + std::to_string(i);
    if (i == 0) {
      const int c = g.constant(id + "re"), s = g.constant(id + "im"), ns = g.constant(id + "neg");
      const int rc = g.mul(a.v[i].re, c), in = g.mul(a.v[i].im, ns), rs = g.mul(a.v[i].re, s),
                ic = g.mul(a.v[i].im, c);
      y.v.push_back(V4{g.add(rc, in), g.add(rs, ic)});
    } else {
      y.v.push_back(F.twiddle(a.v[i], id + "re", id + "im"));
    }
  }
  y.v[0] = F.add(x0u, y.v[0]);
  // Second inner DFT on the products where they stand; output m is X[g^m].
  const LaneBins z = inner.second(F, held_lanes(y));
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
