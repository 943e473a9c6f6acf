// Complex DFT of length 25 (CooleyTukey_5x5): the impulse at five gives the
// 5-point module's constants.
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
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "call.h"

namespace {

QFX_STEPS(25, ImpulseAtFiveGivesTheModuleConstants) {
  for (bool f32 : {true, false})
    for (bool inverse : {false, true}) {
      // The stated doubles of cos(2pi/5), -cos(4pi/5), sin(2pi/5), sin(4pi/5);
      // the single-precision tables hold them rounded to float.
      auto v = [f32](double d) { return f32 ? static_cast<float>(d) : d; };
      const double c1 = v(0.30901699437494745), c2 = v(0.8090169943749475);
      const double s1 = v(0.9510565162951535), s2 = v(0.5877852522924731);
      const double sg = inverse ? -1 : 1;
      const double want[5][2] = {{1, 0}, {c1, -sg * s1}, {-c2, -sg * s2}, {-c2, sg * s2}, {c1, sg * s1}};
      std::vector<double> x(50, 0.0);
      x[10] = 1.0;
      const std::vector<double> y = call(25, inverse, f32, x, 8);
      for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(y[2 * k], want[k % 5][0]) << name(25, inverse, f32) << " " << k;
        EXPECT_EQ(y[2 * k + 1], want[k % 5][1]) << name(25, inverse, f32) << " " << k;
      }
    }
}

}  // namespace
