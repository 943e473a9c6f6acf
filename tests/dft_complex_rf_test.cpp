// Complex DFT kernels whose length has a prime factor computed by a
// Rader-Winograd module inside a prime-factor decomposition: the exact
// values and zero signs they give, the inverse against the forward on the
// conjugated input, and every kernel against its steps written out here
// bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "scale.h"

namespace {

using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
template <class T>
using Cx = qfxtest::StepCx<T>;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

struct Kernel {
  int n;
  bool f32;
  // An input of -0.0 everywhere gives -0.0 in these two scalars and +0.0 in
  // all others: both parts of X[0], where the sums of the inputs arrive
  // unchanged; in the Cooley-Tukey kernel of 46 the twiddle of k = 0 turns
  // V[0] = (-0, -0) into (-0*1 - (-0)*0, -0*0 + (-0)*1) = (+0, -0), so that
  // X[0] = U[0] + V'[0] = (+0, -0) and X[23] = U[0] - V'[0] = (-0, +0).
  int negative_zero[2];
  // Every output but X[0] is exactly zero for a constant input (the base
  // y0 - A0/(p-1) of each module cancels and all other sums are of zeros);
  // else near zero (the 11-point chains of 46 do not cancel exactly).
  bool constant_cancels;
};

const Kernel kKernels[] = {{26, true, {0, 1}, true},   {26, false, {0, 1}, true},  {34, true, {0, 1}, true},
                           {34, false, {0, 1}, true},  {38, true, {0, 1}, true},   {38, false, {0, 1}, true},
                           {39, true, {0, 1}, true},   {39, false, {0, 1}, true},  {46, true, {1, 46}, false},
                           {46, false, {0, 1}, false}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class RaderFactor : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(RaderFactor, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(RaderFactor, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 401 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 401 + GetParam().n);
}

// All +0.0 gives +0.0 everywhere; all -0.0 gives -0.0 only where the
// arithmetic carries it (Kernel::negative_zero): every other output takes a
// difference of equal zeros.
template <class T>
void check_zero_signs(const Kernel& kr) {
  const int n = kr.n;
  for (bool negative : {false, true}) {
    const std::vector<T> x(2 * n, negative ? T(-0.0) : T(+0.0));
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        for (int i = 0; i < 2 * n; ++i)
          EXPECT_TRUE(same_bits(y[i], negative && (i == kr.negative_zero[0] || i == kr.negative_zero[1]) ? T(-0.0)
                                                                                                    : T(+0.0)))
              << name(inverse, n, sizeof(T) == 4) << " flag " << flag << (negative ? " input -0" : " input +0")
              << ", scalar " << i << " = " << y[i];
      }
  }
}

TEST_P(RaderFactor, ZeroInputKeepsItsSignOnlyInBinZero) {
  if (GetParam().f32) check_zero_signs<float>(GetParam());
  else check_zero_signs<double>(GetParam());
}

// x[j] = 1 for every j, and x[j] = i: X[0] = N*s rounded once in its part,
// +0.0 in its other part, and every other value +0.0 (or near zero, see
// Kernel::constant_cancels).
template <class T>
void check_constant_input(const Kernel& kr) {
  const int n = kr.n;
  const double tol = sizeof(T) == 4 ? 3e-7 : 2e-15;
  for (int part = 0; part < 2; ++part) {
    std::vector<T> x(2 * n, T(0));
    for (int j = 0; j < n; ++j) x[2 * j + part] = 1;
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        const std::string what =
            name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag) + (part ? " input i" : " input 1");
        for (int i = 0; i < 2 * n; ++i) {
          if (i < 2 || kr.constant_cancels)
            EXPECT_TRUE(same_bits(y[i], i == part ? static_cast<T>(T(n) * s) : T(+0.0)))
                << what << " scalar " << i << " = " << y[i];
          else
            EXPECT_LE(std::fabs(y[i]), tol * n * s) << what << " scalar " << i;
        }
      }
  }
}

TEST_P(RaderFactor, ConstantInputGivesBinZeroExactly) {
  if (GetParam().f32) check_constant_input<float>(GetParam());
  else check_constant_input<double>(GetParam());
}

// The inverse on x equals the conjugate of the forward on the conjugated x,
// at flags of the same scale: inverse 2, 4, 1, 8 against forward 1, 4, 2, 8.
template <class T>
void check_inverse_is_conjugated_forward(int n) {
  const int32_t inv_flags[] = {2, 4, 1, 8}, fwd_flags[] = {1, 4, 2, 8};
  for (unsigned seed = 0; seed < 6; ++seed) {
    const std::vector<T> x = interleaved_input<T>(n, 53 * n + seed);
    std::vector<T> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (int f = 0; f < 4; ++f) {
      const std::vector<T> inv = run_complex<T>(true, n, x, inv_flags[f]);
      const std::vector<T> fwd = run_complex<T>(false, n, xc, fwd_flags[f]);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(inv[2 * k], fwd[2 * k]))
            << name(true, n, sizeof(T) == 4) << " flag " << inv_flags[f] << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(inv[2 * k + 1], T(-fwd[2 * k + 1])))
            << name(true, n, sizeof(T) == 4) << " flag " << inv_flags[f] << " Im X[" << k << "]";
      }
    }
  }
}

TEST_P(RaderFactor, InverseIsTheConjugatedForwardOnTheConjugatedInput) {
  if (GetParam().f32) check_inverse_is_conjugated_forward<float>(GetParam().n);
  else check_inverse_is_conjugated_forward<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderFactor, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- written steps

template <class T>
T num(const char* text) {
  return static_cast<T>(std::strtod(text, nullptr));
}

using qfxtest::power_mod;

// The multipliers of the 13-point module for one root w13^r: the signed
// parts of kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10), kappa6 = B_r[6]/12, and
// the parts of kappa4 and kappa10 times sin(pi/3), as the tables store them
// (magnitudes) with the signs of the rotation.
template <class T>
struct Kappa13 {
  T half, s, inv12;
  T k1re, k1im, k4re, k4im, k7re, k7im, k9re, k9im, k10re, k10im, k6;
  T sk4re, sk4im, sk10re, sk10im;  // single precision
  T s_half, s_sq;                  // double precision
};

// Y[0..12] of the 13-point module on y: the cosets of {1, 3, 9}, the
// length-3 and length-4 stages, the products and the output parts, in the
// single-precision form (`dbl` false: outputs whole) or the double-precision
// one (parts R and Q handed on; here joined as R +/- i*Q).
template <class T>
void rader_winograd_13(const std::vector<Cx<T>>& y, const Kappa13<T>& k, bool dbl, std::vector<Cx<T>>& Y,
                       std::vector<Cx<T>>& R, std::vector<Cx<T>>& Q) {
  Cx<T> S[4], D[4], E[4];
  for (int i = 0; i < 4; ++i) {
    const Cx<T> c0 = y[power_mod(2, 3 * i, 13)], c1 = y[power_mod(2, (3 * i + 4) % 12, 13)],
                c2 = y[power_mod(2, (3 * i + 8) % 12, 13)];
    const Cx<T> t = c1 + c2;
    S[i] = c0 + t;
    D[i] = c0 - k.half * t;
    E[i] = k.s * (c1 - c2);
  }
  const Cx<T> A0 = (S[0] + S[2]) + (S[1] + S[3]), G6 = (S[0] + S[2]) - (S[1] + S[3]);
  const Cx<T> S02 = S[0] - S[2], S13 = S[1] - S[3];
  const Cx<T> SD = (D[0] + D[2]) + (D[1] + D[3]), DD = (D[0] + D[2]) - (D[1] + D[3]);
  const Cx<T> SE = (E[0] + E[2]) + (E[1] + E[3]), DE = (E[0] + E[2]) - (E[1] + E[3]);
  const Cx<T> U1 = (D[0] - D[2]) - (E[1] - E[3]), U5 = (D[0] - D[2]) + (E[1] - E[3]);
  const Cx<T> V1 = (E[0] - E[2]) + (D[1] - D[3]), V5 = (E[0] - E[2]) - (D[1] - D[3]);
  Y.assign(13, Cx<T>{0, 0});
  R.assign(13, Cx<T>{0, 0});
  Q.assign(13, Cx<T>{0, 0});
  Y[0] = y[0] + A0;
  const Cx<T> Tb = y[0] - k.inv12 * A0;
  const Cx<T> P6 = k.k6 * G6;
  const Cx<T> K4 = k.k4re * SD + k.k4im * SE, K10 = k.k10re * DD + k.k10im * DE;
  const Cx<T> M9r = k.k9re * S02 + k.k9im * S13, M9i = k.k9im * S02 - k.k9re * S13;
  const Cx<T> W1r = k.k1re * U1 + k.k1im * V1, W1i = k.k1im * U1 - k.k1re * V1;
  const Cx<T> W7r = k.k7re * U5 + k.k7im * V5, W7i = k.k7im * U5 - k.k7re * V5;
  const Cx<T> Ha = k.half * (W1i + W7i), Hb = k.half * (W1r - W7r);
  const Cx<T> Sa = k.s * (W1r + W7r), Sb = k.s * (W1i - W7i);
  Q[1] = M9i + (W1i + W7i);
  Q[9] = (M9i - Ha) + Sa;
  Q[3] = (M9i - Ha) - Sa;
  if (!dbl) {
    const Cx<T> L4 = k.sk4re * SE - k.sk4im * SD, L10 = k.sk10re * DE - k.sk10im * DD;
    const Cx<T> H4 = k.half * K4, H10 = k.half * K10;
    const Cx<T> h = Tb + K4, j = P6 + K10;
    const Cx<T> hp = (Tb - H4) + L4, hm = (Tb - H4) - L4, jp = (P6 - H10) + L10, jm = (P6 - H10) - L10;
    R[1] = h + j;
    R[5] = h - j;
    R[9] = hp + jp;
    R[6] = hp - jp;
    R[3] = hm + jm;
    R[2] = hm - jm;
    Q[5] = M9r + (W1r - W7r);
    Q[6] = (M9r - Hb) - Sb;
    Q[2] = (M9r - Hb) + Sb;
  } else {
    const Cx<T> L4 = k.k4re * SE - k.k4im * SD, L10 = k.k10re * DE - k.k10im * DD;
    R[1] = (Tb + P6) + (K4 + K10);
    R[5] = (Tb - P6) + (K4 - K10);
    const Cx<T> mp = (Tb + P6) - k.half * (K4 + K10), mm = (Tb - P6) - k.half * (K4 - K10);
    R[9] = mp + k.s * (L4 + L10);
    R[3] = mp - k.s * (L4 + L10);
    R[6] = mm + k.s * (L4 - L10);
    R[2] = mm - k.s * (L4 - L10);
    Q[2] = M9r + (Sb - Hb);
    const Cx<T> z1 = k.s_half * (W1i - W7i), z2 = k.s_sq * (W1r - W7r), z3 = k.half * (Sb - Hb);
    Q[5] = (M9r - z3) + (z1 + z2);
    Q[6] = (M9r - z3) - (z1 + z2);
  }
  for (int j : {1, 2, 3, 5, 6, 9}) {
    Y[j] = qfxtest::plus_i(R[j], Q[j]);
    Y[13 - j] = qfxtest::minus_i(R[j], Q[j]);
  }
}

// The multipliers of the root w13^2 as the tables of the kernels of length 26
// print them, with the signs of kappa_k = B_2[k]/6: kappa1 = 0.287 - 0.528i,
// kappa4 = 0.428 - 0.422i, kappa7 = -0.532 + 0.280i, kappa9 = 0.174 - 0.575i,
// kappa10 = 0.524 + 0.294i, kappa6 = -0.300.
template <class T>
Kappa13<T> kappa_root2() {
  Kappa13<T> k{};
  const bool f = sizeof(T) == 4;
  k.half = T(0.5);
  k.s = num<T>(f ? "0.866025388" : "0.8660254037844386");
  k.inv12 = num<T>(f ? "0.0833333358" : "0.083333333333333329");
  k.k1re = num<T>(f ? "0.286942601" : "0.28694259545128514");
  k.k1im = -num<T>(f ? "0.527991533" : "0.52799153215443817");
  k.k10re = num<T>(f ? "0.524226665" : "0.52422663952658211");
  k.k10im = num<T>(f ? "0.293764442" : "0.29376443202296976");
  k.k9im = -num<T>(f ? "0.575140715" : "0.57514072947400308");
  k.k9re = num<T>(f ? "0.174138606" : "0.17413860115213589");
  k.k4re = num<T>(f ? "0.42763406" : "0.42763404682657274");
  k.k4im = -num<T>(f ? "0.422185063" : "0.42218506973345193");
  k.k7re = -num<T>(f ? "0.531627655" : "0.53162767749463291");
  k.k7im = num<T>(f ? "0.280148387" : "0.28014839573478495");
  k.k6 = -num<T>(f ? "0.300462604" : "0.30046260628866572");
  k.sk4im = -num<T>("0.365622997");
  k.sk4re = num<T>("0.370341957");
  k.sk10re = num<T>("0.453993589");
  k.sk10im = num<T>("0.254407465");
  k.s_half = num<T>("0.4330127018922193");
  k.s_sq = num<T>("0.74999999999999989");
  return k;
}

// GoodThomas_13x2 forward: module b on x[(2j + 13b) mod 26], then
// X[2k mod 26], X[(2k + 13) mod 26] = Y_0[k] +/- Y_1[k]; in double
// precision the butterflies run on R and Q apart and each pair is joined
// last.
template <class T>
std::vector<Cx<T>> written_26(const std::vector<Cx<T>>& x) {
  const Kappa13<T> k = kappa_root2<T>();
  const bool dbl = sizeof(T) == 8;
  std::vector<Cx<T>> Y[2], R[2], Q[2];
  for (int b = 0; b < 2; ++b) {
    std::vector<Cx<T>> y(13);
    for (int j = 0; j < 13; ++j) y[j] = x[(2 * j + 13 * b) % 26];
    rader_winograd_13(y, k, dbl, Y[b], R[b], Q[b]);
  }
  std::vector<Cx<T>> X(26);
  X[0] = Y[0][0] + Y[1][0];
  X[13] = Y[0][0] - Y[1][0];
  for (int j : {1, 2, 3, 5, 6, 9}) {
    for (int c = 0; c < 2; ++c) {
      const int kk = (2 * j + 13 * c) % 26, mirror = (26 - kk) % 26;
      if (!dbl) {
        X[kk] = c ? Y[0][j] - Y[1][j] : Y[0][j] + Y[1][j];
        X[mirror] = c ? Y[0][13 - j] - Y[1][13 - j] : Y[0][13 - j] + Y[1][13 - j];
      } else {
        const Cx<T> P = c ? R[0][j] - R[1][j] : R[0][j] + R[1][j];
        const Cx<T> I = c ? Q[0][j] - Q[1][j] : Q[0][j] + Q[1][j];
        X[kk] = qfxtest::plus_i(P, I);
        X[mirror] = qfxtest::minus_i(P, I);
      }
    }
  }
  return X;
}

// The multipliers of the 17-point module for the root w17^2: rho_k and
// sigma_k = 2 Re B[k]/16 and 2 Im B[k]/16 with their signs, as the tables
// print their magnitudes, B[8]/16 = +sqrt(17)/16, and the constants eta =
// sqrt(1/2), g1 = cos(pi/8), g3 = sin(pi/8).
template <class T>
struct Kappa17 {
  T eta, g1, g3, inv16, root17;
  T rho[8], sigma[8];
};

template <class T>
Kappa17<T> kappa17_root2() {
  const bool f = sizeof(T) == 4;
  Kappa17<T> k{};
  k.eta = num<T>(f ? "0.70710678" : "0.7071067811865476");
  k.g1 = num<T>(f ? "0.92387953" : "0.9238795325112867");
  k.g3 = num<T>(f ? "0.38268343" : "0.3826834323650898");
  k.inv16 = T(0.0625);
  k.root17 = num<T>("0.2576941016011038");
  const char* const rho[7] = {"0.09543059459065593", "0.347088927763506",  "0.3049677689722511", "-0.31717619283272513",
                              "0.4374199883186445",  "0.5139020806887744", "0.4116323317536197"};
  const char* const sigma[7] = {"-0.506476062234015",   "0.3809911760447736",  "0.4154752217498508",
                                "-0.40623178445333147", "-0.27255963351038787", "-0.039110758925753275",
                                "-0.3101351696520051"};
  for (int j = 1; j <= 7; ++j) {
    k.rho[j] = num<T>(rho[j - 1]);
    k.sigma[j] = num<T>(sigma[j - 1]);
  }
  return k;
}

// Y[0..16] of the 17-point module: the fold chain over the subgroups of
// order 2, 4 and 8, the odd differences rotated by pi/8 and 3pi/8 (directly
// in single precision, after the products by eta in double precision), the
// products, the even and odd parts and the pairs Y[3^-m], Y[17 - 3^-m] =
// P[m] +/- i*Q[m]; in double precision i*Q of the odd m comes from the
// exchanged factors times (-g, g).
template <class T>
std::vector<Cx<T>> rader_winograd_17(const std::vector<Cx<T>>& y, const Kappa17<T>& k, bool dbl) {
  Cx<T> a[16], s[8], d[8], t[4], e[4], C[9], S[9];
  for (int q = 0; q < 16; ++q) a[q] = y[power_mod(3, q, 17)];
  for (int q = 0; q < 8; ++q) {
    s[q] = a[q] + a[q + 8];
    d[q] = a[q] - a[q + 8];
  }
  for (int q = 0; q < 4; ++q) {
    t[q] = s[q] + s[q + 4];
    e[q] = s[q] - s[q + 4];
  }
  const Cx<T> r0 = t[0] + t[2], r1 = t[1] + t[3];
  C[4] = t[0] - t[2];
  S[4] = t[1] - t[3];
  C[0] = r0 + r1;
  C[8] = r0 - r1;
  const Cx<T> h = k.eta * e[1] - k.eta * e[3], hp = k.eta * e[1] + k.eta * e[3];
  C[2] = e[0] + h;
  C[6] = e[0] - h;
  S[2] = e[2] + hp;
  S[6] = hp - e[2];
  const Cx<T> ep = k.eta * d[2] - k.eta * d[6], epp = k.eta * d[2] + k.eta * d[6];
  const Cx<T> E1 = d[0] + ep, E3 = d[0] - ep, F1 = d[4] + epp, F3 = epp - d[4];
  Cx<T> K1, K3, L1, L3;
  if (!dbl) {
    const Cx<T> p1 = k.g1 * d[1] - k.g3 * d[5], p5 = k.g3 * d[1] + k.g1 * d[5];
    const Cx<T> p3 = k.g3 * d[3] - k.g1 * d[7], p7 = k.g1 * d[3] + k.g3 * d[7];
    K1 = p1 + p3;
    L3 = p1 - p3;
    L1 = p5 + p7;
    K3 = p5 - p7;
  } else {
    const Cx<T> mu = k.eta * d[3] - k.eta * d[7], mup = k.eta * d[3] + k.eta * d[7];
    const Cx<T> al = d[1] + mu, alp = d[1] - mu, be = d[5] + mup, bep = mup - d[5];
    K1 = k.g1 * al - k.g3 * be;
    L1 = k.g3 * al + k.g1 * be;
    K3 = k.g3 * alp - k.g1 * bep;
    L3 = k.g1 * alp + k.g3 * bep;
  }
  C[1] = E1 + K1;
  C[7] = E1 - K1;
  C[3] = E3 + K3;
  C[5] = E3 - K3;
  S[1] = F1 + L1;
  S[7] = L1 - F1;
  S[3] = F3 + L3;
  S[5] = L3 - F3;
  std::vector<Cx<T>> Y(17);
  Y[0] = y[0] + C[0];
  Cx<T> U[8], V[8];
  for (int j = 1; j <= 7; ++j) {
    U[j] = k.rho[j] * C[j] + k.sigma[j] * S[j];
    V[j] = k.sigma[j] * C[j] - k.rho[j] * S[j];
  }
  const Cx<T> W0 = y[0] - k.inv16 * C[0], W8 = k.root17 * C[8];
  Cx<T> P[8];
  {
    const Cx<T> Ap = W0 + W8, Am = W0 - W8, Gp = U[2] + U[6], Gm = U[2] - U[6], Hp = V[2] + V[6], Hm = V[2] - V[6];
    const Cx<T> lam = k.eta * Gm, lamp = k.eta * Hp, kp = lam + lamp, km = lamp - lam;
    const Cx<T> Z1 = Ap + U[4], Z2 = Ap - U[4], Z3 = Am + V[4], Z4 = Am - V[4];
    P[0] = Z1 + Gp;
    P[4] = Z1 - Gp;
    P[2] = Z2 - Hm;
    P[6] = Z2 + Hm;
    P[7] = Z3 + kp;
    P[3] = Z3 - kp;
    P[5] = Z4 + km;
    P[1] = Z4 - km;
  }
  // iQ[m] = i*Q[m].
  Cx<T> iQ[8];
  {
    const Cx<T> U17p = U[1] + U[7], U17m = U[1] - U[7], U35p = U[3] + U[5], U35m = U[3] - U[5];
    const Cx<T> V17p = V[1] + V[7], V17m = V[1] - V[7], V35p = V[3] + V[5], V35m = V[3] - V[5];
    auto times_i = [](Cx<T> v) { return Cx<T>{-v.im, v.re}; };
    const Cx<T> l = k.eta * (U17m + U35m), lp = k.eta * (V17p - V35p);
    iQ[0] = times_i(V17p + V35p);
    iQ[4] = times_i(U17m - U35m);
    iQ[2] = times_i(l + lp);
    iQ[6] = times_i(l - lp);
    const Cx<T> f1 = U35p + V17m, f2 = U17p + V35m, f3 = U35p - V17m, f4 = U17p - V35m;
    if (!dbl) {
      iQ[1] = times_i(k.g1 * f1 + k.g3 * f2);
      iQ[5] = times_i(k.g1 * f2 - k.g3 * f1);
      iQ[7] = times_i(k.g1 * f3 + k.g3 * f4);
      iQ[3] = times_i(k.g1 * f4 - k.g3 * f3);
    } else {
      iQ[1] = k.g1 * times_i(f1) + k.g3 * times_i(f2);
      iQ[5] = k.g1 * times_i(f2) - k.g3 * times_i(f1);
      iQ[7] = k.g1 * times_i(f3) + k.g3 * times_i(f4);
      iQ[3] = k.g1 * times_i(f4) - k.g3 * times_i(f3);
    }
  }
  for (int m = 0; m < 8; ++m) {
    const int b = static_cast<int>(power_mod(3, (16 - m) % 16, 17));
    Y[b] = P[m] + iQ[m];
    Y[17 - b] = P[m] - iQ[m];
  }
  return Y;
}

// GoodThomas_2x17 forward: u[j], w[j] = x[2j] +/- x[2j + 17] (mod 34), the
// module on each, Z0[k] to X[2k], Z1[k] to X[2k + 17].
template <class T>
std::vector<Cx<T>> written_34(const std::vector<Cx<T>>& x) {
  const Kappa17<T> k = kappa17_root2<T>();
  std::vector<Cx<T>> u(17), w(17), X(34);
  for (int j = 0; j < 17; ++j) {
    u[j] = x[(2 * j) % 34] + x[(2 * j + 17) % 34];
    w[j] = x[(2 * j) % 34] - x[(2 * j + 17) % 34];
  }
  const std::vector<Cx<T>> Z0 = rader_winograd_17(u, k, sizeof(T) == 8), Z1 = rader_winograd_17(w, k, sizeof(T) == 8);
  for (int j = 0; j < 17; ++j) {
    X[(2 * j) % 34] = Z0[j];
    X[(2 * j + 17) % 34] = Z1[j];
  }
  return X;
}

// The single-precision 19-point module with the root w19^2, written out
// with the printed constants: c_k, d_k = 2 Re B[k]/18, 2 Im B[k]/18 with
// their signs, B[9] = +i*sqrt(19).
struct Pair19 {
  Cx<float> p, q;  // p + j*q
};
Pair19 operator+(Pair19 a, Pair19 b) { return {a.p + b.p, a.q + b.q}; }
Pair19 operator-(Pair19 a, Pair19 b) { return {a.p - b.p, a.q - b.q}; }
Pair19 operator*(float c, Pair19 a) { return {c * a.p, c * a.q}; }
Pair19 conj19(Pair19 a) { return {a.p, -a.q}; }

std::vector<Cx<float>> rader_winograd_19_f32(const std::vector<Cx<float>>& y) {
  const float half = 0.5f, s = num<float>("0.86602539"), c80 = num<float>("0.17364818"),
              s80 = num<float>("0.98480773"), c160 = num<float>("-0.93969262"), s160 = num<float>("0.34202015"),
              c40 = num<float>("0.76604444"), s40 = num<float>("0.64278764"), sc20 = num<float>("0.81379765"),
              ss20 = num<float>("0.29619813"), ss40 = num<float>("0.55667043"), sc40 = num<float>("0.66341394"),
              ss80 = num<float>("0.85286856"), sc80 = num<float>("0.15038373"), r34 = num<float>("0.43301269");
  const char* const cs[8] = {"-0.251812417079", "0.479878845092", "0.281995614607", "0.375686833589",
                             "0.419593216370",  "0.473391996238", "-0.387310983440", "-0.484261609967"};
  const char* const ds[8] = {"-0.413712953434", "0.0654537643517", "-0.393759285067", "-0.305658803737",
                             "0.241887234080",  "-0.102312849304", "-0.290788760686", "-0.00765469442645"};
  Cx<float> a[18];
  for (int q = 0; q < 18; ++q) a[q] = y[power_mod(2, q, 19)];
  Pair19 E[2][9];
  for (int h = 0; h < 2; ++h) {
    Cx<float> e[9], T[3];
    Pair19 R[3];
    for (int t = 0; t < 9; ++t) e[t] = a[(2 * t + 9 * h) % 18];
    for (int v = 0; v < 3; ++v) {
      const Cx<float> u = e[v + 3] + e[v + 6];
      T[v] = e[v] + u;
      R[v] = {e[v] - half * u, s * (e[v + 3] - e[v + 6])};
    }
    R[1] = {c80 * R[1].p + s80 * R[1].q, c80 * R[1].q - s80 * R[1].p};
    R[2] = {c160 * R[2].p + s160 * R[2].q, c160 * R[2].q - s160 * R[2].p};
    const Cx<float> tt = T[1] + T[2], u = T[0] - half * tt, w = s * (T[1] - T[2]);
    E[h][0] = {T[0] + tt, {0, 0}};
    E[h][3] = {u, -w};
    const Pair19 rt = R[1] + R[2], M = R[0] - half * rt, D = s * (R[1] - R[2]);
    E[h][2] = R[0] + rt;
    E[h][5] = {M.p + D.q, M.q - D.p};
    E[h][8] = {M.p - D.q, M.q + D.p};
    E[h][1] = conj19(E[h][8]);
    E[h][4] = conj19(E[h][5]);
  }
  const Cx<float> A0 = E[0][0].p + E[1][0].p, A9 = E[0][0].p - E[1][0].p;
  Cx<float> C[9], S[9];
  for (int j = 1; j <= 4; ++j) {
    const Pair19 plus = j % 2 ? E[0][j] - E[1][j] : E[0][j] + E[1][j];
    const Pair19 minus = j % 2 ? E[0][j] + E[1][j] : E[0][j] - E[1][j];
    C[j] = plus.p;
    S[j] = -plus.q;
    C[9 - j] = minus.p;
    S[9 - j] = minus.q;
  }
  Cx<float> U[9], V[9];
  for (int k = 1; k <= 8; ++k) {
    const float c = num<float>(cs[k - 1]), d = num<float>(ds[k - 1]);
    U[k] = c * C[k] + d * S[k];
    V[k] = d * C[k] - c * S[k];
  }
  std::vector<Cx<float>> Y(19);
  Y[0] = y[0] + A0;
  const Cx<float> Z = y[0] - num<float>("0.0555555555556") * A0, W = num<float>("0.242161052419") * A9;
  Pair19 Xe[5], Xo[5];
  for (int k = 2; k <= 8; k += 2) {
    const int kp = 9 - k;
    Xe[k / 2] = {qfxtest::plus_i(U[k], V[kp]), qfxtest::plus_i(V[k], U[kp])};
    Xo[k / 2] = {-qfxtest::minus_i(U[k], V[kp]), qfxtest::minus_i(V[k], U[kp])};
  }
  auto group1 = [&](const Pair19* X, Pair19* G) {
    const Pair19 x2 = conj19(X[2]), t = X[4] + x2, M = X[1] - half * t, D = s * (X[4] - x2);
    G[0] = X[1] + t;
    G[1] = {M.p - D.q, M.q + D.p};
    G[2] = {M.p + D.q, M.q - D.p};
  };
  auto sixty = [&](Cx<float> x, Pair19 v, Cx<float>* f) {
    const Cx<float> A = half * v.p + s * v.q, B = r34 * v.q - 0.75f * v.p, hx = x - half * A;
    f[0] = hx + B;
    f[1] = x + A;
    f[2] = hx - B;
  };
  auto put = [&](int m, Cx<float> v) { Y[power_mod(10, m, 19)] = v; };
  Pair19 G[3];
  group1(Xe, G);
  const Cx<float> ye = qfxtest::plus_i(Z, W), yo = qfxtest::minus_i(Z, W);
  const Cx<float> hx = ye - half * Xe[3].p, sx = s * Xe[3].q;
  const Cx<float> g0[3] = {ye + Xe[3].p, hx - sx, hx + sx};
  for (int m1 = 0; m1 < 3; ++m1) {
    Cx<float> A = G[0].p, sB = s * G[0].q;
    if (m1 == 1) {
      A = c40 * G[1].p - s40 * G[1].q;
      sB = sc40 * G[1].q + ss40 * G[1].p;
    } else if (m1 == 2) {
      A = c80 * G[2].p - s80 * G[2].q;
      sB = sc80 * G[2].q + ss80 * G[2].p;
    }
    const Cx<float> h = g0[m1] - half * A, f[3] = {g0[m1] + A, h - sB, h + sB};
    for (int m2 = 0; m2 < 3; ++m2) put((m1 + 3 * m2) % 2 ? m1 + 3 * m2 + 9 : m1 + 3 * m2, f[m2]);
  }
  group1(Xo, G);
  Cx<float> go[3];
  sixty(yo, Xo[3], go);
  for (int j1 = 0; j1 < 3; ++j1) {
    Cx<float> f[3];
    if (j1 == 0) {
      sixty(go[0], G[0], f);
    } else {
      const Cx<float> A = j1 == 1 ? c80 * G[1].p + s80 * G[1].q : c160 * G[2].p + s160 * G[2].q;
      const Cx<float> sB = j1 == 1 ? sc80 * G[1].q - ss80 * G[1].p : -(sc20 * G[2].q) - ss20 * G[2].p;
      const Cx<float> h = go[j1] + half * A;
      f[0] = go[j1] - A;
      f[1] = h + sB;
      f[2] = h - sB;
    }
    for (int j2 = 0; j2 < 3; ++j2) put((2 * (j1 + 3 * j2) + 9) % 18, f[j2]);
  }
  return Y;
}

// GoodThomas_2x19 forward in single precision: u0[t], u1[t] =
// x[2t] +/- x[2t + 19] (mod 38), the module on each, Y0[j] to X[2j],
// Y1[j] to X[2j + 19].
std::vector<Cx<float>> written_38(const std::vector<Cx<float>>& x) {
  std::vector<Cx<float>> u(19), w(19), X(38);
  for (int t = 0; t < 19; ++t) {
    u[t] = x[(2 * t) % 38] + x[(2 * t + 19) % 38];
    w[t] = x[(2 * t) % 38] - x[(2 * t + 19) % 38];
  }
  const std::vector<Cx<float>> Y0 = rader_winograd_19_f32(u), Y1 = rader_winograd_19_f32(w);
  for (int j = 0; j < 19; ++j) {
    X[(2 * j) % 38] = Y0[j];
    X[(2 * j + 19) % 38] = Y1[j];
  }
  return X;
}

// The multipliers of the root w13^3 as the tables of the kernels of length 39
// print them, with the signs of kappa_k = B_3[k]/6: kappa1 = -0.528 - 0.287i,
// kappa4 = 0.428 - 0.422i, kappa7 = -0.280 - 0.532i, kappa9 = -0.575 - 0.174i,
// kappa10 = -0.524 - 0.294i, kappa6 = +0.300.
template <class T>
Kappa13<T> kappa_root3() {
  Kappa13<T> k = kappa_root2<T>();
  const bool f = sizeof(T) == 4;
  k.k1re = -num<T>(f ? "0.527991533" : "0.52799153215443817");
  k.k1im = -num<T>(f ? "0.286942601" : "0.28694259545128514");
  k.k10re = -num<T>(f ? "0.524226665" : "0.52422663952658211");
  k.k10im = -num<T>(f ? "0.293764442" : "0.29376443202296976");
  k.k9re = -num<T>(f ? "0.575140715" : "0.57514072947400308");
  k.k9im = -num<T>(f ? "0.174138606" : "0.17413860115213589");
  k.k7re = -num<T>(f ? "0.280148387" : "0.28014839573478495");
  k.k7im = -num<T>(f ? "0.531627655" : "0.53162767749463291");
  k.k6 = -k.k6;
  k.sk10re = -num<T>("0.453993589");
  k.sk10im = -num<T>("0.254407465");
  return k;
}

// GoodThomas_13x3 forward: module b on x[(3j + 13b) mod 39], then per k the
// 3-point module p = t1 + t2, t0 + p, u = t0 - 0.5*p, v = s*(t1 - t2),
// u -/+ i*v to X[3k + 13d]; in double precision on R and Q apart for the
// pairs, each output pair joined last.
template <class T>
std::vector<Cx<T>> written_39(const std::vector<Cx<T>>& x) {
  const Kappa13<T> k = kappa_root3<T>();
  const bool dbl = sizeof(T) == 8;
  std::vector<Cx<T>> Y[3], R[3], Q[3];
  for (int b = 0; b < 3; ++b) {
    std::vector<Cx<T>> y(13);
    for (int j = 0; j < 13; ++j) y[j] = x[(3 * j + 13 * b) % 39];
    rader_winograd_13(y, k, dbl, Y[b], R[b], Q[b]);
  }
  std::vector<Cx<T>> X(39);
  auto out = [](int kk, int d) { return (3 * kk + 13 * d) % 39; };
  for (int kk = 0; kk < 13; ++kk) {
    if (!dbl || kk == 0) {
      const Cx<T> p = Y[1][kk] + Y[2][kk], u = Y[0][kk] - k.half * p, v = k.s * (Y[1][kk] - Y[2][kk]);
      X[out(kk, 0)] = Y[0][kk] + p;
      X[out(kk, 1)] = qfxtest::minus_i(u, v);
      X[out(kk, 2)] = qfxtest::plus_i(u, v);
    }
  }
  if (dbl) {
    for (int j : {1, 2, 3, 5, 6, 9}) {
      const Cx<T> pR = R[1][j] + R[2][j], pQ = Q[1][j] + Q[2][j];
      const Cx<T> uR = R[0][j] - k.half * pR, uQ = Q[0][j] - k.half * pQ;
      const Cx<T> vR = k.s * (R[1][j] - R[2][j]), vQ = k.s * (Q[1][j] - Q[2][j]);
      const Cx<T> P[3] = {R[0][j] + pR, uR + vQ, uR - vQ}, Qd[3] = {Q[0][j] + pQ, uQ - vR, uQ + vR};
      for (int d = 0; d < 3; ++d) {
        X[out(j, d)] = qfxtest::plus_i(P[d], Qd[d]);
        X[(39 - out(j, d)) % 39] = qfxtest::minus_i(P[d], Qd[d]);
      }
    }
  }
  return X;
}

template <class T>
void check_written_steps(int n, std::vector<Cx<T>> (*written)(const std::vector<Cx<T>>&)) {
  for (unsigned seed = 0; seed < 8; ++seed) {
    const std::vector<Cx<T>> x = qfxtest::complex_input<T>(n, 977 * n + seed);
    const std::vector<T> want = interleaved(written(x));
    const std::vector<T> got = run_complex<T>(false, n, interleaved(x), 8);
    for (int i = 0; i < 2 * n; ++i)
      EXPECT_TRUE(same_bits(got[i], want[i])) << name(false, n, sizeof(T) == 4) << " seed " << seed << " scalar " << i
                                               << ": " << got[i] << " vs " << want[i];
  }
}

TEST(RaderFactorSteps, Length26FollowsItsWrittenSteps) {
  check_written_steps<float>(26, written_26<float>);
  check_written_steps<double>(26, written_26<double>);
}

TEST(RaderFactorSteps, Length34FollowsItsWrittenSteps) {
  check_written_steps<float>(34, written_34<float>);
  check_written_steps<double>(34, written_34<double>);
}

TEST(RaderFactorSteps, Length38FollowsItsWrittenSteps) { check_written_steps<float>(38, written_38); }

TEST(RaderFactorSteps, Length39FollowsItsWrittenSteps) {
  check_written_steps<float>(39, written_39<float>);
  check_written_steps<double>(39, written_39<double>);
}

}  // namespace
