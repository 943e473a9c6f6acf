// Complex DFT of length 23: the single-precision kernel (the kernel of 22,
// then its stages reversed) and RaderWinograd_23 in double precision against
// their written steps, bit for bit.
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
#include "rader_winograd_module.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_frame.h"

namespace {

// Second inner DFT of 23, GoodThomas_11x2: the 11-point modules with the
// root w11^2 over k2 on Y[(11*c + 2*k2) mod 22], c = 0, 1, then
// Z[2*m2 mod 22], Z[(2*m2 + 11) mod 22] = V0[m2] +- V1[m2].
std::vector<Cx<float>> second_11x2(const std::vector<Cx<float>>& Y) {
  qfxtest::rader23::Eleven<float> V[2];
  for (int c = 0; c < 2; ++c) {
    Cx<float> y[11];
    for (int k2 = 0; k2 < 11; ++k2) y[k2] = Y[(11 * c + 2 * k2) % 22];
    V[c] = qfxtest::rader23::eleven_point(y);
  }
  std::vector<Cx<float>> Z(22);
  for (int m2 = 0; m2 < 11; ++m2) {
    Z[(2 * m2) % 22] = V[0].output(2, m2) + V[1].output(2, m2);
    Z[(2 * m2 + 11) % 22] = V[0].output(2, m2) - V[1].output(2, m2);
  }
  return Z;
}

std::vector<Cx<float>> single23_steps(const std::vector<Cx<float>>& x, bool inverse) {
  return rader_single(x, 5, inverse, second_11x2);
}

QFX_STEPS(23, Single23IsTheKernelOf22ThenItsStagesReversed) { check_steps<float>(23, single23_steps); }
// RaderWinograd_23 as written, with the signed multipliers of the inverse
// table (the forward kernel: the difference channel's of the other sign).
std::vector<Cx<double>> double23_steps(const std::vector<Cx<double>>& x, bool inverse) {
  typedef Cx<double> C;
  const double al[5] = {0.04453017869194607, 0.37256465572342584, 0.1664104262200474, -0.005134227435360646,
                        0.4300007996022861};
  const double be[5] = {0.43370463199482034, 0.22644695169903334, 0.4029766924691319, -0.43595445213547385,
                        -0.07198581089002037};
  const double ga[5] = {-0.028555549440596593, 0.17583093692664623, 0.43594373606982356, 0.27718353274096963,
                        0.06955203016683642};
  const double de[5] = {-0.435048532033203, 0.39895629616237027, -0.005975249750696168, -0.33652924658242556,
                        0.4304011613922187};
  const double sd = inverse ? 1 : -1;
  const double k1 = 0.527221112864967, l1 = 0.4025393125514894, k2 = 0.4140324199662142, l2 = 0.5182443007085755;
  const double m1 = 0.5082556049431003, n1 = 0.4262349587304204, m2 = 0.635213297150478, n2 = 0.19106037559687397;
  // The same values as the module's signed spectrum parts: the even bins 2k
  // (al, be), the odd bins 11 - 2k (-sd*ga, sd*de), the bin 11 and the
  // inner 11-point module's bins 2, 4 (k, l), 3 (m1, n1) and 1 (n2, -m2).
  qfxtest::rader23::Rw23Consts c{};
  for (int k = 1; k <= 5; ++k) {
    c.R[2 * k] = al[k - 1], c.T[2 * k] = be[k - 1];
    c.R[11 - 2 * k] = -(sd * ga[k - 1]), c.T[11 - 2 * k] = sd * de[k - 1];
  }
  c.I11 = sd * 0.21799234196875997;
  c.inner = {{0, n2, k1, m1, k2}, {0, -m2, l1, n1, l2}, -0.33166247903554, 1};
  C u[11], v[11];
  for (int j = 0; j < 11; ++j) {
    const long n = power_mod(2, j, 23);
    u[j] = x[n] + x[23 - n];
    v[j] = x[n] - x[23 - n];
  }
  const qfxtest::rader23::Core23 o = qfxtest::rader23::core23(c, x[0], u, v);
  std::vector<C> X(23);
  X[0] = x[0] + o.y0;
  for (int m = 0; m < 11; ++m) {
    const long n = power_mod(2, m, 23);
    X[n] = plus_i(o.zu[m], o.zv[m]);
    X[23 - n] = minus_i(o.zu[m], o.zv[m]);
  }
  return X;
}

QFX_STEPS(23, Double23FoldsThroughTwoElevenPointChannels) { check_steps<double>(23, double23_steps); }

}  // namespace
