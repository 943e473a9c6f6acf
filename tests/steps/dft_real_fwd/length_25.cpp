// The real forward kernels of length 25 (CooleyTukey 5 x 5): the exact
// values of special inputs, the stated value of flag 1, the residue that a
// constant leaves in column 0, and the real column against its forms.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cooley_tukey.h"
#include "steps.h"

namespace {

QFX_COOLEY_TUKEY_REAL_FORWARD_STEPS(25)

// x[0] = 1 at flag 1: 1/25 as a float.
QFX_STEPS(25, OnlyX0GivesTheStatedValue) {
  std::vector<double> x25(25, 0.0);
  x25[0] = 1.0;
  EXPECT_EQ(ccs(25, true, x25, 1)[24], 0.03999999910593033);
}

QFX_STEPS(25, ConstantInputOfLength25LeavesTheColumn0Residue) {
  // Re X[10] = ((7.5 - C2*15) + C1*15)*s: the products by C1 and C2 are
  // rounded by themselves and do not cancel; every other bin but X[0] is +0.
  struct Case {
    bool f32;
    int32_t flag;
    double re10;
  };
  const Case cases[] = {{false, 1, -3.552713678800501e-17},
                        {true, 1, static_cast<float>(-3.5527136e-17)},
                        {false, 2, -8.881784197001252e-16},
                        {true, 2, -8.881784197001252e-16}};
  for (const Case& c : cases) {
    const std::vector<double> y = ccs(25, c.f32, std::vector<double>(25, 1.5), c.flag);
    EXPECT_EQ(y[0], c.flag == 1 ? 1.5 : 37.5);
    EXPECT_TRUE(same_bits(y[20], c.re10)) << (c.f32 ? "32f" : "64f") << " flag " << c.flag << ": " << y[20];
    for (int i = 1; i < 26; ++i) {
      if (i == 20) continue;
      EXPECT_TRUE(positive_zero(y[i])) << "element " << i;
    }
  }
}

QFX_STEPS(25, RealColumnFollowsItsFormsAndIsScaledInDouble) {
  int single_scale_differs = 0;
  real_column_follows_its_forms(25, &single_scale_differs);
  // Rounding before the scale would change the last bit for some inputs.
  EXPECT_GT(single_scale_differs, 0);
}

}  // namespace
