// GoodThomas_4x3 (N = 12) in four lanes, its stages reversed
// (GoodThomas_3x4) in four lanes, and GoodThomas_3x4 in RealCoefficientForm:
// the complex kernels of 12 run GoodThomas_4x3 in single and GoodThomas_3x4
// in double precision; the single-precision Rader kernel of 13 runs
// GoodThomas_4x3 as the first inner DFT of its convolution (on the inputs in
// Rader order) and GoodThomas_3x4 as the second.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "schemes/butterflies.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

LaneBins good_thomas_4x3_f32(FourLane& F, const LaneSource& src, const GoodThomasConsts32& c) {
  // Stage 1: the 4-point modules n2 = 0, 1, 2 in lanes 0..2.
  std::array<V4, 4> in;
  for (int m = 0; m < 4; ++m)
    in[m] = src({good_index(m, 0, 4, 3), good_index(m, 1, 4, 3), good_index(m, 2, 4, 3), -1});
  std::array<V4, 4> z = butterflies_4(F, in, 3);
  // Lane k1 of t[n2] is output k1 of module n2.
  std::array<V4, 4> t = F.transpose(z);
  // Stage 2: 3-point modules with the root w3 in lanes k1 = 0..3.
  std::array<V4, 3> w = direct_symmetric_3_f32(F, {t[0], t[1], t[2]}, c, 1);
  LaneBins out;
  for (int k2 = 0; k2 < 3; ++k2) {
    out.v.push_back(w[k2]);
    out.bin.push_back({good_index(0, k2, 4, 3), good_index(1, k2, 4, 3), good_index(2, k2, 4, 3),
                       good_index(3, k2, 4, 3)});
  }
  return out;
}

LaneBins good_thomas_3x4_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c) {
  // Stage 1: 3-point modules with the root w3 in lanes n2 = 0..3.
  std::array<V4, 3> z = direct_symmetric_3_f32(F, y, c, 1);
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

std::vector<CVal> good_thomas_3x4_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& sin) {
  const SymmetricConsts c{{half}, {sin}, {}};
  std::array<CVal, 4> z0, p, q;
  for (int n2 = 0; n2 < 4; ++n2) {
    std::array<CVal, 3> y{x[good_index(0, n2, 3, 4)], x[good_index(1, n2, 3, 4)], x[good_index(2, n2, 3, 4)]};
    SymmetricParts<CVal> P = symmetric_parts(L, std::vector<CVal>(y.begin(), y.end()),
                                             direct_symmetric_3_form(SineForm::Real), form_constants(c));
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
