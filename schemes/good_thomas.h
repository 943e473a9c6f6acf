// GoodThomas: prime-factor decomposition N = N1*N2 (coprime) without
// twiddle factors. Input n = (N2*n1 + N1*n2) mod N; stage 1 runs, for each
// n2, a module of length N1 with the root w_N1^N2 on n1 = 0..N1-1; stage 2
// runs, for each output k1 of stage 1, a module of length N2 with the root
// w_N2^N1 over n2; output k2 of the stage-2 module k1 is
// X[(N2*k1 + N1*k2) mod N].
//
// The single-precision forms (FourLaneSplit) of the lengths 6, 10 and 12 are
// written here once; the single-precision Rader kernels of 7, 11 and 13 run
// them as their first inner DFT (on the inputs in Rader order) and the same
// modules with the stages reversed as their second. A form takes the element
// index of each of its inputs and returns its output vectors together with
// the bin each lane holds.
#ifndef QFX_SCHEMES_GOOD_THOMAS_H
#define QFX_SCHEMES_GOOD_THOMAS_H

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// Input index of (n1, n2) and output index of (k1, k2) under Good's map.
inline int good_index(int n1, int n2, int N1, int N2) { return (N2 * n1 + N1 * n2) % (N1 * N2); }

// A four-lane constant with the same value in every lane.
TableEntry lanes4(const std::string& name, float v);

// Names of the single-precision module constants (four equal lanes each).
struct GoodThomasConsts32 {
  std::string half, sin3;              // 3-point: 1/2, sin(pi/3)
  std::string cos1, cos2, sin1, sin2;  // 5-point: cos(2pi/5), cos(pi/5), sin(2pi/5), sin(pi/5)
};

// ------------------------------------------------------------ first forms

// GoodThomas_2x3 (N = 6): 2-point modules in lanes 0..2 on the inputs
// (y0, y3), (y2, y5), (y4, y1); a transpose into rows
// (sum_j, diff_j, 0, 0); 3-point modules with the root w3^2 per lane.
// Bins: (0 | 3), (2 | 5), (4 | 1).
LaneBins good_thomas_2x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);

// GoodThomas_5x2 (N = 10): 5-point modules (root w5^2) in lanes 0 and 1 on
// (e0, e2, e4, e6, e8) and (e5, e7, e9, e1, e3); a transpose; 2-point modules
// of k1 = 0..3 in one pair of vectors and of k1 = 4 in lane 0 of a second.
// Bins: (0, 2, 4, 6), (8), (5, 7, 9, 1), (3).
LaneBins good_thomas_5x2_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);

// GoodThomas_4x3 (N = 12): 4-point modules (root +i) in lanes 0..2 on
// (e0, e3, e6, e9), (e4, e7, e10, e1), (e8, e11, e2, e5); a transpose;
// 3-point modules (root w3) in lanes 0..3. Bins: (0, 3, 6, 9),
// (4, 7, 10, 1), (8, 11, 2, 5).
LaneBins good_thomas_4x3_f32(FourLane& F, const LaneSource& in, const GoodThomasConsts32& c);

// ------------------------------------------------------------ reversed forms

// The stages of a first form in the reverse order, on vectors laid out as
// that form's outputs (Y in the lanes of its bins). Bins of the result are
// the output indices m of the forward DFT of length N over Y.

// GoodThomas_3x2: 3-point modules (root w3^2) in lanes 0 and 1 of the three
// vectors; a transpose into two vectors whose lanes 0..2 hold the module
// outputs; 2-point modules across them. Bins: (0, 2, 4) and (3, 5, 1).
LaneBins good_thomas_3x2_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c);

// GoodThomas_2x5: 2-point modules lane by lane on the vector pairs
// (y[0], y[2]) and (y[1], y[3]); a transpose into the five inputs of two
// 5-point modules (root w5^2; lane 0 the sums, lane 1 the differences).
// Bins: (2*k2 | 5 + 2*k2) mod 10 for the output vector k2.
LaneBins good_thomas_2x5_f32(FourLane& F, const std::array<V4, 4>& y, const GoodThomasConsts32& c);

// GoodThomas_3x4: 3-point modules (root w3) in lanes 0..3; a transpose;
// 4-point modules (root +i) over the lanes. Bins: (4*k1 + 3*k2) mod 12 in
// lane k1 of the output vector k2.
LaneBins good_thomas_3x4_f32(FourLane& F, const std::array<V4, 3>& y, const GoodThomasConsts32& c);

// ------------------------------------------------------------ double forms

// GoodThomas_2x3 in RealCoefficientForm: 2-point modules on (x0, x3),
// (x2, x5), (x4, x1), then DirectSymmetric_3 (root w3^2, i*Q from the
// signed pair) on the sums and on the differences. Outputs in natural order
// for the direction's root. consts: half, isin = (-sin(pi/3), +sin(pi/3)).
std::vector<CVal> good_thomas_2x3_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& isin, Direction dir);

// GoodThomas_5x2 with RaderWinograd_5 modules (root w5^2) on (x0, x2, x4, x6,
// x8) and (x5, x7, x9, x1, x3) and a 2-point stage on like values, the
// products by i last, one per output pair. Forward outputs, natural order.
std::vector<CVal> good_thomas_5x2_f64(ComplexLayout& L, const std::vector<CVal>& x, const Winograd5Consts& c);

// GoodThomas_3x4: DirectSymmetric_3 (root w3, Q with real coefficients) on
// (x0, x4, x8), (x3, x7, x11), (x6, x10, x2), (x9, x1, x5); the 4-point
// stage (root +i) on like values, one product by i per output pair.
// Forward outputs, natural order. consts: half, sin = sin(pi/3).
std::vector<CVal> good_thomas_3x4_f64(ComplexLayout& L, const std::vector<CVal>& x, const std::string& half,
                                      const std::string& sin);

}  // namespace qfxgen

#endif
