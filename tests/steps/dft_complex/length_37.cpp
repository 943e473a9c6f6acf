// Complex DFT of length 37: constant inputs and the second impulse,
// RaderComplex around GoodThomas_9x4 in single precision against its written
// steps and the inner kernel in bin zero, and RaderWinograd_37 in double
// precision (the kernel of 36, then the written steps), bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_complex.h"
#include "power_mod.h"

namespace {

// At 37 the stored C[0] = -1/36 times 36 rounds to -1: a constant input
// leaves Y[0] = 0 and every output but X[0] exactly zero.
QFX_STEPS(37, ConstantInputGivesExactZerosOutsideBinZero) {
  std::vector<float> x(74, 0.0f);
  for (int j = 0; j < 37; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 37, x, 8);
    EXPECT_EQ(y[0], 37.0f);
    for (int i = 1; i < 74; ++i) EXPECT_EQ(y[i], 0.0f) << name(inverse, 37, true) << " scalar " << i;
    EXPECT_EQ(run_complex<float>(inverse, 37, x, inverse ? 2 : 1)[0], 1.0f) << name(inverse, 37, true);
  }
}

// The second inner DFT of 37, GoodThomas_9x4: in each lane k1 the 9-point
// module CooleyTukey_3x3 with the root w9^4 over the bins (9*k1 + 4*j) mod
// 36 (3-point modules over j = c, c + 3, c + 6, the twiddles w9^4, w9^8,
// w9^8, w9^7, 3-point modules over c, output m + 3*k), then Butterflies_4
// with the plain root over k1 (outputs a + c, b - i*d, a - c, b + i*d);
// output m = (4*m9 + 9*m4) mod 36.
std::vector<StepCx<float>> second37(const std::vector<StepCx<float>>& Y) {
  typedef StepCx<float> C;
  auto twiddle = [](C a, int e) {
    return qfxtest::twiddle(a, static_cast<float>(qfxtest::cos_ext(2 * kPi * e / 9)), static_cast<float>(-qfxtest::sin_ext(2 * kPi * e / 9)));
  };
  C U[4][9];
  for (int k1 = 0; k1 < 4; ++k1) {
    C y[9];
    for (int j = 0; j < 9; ++j) y[j] = Y[(9 * k1 + 4 * j) % 36];
    C Zc[3][3];
    for (int c = 0; c < 3; ++c) three_point(y[c], y[c + 3], y[c + 6], Zc[c]);
    Zc[1][1] = twiddle(Zc[1][1], 4);
    Zc[1][2] = twiddle(Zc[1][2], 8);
    Zc[2][1] = twiddle(Zc[2][1], 8);
    Zc[2][2] = twiddle(Zc[2][2], 7);
    for (int m = 0; m < 3; ++m) {
      C o[3];
      three_point(Zc[0][m], Zc[1][m], Zc[2][m], o);
      for (int k = 0; k < 3; ++k) U[k1][m + 3 * k] = o[k];
    }
  }
  std::vector<C> Z(36);
  for (int m9 = 0; m9 < 9; ++m9) {
    const C A = U[0][m9] + U[2][m9], B = U[0][m9] - U[2][m9];
    const C Cc = U[1][m9] + U[3][m9], D = U[1][m9] - U[3][m9];
    const C z[4] = {A + Cc, qfxtest::minus_i(B, D), A - Cc, qfxtest::plus_i(B, D)};
    for (int m4 = 0; m4 < 4; ++m4) Z[(4 * m9 + 9 * m4) % 36] = z[m4];
  }
  return Z;
}
QFX_STEPS(37, RaderComplexInBothDirections) { expect_rader_steps(37, second37); }

QFX_STEPS(37, BinZeroIsTheKernelOfLengthPMinusOne) { expect_bin_zero_is_the_kernel_of_length_p_minus_one(37); }

std::string name(bool inverse, int p) { return qfxtest::complex_dft_name(inverse, p, false); }
using qfxtest::scale_family;

// Every element 1: X[0] = p*s rounded once; every other output is exactly
// zero, since x[0] - Ca[0]/(p - 1) cancels exactly and every other sum of
// the constant sequence vanishes.
QFX_STEPS(37, DoubleConstantInputGivesBinZeroExactly) {
  const int p = 37;
  std::vector<double> x(2 * p, 0.0);
  for (int j = 0; j < p; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
      const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
      const std::string what = name(inverse, p) + " flag " + std::to_string(flag);
      EXPECT_TRUE(same_bits(y[0], p * s)) << what << " X[0] = " << y[0];
      EXPECT_TRUE(same_bits(y[1], 0.0)) << what;
      for (int i = 2; i < 2 * p; ++i) EXPECT_EQ(y[i], 0.0) << what << " scalar " << i;
    }
}

// x[1] = 1: X[k] = s*exp(-/+2*pi*i*k/p) to double accuracy.
QFX_STEPS(37, DoubleSecondImpulseGivesTheRoots) {
  const int p = 37;
  std::vector<double> x(2 * p, 0.0);
  x[2] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
      const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
      for (int k = 0; k < p; ++k) {
        const qfxtest::Cx w = qfxtest::root(k, p, inverse ? +1 : -1);
        EXPECT_NEAR(y[2 * k], s * static_cast<double>(w.real()), 1e-15) << name(inverse, p) << " X[" << k << "]";
        EXPECT_NEAR(y[2 * k + 1], s * static_cast<double>(w.imag()), 1e-15) << name(inverse, p) << " X[" << k << "]";
      }
    }
}

// The inverse at a scale value equals the forward at the same value with
// the index negated, bit for bit: inverse flags 2, 4, 1, 8 against forward
// 1, 4, 2, 8.

using Cd = qfxtest::StepCx<double>;

using qfxtest::power_mod;

using qfxtest::times_i;

// C[k] = B[k]/36 of 37 for the forward kernel sequence exp(-2*pi*i*19^q/37)
// (19 = 2^-1), angles reduced exactly, rounded once to double.
std::array<double, 2> spectrum37(int k) {
  const long n = 36, M = 37 * n;
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long r = (power_mod(19, q, 37) * n + (q * k % n) * 37) % M;
    re += qfxtest::cos_ext(2 * kPi * r / M);
    im -= qfxtest::sin_ext(2 * kPi * r / M);
  }
  return {static_cast<double>(2 * re / n), static_cast<double>(2 * im / n)};
}

// The constants as the kernel's documentation gives them: 2*Re C[k] and
// 2*Im C[k] with their signs, the nearest doubles except 2|Re C[1]|,
// 2|Re C[17]|, 2|Im C[17]| (printed) and 2|Re C[12]|, one unit below the
// nearest; sin(pi/3) times them and times the twiddles, double products.
struct Consts37 {
  double rc[18], ic[18];
  double h = 0.8660254037844386;
  double c20 = static_cast<double>(qfxtest::cos_ext(kPi / 9)), s20 = static_cast<double>(qfxtest::sin_ext(kPi / 9));
  double c40 = static_cast<double>(qfxtest::cos_ext(2 * kPi / 9)), s40 = static_cast<double>(qfxtest::sin_ext(2 * kPi / 9));
  double c80 = static_cast<double>(qfxtest::cos_ext(4 * kPi / 9)), s80 = static_cast<double>(qfxtest::sin_ext(4 * kPi / 9));
  double c18 = 0.1689656258416172;
  Consts37() {
    for (int k = 1; k < 18; ++k) {
      const std::array<double, 2> c = spectrum37(k);
      rc[k] = c[0];
      ic[k] = c[1];
    }
    auto below = [](double v) { return std::copysign(std::nextafter(std::fabs(v), 0.0), v); };
    rc[12] = below(rc[12]);
    rc[1] = std::copysign(0.29019472587628231, rc[1]);
    rc[17] = std::copysign(0.33687558817523006, rc[17]);
    ic[17] = std::copysign(0.026690240834250759, ic[17]);
  }
};

// W[m2] = Y0 + sum over k2 of (P cos(phi) + Q sin(phi)) by CooleyTukey_3x3
// on the conjugate-symmetric bins (P, Q)[k2], k2 = 1..4, Q[3] times
// sin(pi/3) already: the modules centred on k2 = 0, 1, 2, the twiddles of
// 20 degrees (chain 1) and 80 degrees (chain 2) with their imaginary parts
// times sin(pi/3) by the merged constants.
std::array<Cd, 9> nine_real(const Consts37& c, Cd Y0, const std::array<Cd, 5>& P, const std::array<Cd, 5>& Q) {
  const double h = c.h;
  const Cd t0 = Y0 + P[3], H0 = Y0 - 0.5 * P[3], Z01 = H0 + Q[3], Z02 = H0 - Q[3];
  const Cd Ap = P[4] + P[2], Aq = Q[4] - Q[2], Bp = P[4] - P[2], Bq = Q[4] + Q[2];
  const Cd Z10r = P[1] + Ap, Z10i = Q[1] + Aq;
  const Cd Z11r = (P[1] - 0.5 * Ap) + h * Bq, Z11i = (Q[1] - 0.5 * Aq) - h * Bp;
  const Cd Ap2 = P[4] + P[1], Aq2 = Q[4] + Q[1], Bp2 = P[4] - P[1], Bq2 = Q[4] - Q[1];
  const Cd Z22r = (P[2] - 0.5 * Ap2) + h * Bq2, Z22i = (Q[2] + 0.5 * Aq2) + h * Bp2;
  std::array<Cd, 9> W;
  auto chain = [&](int m1, Cd T0, Cd a, Cd hb) {
    W[m1] = T0 + a;
    const Cd Hc = T0 - 0.5 * a;
    W[m1 + 3] = Hc + hb;
    W[m1 + 6] = Hc - hb;
  };
  chain(0, t0, Z10r, h * Z10i);
  chain(1, Z01, c.s20 * Z11i - c.c20 * Z11r, -((h * c.s20) * Z11r + (h * c.c20) * Z11i));
  chain(2, Z02, c.c80 * Z22r - c.s80 * Z22i, -((h * c.s80) * Z22r + (h * c.c80) * Z22i));
  return W;
}

// The 3-point DFT with the root exp(-2*pi*i/3) on values e + i*f.
struct Pr {
  Cd e, f;
};
std::array<Pr, 3> three(double h, Pr z0, Pr z1, Pr z2) {
  const Cd Ae = z1.e + z2.e, Af = z1.f + z2.f, Be = z1.e - z2.e, Bf = z1.f - z2.f;
  const Cd He = z0.e - 0.5 * Ae, Hf = z0.f - 0.5 * Af;
  return {Pr{z0.e + Ae, z0.f + Af}, Pr{He + h * Bf, Hf - h * Be}, Pr{He - h * Bf, Hf + h * Be}};
}

// U + i*V = sum over k2 of (e + i*f)[k2]*w9^(4*k2*m2) by CooleyTukey_3x3:
// 3-point modules over k2 = c, c + 3, c + 6, twiddles w9^(4*c*m1) (full
// products), 3-point modules over c.
void nine_pairs(const Consts37& c, const std::array<Pr, 9>& z, std::array<Cd, 9>& U, std::array<Cd, 9>& V) {
  std::array<std::array<Pr, 3>, 3> Z;
  for (int g = 0; g < 3; ++g) Z[g] = three(c.h, z[g], z[g + 3], z[g + 6]);
  auto tw = [](Pr v, double wr, double wi) { return Pr{wr * v.e - wi * v.f, wi * v.e + wr * v.f}; };
  const double w[3][2] = {{-c.c20, -c.s20}, {c.c40, c.s40}, {c.c80, c.s80}};  // w9^4, w9^8, w9^16
  for (int m1 = 0; m1 < 3; ++m1) {
    Pr T1 = Z[1][m1], T2 = Z[2][m1];
    if (m1 > 0) {
      const int e1 = m1 - 1, e2 = m1;  // w9^(4*m1) and w9^(8*m1)
      T1 = tw(T1, w[e1][0], w[e1][1]);
      T2 = tw(T2, w[e2][0], w[e2][1]);
    }
    const std::array<Pr, 3> o = three(c.h, Z[0][m1], T1, T2);
    for (int j = 0; j < 3; ++j) {
      U[m1 + 3 * j] = o[j].e;
      V[m1 + 3 * j] = o[j].f;
    }
  }
}

// The forward kernel of 37 from its steps. Forward half: the kernel of
// length 36 (flag 2) on the real parts and on the imaginary parts of a[q] =
// x[2^q] apart; with a real input it returns Ca[k] - i*Sa[k] exactly, so its
// two runs give the two halves of every cosine sum Ca and sine sum Sa.
std::vector<double> rader37_steps(const std::vector<double>& x, int32_t flag) {
  static const Consts37 c;
  const int p = 37, n = 36;
  std::vector<double> re(2 * n, 0.0), im(2 * n, 0.0);
  for (int q = 0; q < n; ++q) {
    const long e = power_mod(2, q, p);
    re[2 * q] = x[2 * e];
    im[2 * q] = x[2 * e + 1];
  }
  const std::vector<double> Ar = run_complex<double>(false, n, re, 2), Ai = run_complex<double>(false, n, im, 2);
  Cd Ca[19], Sa[19];
  for (int k = 0; k <= 18; ++k) {
    Ca[k] = {Ar[2 * k], Ai[2 * k]};
    Sa[k] = {-Ar[2 * k + 1], -Ai[2 * k + 1]};
  }
  Cd P[18], Q[18];
  for (int k = 1; k < 18; ++k) {
    P[k] = c.rc[k] * Ca[k] + c.ic[k] * Sa[k];
    if (k == 6 || k == 12) Q[k] = (c.h * c.ic[k]) * Ca[k] - (c.h * c.rc[k]) * Sa[k];
    else Q[k] = c.ic[k] * Ca[k] - c.rc[k] * Sa[k];
  }
  const Cd x0{x[0], x[1]};
  const Cd E = x0 - (1.0 / 36) * Ca[0], H = c.c18 * Ca[18];
  const std::array<Cd, 9> W0 = nine_real(c, E, {Cd{}, P[4], P[8], P[12], P[16]}, {Cd{}, Q[4], Q[8], Q[12], Q[16]});
  const std::array<Cd, 9> W2 = nine_real(c, H, {Cd{}, P[14], P[10], P[6], P[2]}, {Cd{}, -Q[14], -Q[10], -Q[6], -Q[2]});
  std::array<Pr, 9> z;
  for (int k2 = 0; k2 < 9; ++k2) {
    const int k = (9 + 4 * k2) % n;
    z[k2] = k <= 17 ? Pr{P[k], Q[k]} : Pr{-P[n - k], Q[n - k]};
  }
  std::array<Cd, 9> U, V;
  nine_pairs(c, z, U, V);
  std::vector<Cd> X(p);
  X[0] = x0 + Ca[0];
  for (int m2 = 0; m2 < 9; ++m2) {
    const Cd Rs = W0[m2] + W2[m2], Rd = W0[m2] - W2[m2];
    X[power_mod(2, 4 * m2, p)] = Rs + times_i(V[m2]);
    X[power_mod(2, 4 * m2 + 18, p)] = Rs - times_i(V[m2]);
    X[power_mod(2, 4 * m2 + 9, p)] = Rd - times_i(U[m2]);
    X[power_mod(2, 4 * m2 + 27, p)] = Rd + times_i(U[m2]);
  }
  const double s = qfxtest::stored_scale<double>(scale_family(false), flag, p);
  for (Cd& z : X) z = s * z;
  return qfxtest::interleaved(X);
}

// The forward half is the kernel of length 36 value for value; the
// products, the two output modules and the output pairs as written above.
QFX_STEPS(37, DoubleKernelOfThirtySixThenTheWrittenStepsBitForBit) {
  const Consts37 c;
  // The merged constant sin(pi/3)*2|Re C[12]| as its documentation prints it.
  EXPECT_EQ(c.h * std::fabs(c.rc[12]), 0.10759967928361922);
  qfxtest::steps::expect_forward_steps_bitwise(37, 3701, rader37_steps);
}

}  // namespace
