#include "rader_prime.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {

std::string rader_prime_spectrum_name(const std::array<int, 4>& bins, const std::string& part) {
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

std::vector<TableEntry> rader_prime_spectrum_f32(int p, Direction dir, const std::vector<std::array<int, 4>>& groups) {
  const int n = p - 1;
  std::vector<int> seen(n, 0);
  std::vector<TableEntry> t;
  for (const std::array<int, 4>& bins : groups) {
    TableEntry re{rader_prime_spectrum_name(bins, "re"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{rader_prime_spectrum_name(bins, "im"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry negim{rader_prime_spectrum_name(bins, "negim"), EntryKind::F32x4, {0, 0, 0, 0}};
    bool has_zero = false;
    for (int l = 0; l < 4; ++l) {
      const int k = bins[l];
      if (k < 0) continue;
      if (k >= n || seen[k]++) throw std::runtime_error("Rader spectrum: bin " + std::to_string(k) + " out of place");
      has_zero = has_zero || k == 0;
      // The conjugate kernel sequence turns C[k] into (-1)^k*C[k].
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      const float r = sign * rader_spectrum_f32(p, k, false, 1, n) + 0.0f;
      const float i = sign * rader_spectrum_f32(p, k, true, 1, n) + 0.0f;
      re.value[l] = r;
      im.value[l] = i;
      negim.value[l] = -i;
    }
    t.push_back(re);
    if (has_zero) t.push_back(negim);
    t.push_back(im);
  }
  for (int k = 0; k < n; ++k)
    if (seen[k] != 1) throw std::runtime_error("Rader spectrum: bin " + std::to_string(k) + " missing");
  return t;
}

LaneBins rader_prime_f32(FourLane& F, int p, const RaderInnerForms& inner) {
  Graph& g = F.graph();
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order.
  const LaneBins a = inner.first(F, loads(F, e));
  if (a.bin.empty() || a.bin[0][0] != 0) throw std::runtime_error("Rader frame: bin 0 is not in lane 0 of the first vector");
  // x[0], the last element read: X[0] = A[0..3]*unit + x[0]*unit in lane 0.
  const V4 x0 = F.load({0, -1, -1, -1});
  const V4 x0u = F.mul(x0, "unit");
  const V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  // The spectrum products, four bins to a vector pair.
  std::vector<V4> y;
  for (size_t i = 0; i < a.v.size(); ++i) {
    const std::array<int, 4>& bins = a.bin[i];
    const int cre = g.constant(rader_prime_spectrum_name(bins, "re"));
    const int cim = g.constant(rader_prime_spectrum_name(bins, "im"));
    const V4 A = a.v[i];
    if (i == 0) {
      const int cneg = g.constant(rader_prime_spectrum_name(bins, "negim"));
      y.push_back(V4{g.add(g.mul(A.re, cre), g.mul(A.im, cneg)), g.add(g.mul(A.re, cim), g.mul(A.im, cre))});
    } else {
      y.push_back(V4{g.sub(g.mul(A.re, cre), g.mul(A.im, cim)), g.add(g.mul(A.re, cim), g.mul(A.im, cre))});
    }
  }
  // x[0] into bin 0 (+0.0 into the other lanes).
  y[0] = F.add(y[0], x0u);
  // Second inner DFT on the layout of the first; its output m is X[g^m].
  const LaneBins z = inner.second(F, y);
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

LaneBins four_lane_cooley_tukey_backwards(FourLane& F, const FourLaneChain& ch, const std::vector<V4>& y) {
  const int p = ch.p, q = ch.q, n = ch.n, blocks = (p + 3) / 4;
  if (p * q != n || q > 4) throw std::runtime_error("backward four-lane chain: needs n = p*q with q <= 4");
  if (static_cast<int>(y.size()) != blocks * q) throw std::runtime_error("backward four-lane chain: wrong input count");
  std::vector<V4> s(p);
  for (int b = 0; b < blocks; ++b) {
    // Stage 1 in every lane c = 4b + l: the q-point module over k2.
    std::vector<V4> in(y.begin() + b * q, y.begin() + (b + 1) * q);
    std::vector<V4> t = ch.second(F, in);
    if (static_cast<int>(t.size()) != q) throw std::runtime_error("backward four-lane chain: module gives the wrong count");
    // Twiddles w_n^(c*k1), lanes c.
    for (int k1 = 0; k1 < q; ++k1) {
      if (k1 == 0) {
        if (4 * b + 4 > p) t[0] = F.mul(t[0], ch.mask);
        continue;
      }
      const auto r = ch.rows(k1, b);
      t[k1] = F.twiddle(t[k1], r.first, r.second);
    }
    // Transpose: one vector per c with lanes k1.
    std::array<V4, 4> blk;
    const V4 zero = zero_v4(F, t[0]);
    for (int l = 0; l < 4; ++l) blk[l] = l < q ? t[l] : zero;
    const std::array<V4, 4> tr = F.transpose(blk);
    for (int l = 0; l < 4; ++l)
      if (4 * b + l < p) s[4 * b + l] = tr[l];
  }
  // Stage 2 in every lane k1: the p-point module over c.
  const std::vector<V4> z = ch.first(F, s);
  if (static_cast<int>(z.size()) != p) throw std::runtime_error("backward four-lane chain: module gives the wrong count");
  LaneBins out;
  for (int k2 = 0; k2 < p; ++k2) {
    std::array<int, 4> bins{{-1, -1, -1, -1}};
    for (int l = 0; l < q; ++l) bins[l] = l + q * k2;
    out.v.push_back(z[k2]);
    out.bin.push_back(bins);
  }
  return out;
}

LaneSource held_lanes(const LaneBins& held) {
  return [held](const std::array<int, 4>& lanes) {
    for (size_t i = 0; i < held.v.size(); ++i)
      if (held.bin[i] == lanes) return held.v[i];
    throw std::runtime_error("held lanes: no vector holds the bins asked for");
  };
}

}  // namespace qfxgen
