// The real forward kernels of length 46: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(46)

QFX_STEPS(46, QuarterTurns) {
  expect_quarter_turns({46, 23, 2});
}

QFX_STEPS(46, ConstantInputAtFlag4) { expect_flag4_bin_zero(Dc{46, 6.782329983125268, 6.78233f}); }

// Length 46: the 23-point module leaves rounding residues for a constant
// column. All ones: 46 in Re X[0], residues in the real parts of the even
// bins 2 to 22 (the sum column), +0.0 elsewhere; the alternating input:
// 46 in Re X[23], residues in the real parts of the odd bins 1 to 21 (the
// difference column), +0.0 elsewhere. An impulse x[1] gives s and -s
// exactly in Re X[0] and Re X[23].
QFX_STEPS(46, ConstantResidues) {
  const int n = 46;
  for (bool f32 : {true, false}) {
    const std::string what = f32 ? "46 32f" : "46 64f";
    std::vector<double> alt(n);
    for (int i = 0; i < n; ++i) alt[i] = i % 2 ? -1.0 : 1.0;
    struct Input {
      std::vector<double> x;
      int parity;  // the bins holding residues: k % 2 == parity
    };
    for (const Input& in : {Input{std::vector<double>(n, 1.0), 0}, Input{alt, 1}}) {
      const std::vector<double> X = run(Fmt::CCS, n, f32, in.x, 2);
      const int full = in.parity == 0 ? 0 : n / 2;
      for (int k = 0; k <= n / 2; ++k) {
        const double re = X[2 * k];
        if (k == full) {
          EXPECT_TRUE(same_bits(46.0, re)) << what << " parity " << in.parity << " Re X[" << k << "]";
        } else if (k % 2 == in.parity) {
          EXPECT_TRUE(std::fabs(re) >= 8e-18 && std::fabs(re) <= 7.4e-16)
              << what << " parity " << in.parity << " residue Re X[" << k << "] = " << re;
        } else {
          EXPECT_TRUE(same_bits(0.0, re)) << what << " parity " << in.parity << " Re X[" << k << "]";
        }
        EXPECT_TRUE(same_bits(0.0, X[2 * k + 1])) << what << " parity " << in.parity << " Im X[" << k << "]";
      }
    }
    for (int32_t flag : kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      std::vector<double> x(n, 0.0);
      x[1] = 1.0;
      const std::vector<double> X = run(Fmt::CCS, n, f32, x, flag);
      EXPECT_TRUE(same_bits(s, X[0])) << what << " flag " << flag << " x[1] Re X[0]";
      EXPECT_TRUE(same_bits(-s, X[n])) << what << " flag " << flag << " x[1] Re X[23]";
    }
  }
}

}  // namespace
