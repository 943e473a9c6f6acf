#include "rader_winograd_61_real.h"

#include <set>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/four_point_columns.h"
#include "schemes/good_thomas_real.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_steps.h"

namespace qfxgen {

namespace {

constexpr int kP = 61;

std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The bins whose pair stores the imaginary magnitude first.
bool im_first(int k) {
  for (int j : {4, 7, 12, 13, 14, 15, 19, 22, 23, 25, 26, 27, 29})
    if (j == k) return true;
  return false;
}

// The DFT of length 60 of the Rader sequence: GoodThomas_3x5x4_R in the
// form of the real forward kernel of length 60.
RealModule forward_60() {
  DirectRealForm three = direct_real_form(3);
  three.constant_suffix = "_3";
  DirectRealForm five = direct_real_form(5).with({"X0 = x0 + a0 + a1", "Re1 = x0 + C1*a0 - C2*a1"});
  five.constant_suffix = "_5";
  const RealModule five_re = direct_symmetric_r(5, five, ConjugateForm::Reordered);
  const RealModule five_im = direct_symmetric_r(5, five, ConjugateForm::Negated);
  const GoodThomasR twenty{5, 4, five_re, butterflies_4_r(), butterflies_4_plus_i(), {"F", "G", "H", "I"}};
  const GoodThomasR form{3,
                         20,
                         direct_symmetric_r(3, three, ConjugateForm::Negated),
                         good_thomas_real_module(twenty),
                         good_thomas_complex_by_column(5, 4, complex_of(five_re, five_im),
                                                       butterflies_4_plus_i({1, 2, 3})),
                         {}};
  return good_thomas_real_module(form);
}

}  // namespace

const std::vector<std::string>& rader_winograd_61_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"C1_3", "S1_3", "C2_5", "C1_5", "S2_5", "S1_5", "K0"};
    for (int k = 1; k <= 29; ++k) {
      n.push_back(im_first(k) ? ki(k) : kr(k));
      n.push_back(im_first(k) ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K30", "qKi20", "qKr20", "qKi10", "qKr10", "C6", "S6", "C42", "S42", "C66", "S66", "C78",
                       "S78", "qh", "qq"});
    return n;
  }();
  return names;
}

double rader_winograd_61_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 6);
  double v;
  if (name == "C1_3") v = 0.5;
  else if (name == "S1_3") v = q;
  else if (name == "C2_5") v = cos2pi_f64(1, 10);
  else if (name == "C1_5") v = cos2pi_f64(1, 5);
  else if (name == "S2_5") v = sin2pi_f64(1, 10);
  else if (name == "S1_5") v = sin2pi_f64(1, 5);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K30") v = rader_real_spectrum(kP, 30, false);
  else if (name == "qKi20") v = q * rader_real_spectrum(kP, 20, true);
  else if (name == "qKr20") v = q * rader_real_spectrum(kP, 20, false);
  else if (name == "qKi10") v = q * rader_real_spectrum(kP, 10, true);
  else if (name == "qKr10") v = q * rader_real_spectrum(kP, 10, false);
  else if (name == "C6") v = cos2pi_f64(1, 60);
  else if (name == "S6") v = sin2pi_f64(1, 60);
  else if (name == "C42") v = cos2pi_f64(7, 60);
  else if (name == "S42") v = sin2pi_f64(7, 60);
  else if (name == "C66") v = cos2pi_f64(11, 60);
  else if (name == "S66") v = sin2pi_f64(11, 60);
  else if (name == "C78") v = cos2pi_f64(13, 60);
  else if (name == "S78") v = sin2pi_f64(13, 60);
  else if (name == "qh") v = q * 0.5;
  else if (name == "qq") v = q * q;
  else if (name.size() > 2 && name[0] == 'K' && (name[1] == 'r' || name[1] == 'i'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(2)), name[1] == 'i');
  else throw std::runtime_error("RaderWinograd_61_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_61_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, kP, x, root, 1, rader_winograd_61_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  // The same sum with a difference of a positive and a negative term taken
  // the negative way round (held negative): the nodes of the sum of the
  // negated terms.
  auto msum = [&](std::vector<SumTerm> t) {
    for (SumTerm& x : t) x.v = negated(x.v);
    return negated(held_sum(K, t));
  };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  const RaderRealPrime P = rader_real_prime(kP, 2, 31);
  const std::string h = "C1_3", q = "S1_3", c2 = "C2_5", c1 = "C1_5", s2 = "S2_5", s1 = "S1_5";

  // 1. The DFT of length 60 of a.
  std::vector<HeldValue> a(60);
  for (int i = 0; i < 60; ++i) a[i] = x[P.order[i]];
  const RealSpectrum A = forward_60()(K, a, 1, false);
  for (int k = 0; k <= 30; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // 2. Bin products. For k = 10 and 20, qIm[k] = sin(pi/3)*Im Y[k].
  HeldComplex Y[31];
  HeldValue qIm[31];
  for (int k = 1; k <= 29; ++k) {
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    // The odd bins feed the odd-m branch with their real parts held the
    // other way round (see step 4).
    Y[k].re = k % 2 ? msum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)})
                    : sum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)});
    if (k == 10 || k == 20) qIm[k] = sum({term("q" + ki(k), A[k].re, si), term("q" + kr(k), A[k].im, sr)});
    else Y[k].im = sum({term(ki(k), A[k].re, si), term(kr(k), A[k].im, sr)});
  }
  const HeldValue Y0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "Y0");
  const HeldValue Y30 = name(sum({term("K30", A[30].re)}), "Y30");
  RealSpectrum X(31);
  X[0].re = sum({term(x[0]), term(A[0].re)});

  // A real-output transform of length 15: out[n] = c + sum over j = 1 .. 7
  // of Re(W_j exp(2*pi*i*n*j/15)) with the bins grouped j, j + 5, j + 10.
  // The Hermitian column {0, 5, 10} comes as c, R = Re W_5 and QJ, with
  // T0(1) = (c - 1/2*R) + QJ and T0(2) = (c - 1/2*R) - QJ; each of the two
  // other groups as its three inputs (the first, then the pair) through the
  // complex 3-point module, T(1) = M + i*N and T(2) = M - i*N. The 5-point
  // module of 3-point output u combines T0(u) with R1 + i*J1 = TA(u) and
  // R2 + i*J2 = TB(u), conjugated where `conj_b`; its output w goes to
  // out[index(u, w)].
  struct Group {
    HeldComplex z0, z1, z2;
  };
  struct Column {
    HeldValue c, R, QJ;
  };
  // The last operation of an output: a + sign_b*b.
  struct Last {
    HeldValue a, b;
    int sign_b;
  };
  auto value = [&](const Last& l) { return sum({term(l.a), term(l.b, l.sign_b)}); };
  auto transform15 = [&](const Column& col, const Group& ga, const Group& gb, bool conj_b, auto index) {
    std::vector<Last> out(15);
    HeldValue T0[3];
    T0[0] = sum({term(col.c), term(col.R)});
    const HeldValue M0 = sum({term(col.c), term(h, col.R, -1)});
    T0[1] = sum({term(M0), term(col.QJ)});
    T0[2] = sum({term(M0), term(col.QJ, -1)});
    // The complex 3-point module: T[u], with Im T[0] kept in double.
    struct Three {
      HeldComplex T[3];
      WideHeld wide_im0;
    };
    auto three = [&](const Group& g) {
      Three r;
      const HeldValue Sr = sum({term(g.z1.re), term(g.z2.re)}), Si = sum({term(g.z1.im), term(g.z2.im)});
      const HeldValue Dr = sum({term(g.z1.re), term(g.z2.re, -1)}), Di = sum({term(g.z1.im), term(g.z2.im, -1)});
      r.T[0].re = sum({term(g.z0.re), term(Sr)});
      r.wide_im0 = wide_pair_sum(K, g.z0.im, Si);
      const HeldValue Mr = sum({term(g.z0.re), term(h, Sr, -1)}), Mi = sum({term(g.z0.im), term(h, Si, -1)});
      const HeldValue Nr = sum({term(q, Dr)}), Ni = sum({term(q, Di)});
      r.T[1] = {sum({term(Mr), term(Ni, -1)}), sum({term(Mi), term(Nr)})};
      r.T[2] = {sum({term(Mr), term(Ni)}), sum({term(Mi), term(Nr, -1)})};
      return r;
    };
    const Three TA = three(ga), TB = three(gb);
    for (int u = 0; u < 3; ++u) {
      const HeldValue c = T0[u], R1 = TA.T[u].re, R2 = TB.T[u].re;
      const HeldValue row1 = sum({term(c), term(c1, R1), term(c2, R2, -1)});
      const HeldValue row2 = sum({term(c), term(c2, R1, -1), term(c1, R2)});
      HeldValue sin1, sin2;
      if (u == 0) {
        WideHeld J1 = TA.wide_im0, J2 = TB.wide_im0;
        if (conj_b) J2.neg = !J2.neg;
        sin1 = wide_step(K, {wterm(s1, J1), wterm(s2, J2)});
        sin2 = wide_step(K, {wterm(s1, J2), wterm(s2, J1, -1)});
      } else {
        const HeldValue J1 = TA.T[u].im, J2 = conj_b ? negated(TB.T[u].im) : TB.T[u].im;
        sin1 = sum({term(s1, J1), term(s2, J2)});
        sin2 = sum({term(s1, J2), term(s2, J1, -1)});
      }
      out[index(u, 0)] = {sum({term(c), term(R1)}), R2, +1};
      out[index(u, 1)] = {row1, sin1, -1};
      out[index(u, 4)] = {row1, sin1, +1};
      out[index(u, 2)] = {row2, sin2, +1};
      out[index(u, 3)] = {row2, sin2, -1};
    }
    return out;
  };
  // eps*(a + sign_b*b) as an imaginary part held negative where `neg`: a
  // difference is taken the way round that gives that sign.
  auto oriented = [&](const Last& l, int eps, bool neg) {
    const int ea = eps * (l.a.neg ? -1 : 1), eb = eps * l.sign_b * (l.b.neg ? -1 : 1);
    if (ea == eb) return sum({term(l.a, eps), term(l.b, eps * l.sign_b)});
    const HeldValue &P = ea > 0 ? l.a : l.b, &N = ea > 0 ? l.b : l.a;
    HeldValue r;
    r.node = neg ? K.value("v0 - v1", {{"v0", N.node}, {"v1", P.node}})
                 : K.value("v0 - v1", {{"v0", P.node}, {"v1", N.node}});
    r.neg = neg;
    return r;
  };
  const std::set<int> kNegated = {3, 4, 5, 6, 8, 10, 11, 14, 17, 19, 21, 27, 28, 29};
  auto crt15 = [](int u, int m5) { return (10 * u + 6 * m5) % 15; };

  // 3. Even bins. E over k = 0 mod 4: W_j = Y[4j]; F over k = 2 mod 4:
  // W_j = Y[4j - 30], both with conj Y[60 - k] for k above 30.
  const std::vector<Last> E = transform15(
      {Y0, Y[20].re, negated(qIm[20])}, Group{conj(Y[12]), Y[8], Y[28]}, Group{Y[24], conj(Y[16]), Y[4]}, true,
      [&](int u, int w) { return crt15(u, (4 * w) % 5); });
  const std::vector<Last> F = transform15(
      {Y30, Y[10].re, qIm[10]}, Group{conj(Y[18]), Y[2], Y[22]}, Group{Y[6], Y[26], conj(Y[14])}, true,
      [&](int u, int w) { return crt15(u, w); });
  for (int m = 0; m < 15; ++m) {
    const int sign = m % 2 ? -1 : +1;
    const HeldValue e = value(E[m]), f = value(F[m]);
    const HeldValue lo = sum({term(e), term(f, sign)}), hi = sum({term(e), term(f, -sign)});
    for (int mm : {m, m + 15}) {
      const int n = P.out[mm];
      X[n <= 30 ? n : kP - n].re = mm == m ? lo : hi;
    }
  }

  // 4. Odd bins. Butterflies over k and 30 - k, twiddles on V_k.
  HeldComplex U[16], V[16];
  for (int k = 1; k <= 13; k += 2) {
    const HeldComplex &y = Y[k], &z = Y[30 - k];
    U[k] = {sum({term(y.re), term(z.re, -1)}), sum({term(y.im), term(z.im)})};
    V[k] = {sum({term(y.re), term(z.re)}), msum({term(y.im), term(z.im, -1)})};
  }
  // V_k*exp(2*pi*i*k/60) by its cosine and sine entries.
  struct Twiddle {
    int k;
    const char *c, *s;
  };
  for (const Twiddle& t : {Twiddle{1, "C6", "S6"}, Twiddle{3, "S1_5", "C1_5"}, Twiddle{7, "C42", "S42"},
                           Twiddle{9, "S2_5", "C2_5"}, Twiddle{11, "C66", "S66"}, Twiddle{13, "C78", "S78"}}) {
    const HeldComplex v = V[t.k];
    V[t.k] = {msum({term(t.c, v.re), term(t.s, v.im, -1)}), sum({term(t.s, v.re), term(t.c, v.im)})};
  }
  // -i*z: the branch transforms' bins.
  auto mi = [](HeldComplex z) { return HeldComplex{z.im, negated(z.re)}; };
  // Even m = 2j: bins -i*U_k, the real bin Im Y[15]; the column's
  // R = Im U_5 and QJ = sin(pi/3)*Im(-i*U_5) = -sin(pi/3)*Re U_5.
  const HeldValue qRU5 = sum({term(q, U[5].re)});
  const std::vector<Last> Ie = transform15(
      {Y[15].im, U[5].im, negated(qRU5)}, Group{conj(mi(U[9])), mi(U[1]), mi(U[11])},
      Group{conj(mi(U[3])), mi(U[7]), conj(mi(U[13]))}, false, [&](int u, int w) { return crt15(u, w); });
  // Odd m = 2j + 1: bins -i*V_k*exp(2*pi*i*k/60), the real bin Re Y[15]; for
  // k = 5 the rotation by 30 degrees merged with the column's sin(pi/3):
  // R = Im(V_5*exp(i*pi/6)) = 1/2*Re V_5 + sin(pi/3)*Im V_5 and
  // QJ = -sin(pi/3)*Re(V_5*exp(i*pi/6)) = 1/2*sin(pi/3)*Im V_5 - sin(pi/3)^2*Re V_5.
  const HeldValue R5 = sum({term(h, V[5].re), term(q, V[5].im)});
  const HeldValue QJ5 = msum({term("qh", V[5].im), term("qq", V[5].re, -1)});
  // The odd-m branch is formed with every difference taken the negative way
  // round: the transform of the negated values, its outputs negated.
  auto neg = [](HeldComplex z) { return HeldComplex{negated(z.re), negated(z.im)}; };
  const std::vector<Last> Io = transform15(
      {negated(Y[15].re), negated(R5), negated(QJ5)}, Group{neg(conj(mi(V[9]))), neg(mi(V[1])), neg(mi(V[11]))},
      Group{neg(conj(mi(V[3]))), neg(mi(V[7])), neg(conj(mi(V[13])))}, false, [&](int u, int w) { return crt15(u, w); });
  // Im c[2j] = (-1)^j Ie[j], Im c[2j+1] = (-1)^j Io[j].
  for (int m = 0; m < 30; ++m) {
    const int j = m / 2;
    const int n = P.out[m], k = n <= 30 ? n : kP - n;
    const int eps = (j % 2 ? -1 : 1) * (n <= 30 ? 1 : -1);
    X[k].im = m % 2 ? oriented(Io[j], -eps, kNegated.count(k) > 0) : oriented(Ie[j], eps, kNegated.count(k) > 0);
  }
  return X;
}

}  // namespace qfxgen
