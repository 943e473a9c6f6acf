#include "good_thomas.h"

#include <stdexcept>

#include "schemes/butterflies.h"

namespace qfxgen {

TableEntry lanes4(const std::string& name, float v) { return {name, EntryKind::F32x4, {v, v, v, v}}; }


namespace {

SymmetricConsts three_point(const GoodThomasConsts32& c) { return SymmetricConsts{{c.half}, {c.sin3}, {}}; }
SymmetricConsts five_point(const GoodThomasConsts32& c) {
  return SymmetricConsts{{c.cos1, c.cos2}, {c.sin1, c.sin2}, {}};
}

std::array<V4, 3> ds3_f32(FourLane& F, std::array<V4, 3> y, const GoodThomasConsts32& c, int r) {
  return direct_symmetric_3(F, y, three_point(c), SineForm::Real, r, Direction::Forward);
}
std::array<V4, 5> ds5_f32(FourLane& F, std::array<V4, 5> y, const GoodThomasConsts32& c) {
  return direct_symmetric_5(F, y, five_point(c), SineForm::Real, ZeroSum::PairsFirst, 2, Direction::Forward);
}

// Lanes 0 and 1 of four vectors as two vectors: (a0, b0, c0, d0) and
// (a1, b1, c1, d1).
std::array<V4, 2> transpose_low2(FourLane& F, const std::array<V4, 4>& z) {
  V4 lo01 = F.select(z[0], z[1], {{0, 4, 1, 5}});
  V4 lo23 = F.select(z[2], z[3], {{0, 4, 1, 5}});
  return {F.select(lo01, lo23, {{0, 1, 4, 5}}), F.select(lo01, lo23, {{2, 3, 6, 7}})};
}

}  // namespace

LaneBins good_thomas_2x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c) {
  // Stage 1: the 2-point modules n2 = 0, 1, 2 in lanes 0..2.
  V4 a = in({0, 2, 4, -1});
  V4 b = in({3, 5, 1, -1});
  V4 sum = F.add(a, b), diff = F.sub(a, b);
  // Rows (sum_j, diff_j, 0, 0): lane k1 of row j is input j of module k1.
  V4 lo = F.select(sum, diff, {{0, 4, 1, 5}});
  V4 hi = F.select(sum, diff, {{2, 6, 3, 7}});
  std::array<V4, 3> rows{F.select(lo, lo, {{0, 1, -1, -1}}), F.select(lo, lo, {{2, 3, -1, -1}}), hi};
  // Stage 2: 3-point modules with the root w3^2.
  std::array<V4, 3> z = ds3_f32(F, rows, c, 2);
  LaneBins out;
  for (int k2 = 0; k2 < 3; ++k2) {
    out.v.push_back(z[k2]);
    out.bin.push_back({good_index(0, k2, 2, 3), good_index(1, k2, 2, 3), -1, -1});
  }
  return out;
}

LaneBins good_thomas_5x2_f32(FourLane& F, const LaneSource& src, const GoodThomasConsts32& c) {
  // Stage 1: the 5-point modules n2 = 0, 1 in lanes 0 and 1; vector m holds
  // input m of both.
  std::array<V4, 5> in;
  for (int m = 0; m < 5; ++m) in[m] = src({good_index(m, 0, 5, 2), good_index(m, 1, 5, 2), -1, -1});
  std::array<V4, 5> z = ds5_f32(F, in, c);
  // Lane k1 of t[n2] is output k1 of module n2 (k1 = 0..3); k1 = 4 apart.
  std::array<V4, 2> t = transpose_low2(F, {z[0], z[1], z[2], z[3]});
  V4 p0 = F.select(z[4], z[4], {{0, 2, -1, -1}});
  V4 p1 = F.select(z[4], z[4], {{1, 3, -1, -1}});
  // Stage 2: the 2-point modules.
  LaneBins out;
  out.v = {F.add(t[0], t[1]), F.add(p0, p1), F.sub(t[0], t[1]), F.sub(p0, p1)};
  for (int k2 = 0; k2 < 2; ++k2) {
    out.bin.push_back({good_index(0, k2, 5, 2), good_index(1, k2, 5, 2), good_index(2, k2, 5, 2),
                       good_index(3, k2, 5, 2)});
    out.bin.push_back({good_index(4, k2, 5, 2), -1, -1, -1});
  }
  return out;
}

LaneBins good_thomas_4x3_f32(FourLane& F, const LaneSource& src, const GoodThomasConsts32& c) {
  // Stage 1: the 4-point modules n2 = 0, 1, 2 in lanes 0..2.
  std::array<V4, 4> in;
  for (int m = 0; m < 4; ++m)
    in[m] = src({good_index(m, 0, 4, 3), good_index(m, 1, 4, 3), good_index(m, 2, 4, 3), -1});
  std::array<V4, 4> z = butterflies_4(F, in, 3);
  // Lane k1 of t[n2] is output k1 of module n2.
  std::array<V4, 4> t = F.transpose(z);
  // Stage 2: 3-point modules with the root w3 in lanes k1 = 0..3.
  std::array<V4, 3> w = ds3_f32(F, {t[0], t[1], t[2]}, c, 1);
  LaneBins out;
  for (int k2 = 0; k2 < 3; ++k2) {
    out.v.push_back(w[k2]);
    out.bin.push_back({good_index(0, k2, 4, 3), good_index(1, k2, 4, 3), good_index(2, k2, 4, 3),
                       good_index(3, k2, 4, 3)});
  }
  return out;
}

LaneBins good_thomas_3x2_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c) {
  // Stage 1: 3-point modules with the root w3^2 in lanes n2 = 0, 1.
  std::array<V4, 3> z = ds3_f32(F, y, c, 2);
  // Lane k1 of u (v) is output k1 of module 0 (1); lane 3 stays zero.
  V4 lo = F.select(z[0], z[1], {{0, 4, 1, 5}});
  V4 u = F.select(lo, z[2], {{0, 1, 4, 6}});
  V4 v = F.select(lo, z[2], {{2, 3, 5, 7}});
  // Stage 2: the 2-point modules.
  LaneBins out;
  out.v = {F.add(u, v), F.sub(u, v)};
  for (int k2 = 0; k2 < 2; ++k2)
    out.bin.push_back({good_index(0, k2, 3, 2), good_index(1, k2, 3, 2), good_index(2, k2, 3, 2), -1});
  return out;
}

LaneBins good_thomas_2x5_f32(FourLane& F, const std::array<V4, 4>& y, const GoodThomasConsts32& c) {
  // Stage 1: the 2-point modules n2 = 0..3 in the lanes of (y0, y2) and
  // n2 = 4 in lane 0 of (y1, y3).
  V4 s = F.add(y[0], y[2]), d = F.sub(y[0], y[2]);
  V4 s4 = F.add(y[1], y[3]), d4 = F.sub(y[1], y[3]);
  // Input n2 of the two 5-point modules: (s_n2, d_n2, 0, 0).
  V4 lo = F.select(s, d, {{0, 4, 1, 5}});
  V4 hi = F.select(s, d, {{2, 6, 3, 7}});
  std::array<V4, 5> in{F.select(lo, lo, {{0, 1, -1, -1}}), F.select(lo, lo, {{2, 3, -1, -1}}),
                       F.select(hi, hi, {{0, 1, -1, -1}}), F.select(hi, hi, {{2, 3, -1, -1}}),
                       F.select(s4, d4, {{0, 4, 1, 5}})};
  // Stage 2: 5-point modules with the root w5^2, lane k1.
  std::array<V4, 5> z = ds5_f32(F, in, c);
  LaneBins out;
  for (int k2 = 0; k2 < 5; ++k2) {
    out.v.push_back(z[k2]);
    out.bin.push_back({good_index(0, k2, 2, 5), good_index(1, k2, 2, 5), -1, -1});
  }
  return out;
}

LaneBins good_thomas_3x4_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c) {
  // Stage 1: 3-point modules with the root w3 in lanes n2 = 0..3.
  std::array<V4, 3> z = ds3_f32(F, y, c, 1);
  // Lane k1 of t[n2] is output k1 of module n2; lane 3 stays zero.
  std::array<V4, 4> t = F.transpose({z[0], z[1], z[2], zero_v4(F, z[0])});
  // Stage 2: 4-point modules with the root +i in lanes k1 = 0..2.
  std::array<V4, 4> w = butterflies_4(F, t, 3);
  LaneBins out;
  for (int k2 = 0; k2 < 4; ++k2) {
    out.v.push_back(w[k2]);
    out.bin.push_back({good_index(0, k2, 3, 4), good_index(1, k2, 3, 4), good_index(2, k2, 3, 4), -1});
  }
  return out;
}

std::vector<CVal> good_thomas_2x3_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& isin, Direction dir) {
  std::array<CVal, 3> a, b;
  for (int n2 = 0; n2 < 3; ++n2) {
    a[n2] = L.add(x[good_index(0, n2, 2, 3)], x[good_index(1, n2, 2, 3)]);
    b[n2] = L.sub(x[good_index(0, n2, 2, 3)], x[good_index(1, n2, 2, 3)]);
  }
  const SymmetricConsts c{{half}, {}, {isin}};
  std::array<std::array<CVal, 3>, 2> z{direct_symmetric_3(L, a, c, SineForm::SignedPair, 2, dir),
                                       direct_symmetric_3(L, b, c, SineForm::SignedPair, 2, dir)};
  std::vector<CVal> out(6);
  for (int k1 = 0; k1 < 2; ++k1)
    for (int k2 = 0; k2 < 3; ++k2) out[good_index(k1, k2, 2, 3)] = z[k1][k2];
  return out;
}

std::vector<CVal> good_thomas_5x2_f64(ComplexLayout& L, const std::vector<CVal>& x, const Winograd5Consts& c) {
  std::array<CVal, 5> g0, g1;
  for (int m = 0; m < 5; ++m) {
    g0[m] = x[good_index(m, 0, 5, 2)];
    g1[m] = x[good_index(m, 1, 5, 2)];
  }
  const Winograd5Parts a = rader_winograd_5(L, g0, c), b = rader_winograd_5(L, g1, c);
  std::vector<CVal> X(10);
  X[0] = L.add(a.z0, b.z0);
  X[5] = L.sub(a.z0, b.z0);
  // X[k], X[10-k] = R +/- i*K for the like-valued sums and differences.
  auto pair = [&](int k, CVal r, CVal q, int sign) {
    X[k] = L.add_i(r, q, sign);
    X[10 - k] = L.add_i(r, q, -sign);
  };
  pair(1, L.sub(a.m_plus, b.m_plus), L.sub(a.e, b.e), -1);
  pair(2, L.add(a.m_minus, b.m_minus), L.add(a.f, b.f), +1);
  pair(3, L.sub(a.m_minus, b.m_minus), L.sub(a.f, b.f), -1);
  pair(4, L.add(a.m_plus, b.m_plus), L.add(a.e, b.e), +1);
  return X;
}

std::vector<CVal> good_thomas_3x4_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& sin) {
  const SymmetricConsts c{{half}, {sin}, {}};
  std::array<CVal, 4> z0, p, q;
  for (int n2 = 0; n2 < 4; ++n2) {
    std::array<CVal, 3> y{x[good_index(0, n2, 3, 4)], x[good_index(1, n2, 3, 4)], x[good_index(2, n2, 3, 4)]};
    SymmetricParts<CVal> P =
        symmetric_parts(L, std::vector<CVal>(y.begin(), y.end()), direct_form_3(SineForm::Real), form_constants(c));
    z0[n2] = P.y0;
    p[n2] = P.a[0];
    q[n2] = P.b[0];
  }
  std::vector<CVal> X(12);
  // k1 = 0: the 4-point module with the root +i on the Z0_j.
  std::array<CVal, 4> col0 = butterflies_4(L, z0, 3);
  for (int k2 = 0; k2 < 4; ++k2) X[good_index(0, k2, 3, 4)] = col0[k2];
  // k1 = 1 and 2 on the sums and differences of P and of Q.
  CVal p02 = L.add(p[0], p[2]), p13 = L.add(p[1], p[3]), pd02 = L.sub(p[0], p[2]), pd13 = L.sub(p[1], p[3]);
  CVal q02 = L.add(q[0], q[2]), q13 = L.add(q[1], q[3]), qd02 = L.sub(q[0], q[2]), qd13 = L.sub(q[1], q[3]);
  auto pair = [&](int k, int partner, CVal r, CVal s, int sign) {
    X[k] = L.add_i(r, s, sign);
    X[partner] = L.add_i(r, s, -sign);
  };
  pair(4, 8, L.add(p02, p13), L.add(q02, q13), -1);
  pair(10, 2, L.sub(p02, p13), L.sub(q02, q13), -1);
  pair(7, 5, L.add(pd02, qd13), L.sub(pd13, qd02), +1);
  pair(1, 11, L.sub(pd02, qd13), L.add(pd13, qd02), -1);
  return X;
}

}  // namespace qfxgen
