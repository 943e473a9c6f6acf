// The real inverse Rader kernels of length 37 (RaderWinograd_37_H: the
// forward transform of length 36 as GoodThomas 2 x 9 with two 9-point
// CooleyTukey 3 x 3 modules on the doubled real parts and CooleyTukey 3 x 6
// on the doubled imaginary parts, the products with the kernel spectrum,
// sqrt(3)/2 folded into bins 6 and 12, and the inverse GoodThomas 9 x 4):
// every output bit for bit against the steps written out here from the
// kernel's documentation, with the rounding points of the single-precision
// steps and the four sums that the CCS kernel forms in double, in every
// format and at every flag; the CCS and Pack kernels of 32f apart by those
// sums and only there (the documented spectrum that tells them apart);
// the symmetries of real and of imaginary spectra, the signs of zero
// outputs, the lone bins and the accuracy of random spectra.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "direct_rows.h"
#include "real_spectrum.h"
#include "reference.h"
#include "steps.h"

namespace {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::run_inverse;
using qfxtest::same_bits;
using qfxtest::rows::Cx;
using qfxtest::rows::D;
using qfxtest::rows::R;
using qfxtest::rows::conj;

constexpr int kP = 37;

// The table's magnitudes.
const double kHalf = 0.5, kH = 0.8660254037844386;
const double kS10 = 0.17364817766693036, kC10 = 0.984807753012208, kS20 = 0.3420201433256687,
             kC20 = 0.9396926207859084, kC40 = 0.766044443118978, kS40 = 0.6427876096865394;
const double kM0 = 0.027777777777777776, kMh = 0.1689656258416172;
const double kHS20 = 0.2961981327260238, kHC20 = 0.8137976813493737, kHC40 = 0.6634139481689384,
             kHS40 = 0.5566703992264194;

// The stored pairs 2 B[k]/36, signed, k = 1 .. 17 (b[q] = exp(+2 pi i 19^q/37)),
// moved by the offsets of the table, and the folded sqrt(3)/2 products of
// bins 6 and 12 (printed), signed likewise.
struct Spectrum37 {
  double re[18], im[18];
  double hre6, him6, hre12, him12;
};

double moved(long double v, int ulps) {
  double m = static_cast<double>(fabsl(v));
  for (int i = 0; i < std::abs(ulps); ++i) m = std::nextafter(m, ulps > 0 ? INFINITY : 0.0);
  return v < 0 ? -m : m;
}

const Spectrum37& spectrum37() {
  static const Spectrum37 S = [] {
    const long double pi = 3.14159265358979323846264338327950288L;
    const int re_low[] = {1, 5, 12, 16, 17}, im_low[] = {12, 13, 15, 17};
    Spectrum37 t{};
    for (int k = 1; k <= 17; ++k) {
      long double sr = 0, si = 0;
      long g = 1;
      for (int q = 0; q < 36; ++q) {
        const long a = ((g * 36 - static_cast<long>(k) * q * 37) % (37 * 36) + 37 * 36) % (37 * 36);
        const long double ang = 2.0L * pi * a / (37 * 36);
        sr += qfxtest::cos_ext(ang);
        si += qfxtest::sin_ext(ang);
        g = g * 19 % 37;
      }
      int ur = 0, ui = 0;
      for (int j : re_low) ur -= j == k;
      for (int j : im_low) ui -= j == k;
      t.re[k] = moved(2 * sr / 36, ur);
      t.im[k] = moved(2 * si / 36, ui);
    }
    auto sg = [](double v) { return v < 0 ? -1.0 : 1.0; };
    t.hre6 = sg(t.re[6]) * 0.06654667595620217;
    t.him6 = sg(t.im[6]) * 0.284990680667506;
    t.hre12 = sg(t.re[12]) * 0.10759967928361922;
    t.him12 = sg(t.im[12]) * 0.2721588822107601;
    return t;
  }();
  return S;
}

QFX_STEPS(37, TheComputedPairsMeetThePrintedOnes) {
  const Spectrum37& S = spectrum37();
  EXPECT_EQ(std::fabs(S.re[1]), 0.2901947258762823);
  EXPECT_EQ(std::fabs(S.im[1]), 0.1731604803001738);
  EXPECT_EQ(std::fabs(S.re[2]), 0.19211188317920547);
  EXPECT_EQ(std::fabs(S.im[2]), 0.27801178968802176);
  EXPECT_EQ(std::fabs(S.re[17]), 0.33687558817523006);
  EXPECT_EQ(std::fabs(S.im[17]), 0.02669024083425076);
  // The folded entries are the products of sqrt(3)/2 with the stored pairs.
  EXPECT_EQ(std::fabs(S.hre6), kH * std::fabs(S.re[6]));
  EXPECT_EQ(std::fabs(S.him6), kH * std::fabs(S.im[6]));
  EXPECT_EQ(std::fabs(S.hre12), kH * std::fabs(S.re[12]));
  EXPECT_EQ(std::fabs(S.him12), kH * std::fabs(S.im[12]));
  EXPECT_EQ(kHS20, kH * kS20);
  EXPECT_EQ(kHC20, kH * kC20);
  EXPECT_EQ(kHC40, kH * kC40);
  EXPECT_EQ(kHS40, kH * kS40);
}

template <class T>
Cx<T> times_i(Cx<T> z) {
  return {-z.im, z.re};
}
template <class T>
Cx<T> i_conj(Cx<T> z) {
  return {z.im, z.re};
}
template <class T>
Cx<T> plus(Cx<T> a, Cx<T> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class T>
Cx<T> minus(Cx<T> a, Cx<T> b) {
  return {a.re - b.re, a.im - b.im};
}

// z * (c - i s) and z * (c + i s), each part one step.
template <class T>
Cx<T> turn_fwd(Cx<T> z, double c, double s) {
  return {R<T>(c * D(z.re) + s * D(z.im)), R<T>(c * D(z.im) - s * D(z.re))};
}
template <class T>
Cx<T> turn_inv(Cx<T> z, double c, double s) {
  return {R<T>(c * D(z.re) - s * D(z.im)), R<T>(s * D(z.re) + c * D(z.im))};
}

// The complex 3-point step on (z0, z1, z2): z0 + (z1 + z2), the centre
// less half the pair sum m and sqrt(3)/2 times the pair difference k; the
// forward outputs 1, 2 are m - i k and m + i k, the inverse ones m + i k and
// m - i k. `im0`: the imaginary part of output 0 as a double sum.
template <class T>
std::vector<Cx<T>> triple(Cx<T> z0, Cx<T> z1, Cx<T> z2, bool forward, double* im0 = nullptr) {
  const Cx<T> s = plus(z1, z2), d = minus(z1, z2);
  const Cx<T> m{R<T>(D(z0.re) - kHalf * D(s.re)), R<T>(D(z0.im) - kHalf * D(s.im))};
  const Cx<T> k{R<T>(kH * D(d.re)), R<T>(kH * D(d.im))};
  const Cx<T> a{m.re + k.im, m.im - k.re}, b{m.re - k.im, m.im + k.re};
  if (im0) *im0 = D(z0.im) + D(s.im);
  return {plus(z0, s), forward ? a : b, forward ? b : a};
}

// The real-input 9-point module: U[0] .. U[4].
template <class T>
std::vector<Cx<T>> nine(const std::vector<T>& x) {
  T Tc[3];
  Cx<T> Y[3];
  const int centres[3] = {0, 4, 2};
  for (int j = 0; j < 3; ++j) {
    const int c = centres[j];
    const T t0 = x[c], t1 = x[(c + 3) % 9], t2 = x[(c + 6) % 9];
    const T s = t1 + t2, d = t1 - t2;
    Tc[j] = t0 + s;
    Y[j] = {R<T>(D(t0) - kHalf * D(s)), -R<T>(kH * D(d))};
  }
  Y[1] = turn_fwd(Y[1], -kC20, kS20);  // w9^4, -160 degrees
  Y[2] = turn_fwd(Y[2], kS10, kC10);   // w9^2, -80 degrees
  const T s = Tc[1] + Tc[2], d = Tc[1] - Tc[2];
  const Cx<T> U3{R<T>(D(Tc[0]) - kHalf * D(s)), -R<T>(kH * D(d))};
  const std::vector<Cx<T>> c = triple(Y[0], Y[1], Y[2], true);
  return {{Tc[0] + s, T(0)}, c[0], conj(c[2]), U3, c[1]};
}

// The 37 unscaled outputs from the spectrum as the kernel reads it; `wide_e`:
// E[q0] (q0 = 1, 2, 4, 5) summed in double inside its products (the 32f
// CCS kernel).
template <class T>
std::vector<T> model37(const std::vector<T>& re, const std::vector<T>& im, bool wide_e) {
  const Spectrum37& B = spectrum37();
  std::vector<T> Rk(19), Ik(19);
  for (int k = 1; k <= 18; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  std::vector<T> ar(18), ai(18);
  for (int q = 0, g = 1; q < 18; ++q, g = 2 * g % kP) {
    ar[q] = g <= 18 ? Rk[g] : Rk[kP - g];
    ai[q] = g <= 18 ? Ik[g] : -Ik[kP - g];
  }
  // Forward, even half.
  std::vector<T> u(9), v(9);
  for (int r = 0; r < 9; ++r) {
    u[r] = ar[r] + ar[r + 9];
    v[r] = r % 2 == 0 ? ar[r] - ar[r + 9] : ar[r + 9] - ar[r];
  }
  const std::vector<Cx<T>> U = nine(u), V = nine(v);
  std::vector<Cx<T>> A(19);
  for (int j = 0; j <= 4; ++j) A[4 * j] = U[j];
  A[18] = V[0];
  for (int j = 1; j <= 4; ++j) A[36 - (4 * j + 18)] = conj(V[j]);
  // Forward, odd half.
  Cx<T> F[6];
  T E[6];
  double Ed[6];
  for (int q0 = 0; q0 < 6; ++q0) {
    const T a0 = ai[q0], a6 = ai[q0 + 6], a12 = ai[q0 + 12];
    const T p = a12 - a6, s = a6 + a12;
    F[q0] = {R<T>(D(a0) - kHalf * D(p)), -R<T>(kH * D(s))};
    E[q0] = p + a0;
    Ed[q0] = wide_e && q0 % 3 != 0 ? D(p) + D(a0) : D(E[q0]);
  }
  const double tc[6] = {1, kC10, kC20, kH, kC40, kS40}, ts[6] = {0, kS10, kS20, kHalf, kS40, kC40};
  Cx<T> Fw[6];
  Fw[0] = F[0];
  for (int q0 = 1; q0 < 6; ++q0) Fw[q0] = turn_fwd(F[q0], tc[q0], ts[q0]);
  const std::vector<Cx<T>> L = triple(Fw[0], Fw[2], Fw[4], true), M = triple(Fw[3], Fw[5], Fw[1], true);
  Cx<T> Tk[6];
  for (int k = 0; k < 6; ++k) Tk[k] = k % 2 == 0 ? plus(L[k % 3], M[k % 3]) : minus(L[k % 3], M[k % 3]);
  A[1] = times_i(Tk[0]);
  A[7] = times_i(Tk[1]);
  A[13] = times_i(Tk[2]);
  A[17] = i_conj(Tk[3]);
  A[11] = i_conj(Tk[4]);
  A[5] = i_conj(Tk[5]);
  const Cx<T> P0{E[0], -E[3]};
  const Cx<T> P1{R<T>(kH * Ed[1] - kHalf * Ed[4]), R<T>(-kHalf * Ed[1] - kH * Ed[4])};
  const Cx<T> P2{R<T>(kHalf * Ed[2] - kH * Ed[5]), R<T>(-kH * Ed[2] - kHalf * Ed[5])};
  const std::vector<Cx<T>> Q = triple(P0, P1, P2, true);
  A[3] = times_i(Q[0]);
  A[15] = times_i(Q[1]);
  A[9] = i_conj(Q[2]);

  // Products.
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - kM0 * D(A[0].re));
  const T Yh = R<T>(kMh * D(A[18].re));  // B[18] = +sqrt(37)
  std::vector<Cx<T>> Y2(18);
  for (int k = 1; k <= 17; ++k)
    Y2[k] = {R<T>(B.re[k] * D(A[k].re) - B.im[k] * D(A[k].im)), R<T>(B.im[k] * D(A[k].re) + B.re[k] * D(A[k].im))};
  const T hb6 = R<T>(B.him6 * D(A[6].re) + B.hre6 * D(A[6].im));
  const T hb12 = R<T>(B.him12 * D(A[12].re) + B.hre12 * D(A[12].im));
  auto bin = [&](int k) {
    k %= 36;
    return k <= 17 ? Y2[k] : conj(Y2[36 - k]);
  };

  // Inverse, even classes.
  auto even_class = [&](T centre, T al, T hb, int sign, int f) {
    const T cen = R<T>(D(centre) - kHalf * D(al));
    const T H[3] = {centre + al, sign > 0 ? cen - hb : cen + hb, sign > 0 ? cen + hb : cen - hb};
    double im0 = 0;
    const std::vector<Cx<T>> G = triple(bin(f), bin(f + 12), bin(f + 24), false, &im0);
    std::vector<T> C(9);
    const T hi0 = R<T>(kH * im0), k0 = R<T>(D(H[0]) - kHalf * D(G[0].re));
    C[0] = H[0] + G[0].re;
    C[3] = k0 - hi0;
    C[6] = k0 + hi0;
    const T re1 = R<T>(kC40 * D(G[1].re) - kS40 * D(G[1].im)), hi1 = R<T>(kHS40 * D(G[1].re) + kHC40 * D(G[1].im));
    const T re2 = R<T>(-kC20 * D(G[2].re) + kS20 * D(G[2].im)), hi2 = R<T>(-kHS20 * D(G[2].re) - kHC20 * D(G[2].im));
    const T k1 = R<T>(D(H[1]) - kHalf * D(re1)), k2 = R<T>(D(H[2]) - kHalf * D(re2));
    C[1] = H[1] + re1;
    C[4] = k1 - hi1;
    C[7] = k1 + hi1;
    C[5] = H[2] + re2;
    C[8] = k2 - hi2;
    C[2] = k2 + hi2;
    return C;
  };
  const std::vector<T> C0 = even_class(Z0, Y2[12].re, hb12, +1, 4), C2 = even_class(Yh, Y2[6].re, hb6, -1, 22);
  std::vector<T> Ev(18);
  for (int m = 0; m < 18; ++m) Ev[m] = m % 2 == 0 ? C0[m % 9] + C2[m % 9] : C0[m % 9] - C2[m % 9];

  // Inverse, odd class.
  const std::vector<Cx<T>> G9 = triple(bin(9), bin(21), bin(33), false);
  const std::vector<Cx<T>> G13 = triple(bin(13), bin(25), bin(1), false);
  const std::vector<Cx<T>> G19 = triple(bin(19), bin(31), bin(7), false);
  std::vector<T> O(18);
  for (int c = 0; c < 3; ++c) {
    const Cx<T> r9 = G9[c];
    Cx<T> r13 = G13[c], r19 = G19[c];
    if (c == 1) {
      r13 = turn_inv(r13, kC40, kS40);
      r19 = times_i(turn_inv(r19, kC10, kS10));
    } else if (c == 2) {
      r13 = turn_inv(r13, kC20, kS20);
      r19 = times_i(turn_inv(r19, kS40, kC40));
    }
    const Cx<T> S = plus(r13, r19), Df = minus(r13, r19);
    if (c == 0) {
      O[0] = S.re + r9.re;
      const T w = R<T>(D(r9.re) - kHalf * D(S.re)), hs = R<T>(kH * D(S.im));
      O[12] = w - hs;
      O[6] = -(w + hs);
      O[9] = -(Df.im + r9.im);
      const T z = R<T>(D(r9.im) - kHalf * D(Df.im)), hd = R<T>(kH * D(Df.re));
      O[3] = z + hd;
      O[15] = z - hd;
    } else if (c == 1) {
      O[1] = -(r9.im + S.im);
      const T z = R<T>(D(r9.im) - kHalf * D(S.im)), hs = R<T>(kH * D(S.re));
      O[7] = z - hs;
      O[13] = -(z + hs);
      O[10] = -(r9.re + Df.re);
      const T w = R<T>(D(r9.re) - kHalf * D(Df.re)), hd = R<T>(kH * D(Df.im));
      O[4] = w - hd;
      O[16] = w + hd;
    } else {
      O[14] = S.re - r9.re;
      const T w = R<T>(D(r9.re) + kHalf * D(S.re)), hs = R<T>(kH * D(S.im));
      O[8] = w + hs;
      O[2] = -(w - hs);
      O[5] = Df.im - r9.im;
      const T z = R<T>(D(r9.im) + kHalf * D(Df.im)), hd = R<T>(kH * D(Df.re));
      O[11] = z + hd;
      O[17] = -(z - hd);
    }
  }
  std::vector<T> x(kP);
  x[0] = X0 + A[0].re;
  for (int m = 0, n = 1; m < 18; ++m, n = 19 * n % kP) {
    x[n] = Ev[m] + O[m];
    x[kP - n] = Ev[m] - O[m];
  }
  return x;
}

template <class T>
void expect_model37(const Spectrum& X, const std::string& what) {
  std::vector<T> re(19), im(19);
  for (int k = 0; k <= 18; ++k) {
    re[k] = static_cast<T>(X.re[k]);
    im[k] = static_cast<T>(X.im[k]);
  }
  const std::vector<T> ccs = model37(re, im, sizeof(T) == 4), pack = model37(re, im, false);
  qfxtest::expect_inverse_outputs<T>(kP, X, what, [&](Packed f, T s) {
    const std::vector<T>& u = f == Packed::CCS ? ccs : pack;
    std::vector<T> want(kP);
    for (int n = 0; n < kP; ++n) want[n] = u[n] * s;
    return want;
  });
}

QFX_STEPS(37, EveryOutputIsItsWrittenSteps) {
  qfxtest::for_random_then_cancelling_spectra(kP, 3701, 3702, expect_model37<float>, expect_model37<double>);
}

// Im X[4] = 1 and Im X[3] = 2^-24: the sum E[2] = 2 + 2^-23 is no single,
// so at flag 8 the Pack and Perm kernels, which round it, give x[1] =
// -1.25644004 and the CCS kernel, which keeps it in double, the next
// single -1.25644016; they differ in the fourteen outputs the documentation
// lists and agree in the other 23. The 64f kernels agree everywhere.
QFX_STEPS(37, TheDocumentedSpectrumTellsTheSinglePrecisionFormatsApart) {
  Spectrum X(kP);
  X.im[4] = 1.0;
  X.im[3] = std::ldexp(1.0, -24);
  const std::vector<float> ccs = run_inverse<float>(Packed::CCS, kP, X, 8);
  const std::vector<float> pack = run_inverse<float>(Packed::Pack, kP, X, 8);
  const std::vector<float> perm = run_inverse<float>(Packed::Perm, kP, X, 8);
  EXPECT_TRUE(same_bits(pack[1], -1.25644004f)) << pack[1];
  EXPECT_TRUE(same_bits(ccs[1], -1.25644016f)) << ccs[1];
  EXPECT_TRUE(same_bits(ccs[1], std::nextafter(pack[1], -2.0f)));
  const std::vector<int> differ = {1, 5, 8, 10, 13, 14, 18, 19, 23, 24, 27, 29, 32, 36};
  for (int n = 0; n < kP; ++n) {
    EXPECT_TRUE(same_bits(pack[n], perm[n])) << "Pack and Perm, x[" << n << "]";
    const bool d = std::find(differ.begin(), differ.end(), n) != differ.end();
    EXPECT_EQ(!same_bits(ccs[n], pack[n]), d) << "x[" << n << "] = " << ccs[n] << " (CCS), " << pack[n] << " (Pack)";
  }
  const std::vector<double> c64 = run_inverse<double>(Packed::CCS, kP, X, 8);
  const std::vector<double> p64 = run_inverse<double>(Packed::Pack, kP, X, 8);
  for (int n = 0; n < kP; ++n) EXPECT_TRUE(same_bits(c64[n], p64[n])) << "64f x[" << n << "]";
}

// A spectrum with one nonzero element, or all zero, gives the same results
// from the three 32f kernels bit for bit.
QFX_STEPS(37, SingleElementSpectraAgreeInTheThreeFormats) {
  for (int k = 0; k <= 18; ++k)
    for (int part = 0; part < 2; ++part) {
      if (k == 0 && part == 1) continue;
      Spectrum X(kP);
      (part ? X.im : X.re)[k] = 0.7;
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<float> ccs = run_inverse<float>(Packed::CCS, kP, X, flag);
        const std::vector<float> pack = run_inverse<float>(Packed::Pack, kP, X, flag);
        for (int n = 0; n < kP; ++n)
          EXPECT_TRUE(same_bits(ccs[n], pack[n])) << (part ? "Im" : "Re") << " X[" << k << "] flag " << flag
                                                  << ": x[" << n << "]";
      }
    }
}

// Random spectra: the CCS and Pack kernels of 32f differ in the last bits
// on some spectra, never in x[0]; the 64f kernels agree bit for bit.
QFX_STEPS(37, TheFourDoubleSumsAreTheOnlyFormatDifference) {
  std::mt19937 rng(3703);
  int differences = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const Spectrum X = qfxtest::random_spectrum(kP, rng);
    const std::vector<float> ccs = run_inverse<float>(Packed::CCS, kP, X, 8);
    const std::vector<float> pack = run_inverse<float>(Packed::Pack, kP, X, 8);
    EXPECT_TRUE(same_bits(ccs[0], pack[0]));
    for (int n = 1; n < kP; ++n) differences += !same_bits(ccs[n], pack[n]);
    const std::vector<double> c64 = run_inverse<double>(Packed::CCS, kP, X, 8);
    const std::vector<double> p64 = run_inverse<double>(Packed::Pack, kP, X, 8);
    for (int n = 0; n < kP; ++n) EXPECT_TRUE(same_bits(c64[n], p64[n])) << "64f x[" << n << "]";
  }
  EXPECT_GT(differences, 0);
}

}  // namespace
