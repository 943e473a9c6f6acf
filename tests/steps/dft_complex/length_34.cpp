// Complex DFT of length 34: the forward kernels (GoodThomas_2x17 over RaderWinograd_17)
// against their written steps, bit for bit.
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
#include "power_mod.h"
#include "qfxsyn.h"
#include "scale.h"
#include "steps.h"
#include "rader_factor.h"

namespace {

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
QFX_STEPS(34, FollowsItsWrittenSteps) {
  check_written_steps<float>(34, written_34<float>);
  check_written_steps<double>(34, written_34<double>);
}

}  // namespace
