#include "rader_prime_nested.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

LaneBins lane_bins_in_order(const LaneBins& r, const std::vector<int>& lane0) {
  if (lane0.size() != r.v.size()) throw std::runtime_error("lane_bins_in_order: one bin per vector");
  LaneBins out;
  std::vector<bool> used(r.v.size(), false);
  for (int b : lane0) {
    size_t i = 0;
    while (i < r.v.size() && (used[i] || r.bin[i][0] != b)) ++i;
    if (i == r.v.size()) throw std::runtime_error("lane_bins_in_order: no vector with bin " + std::to_string(b));
    used[i] = true;
    out.v.push_back(r.v[i]);
    out.bin.push_back(r.bin[i]);
  }
  return out;
}

LaneSource held_values(const LaneBins& held) {
  return [held](const std::array<int, 4>& e) {
    for (size_t i = 0; i < held.v.size(); ++i)
      if (held.bin[i] == e) return held.v[i];
    throw std::runtime_error("held_values: no vector holds the requested lanes");
  };
}

LaneBins four_lane_cooley_tukey_reversed(FourLane& F, const FourLaneChain& ch, const LaneBins& y) {
  const int p = ch.p, q = ch.q;
  if (p * q != ch.n) throw std::runtime_error("reversed four-lane chain: n is not p*q");
  const int blocks = (p + 3) / 4, groups = (q + 3) / 4;
  std::map<int, V4> by_bin;  // lane-0 bin -> vector
  for (size_t i = 0; i < y.v.size(); ++i) by_bin[y.bin[i][0]] = y.v[i];
  auto at = [&](int bin) {
    auto it = by_bin.find(bin);
    if (it == by_bin.end()) throw std::runtime_error("reversed four-lane chain: no vector of bin " + std::to_string(bin));
    return it->second;
  };
  // t[g][k1]: after the transposes, the vector of k1 whose lane l holds
  // m1 = 4*g + l.
  std::vector<std::vector<V4>> t(groups, std::vector<V4>(4 * blocks));
  V4 zero{-1, -1};
  for (int b = 0; b < blocks; ++b) {
    std::vector<V4> z(q);
    for (int k2 = 0; k2 < q; ++k2) z[k2] = at(4 * b + p * k2);
    std::vector<V4> u = ch.second(F, z);
    if (static_cast<int>(u.size()) != q) throw std::runtime_error("reversed four-lane chain: module count");
    for (int m1 = 0; m1 < q; ++m1) {
      if (m1 == 0) {
        if (4 * b + 4 > p && !ch.mask.empty()) u[0] = F.mul(u[0], ch.mask);
        continue;
      }
      auto r = ch.rows(m1, b);
      u[m1] = F.twiddle(u[m1], r.first, r.second);
    }
    if (zero.re < 0) zero = zero_v4(F, u[0]);
    for (int g = 0; g < groups; ++g) {
      std::array<V4, 4> blk;
      for (int l = 0; l < 4; ++l) blk[l] = 4 * g + l < q ? u[4 * g + l] : zero;
      std::array<V4, 4> tr = F.transpose(blk);
      for (int l = 0; l < 4; ++l) t[g][4 * b + l] = tr[l];
    }
  }
  LaneBins out;
  for (int g = 0; g < groups; ++g) {
    std::vector<V4> v(t[g].begin(), t[g].begin() + p);
    std::vector<V4> x = ch.first(F, v);
    if (static_cast<int>(x.size()) != p) throw std::runtime_error("reversed four-lane chain: module count");
    for (int m2 = 0; m2 < p; ++m2) {
      std::array<int, 4> e{{-1, -1, -1, -1}};
      for (int l = 0; l < 4; ++l)
        if (4 * g + l < q) e[l] = 4 * g + l + q * m2;
      out.v.push_back(x[m2]);
      out.bin.push_back(e);
    }
  }
  return out;
}

namespace {

// Bins of the first inner DFT's result vectors (run on a scratch graph with
// the module constants `known`).
std::vector<std::array<int, 4>> first_bins(int p, const RaderNestedForms& inner, const std::vector<TableEntry>& known) {
  Graph g;
  g.io = Prec::F32;
  g.inputs = 2 * p;
  g.outputs = 2 * p;
  for (const TableEntry& e : known) g.add_entry(e);
  FourLane F(g);
  return inner.first(F, loads(F, std::vector<int>(p - 1, 0))).bin;
}

std::string row(size_t i, const char* part) { return "C" + std::to_string(i) + part; }

}  // namespace

std::vector<TableEntry> rader_nested_spectrum(int p, Direction dir, const RaderNestedForms& inner,
                                              const std::vector<TableEntry>& module_constants) {
  const int n = p - 1;
  const std::vector<std::array<int, 4>> bins = first_bins(p, inner, module_constants);
  if (bins.empty() || bins[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0 of the first vector");
  std::vector<TableEntry> t;
  for (size_t i = 0; i < bins.size(); ++i) {
    TableEntry re{row(i, "re"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry nim{row(i, "nim"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{row(i, "im"), EntryKind::F32x4, {0, 0, 0, 0}};
    for (int l = 0; l < 4; ++l) {
      const int k = bins[i][l];
      if (k < 0) continue;
      // The conjugate kernel sequence turns C[k] into (-1)^k*C[k]; an exact
      // zero part stays +0.0 in every row.
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      const float r = rader_spectrum_f32(p, k, false, 1, n), m = rader_spectrum_f32(p, k, true, 1, n);
      re.value[l] = sign * r + 0.0f;
      im.value[l] = sign * m + 0.0f;
      nim.value[l] = -(sign * m) + 0.0f;
    }
    t.push_back(re);
    if (i == 0) t.push_back(nim);
    t.push_back(im);
  }
  return t;
}

void check_rader_spectrum_values(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed) {
  for (const auto& [k, re, im] : printed) {
    const std::string what = "C[" + std::to_string(k) + "] of " + std::to_string(p);
    printed_f32(what + " (real part)", rader_spectrum_f32(p, k, false, 1, p - 1), *re ? re : "0");
    printed_f32(what + " (imaginary part)", rader_spectrum_f32(p, k, true, 1, p - 1), *im ? im : "0");
  }
}

void check_rader_spectrum_decimals(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed) {
  auto check = [p](int k, bool imag, const std::string& text) {
    const std::string t = text.empty() ? "0" : text;
    const size_t dot = t.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    const double v = rader_spectrum_f64(p, k, imag, 1, p - 1);
    if (std::fabs(v - parse_printed(t)) > 0.5 * std::pow(10.0, -decimals))
      throw std::runtime_error("C[" + std::to_string(k) + "] of " + std::to_string(p) + (imag ? " (imaginary part)" : " (real part)") +
                               ": printed " + t + ", computed " + shortest(v));
  };
  for (const auto& [k, re, im] : printed) {
    check(k, false, re);
    check(k, true, im);
  }
}

LaneBins rader_nested_f32(FourLane& F, int p, const RaderNestedForms& inner) {
  Graph& g = F.graph();
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order; x[0] is read after it.
  LaneBins a = inner.first(F, loads(F, e));
  if (a.bin[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0");
  V4 x0 = F.load({0, -1, -1, -1});
  V4 x0u = F.mul(x0, "unit");
  V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  // Spectrum products; the group of bin 0 adds the product with -Im C.
  LaneBins y = a;
  for (size_t i = 0; i < a.v.size(); ++i) {
    if (i == 0) {
      const int c = g.constant(row(0, "re")), nc = g.constant(row(0, "nim")), s = g.constant(row(0, "im"));
      const int rc = g.mul(a.v[0].re, c), in = g.mul(a.v[0].im, nc), rs = g.mul(a.v[0].re, s),
                ic = g.mul(a.v[0].im, c);
      y.v[0] = V4{g.add(rc, in), g.add(rs, ic)};
    } else {
      y.v[i] = F.twiddle(a.v[i], row(i, "re"), row(i, "im"));
    }
  }
  // x[0] into bin 0: it reaches every output of the second inner DFT.
  y.v[0] = F.add(x0u, y.v[0]);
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
