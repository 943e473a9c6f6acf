// The Hartley kernels of the prime lengths: the values every length fixes
// exactly (zeros of either sign, an impulse at x[0]); a constant input to the
// kernels that convolve with the cas sequence (31, 43); the 13-, 23- and
// 37-point kernels, the 46-point kernel with its two 23-point modules of
// the root w^2 and the 62-point kernel with its two 31-point modules of the
// root w^2, bit for bit against their formulas written out here
// (operands, order, rounding points and the printed constants), in both
// precisions and at every flag; and the kernels that take their cosine and
// sine sums from the real-input Rader module of the prime against the real
// forward kernel of the same length, whose combined spectrum they must repeat
// bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::ScaleFamily;

const int kLengths[] = {13, 17, 19, 23, 29, 31, 37, 43};

std::string name_of(int n, bool f32) { return qfxtest::export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs the Hartley kernel of length n on x; what it wrote.
template <class E>
std::vector<E> run(int n, const std::vector<E>& x, int32_t flag) {
  void* fn = qfxtest::export_address(name_of(n, sizeof(E) == 4));
  EXPECT_NE(fn, nullptr) << name_of(n, sizeof(E) == 4);
  std::vector<E> y(n, E(7));
  if (!fn) return y;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(x.data(), y.data(), flag), QFX_STATUS_OK);
  return y;
}

template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(ScaleFamily::Undirected, flag, n);
}

class HartleyPrime : public ::testing::TestWithParam<int> {};

template <class E>
void check_zeros(int n) {
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> pos = run<E>(n, std::vector<E>(n, E(0)), flag);
    const std::vector<E> neg = run<E>(n, std::vector<E>(n, -E(0)), flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::positive_zero(pos[k])) << name_of(n, sizeof(E) == 4) << " +0: H[" << k << "] flag " << flag;
      if (k == 0)
        EXPECT_TRUE(neg[0] == 0 && std::signbit(neg[0])) << name_of(n, sizeof(E) == 4) << " -0: H[0] flag " << flag;
      else
        EXPECT_TRUE(qfxtest::positive_zero(neg[k])) << name_of(n, sizeof(E) == 4) << " -0: H[" << k << "] flag " << flag;
    }
  }
}

// All +0.0 gives +0.0 everywhere; all -0.0 gives -0.0 in H[0] only.
TEST_P(HartleyPrime, ZerosOfEitherSign) {
  check_zeros<float>(GetParam());
  check_zeros<double>(GetParam());
}

template <class E>
void check_impulse(int n) {
  for (int32_t flag : qfxtest::kFlags)
    for (E v : {E(1), E(-0.75), E(3.5e-3)}) {
      std::vector<E> x(n, E(0));
      x[0] = v;
      const std::vector<E> y = run<E>(n, x, flag);
      const E want = v * scale<E>(n, flag);
      for (int k = 0; k < n; ++k)
        EXPECT_TRUE(qfxtest::same_bits(y[k], want)) << name_of(n, sizeof(E) == 4) << " H[" << k << "] flag " << flag;
    }
}

// x[0] = v alone: z = v, every product and every sine sum is zero, so each
// output is v times the stored scale, rounded once.
TEST_P(HartleyPrime, ImpulseAtZeroGivesTheScaleExactly) {
  check_impulse<float>(GetParam());
  check_impulse<double>(GetParam());
}

template <class E>
void check_constant(int n, double bound) {
  const std::vector<E> y = run<E>(n, std::vector<E>(n, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(n))) << name_of(n, sizeof(E) == 4) << " H[0] " << y[0];
  for (int k = 1; k < n; ++k)
    EXPECT_LE(std::fabs(static_cast<double>(y[k])), bound) << name_of(n, sizeof(E) == 4) << " H[" << k << "]";
}

// A constant input: A[k] is zero but for the zero bin, so H[0] = p exactly
// and every other output is z = 1 - A[0]/(p-1) = 0 plus the rounding the
// forward transform leaves in A[k]: none at 31, below 1e-15 at 43.
TEST(HartleyPrimeCas, ConstantInput) {
  check_constant<float>(31, 0);
  check_constant<double>(31, 0);
  check_constant<float>(43, 1e-15);
  check_constant<double>(43, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyPrime, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// ---------------------------------------------------------------- formulas
//
// DoubleProductRule: a step with a product is evaluated in double from the
// element values widened exactly and rounded once (st); every other sum,
// the last step C +- S and the scale are element-precision operations.

double D(float v) { return v; }
double D(double v) { return v; }
template <class E>
E st(double v) {
  return static_cast<E>(v);
}

// Length 13: pairs, the cosine spectrum by 3x2, the sine spectrum by two
// rotations and a complex 3-point DFT, products with the kernel spectrum
// (2/12)*B[k], signs included, the cosine inverse by 3x2 and the sine
// inverse by a complex 3-point DFT with the conjugate root. Unscaled.
template <class E>
std::vector<E> formulas13(const std::vector<E>& x) {
  const double h = 0.5, s3 = 0.8660254037844386, k0 = 1.0 / 12, kn = 0.3004626062886657;
  // (2/12)*B[k] of the bins used, signed: B[2] (stored Im one unit below
  // the nearest double), B[4], B[1], B[5], and B[9] with the magnitudes of B[3].
  const double r2 = 0.5165207806234897, i2 = 0.30711137115908277, r4 = 0.15180597207438773, i4 = 0.5814344829416822;
  const double r1 = 0.5124953431658732, i1 = -0.31378278210316923, r5 = -0.6004772719326653, i5 = 0.02319821121153658;
  const double r9 = -0.5751407294740031, i9 = -0.1741386011521359;
  E u[7], d[7];
  for (int j = 1; j <= 6; ++j) u[j] = x[j] + x[13 - j], d[j] = x[j] - x[13 - j];
  const E a[6] = {u[1], u[2], u[4], u[5], u[3], u[6]};
  // Cosine spectrum.
  const E pe = a[2] + a[4], Te0 = a[0] + pe, Te1 = st<E>(D(a[0]) - h * D(pe)), me = a[2] - a[4];
  const E Te2 = st<E>(s3 * D(me));
  const E po = a[5] + a[1], To0 = a[3] + po, To1 = st<E>(D(a[3]) - h * D(po)), mo = a[5] - a[1];
  const E To2 = st<E>(s3 * D(mo));
  const E A0 = Te0 + To0, A3 = Te0 - To0, RA2 = Te1 + To1, IA2 = Te2 + To2, RA1 = Te1 - To1, IA1 = To2 - Te2;
  // Sine spectrum.
  const E Rc1 = st<E>(s3 * D(d[2]) - h * D(d[3])), Ic1 = st<E>(-(h * D(d[2]) + s3 * D(d[3])));
  const E Rc2 = st<E>(h * D(d[4]) - s3 * D(d[6])), Ic2 = st<E>(-(s3 * D(d[4]) + h * D(d[6])));
  const E cR = Rc1 + Rc2, cI = Ic1 + Ic2, RE1 = d[1] + cR, IE1 = d[5] + cI;
  const E R1 = st<E>(D(d[1]) - h * D(cR)), I1 = st<E>(D(d[5]) - h * D(cI));
  const E R2 = st<E>(s3 * D(E(Rc1 - Rc2))), I2 = st<E>(s3 * D(E(Ic1 - Ic2)));
  const E RE5 = R1 + I2, IE5 = I1 - R2, RE9 = R1 - I2, IE9 = I1 + R2;
  // H[0] and z.
  const E H0 = x[0] + A0, z = st<E>(D(x[0]) - k0 * D(A0));
  // Products; the Im parts of P1 and P2 by the pairs times s3.
  const E RP1 = st<E>(r2 * D(RA1) - i2 * D(IA1)), sIP1 = st<E>((s3 * r2) * D(IA1) + (s3 * i2) * D(RA1));
  const E RP2 = st<E>(r4 * D(RA2) - i4 * D(IA2)), sIP2 = st<E>((s3 * r4) * D(IA2) + (s3 * i4) * D(RA2));
  const E P3 = st<E>(kn * D(A3));
  auto iB = [](double r, double i, E re, E im, E& qr, E& qi) {
    qr = st<E>(-(r * D(im) + i * D(re)));
    qi = st<E>(r * D(re) - i * D(im));
  };
  E RQ1, IQ1, RQ5, IQ5, RQ9, IQ9;
  iB(r1, i1, RE1, IE1, RQ1, IQ1);
  iB(r5, i5, RE5, IE5, RQ5, IQ5);
  iB(r9, i9, RE9, IE9, RQ9, IQ9);
  // Cosine inverse.
  const E Ce0 = z + RP2, he = st<E>(D(z) - h * D(RP2)), Cep = he + sIP2, Cem = he - sIP2;
  const E Co0 = P3 + RP1, ho = st<E>(D(P3) - h * D(RP1)), Cop = ho - sIP1, Com = ho + sIP1;
  const E C0 = Ce0 + Co0, C3 = Ce0 - Co0, C2 = Cep + Cop, C5 = Cep - Cop, C4 = Cem + Com, C1 = Cem - Com;
  // Sine inverse.
  const E qR = RQ1 + RQ5, qI = IQ1 + IQ5, RT0 = RQ9 + qR, IT0 = IQ9 + qI;
  const E t1r = st<E>(D(RQ9) - h * D(qR)), t1i = st<E>(D(IQ9) - h * D(qI));
  const E t2r = st<E>(s3 * D(E(RQ1 - RQ5))), t2i = st<E>(s3 * D(E(IQ1 - IQ5)));
  const E RT1 = t1r - t2i, IT1 = t1i + t2r, RT2 = t1r + t2i, IT2 = t1i - t2r;
  std::vector<E> H(13);
  H[0] = H0;
  auto pair = [&](int k, E C, E S) { H[k] = C + S, H[13 - k] = C - S; };
  pair(1, C0, RT0);
  pair(5, C3, -IT0);
  pair(9, C4, RT1);
  pair(6, C1, -IT1);
  pair(3, C2, RT2);
  pair(2, C5, -IT2);
  return H;
}


// cos(2*pi*m/11) and sin(2*pi*m/11) from the magnitudes of the table of
// length 23, signed.
double cos11(long m) {
  static const double c[6] = {1, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                              0.9594929736144974};
  m %= 11;
  const long t = m <= 5 ? m : 11 - m;
  return (t == 3 || t == 4 || t == 5) ? -c[t] : c[t];
}
double sin11(long m) {
  static const double s[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                              0.28173255684142967};
  m %= 11;
  return m <= 5 ? s[m] : -s[11 - m];
}

// The real-input DFT of length 11 by its pair sums and differences: V0 and
// Re V[k], Im V[k] (k = 1..5), each part one step with its terms in pair
// order, Im V[k] the negated sine sum.
template <class E>
void forward11(const E* v, E& V0, E* re, E* im) {
  E s[6], d[6];
  for (int t = 1; t <= 5; ++t) s[t] = v[t] + v[11 - t], d[t] = v[t] - v[11 - t];
  V0 = ((((v[0] + s[1]) + s[2]) + s[3]) + s[4]) + s[5];
  for (int k = 1; k <= 5; ++k) {
    double c = D(v[0]), sn = 0;
    for (int t = 1; t <= 5; ++t) c += cos11(t * k) * D(s[t]);
    sn = sin11(k) * D(d[1]);
    for (int t = 2; t <= 5; ++t) sn += sin11(t * k) * D(d[t]);
    re[k] = st<E>(c), im[k] = st<E>(-sn);
  }
}

// The real-output evaluation of length 11 from z and the bins (re, im):
// y(0) = z + the re; X = z + sum cos*re, Y = sum sin*im (each one step);
// y(m) = X - Y, y(11-m) = X + Y.
template <class E>
void inverse11(E z, const E* re, const E* im, E* y) {
  y[0] = ((((z + re[1]) + re[2]) + re[3]) + re[4]) + re[5];
  for (int m = 1; m <= 5; ++m) {
    double X = D(z), Y = sin11(m) * D(im[1]);
    for (int k = 1; k <= 5; ++k) X += cos11(m * k) * D(re[k]);
    for (int k = 2; k <= 5; ++k) Y += sin11(m * k) * D(im[k]);
    const E Xe = st<E>(X), Ye = st<E>(Y);
    y[m] = Xe - Ye, y[11 - m] = Xe + Ye;
  }
}

// Length 23: the cosine half on a (cyclic, through A), the sine half on the
// sign-alternated f (negacyclic, through F), products with (2/22)*B[k],
// signs included, both inverses of length 11, and the output pairs of
// k = 5^-m mod 23. Unscaled.
template <class E>
std::vector<E> formulas23(const std::vector<E>& x) {
  // (2/22)*B[k] for k = 1..10, signed.
  static const double B[11][2] = {{0, 0},
                                  {0.06955203016683642, -0.4304011613922187},
                                  {0.04453017869194607, 0.43370463199482034},
                                  {0.27718353274096963, 0.33652924658242556},
                                  {0.37256465572342584, 0.22644695169903334},
                                  {0.43594373606982356, 0.005975249750696167},
                                  {0.16641042622004737, 0.4029766924691319},
                                  {0.17583093692664623, -0.3989562961623703},
                                  {-0.005134227435360646, -0.43595445213547385},
                                  {-0.028555549440596593, 0.43504853203320293},
                                  {0.4300007996022861, -0.07198581089002037}};
  const double k0 = 1.0 / 22, kn = 0.21799234196875997;
  E u[12], d[12];
  for (int j = 1; j <= 11; ++j) u[j] = x[j] + x[23 - j], d[j] = x[j] - x[23 - j];
  // Rader order of 5 modulo 23, folded to 1..11 (sigma the sign).
  E a[11], f[11];
  long t = 1;
  for (int q = 0; q < 11; ++q, t = t * 5 % 23) {
    const int r = t <= 11 ? static_cast<int>(t) : static_cast<int>(23 - t);
    const E e = t <= 11 ? d[r] : -d[r];
    a[q] = u[r];
    f[q] = q % 2 ? -e : e;
  }
  E A0, RA[6], IA[6], F0, RF[6], IF[6];
  forward11<E>(a, A0, RA, IA);
  forward11<E>(f, F0, RF, IF);
  const E H0 = x[0] + A0, z = st<E>(D(x[0]) - k0 * D(A0));
  // P[k] = B[2k]*A[k]; Q[k] = i*B[k]*E[k], E[k] = conj F[(11-k)/2].
  E RP[6], IP[6], RG[6], IG[6];
  for (int k = 1; k <= 5; ++k) {
    const double br = B[2 * k][0], bi = B[2 * k][1];
    RP[k] = st<E>(br * D(RA[k]) - bi * D(IA[k]));
    IP[k] = st<E>(br * D(IA[k]) + bi * D(RA[k]));
  }
  for (int j = 1; j <= 5; ++j) {
    // G[j] = conj Q[11 - 2j]; Q[k] from E[k] = conj F[j] with k = 11 - 2j.
    const int k = 11 - 2 * j;
    const double br = B[k][0], bi = B[k][1];
    const E re = RF[j], im = -IF[j];
    const E RQ = st<E>(-(br * D(im) + bi * D(re))), IQ = st<E>(br * D(re) - bi * D(im));
    RG[j] = RQ, IG[j] = -IQ;
  }
  const E Q11 = st<E>(kn * D(F0));
  E C[11], Sp[11];
  inverse11<E>(z, RP, IP, C);
  inverse11<E>(Q11, RG, IG, Sp);
  std::vector<E> H(23);
  H[0] = H0;
  long k = 1;
  for (int m = 0; m < 11; ++m, k = k * 14 % 23) {  // 14 = 5^-1 mod 23
    const int lo = static_cast<int>(m % 2 ? 23 - k : k);
    H[lo] = C[m] + Sp[m], H[23 - lo] = C[m] - Sp[m];
  }
  return H;
}

// The 23-point module with its root rotated by r = 2, as the Hartley kernel
// of length 46 runs it on each class: Rader order 5^q, the real DFTs of
// length 11 of U and of the sign-alternated V, the products with
// (2/11)*B_c[l] and (2/11)*B_s[l] (the stored magnitudes with the signs of
// the spectrum's parts), the DC terms, both inverses of length 11, and the
// Hartley step at k = (-1)^m * 5^-m mod 23. u0, P[j], D[j] for j = 1..11.
const double kSpectrum46[2][6][2] = {
    // (2/11)*B_c[l], l = 1..5
    {{0, 0},
     {0.41301011455623665, 0.13966134004205849},
     {-0.072840776528751386, -0.42985679697172136},
     {-0.27320128861116022, -0.3397700700904962},
     {0.43224774115426839, 0.056960818947165273},
     {0.40065815943044064, 0.1719176660785936}},
    // (2/11)*B_s[l]
    {{0, 0},
     {-0.15475065017493012, 0.40759646821155793},
     {-0.39414496865760568, -0.18636627460459212},
     {0.12855275355334156, 0.41660152926021887},
     {0.32225530934492569, -0.2936565344532715},
     {0.39967916400094217, 0.17418154463549565}}};

template <class E>
std::vector<E> module23_rotated2(E u0, const E* P, const E* Dj) {
  E a[11], f[11];
  long t = 1;
  for (int q = 0; q < 11; ++q, t = t * 5 % 23) {
    const int j = t <= 11 ? static_cast<int>(t) : static_cast<int>(23 - t);
    const E e = t <= 11 ? Dj[j] : -Dj[j];
    a[q] = P[j];
    f[q] = q % 2 ? -e : e;
  }
  E FU0, RU[6], IU[6], FV0, RV[6], IV[6];
  forward11<E>(a, FU0, RU, IU);
  forward11<E>(f, FV0, RV, IV);
  E RGU[6], IGU[6], RGV[6], IGV[6];
  for (int l = 1; l <= 5; ++l) {
    const double* bc = kSpectrum46[0][l];
    const double* bs = kSpectrum46[1][l];
    RGU[l] = st<E>(bc[0] * D(RU[l]) - bc[1] * D(IU[l]));
    IGU[l] = st<E>(bc[0] * D(IU[l]) + bc[1] * D(RU[l]));
    RGV[l] = st<E>(bs[0] * D(RV[l]) - bs[1] * D(IV[l]));
    IGV[l] = st<E>(bs[0] * D(IV[l]) + bs[1] * D(RV[l]));
  }
  const E KU = st<E>(D(u0) - (1.0 / 22) * D(FU0)), KV = st<E>(0.21799234196875997 * D(FV0));
  E C[11], S[11];
  inverse11<E>(KU, RGU, IGU, C);
  inverse11<E>(KV, RGV, IGV, S);
  std::vector<E> T(23);
  T[0] = u0 + FU0;
  long k = 1;
  for (int m = 0; m < 11; ++m, k = k * 14 % 23) {
    const int lo = static_cast<int>(m % 2 ? 23 - k : k);
    T[lo] = C[m] + S[m], T[23 - lo] = C[m] - S[m];
  }
  return T;
}

// Length 46: pairs, the rotated module on the even class (u0 = x[0],
// P[j] = p(2j), D[j] = d(2j)) and on the odd class (u0 = x[23],
// P[j] = p(23-2j), D[j] = -d(23-2j)), then the two-point stage on Good's
// output map. Unscaled.
template <class E>
std::vector<E> formulas46(const std::vector<E>& x) {
  E p[23], d[23];
  for (int n = 1; n <= 22; ++n) p[n] = x[n] + x[46 - n], d[n] = x[n] - x[46 - n];
  E P0[12], D0[12], P1[12], D1[12];
  for (int j = 1; j <= 11; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[23 - 2 * j], D1[j] = -d[23 - 2 * j];
  }
  const std::vector<E> T0 = module23_rotated2<E>(x[0], P0, D0), T1 = module23_rotated2<E>(x[23], P1, D1);
  std::vector<E> H(46);
  for (int k1 = 0; k1 < 23; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 23) % 46] = T0[k1] - T1[k1];
  }
  return H;
}

// A complex value of the 37-point formulas.
template <class E>
struct Cx {
  E r, i;
};
template <class E>
Cx<E> conj(Cx<E> z) {
  return {z.r, -z.i};
}
template <class E>
Cx<E> operator+(Cx<E> a, Cx<E> b) {
  return {a.r + b.r, a.i + b.i};
}
template <class E>
Cx<E> operator-(Cx<E> a, Cx<E> b) {
  return {a.r - b.r, a.i - b.i};
}
// c0 - 0.5*p and s3*m of a 3-point DFT, each part one step.
template <class E>
Cx<E> half_step(Cx<E> c0, Cx<E> p) {
  return {st<E>(D(c0.r) - 0.5 * D(p.r)), st<E>(D(c0.i) - 0.5 * D(p.i))};
}
template <class E>
Cx<E> s3_step(Cx<E> m) {
  const double s3 = 0.8660254037844386;
  return {st<E>(s3 * D(m.r)), st<E>(s3 * D(m.i))};
}
// The complex 3-point DFT of (c0, c1, c2): out[0] = c0 + (c1 + c2); with the
// root exp(-2*pi*i/3) out[1] = T1 - i*T2, out[2] = T1 + i*T2, with the
// conjugate root the two exchanged.
template <class E>
void dft3(Cx<E> c0, Cx<E> c1, Cx<E> c2, bool inverse, Cx<E>* out) {
  const Cx<E> p = c1 + c2, T1 = half_step(c0, p), T2 = s3_step(c1 - c2);
  const Cx<E> minus = {T1.r + T2.i, T1.i - T2.r}, plus = {T1.r - T2.i, T1.i + T2.r};
  out[0] = c0 + p;
  out[1] = inverse ? plus : minus;
  out[2] = inverse ? minus : plus;
}
// z rotated by the angle of cosine c and sine s, each part one step.
template <class E>
Cx<E> rotate(Cx<E> z, double c, double s) {
  return {st<E>(c * D(z.r) - s * D(z.i)), st<E>(s * D(z.r) + c * D(z.i))};
}

// Length 37: the cosine spectrum by 2x9 with CooleyTukey 3x3 inside, the
// sine spectrum split by the bin's residue modulo 6, products with
// (2/36)*B[k] (the Im parts of P3 and P6 by the pairs times s3), the cosine
// inverse as two real-output transforms of length 9 and the sine inverse by
// 3-point DFTs and rotations. Unscaled.
template <class E>
std::vector<E> formulas37(const std::vector<E>& x) {
  const double h = 0.5, s3 = 0.8660254037844386, k0 = 1.0 / 36, kn = 0.1689656258416172;
  const double c80 = 0.17364817766693036, s80 = 0.984807753012208, c20 = 0.9396926207859084,
               s20 = 0.3420201433256687, c40 = 0.766044443118978, s40 = 0.6427876096865394;
  const double qs20 = 0.2961981327260238, qc20 = 0.8137976813493737, qc40 = 0.6634139481689384,
               qs40 = 0.5566703992264194;
  // (2/36)*B[k], k = 1..17, signed (Re B[1] stored one unit below the
  // nearest double); the pairs of bins 6 and 12 times s3 as stored.
  static const double B[18][2] = {{0, 0},
                                  {-0.2901947258762823, -0.1731604803001738},
                                  {0.19211188317920547, 0.27801178968802176},
                                  {0.3200973041246296, -0.10832934393017396},
                                  {0.3103516055691282, 0.13371391769319224},
                                  {0.24288635390370164, 0.2349547827807796},
                                  {-0.07684148255397624, 0.3290788923998385},
                                  {0.25364370716273305, 0.22329890434335598},
                                  {0.24397448521981976, 0.2338246809597342},
                                  {-0.21843027770589768, -0.2578482977363278},
                                  {-0.22496483527968195, 0.25216731301218065},
                                  {0.1782451073659696, -0.2870996561549517},
                                  {0.12424540759822993, -0.3142620078134601},
                                  {-0.3301590368394409, -0.07205928987611672},
                                  {0.17138312220807392, 0.2912479292396942},
                                  {-0.15947907926271018, 0.2979328013860101},
                                  {0.10416787634306994, 0.32147563578344845},
                                  {0.3368755881752301, -0.026690240834250763}};
  const double q6[2] = {-0.06654667595620217, 0.284990680667506}, q12[2] = {0.10759967928361922, -0.2721588822107601};
  E u[19], d[19];
  for (int j = 1; j <= 18; ++j) u[j] = x[j] + x[37 - j], d[j] = x[j] - x[37 - j];
  E a[18], e[18];
  long t = 1;
  for (int q = 0; q < 18; ++q, t = t * 2 % 37) {
    const int r = static_cast<int>(t <= 18 ? t : 37 - t);
    a[q] = u[r];
    e[q] = t <= 18 ? d[r] : -d[r];
  }
  // The real DFT of length 9 by 3x3: X0, X[1], X[3], X[4], X[7].
  struct Nine {
    E X0;
    Cx<E> X1, X3, X4, X7;
  };
  auto dft9 = [&](const E* v) {
    E T0[3];
    Cx<E> T1[3];
    for (int c = 0; c < 3; ++c) {
      const E p = v[c + 3] + v[c + 6], m = v[c + 3] - v[c + 6];
      T0[c] = v[c] + p;
      T1[c] = {st<E>(D(v[c]) - h * D(p)), st<E>(-(s3 * D(m)))};
    }
    const Cx<E> y1 = rotate(T1[1], c80, s80), y2 = rotate(T1[2], -c20, s20);
    Nine n;
    const E sp = T0[1] + T0[2], sm = T0[1] - T0[2];
    n.X0 = T0[0] + sp;
    n.X3 = {st<E>(D(T0[0]) - h * D(sp)), st<E>(-(s3 * D(sm)))};
    Cx<E> o[3];
    dft3(T1[0], y1, y2, false, o);
    n.X7 = o[0], n.X1 = o[1], n.X4 = o[2];
    return n;
  };
  E Sg[9], Dg[9];
  for (int j = 0; j < 9; ++j) Sg[j] = a[2 * j % 18] + a[(2 * j + 9) % 18], Dg[j] = a[2 * j % 18] - a[(2 * j + 9) % 18];
  const Nine SS = dft9(Sg), DD = dft9(Dg);
  const Cx<E> A[9] = {{SS.X0, 0},      DD.X1, conj(SS.X7), DD.X3, SS.X4,
                      conj(DD.X4), conj(SS.X3), DD.X7, conj(SS.X1)};
  const E A9 = DD.X0;
  // Sine spectrum.
  E G3[6];
  Cx<E> G1[6], TW[6];
  for (int q = 0; q < 6; ++q) {
    const E dl = e[q + 6] - e[q + 12], sg = e[q + 6] + e[q + 12];
    G3[q] = e[q] - dl;
    G1[q] = {st<E>(D(e[q]) + h * D(dl)), st<E>(-(s3 * D(sg)))};
  }
  // W^q = cos(10q degrees) - i*sin(10q degrees).
  const double cw[6] = {1, s80, c20, s3, c40, s40}, sw[6] = {0, c80, s20, h, s40, c40};
  TW[0] = G1[0];
  for (int q = 1; q < 6; ++q) TW[q] = rotate(G1[q], cw[q], -sw[q]);
  Cx<E> ta[3], tb[3], e3[3];
  dft3(TW[0], TW[2], TW[4], false, ta);
  dft3(TW[3], TW[5], TW[1], false, tb);
  Cx<E> Ek[38];
  Ek[1] = ta[0] + tb[0], Ek[19] = ta[0] - tb[0], Ek[7] = ta[1] - tb[1];
  Ek[25] = ta[1] + tb[1], Ek[13] = ta[2] + tb[2], Ek[31] = ta[2] - tb[2];
  const Cx<E> c0 = {G3[0], -G3[3]};
  const Cx<E> c1 = {st<E>(s3 * D(G3[1]) - h * D(G3[4])), st<E>(-(h * D(G3[1]) + s3 * D(G3[4])))};
  const Cx<E> c2 = {st<E>(h * D(G3[2]) - s3 * D(G3[5])), st<E>(-(s3 * D(G3[2]) + h * D(G3[5])))};
  dft3(c0, c1, c2, false, e3);
  Ek[3] = e3[0], Ek[15] = e3[1], Ek[27] = e3[2];
  Ek[5] = conj(Ek[31]), Ek[9] = conj(Ek[27]), Ek[11] = conj(Ek[25]), Ek[17] = conj(Ek[19]);
  // H[0], z and the products.
  const E H0 = x[0] + SS.X0, z = st<E>(D(x[0]) - k0 * D(SS.X0));
  Cx<E> P[9];
  E sIP3 = 0, sIP6 = 0;
  for (int k = 1; k <= 8; ++k) {
    const double br = B[2 * k][0], bi = B[2 * k][1];
    P[k] = {st<E>(br * D(A[k].r) - bi * D(A[k].i)), st<E>(br * D(A[k].i) + bi * D(A[k].r))};
  }
  sIP3 = st<E>(q6[0] * D(A[3].i) + q6[1] * D(A[3].r));
  sIP6 = st<E>(q12[0] * D(A[6].i) + q12[1] * D(A[6].r));
  const E P9 = st<E>(kn * D(A9));
  Cx<E> Q[18];
  for (int k = 1; k <= 17; k += 2) {
    const double br = B[k][0], bi = B[k][1];
    const Cx<E> E_ = Ek[k];
    Q[k] = {st<E>(-(br * D(E_.i) + bi * D(E_.r))), st<E>(br * D(E_.r) - bi * D(E_.i))};
  }
  // Cosine inverse: one real-output transform of length 9.
  auto half9 = [&](E base, E mr, E smi, bool conj_mid, Cx<E> f0, Cx<E> f1, Cx<E> f2, E* Y) {
    const E eh = st<E>(D(base) - h * D(mr));
    const E ec[3] = {base + mr, conj_mid ? eh + smi : eh - smi, conj_mid ? eh - smi : eh + smi};
    Cx<E> F[3];
    dft3(f0, f1, f2, true, F);
    const E Fpi = f1.i + f2.i;
    const E G[3] = {F[0].r, st<E>(c40 * D(F[1].r) - s40 * D(F[1].i)), st<E>(s20 * D(F[2].i) - c20 * D(F[2].r))};
    const E sG[3] = {st<E>(s3 * (D(f0.i) + D(Fpi))), st<E>(qs40 * D(F[1].r) + qc40 * D(F[1].i)),
                     st<E>(-(qs20 * D(F[2].r) + qc20 * D(F[2].i)))};
    const int b[3] = {0, 1, 5};
    for (int c = 0; c < 3; ++c) {
      const E k = st<E>(D(ec[c]) - h * D(G[c]));
      Y[b[c]] = ec[c] + G[c], Y[(b[c] + 3) % 9] = k - sG[c], Y[(b[c] + 6) % 9] = k + sG[c];
    }
  };
  E Ce[9], O[9], C[18];
  half9(z, P[6].r, sIP6, false, P[2], P[8], conj(P[4]), Ce);
  half9(P9, P[3].r, sIP3, true, conj(P[7]), conj(P[1]), P[5], O);
  for (int m = 0; m < 9; ++m) {
    C[m] = m % 2 ? Ce[m] - O[m] : Ce[m] + O[m];
    C[m + 9] = m % 2 ? Ce[m] + O[m] : Ce[m] - O[m];
  }
  // Sine inverse.
  Cx<E> T[3], Ac[3], Bc[3];
  dft3(conj(Q[9]), Q[3], Q[15], true, T);
  E R[12];
  R[0] = T[0].r, R[9] = T[0].i, R[4] = T[1].r, R[1] = T[1].i, R[8] = T[2].r, R[5] = T[2].i;
  dft3(Q[1], Q[13], conj(Q[11]), true, Ac);
  dft3(conj(Q[17]), conj(Q[5]), Q[7], true, Bc);
  const Cx<E> r1 = rotate(Ac[1], s80, c80), q1 = rotate(Bc[1], s80, c80);
  const Cx<E> r2 = rotate(Ac[2], s40, c40), q2 = rotate(Bc[2], s40, c40);
  const Cx<E> Y0 = Ac[0] + Bc[0], D0 = Ac[0] - Bc[0], s1 = r1 + q1, s2 = r2 + q2;
  const std::pair<int, Cx<E>> Yb[6] = {{0, Y0},           {9, {-D0.i, D0.r}}, {1, r1 - q1},
                                       {28, {s1.i, -s1.r}}, {5, r2 - q2},      {32, {s2.i, -s2.r}}};
  E S[36];
  for (const auto& [b, Y] : Yb) {
    const E Rb = R[b % 12], k = st<E>(D(Rb) - h * D(Y.r)), m = st<E>(s3 * D(Y.i));
    S[b] = Rb + Y.r, S[(b + 12) % 36] = k - m, S[(b + 24) % 36] = k + m;
  }
  std::vector<E> H(37);
  H[0] = H0;
  long k = 1;
  for (int m = 0; m < 36; ++m, k = k * 19 % 37) {  // 19 = 2^-1 mod 37
    if (m % 4 > 1) continue;
    H[k] = C[m % 18] + S[m], H[37 - k] = C[m % 18] - S[m];
  }
  return H;
}

// The 31-point module with its root rotated by r = 2, as the Hartley kernel
// of length 62 runs it on each class from u0 and the pairs P[j], D[j]
// (j = 1..15): Rader order 3^q, the rows U_i = a[2i] + a[2i+15] and
// V_i = a[2i] - a[2i+15] (a pair sum, and a pair difference with its
// sign), each through the DFT of length 15 by Good's map 3 x 5 with the
// root w15^2 (A[2k] from U, A[15 - 2k] the conjugate of bin k of V), the
// products with (2/30)*B[l] (the printed magnitudes with the signs of the
// spectrum's parts), K = u0 - A[0]/30 and N = (sqrt(31)/30)*A[15], the
// inverse by 2 x 3 x 5, and T[3^-m] the inverse's output m. `wide`: A[5],
// A[10] and A[15] keep their two last additions in double and enter their
// products unrounded (the odd class in 32f); in 32f the sine steps of the
// 5-point rows 0 of the inverse take the two imaginary parts of their
// 3-point outputs 0 as sums formed in double.
const double kSpectrum62[15][2] = {{0, 0},
                                   {0.33864910406415932, -0.15196895108646355},
                                   {-0.29980901846811486, 0.21884316352804659},
                                   {0.019498333867134416, -0.37067181273221128},
                                   {0.36656149916337921, 0.058399016334812731},
                                   {0.25800692409527648, 0.26685240283098827},
                                   {0.2970284107916672, 0.22260256278927781},
                                   {0.2807510255436077, -0.24280988331200667},
                                   {0.35531525594489755, -0.1073724670043011},
                                   {0.008505491359144194, 0.37108682864596165},
                                   {0.34172056927689409, 0.1449304326594425},
                                   {-0.36539376648991023, 0.06530829340975558},
                                   {-0.35709323166839874, 0.10130252550848416},
                                   {-0.3312534027537607, -0.16747824020401147},
                                   {0.24856765991323951, 0.27566627690567069}};
const double kC1_5 = 0.30901699437494745, kC2_5 = 0.80901699437494745, kS1_5 = 0.95105651629515353,
             kS2_5 = 0.58778525229247314;

// One row's DFT of length 15 (3-point steps on (w[3i], w[3i+5], w[3i+10]),
// then the 5-point steps on their outputs 0 and 1): bins 0..7 as doubles
// (each a rounded value, but the wide sums). `wide0`, `wide5`: bins 0 and 5
// left as sums in double.
template <class E>
void row15(const E* w, bool wide0, bool wide5, double* re, double* im) {
  const double s3 = 0.8660254037844386;
  E X[5];
  Cx<E> Z[5];
  for (int i = 0; i < 5; ++i) {
    const E y0 = w[3 * i % 15], y1 = w[(3 * i + 5) % 15], y2 = w[(3 * i + 10) % 15];
    const E a = y1 + y2, b = y1 - y2;
    X[i] = y0 + a;
    Z[i] = {st<E>(D(y0) - 0.5 * D(a)), -st<E>(s3 * D(b))};
  }
  {
    const E a0 = X[1] + X[4], a1 = X[3] + X[2], b0 = X[1] - X[4], b1 = X[3] - X[2];
    re[0] = wide0 ? (D(a0) + D(a1)) + D(X[0]) : D(E(E(a0 + a1) + X[0]));
    im[0] = 0;
    re[3] = D(st<E>((kC1_5 * D(a0) - kC2_5 * D(a1)) + D(X[0])));
    im[3] = D(st<E>(kS2_5 * D(b1) - kS1_5 * D(b0)));
    re[6] = D(st<E>((D(X[0]) - kC2_5 * D(a0)) + kC1_5 * D(a1)));
    im[6] = -D(st<E>(kS2_5 * D(b0) + kS1_5 * D(b1)));
  }
  // The complex 5-point step, part by part.
  double Y0[2];
  E R1[2], R2[2], E1[2], E2[2];
  for (int part = 0; part < 2; ++part) {
    E g[5];
    for (int i = 0; i < 5; ++i) g[i] = part ? Z[i].i : Z[i].r;
    const E a0 = g[1] + g[4], a1 = g[3] + g[2], b0 = g[1] - g[4], b1 = g[3] - g[2];
    Y0[part] = wide5 ? (D(g[0]) + D(a0)) + D(a1) : D(E(E(g[0] + a0) + a1));
    R1[part] = st<E>((kC1_5 * D(a0) + D(g[0])) - kC2_5 * D(a1));
    R2[part] = st<E>((D(g[0]) - kC2_5 * D(a0)) + kC1_5 * D(a1));
    E1[part] = st<E>(kS1_5 * D(b0) - kS2_5 * D(b1));
    E2[part] = st<E>(kS2_5 * D(b0) + kS1_5 * D(b1));
  }
  // Bins 5, 8, 11, 14, 2 of the row: Y0, Y1 = R1 - i*E1, Y2 = R2 - i*E2,
  // Y3 = R2 + i*E2, Y4 = R1 + i*E1; 8, 11, 14 kept as the conjugates 7, 4, 1.
  re[5] = Y0[0], im[5] = Y0[1];
  re[7] = D(E(R1[0] + E1[1])), im[7] = -D(E(R1[1] - E1[0]));
  re[4] = D(E(R2[0] + E2[1])), im[4] = -D(E(R2[1] - E2[0]));
  re[1] = D(E(R2[0] - E2[1])), im[1] = -D(E(R2[1] + E2[0]));
  re[2] = D(E(R1[0] - E1[1])), im[2] = D(E(R1[1] + E1[0]));
}

// The real-output 5-point step of the inverse on (r0, bin 1, bin 2); b1, b2
// as doubles (a rounded value, or a sum formed in double).
template <class E>
void inverse5(E r0, E a1, double b1, E a2, double b2, E* y) {
  y[0] = (r0 + a1) + a2;
  const E t1 = st<E>((kC1_5 * D(a1) + D(r0)) - kC2_5 * D(a2)), u1 = st<E>(kS1_5 * b1 + kS2_5 * b2);
  const E t2 = st<E>((D(r0) - kC2_5 * D(a1)) + kC1_5 * D(a2)), u2 = st<E>(kS2_5 * b1 - kS1_5 * b2);
  y[1] = t1 - u1, y[4] = t1 + u1, y[2] = t2 - u2, y[3] = t2 + u2;
}

// The real-output DFT of length 15 with the root power 2 of a half
// spectrum W[0..7] (doubled inner bins), by 3 x 5: the 3-point steps on the
// bins (0, 5), (3, 8, 13) and (6, 11, 1), then the 5-point steps on their
// outputs; y[(5*j + 3*n) mod 15] is output n of row j.
template <class E>
void inverse15(E W0, const Cx<E>* W, bool in_steps, E* out) {
  const double s3 = 0.8660254037844386;
  E B0[3];
  Cx<E> B[3][3];
  double dc[3];  // Im of the complex columns' outputs 0, unrounded
  {
    const E t = st<E>(D(W0) - 0.5 * D(W[5].r)), u = st<E>(s3 * D(W[5].i));
    B0[0] = W0 + W[5].r, B0[1] = t - u, B0[2] = t + u;
  }
  for (int c = 1; c <= 2; ++c) {
    const Cx<E> z0 = c == 1 ? W[3] : W[6], z1 = c == 1 ? conj(W[7]) : conj(W[4]), z2 = c == 1 ? conj(W[2]) : W[1];
    const Cx<E> a = z1 + z2, b = z1 - z2;
    const Cx<E> A = {st<E>(D(z0.r) - 0.5 * D(a.r)), st<E>(D(z0.i) - 0.5 * D(a.i))};
    const Cx<E> Bs = {st<E>(s3 * D(b.r)), st<E>(s3 * D(b.i))};
    B[0][c] = z0 + a;
    dc[c] = D(z0.i) + D(a.i);
    B[1][c] = {A.r - Bs.i, A.i + Bs.r};
    B[2][c] = {A.r + Bs.i, A.i - Bs.r};
  }
  for (int j = 0; j < 3; ++j) {
    E y[5];
    const bool wide = in_steps && j == 0;
    inverse5<E>(B0[j], B[j][1].r, wide ? dc[1] : D(B[j][1].i), B[j][2].r, wide ? dc[2] : D(B[j][2].i), y);
    for (int n = 0; n < 5; ++n) out[(5 * j + 3 * n) % 15] = y[n];
  }
}

template <class E>
std::vector<E> module31_rotated2(E u0, const E* P, const E* Dj, bool wide) {
  const bool f32 = sizeof(E) == 4;
  E U[15], V[15];
  long m = 1;
  for (int i = 0; i < 15; ++i, m = m * 9 % 31) {  // m = 3^(2i) mod 31
    const int j = static_cast<int>(m <= 15 ? m : 31 - m);
    U[i] = P[j];
    V[i] = m <= 15 ? Dj[j] : -Dj[j];
  }
  double Ar[16], Ai[16], re[8], im[8];
  row15<E>(U, false, wide, re, im);
  for (int k = 0; k <= 7; ++k) Ar[2 * k] = re[k], Ai[2 * k] = im[k];
  row15<E>(V, wide, wide, re, im);
  Ar[15] = re[0], Ai[15] = 0;
  for (int k = 1; k <= 7; ++k) Ar[15 - 2 * k] = re[k], Ai[15 - 2 * k] = -im[k];
  const E A0 = static_cast<E>(Ar[0]);
  const E T0 = A0 + u0, z = st<E>(D(u0) - (1.0 / 30) * D(A0)), N = st<E>(0.18559214542766739 * Ar[15]);
  // X[k] = A[k]*(2/30)*B[k]: the half spectrum of the inverse.
  Cx<E> X[16];
  for (int k = 1; k <= 14; ++k) {
    const double br = kSpectrum62[k][0], bi = kSpectrum62[k][1];
    X[k] = {st<E>(br * Ar[k] - bi * Ai[k]), st<E>(br * Ai[k] + bi * Ar[k])};
  }
  auto at = [&](int k) { return k <= 15 ? X[k] : conj(X[30 - k]); };
  // The 2-point step on (z, N) and on the bin pairs (2c, 15 + 2c), c the
  // column 1, 2, 3, 11, 10, 9, 8 of the 15-point halves 1 .. 7.
  Cx<E> S[8], Dd[8];
  const int col[8] = {0, 1, 2, 3, 11, 10, 9, 8};
  for (int k2 = 1; k2 <= 7; ++k2) {
    const int c = col[k2];
    Cx<E> p = at(2 * c % 30), q = at((15 + 2 * c) % 30);
    if (c != k2) p = conj(p), q = conj(q);
    S[k2] = p + q, Dd[k2] = p - q;
  }
  E y[2][15];
  inverse15<E>(z + N, S, f32, y[0]);
  inverse15<E>(z - N, Dd, f32, y[1]);
  std::vector<E> T(31);
  T[0] = T0;
  long k = 1;
  for (int mm = 0; mm < 30; ++mm, k = k * 21 % 31) {  // 21 = 3^-1 mod 31
    // Output mm of the inverse is element (15*j1 + 2*j2) mod 30 of its halves.
    int j1 = -1, j2 = -1;
    for (int a = 0; a < 2 && j1 < 0; ++a)
      for (int b = 0; b < 15; ++b)
        if ((15 * a + 2 * b) % 30 == mm) j1 = a, j2 = b;
    if (j1 == 0)
      T[k] = y[0][j2];
    else
      T[k] = y[1][j2];
  }
  return T;
}

// Length 62: the pairs p(n), d(n), the rotated module on the even class
// (u0 = x[0], P[j] = p(2j), D[j] = d(2j)) and on the odd class
// (u0 = x[31], P[j] = p(31-2j), D[j] = -d(31-2j); in 32f with the sums in
// double), then the two-point stage on Good's output map. Unscaled.
template <class E>
std::vector<E> formulas62(const std::vector<E>& x) {
  E p[31], d[31];
  for (int n = 1; n <= 30; ++n) p[n] = x[n] + x[62 - n], d[n] = x[n] - x[62 - n];
  E P0[16], D0[16], P1[16], D1[16];
  for (int j = 1; j <= 15; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[31 - 2 * j], D1[j] = -d[31 - 2 * j];
  }
  const std::vector<E> T0 = module31_rotated2<E>(x[0], P0, D0, false);
  const std::vector<E> T1 = module31_rotated2<E>(x[31], P1, D1, sizeof(E) == 4);
  std::vector<E> H(62);
  for (int k1 = 0; k1 < 31; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 31) % 62] = T0[k1] - T1[k1];
  }
  return H;
}

template <class E>
void check_formulas(int n, std::vector<E> (*formulas)(const std::vector<E>&)) {
  std::mt19937 gen(1000 + n);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, sizeof(E) == 4, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    const std::vector<E> H = formulas(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<E> y = run<E>(n, x, flag);
      const E s = scale<E>(n, flag);
      for (int k = 0; k < n; ++k) {
        const E want = H[k] * s;
        // Random values fix every bit; where exact zeros meet, the sign of
        // a zero result depends on how the kernel orients each difference,
        // which its formulas leave open: the value must still agree.
        if (trial % 4 < 2)
          EXPECT_TRUE(qfxtest::same_value(want, y[k])) << name_of(n, sizeof(E) == 4) << " trial " << trial << " flag "
                                                       << flag << " H[" << k << "] " << y[k] << " want " << want;
        else
          EXPECT_EQ(want, y[k]) << name_of(n, sizeof(E) == 4) << " trial " << trial << " flag " << flag << " H[" << k
                                << "]";
      }
    }
  }
}

TEST(HartleyPrime13, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(13, formulas13<float>);
  check_formulas<double>(13, formulas13<double>);
}

TEST(HartleyPrime23, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(23, formulas23<float>);
  check_formulas<double>(23, formulas23<double>);
}

// The stored spectrum of the rotated module within one unit in the last
// place of its definition, evaluated here in extended precision.
TEST(Hartley46, SpectrumWithinOneUnitOfItsDefinition) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int half = 0; half < 2; ++half)
    for (int l = 1; l <= 5; ++l) {
      long double re = 0, im = 0;
      long f = 1;  // 5^-t mod 23
      for (int t = 0; t <= 10; ++t, f = f * 14 % 23) {
        const long double a = 2 * pi * 2 * f / 23;
        const long double v = half == 0 ? qfxtest::cos_ext(a) : (t % 2 ? -qfxtest::sin_ext(a) : qfxtest::sin_ext(a));
        re += v * qfxtest::cos_ext(2 * pi * t * l / 11);
        im -= v * qfxtest::sin_ext(2 * pi * t * l / 11);
      }
      const double want[2] = {static_cast<double>(2 * re / 11), static_cast<double>(2 * im / 11)};
      for (int c = 0; c < 2; ++c) {
        const double got = kSpectrum46[half][l][c];
        EXPECT_LE(std::fabs(got - want[c]), std::nextafter(std::fabs(want[c]), 1.0) - std::fabs(want[c]))
            << (half ? "B_s[" : "B_c[") << l << "] part " << c;
      }
    }
}

template <class E>
void check_middle_impulse(int n) {
  for (int32_t flag : qfxtest::kFlags) {
    std::vector<E> x(n, E(0));
    x[n / 2] = E(1);
    const std::vector<E> y = run<E>(n, x, flag);
    const E s = scale<E>(n, flag);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(y[k], k % 2 ? -s : s)) << name_of(n, sizeof(E) == 4) << " flag " << flag
                                                             << " H[" << k << "]";
  }
}

// x[23] = 1 alone is u0 of the odd class: T_1 = 1 at every k1 and T_0 = 0,
// so the two-point stage gives s at the even outputs and -s at the odd.
TEST(Hartley46, ImpulseAtTheMiddleAlternatesExactly) {
  check_middle_impulse<float>(46);
  check_middle_impulse<double>(46);
}

TEST(Hartley46, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(46, formulas46<float>);
  check_formulas<double>(46, formulas46<double>);
}

// The stored spectrum of the rotated 31-point module within one unit in the
// last place of its definition, (2/30) times the DFT of length 30 of
// cas(2*pi*2*3^-t/31), evaluated here in extended precision; the signs of
// its parts are those the products take.
TEST(Hartley62, SpectrumWithinOneUnitOfItsDefinition) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int l = 1; l <= 14; ++l) {
    long double re = 0, im = 0;
    long f = 1;  // 3^-t mod 31
    for (int t = 0; t < 30; ++t, f = f * 21 % 31) {
      const long double a = 2 * pi * 2 * f / 31;
      const long double v = qfxtest::cos_ext(a) + qfxtest::sin_ext(a);
      re += v * qfxtest::cos_ext(2 * pi * t * l / 30);
      im -= v * qfxtest::sin_ext(2 * pi * t * l / 30);
    }
    const double want[2] = {static_cast<double>(2 * re / 30), static_cast<double>(2 * im / 30)};
    for (int c = 0; c < 2; ++c) {
      const double got = kSpectrum62[l][c];
      EXPECT_LE(std::fabs(got - want[c]), std::nextafter(std::fabs(want[c]), 1.0) - std::fabs(want[c]))
          << "B[" << l << "] part " << c;
    }
  }
}

// x[31] = 1 alone is u0 of the odd class: T_1 = 1 at every k1 and T_0 = 0.
TEST(Hartley62, ImpulseAtTheMiddleAlternatesExactly) {
  check_middle_impulse<float>(62);
  check_middle_impulse<double>(62);
}

template <class E>
void check_alternating() {
  std::vector<E> x(62);
  for (int n = 0; n < 62; ++n) x[n] = n % 2 ? E(-1) : E(1);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> y = run<E>(62, x, flag);
    const E want = E(62) * scale<E>(62, flag);
    for (int k = 0; k < 62; ++k) {
      if (k == 31)
        EXPECT_TRUE(qfxtest::same_bits(y[k], want)) << name_of(62, sizeof(E) == 4) << " flag " << flag;
      else
        EXPECT_TRUE(qfxtest::positive_zero(y[k])) << name_of(62, sizeof(E) == 4) << " flag " << flag << " H[" << k
                                                  << "] " << y[k];
    }
  }
}

// x[n] = (-1)^n: the even class is all 1 and the odd class all -1, each
// module gives 31 at k1 = 0 and exact zeros elsewhere with the signs of its
// input, so H[31] = 62 times the scale and every other output is +0.0.
TEST(Hartley62, AlternatingSignsGiveOnlyTheMiddle) {
  check_alternating<float>();
  check_alternating<double>();
}

// The odd class's module in 32f without its sums in double: the formulas
// with those five values rounded, which the kernel must not repeat.
std::vector<float> formulas62_rounded(const std::vector<float>& x) {
  float p[31], d[31];
  for (int n = 1; n <= 30; ++n) p[n] = x[n] + x[62 - n], d[n] = x[n] - x[62 - n];
  float P0[16], D0[16], P1[16], D1[16];
  for (int j = 1; j <= 15; ++j) {
    P0[j] = p[2 * j], D0[j] = d[2 * j];
    P1[j] = p[31 - 2 * j], D1[j] = -d[31 - 2 * j];
  }
  const std::vector<float> T0 = module31_rotated2<float>(x[0], P0, D0, false);
  const std::vector<float> T1 = module31_rotated2<float>(x[31], P1, D1, false);
  std::vector<float> H(62);
  for (int k1 = 0; k1 < 31; ++k1) {
    H[2 * k1] = T0[k1] + T1[k1];
    H[(2 * k1 + 31) % 62] = T0[k1] - T1[k1];
  }
  return H;
}

TEST(Hartley62, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(62, formulas62<float>);
  check_formulas<double>(62, formulas62<double>);
  // The sums in double of the odd class are seen in the outputs: rounding
  // them changes some of the 32f results.
  std::mt19937 gen(62);
  int differ = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(62, true, gen, trial % 2);
    const std::vector<float> x(xd.begin(), xd.end());
    const std::vector<float> y = run<float>(62, x, 8), r = formulas62_rounded(x);
    for (int k = 0; k < 62; ++k) differ += !qfxtest::same_bits(y[k], r[k]);
  }
  EXPECT_GT(differ, 0);
}

TEST(HartleyPrime37, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(37, formulas37<float>);
  check_formulas<double>(37, formulas37<double>);
}

// ---------------------------------------------------------------- real forward module
//
// At flag 8 the kernels that run the real-input Rader module of their prime
// give H[k] = C[k] + S[k] and H[p-k] = C[k] - S[k] in the element precision
// with C[k] = Re X[k] and S[k] = -Im X[k] as the real forward kernel of the
// same length stores them in CCS, bit for bit, except in the bins whose sine
// sums the Hartley kernel adds in another order.
struct FromRealForward {
  int p;
  std::vector<int> regrouped;  // bins k (1 .. (p-1)/2) whose sine sums differ in order
};

template <class E>
void check_from_real_forward(const FromRealForward& c) {
  const int p = c.p;
  const std::string fwd = qfxtest::export_name("DFTFwd_RToCCS", p, sizeof(E) == 4 ? "32f" : "64f");
  void* fn = qfxtest::export_address(fwd);
  ASSERT_NE(fn, nullptr) << fwd;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  std::mt19937 gen(4000 + p);
  for (int trial = 0; trial < 24; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(p, sizeof(E) == 4, gen, trial % 2);
    const std::vector<E> x(xd.begin(), xd.end());
    std::vector<E> X(p + 1, E(7));
    ASSERT_EQ(reinterpret_cast<Fn>(fn)(x.data(), X.data(), 8), QFX_STATUS_OK);
    const std::vector<E> H = run<E>(p, x, 8);
    EXPECT_TRUE(qfxtest::same_value(X[0], H[0])) << name_of(p, sizeof(E) == 4) << " H[0]";
    for (int k = 1; 2 * k < p; ++k) {
      const E C = X[2 * k], S = -X[2 * k + 1];
      bool regrouped = false;
      for (int r : c.regrouped) regrouped = regrouped || r == k;
      if (regrouped) {
        // The same terms in another order: the last bits only.
        const double tol = (sizeof(E) == 4 ? 1e-6 : 2e-15) * (std::fabs(D(C)) + std::fabs(D(S)) + 1);
        EXPECT_NEAR(D(H[k]), D(E(C + S)), tol) << name_of(p, sizeof(E) == 4) << " H[" << k << "]";
        EXPECT_NEAR(D(H[p - k]), D(E(C - S)), tol) << name_of(p, sizeof(E) == 4) << " H[" << p - k << "]";
        continue;
      }
      EXPECT_TRUE(qfxtest::same_value(E(C + S), H[k])) << name_of(p, sizeof(E) == 4) << " trial " << trial << " H[" << k << "]";
      EXPECT_TRUE(qfxtest::same_value(E(C - S), H[p - k]))
          << name_of(p, sizeof(E) == 4) << " trial " << trial << " H[" << p - k << "]";
    }
  }
}

class HartleyFromRealForward : public ::testing::TestWithParam<FromRealForward> {};

TEST_P(HartleyFromRealForward, RepeatsTheRealForwardSpectrum) {
  check_from_real_forward<float>(GetParam());
  check_from_real_forward<double>(GetParam());
}

const FromRealForward kFromRealForward[] = {
    {17, {}},
    {19, {}},
    {29, {2, 3, 8, 10, 11, 12, 14}},
};

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyFromRealForward, ::testing::ValuesIn(kFromRealForward),
                         [](const ::testing::TestParamInfo<FromRealForward>& i) { return std::to_string(i.param.p); });

}  // namespace
