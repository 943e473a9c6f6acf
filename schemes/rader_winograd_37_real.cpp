#include "rader_winograd_37_real.h"

#include <map>
#include <set>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_steps.h"

namespace qfxgen {

namespace {

constexpr int kP = 37;

std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The bins whose pair stores the imaginary magnitude first.
bool im_first(int k) { return k == 1 || k == 10 || k == 13 || k == 15; }

// A rotation by an angle: cos = cos_sign*c, sin = sin_sign*s, and the
// stored products q*sin = sin_sign*qs, q*cos = cos_sign*qc.
struct Angle {
  int degrees;
  const char *c, *s, *qc, *qs;
  int cos_sign, sin_sign;
};
const Angle kAngles[] = {
    {-160, "c20", "s20", "qc20", "qs20", -1, -1}, {160, "c20", "s20", "qc20", "qs20", -1, +1},
    {40, "c40", "s40", "qc40", "qs40", +1, +1},   {-40, "c40", "s40", "qc40", "qs40", +1, -1},
    {80, "c80", "s80", "qc80", "qs80", +1, +1},   {-80, "c80", "s80", "qc80", "qs80", +1, -1},
    {240, "h", "q", "qh", "qq", -1, -1},
};
const Angle& angle(int degrees) {
  for (const Angle& a : kAngles)
    if (a.degrees == degrees) return a;
  throw std::runtime_error("RaderWinograd_37_R: no rotation by " + std::to_string(degrees));
}

// One back transform of length 9: its pivot j0 of class 0, whether class 1
// is centred on G[1] (else on G[7]), the pivot outputs m*_j with their
// angles, and whether Re F[0] is kept in double too.
struct BackForm {
  int j0;
  bool centre_g1;
  int pivot[3], degrees[3];
  bool wide_re0;
  // The C[j] and r_j (bit j) whose difference is taken the negative way
  // round.
  int negative_c = 0, negative_r = 0;
};

}  // namespace

const std::vector<std::string>& rader_winograd_37_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"h", "q", "c20", "s20", "c40", "s40", "c80", "s80", "K0"};
    for (int k = 1; k <= 17; ++k) {
      n.push_back(im_first(k) ? ki(k) : kr(k));
      n.push_back(im_first(k) ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K18", "qc80", "qs80", "qs20", "qc20", "qh", "qq", "qc40", "qs40"});
    return n;
  }();
  return names;
}

double rader_winograd_37_r_constant(const std::string& name) {
  static const std::map<std::string, std::pair<long, long>> kCos = {
      {"c20", {1, 18}}, {"c40", {1, 9}}, {"c80", {2, 9}}};
  static const std::map<std::string, std::pair<long, long>> kSin = {
      {"s20", {1, 18}}, {"s40", {1, 9}}, {"s80", {2, 9}}};
  auto plain = [&](const std::string& n) {
    if (n == "h") return 0.5;
    if (n == "q") return sin2pi_f64(1, 6);
    if (kCos.count(n)) return cos2pi_f64(kCos.at(n).first, kCos.at(n).second);
    if (kSin.count(n)) return sin2pi_f64(kSin.at(n).first, kSin.at(n).second);
    if (n == "K0") return rader_real_spectrum(kP, 0, false);
    if (n == "K18") return rader_real_spectrum(kP, 18, false);
    if (n.size() > 2 && n[0] == 'K' && (n[1] == 'r' || n[1] == 'i'))
      return rader_real_spectrum(kP, std::stoi(n.substr(2)), n[1] == 'i');
    throw std::runtime_error("RaderWinograd_37_R has no constant " + n);
  };
  // The q-products: the stored q times the stored other factor.
  const double v = name.size() > 1 && name[0] == 'q' ? plain("q") * plain(name.substr(1)) : plain(name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_37_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, kP, x, root, 1, rader_winograd_37_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  // The same sum with a difference taken the negative way round (held
  // negative): the nodes of the sum of the negated terms.
  auto msum = [&](std::vector<SumTerm> t) {
    for (SumTerm& x : t) x.v = negated(x.v);
    return negated(held_sum(K, t));
  };
  // A sum, taken the negative way round where `negative` (it must then be a
  // difference).
  auto oriented_sum = [&](const std::vector<SumTerm>& t, bool negative) {
    const HeldValue v = negative ? msum(t) : sum(t);
    if (negative && !v.neg) throw std::runtime_error("RaderWinograd_37_R: a sum of one sign taken the negative way");
    return v;
  };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  const RaderRealPrime P = rader_real_prime(kP, 2, 19);
  auto a = [&](int q) { return x[P.order[q % 36]]; };

  // The three-point step on a centre c and a pair (e1, e2): V = c + S,
  // M = c - h*S, N = q*D with S = e1 + e2, D = e1 - e2.
  struct Step {
    HeldValue V, M, N;
  };
  auto three = [&](HeldValue c, HeldValue e1, HeldValue e2) {
    const HeldValue S = sum({term(e1), term(e2)}), D = sum({term(e1), term(e2, -1)});
    return Step{sum({term(c), term(S)}), sum({term(c), term("h", S, -1)}), sum({term("q", D)})};
  };
  // The same on complex values, part by part; M - i*N and M + i*N.
  struct ComplexStep {
    HeldComplex V, minus_i, plus_i;
  };
  auto complex_three = [&](HeldComplex c, HeldComplex e1, HeldComplex e2) {
    const Step r = three(c.re, e1.re, e2.re), i = three(c.im, e1.im, e2.im);
    return ComplexStep{{r.V, i.V},
                       {sum({term(r.M), term(i.N)}), sum({term(i.M), term(r.N, -1)})},
                       {sum({term(r.M), term(i.N, -1)}), sum({term(i.M), term(r.N)})}};
  };
  // z*exp(i*phi): (cos*z_r - sin*z_i, sin*z_r + cos*z_i).
  auto rotate = [&](HeldComplex z, int degrees) {
    const Angle& A = angle(degrees);
    return HeldComplex{sum({term(A.c, z.re, A.cos_sign), term(A.s, z.im, -A.sin_sign)}),
                       sum({term(A.s, z.re, A.sin_sign), term(A.c, z.im, A.cos_sign)})};
  };

  // F1. The transforms of length 4 over the cosets of {1, 31, 36, 6}.
  HeldValue U0[9], U2[9];
  HeldComplex U1[9];
  for (int j = 0; j < 9; ++j) {
    const int b = 4 * j;
    const HeldValue s0 = sum({term(a(b)), term(a(b + 18))}), d0 = sum({term(a(b)), term(a(b + 18), -1)});
    const HeldValue s1 = sum({term(a(b + 9)), term(a(b + 27))}), d1 = sum({term(a(b + 9)), term(a(b + 27), -1)});
    U0[j] = sum({term(s0), term(s1)});
    U2[j] = sum({term(s0), term(s1, -1)});
    U1[j] = {d0, negated(d1)};
  }

  // F2. The transforms of length 9, root exp(-2*pi*i*4/9): Y[k2] of the
  // column k1 is A[9*k1 + 4*k2 mod 36].
  std::vector<HeldComplex> A(36);
  std::vector<bool> formed(36, false);
  auto put = [&](int k1, int k2, HeldComplex z) {
    const int k = (9 * k1 + 4 * k2) % 36;
    A[k] = z;
    formed[k] = true;
  };
  for (int k1 : {0, 2}) {
    const HeldValue* y = k1 == 0 ? U0 : U2;
    Step f[3];
    for (int c = 0; c < 3; ++c) f[c] = three(y[c], y[c + 3], y[c + 6]);
    // Vc[1] = (M, -N); Vc[2] is its conjugate and is not formed.
    const HeldComplex T11 = rotate({f[1].M, negated(f[1].N)}, -160), T21 = rotate({f[2].M, negated(f[2].N)}, 40);
    const Step s0 = three(f[0].V, f[1].V, f[2].V);
    put(k1, 0, {s0.V, {}});
    put(k1, 3, {s0.M, negated(s0.N)});
    const ComplexStep s1 = complex_three({f[0].M, negated(f[0].N)}, T11, T21);
    put(k1, 1, s1.V);
    put(k1, 4, s1.minus_i);
    put(k1, 7, s1.plus_i);
  }
  {
    HeldComplex T[3][3];
    for (int c = 0; c < 3; ++c) {
      const ComplexStep f = complex_three(U1[c], U1[c + 3], U1[c + 6]);
      T[c][0] = f.V, T[c][1] = f.minus_i, T[c][2] = f.plus_i;
    }
    T[1][1] = rotate(T[1][1], -160);
    T[2][1] = rotate(T[2][1], 40);
    T[1][2] = rotate(T[1][2], 40);
    T[2][2] = rotate(T[2][2], 80);
    for (int j = 0; j < 3; ++j) {
      const ComplexStep s = complex_three(T[0][j], T[1][j], T[2][j]);
      put(1, j, s.V);
      put(1, j + 3, s.minus_i);
      put(1, j + 6, s.plus_i);
    }
  }
  for (int k = 0; k < 36; ++k) {
    if (!formed[k]) continue;
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // Products with the kernel spectrum.
  RealSpectrum X(19);
  X[0].re = sum({term(x[0]), term(A[0].re)});
  const HeldValue t0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "t0");
  const HeldValue P18 = name(sum({term("K18", A[18].re)}), "P18");
  HeldValue Pr[18], Pi[18];
  for (int k = 1; k <= 17; ++k) {
    const HeldComplex Ak = formed[k] ? A[k] : conj(A[36 - k]);
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Pr[k] = name(k % 2 ? msum({term(kr(k), Ak.re, sr), term(ki(k), Ak.im, -si)})
                       : sum({term(kr(k), Ak.re, sr), term(ki(k), Ak.im, -si)}),
                 "Pr" + std::to_string(k));
    Pi[k] = name(sum({term(ki(k), Ak.re, si), term(kr(k), Ak.im, sr)}), "Pi" + std::to_string(k));
  }

  // B1. The bins G[0] .. G[4] of the back transforms R0, R1, I0, I1.
  struct Bins {
    HeldValue G0;
    HeldComplex G[5];
  };
  const int kEven[5][2] = {{0, 0}, {4, 14}, {8, 10}, {12, 6}, {16, 2}};
  const int kOdd[5][2] = {{0, 0}, {13, 5}, {17, 1}, {3, 15}, {7, 11}};
  Bins R0, R1, I0, I1;
  R0.G0 = sum({term(t0), term(P18)});
  R1.G0 = sum({term(t0), term(P18, -1)});
  I0.G0 = Pi[9];
  I1.G0 = Pr[9];
  for (int n = 1; n <= 4; ++n) {
    const int k = kEven[n][0], kk = kEven[n][1];
    R0.G[n] = {sum({term(Pr[k]), term(Pr[kk])}), sum({term(Pi[k]), term(Pi[kk], -1)})};
    R1.G[n] = {sum({term(Pr[k]), term(Pr[kk], -1)}), sum({term(Pi[k]), term(Pi[kk])})};
    const int o = kOdd[n][0], oo = kOdd[n][1];
    I0.G[n] = {sum({term(Pi[o]), term(Pi[oo])}), sum({term(Pr[oo]), term(Pr[o], -1)})};
    I1.G[n] = n <= 2 ? HeldComplex{sum({term(Pr[o]), term(Pr[oo])}), sum({term(Pi[o]), term(Pi[oo], -1)})}
                     : HeldComplex{negated(sum({term(Pr[o]), term(Pr[oo])})), sum({term(Pi[oo]), term(Pi[o], -1)})};
  }

  // B2. y[m] = G[0] + sum over n = 1 .. 4 of Re(G[n]*exp(2*pi*i*4*n*m/9)),
  // each output held as its last operation a + sign_b*b.
  struct Last {
    HeldValue a, b;
    int sign_b;
  };
  auto back = [&](const Bins& B, const BackForm& form) {
    std::vector<Last> y(9);
    const HeldComplex& G3 = B.G[3];
    // Class 0, bins 0, 3, 6: C[j] = G[0] + Re(G[3]*exp(2*pi*i*j/3)).
    HeldValue e, r0;
    if (form.j0 == 0) {
      e = G3.re;
      r0 = sum({term("q", G3.im)});
    } else {
      e = sum({term("h", G3.re, -1), term("q", G3.im)});
      r0 = sum({term("qq", G3.re, -1), term("qh", G3.im, -1)});
    }
    HeldValue C[3];
    auto negative_c = [&](int j) { return (form.negative_c >> j & 1) != 0; };
    const int j1 = (form.j0 + 1) % 3, j2 = (form.j0 + 2) % 3;
    C[form.j0] = oriented_sum({term(B.G0), term(e)}, negative_c(form.j0));
    const HeldValue M0 = sum({term(B.G0), term("h", e, -1)});
    C[j1] = oriented_sum({term(M0), term(r0, -1)}, negative_c(j1));
    C[j2] = oriented_sum({term(M0), term(r0)}, negative_c(j2));
    // Class 1, bins 1, 4, 7 (G[7] = conj G[2]): F[0] = V, F[1] = M + i*N,
    // F[2] = M - i*N, Im F[0] (and where asked Re F[0]) kept in double.
    const HeldComplex G7 = conj(B.G[2]);
    const HeldComplex c = form.centre_g1 ? B.G[1] : G7, e1 = form.centre_g1 ? B.G[4] : B.G[1],
                      e2 = form.centre_g1 ? G7 : B.G[4];
    const HeldValue Sr = sum({term(e1.re), term(e2.re)}), Si = sum({term(e1.im), term(e2.im)});
    const HeldValue Dr = sum({term(e1.re), term(e2.re, -1)}), Di = sum({term(e1.im), term(e2.im, -1)});
    const WideHeld F0i = wide_pair_sum(K, c.im, Si);
    WideHeld F0r_wide;
    HeldValue F0r;
    if (form.wide_re0) F0r_wide = wide_pair_sum(K, c.re, Sr);
    else F0r = sum({term(c.re), term(Sr)});
    const HeldValue Mr = sum({term(c.re), term("h", Sr, -1)}), Mi = sum({term(c.im), term("h", Si, -1)});
    const HeldValue Nr = sum({term("q", Dr)}), Ni = sum({term("q", Di)});
    const HeldComplex F[3] = {{},
                              {sum({term(Mr), term(Ni, -1)}), sum({term(Mi), term(Nr)})},
                              {sum({term(Mr), term(Ni)}), sum({term(Mi), term(Nr, -1)})}};
    // The pivot outputs m*_j and the outputs 3 and 6 places further.
    for (int j = 0; j < 3; ++j) {
      HeldValue p, r;
      if (form.degrees[j] == 0) {
        if (j != 0 || form.wide_re0) throw std::runtime_error("RaderWinograd_37_R: an unrotated pivot other than F[0]");
        p = F0r;
        r = wide_step(K, {wterm("q", F0i)});
      } else {
        const Angle& A = angle(form.degrees[j]);
        if (j == 0) {
          if (!form.wide_re0) throw std::runtime_error("RaderWinograd_37_R: a rotated F[0] is kept in double");
          p = wide_step(K, {wterm(A.c, F0r_wide, A.cos_sign), wterm(A.s, F0i, -A.sin_sign)});
          r = wide_step(K, {wterm(A.qs, F0r_wide, A.sin_sign), wterm(A.qc, F0i, A.cos_sign)});
        } else {
          p = sum({term(A.c, F[j].re, A.cos_sign), term(A.s, F[j].im, -A.sin_sign)});
          r = oriented_sum({term(A.qs, F[j].re, A.sin_sign), term(A.qc, F[j].im, A.cos_sign)},
                           (form.negative_r >> j & 1) != 0);
        }
      }
      const int m = form.pivot[j];
      y[m] = {C[j], p, +1};
      const HeldValue M = sum({term(C[j]), term("h", p, -1)});
      y[(m + 3) % 9] = {M, r, -1};
      y[(m + 6) % 9] = {M, r, +1};
    }
    return y;
  };
  const BackForm kR{0, true, {0, 4, 8}, {0, -80, -160}, false};
  const BackForm kI0{0, false, {0, 4, 8}, {0, 160, -40}, false, 0, 1 << 1};
  const BackForm kI1{2, false, {6, 1, 2}, {240, 40, 80}, true, 1 << 2, 0};
  const std::vector<Last> yR[2] = {back(R0, kR), back(R1, kR)};
  const std::vector<Last> yI[2] = {back(I0, kI0), back(I1, kI1)};

  // An imaginary part a + sign_b*b held negative where `neg`: a difference
  // is taken the way round that gives that sign; a sum of two terms of one
  // sign has that sign.
  auto oriented = [&](const Last& l, bool neg, int k) {
    const int ea = l.a.neg ? -1 : 1, eb = l.sign_b * (l.b.neg ? -1 : 1);
    if (ea == eb) {
      if ((ea < 0) != neg) throw std::runtime_error("RaderWinograd_37_R: the sign of Im X[" + std::to_string(k) + "]");
      return sum({term(l.a), term(l.b, l.sign_b)});
    }
    const HeldValue &Pv = ea > 0 ? l.a : l.b, &Nv = ea > 0 ? l.b : l.a;
    HeldValue r;
    r.node = neg ? K.value("v0 - v1", {{"v0", Nv.node}, {"v1", Pv.node}})
                 : K.value("v0 - v1", {{"v0", Pv.node}, {"v1", Nv.node}});
    r.neg = neg;
    return r;
  };
  const std::set<int> kNegated = {3, 5, 6, 7, 11, 13, 14, 17};
  // The outputs: for m = -log_2(k) mod 36, m1 = m mod 4 and m2 = 7*m mod 9,
  // Re X[k] = y[m2] of R(m1 mod 2) and Im X[k] = y[m2] of I(m1 mod 2),
  // negated for m1 = 2, 3.
  for (int m = 0; m < 36; ++m) {
    const int k = P.out[m];
    if (k > 18) continue;
    const int m1 = m % 4, m2 = 7 * m % 9;
    const Last& re = yR[m1 % 2][m2];
    X[k].re = sum({term(re.a), term(re.b, re.sign_b)});
    const bool flip = m1 >= 2, neg = kNegated.count(k) > 0;
    const HeldValue y = oriented(yI[m1 % 2][m2], neg != flip, k);
    X[k].im = flip ? negated(y) : y;
  }
  return X;
}

}  // namespace qfxgen
