/*
 * Sets up the single-precision Rader kernel of a prime: it fills a RaderFrame from the caller's
 * two inner DFTs and lets rader_frame_f32 run it. The spectrum table, the name lookup and the
 * frame all take their row settings from prime_rows(), so table and kernel agree on names. The two
 * remaining functions serve second inner DFTs, which start from vectors already held in the first
 * one's output layout.
 */
#include "rader_prime.h"

#include <stdexcept>


namespace qfxgen {

namespace {

// Rows named by their bins, the negated zero kept -0.0.
RaderRows prime_rows() {
  RaderRows r;
  r.by_bins = true;
  r.neg = "negim";
  r.neg_zero = true;
  return r;
}

}  // namespace

std::string rader_prime_spectrum_name(const std::array<int, 4>& bins, const std::string& part) {
  return prime_rows().name(0, bins, part);
}

std::vector<TableEntry> rader_prime_spectrum_f32(int p, Direction dir, const std::vector<std::array<int, 4>>& groups) {
  return rader_spectrum_rows(p, dir, groups, {}, prime_rows());
}

LaneBins rader_prime_f32(FourLane& F, int p, const RaderInnerForms& inner) {
  RaderFrame f;
  f.first = inner.first;
  // Only the vectors go on, without their bins, so inner.second must itself assume the lane order
  // that inner.first delivers.
  f.second = [second = inner.second](FourLane& F, const LaneBins& y) { return second(F, y.v); };
  f.rows = prime_rows();
  f.x0_first = false;
  f.products_per_part = true;
  return rader_frame_f32(F, p, f);
}

LaneBins four_lane_cooley_tukey_backwards(FourLane& F, const FourLaneChain& ch, const std::vector<V4>& y) {
  // blocks is p/4 rounded up: p = 6, q = 3 gives 2 blocks and 6 input vectors, the second block
  // using only lanes c = 4 and 5.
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
    // Lanes past p are dropped: for p = 6 block 1 stores s[4] and s[5] only.
    for (int l = 0; l < 4; ++l)
      if (4 * b + l < p) s[4 * b + l] = tr[l];
  }
  // Stage 2 in every lane k1: the p-point module over c.
  const std::vector<V4> z = ch.first(F, s);
  if (static_cast<int>(z.size()) != p) throw std::runtime_error("backward four-lane chain: module gives the wrong count");
  LaneBins out;
  for (int k2 = 0; k2 < p; ++k2) {
    std::array<int, 4> bins{{-1, -1, -1, -1}};
    // For q = 3, vector k2 = 2 gets bins 6, 7, 8 and keeps -1 in lane 3.
    for (int l = 0; l < q; ++l) bins[l] = l + q * k2;
    out.v.push_back(z[k2]);
    out.bin.push_back(bins);
  }
  return out;
}

LaneSource held_lanes(const LaneBins& held) {
  // The capture is a copy, so the source stays valid after the argument is gone.
  return [held](const std::array<int, 4>& lanes) {
    for (size_t i = 0; i < held.v.size(); ++i)
      if (held.bin[i] == lanes) return held.v[i];
    throw std::runtime_error("held lanes: no vector holds the bins asked for");
  };
}

}  // namespace qfxgen
