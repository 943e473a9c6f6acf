#include "rader_complex.h"

#include <stdexcept>

#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<int> rader_order(int p) {
  const int g = smallest_primitive_root(p);
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

std::vector<std::array<int, 4>> rader_first_bins(int p, const std::function<LaneBins(FourLane&, const LaneSource&)>& first,
                                                 const std::vector<TableEntry>& known) {
  Graph g;
  g.io = Prec::F32;
  g.inputs = 2 * p;
  g.outputs = 2 * p;
  for (const TableEntry& e : known) g.add_entry(e);
  FourLane F(g);
  return first(F, loads(F, std::vector<int>(p - 1, 0))).bin;
}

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

namespace {

// The rows of the frames whose products are all complex products.
const RaderRows plain_rows{};

}  // namespace

std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir, const RaderInnerForms& inner,
                                              const std::vector<TableEntry>& module_constants) {
  return rader_spectrum_rows(p, dir, rader_first_bins(p, inner.first, module_constants), {}, plain_rows);
}

LaneBins rader_complex_f32(FourLane& F, int p, const RaderInnerForms& inner) {
  RaderFrame f;
  f.first = inner.first;
  f.second = [second = inner.second](FourLane& F, const LaneBins& y) { return second(F, y.v); };
  f.rows = plain_rows;
  return rader_frame_f32(F, p, f);
}

std::string RaderRows::name(size_t i, const std::array<int, 4>& bins, const std::string& part) const {
  if (!by_bins) return "C" + std::to_string(i) + part;
  std::string s = part + " C[";
  bool first = true;
  for (int k : bins) {
    if (k < 0) continue;
    if (!first) s += ",";
    s += std::to_string(k);
    first = false;
  }
  return s + "]";
}

std::vector<TableEntry> rader_spectrum_rows(int p, Direction dir, const std::vector<std::array<int, 4>>& bins,
                                            const std::vector<int>& order, const RaderRows& rows) {
  const int n = p - 1;
  std::vector<int> seen(n, 0);
  std::vector<TableEntry> t;
  for (size_t j = 0; j < bins.size(); ++j) {
    const size_t i = order.empty() ? j : static_cast<size_t>(order.at(j));
    const std::array<int, 4>& b = bins.at(i);
    TableEntry re{rows.name(i, b, "re"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{rows.name(i, b, "im"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry neg{rows.name(i, b, rows.neg), EntryKind::F32x4, {0, 0, 0, 0}};
    bool has_zero = false;
    for (int l = 0; l < 4; ++l) {
      const int k = b[l];
      if (k < 0) continue;
      if (k >= n || seen[k]++) throw std::runtime_error("Rader spectrum: bin " + std::to_string(k) + " out of place");
      has_zero = has_zero || k == 0;
      // The conjugate kernel sequence turns C[k] into (-1)^k*C[k].
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      const float r = sign * rader_spectrum_f32(p, k, false, 1, n) + 0.0f;
      const float m = sign * rader_spectrum_f32(p, k, true, 1, n) + 0.0f;
      re.value[l] = r;
      im.value[l] = m;
      neg.value[l] = rows.neg_zero ? -m : -m + 0.0f;
    }
    t.push_back(re);
    if (has_zero && !rows.neg.empty()) t.push_back(neg);
    t.push_back(im);
  }
  for (int k = 0; k < n; ++k)
    if (seen[k] != 1) throw std::runtime_error("Rader spectrum: bin " + std::to_string(k) + " missing");
  return t;
}

LaneBins rader_frame_f32(FourLane& F, int p, const RaderFrame& f) {
  Graph& g = F.graph();
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order; x[0] is read after it.
  const LaneBins a = f.first(F, loads(F, e));
  if (a.bin.empty() || a.bin[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0 of the first vector");
  const V4 x0 = F.load({0, -1, -1, -1});
  const V4 x0u = F.mul(x0, "unit");
  const V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  // The spectrum products, one vector pair of four bins at a time.
  LaneBins y;
  y.bin = a.bin;
  for (size_t i = 0; i < a.v.size(); ++i) {
    const V4 A = a.v[i];
    const std::string re = f.rows.name(i, a.bin[i], "re"), im = f.rows.name(i, a.bin[i], "im");
    const bool neg = i == 0 && !f.rows.neg.empty();
    if (f.products_per_part) {
      const int cre = g.constant(re);
      const int cim = g.constant(im);
      if (neg) {
        const int cneg = g.constant(f.rows.name(i, a.bin[i], f.rows.neg));
        y.v.push_back(V4{g.add(g.mul(A.re, cre), g.mul(A.im, cneg)), g.add(g.mul(A.re, cim), g.mul(A.im, cre))});
      } else {
        y.v.push_back(V4{g.sub(g.mul(A.re, cre), g.mul(A.im, cim)), g.add(g.mul(A.re, cim), g.mul(A.im, cre))});
      }
    } else if (neg) {
      int c, s, ns;
      if (f.neg_constant_second) {
        c = g.constant(re);
        ns = g.constant(f.rows.name(i, a.bin[i], f.rows.neg));
        s = g.constant(im);
      } else {
        c = g.constant(re);
        s = g.constant(im);
        ns = g.constant(f.rows.name(i, a.bin[i], f.rows.neg));
      }
      const int rc = g.mul(A.re, c), in = g.mul(A.im, ns), rs = g.mul(A.re, s), ic = g.mul(A.im, c);
      y.v.push_back(V4{g.add(rc, in), g.add(rs, ic)});
    } else {
      y.v.push_back(F.twiddle(A, re, im));
    }
  }
  // x[0] into bin 0 (+0.0 into the other lanes): it reaches every output of
  // the second inner DFT.
  y.v[0] = f.x0_first ? F.add(x0u, y.v[0]) : F.add(y.v[0], x0u);
  // Second inner DFT on the products where they stand; output m is X[g^m].
  const LaneBins z = f.second(F, y);
  LaneBins out;
  out.v.push_back(X0);
  out.bin.push_back({0, -1, -1, -1});
  for (size_t i = 0; i < z.v.size(); ++i) {
    out.v.push_back(z.v[i]);
    std::array<int, 4> b;
    for (int l = 0; l < 4; ++l) b[l] = z.bin[i][l] < 0 ? -1 : e.at(z.bin[i][l]);
    out.bin.push_back(b);
  }
  return out;
}

}  // namespace qfxgen
