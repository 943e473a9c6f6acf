// The real forward kernels of length 9 (CooleyTukey 3 x 3): the exact values
// of special inputs, the stated value of flag 1, and every output against
// the written steps and rounding points, bit for bit.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cooley_tukey.h"
#include "steps.h"

namespace {

QFX_COOLEY_TUKEY_REAL_FORWARD_STEPS(9)

QFX_STEPS(9, ConstantInputLeavesOnlyX0) { constant_input_leaves_only_x0(9); }

// x[0] = 1 at flag 1: 1/9 as a float.
QFX_STEPS(9, OnlyX0GivesTheStatedValue) {
  std::vector<double> x9(9, 0.0);
  x9[0] = 1.0;
  EXPECT_EQ(ccs(9, true, x9, 1)[8], 0.1111111119389534);
}

// The length-9 computation as written, in element type T: DirectSymmetric_3_R
// on the groups, the twiddles w9 and w9^2, DirectSymmetric_3_R on column 0
// (its Q and R scaled in double when `double_scale`), the complex
// DirectSymmetric_3 on column 1. Returns the CCS array.
template <class T>
std::vector<double> length9(const std::vector<double>& xin, double s_in, bool double_scale) {
  const double h = 0.5, c3 = 0.8660254037844386, c1 = 0.766044443118978, s1 = 0.6427876096865394,
               c2 = 0.17364817766693036, s2 = 0.984807753012208;
  auto D = [](T v) { return static_cast<double>(v); };
  auto R = [](double v) { return static_cast<T>(v); };
  const T s = static_cast<T>(s_in);
  std::vector<T> x(xin.begin(), xin.end());
  T P[3], Q[3], Rr[3];
  for (int c = 0; c < 3; ++c) {
    const T a = x[c + 3] + x[c + 6], b = x[c + 3] - x[c + 6];
    P[c] = x[c] + a;
    Q[c] = R(D(x[c]) - h * D(a));
    Rr[c] = R(c3 * D(b));
  }
  // V_c = (Q_c - i*R_c) * w9^c.
  const T vr[3] = {Q[0], R(c1 * D(Q[1]) - s1 * D(Rr[1])), R(c2 * D(Q[2]) - s2 * D(Rr[2]))};
  const T vi[3] = {-Rr[0], R(-(c1 * D(Rr[1])) - s1 * D(Q[1])), R(-(c2 * D(Rr[2])) - s2 * D(Q[2]))};
  T y[10];
  // Column 0.
  const T a = P[1] + P[2], b = P[1] - P[2];
  y[0] = (P[0] + a) * s;
  y[1] = 0;
  if (double_scale) {
    y[6] = R((D(P[0]) - h * D(a)) * D(s));
    y[7] = R(0.0 - D(s) * (c3 * D(b)));
  } else {
    y[6] = R(D(P[0]) - h * D(a)) * s;
    y[7] = T(0) - s * R(c3 * D(b));
  }
  // Column 1.
  const T Sr = vr[1] + vr[2], Si = vi[1] + vi[2], Dr = vr[1] - vr[2], Di = vi[1] - vi[2];
  const T Mr = R(D(vr[0]) - h * D(Sr)), Mi = R(D(vi[0]) - h * D(Si));
  const T Tr = R(c3 * D(Dr)), Ti = R(c3 * D(Di));
  y[2] = (vr[0] + Sr) * s;
  y[3] = (vi[0] + Si) * s;  // Z[1]
  y[8] = (Mr + Ti) * s;
  y[9] = (Mi - Tr) * s;  // Z[4] = M - i*T
  y[4] = (Mr - Ti) * s;
  y[5] = -(Mi + Tr) * s;  // Z[2] = conj(M + i*T)
  return std::vector<double>(y, y + 10);
}

QFX_STEPS(9, Length9FollowsItsStepsAndRoundingPointsBitForBit) {
  std::mt19937 gen(9);
  int single_scale_differs = 0;
  for (bool f32 : {false, true})
    for (int trial = 0; trial < 1000; ++trial) {
      const std::vector<double> x = random_input(9, f32, gen);
      for (int32_t flag : {1, 2, 4}) {
        const double s = scale(9, f32, flag);
        const std::vector<double> y = ccs(9, f32, x, flag);
        const std::vector<double> want = f32 ? length9<float>(x, s, true) : length9<double>(x, s, true);
        for (int i = 0; i < 10; ++i)
          ASSERT_TRUE(same_bits(y[i], want[i]) || (y[i] == 0.0 && want[i] == 0.0))
              << (f32 ? "32f" : "64f") << " element " << i << " flag " << flag << ": " << y[i] << " vs " << want[i];
        if (f32 && flag != 2) {
          const std::vector<double> single = length9<float>(x, s, false);
          single_scale_differs += !same_bits(single[6], y[6]);
        }
      }
    }
  // Rounding Re X[3] before its scale would change the last bit for some inputs.
  EXPECT_GT(single_scale_differs, 0);
}

}  // namespace
