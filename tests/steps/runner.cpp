// The one runner of a family's written steps: every case that the family's
// tests/steps/<family>/length_NN.cpp files register, one test each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "steps.h"

namespace {

using qfxtest::steps::Case;

class WrittenSteps : public ::testing::TestWithParam<Case> {};

TEST_P(WrittenSteps, Follow) { GetParam().run(); }

INSTANTIATE_TEST_SUITE_P(QFX_STEPS_FAMILY, WrittenSteps, ::testing::ValuesIn(qfxtest::steps::registry()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Length" + std::to_string(info.param.length) + "_" + info.param.name;
                         });

TEST(WrittenStepsTable, EveryLengthHasCasesAndEveryCaseOneName) {
  std::set<std::string> names;
  for (const Case& c : qfxtest::steps::registry()) {
    EXPECT_GT(c.length, 0) << c.name;
    EXPECT_TRUE(names.insert(std::to_string(c.length) + c.name).second) << "registered twice: " << c.name;
  }
  EXPECT_FALSE(names.empty());
}

}  // namespace
