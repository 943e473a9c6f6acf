// The 96-point transforms of Bluestein_47: CooleyTukey_12x8 (the inverse
// kernel) and CooleyTukey_3x4x4x2 (the forward kernel), each over the same
// pool of constants.
#include "modules/bluestein/modules.h"

#include <map>
#include <stdexcept>

#include "schemes/butterflies.h"

namespace qfxgen {
namespace {

std::string nm(const char* kind, int c, int b) { return std::string(kind) + std::to_string(c) + "_" + std::to_string(b); }

V4 zero4(Graph& g) {
  const int z = g.zero(Prec::F32, 4);
  return V4{z, z};
}

const int kColumns[7] = {4, 2, 6, 1, 5, 3, 7};

// The constants of both pairs of 96-point transforms in the order of first
// use: 1/2 and sqrt(3)/2; for each block b of four consecutive second-stage
// indices the twiddle rows (cosine, sine) of the columns 4, 2, 6, 1, 5, 3, 7,
// +-sqrt(1/2) after those of the block 0; after the filter table the negated
// sines of the second transform (its cosines are those of the first). Rows
// equal to a stored one are not stored again: 43 and 17 entries remain.
void pool_96(LanePool& P) {
  P.splat("half", 0.5f);
  P.splat("s3", cos_f32(1, 12));
  for (int b = 0; b < 3; ++b) {
    for (int c : kColumns) {
      P.add(nm("C", c, b), twiddle_row(96, c, b, false, 1));
      P.add(nm("Sp", c, b), twiddle_row(96, c, b, true, +1));
    }
    if (b == 0) {
      P.splat("h", cos_f32(1, 8));
      P.splat("-h", -cos_f32(1, 8));
    }
  }
  P.next_block();
  for (int b = 0; b < 3; ++b)
    for (int c : kColumns) P.add(nm("Sm", c, b), twiddle_row(96, c, b, true, -1));
  if (P.block(0).size() != 43 || P.block(1).size() != 17) throw std::runtime_error("96-point transforms: constant count");
}

// ============================================================ CooleyTukey_12x8

// The length-8 form of CooleyTukey_4x2 on Z0..Z7 of one block of r; `first`:
// the root exp(+2*pi*i/96) and all eight outputs, else exp(-2*pi*i/96) and
// the outputs 0..3.
std::vector<V4> ct8_12x8(FourLane& F, const LanePool& P, const std::array<V4, 8>& Z, bool first) {
  Graph& g = F.graph();
  const V4 e0 = F.add(Z[0], Z[4]), e1 = F.sub(Z[0], Z[4]), e2 = F.add(Z[2], Z[6]), e3 = F.sub(Z[2], Z[6]);
  const V4 o0 = F.add(Z[1], Z[5]), o1 = F.sub(Z[1], Z[5]), o2 = F.add(Z[3], Z[7]), o3 = F.sub(Z[3], Z[7]);
  const int s = first ? +1 : -1;
  const V4 E0 = F.add(e0, e2), E2 = F.sub(e0, e2), O0 = F.add(o0, o2), O2 = F.sub(o0, o2);
  const V4 E1 = F.add_i(e1, e3, s), E3 = F.add_i(e1, e3, -s), O1 = F.add_i(o1, o3, s), O3 = F.add_i(o1, o3, -s);
  const int h = g.constant(P.at("h")), mh = g.constant(P.at("-h"));
  // P1 = O1*h*(1 + i), P3 = O3*(-h)*(1 + i), two products each.
  const int a1 = g.mul(O1.re, h), b1 = g.mul(O1.im, h);
  const V4 P1{g.sub(a1, b1), g.add(a1, b1)};
  const int a3 = g.mul(O3.re, mh), b3 = g.mul(O3.im, h);
  const V4 P3{g.add(a3, b3), g.sub(a3, b3)};
  if (first)
    return {F.add(E0, O0),        F.add(E1, P1),         F.add_i(E2, O2, +1), F.add_i(E3, P3, -1),
            F.sub(E0, O0),        F.sub(E1, P1),         F.add_i(E2, O2, -1), F.add_i(E3, P3, +1)};
  return {F.add(E0, O0), F.add_i(E1, P1, -1), F.add_i(E2, O2, -1), F.add(E3, P3)};
}

// After the length-12 stage of both column blocks, T[b][r] (lanes: the
// columns 4b..4b+3): transposes, twiddles, length-8 DFTs. Output pair of the
// block B and k2 holds the bins 12*k2 + 4*B + l.
LaneBins ct12x8_tail(FourLane& F, const LanePool& P, const std::array<std::array<V4, 12>, 2>& T, bool first) {
  LaneBins out;
  for (int B = 0; B < 3; ++B) {
    std::array<V4, 8> Z;
    for (int b = 0; b < 2; ++b) {
      const auto t = F.transpose({T[b][4 * B], T[b][4 * B + 1], T[b][4 * B + 2], T[b][4 * B + 3]});
      for (int j = 0; j < 4; ++j) Z[4 * b + j] = t[j];
    }
    for (int c = 1; c < 8; ++c) Z[c] = F.twiddle(Z[c], P.at(nm("C", c, B)), P.at(nm(first ? "Sp" : "Sm", c, B)));
    const std::vector<V4> U = ct8_12x8(F, P, Z, first);
    for (size_t k2 = 0; k2 < U.size(); ++k2) {
      out.v.push_back(U[k2]);
      const int b0 = 12 * static_cast<int>(k2) + 4 * B;
      out.bin.push_back({{b0, b0 + 1, b0 + 2, b0 + 3}});
    }
  }
  return out;
}

// The 4-point module over the classes for each 3-point output m; output r2
// of module m is T[r] with r = (4m + 3r2) mod 12.
void gt_3x4_second_stage(FourLane& F, const std::array<std::array<V4, 3>, 4>& X, int r4, std::array<V4, 12>& T) {
  for (int m = 0; m < 3; ++m) {
    const auto o = butterflies_4(F, std::array<V4, 4>{X[0][m], X[1][m], X[2][m], X[3][m]}, r4);
    for (int r2 = 0; r2 < 4; ++r2) T[(4 * m + 3 * r2) % 12] = o[r2];
  }
}

// ======================================================= CooleyTukey_3x4x4x2

using HC = SgV4;

// The value with every part held negated formed as (+0.0) - v, so that the
// 4x4 transposes move plain vectors.
V4 settled(Graph& g, const HC& v) {
  auto part = [&g](Sg<LanePart> p) { return !p.neg ? p.v.node : g.sub(g.zero(Prec::F32, 4), p.v.node); };
  return V4{part(v.re), part(v.im)};
}

// K2 of lane l in the lane group e after the regrouping: kappa = -(4e + l).
int k2_of(int e, int l) { return (12 - 4 * e - l) % 12; }

// T3 on the index class 1: the factors 1, w8, -i, w8^3 of k3 = 0..3; the
// products by w8 and w8^3 from the sum and the difference of the parts.
HC t3(Graph& g, const LanePool& P, const HC& x, int k3) {
  if (k3 == 0) return x;
  if (k3 == 2) return SgV4Ops::times_i(x, -1);
  if (x.re.neg || x.im.neg) throw std::runtime_error("T3 on a held value");
  const int h = g.constant(P.at("h")), mh = g.constant(P.at("-h"));
  const int sum = g.add(x.re.v.node, x.im.v.node), dif = g.sub(x.im.v.node, x.re.v.node);
  if (k3 == 1) return SgV4Ops::of(V4{g.mul(sum, h), g.mul(dif, h)});
  return SgV4Ops::of(V4{g.mul(dif, h), g.mul(sum, mh)});
}

}  // namespace

BluesteinTransforms cooley_tukey_12x8() {
  BluesteinTransforms T;
  pool_96(T.pool);
  for (int b : {0, 24, 48, 72, 4, 28, 52, 76})
    for (int d : {0, 32, 64}) {
      const int k = (b + d) % 96;
      T.spectrum.push_back({{k, k + 1, k + 2, k + 3}});
    }

  T.first = {"CooleyTukey_12x8", 96, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& a = in.pairs;
    Graph& g = F.graph();
    const V4 zero = zero4(g);
    std::array<std::array<V4, 12>, 2> T;
    for (int b = 0; b < 2; ++b) {
      auto row = [&](int rw) { return a.at(2 * rw + b); };
      // 3-point modules (root exp(+2*pi*i/3)) on the classes, rows 6..11 zero.
      const std::string half = P.at("half"), s3 = P.at("s3");
      std::array<std::array<V4, 3>, 4> X;
      {  // class 0: rows 0, 4, (8)
        const V4 x0 = row(0), x1 = row(4);
        const V4 t = F.sub(x0, F.mul(x1, half)), u = F.mul(x1, s3);
        X[0] = {F.add(x0, x1), F.add_i(t, u, +1), F.add_i(t, u, -1)};
      }
      X[1] = {row(3), row(3), row(3)};  // class 1: rows 3, (7), (11)
      {  // class 2: rows (6), (10), 2
        const V4 x2 = row(2);
        const V4 d = F.sub(zero, x2), t = F.sub(zero, F.mul(x2, half)), u = F.mul(d, s3);
        X[2] = {x2, F.add_i(t, u, +1), F.add_i(t, u, -1)};
      }
      {  // class 3: rows (9), 1, 5
        const V4 x1 = row(1), x2 = row(5);
        const V4 s = F.add(x1, x2), d = F.sub(x1, x2);
        const V4 t = F.sub(zero, F.mul(s, half)), u = F.mul(d, s3);
        X[3] = {s, F.add_i(t, u, +1), F.add_i(t, u, -1)};
      }
      gt_3x4_second_stage(F, X, 1, T[b]);
    }
    return ct12x8_tail(F, P, T, true);
  }};

  const std::vector<std::array<int, 4>> spectrum = T.spectrum;
  T.second = {"CooleyTukey_12x8", 96, [spectrum](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& Y = in.pairs;
    std::map<int, V4> by_bin;
    for (size_t i = 0; i < Y.size(); ++i) by_bin[spectrum[i][0]] = Y[i];
    std::array<std::array<V4, 12>, 2> T;
    for (int b = 0; b < 2; ++b) {
      auto row = [&](int rw) { return by_bin.at(4 * (2 * rw + b)); };
      std::array<std::array<V4, 3>, 4> X;
      for (int q = 0; q < 4; ++q) {
        const V4 x0 = row((3 * q) % 12), x1 = row((4 + 3 * q) % 12), x2 = row((8 + 3 * q) % 12);
        const V4 s = F.add(x1, x2), d = F.sub(x1, x2);
        const V4 t = F.sub(x0, F.mul(s, P.at("half"))), u = F.mul(d, P.at("s3"));
        X[q] = {F.add(x0, s), F.add_i(t, u, -1), F.add_i(t, u, +1)};
      }
      gt_3x4_second_stage(F, X, 3, T[b]);
    }
    const LaneBins U = ct12x8_tail(F, P, T, false);
    std::vector<V4> y(12);
    for (size_t i = 0; i < U.v.size(); ++i) y.at(U.bin[i][0] / 4) = U.v[i];
    return y;
  }};
  return T;
}

BluesteinTransforms cooley_tukey_3x4x4x2() {
  BluesteinTransforms T;
  pool_96(T.pool);
  const int top[24] = {0, 64, 32, 72, 40, 8, 48, 16, 80, 24, 88, 56, 92, 60, 28, 68, 36, 4, 44, 12, 76, 20, 84, 52};
  for (int k0 : top) T.spectrum.push_back({{k0, (k0 + 95) % 96, (k0 + 94) % 96, (k0 + 93) % 96}});

  T.first = {"CooleyTukey_3x4x4x2", 96, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& a = in.pairs;
    Graph& g = F.graph();
    SgV4Ops H(F);
    const std::string half = P.at("half"), s3 = P.at("s3");
    // Stage 1 with T1: u1'[g][k1] for the column groups g = 0..7.
    std::array<std::array<HC, 3>, 8> u1;
    for (int cg = 0; cg < 8; ++cg) {
      const V4 x0 = a[cg];
      if (cg < 2) {
        const V4 x1 = a[cg + 8];
        const V4 p = F.sub(x0, F.mul(x1, half)), s = F.mul(x1, s3);
        u1[cg] = {SgV4Ops::of(F.add(x0, x1)), SgV4Ops::of(F.add_i(p, s, -1)), SgV4Ops::of(F.add_i(p, s, +1))};
      } else if (cg < 4) {
        const V4 x1 = a[cg + 8];
        const V4 t = F.add(x0, x1), d = F.sub(x0, x1);
        const V4 sd = F.mul(d, s3), ht = F.mul(t, half);
        u1[cg] = {SgV4Ops::of(t), SgV4Ops::of(F.add_i(sd, ht, -1)), SgV4Ops::of(F.add_i(ht, sd, -1))};
      } else if (cg < 6) {
        const HC hx = SgV4Ops::of(F.mul(x0, half)), sx = SgV4Ops::of(F.mul(x0, s3));
        const HC nhx = SgV4Ops::neg(hx);
        u1[cg] = {SgV4Ops::of(x0), H.add_i(hx, sx, -1), H.add_i(nhx, sx, -1)};
      } else {
        const HC x = SgV4Ops::of(x0);
        u1[cg] = {x, SgV4Ops::times_i(x, -1), SgV4Ops::neg(x)};
      }
    }
    // Stage 2: radix 4 on stride 8, pairs of four consecutive c' = 4h + l.
    std::array<std::array<V4, 12>, 2> u2;
    for (int h = 0; h < 2; ++h)
      for (int k1 = 0; k1 < 3; ++k1) {
        const auto o = butterflies_4(H, std::array<HC, 4>{u1[h][k1], u1[h + 2][k1], u1[h + 4][k1], u1[h + 6][k1]}, 1);
        for (int k2 = 0; k2 < 4; ++k2) u2[h][k1 + 3 * k2] = settled(g, o[k2]);
      }
    // Regrouping, T2, stage 3, T3, stage 4 for each lane group e.
    LaneBins out;
    for (int e = 0; e < 3; ++e) {
      std::array<V4, 8> v;  // c' = 0..7, lanes kappa = -(4e + l)
      for (int h = 0; h < 2; ++h) {
        const auto t = F.transpose({u2[h][k2_of(e, 0)], u2[h][k2_of(e, 1)], u2[h][k2_of(e, 2)], u2[h][k2_of(e, 3)]});
        for (int j = 0; j < 4; ++j) v[4 * h + j] = t[j];
      }
      for (int c = 1; c < 8; ++c) v[c] = F.twiddle(v[c], P.at(nm("C", c, e)), P.at(nm("Sp", c, e)));
      std::array<std::array<HC, 4>, 2> u3;
      for (int c3 = 0; c3 < 2; ++c3) {
        const auto o = butterflies_4(H, std::array<HC, 4>{SgV4Ops::of(v[c3]), SgV4Ops::of(v[c3 + 2]),
                                                            SgV4Ops::of(v[c3 + 4]), SgV4Ops::of(v[c3 + 6])}, 1);
        for (int k3 = 0; k3 < 4; ++k3) u3[c3][k3] = c3 == 0 ? o[k3] : t3(g, P, o[k3], k3);
      }
      for (int k3 = 0; k3 < 4; ++k3)
        for (int k4 = 0; k4 < 2; ++k4) {
          const HC A = k4 == 0 ? H.add(u3[0][k3], u3[1][k3]) : H.sub(u3[0][k3], u3[1][k3]);
          out.v.push_back(H.plain(A, "CooleyTukey_3x4x4x2 output"));
          std::array<int, 4> b;
          for (int l = 0; l < 4; ++l) b[l] = ((-(4 * e + l) + 12 * k3 + 48 * k4) % 96 + 96) % 96;
          out.bin.push_back(b);
        }
    }
    return out;
  }};

  const std::vector<std::array<int, 4>> spectrum = T.spectrum;
  T.second = {"CooleyTukey_3x4x4x2", 96, [spectrum](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& Y = in.pairs;
    Graph& g = F.graph();
    SgV4Ops H(F);
    std::map<int, V4> by_top;
    for (size_t i = 0; i < Y.size(); ++i) by_top[spectrum[i][0]] = Y[i];
    const std::string half = P.at("half"), s3 = P.at("s3");
    // Stage 1 for the lane groups t = 0, 4, ..., 28: the inputs rotated by j2,
    // then the power (-i)^(j2*m1) carried as an exchange.
    std::array<std::array<HC, 3>, 8> z1;  // [t/4][m1]
    for (int t = 0; t < 32; t += 4) {
      const int j2 = (t + 7) / 8;
      std::array<V4, 3> y;
      for (int p = 0; p < 3; ++p) y[p] = by_top.at(t + 32 * (((p - j2) % 3 + 3) % 3));
      const V4 sg = F.add(y[1], y[2]), dl = F.sub(y[1], y[2]);
      const V4 A = F.sub(y[0], F.mul(sg, half)), u = F.mul(dl, s3);
      const std::array<V4, 3> z{{F.add(y[0], sg), F.add_i(A, u, +1), F.add_i(A, u, -1)}};
      for (int m1 = 0; m1 < 3; ++m1) {
        const HC v = SgV4Ops::of(z[m1]);
        switch ((j2 * m1) % 4) {
          case 0: z1[t / 4][m1] = v; break;
          case 1: z1[t / 4][m1] = SgV4Ops::times_i(v, -1); break;
          case 2: z1[t / 4][m1] = SgV4Ops::neg(v); break;
          case 3: z1[t / 4][m1] = SgV4Ops::times_i(v, +1); break;
        }
      }
    }
    // Stage 2: radix 4 on stride 8 with the root +i; the q'' groups 0..-3
    // (t = 0, 8, 16, 24) and -4..-7 (t = 4, 12, 20, 28, j2 = 4 in the place
    // of j2 = 0).
    std::array<std::array<V4, 12>, 2> z2;
    for (int G = 0; G < 2; ++G)
      for (int m1 = 0; m1 < 3; ++m1) {
        std::array<HC, 4> z;
        for (int j2 = 0; j2 < 4; ++j2) {
          const int jj = G == 0 ? j2 : (j2 == 0 ? 4 : j2);
          z[j2] = z1[(8 * jj - 4 * G) / 4][m1];
        }
        const auto o = butterflies_4(H, z, 3);
        for (int m2 = 0; m2 < 4; ++m2) z2[G][m1 + 3 * m2] = settled(g, o[m2]);
      }
    std::vector<V4> y(12);
    for (int e = 0; e < 3; ++e) {
      std::array<V4, 8> v;  // |q''| = 0..7, lanes M2 = 4e + l
      for (int G = 0; G < 2; ++G) {
        const auto t = F.transpose({z2[G][4 * e], z2[G][4 * e + 1], z2[G][4 * e + 2], z2[G][4 * e + 3]});
        for (int j = 0; j < 4; ++j) v[4 * G + j] = t[j];
      }
      for (int q = 1; q < 8; ++q) v[q] = F.twiddle(v[q], P.at(nm("C", q, e)), P.at(nm("Sm", q, e)));
      std::array<std::array<HC, 4>, 2> z3;
      for (int q3 = 0; q3 < 2; ++q3) {
        const auto o = butterflies_4(H, std::array<HC, 4>{SgV4Ops::of(v[q3]), SgV4Ops::of(v[q3 + 2]),
                                                            SgV4Ops::of(v[q3 + 4]), SgV4Ops::of(v[q3 + 6])}, 1);
        for (int m3 = 0; m3 < 4; ++m3) z3[q3][m3] = q3 == 0 ? o[m3] : t3(g, P, o[m3], m3);
      }
      for (int m3 = 0; m3 < 4; ++m3) y.at(e + 3 * m3) = H.plain(H.add(z3[0][m3], z3[1][m3]), "CooleyTukey_3x4x4x2 output");
    }
    return y;
  }};
  return T;
}

}  // namespace qfxgen
