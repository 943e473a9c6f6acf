/*
 * Builds the operation graph of a prime-length transform in four-lane vectors, and the float table
 * it multiplies by. rader_complex_f32 runs the frame's first inner DFT, multiplies the results by
 * named spectrum constants, adds x[0] to bin 0 and runs the second inner DFT. The table comes from
 * the same frame: a trial run of the first DFT gives the lane layout, which decides the contents
 * and names of the spectrum rows. Each frame builder pairs a first DFT with a second one that
 * accepts its layout, and set_rader_complex ties frame, table and transform together.
 */
#include "schemes/rader_complex.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "gen/frame.h"

namespace qfxgen {

// Table writer and kernel both call this, so a change of format reaches both sides at once. Empty
// lanes (-1) are left out: bins {0, 4, -1, -1} with part re give "re C[0,4]", while without
// by_bins vector 0 gives "C0re".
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
    // A non-empty order moves rows within the table but not their names, which keep the vector's
    // own index i: with {1, 0} the rows of C1 come before those of C0.
    const size_t i = order.empty() ? j : static_cast<size_t>(order.at(j));
    const std::array<int, 4>& b = bins.at(i);
    TableEntry re{rows.name(i, b, "re"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry im{rows.name(i, b, "im"), EntryKind::F32x4, {0, 0, 0, 0}};
    TableEntry neg{rows.name(i, b, rows.neg), EntryKind::F32x4, {0, 0, 0, 0}};
    bool has_zero = false;
    for (int l = 0; l < 4; ++l) {
      const int k = b[l];
      if (k < 0) continue;
      // The post-increment tests the count before this use, so a bin met a second time throws; k
      // >= n is tested first and keeps the index inside seen.
      if (k >= n || seen[k]++) throw std::runtime_error("Rader spectrum: bin " + std::to_string(k) + " out of place");
      has_zero = has_zero || k == 0;
      // The conjugate kernel sequence turns C[k] into (-1)^k*C[k].
      const float sign = (dir == Direction::Inverse && k % 2 == 1) ? -1.0f : 1.0f;
      // Adding +0.0f turns a -0.0, which sign * 0 can give, into +0.0 and leaves other values
      // unchanged.
      const float r = sign * rader_spectrum_f32(p, k, false, 1, n) + 0.0f;
      const float m = sign * rader_spectrum_f32(p, k, true, 1, n) + 0.0f;
      re.value[l] = r;
      im.value[l] = m;
      // With m = +0.0, -m is -0.0 and stays so under neg_zero, while -m + 0.0f gives +0.0.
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

LaneBins rader_complex_f32(FourLane& F, int p, const RaderFrame& f) {
  Graph& g = F.graph();
  const std::vector<int> e = rader_order(p);
  // First inner DFT of the inputs in Rader order; x[0] is read after it.
  const LaneBins a = instance(g, "first inner transform of length " + std::to_string(p - 1) + ", inputs in Rader order",
                              [&] { return f.first(F, loads(F, e)); });
  // Below, index 0 stands for the vector of bin 0: its lane 0 gives X[0], it takes the negated row
  // and it receives x[0]. A frame with another vector order has to be refused here.
  if (a.bin.empty() || a.bin[0][0] != 0) throw std::runtime_error("RaderComplex: bin 0 is not in lane 0 of the first vector");
  const V4 x0 = F.load({0, -1, -1, -1});
  const V4 x0u = F.mul(x0, "unit");
  // A[0] is the sum of x[1] to x[p-1], so adding x[0] gives the whole sum X[0]; unit clears the
  // other three bins of a.v[0].
  const V4 X0 = F.add(F.mul(a.v[0], "unit"), x0u);
  name_value(g, X0, "X0");
  // The spectrum products, one vector pair of four bins at a time.
  const int products = g.open_region("spectrum products");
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
      // All four products are made before either sum. ns holds -Im C, so the real part is a sum: A
      // = 2 + 3i and C = 5 + 7i give 2*5 + 3*(-7) = -11.
      const int rc = g.mul(A.re, c), in = g.mul(A.im, ns), rs = g.mul(A.re, s), ic = g.mul(A.im, c);
      y.v.push_back(V4{g.add(rc, in), g.add(rs, ic)});
    } else {
      y.v.push_back(F.twiddle(A, re, im));
    }
  }
  g.close_region(products);
  // x[0] into bin 0 (+0.0 into the other lanes): it reaches every output of
  // the second inner DFT.
  y.v[0] = f.x0_first ? F.add(x0u, y.v[0]) : F.add(y.v[0], x0u);
  // Second inner DFT on the products where they stand; output m is X[g^m].
  const LaneBins z = instance(g, "second inner transform of length " + std::to_string(p - 1) + ", outputs X[g^m]",
                              [&] { return f.second(F, y); });
  LaneBins out;
  out.v.push_back(X0);
  out.bin.push_back({0, -1, -1, -1});
  for (size_t i = 0; i < z.v.size(); ++i) {
    out.v.push_back(z.v[i]);
    std::array<int, 4> b;
    // e turns exponent m into output index g^m mod p: for p = 7 and g = 3 it is 1, 3, 2, 6, 4, 5,
    // so m = 3 delivers X[6]. Empty lanes stay -1 and must not reach e.at, which would throw.
    for (int l = 0; l < 4; ++l) b[l] = z.bin[i][l] < 0 ? -1 : e.at(z.bin[i][l]);
    out.bin.push_back(b);
  }
  return out;
}

// Only the bins of the result matter, so each of the p - 1 inputs is loaded from index 0 and the
// graph is dropped on return. The known entries go in before the first DFT runs, as it may name
// them.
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

std::vector<TableEntry> rader_complex_spectrum(int p, Direction dir, const RaderFrame& f,
                                              const std::vector<TableEntry>& module_constants) {
  return rader_spectrum_rows(p, dir, rader_first_bins(p, f.first, module_constants), {}, f.rows);
}

TableEntry rader_complex_unit() { return {"unit", EntryKind::F32x4, {1.0, 0.0, 0.0, 0.0}}; }

void check_rader_spectrum_values(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed) {
  for (const auto& [k, re, im] : printed) {
    const std::string what = "C[" + std::to_string(k) + "] of " + std::to_string(p);
    printed_f32(what + " (real part)", rader_spectrum_f32(p, k, false, 1, p - 1), *re ? re : "0");
    printed_f32(what + " (imaginary part)", rader_spectrum_f32(p, k, true, 1, p - 1), *im ? im : "0");
  }
}

void check_rader_spectrum(int p, const std::vector<std::pair<const char*, const char*>>& printed) {
  if (static_cast<int>(printed.size()) != p - 1) throw std::runtime_error("RaderComplex: spectrum table size");
  std::vector<std::tuple<int, const char*, const char*>> bins;
  for (int k = 0; k < p - 1; ++k) bins.emplace_back(k, printed[k].first, printed[k].second);
  check_rader_spectrum_values(p, bins);
}

void check_rader_spectrum_decimals(int p, const std::vector<std::tuple<int, const char*, const char*>>& printed) {
  auto check = [p](int k, bool imag, const std::string& text) {
    const std::string t = text.empty() ? "0" : text;
    const size_t dot = t.find('.');
    // The tolerance is half a unit of the last printed decimal: "0.125" has 3 decimals and may
    // differ by up to 0.0005.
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

LaneBins four_lane_cooley_tukey_backwards(FourLane& F, const FourLaneChain& ch, const std::vector<V4>& y) {
  const int p = ch.p, q = ch.q, n = ch.n, blocks = (p + 3) / 4;
  // After the transpose k1 runs over the lanes of one vector, hence q <= 4. For p = 6, q = 3 there
  // are 2 blocks and 6 input vectors, and block 1 holds only c = 4 and 5.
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
      // The twiddle of k1 = 0 is 1, so a full block needs no product; a partial one takes the mask
      // instead.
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
  // The capture copies the vectors, so the source may outlive the argument. Lanes must match in
  // order, including the -1 of empty ones.
  return [held](const std::array<int, 4>& lanes) {
    for (size_t i = 0; i < held.v.size(); ++i)
      if (held.bin[i] == lanes) return held.v[i];
    throw std::runtime_error("held lanes: no vector holds the bins asked for");
  };
}

LaneBins lane_bins_in_order(const LaneBins& r, const std::vector<int>& lane0) {
  if (lane0.size() != r.v.size()) throw std::runtime_error("lane_bins_in_order: one bin per vector");
  LaneBins out;
  // Marking vectors as used keeps one from being taken twice; with the equal sizes checked above,
  // the result is a permutation of r.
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

LaneBins four_lane_cooley_tukey_reversed(FourLane& F, const FourLaneChain& ch, const LaneBins& y) {
  const int p = ch.p, q = ch.q;
  if (p * q != ch.n) throw std::runtime_error("reversed four-lane chain: n is not p*q");
  const int blocks = (p + 3) / 4, groups = (q + 3) / 4;
  // Vectors are found by lane 0 alone, so the order of y is free. For p = 6, q = 5, block 1 reads
  // the vectors of bins 4, 10, 16, 22 and 28.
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
  // Negative ids mark the zero vector as not made yet; it is created from the first u[0] and
  // shared by the later blocks.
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
    // The transposes fill 4*blocks slots, of which those from p on are padding: with p = 6, two of
    // the 8 are left out.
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

// Factors, modules and roots change places, while the lane groups are supplied by the caller. Used
// as the second DFT of a frame, the form has to ask for the first one's output vectors, or
// held_lanes throws.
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

RaderFrame rader_complex_chain_frame(const FourLaneChain& ch, const std::vector<int>& lane0) {
  RaderFrame f;
  f.first = [ch, lane0](FourLane& F, const LaneSource& in) {
    // The source changes with each call, so it is set on a copy; ch stays as captured, and the
    // frame can run on the scratch graph and again for the kernel.
    FourLaneChain c = ch;
    c.source = in;
    // A non-empty lane0 also fixes the number i in the row names, and has to begin with 0, since
    // rader_complex_f32 wants bin 0 in the first vector.
    if (lane0.empty()) return four_lane_cooley_tukey(F, c);
    return lane_bins_in_order(four_lane_cooley_tukey(F, c), lane0);
  };
  f.second = [ch](FourLane& F, const LaneBins& y) { return four_lane_cooley_tukey_reversed(F, ch, y); };
  f.rows.neg = "nim";
  f.neg_constant_second = true;
  return f;
}

void set_rader_complex(ComplexKernel& d, const RaderFrame& f) {
  const int p = d.length();
  // The rows are complete before the loop starts, so appending to d.constants does not disturb the
  // table being read. A second call would append them again.
  for (const TableEntry& e : rader_complex_spectrum(p, d.dir(), f, d.constants)) d.constants.push_back(e);
  d.four_lane = {d.scheme, d.length(), [p, f](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, p, f);
  }};
}

RaderFrame rader_complex_backwards_frame(const FourLaneChain& ch) {
  RaderFrame f;
  f.rows = RaderRows{true, "negim", true};
  f.x0_first = false;
  f.products_per_part = true;
  f.first = [ch](FourLane& F, const LaneSource& in) {
    FourLaneChain c = ch;
    c.source = in;
    return four_lane_cooley_tukey(F, c);
  };
  // Only the vectors are passed on, so they have to stand in the chain's own output order; their
  // bins are not compared.
  f.second = [ch](FourLane& F, const LaneBins& y) { return four_lane_cooley_tukey_backwards(F, ch, y.v); };
  return f;
}

RaderFrame rader_complex_good_thomas_frame(const GoodThomasForm& f, const GoodThomasForm& r) {
  RaderFrame frame;
  // Both DFTs run forward for either direction of the kernel, since the direction enters only
  // through the signs of the spectrum rows.
  frame.first = [f](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, f, Direction::Forward); };
  frame.second = [r](FourLane& F, const LaneBins& y) { return good_thomas_f32(F, held_lanes(y), r, Direction::Forward); };
  frame.rows.neg = "neg";
  return frame;
}

}  // namespace qfxgen
