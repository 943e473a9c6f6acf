// GoodThomas_5x2 (N = 10) in four lanes and in RealCoefficientForm, and its
// stages reversed (GoodThomas_2x5) in four lanes: the complex kernels of 10
// run the first forms; the single-precision Rader kernel of 11 runs
// GoodThomas_5x2 as the first inner DFT of its convolution (on the inputs in
// Rader order) and GoodThomas_2x5 as the second.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "modules/rader_winograd/modules.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::array<V4, 5> ds5_f32(FourLane& F, std::array<V4, 5> y, const GoodThomasConsts32& c) {
  const SymmetricConsts five_point{{c.cos1, c.cos2}, {c.sin1, c.sin2}, {}};
  return direct_symmetric_5(F, y, five_point, SineForm::Real, ZeroSum::PairsFirst, 2, Direction::Forward);
}

// Lanes 0 and 1 of four vectors as two vectors: (a0, b0, c0, d0) and
// (a1, b1, c1, d1).
std::array<V4, 2> transpose_low2(FourLane& F, const std::array<V4, 4>& z) {
  V4 lo01 = F.select(z[0], z[1], {{0, 4, 1, 5}});
  V4 lo23 = F.select(z[2], z[3], {{0, 4, 1, 5}});
  return {F.select(lo01, lo23, {{0, 1, 4, 5}}), F.select(lo01, lo23, {{2, 3, 6, 7}})};
}

}  // namespace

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

}  // namespace qfxgen
