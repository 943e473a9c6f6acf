// Real inverse DFT of length 5 from CCS, Pack and Perm: DirectSymmetric_5_H.
// a_k = 2*r_k, b_k = 2*i_k; x[0] = ((a1 + a2) + r0)*s;
// t1 = (c1*a1 - c2*a2) + r0, u1 = s1*b1 + s2*b2, x[1] = (t1 - u1)*s,
// x[4] = (t1 + u1)*s; t2 = (r0 - c2*a1) + c1*a2, u2 = s2*b1 - s1*b2,
// x[2] = (t2 - u2)*s, x[3] = (t2 + u2)*s. In 32f t1, u1, t2, u2 are the
// steps. Table: 2.0, c1, c2, s1, s2, the scale values.
#include <cmath>

#include "algebra/kernel.h"
#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 5) {
  RealKernel K(Family::RealInverse, fmt, 5, p, QFX_RECIPE, "DirectSymmetric_5_H");
  real_inverse_table(K, {TableConstant{"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         TableConstant{"c2", std::fabs(cos2pi_f64(2, 5)), "0.8090169943749475"},
                         TableConstant{"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
                         TableConstant{"s2", sin2pi_f64(2, 5), "0.5877852522924731"}});
  const HermitianSpectrum Y = read_half_spectrum(K);
  const DirectSymmetricHForm form = direct_symmetric_h_form(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                                            1, {}, direct_symmetric_5_lower_case());
  store_real_outputs(K, direct_symmetric_h(K, Y, form));
  return expect_inverse_counts(K.finish(), {12, 8, 4, 5, 8, 5, 4});
}
