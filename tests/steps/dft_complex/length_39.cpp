// Complex DFT of length 39: the forward kernels (GoodThomas_13x3 over RaderWinograd_13)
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
QFX_STEPS(39, FollowsItsWrittenSteps) {
  check_written_steps<float>(39, written_39<float>);
  check_written_steps<double>(39, written_39<double>);
}

}  // namespace
