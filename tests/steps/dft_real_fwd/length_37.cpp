// The real forward DFT kernels of the prime length 37 (RaderWinograd_37_R:
// the DFT of length 36 of the Rader sequence by transforms of length 4 over
// the cosets of {1, 31, 36, 6} and three transforms of length 9 in two
// radix-3 stages, the products with the kernel spectrum, radix-2
// butterflies over k and k + 18 and four real-valued back transforms of
// length 9): every output bit for bit against the kernel's written steps
// evaluated here independently (operands, association, the signs carried in
// place of negated values, the sign forms s*v and 0 - s*v, the sums kept in
// double in single precision), in both precisions, every flag and format;
// the values the transform fixes (impulses, zeros of either sign, constant,
// symmetric and antisymmetric inputs); the scale relations between the
// flags; and inputs that tell the written forms apart from algebraically
// equal ones. Accuracy against the reference, the contract and the
// interpreter bit test run over every export in their own suites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "signed_magnitude_steps.h"
#include "packed.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_cases.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::steps::each_precision;

using qfxtest::same_bits;
using namespace qfxtest::real_forward;

using qfxtest::power_mod;

using qfxtest::hsum;
using qfxtest::Ht;
using qfxtest::Hv;
using qfxtest::t;
using qfxtest::Wv;
using qfxtest::wsum;
template <class E>
using C = qfxtest::Hc<E>;

// A term with a signed table constant: its magnitude, the sign in the sum;
// on a sum kept in double.
template <class E>
Ht<E> ts(double c, Hv<E> v, int sign = 1) {
  return {v, c < 0 ? -sign : sign, std::fabs(c), nullptr};
}
template <class E>
Ht<E> tws(double c, const Wv& w, int sign = 1) {
  return {{E(0), false}, c < 0 ? -sign : sign, std::fabs(c), &w};
}

// Alternatives to the written forms, for the tests that tell them apart.
// RoundedF0: Im F[0] of the class-1 step (and Re F[0] in I1) rounded before
// its products. RotatedR: each r of a rotated pivot as q times the rounded
// rotated imaginary part instead of by the stored products. ExactQQ: the
// product q*q taken as 0.75.
enum class Alt { None, RoundedF0, RotatedR, ExactQQ };

// ---------------------------------------------------------------- length 37

namespace t37 {
const double h = 0.5, q = 0.8660254037844386, c20 = 0.93969262078590843, s20 = 0.34202014332566871,
             c40 = 0.76604444311897801, s40 = 0.64278760968653936, c80 = 0.17364817766693036,
             s80 = 0.98480775301220802, K0 = 0.027777777777777776, K18 = 0.1689656258416172,
             qc80 = 0.1503837331804353, qs80 = 0.85286853195244317, qs20 = 0.2961981327260238,
             qc20 = 0.81379768134937369, qh = 0.4330127018922193, qq = 0.74999999999999989,
             qc40 = 0.66341394816893839, qs40 = 0.55667039922641937;
// beta_r = 2*Re B[k]/36 and beta_i = 2*Im B[k]/36 as stored, with their signs.
const double Br[18] = {0,
                       -0.29019472587628231,
                       0.19211188317920547,
                       0.32009730412462961,
                       0.31035160556912822,
                       0.24288635390370161,
                       -0.076841482553976242,
                       0.25364370716273305,
                       0.24397448521981976,
                       -0.21843027770589768,
                       -0.22496483527968195,
                       0.1782451073659696,
                       0.12424540759822991,
                       -0.33015903683944092,
                       0.17138312220807392,
                       -0.15947907926271018,
                       0.10416787634306993,
                       0.33687558817523006};
const double Bi[18] = {0,
                       -0.17316048030017381,
                       0.27801178968802176,
                       -0.10832934393017396,
                       0.13371391769319224,
                       0.23495478278077961,
                       0.32907889239983851,
                       0.22329890434335598,
                       0.23382468095973419,
                       -0.25784829773632778,
                       0.25216731301218065,
                       -0.2870996561549517,
                       -0.31426200781346003,
                       -0.072059289876116706,
                       0.29124792923969423,
                       0.29793280138601003,
                       0.32147563578344845,
                       -0.026690240834250759};
// The bin each A[k] is taken as (a negative entry: the conjugate of that bin).
const int kTaken[18] = {0, 1, -34, -33, 4, 5, -30, -29, -28, 9, 10, -25, 12, 13, -22, -21, 16, 17};
// A rotation: cos, sin, q*sin, q*cos with their signs.
struct Rot {
  int degrees;
  double c, s, qs, qc;
};
Rot rotation(int degrees, bool exact_qq) {
  const Rot all[] = {{-160, -c20, -s20, -qs20, -qc20}, {160, -c20, s20, qs20, -qc20}, {40, c40, s40, qs40, qc40},
                     {-40, c40, -s40, -qs40, qc40},    {80, c80, s80, qs80, qc80},    {-80, c80, -s80, -qs80, qc80},
                     {240, -h, -q, exact_qq ? -0.75 : -qq, -qh}};
  for (const Rot& r : all)
    if (r.degrees == degrees) return r;
  ADD_FAILURE() << "no rotation by " << degrees;
  return {};
}
// The back transforms: the pivot j0 of class 0, the class-1 centre G[1]
// (else G[7]), the pivots m*_j and their angles, and the differences taken
// the negative way round: C[j] of I1 for j = 2, r_j of I0 for j = 1.
struct Back {
  int j0;
  bool centre_g1;
  int m[3], degrees[3];
  int negative_c, negative_r;
};
const Back kR = {0, true, {0, 4, 8}, {0, -80, -160}, -1, -1}, kI0 = {0, false, {0, 4, 8}, {0, 160, -40}, -1, 1},
           kI1 = {2, false, {6, 1, 2}, {240, 40, 80}, 2, -1};
// The imaginary parts formed as their negation and stored as 0 - s*v.
const int kNegated[] = {3, 5, 6, 7, 11, 13, 14, 17};
// Output k: Re X[k] = y[m2] of R<t>, Im X[k] = sign*y[m2] of I<t>.
struct Out {
  int t, m2, sign;
};
const Out kOut[19] = {{},         {0, 0, 1},  {1, 2, -1}, {0, 7, -1}, {0, 4, -1}, {1, 1, 1}, {1, 0, 1},
                      {0, 1, 1},  {1, 6, 1},  {0, 5, 1},  {0, 3, 1},  {0, 6, -1}, {0, 2, 1}, {1, 4, 1},
                      {1, 3, -1}, {1, 8, -1}, {0, 8, 1},  {1, 5, 1},  {1, 7, -1}};
}  // namespace t37

template <class E>
std::vector<E> steps37(const std::vector<E>& x, const Rule<E>& rule, Alt alt = Alt::None) {
  using namespace t37;
  using V = Hv<E>;
  using Z = C<E>;
  auto s2 = [](V a, V b, int sign) { return hsum<E>({t(a), t(b, sign)}); };
  // A sum with a difference taken the negative way round: the sum of the
  // negated terms, held negated (a sum of one sign is unchanged).
  auto msum = [](std::vector<Ht<E>> terms) {
    for (Ht<E>& x : terms) x.v = qfxtest::flip(x.v);
    return qfxtest::flip(hsum<E>(terms));
  };
  // The same where the written form takes a difference so.
  auto negative_way = [&](const std::vector<Ht<E>>& terms) {
    const V v = msum(terms);
    EXPECT_TRUE(v.neg) << "a sum of one sign taken the negative way";
    return v;
  };
  auto a = [&](int i) { return V{x[power_mod(2, i % 36, 37)], false}; };
  // The three-point step: V = c + S, M = c - h*S, N = q*D.
  struct Step {
    V v, m, n;
  };
  auto three = [&](V c, V e1, V e2) {
    const V S = s2(e1, e2, 1), D = s2(e1, e2, -1);
    return Step{s2(c, S, 1), hsum<E>({t(c), t(h, S, -1)}), hsum<E>({t(q, D)})};
  };
  // On complex values: V, M - i*N, M + i*N.
  struct CStep {
    Z v, mi, pi;
  };
  auto cthree = [&](Z c, Z e1, Z e2) {
    const Step r = three(c.re, e1.re, e2.re), i = three(c.im, e1.im, e2.im);
    return CStep{{r.v, i.v}, {s2(r.m, i.n, 1), s2(i.m, r.n, -1)}, {s2(r.m, i.n, -1), s2(i.m, r.n, 1)}};
  };
  auto rotate = [&](Z z, int degrees) {
    const Rot r = rotation(degrees, false);
    return Z{hsum<E>({ts(r.c, z.re), ts(r.s, z.im, -1)}), hsum<E>({ts(r.s, z.re), ts(r.c, z.im)})};
  };

  // F1.
  V U0[9], U2[9];
  Z U1[9];
  for (int j = 0; j < 9; ++j) {
    const int b = 4 * j;
    const V a0 = a(b), a1 = a(b + 9), a2 = a(b + 18), a3 = a(b + 27);
    const V S0 = s2(a0, a2, 1), d0 = s2(a0, a2, -1), S1 = s2(a1, a3, 1), d1 = s2(a1, a3, -1);
    U0[j] = s2(S0, S1, 1);
    U2[j] = s2(S0, S1, -1);
    U1[j] = {d0, qfxtest::flip(d1)};
  }
  // F2: Y[k2] of the transform k1 is A[9*k1 + 4*k2 mod 36].
  Z A[36];
  for (int k1 : {0, 2}) {
    const V* y = k1 == 0 ? U0 : U2;
    const Step f0 = three(y[0], y[3], y[6]), f1 = three(y[1], y[4], y[7]), f2 = three(y[2], y[5], y[8]);
    const Z T11 = rotate({f1.m, qfxtest::flip(f1.n)}, -160), T21 = rotate({f2.m, qfxtest::flip(f2.n)}, 40);
    const Step g0 = three(f0.v, f1.v, f2.v);
    const CStep g1 = cthree({f0.m, qfxtest::flip(f0.n)}, T11, T21);
    const int base = 9 * k1;
    A[base % 36].re = g0.v;
    A[(base + 12) % 36] = {g0.m, qfxtest::flip(g0.n)};
    A[(base + 4) % 36] = g1.v;
    A[(base + 16) % 36] = g1.mi;
    A[(base + 28) % 36] = g1.pi;
  }
  {
    Z T[3][3];
    for (int c = 0; c < 3; ++c) {
      const CStep f = cthree(U1[c], U1[c + 3], U1[c + 6]);
      T[c][0] = f.v, T[c][1] = f.mi, T[c][2] = f.pi;
    }
    T[1][1] = rotate(T[1][1], -160);
    T[2][1] = rotate(T[2][1], 40);
    T[1][2] = rotate(T[1][2], 40);
    T[2][2] = rotate(T[2][2], 80);
    for (int j = 0; j < 3; ++j) {
      const CStep g = cthree(T[0][j], T[1][j], T[2][j]);
      A[(9 + 4 * j) % 36] = g.v;
      A[(9 + 4 * (j + 3)) % 36] = g.mi;
      A[(9 + 4 * (j + 6)) % 36] = g.pi;
    }
  }
  // Products.
  const V x0{x[0], false};
  const V X0 = s2(x0, A[0].re, 1);
  const V t0 = hsum<E>({t(x0), t(K0, A[0].re, -1)});
  const V P18 = hsum<E>({t(K18, A[18].re)});
  V Pr[18], Pi[18];
  for (int k = 1; k <= 17; ++k) {
    const Z Ak = kTaken[k] > 0 ? A[kTaken[k]] : qfxtest::conj(A[-kTaken[k]]);
    // The odd bins' real parts taken the negative way round.
    Pr[k] = k % 2 ? msum({ts(Br[k], Ak.re), ts(Bi[k], Ak.im, -1)})
                  : hsum<E>({ts(Br[k], Ak.re), ts(Bi[k], Ak.im, -1)});
    Pi[k] = hsum<E>({ts(Bi[k], Ak.re), ts(Br[k], Ak.im)});
  }
  // B1.
  struct Bins {
    V G0;
    Z G[5];
  };
  const int even[5][2] = {{0, 0}, {4, 14}, {8, 10}, {12, 6}, {16, 2}};
  const int odd[5][2] = {{0, 0}, {13, 5}, {17, 1}, {3, 15}, {7, 11}};
  Bins R0{s2(t0, P18, 1), {}}, R1{s2(t0, P18, -1), {}}, I0{Pi[9], {}}, I1{Pr[9], {}};
  for (int n = 1; n <= 4; ++n) {
    const int k = even[n][0], kk = even[n][1], o = odd[n][0], oo = odd[n][1];
    R0.G[n] = {s2(Pr[k], Pr[kk], 1), s2(Pi[k], Pi[kk], -1)};
    R1.G[n] = {s2(Pr[k], Pr[kk], -1), s2(Pi[k], Pi[kk], 1)};
    I0.G[n] = {s2(Pi[o], Pi[oo], 1), s2(Pr[oo], Pr[o], -1)};
    I1.G[n] = n <= 2 ? Z{s2(Pr[o], Pr[oo], 1), s2(Pi[o], Pi[oo], -1)}
                     : Z{qfxtest::flip(s2(Pr[o], Pr[oo], 1)), s2(Pi[oo], Pi[o], -1)};
  }
  // B2.
  const bool exact_qq = alt == Alt::ExactQQ;
  // An output held as its last operation a + sign*b.
  struct Last {
    V a, b;
    int sign;
  };
  auto back = [&](const Bins& B, const Back& f) {
    std::vector<Last> y(9);
    const Z G3 = B.G[3];
    V e, r0;
    if (f.j0 == 0) {
      e = G3.re;
      r0 = hsum<E>({t(q, G3.im)});
    } else {
      e = hsum<E>({t(h, G3.re, -1), t(q, G3.im)});
      r0 = hsum<E>({t(exact_qq ? 0.75 : qq, G3.re, -1), t(qh, G3.im, -1)});
    }
    V Cj[3];
    auto sum_c = [&](int j, V u, V v, int sign) {
      return j == f.negative_c ? negative_way({t(u), t(v, sign)}) : s2(u, v, sign);
    };
    Cj[f.j0] = sum_c(f.j0, B.G0, e, 1);
    const V M0 = hsum<E>({t(B.G0), t(h, e, -1)});
    Cj[(f.j0 + 1) % 3] = sum_c((f.j0 + 1) % 3, M0, r0, -1);
    Cj[(f.j0 + 2) % 3] = sum_c((f.j0 + 2) % 3, M0, r0, 1);
    const Z G7 = qfxtest::conj(B.G[2]);
    const Z c = f.centre_g1 ? B.G[1] : G7, e1 = f.centre_g1 ? B.G[4] : B.G[1], e2 = f.centre_g1 ? G7 : B.G[4];
    const V Sr = s2(e1.re, e2.re, 1), Si = s2(e1.im, e2.im, 1), Dr = s2(e1.re, e2.re, -1), Di = s2(e1.im, e2.im, -1);
    // F[0] in double where written so.
    auto wide = [&](V u, V v) {
      if (alt == Alt::RoundedF0) {
        const V w = s2(u, v, 1);
        return Wv{static_cast<double>(w.m), w.neg};
      }
      return wsum(u, v);
    };
    const bool rotated0 = f.degrees[0] != 0;
    const Wv F0i = wide(c.im, Si), F0rw = rotated0 ? wide(c.re, Sr) : Wv{};
    const V F0r = rotated0 ? V{} : s2(c.re, Sr, 1);
    const V Mr = hsum<E>({t(c.re), t(h, Sr, -1)}), Mi = hsum<E>({t(c.im), t(h, Si, -1)});
    const V Nr = hsum<E>({t(q, Dr)}), Ni = hsum<E>({t(q, Di)});
    const Z F[3] = {{}, {s2(Mr, Ni, -1), s2(Mi, Nr, 1)}, {s2(Mr, Ni, 1), s2(Mi, Nr, -1)}};
    for (int j = 0; j < 3; ++j) {
      V p, r;
      if (f.degrees[j] == 0) {
        p = F0r;
        r = hsum<E>({tws<E>(q, F0i)});
      } else {
        const Rot R = rotation(f.degrees[j], exact_qq);
        if (j == 0) {
          p = hsum<E>({tws<E>(R.c, F0rw), tws<E>(R.s, F0i, -1)});
          r = alt == Alt::RotatedR ? hsum<E>({t(q, hsum<E>({tws<E>(R.s, F0rw), tws<E>(R.c, F0i)}))})
                                   : hsum<E>({tws<E>(R.qs, F0rw), tws<E>(R.qc, F0i)});
        } else {
          p = hsum<E>({ts(R.c, F[j].re), ts(R.s, F[j].im, -1)});
          if (alt == Alt::RotatedR) {
            r = hsum<E>({t(q, hsum<E>({ts(R.s, F[j].re), ts(R.c, F[j].im)}))});
          } else if (j == f.negative_r) {
            r = negative_way({ts(R.qs, F[j].re), ts(R.qc, F[j].im)});
          } else {
            r = hsum<E>({ts(R.qs, F[j].re), ts(R.qc, F[j].im)});
          }
        }
      }
      const int m = f.m[j];
      y[m] = {Cj[j], p, 1};
      const V M = hsum<E>({t(Cj[j]), t(h, p, -1)});
      y[(m + 3) % 9] = {M, r, -1};
      y[(m + 6) % 9] = {M, r, 1};
    }
    return y;
  };
  const std::vector<Last> yR[2] = {back(R0, kR), back(R1, kR)}, yI[2] = {back(I0, kI0), back(I1, kI1)};
  // An imaginary part's last operation: a difference taken the way round
  // that gives the held sign `neg`; a sum of one sign keeps it.
  auto oriented = [&](const Last& l, bool neg) {
    const int ea = l.a.neg ? -1 : 1, eb = l.sign * (l.b.neg ? -1 : 1);
    if (ea == eb) return s2(l.a, l.b, l.sign);
    return neg ? negative_way({t(l.a), t(l.b, l.sign)}) : s2(l.a, l.b, l.sign);
  };

  std::vector<E> out(38, E(0));
  std::vector<int> negated;
  auto store = [&](int e, V v) {
    out[e] = v.neg ? rule.neg(v.m) : rule.one(v.m);
    if (v.neg) negated.push_back(e / 2);
  };
  store(0, X0);
  for (int k = 1; k <= 18; ++k) {
    const Out& o = kOut[k];
    const Last& re = yR[o.t][o.m2];
    store(2 * k, s2(re.a, re.b, re.sign));
    bool neg = false;
    for (int j : kNegated) neg = neg || j == k;
    const V y = oriented(yI[o.t][o.m2], neg != (o.sign < 0));
    store(2 * k + 1, o.sign < 0 ? qfxtest::flip(y) : y);
  }
  if (alt == Alt::None) {
    EXPECT_EQ(negated, std::vector<int>(std::begin(kNegated), std::end(kNegated))) << "the outputs written 0 - s*v";
  }
  return out;
}

// The model of this length; a search that tells a form apart checks every
// format over up to 20000 trials, at flag 1 on the odd ones and flag 2 on
// the even ones.
const Models<Alt> models{{{37, steps37<float>, steps37<double>}}, {20000, true, true, 2}};

QFX_EACH_PRECISION_CASE(37, EveryOutputIsItsWrittenStepBitForBit, models.expect_every_output(37, f32))

QFX_STEPS(37, FormatsAgreeOnEveryInput) {
  each_precision([](bool f32) {
    const int n = 37;
    expect_formats_agree(n, f32);
  });
}

QFX_STEPS(37, ImpulsesZerosAndConstantInputs) {
  // x[0] = v: every Re X[k] is v*s, every imaginary part +0.0 (also those
  // written 0 - s*v). Zeros: +0.0 everywhere; -0.0 in: -0.0 only as Re X[0].
  // The constants 1, 3 and -2.5: Re X[0] = (N*c)*s, every other output
  // exactly +0.0.
  each_precision([](bool f32) {
    const int n = 37;
    for (int32_t flag : qfxtest::kFlags) {
      std::vector<PointInput> ins = impulses_and_zeros(n, f32, flag, -3.0);
      add_constants(n, f32, flag, {1.0, 3.0, -2.5}, ins);
      expect_point_inputs(n, f32, flag, ins);
    }
  });
}

QFX_STEPS(37, ConstantsWithRoundingResidues) {
  // 7.77 (and 0.1 in single precision) leave residues in the real parts of
  // X[1] .. X[18], as the written steps give them; the imaginary parts stay
  // +0.0.
  each_precision([](bool f32) {
    const int n = 37;
    std::vector<double> cs = {7.77};
    if (f32) cs.push_back(0.1);
    for (double c : cs) {
      const std::vector<double> x(n, f32 ? static_cast<double>(static_cast<float>(c)) : c);
      const std::vector<double> y = run(Fmt::CCS, n, f32, x, 2).ccs, want = models.written(n, f32, x, 2);
      bool residue = false;
      for (int k = 1; k <= n / 2; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], want[2 * k])) << c << ": Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << c << ": Im X[" << k << "]";
        residue = residue || y[2 * k] != 0.0;
      }
      EXPECT_TRUE(residue) << c;
    }
  });
}

QFX_STEPS(37, SymmetricAndAntisymmetricInputs) {
  // x[n] = x[N-n]: every imaginary part exactly +0.0. x[n] = -x[N-n]: every
  // real part, Re X[0] included, exactly s*x[0].
  each_precision([](bool f32) {
    const int n = 37;
    expect_symmetric_inputs(n, f32, n + 5 * f32);
  });
}

QFX_STEPS(37, ImpulseAtX1GivesTheRootsOfUnity) {
  each_precision([](bool f32) {
    const int n = 37;
    expect_impulse_at_x1(n, f32, f32 ? 3e-7 : 6e-16);
  });
}

QFX_STEPS(37, FlagsOneAndFourAreFlagTwoTimesTheStoredScale) {
  // No output is scaled in double: the output at flag 1 or 4 is the flag-2
  // output times s rounded once to the element precision (the sign forms
  // 0 - s*v and s*(0 - v) agree bit for bit), and flags 2 and 8 agree.
  each_precision([](bool f32) {
    const int n = 37;
    expect_flags_scale_once(n, f32, 60, n + 100 * f32);
  });
}

// ---------------------------------------------------------------- written forms

QFX_STEPS(37, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // Im F[0] (and Re F[0] of I1) kept in double across its products.
      {"37 32f F[0] in double", 37, true, Alt::RoundedF0},
      // r of the rotated pivots by the stored products with q.
      {"37 32f r by the q-products", 37, true, Alt::RotatedR},
      {"37 64f r by the q-products", 37, false, Alt::RotatedR},
      // q*q stored as 0.74999999999999989.
      {"37 64f qq", 37, false, Alt::ExactQQ},
  });
}

}  // namespace
