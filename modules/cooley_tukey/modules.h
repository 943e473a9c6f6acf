// The CooleyTukey modules that several kernels run, one file per length
// (modules/cooley_tukey/length_NN.cpp): the single-precision chains of the
// complex kernels that the single-precision Rader kernels run unscaled on
// values in registers as their inner DFTs (four_lane_cooley_tukey with the
// chain's `source` set to the values they hold), which then equal the
// kernels of those lengths at flag 2 bit for bit.
#ifndef QFX_MODULES_COOLEY_TUKEY_MODULES_H
#define QFX_MODULES_COOLEY_TUKEY_MODULES_H

#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// ---- length 18
// CooleyTukey_6x3 in single precision, run by the Rader kernel of 19.
// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_6x3_f32_constants.
FourLaneChain cooley_tukey_6x3_f32(Direction dir);
// The transform constants of the kernel of length 18 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_6x3_f32_constants(Direction dir);

// ---- length 40
// CooleyTukey_10x4 in single precision, run by the Rader kernel of 41 as the
// first inner DFT of its convolution (lane c of the first level takes input
// c + 4*j), which then equals the kernel of length 40 at flag 2 (forward)
// bit for bit. The chain never stores: its result is LaneBins, each lane's
// bin its output index.
// The chain with the root of direction `dir` (source unset: loads from src):
// GoodThomas_5x2 over the lanes c = 0..3 (x[c + 4j]), the full twiddle
// products w40^(+-c*k1) in the lane groups k1 = 0..3, 4..7 and 8, 9, and
// Butterflies_4 over c. Its modules and twiddle rows name the entries of
// cooley_tukey_10x4_f32_constants.
FourLaneChain cooley_tukey_10x4_f32(Direction dir);
// The transform constants of the kernel of length 40 in its table order:
// cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5); the twiddle rows of c = 2, 1,
// 3 for k1 = 0..3 and for k1 = 4..7 (cosines, then sines with the sign of
// the direction: -sin forward, +sin inverse); (1, 1, 0, 0); the rows of
// k1 = 8, 9.
std::vector<TableEntry> cooley_tukey_10x4_f32_constants(Direction dir);
// The chain's 5-point module, DirectSymmetric_5 on the entries cos_2pi5,
// cos_pi5, sin_2pi5 and sin_pi5 (C1 = cos(2pi/5), C2 = |cos(4pi/5)|,
// S1 = sin(2pi/5), S2 = sin(4pi/5)); the double-precision kernels of 40 take
// it with their own whole form.
GtModule cooley_tukey_10x4_direct_symmetric_5();

// ---- length 60
// CooleyTukey_4x15 around GoodThomas_5x3 (good_thomas_5x3_f32,
// modules/good_thomas/) in single precision, run by the Rader kernel of 61.
// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_4x15_f32_constants.
FourLaneChain cooley_tukey_4x15_f32(Direction dir);
// The transform constants of the kernel of length 60 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_4x15_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
