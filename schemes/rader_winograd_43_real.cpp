/*
 * Builds the nodes of a 43-point real DFT in a kernel K and supplies the names and values of the
 * constants those nodes refer to. Input flows through one fold into a sum half and a difference
 * half, which then run the same small transforms in parallel: seven-point, three-point, spectral
 * products, then the inverses in the opposite order. The two halves meet only at the end, where
 * the sum half fills real parts and the difference half imaginary parts. Constants are stored as
 * positive magnitudes, so each sign is carried by the term that uses it. The kernel must hold the
 * named constants before the module is built.
 */
#include "rader_winograd_43_real.h"

#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_steps.h"

namespace qfxgen {

namespace {

constexpr int kP = 43;

// cos(2*pi*m*j/7) and sin(2*pi*m*j/7) as a magnitude entry and a sign,
// m, j = 1 .. 3.
struct Signed {
  const char* entry;
  int sign;
};
// Indexed [m][j], with row and column 0 left empty. C2 and C3 already contain a minus, so the sign
// here restores the cosine: for m = 2, j = 3 the angle 12*pi/7 has the cosine of 2*pi/7, hence
// +C1. The table is symmetric in m and j, which lets step 6 index it as [j][m].
const Signed kKappa[4][4] = {{},
                             {{}, {"C1", +1}, {"C2", -1}, {"C3", -1}},
                             {{}, {"C2", -1}, {"C3", -1}, {"C1", +1}},
                             {{}, {"C3", -1}, {"C1", +1}, {"C2", -1}}};
// Reduced like the cosines, but reflection flips the sign: for m = 2, j = 2, sin(8*pi/7) =
// -sin(6*pi/7), hence -S3. It is symmetric as well.
const Signed kSigma[4][4] = {{},
                             {{}, {"S1", +1}, {"S2", +1}, {"S3", +1}},
                             {{}, {"S2", +1}, {"S3", -1}, {"S1", -1}},
                             {{}, {"S3", +1}, {"S1", -1}, {"S2", +1}}};

std::string a_(int k) { return "a" + std::to_string(k); }
std::string b_(int k) { return "b" + std::to_string(k); }

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program. Its order is significant: it is the table order, so entries cannot be regrouped
// freely.
const std::vector<std::string>& rader_winograd_43_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"C1", "C2", "C3", "S1", "S2", "S3", "h", "q", "K0"};
    // Within a pair the table order of the magnitudes.
    for (int k = 1; k <= 20; ++k) {
      // For these four k the b entry precedes the a entry, so the list runs b1, a1, a2, b2, and so
      // on.
      const bool b_first = k == 1 || k == 7 || k == 13 || k == 15;
      n.push_back(b_first ? b_(k) : a_(k));
      n.push_back(b_first ? a_(k) : b_(k));
    }
    n.insert(n.end(), {"K21", "qb14", "qa14", "qa7", "qb7"});
    return n;
  }();
  return names;
}

// Takes a name from the list above and throws for a name that no branch accepts. C2 and C3 are
// negated because their cosines are negative and the final check expects a positive value.
double rader_winograd_43_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 3);
  double v;
  if (name == "C1") v = cos2pi_f64(1, 7);
  else if (name == "C2") v = -cos2pi_f64(2, 7);
  else if (name == "C3") v = -cos2pi_f64(3, 7);
  else if (name == "S1") v = sin2pi_f64(1, 7);
  else if (name == "S2") v = sin2pi_f64(2, 7);
  else if (name == "S3") v = sin2pi_f64(3, 7);
  else if (name == "h") v = 0.5;
  else if (name == "q") v = q;
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K21") v = rader_real_spectrum(kP, 21, true);
  else if (name == "qb14") v = q * rader_real_spectrum(kP, 14, true);
  else if (name == "qa14") v = q * rader_real_spectrum(kP, 14, false);
  else if (name == "qa7") v = q * rader_real_spectrum(kP, 7, false);
  else if (name == "qb7") v = q * rader_real_spectrum(kP, 7, true);
  else if (name.size() >= 2 && (name[0] == 'a' || name[0] == 'b'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(1)), name[0] == 'b');
  else throw std::runtime_error("RaderWinograd_43_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

// Each step appends nodes to K, so the order of the sums, and of the terms within them, is part of
// the result and not just style. The arithmetic is exact-equivalent under reordering, but the
// rounding is not.
RealSpectrum rader_winograd_43_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, kP, x, root, 1, rader_winograd_43_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  const RaderRealPrime P = rader_real_prime(kP, 3, 29);
  const std::vector<int>& a = P.order;

  // 1. Fold over {1, 42}.
  std::vector<HeldValue> u(21), d(21);
  for (int q = 0; q < 21; ++q) {
    const HeldValue lo = x[a[q]], hi = x[a[q + 21]];
    u[q] = name(sum({term(lo), term(hi)}), "u" + std::to_string(q));
    // This equals (-1)^q*(a[q] - a[q+21]). The alternating sign shifts the spectrum by 21 bins, so
    // the odd bins of length 42 become an ordinary length-21 transform and both halves can share
    // the code below.
    d[q] = name(q % 2 == 0 ? sum({term(lo), term(hi, -1)}) : sum({term(hi), term(lo, -1)}), "d" + std::to_string(q));
  }

  // 2. Seven-point transforms: T[half][c][m], m = 0 .. 3 (Im T(0) absent).
  HeldComplex T[2][3][4];
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      const std::vector<HeldValue>& xi = half ? d : u;
      HeldValue tau[7];
      // The index map removes twiddle factors: with f = 3m + 7i, the product f*(7c + 6j) leaves
      // only 18mj + 49ic modulo 21, one term per small transform. Class c = 1 reads 7, 13, 19, 4,
      // 10, 16, 1.
      for (int j = 0; j < 7; ++j) tau[j] = xi[(7 * c + 6 * j) % 21];
      HeldValue e[4], o[4];
      // Positions j and 7-j share a cosine and have opposite sines, so their sum feeds only real
      // parts and their difference only imaginary parts.
      for (int j = 1; j <= 3; ++j) {
        e[j] = sum({term(tau[j]), term(tau[7 - j])});
        o[j] = sum({term(tau[j]), term(tau[7 - j], -1)});
      }
      T[half][c][0] = {sum({term(tau[0]), term(e[1]), term(e[2]), term(e[3])}), {}};
      for (int m = 1; m <= 3; ++m) {
        const Signed* k = kKappa[m];
        const Signed* s = kSigma[m];
        T[half][c][m] = {sum({term(tau[0]), term(k[1].entry, e[1], k[1].sign), term(k[2].entry, e[2], k[2].sign),
                              term(k[3].entry, e[3], k[3].sign)}),
                         sum({term(s[1].entry, o[1], s[1].sign), term(s[2].entry, o[2], s[2].sign),
                              term(s[3].entry, o[3], s[3].sign)})};
      }
    }

  // 3. Three-point transforms across the classes: Y[half][f], f = 0 .. 10.
  HeldComplex Y[2][11];
  for (int half = 0; half < 2; ++half) {
    HeldComplex(&t)[3][4] = T[half];
    HeldComplex* y = Y[half];
    {  // m = 0: real values.
      const HeldValue S = sum({term(t[2][0].re), term(t[1][0].re)}), D = sum({term(t[2][0].re), term(t[1][0].re, -1)});
      y[0] = {sum({term(t[0][0].re), term(S)}), {}};
      // Bin 7 is T0 - S/2 + i*q*(T2 - T1). With real inputs the bin-14 output is its conjugate and
      // is not formed.
      y[7] = {sum({term(t[0][0].re), term("h", S, -1)}), sum({term("q", D)})};
    }
    // Z_0, Z_1, Z_2 of m = 1, 2, 3 as bins (f, conjugated).
    struct Bin {
      int f;
      bool conj;
    };
    // Output i of row m is bin 3m + 7i mod 21; a result above 10 is stored as the conjugate of its
    // mirror 21 - f. For m = 1 the bins are 3, 10 and 17, and 17 becomes conjugated bin 4.
    // Together with bins 0 and 7, the rows fill f = 0 .. 10 once each.
    const Bin bins[4][3] = {{}, {{3, false}, {10, false}, {4, true}}, {{6, false}, {8, true}, {1, true}},
                            {{9, false}, {5, true}, {2, false}}};
    for (int m = 1; m <= 3; ++m) {
      const HeldComplex &T0 = t[0][m], &T1 = t[1][m], &T2 = t[2][m];
      const HeldValue Sr = sum({term(T2.re), term(T1.re)}), Si = sum({term(T2.im), term(T1.im)});
      const HeldValue Dr = sum({term(T2.re), term(T1.re, -1)}), Di = sum({term(T2.im), term(T1.im, -1)});
      const HeldComplex Z0{sum({term(T0.re), term(Sr)}), sum({term(T0.im), term(Si)})};
      const HeldValue Mr = sum({term(T0.re), term("h", Sr, -1)}), Mi = sum({term(T0.im), term("h", Si, -1)});
      const HeldValue qDi = sum({term("q", Di)}), qDr = sum({term("q", Dr)});
      const HeldComplex Z1{sum({term(Mr), term(qDi, -1)}), sum({term(Mi), term(qDr)})};
      const HeldComplex Z2{sum({term(Mr), term(qDi)}), sum({term(Mi), term(qDr, -1)})};
      const HeldComplex Z[3] = {Z0, Z1, Z2};
      for (int i = 0; i < 3; ++i) y[bins[m][i].f] = bins[m][i].conj ? conj(Z[i]) : Z[i];
    }
    for (int f = 0; f <= 10; ++f) {
      const std::string n = (half ? "H" : "G") + std::to_string(f);
      name(y[f].re, "Re" + n);
      // Bin 0 is real and has no imaginary node to label.
      if (!absent(y[f].im)) name(y[f].im, "Im" + n);
    }
  }

  // 4. Products with the kernel factors: F[half][f], F'[7] in Fq[half].
  HeldComplex F[2][11];
  HeldValue Fq[2], F0[2];
  auto sgn = [&](int k, bool imag) { return rader_real_spectrum_sign(kP, k, imag); };
  // The factor 2 in the constants accounts for each bin's conjugate mirror, so the inverse stages
  // need only one bin of each pair. Bin 0 is its own mirror and is handled separately with K0 and
  // K21.
  for (int f = 1; f <= 10; ++f) {
    {  // Sum half, k = 2f: G*(alpha + i*beta).
      const int k = 2 * f;
      const HeldComplex& g = Y[0][f];
      const int sa = sgn(k, false), sb = sgn(k, true);
      F[0][f].re = sum({term(a_(k), g.re, sa), term(b_(k), g.im, -sb)});
      if (f != 7) F[0][f].im = sum({term(b_(k), g.re, sb), term(a_(k), g.im, sa)});
      else Fq[0] = sum({term("qb14", g.re, sb), term("qa14", g.im, sa)});
    }
    {  // Difference half, k = 21 - 2f: H*(beta + i*alpha).
      const int k = 21 - 2 * f;
      const HeldComplex& hh = Y[1][f];
      const int sa = sgn(k, false), sb = sgn(k, true);
      F[1][f].re = sum({term(b_(k), hh.re, sb), term(a_(k), hh.im, -sa)});
      if (f != 7) F[1][f].im = sum({term(a_(k), hh.re, sa), term(b_(k), hh.im, sb)});
      else Fq[1] = sum({term("qa7", hh.re, sa), term("qb7", hh.im, sb)});
    }
  }
  F0[0] = name(sum({term(x[0]), term("K0", Y[0][0].re, -1)}), "rho0");
  F0[1] = name(negated(sum({term("K21", Y[1][0].re)})), "nu0");

  // 5. Inverse three-point transforms: W[half][c][m]; Im W_0(m) kept in
  // double (Wi0[half][m]).
  HeldComplex W[2][3][4];
  WideHeld Wi0[2][4];
  for (int half = 0; half < 2; ++half) {
    const HeldComplex* Fh = F[half];
    {
      const HeldValue R7 = Fh[7].re;
      W[half][0][0].re = sum({term(F0[half]), term(R7)});
      const HeldValue N = sum({term(F0[half]), term("h", R7, -1)});
      // Bin 7 and its mirror combine to a real value, F0 - R7/2 -+ Fq, so these three outputs have
      // no imaginary part.
      W[half][1][0].re = sum({term(N), term(Fq[half], -1)});
      W[half][2][0].re = sum({term(N), term(Fq[half])});
    }
    // Each row gathers bins equal modulo 7, with columns 0, 1 and 2 modulo 3; conj stands for bin
    // 21 - f. Row 1 is bins 18, 4 and 11, all 4 modulo 7.
    const HeldComplex V[4][3] = {{},
                                 {conj(Fh[3]), Fh[4], conj(Fh[10])},
                                 {conj(Fh[6]), Fh[1], Fh[8]},
                                 {conj(Fh[9]), conj(Fh[2]), Fh[5]}};
    for (int m = 1; m <= 3; ++m) {
      const HeldComplex &V0 = V[m][0], &V1 = V[m][1], &V2 = V[m][2];
      const HeldValue Sr = sum({term(V1.re), term(V2.re)}), Si = sum({term(V1.im), term(V2.im)});
      const HeldValue Dr = sum({term(V1.re), term(V2.re, -1)}), Di = sum({term(V1.im), term(V2.im, -1)});
      W[half][0][m].re = sum({term(V0.re), term(Sr)});
      // This replaces W[half][0][m].im, which stays unset; the sine sums of class 0 must read Wi0
      // instead.
      Wi0[half][m] = wide_pair_sum(K, V0.im, Si);
      const HeldValue Mr = sum({term(V0.re), term("h", Sr, -1)}), Mi = sum({term(V0.im), term("h", Si, -1)});
      const HeldValue qDi = sum({term("q", Di)}), qDr = sum({term("q", Dr)});
      W[half][1][m] = {sum({term(Mr), term(qDi, -1)}), sum({term(Mi), term(qDr)})};
      W[half][2][m] = {sum({term(Mr), term(qDi)}), sum({term(Mi), term(qDr, -1)})};
    }
  }

  // 6. Inverse seven-point transforms per half and class, and the outputs.
  RealSpectrum X(22);
  X[0].re = sum({term(Y[0][0].re), term(x[0])});
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      const HeldComplex(&w)[4] = W[half][c];
      const HeldValue W0 = w[0].re;
      // The terms of CC_j and SS_j in their order (list of m).
      auto cc = [&](int j, std::vector<int> order) {
        std::vector<SumTerm> t = {term(W0)};
        for (int m : order) t.push_back(term(kKappa[j][m].entry, w[m].re, kKappa[j][m].sign));
        return sum(t);
      };
      auto ss = [&](int j, std::vector<int> order) {
        std::vector<WideTerm> t;
        for (int m : order) {
          const Signed& s = kSigma[j][m];
          // Class 0 takes its imaginary parts from the wide values, the other classes from W.
          t.push_back(c == 0 ? wterm(s.entry, Wi0[half][m], s.sign) : wterm(s.entry, w[m].im, s.sign));
        }
        return wide_step(K, t);
      };
      const bool diff0 = half == 1 && c == 0, diff2 = half == 1 && c == 2;
      HeldValue CC[4], SS[4];
      CC[1] = cc(1, {1, 2, 3});
      // The orders differ by half and class on purpose of rounding: each choice belongs to the sum
      // it is attached to, so making them uniform would change the computed results.
      CC[2] = diff0 ? cc(2, {3, 1, 2}) : cc(2, {1, 2, 3});
      CC[3] = diff0 ? cc(3, {2, 1, 3}) : cc(3, {1, 2, 3});
      SS[1] = ss(1, {1, 2, 3});
      SS[2] = diff2 ? ss(2, {1, 2, 3}) : ss(2, {3, 1, 2});
      SS[3] = ss(3, {1, 2, 3});
      HeldValue yv[7];
      yv[0] = sum({term(W0), term(w[1].re), term(w[2].re), term(w[3].re)});
      for (int j = 1; j <= 3; ++j) {
        // Outputs j and 7-j share the same cosine and sine sums and differ only in the sign of the
        // sine sum.
        yv[j] = sum({term(CC[j]), term(SS[j], -1)});
        yv[7 - j] = sum({term(CC[j]), term(SS[j])});
      }
      for (int j = 0; j < 7; ++j) {
        const int hp = (7 * c + 6 * j) % 21;
        // Rader indices 21 apart give the mirror bins n and 43 - n, so exactly one passes the test
        // below and each output is written once. For c = 1, j = 6, hp is 1: 29 is skipped, and h =
        // 22 gives bin 14.
        for (int h : {hp, hp + 21}) {
          const int n = P.out[h];
          if (n > 21) continue;
          if (half == 0) X[n].re = yv[j];
          else X[n].im = h % 2 ? negated(yv[j]) : yv[j];
        }
      }
    }
  return X;
}

}  // namespace qfxgen
