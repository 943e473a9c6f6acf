// Double-precision complex DFT kernels of the Rader prime 37 (RaderWinograd_37):
// the exact values and zero signs they give, the inverse against the
// forward with the index negated bit for bit, and the forward kernel
// against its written steps bit for bit, whose forward half is the
// library's own kernel of length 36.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

std::string name(bool inverse, int p) { return qfxtest::complex_dft_name(inverse, p, false); }

class RaderWinogradPrime : public ::testing::TestWithParam<int> {};

std::string prime_label(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "_64fc"; }

// ---------------------------------------------------------------- exact values

TEST_P(RaderWinogradPrime, ImpulseGivesTheScaleAndPositiveZero) {
  qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam());
}

TEST_P(RaderWinogradPrime, ScaleIsOneMultiplicationByTheStoredValue) {
  qfxtest::expect_scale_is_the_last_step<double>(GetParam(), 4001 + GetParam());
}

// x[0] = c, all else zero: every output is s*c rounded once (x[0] reaches
// the outputs other than X[0] only through x[0] - Ca[0]/36 with Ca[0] = 0).
TEST_P(RaderWinogradPrime, ImpulseAtZeroIsScaledOnceInEveryOutput) {
  const int p = GetParam();
  std::vector<double> x(2 * p, 0.0);
  x[0] = 3.25;
  x[1] = -0.1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
      const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
      for (int k = 0; k < p; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], x[0] * s)) << name(inverse, p) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], x[1] * s)) << name(inverse, p) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

// All parts +0.0 give +0.0 everywhere; all parts -0.0 give -0.0 only in
// X[0] = x[0] + Ca[0] (a sum of negative zeros), +0.0 in every other output.
TEST_P(RaderWinogradPrime, ZeroInputKeepsItsSignOnlyInBinZero) {
  const int p = GetParam();
  for (double zero : {+0.0, -0.0}) {
    const std::vector<double> x(2 * p, zero);
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
        for (int i = 0; i < 2 * p; ++i)
          EXPECT_TRUE(same_bits(y[i], i < 2 ? zero : +0.0))
              << name(inverse, p) << " flag " << flag << " input " << zero << ", scalar " << i << " = " << y[i];
      }
  }
}

// Every element 1: X[0] = p*s rounded once; every other output is exactly
// zero, since x[0] - Ca[0]/(p - 1) cancels exactly and every other sum of
// the constant sequence vanishes.
TEST_P(RaderWinogradPrime, ConstantInputGivesBinZeroExactly) {
  const int p = GetParam();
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
TEST_P(RaderWinogradPrime, SecondImpulseGivesTheRoots) {
  const int p = GetParam();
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
TEST_P(RaderWinogradPrime, InverseIsTheForwardWithTheIndexNegated) {
  const int p = GetParam();
  const int32_t inv_flags[] = {2, 4, 1, 8}, fwd_flags[] = {1, 4, 2, 8};
  for (unsigned seed = 0; seed < 6; ++seed) {
    const std::vector<double> x = qfxtest::interleaved_input<double>(p, 53 * p + seed);
    for (int f = 0; f < 4; ++f) {
      const std::vector<double> inv = run_complex<double>(true, p, x, inv_flags[f]);
      const std::vector<double> fwd = run_complex<double>(false, p, x, fwd_flags[f]);
      for (int k = 0; k < p; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(inv[2 * k + part], fwd[2 * ((p - k) % p) + part]))
              << name(true, p) << " flag " << inv_flags[f] << " X[" << k << "] part " << part;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderWinogradPrime, ::testing::Values(37), prime_label);

// ---------------------------------------------------------------- written steps

using Cd = qfxtest::StepCx<double>;
const long double kPi = 3.141592653589793238462643383279502884L;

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
  std::vector<double> out(2 * p);
  for (int k = 0; k < p; ++k) {
    out[2 * k] = s * X[k].re;
    out[2 * k + 1] = s * X[k].im;
  }
  return out;
}

// The forward half is the kernel of length 36 value for value; the
// products, the two output modules and the output pairs as written above.
TEST(RaderWinograd37, KernelOfThirtySixThenTheWrittenStepsBitForBit) {
  const Consts37 c;
  // The merged constant sin(pi/3)*2|Re C[12]| as its documentation prints it.
  EXPECT_EQ(c.h * std::fabs(c.rc[12]), 0.10759967928361922);
  qfxtest::expect_forward_steps_bitwise(37, 3701, rader37_steps);
}

}  // namespace
