// The 27-point forms: CooleyTukey_3x3x3 in RealCoefficientForm (the
// double-precision kernels of 27) and as the module of GoodThomas_2x27 (the
// double-precision kernels of 54), CooleyTukey_27_R and its form with double
// sums with the GoodThomas_R frame 2 x 27 of the real forward kernel of 54,
// and CooleyTukey_27_H.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "gen/constants.h"
#include "schemes/butterflies.h"

namespace qfxgen {
namespace {

// Signed double terms summed from left to right by the sign rule of held
// values (SignedSums over double nodes).
Sg<Wide> accumulate(Graph& g, const std::vector<Sg<Wide>>& terms) {
  SignedSums<WideBase> sums(WideBase{g});
  Sg<Wide> acc;
  for (const Sg<Wide>& t : terms) acc = sums.add(acc, t);
  return acc;
}

// a + p of two rounded held values as a double sum of their widened values,
// left open.
HeldValue open_sum(RealKernel& K, HeldValue a, HeldValue p) {
  if (a.v.open || p.v.open) throw std::runtime_error(K.kernel().name + ": an open value in a double sum");
  const Sg<Wide> s = accumulate(K.graph(), {{K.widen(a.v.node), a.neg}, {K.widen(p.v.node), p.neg}});
  return HeldValue{{s.v.node, true}, s.neg};
}

// u times w_n^m on open double parts, the terms in the order of twiddle():
// (cos*a + sin*b) + i*(cos*b - sin*a), each part rounded once.
HeldComplex open_twiddle(RealKernel& K, const HeldComplex& u, long m, long n) {
  Graph& g = K.graph();
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  SignedSums<WideBase> sums(WideBase{g});
  auto prod = [&](const std::string& e, HeldValue v, int sign) {
    return sums.mul(Sg<Wide>{{v.v.node}, v.neg}, e, sign);
  };
  auto rounded = [&](Sg<Wide> w) { return HeldValue{K.round(w.v), w.neg}; };
  HeldComplex v;
  v.re = rounded(accumulate(g, {prod(c.entry, u.re, c.sign), prod(s.entry, u.im, s.sign)}));
  v.im = rounded(accumulate(g, {prod(c.entry, u.im, c.sign), prod(s.entry, u.re, -s.sign)}));
  return v;
}

// The complex DirectSymmetric_3 of the 9-point module with its output 0
// left as an open double sum: S = B + C, D = B - C, M = A - c1*S, T = s1*D;
// output 1 = (Re M + Im T, Im M - Re T), output 2 = (Re M - Im T,
// Im M + Re T) before the root.
Module<ComplexForm> three_open_zero(const std::string& c1, const std::string& s1) {
  return {"DirectSymmetric_3", 3, [c1, s1](RealKernel& K, const std::vector<HeldComplex>& g, const ModuleCall& call) {
    if (g.size() != 3) throw std::runtime_error("DirectSymmetric_3 takes 3 values");
    HeldComplex Y0, M, T;
    for (HeldValue HeldComplex::*P : {&HeldComplex::re, &HeldComplex::im}) {
      const HeldValue S = held_sum(K, {term(g[1].*P), term(g[2].*P)});
      const HeldValue D = held_sum(K, {term(g[1].*P), term(g[2].*P, -1)});
      Y0.*P = open_sum(K, g[0].*P, S);
      M.*P = held_sum(K, {term(g[0].*P), term(c1, S, -1)});
      T.*P = held_sum(K, {term(s1, D)});
    }
    const HeldComplex minus{held_sum(K, {term(M.re), term(T.im)}), held_sum(K, {term(M.im), term(T.re, -1)})};
    const HeldComplex plus{held_sum(K, {term(M.re), term(T.im, -1)}), held_sum(K, {term(M.im), term(T.re)})};
    if (reduce(call.power, 3) == 1) return std::vector<HeldComplex>{Y0, minus, plus};
    return std::vector<HeldComplex>{Y0, plus, minus};
  }};
}

}  // namespace

void cooley_tukey_3x3x3_f64(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const std::string& half,
                            const std::string& s3, const std::string& is3) {
  auto open = [&](SV a, SV b, SV c) {
    return rcf_open(R, {a, b, c}, direct_symmetric_3_form(SineForm::Real), {{"C1", half}, {"S1", s3}});
  };
  // (P, Q) of the rotation of (A, D) by 2*pi*m/27.
  auto turn = [&](SV A, SV D, long m) {
    const Pair z = R.rotate(Pair{A, R.neg(D)}, m, 27);
    return std::make_pair(z.a, R.neg(z.b));
  };
  std::array<SV, 9> S, P, Q;
  for (int c = 0; c < 9; ++c) {
    const Open o = open(x[c], x[c + 9], x[c + 18]);
    S[c] = o.t;
    std::tie(P[c], Q[c]) = turn(o.A[0], o.B[0], c);
  }
  // Stage 2: the digit-0 branch on S, the digit-(+-1) branch on P and on Q.
  std::array<SV, 3> T, P1, Q1, U, V, Pr, Qr, Pi, Qi;
  for (int c = 0; c < 3; ++c) {
    const Open s = open(S[c], S[c + 3], S[c + 6]);
    T[c] = s.t;
    std::tie(P1[c], Q1[c]) = turn(s.A[0], s.B[0], 3 * c);
    const Open op = open(P[c], P[c + 3], P[c + 6]), oq = open(Q[c], Q[c + 3], Q[c + 6]);
    U[c] = op.t;
    V[c] = oq.t;
    std::tie(Pr[c], Qr[c]) = turn(op.A[0], op.B[0], 3 * c);
    std::tie(Pi[c], Qi[c]) = turn(oq.A[0], oq.B[0], 3 * c);
  }
  // Stage 3. The module on T forms i*D at once from the exchanged T1 - T2.
  const SV u = R.add(T[1], T[2]);
  const SV A = R.sub(T[0], R.mul(u, half));
  const SV iD = R.in(R.layout().mul_i_signed(CVal{-1, -1, R.sub(T[1], T[2]).v.id}, is3).pair);
  out.real(0, R.add(T[0], u));
  out.direct(9, R.sub(A, iD));
  out.direct(18, R.add(A, iD));
  const Open a = open(P1[0], P1[1], P1[2]), b = open(Q1[0], Q1[1], Q1[2]);
  const Open c = open(U[0], U[1], U[2]), d = open(V[0], V[1], V[2]);
  const Open r = open(Pr[0], Pr[1], Pr[2]), i = open(Pi[0], Pi[1], Pi[2]);
  const Open uu = open(Qr[0], Qr[1], Qr[2]), v = open(Qi[0], Qi[1], Qi[2]);
  auto pq = [&](int k, SV p, SV q) { out.pair(k, Pair{p, R.neg(q)}); };
  const SV Aa = a.A[0], Da = a.B[0], Ab = b.A[0], Db = b.B[0], Ac = c.A[0], Dc = c.B[0], Ad = d.A[0], Dd = d.B[0];
  const SV Ar = r.A[0], Dr = r.B[0], Ai = i.A[0], Di = i.B[0], Au = uu.A[0], Du = uu.B[0], Av = v.A[0], Dv = v.B[0];
  pq(3, a.t, b.t);
  pq(12, R.sub(Aa, Db), R.add(Ab, Da));
  pq(21, R.add(Aa, Db), R.sub(Ab, Da));
  pq(1, c.t, d.t);
  pq(10, R.sub(Ac, Dd), R.add(Ad, Dc));
  pq(19, R.add(Ac, Dd), R.sub(Ad, Dc));
  pq(4, R.sub(r.t, v.t), R.add(i.t, uu.t));
  pq(25, R.add(r.t, v.t), R.sub(i.t, uu.t));
  pq(13, R.sub(R.sub(Ar, Du), R.add(Av, Di)), R.add(R.sub(Ai, Dv), R.add(Au, Dr)));
  pq(22, R.sub(R.add(Ar, Du), R.sub(Av, Di)), R.add(R.add(Ai, Dv), R.sub(Au, Dr)));
  pq(7, R.add(R.add(Ar, Du), R.sub(Av, Di)), R.sub(R.add(Ai, Dv), R.sub(Au, Dr)));
  pq(16, R.add(R.sub(Ar, Du), R.add(Av, Di)), R.sub(R.sub(Ai, Dv), R.add(Au, Dr)));
}

StageModule cooley_tukey_3x3x3_module(const std::string& half, const std::string& s3, const std::string& is3) {
  auto parts64 = [half, s3, is3](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall& call) {
    if (x.size() != 27) throw std::runtime_error("CooleyTukey_3x3x3: 27 inputs");
    const int r = reduce(call.power, 27);
    if (r != 2 && r != 25) throw std::runtime_error("CooleyTukey_3x3x3: the root w27^2 or w27^-2 only");
    const bool inverse = r == 25;
    Rcf R = rcf_of(L, "CooleyTukey_3x3x3");
    auto open = [&](SV a, SV b, SV c) {
      return rcf_open(R, {a, b, c}, direct_symmetric_3_form(SineForm::Real), {{"C1", half}, {"S1", s3}});
    };
    // The 3-point root w3^2: output k2 is the plain (root w3) output 2*k2 mod 3.
    auto row = [&](const std::vector<Pair>& plain, int k2) { return plain[(2 * k2) % 3]; };

    // 1, 2. First stage and the twiddles rho^c on output 1.
    std::array<SV, 9> A;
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
      if (K != 0) ++formed[27 - K];
    };

    // Row 1 of a CooleyTukey_3x3 with the root rho^3 on one real-coefficient
    // sequence: the outputs 1 of its 3-point level rotated by w9^2 and w9^4,
    // then the final 3-point module on their parts apart.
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

    // 3. Column 0.
    std::array<Open, 3> a0;
    for (int c2 = 0; c2 < 3; ++c2) a0[c2] = open(A[c2], A[c2 + 3], A[c2 + 6]);
    const SV u = R.add(a0[1].t, a0[2].t);
    put(0, Pair{R.add(a0[0].t, u), SV{}});
    const SV t9 = R.sub(a0[0].t, R.mul(u, half));
    const SV d9 = R.sub(a0[1].t, a0[2].t);
    const SV id9 = R.in(R.layout().mul_i_signed(rcf_cval(d9), is3).pair);  // i*sin(pi/3)*(T1 - T2)
    if (d9.neg) throw std::runtime_error("CooleyTukey_3x3x3: the difference of row 0 held negated");
    ++formed[9];
    ++formed[18];
    const std::vector<Pair> col0 = row1(a0);
    for (int k2 = 0; k2 < 3; ++k2) put(3 * (1 + 3 * k2), row(col0, k2));

    // 4. Column 1.
    std::array<Open, 3> oP, oQ;
    for (int c2 = 0; c2 < 3; ++c2) {
      oP[c2] = open(W[c2].a, W[c2 + 3].a, W[c2 + 6].a);
      oQ[c2] = open(W[c2].b, W[c2 + 3].b, W[c2 + 6].b);
    }
    const std::vector<Pair> z0 =
        rcf_pair_module(R, open(oP[0].t, oP[1].t, oP[2].t), open(oQ[0].t, oQ[1].t, oQ[2].t));
    for (int k2 = 0; k2 < 3; ++k2) put(1 + 3 * (3 * k2), row(z0, k2));
    // Row 1 on each real-coefficient sequence apart.
    const std::vector<Pair> DP = row1(oP), DQ = row1(oQ);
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
    for (int K = 1; K < 27; ++K) {
      if (K == 9 || K == 18 || (absent(Y[K].a) && absent(Y[K].b))) continue;
      set(K, rcf_out_part(Y[K].a, Y[K].b, sign, "CooleyTukey_3x3x3"));
      set(27 - K, rcf_out_part(Y[K].a, Y[K].b, -sign, "CooleyTukey_3x3x3"));
    }
    return out;
  };
  return custom_module(27, "CooleyTukey_3x3x3", {}, parts64);
}

CooleyTukeyR cooley_tukey_27_r() {
  return {9, 3, cooley_tukey_r_module(cooley_tukey_9_r()),
          direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated), direct_symmetric_3_complex()};
}

Module<RealInputForm> good_thomas_2_r(Module<RealInputForm> on_sums, Module<RealInputForm> on_differences) {
  return {"GoodThomas_R", 0, [on_sums, on_differences](RealKernel& K, const std::vector<HeldValue>& x,
                                                       const ModuleCall& call) {
    const int N = static_cast<int>(x.size()), L = N / 2;
    if (N % 4 != 2) throw std::runtime_error("GoodThomas_R 2 x L: L odd");
    std::vector<HeldValue> u, d;
    for (int m = 0; m < L; ++m) {
      const RealSpectrum b = butterflies_2_r()(K, {x[(2 * m) % N], x[(2 * m + L) % N]}, ModuleCall{1});
      u.push_back(b[0].re);
      d.push_back(b[1].re);
    }
    const int r = reduce(2L * call.power, L);
    const RealSpectrum A = on_sums(K, u, ModuleCall{r, call.last}), B = on_differences(K, d, ModuleCall{r, call.last});
    RealSpectrum X(L + 1);
    std::vector<int> set(L + 1, 0);
    auto put = [&](int k, const HeldComplex& v) {
      k = reduce(k, N);
      const int at = k <= L ? k : N - k;
      X[at] = k <= L ? v : conj(v);
      ++set[at];
    };
    for (int k2 = 0; k2 <= L / 2; ++k2) {
      put(2 * k2, A.at(k2));
      put(L + 2 * k2, B.at(k2));
    }
    for (int k = 0; k <= L; ++k)
      if (set[k] != 1) throw std::runtime_error("GoodThomas_R 2 x L: bin " + std::to_string(k) + " not formed once");
    return X;
  }};
}

Module<RealInputForm> cooley_tukey_27_r_double_sums(const std::string& c1, const std::string& s1) {
  return {"CooleyTukey_27_R", 27, [c1, s1](RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call) {
    if (K.prec() == Prec::F64) return cooley_tukey_r(K, cooley_tukey_27_r(), y, call.power, call.last);
    if (y.size() != 27) throw std::runtime_error("CooleyTukey_27_R takes 27 values");
    const int r = reduce(call.power, 27);
    if (r % 3 == 0) throw std::runtime_error("CooleyTukey_27_R: root power not prime to 27");
    const Module<RealInputForm> ds3 = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated);
    const CooleyTukeyR nine = cooley_tukey_9_r();
    CooleyTukeyR nine_open = nine;
    nine_open.columns = three_open_zero(c1, s1);
    // The 9-point modules on y[c + 3*m].
    std::vector<RealSpectrum> u(3);
    for (int c = 0; c < 3; ++c) {
      std::vector<HeldValue> sub;
      for (int m = 0; m < 9; ++m) sub.push_back(y[c + 3 * m]);
      u[c] = cooley_tukey_r(K, c == 0 ? nine : nine_open, sub, r % 9, false);
    }
    RealSpectrum z(14);
    std::vector<int> set(14, 0);
    auto put = [&](int bin, const HeldComplex& v) {
      if (bin <= 13) z[bin] = v, ++set[bin];
      else z[27 - bin] = conj(v), ++set[27 - bin];
    };
    const RealSpectrum w = ds3(K, {u[0][0].re, u[1][0].re, u[2][0].re}, ModuleCall{r % 3, call.last});
    put(0, w[0]);
    put(9, w[1]);
    const Module<ComplexForm> three = direct_symmetric_3_complex(c1, s1);
    for (int k1 = 1; k1 <= 4; ++k1) {
      std::vector<HeldComplex> col{u[0][k1]};
      for (int c = 1; c < 3; ++c) {
        const long m = (static_cast<long>(r) * c * k1) % 27;
        col.push_back(k1 == 1 ? open_twiddle(K, u[c][k1], m, 27) : twiddle(K, u[c][k1], m, 27));
      }
      const std::vector<HeldComplex> out = three(K, col, ModuleCall{r % 3, false, k1});
      for (int k2 = 0; k2 < 3; ++k2) put(k1 + 9 * k2, out[k2]);
    }
    for (int k = 0; k <= 13; ++k)
      if (set[k] != 1) throw std::runtime_error("CooleyTukey_27_R: bin " + std::to_string(k) + " not formed once");
    return z;
  }};
}

CooleyTukeyH cooley_tukey_27_h() {
  CooleyTukeyH ct;
  ct.n1 = 9;
  ct.n2 = 3;
  ct.residue0 = cooley_tukey_h_module(cooley_tukey_9_h());
  ct.residues = cooley_tukey_3x3_inverse();
  ct.columns = direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "b1"}});
  ct.folded_h = true;
  ct.dc_imag_in_steps = true;
  return ct;
}

std::vector<TableConstant> cooley_tukey_27_h_constants() {
  std::vector<TableConstant> t = cooley_tukey_9_h_constants();
  const double h = sin2pi_f64(1, 6);
  t.push_back({"c4_9", std::fabs(cos2pi_f64(4, 9)), "0.9396926207859084"});
  t.push_back({"s4_9", sin2pi_f64(4, 9), "0.3420201433256687"});
  // Printed values of the ones the documentation writes out.
  const std::map<std::string, std::string> printed{
      {"c1_27", "0.9730448705798238"},   {"s1_27", "0.23061587074244017"}, {"c7_27", "0.05814482891047583"},
      {"s7_27", "0.9983081582712682"},   {"hs1_27", "0.19971920257882164"}, {"hc1_27", "0.8426815769442687"},
      {"hs8_27", "0.8296432542242786"},  {"hc8_27", "0.24837888541530426"}};
  auto add = [&](const std::string& name, double v) {
    auto it = printed.find(name);
    t.push_back({name, v, it == printed.end() ? "" : it->second});
  };
  for (int m : {1, 4, 7, 2, 5, 8}) {
    add("c" + std::to_string(m) + "_27", std::fabs(cos2pi_f64(m, 27)));
    add("s" + std::to_string(m) + "_27", sin2pi_f64(m, 27));
  }
  for (int m : {1, 2, 4, 5, 7, 8}) {
    add("hs" + std::to_string(m) + "_27", h * sin2pi_f64(m, 27));
    add("hc" + std::to_string(m) + "_27", h * std::fabs(cos2pi_f64(m, 27)));
  }
  return t;
}

}  // namespace qfxgen
