/*
 * The lambda forms the parts a and b of one index from each output pair with the forward root's
 * rotations in both directions, and only the sign given to the output parts tells forward from
 * inverse. The 27 inputs pass through A (totals) and W (rotated outputs 1) into columns 0 and 1.
 * put() files each result in Y and counts it together with its partner, and that count must be one
 * for every index before the output parts are built.
 */
#include "cooley_tukey_3x3x3_module.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/cooley_tukey_modules.h"

namespace qfxgen {

GtModule cooley_tukey_3x3x3_module(const std::string& half, const std::string& s3, const std::string& is3) {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 27;
  m.name = "CooleyTukey_3x3x3";
  // The table names are captured by value because the lambda runs after this function has
  // returned.
  m.parts64 = [half, s3, is3](ComplexLayout& L, const std::vector<CVal>& x, int power, bool) {
    if (x.size() != 27) throw std::runtime_error("CooleyTukey_3x3x3: 27 inputs");
    // The second remainder brings a negative power into 0..26, so -2 becomes 25 and selects the
    // inverse.
    const int r = ((power % 27) + 27) % 27;
    if (r != 2 && r != 25) throw std::runtime_error("CooleyTukey_3x3x3: the root w27^2 or w27^-2 only");
    const bool inverse = r == 25;
    Rcf R = rcf_of(L, "CooleyTukey_3x3x3");
    auto open = [&](SV a, SV b, SV c) { return rcf_open3(R, {a, b, c}, half, s3); };
    // The 3-point root w3^2: output k2 is the plain (root w3) output 2*k2 mod 3.
    auto row = [&](const std::vector<Pair>& plain, int k2) { return plain[(2 * k2) % 3]; };

    // 1, 2. First stage and the twiddles rho^c on output 1.
    std::array<SV, 9> A;
    // Output 2 is dropped because index 3*K' + 2 is the partner of 3*(8 - K') + 1, which column 1
    // covers; index 2 comes from 25, for example.
    std::array<Pair, 9> W;
    for (int c = 0; c < 9; ++c) {
      const Open o = open(R.in(x[c].pair), R.in(x[c + 9].pair), R.in(x[c + 18].pair));
      A[c] = o.t;
      W[c] = Pair{o.A[0], o.B[0]};
      if (c > 0) W[c] = R.rotate(W[c], 2 * c, 27);
    }
    std::vector<Pair> Y(28);  // Y[K] = a + i*b for the representatives
    std::vector<int> formed(27, 0);
    auto put = [&](int K, const Pair& e) {
      Y.at(K) = e;
      ++formed[K];
      // Index 0 has no partner, so it is counted once.
      if (K != 0) ++formed[27 - K];
    };

    // 3. Column 0.
    std::array<Open, 3> a0;
    for (int c2 = 0; c2 < 3; ++c2) a0[c2] = open(A[c2], A[c2 + 3], A[c2 + 6]);
    const SV u = R.add(a0[1].t, a0[2].t);
    put(0, Pair{R.add(a0[0].t, u), SV{}});
    const SV t9 = R.sub(a0[0].t, R.mul(u, half));
    const SV d9 = R.sub(a0[1].t, a0[2].t);
    const SV id9 = R.in(R.layout().mul_i_signed(rcf_cval(d9), is3).pair);  // i*sin(pi/3)*(T1 - T2)
    if (d9.neg) throw std::runtime_error("CooleyTukey_3x3x3: the difference of row 0 held negated");
    // Indices 9 and 18 bypass put() because their sine part is a product by i already formed, so
    // they are counted by hand.
    ++formed[9];
    ++formed[18];
    std::array<SV, 3> ra, rb;
    for (int c2 = 0; c2 < 3; ++c2) {
      Pair z{a0[c2].A[0], a0[c2].B[0]};
      if (c2 > 0) z = R.rotate(z, 2 * c2, 9);
      ra[c2] = z.a;
      rb[c2] = z.b;
    }
    const std::vector<Pair> col0 = rcf_pair_module(R, open(ra[0], ra[1], ra[2]), open(rb[0], rb[1], rb[2]));
    // These are the indices 3, 12 and 21, with the partners 24, 15 and 6.
    for (int k2 = 0; k2 < 3; ++k2) put(3 * (1 + 3 * k2), row(col0, k2));

    // 4. Column 1.
    std::array<Open, 3> oP, oQ;
    for (int c2 = 0; c2 < 3; ++c2) {
      oP[c2] = open(W[c2].a, W[c2 + 3].a, W[c2 + 6].a);
      oQ[c2] = open(W[c2].b, W[c2 + 3].b, W[c2 + 6].b);
    }
    const std::vector<Pair> z0 =
        rcf_pair_module(R, open(oP[0].t, oP[1].t, oP[2].t), open(oQ[0].t, oQ[1].t, oQ[2].t));
    // These are the indices 1, 10 and 19, with the partners 26, 17 and 8.
    for (int k2 = 0; k2 < 3; ++k2) put(1 + 3 * (3 * k2), row(z0, k2));
    // Row 1 on each real-coefficient sequence apart.
    auto row1 = [&](const std::array<Open, 3>& o) {
      std::array<SV, 3> pa, pb;
      for (int c2 = 0; c2 < 3; ++c2) {
        Pair z{o[c2].A[0], o[c2].B[0]};
        if (c2 > 0) z = R.rotate(z, 2 * c2, 9);
        pa[c2] = z.a;
        pb[c2] = z.b;
      }
      return rcf_pair_module(R, open(pa[0], pa[1], pa[2]), open(pb[0], pb[1], pb[2]));
    };
    const std::vector<Pair> DP = row1(oP), DQ = row1(oQ);
    // With p = D_P and q = D_Q, the first line is p + i*q and the second conj(p) + i*conj(q), so
    // one pair of 3-point results serves two representatives. For k2 = 1, Kp is 4 and the indices
    // are 13 and 16, with the partners 14 and 11.
    for (int k2 = 0; k2 < 3; ++k2) {
      const int Kp = 1 + 3 * k2;  // 1, 4, 7
      const Pair p = row(DP, k2), q = row(DQ, k2);
      put(1 + 3 * Kp, Pair{R.sub(p.a, q.b), R.add(p.b, q.a)});
      put(1 + 3 * (9 - Kp), Pair{R.add(p.a, q.b), R.sub(q.a, p.b)});
    }

    for (int K = 0; K < 27; ++K)
      if (formed[K] != 1) throw std::runtime_error("CooleyTukey_3x3x3: output " + std::to_string(K) + " not formed once");
    // The last step's parts: forward Y[K] = a + i*b, Y[27 - K] = a - i*b;
    // the inverse gives them at 27 - K and K.
    const int sign = inverse ? -1 : +1;
    std::vector<OutPart<CVal>> out(27);
    out[0] = rcf_out_part(Y[0].a, SV{}, 0, "CooleyTukey_3x3x3");
    auto set = [&](int K, OutPart<CVal> o) { out[K] = o; };
    // K = 9, 18: t +- i*sin(pi/3)*(T1 - T2) with the product by i formed.
    {
      OutPart<CVal> o = rcf_out_part(t9, SV{}, 0, "CooleyTukey_3x3x3");
      o.sin = rcf_cval(id9);
      o.has_sin = true;
      o.sin_is_i = true;
      o.sign = sign;
      set(9, o);
      o.sign = -sign;
      set(18, o);
    }
    // Y holds a value only at representatives. An absent index is written as the partner of its
    // representative, and handling it here would overwrite that output with empty parts.
    for (int K = 1; K < 27; ++K) {
      if (K == 9 || K == 18 || (absent(Y[K].a) && absent(Y[K].b))) continue;
      set(K, rcf_out_part(Y[K].a, Y[K].b, sign, "CooleyTukey_3x3x3"));
      set(27 - K, rcf_out_part(Y[K].a, Y[K].b, -sign, "CooleyTukey_3x3x3"));
    }
    return out;
  };
  return m;
}

}  // namespace qfxgen
