/*
 * Builds the single-precision prime-length transform as a configuration of rader_frame_f32,
 * together with helpers that let a second inner DFT start from the vectors the first one
 * delivered. Those helpers find vectors by their bin labels rather than by position, so labels and
 * vectors must be moved together. The spectrum table and the transform take their row names from
 * one function and their bin order from the same first inner DFT, which keeps row i paired with
 * vector i. The check functions compare printed constants with computed ones and throw on a
 * mismatch.
 */
#include "rader_prime_nested.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// The equal sizes and the used flags together make the result a permutation. A bin listed twice
// therefore needs two vectors that start with it, and otherwise the search runs off the end and
// throws.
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

// The lambda keeps its own copy of the vectors and labels, so the source may outlive the argument.
// A request must match all four lanes in order, including the -1 entries of empty lanes.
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
  // A negative re marks the zero vector as not made yet; the first block creates it from its u[0]
  // and later blocks reuse it.
  V4 zero{-1, -1};
  for (int b = 0; b < blocks; ++b) {
    std::vector<V4> z(q);
    // Lane l of this input holds bin 4b + l + p*k2, and the lookup needs only lane 0. With p = 6,
    // b = 1 and k2 = 2 it asks for bin 16.
    for (int k2 = 0; k2 < q; ++k2) z[k2] = at(4 * b + p * k2);
    std::vector<V4> u = ch.second(F, z);
    if (static_cast<int>(u.size()) != q) throw std::runtime_error("reversed four-lane chain: module count");
    for (int m1 = 0; m1 < q; ++m1) {
      if (m1 == 0) {
        // The twiddle for m1 = 0 is 1, so a full block needs no product. With p = 6, block 0 is
        // full and block 1 (8 > 6) has unused lanes, which is where the mask applies.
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
      // The transpose swaps the roles: lanes held k1 and now hold m1, so row l belongs to k1 = 4b
      // + l.
      for (int l = 0; l < 4; ++l) t[g][4 * b + l] = tr[l];
    }
  }
  LaneBins out;
  for (int g = 0; g < groups; ++g) {
    // The rows are padded to a multiple of four; for p = 6 there are eight, and the last two carry
    // no k1 and are dropped.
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

// Rows "C<i>re", "C0nim", "C<i>im".
RaderRows nested_rows() {
  RaderRows r;
  r.neg = "nim";
  return r;
}

}  // namespace

std::vector<TableEntry> rader_nested_spectrum(int p, Direction dir, const RaderNestedForms& inner,
                                              const std::vector<TableEntry>& module_constants) {
  return rader_spectrum_rows(p, dir, rader_first_bins(p, inner.first, module_constants), {}, nested_rows());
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
    // The tolerance is half a unit of the last printed decimal: "-0.25" has two decimals and may
    // differ by 0.005.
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
  RaderFrame f;
  f.first = inner.first;
  f.second = inner.second;
  f.rows = nested_rows();
  f.neg_constant_second = true;
  return rader_frame_f32(F, p, f);
}

}  // namespace qfxgen
