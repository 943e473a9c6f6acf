// The written steps of the complex RaderWinograd_23 module in double
// precision, every operation rounded once, on StepCx values: the pair fold,
// the two DirectSymmetric_11 modules on the pair sums and differences, the
// products with the 23-point kernel spectrum, and the two RaderWinograd_11
// modules (each through four DirectSymmetric_5) up to the module's output
// pairs. The multipliers are passed in with their signs, so that one body
// serves the kernel of length 23 in both directions and the modules of the
// kernels of length 47 (the root w23^2, the root w23^-1 entered after its
// fold, the inner modules with the root w11^2). The DirectSymmetric_11
// module is also the 11-point stage of the single-precision kernel of 23.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_WINOGRAD_MODULE_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_WINOGRAD_MODULE_H

#include <cstdlib>

#include "complex_kernels.h"
#include "power_mod.h"

namespace qfxtest {
namespace rader23 {

using Cd = StepCx<double>;

using qfxtest::power_mod;

// The 11-point module of the kernel of 22 (DirectSymmetric_11 with its
// sums in the kernel's order, every difference d_j = y_j - y_(11-j)): Y0,
// the cosine sums A_k and the sine sums B_k; output k of the root w11^r.
template <class T>
struct Eleven {
  StepCx<T> y0, A[6], B[6];
  StepCx<T> output(int r, int k) const {
    const int j = (r * k) % 11;
    if (j == 0) return y0;
    return 2 * j < 11 ? minus_i(A[j], B[j]) : plus_i(A[11 - j], B[11 - j]);
  }
};
template <class T>
Eleven<T> eleven_point(const StepCx<T>* y) {
  T c[6], s[6];
  const char* cs[2][5] = {
      {"0.841253519", "0.415415019", "0.142314836", "0.654860735", "0.959492981"},
      {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514", "0.6548607339452851", "0.9594929736144974"}};
  const char* sn[2][5] = {
      {"0.540640831", "0.909631968", "0.989821434", "0.755749583", "0.281732559"},
      {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327", "0.7557495743542583", "0.28173255684142967"}};
  const int w = sizeof(T) == 4 ? 0 : 1;
  for (int m = 1; m <= 5; ++m) {
    c[m] = static_cast<T>(std::strtod(cs[w][m - 1], nullptr));
    s[m] = static_cast<T>(std::strtod(sn[w][m - 1], nullptr));
  }
  StepCx<T> t[6], d[6];
  for (int j = 1; j <= 5; ++j) {
    t[j] = y[j] + y[11 - j];
    d[j] = y[j] - y[11 - j];
  }
  Eleven<T> m;
  m.y0 = y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2]))));
  m.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  m.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  m.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  m.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  m.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  m.B[1] = s[5] * d[5] + s[1] * d[1] + s[3] * d[3] + (s[4] * d[4] + s[2] * d[2]);
  m.B[2] = -(s[5] * d[3] - (s[2] * d[1] - s[1] * d[5]) + s[3] * d[4] - s[4] * d[2]);
  m.B[3] = s[3] * d[1] + s[4] * d[5] - s[2] * d[3] + s[1] * d[4] - s[5] * d[2];
  m.B[4] = s[5] * d[4] + (s[4] * d[1] - (s[2] * d[5] - s[1] * d[3])) - s[3] * d[2];
  m.B[5] = s[3] * d[5] + s[5] * d[1] + s[4] * d[3] - s[2] * d[4] - s[1] * d[2];
  return m;
}

// The multipliers of a RaderWinograd_11 (generator 2) of the spectrum B11 of
// its kernel, signed: R[k], T[k] = 2 Re B11[k]/10, 2 Im B11[k]/10 (k = 1 .. 4),
// I5 = Im B11[5]/10; `rot` the rotation s of the root w11^s (its output n''
// is the plain module's output s*n'' mod 11).
struct Rw11Consts {
  double R[5], T[5], I5;
  int rot;
};

// The multipliers of a RaderWinograd_23 (generator 5), signed: R[K], T[K] =
// 2 Re B[K]/22, 2 Im B[K]/22 (K = 1 .. 10), I11 = Im B[11]/22, and those of
// its inner modules.
struct Rw23Consts {
  double R[11], T[11], I11;
  Rw11Consts inner;
};

// The DirectSymmetric_5 constants cos(2*pi/5), |cos(4*pi/5)|, sin(2*pi/5),
// sin(4*pi/5); 1/10, 1/22.
constexpr double kC5a = 0.30901699437494745, kC5b = 0.8090169943749475, kS5a = 0.9510565162951535,
                 kS5b = 0.5877852522924731, kTenth = 0.1, kInv22 = 1.0 / 22;

// DirectSymmetric_5 on z[0 .. 4]: Y0, the cosine sums o[1], o[2] and the
// sine sums o[3], o[4].
inline void five(const Cd* z, Cd* o) {
  const Cd g1 = z[1] + z[4], d1 = z[1] - z[4], g2 = z[2] + z[3], d2 = z[2] - z[3];
  o[0] = z[0] + (g1 + g2);
  o[1] = z[0] + kC5a * g1 - kC5b * g2;
  o[2] = z[0] - kC5b * g1 + kC5a * g2;
  o[3] = kS5a * d1 + kS5b * d2;
  o[4] = kS5b * d1 - kS5a * d2;
}
// The inverse DirectSymmetric_5 from u0 and the pairs (a1, b1), (a2, b2).
inline void five_h(Cd u0, Cd a1, Cd a2, Cd b1, Cd b2, Cd* z) {
  const Cd Cc = kC5a * a1 - kC5b * a2 + u0, D = u0 - kC5b * a1 + kC5a * a2, U = kS5a * b1 + kS5b * b2,
           V = kS5b * b1 - kS5a * b2;
  z[0] = a1 + a2 + u0, z[1] = Cc - U, z[2] = D - V, z[3] = D + V, z[4] = Cc + U;
}

// RaderWinograd_11 in its inverse form: d and the pairs (ck[k],
// sk[k]) of the bins of the length-22 product (k = 1 .. 5, in the 23-point
// module's labels); out[n] in the labels of the plain root.
inline void eleven_h(const Rw11Consts& e, Cd d, const Cd* ck, const Cd* sk, Cd* out) {
  const int ka[5] = {1, 2, 4, 3, 5};
  Cd Cz[5], Sz[5], Ch[5], Sh[5];
  for (int a = 0; a < 5; ++a) {
    Cz[a] = ck[ka[a]];
    Sz[a] = a == 1 ? -sk[ka[a]] : sk[ka[a]];
  }
  five(Cz, Ch);
  five(Sz, Sh);
  Cd own[11];
  own[0] = d + Ch[0];
  const Cd e0 = d - kTenth * Ch[0], g0 = -e.I5 * Sh[0];
  // The even bins 2 and 4 from the cosine half, the odd bins 3 and 1 from
  // the sine half.
  const Cd r1 = e.R[2] * Ch[1] + e.T[2] * Ch[3], t1 = e.R[2] * Ch[3] - e.T[2] * Ch[1];
  const Cd r2 = e.R[4] * Ch[2] + e.T[4] * Ch[4], t2 = e.R[4] * Ch[4] - e.T[4] * Ch[2];
  const Cd r1p = -(e.R[3] * Sh[3]) - e.T[3] * Sh[1], t1p = e.R[3] * Sh[1] - e.T[3] * Sh[3];
  const Cd r2p = -e.T[1] * Sh[2] - e.R[1] * Sh[4], t2p = -e.T[1] * Sh[4] + e.R[1] * Sh[2];
  Cd op[5], om[5];
  five_h(e0 + g0, r1 + r1p, r2 + r2p, t1 + t1p, t2 + t2p, op);
  five_h(e0 - g0, r1 - r1p, r2 - r2p, t1 - t1p, t2 - t2p, om);
  for (int b = 0; b < 10; ++b) {
    // A pointer, not a conditional of the two arrays: GCC's bounds
    // instrumentation indexes such a conditional from the wrong array.
    const Cd* half = b % 2 == 0 ? op : om;
    own[power_mod(2, b, 11)] = half[b % 5];
  }
  out[0] = own[0];
  for (int n = 1; n < 11; ++n) out[n] = own[power_mod(6, e.rot - 1, 11) * n % 11];
}

// The module up to its output pairs from the base x0, the pair sums u[j]
// and differences v[j] of the pairs 2^j, 23 - 2^j (j = 0 .. 10): Y0 = the
// sum of the u, and for m = 0 .. 10 the parts (zu, zv) of the pair of 2^m,
// X[2^m] = zu + i*zv and X[23 - 2^m] = zu - i*zv.
struct Core23 {
  Cd y0, zu[11], zv[11];
};
inline Core23 core23(const Rw23Consts& c, Cd x0, const Cd* u, const Cd* v) {
  // The two DirectSymmetric_11: output k (k = 1 .. 5) is the bin 2k of the
  // sums and the bin 2k + 11 (the mirror of 11 - 2k) of the differences.
  auto eleven = [](const Cd* w, Cd& W0, Cd* Rk, Cd* Ik) {
    const Eleven<double> m = eleven_point(w);
    W0 = m.y0;
    for (int k = 1; k <= 5; ++k) {
      const int j = (2 * k) % 11;
      Rk[k] = j <= 5 ? m.A[j] : m.A[11 - j];
      Ik[k] = j <= 5 ? m.B[j] : -m.B[11 - j];
    }
  };
  Cd U0, V0, Ru[6], Iu[6], Rv[6], Iv[6];
  eleven(u, U0, Ru, Iu);
  eleven(v, V0, Rv, Iv);
  // The products L = R*G + T*H and M = R*H - T*G of each bin pair (held as
  // P = L, Q = -M), the odd bins with G = Rv and H = -Iv.
  Cd P[6], Q[6], Pd[6], nPd[6], Qd[6];
  for (int k = 1; k <= 5; ++k) {
    const int K = 2 * k, Kd = 11 - 2 * k;
    P[k] = c.R[K] * Ru[k] + c.T[K] * Iu[k];
    Q[k] = c.T[K] * Ru[k] - c.R[K] * Iu[k];
    Pd[k] = -c.R[Kd] * Rv[k] + c.T[Kd] * Iv[k];
    Qd[k] = c.T[Kd] * Rv[k] + c.R[Kd] * Iv[k];
    nPd[k] = -Pd[k];
  }
  Cd zu[11], zv[11];
  eleven_h(c.inner, x0 - kInv22 * U0, P, Q, zu);
  eleven_h(c.inner, c.I11 * V0, Qd, nPd, zv);
  Core23 o;
  o.y0 = U0;
  for (int m = 0; m < 11; ++m) o.zu[m] = zu[(2 * m) % 11], o.zv[m] = zv[(2 * m) % 11];
  return o;
}

}  // namespace rader23
}  // namespace qfxtest

#endif
