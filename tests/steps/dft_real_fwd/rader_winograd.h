// The real forward kernels of the Rader prime lengths (RaderWinograd_p_R
// with the convolution of length p - 1 through a real DFT of length p - 1):
// every output bit for bit against the kernels' written steps evaluated
// here independently (operands, association, the double-precision steps of
// 32f, the outputs scaled in double, the sign forms s*v and 0 - s*v), in
// both precisions and every flag and format; the values the transform
// fixes (impulses, zeros of either sign, constant, symmetric and
// antisymmetric inputs, the roots of unity); the scale relations between
// flags; the printed table constants against their formulas; and inputs
// that tell the written forms apart from algebraically equal ones.
// Accuracy against the reference, the contract and the interpreter bit test
// run over every export in their own suites.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_RADER_WINOGRAD_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_RADER_WINOGRAD_H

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
#include "rader_module_steps.h"
#include "real_steps.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using qfxtest::positive_zero;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;

// A kernel's output in CCS order with Im X[0] and, for even n, Im X[n/2],
// which only CCS stores, read as the +0.0 they are in every format.
inline Result run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  Result r = qfxtest::real_forward::run(f, n, f32, x, flag);
  if (f != Fmt::CCS) {
    r.ccs[1] = 0.0;
    if (n % 2 == 0) r.ccs[n + 1] = 0.0;
  }
  return r;
}

// Alternatives to the written forms, for the tests that tell them apart.
// 17: Im X[3], X[5], X[6], X[7] rounded before they are scaled in single
// precision.
// 19: the sums P2i + F84 and P1r + R57 rounded to single before their
// product by q.
// 58: the modules in the association of the kernel of length 29.
enum class Alt { None, ScaledSingle, SumRounded, Plain29 };

// ---------------------------------------------------------------- length 17

struct Constants17 {
  double r = 0.70710678118654757, co = 0.92387953251128674, si = 0.38268343236508978, k0 = 0.0625;
  double kr[8] = {0, 0.29065303754661481, 0.38099117604477362, 0.078140569230692930, 0.31717619283272513,
                  0.11657387483373850, 0.039110758925753275, 0.51036669468398821};
  double ki[8] = {0, 0.42561227868204898, 0.34708892776350603, 0.50943012419791522, 0.40623178445333147,
                  0.50203140509956934, 0.51390208068877441, 0.071769331593241892};
  double k8 = 0.25769410160110379;
};

template <class E>
std::vector<E> steps17(const std::vector<E>& x, const Rule<E>& rl, Alt alt = Alt::None) {
  const Constants17 c;
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E a[16];
  for (int q = 0, n = 1; q < 16; ++q, n = n * 3 % 17) a[q] = x[n];
  E u[8], z[8], e[4], f[4];
  for (int q = 0; q < 8; ++q) u[q] = a[q] + a[q + 8], z[q] = a[q] - a[q + 8];
  for (int q = 0; q < 4; ++q) e[q] = u[q] + u[q + 4], f[q] = u[q] - u[q + 4];
  const E G0 = e[0] + e[2], H0 = e[0] - e[2], G1 = e[1] + e[3], H1 = e[1] - e[3];
  const E A0 = G0 + G1, A8 = G0 - G1;
  E R[8], J[8];
  R[4] = H0, J[4] = H1;
  const E F1 = step(c.r * D(f[1])), F3 = step(c.r * D(f[3]));
  const E FM = F1 - F3, FP = F1 + F3;
  R[2] = f[0] + FM, R[6] = f[0] - FM, J[2] = f[2] + FP, J[6] = FP - f[2];
  const E Z2 = step(c.r * D(z[2])), Z6 = step(c.r * D(z[6]));
  const E ZM = Z2 - Z6, ZP = Z2 + Z6;
  const E Y1 = z[0] + ZM, Y2 = z[0] - ZM, Y3 = z[4] + ZP, Y4 = ZP - z[4];
  const E Q1 = step(c.co * D(z[1]) - c.si * D(z[5])), Q2 = step(c.si * D(z[1]) + c.co * D(z[5]));
  const E Q3 = step(c.si * D(z[3]) - c.co * D(z[7])), Q4 = step(c.co * D(z[3]) + c.si * D(z[7]));
  const E M1 = Q2 + Q4, M2 = Q1 + Q3, M3 = Q1 - Q3, M4 = Q4 - Q2;
  R[1] = Y1 + M2, R[7] = Y1 - M2, J[1] = Y3 + M1, J[7] = M1 - Y3;
  R[5] = Y2 + M4, R[3] = Y2 - M4, J[3] = Y4 + M3, J[5] = Y4 - M3;
  const E t0 = step(D(x[0]) - c.k0 * D(A0)), DC = A0 + x[0];
  E C[9], Dk[8];
  for (int k = 1; k <= 7; ++k) {
    const double kr = c.kr[k], ki = c.ki[k], Rk = D(R[k]), Jk = D(J[k]);
    if (k == 2 || k == 3) {
      C[k] = step(kr * Rk - ki * Jk);
      Dk[k] = step(ki * Rk + kr * Jk);
    } else if (k == 1) {
      C[k] = step(kr * Rk + ki * Jk);
      Dk[k] = step(kr * Jk - ki * Rk);
    } else {
      C[k] = step(kr * Rk + ki * Jk);
      Dk[k] = step(ki * Rk - kr * Jk);
    }
  }
  C[8] = step(c.k8 * D(A8));
  const E T1 = t0 + C[8], T2 = t0 - C[8];
  const E T3 = C[4] + T1, T4 = T1 - C[4], T5 = Dk[4] + T2, T6 = T2 - Dk[4];
  const E T7 = C[2] - C[6], T8 = Dk[2] + Dk[6], T9 = Dk[6] - Dk[2], T10 = C[2] + C[6];
  const E T11 = step(c.r * D(T7)), T12 = step(c.r * D(T9));
  const E T13 = T11 + T12, T14 = T12 - T11;
  const E U1 = Dk[1] + Dk[7], U2 = Dk[1] - Dk[7], U3 = Dk[5] - Dk[3], U4 = Dk[3] + Dk[5];
  const E U5 = C[1] - C[7], U6 = C[1] + C[7], U7 = C[3] + C[5], U8 = C[5] - C[3];
  const E U9 = U1 - U3, U10 = U1 + U3, U11 = U6 - U7, U12 = U6 + U7;
  const E U13 = step(c.r * D(U9)), U14 = step(c.r * D(U11));
  const E U15 = U13 + U14, U16 = U14 - U13;
  const E U17 = U2 - U8, U18 = U2 + U8, U19 = U5 + U4, U20 = U5 - U4;
  const double im3 = c.co * D(U18) + c.si * D(U20), im5 = c.co * D(U20) - c.si * D(U18);
  const double im6 = c.si * D(U19) - c.co * D(U17), im7 = c.si * D(U17) + c.co * D(U19);
  std::vector<E> out(18, E(0));
  out[0] = rl.one(DC);
  const E re[9] = {E(0), T3 + T10, T4 + T8, T5 + T13, T3 - T10, T5 - T13, T6 - T14, T6 + T14, T4 - T8};
  for (int k = 1; k <= 8; ++k) out[2 * k] = rl.one(re[k]);
  out[3] = rl.one(U10);
  out[5] = rl.neg(U16);
  out[9] = rl.neg(U12);
  out[17] = rl.neg(U15);
  if (alt == Alt::ScaledSingle) {
    out[7] = rl.one(step(im3)), out[11] = rl.one(step(im5));
    out[13] = rl.neg(step(im6)), out[15] = rl.neg(step(im7));
  } else {
    out[7] = rl.wide(im3), out[11] = rl.wide(im5);
    out[13] = rl.wide_neg(im6), out[15] = rl.wide_neg(im7);
  }
  return out;
}

// ---------------------------------------------------------------- length 19

struct Constants19 {
  double h = 0.5, q = 0.8660254037844386, s10 = 0.17364817766693036, c10 = 0.98480775301220802,
         s20 = 0.34202014332566871, c20 = 0.93969262078590843, R0 = 0.055555555555555552,
         R1 = 0.095128106522150105, I1 = 0.47488792844636335, R2 = 0.32553565392043055, I2 = 0.35860066823859316,
         I3 = 0.047335723472012446, R3 = 0.4820033511480486, R4 = 0.36625249372335184, I4 = 0.31690221216645675,
         I5 = 0.3712153751939134, R5 = 0.31107402086032515, R6 = 0.14809047148830959, I6 = 0.4611259193419277,
         R7 = 0.48361283902825675, I7 = 0.026201587005319649, R8 = 0.45767512110071734,
         I8 = 0.15843416538111837, I9 = 0.24216105241892633, qI6 = 0.39934676049356338,
         qR6 = 0.1282501103672912, c40 = 0.76604444311897801, s40 = 0.64278760968653936,
         qc40 = 0.66341394816893839, qs40 = 0.55667039922641937, qs10 = 0.1503837331804353,
         qc10 = 0.85286853195244317, qR3 = 0.41742714680344134, qI3 = 0.04099393903327811,
         qc20 = 0.81379768134937369, qs20 = 0.2961981327260238;
};

template <class E>
std::vector<E> steps19(const std::vector<E>& x, const Rule<E>& rl, Alt alt = Alt::None) {
  const Constants19 c;
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  // Stage F1 on the cosets (n; 7n, 11n).
  E cs[19], r[19], t[19];
  for (int n : {1, 4, 16, 18, 15, 3}) {
    const E v = x[7 * n % 19], w = x[11 * n % 19];
    const E u = v + w, d = v - w;
    cs[n] = x[n] + u;
    r[n] = step(D(x[n]) - c.h * D(u));
    t[n] = step(c.q * D(d));
  }
  // Stage F2 on the halves.
  struct F2 {
    E S, R, T, U0r, U0i, U1r, U1i, U2r, U2i;
  };
  auto half = [&](int b0, int b1, int b2) {
    F2 o;
    const E e = cs[b1] + cs[b2];
    o.S = cs[b0] + e;
    o.R = step(D(cs[b0]) - c.h * D(e));
    o.T = step(c.q * D(cs[b1] - cs[b2]));
    const E m1r = step(c.s10 * D(r[b1]) + c.c10 * D(t[b1])), m1i = step(c.s10 * D(t[b1]) - c.c10 * D(r[b1]));
    const E m2r = step(c.s20 * D(t[b2]) - c.c20 * D(r[b2])), m2n = step(c.s20 * D(r[b2]) + c.c20 * D(t[b2]));
    const E sr = m1r + m2r, si = m1i - m2n, di = m1i + m2n, dr = m1r - m2r;
    o.U0r = r[b0] + sr, o.U0i = si + t[b0];
    const E hr = step(D(r[b0]) - c.h * D(sr)), hi = step(D(t[b0]) - c.h * D(si));
    const E qdi = step(c.q * D(di)), qdr = step(c.q * D(dr));
    o.U1r = hr + qdi, o.U1i = hi - qdr, o.U2r = hr - qdi, o.U2i = hi + qdr;
    return o;
  };
  const F2 Q = half(1, 4, 16), N = half(18, 15, 3);
  // Stage F3.
  const E A0 = Q.S + N.S, A9 = Q.S - N.S;
  const E A1r = Q.U2r - N.U2r, A1i = Q.U2i - N.U2i, A2r = Q.U0r + N.U0r, A2i = Q.U0i + N.U0i;
  const E A3r = Q.R - N.R, A3i = Q.T - N.T, A4r = Q.U1r + N.U1r, A4i = Q.U1i + N.U1i;
  const E A5r = Q.U1r - N.U1r, A5i = N.U1i - Q.U1i, A6r = Q.R + N.R, A6i = Q.T + N.T;
  const E A7r = Q.U0r - N.U0r, A7i = Q.U0i - N.U0i, A8r = Q.U2r + N.U2r, A8i = Q.U2i + N.U2i;
  const E X0 = A0 + x[0];
  // Products.
  const E y0 = step(D(x[0]) - c.R0 * D(A0));
  const E P1r = step(c.R1 * D(A1r) + c.I1 * D(A1i)), P1i = step(c.R1 * D(A1i) - c.I1 * D(A1r));
  const E P2r = step(c.R2 * D(A2r) - c.I2 * D(A2i)), P2i = step(c.I2 * D(A2r) + c.R2 * D(A2i));
  const E P3i = step(c.I3 * D(A3r) - c.R3 * D(A3i)), P3r = step(c.qR3 * D(A3r) + c.qI3 * D(A3i));
  const E P4r = step(c.R4 * D(A4r) + c.I4 * D(A4i)), P4i = step(c.I4 * D(A4r) - c.R4 * D(A4i));
  const E P5r = step(c.I5 * D(A5i) - c.R5 * D(A5r)), P5i = step(c.I5 * D(A5r) + c.R5 * D(A5i));
  const E P6r = step(c.R6 * D(A6r) + c.I6 * D(A6i)), P6i = step(c.qI6 * D(A6r) - c.qR6 * D(A6i));
  const E P7r = step(c.R7 * D(A7r) - c.I7 * D(A7i)), P7i = step(c.I7 * D(A7r) + c.R7 * D(A7i));
  const E P8r = step(c.R8 * D(A8r) + c.I8 * D(A8i)), P8i = step(c.R8 * D(A8i) - c.I8 * D(A8r));
  const E P9 = step(c.I9 * D(A9));
  // Unfold, real parts.
  const E G0 = y0 - P6r, Gh = step(D(y0) + c.h * D(P6r)), G1 = Gh - P6i, G2 = Gh + P6i;
  const E E48 = P4r + P8r, D84 = step(c.q * D(P8r - P4r)), Es = P2r + E48, Eh = step(D(P2r) - c.h * D(E48));
  const E F84 = P8i - P4i, S48 = step(c.q * D(P4i + P8i)), Fh = step(D(P2i) - c.h * D(F84));
  const E K1 = Eh + S48, K2 = Eh - S48, K3 = Fh + D84, K4 = Fh - D84;
  const E W1 = step(c.c40 * D(K1) + c.s40 * D(K4)), W2 = step(c.qc40 * D(K4) - c.qs40 * D(K1));
  const E W3 = step(c.s10 * D(K2) + c.c10 * D(K3)), W4 = step(c.qs10 * D(K3) - c.qc10 * D(K2));
  const E Zr1 = step(D(G0) - c.h * D(Es));
  // ZZ: the sum in double inside the product by q (Alt::SumRounded: the sum
  // rounded to single first).
  const E ZZr1 = alt == Alt::SumRounded ? step(c.q * D(P2i + F84)) : step(c.q * (D(P2i) + D(F84)));
  const E Zr2 = step(D(G2) - c.h * D(W1)), Zr4 = step(D(G1) - c.h * D(W3));
  // Unfold, imaginary parts.
  const E J57 = P5i + P7i, O57 = P5i - P7i, O = P1i + O57, Oh = step(D(P1i) - c.h * D(O57));
  const E R57 = P5r - P7r, S57 = step(c.q * D(P5r + P7r)), Rh = step(D(P1r) - c.h * D(R57));
  const E L1 = Oh - S57, L2 = Oh + S57, J = step(c.q * D(J57)), L3 = Rh - J, L4 = Rh + J;
  const E M1 = step(c.c20 * D(L1) + c.s20 * D(L4)), M2 = step(c.c40 * D(L2) + c.s40 * D(L3));
  const E M3 = step(c.qc20 * D(L4) - c.qs20 * D(L1)), M4 = step(c.qc40 * D(L3) - c.qs40 * D(L2));
  const E Z3 = step(c.h * D(P3i) + D(P9)), Z0 = P3i - P9, Z1 = P3r - Z3, Z2 = Z3 + P3r;
  const E Zi1 = step(D(Z0) - c.h * D(O));
  const E ZZi1 = alt == Alt::SumRounded ? step(c.q * D(P1r + R57)) : step(c.q * (D(P1r) + D(R57)));
  const E Zi2 = step(c.h * D(M1) + D(Z1)), Zi4 = step(c.h * D(M2) + D(Z2));
  std::vector<E> out(20, E(0));
  out[0] = rl.one(X0);
  out[2] = rl.one(G0 + Es), out[16] = rl.one(Zr1 + ZZr1), out[14] = rl.one(Zr1 - ZZr1);
  out[4] = rl.one(G2 + W1), out[6] = rl.one(Zr2 + W2), out[10] = rl.one(Zr2 - W2);
  out[8] = rl.one(G1 + W3), out[12] = rl.one(Zr4 + W4), out[18] = rl.one(Zr4 - W4);
  out[3] = rl.one(O + Z0), out[15] = rl.one(Zi1 + ZZi1), out[17] = rl.neg(Zi1 - ZZi1);
  out[5] = rl.one(M1 - Z1), out[7] = rl.neg(Zi2 + M3), out[11] = rl.neg(M3 - Zi2);
  out[9] = rl.one(M2 - Z2), out[13] = rl.neg(Zi4 + M4), out[19] = rl.one(M4 - Zi4);
  return out;
}

// ---------------------------------------------------------------- held values

// A value held as a magnitude node and a sign (neg: the value is -v), and a
// sum of signed terms (c != 0: the product c*value) taken from left to
// right: magnitudes are added where the effective signs agree, else the
// negative one is subtracted from the positive one (the result positive).
// With a product the sum is one step in double rounded once; without, a
// sum in the element precision.
template <class E>
struct H {
  E v;
  bool neg = false;
};
template <class E>
H<E> flip(H<E> h) {
  h.neg = !h.neg;
  return h;
}
template <class E>
struct Tm {
  H<E> h;
  int sign = +1;
  double c = 0;
};
template <class E>
H<E> hsum(const std::vector<Tm<E>>& t) {
  bool products = false;
  for (const Tm<E>& x : t) products = products || x.c != 0;
  auto run = [&](auto zero) {
    using A = decltype(zero);
    A acc = 0;
    int sg = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      const A m = t[i].c != 0 ? static_cast<A>(t[i].c * static_cast<double>(t[i].h.v)) : static_cast<A>(t[i].h.v);
      const int e = t[i].sign * (t[i].h.neg ? -1 : 1);
      if (i == 0) acc = m, sg = e;
      else if (e == sg) acc = acc + m;
      else if (sg > 0) acc = acc - m;
      else acc = m - acc, sg = +1;
    }
    return H<E>{static_cast<E>(acc), sg < 0};
  };
  return products ? run(0.0) : run(E(0));
}
template <class E>
Tm<E> tm(H<E> h, int sign = +1, double c = 0) {
  return {h, sign, c};
}

// ---------------------------------------------------------------- length 29

struct Constants29 {
  double c3 = 0.90096886790241915, c1 = 0.62348980185873348, c2 = 0.22252093395631439, s3 = 0.43388373911755812,
         s1 = 0.78183148246802980, s2 = 0.97492791218182362, k0 = 0.035714285714285712,
         k14 = 0.19232731454051799;
  double br[14];
  double bi[14];
  // Signs of Re B[k] and Im B[k].
  int rs[14] = {0, 1, 1, 1, 1, 1, 1, -1, -1, 1, 1, -1, 1, -1};
  int is[14] = {0, -1, 1, 1, 1, -1, 1, 1, 1, -1, -1, -1, 1, 1};
  int s14 = 1;  // the sign of B[14] = +-sqrt(29)
  Constants29() {
    for (int k = 0; k < 14; ++k) br[k] = qfxtest::rader_module::kPlainRe[k], bi[k] = qfxtest::rader_module::kPlainIm[k];
  }
};

// The spectrum of the module with the root w29^2 inside the kernel of
// length 58: the magnitudes and signs of B2, as the kernel's table and its
// sign column give them.
Constants29 rotated29() {
  Constants29 c;
  const double* br = qfxtest::rader_module::kSquaredRe;
  const double* bi = qfxtest::rader_module::kSquaredIm;
  const int rs[14] = {0, 1, 1, 1, 1, -1, 1, 1, 1, -1, -1, 1, 1, 1};
  const int is[14] = {0, -1, 1, 1, -1, -1, -1, 1, 1, 1, -1, 1, -1, -1};
  for (int k = 0; k < 14; ++k) c.br[k] = br[k], c.bi[k] = bi[k], c.rs[k] = rs[k], c.is[k] = is[k];
  c.s14 = -1;  // B2[14] = -sqrt(29)
  return c;
}

// The module's outputs as it delivers them: X0 = x[0] + A[0] and, for
// m = 1 .. 14, Re Z[m] and the imaginary part, reversed at the bins
// `reversed` lists.
template <class E>
struct Module29 {
  E X0;
  H<E> re[15], im[15];
};

// RaderWinograd_29_R on x[0..28] (rader_module_steps.h). `regrouped`: the
// module inside the kernel of length 58, with its eleven sums in their own
// order; `im14_reversed`: Im Z[14] delivered reversed.
template <class E>
Module29<E> module29(const E* x, const Constants29& c, bool regrouped, bool im14_reversed) {
  qfxtest::rader_module::Consts k{c.c1, c.c2, c.c3, c.s1, c.s2, c.s3, c.k0, c.k14, {}, {}, {}, {}, c.s14};
  for (int j = 0; j < 14; ++j) k.br[j] = c.br[j], k.bi[j] = c.bi[j], k.rs[j] = c.rs[j], k.is[j] = c.is[j];
  qfxtest::Hv<E> v[29];
  for (int n = 0; n < 29; ++n) v[n] = {x[n], false};
  const qfxtest::rader_module::Outputs<E> o = qfxtest::rader_module::module29<E>(v, k, regrouped, im14_reversed);
  Module29<E> z;
  z.X0 = o.X0.m;
  for (int m = 1; m <= 14; ++m) z.re[m] = {o.re[m].m, o.re[m].neg}, z.im[m] = {o.im[m].m, o.im[m].neg};
  return z;
}

// The outputs: s*v, or 0 - s*v of the value v (with v held negated,
// (+0.0) + s times its magnitude).
template <class E>
E one(const Rule<E>& rl, H<E> v) {
  EXPECT_FALSE(v.neg) << "an output s*v of a value held negated";
  return rl.one(v.v);
}
template <class E>
E neg(const Rule<E>& rl, H<E> v) {
  return v.neg ? E(0) + v.v * rl.s : rl.neg(v.v);
}

template <class E>
std::vector<E> steps29(const std::vector<E>& x, const Rule<E>& rl, Alt = Alt::None) {
  const Module29<E> z = module29(x.data(), Constants29{}, false, false);
  std::vector<E> out(30, E(0));
  out[0] = rl.one(z.X0);
  for (int k = 1; k <= 14; ++k) {
    const bool reversed = k == 4 || k == 5 || k == 6 || k == 8 || k == 9 || k == 10 || k == 12 || k == 13;
    out[2 * k] = one(rl, z.re[k]);
    out[2 * k + 1] = reversed ? neg(rl, z.im[k]) : one(rl, z.im[k]);
  }
  return out;
}

// Length 58, GoodThomas_2x29_R: u[j] = x[2j] + x[(2j + 29) mod 58] and v[j]
// = x[2j] - x[(2j + 29) mod 58], the regrouped module with the root w29^2
// on each (Im Z[m] reversed for m = 4, 5, 6, 8, 9, 10, 12, 13, 14);
// X[2m] = U[m], X[29] = V[0], X[29 - 2m] = conj V[m].
template <class E>
std::vector<E> steps58(const std::vector<E>& x, const Rule<E>& rl, Alt alt = Alt::None) {
  E u[29], v[29];
  for (int j = 0; j < 29; ++j) u[j] = x[2 * j] + x[(2 * j + 29) % 58], v[j] = x[2 * j] - x[(2 * j + 29) % 58];
  const Constants29 c = rotated29();
  const bool regrouped = alt != Alt::Plain29;
  const Module29<E> U = module29(u, c, regrouped, true), V = module29(v, c, regrouped, true);
  auto reversed = [](int m) { return m >= 4 && m != 7 && m != 11; };
  std::vector<E> out(60, E(0));
  out[0] = rl.one(U.X0);
  out[58] = rl.one(V.X0);
  for (int m = 1; m <= 14; ++m) {
    out[4 * m] = one(rl, U.re[m]);
    out[4 * m + 1] = reversed(m) ? neg(rl, U.im[m]) : one(rl, U.im[m]);
    const int k = 29 - 2 * m;  // Im X[k] = -Im V[m]
    out[2 * k] = one(rl, V.re[m]);
    out[2 * k + 1] = reversed(m) ? one(rl, V.im[m]) : neg(rl, V.im[m]);
  }
  return out;
}

// ---------------------------------------------------------------- length 23

struct Constants23 {
  // |cos(2*pi*m/11)| and sin(2*pi*m/11), m = 1..5.
  double cs[6] = {0, 0.84125353283118121, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                  0.95949297361449737};
  double sn[6] = {0, 0.54064081745559756, 0.90963199535451833, 0.98982144188093268, 0.75574957435425827,
                  0.28173255684142967};
  double k0 = 0.045454545454545456, k11 = 0.21799234196875997;
  double br[11] = {0, 0.06955203016683642, 0.044530178691946067, 0.27718353274096963, 0.37256465572342584,
                   0.43594373606982356, 0.1664104262200474, 0.17583093692664623, 0.0051342274353606459,
                   0.028555549440596593, 0.4300007996022861};
  double bi[11] = {0, 0.43040116139221868, 0.43370463199482034, 0.33652924658242556, 0.22644695169903334,
                   0.0059752497506961677, 0.40297669246913193, 0.39895629616237027, 0.43595445213547385,
                   0.43504853203320298, 0.071985810890020374};
  int rs[11] = {0, 1, 1, 1, 1, 1, 1, 1, -1, -1, 1};
  int is[11] = {0, -1, 1, 1, 1, 1, 1, -1, -1, 1, -1};
  double cA = 0.30901699437494745, cB = 0.80901699437494745, sA = 0.95105651629515353, sB = 0.58778525229247314,
         r0 = 0.10000000000000001, i0 = 0.33166247903554003;
  // rho_k = 2*|Re B11[k]|/10, sigma_k = 2*|Im B11[k]|/10.
  double rho[5] = {0, 0.19106037559687397, 0.52722111286496698, 0.50825560494310029, 0.4140324199662142};
  double sig[5] = {0, 0.63521329715047803, 0.40253931255148939, 0.42623495873042039, 0.51824430070857552};
};

// The inverse DFT of length 11 with real output (Rader for 11, generator 2)
// on D and the pairs (a_j, b_j); `sine`: F1 as (T- + cA*h3) - cB*h1.
template <class E>
std::vector<H<E>> inverse11(const Constants23& c, H<E> D, const H<E>* a, const H<E>* b, bool sine) {
  auto add = [](H<E> p, H<E> q) { return hsum<E>({tm(p), tm(q)}); };
  auto sub = [](H<E> p, H<E> q) { return hsum<E>({tm(p), tm(q, -1)}); };
  const H<E> p = add(a[2], a[5]), m = sub(a[2], a[5]), pp = add(a[3], a[4]), mp = sub(a[3], a[4]);
  const H<E> q = sub(b[5], b[2]), r = add(b[2], b[5]), qp = add(b[3], b[4]), rp = sub(b[3], b[4]);
  const H<E> R0 = hsum<E>({tm(a[1]), tm(p), tm(pp)});
  const H<E> R1 = hsum<E>({tm(a[1]), tm(p, 1, c.cA), tm(pp, -1, c.cB)});
  const H<E> R2 = hsum<E>({tm(a[1]), tm(p, -1, c.cB), tm(pp, 1, c.cA)});
  const H<E> R3 = hsum<E>({tm(m, 1, c.sA), tm(mp, -1, c.sB)}), R4 = hsum<E>({tm(m, 1, c.sB), tm(mp, 1, c.sA)});
  const H<E> I0 = hsum<E>({tm(b[1]), tm(q), tm(qp)});
  const H<E> I1 = hsum<E>({tm(b[1]), tm(q, 1, c.cA), tm(qp, -1, c.cB)});
  const H<E> I2 = hsum<E>({tm(b[1]), tm(q, -1, c.cB), tm(qp, 1, c.cA)});
  const H<E> I3 = hsum<E>({tm(r, 1, c.sA), tm(rp, 1, c.sB)}), I4 = hsum<E>({tm(rp, 1, c.sA), tm(r, -1, c.sB)});
  const H<E> P1 = hsum<E>({tm(R1, 1, c.rho[2]), tm(R3, 1, c.sig[2])});
  const H<E> P2 = hsum<E>({tm(R3, 1, c.rho[2]), tm(R1, -1, c.sig[2])});
  const H<E> P3 = hsum<E>({tm(R2, 1, c.rho[4]), tm(R4, 1, c.sig[4])});
  const H<E> P4 = hsum<E>({tm(R4, 1, c.rho[4]), tm(R2, -1, c.sig[4])});
  const H<E> Q1 = hsum<E>({tm(I1, 1, c.rho[3]), tm(I3, 1, c.sig[3])});
  const H<E> Q2 = hsum<E>({tm(I1, 1, c.sig[3]), tm(I3, -1, c.rho[3])});
  const H<E> Q3 = hsum<E>({tm(I2, 1, c.rho[1]), tm(I4, 1, c.sig[1])});
  const H<E> Q4 = hsum<E>({tm(I4, 1, c.rho[1]), tm(I2, -1, c.sig[1])});
  const H<E> T = hsum<E>({tm(D), tm(R0, -1, c.r0)}), U = hsum<E>({tm(I0, 1, c.i0)});
  const H<E> Tp = add(T, U), Tm_ = sub(T, U);
  const H<E> h1 = add(P1, Q2), h2 = sub(P1, Q2), h3 = add(P3, Q4), h4 = sub(P3, Q4);
  const H<E> h5 = sub(P2, Q1), h6 = add(P2, Q1), h7 = sub(P4, Q3), h8 = add(P4, Q3);
  const H<E> F1 = sine ? hsum<E>({tm(Tm_), tm(h3, 1, c.cA), tm(h1, -1, c.cB)})
                       : hsum<E>({tm(Tm_), tm(h1, -1, c.cB), tm(h3, 1, c.cA)});
  const H<E> F2 = hsum<E>({tm(Tm_), tm(h1, 1, c.cA), tm(h3, -1, c.cB)});
  const H<E> F3 = hsum<E>({tm(Tp), tm(h2, -1, c.cB), tm(h4, 1, c.cA)});
  const H<E> F4 = hsum<E>({tm(Tp), tm(h2, 1, c.cA), tm(h4, -1, c.cB)});
  const H<E> G1 = hsum<E>({tm(h7, 1, c.sA), tm(h5, -1, c.sB)}), G2 = hsum<E>({tm(h5, 1, c.sA), tm(h7, 1, c.sB)});
  const H<E> G3 = hsum<E>({tm(h8, 1, c.sA), tm(h6, -1, c.sB)}), G4 = hsum<E>({tm(h6, 1, c.sA), tm(h8, 1, c.sB)});
  std::vector<H<E>> y(11);
  y[0] = add(R0, D);
  y[1] = hsum<E>({tm(Tm_), tm(h1), tm(h3)});
  y[10] = hsum<E>({tm(Tp), tm(h2), tm(h4)});
  y[3] = sub(F1, G1), y[4] = add(F1, G1), y[9] = sub(F2, G2), y[5] = add(F2, G2);
  y[7] = add(F3, G3), y[8] = sub(F3, G3), y[2] = sub(F4, G4), y[6] = add(F4, G4);
  return y;
}

template <class E>
std::vector<E> steps23(const std::vector<E>& x, const Rule<E>& rl, Alt = Alt::None) {
  const Constants23 c;
  using V = H<E>;
  auto P = [](E v) { return V{v, false}; };
  auto add = [](V p, V q) { return hsum<E>({tm(p), tm(q)}); };
  auto sub = [](V p, V q) { return hsum<E>({tm(p), tm(q, -1)}); };
  V u[12], d[12];
  for (int n = 1; n <= 11; ++n) u[n] = P(x[n] + x[23 - n]), d[n] = P(x[n] - x[23 - n]);
  // The symmetric pairs of s and e (index t = 1..5).
  const V sA[6] = {{}, add(u[5], u[9]), add(u[2], u[11]), add(u[10], u[7]), add(u[4], u[6]), add(u[3], u[8])};
  const V sM[6] = {{}, sub(u[5], u[9]), sub(u[2], u[11]), sub(u[10], u[7]), sub(u[4], u[6]), sub(u[3], u[8])};
  const V eA[6] = {{}, sub(d[9], d[5]), sub(d[2], d[11]), flip(add(d[10], d[7])), add(d[4], d[6]), add(d[3], d[8])};
  const V eM[6] = {{}, flip(add(d[5], d[9])), add(d[2], d[11]), sub(d[7], d[10]), sub(d[4], d[6]), sub(d[3], d[8])};
  const int sine_order[6][5] = {{}, {5, 2, 1, 3, 4}, {3, 2, 1, 5, 4}, {1, 2, 5, 3, 4}, {2, 1, 5, 3, 4}, {2, 1, 5, 3, 4}};
  auto dft11 = [&](V c0, const V* A, const V* M, V* re, V* im) {
    re[0] = hsum<E>({tm(c0), tm(A[2]), tm(A[1]), tm(A[5]), tm(A[3]), tm(A[4])});
    for (int j = 1; j <= 5; ++j) {
      std::vector<Tm<E>> R = {tm(c0)}, I;
      for (int t : {2, 1, 5, 3, 4}) {
        const qfxtest::Cx w = qfxtest::root(j * t, 11, 1);
        const int mm = (j * t) % 11, r = mm <= 5 ? mm : 11 - mm;
        R.push_back(tm(A[t], w.real() < 0 ? -1 : 1, c.cs[r]));
      }
      for (int t : sine_order[j]) {
        const int mm = (j * t) % 11, r = mm <= 5 ? mm : 11 - mm;
        I.push_back(tm(M[t], mm <= 5 ? 1 : -1, c.sn[r]));
      }
      re[j] = hsum<E>(R);
      im[j] = flip(hsum<E>(I));
    }
  };
  V Sr[6], Si[6], Er[6], Ei[6];
  dft11(u[1], sA, sM, Sr, Si);
  dft11(d[1], eA, eM, Er, Ei);
  V Zr[6], Zi[6], Wr[6], Wi[6];
  for (int j = 1; j <= 5; ++j) {
    const int k = 2 * j, l = 11 - 2 * j;
    Zr[j] = hsum<E>({tm(Sr[j], c.rs[k], c.br[k]), tm(Si[j], -c.is[k], c.bi[k])});
    Zi[j] = hsum<E>({tm(Sr[j], c.is[k], c.bi[k]), tm(Si[j], c.rs[k], c.br[k])});
    Wr[j] = hsum<E>({tm(Er[j], c.is[l], c.bi[l]), tm(Ei[j], -c.rs[l], c.br[l])});
    Wi[j] = hsum<E>({tm(Er[j], c.rs[l], c.br[l]), tm(Ei[j], c.is[l], c.bi[l])});
  }
  const V Dc = hsum<E>({tm(P(x[0])), tm(Sr[0], -1, c.k0)}), Ds = flip(hsum<E>({tm(Er[0], 1, c.k11)}));
  const V X0 = add(P(x[0]), Sr[0]);
  const std::vector<V> yc = inverse11<E>(c, Dc, Zr, Zi, false), ys = inverse11<E>(c, Ds, Wr, Wi, true);
  const int bin[11] = {1, 9, 11, 7, 6, 8, 3, 4, 10, 2, 5};
  const bool negd[11] = {false, false, true, true, false, false, false, false, true, false, true};
  auto one = [&](V v) {
    EXPECT_FALSE(v.neg) << "an output s*v of a value held negated";
    return rl.one(v.v);
  };
  auto neg = [&](V v) { return v.neg ? E(0) + v.v * rl.s : rl.neg(v.v); };
  std::vector<E> out(24, E(0));
  out[0] = one(X0);
  for (int m = 0; m <= 10; ++m) {
    out[2 * bin[m]] = one(yc[m]);
    out[2 * bin[m] + 1] = negd[m] ? neg(ys[m]) : one(ys[m]);
  }
  return out;
}

// ---------------------------------------------------------------- the lengths

// The models of this header's lengths; a search that tells a form apart
// checks the CCS kernel over up to 200000 trials, at flag 1 on the first
// four of each eight and flag 4 on the rest.
const Models<Alt> models{{{17, steps17<float>, steps17<double>}, {19, steps19<float>, steps19<double>},
                          {23, steps23<float>, steps23<double>}, {29, steps29<float>, steps29<double>},
                          {58, steps58<float>, steps58<double>}},
                         {200000, false, false, 4}};

// The outputs stored as 0 - s*v, and in 32f those scaled in double.
struct Forms {
  int n;
  std::vector<int> negated_im, double_scaled_im;
};
const Forms kForms[] = {
    {17, {2, 4, 6, 7, 8}, {3, 5, 6, 7}},
    {19, {3, 5, 6, 8}, {}},
    {23, {5, 7, 10, 11}, {}},
    {29, {4, 5, 6, 8, 9, 10, 12, 13}, {}},
};
inline const Forms& forms(int n) {
  for (const Forms& f : kForms)
    if (f.n == n) return f;
  ADD_FAILURE() << "no forms of length " << n;
  return kForms[0];
}
inline bool listed(const std::vector<int>& v, int k) {
  for (int i : v)
    if (i == k) return true;
  return false;
}

inline void impulses_and_zeros(int n, bool f32) {
  // x = (v, 0, ...): Re X[k] = s*v, Im X[k] = +0.0, exactly. x = +0.0:
  // +0.0 everywhere. x = -0.0: -0.0 in Re X[0], +0.0 elsewhere.
  enum Input { Impulse, Zero, NegZero };
  for (Input in : {Impulse, Zero, NegZero}) {
    std::vector<double> x(n, in == NegZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = -1.75;
    for (int32_t flag : qfxtest::kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double v = f32 ? static_cast<double>(static_cast<float>(-1.75f * static_cast<float>(s))) : -1.75 * s;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = v;
          if (in == NegZero && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", input " << in
                                             << ", flag " << flag << ": " << y[c];
        }
      }
    }
  }
}

inline void symmetric_and_antisymmetric_inputs(int n, bool f32) {
  // x[n] = x[p - n]: every Im X[k] is +0.0. x[n] = -x[p - n]: every real
  // part, Re X[0] included, is exactly s*x[0].
  std::mt19937 gen(n * 5 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial % 2 ? 0 : 3);
    const bool anti = trial % 2;
    for (int i = 1; i <= n / 2; ++i) x[n - i] = anti ? -x[i] : x[i];
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double v = f32 ? static_cast<double>(static_cast<float>(x[0]) * static_cast<float>(s)) : x[0] * s;
      for (int k = 0; k <= n / 2; ++k) {
        if (anti) {
          EXPECT_TRUE(same_bits(y[2 * k], v)) << "Re X[" << k << "], flag " << flag << ", trial " << trial;
        } else {
          EXPECT_TRUE(positive_zero(y[2 * k + 1])) << "Im X[" << k << "], flag " << flag << ", trial " << trial;
        }
      }
    }
  }
}

inline void negated_outputs_are_never_negative_zero(int n, bool f32) {
  // The outputs stored as 0 - s*v are +0.0 wherever s*v is a zero of
  // either sign: inputs of signed zeros make many of them zero.
  std::mt19937 gen(n * 11 + f32);
  for (int trial = 0; trial < 200; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 2 + trial % 2);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int k : forms(n).negated_im)
        EXPECT_FALSE(y[2 * k + 1] == 0 && std::signbit(y[2 * k + 1])) << "Im X[" << k << "], trial " << trial;
    }
  }
}

inline void flags_scale_the_flag_2_outputs_by_the_stored_scale(int n, bool f32) {
  // Flags 2 and 8 give the same bits. Flags 1 and 4: every output of 64f,
  // and every output of 32f that is not scaled in double, is the flag-2
  // output v (or, where stored 0 - s*v, the negation of v) times the stored
  // scale, rounded once.
  std::mt19937 gen(n + 100 * f32);
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial % 4 == 2 ? 0 : trial);
    const std::vector<double> two = ccs(n, f32, x, 2);
    EXPECT_TRUE(qfxtest::bits_equal(two, ccs(n, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        const bool im = c % 2, neg = im && listed(forms(n).negated_im, c / 2);
        if (c == 1 || (f32 && im && listed(forms(n).double_scaled_im, c / 2))) continue;
        double want;
        if (f32) {
          const float s = scale<float>(n, flag), v = neg ? -static_cast<float>(two[c]) : static_cast<float>(two[c]);
          want = neg ? 0.0f - v * s : v * s;
        } else {
          const double s = scale<double>(n, flag), v = neg ? -two[c] : two[c];
          want = neg ? 0.0 - v * s : v * s;
        }
        EXPECT_TRUE(same_bits(y[c], want)) << "element " << c << ", flag " << flag << ", trial " << trial;
      }
    }
  }
}

inline void impulse_at_x1_gives_the_roots_of_unity(int n, bool f32) {
  std::vector<double> x(n, 0.0);
  x[1] = 1.0;
  for (int32_t flag : {2, 4}) {
    const std::vector<double> y = ccs(n, f32, x, flag);
    const long double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    for (int k = 0; k <= n / 2; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, n, -1) * s;
      const double tol = f32 ? 2e-7 : 2e-15;
      EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "], flag " << flag;
      EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "], flag " << flag;
    }
  }
}

inline void in_place_gives_the_same_bits(int n, bool f32) {
  std::mt19937 gen(n * 3 + f32);
  const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 0);
  for (Fmt f : kFormats) {
    const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
    void* fn = qfxtest::export_address(name);
    ASSERT_NE(fn, nullptr) << name;
    const std::vector<double> apart = run(f, n, f32, x, 4).raw;
    const int size = qfxtest::packed_scalars(f, n);
    std::vector<double> got(size);
    if (f32) {
      std::vector<float> buf(n + 1, 0.0f);
      for (int i = 0; i < n; ++i) buf[i] = static_cast<float>(x[i]);
      EXPECT_EQ(reinterpret_cast<Fn32>(fn)(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      for (int i = 0; i < size; ++i) got[i] = buf[i];
    } else {
      std::vector<double> buf(x);
      buf.push_back(0.0);
      EXPECT_EQ(reinterpret_cast<Fn64>(fn)(buf.data(), buf.data(), 4), QFX_STATUS_OK);
      for (int i = 0; i < size; ++i) got[i] = buf[i];
    }
    EXPECT_TRUE(qfxtest::bits_equal(apart, got)) << name;
  }
}

// ---------------------------------------------------------------- constant inputs

// ---------------------------------------------------------------- length 58

// ---------------------------------------------------------------- constants

// The kernel spectrum of p for g and g^-1 in long double: B[k] = sum over q
// of exp(-2*pi*i*g^-q/p) * exp(-2*pi*i*q*k/(p-1)), each angle reduced
// exactly.
inline qfxtest::Cx spectrum(int p, int ginv, int k) {
  const int L = p - 1;
  qfxtest::Cx sum = 0;
  long gq = 1;
  for (int q = 0; q < L; ++q, gq = gq * ginv % p) sum += qfxtest::root(L * gq + p * q * k % (p * L), p * L, -1);
  return sum;
}

// A printed constant against the exact value of its formula: `ulps` units
// in the last place from the nearest double.
inline void expect_printed(double printed, long double exact, int ulps, const std::string& what) {
  const double nearest = static_cast<double>(exact);
  double want = nearest;
  for (int u = ulps; u > 0; --u) want = std::nextafter(want, 2.0);
  for (int u = ulps; u < 0; ++u) want = std::nextafter(want, -2.0);
  EXPECT_EQ(printed, want) << what << ": exact " << static_cast<double>(exact);
}

// The checks of 17, 19, 23 and 29, registered by each length's file.
#define QFX_RADER_WINOGRAD_STEPS(N)                                                         \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepBitForBit,                          \
                          models.expect_every_output(N, f32))                               \
  QFX_EACH_PRECISION_CASE(N, ImpulsesAndZeros, impulses_and_zeros(N, f32))                  \
  QFX_EACH_PRECISION_CASE(N, SymmetricAndAntisymmetricInputs,                               \
                          symmetric_and_antisymmetric_inputs(N, f32))                       \
  QFX_EACH_PRECISION_CASE(N, NegatedOutputsAreNeverNegativeZero,                            \
                          negated_outputs_are_never_negative_zero(N, f32))                  \
  QFX_EACH_PRECISION_CASE(N, FlagsScaleTheFlag2OutputsByTheStoredScale,                     \
                          flags_scale_the_flag_2_outputs_by_the_stored_scale(N, f32))       \
  QFX_EACH_PRECISION_CASE(N, ImpulseAtX1GivesTheRootsOfUnity,                               \
                          impulse_at_x1_gives_the_roots_of_unity(N, f32))                   \
  QFX_EACH_PRECISION_CASE(N, InPlaceGivesTheSameBits, in_place_gives_the_same_bits(N, f32))

}  // namespace

#endif
