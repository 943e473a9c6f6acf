// Butterflies: the transforms of lengths 2 and 4 by additions and
// subtractions only; also the 2- and 4-point stages of larger kernels. The
// complex forms are written once for every layout: `L` is a ComplexLayout
// (values CVal) or a FourLane (values V4, four modules at once); both provide
// add, sub and add_i. The real-input (_r), Hermitian-input (_h) and inverse
// complex forms work on held real values (algebra/layouts.h) and return their
// outputs, never storing.
#ifndef QFX_SCHEMES_BUTTERFLIES_H
#define QFX_SCHEMES_BUTTERFLIES_H

#include <array>
#include <stdexcept>
#include <vector>

#include "algebra/layouts.h"
#include "algebra/network.h"

namespace qfxgen {

// Y0 = y0 + y1, Y1 = y0 - y1 (the root of order 2 is -1 in both directions).
template <class L, class V>
std::array<V, 2> butterflies_2(L& ops, const std::array<V, 2>& y) {
  return {ops.add(y[0], y[1]), ops.sub(y[0], y[1])};
}

// 4-point DFT with the root w4^r, r = 1 or 3 (w4 = -i forward): a = y0 + y2,
// b = y0 - y2, c = y1 + y3, d = y1 - y3; Y0 = a + c, Y2 = a - c and, for
// r = 1, Y1 = b - i*d, Y3 = b + i*d; r = 3 exchanges outputs 1 and 3.
template <class L, class V>
std::array<V, 4> butterflies_4(L& ops, const std::array<V, 4>& y, int r) {
  if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
  V a = ops.add(y[0], y[2]);
  V b = ops.sub(y[0], y[2]);
  V c = ops.add(y[1], y[3]);
  V d = ops.sub(y[1], y[3]);
  name_in(ops, a, "a"), name_in(ops, b, "b"), name_in(ops, c, "c"), name_in(ops, d, "d");
  const int s1 = r == 1 ? -1 : +1;  // Y1 = b - i*d for the forward root
  return {ops.add(a, c), ops.add_i(b, d, s1), ops.sub(a, c), ops.add_i(b, d, -s1)};
}

// The same 4-point DFT formed one half at a time: the even outputs first
// (a, c, Y0, Y2), then the odd ones (b, d, Y1, Y3). Only the outputs in
// `want` are formed, and a half with no wanted output forms nothing; the
// others are left default-constructed.
template <class L, class V>
std::array<V, 4> butterflies_4_by_halves(L& ops, const std::array<V, 4>& y, int r,
                                         std::array<bool, 4> want = {{true, true, true, true}}) {
  if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
  std::array<V, 4> out{};
  if (want[0] || want[2]) {
    const V a = ops.add(y[0], y[2]), c = ops.add(y[1], y[3]);
    name_in(ops, a, "a"), name_in(ops, c, "c");
    if (want[0]) out[0] = ops.add(a, c);
    if (want[2]) out[2] = ops.sub(a, c);
  }
  if (want[1] || want[3]) {
    const V b = ops.sub(y[0], y[2]), d = ops.sub(y[1], y[3]);
    name_in(ops, b, "b"), name_in(ops, d, "d");
    const int s1 = r == 1 ? -1 : +1;
    if (want[1]) out[1] = ops.add_i(b, d, s1);
    if (want[3]) out[3] = ops.add_i(b, d, -s1);
  }
  return out;
}

// ------------------------------------------------------------ real input

// Butterflies_2_R: X[0] = v0 + v1, X[1] = v0 - v1, each by the sign rule of
// held_sum (the inputs may be held negative). Any odd root is the plain one.
Module<RealInputForm> butterflies_2_r();

// Butterflies_4_R: a = v0 + v2, b = v0 - v2, c = v1 + v3, d = v1 - v3;
// X[0] = a + c, X[2] = a - c, Re X[1] = b, Im X[1] = -d (the product by -i
// as a sign change; the root cubed gives Im X[1] = +d). Four inputs all held
// negative (the negated imaginary parts a complex column carries) go
// through the same sums and differences a, b, c, d of their nodes, held
// negative as well; X[0] and X[2] follow from them by the sign rule of
// held_sum (X[2] = c - a, held positive).
Module<RealInputForm> butterflies_4_r();

// ------------------------------------------------------------ Hermitian input

// The inverse direction on a Hermitian half spectrum (algebra/layouts.h),
// outputs in natural order before the scale. The sums are written formulas
// (gen/sums.h) over r0 (Y[0]), a_k (2 Re Y[k]), b_k (2 Im Y[k]) and the real
// bin r_(L/2).

// Butterflies_2_H: y[0] = r0 + r1, y[1] = r0 - r1 (r1 the real Y[1]).
std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call = {});

// Butterflies_4_H: p = r0 + r2, q = r0 - r2; with the plain root y0 = p + a1,
// y1 = q - b1, y2 = p - a1, y3 = q + b1; the root cubed exchanges y1 and y3.
// `overrides` replace the formulas for the root power the module runs with.
std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1,
                                       const FormOverrides& overrides = {});
Module<HermitianInputForm> butterflies_4_h_module(const FormOverrides& overrides = {});
// The association of the prime-factor kernel of length 12, whose modules
// run with the root cubed: y0 = a1 + p, y1 = b1 + q.
FormOverrides butterflies_4_h_12();

// ------------------------------------------------------------ inverse complex

// The complex modules with the inverse root that the composite real-output
// schemes run on their complex columns.

// Butterflies_2 with either root: Z0 = z0 + z1, Z1 = z0 - z1.
Module<InverseComplexForm> butterflies_2_inverse();

// Butterflies_4 with the inverse root i raised to r (odd):
// A = z0 + z2, B = z0 - z2, C = z1 + z3, D = z1 - z3 (each part);
// Z0 = A + C, Z2 = A - C, Z1 = B + i*D = (Re B - Im D, Im B + Re D),
// Z3 = B - i*D, Z1 and Z3 exchanged for r = 3 mod 4. The terms of Z[0] are
// kept.
Module<InverseComplexForm> butterflies_4_inverse();

}  // namespace qfxgen

#endif
