// Real inverse DFT of length 7 from CCS, Pack and Perm: DirectSymmetric_7_H.
// a_k = 2*r_k, b_k = 2*i_k; for each pair n, 7 - n the cosine part t_n (with
// r0) and the sine part u_n, x[n] = (t_n - u_n)*s, x[7-n] = (t_n + u_n)*s.
// The CCS kernels take the bin terms in the order 1, 3, 2, the Pack and Perm
// kernels in the order 1, 2, 3, so their results may differ in the last
// bits. In 32f each t_n and u_n is one step. Table: 2.0, C1, C2, C3, S1, S2,
// S3 (magnitudes of cos and sin of 2*pi*j/7), the scale values.
#include <cmath>

#include "algebra/kernel.h"
#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 7) {
  RealKernel K(Family::RealInverse, fmt, 7, p, QFX_RECIPE, "DirectSymmetric_7_H");
  real_inverse_table(K, {TableConstant{"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         TableConstant{"C2", std::fabs(cos2pi_f64(2, 7)), "0.2225209339563144"},
                         TableConstant{"C3", std::fabs(cos2pi_f64(3, 7)), "0.9009688679024191"},
                         TableConstant{"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         TableConstant{"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                         TableConstant{"S3", sin2pi_f64(3, 7), "0.4338837391175581"}});
  const DirectSymmetricHOrder order =
      fmt == Format::CCS ? DirectSymmetricHOrder::Bins132 : DirectSymmetricHOrder::Bins123;
  const HermitianSpectrum Y = read_half_spectrum(K);
  store_real_outputs(K, direct_symmetric_h(K, Y, direct_symmetric_h_form(direct_symmetric_7_h_form(order))));
  return expect_inverse_counts(K.finish(), {24, 18, 6, 7, 10, 7, 6});
}
