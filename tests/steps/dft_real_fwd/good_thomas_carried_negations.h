// The real forward kernels of lengths 30 (GoodThomas 5x3x2), 35 (7x5) and
// 36 (9x4 over the 9-point Cooley-Tukey module): their written steps
// evaluated here independently (operands, order of evaluation, the negated
// values carried in place of imaginary parts, the sign forms s*v and
// 0 - s*v, the values formed in double in single precision), the
// alternative forms the kernels must not take, and the checks every one of
// them runs: every output bit for bit in both precisions, every flag and
// format; the formats agreeing also on infinities and NaNs; impulses, zeros
// and constants; the roots of unity; the scale relations between the flags.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_CARRIED_NEGATIONS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_CARRIED_NEGATIONS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;


// ---------------------------------------------------------------- the steps

// Alternatives to the written forms, for the tests that tell them apart:
// 35: SI2 formed as -(s2*DI - s1*EI); Re X[7], Im X[7], Re X[14],
// Im X[14] rounded before they are scaled in single precision. 36:
// Im X[15] written s*(F0' + F1r); column 3 of stage 2 on the true
// imaginary parts (-J), not the carried J. 30: Im X[5] and Im X[3] written
// s*(Z0 - Z1) of the carried values instead of 0 - s*(Z1 - Z0).
enum class Alt { None, Si2Reversed, ScaledSingle, Im15Plain, TrueJ, Im5And3Plain };

// Length 30, GoodThomas_R 5 x 3 x 2, every root 1. Returns the CCS array.
template <class E>
std::vector<E> steps30(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c2 = cos_pi(2, 5), c1 = cos_pi(1, 5), s1 = sin_pi(1, 5), s2 = sin_pi(2, 5), h = sin_pi(1, 3);
  // Stage 1: Y[k1][n2][n3], k1 = 0 real (im unused), 1, 2 (the carried G).
  Cv<E> Y[3][3][2];
  for (int n2 = 0; n2 < 3; ++n2)
    for (int n3 = 0; n3 < 2; ++n3) {
      const int c = (10 * n2 + 15 * n3) % 30;
      E u[5];
      for (int j = 0; j < 5; ++j) u[j] = x[(c + 6 * j) % 30];
      const E P = u[1] + u[4], Q = u[3] + u[2], Dd = u[1] - u[4], Ee = u[3] - u[2];
      Y[0][n2][n3] = {(P + Q) + u[0], E(0), false};
      Y[1][n2][n3] = {step(c2 * D(P) - c1 * D(Q) + D(u[0])), step(s1 * D(Ee) - s2 * D(Dd)), false};
      Y[2][n2][n3] = {step(D(u[0]) - c1 * D(P) + c2 * D(Q)), step(s1 * D(Dd) + s2 * D(Ee)), true};
    }
  // Stage 2: Z[k1][k2][n3].
  Cv<E> Z[3][3][2];
  for (int n3 = 0; n3 < 2; ++n3) {
    const E a0 = Y[0][0][n3].re, a1 = Y[0][1][n3].re, a2 = Y[0][2][n3].re;
    Z[0][0][n3] = {a0 + (a1 + a2), E(0), false};
    Z[0][1][n3] = {step(D(a0) - 0.5 * D(a1 + a2)), step(h * D(a1 - a2)), true};  // H carried
    for (int k1 = 1; k1 <= 2; ++k1) {
      const Cv<E>& b0 = Y[k1][0][n3];
      const Cv<E>& b1 = Y[k1][1][n3];
      const Cv<E>& b2 = Y[k1][2][n3];
      const E SR = b1.re + b2.re, SI = b1.im + b2.im;
      const E TR = step(D(b0.re) - 0.5 * D(SR)), UR = step(h * D(b1.re - b2.re));
      E TI, UI;
      if (k1 == 1) {
        TI = step(D(b0.im) - 0.5 * D(SI));
        UI = step(h * D(b1.im - b2.im));
      } else {  // on the carried G: TI = 0.5*SI - G0, UI = h*(G2 - G1)
        TI = step(0.5 * D(SI) - D(b0.im));
        UI = step(h * D(b2.im - b1.im));
      }
      Z[k1][0][n3] = {b0.re + SR, b0.im + SI, k1 == 2};
      Z[k1][1][n3] = {TR + UI, TI - UR, false};
      Z[k1][2][n3] = {TR - UI, TI + UR, false};
    }
  }
  // Stage 3 and the output map. k -> (k1, k2, k3) = (k mod 5, k mod 3,
  // k mod 2) for the formed pairs; the others are conjugates of 30 - k.
  std::vector<E> out(32, E(0));
  for (int k = 0; k <= 15; ++k) {
    int kk = k;
    bool conj = false;
    if (k % 5 == 3 || k % 5 == 4 || k == 5) kk = 30 - k, conj = true;
    const int k1 = kk % 5, k2 = kk % 3, k3 = kk % 2;
    const Cv<E>& z0 = Z[k1][k2][0];
    const Cv<E>& z1 = Z[k1][k2][1];
    out[2 * k] = r.one(k3 == 0 ? z0.re + z1.re : z0.re - z1.re);
    if (k == 0 || k == 15) continue;
    E& im = out[2 * k + 1];
    if (!z0.carried) {  // v = Im W, or its conjugate written 0 - s*v
      const E v = k3 == 0 ? z0.im + z1.im : z0.im - z1.im;
      im = conj ? r.neg(v) : r.one(v);
    } else if (k3 == 0) {  // k = 10, 12: W as formed, v = -Im W, the sum of the carried values
      im = r.neg(z0.im + z1.im);
    } else if (alt == Alt::Im5And3Plain) {  // k = 5, 3
      im = r.one(z0.im - z1.im);
    } else {  // k = 5, 3: conj W, v = Im W = carried of n3 = 1 minus carried of n3 = 0
      im = r.neg(z1.im - z0.im);
    }
  }
  return out;
}

// Length 35, GoodThomas_R 7 x 5: 7-point root 5, 5-point root 2.
template <class E>
std::vector<E> steps35(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double a1 = cos_pi(1, 7), a2 = cos_pi(2, 7), a3 = cos_pi(3, 7), b1 = sin_pi(1, 7), b2 = sin_pi(2, 7),
               b3 = sin_pi(3, 7);
  const double c1 = cos_pi(1, 5), c2 = cos_pi(2, 5), s1 = sin_pi(1, 5), s2 = sin_pi(2, 5);
  // Stage 1: Y[k1][n2], k1 = 0..3.
  Cv<E> Y[4][5];
  for (int n2 = 0; n2 < 5; ++n2) {
    E u[7];
    for (int m = 0; m < 7; ++m) u[m] = x[(5 * m + 7 * n2) % 35];
    const double u0 = D(u[0]);
    const E P1 = u[1] + u[6], P5 = u[5] + u[2], P4 = u[4] + u[3];
    const E D1 = u[1] - u[6], D5 = u[5] - u[2], D4 = u[4] - u[3];
    Y[0][n2] = {((P1 + P5) + P4) + u[0], E(0), false};
    Y[1][n2] = {step(u0 - a3 * D(P1) - a1 * D(P5) + a2 * D(P4)), step(b3 * D(D1) + b1 * D(D5) + b2 * D(D4)), false};
    Y[2][n2] = {step(u0 - a1 * D(P1) + a2 * D(P5) - a3 * D(P4)), step(b3 * D(D4) - b1 * D(D1) - b2 * D(D5)), false};
    Y[3][n2] = {step(a2 * D(P1) - a3 * D(P5) - a1 * D(P4) + u0), step(b3 * D(D5) - b2 * D(D1) + b1 * D(D4)), false};
  }
  std::vector<E> out(36, E(0));
  // Stage 2, column 0: X[0], X[7] = W[0, 1], X[14] = W[0, 2].
  {
    const E a0 = Y[0][0].re, p1 = Y[0][1].re, p2 = Y[0][2].re, p3 = Y[0][3].re, p4 = Y[0][4].re;
    const E P = p1 + p4, Q = p2 + p3, Dd = p1 - p4, Ee = p3 - p2;
    out[0] = r.one((a0 + P) + Q);
    const double re7 = D(a0) - c1 * D(P) + c2 * D(Q), g = s1 * D(Dd) + s2 * D(Ee);
    const double re14 = D(a0) + c2 * D(P) - c1 * D(Q), im14 = s2 * D(Dd) - s1 * D(Ee);
    if (alt == Alt::ScaledSingle) {
      out[14] = r.one(step(re7)), out[15] = r.neg(step(g));
      out[28] = r.one(step(re14)), out[29] = r.one(step(im14));
    } else {
      out[14] = r.wide(re7), out[15] = r.wide_neg(g);
      out[28] = r.wide(re14), out[29] = r.wide(im14);
    }
  }
  // Stage 2, columns 1..3: W[k1][k2].
  Cv<E> W[4][5];
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Cv<E>* a = Y[k1];
    const E PR = a[1].re + a[4].re, QR = a[2].re + a[3].re, DR = a[1].re - a[4].re, ER = a[3].re - a[2].re;
    const E PI = a[1].im + a[4].im, QI = a[2].im + a[3].im, DI = a[1].im - a[4].im, EI = a[3].im - a[2].im;
    const E CR1 = step(D(a[0].re) - c1 * D(PR) + c2 * D(QR)), CI1 = step(D(a[0].im) - c1 * D(PI) + c2 * D(QI));
    const E CR2 = step(c2 * D(PR) + D(a[0].re) - c1 * D(QR)), CI2 = step(c2 * D(PI) + D(a[0].im) - c1 * D(QI));
    const E SR1 = step(s1 * D(DR) + s2 * D(ER)), SR2 = step(s2 * D(DR) - s1 * D(ER));
    const E SI1 = step(s1 * D(DI) + s2 * D(EI));
    const E SI2 = step(s1 * D(EI) - s2 * D(DI));
    const E SI2r = step(s2 * D(DI) - s1 * D(EI));  // the alternative: -SI2
    W[k1][0] = {(a[0].re + PR) + QR, (a[0].im + PI) + QI, false};
    W[k1][1] = {CR1 + SI1, CI1 - SR1, false};
    W[k1][4] = {CR1 - SI1, CI1 + SR1, false};
    if (alt == Alt::Si2Reversed) {
      W[k1][2] = {CR2 - SI2r, CI2 + SR2, false};
      W[k1][3] = {CR2 + SI2r, CI2 - SR2, false};
    } else {
      W[k1][2] = {CR2 + SI2, CI2 + SR2, false};
      W[k1][3] = {CR2 - SI2, CI2 - SR2, false};
    }
  }
  // The output map: X[k] = W[k mod 5 ... ] by k = (5*k1 + 7*k2) mod 35, as
  // formed when 3*k mod 7 is 0 to 3, else the conjugate of X[35 - k].
  for (int k = 1; k <= 17; ++k) {
    if (k == 7 || k == 14) continue;
    const bool conj = (3 * k) % 7 > 3;
    const int kk = conj ? 35 - k : k;
    const int k1 = (3 * kk) % 7, k2 = (3 * kk) % 5;  // 5*3 = 1 mod 7, 7*3 = 1 mod 5
    const Cv<E>& w = W[k1][k2];
    out[2 * k] = r.one(w.re);
    out[2 * k + 1] = conj ? r.neg(w.im) : r.one(w.im);
  }
  return out;
}

// Length 36, GoodThomas_R 9 x 4: CooleyTukey_9_R with root 4, then the
// 4-point butterflies with root 1.
template <class E>
std::vector<E> steps36(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double h = sin_pi(1, 3), c1 = cos_pi(1, 9), s1 = sin_pi(1, 9), c2 = cos_pi(2, 9), s2 = sin_pi(2, 9);
  // Stage 1: the module outputs 0, 1, 3, 4, 7 of each n2; 3 and 7 carry J
  // and K.
  Cv<E> Y[9][4];
  for (int n2 = 0; n2 < 4; ++n2) {
    E u[9];
    for (int m = 0; m < 9; ++m) u[m] = x[(4 * m + 9 * n2) % 36];
    E A[3], R[3], H[3];
    for (int q = 0; q < 3; ++q) {
      const E S = u[q + 3] + u[q + 6];
      A[q] = u[q] + S;
      R[q] = step(D(u[q]) - 0.5 * D(S));
      H[q] = step(h * D(u[q + 3] - u[q + 6]));
    }
    const E B1r = step(c1 * D(R[1]) + s1 * D(H[1])), B1i = step(c1 * D(H[1]) - s1 * D(R[1]));
    const E B2r = step(c2 * D(R[2]) + s2 * D(H[2])), B2i = step(s2 * D(R[2]) - c2 * D(H[2]));
    Y[0][n2] = {A[0] + (A[1] + A[2]), E(0), false};
    Y[3][n2] = {step(D(A[0]) - 0.5 * D(A[1] + A[2])), step(h * D(A[1] - A[2])), true};  // J
    const E SR = B2r - B1r, SI = B1i + B2i;
    const E V = step(h * D(B1r + B2r)), U = step(h * D(B1i - B2i));
    const E TR = step(D(R[0]) - 0.5 * D(SR)), TT = step(D(H[0]) + 0.5 * D(SI));
    Y[1][n2] = {R[0] + SR, SI - H[0], false};
    Y[4][n2] = {TR + U, V - TT, false};
    Y[7][n2] = {TR - U, TT + V, true};  // K
  }
  std::vector<E> out(38, E(0));
  // Stage 2, column 0: Butterflies_4_R.
  {
    const Cv<E>* a = Y[0];
    const E E0 = a[0].re + a[2].re, E1 = a[1].re + a[3].re, F0 = a[0].re - a[2].re, F1 = a[1].re - a[3].re;
    out[0] = r.one(E0 + E1);
    out[36] = r.one(E0 - E1);
    out[18] = r.one(F0), out[19] = r.neg(F1);
  }
  // Columns 1, 3, 4, 7: k = (4*k1 + 9*k2) mod 36; above 18 the conjugate.
  for (int k1 : {1, 3, 4, 7}) {
    Cv<E> a[4];
    for (int n = 0; n < 4; ++n) {
      a[n] = Y[k1][n];
      if (alt == Alt::TrueJ && k1 == 3) a[n] = {a[n].re, E(0) - a[n].im, false};
    }
    const bool carried = a[0].carried;
    const E E0r = a[0].re + a[2].re, E1r = a[1].re + a[3].re, F0r = a[0].re - a[2].re, F1r = a[1].re - a[3].re;
    // The imaginary parts, or in the carried columns their negations.
    const E E0i = a[0].im + a[2].im, E1i = a[1].im + a[3].im, F0i = a[0].im - a[2].im, F1i = a[1].im - a[3].im;
    for (int k2 = 0; k2 < 4; ++k2) {
      const int kk = (4 * k1 + 9 * k2) % 36;
      const bool conj = kk > 18;
      const int k = conj ? 36 - kk : kk;
      E re, im;
      if (!carried) {
        // W0 = E0 + E1, W2 = E0 - E1, W1 = (Re F0 + Im F1) + i*(Im F0 - Re F1),
        // W3 = (Re F0 - Im F1) + i*(Im F0 + Re F1); a conjugate is 0 - s*Im W.
        const E wre[4] = {E0r + E1r, F0r + F1i, E0r - E1r, F0r - F1i};
        const E wim[4] = {E0i + E1i, F0i - F1r, E0i - E1i, F0i + F1r};
        re = r.one(wre[k2]);
        im = conj ? r.neg(wim[k2]) : r.one(wim[k2]);
      } else {
        // Carried E0' = E0i, E1', F0', F1' (the negated imaginary parts);
        // each v formed from them with the sign of the output table.
        const E wre[4] = {E0r + E1r, F0r - F1i, E0r - E1r, F0r + F1i};
        re = r.one(wre[k2]);
        switch (k) {
          case 12: im = r.neg(E0i + E1i); break;  // W[3,0], v = -Im W
          case 6: im = r.neg(E1i - E0i); break;   // conj W[3,2], v = Im W
          case 3: im = r.one(F1r - F0i); break;   // W[3,3], v = Im W
          case 15:                                 // conj W[3,1], v = Im W = -(F0' + F1r)
            im = alt == Alt::Im15Plain ? r.one(F0i + F1r) : r.neg(-(F0i + F1r));
            break;
          case 8: im = r.one(E0i + E1i); break;   // conj W[7,0], v = -Im W
          case 10: im = r.neg(E0i - E1i); break;  // W[7,2], v = -Im W
          case 1: im = r.neg(F0i + F1r); break;   // W[7,1], v = -Im W
          case 17: im = r.one(F0i - F1r); break;  // conj W[7,3], v = -Im W
          default: ADD_FAILURE() << "no row " << k; im = E(0);
        }
      }
      out[2 * k] = re;
      out[2 * k + 1] = im;
    }
  }
  return out;
}

// ---------------------------------------------------------------- written steps

// The models of this header's lengths; a search that tells a form apart
// checks the CCS kernel over up to 200000 trials, at flag 1 on the first
// four of each eight and flag 2 on the rest.
const Models<Alt> models{{{30, steps30<float>, steps30<double>}, {35, steps35<float>, steps35<double>},
                          {36, steps36<float>, steps36<double>}},
                         {200000, false, false, 2}};

inline void impulses_zeros_and_constants(int n, bool f32) {
  // x = (1, 0, ...): Re X[k] = s, Im X[k] = +0.0. x = 0: +0.0 everywhere.
  // x = -0.0: -0.0 in Re X[0], +0.0 elsewhere. x = 1, flag 2: X[0] = N and,
  // for 30 and 36, +0.0 in every other element; for 35 the other elements
  // are only near zero (sums of double products).
  enum Input { Impulse, Zero, NegZero, Ones };
  for (Input in : {Impulse, Zero, NegZero, Ones}) {
    std::vector<double> x(n, in == Ones ? 1.0 : in == NegZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = 1.0;
    for (int32_t flag : qfxtest::kFlags) {
      if (in == Ones && flag != 2) continue;
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          if (std::isnan(y[c]) && f != Fmt::CCS) continue;
          const std::string where = std::string(qfxtest::packed_name(f)) + " element " + std::to_string(c) +
                                    ", input " + std::to_string(in) + ", flag " + std::to_string(flag);
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = s;
          if (in == NegZero && c == 0) want = -0.0;
          if (in == Ones && c == 0) want = n;
          if (in == Ones && n == 35 && c > 1) {
            EXPECT_NEAR(y[c], 0.0, 1e-14) << where;
            continue;
          }
          EXPECT_TRUE(same_bits(y[c], want)) << where << ": " << y[c];
        }
      }
    }
  }
}

// The checks of every length of this header, registered by its file.
#define QFX_GOOD_THOMAS_CARRIED_NEGATIONS_STEPS(N)                                            \
  QFX_WRITTEN_STEPS_AND_FORMATS_CASES(N)                                                      \
  QFX_EACH_PRECISION_CASE(N, ImpulsesZerosAndConstants, impulses_zeros_and_constants(N, f32)) \
  QFX_ROOTS_AND_FLAG_SCALES_CASES(N)

}  // namespace

#endif
