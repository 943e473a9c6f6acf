// The DCT-IV transform: statuses, the direct kernels and the column spectra
// bit for bit against the defining steps, accuracy against extended-precision
// references, in place and unaligned arrays, memory bounds, read-only plans
// and threads.
#include <gtest/gtest.h>

#ifdef QFX_HAVE_FFTW3L
#include <fftw3.h>
#endif

#include <cstdlib>
#include <memory>
#include <thread>

#include "dct4_test_util.h"
#include "guarded.h"
#include "reference.h"

using namespace dct4test;

namespace {

using qfxtest::Guarded;

// A plan in caller memory, so that its work buffer can be read.
template <class T>
using Plan = CallerPlan<T>;

template <class T>
class Dct4Transform : public ::testing::Test {};
TYPED_TEST_SUITE(Dct4Transform, Precisions);

// ------------------------------------------------------------------ statuses
TYPED_TEST(Dct4Transform, NullPointersInOrderWithNothingWritten) {
  using T = TypeParam;
  using A = Api<T>;
  // A direct plan and a two-stage plan, so that the order of the checks is seen for both shapes.
  for (int32_t length : {8, 64}) {
    Plan<T> p(length);
    Guarded src(length * sizeof(T)), dst(length * sizeof(T));
    src.lock();
    dst.lock();  // any access faults
    EXPECT_EQ(A::run(nullptr, nullptr, nullptr), -8);
    EXPECT_EQ(A::run(src.as<T>(), dst.as<T>(), nullptr), -8);
    EXPECT_EQ(A::run(nullptr, dst.as<T>(), p.plan), -8);
    EXPECT_EQ(A::run(src.as<T>(), nullptr, p.plan), -8);
    // The plan pointer leads into locked memory. Had the plan been examined before the null
    // checks, the read would fault and no status would come back.
    EXPECT_EQ(A::run(nullptr, nullptr, reinterpret_cast<typename A::Plan*>(src.data())), -8)
        << "pointers before the plan check";
  }
}

// ------------------------------------------------------------------ direct kernels
// The steps of the direct kernels, written out with constants in quad
// precision rounded to T.
template <class T>
struct Ref {
  struct C {
    T re, im;
  };
  static T h() { return cos_pi_frac<T>(1, 4); }
  // Multiplies z by exp(i pi k / d). The factors are rounded to T first and the products are
  // formed in T, since the test compares bits and any other grouping of the operations could round
  // differently.
  static C rot(C z, long k, long d) {
    const T c = cos_pi_frac<T>(k, d), s = sin_pi_frac<T>(k, d);
    return {z.re * c - z.im * s, z.re * s + z.im * c};
  }
  static C add(C a, C b) { return {a.re + b.re, a.im + b.im}; }
  static C sub(C a, C b) { return {a.re - b.re, a.im - b.im}; }
  static C conj(C a) { return {a.re, -a.im}; }
  // Takes the four samples that mirror each other about the middle and the quarter points and
  // makes two complex values of them. For n = 8, j = 0 reads x[0], x[3], x[4], x[7] and j = 1
  // reads x[1], x[2], x[5], x[6], so j below n/4 uses each sample once.
  static void in_fold(const T* x, int n, int j, C& ad, C& bc) {
    const T a = x[j], b = x[n / 2 - 1 - j], c = x[n / 2 + j], d = x[n - 1 - j];
    const T s = (c + b) * h(), e = (c - b) * h();
    const T A = a + s, B = a - s, Cc = e + d, D = e - d;
    ad = {A, D};
    bc = {B, Cc};
  }
  // The input folds j = 0 .. n/4 - 1, each pair rotated by its angle.
  static void folds_rotated(const T* x, int n, C* z, C* zp) {
    for (int j = 0; j < n / 4; ++j) {
      C ad, bc;
      in_fold(x, n, j, ad, bc);
      // The second value turns by three times the angle of the first. For n = 8 and j = 1 the
      // angles are 3 pi/32 and 9 pi/32.
      z[j] = rot(ad, 2 * j + 1, 4 * n);
      zp[j] = rot(bc, 3 * (2 * j + 1), 4 * n);
    }
  }
  // The mirror image of in_fold on the output side: one call writes y[k], y[n-1-k], y[n/2-1-k] and
  // y[n/2+k]. For n = 8, k = 0 fills 0, 7, 3, 4 and k = 1 fills 1, 6, 2, 5.
  static void out_fold(T* y, int n, int k, C p, C q) {
    y[k] = p.re + q.re;
    y[n - 1 - k] = p.im - q.im;
    const T u = (p.re - q.re) * h(), v = (p.im + q.im) * h();
    y[n / 2 - 1 - k] = u + v;
    y[n / 2 + k] = u - v;
  }
  // The length must be 2, 4, 8, 16 or 32. The last branch has the number 32 written into its
  // indices and serves for no other length.
  static std::vector<T> direct(const std::vector<T>& x) {
    const int n = static_cast<int>(x.size());
    std::vector<T> y(n);
    if (n == 2) {
      y[0] = x[0] * cos_pi_frac<T>(1, 8) + x[1] * sin_pi_frac<T>(1, 8);
      y[1] = x[0] * sin_pi_frac<T>(1, 8) - x[1] * cos_pi_frac<T>(1, 8);
    } else if (n == 4) {
      // Two plane rotations, by 7 pi/16 and 5 pi/16, each done as three shears with the tangent of
      // half the angle, the sine, and the tangent again. The sines appear as cosines of the
      // complement: sin(7 pi/16) = cos(pi/16) and sin(5 pi/16) = cos(3 pi/16).
      const T t7 = static_cast<T>(tanq(quad_pi() * 7 / 32)), t5 = static_cast<T>(tanq(quad_pi() * 5 / 32));
      const T a = x[0] - t7 * x[3];
      const T c = x[3] + cos_pi_frac<T>(1, 16) * a;
      const T a2 = a - t7 * c;
      const T b = x[1] - t5 * x[2];
      const T d = x[2] + cos_pi_frac<T>(3, 16) * b;
      const T b2 = b - t5 * d;
      y[0] = c + d;
      y[3] = a2 - b2;
      const T u = (c - d) * h(), v = (a2 + b2) * h();
      y[1] = u + v;
      y[2] = u - v;
    } else if (n == 8) {
      C z[2], zp[2];
      folds_rotated(x.data(), 8, z, zp);
      out_fold(y.data(), 8, 0, z[0], z[1]);
      out_fold(y.data(), 8, 1, zp[0], zp[1]);
    } else if (n == 16) {
      C z[4], zp[4];
      folds_rotated(x.data(), 16, z, zp);
      // First output indices of the out_folds. For n = 16, k = 0 and 1 write outputs 0, 15, 7, 8
      // and 1, 14, 6, 9, and k = 4 and 5 write 4, 11, 3, 12 and 5, 10, 2, 13, so all sixteen are
      // written once.
      const int quadS[2] = {0, 1}, quadR[2] = {4, 5};
      C* groups[2] = {z, zp};
      for (int g = 0; g < 2; ++g) {
        const C* G = groups[g];
        const C S0 = add(G[0], conj(G[3])), S1 = add(G[1], conj(G[2]));
        const C R0 = rot(sub(G[0], conj(G[3])), 1, 8), R1 = rot(sub(G[1], conj(G[2])), 3, 8);
        out_fold(y.data(), 16, quadS[g], S0, S1);
        out_fold(y.data(), 16, quadR[g], R0, R1);
      }
    } else {
      C z[16], zp[16];
      // Here j goes past n/4, which swaps the roles of mirrored samples: j = 12 reads x[12], x[3],
      // x[28], x[19]. The eight values of j still cover all 32 samples once. The other entries of
      // z and zp stay unset and are not read below.
      for (int j : {0, 1, 4, 5, 8, 9, 12, 13}) in_fold(x.data(), 32, j, z[j], zp[j]);
      C X[2][4], Xp[2][4];
      for (int r = 0; r < 2; ++r) {
        // A four-point DFT over the entries r, 4 + r, 8 + r and 12 + r, with the rotations
        // included. The angles for g = 1 are three times those for g = 0.
        for (int g = 0; g < 2; ++g) {
          const C* zz = g ? zp : z;
          const C w = rot(zz[8 + r], g ? 3 : 1, 8);
          const C a0 = add(zz[r], w), a1 = sub(zz[r], w);
          const C g1 = rot(zz[4 + r], g ? 3 : 1, 16);
          C g3 = rot(zz[12 + r], g ? 1 : 3, 16);
          // Three times 3 pi/16 is 9 pi/16, which is pi/16 plus a quarter turn. The rotation above
          // did the pi/16; the quarter turn is an exact swap with one sign change and adds no
          // rounding.
          if (g) g3 = {-g3.im, g3.re};
          const C b0 = add(g1, g3), b1 = sub(g1, g3);
          C* out = g ? Xp[r] : X[r];
          out[0] = add(a0, b0);
          out[2] = sub(a0, b0);
          out[1] = {a1.re + b1.im, a1.im - b1.re};
          out[3] = {a1.re - b1.im, a1.im + b1.re};
        }
      }
      struct Pick {
        bool primed;
        int p;
        bool conjugate;
      };
      // Says which DFT output feeds output group k. For k = 2 it is output 1 of the primed set,
      // conjugated and then rotated by 5 pi/128 for r = 0 and 15 pi/128 for r = 1. The conjugation
      // has to come before the rotation.
      const Pick table[8] = {{false, 0, false}, {true, 0, false}, {true, 1, true},  {false, 1, true},
                             {false, 3, false}, {true, 3, false}, {true, 2, true},  {false, 2, true}};
      for (int k = 0; k < 8; ++k) {
        C y0 = table[k].primed ? Xp[0][table[k].p] : X[0][table[k].p];
        C y1 = table[k].primed ? Xp[1][table[k].p] : X[1][table[k].p];
        if (table[k].conjugate) {
          y0 = conj(y0);
          y1 = conj(y1);
        }
        out_fold(y.data(), 32, k, rot(y0, 2 * k + 1, 128), rot(y1, 3 * (2 * k + 1), 128));
      }
    }
    return y;
  }
};

TYPED_TEST(Dct4Transform, DirectKernelsBitForBit) {
  using T = TypeParam;
  for (int32_t length : {2, 4, 8, 16, 32}) {
    Plan<T> p(length);
    for (unsigned trial = 0; trial < 200; ++trial) {
      // The seed differs for each pair of trial and length, because the lengths are all below 977.
      std::vector<T> x = random_signal<T>(length, trial * 977 + length);
      if (trial % 3 == 0)  // also signals of very different magnitudes, and signed zeros
        for (int i = 0; i < length; ++i) x[i] = i % 4 == 1 ? T(-0.0) : x[i] * std::ldexp(T(1), (i * 7) % 40 - 20);
      // The results are compared by same_bits and not by ==, so a zero of the wrong sign counts as
      // a failure too.
      const std::vector<T> y = p.run(x), r = Ref<T>::direct(x);
      for (int i = 0; i < length; ++i)
        ASSERT_TRUE(same_bits(y[i], r[i])) << "L=" << length << " trial " << trial << " y[" << i << "] " << y[i]
                                            << " vs " << r[i];
    }
  }
}

TEST(Dct4Transform32f, LengthTwoOfAUnitImpulse) {
  Plan<float> p(2);
  const std::vector<float> y = p.run({1.0f, 0.0f});
  // For x = (1, 0) the outputs are cos(pi/8) and sin(pi/8) themselves, which also pins down that
  // the transform applies no scale factor.
  EXPECT_EQ(y[0], 0.9238795f);
  EXPECT_EQ(y[1], 0.38268343f);
}

// ------------------------------------------------------------------ column spectra
// The cosine-sine sums by the codelet steps, scalar.
template <class T>
void ref_codelet(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& P, std::vector<T>& Q) {
  // With t = (2q + 1) pi / (2m), P[q] + i Q[q] is the sum of a[k] exp(i k t) for k = 0 to m - 1
  // plus the sum of b[k] exp(-i k t) for k = 1 to m. The index of b starts at 1, so b has m + 1
  // elements and b[0] is not used.
  const int m = static_cast<int>(a.size());
  P.assign(m, T(0));
  Q.assign(m, T(0));
  if (m == 1) {
    P[0] = a[0];
    Q[0] = T(0) - b[1];
    return;
  }
  if (m == 2) {
    const T C = cos_pi_frac<T>(1, 4);
    const T s = (a[1] + b[1]) * C, d = (a[1] - b[1]) * C;
    P[0] = a[0] + s;
    P[1] = a[0] - s;
    Q[0] = d - b[2];
    Q[1] = b[2] + d;
    return;
  }
  // Takes every step-th element and keeps the index base of its kind: from = 0 for a and from = 1
  // for b, where the unused element 0 stays zero. With first = -1 and step = 2 the b list becomes
  // b[1], b[3] and so on.
  auto pick = [](const std::vector<T>& v, int count, int first, int step, int from) {
    std::vector<T> out(from + count);
    for (int k = from; k < from + count; ++k) out[k] = v[first + step * k];
    return out;
  };
  std::vector<T> EP, EQ;
  ref_codelet(pick(a, m / 2, 0, 2, 0), pick(b, m / 2, 0, 2, 1), EP, EQ);
  if (m == 4 || m == 16) {  // radix-2 step
    std::vector<T> OP, OQ;
    // The odd terms are a[2k + 1] and b[2k - 1]. With b shifted down by one, both lists need the
    // same factor exp(i t), so a single rotation by (2q + 1) pi / (2m) serves the pair.
    ref_codelet(pick(a, m / 2, 1, 2, 0), pick(b, m / 2, -1, 2, 1), OP, OQ);
    for (int q = 0; q < m / 2; ++q) {
      const T c = cos_pi_frac<T>(2 * q + 1, 2 * m), s = sin_pi_frac<T>(2 * q + 1, 2 * m);
      const T t = c * OP[q] - s * OQ[q], u = s * OP[q] + c * OQ[q];
      P[q] = EP[q] + t;
      // Row m - 1 - q has the angle pi - t. There the even terms become conjugates and the odd
      // ones negated conjugates, so both rows come from one set of products. Q is formed as u -
      // EQ[q] and not as a negated sum, which would give zeros another sign.
      P[m - 1 - q] = EP[q] - t;
      Q[q] = EQ[q] + u;
      Q[m - 1 - q] = u - EQ[q];
    }
    return;
  }
  // Used for m = 8 and 32. The odd terms are divided again into a[4k + 1] with b[4k - 1], turned
  // by t, and a[4k + 3] with b[4k - 3], turned by 3t.
  std::vector<T> AP, AQ, BP, BQ;  // split-radix step
  ref_codelet(pick(a, m / 4, 1, 4, 0), pick(b, m / 4, -1, 4, 1), AP, AQ);
  ref_codelet(pick(a, m / 4, 3, 4, 0), pick(b, m / 4, -3, 4, 1), BP, BQ);
  for (int q = 0; q < m / 4; ++q) {
    const T c1 = cos_pi_frac<T>(2 * q + 1, 2 * m), s1 = sin_pi_frac<T>(2 * q + 1, 2 * m);
    const T c3 = cos_pi_frac<T>(3 * (2 * q + 1), 2 * m), s3 = sin_pi_frac<T>(3 * (2 * q + 1), 2 * m);
    const T RA = c1 * AP[q] - s1 * AQ[q], IA = s1 * AP[q] + c1 * AQ[q];
    const T RB = c3 * BP[q] - s3 * BQ[q], IB = s3 * BP[q] + c3 * BQ[q];
    const T SR = RA + RB, SI = IA + IB, DR = RA - RB, DI = IA - IB;
    // The mirrored row in the even half. For m = 8, q = 0 fills the rows 0, 7, 3 and 4 and q = 1
    // fills 1, 6, 2 and 5.
    const int q2 = m / 2 - 1 - q;
    P[q] = EP[q] + SR;
    P[m - 1 - q] = EP[q] - SR;
    Q[q] = EQ[q] + SI;
    Q[m - 1 - q] = SI - EQ[q];
    P[q2] = EP[q2] + DI;
    P[m / 2 + q] = EP[q2] - DI;
    Q[q2] = EQ[q2] + DR;
    Q[m / 2 + q] = DR - EQ[q2];
  }
}

// The split: r interleaved sub-sums, then the rotations and DFTs of the
// combine, scalar, with the twiddles computed as the plan computes them.
template <class T>
struct RefSplit {
  struct C {
    T re, im;
  };
  static C rot(C z, T x) {
    const T c = cos_pi_plan<T>(x), s = sin_pi_plan<T>(x);
    return {c * z.re - s * z.im, s * z.re + c * z.im};
  }
  // Outputs 2 and 3 with the imaginary part negated by exchanged operands.
  static void dft4(const C* z, C* Y, bool conj) {
    // The DFT has the positive exponent, so output 1 is z0 + i z1 - z2 - i z3. For conj the
    // operands are exchanged because that keeps equal parts at +0, while negating the finished
    // difference would give -0.
    const C A{z[0].re + z[2].re, z[0].im + z[2].im}, Cc{z[0].re - z[2].re, z[0].im - z[2].im};
    const C B{z[1].re + z[3].re, z[1].im + z[3].im}, D{z[1].re - z[3].re, z[1].im - z[3].im};
    Y[0] = {A.re + B.re, A.im + B.im};
    Y[1] = {Cc.re - D.im, Cc.im + D.re};
    Y[2] = {A.re - B.re, conj ? B.im - A.im : A.im - B.im};
    Y[3] = {Cc.re + D.im, conj ? D.re - Cc.im : Cc.im - D.re};
  }
  static void dft8(const C* z, C* Y, bool conj) {
    const T h = cos_pi_frac<T>(1, 4);
    C E[4], D[4], G[4], YE[4], YG[4];
    // The sums E give the even outputs, and the differences, turned by k pi/4, give the odd ones.
    // With conj passed on, outputs 2 and 3 of both halves become outputs 4 to 7, so the upper half
    // is what comes out conjugated.
    for (int k = 0; k < 4; ++k) {
      E[k] = {z[k].re + z[k + 4].re, z[k].im + z[k + 4].im};
      D[k] = {z[k].re - z[k + 4].re, z[k].im - z[k + 4].im};
    }
    G[0] = D[0];
    G[1] = {h * D[1].re - h * D[1].im, h * D[1].re + h * D[1].im};
    G[2] = {-D[2].im, D[2].re};
    G[3] = {(-h) * D[3].re - h * D[3].im, h * D[3].re - h * D[3].im};
    dft4(E, YE, conj);
    dft4(G, YG, conj);
    for (int b = 0; b < 4; ++b) {
      Y[2 * b] = YE[b];
      Y[2 * b + 1] = YG[b];
    }
  }
  // The argument is half the size of the sum. For a sum of n = 128 it is 64, which is below the
  // threshold 128 of radix 16 and so takes radix 8; n = 256 gives 16 and n = 1024 gives 32, as in
  // the split structure of the plans.
  static int factor(int n) {
    const int f[5] = {32, 16, 8, 4, 2}, th[5] = {512, 128, 32, 16, 4};
    for (int i = 0; i < 5; ++i)
      if (n >= th[i] && n % f[i] == 0) return f[i];
    return 0;
  }
  static void sum(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& P, std::vector<T>& Q) {
    const int n = 2 * static_cast<int>(a.size());
    // Up to 64 points the codelet does the whole sum, which ends the recursion. A second split
    // level comes about when a sub-sum is still longer than that.
    if (n <= 64) return ref_codelet(a, b, P, Q);
    const int r = factor(n / 2), mq = n / (2 * r), m = n / 2;
    std::vector<std::vector<T>> Pj(r), Qj(r);
    for (int j = 0; j < r; ++j) {
      // Sub-sum j takes a[r k + j] and b[r k - j], so that both share the rotation by j times the
      // base angle. For r = 8 and j = 3 these are a[3], a[11], ... and b[5], b[13], ... The last
      // read, k = mq with j = 0, is b[m], the final element.
      std::vector<T> aj(mq), bj(mq + 1);
      for (int k = 0; k < mq; ++k) aj[k] = a[r * k + j];
      for (int k = 1; k <= mq; ++k) bj[k] = b[r * k - j];
      sum(aj, bj, Pj[j], Qj[j]);
    }
    P.assign(m, T(0));
    Q.assign(m, T(0));
    const T rr = static_cast<T>(r);
    for (int q0 = 0; q0 < mq; ++q0) {
      // Written in the same steps as the angle of the plan's split twiddle table. For n = 128, r =
      // 8 and q0 = 0 it is 1/32.
      const T E = (static_cast<T>(q0) + static_cast<T>(0.5)) / static_cast<T>(n / r);
      std::vector<C> z(r), Y(r);
      for (int j = 0; j < r; ++j) z[j] = {Pj[j][q0], Qj[j][q0]};
      if (r <= 8) {
        for (int j = 1; j < r; ++j) z[j] = rot(z[j], E * (static_cast<T>(2 * j) / rr));
        if (r == 8) dft8(z.data(), Y.data(), true);
        if (r == 4) dft4(z.data(), Y.data(), true);
        if (r == 2) {
          Y[0] = {z[0].re + z[1].re, z[0].im + z[1].im};
          Y[1] = {z[0].re - z[1].re, z[1].im - z[0].im};
        }
      } else {
        const int r2 = r / 4;
        // Radix 16 and 32 work in two steps with j = j1 + 4 j2: for each j1 a DFT of r/4 points
        // over j2, then four-point DFTs over j1. W keeps the results between the steps.
        std::vector<std::vector<C>> W(4, std::vector<C>(r2));
        for (int j1 = 0; j1 < 4; ++j1) {
          std::vector<C> in(r2);
          for (int j2 = 0; j2 < r2; ++j2)
            in[j2] = j2 ? rot(z[j1 + 4 * j2], E * (static_cast<T>(8 * j2) / rr)) : z[j1];
          if (r2 == 4)
            dft4(in.data(), W[j1].data(), false);
          else
            dft8(in.data(), W[j1].data(), false);
        }
        for (int b1 = 0; b1 < r2; ++b1) {
          C in[4], out[4];
          // This rotation makes up what the first step left out: the share of j1 in the angle E *
          // 2j/r, and the factor b1 * 2 j1/r that joins the two DFT steps. Element j1 = 0 needs
          // neither and is taken as it is.
          for (int j1 = 0; j1 < 4; ++j1)
            in[j1] = j1 ? rot(W[j1][b1], (E + static_cast<T>(b1)) * (static_cast<T>(2 * j1) / rr)) : W[0][b1];
          dft4(in, out, true);
          for (int b2 = 0; b2 < 4; ++b2) Y[b1 + r2 * b2] = out[b2];
        }
      }
      for (int bb = 0; bb < r; ++bb) {
        // Outputs in the upper half belong to angles beyond pi and fold back to mirrored rows,
        // which is why the DFTs conjugate them. For r = 8, mq = 8 and q0 = 0, output 1 goes to row
        // 16, output 7 to row 15 and output 4 to row 63.
        const int row = bb < r / 2 ? 2 * mq * bb + q0 : 2 * mq * (r - bb) - 1 - q0;
        P[row] = Y[bb].re;
        Q[row] = Y[bb].im;
      }
    }
  }
};

// After a transform the plan's work buffer holds the column spectra:
// W[2f q + c] = P_c[q], W[2f q + f + c] = Q_c[q]. Checks them bit for bit
// against the scalar steps.
template <class T>
void ExpectColumnSpectra(const Plan<T>& p, const std::vector<T>& x, const char* what) {
  const int32_t length = p.length;
  // The returned output is not needed; the call is made for what it leaves in the work buffer.
  p.run(x);
  const int f = p.columns(), m = length / (2 * f);
  const T* W = p.work();
  for (int c = 0; c < f; ++c) {
    std::vector<T> a(m), b(m + 1), P, Q;
    // Column c takes the samples c places after each multiple of 2f, and b below takes those c + 1
    // places before one. At length 64 (f = 8), column 0 has a = x[0], x[16], x[32], x[48] and b =
    // x[15], x[31], x[47], x[63].
    for (int i = 0; i < m; ++i) a[i] = x[2 * f * i + c];
    for (int i = 1; i <= m; ++i) b[i] = x[2 * f * i - 1 - c];
    RefSplit<T>::sum(a, b, P, Q);
    for (int q = 0; q < m; ++q) {
      ASSERT_TRUE(same_bits(W[2 * f * q + c], P[q]))
          << what << " L=" << length << " c=" << c << " P[" << q << "] " << W[2 * f * q + c] << " vs " << P[q];
      ASSERT_TRUE(same_bits(W[2 * f * q + f + c], Q[q]))
          << what << " L=" << length << " c=" << c << " Q[" << q << "] " << W[2 * f * q + f + c] << " vs " << Q[q];
    }
  }
}

// Up to 2^19: two split levels, and work buffers of 2 MiB and more (64f from
// 2^18, 32f at 2^19), which stage 1 writes differently.
TYPED_TEST(Dct4Transform, ColumnSpectraBitForBit) {
  using T = TypeParam;
  // 64 is the shortest length that has columns. Direct plans hold 0 as work buffer offset, so
  // work() would point at the start of the block.
  for (int k = 6; k <= 19; ++k) {
    const int32_t length = 1 << k;
    Plan<T> p(length);
    ExpectColumnSpectra(p, random_signal<T>(length, 11 + k), "random");
  }
}

// Exact zeros keep the sign that the order of operations gives them. In the
// eight-point DFT of the radix-8 and radix-32 combines, i times a difference
// has the real part -Im exactly (not 0 - Im), which decides the sign of zero
// sums; a -0 at x[0] among +0 shows it at L = 4096 (outputs 2730 and 2741).
TYPED_TEST(Dct4Transform, ColumnSpectraOfSignedZerosBitForBit) {
  using T = TypeParam;
  enum Signal { NegativeZeroFirst, ZerosOfBothSigns, RandomWithNegativeZeros };
  struct Case {
    int32_t length;  // 4096: radix 8; 8192: radix 16; 32768: radix 32; 131072: radix 32 over radix 8
    Signal signal;
  };
  const Case cases[] = {{4096, NegativeZeroFirst},     {4096, ZerosOfBothSigns},  {4096, RandomWithNegativeZeros},
                        {8192, ZerosOfBothSigns},      {32768, NegativeZeroFirst}, {32768, ZerosOfBothSigns},
                        {131072, NegativeZeroFirst},   {131072, ZerosOfBothSigns}};
  for (const Case& c : cases) {
    Plan<T> p(c.length);
    std::vector<T> x(c.length, T(0));
    const char* what = "";
    switch (c.signal) {
      case NegativeZeroFirst:
        x[0] = T(-0.0);
        what = "-0 at x[0]";
        break;
      case ZerosOfBothSigns:
        // The stride of a column is a power of two and has no factor 3 in common with this
        // pattern, so zeros of both signs meet inside each column.
        for (int32_t i = 0; i < c.length; ++i) x[i] = i % 3 == 0 ? T(-0.0) : T(0.0);
        what = "-0 at every third";
        break;
      case RandomWithNegativeZeros:
        x = random_signal<T>(c.length, 5);
        for (int32_t i = 0; i < c.length; ++i)
          if (i % 64 != 7) x[i] = i % 2 ? T(-0.0) : T(0.0);
        what = "random at every 64th, zeros elsewhere";
        break;
    }
    ExpectColumnSpectra(p, x, what);
    // A fatal failure in the helper returns from the helper alone, so it has to be looked up here
    // to stop the remaining cases.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Impulses whose column spectra are known exactly.
TYPED_TEST(Dct4Transform, ColumnSpectraOfImpulses) {
  using T = TypeParam;
  for (int32_t length : {64, 2048, 4096, 131072}) {
    Plan<T> p(length);
    const int f = p.columns(), m = length / (2 * f);
    std::vector<T> x(length, T(0));
    // x[0] is a[0] of column 0, whose factor is 1 in each row: P_0 is 1 throughout and the rest of
    // the buffer is zero, without rounding. ASSERT_EQ lets a zero have either sign.
    x[0] = 1;
    p.run(x);
    for (int i = 0; i < length; ++i) {
      const int q = i / (2 * f), c = i % (2 * f);
      ASSERT_EQ(p.work()[i], c == 0 ? T(1) : T(0)) << "impulse at 0, L=" << length << " element " << i << " q " << q;
    }
    x[0] = 0;
    x[length - 1] = 1;  // column 0, sample z_(n/2): Q_0[q] = -(-1)^q
    p.run(x);
    for (int i = 0; i < length; ++i) {
      const int q = i / (2 * f), c = i % (2 * f);
      ASSERT_EQ(p.work()[i], c == f ? (q % 2 ? T(1) : T(-1)) : T(0)) << "impulse at L-1, L=" << length << " i " << i;
    }
    x[length - 1] = 0;
    // x[2f - 1] is b[1] of column 0, so row q holds exp(-i t) with t = (2q + 1) pi / (2m). At
    // length 64 (m = 4) row 0 is cos(pi/8) and -sin(pi/8). These values are rounded on the way,
    // hence a tolerance.
    x[2 * f - 1] = 1;  // u_1 = 1, w_1 = -1
    p.run(x);
    const T tol = sizeof(T) == 4 ? T(2e-6) : T(4e-15);
    for (int q = 0; q < m; ++q) {
      EXPECT_NEAR(p.work()[2 * f * q], cos_pi_frac<T>(2 * q + 1, 2 * m), tol) << length;
      EXPECT_NEAR(p.work()[2 * f * q + f], -sin_pi_frac<T>(2 * q + 1, 2 * m), tol) << length;
    }
  }
}

// ------------------------------------------------------------------ accuracy
using qfxtest::relative_error;

#ifdef QFX_HAVE_FFTW3L
// FFTW's REDFT11 computes twice the sum.
std::vector<long double> fftw_reference(const std::vector<long double>& x) {
  const int n = static_cast<int>(x.size());
  long double* in = static_cast<long double*>(fftwl_malloc(sizeof(long double) * n));
  long double* out = static_cast<long double*>(fftwl_malloc(sizeof(long double) * n));
  fftwl_plan plan = fftwl_plan_r2r_1d(n, in, out, FFTW_REDFT11, FFTW_ESTIMATE);
  // The input is copied in after planning, which is the order FFTW needs in general because its
  // planner may overwrite the arrays.
  std::copy(x.begin(), x.end(), in);
  fftwl_execute(plan);
  std::vector<long double> y(out, out + n);
  for (auto& v : y) v /= 2;
  fftwl_destroy_plan(plan);
  fftwl_free(in);
  fftwl_free(out);
  return y;
}
constexpr int kMaxAccuracyLog = 20;
// A direct sum costs n * n terms, about a million at 1024, so longer lengths take their reference
// from FFTW.
constexpr int32_t kDirectUpTo = 1024;
#else
// Without FFTW the references are the direct sums, up to 2^12.
std::vector<long double> fftw_reference(const std::vector<long double>&) { return {}; }
constexpr int kMaxAccuracyLog = 12;
// Must not be less than 2^kMaxAccuracyLog, here 2^12 = 4096. Any longer length would go to the
// function above and be compared with an empty reference.
constexpr int32_t kDirectUpTo = 4096;
#endif

TYPED_TEST(Dct4Transform, AccuracyAgainstExtendedPrecision) {
  using T = TypeParam;
  // Largest error over the largest output: some tens of units of the
  // precision, growing slowly with the length.
  const long double tol = sizeof(T) == 4 ? 2e-6L : 4e-15L;
  for (int k = 1; k <= kMaxAccuracyLog; ++k) {
    const int32_t length = 1 << k;
    Plan<T> p(length);
    const std::vector<T> x = random_signal<T>(length, 100 + k);
    const std::vector<T> y = p.run(x);
    std::vector<long double> ref;
    if (length <= kDirectUpTo) {
      ref = qfxtest::dct4(std::vector<long double>(x.begin(), x.end()));
    } else {
      ref = fftw_reference(std::vector<long double>(x.begin(), x.end()));
    }
    EXPECT_LT(relative_error(y, ref), tol) << "L=" << length;
    if (length <= 65536) {  // applied twice: N/2 times the input
      const std::vector<T> z = p.run(y);
      std::vector<long double> half(x.begin(), x.end());
      // The DCT-IV without scaling is its own inverse up to the factor N/2: for length 2 the input
      // itself comes back, for length 1024 it comes back 512 times as large. The tolerance is
      // doubled because two transforms add their errors.
      for (auto& v : half) v *= length / 2;
      EXPECT_LT(relative_error(z, half), 2 * tol) << "twice, L=" << length;
    }
  }
}

// ------------------------------------------------------------------ arrays
const int32_t kArrayLengths[] = {2, 4, 8, 16, 32, 64, 512, 2048, 4096, 131072};

TYPED_TEST(Dct4Transform, InPlaceAndUnalignedGiveTheSameBits) {
  using T = TypeParam;
  using A = Api<T>;
  for (int32_t length : kArrayLengths) {
    Plan<T> p(length);
    const std::vector<T> x = random_signal<T>(length, 55);
    const std::vector<T> y = p.run(x);
    std::vector<T> inplace = x;
    ASSERT_EQ(A::run(inplace.data(), inplace.data(), p.plan), 0);
    EXPECT_EQ(std::memcmp(inplace.data(), y.data(), length * sizeof(T)), 0) << "in place, L=" << length;
    // Arrays one element off every vector boundary.
    std::vector<T> src(length + 1), dst(length + 3);
    // The shifts of 1 and 3 elements are both odd, while a register holds 4 floats or 2 doubles,
    // so neither array starts on a multiple of the register width from its storage.
    std::copy(x.begin(), x.end(), src.begin() + 1);
    ASSERT_EQ(A::run(src.data() + 1, dst.data() + 3, p.plan), 0);
    EXPECT_EQ(std::memcmp(dst.data() + 3, y.data(), length * sizeof(T)), 0) << "unaligned, L=" << length;
    // This overwrites the source and therefore has to be the last call that uses it.
    ASSERT_EQ(A::run(src.data() + 1, src.data() + 1, p.plan), 0);
    EXPECT_EQ(std::memcmp(src.data() + 1, y.data(), length * sizeof(T)), 0) << "unaligned in place, L=" << length;
  }
}

// Source and destination against guard pages on either side: nothing outside
// the arrays is touched and the source is not written.
TYPED_TEST(Dct4Transform, NothingOutsideTheArrays) {
  using T = TypeParam;
  using A = Api<T>;
  for (int32_t length : kArrayLengths) {
    Plan<T> p(length);
    const std::vector<T> x = random_signal<T>(length, 66);
    const std::vector<T> y = p.run(x);
    // One side at a time: with the array against the end an access past its last element faults,
    // and against the start one before its first element does.
    for (Guarded::Side side : {Guarded::Side::End, Guarded::Side::Start}) {
      Guarded src(length * sizeof(T), side), dst(length * sizeof(T), side);
      std::copy(x.begin(), x.end(), src.as<T>());
      // The page is locked against writing after the input is in place. From here on a write to
      // the source faults.
      src.read_only();
      ASSERT_EQ(A::run(src.as<T>(), dst.as<T>(), p.plan), 0);
      EXPECT_EQ(std::memcmp(dst.as<T>(), y.data(), length * sizeof(T)), 0) << length;
    }
  }
}

// The result depends only on the input, not on what an earlier call left in
// the work buffers.
TYPED_TEST(Dct4Transform, EarlierCallsLeaveNoTrace) {
  using T = TypeParam;
  for (int32_t length : {64, 4096, 131072}) {
    Plan<T> used(length), fresh(length);
    // Fills the work buffer with the spectra of another input, so that any stale value read by the
    // next call would make the two plans differ.
    used.run(random_signal<T>(length, 1));
    const std::vector<T> x = random_signal<T>(length, 2);
    EXPECT_EQ(used.run(x), fresh.run(x)) << length;
  }
}

// A transform writes nothing of the plan but its work buffers: a plan of
// length 2 to 32 is left unchanged, and a plan without a split keeps
// everything before its work buffer (which is taken last).
TYPED_TEST(Dct4Transform, PlansStayUnchanged) {
  using T = TypeParam;
  for (int32_t length : {2, 4, 8, 16, 32, 64, 256, 2048}) {
    Plan<T> p(length);
    // The offset of the work buffer counts from the block start, so it is also the number of bytes
    // in front of it, with the block's own first word included. Direct plans have no such buffer
    // and are compared over their full size.
    const size_t keep = length <= 32 ? static_cast<size_t>(p.size) : p.view().word(64, w::kWork);
    const std::vector<unsigned char> before(p.mem.data(), p.mem.data() + keep);
    p.run(random_signal<T>(length, 8));
    EXPECT_EQ(std::memcmp(before.data(), p.mem.data(), keep), 0) << length;
  }
}

// Plans of length 2 to 32 serve several threads at once.
TYPED_TEST(Dct4Transform, DirectPlansSharedByTwoThreads) {
  using T = TypeParam;
  using A = Api<T>;
  // Sharing works for these lengths because a direct plan has no work buffer and the call writes
  // nothing to the plan. From 64 on, two calls at once would write to the same work buffer.
  for (int32_t length : {2, 4, 8, 16, 32}) {
    Plan<T> p(length);
    std::vector<std::vector<T>> inputs, expected;
    for (int i = 0; i < 64; ++i) {
      inputs.push_back(random_signal<T>(length, 1000 + i));
      // The expected outputs are computed before the threads start, with the same plan.
      expected.push_back(p.run(inputs.back()));
    }
    // Each thread counts in its own element, so no lock is needed. The sum is read after both
    // joins.
    int mismatches[2] = {0, 0};
    auto worker = [&](int id) {
      std::vector<T> y(length);
      for (int round = 0; round < 2000; ++round) {
        // The step 7 has no factor in common with 64, so each thread goes through all 64 inputs.
        // The threads start at inputs 0 and 13 and so work on different inputs in the same round.
        const int i = (round * 7 + id * 13) % 64;
        if (A::run(inputs[i].data(), y.data(), p.plan) != 0 || y != expected[i]) ++mismatches[id];
      }
    };
    std::thread t0(worker, 0), t1(worker, 1);
    t0.join();
    t1.join();
    EXPECT_EQ(mismatches[0] + mismatches[1], 0) << length;
  }
}

}  // namespace
